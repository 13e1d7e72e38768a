// Placeholder until the real generator lands: writes the Cgi list without modules (banner and empty
// moduleList), so the complete generation keeps its fixed order. Delete this file with that landing.
#include "descriptor/document.h"
#include "descriptor/function_lists.h"

namespace zav {

void GenerateCgiModuleList(const Model&, DescriptorBuffers& buffers, DescriptorTrace& trace) {
  BeginModuleList(buffers, DescriptorList::Cgi, trace);
  EndModuleList(buffers, DescriptorList::Cgi, trace);
}

}  // namespace zav
