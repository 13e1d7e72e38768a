#pragma once
// The colour table of the key LEDs ("Farben der Tasten-LEDs"): the twelve preset colours as the window shows
// and edits them, the change of a customer colour in every key that uses it, and the replacement of one
// colour number by another in every key. Only keys of push-buttons with RGB LEDs (generation 1 and up) are
// touched.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "model/inputs.h"

namespace zav {

struct Model;
class UiServices;

// Entries 0..5 are the system colours, 6..11 the customer colours.
inline constexpr int kFirstCustomerColour = 6;

// The window's state while it is open.
struct ColourTableSession {
  std::array<std::int32_t, kLedPresetColours> working{};  // WorkingColours: as shown and edited
  bool changed = false;                                   // ColoursChanged: a customer colour was changed
  int replaceState = 0;  // ReplaceState: 0 idle, 11 waiting for the old number, 12 for the new one
  int replaceFrom = 0, replaceTo = 0;
};

// How many ON and OFF states of the keys a change rewrote.
struct ColourStateCount {
  int on = 0, off = 0;
};

// A fresh copy of the table.
ColourTableSession OpenColourTable(const Model& m);

// The value label of a colour: red, green and blue in decimal, three blanks between them ("204   0   0").
std::string ColourValueLabel(std::int32_t colour);
// "Es wurden 3 "Ein-" und 1 "Aus-Zustände" ersetzt."
std::string ColourCountText(ColourStateCount count);

// A click on colour field i: false (with the box "Diese Farbe kann nicht geändert werden") for a system
// colour or an entry outside the table; true when the colour dialog may open.
bool ColourFieldChangeable(UiServices& ui, int entry);

// The colour dialog of field i returned `chosen`: unless it is the colour the field shows, asks whether to
// update every key LED of that number; on Yes stores it in the working table, has the window show it
// (`showColour`), rewrites the colour values of those keys and shows the count. Any other answer ends a pending
// replacement. True when the field changed.
bool ChangeCustomerColour(Model& m, UiServices& ui, ColourTableSession& st, int entry, std::int32_t chosen,
                          const std::function<void()>& showColour = {});

// "Tasten-LED-Farben ersetzen ...": waits for the old number.
void StartColourReplace(ColourTableSession& st);
// EndColourReplace: back to idle.
void EndColourReplace(ColourTableSession& st);

// A click on the number of field i: the first pick is the old number, the second the new one; after the
// second the replacement is asked and, on Yes, done in both states of every RGB key, with the colour of the
// new number as the working table shows it. Does nothing while idle.
void PickColourNumber(Model& m, UiServices& ui, ColourTableSession& st, int entry);

// Gives every RGB key the colour value `colour` where its colour number is `entry` (without counting for a
// number outside the table).
ColourStateCount UpdateKeysOfColour(Model& m, int entry, std::int32_t colour);
// Gives every RGB key the number `to` and the value `colour` where its number is `from`, ON and OFF apart.
ColourStateCount ReplaceColourNumber(Model& m, int from, int to, std::int32_t colour);

// "&Schliessen" (and closing the window by its frame): a changed table goes into the model and marks the
// project modified.
void CloseColourTable(Model& m, const ColourTableSession& st);

}  // namespace zav
