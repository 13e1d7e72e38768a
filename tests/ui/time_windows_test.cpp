// The clock editor, the timer manager and the sun-info window, offscreen.
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <gtest/gtest.h>

#include "model/model.h"
#include "model/new_project.h"
#include "platform/encoding.h"
#include "shell_fixture.h"
#include "text.h"
#include "time/timer_trepp.h"
#include "time/uhr.h"
#include "time/uhr_astro_rechner.h"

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

}  // namespace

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
