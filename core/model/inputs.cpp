#include "model/inputs.h"

#include "model/model.h"

namespace zav {

void InputsNewProjectStep(Model& /*m*/, int /*step*/) {}

}  // namespace zav
