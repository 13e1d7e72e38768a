/*
 * Passes each libFuzzer input unchanged, its first byte included, to the link lines check.
 */
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A failed comparison throws std::logic_error, and leaving it uncaught aborts the run.
  zav::fuzz::LinkLinesInput(std::string_view(reinterpret_cast<const char*>(data), size), zav::fuzz::Depth::Fuzzing);
  return 0;
}
