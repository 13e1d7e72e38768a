// Placeholder until the real generator lands: writes the Template list without modules (banner and empty
// moduleList), so the complete generation keeps its fixed order. Delete this file with that landing.
#include "descriptor/document.h"
#include "descriptor/function_lists.h"

namespace zav {

void GenerateTemplateModuleList(const Model&, DescriptorBuffers& buffers, DescriptorTrace& trace) {
  BeginModuleList(buffers, DescriptorList::Template, trace);
  EndModuleList(buffers, DescriptorList::Template, trace);
}

}  // namespace zav
