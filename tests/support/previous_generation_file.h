#pragma once
// Writes project files of the previous generation (file versions 10000 to 10532) from a model, line by line
// as that generation laid them out, for the tests of the reader. It writes every table as the model holds it
// (lock modes stay in their own fields, wind thresholds unscaled); a test that wants an older form puts it
// into the model it passes.
#include <set>
#include <string>

namespace zav {
struct Model;
}

namespace zav::test {

struct PreviousGenerationLayout {
  int version = 10532;
  std::set<int> emptyGeneralLines;  // general lines written as "X" (lines 27..99 are always "X")
  bool emptyColourLine = false;     // the push-button generation and RGB colour line left empty
  bool emptyThermostatLine = false;
  bool emptyLowerThresholdLine = false;
};

std::string WritePreviousGenerationFile(const Model& m, const PreviousGenerationLayout& layout = {});

}  // namespace zav::test
