// Placeholder until the real generator lands: writes the Timer list without modules (banner and empty
// moduleList), so the complete generation keeps its fixed order. Delete this file with that landing.
#include "descriptor/document.h"
#include "descriptor/function_lists.h"

namespace zav {

void GenerateTimerModuleList(const Model&, DescriptorBuffers& buffers, DescriptorTrace& trace) {
  BeginModuleList(buffers, DescriptorList::Timer, trace);
  EndModuleList(buffers, DescriptorList::Timer, trace);
}

}  // namespace zav
