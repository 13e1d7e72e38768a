/*
 * Creates the heap-held model with every table at its type's default until NewProject runs.
 */
#include "model/model.h"

namespace zav {

std::unique_ptr<Model> makeModel() { return std::make_unique<Model>(); }

}  // namespace zav
