// The weather and thermostat windows, offscreen; live values against master-sim on 127.0.0.1.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "actions/actmask_universal.h"
#include "climate/up_down.h"
#include "climate/wetterdisplay.h"
#include "climate/wetterlogik.h"
#include "shell/haupt.h"
#include "core/master_test_support.h"
#include "live/live_frame.h"
#include "model/model.h"
#include "platform/encoding.h"
#include "shell_fixture.h"

using namespace zav;
using namespace zav::test;

namespace {

struct ClimateRun {
  explicit ClimateRun(mastersim::Options o = {}) : master(o), run(store) {
    run.ctx.masterLink = s.link;
    run.ctx.setLoginPrompt(s.prompt);
  }
  mastersim::MasterSim& sim() { return master.sim(); }
  SimRunner master;
  SimSession s{master.port()};
  MemorySettingsStore store;
  ProgramRun run;
};

bool waitFor(const std::function<bool()>& done) {
  QElapsedTimer t;
  t.start();
  while (!done() && t.elapsed() < 2000) QApplication::processEvents(QEventLoop::AllEvents, 10);
  return done();
}

}  // namespace

TEST(ClimateWindows, AreRegistered) {
  ClimateRun r;
  EXPECT_TRUE(r.run.ctx.hasWindow("Wetterdisplay"));
  EXPECT_TRUE(r.run.ctx.hasWindow("Wetterlogik"));
}

TEST(WetterdisplayWindow, FetchShowsValuesAndThinBarsKeepTheReadingBefore) {
  ClimateRun r;
  r.run.ctx.model().functions.weatherStationType = 3;
  ui::Wetterdisplay w(r.run.ctx);
  EXPECT_TRUE(child<QLabel>(&w, "Label24_0")->isHidden());
  EXPECT_TRUE(child<QLabel>(&w, "Label26_5")->isHidden());
  EXPECT_FALSE(child<QLabel>(&w, "Label26_7")->isEnabled());

  child<QPushButton>(&w, "Command10")->click();
  EXPECT_EQ(child<QLabel>(&w, "Label24_0")->text(), QStringLiteral("15 kLux"));
  EXPECT_EQ(child<QProgressBar>(&w, "ProgressBar_1")->value(), 42);
  EXPECT_EQ(child<QProgressBar>(&w, "ProgressBar2_1")->value(), 0);
  EXPECT_EQ(child<QProgressBar>(&w, "ProgressBar_3")->maximum(), 999);
  EXPECT_EQ(child<QLabel>(&w, "Label24_7")->text(), QStringLiteral("West (270 °)"));
  EXPECT_TRUE(child<QLabel>(&w, "Label26_7")->isEnabled());
  EXPECT_EQ(child<QLabel>(&w, "Label24_8")->text(), QStringLiteral("Trocken"));
  EXPECT_EQ(child<QLabel>(&w, "Label30")->text(), QStringLiteral("11,5 km/h"));
  EXPECT_TRUE(child<QLabel>(&w, "Label24_5")->isHidden());
  EXPECT_TRUE(child<QPlainTextEdit>(&w, "Text1")->toPlainText().startsWith(QStringLiteral("HTTP/1.1 200")));
  child<QPushButton>(&w, "Command10")->click();
  EXPECT_EQ(child<QProgressBar>(&w, "ProgressBar2_1")->value(), 42);

  const int normal = w.height();
  child<ui::LogoPicture>(&w, "Image2")->clicked();
  EXPECT_GT(w.height(), normal);
  child<ui::LogoPicture>(&w, "Image2")->clicked();
  EXPECT_EQ(w.height(), normal);
}

TEST(WetterdisplayWindow, PollRunsUntilAFailureStopsIt) {
  ClimateRun r;
  ui::Wetterdisplay w(r.run.ctx);
  w.setPollInterval(20);
  auto* check = child<QCheckBox>(&w, "Check1");
  check->click();
  EXPECT_FALSE(child<QPushButton>(&w, "Command10")->isEnabled());
  const auto before = r.sim().requests().size();
  EXPECT_TRUE(waitFor([&] { return r.sim().requests().size() >= before + 2; }));
  EXPECT_FALSE(w.fetchRunning());

  r.sim().setFault(mastersim::Fault::Http500);
  r.run.fake.expectBox("Fehler: HTTP/1.1 500");
  EXPECT_TRUE(waitFor([&] { return !check->isChecked(); }));
  EXPECT_TRUE(child<QLabel>(&w, "Label24_0")->isHidden());
  EXPECT_EQ(child<QProgressBar>(&w, "ProgressBar_0")->value(), 0);
  EXPECT_TRUE(child<QPushButton>(&w, "Command10")->isEnabled());
}

// ---- The weather function window ----

namespace {

QListWidget* functionList(QWidget* w) { return child<QListWidget>(w, "List1"); }

}  // namespace

TEST(WetterlogikWindow, MainWindowOpensItOnlyWithAWeatherStation) {
  ClimateRun r;
  Model& m = r.run.ctx.model();
  m.functions.weatherDescription[3] = "Sonnenschutz";
  m.functions.weatherEnabledText[3] = "1";
  m.project.modified = 0;
  ui::Haupt haupt(r.run.ctx);
  auto* button = haupt.findChild<QPushButton*>(QStringLiteral("Command2"));
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->isEnabled());
  r.run.fake.expectBox("In den Optionen ist keine Wetterstation definiert");
  button->click();  // a new project has no weather station
  EXPECT_EQ(m.project.modified, 0);

  m.functions.weatherStationType = 0;
  QString caption, frame, entry3;
  bool ticked3 = false, ticked4 = true;
  int selected = -1;
  whenModal([&](QWidget* w) {
    caption = w->windowTitle();
    frame = child<QGroupBox>(w, "Frame2")->title();
    selected = functionList(w)->currentRow();
    entry3 = functionList(w)->item(3)->text();
    ticked3 = functionList(w)->item(3)->checkState() == Qt::Checked;
    ticked4 = functionList(w)->item(4)->checkState() == Qt::Checked;
    w->close();  // the close box stores and tests nothing
  });
  button->click();
  EXPECT_EQ(caption, QStringLiteral("Wetterstation"));
  EXPECT_EQ(frame, QStringLiteral("Wetterfunktion W00"));
  EXPECT_EQ(selected, 0);
  EXPECT_EQ(entry3, QStringLiteral("03: Sonnenschutz"));
  EXPECT_TRUE(ticked3);
  EXPECT_FALSE(ticked4);
  EXPECT_EQ(m.project.modified, 1);
}

TEST(WetterlogikWindow, LeavingAFunctionStoresItsOptionsButNotItsConditions) {
  ClimateRun r;
  Model& m = r.run.ctx.model();
  auto& f = m.functions;
  f.weatherSunEastUpper[5] = "40";
  f.weatherSunEastMode[5] = 1;
  f.weatherLogicMode[5] = 1;
  f.thermostatEnabled[2] = "1";
  f.thermostatSensorText[2] = "Thermo-Adresse i12: Haus // Bad // neu";
  f.weatherInsideSensor[5] = "Thermo-Adresse i12: Haus // Bad // alt";
  ui::Wetterlogik w(r.run.ctx);
  functionList(&w)->setCurrentRow(5);
  EXPECT_EQ(w.shownFunction(), 5);
  EXPECT_EQ(child<QGroupBox>(&w, "Frame2")->title(), QStringLiteral("Wetterfunktion W05"));
  EXPECT_EQ(child<QLineEdit>(&w, "Text0_0")->text(), QStringLiteral("40/0"));
  EXPECT_TRUE(child<QLineEdit>(&w, "Text0_0")->isVisibleTo(&w));
  EXPECT_FALSE(child<QLineEdit>(&w, "Text0_1")->isVisibleTo(&w));
  EXPECT_TRUE(child<QLabel>(&w, "Label6")->font().bold());
  EXPECT_EQ(child<QPushButton>(&w, "Command2")->text(),
            QStringLiteral("Prüfbedingung\ndefinieren\n\n«UND»"));
  EXPECT_EQ(child<QComboBox>(&w, "Combo5")->currentText(), QStringLiteral("Thermo-Adresse i12: Haus // Bad // neu"));
  EXPECT_EQ(child<QComboBox>(&w, "Combo2")->currentText(), QStringLiteral("o41-5: Flag Wetterfunktion 5"));

  // The description reaches the model and the list entry at once.
  child<QLineEdit>(&w, "Text3")->setText(QStringLiteral("Frost"));
  EXPECT_EQ(f.weatherDescription[5], "Frost");
  EXPECT_EQ(functionList(&w)->item(5)->text(), QStringLiteral("05: Frost"));

  // Wait time 1 h 30 min 5 s and the option "Einzeln", then W06: both reach W05.
  w.openTimeEntry(0, Qt::LeftButton);
  EXPECT_TRUE(child<QGroupBox>(&w, "Frame13")->isVisibleTo(&w));
  EXPECT_FALSE(functionList(&w)->isEnabled());
  child<ui::UpDown>(&w, "UpDown_Std")->setValue(1);
  child<ui::UpDown>(&w, "UpDown_Min")->setValue(30);
  child<ui::UpDown>(&w, "UpDown_Sek")->setValue(5);
  EXPECT_EQ(child<QLineEdit>(&w, "TextBox_Min")->text(), QStringLiteral("30"));
  child<QPushButton>(&w, "Command23")->click();
  EXPECT_EQ(child<QLineEdit>(&w, "Text10_0")->text(), QStringLiteral("01h30m05s"));
  EXPECT_EQ(f.weatherWaitTime1[5], "nicht warten");  // not before the function is left
  child<QRadioButton>(&w, "Option1_0")->click();
  EXPECT_FALSE(child<QComboBox>(&w, "Combo2")->isEnabled());
  EXPECT_FALSE(child<QComboBox>(&w, "Combo3")->isEnabled());
  child<QRadioButton>(&w, "Option1_1")->click();
  EXPECT_TRUE(child<QComboBox>(&w, "Combo2")->isEnabled());
  EXPECT_FALSE(child<QComboBox>(&w, "Combo4")->isEnabled());
  EXPECT_TRUE(child<QComboBox>(&w, "Combo3")->isEnabled());
  // A typed gate output must equal an entry exactly.
  auto* combo2 = child<QComboBox>(&w, "Combo2");
  combo2->lineEdit()->setText(QStringLiteral("o41-0: flag wetterfunktion 0"));
  combo2->lineEdit()->setModified(true);
  r.run.fake.expectBox("Bitte Eingabe korrigieren.");
  emit combo2->lineEdit()->editingFinished();
  EXPECT_EQ(combo2->currentIndex(), -1);
  combo2->lineEdit()->setText(QStringLiteral("o41-0: Flag Wetterfunktion 0"));
  combo2->lineEdit()->setModified(true);
  emit combo2->lineEdit()->editingFinished();
  EXPECT_EQ(combo2->currentIndex(), 0);
  f.weatherSunEastUpper[5] = "41";  // changed behind the window: leaving does not write the conditions
  functionList(&w)->setCurrentRow(6);
  EXPECT_EQ(f.weatherWaitTime1[5], "01.30.05");
  EXPECT_EQ(f.weatherGateOption[5], 1);
  EXPECT_EQ(f.weatherGateOutput1[5], 328);
  EXPECT_EQ(f.weatherSunEastUpper[5], "41");
  EXPECT_EQ(f.weatherInsideSensor[5], "Thermo-Adresse i12: Haus // Bad // neu");
  EXPECT_EQ(child<QLineEdit>(&w, "Text10_0")->text(), QStringLiteral("nicht warten"));
  EXPECT_FALSE(child<QLineEdit>(&w, "Text0_0")->isVisibleTo(&w));
  EXPECT_EQ(child<QComboBox>(&w, "Combo5")->currentText(), QStringLiteral("---"));

  // The time entry: a right click only tells, "OK" with zeros writes the field's word.
  r.run.fake.expectBox("Keine Funktion, bitte die andere Maustaste benutzen.");
  w.openTimeEntry(1, Qt::RightButton);
  EXPECT_FALSE(child<QGroupBox>(&w, "Frame13")->isVisibleTo(&w));
  child<QRadioButton>(&w, "Option1_0")->click();
  w.openTimeEntry(3, Qt::LeftButton);
  child<QPushButton>(&w, "Command23")->click();
  EXPECT_EQ(child<QLineEdit>(&w, "Text10_3")->text(), QStringLiteral("nicht wiederholen"));
  EXPECT_TRUE(child<QComboBox>(&w, "Combo2")->isEnabled());  // the panel enables every list it closes on
}

TEST(WetterlogikWindow, ActiveFlagAndTheDescriptionRuleAtClosing) {
  ClimateRun r;
  Model& m = r.run.ctx.model();
  auto& f = m.functions;
  f.weatherEnabledText[2] = "1";
  f.weatherEnabledText[9] = "1";
  ui::Wetterlogik w(r.run.ctx);
  EXPECT_EQ(child<QPushButton>(&w, "Command13")->text(), QStringLiteral("---"));
  child<QPushButton>(&w, "Command13")->click();
  EXPECT_EQ(f.weatherEnabledText[0], "1");
  EXPECT_EQ(child<QPushButton>(&w, "Command13")->text(), QStringLiteral("AKTIV"));
  EXPECT_EQ(child<QFrame>(&w, "Shape12")->property("colourValue").toInt(), 0xFFC0C0);
  child<QPushButton>(&w, "Command13")->click();
  EXPECT_EQ(f.weatherEnabledText[0], "0");
  EXPECT_EQ(child<QPushButton>(&w, "Command13")->text(), QStringLiteral("---"));

  r.run.fake.expectBox("Wetterfunktion W02: Das Feld \xAB" "Beschreibung:\xBB darf nicht leer sein!");
  child<QPushButton>(&w, "Command1")->click();
  EXPECT_EQ(w.result(), 0);
  EXPECT_EQ(w.shownFunction(), 2);
  EXPECT_EQ(r.run.fake.shown.back().title, "Info");
  auto* text3 = child<QLineEdit>(&w, "Text3");
  EXPECT_TRUE(text3->styleSheet().contains(QStringLiteral("255, 255, 0")));
  text3->setText(QStringLiteral("Regen"));
  EXPECT_TRUE(text3->styleSheet().isEmpty());
  r.run.fake.expectBox("Wetterfunktion W09");
  child<QPushButton>(&w, "Command1")->click();
  EXPECT_EQ(w.shownFunction(), 9);
  text3->setText(QStringLiteral("Wind"));
  child<QPushButton>(&w, "Command1")->click();
  EXPECT_EQ(w.result(), QDialog::Accepted);
  EXPECT_EQ(f.weatherDescription[2], "Regen");
}

TEST(WetterlogikWindow, OutcomesHandOverToTheActionEditorAndShareTheLinkClipboard) {
  ClimateRun r;
  Model& m = r.run.ctx.model();
  auto& f = m.functions;
  f.weatherDescription[4] = "Sonnenschutz";
  m.actions.weather.timer.set(9, 3, 0, 1);  // W04 «nicht erfüllt»
  ui::Wetterlogik w(r.run.ctx);
  EXPECT_FALSE(w.findChild<QAction*>(QStringLiteral("mnuEinfuegen"))->isEnabled());
  functionList(&w)->setCurrentRow(4);
  EXPECT_EQ(child<QPushButton>(&w, "Command5_0")->text(), QStringLiteral("Funktion leer"));
  EXPECT_EQ(child<QPushButton>(&w, "Command5_1")->text(), QStringLiteral("Verwendet: T"));
  EXPECT_TRUE(child<QLineEdit>(&w, "Text3")->font().bold());

  // An inactive function: No opens nothing.
  r.run.fake.expectBox("Soll diese Wetterfunktion grunds\xE4tzlich aktiviert werden?", MsgResult::No);
  child<QPushButton>(&w, "Command5_0")->click();
  EXPECT_EQ(f.weatherEnabledText[4], "0");

  // Yes ticks it first; the real editor opens with the hand-over and stores a switch output on OK.
  QString title;
  whenModal([&](QWidget* editor) {
    title = editor->windowTitle();
    auto* a = static_cast<ui::Actmask_universal*>(editor);
    a->clickRow(1);
    child<QCheckBox>(editor, "Check1_2")->click();
    child<QComboBox>(editor, "Combo1_2")->setCurrentIndex(2);
    child<QPushButton>(editor, "Command5")->click();
  });
  r.run.fake.expectBox("Soll diese Wetterfunktion", MsgResult::Yes);
  child<QPushButton>(&w, "Command5_0")->click();
  EXPECT_EQ(f.weatherEnabledText[4], "1");
  EXPECT_EQ(functionList(&w)->item(4)->checkState(), Qt::Checked);
  EXPECT_EQ(r.run.ctx.handOver.actionEditor.mode, "wetter");
  EXPECT_EQ(title, QStringLiteral("Funktionen für Wetterfunktion «Sonnenschutz»: Prüfbedingungen = «erfüllt»"));
  EXPECT_EQ(m.actions.weather.regSwitch.get(8, 10), 2);
  EXPECT_EQ(child<QPushButton>(&w, "Command5_0")->text(), QStringLiteral("Verwendet: O"));
  EXPECT_TRUE(child<QPushButton>(&w, "Command5_0")->isEnabled());

  // Cut «nicht erfüllt», paste it into W07 «erfüllt» twice over; "Löschen" disables the paste again.
  w.outcomeMouseUp(1, Qt::LeftButton);
  w.contextCommand(0);
  EXPECT_EQ(m.actions.weather.timer.get(9, 3), 0);
  EXPECT_EQ(child<QPushButton>(&w, "Command5_1")->text(), QStringLiteral("Funktion leer"));
  EXPECT_TRUE(w.findChild<QAction*>(QStringLiteral("mnuEinfuegen"))->isEnabled());
  w.outcomeMouseUp(0, Qt::LeftButton);
  r.run.fake.expectBox("Alle Verkn\xFCpfungen dieser Funktion l\xF6schen?", MsgResult::Yes);
  w.contextCommand(3);
  EXPECT_EQ(child<QPushButton>(&w, "Command5_0")->text(), QStringLiteral("Funktion leer"));
  EXPECT_TRUE(child<QLineEdit>(&w, "Text3")->font().bold());  // until the function is shown again
  EXPECT_FALSE(w.findChild<QAction*>(QStringLiteral("mnuEinfuegen"))->isEnabled());
  w.contextCommand(1);  // copy the empty outcome 0 ...
  functionList(&w)->setCurrentRow(7);
  EXPECT_FALSE(child<QLineEdit>(&w, "Text3")->font().bold());

  // Deleting a function clears both outcomes and resets its record.
  m.actions.weather.audio.set(15, 1, 0, 1);
  f.weatherEnabledText[7] = "1";
  f.weatherGateOutput1[7] = 3;
  functionList(&w)->setCurrentRow(6);
  functionList(&w)->setCurrentRow(7);
  EXPECT_EQ(child<QPushButton>(&w, "Command5_1")->text(), QStringLiteral("Verwendet: A"));
  r.run.fake.expectBox("Aktuelle Wetterfunktion l\xF6schen?", MsgResult::No);
  child<QPushButton>(&w, "Command12")->click();
  EXPECT_EQ(m.actions.weather.audio.get(15, 1), 1);
  r.run.fake.expectBox("Aktuelle Wetterfunktion l\xF6schen?", MsgResult::Yes);
  child<QPushButton>(&w, "Command12")->click();
  EXPECT_EQ(m.actions.weather.audio.get(15, 1), 0);
  EXPECT_EQ(f.weatherEnabledText[7], "0");
  EXPECT_EQ(f.weatherGateOutput1[7], 335);
  EXPECT_EQ(functionList(&w)->item(7)->checkState(), Qt::Unchecked);
  EXPECT_EQ(child<QPushButton>(&w, "Command5_1")->text(), QStringLiteral("Funktion leer"));
  EXPECT_EQ(child<QPushButton>(&w, "Command13")->text(), QStringLiteral("---"));
}

TEST(WetterlogikWindow, ConditionEditorStoresOnOkOnly) {
  ClimateRun r;
  Model& m = r.run.ctx.model();
  auto& f = m.functions;
  f.weatherSunEastMode[3] = 1;
  f.weatherSunEastUpper[3] = "5";
  f.weatherSunEastLower[3] = "10";  // shown as the coupling corrects it
  ui::Wetterlogik w(r.run.ctx);
  functionList(&w)->setCurrentRow(3);
  child<QPushButton>(&w, "Command2")->click();
  EXPECT_TRUE(child<QGroupBox>(&w, "Frame1")->isVisibleTo(&w));
  EXPECT_FALSE(functionList(&w)->isEnabled());
  EXPECT_EQ(child<QLineEdit>(&w, "Text1_0")->text(), QStringLiteral("11"));
  EXPECT_EQ(child<QLabel>(&w, "Label25_0")->text(), QStringLiteral(">= 11 kLux"));
  EXPECT_EQ(child<QLabel>(&w, "Label35_0")->text(), QStringLiteral("Nicht erfüllt, wenn"));
  EXPECT_EQ(child<QFrame>(&w, "LineRoben_0")->property("colourValue").toInt(), 0x00FF00);
  // No sensor: "Innentemperatur" cannot be set.
  EXPECT_FALSE(child<QComboBox>(&w, "Combo1_5")->isEnabled());
  EXPECT_EQ(child<QLabel>(&w, "Label24_5")->text(), QStringLiteral("---"));

  // Twilight in mode 2, both thresholds dragged to the right end: the upper 249 is stored as 248.
  child<QComboBox>(&w, "Combo1_3")->setCurrentIndex(2);
  EXPECT_EQ(child<QLabel>(&w, "Label35_3")->text(), QStringLiteral("Erfüllt, wenn"));
  EXPECT_EQ(child<QFrame>(&w, "LineRoben_3")->property("colourValue").toInt(), 0x0000FF);
  w.setUpperThreshold(3, 1, 9000);
  w.setLowerThreshold(3, 1, 9000);  // the lower pushes nothing: 248 stays below 249
  EXPECT_EQ(child<QLineEdit>(&w, "Text1_3")->text(), QStringLiteral("249"));
  EXPECT_EQ(child<QLineEdit>(&w, "Text4_3")->text(), QStringLiteral("248"));
  EXPECT_EQ(child<QFrame>(&w, "pfeilOben_3")->x(), 5960 / 15);
  w.setUpperThreshold(4, 2, 100);  // only the left button sets
  EXPECT_EQ(child<QLineEdit>(&w, "Text1_4")->text(), QStringLiteral("1"));
  child<QComboBox>(&w, "Combo1_8")->setCurrentIndex(1);
  EXPECT_EQ(f.weatherRainMode[3], 0);
  child<QPushButton>(&w, "Command3")->click();
  EXPECT_FALSE(child<QGroupBox>(&w, "Frame1")->isVisibleTo(&w));
  EXPECT_TRUE(functionList(&w)->isEnabled());
  EXPECT_EQ(f.weatherTwilightUpper[3], "248");
  EXPECT_EQ(f.weatherTwilightLower[3], "248");
  EXPECT_EQ(f.weatherTwilightMode[3], 2);
  EXPECT_EQ(f.weatherSunEastUpper[3], "11");
  EXPECT_EQ(f.weatherRainMode[3], 1);
  EXPECT_EQ(child<QLineEdit>(&w, "Text0_8")->text(), QStringLiteral("ja"));

  // "Abbrechen" discards.
  child<QPushButton>(&w, "Command2")->click();
  child<QComboBox>(&w, "Combo1_0")->setCurrentIndex(0);
  child<QPushButton>(&w, "Command4")->click();
  EXPECT_EQ(f.weatherSunEastMode[3], 1);
  EXPECT_EQ(child<QComboBox>(&w, "Combo1_0")->currentIndex(), 1);
}

TEST(WetterlogikWindow, LiveValuesFromTheMaster) {
  ClimateRun r;
  Model& m = r.run.ctx.model();
  m.functions.thermostatSensorText[0] = "Thermo-Adresse i12: Haus // Bad // Nord";
  m.functions.weatherInsideSensor[0] = "Thermo-Adresse i12: Haus";
  ui::Wetterlogik w(r.run.ctx);
  child<QPushButton>(&w, "Command2")->click();
  EXPECT_TRUE(child<QComboBox>(&w, "Combo1_5")->isEnabled());
  child<QPushButton>(&w, "Command10")->click();
  EXPECT_FALSE(w.fetchRunning());
  EXPECT_EQ(child<QLabel>(&w, "Label24_0")->text(), QStringLiteral("15 kLux"));
  EXPECT_EQ(child<QProgressBar>(&w, "ProgressBar_1")->value(), 42);
  EXPECT_EQ(child<QLabel>(&w, "Label24_5")->text(), QStringLiteral("21,5 °C"));
  EXPECT_EQ(child<QLabel>(&w, "Label24_6")->text(), QStringLiteral("11,5 km/h"));
  EXPECT_EQ(child<QLabel>(&w, "Label24_7")->text(), QStringLiteral("---"));
  EXPECT_TRUE(child<QLabel>(&w, "Label24_0")->isVisibleTo(&w));
  EXPECT_NE(r.sim().requests().back().body.find("masterInModule\" index=\"12\""), std::string::npos);
  EXPECT_EQ(m.project.modified, 1);

  // A sensor the master does not know: the warning, and nothing of this fetch is shown.
  r.sim().setElementAttributes("masterInModule", 12, "roomTemperature", "value=\"999\"");
  r.run.fake.expectBox("Dieser Temperatursensor ist nicht vorhanden");
  child<QPushButton>(&w, "Command10")->click();
  EXPECT_EQ(r.run.fake.shown.back().icon, MsgIcon::Exclamation);
  EXPECT_EQ(child<QLabel>(&w, "Label24_0")->text(), QStringLiteral("15 kLux"));

  // A refused request: its status line, the values reset, the three buttons usable again.
  r.sim().setFault(mastersim::Fault::Http500);
  r.run.fake.expectBox("Fehler: HTTP/1.1 500");
  child<QPushButton>(&w, "Command10")->click();
  EXPECT_FALSE(child<QLabel>(&w, "Label24_0")->isVisibleTo(&w));
  EXPECT_EQ(child<QProgressBar>(&w, "ProgressBar_1")->value(), 0);
  for (const char* b : {"Command10", "Command3", "Command4"}) EXPECT_TRUE(child<QPushButton>(&w, b)->isEnabled()) << b;
  child<QPushButton>(&w, "Command4")->click();
}
