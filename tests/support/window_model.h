#pragma once
// A project as a planner fills it at its fullest, for looking at the windows: every hardware table of
// FillEveryHardwareTable with names as long as planners write them, every combination in the tree, the
// clocks, timers, logic modules and weather functions set up with their times in their longest forms.
// Shared by the window tests and the window pictures.
namespace zav {
struct Model;
namespace test {
void FillForWindows(Model& m);
}  // namespace test
}  // namespace zav
