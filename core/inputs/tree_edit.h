#pragma once
// Creating, renaming, deleting and reordering areas, rooms and combinations.
#include <optional>
#include <string>
#include <string_view>

#include "inputs/tree.h"

namespace zav {

struct Model;
class UiServices;

// One slot / one key record back to the values of an empty slot (type 80, no address, receiver 255, blink
// times 250) and of its keys (LED off 640, brightness 15/0, preset colour 2, "0&0&0&"). Indices outside the
// tables are passed over.
void ClearSlotRecord(Model& m, int slot);
void ClearKeyRecord(Model& m, int key);

// Layout 0, the 16 slots and 128 keys of record r emptied; marks the project modified.
void ClearCombinationSlots(Model& m, int r);
// Moves record `source` (combination, slots, keys) to `target` and frees `source`; with target == source the
// record ends up freed. Marks the project modified.
void CopyCombination(Model& m, int target, int source);

// The new area, room or combination at the place of the given node. Each gives the key of the node to select
// afterwards, or nothing when the table is full or the key does not fit (nothing changed then).
std::optional<std::string> InsertArea(Model& m, std::string_view areaKey);
std::optional<std::string> InsertRoom(Model& m, std::string_view nodeKey);
std::optional<std::string> InsertCombination(Model& m, std::string_view nodeKey);
// Whether a new area, room or combination can take a record; false (after its box) when all 256 are in use.
bool RoomForNewCombination(const Model& m, UiServices& ui);
// Record 0 becomes "a1b1c1" with the default names.
void CreateFirstCombination(Model& m);

// Deletes the combination with this key (the current one) after its checks and question; true when deleted.
bool DeleteCombination(Model& m, UiServices& ui, std::string_view key);

// Stores an edited node label and marks the project modified; false (after "Das Feld darf nicht leer sein")
// for an empty text.
bool RenameTreeNode(Model& m, UiServices& ui, std::string_view nodeKey, TreeLevel level, const std::string& text);

// A text typed in an editor as the model keeps it: control characters become blanks.
std::string EditorText(std::string_view typed);

// ---- Reordering by drag and drop ----

// Whether a node may be dropped on another: both combinations, both rooms or both areas.
bool IsTreeDropAllowed(std::string_view source, std::string_view target);

// The five reorder operations; each gives the key of the node to select, or nothing when nothing changed
// (same place, or a broken numbering that the operation refuses).
std::optional<std::string> MoveCombinationWithinRoom(Model& m, std::string_view s, std::string_view t);
std::optional<std::string> MoveCombinationToRoom(Model& m, std::string_view s, std::string_view t);
std::optional<std::string> MoveRoomWithinArea(Model& m, std::string_view s, std::string_view t);
std::optional<std::string> MoveRoomToArea(Model& m, std::string_view s, std::string_view t);
std::optional<std::string> MoveArea(Model& m, std::string_view s, std::string_view t);

// A drop of node `source` on node `target` (a click is a drop on itself). A drop that moves a node marks the
// project modified.
struct TreeDropResult {
  std::optional<std::string> selectKey;  // something moved: the node to select after the rebuild
  int selectCombination = -1;            // a combination dropped on itself: the record to show
};
TreeDropResult DropTreeNode(Model& m, std::string_view source, std::string_view target);

// ---- The combination dialog ----

enum class CombinationDialogResult { NameMissing, TooSmall, Stored };
// "OK" of the combination dialog: an empty name is refused ("Eingabe erforderlich"), a layout that lacks a
// slot holding a device as well; otherwise layout and name are stored and the site texts refreshed.
CombinationDialogResult StoreCombinationDialog(Model& m, UiServices& ui, int combination, int layout,
                                               const std::string& name);

}  // namespace zav
