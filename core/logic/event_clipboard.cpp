/*
 * Cuts, copies, pastes and erases all links of one event in an ActionTableSet. take flattens the
 * event's row of each table, plane by plane, into cells_[k], and paste writes them back in the
 * same order. ClearEvent zeros every plane. pasteEnabled_ gates paste: copy and cut set it, and
 * only a confirmed erase clears it. command maps the pop-up menu's indices onto these.
 */
#include "logic/event_clipboard.h"

#include <algorithm>

#include "model/action_tables.h"
#include "platform/encoding.h"
#include "platform/ui_services.h"

namespace zav {

namespace {

// Every plane of every table in the set is zeroed, not just plane 0.
void ClearEvent(ActionTableSet& set, int event) {
  for (LinkTable* table : set.tables())
    for (int plane = 0; plane < table->planes(); ++plane) std::ranges::fill(table->row(event, plane), std::int16_t{0});
}

}  // namespace

void EventLinkClipboard::take(const ActionTableSet& set, int event) {
  const auto tables = set.tables();
  for (std::size_t k = 0; k < tables.size(); ++k) {
    std::vector<std::int16_t>& cells = cells_[k];
    // Cleared first so a snapshot of a larger table leaves no stale cells behind.
    cells.clear();
    for (int plane = 0; plane < tables[k]->planes(); ++plane) {
      const auto row = tables[k]->row(event, plane);
      cells.insert(cells.end(), row.begin(), row.end());
    }
  }
}

void EventLinkClipboard::copy(const ActionTableSet& set, int event) {
  take(set, event);
  pasteEnabled_ = true;
}

void EventLinkClipboard::cut(ActionTableSet& set, int event) {
  take(set, event);
  ClearEvent(set, event);
  pasteEnabled_ = true;
}

void EventLinkClipboard::paste(ActionTableSet& set, int event) const {
  if (!pasteEnabled_) return;
  const auto tables = set.tables();
  for (std::size_t k = 0; k < tables.size(); ++k) {
    const std::vector<std::int16_t>& cells = cells_[k];
    std::size_t at = 0;
    for (int plane = 0; plane < tables[k]->planes(); ++plane) {
      const auto row = tables[k]->row(event, plane);
      // A snapshot from another set shape (never made by the windows) is taken only as far as it reaches.
      const std::size_t n = std::min(row.size(), cells.size() - std::min(at, cells.size()));
      std::copy_n(cells.begin() + static_cast<std::ptrdiff_t>(at), n, row.begin());
      // at advances by the full row even when fewer cells were copied, so the next plane still
      // starts at its own offset.
      at += row.size();
    }
  }
}

bool EventLinkClipboard::erase(ActionTableSet& set, int event, UiServices& ui) {
  const MsgResult answer = ui.messageBox(
      {ansi("Alle Verknüpfungen dieser Funktion löschen? Dieser Befehl kann nicht rückgängig gemacht werden!"),
       MsgButtons::YesNoCancel, MsgIcon::Question, 2, ansi("Löschen")});
  if (answer != MsgResult::Yes) return false;
  ClearEvent(set, event);
  // After the links are deleted the snapshot can no longer be pasted, until the next copy or cut.
  pasteEnabled_ = false;
  return true;
}

bool EventLinkClipboard::command(ActionTableSet& set, int event, int command, UiServices& ui) {
  // Only index 3 can report false apart from an unknown command. Cut, copy and paste always report
  // true, even when paste did nothing.
  switch (command) {
    case 0: cut(set, event); return true;
    case 1: copy(set, event); return true;
    case 2: paste(set, event); return true;
    case 3: return erase(set, event, ui);
    default: return false;
  }
}

}  // namespace zav
