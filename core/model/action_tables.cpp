#include "model/action_tables.h"

#include "model/model.h"

namespace zav {

void ActionTablesNewProjectStep(Model& /*m*/, int /*step*/) {}

void ClearActionEvents(Model& /*m*/, EventSource /*source*/, int /*firstEvent*/, int /*lastEvent*/) {}

}  // namespace zav
