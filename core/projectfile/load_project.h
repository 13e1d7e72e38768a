#pragma once
// Opening a project file of any version: the single entry is LoadProject.
#include <string>
#include <string_view>

namespace zav {

struct Model;
struct Services;
class ProgressBar;
struct MessageBoxRequest;

// Opens the file named by ProjectPath (the full path with its extension, or empty when the file dialog was
// cancelled). LoadFromMainWindow chooses the progress bar. Works out ProjectPath/ProjectExtension, resets
// the model, reads the header and hands the file to the reader of its version (by header line 4, then line
// 2). Returns true after a completed read; then ProjectHasFile = 1, ProjectModified = 0 and the file is the
// first recent file. A refused or failed opening leaves the project untitled ("Namenlos"); a cancelled file
// dialog (empty path) restores PreviousProjectPath and leaves the model as it was.
bool LoadProject(Model& m, Services& s);

// The part of LoadProject after the file has been read: the header and the reader of its version, on the
// whole file text held in memory. Precondition: NewProject has run and ProjectPath/ProjectExtension name the
// file (readers that ask the backup question copy it). Returns true after a completed read.
bool OpenProjectText(Model& m, Services& s, std::string text);

// The refusal of a file that is too new or of no known version (`version` is header line 4); makes the
// project untitled.
void ShowFileTooNew(Model& m, Services& s, std::string_view version);

// The question asked before a file of an older version is converted, with the offer of a copy under
// ProjectPath + ".zavxxx". Returns true when reading goes on (No, or Yes with the copy made); on Cancel or a
// failed copy the project is untitled and false is returned.
bool AskBackupBeforeConversion(Model& m, Services& s);

// The question before a conversion with a copy under ".zavxxx" (Yes, No, Cancel), naming the version of
// FileVersionText; `note` is a further paragraph after the firmware notice.
MessageBoxRequest ConversionBackupQuestion(const Model& m, std::string_view note = {});

// Beeps and asks `question`; Yes copies the file to ProjectPath + backupExtension (replacing a copy there),
// No goes on without a copy. Returns true when reading goes on; after a failed copy (error box, project
// "Namenlos") or any other answer (project untitled) false.
bool AskBackupCopy(Model& m, Services& s, const MessageBoxRequest& question, std::string_view backupExtension);

// Shows the progress of an opening on the bar that LoadFromMainWindow chooses (closing the file window for
// the main window's bar): minimum 0, the given maximum, value 0, visible; pending window messages run once.
ProgressBar& StartOpeningProgress(Model& m, Services& s, double maximum);

}  // namespace zav
