#include "descriptor/clock_weather_lists.h"
#include "descriptor/document.h"
#include "model/model.h"

namespace zav {

void GenerateWeatherModuleList(const Model& m, DescriptorBuffers& buffers, DescriptorTrace& trace) {
  if (m.functions.weatherStationType == 2) return;
  BeginModuleList(buffers, DescriptorList::Weather, trace);
  EndModuleList(buffers, DescriptorList::Weather, trace);
}

}  // namespace zav
