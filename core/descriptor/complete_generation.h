#pragma once
// "XML komplett generieren": runs the thirteen generators in their fixed order with progress and trace and
// wraps their lists into the configuration document, which it leaves in DescriptorXmlText.
#include <cstdint>
#include <string_view>

namespace zav {

struct Model;
struct DescriptorBuffers;
class DescriptorTrace;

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

// One step of the generation: its progress value, trace text and generator.
struct GenerationStep {
  int progress;
  std::string_view traceText;
  void (*generate)(const Model&, DescriptorBuffers&, DescriptorTrace&);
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

// "XML-Speicher löschen" from its button (ClearDescriptorBuffers). Returns false, changing nothing, while a
// generation runs on the buffers: its generators build into the working text and the list texts.
bool ClearDescriptorMemory(DescriptorBuffers& buffers);

}  // namespace zav
