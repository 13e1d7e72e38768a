#pragma once
// The tree of areas, rooms and combinations of the input editor.
//
// A combination's place in the tree is its TreeKey "a<area>b<room>c<combination>" (decimal numbers from 1);
// an area node has the key "a<n>b0c0", a room node "a<n>b<m>c0". The used combinations occupy the records
// 0..n-1 and every search by key runs from record 0 to the first empty key. Only a deletion moves a record
// (the last one into the freed index); every other tree operation renumbers keys or changes names.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zav {

struct Model;
class UiServices;

// ---- Keys ----

// The number texts of a key (letters found from the left, either case); empty when the letter is missing.
std::string TreeKeyAreaPart(std::string_view key);
std::string TreeKeyRoomPart(std::string_view key);
std::string TreeKeyCombinationPart(std::string_view key);

// The three numbers of a key; a part that is missing or not a whole number counts as 0.
struct TreeKeyNumbers {
  int area = 0, room = 0, combination = 0;
};
TreeKeyNumbers TreeKeyNumbersOf(std::string_view key);
std::string MakeTreeKey(int area, int room, int combination);
// The key with each number plus its offset.
std::string OffsetTreeKey(std::string_view key, int dArea, int dRoom, int dCombination);
// The key from the three numbers; a number passed as 0 takes the key's own number (also in the variable).
std::string ReplaceTreeKeyParts(std::string_view key, int& area, int& room, int& combination);

enum class TreeLevel { None, Area, Room, Combination };
// The node kind by the numbers of a key.
TreeLevel TreeKeyLevel(std::string_view key);
// The level word of a node tag ("1::Bereich" -> "Bereich") and the level it names.
std::string TreeTagLevelWord(std::string_view tag);
TreeLevel TreeLevelFromWord(std::string_view word);

// ---- Searches (from record 0 to the first empty key) ----

// The number of records in use: the index of the first empty key.
int UsedCombinationCount(const Model& m);
// The lowest record with CombinationUsed 0; 256 when all are in use.
int NextFreeCombination(const Model& m);
// The record with exactly this key, -1 when none.
int FindCombinationByTreeKey(const Model& m, std::string_view key);
// The first record of room "a<n>b<m>" / of area "a<n>", -1 when none.
int FindFirstCombinationInRoom(const Model& m, std::string_view roomKey);
int FindFirstCombinationInArea(const Model& m, std::string_view areaKey);

// ---- Tree nodes ----

struct TreeNode {
  std::string key, text, tag, icon;
  TreeLevel level = TreeLevel::None;
  int parent = -1;       // index of the parent node in the list, -1 for an area
  int combination = -1;  // the record of a combination node
};
// The nodes in display order (every parent before its children): areas ascending by number, rooms within an
// area, combinations within a room. Area and room texts come from the lowest record that carries them.
// Records with an empty area text or key, or a key that is not well-formed, are left out.
std::vector<TreeNode> BuildCombinationTree(const Model& m);

// The tree icon of a combination, chosen by the device type in position 0.
std::string DeviceIconKey(std::int16_t deviceType);

// ---- Layouts ----

inline constexpr int kLayoutCodes = 17;
inline constexpr int kDiverseLayout = 16;
// The name of a layout (the tool tip of its picture); empty outside 0..16.
std::string LayoutName(int code);
// Whether the combination view shows the position under this layout (code 16 shows position 0 only).
bool LayoutShowsPosition(int code, int position);
// Whether a device may stay in the position when the combination changes to this layout (15, 16: all).
bool LayoutOffersPosition(int code, int position);

// ---- Texts ----

// "area // room // name" of a combination.
std::string CombinationPlaceText(const Model& m, int combination);
// Writes the site text of every built-in actuator (generation 3) of the combination; nothing for a record
// without key or for a slot whose address is not a whole number 0..255.
void SetActuatorLocationTexts(Model& m, int combination);
// SetActuatorLocationTexts for every record in use.
void SetAllActuatorLocationTexts(Model& m);

// The developer information of the "Details" frame.
std::string CombinationInfoText(const Model& m, int currentCombination, int nextFree, int currentSlotIndex,
                                int mouseX, int mouseY);

// The generation list entries (name without its code digits, code): one, two, three or all four.
std::vector<std::pair<std::string, int>> ButtonGenerationEntries(const Model& m, int count);

}  // namespace zav
