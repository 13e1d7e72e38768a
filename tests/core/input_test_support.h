#pragma once
// What the tests of the input editor's model share: a new project with three combinations in the tree and
// devices placed into slots.
#include <memory>
#include <string>

#include "inputs/tree.h"
#include "model/model.h"
#include "model/new_project.h"
#include "support/new_project_model.h"

namespace zav::test {

// A new project whose combinations 0..2 stand in the tree (area "Erdgeschoss", room "Korridor", "K0".."K2").
inline std::unique_ptr<Model> newProject() {
  auto m = NewProjectModel();
  for (int i = 0; i < 3; ++i) {
    m->inputs.combinationUsed[i] = 1;
    m->inputs.combinationTreeKey[i] = MakeTreeKey(1, 1, i + 1);
    m->inputs.combinationArea[i] = "Erdgeschoss";
    m->inputs.combinationRoom[i] = "Korridor";
    m->inputs.combinationName[i] = "K" + std::to_string(i);
  }
  return m;
}

// Puts a device of `type` with address, address count and generation into slot p of combination c; the slot.
inline int place(Model& m, int c, int p, int type, const std::string& address, const std::string& count = "1",
                 int generation = 0) {
  PutDevice(m, c, p, type, address, count, generation);
  return c * 16 + p;
}

}  // namespace zav::test
