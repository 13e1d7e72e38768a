// The function module window offscreen: the layout follows activity, type and enable mode, picking stores
// the module shown, a function hands its event to the action editor, deletion resets the module, and closing
// enforces the description rule.
#include "logic/funktionsmodule.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "climate/up_down.h"
#include "model/model.h"
#include "shell_fixture.h"

using namespace zav;
using namespace zav::test;

// Module 4 is set up active with type 16 and enable mode 2, and module 12 active without a
// description; the steps run in order on one window, each relying on the state the previous one
// left.
TEST(FunktionsmoduleWindow, LayoutHandOverDeletionAndClose) {
  MemorySettingsStore store;
  ProgramRun run(store);
  Model& m = run.ctx.model();
  ASSERT_TRUE(run.ctx.hasWindow("Funktionsmodule"));
  FunctionsData& f = m.functions;
  f.functionModuleActive[4] = "1";
  f.functionModuleDescription[4] = "Szenen";
  f.functionModuleType[4] = "16";
  f.functionModuleEnableMode[4] = "2";
  f.functionModuleActive[12] = "1";
  // A timer entry on slot 4 * 7 + 5 gives the deletion something to reset; the hand-over below
  // uses the same module * 7 + function numbering.
  m.actions.functionModules.timer.set(4 * 7 + 5, 3, 0, 1);

  ui::Funktionsmodule w(run.ctx);
  // Merely constructing the window is expected to mark the project modified.
  EXPECT_EQ(m.project.modified, 1);
  // Seventeen types, so the stored type 16 is the last entry.
  ASSERT_EQ(child<QComboBox>(&w, "Combo5")->count(), 17);
  EXPECT_EQ(child<QLabel>(&w, "Label9")->text(), QStringLiteral("---"));
  EXPECT_FALSE(child<QPushButton>(&w, "Command2_0")->isEnabled());
  EXPECT_FALSE(child<QComboBox>(&w, "Combo5")->isEnabled());

  w.pick(4);
  EXPECT_EQ(child<QLabel>(&w, "Label9")->text(), QStringLiteral("AKTIV"));
  for (int n = 0; n < 5; ++n) EXPECT_TRUE(child<QPushButton>(&w, QStringLiteral("Command2_%1").arg(n).toLatin1())->isEnabled());
  EXPECT_FALSE(child<QGroupBox>(&w, "Frame3")->isHidden());
  EXPECT_FALSE(child<QComboBox>(&w, "Combo4")->isHidden());
  EXPECT_EQ(child<QLabel>(&w, "Label17_4")->text(), QStringLiteral("Langdruck führt nach x Sekunden F4 aus"));
  EXPECT_EQ(child<QPushButton>(&w, "Command2_5")->text(), QStringLiteral("Verwendet: T"));
  EXPECT_TRUE(child<QPlainTextEdit>(&w, "Text2")->toPlainText().startsWith(QStringLiteral("Typ 16")));
  for (int k = 0; k < 4; ++k) EXPECT_FALSE(child<QFrame>(&w, QStringLiteral("Line1_%1").arg(k).toLatin1())->isHidden());
  EXPECT_EQ(child<QLineEdit>(&w, "Text10")->text(), QStringLiteral("3"));
  // One step of the spin control raises the shown seconds from 3 to 4.
  child<ui::UpDown>(&w, "UpDown_Sek")->stepUp();
  EXPECT_EQ(child<QLineEdit>(&w, "Text10")->text(), QStringLiteral("4"));

  // Type 09 and "«Trigger» immer zulassen" hide the select frame, the long press and the enable inputs.
  auto* type = child<QComboBox>(&w, "Combo5");
  type->setCurrentIndex(9);
  // setCurrentIndex does not emit activated, so the signal the window reacts to is sent by hand
  // with the same index.
  emit type->activated(9);
  EXPECT_EQ(f.functionModuleType[4], "9");
  EXPECT_TRUE(child<QGroupBox>(&w, "Frame3")->isHidden());
  EXPECT_TRUE(child<QPushButton>(&w, "Command2_5")->isHidden());
  child<QRadioButton>(&w, "Option1_0")->click();
  EXPECT_EQ(f.functionModuleEnableMode[4], "0");
  EXPECT_TRUE(child<QComboBox>(&w, "Combo3")->isHidden());
  for (int k = 0; k < 4; ++k) EXPECT_TRUE(child<QFrame>(&w, QStringLiteral("Line1_%1").arg(k).toLatin1())->isHidden());

  // The action editor opens modal and blocks the click, so the hook that closes it must be armed
  // before the click or the click never returns.
  whenModal([](QWidget* editor) { editor->close(); });
  child<QPushButton>(&w, "Command2_3")->click();
  EXPECT_EQ(run.ctx.handOver.actionEditor.mode, "template");
  EXPECT_EQ(run.ctx.handOver.actionEditor.currentFunctionModuleEvent, 4 * 7 + 3);
  EXPECT_EQ(run.ctx.handOver.actionEditor.title, "Funktionsmodul \"Szenen\", Funktion F3");

  // The confirmation is answered Yes, so the module's fields and its timer entry are cleared.
  run.fake.expectBox("Aktuelles Funktionsmodul l\xF6schen?", MsgResult::Yes);
  child<QPushButton>(&w, "Command12")->click();
  EXPECT_EQ(f.functionModuleActive[4], "0");
  EXPECT_EQ(f.functionModuleType[4], "0");
  EXPECT_EQ(m.actions.functionModules.timer.get(4 * 7 + 5, 3), 0);
  EXPECT_EQ(child<QLabel>(&w, "Label9")->text(), QStringLiteral("---"));

  // Module 12 is active with no description, so the first close is refused with this box, leaves
  // the result at 0 and shows module 12; once a description is typed the close is accepted and
  // stores it.
  run.fake.expectBox("Funktionsmodul F12: Das Feld");
  child<QPushButton>(&w, "Command1")->click();
  EXPECT_EQ(w.result(), 0);
  EXPECT_EQ(w.shownModule(), 12);
  child<QLineEdit>(&w, "Text1")->setText(QStringLiteral("Licht"));
  child<QPushButton>(&w, "Command1")->click();
  EXPECT_EQ(w.result(), QDialog::Accepted);
  EXPECT_EQ(f.functionModuleDescription[12], "Licht");
  // Fails if any expected box was never shown.
  run.fake.verifyAllShown();
}
