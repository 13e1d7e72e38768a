#pragma once
// Saving a project, the list of recent files and the check of file names.
#include <string>
#include <string_view>

namespace zav {

struct Model;
struct Services;
class SettingsStore;
class UiServices;

// Saves the model under ProjectPath + ProjectExtension. The whole text is built first and then written
// atomically, so a failure at any point leaves an existing file byte-identical. Returns true when the file
// was written; then ProjectHasFile = 1, ProjectModified = 0 and the file is the first recent file.
// On a failure SaveFailed = 1 (callers clear it before the call and offer "save as" when it is set):
// - untitled project ("Namenlos"): a message, nothing written;
// - the text cannot be built: the writer's message, nothing written;
// - the file cannot be written (read-only, missing folder, full disk ...): the error box, and the project
//   becomes untitled ("Namenlos", ".zavnet") so that the next save asks for a name.
bool SaveProject(Model& m, Services& s);

// Moves ProjectPath + ProjectExtension to the front of the four recent files ("last_file_0".."last_file_3"
// in "ZAVlink"/"Startup"; "---" marks an empty place).
void UpdateRecentFiles(const Model& m, SettingsStore& settings);
void UpdateRecentFiles(std::string_view fullName, SettingsStore& settings);

// Checks the name part of a path (after the last "/" or "\") for umlauts and special characters: "ok", or
// "error" after a message naming the first offending character, or "" for an empty path. The path is a
// model text (Windows-1252).
std::string CheckFileNameChars(std::string_view path, UiServices& ui);

}  // namespace zav
