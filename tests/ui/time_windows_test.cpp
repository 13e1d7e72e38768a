// The clock editor, the astro dialog, the clock sequencer, the timer manager and the sun-info window, offscreen.
#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QRadioButton>
#include <QSlider>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include "model/model.h"
#include "model/new_project.h"
#include "platform/encoding.h"
#include "shell_fixture.h"
#include "shell/haupt.h"
#include "text.h"
#include "time/clock_entries.h"
#include "time/timer_trepp.h"
#include "time/uhr.h"
#include "twips.h"
#include "climate/up_down.h"
#include "control_places.h"
#include "time/setup_uhr_2.h"
#include "time/uhr_astro.h"
#include "time/uhr_astro_rechner.h"
#include "ui/text_fits.h"

using namespace zav;
using namespace zav::test;

namespace {

struct TimeRun {
  TimeRun() {
    NewProject(model());
    model().project.modified = 0;
  }
  Model& model() { return run.ctx.model(); }
  MemorySettingsStore store;
  ProgramRun run{store};
};

// Types `text` key by key into the text box `box`, as the keyboard does (umlauts included).
void typeInto(QWidget* box, const QString& text) {
  for (QChar c : text) {
    QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(box, &key);
  }
}

// The event acts on the first target of every table its source has.
void actOnEveryKindOfTarget(ActionTableSet& set, int event) {
  for (LinkTable* t : set.tables())
    if (t->present()) t->set(event, 0, 0, 1);
}

// Each of the controls shows its text whole.
void expectWhole(std::initializer_list<QWidget*> controls) {
  std::string detail;
  for (QWidget* c : controls) EXPECT_TRUE(TextFits(c, detail)) << c->objectName().toStdString() << ": " << detail;
}

}  // namespace

// A description takes 50 typed characters, but a longer text of the project is neither cut by showing it nor
// by storing it back: opening, browsing and closing the clock editor or the timer manager changes no text.
TEST(UhrWindow, TextsOfTheProjectStayWholeWhileTypingStopsAtFifty) {
  TimeRun r;
  FunctionsData& f = r.model().functions;
  const std::string longText = ansi("Gartenbeleuchtung Süd, Wegleuchten und Brunnenpumpe über Zeitschaltung");
  ASSERT_GT(longText.size(), 50u);
  f.clockEntryText[0] = longText;
  f.clockEntryText[113] = longText + " S3";
  const std::string longName(40000, 'N');
  f.clockName[2] = longName;
  f.timerName[17] = longName;
  {
    ui::Uhr w(r.run.ctx);
    w.show();
    EXPECT_EQ(ui::fromQs(w.description(0)->text()), longText);
    typeInto(w.description(2), QString::fromUtf8("Küche ") + QString(60, QChar('x')));
    EXPECT_EQ(w.description(2)->text().size(), 50);
    w.clockTabs()->setCurrentIndex(2);
    EXPECT_EQ(ui::fromQs(w.description(1)->text()), longText + " S3");
    w.clockTabs()->setCurrentIndex(0);
    w.close();  // the close box stores like "&Schliessen"
  }
  EXPECT_EQ(f.clockEntryText[0], longText);
  EXPECT_EQ(f.clockEntryText[113], longText + " S3");
  EXPECT_EQ(f.clockEntryText[2], ansi("Küche ") + std::string(44, 'x'));
  EXPECT_EQ(f.clockName[2], longName);
  ui::TimerTrepp timers(r.run.ctx);
  timers.showPage(1);
  EXPECT_EQ(f.timerName[17], longName);
}

TEST(UhrWindow, WorkingCopiesReachTheModelOnlyOnClose) {
  TimeRun r;
  r.model().functions.clockEntryText[112] = "Tagesuhr";
  const std::string firstName = r.model().functions.clockName[0];
  ui::Uhr w(r.run.ctx);
  EXPECT_EQ(r.model().project.modified, 1);
  w.description(0)->setText("Weck-Szene");
  w.dayTabs()->setCurrentIndex(2);   // S1 Wednesday
  w.clockTabs()->setCurrentIndex(2); // S3: entries 112..127
  EXPECT_FALSE(w.dayTabs()->isVisible() && w.dayTabs()->isVisibleTo(&w));
  EXPECT_EQ(w.description(0)->text(), "Tagesuhr");
  w.clockName()->setText("Garten");
  w.clockTabs()->setCurrentIndex(1); // S2 Wednesday: entries 160..175
  w.description(3)->setText("S2 Mittwoch");
  w.clockTabs()->setCurrentIndex(0);
  w.dayTabs()->setCurrentIndex(0);
  EXPECT_EQ(w.description(0)->text(), "Weck-Szene");
  EXPECT_EQ(r.model().functions.clockEntryText[0], "");
  r.run.fake.expectBox("Schaltuhr-Sequenzer vor dem Schliessen anpassen?", MsgResult::Cancel);
  w.okClick();
  EXPECT_EQ(r.model().functions.clockEntryText[0], "Weck-Szene");
  EXPECT_EQ(r.model().functions.clockEntryText[163], "S2 Mittwoch");
  EXPECT_EQ(r.model().functions.clockName[2], "Garten");
  EXPECT_EQ(r.model().functions.clockName[0], firstName);
}

TEST(UhrWindow, CheckBoxOnlyClosesWithoutQuestionAndGreysTheRow) {
  TimeRun r;
  ui::Uhr w(r.run.ctx);
  w.check(4)->setChecked(false);
  EXPECT_FALSE(w.funktion(4)->isEnabled());
  EXPECT_FALSE(w.description(4)->isEnabled());
  EXPECT_TRUE(w.check(4)->isEnabled());
  w.okClick();  // no box expected
  EXPECT_EQ(r.model().functions.clockEntryActive[4], "0");
  EXPECT_EQ(r.model().functions.clockEntryActive[5], "1");
}

TEST(UhrWindow, RowAndDayClipboards) {
  TimeRun r;
  Model& m = r.model();
  m.functions.clockEntryTimeText[0] = "07.00.00";
  m.functions.clockEntryActive[1] = "0";
  m.actions.clocks.regSwitch.set(0, 12, 0, 2);
  m.functions.clockAstroMode[0] = 1;
  ui::Uhr w(r.run.ctx);
  EXPECT_EQ(w.funktion(0)->text(), "O");
  EXPECT_FALSE(w.rowPasteItem()->isEnabled());

  // Row cut: no question; the row is empty and active, actions and astro settings gone.
  w.selectRow(0);
  w.mnuCut();
  EXPECT_EQ(w.timeBox(0)->text(), "");
  EXPECT_TRUE(w.check(0)->isChecked());
  EXPECT_EQ(w.funktion(0)->text(), "");
  EXPECT_EQ(m.actions.clocks.regSwitch.get(0, 12, 0), 0);
  EXPECT_EQ(m.functions.clockAstroMode[0], 0);
  EXPECT_TRUE(w.rowPasteItem()->isEnabled());
  w.selectRow(5);
  w.mnuPaste();
  EXPECT_EQ(w.timeBox(5)->text(), "07.00.00");
  EXPECT_EQ(m.actions.clocks.regSwitch.get(5, 12, 0), 2);
  EXPECT_EQ(m.functions.clockAstroMode[5], 1);

  // Day copy from S1 Monday pasted on S3 replaces all 16 entries, flags, actions and astro settings included.
  w.mnuCopyDay();
  EXPECT_FALSE(w.rowPasteItem()->isEnabled());
  EXPECT_TRUE(w.dayPasteItem()->isEnabled());
  w.clockTabs()->setCurrentIndex(2);
  r.run.fake.expectBox(ansi("überschrieben!\r\n\r\nMöchten Sie das?"), MsgResult::Yes);
  w.mnuPasteDay();
  EXPECT_EQ(m.actions.clocks.regSwitch.get(112 + 5, 12, 0), 2);
  EXPECT_EQ(m.functions.clockAstroMode[112 + 5], 1);
  EXPECT_FALSE(w.check(1)->isChecked());
  EXPECT_FALSE(w.funktion(1)->isEnabled());

  // Row delete answered No changes nothing but disables both paste items.
  r.run.fake.expectBox("unwiderruflich", MsgResult::No);
  w.selectRow(5);
  w.mnuDelete();
  EXPECT_EQ(m.actions.clocks.regSwitch.get(117, 12, 0), 2);
  EXPECT_FALSE(w.rowPasteItem()->isEnabled());
  EXPECT_FALSE(w.dayPasteItem()->isEnabled());
  EXPECT_FALSE(w.sequencerReviewed());

  // Day delete makes every row active again.
  r.run.fake.expectBox(ansi("gelöscht"), MsgResult::Yes);
  w.mnuDeleteDay();
  for (int row = 0; row < 16; ++row) EXPECT_TRUE(w.check(row)->isChecked());
  EXPECT_EQ(m.actions.clocks.regSwitch.get(117, 12, 0), 0);
}

TEST(UhrWindow, ActionListClipboardAndSort) {
  TimeRun r;
  Model& m = r.model();
  m.functions.clockEntryTimeText[0] = "12.00.00";
  m.functions.clockEntryTimeText[1] = "06.00.00";
  m.actions.clocks.audio.set(0, 3, 0, 4);
  m.functions.clockEntryText[3] = "leer";
  ui::Uhr w(r.run.ctx);
  w.funktionMouseUp(0, true, false);
  w.actionCut();
  EXPECT_EQ(w.funktion(0)->text(), "");
  EXPECT_TRUE(w.actionPasteItem()->isEnabled());
  w.funktionMouseUp(2, true, false);
  w.actionPaste();
  EXPECT_EQ(w.funktion(2)->text(), "A");
  EXPECT_EQ(m.functions.clockEntryText[2], "");  // description untouched
  r.run.fake.expectBox("Alle Funktionen in dieser Zeile", MsgResult::Cancel);
  w.actionDelete();
  EXPECT_EQ(w.funktion(2)->text(), "A");
  EXPECT_TRUE(w.actionPasteItem()->isEnabled());

  m.functions.clockAstroMode[2] = 5;
  w.timeBox(2)->setText("Untergang");
  w.mnuSort();
  EXPECT_EQ(w.timeBox(0)->text(), "06.00.00");
  EXPECT_EQ(w.timeBox(1)->text(), "12.00.00");
  EXPECT_EQ(w.timeBox(2)->text(), "Untergang");
  EXPECT_EQ(w.funktion(2)->text(), "A");
  EXPECT_EQ(w.description(3)->text(), "leer");
  EXPECT_EQ(r.run.ctx.handOver.actionEditor.currentClockEntry, 15);
}

TEST(UhrWindow, HandOverToTheActionEditor) {
  TimeRun r;
  bool opened = false;
  r.run.ctx.registerWindow("Actmask_universal", [&](ui::AppContext& c, QWidget*) {
    opened = true;
    EXPECT_EQ(c.handOver.actionEditor.mode, "uhr");
    EXPECT_EQ(c.handOver.actionEditor.currentClockEntry, 245);
    EXPECT_EQ(c.handOver.actionEditor.title, "Licht - 07.00.00");
    c.model().actions.clocks.timer.set(245, 1, 0, 2);
  });
  r.model().functions.clockEntryText[245] = "Licht";
  r.model().functions.clockEntryTimeText[245] = "07.00.00";
  ui::Uhr w(r.run.ctx);
  w.clockTabs()->setCurrentIndex(3);
  w.funktionClick(5);
  EXPECT_TRUE(opened);
  EXPECT_EQ(w.funktion(5)->text(), "T");
  EXPECT_TRUE(w.funktion(5)->isEnabled());
}

TEST(TimerTreppWindow, PagesDurationsAndDeletion) {
  TimeRun r;
  Model& m = r.model();
  m.functions.timerName[32] = "Treppe";
  m.functions.timerDuration[128] = "1h2m3s.4";
  m.actions.timers.regSwitch.set(164, 0, 0, 1);  // timer 32, end step
  ui::TimerTrepp w(r.run.ctx);
  EXPECT_EQ(m.project.modified, 1);
  EXPECT_FALSE(w.pasteAction()->isEnabled());
  w.showPage(2);
  EXPECT_EQ(w.timerFrame()->title(), "Timer 32...47");
  EXPECT_EQ(w.rowLabel(15)->text(), "T47");
  EXPECT_EQ(w.nameBox(0)->text(), "Treppe");
  EXPECT_EQ(w.durationBox(0)->text(), "01h02m03s.4");
  EXPECT_EQ(m.functions.timerDuration[128], "1h2m3s.4");
  EXPECT_EQ(w.stepButton(4)->text(), "O");
  EXPECT_TRUE(w.rowLabel(0)->font().bold());

  r.run.fake.expectBox("Keine Funktion, bitte die andere Maustaste benutzen.");
  w.ttimeMouseDown(1, true);
  EXPECT_TRUE(w.entryFrame()->isHidden());
  w.ttimeMouseDown(0, false);
  EXPECT_FALSE(w.entryFrame()->isHidden());
  EXPECT_EQ(w.spinner(0)->value(), 1);
  EXPECT_EQ(w.spinner(3)->value(), 4);
  w.entryZero();
  w.spinner(3)->setValue(1);
  w.entryOk();
  EXPECT_EQ(m.functions.timerDuration[128], "00h00m00s.1");
  w.ttimeMouseDown(0, false);
  w.entryZero();
  w.entryOk();
  EXPECT_EQ(m.functions.timerDuration[128], "");

  w.nameBox(3)->setText("Flur");
  EXPECT_EQ(m.functions.timerName[35], "Flur");
  r.run.fake.expectBox(ansi("Ganze Zeile löschen?"), MsgResult::Yes);
  w.rowMenu(3, false);
  w.deleteTimer();
  EXPECT_EQ(m.functions.timerName[35], "");
  EXPECT_EQ(w.nameBox(3)->text(), "");
}

// The keyboard reaches what the mouse does: Tab goes from a name to the step buttons, which open the action
// editor; the arrow keys in a value box of the duration entry and of the manual clock selection step its
// spinner.
TEST(TimerTreppWindow, KeyboardReachesTheStepsAndStepsTheSpinners) {
  TimeRun r;
  int step = -1;
  r.run.ctx.registerWindow("Actmask_universal",
                           [&](ui::AppContext& c, QWidget*) { step = c.handOver.actionEditor.currentTimerStep; });
  ui::TimerTrepp w(r.run.ctx);
  w.show();
  QApplication::setActiveWindow(&w);
  w.nameBox(1)->setFocus();
  QTest::keyClick(w.nameBox(1), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), w.stepButton(5));
  QTest::keyClick(w.stepButton(5), Qt::Key_Tab);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(step, 6);

  w.ttimeMouseDown(5, false);
  for (int k = 0; k < 3; ++k) QTest::keyClick(w.valueBox(1), Qt::Key_Up);
  QTest::keyClick(w.valueBox(3), Qt::Key_Down);  // stays at its least
  QTest::keyClick(w.valueBox(3), Qt::Key_Up);
  EXPECT_EQ(w.valueBox(1)->text(), "3");
  auto* ok = w.findChild<QPushButton*>("Command1");
  ok->setFocus();
  QTest::keyClick(ok, Qt::Key_Return);
  EXPECT_EQ(r.model().functions.timerDuration[5], "00h03m00s.1");

  ui::SetupUhr2 s(r.run.ctx, nullptr, QDate(2025, 6, 10));
  EXPECT_TRUE(s.msaField(0)->focusPolicy() & Qt::TabFocus);
  QTest::keyClick(s.msaField(0), Qt::Key_Up);
  EXPECT_EQ(s.msaField(0)->text(), "0");
  EXPECT_TRUE(s.windowChanged());
}

TEST(TimerTreppWindow, StepClipboardAndEditorTitle) {
  TimeRun r;
  Model& m = r.model();
  m.functions.timerName[7] = "Bad";
  m.actions.timers.regSwitch.set(35, 4, 1, 500);
  m.actions.timers.regSwitch.set(35, 4, 0, 11);
  m.actions.timers.dimmer.set(35, 2, 3, 9);
  m.actions.timers.audioVolume.set(35, 1, 0, 30);
  m.actions.timers.audio.set(35, 1, 0, 2);
  ui::TimerTrepp w(r.run.ctx);
  w.teventMouseUp(35, true, false);
  w.copyStep();
  EXPECT_TRUE(w.pasteAction()->isEnabled());
  m.actions.timers.clockSelection.set(250, 0, 0, 1);  // replaced by the paste
  w.showPage(3);
  w.teventMouseUp(10, true, false);  // step 250
  w.pasteStep();
  for (int plane = 0; plane < 3; ++plane)
    EXPECT_EQ(m.actions.timers.regSwitch.get(250, 4, plane), m.actions.timers.regSwitch.get(35, 4, plane));
  EXPECT_EQ(m.actions.timers.dimmer.get(250, 2, 3), 9);
  EXPECT_EQ(m.actions.timers.audioVolume.get(250, 1, 0), 30);
  EXPECT_EQ(m.actions.timers.clockSelection.get(250, 0, 0), 0);
  EXPECT_EQ(w.stepButton(10)->text(), "ODA");
  r.run.fake.expectBox(ansi("Alle Funktionen löschen?"), MsgResult::Yes);
  w.deleteStep();
  EXPECT_EQ(w.stepButton(10)->text(), "");
  EXPECT_FALSE(w.pasteAction()->isEnabled());

  w.showPage(0);
  std::string title;
  int step = -1;
  r.run.ctx.registerWindow("Actmask_universal", [&](ui::AppContext& c, QWidget*) {
    title = c.handOver.actionEditor.title;
    step = c.handOver.actionEditor.currentTimerStep;
    EXPECT_EQ(c.handOver.actionEditor.mode, "timer");
  });
  w.teventClick(39);
  EXPECT_EQ(step, 39);
  EXPECT_EQ(title, "Timer 7: Bad");
}

// The columns keep their places on every page: a page of marked rows whose steps act on every kind of target
// shows its names, steps and durations where a page without actions does.
TEST(TimerTreppWindow, EveryPageShowsItsColumnsInTheSamePlaces) {
  TimeRun r;
  Model& m = r.model();
  for (int t = 0; t < 16; ++t) {
    m.functions.timerName[t] = "Treppenhaus Licht Etage " + std::to_string(t);
    for (int k = 0; k < 4; ++k) m.functions.timerDuration[t * 4 + k] = "23h59m59s.9";
    for (int step = t * 5; step < t * 5 + 5; ++step) actOnEveryKindOfTarget(m.actions.timers, step);
  }
  m.actions.timers.regSwitch.set(16 * 5 * 2, 0, 0, 1);  // one step of page 2
  ui::TimerTrepp w(r.run.ctx);
  w.show();
  QApplication::processEvents();
  ASSERT_EQ(w.stepButton(0)->text(), "ODFAU");
  expectWhole({w.stepButton(0), w.rowLabel(15)});
  const Places first = ControlPlaces(&w);
  for (int page : {1, 2, 3, 0}) {
    w.showPage(page);
    QApplication::processEvents();
    EXPECT_EQ(MovedControls(first, ControlPlaces(&w)), "") << "page " << page;
  }
}

// The duration entry lies over the rows, whole in the window, beside the box it edits: on the last rows it
// opens above the box, so that it covers neither the hint line nor "Schliessen".
TEST(TimerTreppWindow, TheDurationEntryCoversNeitherItsBoxNorTheControlsBelowTheRows) {
  TimeRun r;
  ui::TimerTrepp w(r.run.ctx);
  w.show();
  QApplication::processEvents();
  const auto inWindow = [&](const QWidget* c) { return QRect(c->mapTo(&w, QPoint(0, 0)), c->size()); };
  const QWidget* hint = nullptr;
  for (const QLabel* l : w.findChildren<QLabel*>())
    if (l->text().startsWith(QLatin1String("Damit eine Funktion"))) hint = l;
  ASSERT_NE(hint, nullptr);
  const QWidget* close = w.findChild<QPushButton*>("OK");
  for (int i : {0, 3, 35, 48, 60, 63}) {
    w.ttimeMouseDown(i, false);
    QApplication::processEvents();
    const QRect entry = inWindow(w.entryFrame());
    EXPECT_TRUE(w.rect().contains(entry)) << i;
    const std::pair<const QWidget*, const char*> covered[] = {
        {hint, "the hint line"}, {close, "\"Schliessen\""}, {w.durationBox(i), "its box"}};
    for (const auto& [c, what] : covered)
      EXPECT_FALSE(entry.intersects(inWindow(c))) << "the entry of box " << i << " covers " << what;
    w.entryCancel();
  }
}

// The columns and rows of the clock editor keep their places on every clock and day: a day whose entries act on
// every kind of target (marked rows, summaries "ODTFA") shows its columns where a day without actions does, and
// the day clocks, which hide the weekdays, show the grid where the week clocks do.
TEST(UhrWindow, EveryClockAndDayShowsItsColumnsInTheSamePlaces) {
  TimeRun r;
  Model& m = r.model();
  for (int e = 0; e < 16; ++e) {
    m.functions.clockEntryText[e] = ansi("Küche Arbeitsplatte ") + std::to_string(e);
    m.functions.clockEntryTimeText[e] = "23.59.59 mit Zufall";
    m.functions.clockEntryActive[e] = "1";
    actOnEveryKindOfTarget(m.actions.clocks, e);
  }
  ui::Uhr w(r.run.ctx);
  w.show();
  QApplication::processEvents();
  ASSERT_EQ(w.funktion(0)->text(), "ODTFA");
  expectWhole({w.funktion(0), w.rowLabel(15)});
  const Places first = ControlPlaces(&w);
  const std::pair<int, int> pages[] = {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {0, 0}};
  for (const auto& [clock, day] : pages) {
    w.clockTabs()->setCurrentIndex(clock);
    w.dayTabs()->setCurrentIndex(day);
    QApplication::processEvents();
    EXPECT_EQ(MovedControls(first, ControlPlaces(&w)), "") << "clock " << clock << ", day " << day;
  }
}

TEST(SunInfoWindow, DayAndYearList) {
  TimeRun r;
  ui::UhrAstroRechner w(r.run.ctx, nullptr, QDate(2024, 3, 30));
  auto box = [&](const char* name) { return w.findChild<QLineEdit*>(name)->text(); };
  EXPECT_EQ(box("Text1"), "30.03.2024");
  EXPECT_EQ(box("Text8"), "Winterzeit");
  EXPECT_EQ(box("Text4"), "06:14:16");
  EXPECT_EQ(box("Text5"), "19:01:27");
  EXPECT_EQ(box("Text6"), "31.03.2024");
  EXPECT_EQ(box("Text7"), "27.10.2024");
  w.pickDate(QDate(2024, 3, 31));
  EXPECT_EQ(box("Text8"), "Sommerzeit");
  EXPECT_EQ(box("Text4"), "07:12:13");
  w.command3Click();
  EXPECT_TRUE(w.findChild<QPlainTextEdit*>("Text9")->toPlainText().startsWith(
      "Sonnenauf- und -untergang\nJanuar 2024\n01.01.2024   A: 08:21:43   U: 16:55:15\n"));
}

// ---- the astro dialog ----

namespace {

// Sets the hand-over of the clock editor and opens the astro dialog on `entry` as if on `today`.
std::unique_ptr<ui::UhrAstro> openAstro(TimeRun& r, int entry, const std::string& timeText, QDate today) {
  r.run.ctx.handOver.actionEditor.currentClockEntry = static_cast<std::int16_t>(entry);
  r.run.ctx.handOver.actionEditor.title = "Licht";
  r.run.ctx.handOver.astroTimeText = timeText;
  return std::make_unique<ui::UhrAstro>(r.run.ctx, nullptr, today);
}

void leaveField(QWidget* w) {
  QFocusEvent out(QEvent::FocusOut);
  QCoreApplication::sendEvent(w, &out);
}

}  // namespace

TEST(UhrAstroWindow, OkFromTheClockEditorWritesTheSettingsAndTheRowTime) {
  TimeRun r;
  Model& m = r.model();
  m.functions.clockEntryText[3] = "Licht";
  m.functions.clockEntryTimeText[3] = "07.00.00";
  ui::Uhr w(r.run.ctx);
  whenModal([&](QWidget* dialog) {
    auto* a = qobject_cast<ui::UhrAstro*>(dialog);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->windowTitle(), "Beeinflussung der Schaltzeit: Licht");
    EXPECT_EQ(a->text(14)->text(), "07.00.00");
    EXPECT_TRUE(a->sunFrame()->isHidden());
    a->comboAstroClick(3);  // sunrise with random shift
    EXPECT_EQ(a->text(14)->text(), "Aufgang + Zufall");
    EXPECT_TRUE(a->text(14)->isReadOnly());
    EXPECT_EQ(a->sunFrame()->title(), "Schaltzeit bei Sonnenaufgang");
    a->option3Click(1);
    a->text(15)->setText("02.00.01");
    a->checkClick(1, true);
    a->text(16)->setText("00.59.59");
    a->option4Click(1);
    a->checkClick(2, true);
    a->text(17)->setText("09.00.00");
    a->checkClick(4, true);
    a->text(19)->setText("00.20.00");
    r.run.fake.expectBox("Maximalwert eingesetzt");  // the offset
    r.run.fake.expectBox("Minimalwert eingesetzt");  // the early limit of a sunrise
    a->command1Click();
  });
  w.zeitsetzClick(3);
  EXPECT_EQ(w.timeBox(3)->text(), "Aufgang + Zufall");
  const AstroSettings s = TakeAstroSettings(m, 3);
  EXPECT_EQ(s.mode, 3);
  EXPECT_EQ(s.offsetKind, 1);
  EXPECT_EQ(s.offsetText, "02.00.00");
  EXPECT_EQ(s.earlyLimitText, "01.00.00");
  EXPECT_EQ(s.earlyLimitAction, 1);
  EXPECT_EQ(s.lateLimitText, "09.00.00");
  EXPECT_EQ(s.lateLimitAction, 0);
  EXPECT_EQ(s.randomEarlierText, "");
  EXPECT_EQ(s.randomLaterText, "00.20.00");
}

// The window is as high as its mode shows it (6345 twips without the sun, 10485 with it), one width for every mode;
// OK and "Abbrechen" and every frame stay where they are, and the check boxes leave the window's size alone.
TEST(UhrAstroWindow, EachModeHasItsHeightAndTheWindowKeepsItsWidthAndItsPlaces) {
  TimeRun r;
  auto a = openAstro(r, 5, "", QDate(2024, 1, 1));
  a->show();
  const int width = a->width();
  const Places opening = ControlPlaces(a.get());
  for (int mode : {0, 1, 2, 3, 4, 5, 0}) {
    SCOPED_TRACE(mode);
    a->comboAstroClick(mode);
    QApplication::processEvents();
    EXPECT_EQ(a->size(), QSize(width, ui::px(mode >= 2 ? 10485 : 6345)));
    EXPECT_EQ(MovedControls(opening, ControlPlaces(a.get())), "");
    for (int box = 1; box <= 4; ++box) {
      if (!a->check(box)->isVisibleTo(a.get())) continue;
      for (bool ticked : {true, false}) {
        a->check(box)->click();
        QApplication::processEvents();
        EXPECT_EQ(a->size(), QSize(width, ui::px(mode >= 2 ? 10485 : 6345))) << "Check" << box << " " << ticked;
      }
    }
    EXPECT_EQ(MovedControls(opening, ControlPlaces(a.get())), "");
  }
}

TEST(UhrAstroWindow, CancelLeavesModelAndRowAlone) {
  TimeRun r;
  Model& m = r.model();
  m.functions.clockEntryTimeText[0] = "06.15.00 mit Zufall";
  m.functions.clockAstroMode[0] = 1;
  m.functions.clockRandomEarlierText[0] = "00.10.00";
  ui::Uhr w(r.run.ctx);
  whenModal([&](QWidget* dialog) {
    auto* a = qobject_cast<ui::UhrAstro*>(dialog);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(14)->text(), "06.15.00");
    EXPECT_TRUE(a->check(3)->isChecked());
    EXPECT_FALSE(a->randomFrame()->isHidden());
    EXPECT_TRUE(a->previewFrame()->isHidden());
    a->comboAstroClick(4);
    r.run.fake.expectBox("Wollen Sie wirklich abbrechen?", MsgResult::Yes);
    a->command4Click();
  });
  w.zeitsetzClick(0);
  EXPECT_EQ(w.timeBox(0)->text(), "06.15.00 mit Zufall");
  EXPECT_EQ(m.functions.clockAstroMode[0], 1);
  EXPECT_EQ(m.functions.clockRandomEarlierText[0], "00.10.00");
}

TEST(UhrAstroWindow, CancelAsksOnlyAfterAFieldWasLeft) {
  TimeRun r;
  auto a = openAstro(r, 5, "", QDate(2024, 1, 1));
  a->command4Click();  // right after opening: no question
  EXPECT_EQ(a->result(), QDialog::Rejected);

  auto b = openAstro(r, 5, "", QDate(2024, 1, 1));
  b->show();
  leaveField(b->text(14));  // unchanged text, still a change
  r.run.fake.expectBox("Wollen Sie wirklich abbrechen?", MsgResult::No);
  b->command4Click();
  EXPECT_TRUE(b->isVisible());
  EXPECT_EQ(r.run.fake.beeps, 1);
  b->close();  // the frame closes without a question and stores nothing
  EXPECT_EQ(r.run.ctx.handOver.astroTimeText, "");
}

TEST(UhrAstroWindow, ModesClearWhatTheyDoNotUse) {
  TimeRun r;
  Model& m = r.model();
  // Mode 2 with filled random texts: opening empties them, OK stores them empty.
  PutAstroSettings(m, 7, {2, 0, 0, 0, "", "", "", "00.05.00", "00.06.00"});
  auto a = openAstro(r, 7, "Aufgang", QDate(2024, 1, 1));
  EXPECT_EQ(a->text(18)->text(), "");
  EXPECT_FALSE(a->check(4)->isChecked());
  a->command1Click();
  EXPECT_EQ(a->result(), QDialog::Accepted);
  EXPECT_EQ(m.functions.clockRandomEarlierText[7], "");
  EXPECT_EQ(r.run.ctx.handOver.astroTimeText, "Aufgang");

  // Mode 1 with an offset and limits (as only a damaged file has them): OK stores kind 0 and empty limits.
  PutAstroSettings(m, 8, {1, 2, 1, 1, "01.00.00", "05.00.00", "10.00.00", "00.01.00", ""});
  auto b = openAstro(r, 8, "06.15.00 mit Zufall", QDate(2024, 1, 1));
  EXPECT_EQ(b->hint()->text(), "<--- Bitte Zeit eingeben, Format HH.MM.SS");
  b->command1Click();
  const AstroSettings s = TakeAstroSettings(m, 8);
  EXPECT_EQ(s.offsetKind, 0);
  EXPECT_EQ(s.offsetText, "");
  EXPECT_EQ(s.earlyLimitText, "");
  EXPECT_EQ(s.lateLimitText, "");
  EXPECT_EQ(s.randomEarlierText, "00.01.00");
  EXPECT_EQ(r.run.ctx.handOver.astroTimeText, "06.15.00 mit Zufall");

  // A limit switched off and on again runs the function at the limit and has an empty field; "Kein Versatz"
  // switches both limits off.
  PutAstroSettings(m, 9, {4, 2, 1, 1, "00.30.00", "17.00.00", "22.00.00", "", ""});
  auto c = openAstro(r, 9, "Untergang", QDate(2024, 1, 1));
  EXPECT_EQ(c->option(4, 1)->isChecked(), true);
  c->checkClick(1, false);
  c->checkClick(1, true);
  EXPECT_TRUE(c->option(4, 0)->isChecked());
  EXPECT_EQ(c->text(16)->text(), "");
  c->option3Click(0);
  EXPECT_FALSE(c->check(2)->isChecked());
  EXPECT_EQ(c->text(17)->text(), "");
  EXPECT_TRUE(c->text(15)->isHidden());
}

TEST(UhrAstroWindow, DayPreviewAndAFieldOfTheWrongForm) {
  TimeRun r;
  PutAstroSettings(r.model(), 20, {4, 0, 0, 1, "", "", "20.00.00", "", ""});
  auto a = openAstro(r, 20, "Untergang", QDate(2024, 6, 21));
  const ui::DayPreviewChart& chart = a->chart();
  EXPECT_EQ(a->slider()->value(), 173);
  EXPECT_EQ(a->seasonLabel()->text(), "Sommerzeit");
  EXPECT_EQ(a->dateLabel()->text(), "Datum: Freitag 21.06.2024");
  EXPECT_EQ(chart.marks().preview.sunsetText, "21.34.40");
  EXPECT_EQ(chart.marks().preview.label, ansi("Schaltzeit unterdrückt"));
  EXPECT_TRUE(chart.marks().preview.switchDotted);
  EXPECT_TRUE(chart.marks().lateShown);
  EXPECT_FALSE(chart.marks().earlyShown);

  // A new limit is drawn only when a redraw takes it over.
  a->option5Click(0);
  a->text(17)->setText("22.00.00");
  EXPECT_EQ(chart.marks().preview.lateX, ChartX(20 * 3600));
  a->command7Click();
  EXPECT_EQ(chart.marks().preview.label, "Schaltzeit ok");

  // A field of the wrong form shows its message at every redraw and the chart stays.
  a->checkClick(1, true);
  a->text(16)->setText("7.00.00");
  r.run.fake.expectBox("Bitte Eingabe korrigieren");
  a->command3Click();
  EXPECT_EQ(a->slider()->value(), 174);
  EXPECT_EQ(a->text(16)->text(), "Richtig: hh.mm.ss");
  EXPECT_EQ(a->dateLabel()->text(), "Datum: Freitag 21.06.2024");
  r.run.fake.expectBox("Bitte Eingabe korrigieren");
  a->command1Click();
  EXPECT_EQ(a->result(), 0);  // still open
  EXPECT_EQ(r.model().functions.clockLateLimitText[20], "20.00.00");

  // Winter: the first day of 2024.
  a->text(16)->setText("13.00.00");
  for (int i = 0; i < 200; ++i) a->command2Click();  // keeps to day 1
  EXPECT_EQ(a->slider()->value(), 1);
  EXPECT_EQ(a->seasonLabel()->text(), "Winterzeit");
  EXPECT_EQ(a->dateLabel()->text(), "Datum: Montag 01.01.2024");
  EXPECT_EQ(chart.marks().preview.sunriseText, "08.21.43");
  EXPECT_TRUE(chart.marks().earlyShown);
  a->command6Click();
  EXPECT_EQ(a->slider()->value(), 173);
}

// ---- the clock sequencer ----

namespace {

const QDate kToday(2025, 6, 10);

void sendFocusIn(QWidget* w) {
  QFocusEvent in(QEvent::FocusIn);
  QCoreApplication::sendEvent(w, &in);
}

const char* const kModeQuestion = "Wollen Sie dennoch fortfahren?";

}  // namespace

TEST(SetupUhr2Window, OpensFromTheClockEditorAndOkStoresSortedLines) {
  TimeRun r;
  Model& m = r.model();
  m.functions.clockCatchUpTimer[1] = 1;
  m.functions.sequencerDateText[0] = "01.12.2026";
  ui::Uhr w(r.run.ctx);
  w.description(0)->setText("neu");
  EXPECT_FALSE(w.sequencerReviewed());
  whenModal([&](QWidget* dialog) {
    auto* s = qobject_cast<ui::SetupUhr2*>(dialog);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->windowTitle(), "Schaltuhr-Sequenzer");
    EXPECT_EQ(m.functions.clockCatchUpTimer[1], 0);  // written by the opening itself
    r.run.fake.expectBox(kModeQuestion, MsgResult::Yes);
    s->comboBetrArtClick(0, 2);  // "Nur Datum"
    EXPECT_FALSE(s->stateList(0, 0)->isHidden());
    EXPECT_EQ(s->stateList(0, 0)->currentText(), "---");
    EXPECT_TRUE(s->stateList(0, 1)->isHidden());
    EXPECT_FALSE(s->catchUpBox(0, 2)->isEnabled());
    s->textDatClick(1);
    EXPECT_FALSE(s->calendar()->isHidden());
    EXPECT_EQ(s->dateField(1)->styleSheet(), "background-color: #FFFF00");
    s->kalenderDateClick(QDate(2026, 3, 15));
    EXPECT_TRUE(s->calendar()->isHidden());
    EXPECT_EQ(s->dateField(1)->text(), "15.03.2026");
    EXPECT_EQ(s->dateField(1)->styleSheet(), "");
    s->stateList(1, 0)->setCurrentIndex(2);  // "Ein"
    s->everyYearBox(1)->setChecked(true);
    s->okClick();
  });
  w.command2Click();
  EXPECT_TRUE(w.sequencerReviewed());
  const FunctionsData& f = m.functions;
  EXPECT_EQ(f.sequencerClockMode[0], 2);
  EXPECT_EQ(f.sequencerDateText[0], "15.03.2026");  // sorted by OK
  EXPECT_EQ(f.sequencerEveryYear[0], 1);
  EXPECT_EQ(f.clockDateState[0][0], 2);
  EXPECT_EQ(f.sequencerDateText[1], "01.12.2026");
  EXPECT_EQ(m.project.modified, 1);
}

TEST(SetupUhr2Window, CancelAsksOnlyAfterChangesAndStoresNothing) {
  TimeRun r;
  Model& m = r.model();
  m.functions.clockCatchUpTimer = {1, 1, 1, 1};
  m.functions.sequencerClockMode[3] = 2;
  {
    ui::SetupUhr2 s(r.run.ctx, nullptr, kToday);
    EXPECT_FALSE(s.windowChanged());
    s.abbrechenClick();  // at once, without a question
    EXPECT_EQ(s.result(), QDialog::Rejected);
  }
  EXPECT_EQ(m.project.modified, 1);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(m.functions.clockCatchUpTimer[k], 0);

  ui::SetupUhr2 s(r.run.ctx, nullptr, kToday);
  s.show();
  sendFocusIn(s.stateList(0, 3));  // merely tabbing in
  EXPECT_TRUE(s.windowChanged());
  s.stateList(0, 3)->setCurrentIndex(1);
  s.textDatClick(0);
  s.kalenderDateClick(QDate(2025, 1, 1));
  // Esc with the calendar open only closes it; the next acts as "&Abbrechen".
  s.textDatClick(2);
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(&s, &esc);
  EXPECT_TRUE(s.calendar()->isHidden());
  EXPECT_TRUE(s.isVisible());
  r.run.fake.expectBox("Wollen Sie wirklich abbrechen?", MsgResult::Cancel);
  QCoreApplication::sendEvent(&s, &esc);
  EXPECT_TRUE(s.isVisible());
  r.run.fake.expectBox("Wollen Sie wirklich abbrechen?", MsgResult::Yes);
  s.abbrechenClick();
  EXPECT_FALSE(s.isVisible());
  EXPECT_EQ(m.functions.clockDateState[0][3], 0);
  EXPECT_EQ(m.functions.sequencerDateText[0], "");
}

TEST(SetupUhr2Window, ModeChangesAndCombinationInformation) {
  TimeRun r;
  FunctionsData& f = r.model().functions;
  f.sequencerClockMode[0] = 4;  // "Datum + manuell"
  f.sequencerDateText[0] = "01.01.2025";
  f.clockDateState[0][0] = 2;
  f.clockDateState[1][0] = 1;
  f.clockMidnightMode[0] = 1;
  f.clockRestartMode[0] = 2;  // not an item of this mode
  f.clockCatchUpSwitch[0] = 1;
  f.clockDateState[0][1] = 2;
  ui::SetupUhr2 s(r.run.ctx, nullptr, kToday);
  EXPECT_FALSE(s.windowChanged());  // laid out without a question
  EXPECT_EQ(s.modeList(0)->currentText(), "Datum + manuell");
  EXPECT_EQ(s.stateList(0, 0)->currentText(), "Ein");
  EXPECT_EQ(s.midnightList(0)->count(), 2);
  EXPECT_EQ(s.midnightList(0)->currentText(), "Letztes Datum");
  EXPECT_EQ(s.restartList(0)->currentIndex(), 0);  // the stored 2 cannot be shown ...
  EXPECT_EQ(s.work().restartMode[0], 2);          // ... and stays in the working copy
  EXPECT_TRUE(s.catchUpBox(0, 0)->isChecked());
  EXPECT_TRUE(s.stateList(0, 1)->isHidden());     // "Dauernd aus" hides the state kept for clock 2

  // No keeps everything; the mode list shows the kept mode again.
  r.run.fake.expectBox(kModeQuestion, MsgResult::No);
  s.comboBetrArtClick(0, 0);
  EXPECT_EQ(s.modeList(0)->currentIndex(), 4);
  EXPECT_EQ(s.work().clockMode[0], 4);
  EXPECT_FALSE(s.windowChanged());
  // "Dauernd aus" hides the column but keeps its codes for OK.
  r.run.fake.expectBox(kModeQuestion, MsgResult::Yes);
  s.comboBetrArtClick(0, 0);
  EXPECT_TRUE(s.stateList(0, 0)->isHidden());
  EXPECT_TRUE(s.midnightList(0)->isHidden());
  EXPECT_EQ(s.work().dateState[0][0], 2);
  // The chosen mode again asks again and resets the column.
  r.run.fake.expectBox(kModeQuestion, MsgResult::Yes);
  s.comboBetrArtClick(1, 0);

  // "Nur manuell" shows both lists on "Manuell belassen" without a combination box; the user's choices do.
  r.run.fake.expectBox(kModeQuestion, MsgResult::Yes);
  s.comboBetrArtClick(2, 3);
  EXPECT_EQ(s.midnightList(2)->currentText(), "Manuell belassen");
  EXPECT_EQ(s.restartList(2)->count(), 3);
  EXPECT_FALSE(s.catchUpBox(2, 2)->isHidden());
  EXPECT_FALSE(s.catchUpBox(2, 2)->isEnabled());
  struct Step {
    bool midnight;
    int index;
    const char* box;  // "" = none
  };
  const Step steps[] = {
      {false, 1, "nach einem Neustart oder Stromausfall einen definierten"},      // A
      {true, 2, "anders als um Mitternacht"},                                    // D
      {false, 2, "nach einem Neustart oder Stromausfall sowie um Mitternacht"},  // C
      {false, 0, "Reinigungspersonal"},                                          // B
      {true, 0, ""},
  };
  for (const Step& st : steps) {
    if (*st.box) r.run.fake.expectBox(ansi(st.box));
    (st.midnight ? s.midnightList(2) : s.restartList(2))->setCurrentIndex(st.index);
  }
  EXPECT_EQ(r.run.fake.shown.back().title, "Information");
  s.catchUpBox(2, 1)->setChecked(true);
  // In "Datum + manuell" no combination is commented.
  r.run.fake.expectBox(kModeQuestion, MsgResult::Yes);
  s.comboBetrArtClick(3, 4);
  s.midnightList(3)->setCurrentIndex(1);
  s.restartList(3)->setCurrentIndex(1);

  // Deleting the only date line leaves OK without a first date, which "Datum + manuell" needs.
  r.run.fake.expectBox(ansi("Möchten Sie die Schaltuhr aus der Sequenz löschen?"), MsgResult::Yes);
  s.command1Click(0);
  r.run.fake.expectBox("Im obersten Feld muss ein");
  s.okClick();
  EXPECT_EQ(f.sequencerClockMode[2], 0);  // nothing stored
  s.textDatClick(5);
  s.kalenderDateClick(kToday);  // today asks nothing
  s.okClick();
  EXPECT_EQ(s.result(), QDialog::Accepted);
  const std::array<std::int16_t, 4> modes{0, 0, 3, 4};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(f.sequencerClockMode[k], modes[k]);
  EXPECT_EQ(f.sequencerDateText[0], "10.06.2025");
  EXPECT_EQ(f.clockDateState[2][0], 1);  // kept through "Dauernd aus", moved behind the new date
  EXPECT_EQ(f.clockMidnightMode[0], 1);
  EXPECT_EQ(f.clockRestartMode[0], 2);
  EXPECT_EQ(f.clockCatchUpSwitch[0], 1);
  EXPECT_EQ(f.clockCatchUpDimmer[2], 1);
  EXPECT_EQ(f.clockMidnightMode[3], 1);
  EXPECT_EQ(f.clockRestartMode[3], 1);
}

TEST(SetupUhr2Window, DateLinesSortDeleteAndTheFutureQuestion) {
  TimeRun r;
  FunctionsData& f = r.model().functions;
  f.sequencerClockMode[1] = 4;
  f.sequencerDateText[1] = "01.12.2026";
  f.sequencerDateText[4] = "11.06.25";  // tomorrow, from an older file
  f.sequencerEveryYear[4] = 1;
  f.clockDateState[4][1] = 2;
  f.clockDateState[0][2] = 1;  // an empty line with a state keeps it
  ui::SetupUhr2 s(r.run.ctx, nullptr, kToday);
  EXPECT_EQ(s.dateField(4)->text(), "11.06.25");  // opening does not sort
  s.sortButtonClick();
  EXPECT_TRUE(s.windowChanged());
  EXPECT_EQ(s.dateField(0)->text(), "11.06.25");
  EXPECT_TRUE(s.everyYearBox(0)->isChecked());
  EXPECT_EQ(s.stateList(0, 1)->currentText(), "Ein");
  EXPECT_EQ(s.dateField(1)->text(), "01.12.2026");
  EXPECT_EQ(s.work().dateState[2][2], 1);

  // "Jedes Jahr" on a line while the calendar edits another closes it and gives that field its colour back.
  s.textDatClick(3);
  s.everyYearBox(1)->setChecked(true);
  EXPECT_TRUE(s.calendar()->isHidden());
  EXPECT_EQ(s.dateField(3)->styleSheet(), "");
  EXPECT_EQ(s.work().everyYear[1], 1);

  // "Nein" to a deletion still sorts; the earliest date lies after today: "Ja" keeps the window open.
  r.run.fake.expectBox(ansi("Möchten Sie die Schaltuhr aus der Sequenz löschen?"), MsgResult::No);
  s.command1Click(1);
  EXPECT_EQ(s.dateField(1)->text(), "01.12.2026");
  r.run.fake.expectBox("erst manuell bedient werden", MsgResult::Yes);
  s.okClick();
  EXPECT_EQ(s.result(), 0);
  EXPECT_EQ(f.sequencerDateText[0], "");
  EXPECT_EQ(r.run.fake.shown.back().title, ansi("Verhalten überprüfen"));
  EXPECT_EQ(r.run.fake.shown.back().defaultButton, 0);
  r.run.fake.expectBox("erst manuell bedient werden", MsgResult::No);
  s.okClick();
  EXPECT_EQ(s.result(), QDialog::Accepted);
  EXPECT_EQ(f.sequencerDateText[0], "11.06.25");
  EXPECT_EQ(f.sequencerEveryYear[1], 1);
  EXPECT_EQ(f.clockDateState[0][1], 2);
  EXPECT_EQ(f.sequencerDateText[2], "");
  EXPECT_EQ(f.clockDateState[2][2], 1);
}

TEST(SetupUhr2Window, ManualClockSelection) {
  TimeRun r;
  Model& m = r.model();
  FunctionsData& f = m.functions;
  auto& names = m.actuators.switchOutputText;
  f.msaSwitchAddress = 3;
  names[3 * 8 + 0] = "S1: Wochenschaltuhr";
  names[7 * 8 + 6] = "Licht";
  ui::Haupt haupt(r.run.ctx);  // OK rewrites its status bar
  QLabel* msa1 = haupt.statusPanels()[1];
  int shownPage = -1;
  r.run.ctx.registerWindow("Fotos", [&](ui::AppContext& c, QWidget*) { shownPage = c.model().project.picturePage; });

  ui::SetupUhr2 s(r.run.ctx, nullptr, kToday);
  EXPECT_EQ(s.msaField(0)->text(), "---");
  EXPECT_EQ(s.msaField(2)->text(), "3");
  EXPECT_EQ(s.upDown(2)->maximum(), 63);
  s.command20Click();
  EXPECT_EQ(shownPage, 0);
  s.upDown(0)->setValue(5);
  s.upDown(1)->setValue(5);
  EXPECT_TRUE(s.windowChanged());
  s.upDown(2)->setValue(7);
  r.model().functions.sequencerClockMode[0] = 1;  // overwritten by the store of the clocks below
  r.run.fake.expectBox(ansi("Beide MSA-Klone haben die gleiche Adresse, bitte ändern"));
  s.okClick();
  EXPECT_EQ(f.sequencerClockMode[0], 0);  // the clocks of this OK are stored ...
  EXPECT_EQ(f.msaInputAddress1, -1);      // ... the manual clock selection is not
  s.upDown(1)->setValue(-1);
  EXPECT_EQ(s.msaField(1)->text(), "---");
  r.run.fake.expectBox(ansi("enthält bereits Text in den Ausgangsbezeichnungen und ist eventuell nicht frei:\r\n\r\n"
                            "0: \r\n1: \r\n2: \r\n3: \r\n4: \r\n5: \r\n6: Licht\r\n7: \r\n"));
  s.okClick();
  EXPECT_EQ(f.msaSwitchAddress, 3);
  EXPECT_EQ(msa1->text(), "");
  names[7 * 8 + 6].clear();
  s.okClick();
  EXPECT_EQ(s.result(), QDialog::Accepted);
  EXPECT_EQ(msa1->text(), "MSA-Klon 1: 5");
  EXPECT_EQ(haupt.statusPanels()[2]->text(), "MSA-Klon 2: ---");
  EXPECT_EQ(haupt.statusPanels()[3]->text(), "MSA-Switch: 7");
  EXPECT_EQ(f.msaInputAddress1, 5);
  EXPECT_EQ(f.msaInputAddress2, -1);
  EXPECT_EQ(f.msaSwitchAddress, 7);
  EXPECT_EQ(names[3 * 8 + 0], "");
  EXPECT_EQ(names[7 * 8 + 0], "S1: Wochenschaltuhr");
  EXPECT_EQ(names[7 * 8 + 3], "S4: Tagesschaltuhr");
}

// ---- row markers, hidden commands and clicks of the clock editor, the timer manager and the sun-info window ----

namespace {

void release(QWidget* w) {
  QMouseEvent e(QEvent::MouseButtonRelease, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &e);
}

}  // namespace

TEST(UhrWindow, HiddenCommandsRowLabelsAndMarker) {
  TimeRun r;
  Model& m = r.model();
  m.functions.clockName[0] = "Haus";
  m.functions.clockName[1] = "Garten";
  m.functions.clockEntryTimeText[3] = "07.00.00";
  m.actions.clocks.timer.set(3, 2, 0, 1);
  ui::Uhr w(r.run.ctx);
  w.show();
  w.activateWindow();
  QApplication::setActiveWindow(&w);

  // The row commands sit on hidden buttons; run alone they leave the row menu's paste items as they are.
  auto* cut = w.findChild<QPushButton*>("Cut");
  ASSERT_NE(cut, nullptr);
  EXPECT_TRUE(cut->isHidden());
  EXPECT_EQ(w.findChild<QPushButton*>("Command1")->toolTip(), "Sortiert aufsteigend nach Schaltzeit");
  for (const char* name : {"Copy", "Paste", "Delete", "Cut_day", "Copy_day", "Paste_day", "Delete_day"})
    EXPECT_NE(w.findChild<QPushButton*>(name), nullptr) << name;
  w.selectRow(3);
  cut->click();
  EXPECT_EQ(w.timeBox(3)->text(), "");
  EXPECT_EQ(m.actions.clocks.timer.get(3, 2, 0), 0);
  EXPECT_FALSE(w.rowPasteItem()->isEnabled());
  w.findChild<QPushButton*>("Paste")->click();
  EXPECT_EQ(w.timeBox(3)->text(), "07.00.00");
  EXPECT_EQ(m.actions.clocks.timer.get(3, 2, 0), 1);

  // A click on a row label selects and marks its row; the marker lies behind that row.
  release(w.rowLabel(6));
  EXPECT_EQ(w.selectedRow(), 6);
  EXPECT_TRUE(w.description(6)->hasFocus());
  EXPECT_EQ(w.description(6)->styleSheet(), "background-color: #FFFF00");
  EXPECT_FALSE(w.rowMarker()->isHidden());
  EXPECT_EQ(w.rowMarker()->y(), w.description(6)->y());
  EXPECT_EQ(w.rowMarker()->width(), w.rowMarker()->parentWidget()->width());

  // After a page switch no row keeps the focus: the dummy button takes it, a button without room that shows
  // nothing.
  w.dayTabs()->setCurrentIndex(1);
  auto* dummy = w.findChild<QPushButton*>("Button_Dummy");
  EXPECT_TRUE(dummy->hasFocus());
  EXPECT_TRUE(dummy->size().isEmpty());
}

TEST(UhrWindow, AClockNameShownByAPageSwitchCountsAsAnEdit) {
  TimeRun r;
  r.model().functions.clockName[0] = "Haus";
  r.model().functions.clockName[1] = "Garten";
  ui::Uhr w(r.run.ctx);
  w.clockTabs()->setCurrentIndex(1);
  EXPECT_EQ(w.clockName()->text(), "Garten");
  EXPECT_FALSE(w.sequencerReviewed());
  r.run.fake.expectBox("Schaltuhr-Sequenzer vor dem Schliessen anpassen?", MsgResult::No);
  w.okClick();
  EXPECT_EQ(r.model().functions.clockName[0], "Haus");
  EXPECT_EQ(r.model().functions.clockName[1], "Garten");
}

TEST(TimerTreppWindow, ValueBoxesFocusAndRowMarker) {
  TimeRun r;
  r.model().functions.timerDuration[9] = "00h05m00s.7";
  ui::TimerTrepp w(r.run.ctx);
  w.show();
  w.layout()->activate();
  w.ttimeMouseDown(9, false);
  const char* shown[] = {"0", "5", "0", "7"};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(w.valueBox(k)->text(), shown[k]) << k;
    EXPECT_TRUE(w.valueBox(k)->isReadOnly());
  }
  w.entryZero();
  EXPECT_EQ(w.valueBox(1)->text(), "0");
  w.entryCancel();
  EXPECT_EQ(r.model().functions.timerDuration[9], "00h05m00s.7");

  // Focus in a name box or a duration box highlights its row; the marker lies behind it.
  sendFocusIn(w.nameBox(4));
  EXPECT_EQ(w.nameBox(4)->styleSheet(), "background-color: #FFFF00");
  EXPECT_EQ(w.durationBox(17)->styleSheet(), "background-color: #FFFF00");
  EXPECT_EQ(w.rowMarker()->y(), w.nameBox(4)->y());
  sendFocusIn(w.durationBox(50));
  EXPECT_EQ(w.nameBox(12)->styleSheet(), "background-color: #FFFF00");
  EXPECT_EQ(w.nameBox(4)->styleSheet(), "");

  // A page switch leaves the focus on the dummy button, a button without room that shows nothing.
  w.activateWindow();
  QApplication::setActiveWindow(&w);
  w.findChild<QTabBar*>("TabStrip1")->setCurrentIndex(1);
  auto* dummy = w.findChild<QPushButton*>("Button_Dummy");
  EXPECT_TRUE(dummy->hasFocus());
  EXPECT_TRUE(dummy->size().isEmpty());
}

TEST(SunInfoWindow, CalendarOpensFromTheDateAndClosesOnTheFrames) {
  TimeRun r;
  ui::UhrAstroRechner w(r.run.ctx, nullptr, QDate(2024, 3, 30));
  for (const char* name : {"Image1", "Image2"}) {
    auto* image = w.findChild<QLabel*>(name);
    ASSERT_NE(image, nullptr) << name;
    EXPECT_FALSE(image->pixmap().isNull());
  }
  release(w.findChild<QLineEdit*>("Text1"));
  EXPECT_FALSE(w.calendar()->isHidden());
  release(w.findChild<QGroupBox*>("Frame2"));
  EXPECT_TRUE(w.calendar()->isHidden());
  w.showCalendar();
  release(&w);
  EXPECT_TRUE(w.calendar()->isHidden());
}

// Enter in a row's description or a timer's name clicks no button of the window: no astro dialog, no action
// editor, no row menu.
TEST(TimeWindows, EnterInARowTextClicksNothing) {
  TimeRun r;
  int opened = 0;
  for (const char* name : {"Uhr_Astro", "Actmask_universal", "Setup_Uhr_2", "Backref"})
    r.run.ctx.registerWindow(name, [&](ui::AppContext&, QWidget*) { ++opened; });
  ui::Uhr clock(r.run.ctx);
  clock.show();
  clock.description(0)->setFocus();
  pressKey(clock.description(0), Qt::Key_Return);
  EXPECT_TRUE(clock.isVisible());

  ui::TimerTrepp timers(r.run.ctx);
  timers.show();
  timers.nameBox(0)->setFocus();
  pressKey(timers.nameBox(0), Qt::Key_Return);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_TRUE(timers.isVisible());
  EXPECT_EQ(opened, 0);
}

// A row menu opened from the keyboard (Space on the row's "..." button) shows just below that button, not at a
// mouse pointer somewhere else on the screen.
TEST(TimeWindows, ARowMenuOpenedByTheKeyboardShowsBelowItsButton) {
  TimeRun r;
  ui::Uhr clock(r.run.ctx);
  ui::TimerTrepp timers(r.run.ctx);
  struct Case {
    QWidget* window;
    const char* button;
    const char* menu;
  };
  for (const Case& c : {Case{&clock, "Command40_3", "mnuCommand40"}, Case{&timers, "Command5_3", "mnuCommand5"}}) {
    SCOPED_TRACE(c.menu);
    c.window->move(0, 0);
    c.window->show();
    QApplication::setActiveWindow(c.window);
    QCursor::setPos(5, 590);
    auto* button = child<QPushButton>(c.window, c.button);
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
    auto* menu = child<QMenu>(c.window, c.menu);
    ASSERT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->y(), button->mapToGlobal(QPoint(0, button->height())).y());
    menu->close();
  }
}

// The calendars take the keyboard when they open: the arrow keys choose a day and Enter picks it, as a click
// does; Esc in the sequencer closes the calendar and gives the focus back to the date field.
TEST(TimeWindows, TheCalendarsPickADayByTheKeyboard) {
  TimeRun r;
  ui::UhrAstroRechner sun(r.run.ctx, nullptr, QDate(2024, 3, 30));
  sun.show();
  QApplication::setActiveWindow(&sun);
  auto* pick = child<QPushButton>(&sun, "Command5");
  pick->setFocus();
  QTest::keyClick(pick, Qt::Key_Space);
  ASSERT_FALSE(sun.calendar()->isHidden());
  ASSERT_TRUE(sun.calendar()->isAncestorOf(QApplication::focusWidget()));
  const QDate next = sun.calendar()->selectedDate().addDays(1);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_TRUE(sun.calendar()->isHidden());
  EXPECT_EQ(child<QLineEdit>(&sun, "Text1")->text(), next.toString("dd.MM.yyyy"));

  ui::SetupUhr2 s(r.run.ctx, nullptr, QDate(2025, 6, 10));
  s.show();
  QApplication::setActiveWindow(&s);
  s.textDatClick(1);
  ASSERT_TRUE(s.calendar()->isAncestorOf(QApplication::focusWidget()));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_TRUE(s.calendar()->isHidden());
  EXPECT_EQ(s.dateField(1)->text(), "11.06.2025");
  EXPECT_TRUE(s.dateField(1)->hasFocus());
  s.textDatClick(2);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_TRUE(s.calendar()->isHidden());
  EXPECT_TRUE(s.dateField(2)->hasFocus());
  EXPECT_EQ(s.dateField(2)->text(), "");
}
