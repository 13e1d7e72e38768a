#pragma once
// The link tables from events to targets (ActionTableSet per event source).
#include <cstdint>
#include <string>

namespace zav {

struct Model;

struct ActionTables {};

// The steps of the new-project reset that concern these tables; called for every step number in order.
void ActionTablesNewProjectStep(Model& m, int step);

}  // namespace zav
