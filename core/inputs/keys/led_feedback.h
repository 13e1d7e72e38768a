#pragma once
// The LED feedback sources of a key (LedFeedbackCode): the lists the LED combos and the app feedback list
// offer, the search that derives a key's source from the actions of its event, and the jumps of the LED menu.
#include <string>
#include <vector>

#include "logic/module_inputs.h"

namespace zav {

struct Model;

// One list entry: its text and its LedFeedbackCode (the combo item's data).
using LedFeedbackEntry = ListEntry;

inline constexpr int kAudioStateCodeBase = 642;  // 642 + device*6 + state

// The list of the LED feedback combos: "LED dauernd aus" (640), "LED dauernd ein" (641), the outputs of the
// REG switch modules (those of motor modules as "Nicht verwendbar!"), the outputs of the push-buttons with
// built-in actuator (per slot of generation 3 that carries the address), the dimmer channels and, with
// `audioStates`, the six states of every audio device. With `onlyNamed` unnamed outputs, channels and audio
// devices without location and every "Nicht verwendbar!" entry are left out. The app feedback list is the
// same list without the audio states.
std::vector<LedFeedbackEntry> BuildLedFeedbackList(const Model& m, bool onlyNamed, bool audioStates);

// The state word of audio state s (0..5): " = Online", " = Transport" ...; empty outside.
std::string AudioStateWord(int state);
// The state an audio action makes a key's LED follow: 1 Transport for "Play" and "Play/Pause", 4 for "Springe
// vor", 3 for "Springe zurück", 2 Mute for the three mute actions; -1 for every other action.
int AudioStateOfAction(int audioAction);

// "LED-Rückmeldung finden": the sources event e acts on (switched REG and decentral outputs, dimmer channels
// with a level, audio devices whose action maps to a state). `result` is the lowest code among them (REG
// switch outputs before dimmer channels before audio states before decentral outputs; 640 when none);
// `entries` lists them in the order REG, decentral, dimmer, audio, followed by the two fixed entries, and
// `found` counts them.
struct LedFeedbackSearch {
  int result = 640;
  int found = 0;
  std::vector<LedFeedbackEntry> entries;
};
LedFeedbackSearch SearchLedFeedback(const Model& m, int event);
// The text over the extra list: empty for exactly one source found.
std::string LedFeedbackSearchText(int found);

// The code ranges of the four jumps of the LED menu.
enum class LedJump { RegSwitch, DezSwitch, RegDimmer, Audio };
struct CodeRange {
  int first, last;
};
CodeRange LedJumpRange(LedJump jump);
// The entry a jump selects: the one with the lowest code of the range; 0 (the first entry) when the list holds
// none, -1 for an empty list.
int LedJumpEntry(const std::vector<LedFeedbackEntry>& list, LedJump jump);

}  // namespace zav
