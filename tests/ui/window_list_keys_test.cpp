// The window check of the arrow keys in closed lists: in every registered window, as it opens and in each
// later state its staging brings it to, Down or Up in a closed list (one that takes no typed text) changes the
// list's entry and leaves the focus in the list, unless the window's own steps move it on purpose.
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "window_check_support.h"

using namespace zav;
using namespace zav::test;

namespace {

// What an arrow key in a closed list can do wrong.
enum class ListFault { NoFocus, EntryKept, FocusMoved };

const char* listFaultName(ListFault f) {
  switch (f) {
    case ListFault::NoFocus: return "does not take the focus";
    case ListFault::EntryKept: return "keeps its entry";
    case ListFault::FocusMoved: return "gives the focus away";
  }
  return "";
}

// Where a window's own steps take the focus from a list, or put its entry back. The check answers every
// question box with OK, which a question that wants "Ja" takes as a No.
const std::vector<CheckException<ListFault>> kListDeliberate = {
    {"Actmask_universal", "Tempo_*", ListFault::FocusMoved, "a tempo chosen moves the focus to the module list"},
    {"Actmask_universal", "Combo_timerfkt", ListFault::FocusMoved,
     "a timer function chosen moves the focus to the module list"},
    {"Actmask_universal", "Combo_templatefkt", ListFault::FocusMoved,
     "a function-module function chosen moves the focus to the module list"},
    {"Actmask_init", "Combo1_*", ListFault::FocusMoved, "a restart state chosen moves the focus to the module list"},
    {"Actmask_init", "Combo5", ListFault::FocusMoved,
     "a technology chosen ends with the refresh that moves the focus to the module list"},
    {"Actmask_init (G2-Motoren)", "Combo5", ListFault::EntryKept,
     "a G2 motor module never changes to a switch technology: the list shows the G2 technology again"},
    {"Actmask_init (Motor-Parameter)", "Combo7", ListFault::EntryKept,
     "the key function \"[ Kurz wippt, lang fährt ]\" is refused with a notice and the first one chosen again"},
    {"Actmask_init (Dimmer)", "Combo2", ListFault::FocusMoved,
     "a dimmer technology chosen moves the focus to the module list"},
    {"Actmask_init (DEZ)", "Combo12", ListFault::EntryKept,
     "a technology that changes the kind of an output asks first; declined, the list shows the old one again"},
    {"Einmask", "Combo_LED_*", ListFault::FocusMoved, "an LED source chosen moves the focus to the row's description"},
    {"Einmask8", "Combo5", ListFault::EntryKept,
     "a generation that removes the built-in actuator asks first; declined, the list shows the old one again"},
    {"Einmask8", "Combo5", ListFault::FocusMoved,
     "the declined generation change clears the key selection, which moves the focus to \"Schliessen\""},
    {"Setup_Uhr_2", "Combo_BetrArt_*", ListFault::EntryKept,
     "a changed operating mode asks first; declined, the list shows the kept mode again"},
};

struct ListFinding {
  std::string list;
  ListFault fault;
  std::string detail;
};

// One arrow key in `list`, which has the focus: whether the entry changed and the focus stayed.
void pressArrow(QWidget& window, QComboBox* list, Qt::Key key, std::vector<ListFinding>& out) {
  const QPointer<QComboBox> alive(list);
  const std::string name = nameOf(list);
  const QString before = list->currentText();
  const int position = list->currentIndex();
  const std::string keyName = key == Qt::Key_Down ? "Down" : "Up";
  {
    ActionRecorder closesWhatOpens(&window);  // a window that the list's steps open closes again at once
    QTest::keyClick(list, key);
    QApplication::processEvents();
  }
  if (!alive) {
    out.push_back({name, ListFault::FocusMoved, keyName + " removes the list"});
    return;
  }
  if (list->currentIndex() == position)
    out.push_back({name, ListFault::EntryKept, keyName + " on \"" + before.toStdString() + "\""});
  if (QWidget* focus = QApplication::focusWidget(); focus != list) {
    std::string to = focus ? nameOf(focus) : "nothing";
    if (!list->isVisible()) to += " (the list is hidden)";
    out.push_back({name, ListFault::FocusMoved,
                   keyName + " from \"" + before.toStdString() + "\" to \"" + list->currentText().toStdString() +
                       "\" moves it to " + to});
  }
  if (!window.isVisible()) {
    window.show();
    QApplication::processEvents();
  }
}

// Each closed list of the window that the user can reach by Tab: Down and then Up (on the last entry Up and
// then Down), the second key from where the first left the list. `tried` counts the lists the keys reached.
std::vector<ListFinding> checkLists(QWidget& window, int& tried) {
  std::vector<ListFinding> out;
  std::vector<QPointer<QComboBox>> lists;
  for (QComboBox* c : window.findChildren<QComboBox*>())
    if (c->window() == &window && !c->isEditable()) lists.emplace_back(c);
  for (const QPointer<QComboBox>& list : lists) {
    if (!list || !list->isVisible() || !list->isEnabled() || list->count() < 2 ||
        (list->focusPolicy() & Qt::TabFocus) != Qt::TabFocus)
      continue;
    list->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    if (!list) continue;
    if (QApplication::focusWidget() != list) {
      out.push_back({nameOf(list), ListFault::NoFocus, ""});
      continue;
    }
    ++tried;
    const bool last = list->currentIndex() == list->count() - 1;
    const std::size_t found = out.size();
    pressArrow(window, list, last ? Qt::Key_Up : Qt::Key_Down, out);
    if (out.size() == found && list && list->isVisible() && list->isEnabled())
      pressArrow(window, list, last ? Qt::Key_Down : Qt::Key_Up, out);
  }
  return out;
}

}  // namespace

TEST(WindowCheck, ArrowKeysInClosedListsChangeTheEntryAndLeaveTheFocus) {
  StageMaster master;
  ASSERT_TRUE(master.started());
  Excusals<ListFault> excusals({&kListDeliberate});
  int tried = 0;
  LookAtStagedWindows(master, [&](WindowRun&, QWidget& w, const std::string& name, const std::string& shown) {
    for (const ListFinding& f : checkLists(w, tried))
      if (!excusals.excuse(name, shown, f.list, f.fault))
        ADD_FAILURE() << shown << ": " << f.list << " " << listFaultName(f.fault) << ": " << f.detail;
  });
  // The keys reached the lists: the windows were active and their lists took the focus.
  EXPECT_GT(tried, 100);
  for (const CheckException<ListFault>* e : excusals.unused())
    ADD_FAILURE() << "exception no longer needed: " << e->window << " " << e->control << " "
                  << listFaultName(e->fault);
}
