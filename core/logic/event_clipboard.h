#pragma once
// The clipboard of an event's links in the logic and function module windows: a snapshot of one event's
// whole column in every table of the window's action table set. It belongs to the window and is never
// shared with the system clipboard.
#include <array>
#include <cstdint>
#include <vector>

namespace zav {

struct ActionTableSet;
class UiServices;

class EventLinkClipboard {
 public:
  // Snapshot of the event's cells; enables pasting.
  void copy(const ActionTableSet& set, int event);
  // Snapshot, then every cell of the event to 0; enables pasting.
  void cut(ActionTableSet& set, int event);
  // Writes the snapshot over the event's cells, zeros included. Nothing happens while pasting is disabled.
  void paste(ActionTableSet& set, int event) const;
  // Asks "Alle Verknüpfungen ... löschen?"; on Yes sets every cell of the event to 0, disables pasting and
  // gives true. No or Cancel change nothing.
  bool erase(ActionTableSet& set, int event, UiServices& ui);

  // The pop-up menu's commands on the event: 0 "Ausschneiden", 1 "Kopieren", 2 "Einfügen", 3 "Löschen";
  // false when nothing was done (deletion not confirmed, or no such command).
  bool command(ActionTableSet& set, int event, int command, UiServices& ui);

  bool pasteEnabled() const { return pasteEnabled_; }

 private:
  void take(const ActionTableSet& set, int event);
  std::array<std::vector<std::int16_t>, 8> cells_;  // per table A..H: plane by plane, target by target
  bool pasteEnabled_ = false;
};

}  // namespace zav
