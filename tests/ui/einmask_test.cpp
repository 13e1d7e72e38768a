// The legacy input mask offscreen: opening marks linked groups, group changes
// store descriptions, deleting an input, the multi-sender rows, the type
// buttons and the keys of the picture.
#include "legacy/einmask.h"

#include <QApplication>
#include <QMouseEvent>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "legacy/legacy_inputs.h"
#include "legacy/pickers.h"
#include "model/model.h"
#include "shell_fixture.h"

using namespace zav;
using namespace zav::test;

namespace {
template <class T> T *el(QWidget *w, const char *name, int i) {
  return child<T>(w, QStringLiteral("%1_%2")
                         .arg(QLatin1String(name))
                         .arg(i)
                         .toUtf8()
                         .constData());
}
} // namespace

TEST(Einmask, GroupsMarksAndDeletion) {
  MemorySettingsStore store;
  ProgramRun run(store);
  Model &m = run.ctx.model();
  ASSERT_TRUE(run.ctx.hasWindow("Einmask"));
  m.project.modified = 0;
  m.actions.keys.dimmer.set(LegacyEvent(3, 2, 1), 7, 3, 1);
  m.inputs.legacyInputText[3 * 16 + 2] = "Bad";
  m.inputs.legacyKeyText[LegacyEvent(3, 2, 0)] = "Licht";
  m.inputs.inputThermoFlag[7 * 16 + 4] = 1;

  ui::Einmask w(run.ctx);
  EXPECT_EQ(m.project.modified, 1);
  EXPECT_EQ(el<QLabel>(&w, "E0", 15)->text(), QStringLiteral("I15"));
  EXPECT_TRUE(el<QRadioButton>(&w, "Grp", 3)->font().bold());
  EXPECT_FALSE(el<QRadioButton>(&w, "Grp", 2)->font().bold());

  el<QRadioButton>(&w, "Grp", 3)->click();
  EXPECT_EQ(el<QLineEdit>(&w, "Etxt", 2)->text(), QStringLiteral("Bad"));
  el<QLineEdit>(&w, "Etxt", 0)->setText(QStringLiteral("Flur"));
  el<QRadioButton>(&w, "Grp", 7)->click();
  EXPECT_EQ(m.inputs.legacyInputText[48], "Flur");
  EXPECT_TRUE(el<QCheckBox>(&w, "Check1", 4)->isChecked());
  el<QRadioButton>(&w, "Grp", 3)->click();

  w.focusRow(2);
  EXPECT_EQ(el<QLineEdit>(&w, "Stxt", 0)->text(), QStringLiteral("Licht"));
  EXPECT_TRUE(el<QLabel>(&w, "E0", 2)->font().bold());
  run.fake.expectBox("Ausf\xFChren?", MsgResult::No);
  el<QPushButton>(&w, "Delete", 2)->click();
  EXPECT_EQ(m.inputs.legacyInputText[50], "Bad");
  run.fake.expectBox("Ausf\xFChren?", MsgResult::Yes);
  el<QPushButton>(&w, "Delete", 2)->click();
  EXPECT_EQ(m.inputs.legacyInputText[50], "");
  EXPECT_EQ(m.inputs.legacyKeyText[LegacyEvent(3, 2, 0)], "");
  EXPECT_EQ(m.inputs.eventLedSource[LegacyEvent(3, 2, 1)], kLedAlwaysOff);
  EXPECT_FALSE(el<QLabel>(&w, "E0", 2)->font().bold());
  EXPECT_FALSE(el<QRadioButton>(&w, "Grp", 3)->font().bold());
}

TEST(Einmask, TypesMultiSenderAndKeys) {
  MemorySettingsStore store;
  ProgramRun run(store);
  Model &m = run.ctx.model();
  for (int k = 0; k < 6; ++k)
    m.inputs.inputButtonType[static_cast<std::size_t>(20 + k)] =
        static_cast<std::int16_t>(70 + k);
  m.inputs.inputThermoFlag[21] = 1;
  m.inputs.eventLedSource[LegacyEvent(1, 0, 0)] =
      900; // a newer code: shown as no entry

  ui::Einmask w(run.ctx);
  el<QRadioButton>(&w, "Grp", 1)->click();
  w.focusRow(0);
  EXPECT_EQ(el<QComboBox>(&w, "Combo_LED", 0)->currentIndex(), -1);
  EXPECT_EQ(m.inputs.inputThermoFlag[21], 0);
  EXPECT_GT(el<QLineEdit>(&w, "Etxt", 5)->width(),
            el<QLineEdit>(&w, "Etxt", 0)->width());

  // A second multi-sender is refused and the input keeps its type.
  run.fake.expectBox("Bildinformation", MsgResult::Ok);
  run.fake.expectBox("Es ist bereits ein Mehrfachsender ab I20 definiert.");
  el<QPushButton>(&w, "Auswahl", 7)->click();
  EXPECT_EQ(m.inputs.inputButtonType[16], 5);

  // The universal type shows the function buttons; the key's function hands
  // over its event and title.
  el<QPushButton>(&w, "Auswahl", 9)->click();
  EXPECT_EQ(m.inputs.inputButtonType[16], 9);
  el<QLineEdit>(&w, "Etxt", 0)->setText(QStringLiteral("Eingang"));
  m.inputs.legacyKeyText[LegacyEvent(1, 0, 2)] = "Licht";
  whenModal([](QWidget *editor) { editor->close(); });
  el<QPushButton>(&w, "Switch", 2)->click();
  EXPECT_EQ(run.ctx.handOver.actionEditor.currentKeyEvent,
            LegacyEvent(1, 0, 2));
  EXPECT_EQ(run.ctx.handOver.actionEditor.title, "Eingang - Licht");

  // Choosing an LED entry stores its index.
  QComboBox *led = el<QComboBox>(&w, "Combo_LED", 1);
  led->setCurrentIndex(641);
  emit led->activated(641);
  EXPECT_EQ(m.inputs.eventLedSource[LegacyEvent(1, 0, 1)], 641);

  // "IR-Sender löschen" turns the six addresses into type 2.
  w.focusRow(4);
  run.fake.expectBox("Mehrfachsender l\xF6schen?", MsgResult::Yes);
  child<QPushButton>(&w, "Command1")->click();
  EXPECT_EQ(m.inputs.inputButtonType[25], 2);
  child<QPushButton>(&w, "close")->click();
  EXPECT_EQ(w.result(), QDialog::Accepted);
}

TEST(Einmask, PickersFrameTheCurrentTypeAndReturnTheClickedOne) {
  MemorySettingsStore store;
  ProgramRun run(store);
  Model &m = run.ctx.model();
  ui::Einmask w(run.ctx);
  w.focusRow(0);
  // The first picker for an input of type 5: its frame drawn; a click picks
  // type 22.
  whenModal([](QWidget *picker) {
    EXPECT_EQ(picker->objectName(), QStringLiteral("Auswahl_Taster"));
    EXPECT_TRUE(static_cast<ui::ButtonPicker *>(picker)->framed(5));
    QWidget *pic = child<QWidget>(picker, "Tasterbild_22");
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5),
                      Qt::LeftButton, Qt::LeftButton, {});
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5),
                        QPointF(5, 5), Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(pic, &press);
    QApplication::sendEvent(pic, &release);
  });
  el<QPushButton>(&w, "Auswahl", 10)->click();
  EXPECT_EQ(m.inputs.inputButtonType[0], 22);
  // The second picker draws no frame for type 22 and "&Schliessen" keeps the
  // type.
  whenModal([](QWidget *picker) {
    for (int i = 0; i < 16; ++i)
      EXPECT_FALSE(static_cast<ui::ButtonPicker *>(picker)->framed(i));
    child<QPushButton>(picker, "Exit")->click();
  });
  el<QPushButton>(&w, "Auswahl", 11)->click();
  EXPECT_EQ(m.inputs.inputButtonType[0], 22);
}
