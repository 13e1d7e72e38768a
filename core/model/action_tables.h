#pragma once
// The link tables from events to targets (ActionTableSet per event source).
#include <cstdint>
#include <string>

namespace zav {

struct Model;

struct ActionTables {};

// The event sources that own an action table set here ("thermo" keeps its own tables with the thermostats).
enum class EventSource { Keys, Timers, Clocks, Cameras, Weather, Logic, FunctionModules };

// Sets every cell of the events first..last (inclusive) of the source's action tables to 0: all tables of its
// set, all planes, all targets. The default routines of logic modules, function modules and cameras use it
// to clear the links of the records they reset.
void ClearActionEvents(Model& m, EventSource source, int firstEvent, int lastEvent);

// The steps of the new-project reset that concern these tables; called for every step number in order.
void ActionTablesNewProjectStep(Model& m, int step);

}  // namespace zav
