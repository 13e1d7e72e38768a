/*
 * Builds the thermostat input choice list: entry 0 is the fixed no-output entry with code 9999,
 * followed by every named module output.
 */
#include "climate/output_lists.h"

namespace zav {

std::string InputNotUsedText() { return "Nicht verwendet ------"; }

std::vector<ListEntry> BuildThermostatInputList(const Model& m) {
  std::vector<ListEntry> list{{InputNotUsedText(), kInputNotUsed}};
  auto named = BuildModuleInputList(m);
  list.insert(list.end(), std::make_move_iterator(named.begin()), std::make_move_iterator(named.end()));
  return list;
}

}  // namespace zav
