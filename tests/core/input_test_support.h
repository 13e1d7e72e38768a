#pragma once
// What the tests of the input editor's model share: a new project with three combinations in the tree and
// devices placed into slots.
#include <memory>
#include <string>
#include <string_view>

#include "inputs/tree.h"
#include "model/model.h"
#include "model/new_project.h"
#include "support/new_project_model.h"

namespace zav::test {

// Puts combination c into the tree as the (c+1)th combination of the first room of the first area.
inline void PlaceCombination(Model& m, int c, std::string_view area, std::string_view room, std::string_view name) {
  const auto i = static_cast<std::size_t>(c);
  m.inputs.combinationUsed[i] = 1;
  m.inputs.combinationTreeKey[i] = MakeTreeKey(1, 1, c + 1);
  m.inputs.combinationArea[i] = area;
  m.inputs.combinationRoom[i] = room;
  m.inputs.combinationName[i] = name;
}

// A new project whose combinations 0..2 stand in the tree (area "Erdgeschoss", room "Korridor", "K0".."K2").
inline std::unique_ptr<Model> newProject() {
  auto m = NewProjectModel();
  for (int i = 0; i < 3; ++i) PlaceCombination(*m, i, "Erdgeschoss", "Korridor", "K" + std::to_string(i));
  return m;
}

// Puts a device of `type` with address, address count and generation into slot p of combination c; the slot.
inline int place(Model& m, int c, int p, int type, const std::string& address, const std::string& count = "1",
                 int generation = 0) {
  PutDevice(m, c, p, type, address, count, generation);
  return c * 16 + p;
}

}  // namespace zav::test
