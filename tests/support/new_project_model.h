#pragma once
// Models for tests: a fresh project after the new-project reset, and a device put into a slot by hand.
#include <cstdint>
#include <memory>
#include <string>

#include "model/model.h"
#include "model/new_project.h"

namespace zav::test {

inline std::unique_ptr<Model> NewProjectModel() {
  auto m = makeModel();
  NewProject(*m);
  return m;
}

// Writes type, address, address count and generation of slot `p` of combination `c` (no placement rules).
inline void PutDevice(Model& m, int c, int p, int type, const std::string& address = "", const std::string& count = "",
                      int generation = 0) {
  const int s = c * 16 + p;
  m.inputs.slotDeviceType[s] = static_cast<std::int16_t>(type);
  m.inputs.slotAddress[s] = address;
  m.inputs.slotAddressCount[s] = count;
  m.inputs.slotButtonGeneration[s] = static_cast<std::int16_t>(generation);
}

}  // namespace zav::test
