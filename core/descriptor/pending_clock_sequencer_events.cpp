// Placeholder until the clock sequencer's time events land: appends nothing. Delete this file with that
// landing.
#include "descriptor/function_lists.h"

namespace zav {

void BuildClockSequencerEvents(const Model&, int, std::string&, DescriptorTrace&) {}

}  // namespace zav
