// The action editor window, offscreen: opening on the first tab with actions, editing and storing on OK,
// Abbrechen, the refused tabs and the hand-over to the event search.
#include "actions/actmask_universal.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTreeWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "actuators/actmask_init.h"
#include "core/master_test_support.h"
#include "model/conversions.h"
#include "model/model.h"
#include "platform/encoding.h"
#include "shell_fixture.h"

using namespace zav;
using namespace zav::test;

namespace {

// Gives every test an editor of one mode whose hand-over is already filled in. The event number
// goes into the key event, the timer step and the thermostat event alike, so one constructor
// serves the "tasten", "timer" and "thermo" modes.
struct EditorRun {
  // `run` takes `store` by reference. The members are built in their declared order, `store`
  // before `run`, so moving the `store` field below `run` would hand over a store not yet
  // constructed.
  EditorRun(const char* mode, int event) : run(store) {
    auto& h = run.ctx.handOver.actionEditor;
    h.mode = mode;
    h.title = "Taste 1";
    h.currentKeyEvent = static_cast<std::int16_t>(event);
    h.currentTimerStep = static_cast<std::int16_t>(event);
    h.currentThermostatEvent = static_cast<std::int16_t>(event);
    // Cleared so the tests can see that opening the editor sets `modified` (checked as 1 further
    // down).
    run.ctx.model().project.modified = 0;
    // Set to -1 so the tests can see the editor change the picture page and, on Abbrechen, put -1
    // back.
    run.ctx.model().project.picturePage = -1;
  }
  Model& model() { return run.ctx.model(); }
  MemorySettingsStore store;
  ProgramRun run;
};

}  // namespace

TEST(Actmask_universal, IsRegisteredAndOpensOnTheFirstTabWithActions) {
  EditorRun r("tasten", 5);
  EXPECT_TRUE(r.run.ctx.hasWindow("Actmask_universal"));
  // An audio action for event 5, item 3, with nothing on any earlier tab. The editor must
  // therefore open on the audio tab.
  r.model().actions.keys.audio.set(5, 3, 0, 2);
  ui::Actmask_universal w(r.run.ctx);
  EXPECT_EQ(w.windowTitle(), "Taste 1");
  EXPECT_EQ(w.editorTab(), kTabAudio);
  EXPECT_FALSE(child<QCheckBox>(&w, "Check_verkn")->isChecked());
  // Opening alone marks the project as modified, before anything is edited.
  EXPECT_EQ(r.model().project.modified, 1);
  // Nothing edited: Abbrechen closes without a question and restores the picture page.
  child<QPushButton>(&w, "Command6")->click();
  EXPECT_EQ(w.result(), QDialog::Rejected);
  EXPECT_EQ(r.model().project.picturePage, -1);
  EXPECT_EQ(r.model().actions.keys.audio.get(5, 3), 2);
}

// The item index is module * 8 + output: 3 * 8 + 2 = 26 is output 2 of module o03, given function
// 2.
TEST(Actmask_universal, SwitchOutputEditedAndStoredOnOk) {
  EditorRun r("tasten", 9);
  r.model().actions.keys.regSwitch.set(9, 3 * 8 + 2, 0, 2);
  r.model().actuators.switchModuleSite[3] = "Keller";
  ui::Actmask_universal w(r.run.ctx);
  EXPECT_EQ(w.editorTab(), kTabReg);
  // With an action present the filter starts ticked, so the list holds only module 03, whose site
  // is shown in column 1.
  EXPECT_TRUE(child<QCheckBox>(&w, "Check_verkn")->isChecked());
  auto* list = child<QTreeWidget>(&w, "ListView1");
  ASSERT_EQ(list->topLevelItemCount(), 1);
  EXPECT_EQ(list->topLevelItem(0)->text(1), "Keller");
  EXPECT_TRUE(child<QCheckBox>(&w, "Check1_2")->isChecked());
  // The stored function 2 shows as "Ein".
  EXPECT_EQ(child<QComboBox>(&w, "Combo1_2")->currentText(), "Ein");

  // Enabling output 5 writes the name prompt; choosing "Stop" ticks its partner 4 as well.
  child<QCheckBox>(&w, "Check1_5")->click();
  EXPECT_EQ(child<QLineEdit>(&w, "Text1_5")->text(), "Bitte Text eingeben");
  // Index 6 is "Stop". Both 3 * 8 + 5 = 29 and its partner 3 * 8 + 4 = 28 must then hold 6 after
  // OK.
  child<QComboBox>(&w, "Combo1_5")->setCurrentIndex(6);
  EXPECT_TRUE(child<QCheckBox>(&w, "Check1_4")->isChecked());
  child<QLineEdit>(&w, "Text1_5")->setText("Store Nord");
  child<QPushButton>(&w, "Command5")->click();
  EXPECT_EQ(w.result(), QDialog::Accepted);
  EXPECT_EQ(r.model().actions.keys.regSwitch.get(9, 3 * 8 + 5), 6);
  EXPECT_EQ(r.model().actions.keys.regSwitch.get(9, 3 * 8 + 4), 6);
  EXPECT_EQ(r.model().actuators.switchOutputText[3 * 8 + 5], "Store Nord");
}

// An arrow key in the module list picks the module it marks, as a click does.
TEST(Actmask_universal, ArrowKeysInTheModuleListPickAsAClickDoes) {
  EditorRun r("tasten", 9);
  r.model().actions.keys.regSwitch.set(9, 3 * 8 + 2, 0, 2);
  ui::Actmask_universal w(r.run.ctx);
  w.show();
  // Unticking the filter lists every module, so the Down key has a next row to reach.
  child<QCheckBox>(&w, "Check_verkn")->click();
  auto* list = child<QTreeWidget>(&w, "ListView1");
  ASSERT_GT(list->topLevelItemCount(), 4);
  // The module holding the action (03) is current on opening, so Down must lead to 04.
  ASSERT_EQ(list->currentItem()->text(0), "03");
  list->setFocus();
  pressKey(list, Qt::Key_Down);
  QCoreApplication::processEvents();
  EXPECT_EQ(list->currentItem()->text(0), "04");
  EXPECT_TRUE(child<QGroupBox>(&w, "Frame1")->title().startsWith("Baugruppe o04"));
}

// Down in a closed function list picks the next function, as a click on it does, and leaves the focus in the
// list: a second Down picks the function after it, not the next module.
TEST(Actmask_universal, ArrowKeysInAFunctionListKeepTheFocusThere) {
  // Timer mode with step 0 and no actions, so the reg tab shows module o00.
  EditorRun r("timer", 0);  // the start function of timer 1
  ui::Actmask_universal w(r.run.ctx);
  w.show();
  w.activateWindow();
  QApplication::processEvents();
  // Output 1 must be ticked first, or its function list would be disabled.
  child<QCheckBox>(&w, "Check1_1")->click();
  auto* function = child<QComboBox>(&w, "Combo1_1");
  function->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), function);
  QTest::keyClick(function, Qt::Key_Down);
  EXPECT_EQ(function->currentText(), "Aus");
  EXPECT_EQ(QApplication::focusWidget(), function);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_EQ(function->currentText(), "Ein");
  // The frame still shows o00, so the second Down stayed in the function list rather than moving
  // the module list on.
  EXPECT_TRUE(child<QGroupBox>(&w, "Frame1")->title().startsWith("Baugruppe o00"));
  child<QPushButton>(&w, "Command5")->click();
  // "Ein" is stored as 2 for timer step 0, item 1 (module 0, output 1).
  EXPECT_EQ(r.model().actions.timers.regSwitch.get(0, 1), 2);
}

TEST(Actmask_universal, RefusedTabsAndCancelQuestion) {
  EditorRun r("timer", 12);
  ui::Actmask_universal w(r.run.ctx);
  EXPECT_EQ(w.editorTab(), kTabReg);
  // The expected box is announced to the fake before the click that shows it.
  r.run.fake.expectBox(ansi("Diese Funktionen sind hier nicht möglich"));
  w.clickTab(kTabTimer);
  EXPECT_EQ(w.editorTab(), kTabReg);
  // The refused click must also put the tab strip back on the first tab, not only the editor's own
  // tab index.
  EXPECT_EQ(child<QTabBar>(&w, "TabStrip1")->currentIndex(), 0);
  // No push-button of generation 3: the DEZ tab is refused and the previous tab drawn again.
  r.run.fake.expectBox("Es sind keine Schaltaktoren DEZ");
  w.clickTab(kTabDez);
  EXPECT_EQ(w.editorTab(), kTabReg);
  // Exactly the two refusals were shown, and both as information rather than warnings.
  ASSERT_EQ(r.run.fake.shown.size(), 2u);
  for (const MessageBoxRequest& box : r.run.fake.shown) EXPECT_EQ(box.icon, MsgIcon::Information);

  // Showing the dimmer view marks the editor as changed: Abbrechen asks, No keeps the window.
  w.clickTab(kTabDimmer);
  EXPECT_EQ(w.editorTab(), kTabDimmer);
  child<QCheckBox>(&w, "Check2_1")->click();
  child<QSlider>(&w, "Slider1_1")->setValue(40);
  // The first answer, No, keeps the window open. The second click answers Yes and closes it as
  // rejected.
  r.run.fake.expectBox(ansi("Alle Änderungen gehen verloren"), MsgResult::No);
  child<QPushButton>(&w, "Command6")->click();
  r.run.fake.expectBox(ansi("Alle Änderungen gehen verloren"), MsgResult::Yes);
  child<QPushButton>(&w, "Command6")->click();
  EXPECT_EQ(w.result(), QDialog::Rejected);
  // Item 1, index 2, stays 0, proving the slider value 40 was dropped.
  EXPECT_EQ(r.model().actions.timers.dimmer.get(12, 1, 2), 0);
}

// The first run sits in its own block, so its window and fixture are gone before the thermostat
// run begins.
TEST(Actmask_universal, DimmerLevelStoredAndThermostatConflictKeepsTheWindowOpen) {
  {
    EditorRun r("tasten", 2);
    // Dimmer item 5, index 2, set to 30 is shown as "30 %" in `Intens_1`.
    r.model().actions.keys.dimmer.set(2, 5, 2, 30);
    ui::Actmask_universal w(r.run.ctx);
    EXPECT_EQ(w.editorTab(), kTabDimmer);
    EXPECT_EQ(child<QLineEdit>(&w, "Intens_1")->text(), "30 %");
    // Slider value 1 shows as "Aus" and is stored as 1.
    child<QSlider>(&w, "Slider1_1")->setValue(1);
    EXPECT_EQ(child<QLineEdit>(&w, "Intens_1")->text(), "Aus");
    child<QPushButton>(&w, "Command5")->click();
    EXPECT_EQ(r.model().actions.keys.dimmer.get(2, 5, 2), 1);
  }
  EditorRun r("thermo", 0);
  r.model().functions.thermostatRegSwitchLink[7][12] = 1;
  r.model().functions.thermostatName[3] = "Bad";
  // Module 03 becomes a G2 motor module, which a thermostat may not drive.
  r.model().actuators.switchModuleTechnology[3] = "05Motor 4 x 230 VAC G2";
  ui::Actmask_universal w(r.run.ctx);
  // Row 1 is made current first, so the refused click on row 3 has a module to fall back to.
  w.clickRow(1);
  // A G2 motor module cannot follow a thermostat: the module shown before stays current.
  r.run.fake.expectBox(ansi("Die Verknüpfung mit einer Motorbaugruppe mit der neuen Technologie (G2) ist nicht "
                            "möglich. Verwenden Sie bitte einen virtuellen Kontakt"));
  w.clickRow(3);
  EXPECT_EQ(r.run.fake.shown.back().icon, MsgIcon::Information);
  // After the refusal the list marks 01 again, and the G2 motor frame stays hidden.
  EXPECT_EQ(child<QTreeWidget>(&w, "ListView1")->currentItem()->text(0), "01");
  EXPECT_TRUE(child<QGroupBox>(&w, "Frame4")->isHidden());
  EXPECT_EQ(child<QComboBox>(&w, "Combo1_4")->itemText(1), "Thermo");
  // Output 4 of module 01 is item 1 * 8 + 4 = 12, the output that the link table already gives
  // another thermostat.
  child<QCheckBox>(&w, "Check1_4")->click();
  child<QComboBox>(&w, "Combo1_4")->setCurrentIndex(1);
  r.run.fake.expectBox("Dieser Ausgang wurde schon zugewiesen an Thermostat: 3 (Bad)");
  child<QPushButton>(&w, "Command5")->click();
  // The conflict box leaves the dialog open, and the link for event 0 is not written.
  EXPECT_NE(w.result(), QDialog::Accepted);
  EXPECT_EQ(r.model().functions.thermostatRegSwitchLink[0][12], 0);
}

TEST(Actmask_universal, LinkSearchGetsTheTargetOfTheMenu) {
  EditorRun r("tasten", 0);
  int category = -1, item = -1;
  r.run.ctx.registerWindow("Backref", [&](ui::AppContext& c, QWidget*) {
    category = c.handOver.backrefCategory;
    item = c.handOver.backrefItem;
  });
  ui::Actmask_universal w(r.run.ctx);
  // Row 12 with menu target 5 gives switch item 12 * 8 + 5 = 101 in category 1.
  w.clickRow(12);
  w.setMenuTarget(5);
  w.findChild<QAction*>("mnuBackrefSwitch")->trigger();
  EXPECT_EQ(category, 1);
  EXPECT_EQ(item, 101);
  w.clickTab(kTabDimmer);
  // On the dimmer tab, row 31 with target 3 gives item 31 * 4 + 3 = 127 in category 2, since
  // dimmer modules have four channels.
  w.clickRow(31);
  w.setMenuTarget(3);
  w.findChild<QAction*>("mnuBackrefDimmer")->trigger();
  EXPECT_EQ(category, 2);
  EXPECT_EQ(item, 127);
}

TEST(Actmask_universal, ModulePictureOfTheMsaModuleOnlyOnTheRegTab) {
  EditorRun r("tasten", 0);
  // Item 12 * 4 = 48 is channel 0 of dimmer module 12. It gets an action, so the editor opens on
  // the dimmer tab.
  r.model().actions.keys.dimmer.set(0, 12 * 4, 2, 50);
  r.model().actuators.dimmerModuleTechnology[12] = "24Dim 4 x 1-10 Volt";
  // Module 12 is also the MSA switch address, which changes the picture only on the reg tab.
  r.model().functions.msaSwitchAddress = 12;
  int shown = -99;
  // The "Fotos" window stands in here by recording the picture page that the editor set before
  // opening it.
  r.run.ctx.registerWindow("Fotos", [&](ui::AppContext& c, QWidget*) { shown = c.model().project.picturePage; });
  ui::Actmask_universal w(r.run.ctx);
  ASSERT_EQ(w.editorTab(), kTabDimmer);
  // A row click makes its number the current switch module on every tab; the dimmer keeps its own picture.
  w.clickRow(12);
  child<QPushButton>(&w, "Command14")->click();
  EXPECT_EQ(shown, 4);
  w.clickTab(kTabReg);
  w.clickRow(12);
  child<QPushButton>(&w, "Command14")->click();
  // The same row on the reg tab yields a different page than on the dimmer tab, which keeps its
  // own picture.
  EXPECT_EQ(shown, 0);
}

TEST(Actmask_universal, TimerFunctionChangedKeepsTheFilteredListUntilNoTimerIsLinked) {
  EditorRun r("tasten", 0);
  // Timers 3 and 7 are linked to key event 0, so the filtered timer list holds two rows.
  r.model().actions.keys.timer.set(0, 3, 0, 1);
  r.model().actions.keys.timer.set(0, 7, 0, 2);
  ui::Actmask_universal w(r.run.ctx);
  ASSERT_EQ(w.editorTab(), kTabTimer);
  auto* list = child<QTreeWidget>(&w, "ListView1");
  ASSERT_EQ(list->topLevelItemCount(), 2);
  // Index 0 unlinks timer 3, yet the row stays in the filtered list, greyed and showing "-".
  child<QComboBox>(&w, "Combo_timerfkt")->setCurrentIndex(0);
  // The unlinked timer stays listed and shown, silver, with "-" as its function.
  ASSERT_EQ(list->topLevelItemCount(), 2);
  EXPECT_EQ(list->topLevelItem(0)->text(2), "-");
  EXPECT_EQ(list->topLevelItem(0)->foreground(0).color(), QColor(192, 192, 192));
  EXPECT_EQ(child<QLabel>(&w, "Label10")->text(), "Timer 03");
  EXPECT_TRUE(child<QCheckBox>(&w, "Check_verkn")->isChecked());
  // The last action removed: the filter is unticked and every timer listed.
  w.clickRow(7);
  child<QComboBox>(&w, "Combo_timerfkt")->setCurrentIndex(0);
  EXPECT_FALSE(child<QCheckBox>(&w, "Check_verkn")->isChecked());
  EXPECT_EQ(list->topLevelItemCount(), 64);
  child<QPushButton>(&w, "Command5")->click();
  EXPECT_EQ(r.model().actions.keys.timer.get(0, 3), 0);
}

// Focus-in events are sent directly, so the window need not be shown or active.
TEST(Actmask_universal, FocusHighlightsTheNameOfItsRow) {
  EditorRun r("tasten", 0);
  ui::Actmask_universal w(r.run.ctx);
  // A name box counts as highlighted when its base colour is pure yellow.
  const auto yellow = [&](const char* name) {
    return child<QLineEdit>(&w, name)->palette().color(QPalette::Base) == QColor(255, 255, 0);
  };
  const auto focus = [&](const char* name) {
    QFocusEvent in(QEvent::FocusIn);
    QCoreApplication::sendEvent(child<QWidget>(&w, name), &in);
  };
  focus("Combo1_3");
  EXPECT_TRUE(yellow("Text1_3"));
  EXPECT_FALSE(yellow("Text1_0"));
  // Focus moving to a control outside the row clears that row's highlight.
  focus("Command5");
  EXPECT_FALSE(yellow("Text1_3"));
  w.clickTab(kTabDimmer);
  // The dimmer view highlights its own name boxes, here for the row of slider 2.
  focus("Slider1_2");
  EXPECT_TRUE(yellow("ausgangsbez_dimmer_2"));
  focus("Tempo_4");
  EXPECT_FALSE(yellow("ausgangsbez_dimmer_2"));
}

TEST(Actmask_universal, ColumnClickSortsByTextUntilTheNextFill) {
  EditorRun r("tasten", 0);
  // Module i gets site "S" followed by the two digits of 63 - i, so sorting by site puts module 63
  // (site S00) first.
  for (int i = 0; i < 64; ++i) r.model().actuators.switchModuleSite[static_cast<std::size_t>(i)] = "S" + PadTwoDigits(63 - i);
  ui::Actmask_universal w(r.run.ctx);
  auto* list = child<QTreeWidget>(&w, "ListView1");
  ASSERT_EQ(list->topLevelItemCount(), 64);
  list->header()->sectionClicked(1);
  EXPECT_EQ(list->topLevelItem(0)->text(0), "63");
  // A second click on the same heading sorts ascending again rather than reversing the order.
  list->header()->sectionClicked(1);
  EXPECT_EQ(list->topLevelItem(0)->text(0), "63");
  // Changing the filter fills the list again, in number order.
  child<QCheckBox>(&w, "Check_verkn")->click();
  EXPECT_EQ(list->topLevelItem(0)->text(0), "00");
  EXPECT_EQ(list->topLevelItem(63)->text(0), "63");
}

TEST(Actmask_universal, SliderPositionsSentToTheMasterChannelByChannel) {
  SimRunner master;
  SimSession s(master.port());
  EditorRun r("tasten", 0);
  r.run.ctx.masterLink = s.link;
  r.run.ctx.setLoginPrompt(s.prompt);
  // Module d05: channel 0 at 75, channel 1 "Keine Änderung" (up only), channel 2 "Aus", channel 3 disabled.
  r.model().actions.keys.dimmer.set(0, 20, 2, 75);
  r.model().actions.keys.dimmer.set(0, 21, 0, 1);
  r.model().actions.keys.dimmer.set(0, 22, 2, 1);
  ui::Actmask_universal w(r.run.ctx);
  ASSERT_EQ(w.editorTab(), kTabDimmer);
  // Channel 3 has no action and so no visible slider, which makes the four-channel send refuse
  // before anything is sent.
  r.run.fake.expectBox(ansi("Es müssen alle 4 Schieberegler sichtbar sein"));
  w.findChild<QAction*>("mnuSendDimmer4")->trigger();
  EXPECT_TRUE(master.sim().requests().empty());
  r.run.fake.expectBox("Es ist kein Schieberegler sichtbar");
  // Target 3 is that hidden channel, so the single send is refused as well.
  w.setMenuTarget(3);
  w.findChild<QAction*>("mnuSendDimmer")->trigger();
  EXPECT_TRUE(master.sim().requests().empty());

  // Ticking channel 3 leaves it at no change, so the later four-channel send still passes it over.
  child<QCheckBox>(&w, "Check2_3")->click();
  w.setMenuTarget(2);
  w.findChild<QAction*>("mnuSendDimmer")->trigger();
  auto requests = master.sim().requests();
  ASSERT_FALSE(requests.empty());
  // "Aus" goes to the master as `dimValue` 0.
  EXPECT_NE(requests.back().body.find("<u:module class=\"masterDimModule\" index=\"5\">\r\n<u:channel index=\"2\" "
                                      "dimValue=\"0\" dimSpeed=\"0\" />"),
            std::string::npos);
  // The count is taken here so that only the requests of the four-channel send are examined.
  const std::size_t before = requests.size();
  // Channels at "Keine Änderung" (1 and the newly ticked 3) are passed over.
  w.findChild<QAction*>("mnuSendDimmer4")->trigger();
  requests = master.sim().requests();
  std::vector<std::string> sent;
  for (std::size_t i = before; i < requests.size(); ++i)
    if (requests[i].action == "setState") sent.push_back(requests[i].body);
  // Only channels 0 and 2 are sent, in channel order.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_NE(sent[0].find("<u:channel index=\"0\" dimValue=\"75\""), std::string::npos);
  EXPECT_NE(sent[1].find("<u:channel index=\"2\" dimValue=\"0\""), std::string::npos);
  // The sent body is also logged in `Text51`, and the connection box is hidden once sending is
  // done.
  EXPECT_NE(child<QPlainTextEdit>(&w, "Text51")->toPlainText().indexOf("dimValue=\"75\""), -1);
  EXPECT_TRUE(child<QLineEdit>(&w, "TextVerbind")->isHidden());
}

// A "..." menu opened from the keyboard (Space on its button) shows just below that button, not at a mouse
// pointer somewhere else on the screen; in the output editor and in the action editor alike.
TEST(Actmask_universal, AButtonMenuOpenedByTheKeyboardShowsBelowItsButton) {
  // Both editors share one fixture, so the same menu rule is checked in each.
  EditorRun r("tasten", 0);
  ui::Actmask_init outputs(r.run.ctx);
  ui::Actmask_universal actions(r.run.ctx);
  struct Case {
    QWidget* window;
    int tab;  // the action editor's tab to show first; -1 for the output editor
    const char* button;
    const char* menu;
  };
  for (const Case& c : {Case{&outputs, -1, "Command40_0", "mnuCommand40"},
                        Case{&actions, kTabReg, "Command40_2", "mnuCommand40"},
                        Case{&actions, kTabDimmer, "Command1_1", "mnuCommand1"},
                        Case{&actions, kTabTimer, "Command15", "mnuCommand15"}}) {
    SCOPED_TRACE(std::string(c.button) + " " + c.menu);
    c.window->move(0, 0);
    c.window->show();
    if (c.tab >= 0) actions.clickTab(c.tab);
    QApplication::setActiveWindow(c.window);
    // The cursor is parked away from every button, so a menu placed at the pointer would land far
    // from the expected spot.
    QCursor::setPos(5, 590);
    auto* button = child<QPushButton>(c.window, c.button);
    ASSERT_TRUE(button->isVisible());
    // This guard keeps the test meaningful: had the cursor been over the button, both placements
    // would agree.
    ASSERT_FALSE(button->rect().contains(button->mapFromGlobal(QCursor::pos())));
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
    auto* menu = c.window->findChild<QMenu*>(c.menu);
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->isVisible());
    // The menu's top edge must equal the button's bottom edge in global coordinates.
    EXPECT_EQ(menu->y(), button->mapToGlobal(QPoint(0, button->height())).y());
    // The menu is closed and the window hidden, so the next case starts with no popup and only its
    // own window shown.
    menu->close();
    c.window->hide();
  }
}

// The dimmer view's headings explain their columns and the group line.
TEST(Actmask_universal, DimmerHeadingsCarryTheirTips) {
  EditorRun r("tasten", 0);
  r.model().actions.keys.dimmer.set(0, 0, 2, 50);
  ui::Actmask_universal w(r.run.ctx);
  ASSERT_EQ(w.editorTab(), kTabDimmer);
  const std::pair<QString, QString> tips[] = {
      {"Helligkeit in %", "Helligkeit bei kurzen Tastendruck oder z .B. einer Wetterfunktion"},
      {"+ Dim -", "Dimmen bei langem Tastendruck"},
      {"Schnelles Bearbeiten und Testen",
       QString::fromUtf8("Damit können rasch alle Ausgänge dieser Baugruppe geändert werden")},
  };
  for (const auto& [heading, tip] : tips) {
    // The labels are searched by their text inside `Frame3`, so the check holds whatever the
    // labels' object names are.
    const QList<QLabel*> labels = child<QGroupBox>(&w, "Frame3")->findChildren<QLabel*>();
    const auto it = std::find_if(labels.begin(), labels.end(), [&](QLabel* l) { return l->text() == heading; });
    ASSERT_NE(it, labels.end()) << heading.toStdString();
    EXPECT_EQ((*it)->toolTip(), tip) << heading.toStdString();
  }
}
