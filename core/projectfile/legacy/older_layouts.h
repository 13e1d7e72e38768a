#pragma once
// The positional layouts of project files of program versions 5 to 9.20, read after the notes line (file
// line 8 on). The reader must be in skipping mode: a line that its conversion cannot take leaves its element
// as it was and still counts, so the lines behind it stay in step; past the end of the file every element
// keeps its value.
#include <cstdint>
#include <string_view>

namespace zav {

struct Model;
class SetupReader;

// Versions 8.00 to 9.20; `version` is header line 2 ("800", "900", "910", "911", "920"), which decides the
// blocks after the blind timing. Makes the progress steps (200 or 1224 in all).
void ReadSetup8to9Layout(Model& m, SetupReader& r, std::string_view version);

// The switch codes of the link rows: as numbers (7.100, and 8.00 to 9.20 in their shared part), or by the
// code tables of versions 6 and 7.001.
enum class OldSwitchCodes { Numbers, Version6 };

// Versions 7.100 and 7.001.
void ReadSetup7Layout(Model& m, SetupReader& r, OldSwitchCodes codes);
// Version 6.
void ReadSetup6Layout(Model& m, SetupReader& r);
// Version 5.
void ReadSetup5Layout(Model& m, SetupReader& r);

// The action code that a clock switch line of versions 7.100 to 9.20 stands for: the older clock numbering
// 7..20 folds onto 1..6 and 0; other values stay.
std::int16_t FoldOldClockCode(std::int16_t v);

}  // namespace zav
