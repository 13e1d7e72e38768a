#pragma once
// The reader of the current file generation (file versions 11000 to 11104).
#include "platform/text_file.h"

namespace zav {

struct Model;
struct Services;
class SetupReader;
class MessageLog;

// open_11_00: reads the file after its six header lines (`lines` stands at line 7). Precondition: NewProject
// has run and FileVersionNumber/FileVersionText hold header lines 4 and 2. Versions 11102..11104 stop at the
// first read error (message naming the section, project untitled); 11000..11101 ask the backup question and
// pass failing values over, with one notice in the message log. Returns true after a completed read (then
// FileVersionText = "11.104", recent files updated, ProjectModified = 0).
bool open_11_00(Model& m, Services& s, LineReader& lines);

// Reads the 106 sections in file order through the domains' section readers, stepping the reader's progress.
// In stopping mode the first failure throws ProjectReadError.
void ReadProjectSections(Model& m, SetupReader& r);

// The one notice of a reading in skipping mode: how many values were passed over, the section of the first
// one, and "Datei unvollständig" when the file ended early.
void LogSkippedValues(const SetupReader& r, MessageLog& log);

}  // namespace zav
