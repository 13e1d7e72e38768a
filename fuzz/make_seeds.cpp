// Writes the seed corpus of the fuzz targets and the dictionary of the project file's headings into the
// folder given (fuzz/ of the source tree): make_fuzz_seeds <fuzz folder>.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "model/model.h"
#include "model/new_project.h"
#include "projectfile/project_writer.h"
#include "projectfile/sections.h"
#include "support/older_version_file.h"
#include "support/previous_generation_file.h"
#include "support/random_model.h"

using namespace zav;
namespace fs = std::filesystem;

namespace {

void writeFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// The text with header line 2 and line 4 replaced.
std::string withVersion(const std::string& text, const std::string& line2, const std::string& line4) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  for (int i = 0; i < 4; ++i) {
    const std::size_t end = text.find("\r\n", at);
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return lines[0] + "\r\n" + line2 + "\r\n" + lines[2] + "\r\n" + line4 + "\r\n" + text.substr(at);
}

// A libFuzzer dictionary entry: printable ASCII as it stands, everything else as \xNN.
std::string dictEntry(const std::string& s) {
  static const char* hex = "0123456789ABCDEF";
  std::string out = "\"";
  for (unsigned char c : s) {
    if (c >= 32 && c < 127 && c != '"' && c != '\\') {
      out += static_cast<char>(c);
    } else {
      out += "\\x";
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out + "\"";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_fuzz_seeds <fuzz folder>\n";
    return 2;
  }
  const fs::path dir = argv[1];
  const fs::path project = dir / "corpus" / "open_project";

  auto m = makeModel();
  NewProject(*m);
  m->project.id = "0123456789ABCDEF";
  std::string fresh;
  BuildSetupText(*m, fresh);
  fresh += "\r\n";
  writeFile(project / "new_project", fresh);

  // A few values in every domain, links in every table, read in the skipping mode of older files.
  test::RandomFill r(7, 0, 8);
  test::FillProjectGlobals(*m, r);
  test::FillActionTables(*m, r, 2);
  m->inputs.combinationArea[0] = "EG";
  m->inputs.combinationRoom[0] = "Flur";
  m->inputs.slotDeviceType[0] = 12;
  m->inputs.slotAddress[0] = "10";
  m->inputs.slotAddressCount[0] = "2";
  m->inputs.keyText[0] = "Licht";
  m->actuators.switchOutputText[3] = "Lampe";
  m->functions.thermostatSensorAddress[1] = "40";
  m->functions.thermostatRegSwitchLink[2][5] = 1;
  std::string filled;
  BuildSetupText(*m, filled);
  filled += "\r\n";
  writeFile(project / "filled_11101", withVersion(filled, "11.101", "11101"));
  writeFile(project / "filled_cut", filled.substr(0, filled.size() / 3));

  // Files of the previous generation from the same filled model, on both sides of the change of the wind
  // scale. They are cut to the part the fuzzing keeps of an input (its largest length is 256 KiB).
  for (int version : {10532, 10201}) {
    test::PreviousGenerationLayout layout;
    layout.version = version;
    writeFile(project / ("previous_file_" + std::to_string(version)),
              test::WritePreviousGenerationFile(*m, layout).substr(0, 200000));
  }

  // Files of the program versions 5 to 9.20, with a few links, a used combination and a former weather
  // station; cut like the files above.
  for (const char* version : {"920", "911", "910", "900", "800", "710", "700", "600", "500"}) {
    test::OlderVersionFile old;
    old.version = version;
    old.notes = "Notiz";
    old.usedCombinations = {0, 1};
    old.set("combination 0", 3, "75");
    old.set("combination 0", 4, "2");
    old.linkedKeys = {8, 9};
    old.linkedClockEntries = {1};
    old.linkedOldSteps = {3};
    old.set("key switch 9", 0, "13");
    old.set("key switch", 0, "6");
    old.set("durations", 0, "01.02.03");
    old.set("staircase", 0, "20");
    writeFile(project / (std::string("older_file_") + version), old.text().substr(0, 200000));
  }

  const std::string header = fresh.substr(0, fresh.find("----- Notizen"));
  for (const auto& [name, line2, line4] :
       {std::tuple{"previous_10500", "10.500", "10500"}, std::tuple{"previous_10100", "10.100", "10100"},
        std::tuple{"older_920", "920", ""}, std::tuple{"too_new", "11.105", "11105"},
        std::tuple{"current_11000", "11.000", "11000"}})
    writeFile(project / name, withVersion(header, line2, line4) + "----- Notizen -----\r\nX\r\n");
  writeFile(project / "empty", "");

  std::ofstream dict(dir / "project.dict", std::ios::binary);
  dict << "# The headings and header lines of the project file (written by make_fuzz_seeds).\n";
  int n = 0;
  for (const SectionInfo& s : ProjectSections()) dict << "heading" << ++n << "=" << dictEntry(s.heading + "\r\n") << "\n";
  for (const char* w : {kFileBanner, "11.104", "ETB", "11104", "11101", "10532", "10201", "\r\n", "\r",
                        "nicht warten", "nicht wiederholen", "-2147483643", "32767", "-32768"})
    dict << "word" << ++n << "=" << dictEntry(w) << "\n";
  return 0;
}
