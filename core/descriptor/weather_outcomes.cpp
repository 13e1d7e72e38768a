#include "descriptor/assignments.h"
#include "descriptor/clock_weather_lists.h"
#include "descriptor/output_command_attrs.h"
#include "model/model.h"

namespace zav {

void WriteWeatherOutcomeAssignments(AssignmentListWriter& w, const Model& m, int function, int outcome) {
  if (function < 0 || function >= kWeatherFunctions || outcome < 0 || outcome > 1) return;
  // Weather outcomes open the list on any switch cell and read the dimmer's direction and recall planes.
  static constexpr EventSectionRules kRules{.switchOpensOnAnyCell = true, .dimmerReadsFlags = true};
  WriteFunctionEventSections(w, m.actions.weather, function * 2 + outcome, kRules);
}

}  // namespace zav
