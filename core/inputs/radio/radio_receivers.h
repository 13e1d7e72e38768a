#pragma once
// The radio receivers of the "KELVARO Air" senders: the receivers 0..7 that the windows offer, their
// captions, and the receiver window "Funkempfänger KELVARO Air" (active flag and location of each).
#include <array>
#include <cstdint>
#include <string>

namespace zav {

struct Model;
class UiServices;

// The receivers the windows show and poll (the model keeps 16).
inline constexpr int kShownRadioReceivers = 8;

// "Air " + n + ": " + location + " - AKTIVIERT" (active) or " - NICHT AKTIVIERT"; a receiver outside the
// model's table shows an empty location and counts as not active.
std::string RadioReceiverCaption(const Model& m, int receiver);

// The receiver window's working copy of receivers 0..7.
struct RadioReceiverSetup {
  std::array<std::uint8_t, kShownRadioReceivers> active{};
  std::array<std::string, kShownRadioReceivers> location;
  bool changed = false;  // a box was edited since the window opened
};

RadioReceiverSetup OpenRadioReceiverSetup(const Model& m);

// "&OK": without changes nothing happens and false comes back (the window closes). With changes the working
// copy goes into the model, the project is marked modified and the sender window's hint shows again; true
// (the window shows its hint and stays open until "Weiter ...").
bool StoreRadioReceiverSetup(Model& m, const RadioReceiverSetup& st);

// "&Abbrechen": true when the window may close; after changes only when the question is answered with Yes.
bool CancelRadioReceiverSetup(UiServices& ui, const RadioReceiverSetup& st);

}  // namespace zav
