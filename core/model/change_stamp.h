#pragma once
// Change stamps of the model's large tables (text tables and link tables). A table takes a stamp that no
// table had before whenever it changes, and a copy takes the stamp of its source along with the cells. Two
// tables with the same stamp therefore hold the same cells, and copying one onto the other can be left out:
// restoring a model from a kept copy costs only the tables that changed since.
#include <atomic>
#include <cstdint>

namespace zav {

// Stamps are never 0. A thread takes them from a block of its own, so that a stamp (every write of a text cell
// takes one) costs no atomic operation; the blocks are handed out once each.
inline std::uint64_t NewChangeStamp() {
  constexpr std::uint64_t kBlock = std::uint64_t{1} << 16;
  static std::atomic<std::uint64_t> handedOut{0};
  thread_local std::uint64_t next = 0, end = 0;
  if (next == end) {
    next = handedOut.fetch_add(kBlock, std::memory_order_relaxed) + 1;
    end = next + kBlock;
  }
  return next++;
}

}  // namespace zav
