#pragma once
// The commands on the project file behind the file window, the greeting window and the exit of the main
// window, kept apart from the widgets so that they run under test with scripted dialogs.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zav {

struct Model;
struct Services;
class SettingsStore;
class UiServices;

// The reading and writing of the project file as the shell uses it.
class ProjectFiles {
 public:
  virtual ~ProjectFiles() = default;
  // Writes the model to path + extension; true when the file was written.
  virtual bool save(Model& m, Services& s) = 0;
  // Opens the file named by the project path (full name, or empty after a cancelled dialog); true when the
  // model was read from the file.
  virtual bool load(Model& m, Services& s) = 0;
  // "ok", "error" (after its own box) or "" for an empty path.
  virtual std::string checkFileNameChars(std::string_view path, UiServices& ui) = 0;
  // The attribute word of a file (see QueryFileAttributes).
  virtual std::uint32_t fileAttributes(const std::string& path) = 0;
};

// The project file routines of the model frame.
ProjectFiles& DefaultProjectFiles();

// The system's file dialogs. Names are model texts (Windows-1252); a filter is "caption|pattern|caption|...".
class FileDialogs {
 public:
  struct OpenChoice {
    std::string fileName;
    bool readOnlyTicked = false;
  };
  virtual ~FileDialogs() = default;
  // The chosen name, nothing when the user cancelled.
  virtual std::optional<std::string> saveAs(const std::string& initialDir, const std::string& filter,
                                            const std::string& proposedName) = 0;
  // The chosen name and the dialog's read-only box; an empty name when the user cancelled.
  virtual OpenChoice open(const std::string& initialDir, const std::string& filter) = 0;
};

struct FileCommandEnv {
  Model& m;
  Services& s;
  ProjectFiles& files;
  FileDialogs& dialogs;
  std::string standardDir;
};

enum class FileWindowAfter { Close, StayOpen };
enum class SaveAsOutcome { Cancelled, NameRefused, Saved, Failed };

// "P&rojekt speichern unter...". The file window stays open only after a refused name.
SaveAsOutcome SaveAsCommand(FileCommandEnv& env);
// "Projekt &speichern".
FileWindowAfter SaveCommand(FileCommandEnv& env);
// "&Bestehendes Projekt öffnen...".
FileWindowAfter OpenCommand(FileCommandEnv& env);
// "&Neues Projekt erstellen...".
FileWindowAfter NewCommand(FileCommandEnv& env);
// False (after its box) while a project read from a file of an old program version ("800", "900", "910",
// "911") is open: the export for the app, the app properties, the key-LED properties and the radio assignment
// need the newest file type.
bool NewFunctionsUsable(const Model& m, UiServices& ui);

// The greeting window: opens recent file `index` with the greeting window's progress bar; an empty entry
// ("---") does nothing and gives false.
bool OpenRecentFile(Model& m, Services& s, ProjectFiles& files, int index);
// The greeting window: go on with a new untitled project.
void ContinueWithoutFile(Model& m);

// The question about unsaved data when the main window closes: true when the program may end.
bool ConfirmExit(Model& m, UiServices& ui);

}  // namespace zav
