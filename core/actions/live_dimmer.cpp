/*
 * Turns a dimmer slider position into the dimValue text of a live command.
 */
#include "actions/live_dimmer.h"

#include "model/conversions.h"

namespace zav {

std::optional<std::string> DimmerSendValue(int position) {
  if (position <= 0) return std::nullopt;
  if (position == 1) return "0";
  return Dec(position);
}

}  // namespace zav
