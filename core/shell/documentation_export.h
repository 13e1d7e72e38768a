#pragma once
// The printable documentation of a project: a tab-separated text of the timers, the outputs of the switch
// and dimmer modules, the switching-clock entries, the sequencer lines and the notes.
#include <string>

#include "shell/file_commands.h"

namespace zav {

struct Model;

// The whole text (Windows-1252, lines ended by CR LF); the file holds it followed by one more CR LF.
std::string BuildDocumentationText(const Model& m);

// "&Drucken in Datei...": builds the text, asks for the file (proposing the project path) and writes it.
// `documentationPath` receives the proposed and then the chosen name. The file window stays open only when
// the file could not be written.
FileWindowAfter PrintToFileCommand(FileCommandEnv& env, std::string& documentationPath);

}  // namespace zav
