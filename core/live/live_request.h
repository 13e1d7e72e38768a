#pragma once
// What the live windows share: the module and channel lines of their setState and getState bodies, the trace
// text with its cap, the first tests of every reply and the colours of their state displays.
#include <cstdint>
#include <string>
#include <string_view>

#include "master/master_link.h"
#include "model/colours.h"

namespace zav {

// Colours as the windows paint them (red in the low byte; a value with the top bit set is a system colour).
inline constexpr std::int32_t kNoStateColour = 0x80FF;     // orange: no state read
inline constexpr std::int32_t kStateOnColour = 0xFF00;     // green
inline constexpr std::int32_t kStateOffColour = 0x0;       // black

// The module a live request addresses: a bus module, whose channels are its own, or a push-button's input
// module, whose outputs are channels of channelClass inside its physicalOutputChannelList.
struct LiveModule {
  std::string moduleClass;   // "masterOutModule", "masterDimModule", "masterBlindModule", "masterInModule"
  int index = 0;             // module number or bus address, written in decimal
  std::string channelClass;  // empty for a bus module
};

// `<u:channel index="c"`, the class of a push-button channel, a blank and the attributes when there are any,
// then " />" and CR LF.
std::string LiveChannelLine(const LiveModule& module, int channel, std::string_view attributes);
// The envelope of a setState or getState of one module with the given channel lines.
std::string BuildLiveStateSoap(std::string_view action, const LiveModule& module, std::string_view channelLines);

// The trace of a live window: a trace longer than 60000 characters first loses its first 59999, then the
// text and an empty line (CR LF CR LF) are appended.
void AppendTraceText(std::string& trace, std::string_view text);

// The tests every live reply passes first, in this order: the declined version question ("Inkompatibler
// Befehl"), a failed connection (the link has shown why), no answer ("noanswer" is stored, "Keine Antwort
// erhalten"), a refused login, a status other than 2xx ("Fehler: " and the status line). Shows the message of
// the first that applies (title "Information") and returns false; true when the reply may be read.
bool CheckLiveReply(MasterSession& s);

// True when the reply holds the master's status word state="<word>", in any letter case.
bool ReplyHoldsStateWord(std::string_view reply, std::string_view word);

// An information box with the title "Information".
void LiveInformation(UiServices& ui, std::string_view text);

}  // namespace zav
