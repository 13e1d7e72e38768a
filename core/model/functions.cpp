#include "model/functions.h"

#include "model/model.h"

namespace zav {

void FunctionsNewProjectStep(Model& /*m*/, int /*step*/) {}

}  // namespace zav
