#pragma once
// The installation model: every table of one installation, fixed in size for the whole run. One instance
// lives on the heap in the running program; core routines take it by reference, tests build their own.
#include <memory>

#include "model/action_tables.h"
#include "model/actuators.h"
#include "model/functions.h"
#include "model/inputs.h"
#include "model/project.h"

namespace zav {

struct Model {
  ProjectGlobals project;
  MasterLoginState login;
  ActionTables actions;
  InputsData inputs;
  ActuatorsData actuators;
  FunctionsData functions;
};

// A model with every element at the default of its type; run NewProject before use.
std::unique_ptr<Model> makeModel();

}  // namespace zav
