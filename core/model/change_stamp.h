#pragma once
// Change stamps of the model's large tables (text tables and link tables). A table takes a stamp that no
// table had before whenever it changes, and a copy takes the stamp of its source along with the cells. Two
// tables with the same stamp therefore hold the same cells, and copying one onto the other can be left out:
// restoring a model from a kept copy costs only the tables that changed since.
#include <atomic>
#include <cstdint>

namespace zav {

inline std::uint64_t NewChangeStamp() {
  static std::atomic<std::uint64_t> last{0};
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace zav
