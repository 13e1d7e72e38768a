/*
 * Fills the widgets shared by the module windows: a checkable module list and combo boxes listing
 * the input entries. It also checks text typed into such a box against those entries, choosing the
 * exact match or keeping the refused text with nothing chosen and queueing a correction prompt.
 */
#include "logic/module_lists.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

#include "control_kit.h"
#include "logic/module_inputs.h"
#include "model/conversions.h"
#include "platform/ui_services.h"
#include "text.h"

namespace zav::ui {

void FillModuleCheckList(QListWidget* list, const TextStore& descriptions, const TextStore& active) {
  for (std::size_t k = 0; k < descriptions.size(); ++k) {
    auto* item = new QListWidgetItem(qs(PadTwoDigits(static_cast<int>(k)) + ": " + descriptions[k]), list);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    // A row past the end of the active store, or with any flag other than "1", stays unticked.
    item->setCheckState(k < active.size() && active[k] == "1" ? Qt::Checked : Qt::Unchecked);
  }
}

void FillInputCombos(std::span<QComboBox* const> combos, const std::vector<ListEntry>& inputs) {
  for (QComboBox* c : combos) {
    c->clear();
    for (const ListEntry& e : inputs) c->addItem(qs(e.text), e.value);
    c->setCurrentIndex(-1);
    c->setEditText(QString());
  }
}

bool CheckTypedInput(QComboBox* box, const std::vector<ListEntry>& entries, UiServices& ui) {
  if (entries.empty()) return true;
  const QString typed = box->currentText();
  if (const auto at = FindTypedEntry(entries, fromQs(typed))) {
    box->setCurrentIndex(*at);
    return true;
  }
  {
    // No entry is chosen, and the refused text stays for correction.
    const QSignalBlocker quiet(box);
    // Blocked so that dropping the selection and putting the typed text back fire no index or text
    // signals.
    box->setCurrentIndex(-1);
    box->setEditText(typed);
  }
  MarkRefused(box);
  HoldForCorrection(box, [&ui] {
    ui.message("Bitte Eingabe korrigieren.", MsgButtons::Ok, MsgIcon::Information, "Information");
  });
  return false;
}

}  // namespace zav::ui
