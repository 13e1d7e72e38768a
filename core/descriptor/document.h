#pragma once
// The configuration document: its buffers, the frame around the module lists, and the contract every list
// generator follows.
//
// A generator is a pure function of the model: it reads the model, builds its list in DescriptorBuffers
// (working text, its list text, DescriptorXmlText, the module count) and reports through a DescriptorTrace;
// it never changes the model. Its shape, whatever the list:
//   BeginModuleList(buffers, list, trace);        // busy cursor, empty working text, banner, <moduleList>
//   ... one <module> per module in use; trace.append("x") and, for the counting lists, ++moduleCount ...
//   EndModuleList(buffers, list, trace);          // </moduleList>, copy into its list text and DescriptorXmlText
// The document is built as bytes and never re-encoded: every user text passes EncodeXmlText, every number is
// written from its parsed value.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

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
  std::string workText;                                // DescriptorWorkText: the list being built (empty
                                                       // once a generator has handed it to its list)
  std::array<std::string, kDescriptorListCount> lists;  // the list texts, in document order
  std::string xmlText;                                 // DescriptorXmlText: the last document or list built
  std::int16_t moduleCount = 0;                        // GeneratedModuleCount
  bool generating = false;                             // a complete generation is running

  std::string& list(DescriptorList l) { return lists[static_cast<std::size_t>(l)]; }
  const std::string& list(DescriptorList l) const { return lists[static_cast<std::size_t>(l)]; }
};

// The level of the <moduleList> lines: 0 for the input module list (one level shallower throughout), 1 else.
int ModuleListLevel(DescriptorList list);

// Appends the three banner lines of a list. The weather list's second list has a banner of its own.
void AppendListBanner(std::string& out, DescriptorList list);
void AppendWeatherLogicBanner(std::string& out);

// Steps 1 to 4 and 6 to 8 of every generator (see the header comment).
void BeginModuleList(DescriptorBuffers& buffers, DescriptorList list, DescriptorTrace& trace);
void EndModuleList(DescriptorBuffers& buffers, DescriptorList list, DescriptorTrace& trace);
// Step 7: the list text becomes a copy of the working text in a block of its size, and DescriptorXmlText takes
// the working text over (moved, not copied; the working text is left empty).
void FinishList(DescriptorBuffers& buffers, DescriptorList list);
// Empties a text and gives its memory back.
void ReleaseText(std::string& text);

// Adds one to the module count (the restart countdown waits for the counted modules); stays at its maximum.
void CountModule(DescriptorBuffers& buffers);

// The <module ...> start tag: class, index in decimal, urn "urn:kelvaro-ch:zavnet:" + type code + ":X".
std::string ModuleStartTag(DescriptorList list, int index, std::string_view typeCode);

// The name part of a coded list entry ("22Dim 4 x DALI Broadcast" -> "Dim 4 x DALI Broadcast"), encoded.
std::string EncodeCodedListName(std::string_view entry);

// The whole document from the list texts: byte order mark, declaration, root element in its namespace, the
// thirteen lists in document order, root end tag. Each frame line ends with CR LF.
std::string WrapControlDescriptor(const DescriptorBuffers& buffers);

// "XML-Speicher löschen": empties the working text and the list texts that a complete generation may leave
// unbuilt (In, Out, Dim, Timer, TimeSwitch, Weather, UPnP, RoomClimate, Air). Logic, Cgi, Template and Blind
// are always rebuilt and kept here; DescriptorXmlText is not touched.
void ClearDescriptorBuffers(DescriptorBuffers& buffers);

}  // namespace zav
