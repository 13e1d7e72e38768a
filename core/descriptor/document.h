#pragma once
// The configuration document: its buffers, the frame around the module lists, and the contract every list
// generator follows.
//
// A generator is a pure function of the model: it reads the model, builds its list in DescriptorBuffers
// (working text, its list text, DescriptorXmlText, the module count) and reports through a DescriptorTrace;
// it never changes the model. Its shape, whatever the list:
//   BeginModuleList(buffers, list, trace);        // busy cursor, the list's start, banner, <moduleList>
//   ... one <module> per module in use; trace.append("x") and, for the counting lists, ++moduleCount ...
//   EndModuleList(buffers, list, trace);          // </moduleList>, its list text and DescriptorXmlText
// A generator run alone builds its list in the emptied working text and leaves it in its list text and in
// DescriptorXmlText. In a complete generation the working text is the document being built: every generator
// writes its list at the document's end, where it stays, so that every byte of the document is written once
// (the list texts are not filled then; nothing reads them but the document they stand in).
// The document is built as bytes and never re-encoded: every user text passes EncodeXmlText, every number is
// written from its parsed value.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/text_buffer.h"

namespace zav {

struct Model;

// The thirteen module lists, in the order in which they stand in the document (the order in which the
// complete generation runs their generators is its step table, complete_generation.cpp).
enum class DescriptorList {
  In,           // masterInModule                      (generated 1st)
  Out,          // masterOutModule                     (2nd)
  Dim,          // masterDimModule                     (3rd)
  Timer,        // masterTimerModule                   (4th)
  TimeSwitch,   // masterTimeSwitchModule              (5th)
  Weather,      // masterWeatherModule + WETTER logic  (6th)
  Logic,        // masterLogicModule LOGIC             (11th)
  Upnp,         // masterUpnpModule                    (7th)
  RoomClimate,  // masterRoomClimateModule             (8th)
  Air,          // masterAirModule                     (9th)
  Cgi,          // masterCgiModule                     (10th)
  Template,     // masterTemplateModule                (12th)
  Blind,        // masterBlindModule                   (13th)
};
inline constexpr std::size_t kDescriptorListCount = 13;

// The class name a list's <moduleList> and <module> elements carry ("masterInModule" ...).
std::string_view ModuleClassName(DescriptorList list);

// The trace box of the window that runs the generators (an "x" per module, step texts, notices) and the
// window services a long generation needs. Never throws.
class DescriptorTrace {
 public:
  virtual ~DescriptorTrace() = default;
  // Appends to the trace box and shows its end.
  virtual void append(std::string_view text) = 0;
  // Lets pending window events run once (repaints).
  virtual void processEvents() {}
  // Hourglass cursor on / off.
  virtual void setBusy(bool) {}
  // A model value that failed its check and was left out of the document: a line of its own in the trace.
  virtual void notice(std::string_view text);
};

// A trace that drops everything (headless runs, benchmarks).
class NullDescriptorTrace final : public DescriptorTrace {
 public:
  void append(std::string_view) override {}
};

// A trace that keeps its text (tests, exports without a window).
class TextDescriptorTrace final : public DescriptorTrace {
 public:
  void append(std::string_view text) override { text_ += text; }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// The buffers of the transfer window: created empty once, kept for the whole program run.
struct DescriptorBuffers {
  TextBuffer workText;                                 // DescriptorWorkText: the list being built (empty
                                                       // once a generator has handed it to its list), or the
                                                       // document a complete generation is building
  std::array<TextBuffer, kDescriptorListCount> lists;  // the list texts, in document order
  TextBuffer xmlText;                                  // DescriptorXmlText: the last document or list built
  std::int16_t moduleCount = 0;                        // GeneratedModuleCount
  bool generating = false;                             // a generator or a complete generation is running
  bool assembling = false;                             // a complete generation: the working text is the document
  std::size_t listStart = 0;                           // where the list being built begins in the working text
  // A document given back to the system at the end of the transfer that sent it (DescriptorXmlText is then
  // empty): a copy of the model it was built from, from which it is built again when it is asked for.
  std::shared_ptr<const Model> givenBackFrom;

  TextBuffer& list(DescriptorList l) { return lists[static_cast<std::size_t>(l)]; }
  const TextBuffer& list(DescriptorList l) const { return lists[static_cast<std::size_t>(l)]; }
};

// The level of the <moduleList> lines: 0 for the input module list (one level shallower throughout), 1 else.
int ModuleListLevel(DescriptorList list);

// Appends the three banner lines of a list. The weather list's second list has a banner of its own.
void AppendListBanner(TextBuffer& out, DescriptorList list);
void AppendWeatherLogicBanner(TextBuffer& out);

// Steps 1 to 4 and 6 to 8 of every generator (see the header comment).
void BeginModuleList(DescriptorBuffers& buffers, DescriptorList list, DescriptorTrace& trace);
void EndModuleList(DescriptorBuffers& buffers, DescriptorList list, DescriptorTrace& trace);
// Step 2: where the list begins. Alone, the working text is emptied; in a complete generation the list begins
// at the document's end.
void StartList(DescriptorBuffers& buffers);
// Step 7. Alone: the list text becomes a copy of the working text in a block of its size, and
// DescriptorXmlText takes the working text over (moved, not copied; the working text is left empty). In a
// complete generation the list stays in the document.
void FinishList(DescriptorBuffers& buffers, DescriptorList list);
// A list that is left out (step 7 skipped): alone, the working text keeps its lines and neither the list text
// nor DescriptorXmlText changes; in a complete generation its lines leave the document.
void LeaveListOut(DescriptorBuffers& buffers);

// Adds one to the module count (the restart countdown waits for the counted modules); stays at its maximum.
void CountModule(DescriptorBuffers& buffers);

// The <module ...> start tag: class, index in decimal, urn "urn:kelvaro-ch:zavnet:" + type code + ":X".
std::string ModuleStartTag(DescriptorList list, int index, std::string_view typeCode);

// The name part of a coded list entry ("22Dim 4 x DALI Broadcast" -> "Dim 4 x DALI Broadcast"), encoded.
std::string EncodeCodedListName(std::string_view entry);

// The frame of the document: byte order mark, declaration and root element in its namespace; the root end
// tag. Each line ends with CR LF.
void AppendDocumentHead(TextBuffer& out);
void AppendDocumentEnd(TextBuffer& out);

// The whole document from the list texts: its head, the thirteen lists in document order, its end.
std::string WrapControlDescriptor(const DescriptorBuffers& buffers);

// "XML-Speicher löschen": empties the working text and the list texts that a complete generation may leave
// unbuilt (In, Out, Dim, Timer, TimeSwitch, Weather, UPnP, RoomClimate, Air), and gives their memory back.
// Logic, Cgi, Template and Blind are always rebuilt and kept here; DescriptorXmlText is not touched.
void ClearDescriptorBuffers(DescriptorBuffers& buffers);

}  // namespace zav
