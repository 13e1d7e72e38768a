#include "descriptor/complete_generation.h"

#include <iterator>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "descriptor/clock_weather_lists.h"
#include "descriptor/document.h"
#include "descriptor/function_lists.h"
#include "descriptor/hardware_lists.h"

namespace zav {

const GenerationStep kGenerationSteps[13] = {
    {20, "Eingangsbaugruppen generieren ", GenerateInModuleList},
    {30, "Switch generieren ", GenerateOutModuleList},
    {40, "Dimmer generieren ", GenerateDimModuleList},
    {50, "Timer generieren ", GenerateTimerModuleList},
    {60, "Schaltuhren generieren ", GenerateTimeSwitchModuleList},
    {70, "Wetterfunktionen generieren ", GenerateWeatherModuleList},
    {75, "UPnP generieren ", GenerateUpnpModuleList},
    {80, "Thermostaten generieren ", GenerateRoomClimateModuleList},
    {84, "Air generieren ", GenerateAirModuleList},
    {86, "Kameras generieren ", GenerateCgiModuleList},
    {88, "Logikmodule generieren ", GenerateLogicModuleList},
    {89, "Funktionsmodule generieren ", GenerateTemplateModuleList},
    {90, "Motorbaugruppen G2 generieren ", GenerateBlindModuleList},
};

namespace {

void traceLine(DescriptorTrace& trace, std::string_view text) {
  trace.append(text);
  trace.processEvents();
}

struct GeneratingFlag {
  explicit GeneratingFlag(DescriptorBuffers& b) : buffers(b) { buffers.generating = true; }
  ~GeneratingFlag() { buffers.generating = false; }
  GeneratingFlag(const GeneratingFlag&) = delete;
  GeneratingFlag& operator=(const GeneratingFlag&) = delete;
  DescriptorBuffers& buffers;
};

}  // namespace

bool GenerateControlDescriptor(const Model& m, DescriptorBuffers& buffers, DescriptorTrace& trace,
                               GenerationProgress& progress, bool& buttonFocused) {
  if (buffers.generating) return false;
  const GeneratingFlag running(buffers);

  progress.setProgress(0);
  progress.clearTrace();
  buffers.moduleCount = 0;
  progress.setProgress(10);
  traceLine(trace, "Daten generieren --->");

  ClearDescriptorBuffers(buffers);
  // The first generator replaces the last document; its memory is given back now, before the lists grow.
  ReleaseText(buffers.xmlText);

  for (const GenerationStep& step : kGenerationSteps) {
    trace.append("\r\n");
    progress.setProgress(step.progress);
    traceLine(trace, step.traceText);
    step.generate(m, buffers, trace);
  }

  trace.append("\r\n");
  progress.setProgress(91);
  traceLine(trace, "Header generieren --->");
  ReleaseText(buffers.workText);
  traceLine(trace, " ok\r\n");
  if (buttonFocused) {
    progress.setProgress(100);
    buttonFocused = false;
  }
  // The document is joined once, straight into DescriptorXmlText: beside the lists it is the only copy.
  ReleaseText(buffers.xmlText);
  // The working texts the lists were built in, and the earlier lists' copies in DescriptorXmlText, are given
  // back to the system before the document takes its room: the C library would keep them in its heap, where
  // a document larger than each of them could not use them.
#ifdef __GLIBC__
  malloc_trim(0);
#endif
  buffers.xmlText = WrapControlDescriptor(buffers);
  return true;
}

bool RunSingleGenerator(const Model& m, DescriptorBuffers& buffers, DescriptorTrace& trace, int step) {
  if (buffers.generating || step < 0 || step >= static_cast<int>(std::size(kGenerationSteps))) return false;
  const GeneratingFlag running(buffers);
  kGenerationSteps[step].generate(m, buffers, trace);
  return true;
}

bool ClearDescriptorMemory(DescriptorBuffers& buffers) {
  if (buffers.generating) return false;
  ClearDescriptorBuffers(buffers);
  return true;
}

}  // namespace zav
