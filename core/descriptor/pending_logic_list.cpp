// Placeholder until the real generator lands: writes the Logic list without modules (banner and empty
// moduleList), so the complete generation keeps its fixed order. Delete this file with that landing.
#include "descriptor/document.h"
#include "descriptor/function_lists.h"

namespace zav {

void GenerateLogicModuleList(const Model&, DescriptorBuffers& buffers, DescriptorTrace& trace) {
  BeginModuleList(buffers, DescriptorList::Logic, trace);
  EndModuleList(buffers, DescriptorList::Logic, trace);
}

}  // namespace zav
