#include "descriptor/complete_generation.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <new>
#include <vector>

#include "descriptor/clock_weather_lists.h"
#include "descriptor/document.h"
#include "descriptor/function_lists.h"
#include "descriptor/hardware_lists.h"
#include "model/model.h"

namespace zav {

const GenerationStep kGenerationSteps[13] = {
    {20, "Eingangsbaugruppen generieren ", GenerateInModuleList, DescriptorList::In},
    {30, "Switch generieren ", GenerateOutModuleList, DescriptorList::Out},
    {40, "Dimmer generieren ", GenerateDimModuleList, DescriptorList::Dim},
    {50, "Timer generieren ", GenerateTimerModuleList, DescriptorList::Timer},
    {60, "Schaltuhren generieren ", GenerateTimeSwitchModuleList, DescriptorList::TimeSwitch},
    {70, "Wetterfunktionen generieren ", GenerateWeatherModuleList, DescriptorList::Weather},
    {75, "UPnP generieren ", GenerateUpnpModuleList, DescriptorList::Upnp},
    {80, "Thermostaten generieren ", GenerateRoomClimateModuleList, DescriptorList::RoomClimate},
    {84, "Air generieren ", GenerateAirModuleList, DescriptorList::Air},
    {86, "Kameras generieren ", GenerateCgiModuleList, DescriptorList::Cgi},
    {88, "Logikmodule generieren ", GenerateLogicModuleList, DescriptorList::Logic},
    {89, "Funktionsmodule generieren ", GenerateTemplateModuleList, DescriptorList::Template},
    {90, "Motorbaugruppen G2 generieren ", GenerateBlindModuleList, DescriptorList::Blind},
};

namespace {

void traceLine(DescriptorTrace& trace, std::string_view text) {
  trace.append(text);
  trace.processEvents();
}

struct GeneratingFlag {
  explicit GeneratingFlag(DescriptorBuffers& b) : buffers(b) { buffers.generating = true; }
  ~GeneratingFlag() {
    buffers.generating = false;
    buffers.assembling = false;
  }
  GeneratingFlag(const GeneratingFlag&) = delete;
  GeneratingFlag& operator=(const GeneratingFlag&) = delete;
  DescriptorBuffers& buffers;
};

// The lists in the document being built, in document order: each list's start in the working text.
class PlacedLists {
 public:
  // The list just written at the end of the document, from `start` on: a list that belongs before lists
  // already there (the logic modules, generated after the cameras) is moved in front of them.
  void place(TextBuffer& document, DescriptorList list, std::size_t start) {
    auto later = std::find_if(placed_.begin(), placed_.end(), [&](const Placed& p) { return p.list > list; });
    if (later != placed_.end()) {
      const std::size_t length = document.size() - start;
      std::rotate(document.data() + later->start, document.data() + start, document.data() + document.size());
      start = later->start;
      for (auto p = later; p != placed_.end(); ++p) p->start += length;
    }
    placed_.insert(later, {list, start});
  }

 private:
  struct Placed {
    DescriptorList list;
    std::size_t start;
  };
  std::vector<Placed> placed_;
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

  buffers.givenBackFrom.reset();
  // The lists go into the document, which the working text becomes; the working text, the list texts of
  // earlier runs and the last document are given back before it grows.
  buffers.workText.release();
  for (TextBuffer& list : buffers.lists) list.release();
  buffers.xmlText.release();
  buffers.assembling = true;
  AppendDocumentHead(buffers.workText);

  PlacedLists placed;
  for (const GenerationStep& step : kGenerationSteps) {
    trace.append("\r\n");
    progress.setProgress(step.progress);
    traceLine(trace, step.traceText);
    const std::size_t start = buffers.workText.size();
    step.generate(m, buffers, trace);
    placed.place(buffers.workText, step.list, start);
  }

  trace.append("\r\n");
  progress.setProgress(91);
  traceLine(trace, "Header generieren --->");
  traceLine(trace, " ok\r\n");
  if (buttonFocused) {
    progress.setProgress(100);
    buttonFocused = false;
  }
  // The document was built once, where it stands: DescriptorXmlText takes it over.
  AppendDocumentEnd(buffers.workText);
  buffers.xmlText = std::move(buffers.workText);
  return true;
}

void GiveBackAfterTransfer(const Model& m, DescriptorBuffers& buffers, std::size_t keptBelow) {
  buffers.givenBackFrom.reset();
  if (buffers.xmlText.size() < keptBelow) return;
  try {
    auto from = std::make_shared<Model>(m);
    from->project.setupFileText.release();  // the project text is not part of the document
    buffers.givenBackFrom = std::move(from);
  } catch (const std::bad_alloc&) {
    return;  // no room for the copy: the document stays
  }
  buffers.xmlText.release();
}

std::optional<TextBuffer> RebuildGivenBackDocument(const DescriptorBuffers& buffers) {
  if (!buffers.xmlText.empty() || buffers.givenBackFrom == nullptr) return std::nullopt;
  DescriptorBuffers again;
  NullDescriptorTrace trace;
  RecordingProgress progress;
  bool focused = false;
  GenerateControlDescriptor(*buffers.givenBackFrom, again, trace, progress, focused);
  return std::move(again.xmlText);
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
