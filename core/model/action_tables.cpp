#include "model/action_tables.h"

#include "model/model.h"

namespace zav {

void ActionTablesNewProjectStep(Model& /*m*/, int /*step*/) {}

}  // namespace zav
