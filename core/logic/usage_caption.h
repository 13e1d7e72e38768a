#pragma once
// The caption of an event button: a summary of the kinds of target the event acts on.
#include <string>

namespace zav {

struct ActionTableSet;

// "Verwendet: " and one letter per kind of target in use, always in the order O (switch outputs of bus
// modules and of decentral actuators), D (dimmer channels, any plane above 0), T (timers), F (function
// modules), A (audio devices), U (clock selection), or "Funktion leer"; bold when used. Kinds the source has
// no table for never appear. Position, tilt and audio volume planes do not count.
struct UsageCaption {
  std::string text;
  bool bold = false;
};
UsageCaption EventUsageCaption(const ActionTableSet& set, int event);

}  // namespace zav
