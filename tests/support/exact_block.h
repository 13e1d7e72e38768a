#pragma once
// A copy of some bytes in a heap block of exactly their size. The readers of the project file read a text up to
// its end and no further (a block of 64 bytes only where 64 are left before the end); AddressSanitizer catches a
// read past the end of such a block, where a string (with its terminating zero and its spare room) might hide it.
#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

namespace zav::test {

struct ExactBlock {
  std::unique_ptr<char[]> bytes;
  std::size_t size;
  explicit ExactBlock(std::string_view from)
      : bytes(std::make_unique_for_overwrite<char[]>(from.size())), size(from.size()) {
    if (size > 0) std::memcpy(bytes.get(), from.data(), size);
  }
  std::string_view view() const { return {bytes.get(), size}; }
};

}  // namespace zav::test
