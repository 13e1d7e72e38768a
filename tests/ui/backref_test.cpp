// The event search window, offscreen.
#include "reports/backref.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "model/model.h"
#include "platform/encoding.h"
#include "shell/haupt.h"
#include "shell_fixture.h"
#include "text.h"

using namespace zav;
using namespace zav::test;

namespace {

// Tests the event search window offscreen. Each test first sets a category and an item as the
// preselection in the hand-over fields of a fresh program run, then opens the window directly or
// through the main window's command. Search sets the hand-over in its constructor, so the
// preselection is in place before any window reads it. The tests then read the coarse list, the
// fine list and the result box, or drive the typed-entry checks, the copy button and the focus
// timer. Two helpers wait for the window to become active and cut the report to its first line for
// comparison.
struct Search {
  Search(int category, int item) {
    run.ctx.handOver.backrefCategory = static_cast<std::int16_t>(category);
    run.ctx.handOver.backrefItem = static_cast<std::int16_t>(item);
  }
  // Returns the model of the same context the window reads, so tests change the data here before
  // they construct ui::Backref.
  Model& model() { return run.ctx.model(); }
  // The store is declared before the run because members are built in declaration order:
  // run{store} then gets a store that already exists, and swapping the two would hand the run a
  // reference to an unbuilt object.
  MemorySettingsStore store;
  ProgramRun run{store};
};

// Shows the window and waits until it is the active one, so that focus changes happen as with a user.
void showActive(QWidget& w) {
  w.show();
  w.activateWindow();
  // Polls at most 200 times with a 5 ms event loop each, about one second in all. Activation
  // arrives asynchronously, and each loop lets the window system deliver it.
  for (int i = 0; i < 200 && !w.isActiveWindow(); ++i) {
    QEventLoop loop;
    QTimer::singleShot(5, &loop, &QEventLoop::quit);
    loop.exec();
  }
  // An ASSERT in a void helper only returns from the helper, so the calling test goes on; its
  // focus expectations then fail on their own.
  ASSERT_TRUE(w.isActiveWindow());
}

// Takes the text before the first newline (section 0) and converts it with ui::fromQs, so it
// compares against std::string values built with ansi() or raw bytes.
std::string firstLine(const ui::Backref& w) { return ui::fromQs(w.resultBox()->toPlainText().section('\n', 0, 0)); }

}  // namespace

TEST(Backref, MainWindowOpensItOnTheFirstSwitchOutput) {
  // Although the preselection names category 7, item 3, the report checked below is for the first
  // switch output, o00-0, with 512 fine entries.
  Search s(7, 3);
  ui::Haupt haupt(s.run.ctx);
  auto* action = haupt.findChild<QAction*>(QStringLiteral("backref_command"));
  ASSERT_NE(action, nullptr);
  ASSERT_TRUE(action->isEnabled());
  QString coarse, result, caption;
  int fine = 0;
  // The callback is armed before the trigger because the window runs modally inside trigger(). It
  // reads the state and then clicks Command2, so the modal loop ends and trigger() returns.
  whenModal([&](QWidget* w) {
    caption = w->windowTitle();
    coarse = child<QComboBox>(w, "Combo2")->currentText();
    fine = child<QComboBox>(w, "Combo1")->count();
    result = child<QPlainTextEdit>(w, "Text2")->toPlainText();
    child<QPushButton>(w, "Command2")->click();
  });
  action->trigger();
  EXPECT_EQ(caption, QStringLiteral("Ereignissuche"));
  EXPECT_EQ(coarse, QStringLiteral("Schaltausgänge REG"));
  EXPECT_EQ(fine, 512);
  // Only the first line is compared, because the report goes on with the list of events.
  EXPECT_TRUE(result.startsWith(QStringLiteral("Schaltausgang o00-0: «» wird von folgenden Ereignissen gesteuert:\n")));
}

TEST(Backref, PreselectionsChooseTheirEntry) {
  {
    // Sensor texts at thermostats 0 and 5 give a fine list of two entries, so item 1 picks the
    // second one and the report names i005.
    Search s(6, 1);  // the second sensor of the list: thermostat 5
    s.model().functions.thermostatSensorText[0] = "Thermo-Adresse i1: A / B / C";
    s.model().functions.thermostatSensorText[5] = "Thermo-Adresse i2: A / B / C";
    ui::Backref w(s.run.ctx);
    EXPECT_EQ(w.fineList()->count(), 2);
    EXPECT_EQ(w.fineList()->currentIndex(), 1);
    EXPECT_EQ(firstLine(w), ansi("Temperatursensor i005: «Thermo-Adresse i2: A / B / C» wird von folgenden "
                                 "Ereignissen gesteuert:"));
  }
  {
    // The timer list has 64 entries (indices 0 to 63), so item 64 matches none, and index 0 and
    // its report stay.
    Search s(3, 64);  // beyond the list: the first timer's report stays
    ui::Backref w(s.run.ctx);
    EXPECT_EQ(w.coarseList()->currentText(), QStringLiteral("Timer"));
    EXPECT_EQ(w.fineList()->currentIndex(), 0);
    EXPECT_EQ(firstLine(w), ansi("Timer T00: «» wird von folgenden Ereignissen gesteuert:"));
  }
  for (int item : {5, 99}) {  // output 99 is not in the list: the first decentral output
    Search s(8, item);
    // Slots 20 and 30 with button generation 3 and addresses 1 and 2 give four fine entries, two
    // per slot. Item 5 selects i002-1, and item 99 falls back to the first entry, i001-0.
    for (int slot : {20, 30}) s.model().inputs.slotButtonGeneration[static_cast<std::size_t>(slot)] = 3;
    s.model().inputs.slotAddress[20] = "1";
    s.model().inputs.slotAddress[30] = "2";
    ui::Backref w(s.run.ctx);
    EXPECT_EQ(w.fineList()->count(), 4);
    EXPECT_EQ(firstLine(w), ansi(item == 5 ? "Schaltausgang i002-1: «» wird von folgenden Ereignissen gesteuert:"
                                           : "Schaltausgang i001-0: «» wird von folgenden Ereignissen gesteuert:"));
  }
  {
    // With no sensor text the fine list stays empty, and the result box keeps its placeholder.
    Search s(6, 0);  // no thermostat has a sensor: nothing to report
    ui::Backref w(s.run.ctx);
    EXPECT_EQ(w.fineList()->count(), 0);
    EXPECT_EQ(w.resultBox()->toPlainText(), QStringLiteral("Anzeige des Suchergebnisses..."));
  }
}

// A preselection builds and shows one report, as the opening on the first entry does: the result box changes as
// often (its placeholder while the list fills, then the report), whichever entry is preselected, and also when
// the preselected item is not in the list.
TEST(Backref, OpeningBuildsOneReport) {
  // The document revision counts every change to the result box, so equal counts mean that equal
  // numbers of texts were shown.
  const auto changes = [](int category, int item) {
    Search s(category, item);
    ui::Backref w(s.run.ctx);
    EXPECT_FALSE(firstLine(w).empty());
    return w.resultBox()->document()->revision();
  };
  // The plain opening on category 0, item 0 is the reference count.
  const int once = changes(0, 0);
  // Each category has one pair with an item inside the list and one with an item outside it. All
  // of them must match the reference count.
  for (const auto& [category, item] : {std::pair{1, 0}, std::pair{1, 9}, std::pair{3, 5}, std::pair{3, 64}})
    EXPECT_EQ(changes(category, item), once) << category << "/" << item;
}

// A report (megabytes of text in a large installation) is built and shown under the busy cursor.
TEST(Backref, AReportIsShownUnderTheBusyCursor) {
  Search s(3, 0);
  ui::Backref w(s.run.ctx);
  int shown = 0, withoutBusyCursor = 0;
  // Empty texts are skipped because clearing the box also emits textChanged. Every shown report
  // must find the wait cursor on top of the override stack.
  QObject::connect(w.resultBox(), &QPlainTextEdit::textChanged, [&] {
    if (w.resultBox()->toPlainText().isEmpty()) return;
    ++shown;
    const QCursor* c = QApplication::overrideCursor();
    if (c == nullptr || c->shape() != Qt::WaitCursor) ++withoutBusyCursor;
  });
  w.fineList()->setCurrentIndex(5);
  // setCurrentIndex does not emit activated, the user's pick signal, so the test emits it itself
  // to run the same path as a pick.
  emit w.fineList()->activated(5);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(withoutBusyCursor, 0);
  // The expected text is a raw byte string rather than ansi(), in the bytes that firstLine
  // returns.
  EXPECT_EQ(firstLine(w), "Timer T05: \xAB\xBB wird von folgenden Ereignissen gesteuert:");
  // After the report the override cursor has been restored, so none is left on the stack.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(Backref, TypedEntriesMustMatchExactly) {
  Search s(0, 0);
  ui::Backref w(s.run.ctx);
  w.coarseList()->lineEdit()->setText(QStringLiteral("Timer"));
  // The exact caption selects index 3 and fills the fine list with the 64 timers.
  EXPECT_TRUE(w.combo2Validate());
  EXPECT_EQ(w.coarseList()->currentIndex(), 3);
  EXPECT_EQ(w.fineList()->count(), 64);
  EXPECT_EQ(firstLine(w), ansi("Timer T00: «» wird von folgenden Ereignissen gesteuert:"));

  const QString before = w.resultBox()->toPlainText();
  // The expected message is armed before the call that shows it.
  s.run.fake.expectBox("Bitte Eingabe korrigieren.");
  // This differs from the entry only in case, so validation fails: the box turns yellow and the
  // report stays as it was.
  w.coarseList()->lineEdit()->setText(QStringLiteral("timer"));
  EXPECT_FALSE(w.combo2Validate());
  EXPECT_EQ(w.coarseList()->palette().color(QPalette::Base), QColor(Qt::yellow));
  EXPECT_EQ(w.resultBox()->toPlainText(), before);
  EXPECT_EQ(s.run.fake.shown.back().title, "Information");

  // The timers have no names, so the entry for timer 5 reads exactly "T05: " and the typed text
  // matches it.
  w.fineList()->lineEdit()->setText(QStringLiteral("T05: "));
  EXPECT_TRUE(w.combo1Validate());
  EXPECT_EQ(firstLine(w), ansi("Timer T05: «» wird von folgenden Ereignissen gesteuert:"));
}

TEST(Backref, LeavingATypedListChecksIt) {
  Search s(0, 0);
  ui::Backref w(s.run.ctx);
  // Focus-out checks only run on real focus changes, which need the window to be active.
  showActive(w);
  QLineEdit* typed = w.coarseList()->lineEdit();
  w.coarseList()->setFocus(Qt::OtherFocusReason);
  typed->clear();
  typeText(typed, QStringLiteral("Audiogeräte"));
  // Tabbing to the result box leaves the list, and that runs the check: category data 5 is chosen,
  // with 32 fine entries.
  w.resultBox()->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(w.coarseList()->currentData().toInt(), 5);
  EXPECT_EQ(w.fineList()->count(), 32);

  s.run.fake.expectBox("Bitte Eingabe korrigieren.");
  w.coarseList()->setFocus(Qt::OtherFocusReason);
  typed->clear();
  // "Audio" is only the start of an entry, so the leave check refuses it.
  typeText(typed, QStringLiteral("Audio"));
  w.resultBox()->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(QApplication::focusWidget(), w.coarseList());  // the focus stays in the list
  EXPECT_EQ(w.coarseList()->palette().color(QPalette::Base), QColor(Qt::yellow));
}

TEST(Backref, CopiesTheResultWithWindowsLineEnds) {
  {
    // Item 13 is shown as o01-5, that is 13 = 1 × 8 + 5.
    Search s(1, 13);
    ui::Backref w(s.run.ctx);
    w.copyButton()->click();
    const std::string copied = s.run.ctx.services().clipboard.text();
    // rfind with position 0 only matches at the start, so this checks a prefix.
    EXPECT_EQ(copied.rfind(ansi("Schaltausgang o01-5: «» wird von folgenden Ereignissen gesteuert:\r\n"), 0), 0u);
    EXPECT_NE(copied.find("\r\n\r\n-------- Listenende"), std::string::npos);
  }
  {
    // Category 42 matches no entry, so the copy writes empty text and replaces the "alt" placed on
    // the clipboard first.
    Search s(42, 0);  // no category: nothing chosen, an empty result
    ui::Backref w(s.run.ctx);
    EXPECT_EQ(w.coarseList()->currentIndex(), -1);
    s.run.ctx.services().clipboard.setText("alt");
    w.copyButton()->click();
    EXPECT_EQ(s.run.ctx.services().clipboard.text(), "");
  }
}

TEST(Backref, FocusTimerMovesTheFocusToTheFineListOnce) {
  Search s(3, 2);
  ui::Backref w(s.run.ctx);
  // The constructor starts the timer with 500 ms, and the wait of 650 ms lets it fire once.
  EXPECT_TRUE(w.focusTimer()->isActive());
  EXPECT_EQ(w.focusTimer()->interval(), 500);
  w.show();
  w.activateWindow();
  // Focus starts in the coarse list, so a move to the fine list can only come from the timer.
  w.coarseList()->setFocus();
  QEventLoop loop;
  QTimer::singleShot(650, &loop, &QEventLoop::quit);
  loop.exec();
  EXPECT_FALSE(w.focusTimer()->isActive());
  // For an editable combo box the focus may sit in its line edit or in the box itself.
  EXPECT_TRUE(w.fineList()->lineEdit()->hasFocus() || w.fineList()->hasFocus());
}

// The user who holds the mouse on "Schliessen" as the focus timer runs out keeps the click: the window closes on
// the release.
TEST(Backref, FocusTimerLeavesAClickInProgressAlone) {
  Search s(3, 2);
  ui::Backref w(s.run.ctx);
  showActive(w);
  auto* close = w.findChild<QPushButton*>(QStringLiteral("Command2"));
  ASSERT_NE(close, nullptr);
  // The button stays pressed until after the timer has stopped. The release must still complete
  // the click and close the window.
  QTest::mousePress(close, Qt::LeftButton);
  QEventLoop loop;
  QTimer::singleShot(650, &loop, &QEventLoop::quit);
  loop.exec();
  EXPECT_FALSE(w.focusTimer()->isActive());
  QTest::mouseRelease(close, Qt::LeftButton);
  EXPECT_FALSE(w.isVisible());
}
