/*
 * Summarises which kinds of target an event links to, as letters for the event button's caption;
 * bold when any kind is used.
 */
#include "logic/usage_caption.h"

#include <cstdint>

#include "model/action_tables.h"

namespace zav {

UsageCaption EventUsageCaption(const ActionTableSet& t, int event) {
  // Dimmer cells count only when positive, while every other table counts any non-zero value.
  auto any = [&](const LinkTable& table, int plane, bool positiveOnly) {
    for (std::int16_t v : table.row(event, plane))
      if (positiveOnly ? v > 0 : v != 0) return true;
    return false;
  };
  bool dimmer = false;
  // Planes are scanned until the first one holding a positive cell; negative dimmer cells never
  // mark D.
  for (int plane = 0; plane < ActionTableSet::kDimmerPlanes && !dimmer; ++plane) dimmer = any(t.dimmer, plane, true);
  std::string letters;
  if (any(t.regSwitch, 0, false) || any(t.dezSwitch, 0, false)) letters += 'O';
  if (dimmer) letters += 'D';
  if (any(t.timer, 0, false)) letters += 'T';
  if (any(t.functionModule, 0, false)) letters += 'F';
  if (any(t.audio, 0, false)) letters += 'A';
  if (any(t.clockSelection, 0, false)) letters += 'U';
  if (letters.empty()) return {"Funktion leer", false};
  return {"Verwendet: " + letters, true};
}

}  // namespace zav
