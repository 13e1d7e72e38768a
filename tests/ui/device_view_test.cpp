// The device view of the input editor, offscreen: the drawing of representative device types and what the
// common steps reset between two devices.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTest>
#include <QAbstractItemView>
#include <QApplication>
#include <gtest/gtest.h>

#include "core/input_test_support.h"
#include "inputs/einmask8.h"
#include "inputs/tree.h"
#include "model/model.h"
#include "model/new_project.h"
#include "platform/encoding.h"
#include "shell_fixture.h"

using namespace zav;
using namespace zav::test;

namespace {

// An editor on combination 0 (a normal layout) and combination 1 (layout "Diverse").
struct ViewRun {
  // Builds a new project with combinations 0 and 1 both placed under "Haus" / "Stube", named "K0"
  // and "K1", and gives each its layout number, so that every test starts from the same two
  // combinations.
  ViewRun() : run(store) {
    Model& m = run.ctx.model();
    NewProject(m);
    for (int c = 0; c < 2; ++c) PlaceCombination(m, c, "Haus", "Stube", "K" + std::to_string(c));
    m.inputs.combinationLayout[0] = 15;
    m.inputs.combinationLayout[1] = 16;
  }
  Model& m() { return run.ctx.model(); }
  // Puts a device into slot `position` of combination `c` and draws it.
  void show(ui::Einmask8& w, int c, int position, int type, const std::string& address = "", int generation = 0) {
    // Slots are numbered 16 per combination: combination 1, position 0 gives slot 16, which is why
    // the tests read slotAddressCount[16] after drawing that position.
    const int s = c * 16 + position;
    m().inputs.slotDeviceType[s] = static_cast<std::int16_t>(type);
    m().inputs.slotAddress[s] = address;
    m().inputs.slotButtonGeneration[s] = static_cast<std::int16_t>(generation);
    // showDeviceView takes only the position, so the current combination must be set in the model
    // first for the view to read slot s.
    m().project.currentCombination = static_cast<std::int16_t>(c);
    w.showDeviceView(position);
  }
  // The store is declared before run because run is constructed from it and members are
  // initialised in declaration order.
  MemorySettingsStore store;
  ProgramRun run;
};

// Counts the controls not explicitly hidden; isHidden works without the window ever being shown,
// so these offscreen tests need no show().
int visibleCount(const auto& controls) {
  return static_cast<int>(std::count_if(controls.begin(), controls.end(), [](const QWidget* w) { return !w->isHidden(); }));
}

// Turns layout units into pixels by dividing by 15, e.g. pixels(360, 3720) is (24, 248).
QPoint pixels(int left, int top) { return QPoint(left / 15, top / 15); }

}  // namespace

TEST(DeviceView, EightInputModuleThenPushButtonThenEmptySlot) {
  ViewRun r;
  ui::Einmask8 w(r.run.ctx);
  const auto& dv = w.deviceView();
  r.m().inputs.keyText[128 + 3] = "Tor";
  // Key 3 of slot 16 shows the key text stored at 128 + 3, so the module's fourth text reads
  // "Tor".
  r.show(w, 1, 0, 72, "20");
  EXPECT_EQ(visibleCount(dv.command15), 24);
  EXPECT_EQ(visibleCount(dv.tTxt), 8);
  EXPECT_EQ(visibleCount(dv.line1), 8);
  EXPECT_EQ(visibleCount(dv.comboLed), 0);
  EXPECT_EQ(dv.tTxt[3]->text(), QStringLiteral("Tor"));
  EXPECT_EQ(dv.tTxt[3]->pos(), pixels(360, 3720));
  EXPECT_EQ(dv.command15[17]->text(), QStringLiteral("In 2"));
  EXPECT_EQ(dv.command15[17]->toolTip(), QStringLiteral("Verhalten wie bei Elektroniktaster"));
  EXPECT_EQ(dv.command15[17]->geometry(), QRect(pixels(2280, 1920), QSize(57, 25)));
  EXPECT_EQ(dv.line1[0]->x2(), 5280 + 465);
  EXPECT_FALSE(dv.command28Module->isHidden());
  EXPECT_FALSE(dv.mnuRucksuch->isEnabled());
  EXPECT_FALSE(dv.mnuTXTsuch->isEnabled());
  // The first drawing stores the address count "6" for slot 16 but shows no range; the second
  // drawing of the same position shows 20...25, that is 6 addresses from 20 (20 + 6 - 1 = 25).
  EXPECT_EQ(child<QLineEdit>(&w, "Text4")->text(), QString());  // no count stored yet
  EXPECT_EQ(child<QLineEdit>(&w, "Text5")->text(), QStringLiteral("6"));
  EXPECT_EQ(r.m().inputs.slotAddressCount[16], "6");
  w.showDeviceView(0);
  EXPECT_EQ(child<QLineEdit>(&w, "Text4")->text(), QStringLiteral("20...25"));
  EXPECT_EQ(dv.label3->text(), QStringLiteral("KELVARO In 8 x Dry Contact"));

  // A push-button with LEDs: nothing of the module survives.
  r.m().inputs.keyLedInverse[2] = 1;
  // The inverse flag set for key 2 must appear on this device as a grey LED button and a checked
  // invert box, while key 1 keeps the plain button face.
  r.show(w, 0, 0, 30);
  EXPECT_EQ(visibleCount(dv.command15), 0);
  EXPECT_EQ(visibleCount(dv.line1), 0);
  EXPECT_EQ(visibleCount(dv.tTxt), 8);
  EXPECT_EQ(visibleCount(dv.comboLed), 8);
  EXPECT_EQ(visibleCount(dv.bInvert), 8);
  EXPECT_EQ(visibleCount(dv.ledBarOn), 8);
  EXPECT_TRUE(dv.command28Module->isHidden());
  EXPECT_EQ(dv.comboLed[1]->pos(), pixels(9960, 1200));
  // The invert button of a row sits 4095 units to the right of the row's LED combo: 9960 / 15 =
  // 664 and 14055 / 15 = 937 pixels.
  EXPECT_EQ(dv.bInvert[1]->pos(), pixels(9960 + 4095, 1200));
  EXPECT_EQ(ui::buttonColour(dv.bInvert[2]), QColor(0x80, 0x80, 0x80));
  EXPECT_EQ(ui::buttonColour(dv.bInvert[1]), ui::buttonFaceColour());
  EXPECT_TRUE(dv.cInvert[2]->isChecked());
  EXPECT_TRUE(dv.mnuRucksuch->isEnabled());
  EXPECT_TRUE(dv.mnuTXTsuch->isEnabled());
  EXPECT_EQ(w.capabilityLetters(), "AT");

  // A wet-room push-button keeps nothing of the LEDs it does not have.
  r.show(w, 0, 1, 59);
  EXPECT_EQ(visibleCount(dv.comboLed), 0);
  EXPECT_EQ(visibleCount(dv.bInvert), 0);
  EXPECT_EQ(visibleCount(dv.ledBarOff), 0);

  // The empty slot: no key, "Leer", address count 0, the menu items as the device before left them.
  r.show(w, 0, 2, 66);
  // Type 66 turns the LED search off; the empty slot drawn next must leave it off.
  EXPECT_FALSE(dv.mnuRucksuch->isEnabled());
  r.show(w, 0, 3, 80);
  EXPECT_EQ(visibleCount(dv.tTxt), 0);
  EXPECT_EQ(dv.label3->text(), QStringLiteral("Leer"));
  EXPECT_EQ(r.m().inputs.slotAddressCount[3], "0");
  EXPECT_FALSE(dv.mnuRucksuch->isEnabled());
  EXPECT_FALSE(dv.mnuTXTsuch->isEnabled());
  EXPECT_TRUE(w.capabilityLetters().empty());
}

TEST(DeviceView, RadioMotionDetectorThenPushButtonHidesRadioAndTwilightFields) {
  ViewRun r;
  ui::Einmask8 w(r.run.ctx);
  const auto& dv = w.deviceView();
  // Slot 4 gets a twilight threshold of 100 and radio receiver 2, whose active flag and location
  // "Flur" the view reads back in text9.
  r.m().inputs.slotLuxThreshold[4] = 100;
  r.m().inputs.slotRadioReceiver[4] = 2;
  r.m().inputs.radioReceiverActive[2] = 1;
  r.m().inputs.radioReceiverLocation[2] = "Flur";
  r.show(w, 0, 4, 89, "33");
  EXPECT_FALSE(dv.slider20->isHidden());
  EXPECT_EQ(dv.slider20->value(), 100);
  EXPECT_EQ(dv.text20->text(), QStringLiteral("800"));
  EXPECT_EQ(dv.text20->pos(), pixels(12840, 800));
  EXPECT_FALSE(dv.text9->isHidden());
  EXPECT_EQ(dv.text9->text(), QStringLiteral("Air 2: Flur - AKTIVIERT"));
  EXPECT_FALSE(child<QPushButton>(&w, "Command20")->isHidden());
  EXPECT_EQ(dv.label10to13[0]->text(),
            QStringLiteral("Bewegungsmelder (Dämmerung in Lux), Ein-Ereignis, wenn im Raum dunkler ist"));
  EXPECT_EQ(dv.label10to13[0]->height(), 495 / 15);
  EXPECT_EQ(dv.command15[2]->toolTip(), QStringLiteral("Ereignis bei positiver Flanke"));
  // Drawing the radio motion detector also writes the slot's radio layout into the model.
  EXPECT_EQ(r.m().inputs.slotRadioLayout[4], 5);

  // A plain push-button in the next slot must hide every radio, twilight and event control the
  // detector showed.
  r.show(w, 0, 5, 5);
  EXPECT_TRUE(dv.slider20->isHidden());
  EXPECT_TRUE(dv.text20->isHidden());
  EXPECT_TRUE(dv.text8->isHidden());
  EXPECT_TRUE(child<QPushButton>(&w, "Command20")->isHidden());
  EXPECT_EQ(visibleCount(dv.label10to13), 0);
  EXPECT_EQ(visibleCount(dv.command15), 0);
}

TEST(DeviceView, GenerationCombosAndCapabilityButtons) {
  ViewRun r;
  ui::Einmask8 w(r.run.ctx);
  const auto& dv = w.deviceView();
  auto* combo5 = child<QComboBox>(&w, "Combo5");
  auto* command27 = child<QPushButton>(&w, "Command27");
  auto* differences = child<QPushButton>(&w, "Command28_1");

  // A push-button without address: the generation list has four entries and the capability button
  // stays hidden.
  r.show(w, 0, 0, 13);
  EXPECT_EQ(combo5->count(), 4);
  EXPECT_EQ(combo5->currentIndex(), 1);
  EXPECT_FALSE(combo5->isHidden());
  EXPECT_FALSE(differences->isHidden());
  EXPECT_TRUE(command27->isHidden());
  EXPECT_EQ(command27->text(), QStringLiteral("Eigenschaften Schaltaktor"));
  EXPECT_FALSE(dv.buttonTempsensor->isHidden());
  EXPECT_EQ(dv.buttonTempsensor->text(), QStringLiteral("Temperatursensor verwenden\n(muss im Taster integriert sein)"));
  EXPECT_EQ(child<QLineEdit>(&w, "Text4")->text(), QString());

  r.m().actuators.dezActuatorTechnology[12] = ansi("40Zwei Ausgänge");
  // With address "12" and generation 3 the capability button appears, captioned with the actuator
  // technology text stored at index 12, and the generation list moves to entry 3.
  r.show(w, 0, 1, 13, "12", 3);
  EXPECT_FALSE(command27->isHidden());
  EXPECT_EQ(command27->text(), QStringLiteral("Eigenschaften\nZwei Ausgänge"));
  EXPECT_EQ(combo5->currentIndex(), 3);

  r.show(w, 0, 2, 97, "13", 0);
  EXPECT_EQ(combo5->count(), 2);
  EXPECT_TRUE(dv.buttonTempsensor->isHidden());
  EXPECT_TRUE(command27->isHidden());

  r.show(w, 0, 3, 114, "14", 0);
  EXPECT_TRUE(combo5->isHidden());
  EXPECT_TRUE(differences->isHidden());
  EXPECT_FALSE(dv.buttonTempsensor->isHidden());
  EXPECT_EQ(dv.command15[4]->text(), QStringLiteral("5"));
  EXPECT_EQ(dv.command15[4]->toolTip(), QString());
  EXPECT_EQ(dv.command15[4]->size(), QSize(2195 / 15, 375 / 15));

  r.show(w, 0, 4, 39, "16");
  EXPECT_FALSE(dv.command36->isHidden());
  EXPECT_TRUE(dv.buttonTempsensor->isHidden());
  EXPECT_EQ(dv.command15[0]->text(), QStringLiteral("Heizventil verknüpfen"));
  r.show(w, 0, 5, 40, "20");
  EXPECT_TRUE(dv.command36->isHidden());
  EXPECT_EQ(visibleCount(dv.line1), 3);
}

// The generation list of a push-button without address refuses the focus with "Bitte Adresse auswählen" and
// opens no list for the click that gave it the focus.
TEST(DeviceView, TheGenerationListOfASlotWithoutAddressDoesNotOpen) {
  ViewRun r;
  ui::Einmask8 w(r.run.ctx);
  // The window is shown and made active because a real mouse click and keyboard focus are tested;
  // the wait keeps the click from arriving before activation.
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  r.show(w, 0, 0, 13);
  auto* combo5 = child<QComboBox>(&w, "Combo5");
  ASSERT_TRUE(combo5->isVisible());
  // Kept to prove that the refused click leaves the stored generation as it was.
  const int generation = r.m().inputs.slotButtonGeneration[0];
  // Registered before the click so the fake message box answers the box the click raises.
  r.run.fake.expectBox(ansi("Bitte Adresse auswählen"));
  QTest::mouseClick(combo5, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_FALSE(combo5->view()->isVisible());
  EXPECT_FALSE(combo5->hasFocus());
  EXPECT_EQ(r.m().inputs.slotButtonGeneration[0], generation);
}

TEST(DeviceView, WebAppCameraAndLinkedKeys) {
  ViewRun r;
  ui::Einmask8 w(r.run.ctx);
  const auto& dv = w.deviceView();
  r.m().inputs.webAppCameraTitle[1] = "Einfahrt";
  r.m().inputs.slotAddressCount[16] = "1";
  // An entry at key event 40 * 4 + 2 = 162 marks key 2 of the device at address "40" as linked, so
  // its text and button are bold.
  r.m().actions.keys.clockSelection.set(40 * 4 + 2, 1, 0, 1);
  r.show(w, 1, 0, 107, "40");
  EXPECT_EQ(dv.label3->text(), QStringLiteral("Kamera 1 für Web-App: \"Einfahrt\""));
  EXPECT_EQ(visibleCount(dv.command15), 4);
  EXPECT_EQ(dv.command15[3]->toolTip(), QStringLiteral("Virtuelle Taste 4"));
  EXPECT_EQ(dv.command15[0]->pos(), pixels(9150, 800));
  EXPECT_TRUE(ui::isBold(dv.tTxt[2]));
  EXPECT_TRUE(ui::isBold(dv.command15[2]));
  EXPECT_FALSE(ui::isBold(dv.tTxt[1]));
  EXPECT_FALSE(dv.mnuRucksuch->isEnabled());
  EXPECT_EQ(visibleCount(dv.bInvert), 0);

  // Another device drawn in the same view must drop the bold mark of the linked key.
  r.show(w, 0, 0, 5);
  EXPECT_FALSE(ui::isBold(dv.tTxt[2]));
}

TEST(DeviceView, WhileTheCatalogueIsOpenTheDeviceIsMarkedOnItsPage) {
  ViewRun r;
  ui::Einmask8 w(r.run.ctx);
  const auto& dv = w.deviceView();
  // The tree node picks the combination the catalogue page belongs to before slot 2 gets type 118.
  w.clickTreeNode(QStringLiteral("a1b1c1"));
  r.m().inputs.slotDeviceType[2] = 118;
  w.openCatalogue();
  w.showDeviceView(2);
  EXPECT_TRUE(dv.frame1->isHidden());
  EXPECT_TRUE(child<QGroupBox>(&w, "Frame15")->isHidden());
  EXPECT_EQ(child<QTabBar>(&w, "TabStrip1")->currentIndex(), 1);
  EXPECT_FALSE(child<QGroupBox>(&w, "Frame9")->isHidden());
  EXPECT_TRUE(child<QGroupBox>(&w, "Frame4")->isHidden());
  EXPECT_FALSE(dv.catalogueMarkers[1]->isHidden());
  // The marker takes the geometry of the device's picture on page 1; that picture is the 12th in
  // its row: 240 + 11 * 870 = 9810 units, 654 pixels.
  EXPECT_EQ(dv.catalogueMarkers[1]->geometry(), child<QLabel>(&w, "Image4_118")->geometry());
  EXPECT_TRUE(dv.catalogueMarkers[0]->isHidden());
  EXPECT_EQ(child<QLabel>(&w, "Image4_118")->pos(), pixels(240 + 11 * 870, 960));

  // Once the catalogue is closed, a new drawing must show the device frame again and remove the
  // marker.
  w.closeCatalogue();
  w.showDeviceView(2);
  EXPECT_FALSE(dv.frame1->isHidden());
  EXPECT_TRUE(dv.catalogueMarkers[1]->isHidden());
}

TEST(DeviceView, ModulePhotoButtonOpensThePageOfTheModule) {
  ViewRun r;
  ui::Einmask8 w(r.run.ctx);
  r.show(w, 1, 0, 94, "30");
  bool shown = false;
  // The photo window is modal, so the handler must be registered before the click; it records the
  // window's name and closes it so the click returns.
  whenModal([&](QWidget* photos) {
    shown = photos->objectName() == QStringLiteral("Fotos");
    photos->close();
  });
  w.deviceView().command28Module->click();
  EXPECT_TRUE(shown);
  // Opening the photos also stores the module's picture page in the project.
  EXPECT_EQ(r.m().project.picturePage, 12);
}
