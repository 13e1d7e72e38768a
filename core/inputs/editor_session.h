#pragma once
// What the input editor does when it opens and closes, the import of the old per-address input model and
// saving from the editor's menu.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zav {

struct Model;
struct FileCommandEnv;
class UiServices;

// The radio data of every slot as it was when the editor opened (never saved).
struct RadioSnapshot {
  std::vector<std::string> radioId, radioKey, radioReserveText, address;
  std::vector<std::int16_t> receiver, radioLayout, luxThreshold, reserve1, reserve2;
};
RadioSnapshot TakeRadioSnapshot(const Model& m);
// Flags every radio receiver whose assigned devices changed, were added, removed or moved since the snapshot.
void SyncAirReceivers(Model& m, const RadioSnapshot& snapshot);

// The editor's preparations of the model when it opens: an empty web-app inversion of an event becomes "0".
void PrepareInputEditorModel(Model& m);
// The tables the editor derives from the slots and keys, brought up to date before every save, every transfer
// and the closing: site texts of built-in actuators, the address tables (with the per-event LED copy), the
// changed radio receivers. When that changes what the project file holds, the project counts as modified.
void UpdateDerivedInputTables(Model& m, const RadioSnapshot& snapshot);

// "Import" of the old input model into the tree; false (after its box) when combinations or devices exist.
bool ImportLegacyInputs(Model& m, UiServices& ui);

// "Projekt speichern" of the editor's menu, with the derived tables brought up to date first; a refused
// untitled save keeps the project modified.
void EditorSaveProject(FileCommandEnv& env, const RadioSnapshot& snapshot);
// "Projekt speichern unter ...", likewise; true when the main window's caption is to be refreshed.
bool EditorSaveProjectAs(FileCommandEnv& env, const RadioSnapshot& snapshot);

}  // namespace zav
