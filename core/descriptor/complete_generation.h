#pragma once
// "XML komplett generieren": runs the thirteen generators in their fixed order with progress and trace and
// wraps their lists into the configuration document, which it leaves in DescriptorXmlText.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "descriptor/document.h"

namespace zav {

struct Model;

// The progress bar of the window that runs the generation (values 0..100) and the clearing of its trace box.
class GenerationProgress {
 public:
  virtual ~GenerationProgress() = default;
  // Sets the bar and shows it.
  virtual void setProgress(int value) = 0;
  // Empties the trace box and shows it.
  virtual void clearTrace() = 0;
};

// A progress display that remembers the last value (headless runs, tests).
class RecordingProgress final : public GenerationProgress {
 public:
  void setProgress(int value) override { value_ = value; }
  void clearTrace() override { ++clears_; }
  int value() const { return value_; }
  int clears() const { return clears_; }

 private:
  int value_ = -1;
  int clears_ = 0;
};

// One step of the generation: its progress value, trace text, generator and the list it writes.
struct GenerationStep {
  int progress;
  std::string_view traceText;
  void (*generate)(const Model&, DescriptorBuffers&, DescriptorTrace&);
  DescriptorList list;
};

// The thirteen steps in the order they run: In, Out, Dim, Timer, TimeSwitch, Weather, UPnP, RoomClimate,
// Air, Cgi, Logic, Template, Blind.
extern const GenerationStep kGenerationSteps[13];

// The whole generation. The module count starts at 0; the list texts are cleared first, so no list of an
// earlier run survives. `buttonFocused` is the focus flag of the generate button: when set, the bar ends at
// 100 and the flag is cleared; otherwise (a run by the transfer) the bar stays at 91. Returns false, doing
// nothing, while another generation on the same buffers is running (the window pumps events meanwhile).
bool GenerateControlDescriptor(const Model& m, DescriptorBuffers& buffers, DescriptorTrace& trace,
                               GenerationProgress& progress, bool& buttonFocused);

// One generator alone (a button of the debug frame): afterwards its list text and DescriptorXmlText hold that
// list without header. The module count is not reset; the other list texts keep what they held. `step` is
// the index into kGenerationSteps. Returns false, doing nothing, while a generation runs on the buffers or
// when `step` is out of range.
bool RunSingleGenerator(const Model& m, DescriptorBuffers& buffers, DescriptorTrace& trace, int step);

// A document of this size or more is given back to the system at the end of the transfer that sent it, and a
// copy of the model it was built from (a few tens of megabytes at the most) is kept instead.
inline constexpr std::size_t kDocumentKeptAfterTransfer = std::size_t{64} << 20;

// The end of a transfer whose complete generation built DescriptorXmlText from `m`: a document of `keptBelow`
// bytes or more is given back, with the copy of `m` kept to build it again.
void GiveBackAfterTransfer(const Model& m, DescriptorBuffers& buffers,
                           std::size_t keptBelow = kDocumentKeptAfterTransfer);

// The document given back at the end of a transfer, built again from the model it was built from; nothing
// while DescriptorXmlText holds its text (the last document or list built, or empty before any).
std::optional<TextBuffer> RebuildGivenBackDocument(const DescriptorBuffers& buffers);

// "XML-Speicher löschen" from its button (ClearDescriptorBuffers). Returns false, changing nothing, while a
// generation runs on the buffers: its generators build into the working text and the list texts.
bool ClearDescriptorMemory(DescriptorBuffers& buffers);

}  // namespace zav
