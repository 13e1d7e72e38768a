#include "model/new_project.h"

#include "model/model.h"

namespace zav {

// The new-project reset runs its steps in a fixed order; each domain resets its own tables at the steps that
// concern it.
void NewProject(Model& m) {
  constexpr int kSteps = 43;
  for (int step = 1; step <= kSteps; ++step) {
    ActionTablesNewProjectStep(m, step);
    InputsNewProjectStep(m, step);
    ActuatorsNewProjectStep(m, step);
    FunctionsNewProjectStep(m, step);
  }
}

void MakeProjectId(Model& /*m*/) {}

}  // namespace zav
