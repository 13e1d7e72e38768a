#include "descriptor/clock_weather_lists.h"
#include "descriptor/document.h"

namespace zav {

void GenerateTimeSwitchModuleList(const Model&, DescriptorBuffers& buffers, DescriptorTrace& trace) {
  BeginModuleList(buffers, DescriptorList::TimeSwitch, trace);
  EndModuleList(buffers, DescriptorList::TimeSwitch, trace);
}

}  // namespace zav
