// Placeholder until the real generator lands: writes the RoomClimate list without modules (banner and empty
// moduleList), so the complete generation keeps its fixed order. Delete this file with that landing.
#include "descriptor/document.h"
#include "descriptor/function_lists.h"

namespace zav {

void GenerateRoomClimateModuleList(const Model&, DescriptorBuffers& buffers, DescriptorTrace& trace) {
  BeginModuleList(buffers, DescriptorList::RoomClimate, trace);
  EndModuleList(buffers, DescriptorList::RoomClimate, trace);
}

}  // namespace zav
