/*
 * Works on a copy of the twelve LED preset colours while the colour table window is open and
 * rewrites key records of RGB push-buttons at once. OpenColourTable takes the copy and
 * CloseColourTable writes it back only when a customer colour changed. ChangeCustomerColour and
 * the replace state machine (StartColourReplace, then two PickColourNumber calls) both ask first
 * and then update the ON and OFF colour values of the keys that carry the number, counting each
 * state separately.
 */
#include "inputs/led_colour_table.h"

#include "model/conversions.h"
#include "model/model.h"
#include "platform/encoding.h"
#include "platform/ui_services.h"

namespace zav {

namespace {

bool inTable(int entry) { return entry >= 0 && entry < kLedPresetColours; }

// The key records of RGB push-buttons: keys 0..7 of every slot whose generation is 1 or more.
template <class F>
void forEachRgbKey(const InputsData& in, F&& f) {
  for (int slot = 0; slot < kSlots; ++slot) {
    // Slots of generation 0 are skipped; each other slot yields key records slot*kKeysPerSlot
    // through slot*kKeysPerSlot + kKeysPerSlot - 1.
    if (in.slotButtonGeneration[static_cast<std::size_t>(slot)] < 1) continue;
    for (int k = 0; k < kKeysPerSlot; ++k) f(static_cast<std::size_t>(slot * kKeysPerSlot + k));
  }
}

MsgResult askUpdate(UiServices& ui, const std::string& prompt) {
  return ui.message(prompt, MsgButtons::YesNoCancel, MsgIcon::Question, "Aktualisieren", 1);
}

}  // namespace

ColourTableSession OpenColourTable(const Model& m) {
  ColourTableSession st;
  // Edits go to this copy; the model's table changes only in CloseColourTable.
  st.working = m.inputs.ledPresetColour;
  return st;
}

std::string ColourValueLabel(std::int32_t colour) {
  return Dec(GetColorRed(colour)) + "   " + Dec(GetColorGreen(colour)) + "   " + Dec(GetColorBlue(colour));
}

std::string ColourCountText(ColourStateCount count) {
  return "Es wurden " + Dec(count.on) + " \"Ein-\" und " + Dec(count.off) + ansi(" \"Aus-Zustände\" ersetzt.");
}

bool ColourFieldChangeable(UiServices& ui, int entry) {
  if (!inTable(entry)) return false;
  // System colours 0..5 get the box; an entry outside the table is refused silently.
  if (entry >= kFirstCustomerColour) return true;
  ShowInformation(ui, ansi("Diese Farbe kann nicht geändert werden"));
  return false;
}

ColourStateCount UpdateKeysOfColour(Model& m, int entry, std::int32_t colour) {
  ColourStateCount count;
  if (!inTable(entry)) return count;
  InputsData& in = m.inputs;
  forEachRgbKey(in, [&](std::size_t k) {
    // ON and OFF are checked separately, so one key may add to both counts.
    if (in.keyColourNumberOn[k] == entry) {
      in.keyColourValueOn[k] = colour;
      ++count.on;
    }
    if (in.keyColourNumberOff[k] == entry) {
      in.keyColourValueOff[k] = colour;
      ++count.off;
    }
  });
  return count;
}

ColourStateCount ReplaceColourNumber(Model& m, int from, int to, std::int32_t colour) {
  ColourStateCount count;
  if (!inTable(from) || !inTable(to)) return count;
  InputsData& in = m.inputs;
  const auto number = static_cast<std::int16_t>(to);
  forEachRgbKey(in, [&](std::size_t k) {
    if (in.keyColourNumberOn[k] == from) {
      in.keyColourValueOn[k] = colour;
      in.keyColourNumberOn[k] = number;
      ++count.on;
    }
    if (in.keyColourNumberOff[k] == from) {
      in.keyColourValueOff[k] = colour;
      in.keyColourNumberOff[k] = number;
      ++count.off;
    }
  });
  return count;
}

bool ChangeCustomerColour(Model& m, UiServices& ui, ColourTableSession& st, int entry, std::int32_t chosen,
                          const std::function<void()>& showColour) {
  // A system colour or an entry outside the table is refused without a box.
  if (!inTable(entry) || entry < kFirstCustomerColour) return false;
  const auto i = static_cast<std::size_t>(entry);
  // Choosing the colour the field already shows asks nothing and changes nothing.
  if (chosen == st.working[i]) return false;
  const std::string prompt = "Alle Tasten-LEDs mit der Farbe \"" + Dec(entry + 1) +
                             ansi("\" aktualisieren? Dieser Vorgang kann nicht rückgängig gemacht werden!");
  // No and Cancel both end a pending replacement as well.
  if (askUpdate(ui, prompt) != MsgResult::Yes) {
    EndColourReplace(st);
    return false;
  }
  // Setting `changed` is what makes CloseColourTable write the table back.
  st.changed = true;
  st.working[i] = chosen;
  if (showColour) showColour();
  // The key records change now, while the preset itself reaches the model only on close.
  ShowInformation(ui, ColourCountText(UpdateKeysOfColour(m, entry, chosen)));
  return true;
}

void StartColourReplace(ColourTableSession& st) { st.replaceState = 11; }

void EndColourReplace(ColourTableSession& st) { st.replaceState = 0; }

void PickColourNumber(Model& m, UiServices& ui, ColourTableSession& st, int entry) {
  if (!inTable(entry)) return;
  // State 11 takes the first pick as the old number and waits in 12 for the new one.
  if (st.replaceState == 11) {
    st.replaceFrom = entry;
    st.replaceState = 12;
    return;
  }
  // While idle (state 0), a pick does nothing.
  if (st.replaceState != 12) return;
  st.replaceTo = entry;
  // Picking the same number twice shows a box and ends the replacement.
  if (st.replaceFrom == st.replaceTo) {
    ShowInformation(ui, ansi("Bitte nicht die gleiche Nummer als Ersatzfarbe wählen."));
    EndColourReplace(st);
    return;
  }
  const std::string prompt = "Alle Tasten-LEDs mit der Farbe \"" + Dec(st.replaceFrom + 1) + "\" durch die Farbe \"" +
                             Dec(st.replaceTo + 1) +
                             ansi("\" ersetzen? Dieser Vorgang kann nicht rückgängig gemacht werden!");
  if (askUpdate(ui, prompt) != MsgResult::Yes) {
    EndColourReplace(st);
    return;
  }
  const ColourStateCount count =
      ReplaceColourNumber(m, st.replaceFrom, st.replaceTo, st.working[static_cast<std::size_t>(st.replaceTo)]);
  // The key records are rewritten at once: without the mark a project closed now would lose them unasked.
  if (count.on + count.off > 0) m.project.modified = 1;
  EndColourReplace(st);
  ShowInformation(ui, ColourCountText(count));
}

void CloseColourTable(Model& m, const ColourTableSession& st) {
  // An unchanged table leaves the model and its modified mark alone.
  if (!st.changed) return;
  m.project.modified = 1;
  m.inputs.ledPresetColour = st.working;
}

}  // namespace zav
