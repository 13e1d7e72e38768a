#pragma once
// The reading of project files of the previous generation (file versions 10000 to 10532).
//
// These files have no heading lines: after the notes line (file line 7) come blocks of single lines and value
// list lines in a fixed order, whose lengths follow from the combination areas and the three link flag
// tables read early in the file. The 100 general lines at the end of the first part carry cameras, further
// link tables, logic and function modules and the Motor-G2 sets in packed list form. Every value that cannot
// be read is passed over (its element keeps the new-project value) and counted; one notice in the message
// log sums them up.
#include "platform/text_file.h"

namespace zav {

struct Model;
struct Services;
class SetupReader;

// Called by LoadProject after NewProject, with the header read (`lines` stands at line 7) and
// WeatherSpeedScale set. Asks the backup question itself (AskBackupBeforeConversion), reads the file and
// ends as a completed read does. Returns true after a completed read.
bool OpenPreviousGeneration(Model& m, Services& s, LineReader& lines);

// The progress count of a whole file: the bar runs from 0 to this maximum.
inline constexpr double kPreviousGenerationProgressMaximum = 1800;

// Reads everything after the notes line into the model: the blocks up to the general lines, the decoding of
// the general lines, and the blocks after them. `r` must be in skipping mode; the file version is r.version().
void ReadPreviousGenerationBlocks(Model& m, SetupReader& r);

}  // namespace zav
