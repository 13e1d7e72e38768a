#pragma once
// The key tests: the master behaves as if a key were pressed, released or tapped. One SOAP setState
// request to the input module that carries the key's event.
#include <string>

#include "master/master_link.h"

namespace zav {

// The state a key test asks for: 0 release ("clear"), 1 press ("set"), 2 short impulse ("autoImpulse").
enum class KeyTestState : int { Release = 0, Press = 1, ShortImpulse = 2 };

// KeyTestTarget: the input module (the address that carries the key's event) and its channel; the key event
// module*4 + channel. Starts at module 0, channel 0.
struct KeyTestTarget {
  int module = 0;
  int channel = 0;
};
// The target of key button b of a device at `address`: module address + b \ 4, channel b mod 4.
KeyTestTarget KeyTestTargetOf(int address, int keyButton);

// The request body; the channel line is left out for a state outside 0..2.
std::string BuildKeyTestSoap(int module, int state, int channel);

// SendKeyTestCommand: builds and sends the request, appends it and the reply (each followed by an empty line)
// to the trace, and reports: no answer ("noanswer" stays in the reply, "Keine Antwort erhalten"), the declined
// version question ("Inkompatibler Befehl"), a refused login, a master that does not know the module (the
// advice to send the configuration), a reply with another status than 2xx ("Fehler: " and the status line).
// A reply the master took shows nothing. True when the master took the command.
bool SendKeyTestCommand(MasterSession& s, int module, int state, int channel, std::string& trace);

}  // namespace zav
