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
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <memory>

#include "actions/actmask_universal.h"
#include "climate/thermologik.h"
#include "climate/up_down.h"
#include "climate/wetterdisplay.h"
#include "climate/wetterlogik.h"
#include "shell/haupt.h"
#include "core/master_test_support.h"
#include "ui/wait_for.h"
#include "live/live_frame.h"
#include "model/model.h"
#include "platform/encoding.h"
#include "shell_fixture.h"
#include "ui/text_fits.h"

using namespace zav;
using namespace zav::test;

namespace {

// Tests the weather display, weather function and thermostat windows offscreen; the weather
// windows fetch live values from a master simulator started on a local port. ClimateRun starts the
// simulator, opens a session on its port and points the program context at that session's link and
// login prompt. ThermoRun puts a thermostat number and an open mode into the hand-over before any
// window reads them, and it clears the project's modified flag so tests can see when opening sets
// it. Tests set model fields, construct a window or open it through the main window with
// whenModal, then click named children and check widgets and model fields. Each expected message
// box is armed before the click that shows it.
struct ClimateRun {
  // Members are built in declaration order: master, then s (which needs master.port()), then
  // store, then run. The order of this initializer list does not change that.
  explicit ClimateRun(mastersim::Options o = {}) : master(o), run(store) {
    // Link and login prompt come from the session, so every fetch a window makes goes to the
    // simulator.
    run.ctx.masterLink = s.link;
    run.ctx.setLoginPrompt(s.prompt);
  }
  mastersim::MasterSim& sim() { return master.sim(); }
  SimRunner master;
  SimSession s{master.port()};
  MemorySettingsStore store;
  ProgramRun run;
};

// True when a text box has room for its whole text, so that it shows it from the start to the end: the room
// its style gives the text, less the box's inner margin of 2 pixels on either side and the caret.
bool showsWhole(QLineEdit* e) {
  QStyleOptionFrame opt;
  opt.initFrom(e);
  // Fills the option as a framed box would, so the style returns the contents rectangle for this
  // box.
  opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
  const QRect room = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e);
  // The text needs its advance plus 1 pixel for the caret, within the room less 4. For a room 180
  // pixels wide the text may be at most 175 pixels, since 175 + 1 <= 176.
  return QFontMetrics(e->font()).horizontalAdvance(e->text()) + 1 <= room.width() - 4;
}

}  // namespace

TEST(ClimateWindows, AreRegistered) {
  ClimateRun r;
  // Each name must be registered in the context so that other windows can open it by name.
  EXPECT_TRUE(r.run.ctx.hasWindow("Wetterdisplay"));
  EXPECT_TRUE(r.run.ctx.hasWindow("Wetterlogik"));
  EXPECT_TRUE(r.run.ctx.hasWindow("Thermologik"));
}

TEST(WetterdisplayWindow, FetchShowsValuesAndThinBarsKeepTheReadingBefore) {
  ClimateRun r;
  // The station type is set before construction; until a fetch, value labels are hidden and
  // Label26_7 is disabled.
  r.run.ctx.model().functions.weatherStationType = 3;
  ui::Wetterdisplay w(r.run.ctx);
  EXPECT_TRUE(child<QLabel>(&w, "Label24_0")->isHidden());
  EXPECT_TRUE(child<QLabel>(&w, "Label26_5")->isHidden());
  EXPECT_FALSE(child<QLabel>(&w, "Label26_7")->isEnabled());

  // Command10 fetches once, and the values checked are those the simulator returns.
  child<QPushButton>(&w, "Command10")->click();
  EXPECT_EQ(child<QLabel>(&w, "Label24_0")->text(), QStringLiteral("15 kLux"));
  EXPECT_EQ(child<QProgressBar>(&w, "ProgressBar_1")->value(), 42);
  // ProgressBar2_1 shows the reading from before: 0 after the first fetch, then 42 after the
  // second.
  EXPECT_EQ(child<QProgressBar>(&w, "ProgressBar2_1")->value(), 0);
  EXPECT_EQ(child<QProgressBar>(&w, "ProgressBar_3")->maximum(), 999);
  EXPECT_EQ(child<QLabel>(&w, "Label24_7")->text(), QStringLiteral("West (270 °)"));
  EXPECT_TRUE(child<QLabel>(&w, "Label26_7")->isEnabled());
  EXPECT_EQ(child<QLabel>(&w, "Label24_8")->text(), QStringLiteral("Trocken"));
  EXPECT_EQ(child<QLabel>(&w, "Label30")->text(), QStringLiteral("11,5 km/h"));
  // Label24_5 stays hidden for this station type even after a fetch.
  EXPECT_TRUE(child<QLabel>(&w, "Label24_5")->isHidden());
  // The raw response goes to Text1, so it starts with the status line.
  EXPECT_TRUE(child<QPlainTextEdit>(&w, "Text1")->toPlainText().startsWith(QStringLiteral("HTTP/1.1 200")));
  child<QPushButton>(&w, "Command10")->click();
  EXPECT_EQ(child<QProgressBar>(&w, "ProgressBar2_1")->value(), 42);

  // Image2 toggles the height: the first click makes the window taller, and the second returns it
  // to exactly the height before.
  const int normal = w.height();
  child<ui::LogoPicture>(&w, "Image2")->clicked();
  EXPECT_GT(w.height(), normal);
  child<ui::LogoPicture>(&w, "Image2")->clicked();
  EXPECT_EQ(w.height(), normal);
}

TEST(WetterdisplayWindow, PollRunsUntilAFailureStopsIt) {
  ClimateRun r;
  ui::Wetterdisplay w(r.run.ctx);
  // A 20 ms interval keeps the wait short. Ticking the box starts polling and disables the manual
  // fetch button.
  w.setPollInterval(20);
  auto* check = child<QCheckBox>(&w, "Check1");
  check->click();
  EXPECT_FALSE(child<QPushButton>(&w, "Command10")->isEnabled());
  const auto before = r.sim().requests().size();
  // At least two new requests show that polling repeats. At the moment of the check, no fetch is
  // running.
  EXPECT_TRUE(waitFor([&] { return r.sim().requests().size() >= before + 2; }));
  EXPECT_FALSE(w.fetchRunning());

  // After the fault, the failure unticks the box, hides the values, zeroes the bar and enables
  // Command10 again.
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
  // Function 3 gets a description and is enabled, and modified is reset so the test can see
  // whether opening sets it.
  m.functions.weatherDescription[3] = "Sonnenschutz";
  m.functions.weatherEnabledText[3] = "1";
  m.project.modified = 0;
  ui::Haupt haupt(r.run.ctx);
  auto* button = haupt.findChild<QPushButton*>(QStringLiteral("Command2"));
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->isEnabled());
  r.run.fake.expectBox("In den Optionen ist keine Wetterstation definiert");
  button->click();  // a new project has no weather station
  // The flag stays 0, which shows the window never opened.
  EXPECT_EQ(m.project.modified, 0);

  // With type 0 the window opens; the refusal before came from the type a new project has.
  m.functions.weatherStationType = 0;
  QString caption, frame, entry3;
  // ticked4 starts true, so a list that never ran the callback would fail the check below.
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
  // Opening sets modified to 1 even though the close box stores nothing.
  EXPECT_EQ(m.project.modified, 1);
}

TEST(WetterlogikWindow, LeavingAFunctionStoresItsOptionsButNotItsConditions) {
  ClimateRun r;
  Model& m = r.run.ctx.model();
  auto& f = m.functions;
  f.weatherSunEastUpper[5] = "40";
  f.weatherSunEastMode[5] = 1;
  // With sun-east mode 1 and upper threshold 40, the field Text0_0 shows "40/0" and is the only
  // one of its row that is visible.
  f.weatherLogicMode[5] = 1;
  f.thermostatEnabled[2] = "1";
  f.thermostatSensorText[2] = "Thermo-Adresse i12: Haus // Bad // neu";
  // The function's stored sensor text differs from thermostat 2's current one. The list shows the
  // current text, and leaving the function writes it back.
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
  // The preselected gate output o41-5 follows the function number 5.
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
  // Command23 confirms. The field shows the time at once, while the model takes it as "01.30.05"
  // only when the function is left.
  child<QPushButton>(&w, "Command23")->click();
  EXPECT_EQ(child<QLineEdit>(&w, "Text10_0")->text(), QStringLiteral("01h30m05s"));
  EXPECT_EQ(f.weatherWaitTime1[5], "nicht warten");  // not before the function is left
  // "Option1_0" disables Combo2 and Combo3. "Option1_1" enables both but leaves Combo4 disabled.
  child<QRadioButton>(&w, "Option1_0")->click();
  EXPECT_FALSE(child<QComboBox>(&w, "Combo2")->isEnabled());
  EXPECT_FALSE(child<QComboBox>(&w, "Combo3")->isEnabled());
  child<QRadioButton>(&w, "Option1_1")->click();
  EXPECT_TRUE(child<QComboBox>(&w, "Combo2")->isEnabled());
  EXPECT_FALSE(child<QComboBox>(&w, "Combo4")->isEnabled());
  EXPECT_TRUE(child<QComboBox>(&w, "Combo3")->isEnabled());
  // A typed gate output must equal an entry exactly.
  auto* combo2 = child<QComboBox>(&w, "Combo2");
  r.run.fake.expectBox("Bitte Eingabe korrigieren.");
  // The typed text differs only in case, so no entry matches and the index stays -1. The exact
  // text then selects index 0.
  typeAndLeave(combo2, QStringLiteral("o41-0: flag wetterfunktion 0"));
  EXPECT_EQ(combo2->currentIndex(), -1);
  typeAndLeave(combo2, QStringLiteral("o41-0: Flag Wetterfunktion 0"));
  EXPECT_EQ(combo2->currentIndex(), 0);
  f.weatherSunEastUpper[5] = "41";  // changed behind the window: leaving does not write the conditions
  // Changing to row 6 stores W05's options.
  functionList(&w)->setCurrentRow(6);
  EXPECT_EQ(f.weatherWaitTime1[5], "01.30.05");
  EXPECT_EQ(f.weatherGateOption[5], 1);
  // The chosen o41-0 is stored as 328, that is 41 × 8 + 0.
  EXPECT_EQ(f.weatherGateOutput1[5], 328);
  EXPECT_EQ(f.weatherSunEastUpper[5], "41");
  EXPECT_EQ(f.weatherInsideSensor[5], "Thermo-Adresse i12: Haus // Bad // neu");
  // The fields now show W06, which has no wait time and no sun-east threshold.
  EXPECT_EQ(child<QLineEdit>(&w, "Text10_0")->text(), QStringLiteral("nicht warten"));
  EXPECT_FALSE(child<QLineEdit>(&w, "Text0_0")->isVisibleTo(&w));
  EXPECT_EQ(child<QComboBox>(&w, "Combo5")->currentText(), QStringLiteral("---"));

  // The time entry: a right click only tells, "OK" with zeros writes the field's word.
  r.run.fake.expectBox("Keine Funktion, bitte die andere Maustaste benutzen.");
  // A right click only shows the message, and the panel stays closed.
  w.openTimeEntry(1, Qt::RightButton);
  EXPECT_FALSE(child<QGroupBox>(&w, "Frame13")->isVisibleTo(&w));
  child<QRadioButton>(&w, "Option1_0")->click();
  // After "Option1_0" disabled the lists, entry 3 opens, and "OK" with all zeros writes the
  // field's word.
  w.openTimeEntry(3, Qt::LeftButton);
  child<QPushButton>(&w, "Command23")->click();
  EXPECT_EQ(child<QLineEdit>(&w, "Text10_3")->text(), QStringLiteral("nicht wiederholen"));
  // The longer word must fit its box whole.
  EXPECT_TRUE(showsWhole(child<QLineEdit>(&w, "Text10_3")));
  EXPECT_TRUE(child<QComboBox>(&w, "Combo2")->isEnabled());  // the panel enables every list it closes on
}

TEST(WetterlogikWindow, ActiveFlagAndTheDescriptionRuleAtClosing) {
  ClimateRun r;
  Model& m = r.run.ctx.model();
  auto& f = m.functions;
  f.weatherEnabledText[2] = "1";
  // Functions 2 and 9 are enabled without descriptions, so closing stops at each one in turn.
  f.weatherEnabledText[9] = "1";
  ui::Wetterlogik w(r.run.ctx);
  EXPECT_EQ(child<QPushButton>(&w, "Command13")->text(), QStringLiteral("---"));
  // Command13 toggles the shown function 0's enabled flag and changes the caption and Shape12's
  // colour with it.
  child<QPushButton>(&w, "Command13")->click();
  EXPECT_EQ(f.weatherEnabledText[0], "1");
  EXPECT_EQ(child<QPushButton>(&w, "Command13")->text(), QStringLiteral("AKTIV"));
  EXPECT_EQ(child<QFrame>(&w, "Shape12")->property("colourValue").toInt(), 0xFFC0C0);
  child<QPushButton>(&w, "Command13")->click();
  EXPECT_EQ(f.weatherEnabledText[0], "0");
  EXPECT_EQ(child<QPushButton>(&w, "Command13")->text(), QStringLiteral("---"));

  r.run.fake.expectBox("Wetterfunktion W02: Das Feld \xAB" "Beschreibung:\xBB darf nicht leer sein!");
  child<QPushButton>(&w, "Command1")->click();
  // The refused close leaves result 0 and shows W02 with its description box marked yellow.
  EXPECT_EQ(w.result(), 0);
  EXPECT_EQ(w.shownFunction(), 2);
  EXPECT_EQ(r.run.fake.shown.back().title, "Info");
  auto* text3 = child<QLineEdit>(&w, "Text3");
  EXPECT_TRUE(text3->styleSheet().contains(QStringLiteral("255, 255, 0")));
  text3->setText(QStringLiteral("Regen"));
  // Typing a description clears the yellow style.
  EXPECT_TRUE(text3->styleSheet().isEmpty());
  r.run.fake.expectBox("Wetterfunktion W09");
  // The next refusal names W09. After "Wind" the close is accepted, and W02 keeps "Regen".
  child<QPushButton>(&w, "Command1")->click();
  EXPECT_EQ(w.shownFunction(), 9);
  text3->setText(QStringLiteral("Wind"));
  child<QPushButton>(&w, "Command1")->click();
  EXPECT_EQ(w.result(), QDialog::Accepted);
  EXPECT_EQ(f.weatherDescription[2], "Regen");
}

TEST(WetterlogikWindow, TheCloseBoxClosesAsSchliessenDoes) {
  ClimateRun r;
  auto& f = r.run.ctx.model().functions;
  f.weatherEnabledText[2] = "1";
  ui::Wetterlogik w(r.run.ctx);
  w.show();
  functionList(&w)->setCurrentRow(5);
  // While the time entry or the condition editor is open the close box does nothing, as "Schliessen" cannot
  // be clicked.
  w.openTimeEntry(0, Qt::LeftButton);
  child<ui::UpDown>(&w, "UpDown_Min")->setValue(30);
  EXPECT_FALSE(w.close());
  child<QPushButton>(&w, "Command23")->click();
  child<QPushButton>(&w, "Command2")->click();
  EXPECT_FALSE(w.close());
  child<QPushButton>(&w, "Command4")->click();
  // The options of the shown function are stored; an enabled function without a description keeps it open.
  child<QRadioButton>(&w, "Option1_1")->click();
  r.run.fake.expectBox("Wetterfunktion W02: Das Feld");
  EXPECT_FALSE(w.close());
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(f.weatherWaitTime1[5], "00.30.00");
  EXPECT_EQ(f.weatherGateOption[5], 1);
  child<QLineEdit>(&w, "Text3")->setText(QStringLiteral("Regen"));
  EXPECT_TRUE(w.close());
}

TEST(WetterlogikWindow, OutcomesHandOverToTheActionEditorAndShareTheLinkClipboard) {
  ClimateRun r;
  Model& m = r.run.ctx.model();
  auto& f = m.functions;
  f.weatherDescription[4] = "Sonnenschutz";
  // Outcome rows are function × 2 + outcome: W04's second outcome is row 9, and its first outcome
  // is row 8.
  m.actions.weather.timer.set(9, 3, 0, 1);  // W04 «nicht erfüllt»
  ui::Wetterlogik w(r.run.ctx);
  // Paste stays disabled until something is cut or copied.
  EXPECT_FALSE(w.findChild<QAction*>(QStringLiteral("mnuEinfuegen"))->isEnabled());
  functionList(&w)->setCurrentRow(4);
  EXPECT_EQ(child<QPushButton>(&w, "Command5_0")->text(), QStringLiteral("Funktion leer"));
  // The button names the kinds of links the outcome has: T for the timer link set above.
  EXPECT_EQ(child<QPushButton>(&w, "Command5_1")->text(), QStringLiteral("Verwendet: T"));
  // The description is bold while the function shown has a link.
  EXPECT_TRUE(child<QLineEdit>(&w, "Text3")->font().bold());

  // An inactive function: No opens nothing.
  r.run.fake.expectBox("Soll diese Wetterfunktion grunds\xE4tzlich aktiviert werden?", MsgResult::No);
  // With No, the flag stays 0; no modal callback is armed, so no editor may open.
  child<QPushButton>(&w, "Command5_0")->click();
  EXPECT_EQ(f.weatherEnabledText[4], "0");

  // Yes ticks it first; the real editor opens with the hand-over and stores a switch output on OK.
  QString title;
  // The callback is armed before the click because the editor opens modally. It picks row 1, ticks
  // Check1_2, chooses index 2 and stores with Command5.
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
  // The hand-over mode tells the editor which data it edits.
  EXPECT_EQ(r.run.ctx.handOver.actionEditor.mode, "wetter");
  EXPECT_EQ(title, QStringLiteral("Funktionen für Wetterfunktion «Sonnenschutz»: Prüfbedingungen = «erfüllt»"));
  // Row 8 is W04's first outcome (4 × 2 + 0), and 2 is the combo index chosen in the editor.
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
  // Command 3 on outcome 0 deletes every link after Yes and disables paste again.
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
  // Showing W06 and then W07 again lets the button and the flags read the new data.
  functionList(&w)->setCurrentRow(6);
  functionList(&w)->setCurrentRow(7);
  EXPECT_EQ(child<QPushButton>(&w, "Command5_1")->text(), QStringLiteral("Verwendet: A"));
  r.run.fake.expectBox("Aktuelle Wetterfunktion l\xF6schen?", MsgResult::No);
  child<QPushButton>(&w, "Command12")->click();
  // No keeps the link.
  EXPECT_EQ(m.actions.weather.audio.get(15, 1), 1);
  r.run.fake.expectBox("Aktuelle Wetterfunktion l\xF6schen?", MsgResult::Yes);
  child<QPushButton>(&w, "Command12")->click();
  EXPECT_EQ(m.actions.weather.audio.get(15, 1), 0);
  EXPECT_EQ(f.weatherEnabledText[7], "0");
  // Yes clears both outcomes and resets the gate output to 335, that is 41 × 8 + 7.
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
  // The lower threshold 10 lies above the upper 5; the editor shows the upper as 11, one above the
  // lower.
  f.weatherSunEastLower[3] = "10";  // shown as the coupling corrects it
  ui::Wetterlogik w(r.run.ctx);
  functionList(&w)->setCurrentRow(3);
  child<QPushButton>(&w, "Command2")->click();
  EXPECT_TRUE(child<QGroupBox>(&w, "Frame1")->isVisibleTo(&w));
  EXPECT_FALSE(functionList(&w)->isEnabled());
  EXPECT_EQ(child<QLineEdit>(&w, "Text1_0")->text(), QStringLiteral("11"));
  EXPECT_EQ(child<QLabel>(&w, "Label25_0")->text(), QStringLiteral(">= 11 kLux"));
  EXPECT_EQ(child<QLabel>(&w, "Label35_0")->text(), QStringLiteral("Nicht erfüllt, wenn"));
  // Mode 1 draws the upper line in 0x00FF00; mode 2 below gives 0x0000FF and the opposite wording.
  EXPECT_EQ(child<QFrame>(&w, "LineRoben_0")->property("colourValue").toInt(), 0x00FF00);
  // No sensor: "Innentemperatur" cannot be set.
  EXPECT_FALSE(child<QComboBox>(&w, "Combo1_5")->isEnabled());
  EXPECT_EQ(child<QLabel>(&w, "Label24_5")->text(), QStringLiteral("---"));

  // Twilight in mode 2, both thresholds dragged to the right end: the upper 249 is stored as 248.
  child<QComboBox>(&w, "Combo1_3")->setCurrentIndex(2);
  EXPECT_EQ(child<QLabel>(&w, "Label35_3")->text(), QStringLiteral("Erfüllt, wenn"));
  EXPECT_EQ(child<QFrame>(&w, "LineRoben_3")->property("colourValue").toInt(), 0x0000FF);
  // Button 1 is the left button. An x of 9000 lies past the right end, so the upper threshold goes
  // to 249 and the lower to 248.
  w.setUpperThreshold(3, 1, 9000);
  w.setLowerThreshold(3, 1, 9000);  // the lower pushes nothing: 248 stays below 249
  EXPECT_EQ(child<QLineEdit>(&w, "Text1_3")->text(), QStringLiteral("249"));
  EXPECT_EQ(child<QLineEdit>(&w, "Text4_3")->text(), QStringLiteral("248"));
  EXPECT_EQ(child<QFrame>(&w, "pfeilOben_3")->x(), 5960 / 15);
  w.setUpperThreshold(4, 2, 100);  // only the left button sets
  EXPECT_EQ(child<QLineEdit>(&w, "Text1_4")->text(), QStringLiteral("1"));
  // The rain mode changes in the editor, but the model keeps 0 until "OK" (Command3).
  child<QComboBox>(&w, "Combo1_8")->setCurrentIndex(1);
  EXPECT_EQ(f.weatherRainMode[3], 0);
  child<QPushButton>(&w, "Command3")->click();
  EXPECT_FALSE(child<QGroupBox>(&w, "Frame1")->isVisibleTo(&w));
  EXPECT_TRUE(functionList(&w)->isEnabled());
  EXPECT_EQ(f.weatherTwilightUpper[3], "248");
  EXPECT_EQ(f.weatherTwilightLower[3], "248");
  EXPECT_EQ(f.weatherTwilightMode[3], 2);
  // The upper threshold is stored as shown, 11, not as the 5 it was before.
  EXPECT_EQ(f.weatherSunEastUpper[3], "11");
  EXPECT_EQ(f.weatherRainMode[3], 1);
  EXPECT_EQ(child<QLineEdit>(&w, "Text0_8")->text(), QStringLiteral("ja"));

  // "Abbrechen" discards.
  child<QPushButton>(&w, "Command2")->click();
  child<QComboBox>(&w, "Combo1_0")->setCurrentIndex(0);
  child<QPushButton>(&w, "Command4")->click();
  EXPECT_EQ(f.weatherSunEastMode[3], 1);
  // "Abbrechen" leaves the model at mode 1, and the list returns to the stored mode.
  EXPECT_EQ(child<QComboBox>(&w, "Combo1_0")->currentIndex(), 1);
}

TEST(WetterlogikWindow, LiveValuesFromTheMaster) {
  ClimateRun r;
  Model& m = r.run.ctx.model();
  m.functions.thermostatSensorText[0] = "Thermo-Adresse i12: Haus // Bad // Nord";
  // The function's stored sensor text starts like thermostat 0's text, and with a sensor the
  // inside temperature list is enabled.
  m.functions.weatherInsideSensor[0] = "Thermo-Adresse i12: Haus";
  ui::Wetterlogik w(r.run.ctx);
  child<QPushButton>(&w, "Command2")->click();
  EXPECT_TRUE(child<QComboBox>(&w, "Combo1_5")->isEnabled());
  child<QPushButton>(&w, "Command10")->click();
  // The fetch has ended by the time click() returns.
  EXPECT_FALSE(w.fetchRunning());
  EXPECT_EQ(child<QLabel>(&w, "Label24_0")->text(), QStringLiteral("15 kLux"));
  EXPECT_EQ(child<QProgressBar>(&w, "ProgressBar_1")->value(), 42);
  EXPECT_EQ(child<QLabel>(&w, "Label24_5")->text(), QStringLiteral("21,5 °C"));
  EXPECT_EQ(child<QLabel>(&w, "Label24_6")->text(), QStringLiteral("11,5 km/h"));
  EXPECT_EQ(child<QLabel>(&w, "Label24_7")->text(), QStringLiteral("---"));
  EXPECT_TRUE(child<QLabel>(&w, "Label24_0")->isVisibleTo(&w));
  // The request names module index 12, from the sensor address i12.
  EXPECT_NE(r.sim().requests().back().body.find("masterInModule\" index=\"12\""), std::string::npos);
  EXPECT_EQ(m.project.modified, 1);

  // A sensor the master does not know: the warning, and nothing of this fetch is shown.
  r.sim().setElementAttributes("masterInModule", 12, "roomTemperature", "value=\"999\"");
  r.run.fake.expectBox("Dieser Temperatursensor ist nicht vorhanden");
  child<QPushButton>(&w, "Command10")->click();
  // The warning uses the exclamation icon, and the labels keep the values of the fetch before.
  EXPECT_EQ(r.run.fake.shown.back().icon, MsgIcon::Exclamation);
  EXPECT_EQ(child<QLabel>(&w, "Label24_0")->text(), QStringLiteral("15 kLux"));

  // A refused request: its status line, the values reset, the three buttons usable again.
  r.sim().setFault(mastersim::Fault::Http500);
  r.run.fake.expectBox("Fehler: HTTP/1.1 500");
  child<QPushButton>(&w, "Command10")->click();
  EXPECT_FALSE(child<QLabel>(&w, "Label24_0")->isVisibleTo(&w));
  EXPECT_EQ(child<QProgressBar>(&w, "ProgressBar_1")->value(), 0);
  // Streaming the name tells which button failed the check.
  for (const char* b : {"Command10", "Command3", "Command4"}) EXPECT_TRUE(child<QPushButton>(&w, b)->isEnabled()) << b;
  // Command4 closes the editor and discards its changes.
  child<QPushButton>(&w, "Command4")->click();
}

// ---- The thermostat window ----

namespace {

struct ThermoRun {
  explicit ThermoRun(int thermostat = 0, int mode = 1) : run(store) {
    run.ctx.handOver.currentThermostat = static_cast<std::int16_t>(thermostat);
    run.ctx.handOver.thermostatOpenMode = static_cast<std::int16_t>(mode);
    // Cleared after the run is built, so a test sees only what the window sets.
    model().project.modified = 0;
  }
  Model& model() { return run.ctx.model(); }
  FunctionsData& f() { return run.ctx.model().functions; }
  MemorySettingsStore store;
  ProgramRun run;
};

QLineEdit* box(QWidget* w, const char* name) { return child<QLineEdit>(w, name); }
ui::UpDown* spin(QWidget* w, const char* name) { return child<ui::UpDown>(w, name); }

}  // namespace

TEST(ThermologikWindow, MainMenuOpensItWithTheTree) {
  ThermoRun r;
  r.f().thermostatName[0] = "Bad";
  ui::Haupt haupt(r.run.ctx);
  auto* action = haupt.findChild<QAction*>(QStringLiteral("mnu_Thermo"));
  ASSERT_NE(action, nullptr);
  ASSERT_TRUE(action->isEnabled());
  // The hand-over names thermostat 7 and mode 0, yet the window opens on TH000 with the tree, and
  // afterwards the mode reads 1.
  r.run.ctx.handOver.currentThermostat = 7;
  r.run.ctx.handOver.thermostatOpenMode = 0;
  QString caption;
  QStringList nodes;
  bool treeShown = false;
  whenModal([&](QWidget* w) {
    caption = w->windowTitle();
    treeShown = child<QGroupBox>(w, "Frame5")->isVisible();
    auto* tree = child<QTreeWidget>(w, "TreeView2");
    for (int i = 0; i < tree->topLevelItemCount(); ++i) nodes << tree->topLevelItem(i)->text(0);
    w->close();  // the close box stores nothing
  });
  action->trigger();
  EXPECT_EQ(caption, QStringLiteral("Thermostatenmodul TH000, Adresse i???"));
  EXPECT_TRUE(treeShown);
  // Only one node is listed; when TH5 is enabled the tree has six.
  EXPECT_EQ(nodes, QStringList{QStringLiteral("TH0: Bad")});
  EXPECT_EQ(r.model().project.modified, 1);
  EXPECT_EQ(r.run.ctx.handOver.thermostatOpenMode, 1);
}

// The arrow keys in the tree pick a thermostat as a click does: the one shown is stored first, and the window
// shows the thermostat that the tree marks, so that no edit lands in another thermostat than the marked one.
TEST(ThermologikWindow, ArrowKeysInTheTreePickAsAClickDoes) {
  ThermoRun r;
  r.f().thermostatEnabled[3] = "1";
  // TH0's hysteresis is 0.4; one step up shows 0.5, and the Down key stores that to TH0 before TH1
  // is shown.
  r.f().thermostatHysteresis[0] = "0.4";
  ui::Thermologik w(r.run.ctx);
  w.show();
  auto* tree = child<QTreeWidget>(&w, "TreeView2");
  spin(&w, "UpDown10")->stepUp();
  tree->setFocus();
  pressKey(tree, Qt::Key_Down);
  // Lets the key's change of the current item reach the window.
  QApplication::processEvents();
  EXPECT_EQ(w.currentThermostat(), 1);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Thermostatenmodul TH001, Adresse i???"));
  EXPECT_EQ(r.f().thermostatHysteresis[0], "0.5");
  EXPECT_EQ(tree->currentItem(), tree->topLevelItem(1));
  box(&w, "Text2")->setText(QStringLiteral("Bad"));
  EXPECT_EQ(r.f().thermostatName[1], "Bad");
  // The name typed after the move lands in TH1, and TH0's stays empty.
  EXPECT_EQ(r.f().thermostatName[0], "");
}

TEST(ThermologikWindow, SaveRunsBeforeAnotherThermostatIsShown) {
  ThermoRun r;
  auto& f = r.f();
  f.thermostatEnabled[5] = "1";
  f.thermostatHysteresis[1] = "0.2";
  // Lock value 5 ticks boxes 0 and 2 (1 + 4) and leaves box 1 unticked.
  f.thermostatSetpointLock[1] = "5";
  f.thermostatSetTemperatureHeating[1] = "21.0";
  // Switch output 43 appears as "o05-3: Pumpe", 5 × 8 + 3.
  r.model().actuators.switchOutputText[43] = "Pumpe";
  ui::Thermologik w(r.run.ctx);
  auto* tree = child<QTreeWidget>(&w, "TreeView2");
  ASSERT_EQ(tree->topLevelItemCount(), 6);
  EXPECT_EQ(tree->currentItem(), tree->topLevelItem(0));
  auto* combo3 = child<QComboBox>(&w, "Combo3");
  EXPECT_EQ(combo3->count(), 34);
  EXPECT_EQ(combo3->currentText(), QStringLiteral("Nicht verwendet ------"));
  EXPECT_EQ(combo3->itemText(1), QStringLiteral("o05-3: Pumpe"));

  w.nodeClicked(1);
  EXPECT_EQ(w.currentThermostat(), 1);
  EXPECT_EQ(r.run.ctx.handOver.currentThermostat, 1);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Thermostatenmodul TH001, Adresse i???"));
  EXPECT_EQ(f.thermostatHysteresis[1], "0.4");  // raised when shown, stored at once
  EXPECT_EQ(box(&w, "Text10")->text(), QStringLiteral("0.4"));
  EXPECT_TRUE(child<QCheckBox>(&w, "cbSperr_0")->isChecked());
  EXPECT_TRUE(child<QCheckBox>(&w, "cbSperr_2")->isChecked());
  EXPECT_FALSE(child<QCheckBox>(&w, "cbSperr_1")->isChecked());
  EXPECT_TRUE(child<QComboBox>(&w, "Combo2")->currentText() == QStringLiteral("Nicht verwendet ------"));

  // Name and flags are written at once; the rest waits for "Speichern".
  box(&w, "Text2")->setText(QStringLiteral("Kinderzimmer"));
  EXPECT_EQ(f.thermostatName[1], "Kinderzimmer");
  child<QCheckBox>(&w, "Check2")->click();
  EXPECT_EQ(f.thermostatShowInWebApp[1], "0");
  spin(&w, "UpDown10")->stepUp();
  EXPECT_EQ(box(&w, "Text10")->text(), QStringLiteral("0.5"));
  spin(&w, "UpDown1_0")->stepUp();
  spin(&w, "UpDown1_0")->stepDown();
  // One step up and one step down show "21", without the decimal of the stored "21.0".
  EXPECT_EQ(box(&w, "txtBoxSetTemp_0")->text(), QStringLiteral("21"));
  child<QCheckBox>(&w, "cbSperr_3")->click();
  combo3->setCurrentIndex(1);
  // None of these changes has reached the model yet.
  EXPECT_EQ(f.thermostatHysteresis[1], "0.4");

  // A typed input that equals no entry is refused and never stored.
  auto* combo4 = child<QComboBox>(&w, "Combo4");
  r.run.fake.expectBox("Bitte Eingabe korrigieren.");
  typeAndLeave(combo4, QStringLiteral("o05-3: pumpe"));
  // The refused entry marks the box yellow.
  EXPECT_EQ(combo4->palette().color(QPalette::Base), QColor(255, 255, 0));

  // A click on TH0 stores TH1 first.
  w.nodeClicked(0);
  EXPECT_EQ(f.thermostatHysteresis[1], "0.5");
  EXPECT_EQ(f.thermostatSetTemperatureHeating[1], "21");
  // Box 3 adds 8 to the lock, so 5 becomes 13.
  EXPECT_EQ(f.thermostatSetpointLock[1], "13");
  // The Combo3 pick o05-3 is stored as 43.
  EXPECT_EQ(f.thermostatHeatCoolInput[1], "43");
  // The refused Combo4 text is not stored; the field reads 9999.
  EXPECT_EQ(f.thermostatNightInput[1], "9999");
  EXPECT_EQ(f.thermostatSensor2[1], "");
  EXPECT_EQ(box(&w, "Text2")->text(), QStringLiteral(""));
  EXPECT_EQ(box(&w, "Text10")->text(), QStringLiteral("0.6"));

  // The page defaults reach the model at once; "Speichern" keeps the window open.
  w.nodeClicked(1);
  EXPECT_EQ(combo3->currentText(), QStringLiteral("o05-3: Pumpe"));
  // Command16 writes the page defaults at once: lock 0 and setpoint "21.0".
  child<QPushButton>(&w, "Command16")->click();
  EXPECT_EQ(f.thermostatSetpointLock[1], "0");
  EXPECT_EQ(f.thermostatSetTemperatureHeating[1], "21.0");
  EXPECT_FALSE(child<QCheckBox>(&w, "cbSperr_0")->isChecked());
  spin(&w, "UpDown19")->stepUp();
  // Command12 stores the step of UpDown19 and keeps the window open, so result stays 0.
  child<QPushButton>(&w, "Command12")->click();
  EXPECT_EQ(w.result(), 0);
  EXPECT_EQ(f.thermostatAlarmUpperLimit[1], "45.5");
  child<QPushButton>(&w, "Command1")->click();  // "Verwenden und schliessen"
  EXPECT_EQ(w.result(), QDialog::Accepted);
  // "Verwenden und schliessen" enables the thermostat.
  EXPECT_EQ(f.thermostatEnabled[1], "1");
}

TEST(ThermologikWindow, MovingAndDeleting) {
  ThermoRun r(3);
  auto& f = r.f();
  f.thermostatEnabled[3] = "1";
  f.thermostatName[3] = "drei";
  f.thermostatSetbackRangeTop[3] = "30";
  // Link rows are thermostat × 2: TH3's row 6 becomes row 4 after the move to TH2, and row 0 at
  // TH0.
  f.thermostatRegSwitchLink[6][100] = 1;
  ui::Thermologik w(r.run.ctx);
  // Moving down swaps the data with TH2 and marks tree item 2.
  w.move(-1);
  EXPECT_EQ(w.currentThermostat(), 2);
  EXPECT_EQ(f.thermostatName[2], "drei");
  EXPECT_EQ(f.thermostatSetbackRangeTop[2], "30");
  EXPECT_EQ(f.thermostatRegSwitchLink[4][100], 1);
  auto* tree = child<QTreeWidget>(&w, "TreeView2");
  EXPECT_EQ(tree->currentItem(), tree->topLevelItem(2));
  EXPECT_EQ(tree->topLevelItem(2)->text(0), QStringLiteral("TH2: drei"));
  w.move(-1);
  w.move(-1);
  EXPECT_EQ(w.currentThermostat(), 0);
  w.move(-1);  // TH0: only a beep
  // Counted by the fake services.
  EXPECT_EQ(r.run.fake.beeps, 1);
  EXPECT_EQ(f.thermostatName[0], "drei");

  // Deleting an enabled thermostat whose sensor a weather function uses asks twice.
  f.thermostatSensorText[0] = "Thermo-Adresse i12: Haus // Bad // X";
  f.weatherInsideSensor[4] = "Thermo-Adresse i12: alt";
  // The function's sensor starts like TH0's "Thermo-Adresse i12", so deleting TH0 asks a second
  // time and names W04.
  f.weatherDescription[4] = "Frost";
  r.run.fake.expectBox("Der Thermostat wird gel\xF6scht, m\xF6" "chten Sie das?", MsgResult::Yes);
  r.run.fake.expectBox("Wetterfunktion 4: Frost", MsgResult::Cancel);
  // Cancel on the second question deletes nothing.
  child<QPushButton>(&w, "Command5")->click();
  EXPECT_EQ(f.thermostatName[0], "drei");
  r.run.fake.expectBox("Der Thermostat wird gel\xF6scht", MsgResult::Yes);
  r.run.fake.expectBox("Wetterfunktion 4: Frost", MsgResult::Yes);
  child<QPushButton>(&w, "Command5")->click();
  EXPECT_TRUE(f.thermostatName[0].empty());
  EXPECT_EQ(f.thermostatEnabled[0], "0");
  EXPECT_EQ(f.thermostatRegSwitchLink[0][100], 0);
  // After two Yes answers, name, flag and links are cleared, and the tree keeps one node.
  EXPECT_EQ(child<QTreeWidget>(&w, "TreeView2")->topLevelItemCount(), 1);
  EXPECT_EQ(box(&w, "Text2")->text(), QString());

  // "Löschen und schliessen" answered No deletes nothing, stores nothing and closes.
  f.thermostatName[0] = "wieder";
  box(&w, "Text10")->setText(QStringLiteral("1.9"));
  r.run.fake.expectBox("Der Thermostat wird gel\xF6scht", MsgResult::No);
  // Text10 now reads 1.9, but No on Command6 stores nothing: the hysteresis stays 0.6, and the
  // dialog is accepted.
  child<QPushButton>(&w, "Command6")->click();
  EXPECT_EQ(w.result(), QDialog::Accepted);
  EXPECT_EQ(f.thermostatName[0], "wieder");
  EXPECT_EQ(f.thermostatHysteresis[0], "0.6");
}

TEST(ThermologikWindow, OpenedFromTheInputEditorForItsSlot) {
  // Mode 2 opens TH4 for the slot chosen in the input editor.
  ThermoRun r(4, 2);
  Model& m = r.model();
  auto& in = m.inputs;
  in.combinationArea[2] = "Haus";
  in.combinationRoom[2] = "Bad";
  in.combinationName[2] = ansi("Tür");
  // The slot index is 2 × 16 + 3 = 35, for combination 2, channel 3.
  in.slotAddress[2 * 16 + 3] = "12";
  // The key index is 2 × 128 + 3 × 8 = 280; the LED sources at key + 1 and key + 2 are read below.
  const int key = 2 * 128 + 3 * 8;
  in.keyText[key] = "Heizung";
  in.keyLedSource[key + 1] = 641;
  in.keyLedSource[key + 2] = 17;
  m.project.currentCombination = 2;
  m.project.currentChannel = 3;
  m.functions.thermostatSensorAddress[4] = "12";
  {
    ui::Thermologik w(r.run.ctx);
    // In this mode the tree panel is hidden, and the caption shows the slot address as i012.
    EXPECT_FALSE(child<QGroupBox>(&w, "Frame5")->isVisibleTo(&w));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Thermostatenmodul TH004, Adresse i012"));
    EXPECT_EQ(box(&w, "Text1")->text(), QStringLiteral("Thermo-Adresse i12: Haus // Bad // Tür"));
    // The name joins area, room, combination name and key text with " // ".
    EXPECT_EQ(m.functions.thermostatName[4], ansi("Haus // Bad // Tür // Heizung"));
    EXPECT_EQ(m.functions.thermostatHeatCoolInput[4], "9999");
    // The night input takes the source at key + 2, 17, while the heat/cool input gets 9999.
    EXPECT_EQ(m.functions.thermostatNightInput[4], "17");
  }
  // Mode 0: the place is only proposed as the name.
  m.functions.thermostatName[5].clear();
  m.functions.thermostatSensorAddress[5] = "12";
  r.run.ctx.handOver.currentThermostat = 5;
  r.run.ctx.handOver.thermostatOpenMode = 0;
  ui::Thermologik w(r.run.ctx);
  // The name box proposes the place while the model's name stays empty; the sensor text is stored.
  EXPECT_EQ(box(&w, "Text2")->text(), QStringLiteral("Haus // Bad // Tür"));
  EXPECT_TRUE(m.functions.thermostatName[5].empty());
  EXPECT_EQ(m.functions.thermostatSensorText[5], ansi("Thermo-Adresse i12: Haus // Bad // Tür"));
}

TEST(ThermologikWindow, TimeEntryHelpAndTabs) {
  ThermoRun r;
  auto& f = r.f();
  f.thermostatAbsenceSetbackTimeout[0] = "1 Tag, 00 Std, 00 Min, 00 Sek";
  f.thermostatValveDeblock[0] = "Di 06:00:00 Uhr";
  ui::Thermologik w(r.run.ctx);
  EXPECT_TRUE(child<QGroupBox>(&w, "Frame2")->isVisibleTo(&w));
  EXPECT_FALSE(child<QGroupBox>(&w, "Frame4")->isVisibleTo(&w));
  child<QTabBar>(&w, "TabStrip2")->setCurrentIndex(1);
  EXPECT_TRUE(child<QGroupBox>(&w, "Frame4")->isVisibleTo(&w));
  // Tab 1 shows Frame4 at Frame2's position, and tab 0 shows Frame2 again.
  EXPECT_EQ(child<QGroupBox>(&w, "Frame4")->pos(), child<QGroupBox>(&w, "Frame2")->pos());
  child<QTabBar>(&w, "TabStrip2")->setCurrentIndex(0);
  EXPECT_TRUE(child<QGroupBox>(&w, "Frame2")->isVisibleTo(&w));

  // A timeout of 1 day, then the anti-scale protection: the day field shows "Di", not "1".
  w.openTimeEntry(1);
  EXPECT_EQ(spin(&w, "UpDown_Tag")->maximum(), 6);
  EXPECT_FALSE(child<QPushButton>(&w, "Command1")->isEnabled());
  EXPECT_FALSE(spin(&w, "UpDown13_0")->isEnabled());
  child<QPushButton>(&w, "Command7")->click();  // "Deaktivieren"
  // Command9 writes the zero time and enables Command1 again.
  child<QPushButton>(&w, "Command9")->click();
  EXPECT_EQ(box(&w, "Text14")->text(), QStringLiteral("0 Tag, 00 Std, 00 Min, 00 Sek"));
  EXPECT_TRUE(child<QPushButton>(&w, "Command1")->isEnabled());
  box(&w, "Text14")->setText(QStringLiteral("1 Tag, 00 Std, 00 Min, 00 Sek"));
  w.openTimeEntry(1);
  // Command8 closes the panel, and the box keeps its text, as the saved timeout below shows.
  child<QPushButton>(&w, "Command8")->click();
  w.openTimeEntry(0);
  // For the valve deblock the day field allows up to 7 and shows the weekday from the stored text.
  EXPECT_EQ(spin(&w, "UpDown_Tag")->maximum(), 7);
  EXPECT_EQ(box(&w, "TextBox_Tag")->text(), QStringLiteral("Di"));
  EXPECT_EQ(box(&w, "TextBox_Std")->text(), QStringLiteral("6"));
  spin(&w, "UpDown_Std")->setValue(5);
  child<QPushButton>(&w, "Command9")->click();
  EXPECT_EQ(box(&w, "Text13")->text(), QStringLiteral("Di 05:00:00 Uhr"));
  EXPECT_EQ(f.thermostatValveDeblock[0], "Di 06:00:00 Uhr");  // the model takes it at the next store
  // save() writes the box to the model.
  w.save();
  EXPECT_EQ(f.thermostatValveDeblock[0], "Di 05:00:00 Uhr");
  EXPECT_EQ(f.thermostatAbsenceSetbackTimeout[0], "1 Tag, 00 Std, 00 Min, 00 Sek");

  // Weighting 1: sensor 2 reads 0; one step down gives 0.9 and 0.1.
  EXPECT_EQ(box(&w, "Text17")->text(), QStringLiteral("0"));
  spin(&w, "UpDown16")->stepDown();
  EXPECT_EQ(box(&w, "Text16")->text(), QStringLiteral("0.9"));
  EXPECT_EQ(box(&w, "Text17")->text(), QStringLiteral("0.1"));

  // Topic 9 is the hysteresis: Frame6 opens with its text, and Command15 closes it.
  w.showHelp(9);
  EXPECT_TRUE(child<QGroupBox>(&w, "Frame6")->isVisibleTo(&w));
  EXPECT_EQ(child<QGroupBox>(&w, "Frame6")->title(), QStringLiteral("Hysterese"));
  EXPECT_TRUE(child<QLabel>(&w, "Label22")->text().contains(QStringLiteral("20,3°C.\n\nÄussere")));
  child<QPushButton>(&w, "Command15")->click();
  EXPECT_FALSE(child<QGroupBox>(&w, "Frame6")->isVisibleTo(&w));
}

// The help panel and the time entry, whose colours show their borders, show their captions whole and clear of
// the border: the help for every topic.
TEST(ThermologikWindow, TheColouredPanelsShowTheirCaptionsClearOfTheirBorders) {
  ThermoRun r;
  ui::Thermologik w(r.run.ctx);
  w.show();
  // Processes events first so the layout is done, then requires the caption to lie at least 4
  // pixels inside the border on both sides and TextFits to find room for the text.
  const auto expectClear = [](QGroupBox* panel) {
    QApplication::processEvents();
    QStyleOptionGroupBox opt;
    opt.initFrom(panel);
    opt.text = panel->title();
    opt.textAlignment = panel->alignment();
    opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect caption = panel->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, panel);
    const QRect border = panel->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxFrame, panel);
    EXPECT_GE(caption.left(), border.left() + 4) << panel->title().toStdString();
    EXPECT_LE(caption.right(), border.right() - 4) << panel->title().toStdString();
    std::string detail;
    EXPECT_TRUE(TextFits(panel, detail)) << detail;
  };
  // Topics 0 to 16, one after the other in the same panel.
  for (int topic = 0; topic <= 16; ++topic) {
    w.showHelp(topic);
    expectClear(child<QGroupBox>(&w, "Frame6"));
  }
  w.openTimeEntry(0);
  expectClear(child<QGroupBox>(&w, "Frame13"));
}

TEST(ThermologikWindow, OutputsThroughTheActionEditor) {
  ThermoRun r(5);
  auto& f = r.f();
  f.thermostatName[5] = "Bad";
  // Row 11 is TH5's second output (5 × 2 + 1), and column 25 shows as i012-1, that is 12 × 2 + 1.
  f.thermostatDezSwitchLink[11][25] = 1;
  ui::Thermologik w(r.run.ctx);
  EXPECT_EQ(child<QPushButton>(&w, "Command3")->text(), QStringLiteral("---"));
  EXPECT_EQ(child<QPushButton>(&w, "Command4")->text(), QStringLiteral("i012-1"));
  QString title, item;
  whenModal([&](QWidget* editor) {
    title = editor->windowTitle();
    // In the editor, row 1 is picked, Check1_4 is ticked, entry 1 of Combo1_4 is chosen, and
    // Command5 stores.
    static_cast<ui::Actmask_universal*>(editor)->clickRow(1);
    item = child<QComboBox>(editor, "Combo1_4")->itemText(1);
    child<QCheckBox>(editor, "Check1_4")->click();
    child<QComboBox>(editor, "Combo1_4")->setCurrentIndex(1);
    child<QPushButton>(editor, "Command5")->click();
  });
  child<QPushButton>(&w, "Command3")->click();
  EXPECT_EQ(title, QStringLiteral("TH5: Bad - Ausgang 'Ventil'"));
  EXPECT_EQ(item, QStringLiteral("Thermo"));
  EXPECT_EQ(r.run.ctx.handOver.actionEditor.mode, "thermo");
  // Event 10 is TH5's valve output, 5 × 2 + 0.
  EXPECT_EQ(r.run.ctx.handOver.actionEditor.currentThermostatEvent, 10);
  // Column 12 shows as o01-4, that is 1 × 8 + 4.
  EXPECT_EQ(f.thermostatRegSwitchLink[10][12], 1);
  EXPECT_EQ(child<QPushButton>(&w, "Command3")->text(), QStringLiteral("o01-4"));
  EXPECT_TRUE(child<QPushButton>(&w, "Command3")->isEnabled());
}

namespace {

// Shows `w` and presses Enter in its text box `name`; the number of action editors that opened.
int editorsOpenedByEnter(ui::AppContext& ctx, QWidget* w, const char* name) {
  // A shared counter, because the registered lambda stays in the context after this function
  // returns; a captured reference to a local would dangle.
  auto editors = std::make_shared<int>(0);
  // Any opening under the action editor's name only increments the counter.
  ctx.registerWindow("Actmask_universal", [editors](ui::AppContext&, QWidget*) { ++*editors; });
  w->show();
  QLineEdit* text = box(w, name);
  text->setFocus();
  pressKey(text, Qt::Key_Return);
  // Read right after the key press, so an editor opened by Enter at once is counted.
  return *editors;
}

}  // namespace

// Enter in the name box only moves the focus to "Ventil"; it opens no action editor.
TEST(ThermologikWindow, EnterInTheNameMovesToTheValveOnly) {
  ThermoRun r;
  ui::Thermologik w(r.run.ctx);
  EXPECT_EQ(editorsOpenedByEnter(r.run.ctx, &w, "Text2"), 0);
  // Enter moves the focus to the valve button.
  EXPECT_EQ(w.focusWidget(), child<QPushButton>(&w, "Command3"));
}

// Enter in the description opens neither the condition editor nor anything else.
TEST(WetterlogikWindow, EnterInTheDescriptionClicksNothing) {
  ClimateRun r;
  ui::Wetterlogik w(r.run.ctx);
  // The description is set before Enter and must still be in the model afterwards.
  box(&w, "Text3")->setText(QStringLiteral("Sonne"));
  EXPECT_EQ(editorsOpenedByEnter(r.run.ctx, &w, "Text3"), 0);
  EXPECT_FALSE(child<QGroupBox>(&w, "Frame1")->isVisibleTo(&w));
  EXPECT_TRUE(functionList(&w)->isEnabled());
  EXPECT_EQ(r.run.ctx.model().functions.weatherDescription[0], "Sonne");
}
