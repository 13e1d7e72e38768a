#pragma once
// GUIDs for tests: numbered in the order they are drawn (the last byte counts 1, 2, 3 ...).
#include "platform/guid.h"

namespace zav::test {

struct CountingGuids : GuidSource {
  GuidBytes newGuid() override {
    GuidBytes b{};
    ++drawn;
    b[14] = static_cast<std::uint8_t>(drawn >> 8);
    b[15] = static_cast<std::uint8_t>(drawn & 0xFF);
    return b;
  }
  int drawn = 0;
};

}  // namespace zav::test
