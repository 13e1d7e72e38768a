#pragma once
// The reading of project files of the previous generation (file versions 10000 to 10532).
#include "platform/text_file.h"

namespace zav {

struct Model;
struct Services;

// Called by LoadProject after NewProject, with the header read (`lines` stands at line 7) and
// WeatherSpeedScale set. Asks the backup question itself (AskBackupBeforeConversion), reads the file and
// ends as a completed read does. Returns true after a completed read.
bool OpenPreviousGeneration(Model& m, Services& s, LineReader& lines);

}  // namespace zav
