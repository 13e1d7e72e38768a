// The legacy input mask offscreen: opening marks linked groups, group changes
// store descriptions, deleting an input, the multi-sender rows, the type
// buttons and the keys of the picture.
#include "legacy/einmask.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "legacy/button_pictures.h"
#include "legacy/legacy_inputs.h"
#include "legacy/pickers.h"
#include "model/model.h"
#include "platform/encoding.h"
#include "shell_fixture.h"
#include "text.h"
#include "ui/text_fits.h"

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

// The six addresses of an infrared multi-sender from `base` on.
void placeMultiSender(Model &m, int base) {
  for (int k = 0; k < 6; ++k)
    m.inputs.inputButtonType[static_cast<std::size_t>(base + k)] =
        static_cast<std::int16_t>(70 + k);
}
} // namespace

TEST(Einmask, LedBoxesShowNoEntryBeforeARowHasTheFocus) {
  MemorySettingsStore store;
  ProgramRun run(store);
  ui::Einmask w(run.ctx);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(el<QComboBox>(&w, "Combo_LED", k)->currentIndex(), -1) << k;
    EXPECT_GT(el<QComboBox>(&w, "Combo_LED", k)->count(), 0) << k;
  }
}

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
  EXPECT_EQ(run.fake.shown.back().title, ansi("Warnung vor dem Löschen"));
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
  placeMultiSender(m, 20);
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
    // A press dragged off a picture picks nothing.
    QWidget *off = child<QWidget>(picker, "Tasterbild_12");
    QMouseEvent down(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5),
                     Qt::LeftButton, Qt::LeftButton, {});
    QMouseEvent away(QEvent::MouseButtonRelease, QPointF(-40, 5),
                     QPointF(-40, 5), Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(off, &down);
    EXPECT_TRUE(static_cast<ui::ButtonPicker *>(picker)->framed(12));
    QApplication::sendEvent(off, &away);
    EXPECT_FALSE(static_cast<ui::ButtonPicker *>(picker)->framed(12));
    EXPECT_TRUE(picker->isVisible());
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

namespace {
void mouseOver(QWidget *w, QPointF at, QEvent::Type type = QEvent::MouseMove) {
  QMouseEvent e(type, at, w->mapToGlobal(at),
                type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}
} // namespace

TEST(Einmask, PictureKeysOpenFromTheLastMousePosition) {
  MemorySettingsStore store;
  ProgramRun run(store);
  Model &m = run.ctx.model();
  m.inputs.inputButtonType[0] = 2; // four keys without LED
  m.inputs.legacyKeyText[LegacyEvent(0, 0, 2)] = "Licht";
  m.inputs.eventLedSource[LegacyEvent(0, 0, 0)] = 517;
  std::vector<int> opened;
  run.ctx.registerWindow("Actmask_universal", [&](ui::AppContext &c, QWidget *) {
    opened.push_back(c.handOver.actionEditor.currentKeyEvent);
  });
  ui::Einmask w(run.ctx);
  w.focusRow(0);
  QWidget *picture = child<QWidget>(&w, "Image1");
  EXPECT_EQ(picture->toolTip(),
            QStringLiteral("Taste klicken, um die Schalt- und "
                           "Dimmfunktionen definieren zu können"));
  EXPECT_EQ(w.pictureShown(), 2);

  // A click before any mouse move hits nothing.
  mouseOver(picture, {1, 1}, QEvent::MouseButtonRelease);
  EXPECT_TRUE(opened.empty());
  // The strip between the keys hits nothing; the upper right key is key 2.
  mouseOver(picture, {1100 / 15.0, 800 / 15.0});
  mouseOver(picture, {1100 / 15.0, 800 / 15.0}, QEvent::MouseButtonRelease);
  EXPECT_TRUE(opened.empty());
  mouseOver(picture, {1500 / 15.0, 600 / 15.0});
  EXPECT_EQ(child<QLineEdit>(&w, "Text1")->text(), QStringLiteral("1500"));
  EXPECT_EQ(child<QLineEdit>(&w, "Text2")->text(), QStringLiteral("600"));
  EXPECT_EQ(child<QLineEdit>(&w, "Text3")->text(), QStringLiteral("2"));
  mouseOver(picture, {1500 / 15.0, 600 / 15.0}, QEvent::MouseButtonRelease);
  EXPECT_EQ(opened, std::vector<int>{LegacyEvent(0, 0, 2)});

  // The read-out of the first LED box.
  QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
  w.focusRow(0);
  QApplication::sendEvent(child<QLineEdit>(&w, "Text1"), &focus);
  EXPECT_EQ(child<QLineEdit>(&w, "Text1")->text(), QStringLiteral("517"));

  // Picture 8: the screw terminals, with lines from the boxes to them.
  el<QPushButton>(&w, "Auswahl", 8)->click();
  EXPECT_EQ(w.pictureShown(), 8);
  EXPECT_EQ(picture->toolTip(),
            QStringLiteral("Schraubklemme klicken, um die Schalt- und "
                           "Dimmfunktionen definieren zu können"));
  EXPECT_EQ(w.connectorLines().size(), 5u);
  mouseOver(picture, {435 / 15.0, 735 / 15.0});
  mouseOver(picture, {435 / 15.0, 735 / 15.0}, QEvent::MouseButtonRelease);
  EXPECT_EQ(opened.back(), LegacyEvent(0, 0, 3));
  el<QPushButton>(&w, "Auswahl", 6)->click();
  EXPECT_TRUE(picture->toolTip().isEmpty());
  EXPECT_TRUE(w.connectorLines().empty());
}

TEST(Einmask, MultiSenderPictureShowsTheCurrentAddressAndMovesToAnother) {
  MemorySettingsStore store;
  ProgramRun run(store);
  Model &m = run.ctx.model();
  placeMultiSender(m, 35); // rows 3..8 of group 2
  int opened = 0;
  run.ctx.registerWindow("Actmask_universal",
                         [&](ui::AppContext &, QWidget *) { ++opened; });
  ui::Einmask w(run.ctx);
  el<QRadioButton>(&w, "Grp", 2)->click();
  w.focusRow(3);
  EXPECT_EQ(w.pictureShown(), 7);
  EXPECT_EQ(w.connectorLines().size(), 4u);
  EXPECT_EQ(w.connectorLines()[0].to, (TwipPlace{3600, 840}));
  QWidget *picture = child<QWidget>(&w, "Image1");
  // A key of the zone of type 72 moves to that address first.
  mouseOver(picture, {750 / 15.0, 870 / 15.0});
  mouseOver(picture, {750 / 15.0, 870 / 15.0}, QEvent::MouseButtonRelease);
  EXPECT_EQ(w.currentRow(), 5);
  EXPECT_EQ(opened, 0);
  mouseOver(picture, {750 / 15.0, 870 / 15.0}, QEvent::MouseButtonRelease);
  EXPECT_EQ(opened, 1);
}

// At the mask's size every text on a picture is readable and lies within its key: the multi-sender names
// its 23 keys (letters, OFF and the rockers 1 to 8) as the other pictures do, not in letters a third smaller.
TEST(Einmask, PictureTextsAreReadableAndFitTheirKeys) {
  for (int picture = 0; picture <= 50; ++picture) {
    SCOPED_TRACE(picture);
    for (const ui::PictureLabel &l : ui::PictureLabels(picture)) {
      EXPECT_GE(l.letters / 15.0, ui::kSmallestLabelPixels) << l.text.toStdString();
      QFont f = QApplication::font();
      f.setPixelSize(static_cast<int>(l.letters));
      f.setBold(true);
      const QRectF ink = QFontMetricsF(f).tightBoundingRect(l.text);
      EXPECT_LE(ink.width(), l.room.width()) << l.text.toStdString();
      EXPECT_LE(ink.height(), l.room.height()) << l.text.toStdString();
    }
  }
  QStringList names;
  for (const ui::PictureLabel &l : ui::PictureLabels(7))
    names << l.text;
  EXPECT_EQ(names.join(QLatin1Char(' ')),
            QStringLiteral("A B C OFF 1 2 3 4 5 6 7 8 D E F"));
}

TEST(Einmask, HeadingsAndTypeButtonsExplainThemselves) {
  MemorySettingsStore store;
  ProgramRun run(store);
  ui::Einmask w(run.ctx);
  EXPECT_EQ(el<QLineEdit>(&w, "Text5", 0)->toolTip(),
            QStringLiteral("Nummer der ZAVin-Baugruppe"));
  EXPECT_EQ(el<QLineEdit>(&w, "Text5", 2)->toolTip(),
            QStringLiteral("Wenn aktiviert: Eingang 1 wird ca. alle 50 "
                           "Sekunden abgefragt, damit auch Thermostaten "
                           "zuverlässig schalten"));
  EXPECT_EQ(el<QLineEdit>(&w, "Text5", 3)->toolTip(),
            QStringLiteral("Löscht alle Texte und Funktionen dieser "
                           "ZAVin-Baugruppe"));
  EXPECT_EQ(el<QPushButton>(&w, "Auswahl", 10)->toolTip(),
            QStringLiteral("Verschiedene Taster oder Beo4 auswählen"));
}

// "Konvertier-Hilfe" shows the help over the whole of "Funktionen bestimmen": none of its controls peeps out
// below the help, and the help's texts show whole.
TEST(Einmask, TheConversionHelpCoversTheWholeFunctionFrame) {
  MemorySettingsStore store;
  ProgramRun run(store);
  ui::Einmask w(run.ctx);
  w.show();
  child<QPushButton>(&w, "Command2")->click();
  QApplication::processEvents();
  auto *help = child<QGroupBox>(&w, "Frame6");
  ASSERT_TRUE(help->isVisible());
  EXPECT_TRUE(help->geometry().contains(child<QGroupBox>(&w, "Frame3")->geometry()));
  std::string detail;
  for (QWidget *c : help->findChildren<QWidget *>())
    EXPECT_TRUE(TextFits(c, detail)) << detail;
}

TEST(Einmask, EnterMovesOnToTheNextKeyBoxOnly) {
  MemorySettingsStore store;
  ProgramRun run(store);
  Model &m = run.ctx.model();
  m.inputs.inputButtonType[0] = 32; // keys 0, 2 and 3: box 1 hidden
  ui::Einmask w(run.ctx);
  w.show();
  w.activateWindow();
  QApplication::setActiveWindow(&w);
  auto enter = [](QWidget *t) {
    QKeyEvent e(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(t, &e);
  };
  el<QLineEdit>(&w, "Etxt", 0)->setFocus();
  enter(el<QLineEdit>(&w, "Etxt", 0));
  EXPECT_TRUE(el<QLineEdit>(&w, "Stxt", 0)->hasFocus());
  el<QLineEdit>(&w, "Stxt", 0)->setText(QStringLiteral("Licht"));
  enter(el<QLineEdit>(&w, "Stxt", 0)); // box 1 is hidden: back to the input
  EXPECT_TRUE(el<QLineEdit>(&w, "Etxt", 0)->hasFocus());
  EXPECT_EQ(m.inputs.legacyKeyText[LegacyEvent(0, 0, 0)], "Licht");
}

// Older files hold descriptions and key texts longer than the 50 characters the
// boxes take of typing: the mask shows them whole and never cuts them in the
// model, whether it opens, changes the group or leaves a key box.
TEST(Einmask, LongTextsOfAnOlderFileStayWhole) {
  MemorySettingsStore store;
  ProgramRun run(store);
  Model &m = run.ctx.model();
  const std::string description =
      "Wohnzimmer links neben der Terrassentuer, 1. Stock West";
  const std::string key(60, 'k');
  m.inputs.legacyInputText[0] = description;
  m.inputs.legacyInputText[2 * 16 + 1] = description + " 2";
  m.inputs.legacyKeyText[LegacyEvent(0, 0, 2)] = key;
  m.inputs.inputButtonType[0] = 32; // key box 2 shown

  ui::Einmask w(run.ctx);
  w.show();
  w.activateWindow();
  QApplication::setActiveWindow(&w);
  EXPECT_EQ(m.inputs.legacyInputText[0], description);
  EXPECT_EQ(ui::fromQs(el<QLineEdit>(&w, "Etxt", 0)->text()), description);

  el<QLineEdit>(&w, "Etxt", 0)->setFocus();
  EXPECT_EQ(ui::fromQs(el<QLineEdit>(&w, "Stxt", 2)->text()), key);
  el<QLineEdit>(&w, "Stxt", 2)->setFocus();
  el<QLineEdit>(&w, "Etxt", 1)->setFocus(); // leaves the key box
  EXPECT_EQ(m.inputs.legacyKeyText[LegacyEvent(0, 0, 2)], key);

  el<QRadioButton>(&w, "Grp", 2)->click();
  EXPECT_EQ(m.inputs.legacyInputText[0], description);
  EXPECT_EQ(ui::fromQs(el<QLineEdit>(&w, "Etxt", 1)->text()), description + " 2");
  el<QRadioButton>(&w, "Grp", 0)->click();
  EXPECT_EQ(m.inputs.legacyInputText[2 * 16 + 1], description + " 2");

  // A box holding a longer text types nothing more, wherever the caret stands, also after a deletion that
  // leaves 50 characters or more; deleting works, and below 50 typing fills the box up to 50.
  el<QLineEdit>(&w, "Etxt", 0)->setFocus(); // the keys of input 0
  QLineEdit *keyBox = el<QLineEdit>(&w, "Stxt", 2);
  ASSERT_EQ(ui::fromQs(keyBox->text()), key);
  keyBox->setFocus();
  keyBox->end(false);
  QTest::keyClicks(keyBox, QStringLiteral("yz"));
  keyBox->home(false);
  QTest::keyClicks(keyBox, QStringLiteral("y"));
  EXPECT_EQ(ui::fromQs(keyBox->text()), key);
  keyBox->end(false);
  QTest::keyClick(keyBox, Qt::Key_Backspace);
  QTest::keyClicks(keyBox, QStringLiteral("y"));
  EXPECT_EQ(ui::fromQs(keyBox->text()), std::string(59, 'k'));
  for (int i = 0; i < 10; ++i) QTest::keyClick(keyBox, Qt::Key_Backspace);
  QTest::keyClicks(keyBox, QStringLiteral("xyz"));
  EXPECT_EQ(ui::fromQs(keyBox->text()), std::string(49, 'k') + "x");
  for (int i = 0; i < 3; ++i) QTest::keyClick(keyBox, Qt::Key_Backspace);
  keyBox->insert(QStringLiteral("abcdef")); // as pasted: what fits
  EXPECT_EQ(ui::fromQs(keyBox->text()), std::string(47, 'k') + "abc");
  keyBox->insert(QStringLiteral("d"));
  QTest::keyClicks(keyBox, QStringLiteral("xyz"));
  EXPECT_EQ(ui::fromQs(keyBox->text()), std::string(47, 'k') + "abc");
  keyBox->setCursorPosition(47);
  keyBox->insert(QStringLiteral("d"));
  EXPECT_EQ(ui::fromQs(keyBox->text()), std::string(47, 'k') + "abc");
  QTest::keyClick(keyBox, Qt::Key_Backspace);
  keyBox->end(false);
  QTest::keyClicks(keyBox, QStringLiteral("x"));
  EXPECT_EQ(ui::fromQs(keyBox->text()), std::string(46, 'k') + "abcx");
  el<QLineEdit>(&w, "Etxt", 1)->setFocus(); // leaves the key box
  EXPECT_EQ(m.inputs.legacyKeyText[LegacyEvent(0, 0, 2)], std::string(46, 'k') + "abcx");

  // Typing still stops at 50 characters, in a description and in a key box.
  for (QLineEdit *t : {el<QLineEdit>(&w, "Etxt", 3), el<QLineEdit>(&w, "Stxt", 2)}) {
    t->setFocus();
    t->selectAll();
    QTest::keyClicks(t, QString(60, QLatin1Char('x')));
    EXPECT_EQ(t->text().size(), 50) << t->objectName().toStdString();
  }
  EXPECT_EQ(m.inputs.legacyInputText[3], std::string(50, 'x'));
}
