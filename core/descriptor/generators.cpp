#include "descriptor/generators.h"

#include "descriptor/hardware_lists.h"

namespace zav {

DescriptorGenerator GeneratorFor(DescriptorList list) {
  switch (list) {
    case DescriptorList::In: return &GenerateInModuleList;
    case DescriptorList::Out: return &GenerateOutModuleList;
    case DescriptorList::Dim: return &GenerateDimModuleList;
    case DescriptorList::Blind: return &GenerateBlindModuleList;
    // The lists of the time, weather, climate, audio, radio, camera, logic and function modules register
    // their generators here.
    case DescriptorList::Timer:
    case DescriptorList::TimeSwitch:
    case DescriptorList::Weather:
    case DescriptorList::Logic:
    case DescriptorList::Upnp:
    case DescriptorList::RoomClimate:
    case DescriptorList::Air:
    case DescriptorList::Cgi:
    case DescriptorList::Template:
      return nullptr;
  }
  return nullptr;
}

}  // namespace zav
