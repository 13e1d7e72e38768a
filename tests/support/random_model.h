#pragma once
// Fills the model's tables with random values the editors could produce, from a seed, for round trips
// through the project file. No test framework here: the benchmarks and tools use it too.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "model/model.h"

namespace zav::test {

class RandomFill {
 public:
  // Texts get shortest..longest characters. `maximal`: every optional record is in use (every combination
  // exists, every thermostat is set up, every radio slot has a receiver), every link cell holds an action, and
  // what the windows check is as a user could have it (every combination placed in the tree of the input
  // editor, web-app cameras with a type, an address and a port).
  RandomFill(std::uint32_t seed, int shortestText, int longestText, bool maximal = false)
      : rng_(seed), shortest_(shortestText), longest_(longestText), maximal_(maximal) {}

  bool maximal() const { return maximal_; }
  int num(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  bool coin() { return num(0, 1) == 1; }
  std::int16_t i16(int lo = -32768, int hi = 32767) {
    payload_ += 2;
    return static_cast<std::int16_t>(num(lo, hi));
  }
  std::int32_t i32() {
    payload_ += 4;
    return static_cast<std::int32_t>(rng_());
  }
  // Characters 32..255 (no control characters, which the writer turns into blanks).
  std::string text();
  // A text that is not random (a number, a fixed word), counted as held by a table.
  std::string counted(std::string s) {
    payload_ += s.size();
    return s;
  }

  // The bytes of the values filled so far: texts by their characters, numbers by their width.
  std::size_t payloadBytes() const { return payload_; }

 private:
  std::mt19937 rng_;
  int shortest_, longest_;
  bool maximal_;
  std::size_t payload_ = 0;
};

// Each fills the tables its domain saves; tables it leaves alone keep what they held.
void FillProjectGlobals(Model& m, RandomFill& r);
void FillActionTables(Model& m, RandomFill& r, int cellsPerTable);  // cellsPerTable < 0: every cell
void FillInputs(Model& m, RandomFill& r);
void FillActuators(Model& m, RandomFill& r);
void FillFunctions(Model& m, RandomFill& r);

// The longest texts a maximal project holds (notes apart, which hold 50000 characters).
inline constexpr int kMaximalTextLength = 40;

// A new project with every table filled from the seed, every link cell set and every text at its longest.
// `payloadBytes` (if given) receives the bytes of the values filled.
std::unique_ptr<Model> MakeMaximalModel(std::uint32_t seed, std::size_t* payloadBytes = nullptr);

}  // namespace zav::test
