#include "model/new_project.h"

#include <chrono>
#include <random>

#include "model/conversions.h"
#include "model/model.h"

namespace zav {

// The new-project reset runs its steps in a fixed order; each domain resets its own tables at the steps that
// concern it.
void NewProject(Model& m) {
  constexpr int kSteps = 43;
  for (int step = 1; step <= kSteps; ++step) {
    ProjectNewProjectStep(m, step);
    ActionTablesNewProjectStep(m, step);
    InputsNewProjectStep(m, step);
    ActuatorsNewProjectStep(m, step);
    FunctionsNewProjectStep(m, step);
  }
}

void MakeProjectId(Model& m) {
  // Seeded once per run: seeding from the clock before every draw would give equal groups within one tick.
  static std::mt19937 generator = [] {
    std::random_device device;
    const auto now = static_cast<std::uint32_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    std::seed_seq seed{device(), device(), now};
    return std::mt19937(seed);
  }();
  std::uniform_int_distribution<std::int32_t> draw(0, 29999);
  ProjectGlobals& p = m.project;
  p.id.clear();
  for (auto& part : p.idPart) {
    // 0..29999 always fits four hex digits (at most 752F): the last four of the eight-digit form.
    part = FormatHex8(draw(generator)).substr(4);
    p.id += part;
  }
}

}  // namespace zav
