// Placeholder until the real generator lands: writes the Upnp list without modules (banner and empty
// moduleList), so the complete generation keeps its fixed order. Delete this file with that landing.
#include "descriptor/document.h"
#include "descriptor/function_lists.h"

namespace zav {

void GenerateUpnpModuleList(const Model&, DescriptorBuffers& buffers, DescriptorTrace& trace) {
  BeginModuleList(buffers, DescriptorList::Upnp, trace);
  EndModuleList(buffers, DescriptorList::Upnp, trace);
}

}  // namespace zav
