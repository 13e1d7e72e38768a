// Typed entries in the editable lists whose window checks them as the list is left: a text that is no entry
// of the list is refused with "Bitte Eingabe korrigieren.", stays in the list selected for correction, the list
// turns yellow and keeps the focus however the user tries to leave it (Tab, a click elsewhere, closing the
// window), until the corrected text is accepted, which the window then stores. The message boxes take the
// focus and give it back as real modal boxes do.
//
// Two tests: every window that checks typed entries, through the whole correction to what it stores; and the
// window check's part, every list of every registered window (and of its later states) that refuses a typed
// text.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "control_kit.h"
#include "support/fake_platform.h"
#include "support/fake_ui.h"
#include "support/window_stage.h"
#include "shell_fixture.h"
#include "ui/other_windows.h"
#include "ui/staged_run.h"
#include "ui/wait_for.h"
#include "window.h"

using namespace zav;
using namespace zav::test;

namespace {

const char* const kRefusal = "Bitte Eingabe korrigieren.";

// One program run on the filled project of the window check, whose message boxes take the focus.
struct TypedRun : StagedRun {
  explicit TypedRun(const StageMaster& master) : StagedRun(master, Boxes::TakeTheFocus) {}
  int refusals() const {
    return static_cast<int>(std::count_if(fake.shown.begin(), fake.shown.end(),
                                          [](const MessageBoxRequest& r) { return r.prompt == kRefusal; }));
  }
  int boxesWithFocus() { return dynamic_cast<FocusTakingQtUi&>(ctx.services().ui).tookFocus; }
};

// The named window as the window check opens it, brought to its later state `state` (none: as it opens), the
// active window.
std::unique_ptr<QWidget> openWindow(ui::AppContext& ctx, const std::string& name, const std::string& state) {
  std::unique_ptr<QWidget> w = OpenStaged(ctx, name);
  if (!w) return nullptr;
  for (const StagedState& s : StagedStates(name))
    if (s.name == state && !s.enter(*w)) return nullptr;
  if (!activateAndSettle(*w)) return nullptr;
  return w;
}

// Lets the events run that a box of a refusal leaves behind (the focus comes back as the window is active
// again).
void settle() {
  for (int k = 0; k < 5; ++k) QApplication::processEvents();
}

// Where the keys go: to the control that has the focus; in a window that is not active (yet), to the control
// the window keeps the focus in, as the display delivers them there.
QWidget* keysGoTo(QWidget* window) {
  if (QWidget* w = QApplication::focusWidget()) return w;
  return window->focusWidget() ? window->focusWidget() : window;
}

// The focus in `list` and `text` typed over what it holds, as the user does.
void typeOver(QComboBox* list, const QString& text) {
  if (!list->hasFocus()) {
    QTest::mouseClick(list->lineEdit(), Qt::LeftButton);
    settle();
  }
  list->lineEdit()->selectAll();
  typeText(keysGoTo(list->window()), text);
}

void pressTab(QWidget* window) {
  QTest::keyClick(keysGoTo(window), Qt::Key_Tab);
  settle();
}

// The colour of the list's text field past the end of a short text.
QColor fieldColour(QComboBox* list) {
  const QRect field = list->lineEdit()->geometry();
  const QImage picture = list->grab().toImage();
  return picture.pixelColor(field.right() - 3, field.center().y());
}

bool yellow(QComboBox* list) { return fieldColour(list) == QColor(255, 255, 0); }

// Picks entry `entry` of `list` from its drop-down with the mouse, as the user does.
void pickWithTheMouse(QComboBox* list, int entry) {
  QTest::mouseClick(list, Qt::LeftButton, Qt::NoModifier, QPoint(list->width() - 6, list->height() / 2));  // the arrow
  QAbstractItemView* view = list->view();
  waitFor([view] { return view->isVisible(); });
  const QModelIndex index = view->model()->index(entry, list->modelColumn());
  view->scrollTo(index);
  const QPoint at = view->visualRect(index).center();
  // The pointer moves over the entry. Until the drop-down has seen it move there, it takes a release as the end
  // of the click that opened it; the move goes to it at once (QTest's move would warp the pointer, whose move an
  // X display delivers only a moment later).
  QMouseEvent move(QEvent::MouseMove, at, view->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(view->viewport(), &move);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  settle();
}

// The entry of `list` with the shortest text, other than the one it shows (the list's colour shows past it).
int shortestOtherEntry(const QComboBox* list) {
  int shortest = -1;
  for (int i = 0; i < list->count(); ++i)
    if (i != list->currentIndex() && !list->itemText(i).isEmpty() &&
        (shortest < 0 || list->itemText(i).size() < list->itemText(shortest).size()))
      shortest = i;
  return shortest;
}

// A text of no entry of `list`, a short one (the list's colour shows past its end).
QString noEntryLike(const QComboBox* list, const QString& entry) {
  QString text = entry.left(6).toLower() + QLatin1Char('#');
  while (list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0) text += QLatin1Char('#');
  return text;
}

// A button of the window that a click would make act: its close button, or else the first shown one.
QAbstractButton* someButton(QWidget& window, const QComboBox* list) {
  if (auto* w = dynamic_cast<ui::Window*>(&window); w && w->closeButton() && w->closeButton()->isVisible())
    return w->closeButton();
  for (QPushButton* b : window.findChildren<QPushButton*>())
    if (b->isVisible() && b->isEnabled() && (b->focusPolicy() & Qt::ClickFocus) && !list->isAncestorOf(b)) return b;
  return nullptr;
}

// What the user meets who types a text that is no entry of `list` and leaves it, then corrects it to another
// entry of the list; each finding is a fault. `checked`: the window refused the text (else the list takes typed
// texts without a check, and nothing more is tried). `correction`: the entry typed at last.
std::vector<std::string> refuseAndCorrect(TypedRun& run, QWidget& window, QComboBox* list, bool& checked,
                                          QString& correction) {
  std::vector<std::string> faults;
  std::vector<std::string> opened;
  const OtherWindows others(&window, [&opened](const std::string& o) { opened.push_back(o); },
                            QStringLiteral("FocusTakingBox"));
  checked = false;
  int entry = 0;
  while (entry < list->count() && (entry == list->currentIndex() || list->itemText(entry).isEmpty())) ++entry;
  if (entry >= list->count()) return faults;
  correction = list->itemText(entry);
  const QString wrong = noEntryLike(list, correction);

  int refusals = run.refusals();
  int boxes = run.boxesWithFocus();
  typeOver(list, wrong);
  pressTab(&window);
  if (run.refusals() == refusals) {
    if (ui::HasTypedEntryCheck(list)) faults.push_back("a typed text that is no entry passes");
    return faults;
  }
  checked = true;
  // Each way of leaving is refused again and keeps the user in the list with the text to correct.
  const auto held = [&](const std::string& leave, int boxesBefore) {
    ++refusals;
    const std::string after = " after " + leave;
    // On an X display the focus comes back from the box's window a moment later.
    waitFor([&] { return QApplication::focusWidget() == list; });
    if (run.refusals() != refusals) faults.push_back("no refusal" + after);
    if (run.boxesWithFocus() != boxesBefore + 1) faults.push_back("the box of the refusal had no focus" + after);
    refusals = run.refusals();
    if (QApplication::focusWidget() != list) faults.push_back("the list has lost the focus" + after);
    if (list->currentText() != wrong) faults.push_back("the refused text is gone" + after);
    if (list->lineEdit()->selectedText() != wrong) faults.push_back("the refused text is not selected" + after);
    if (!yellow(list)) faults.push_back("the list is not yellow" + after);
    if (!window.isVisible()) faults.push_back("the window closed" + after);
  };
  held("Tab", boxes);
  boxes = run.boxesWithFocus();
  pressTab(&window);
  held("a second Tab", boxes);
  if (QAbstractButton* button = someButton(window, list)) {
    int clicks = 0;
    const auto counter = QObject::connect(button, &QAbstractButton::clicked, [&clicks] { ++clicks; });
    boxes = run.boxesWithFocus();
    QTest::mouseClick(button, Qt::LeftButton);
    settle();
    QObject::disconnect(counter);
    held("a click on " + button->objectName().toStdString(), boxes);
    if (clicks != 0) faults.push_back("the click on " + button->objectName().toStdString() + " acted");
  }
  if (dynamic_cast<ui::Window*>(&window)) {
    boxes = run.boxesWithFocus();
    window.close();
    settle();
    held("closing the window", boxes);
  }

  // The correction, typed over the selected text, passes as the list is left.
  typeText(keysGoTo(&window), correction);
  pressTab(&window);
  if (run.refusals() != refusals) faults.push_back("the corrected text is refused");
  if (list->currentIndex() != entry || list->currentText() != correction)
    faults.push_back("the corrected text chose no entry");
  if (yellow(list)) faults.push_back("the list stays yellow after the correction");
  if (QApplication::focusWidget() == list) faults.push_back("Tab after the correction does not leave the list");
  for (const std::string& o : opened) faults.push_back("the window " + o);
  return faults;
}

// The choices that enable a window's further typed lists, made as the window opens (or in a later state) before
// its lists are tried: a check or option box, chosen unless it already is.
struct Enabling {
  const char* window;
  const char* state;
  const char* choice;
};
const Enabling kEnablings[] = {
    {"Einmask8", "App-Eigenschaften", "Check7"},  // "Rückmeldung": the feedback list
    {"Wetterlogik", "", "Option1_2"},             // gating "UND": both gating lists
    {"Logic_Fenster", "", "Option1_2"},           // "3 Eingänge"
    {"Funktionsmodule", "", "Option1_2"},         // enable inputs 0 "UND" 1
};

void makeChoices(QWidget& w, const std::string& name, const std::string& state) {
  for (const Enabling& e : kEnablings) {
    if (name != e.window || state != e.state) continue;
    auto* choice = w.findChild<QAbstractButton*>(QLatin1String(e.choice));
    if (choice != nullptr && choice->isEnabled() && !choice->isChecked()) QTest::mouseClick(choice, Qt::LeftButton);
  }
  settle();
}

// The list `list` of the window `name`, opened as the window check opens it (in its later state `state`), with
// the choices made that enable its typed lists; none where the window or the list is missing.
QComboBox* openList(TypedRun& run, std::unique_ptr<QWidget>& window, const char* name, const char* state,
                    const char* list) {
  window = openWindow(run.ctx, name, state);
  if (!window) return nullptr;
  makeChoices(*window, name, state);
  return window->findChild<QComboBox*>(QLatin1String(list));
}

}  // namespace

// Every window that checks a typed entry, with the correction through to what the window stores: the window
// opened again shows the corrected entry (a refused text is never stored, the correction always).
TEST(TypedEntries, EveryCheckingWindowKeepsARefusedEntryForCorrectionAndStoresTheCorrection) {
  StageMaster master;
  ASSERT_TRUE(master.started());
  struct Caller {
    const char* window;
    const char* state;
    const char* list;
    const char* store;  // the button that stores the window's edits; none: the list stores what it accepts
  };
  const Caller callers[] = {
      {"Einmask8", "Kombination", "Combo_LED_0", nullptr},    // a key's LED source
      {"Einmask8", "App-Eigenschaften", "Combo1", nullptr},  // a key's app feedback
      {"Thermologik", "", "Combo3", "Command12"},            // "Speichern"
      {"Wetterlogik", "", "Combo2", "Command1"},             // "Schliessen"
      {"Logic_Fenster", "", "Combo1", "Command1"},
      {"Funktionsmodule", "", "Combo3", "Command1"},
  };
  for (const Caller& c : callers) {
    SCOPED_TRACE(std::string(c.window) + " " + c.state + " " + c.list);
    TypedRun run(master);
    std::unique_ptr<QWidget> w;
    QComboBox* list = openList(run, w, c.window, c.state, c.list);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->isVisible() && list->isEnabled());
    bool checked = false;
    QString correction;
    for (const std::string& fault : refuseAndCorrect(run, *w, list, checked, correction)) ADD_FAILURE() << fault;
    EXPECT_TRUE(checked);
    if (c.store != nullptr) QTest::mouseClick(child<QPushButton>(w.get(), c.store), Qt::LeftButton);
    w->close();
    settle();
    EXPECT_FALSE(w->isVisible());
    w.reset();
    std::unique_ptr<QWidget> again = openWindow(run.ctx, c.window, c.state);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(child<QComboBox>(again.get(), c.list)->currentText(), correction);
  }
}

// A list refused and then given an entry by a pick from its drop-down has its own background back: the
// colour the window gives the list, also once the window disables it, and no yellow left over.
TEST(TypedEntries, APickAfterARefusalGivesTheListItsOwnBackgroundBack) {
  StageMaster master;
  ASSERT_TRUE(master.started());
  const QColor windowColour = QApplication::palette().color(QPalette::Base);
  const QColor disabledColour = QApplication::palette().color(QPalette::Disabled, QPalette::Base);
  struct Case {
    const char* window;
    const char* state;
    const char* list;
    QColor own;
    const char* disabling;  // the choice that then disables the list; none: the list stays enabled
    QColor disabled;
  };
  const Case cases[] = {
      {"Einmask8", "Kombination", "Combo_LED_0", QColor(192, 192, 255), nullptr, {}},  // the LED lists' pale blue
      {"Einmask8", "App-Eigenschaften", "Combo1", windowColour, "Check7", QColor(224, 224, 224)},  // "Rückmeldung"
      {"Thermologik", "", "Combo3", windowColour, nullptr, {}},
      {"Wetterlogik", "", "Combo2", windowColour, "Option1_0", disabledColour},  // no gating
      {"Logic_Fenster", "", "Combo1", windowColour, nullptr, {}},
      {"Funktionsmodule", "", "Combo3", windowColour, nullptr, {}},
      {"Backref", "", "Combo1", windowColour, nullptr, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.window) + " " + c.state + " " + c.list);
    TypedRun run(master);
    std::unique_ptr<QWidget> w;
    QComboBox* list = openList(run, w, c.window, c.state, c.list);
    ASSERT_NE(list, nullptr);
    const int entry = shortestOtherEntry(list);
    ASSERT_GE(entry, 0);
    const int refusals = run.refusals();
    typeOver(list, noEntryLike(list, list->itemText(entry)));
    pressTab(w.get());
    waitFor([&] { return QApplication::focusWidget() == list; });
    ASSERT_EQ(run.refusals(), refusals + 1);
    ASSERT_TRUE(yellow(list));

    ASSERT_TRUE(activateAndSettle(*w));  // the window the box of the refusal gave the focus back to
    pickWithTheMouse(list, entry);
    EXPECT_EQ(list->currentIndex(), entry);
    EXPECT_EQ(fieldColour(list).name(), c.own.name()) << "after the pick";
    pressTab(w.get());
    EXPECT_EQ(run.refusals(), refusals + 1);
    EXPECT_NE(QApplication::focusWidget(), list);
    EXPECT_EQ(fieldColour(list).name(), c.own.name()) << "after leaving the list";
    if (c.disabling != nullptr) {
      QTest::mouseClick(child<QAbstractButton>(w.get(), c.disabling), Qt::LeftButton);
      settle();
      EXPECT_FALSE(list->isEnabled());
      EXPECT_EQ(fieldColour(list).name(), c.disabled.name()) << "disabled";
    }
  }
}

// The window check's part: in every registered window, as it opens and in each later state the check looks at,
// every shown list that refuses a typed text keeps the user in it for correction and takes the correction.
TEST(WindowCheck, EveryListThatRefusesATypedTextKeepsItForCorrection) {
  StageMaster master;
  ASSERT_TRUE(master.started());
  std::vector<std::string> names;
  {
    TypedRun run(master);
    names = StagedWindowNames(run.ctx);
  }
  std::vector<std::string> checkedLists;
  const auto check = [&](const std::string& name, const std::string& state) {
    const std::string shown = state.empty() ? name : name + " (" + state + ")";
    // Each list in a window of its own, freshly opened.
    std::vector<QString> lists;
    {
      TypedRun run(master);
      std::unique_ptr<QWidget> w = openWindow(run.ctx, name, state);
      if (!w) return;
      makeChoices(*w, name, state);
      for (QComboBox* list : w->findChildren<QComboBox*>()) {
        if (!list->isEditable() || !list->isVisible() || !list->isEnabled() || list->window() != w.get()) continue;
        EXPECT_FALSE(list->objectName().isEmpty()) << shown << ": an editable list without a name";
        lists.push_back(list->objectName());
      }
    }
    for (const QString& listName : lists) {
      SCOPED_TRACE(shown + ": " + listName.toStdString());
      TypedRun run(master);
      std::unique_ptr<QWidget> w = openWindow(run.ctx, name, state);
      ASSERT_NE(w, nullptr);
      makeChoices(*w, name, state);
      auto* list = w->findChild<QComboBox*>(listName);
      ASSERT_NE(list, nullptr);
      bool checked = false;
      QString correction;
      for (const std::string& fault : refuseAndCorrect(run, *w, list, checked, correction)) ADD_FAILURE() << fault;
      if (checked) checkedLists.push_back(shown + ": " + listName.toStdString());
      w->hide();
    }
  };
  for (const std::string& name : names) {
    check(name, "");
    for (const StagedState& state : StagedStates(name)) check(name, state.name);
  }
  // The check reaches the lists it is written for.
  for (const char* list : {"Einmask8 (Kombination): Combo_LED_0", "Einmask8 (App-Eigenschaften): Combo1",
                           "Thermologik: Combo9", "Wetterlogik: Combo4", "Logic_Fenster: Combo3",
                           "Funktionsmodule: Combo4", "Backref: Combo1"})
    EXPECT_NE(std::find(checkedLists.begin(), checkedLists.end(), list), checkedLists.end()) << list;
}
