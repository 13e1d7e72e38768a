#include "model/actuators.h"

#include "model/model.h"

namespace zav {

void ActuatorsNewProjectStep(Model& /*m*/, int /*step*/) {}

}  // namespace zav
