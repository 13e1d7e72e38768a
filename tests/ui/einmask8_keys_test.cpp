// The key settings of the input editor Einmask8, offscreen: key selection and the action editor, LED feedback,
// LED look, app properties, the key clipboard, key tests against master-sim and the temperature sensor.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "climate/up_down.h"
#include "core/input_test_support.h"
#include "core/master_test_support.h"
#include "inputs/einmask8.h"
#include "inputs/keys/app_properties.h"
#include "inputs/tree.h"
#include "model/model.h"
#include "model/new_project.h"
#include "platform/encoding.h"
#include "shell_fixture.h"

using namespace zav;
using namespace zav::test;

namespace {

// An editor on a project with an eight-fold push-button (type 29) at address 12 in slot 0 of the first
// combination, shown in the device view.
struct KeysRun {
  explicit KeysRun(int type = 29, const std::string& address = "12", int generation = 1,
                   const std::function<void(Model&)>& prepare = {})
      : run(store) {
    Model& m = run.ctx.model();
    NewProject(m);
    PlaceCombination(m, 0, "Haus", "Bad", "Tür");
    m.inputs.slotDeviceType[0] = static_cast<std::int16_t>(type);
    m.inputs.slotAddress[0] = address;
    m.inputs.slotButtonGeneration[0] = static_cast<std::int16_t>(generation);
    if (prepare) prepare(m);
    window = std::make_unique<ui::Einmask8>(run.ctx);
    window->clickTreeNode(QStringLiteral("a1b1c1"));
    window->clickSlot(0);
  }
  Model& m() { return run.ctx.model(); }
  const ui::DeviceViewControls& dv() { return window->deviceView(); }
  const ui::KeyControls& kc() { return window->keyControls(); }
  // Opens the key pop-up menu of key button b and picks an item.
  void keyMenu(int b, QAction* item) {
    window->releaseKeyButton(b, Qt::RightButton);
    item->trigger();
    dv().mnuCommand7->hide();
  }
  MemorySettingsStore store;
  ProgramRun run;
  std::unique_ptr<ui::Einmask8> window;
};

const std::string kNewFunctionsText =
    "Wenn Sie die neuen Funktionen von <<KELVARO Setup Lumera 11.104>> nutzen möchten, wählen Sie 'Speichern "
    "unter' und den neusten Dateityp. Achtung: Das Betriebssystem des Masters muss auf die Version 9.2 "
    "aufgerüstet werden.";

}  // namespace

TEST(Einmask8Keys, PictureOpensTheActionEditorAndTheSearchSetsTheLed) {
  KeysRun r;
  Model& m = r.m();
  m.inputs.keyText[6] = "Licht";
  m.actuators.switchOutputText[21] = "Decke";
  ActionEditorHandOver seen;
  r.run.ctx.registerWindow("Actmask_universal", [&seen](ui::AppContext& c, QWidget*) {
    seen = c.handOver.actionEditor;
    c.model().actions.keys.regSwitch.set(c.handOver.actionEditor.currentKeyEvent, 21, 0, 2);
  });
  // Key 6 of an eight-fold push-button: bottom left; a point on the split line picks nothing.
  r.window->releaseOnPicture(1000, 2115, Qt::LeftButton);
  EXPECT_EQ(r.window->selectedKeyButton(), 255);
  EXPECT_EQ(seen.mode, "");
  r.window->releaseOnPicture(1000, 3500, Qt::LeftButton);
  EXPECT_EQ(seen.mode, "tasten");
  EXPECT_EQ(seen.currentKeyEvent, 54);
  EXPECT_EQ(seen.title, ansi("Haus // Bad // Licht"));
  EXPECT_TRUE(ui::isBold(r.dv().tTxt[6]));
  EXPECT_EQ(r.window->highlightedKeyButton(), 6);

  // "LED-Rückmeldung finden": the one source found is stored and shown, the extra list stays hidden.
  r.keyMenu(6, r.dv().mnuRucksuch);
  EXPECT_EQ(m.inputs.keyLedSource[6], 21);
  EXPECT_EQ(r.dv().comboLed[6]->currentText(), QStringLiteral("o02-5: Decke"));
  EXPECT_TRUE(r.dv().combo4->isHidden());

  // Two sources: the extra list offers both and the two fixed entries; a choice from it is stored.
  m.actions.keys.dimmer.set(54, 1, 2, 40);
  r.keyMenu(6, r.dv().mnuRucksuch);
  EXPECT_FALSE(r.dv().combo4->isHidden());
  ASSERT_EQ(r.dv().combo4->count(), 4);
  EXPECT_TRUE(r.dv().text36->toPlainText().startsWith(QStringLiteral("2 LED-R")));
  r.dv().combo4->setCurrentIndex(1);
  emit r.dv().combo4->activated(1);
  EXPECT_EQ(m.inputs.keyLedSource[6], 513);
  EXPECT_TRUE(r.dv().combo4->isHidden());

  // "LED dauernd ein" of the key menu; for key button 9 nothing happens.
  r.keyMenu(6, r.dv().mnuLEDdauerndein);
  EXPECT_EQ(m.inputs.keyLedSource[6], 641);
  EXPECT_EQ(r.dv().comboLed[6]->currentIndex(), 1);

  // A choice in an LED combo is stored; the device view's loading stores nothing.
  r.dv().comboLed[3]->setCurrentIndex(0);
  emit r.dv().comboLed[3]->activated(0);
  EXPECT_EQ(m.inputs.keyLedSource[3], 640);

  // Without address: the box, and no editor.
  m.inputs.slotAddress[0].clear();
  seen = {};
  r.run.fake.expectBox(ansi("Bitte Adresse auswählen"));
  r.window->releaseOnPicture(1000, 3500, Qt::LeftButton);
  EXPECT_EQ(seen.mode, "");
}

// The event buttons and the LED buttons of the device view answer the keyboard as a left click: Space on an
// event button opens its actions, Space on an LED button opens the LED menu below the button (the pointer is
// far away), for that row.
TEST(Einmask8Keys, EventAndLedButtonsAnswerTheKeyboardAsALeftClick) {
  const auto shown = [](KeysRun& r) {
    r.window->move(0, 0);
    r.window->show();
    QApplication::setActiveWindow(r.window.get());
    QCursor::setPos(5, 5);
  };
  {
    KeysRun r(72, "20");  // an eight-input module: its events have buttons
    ActionEditorHandOver seen;
    int opened = 0;
    r.run.ctx.registerWindow("Actmask_universal", [&](ui::AppContext& c, QWidget*) {
      seen = c.handOver.actionEditor;
      ++opened;
    });
    shown(r);
    r.window->releaseKeyButton(6, Qt::LeftButton);
    const ActionEditorHandOver byMouse = seen;
    ASSERT_EQ(opened, 1);
    seen = {};
    QPushButton* key = r.dv().command15[6];
    ASSERT_TRUE(key->isVisible());
    key->setFocus();
    QTest::keyClick(key, Qt::Key_Space);
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(seen.mode, byMouse.mode);
    EXPECT_EQ(seen.currentKeyEvent, byMouse.currentKeyEvent);
    // A click of the mouse opens the actions once, as before.
    QTest::mouseClick(key, Qt::LeftButton);
    EXPECT_EQ(opened, 3);
  }
  KeysRun r(30);  // a push-button with LEDs
  shown(r);
  QPushButton* led = r.dv().bInvert[2];
  ASSERT_TRUE(led->isVisible());
  ASSERT_FALSE(led->rect().contains(led->mapFromGlobal(QCursor::pos())));
  led->setFocus();
  QTest::keyClick(led, Qt::Key_Space);
  QMenu* menu = r.kc().mnuComboLed;
  ASSERT_TRUE(menu->isVisible());
  EXPECT_EQ(menu->y(), led->mapToGlobal(QPoint(0, led->height())).y());
  menu->hide();
  r.kc().mnuLEDdauerndein2->trigger();
  EXPECT_EQ(r.m().inputs.keyLedSource[2], 641);
}

TEST(Einmask8Keys, LedMenuJumpsAndNamedEntries) {
  KeysRun r(29, "12", 1, [](Model& m) {
    m.actuators.dimmerOutputText[5] = "Essen";
    m.actuators.dimmerOutputText[9] = "Wohnen";
  });
  Model& m = r.m();
  r.window->releaseLedButton(2, Qt::LeftButton);  // the LED menu for row 2
  r.kc().mnuComboLed->hide();
  r.kc().mnuDimmaktorenREG->trigger();
  EXPECT_EQ(m.inputs.keyLedSource[2], 517);
  r.kc().mnuAudio->trigger();  // no audio device has a location: the first entry
  EXPECT_EQ(m.inputs.keyLedSource[2], 640);
  r.kc().mnuLEDdauerndein2->trigger();
  EXPECT_EQ(m.inputs.keyLedSource[2], 641);

  // Every entry without a name: an unnamed source shows "LED dauernd aus" while the key keeps it.
  const int named = r.dv().comboLed[0]->count();
  ASSERT_TRUE(r.kc().mnuNurSinnvolle->isChecked());
  r.kc().mnuNurSinnvolle->trigger();
  EXPECT_FALSE(r.kc().mnuNurSinnvolle->isChecked());
  EXPECT_GT(r.dv().comboLed[0]->count(), named);
  r.kc().mnuSchaltaktorenREG->trigger();
  EXPECT_EQ(m.inputs.keyLedSource[2], 0);
  r.kc().mnuNurSinnvolle->trigger();
  EXPECT_EQ(m.inputs.keyLedSource[2], 0);
  EXPECT_EQ(r.dv().comboLed[2]->currentIndex(), 0);
}

TEST(Einmask8Keys, LedLookEditsReachTheModelAtOnce) {
  KeysRun r(40, "12", 1);  // a thermo display: LED row k is key 8 + k
  Model& m = r.m();
  m.project.modified = 0;
  r.window->releaseLedButton(2, Qt::RightButton);
  ASSERT_TRUE(r.dv().frame16->isVisibleTo(r.window.get()));
  EXPECT_EQ(r.dv().frame16->title(), QStringLiteral("Eigenschaften der Tasten-LED"));
  EXPECT_TRUE(r.dv().cInvert[2]->isVisibleTo(r.window.get()));
  EXPECT_FALSE(r.dv().cInvert[1]->isVisibleTo(r.window.get()));
  EXPECT_EQ(r.kc().tbBlinkOnTime->text(), QStringLiteral("250"));

  r.dv().cInvert[2]->click();
  EXPECT_EQ(m.inputs.keyLedInverse[10], 1);
  EXPECT_EQ(ui::buttonColour(r.dv().bInvert[2]), QColor(0x80, 0x80, 0x80));
  r.dv().cbBlinkOn[2]->click();
  EXPECT_EQ(m.inputs.keyLedBlinkOn[10], 1);
  EXPECT_EQ(r.dv().ledBarOn[2]->fillStyle(), 4);
  r.dv().sliderBon[2]->triggerAction(QAbstractSlider::SliderSingleStepSub);
  EXPECT_EQ(m.inputs.keyLedBrightnessOn[10], 14);
  EXPECT_EQ(r.kc().tbIntensBon->text(), QStringLiteral("14"));
  EXPECT_EQ(r.dv().ledBarOn[2]->height(), 14 * 45 / 15);
  r.kc().upDown1->stepDown();
  EXPECT_EQ(m.inputs.slotBlinkOnTime[0], 240);

  // The on colour: swatch 7, then the fine correction within 0..255.
  r.kc().buttonOn->click();
  ASSERT_TRUE(r.kc().frame19->isVisibleTo(r.window.get()));
  EXPECT_EQ(r.kc().frameLedColor[7]->toolTip(), QStringLiteral("Farbnummer 8: R=0  G=0   B=255"));
  emit r.kc().frameLedColor[7]->clicked();
  EXPECT_FALSE(r.kc().frame19->isVisibleTo(r.window.get()));
  EXPECT_EQ(m.inputs.keyColourNumberOn[10], 7);
  EXPECT_EQ(m.inputs.keyColourValueOn[10], m.inputs.ledPresetColour[7]);
  // "RGB" stays readable on the deep blue.
  EXPECT_EQ(r.kc().buttonOn->palette().color(QPalette::ButtonText), QColor(Qt::white));
  r.kc().buttonOn->click();
  r.kc().upDownRed->setValue(40);
  EXPECT_EQ(m.inputs.keyRgbTextOn[10], "40&0&0&");
  r.run.fake.expectBox("Blau ist schon auf Maximalwert 255");
  r.kc().upDownBlue->stepUp();
  EXPECT_EQ(r.kc().upDownBlue->value(), 0);
  EXPECT_EQ(m.inputs.keyRgbTextOn[10], "40&0&0&");
  r.kc().command29->click();
  EXPECT_FALSE(r.kc().frame19->isVisibleTo(r.window.get()));

  r.kc().command34->click();
  EXPECT_FALSE(r.dv().frame16->isVisibleTo(r.window.get()));
  EXPECT_EQ(m.project.modified, 1);

  // Projects of old program versions: the message made of the five texts, and no panel.
  m.project.fileVersionText = "911";
  r.run.fake.expectBox(ansi(kNewFunctionsText));
  r.window->releaseLedButton(2, Qt::RightButton);
  EXPECT_FALSE(r.dv().frame16->isVisibleTo(r.window.get()));
}

TEST(Einmask8Keys, AppPropertiesFrame) {
  KeysRun r(29, "12", 1, [](Model& m) { m.actuators.switchOutputText[3] = "Licht"; });
  Model& m = r.m();
  r.keyMenu(5, r.dv().mnuEigenschaften);
  const ui::KeyControls& kc = r.kc();
  ASSERT_TRUE(kc.frame11->isVisibleTo(r.window.get()));
  EXPECT_EQ(kc.frame11->title(), QStringLiteral("Eigenschaften für: Adresse  13  Taste 2         (Touchpanel: GR35)"
                                                "         (Internes Ereignis: 53)"));
  EXPECT_FALSE(r.dv().tTxt[0]->isEnabled());
  EXPECT_FALSE(r.dv().mnuKeyCut->isEnabled());
  r.window->timerTick();
  EXPECT_FALSE(r.window->dataMenu()->isEnabled());
  EXPECT_EQ(kc.text16->text(), QStringLiteral("OK"));
  EXPECT_FALSE(kc.combo3->isEnabled());
  auto& record = m.inputs.appKeyPropertyRecord[53];

  kc.combo2->setCurrentIndex(3);
  emit kc.combo2->activated(3);
  EXPECT_EQ(record[kAppVisibility], "3");
  EXPECT_TRUE(kc.combo3->isEnabled());
  kc.check7->click();
  EXPECT_EQ(record[kAppFeedbackFlag], "1");
  EXPECT_TRUE(kc.combo1->isEnabled());
  const int licht = kc.combo1->findText(QStringLiteral("o00-3: Licht"));
  ASSERT_GE(licht, 0);
  kc.combo1->setCurrentIndex(licht);
  emit kc.combo1->activated(licht);
  EXPECT_EQ(record[kAppFeedbackSource], "3");
  EXPECT_EQ(record[kAppFeedbackText], "o00-3: Licht");
  kc.check6->click();
  emit kc.image5[4]->clicked();
  EXPECT_EQ(record[kAppIconNumber], "4");
  EXPECT_EQ(record[kAppIconName], "icon_feedback_20003");
  kc.check8->click();
  EXPECT_TRUE(kc.text15->isEnabled());
  EXPECT_FALSE(kc.text18->isEnabled());
  r.run.fake.expectBox("In der Web-App ist nur 'OK'");
  kc.text16->setText(QStringLiteral("Ja"));
  EXPECT_EQ(record[kAppAnswer1Ok], "Ja");

  // "Als Szene zeigen" clears the icon, feedback, confirmation and invert flags.
  kc.check9->click();
  for (int f : {kAppIconFlag, kAppFeedbackFlag, kAppConfirmFlag, kAppInvertFlag}) EXPECT_EQ(record[f], "0");
  EXPECT_FALSE(kc.check7->isEnabled());
  kc.command26->click();
  EXPECT_EQ(record[kAppSceneFlag], "0");
  EXPECT_EQ(record[kAppFeedbackSource], "640");

  // The warning frame and the derivation for the whole project. Esc presses the warning's "Abbrechen" while
  // it is shown; "Übernehmen und schliessen" never takes Esc.
  r.window->show();
  kc.command25->click();
  EXPECT_TRUE(kc.frame13->isVisibleTo(r.window.get()));
  pressKey(kc.text16, Qt::Key_Escape);
  EXPECT_FALSE(kc.frame13->isVisibleTo(r.window.get()));
  pressKey(kc.text16, Qt::Key_Escape);
  EXPECT_TRUE(kc.frame11->isVisibleTo(r.window.get()));
  EXPECT_TRUE(r.window->isVisible());
  m.inputs.keyText[5] = "Fünf";
  m.inputs.slotAddressCount[0] = "2";
  m.actions.keys.regSwitch.set(53, 3, 0, 2);
  kc.command25->click();
  kc.command22->click();
  EXPECT_EQ(record[kAppIconFlag], "1");
  EXPECT_EQ(record[kAppFeedbackSource], "3");
  EXPECT_TRUE(kc.check6->isChecked());

  m.project.modified = 0;
  kc.command23->click();
  EXPECT_FALSE(kc.frame11->isVisibleTo(r.window.get()));
  EXPECT_EQ(m.project.modified, 1);
  EXPECT_TRUE(r.dv().tTxt[0]->isEnabled());
  EXPECT_TRUE(r.dv().mnuKeyCut->isEnabled());
  EXPECT_FALSE(r.dv().mnuKeyPaste->isEnabled());

  m.inputs.slotAddress[0].clear();
  r.run.fake.expectBox(ansi("Bitte Adresse auswählen"));
  r.keyMenu(5, r.dv().mnuEigenschaften);
  EXPECT_FALSE(kc.frame11->isVisibleTo(r.window.get()));
}

// Every edit marks the project modified as it is made, however the panel it was made in is left: the LED look
// left by a click on a key text, an LED source of a slot without address, the twilight slider of a radio sensor
// without receiver, the app properties with the editor closed while their frame is open.
TEST(Einmask8Keys, EveryEditMarksTheProjectModifiedAsItIsMade) {
  using Run = KeysRun;
  const auto ledPanel = [](const std::function<void(Run&)>& change) {
    return [change](Run& r) {
      r.window->releaseLedButton(2, Qt::RightButton);
      r.m().project.modified = 0;
      change(r);
      QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
      QApplication::sendEvent(r.dv().tTxt[0], &in);
      EXPECT_TRUE(r.dv().frame16->isHidden());
    };
  };
  struct Edit {
    const char* name;
    int type;
    const char* address;
    std::function<void(Run&)> act;
  };
  const Edit edits[] = {
      {"LED invertieren", 29, "12", ledPanel([](Run& r) { r.dv().cInvert[2]->click(); })},
      {"Blinken", 29, "12", ledPanel([](Run& r) { r.dv().cbBlinkOff[2]->click(); })},
      {"Helligkeit", 29, "12",
       ledPanel([](Run& r) { r.dv().sliderBoff[2]->triggerAction(QAbstractSlider::SliderSingleStepAdd); })},
      {"Blinkzeit", 29, "12", ledPanel([](Run& r) { r.kc().upDown2->stepDown(); })},
      {"Farbe", 29, "12", ledPanel([](Run& r) {
         r.kc().buttonOff->click();
         emit r.kc().frameLedColor[7]->clicked();
       })},
      {"Feinkorrektur", 29, "12", ledPanel([](Run& r) {
         r.kc().buttonOn->click();
         r.kc().upDownGreen->setValue(30);
       })},
      {"LED-Quelle ohne Adresse", 29, "",
       [](Run& r) {
         r.m().project.modified = 0;
         r.dv().comboLed[2]->setCurrentIndex(1);
         emit r.dv().comboLed[2]->activated(1);
         EXPECT_EQ(r.m().inputs.keyLedSource[2], 641);
       }},
      {"Daemmerung ohne Empfaenger", 89, "",
       [](Run& r) {
         r.m().project.modified = 0;
         r.dv().slider20->triggerAction(QAbstractSlider::SliderSingleStepAdd);
         EXPECT_EQ(r.m().inputs.slotLuxThreshold[0], 1);
       }},
      {"App-Eigenschaften", 29, "12",
       [](Run& r) {
         r.keyMenu(5, r.dv().mnuEigenschaften);
         r.m().project.modified = 0;
         r.kc().text12->setText(QStringLiteral("Kino"));
         EXPECT_EQ(r.m().project.modified, 1);
         r.m().project.modified = 0;
         r.kc().check5->click();
         EXPECT_EQ(r.m().inputs.appKeyPropertyRecord[53][kAppOtherTextFlag], "1");
         r.m().project.modified = 0;
         r.kc().command26->click();  // "Eigenschaften dieser Taste zurücksetzen"
         EXPECT_EQ(r.m().project.modified, 1);
         r.m().project.modified = 0;
         r.kc().check5->click();
         child<QPushButton>(r.window.get(), "Command5")->click();  // "Schliessen" with the frame open
       }},
  };
  for (const Edit& e : edits) {
    SCOPED_TRACE(e.name);
    Run r(e.type, e.address);
    e.act(r);
    EXPECT_EQ(r.m().project.modified, 1);
  }
}

// Every showing of a record frames its icon alone, whatever icon was framed before: "DIESE Taste automatisch
// erzeugen", "Eigenschaften dieser Taste zurücksetzen" and "ALLE Tasten des ganzen Projekts automatisch erzeugen".
TEST(Einmask8Keys, EveryShowingOfARecordFramesItsIconAlone) {
  KeysRun r(29, "12", 1, [](Model& m) {
    m.actions.keys.regSwitch.set(53, 6, 0, 5);  // blind up: icon 5
    m.inputs.keyText[5] = "Store";
  });
  const ui::KeyControls& kc = r.kc();
  const auto framed = [&kc] {
    std::vector<int> icons;
    for (int i = 0; i < kAppIcons; ++i)
      if (kc.image5[static_cast<std::size_t>(i)]->frameShape() != QFrame::NoFrame) icons.push_back(i);
    return icons;
  };
  r.keyMenu(5, r.dv().mnuEigenschaften);
  const std::pair<std::function<void()>, int> steps[] = {
      {[&kc] { kc.command21->click(); }, 5},  // DIESE Taste
      {[&kc] { kc.command26->click(); }, 0},  // zurücksetzen
      {[&kc] {
         kc.command25->click();
         kc.command22->click();
       },
       5},  // ALLE Tasten
  };
  for (const auto& [step, icon] : steps) {
    kc.check6->setChecked(false);
    kc.check6->click();  // "Icon"
    QTest::mouseClick(kc.image5[4], Qt::LeftButton);
    ASSERT_EQ(framed(), std::vector<int>{4});
    step();
    EXPECT_EQ(r.m().inputs.appKeyPropertyRecord[53][kAppIconNumber], std::to_string(icon));
    EXPECT_EQ(framed(), std::vector<int>{icon});
  }
}

// The frame "Eigenschaften" opens where it stands at first, also after the user dragged it elsewhere (Shift and
// the left button held).
TEST(Einmask8Keys, AppPropertiesFrameOpensInItsPlaceAfterADrag) {
  KeysRun r;
  const ui::KeyControls& kc = r.kc();
  r.keyMenu(5, r.dv().mnuEigenschaften);
  const QPoint opened = kc.frame11->pos();
  QTest::mousePress(kc.frame11, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
  QMouseEvent drag(QEvent::MouseMove, QPointF(60, 40), kc.frame11->mapToGlobal(QPointF(60, 40)), Qt::NoButton,
                   Qt::LeftButton, Qt::ShiftModifier);
  QApplication::sendEvent(kc.frame11, &drag);
  QTest::mouseRelease(kc.frame11, Qt::LeftButton, Qt::ShiftModifier, QPoint(60, 40));
  ASSERT_EQ(kc.frame11->pos(), opened + QPoint(50, 30));
  kc.command23->click();
  r.keyMenu(5, r.dv().mnuEigenschaften);
  EXPECT_EQ(kc.frame11->pos(), opened);
}

TEST(Einmask8Keys, KeyClipboardMovesAKeyWithItsActions) {
  KeysRun r;
  Model& m = r.m();
  m.inputs.keyText[2] = "Zwei";
  m.actions.keys.regSwitch.set(50, 7, 0, 3);
  EXPECT_FALSE(r.dv().mnuKeyPaste->isEnabled());
  r.keyMenu(2, r.dv().mnuKeyCut);
  EXPECT_EQ(m.inputs.keyText[2], "");
  EXPECT_EQ(r.dv().tTxt[2]->text(), QString());
  EXPECT_EQ(m.actions.keys.regSwitch.get(50, 7, 0), 0);
  EXPECT_EQ(r.kc().label35->text(), QStringLiteral("50"));
  EXPECT_TRUE(r.dv().mnuKeyPaste->isEnabled());
  EXPECT_FALSE(r.dv().mnuKeySwap->isEnabled());
  r.keyMenu(5, r.dv().mnuKeyPaste);
  EXPECT_EQ(m.inputs.keyText[5], "Zwei");
  EXPECT_EQ(r.dv().tTxt[5]->text(), QStringLiteral("Zwei"));
  EXPECT_EQ(m.actions.keys.regSwitch.get(53, 7, 0), 3);
  EXPECT_FALSE(r.dv().mnuKeyPaste->isEnabled());

  r.keyMenu(5, r.dv().mnuKeyCopy);
  EXPECT_TRUE(r.dv().mnuKeySwap->isEnabled());
  m.inputs.keyText[1] = "Eins";
  r.keyMenu(1, r.dv().mnuKeySwap);
  EXPECT_EQ(m.inputs.keyText[1], "Zwei");
  EXPECT_EQ(m.inputs.keyText[5], "Eins");
  EXPECT_FALSE(r.kc().command35->isEnabled());

  m.inputs.slotAddress[0].clear();
  r.run.fake.expectBox(ansi("Bitte Adresse auswählen"));
  r.keyMenu(1, r.dv().mnuKeyDelete);
  EXPECT_EQ(m.inputs.keyText[1], "Zwei");
}

TEST(Einmask8Keys, KeyTestsAgainstTheMasterAndTheReleaseOnClosing) {
  SimRunner master;
  SimSession s(master.port());
  KeysRun r;
  r.run.ctx.masterLink = s.link;
  r.run.ctx.setLoginPrompt(s.prompt);
  r.keyMenu(6, r.dv().mnuOn);
  EXPECT_EQ(master.sim().channelAttributes("masterInModule", 13, 2), "outState=\"on\"");
  EXPECT_TRUE(r.window->keyHeld());
  EXPECT_FALSE(r.dv().mnuOn->isEnabled());
  EXPECT_FALSE(r.dv().mnuSend2->isEnabled());
  EXPECT_FALSE(r.kc().textVerbind->isVisibleTo(r.window.get()));
  EXPECT_TRUE(child<QPlainTextEdit>(r.window.get(), "Text14")->toPlainText().contains(QStringLiteral("perform=\"set\"")));

  // Another key selected, then a slot without an address, then the window closes: the release reaches the
  // pressed key, and no box asks for an address.
  r.window->releaseKeyButton(0, Qt::MiddleButton);
  r.window->clickSlot(1);
  ASSERT_EQ(r.m().inputs.slotAddress[1], "");
  r.window->done(0);
  EXPECT_EQ(master.sim().channelAttributes("masterInModule", 13, 2), "outState=\"off\"");
  EXPECT_FALSE(r.window->keyHeld());

  master.sim().setModuleStatus("masterInModule", 12, "notFound");
  KeysRun again;
  again.run.ctx.masterLink = s.link;
  again.run.ctx.setLoginPrompt(s.prompt);
  again.run.fake.expectBox("Dieser Eingang ist im Master nicht bekannt.");
  again.keyMenu(1, again.dv().mnuShort);
  EXPECT_FALSE(again.window->keyHeld());
  EXPECT_TRUE(again.dv().mnuOn->isEnabled());

  // The report box emptied by its picture shows the next test's request and reply alone.
  auto* report = child<QPlainTextEdit>(again.window.get(), "Text14");
  ASSERT_TRUE(report->toPlainText().contains(QStringLiteral("autoImpulse")));
  QTest::mouseClick(child<QWidget>(again.window.get(), "Image12"), Qt::LeftButton);
  EXPECT_TRUE(report->toPlainText().isEmpty());
  again.run.fake.expectBox("Dieser Eingang ist im Master nicht bekannt.");
  again.keyMenu(2, again.dv().mnuShort);
  const QString shown = report->toPlainText();
  EXPECT_TRUE(shown.startsWith(QStringLiteral("<?xml"))) << shown.toStdString();
  EXPECT_EQ(shown.count(QStringLiteral("perform=")), 1) << shown.toStdString();
  EXPECT_TRUE(shown.contains(QStringLiteral("index=\"2\" perform=\"autoImpulse\""))) << shown.toStdString();
}

// The wheel over the device view changes no setting while the keyboard is elsewhere: an LED's source, the
// generation, an LED's brightness.
TEST(Einmask8Keys, TheWheelOverTheDeviceViewChangesNothing) {
  KeysRun r;
  ui::Einmask8& w = *r.window;
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  child<QPushButton>(&w, "Command5")->setFocus();  // "Schliessen"
  const std::int16_t generation = r.m().inputs.slotButtonGeneration[0];
  for (const char* name : {"Combo_LED_0", "Combo5"}) turnWheelOver(child<QWidget>(&w, name));
  EXPECT_EQ(r.m().inputs.keyLedSource[0], 640);
  EXPECT_EQ(r.m().inputs.slotButtonGeneration[0], generation);
  EXPECT_EQ(QApplication::focusWidget(), child<QPushButton>(&w, "Command5"));
}

TEST(Einmask8Keys, TemperatureSensorButtonAndThermometerMark) {
  KeysRun r(21, "17", 1);
  Model& m = r.m();
  int shown = -1;
  r.run.ctx.registerWindow("Thermologik", [&shown](ui::AppContext& c, QWidget*) {
    shown = c.handOver.currentThermostat;
    c.model().functions.thermostatEnabled[static_cast<std::size_t>(shown)] = "1";
    c.model().functions.thermostatName[static_cast<std::size_t>(shown)] = "Bad";
  });
  m.functions.thermostatSensorAddress[0] = "9";
  r.run.fake.expectBox("Beim ersten Verwenden werden Standardwerte eingesetzt!", MsgResult::Cancel);
  r.dv().buttonTempsensor->click();
  EXPECT_EQ(m.functions.thermostatSensorAddress[1], "");
  r.run.fake.expectBox("Beim ersten Verwenden werden Standardwerte eingesetzt!");
  r.dv().buttonTempsensor->click();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(m.functions.thermostatSensorAddress[1], "17");
  EXPECT_EQ(r.dv().buttonTempsensor->text(), QStringLiteral("TH1: Bad"));
  EXPECT_TRUE(r.kc().image14[0]->isVisibleTo(r.window.get()));

  // Switched off: the next drawing releases the sensor, the one after it the mark.
  m.functions.thermostatEnabled[1] = "0";
  r.window->clickSlot(0);
  EXPECT_EQ(m.functions.thermostatSensorAddress[1], "");
  EXPECT_TRUE(r.dv().buttonTempsensor->text().startsWith(QStringLiteral("Temperatursensor verwenden")));
  r.window->clickSlot(0);
  EXPECT_FALSE(r.kc().image14[0]->isVisibleTo(r.window.get()));
}

// A typed LED source or app feedback is taken only when it is an entry exactly, letter case included; a text
// in other letters is refused and changes nothing.
TEST(Einmask8Keys, TypedListEntriesCountLetterCase) {
  KeysRun r(29, "12", 1, [](Model& m) { m.actuators.switchOutputText[26] = "Flur"; });
  Model& m = r.m();
  m.inputs.keyLedSource[2] = 641;
  QComboBox* led = r.dv().comboLed[2];
  r.run.fake.expectBox("Bitte Eingabe korrigieren.");
  typeAndLeave(led, QStringLiteral("led dauernd aus"));
  EXPECT_EQ(m.inputs.keyLedSource[2], 641);
  typeAndLeave(led, QStringLiteral("LED dauernd aus"));
  EXPECT_EQ(m.inputs.keyLedSource[2], 640);

  r.keyMenu(5, r.dv().mnuEigenschaften);
  r.kc().check7->click();
  QComboBox* feedback = r.kc().combo1;
  ASSERT_GE(feedback->findText(QStringLiteral("o03-2: Flur")), 0);
  const std::string before = m.inputs.appKeyPropertyRecord[53][kAppFeedbackText];
  r.run.fake.expectBox("Bitte Eingabe korrigieren.");
  typeAndLeave(feedback, QStringLiteral("o03-2: flur"));
  EXPECT_EQ(m.inputs.appKeyPropertyRecord[53][kAppFeedbackText], before);
  typeAndLeave(feedback, QStringLiteral("o03-2: Flur"));
  EXPECT_EQ(m.inputs.appKeyPropertyRecord[53][kAppFeedbackText], "o03-2: Flur");
}
