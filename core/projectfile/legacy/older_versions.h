#pragma once
// The importers of project files of older program versions (header line 2 names the program version).
// LoadProject calls them after NewProject with ProjectPath/ProjectExtension naming the file, FileVersionText
// holding header line 2, FileFormatMarker line 3 and WeatherSpeedScale = 3.6, and with `lines` standing at
// line 7 of the file's text. Each asks its own backup question and offers a copy of the old file, reads the
// notes line and its version's layout (values that cannot be read are passed over and summed up in one notice
// of the message log; what the file does not hold keeps its new-project value), converts the old forms and
// updates the recent files. Each returns true after a completed import (FileVersionText "11.104",
// ProjectModified 0; the project keeps the old extension). After a cancel or a failed copy nothing is read
// and the project is untitled.
#include "platform/text_file.h"

namespace zav {

struct Model;
struct Services;

bool ImportSetup8to9File(Model& m, Services& s, LineReader& lines);  // "800", "900", "910", "911", "920"
bool ImportSetup7100File(Model& m, Services& s, LineReader& lines);  // "710"
bool ImportSetup7001File(Model& m, Services& s, LineReader& lines);  // "700"
bool ImportSetup6File(Model& m, Services& s, LineReader& lines);     // "600"
bool ImportSetup5File(Model& m, Services& s, LineReader& lines);     // "500"

}  // namespace zav
