// The logic module window offscreen: picking stores the module shown, the truth table keeps only the rows of
// the input count, the event buttons hand their event to the action editor, the time entry writes its field,
// deletion resets the module, and closing enforces the description rule and reports circular references.
#include "logic/logic_fenster.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "climate/up_down.h"
#include "logic/funktionsmodule.h"
#include "model/model.h"
#include "shell_fixture.h"

using namespace zav;
using namespace zav::test;

TEST(LogicFenster, PickStoreTruthTableAndClose) {
  MemorySettingsStore store;
  ProgramRun run(store);
  Model& m = run.ctx.model();
  ASSERT_TRUE(run.ctx.hasWindow("Logic_Fenster"));
  m.actuators.switchOutputText.fill(std::string());
  m.actuators.switchOutputText[42] = "Licht";
  m.functions.logicResultTable[3] = "11111110";
  m.functions.logicInputCount[3] = "2";

  ui::Logic_Fenster w(run.ctx);
  EXPECT_EQ(m.project.modified, 1);
  EXPECT_EQ(child<QLabel>(&w, "Label9")->text(), QStringLiteral("---"));
  EXPECT_FALSE(child<QPushButton>(&w, "Command2_0")->isEnabled());
  EXPECT_EQ(child<QComboBox>(&w, "Combo1")->currentIndex(), -1);  // "0" names no listed output

  // Module 3 with three inputs; switched to one input, rows 2..7 are stored as "0".
  w.pick(3);
  EXPECT_EQ(child<QLabel>(&w, "Label5")->text(), QStringLiteral("Logikmodul L03"));
  EXPECT_EQ(child<QLabel>(&w, "Label4_7")->text(), QStringLiteral("1"));
  child<QRadioButton>(&w, "Option1_0")->click();
  child<QComboBox>(&w, "Combo1")->setCurrentIndex(0);
  auto* list = child<QListWidget>(&w, "List1");
  list->item(3)->setCheckState(Qt::Checked);
  child<QLineEdit>(&w, "Text1")->setText(QStringLiteral("Licht"));
  w.pick(0);
  EXPECT_EQ(m.functions.logicResultTable[3], "00000010");
  EXPECT_EQ(m.functions.logicInput1[3], "42");
  EXPECT_EQ(m.functions.logicActive[3], "1");

  // The event button "Wenn 0" of module 3 hands event 7 to the action editor.
  w.pick(3);
  EXPECT_EQ(child<QLabel>(&w, "Label9")->text(), QStringLiteral("AKTIV"));
  QString editorTitle;
  whenModal([&editorTitle](QWidget* editor) {
    editorTitle = editor->windowTitle();
    editor->close();
  });
  child<QPushButton>(&w, "Command2_1")->click();
  EXPECT_EQ(run.ctx.handOver.actionEditor.mode, "logic");
  EXPECT_EQ(run.ctx.handOver.actionEditor.currentLogicEvent, 7);
  EXPECT_EQ(editorTitle, QStringLiteral("Funktionen, wenn Verknüpfungsergebnis für «Licht» = «0» ist"));

  // Time entry: 1 h 5 min on the repeat time 1; "OK" with zeros on a wait time writes its word.
  w.openTimeEntry(1, Qt::LeftButton);
  EXPECT_FALSE(child<QListWidget>(&w, "List1")->isEnabled());
  child<ui::UpDown>(&w, "UpDown_Std")->setValue(1);
  child<ui::UpDown>(&w, "UpDown_Min")->setValue(5);
  EXPECT_EQ(child<QLineEdit>(&w, "TextBox_Min")->text(), QStringLiteral("5"));
  EXPECT_TRUE(child<QLineEdit>(&w, "TextBox_Min")->isReadOnly());
  w.timeEntryOk();
  EXPECT_EQ(child<QLineEdit>(&w, "Text10_1")->text(), QStringLiteral("01h05m00s"));
  EXPECT_TRUE(child<QListWidget>(&w, "List1")->isEnabled());
  run.fake.expectBox("Keine Funktion, bitte die andere Maustaste benutzen.");
  w.openTimeEntry(0, Qt::RightButton);
  EXPECT_FALSE(child<QGroupBox>(&w, "Frame13")->isVisible());

  // The result acts on its own input: closing reports it and closes.
  m.actions.logic.regSwitch.set(6, 42, 0, 2);
  run.fake.expectBox("Zirkelbezug!");
  child<QPushButton>(&w, "Command1")->click();
  EXPECT_EQ(w.result(), QDialog::Accepted);
  EXPECT_EQ(m.functions.logicRepeatTime1[3], "01.05.00");
  run.fake.verifyAllShown();
}

TEST(LogicFenster, DescriptionRuleAndDeletion) {
  MemorySettingsStore store;
  ProgramRun run(store);
  Model& m = run.ctx.model();
  m.functions.logicActive[5] = "1";
  m.functions.logicActive[9] = "1";
  m.actions.logic.timer.set(10, 1, 0, 2);
  m.actions.logic.timer.set(12, 1, 0, 2);

  ui::Logic_Fenster w(run.ctx);
  run.fake.expectBox("Logikmodul L05: Das Feld");
  child<QPushButton>(&w, "Command1")->click();
  EXPECT_EQ(w.result(), 0);
  EXPECT_EQ(w.shownModule(), 5);
  EXPECT_EQ(child<QPushButton>(&w, "Command2_0")->text(), QStringLiteral("Verwendet: T"));
  EXPECT_TRUE(child<QLineEdit>(&w, "Text1")->font().bold());

  // Typing renames the entry at once but reaches the model only with the next store.
  auto* description = child<QLineEdit>(&w, "Text1");
  EXPECT_TRUE(description->styleSheet().contains(QStringLiteral("255, 255, 0")));
  description->insert(QStringLiteral("K"));
  EXPECT_EQ(child<QListWidget>(&w, "List1")->item(5)->text(), QStringLiteral("05: K"));
  EXPECT_EQ(m.functions.logicDescription[5], "");
  EXPECT_TRUE(description->styleSheet().isEmpty());
  description->setText(QString());

  run.fake.expectBox("Aktuelle Logikfunktion l\xF6schen?", MsgResult::Yes);
  child<QPushButton>(&w, "Command12")->click();
  EXPECT_EQ(m.functions.logicActive[5], "0");
  EXPECT_EQ(m.actions.logic.timer.get(10, 1), 0);
  EXPECT_EQ(m.actions.logic.timer.get(12, 1), 2);
  EXPECT_EQ(child<QPushButton>(&w, "Command2_0")->text(), QStringLiteral("Funktion leer"));
  EXPECT_FALSE(child<QLineEdit>(&w, "Text1")->font().bold());

  // Moving the list's selection by the keys picks the module as a click does.
  child<QListWidget>(&w, "List1")->setCurrentRow(9);
  EXPECT_EQ(w.shownModule(), 9);
  EXPECT_EQ(child<QLabel>(&w, "Label5")->text(), QStringLiteral("Logikmodul L09"));

  // Copy module 6's "Wenn 1" and paste it onto module 9's "Wenn 0".
  w.pick(6);
  w.contextCommand(0, 1);
  w.pick(9);
  w.contextCommand(1, 2);
  EXPECT_EQ(m.actions.logic.timer.get(19, 1), 2);
  run.fake.verifyAllShown();
}

namespace {

// Presses and releases the left mouse button on the check box of entry `row`, as a click on it does.
void clickCheckBox(QListWidget* list, int row) {
  const QRect r = list->visualItemRect(list->item(row));
  const QStyle* style = list->style();
  const int x = r.left() + style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1 +
                style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, list) / 2;
  const QPointF at(x, r.center().y());
  const QPointF global = list->viewport()->mapToGlobal(at);
  QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(list->viewport(), &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(list->viewport(), &release);
}

}  // namespace

// A click on the check box of another entry picks that entry, as a click on the entry does: its tick reaches
// the model at "Schliessen" in each window whose list has check boxes.
TEST(ModuleCheckLists, ATickOnAnotherEntryIsKept) {
  struct Case {
    const char* window;
    std::function<TextRef(Model&)> description, active;
  };
  const Case cases[] = {
      {"Logic_Fenster", [](Model& m) { return m.functions.logicDescription[5]; },
       [](Model& m) { return m.functions.logicActive[5]; }},
      {"Funktionsmodule", [](Model& m) { return m.functions.functionModuleDescription[5]; },
       [](Model& m) { return m.functions.functionModuleActive[5]; }},
      {"Wetterlogik", [](Model& m) { return m.functions.weatherDescription[5]; },
       [](Model& m) { return m.functions.weatherEnabledText[5]; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    MemorySettingsStore store;
    ProgramRun run(store);
    Model& m = run.ctx.model();
    c.description(m) = "Fenster";
    int shownRow = -1;
    Qt::CheckState tick = Qt::Unchecked;
    whenModal([&](QWidget* w) {
      auto* list = child<QListWidget>(w, "List1");
      clickCheckBox(list, 5);
      shownRow = list->currentRow();
      tick = list->item(5)->checkState();
      child<QPushButton>(w, "Command1")->click();
    });
    ASSERT_TRUE(run.ctx.openWindow(c.window, nullptr));
    EXPECT_EQ(tick, Qt::Checked);
    EXPECT_EQ(shownRow, 5);
    EXPECT_EQ(std::string(c.active(m)), "1");
  }
}

// The right mouse button on a wait or repeat time only names the other button; no edit menu follows.
TEST(LogicFenster, RightButtonOnATimeShowsOnlyTheHint) {
  MemorySettingsStore store;
  ProgramRun run(store);
  ui::Logic_Fenster w(run.ctx);
  w.show();
  child<QListWidget>(&w, "List1")->item(0)->setCheckState(Qt::Checked);
  auto* time = child<QLineEdit>(&w, "Text10_0");
  ASSERT_TRUE(time->isEnabled());
  const QPointF at(5, 5);
  QMouseEvent press(QEvent::MouseButtonPress, at, time->mapToGlobal(at), Qt::RightButton, Qt::RightButton,
                    Qt::NoModifier);
  run.fake.expectBox("Keine Funktion, bitte die andere Maustaste benutzen.");
  QApplication::sendEvent(time, &press);
  QContextMenuEvent menu(QContextMenuEvent::Mouse, at.toPoint(), time->mapToGlobal(at.toPoint()));
  QApplication::sendEvent(time, &menu);
  QWidget* popup = QApplication::activePopupWidget();
  EXPECT_EQ(popup, nullptr);
  if (popup) popup->close();
}

// The close box closes as "Schliessen" does: an active module without a description keeps the window open,
// and the description typed last is stored, not dropped. While the time entry is open "Schliessen" cannot be
// clicked, and the close box does nothing either.
TEST(ModuleWindows, TheCloseBoxClosesAsSchliessenDoes) {
  struct Case {
    const char* window;
    std::function<std::unique_ptr<QDialog>(ui::AppContext&)> open;
    const char* refusal;
    std::function<TextRef(Model&)> description;
  };
  const Case cases[] = {
      {"Logic_Fenster", [](ui::AppContext& c) { return std::make_unique<ui::Logic_Fenster>(c); },
       "Logikmodul L03: Das Feld", [](Model& m) { return m.functions.logicDescription[3]; }},
      {"Funktionsmodule", [](ui::AppContext& c) { return std::make_unique<ui::Funktionsmodule>(c); },
       "Funktionsmodul F03: Das Feld", [](Model& m) { return m.functions.functionModuleDescription[3]; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    MemorySettingsStore store;
    ProgramRun run(store);
    Model& m = run.ctx.model();
    std::unique_ptr<QDialog> w = c.open(run.ctx);
    w->show();
    clickCheckBox(child<QListWidget>(w.get(), "List1"), 3);
    if (auto* logic = qobject_cast<ui::Logic_Fenster*>(w.get())) {
      logic->openTimeEntry(0, Qt::LeftButton);
      EXPECT_FALSE(w->close());
      logic->timeEntryCancel();
    }
    run.fake.expectBox(c.refusal);
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());
    child<QLineEdit>(w.get(), "Text1")->setText(QStringLiteral("Licht"));
    EXPECT_TRUE(w->close());
    EXPECT_EQ(std::string(c.description(m)), "Licht");
    run.fake.verifyAllShown();
  }
}
