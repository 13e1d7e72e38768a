// The key-LED colour table and the radio windows, offscreen; the radio learning against master-sim, driven by
// hand through its two timers (the one-second tick and the end of the receive window) and once on short timers.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

#include "climate/up_down.h"
#include "core/master_test_support.h"
#include "ui/text_fits.h"
#include "ui/wait_for.h"
#include "inputs/einmask8.h"
#include "inputs/radio/radio_receivers.h"
#include "inputs/enocean_definition.h"
#include "inputs/setup_enocean.h"
#include "inputs/setup_rgb.h"
#include "live/live_frame.h"
#include "model/model.h"
#include "model/new_project.h"
#include "platform/encoding.h"
#include "shell/haupt.h"
#include "text.h"
#include "twips.h"
#include "shell_fixture.h"

using namespace zav;
using namespace zav::test;

namespace {

constexpr int kHour = 3600 * 1000;  // a "second" that never passes on its own: the test ticks by hand

struct RadioRun {
  RadioRun() : run(store) { NewProject(run.ctx.model()); }
  Model& m() { return run.ctx.model(); }
  MemorySettingsStore store;
  ProgramRun run;
};

// A run whose master is master-sim.
struct SimRun {
  explicit SimRun(mastersim::Options o = {}) : master(o), run(store) {
    NewProject(run.ctx.model());
    run.ctx.masterLink = s.link;
    run.ctx.setLoginPrompt(s.prompt);
  }
  Model& m() { return run.ctx.model(); }
  // The SOAP bodies the master answered (past the login).
  std::vector<std::string> answered() {
    std::vector<std::string> bodies;
    for (const auto& r : master.sim().requests())
      if (r.outcome == "ok") bodies.push_back(r.body);
    return bodies;
  }
  SimRunner master;
  SimSession s{master.port()};
  MemorySettingsStore store;
  ProgramRun run;
};

QLabel* label(QWidget* w, const char* base, int n) {
  return child<QLabel>(w, ui::IndexedName(base, n).toUtf8().constData());
}
QPushButton* button(QWidget* w, const char* base, int n) {
  return child<QPushButton>(w, ui::IndexedName(base, n).toUtf8().constData());
}

// The controls that Tab walks through from the one that has the focus, by name, once round.
std::vector<std::string> tabChain(QWidget& w) {
  std::vector<std::string> names;
  QWidget* first = w.focusWidget();
  for (int i = 0; i < 40; ++i) {
    pressKey(w.focusWidget(), Qt::Key_Tab);
    if (w.focusWidget() == first) break;
    names.push_back(w.focusWidget()->objectName().toStdString());
  }
  return names;
}

}  // namespace

TEST(RadioAndColourWindows, OpenFromTheMainWindowAndTheInputEditor) {
  RadioRun r;
  ui::Haupt haupt(r.run.ctx);
  EXPECT_TRUE(haupt.findChild<QAction*>(QStringLiteral("mnu_rgbWerte"))->isEnabled());
  EXPECT_TRUE(haupt.findChild<QAction*>(QStringLiteral("mnu_EnoceanSetup"))->isEnabled());
  EXPECT_TRUE(r.run.ctx.hasWindow("Enocean_Definition"));

  // "Air zuordnen" of a slot with an address opens the sender window on that slot.
  ui::Einmask8 editor(r.run.ctx);
  editor.clickTreeNode(QStringLiteral("a1b1c1"));
  r.m().inputs.slotDeviceType[0] = 1;
  r.m().inputs.slotAddress[0] = "7";
  r.m().inputs.slotAddressCount[0] = "1";
  r.m().inputs.slotRadioId[0] = "0185A3F2";
  editor.clickSlot(0);
  QString shownId;
  whenModal([&](QWidget* w) {
    EXPECT_EQ(w->objectName(), QStringLiteral("Enocean_Definition"));
    shownId = child<QLineEdit>(w, "ID_Text")->text();
    child<QPushButton>(w, "Command2")->click();
  });
  child<QPushButton>(&editor, "Command20")->click();
  EXPECT_EQ(shownId, QStringLiteral("0185A3F2"));

  // The twilight slider of a radio motion detector stores its step and shows the Lux.
  r.m().inputs.slotDeviceType[1] = 118;
  r.m().inputs.slotAddress[1] = "8";
  r.m().inputs.slotAddressCount[1] = "1";
  editor.clickSlot(1);
  auto* slider = child<QSlider>(&editor, "Slider20");
  slider->setSliderPosition(100);
  emit slider->actionTriggered(QAbstractSlider::SliderMove);
  EXPECT_EQ(child<QLineEdit>(&editor, "Text20")->text(), QStringLiteral("200"));
  EXPECT_EQ(slider->toolTip(), QStringLiteral("200 Lux"));
  EXPECT_EQ(r.m().inputs.slotLuxThreshold[1], 100);
}

TEST(SetupRgb, ChangesACustomerColourAndStoresTheTableOnClosing) {
  RadioRun r;
  Model& m = r.m();
  m.inputs.slotButtonGeneration[3] = 2;
  m.inputs.keyColourNumberOn[3 * 8 + 1] = 7;
  m.project.modified = 0;
  ui::Setup_RGB w(r.run.ctx);
  w.setColourDialog([](std::int32_t initial) -> std::optional<std::int32_t> {
    EXPECT_EQ(initial, 0xFF0000);
    return 0x00FF00;
  });
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Farben der Tasten-LEDs"));
  EXPECT_EQ(label(&w, "Label1", 0)->text(), QStringLiteral("204   0   0"));
  EXPECT_EQ(label(&w, "Label6", 11)->text(), QStringLiteral("12"));

  r.run.fake.expectBox(ansi("Diese Farbe kann nicht geändert werden"));
  w.frame3Click(0);
  r.run.fake.expectBox("\"8\" aktualisieren?", MsgResult::Yes);
  // The field and its value label show the new colour before the count tells what changed.
  r.run.fake.expectBox("Es wurden 1 \"Ein-\" und 0", MsgResult::Ok, [&] {
    EXPECT_EQ(label(&w, "Label1", 7)->text(), QStringLiteral("0   255   0"));
    EXPECT_EQ(child<QFrame>(&w, "Frame3_7")->property("colourValue").toInt(), 0x00FF00);
  });
  w.frame3Click(7);
  EXPECT_EQ(label(&w, "Label1", 7)->text(), QStringLiteral("0   255   0"));
  EXPECT_EQ(child<QFrame>(&w, "Frame3_7")->property("colourValue").toInt(), 0x00FF00);
  EXPECT_EQ(m.inputs.keyColourValueOn[3 * 8 + 1], 0x00FF00);
  EXPECT_EQ(m.inputs.ledPresetColour[7], 0xFF0000);

  // Closed by its frame, the window stores as "&Schliessen" does.
  w.show();
  w.close();
  EXPECT_EQ(m.inputs.ledPresetColour[7], 0x00FF00);
  EXPECT_EQ(m.project.modified, 1);
}

TEST(SetupRgb, ReplacementModeMarksTheNumbersAndLocksSchliessen) {
  RadioRun r;
  Model& m = r.m();
  m.inputs.slotButtonGeneration[3] = 1;
  m.inputs.keyColourNumberOn.fill(0);
  m.inputs.keyColourNumberOff.fill(0);
  m.inputs.keyColourNumberOff[3 * 8 + 4] = 2;
  ui::Setup_RGB w(r.run.ctx);
  auto* frame6 = child<QGroupBox>(&w, "Frame6");
  auto* schliessen = child<QPushButton>(&w, "Schliessen");
  EXPECT_FALSE(frame6->isVisibleTo(&w));

  child<QPushButton>(&w, "Command2")->click();
  EXPECT_TRUE(frame6->isVisibleTo(&w));
  EXPECT_FALSE(schliessen->isEnabled());
  w.label6Click(2);
  EXPECT_EQ(label(&w, "Label6", 2)->frameShape(), QFrame::Box);
  EXPECT_EQ(label(&w, "Label6", 2)->width(), ui::px(1335));
  r.run.fake.expectBox("Farbe \"3\" durch die Farbe \"5\" ersetzen?", MsgResult::Yes);
  r.run.fake.expectBox("Es wurden 0 \"Ein-\" und 1");
  w.label6Click(4);
  EXPECT_EQ(m.inputs.keyColourNumberOff[3 * 8 + 4], 4);
  EXPECT_EQ(m.inputs.keyColourValueOff[3 * 8 + 4], m.inputs.ledPresetColour[4]);
  EXPECT_FALSE(frame6->isVisibleTo(&w));
  EXPECT_TRUE(schliessen->isEnabled());
  EXPECT_EQ(label(&w, "Label6", 2)->frameShape(), QFrame::NoFrame);
  EXPECT_EQ(label(&w, "Label6", 4)->width(), ui::px(375));

  child<QPushButton>(&w, "Command2")->click();
  w.label6Click(1);
  child<QPushButton>(&w, "Command5")->click();  // "Abbrechen"
  EXPECT_EQ(w.session().replaceState, 0);
  EXPECT_FALSE(frame6->isVisibleTo(&w));
  EXPECT_EQ(label(&w, "Label6", 1)->frameShape(), QFrame::NoFrame);
}

TEST(SetupEnocean, StoresChangesShowsTheHintAndAsksBeforeCancelling) {
  RadioRun r;
  Model& m = r.m();
  m.inputs.radioReceiverLocation[1] = "Keller";
  m.project.modified = 0;
  {
    ui::Setup_Enocean w(r.run.ctx);
    EXPECT_EQ(child<QLineEdit>(&w, "RC_Ort_Text_1")->text(), QStringLiteral("Keller"));
    EXPECT_FALSE(w.changed());
    child<QPushButton>(&w, "Schliessen")->click();  // nothing touched: closes
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(m.project.modified, 0);
  }
  {
    ui::Setup_Enocean w(r.run.ctx);
    w.show();
    child<QLineEdit>(&w, "RC_Ort_Text_1")->setText(QStringLiteral("Dachboden"));
    r.run.fake.expectBox("Wollen Sie wirklich abbrechen?", MsgResult::No);
    child<QPushButton>(&w, "Command1")->click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(child<QLineEdit>(&w, "RC_Ort_Text_1")->text(), QStringLiteral("Dachboden"));
    r.run.fake.expectBox("Wollen Sie wirklich abbrechen?", MsgResult::Yes);
    child<QPushButton>(&w, "Command1")->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(m.inputs.radioReceiverLocation[1], "Keller");
  }
  m.inputs.radioHintHidden = 1;
  ui::Setup_Enocean w(r.run.ctx);
  w.show();
  QApplication::setActiveWindow(&w);
  child<QCheckBox>(&w, "Check1_2")->click();
  child<QLineEdit>(&w, "RC_Ort_Text_2")->setFocus();  // OK by its key, Alt+O, from a location box
  child<QPushButton>(&w, "Schliessen")->click();
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(child<QGroupBox>(&w, "Frame1")->isVisible());
  // The hint covers the rows: the keyboard reaches only what shows, from the hint's button on.
  EXPECT_EQ(w.focusWidget(), child<QPushButton>(&w, "Command4"));
  EXPECT_EQ(tabChain(w), (std::vector<std::string>{"Schliessen", "Command1", "Command20"}));
  EXPECT_EQ(m.inputs.radioReceiverActive[2], 1);
  EXPECT_EQ(m.project.modified, 1);
  EXPECT_EQ(m.inputs.radioHintHidden, 0);
  // After a stored change "&Abbrechen" still asks; the stored values stay.
  r.run.fake.expectBox("Wollen Sie wirklich abbrechen?", MsgResult::Yes);
  child<QPushButton>(&w, "Command1")->click();
  EXPECT_EQ(m.inputs.radioReceiverActive[2], 1);
}

TEST(EnoceanDefinition, AssignsATypedIdToTheFirstReceiverAndShowsItsSenders) {
  RadioRun r;
  Model& m = r.m();
  m.project.currentCombination = 2;
  m.project.currentChannel = 3;  // slot 35
  m.inputs.radioReceiverActive[0] = 1;
  m.inputs.radioReceiverLocation[0] = "Flur";
  m.inputs.slotRadioId[9] = "00000009";
  m.inputs.slotRadioReceiver[9] = 0;
  m.inputs.slotRadioKey[9] = "Tor";
  ui::Enocean_Definition w(r.run.ctx);
  w.show();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Definition und Zuordnung für KELVARO Air"));
  // Opened narrow: the receive part lies beyond the right edge.
  EXPECT_LE(w.width(), child<QGroupBox>(&w, "Frame2")->x());
  EXPECT_LE(w.height(), child<QPlainTextEdit>(&w, "Text7")->y());  // nor does the log below
  auto* combo = child<QComboBox>(&w, "Combo_Empfaenger");
  EXPECT_EQ(combo->currentIndex(), 0);
  EXPECT_EQ(combo->itemText(0), QStringLiteral("Air 0: Flur - AKTIVIERT"));
  EXPECT_EQ(combo->itemText(5), QStringLiteral("Air 5:  - NICHT AKTIVIERT"));
  EXPECT_EQ(child<QLabel>(&w, "RC_Ort_Text_0")->text(), QStringLiteral("Air 0: Flur - AKTIVIERT"));
  EXPECT_EQ(child<QPlainTextEdit>(&w, "Text1")->toPlainText(),
            QStringLiteral("Sender-IDs, die diesem Empfänger bereits zugewiesen sind:\n\nAir 0: Flur - AKTIVIERT\n"
                           "1: 00000009  Tor\n"));
  EXPECT_EQ(child<QLineEdit>(&w, "Text8")->text(), QStringLiteral("8"));
  EXPECT_FALSE(button(&w, "Command8", 0)->isEnabled());

  auto* id = child<QLineEdit>(&w, "ID_Text");
  id->setText(QStringLiteral("1a2b3c4d"));
  emit id->editingFinished();  // the box loses the focus
  EXPECT_EQ(id->text(), QStringLiteral("1A2B3C4D"));
  child<QLineEdit>(&w, "Key_Text")->setText(QStringLiteral("Küche"));
  child<QPushButton>(&w, "Command1")->click();
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(m.inputs.slotRadioId[35], "1A2B3C4D");
  EXPECT_EQ(m.inputs.slotRadioKey[35], ansi("Küche"));
  EXPECT_EQ(m.inputs.slotRadioReceiver[35], 0);
}

// An ID typed in small letters and stored by the OK's key, straight from the box, is stored in capitals: the
// box ends its edit before OK checks it.
TEST(EnoceanDefinition, AnIdTypedSmallAndStoredByKeyIsStoredInCapitals) {
  RadioRun r;
  r.m().inputs.slotAddress[0] = "7";
  ui::Enocean_Definition w(r.run.ctx);
  w.show();
  QApplication::setActiveWindow(&w);
  auto* id = child<QLineEdit>(&w, "ID_Text");
  id->setFocus();
  QTest::keyClicks(id, QStringLiteral("1a2b3c4d"));
  QTest::keyClick(id, Qt::Key_O, Qt::AltModifier);
  EXPECT_TRUE(waitFor([&] { return !w.isVisible(); }));
  EXPECT_EQ(r.m().inputs.slotRadioId[0], "1A2B3C4D");
}

TEST(EnoceanDefinition, RefusalsKeepTheWindowOpenAndAFullReceiverEmptiesTheBoxes) {
  RadioRun r;
  Model& m = r.m();
  for (int s = 0; s < 32; ++s) {
    m.inputs.slotRadioId[static_cast<std::size_t>(100 + s)] = "AAAA00" + std::to_string(10 + s);
    m.inputs.slotRadioReceiver[static_cast<std::size_t>(100 + s)] = 4;
  }
  ui::Enocean_Definition w(r.run.ctx);
  w.show();
  auto* id = child<QLineEdit>(&w, "ID_Text");
  id->setText(QStringLiteral("1A2B3C4"));
  r.run.fake.expectBox("Die ID muss 8 Zeichen lang sein");
  child<QPushButton>(&w, "Command1")->click();
  EXPECT_TRUE(w.isVisible());

  id->setText(QStringLiteral("1A2B3C4D"));
  child<QLineEdit>(&w, "Key_Text")->setText(QStringLiteral("x"));
  auto* combo = child<QComboBox>(&w, "Combo_Empfaenger");
  combo->setCurrentIndex(4);
  emit combo->activated(4);
  EXPECT_TRUE(child<QPlainTextEdit>(&w, "Text1")->toPlainText().contains(QStringLiteral("32: AAAA0041")));
  r.run.fake.expectBox("maximal 32 Sender-IDs");
  child<QPushButton>(&w, "Command1")->click();
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(id->text(), QString());
  EXPECT_EQ(child<QLineEdit>(&w, "Key_Text")->text(), QString());
  EXPECT_EQ(m.inputs.slotRadioId[0], "");
}

namespace {

// The longest location of planners' words (umlauts and capitals among them) that the receiver window's box
// shows whole.
std::string LongestShownLocation(ui::AppContext& ctx) {
  ui::Setup_Enocean setup(ctx);
  setup.show();
  auto* box = child<QLineEdit>(&setup, "RC_Ort_Text_0");
  const QString words = QStringLiteral("Technikraum Untergeschoss Nord WÄRMEPUMPE Süd Verteilerschrank Feld 12 "
                                       "über der Tür zum Heizungsraum links");
  QString longest;
  for (qsizetype n = 1; n <= words.size(); ++n) {
    box->setText(words.left(n));
    std::string detail;
    if (!ShowsWhole(box, detail)) break;
    if (!words.left(n).endsWith(QLatin1Char(' '))) longest = words.left(n);
  }
  return ui::fromQs(longest);
}

}  // namespace

// Each receiver's line, whatever its location and state, shows whole in the receiver list and in its receive
// row, exactly as built, for every location the receiver window shows whole.
TEST(EnoceanDefinition, EveryReceiverLineShowsWholeWithTheLongestLocation) {
  RadioRun r;
  Model& m = r.m();
  const std::string longest = LongestShownLocation(r.run.ctx);
  ASSERT_GT(longest.size(), 40u);
  for (std::size_t n = 0; n < kShownRadioReceivers; ++n) {
    m.inputs.radioReceiverLocation[n] = longest;
    m.inputs.radioReceiverActive[n] = n % 2 ? 0 : 1;
  }
  ui::Enocean_Definition w(r.run.ctx);
  w.show();
  auto* combo = child<QComboBox>(&w, "Combo_Empfaenger");
  child<QPushButton>(&w, "Command10")->click();
  child<QPushButton>(&w, "Command4")->click();  // the hint gives way to the rows
  for (int n = 0; n < kShownRadioReceivers; ++n) {
    SCOPED_TRACE(n);
    const QString line = ui::qs(RadioReceiverCaption(m, n));
    std::string detail;
    combo->setCurrentIndex(n);
    EXPECT_EQ(combo->currentText(), line);
    EXPECT_TRUE(ShowsWhole(combo, detail)) << detail;
    auto* row = w.findChild<QWidget*>(ui::IndexedName("RC_Ort_Text", n));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->property("text").toString(), line);
    EXPECT_TRUE(ShowsWhole(row, detail)) << detail;
    EXPECT_TRUE(w.rect().contains(QRect(row->mapTo(&w, QPoint(0, 0)), row->size())));
  }
}

// Tab goes through the assignment part, then through the receive part once it shows, top to bottom, and passes
// over what the receiver hint covers; the arrow keys choose the receiver and set the duration.
TEST(EnoceanDefinition, TheKeyboardReachesWhatShowsInOrder) {
  RadioRun r;
  ui::Enocean_Definition w(r.run.ctx);
  w.show();
  QApplication::setActiveWindow(&w);
  auto* id = child<QLineEdit>(&w, "ID_Text");
  id->setFocus();
  using Names = std::vector<std::string>;
  const Names assignment = {"Key_Text", "Combo_Empfaenger", "Text1", "Command10", "Command1", "Command2"};
  EXPECT_EQ(tabChain(w), assignment);
  child<QPushButton>(&w, "Command10")->click();
  Names withHint = assignment;
  withHint.insert(withHint.end(), {"Check1", "Command4"});
  EXPECT_EQ(tabChain(w), withHint);
  child<QPushButton>(&w, "Command4")->click();
  Names receive = assignment;
  receive.insert(receive.end(), {"Text8", "Command5"});
  EXPECT_EQ(tabChain(w), receive);

  // The arrow keys in the receiver list choose the receiver as a click does, with its senders.
  auto* combo = child<QComboBox>(&w, "Combo_Empfaenger");
  combo->setFocus();
  pressKey(combo, Qt::Key_Down);
  EXPECT_EQ(w.session()->working.receiver, 1);
  EXPECT_TRUE(child<QPlainTextEdit>(&w, "Text1")->toPlainText().contains(QStringLiteral("Air 1: ")));

  auto* seconds = child<QLineEdit>(&w, "Text8");
  seconds->setFocus();
  pressKey(seconds, Qt::Key_Up);
  EXPECT_EQ(seconds->text(), QStringLiteral("9"));
  for (int i = 0; i < 3; ++i) pressKey(seconds, Qt::Key_Down);
  EXPECT_EQ(seconds->text(), QStringLiteral("6"));
  EXPECT_EQ(child<ui::UpDown>(&w, "UpDown1")->value(), 6);
}

TEST(EnoceanDefinition, ReceivePartHintAndLog) {
  RadioRun r;
  ui::Enocean_Definition w(r.run.ctx);
  w.show();
  // 4470 twips wide with the assignment part alone, 15855 with the receive part, 15840 x 14505 with the log.
  EXPECT_EQ(w.size(), QSize(ui::px(4470), ui::px(7590)));
  auto* hint = child<QGroupBox>(&w, "Frame4");
  child<QPushButton>(&w, "Command10")->click();
  const QGroupBox* receive = child<QGroupBox>(&w, "Frame2");
  EXPECT_EQ(w.size(), QSize(ui::px(15855), ui::px(7590)));
  EXPECT_GT(w.width(), receive->geometry().right());
  EXPECT_TRUE(hint->isVisible());
  child<QCheckBox>(&w, "Check1")->click();
  EXPECT_EQ(r.m().inputs.radioHintHidden, 1);
  child<QPushButton>(&w, "Command4")->click();
  EXPECT_FALSE(hint->isVisible());
  child<QPushButton>(&w, "Command10")->click();
  EXPECT_FALSE(hint->isVisible());  // stays hidden until a new project or a stored receiver setup
  child<ui::UpDown>(&w, "UpDown1")->setValue(60);
  EXPECT_EQ(child<QLineEdit>(&w, "Text8")->text(), QStringLiteral("60"));
  child<ui::UpDown>(&w, "UpDown1")->setValue(61);
  EXPECT_EQ(child<QLineEdit>(&w, "Text8")->text(), QStringLiteral("60"));
  emit child<ui::LogoPicture>(&w, "Image2")->clicked();
  EXPECT_EQ(w.size(), QSize(ui::px(15840), ui::px(14505)));
  const QWidget* log = child<QPlainTextEdit>(&w, "Text7");
  EXPECT_TRUE(QRect(QPoint(0, 0), w.size()).contains(log->geometry()));
}

TEST(EnoceanLearning, HearsOnTwoReceiversAndTakesOverTheSecond) {
  mastersim::Options o;
  o.airTelegrams = {{0, "0185A3F2", 87, 2}, {3, "0185A3F2", 40, 2}};
  SimRun r(o);
  Model& m = r.m();
  m.inputs.radioReceiverActive[0] = 1;
  m.inputs.radioReceiverActive[3] = 1;
  ui::Enocean_Definition w(r.run.ctx);
  w.setSecondMs(kHour);
  w.show();
  child<QPushButton>(&w, "Command10")->click();
  child<QPushButton>(&w, "Command4")->click();

  child<QPushButton>(&w, "Command5")->click();
  EXPECT_TRUE(w.receiving());
  EXPECT_EQ(child<QLabel>(&w, "Label9")->text(), QStringLiteral("1 Sekunden"));
  EXPECT_FALSE(child<QPushButton>(&w, "Command1")->isEnabled());
  EXPECT_FALSE(child<QPushButton>(&w, "Command2")->isEnabled());
  EXPECT_FALSE(child<QPushButton>(&w, "Command10")->isEnabled());
  EXPECT_FALSE(child<QPushButton>(&w, "Command5")->isEnabled());
  EXPECT_TRUE(child<QPushButton>(&w, "Command9")->isEnabled());
  EXPECT_EQ(label(&w, "Label3", 0)->text(), QString());
  EXPECT_EQ(label(&w, "Label4", 0)->text(), QStringLiteral("0"));

  w.timer1Timer();  // the second cycle hears the sender on both receivers and ends the receive window
  EXPECT_EQ(label(&w, "Label3", 0)->text(), QStringLiteral("0185A3F2"));
  EXPECT_EQ(label(&w, "Label4", 3)->text(), QStringLiteral("40"));
  EXPECT_EQ(child<QProgressBar>(&w, "ProgressBar1_0")->value(), 87);
  EXPECT_EQ(label(&w, "Label5", 0)->text(), QStringLiteral("---"));
  EXPECT_TRUE(w.learn().ended);
  w.timer1Timer();  // the next tick ends the receive
  EXPECT_FALSE(w.receiving());
  EXPECT_TRUE(child<QPushButton>(&w, "Command1")->isEnabled());
  EXPECT_TRUE(button(&w, "Command8", 3)->isEnabled());
  EXPECT_FALSE(button(&w, "Command8", 1)->isEnabled());
  EXPECT_EQ(child<QPushButton>(&w, "Command9")->text(), QStringLiteral("Anlernen abbrechen"));
  EXPECT_TRUE(child<QPlainTextEdit>(&w, "Text7")->toPlainText().endsWith(
      QStringLiteral("\n***************************************************\n")));
  EXPECT_EQ(r.master.sim().stateValue("masterAirModule", 0, "logging"), "off");
  const auto bodies = r.answered();
  ASSERT_EQ(bodies.size(), 4u);
  EXPECT_NE(bodies.back().find("finishEventLog"), std::string::npos);

  button(&w, "Command8", 3)->click();
  EXPECT_EQ(child<QComboBox>(&w, "Combo_Empfaenger")->currentIndex(), 3);
  EXPECT_EQ(child<QLineEdit>(&w, "ID_Text")->text(), QStringLiteral("0185A3F2"));
  child<QPushButton>(&w, "Command1")->click();
  EXPECT_EQ(m.inputs.slotRadioId[0], "0185A3F2");
  EXPECT_EQ(m.inputs.slotRadioReceiver[0], 3);
}

TEST(EnoceanLearning, ASilentReceiveCountsItsSecondsAndCanBeCancelled) {
  SimRun r;
  r.m().inputs.radioReceiverActive[1] = 1;
  ui::Enocean_Definition w(r.run.ctx);
  w.setSecondMs(kHour);
  w.show();
  child<ui::UpDown>(&w, "UpDown1")->setValue(4);
  child<QPushButton>(&w, "Command5")->click();
  auto* seconds = child<QLabel>(&w, "Label9");
  EXPECT_EQ(child<QProgressBar>(&w, "ProgressBar2")->maximum(), 4);
  for (int s = 2; s <= 4; ++s) {
    w.timer1Timer();
    EXPECT_EQ(seconds->text(), QStringLiteral("%1 Sekunden").arg(s));
  }
  w.timer2Timer();  // the receive window has passed
  w.timer1Timer();
  EXPECT_FALSE(w.receiving());
  EXPECT_EQ(r.answered().size(), 6u);  // start, four logs, finish
  EXPECT_NE(r.answered().back().find("finishEventLog"), std::string::npos);

  // "Empfang abbrechen" during the wait: the receive ends at the next tick.
  child<QPushButton>(&w, "Command5")->click();
  child<QPushButton>(&w, "Command9")->click();
  EXPECT_EQ(child<QPushButton>(&w, "Command9")->text(), QStringLiteral("Abbrechen läuft ..."));
  EXPECT_FALSE(child<QGroupBox>(&w, "Frame3")->isVisible());
  EXPECT_EQ(seconds->text(), QStringLiteral("---"));
  w.timer1Timer();
  EXPECT_FALSE(w.receiving());
  EXPECT_EQ(r.answered().size(), 9u);
  EXPECT_NE(r.answered().back().find("finishEventLog"), std::string::npos);
}

// A login window that fires the receive's tick and start while the request it belongs to waits.
class ReenteringLogin : public LoginPrompt {
 public:
  void askLogin(MasterLoginState& login, const MasterLink&) override {
    if (window) {
      window->timer1Timer();
      window->command5Click();
    }
    login.userName = "servicekeeper";
    login.password = "mintcove";
  }
  ui::Enocean_Definition* window = nullptr;
};

// Started by the keyboard, a receive hands the focus to "Empfang abbrechen" and back at its end, so that the
// next key ends it and no key reaches the boxes of the assignment part meanwhile.
TEST(EnoceanLearning, TheKeyThatStartsAReceiveCanEndIt) {
  SimRun r;
  r.m().inputs.radioReceiverActive[1] = 1;
  ui::Enocean_Definition w(r.run.ctx);
  w.setSecondMs(kHour);
  w.show();
  QApplication::setActiveWindow(&w);
  child<QPushButton>(&w, "Command10")->click();
  child<QPushButton>(&w, "Command4")->click();
  auto* start = child<QPushButton>(&w, "Command5");
  auto* cancel = child<QPushButton>(&w, "Command9");
  start->setFocus();
  pressKey(start, Qt::Key_Space);
  ASSERT_TRUE(w.receiving());
  EXPECT_EQ(w.focusWidget(), cancel);
  pressKey(w.focusWidget(), Qt::Key_Space);
  w.timer1Timer();
  EXPECT_FALSE(w.receiving());
  EXPECT_EQ(w.focusWidget(), start);
  EXPECT_EQ(child<QLineEdit>(&w, "ID_Text")->text(), QString());
}

TEST(EnoceanLearning, ATickWhileARequestWaitsIsDropped) {
  SimRun r;
  ReenteringLogin login;
  r.run.ctx.setLoginPrompt(login);
  ui::Enocean_Definition w(r.run.ctx);
  w.setSecondMs(kHour);
  login.window = &w;
  child<QPushButton>(&w, "Command5")->click();
  EXPECT_TRUE(w.receiving());
  EXPECT_EQ(w.learn().elapsed, 1);
  EXPECT_EQ(r.answered().size(), 2u);  // "singleEventLog" and one log, nothing nested
}

TEST(EnoceanLearning, UnreachableMasterAndUnreadableReplyEndTheReceive) {
  mastersim::Options o;
  o.airTelegrams = {{2, "1234", 50, 1}};  // a short entry leaves the quality column empty
  SimRun r(o);
  r.m().inputs.radioReceiverActive[2] = 1;
  {
    r.run.ctx.masterLink.port = 1;  // nobody listens there
    ui::Enocean_Definition w(r.run.ctx);
    w.setSecondMs(kHour);
    r.run.fake.expectBox("TCP-Fehler");
    child<QPushButton>(&w, "Command5")->click();
    EXPECT_FALSE(w.receiving());
    EXPECT_TRUE(child<QPushButton>(&w, "Command1")->isEnabled());
    EXPECT_TRUE(child<QPushButton>(&w, "Command5")->isEnabled());
  }
  r.run.ctx.masterLink.port = r.master.port();
  ui::Enocean_Definition w(r.run.ctx);
  w.setSecondMs(kHour);
  r.run.fake.expectBox("Fehler in Enocean_Definition Command5");
  child<QPushButton>(&w, "Command5")->click();
  EXPECT_FALSE(w.receiving());
  EXPECT_TRUE(child<QPushButton>(&w, "Command5")->isEnabled());
  EXPECT_FALSE(child<QPushButton>(&w, "Command1")->isEnabled());
}

TEST(EnoceanLearning, RunsOnItsTimersAndClosingEndsTheLog) {
  mastersim::Options o;
  o.airTelegrams = {{5, "ABCDEF12", 33, 1}};  // heard at once: the timers only end the receive
  SimRun r(o);
  r.m().inputs.radioReceiverActive[5] = 1;
  ui::Enocean_Definition w(r.run.ctx);
  w.setSecondMs(10);
  w.show();
  child<QPushButton>(&w, "Command5")->click();
  EXPECT_TRUE(waitFor([&] { return !w.receiving(); }));
  EXPECT_EQ(label(&w, "Label3", 5)->text(), QStringLiteral("ABCDEF12"));
  EXPECT_EQ(w.learn().elapsed, 1);
  EXPECT_NE(r.answered().back().find("finishEventLog"), std::string::npos);

  // Closing the window by its frame while receiving ends the master's log first.
  child<QPushButton>(&w, "Command5")->click();
  EXPECT_TRUE(w.receiving());
  const std::size_t before = r.answered().size();
  w.close();
  EXPECT_FALSE(w.isVisible());
  ASSERT_EQ(r.answered().size(), before + 1);
  EXPECT_NE(r.answered().back().find("finishEventLog"), std::string::npos);
}
