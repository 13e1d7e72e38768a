// Every seed of the fuzzing corpus and every input the fuzzer ever found a fault with (fuzz/regressions/)
// runs through its target's input handling; under the sanitizer build any fault shows here too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fuzz_entries.h"

namespace fs = std::filesystem;

TEST(FuzzReplay, CorpusAndRegressionsRunThroughTheirTargets) {
  int inputs = 0;
  for (const auto& target : zav::fuzz::kTargets) {
    for (const char* folder : {"corpus", "regressions"}) {
      const fs::path dir = fs::path(ZAV_FUZZ_DIR) / folder / target.name;
      if (!fs::is_directory(dir)) continue;
      for (const auto& entry : fs::directory_iterator(dir)) {
        if (!entry.is_regular_file() || entry.path().filename().string().starts_with(".")) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        SCOPED_TRACE(entry.path().string());
        target.run(bytes.str(), zav::fuzz::Depth::Replay);
        ++inputs;
      }
    }
  }
  EXPECT_GT(inputs, 0) << "the seed corpus is missing";
}
