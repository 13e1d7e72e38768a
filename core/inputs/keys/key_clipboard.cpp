/*
 * Moves whole keys between places. A KeyPlace pairs a key record from KeyRecordIndex with an event
 * from RequireKeyEvent. TakeKey copies the record's fields, the event's app property fields and
 * the event's cells of every key action table, flattening each table's planes in order. WriteKey
 * writes them back in the same order. KeyClipboard holds one KeyData; Cut and Copy offer Paste and
 * Swap, and Paste, Delete and Swap withdraw both offers.
 */
#include "inputs/keys/key_clipboard.h"

#include <algorithm>

#include "inputs/keys/key_selection.h"
#include "inputs/tree_edit.h"
#include "model/model.h"

namespace zav {

KeyRecordData KeyRecordData::load(const InputsData& in, int k) {
  // No range check is made here; the callers obtain k from KeyRecordIndex.
  const auto r = static_cast<std::size_t>(k);
  KeyRecordData d;
  d.text = std::string(in.keyText[r]);
  d.ledSource = in.keyLedSource[r];
  d.ledInverse = in.keyLedInverse[r];
  d.brightnessOn = in.keyLedBrightnessOn[r];
  d.brightnessOff = in.keyLedBrightnessOff[r];
  d.blinkOn = in.keyLedBlinkOn[r];
  d.blinkOff = in.keyLedBlinkOff[r];
  d.colourValueOn = in.keyColourValueOn[r];
  d.colourValueOff = in.keyColourValueOff[r];
  d.rgbTextOn = std::string(in.keyRgbTextOn[r]);
  d.rgbTextOff = std::string(in.keyRgbTextOff[r]);
  d.colourNumberOn = in.keyColourNumberOn[r];
  d.colourNumberOff = in.keyColourNumberOff[r];
  return d;
}

void KeyRecordData::store(InputsData& in, int k) const {
  const auto r = static_cast<std::size_t>(k);
  in.keyText[r] = text;
  in.keyLedSource[r] = ledSource;
  in.keyLedInverse[r] = ledInverse;
  in.keyLedBrightnessOn[r] = brightnessOn;
  in.keyLedBrightnessOff[r] = brightnessOff;
  in.keyLedBlinkOn[r] = blinkOn;
  in.keyLedBlinkOff[r] = blinkOff;
  in.keyColourValueOn[r] = colourValueOn;
  in.keyColourValueOff[r] = colourValueOff;
  in.keyRgbTextOn[r] = rgbTextOn;
  in.keyRgbTextOff[r] = rgbTextOff;
  in.keyColourNumberOn[r] = colourNumberOn;
  in.keyColourNumberOff[r] = colourNumberOff;
}

std::optional<KeyPlace> ResolveKeyPlace(const Model& m, UiServices& ui, int slot, int keyButton) {
  const auto event = RequireKeyEvent(m, ui, slot, keyButton);
  if (!event) return std::nullopt;
  const auto record = KeyRecordIndex(m, slot, keyButton);
  if (!record) return std::nullopt;
  return KeyPlace{*record, *event};
}

KeyData TakeKey(const Model& m, const KeyPlace& p) {
  const auto& in = m.inputs;
  KeyData d;
  d.key = KeyRecordData::load(in, p.record);
  const auto& app = in.appKeyPropertyRecord[static_cast<std::size_t>(p.event)];
  for (std::size_t f = 0; f < d.app.size(); ++f) d.app[f] = std::string(app[f]);
  // The order of tables() sets the index into d.actions, so TakeKey and WriteKey rely on it being
  // the same in both.
  const auto tables = m.actions.keys.tables();
  for (std::size_t t = 0; t < tables.size(); ++t) {
    for (int plane = 0; plane < tables[t]->planes(); ++plane) {
      const auto row = tables[t]->row(p.event, plane);
      d.actions[t].insert(d.actions[t].end(), row.begin(), row.end());
    }
  }
  return d;
}

void WriteKey(Model& m, const KeyPlace& p, const KeyData& d) {
  auto& in = m.inputs;
  d.key.store(in, p.record);
  auto&& app = in.appKeyPropertyRecord[static_cast<std::size_t>(p.event)];
  for (std::size_t f = 0; f < d.app.size(); ++f) app[f] = d.app[f];
  const auto tables = m.actions.keys.tables();
  for (std::size_t t = 0; t < tables.size(); ++t) {
    std::size_t at = 0;
    for (int plane = 0; plane < tables[t]->planes(); ++plane) {
      const auto row = tables[t]->row(p.event, plane);
      // The copy is limited to the cells that remain in the stored data. Example: two rows of four
      // cells with six stored cells fill the first row and the first two cells of the second, and
      // the last two cells keep their values.
      const std::size_t n = std::min(row.size(), d.actions[t].size() - std::min(at, d.actions[t].size()));
      std::copy_n(d.actions[t].begin() + static_cast<std::ptrdiff_t>(at), n, row.begin());
      at += row.size();
    }
  }
}

void ResetKeyEvent(Model& m, int event) {
  if (event < 0 || event >= kInputEvents) return;
  SetAppPropertyDefaults(m, event);
  auto& k = m.actions.keys;
  for (LinkTable* t : k.tables()) {
    // Audio volumes survive a reset, whereas WriteKey overwrites them.
    if (t == &k.audioVolume) continue;
    for (int plane = 0; plane < t->planes(); ++plane) {
      const auto row = t->row(event, plane);
      std::fill(row.begin(), row.end(), std::int16_t{0});
    }
  }
}

std::optional<KeyPlace> KeyClipboard::place(const Model& m, UiServices& ui, int slot, int keyButton) {
  auto p = ResolveKeyPlace(m, ui, slot, keyButton);
  // Every command that resolves a place updates lastEvent_, including Copy.
  if (p) lastEvent_ = p->event;
  return p;
}

bool KeyClipboard::cut(Model& m, UiServices& ui, int slot, int keyButton) {
  const auto p = place(m, ui, slot, keyButton);
  if (!p) return false;
  held_ = TakeKey(m, *p);
  // For device types that share records, the record stays because the other event of the same
  // input still uses it; the event is reset either way. Cut leaves source_ and swapOffered_ as
  // they were.
  if (!SharesKeyRecords(m.inputs.slotDeviceType[static_cast<std::size_t>(slot)])) ClearKeyRecord(m, p->record);
  ResetKeyEvent(m, p->event);
  pasteOffered_ = true;
  return true;
}

bool KeyClipboard::copy(Model& m, UiServices& ui, int slot, int keyButton) {
  const auto p = place(m, ui, slot, keyButton);
  if (!p) return false;
  source_ = *p;
  held_ = TakeKey(m, *p);
  pasteOffered_ = swapOffered_ = true;
  return true;
}

bool KeyClipboard::paste(Model& m, UiServices& ui, int slot, int keyButton) {
  // Paste works only once per Cut or Copy, because it withdraws both offers.
  if (!pasteOffered_ || !held_) return false;
  const auto p = place(m, ui, slot, keyButton);
  if (!p) return false;
  WriteKey(m, *p, *held_);
  pasteOffered_ = swapOffered_ = false;
  return true;
}

bool KeyClipboard::remove(Model& m, UiServices& ui, int slot, int keyButton) {
  const auto p = place(m, ui, slot, keyButton);
  if (!p) return false;
  if (!SharesKeyRecords(m.inputs.slotDeviceType[static_cast<std::size_t>(slot)])) ClearKeyRecord(m, p->record);
  ResetKeyEvent(m, p->event);
  pasteOffered_ = swapOffered_ = false;
  return true;
}

bool KeyClipboard::swap(Model& m, UiServices& ui, int slot, int keyButton) {
  if (!swapOffered_ || !held_ || !source_) return false;
  const auto p = place(m, ui, slot, keyButton);
  if (!p) return false;
  // The target's data is taken before the held key overwrites it; in the reverse order the source
  // would receive a copy of the held key.
  WriteKey(m, *source_, TakeKey(m, *p));
  WriteKey(m, *p, *held_);
  pasteOffered_ = swapOffered_ = false;
  return true;
}

}  // namespace zav
