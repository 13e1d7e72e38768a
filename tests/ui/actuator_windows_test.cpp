// The actuator windows offscreen: the actuator properties window, the marker picker and the global blind
// parameters.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTreeWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "actuators/actmask_init.h"
#include "actuators/markers.h"
#include "actuators/markierung.h"
#include "actuators/storentimer.h"
#include "climate/up_down.h"
#include "core/master_test_support.h"
#include "live/live_frame.h"
#include "model/model.h"
#include "platform/encoding.h"
#include "shell/shell_pictures.h"
#include "shell_fixture.h"
#include "ui/text_fits.h"
#include "ui/wait_for.h"

using namespace zav;
using namespace zav::test;

namespace {

// Bundles an in-memory settings store with a program run built on it. The store is declared before
// `run`, so the language constructs it first; `run` receives it in the initializer, and swapping
// the two declarations would hand `run` an unconstructed store. `Boxes` defaults to
// `LeaveTheFocus`; the refused-source test passes `TakeTheFocus` so that the fake message box
// takes the focus away and gives it back.
struct ActuatorRun {
  explicit ActuatorRun(Boxes boxes = Boxes::LeaveTheFocus) : run(store, boxes) {}
  // Shortcut used by every test to reach the model that the windows read and write through the
  // run's context.
  Model& model() { return run.ctx.model(); }
  MemorySettingsStore store;
  ProgramRun run;
};

// Reads the dynamic property `colourValue` that the windows set on their controls; `toInt` gives 0
// when the property was never set. The tests treat 0xFFFF as the marked (yellow) state.
int colourOf(QWidget* w) { return w->property("colourValue").toInt(); }

// Delivers a synthetic FocusIn straight to the widget with `sendEvent`, synchronously, without
// moving the application's real focus. The window's focus handlers therefore run even when the
// window is not shown or active.
void focusIn(QWidget* w) {
  QFocusEvent e(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(w, &e);
}

// A button-less mouse move at local point (3, 3), with the matching global point, so hover
// handlers see the cursor over this widget.
void moveOver(QWidget* w) {
  QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(w, &move);
}

// Sends only a left press, no release; `sendEvent` is synchronous, so anything the press handler
// opens runs to its end inside this call. That is why the marker test registers its picker
// callback with `whenModal` before calling this.
void clickLeft(QWidget* w) {
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
}

}  // namespace

TEST(ActuatorWindows, AreRegistered) {
  ActuatorRun r;
  // Streaming `name` into the expectation names the window that is missing when the check fails.
  for (const char* name : {"Actmask_init", "Markierung", "Storentimer"}) EXPECT_TRUE(r.run.ctx.hasWindow(name)) << name;
}

TEST(ActmaskInit, OpensOnSwitchModulesAndRefusesTheEmptyDezTab) {
  // The model starts on switch module 9 and unmodified, so the checks below show that opening the
  // window resets the module to 0 and sets the modified flag to 1.
  ActuatorRun r;
  r.model().project.currentSwitchModule = 9;
  r.model().project.modified = 0;
  ui::Actmask_init w(r.run.ctx);
  EXPECT_TRUE(w.loaded());
  EXPECT_EQ(r.model().project.modified, 1);
  EXPECT_EQ(r.model().project.currentSwitchModule, 0);
  auto* list = child<QTreeWidget>(&w, "ListView1");
  // The switch tab lists 64 modules with two-digit keys ("05" at row 5); the dimmer tab below
  // lists 32.
  EXPECT_EQ(list->topLevelItemCount(), 64);
  EXPECT_EQ(list->topLevelItem(5)->text(0), QStringLiteral("05"));
  EXPECT_EQ(child<QGroupBox>(&w, "Frame5")->title(), QStringLiteral("Schaltaktoren REG, Adressen: oxx"));
  EXPECT_EQ(child<QLabel>(&w, "Label1_3")->text(), QStringLiteral("o00-3"));

  w.selectTabKind(ActuatorTabKind::RegDimmer);
  EXPECT_EQ(list->topLevelItemCount(), 32);
  // The expected box text is queued before the action that raises it; the DEZ tab has no
  // actuators, so the selection is refused and the tab bar stays on the dimmer tab at index 2 with
  // its 32 entries.
  r.run.fake.expectBox("Es sind keine Schaltaktoren DEZ (dezentral) vorhanden.");
  w.selectTabKind(ActuatorTabKind::Dez);
  EXPECT_EQ(child<QTabBar>(&w, "TabStrip1")->currentIndex(), 2);  // back on the dimmer tab
  EXPECT_EQ(list->topLevelItemCount(), 32);
}

// The bus picture in the window's corner draws the master's badge large enough for its caption, inside the
// picture.
TEST(ActmaskInit, TheBusPictureShowsTheMastersCaptionWhole) {
  ActuatorRun r;
  ui::Actmask_init w(r.run.ctx);
  // The caption rectangle is derived from the pixmap's real size, so the check follows whatever
  // size the window draws the bus picture at.
  const QSize size = child<QLabel>(&w, "Image12")->pixmap().size();
  const QRect caption = ui::BusSchematicMasterCaption(size);
  EXPECT_TRUE(QRect(QPoint(0, 0), size).contains(caption));
  std::string detail;
  // `detail` is filled by `CaptionFits` and printed only when the caption does not fit the
  // rectangle with the default font.
  EXPECT_TRUE(CaptionFits(QFont(), caption, Qt::AlignCenter, QString::fromLatin1(ui::kBusMasterCaption), detail))
      << detail;
}

TEST(ActmaskInit, DezPresetOpensOneActuatorOrClosesItself) {
  ActuatorRun r;
  Model& m = r.model();
  // Input slot 17 is given generation 3 and address "7"; the preset "7" must find that slot,
  // giving list entry "007" and output label "i007-1".
  m.inputs.slotButtonGeneration[17] = 3;
  m.inputs.slotAddress[17] = "7";
  r.run.ctx.handOver.dezAddressPreset = "7";
  {
    ui::Actmask_init w(r.run.ctx);
    ASSERT_TRUE(w.loaded());
    EXPECT_EQ(child<QTabBar>(&w, "TabStrip1")->currentIndex(), 1);
    // With a preset the window is locked to one actuator: the tab bar, the list and the
    // `Check_verkn` filter are all disabled.
    EXPECT_FALSE(child<QTabBar>(&w, "TabStrip1")->isEnabled());
    auto* list = child<QTreeWidget>(&w, "ListView1");
    EXPECT_FALSE(list->isEnabled());
    EXPECT_EQ(list->currentItem()->text(0), QStringLiteral("007"));
    EXPECT_FALSE(child<QCheckBox>(&w, "Check_verkn")->isEnabled());
    EXPECT_EQ(child<QLabel>(&w, "Label3_1")->text(), QStringLiteral("i007-1"));
  }
  r.run.ctx.handOver.dezAddressPreset = "8";
  r.run.fake.expectBox("Kein Eintrag unter dieser Adresse gefunden");
  // Preset "8" matches no slot, and an empty preset gives a different box; in both cases the
  // window reports that it did not load.
  EXPECT_FALSE(ui::Actmask_init(r.run.ctx).loaded());
  r.run.ctx.handOver.dezAddressPreset = "";
  r.run.fake.expectBox("Es ist noch keine Adresse");
  EXPECT_FALSE(ui::Actmask_init(r.run.ctx).loaded());
}

TEST(ActmaskInit, SwitchEditsReachTheModelAndTheList) {
  ActuatorRun r;
  Model& m = r.model();
  ui::Actmask_init w(r.run.ctx);
  // Switch outputs are indexed module × 8 + channel, so `Text1_2` on module 05 writes
  // `switchOutputText[5 × 8 + 2]` = 42, and `Command4` sets all eight outputs, indices 40 to 47.
  w.clickListEntry(QStringLiteral("05"));
  child<QLineEdit>(&w, "Text22")->setText(QStringLiteral("Keller"));
  EXPECT_EQ(m.actuators.switchModuleSite[5], "Keller");
  auto* list = child<QTreeWidget>(&w, "ListView1");
  EXPECT_EQ(list->topLevelItem(5)->text(1), QStringLiteral("Keller"));
  child<QLineEdit>(&w, "Text1_2")->setText(QStringLiteral("Licht"));
  EXPECT_EQ(m.actuators.switchOutputText[42], "Licht");
  child<QPushButton>(&w, "Command4")->click();
  for (std::size_t k = 40; k < 48; ++k) EXPECT_EQ(m.actuators.switchRestartState[k], 2);
  // A restart state other than the default is flagged twice: the module's list row turns bold and
  // the bar label gets the `marked` property.
  EXPECT_TRUE(list->topLevelItem(5)->font(0).bold());
  EXPECT_TRUE(child<QLabel>(&w, "Label10_1")->property("marked").toBool());

  // Names present: the change into a G2 technology is refused and the list keeps the stored technology.
  auto* combo5 = child<QComboBox>(&w, "Combo5");
  r.run.fake.expectBox("Ausgangsbezeichnungen");
  // `setCurrentIndex` alone does not emit `activated`, so the signal is emitted by hand to reach
  // the window's handler; the refusal must then put the combo back on "Switch 8", the stored
  // technology without its leading "00".
  combo5->setCurrentIndex(3);
  emit combo5->activated(3);
  EXPECT_EQ(m.actuators.switchModuleTechnology[5], "00Switch 8");
  EXPECT_EQ(combo5->currentText(), QStringLiteral("Switch 8"));

  child<QCheckBox>(&w, "Check_verkn")->setChecked(true);
  // With the filter ticked only one module remains listed in this fresh project.
  EXPECT_EQ(list->topLevelItemCount(), 1);
  // Module 5 is made the MSA switch address; reselecting it shows `Label4`, makes output 0's name
  // read-only and disables `Command2`.
  m.functions.msaSwitchAddress = 5;
  w.clickListEntry(QStringLiteral("05"));
  EXPECT_TRUE(child<QLabel>(&w, "Label4")->isVisibleTo(&w));
  EXPECT_TRUE(child<QLineEdit>(&w, "Text1_0")->isReadOnly());
  EXPECT_FALSE(child<QPushButton>(&w, "Command2")->isEnabled());
}

TEST(ActmaskInit, DimmerSliderQuickButtonsAndLimits) {
  ActuatorRun r;
  Model& m = r.model();
  ui::Actmask_init w(r.run.ctx);
  w.selectTabKind(ActuatorTabKind::RegDimmer);
  // Dimmer channels are indexed module × 4 + channel: module 01, channel 2 is index 6, and
  // `Command9` sets indices 4 to 7 to 1, which shows as "Wie vorher".
  w.clickListEntry(QStringLiteral("01"));
  child<QSlider>(&w, "Slider1_2")->setValue(50);
  EXPECT_EQ(m.actuators.dimmerRestartState[6], 50);
  EXPECT_EQ(child<QLineEdit>(&w, "Intens_2")->text(), QStringLiteral("50 %"));
  EXPECT_TRUE(child<QLabel>(&w, "Label10_2")->property("marked").toBool());
  child<QPushButton>(&w, "Command9")->click();
  for (std::size_t k = 4; k < 8; ++k) EXPECT_EQ(m.actuators.dimmerRestartState[k], 1);
  EXPECT_EQ(child<QLineEdit>(&w, "Intens_0")->text(), QStringLiteral("Wie vorher"));

  auto* lower = child<ui::UpDown>(&w, "UpDown_minWert_1");
  auto* upper = child<ui::UpDown>(&w, "UpDown_maxWert_1");
  // Index 5 is module 1, channel 1. With the lower limit at 30, an upper limit of 32 is accepted
  // and 31 is rolled back, so the model keeps "32" and the spin box shows 32 again.
  lower->setValue(30);
  upper->setValue(33);
  upper->setValue(32);
  upper->setValue(31);  // undone: 32 stays
  EXPECT_EQ(m.actuators.dimmerUpperLimit[5], "32");
  EXPECT_EQ(upper->value(), 32);

  auto* combo2 = child<QComboBox>(&w, "Combo2");
  // The operating mode of channel 5 is set to 1 first, so that the reset to 0 caused by the
  // technology change can be seen.
  m.actuators.dimmerOperatingMode[5] = 1;
  combo2->setCurrentIndex(2);
  emit combo2->activated(2);
  // Choosing index 2 stores the technology string with its "22" prefix for module 1, shows the
  // `Frame6` hint and leaves two entries in `Combo4_0`.
  EXPECT_EQ(m.actuators.dimmerModuleTechnology[1], "22Dim 4 x DALI Broadcast");
  EXPECT_EQ(m.actuators.dimmerOperatingMode[5], 0);
  EXPECT_TRUE(child<QGroupBox>(&w, "Frame6")->isVisibleTo(&w));
  EXPECT_EQ(child<QComboBox>(&w, "Combo4_0")->count(), 2);
}

// Where a control stands in its window.
static QRect rectInWindow(QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }

TEST(ActmaskInit, BarsStandOverTheirTabsRowsLineUpAndTheHintLiesOverTheEditor) {
  ActuatorRun r;
  Model& m = r.model();
  // Module 5 gets technology list entry 5, the same entry the motor tests use, so it has outputs
  // that the motor editor can open.
  m.actuators.switchModuleTechnology[5] = m.actuators.technologyList[5];
  ui::Actmask_init w(r.run.ctx);
  w.show();

  // Each restart-state bar stands over the tab of its kind.
  auto* tabs = child<QTabBar>(&w, "TabStrip1");
  for (int i = 0; i < tabs->count(); ++i) {
    // `tabData` holds the kind number that names each bar (`Label10_<kind>`), so the bar is
    // matched by kind and not by tab position.
    QLabel* bar = child<QLabel>(&w, ui::IndexedName("Label10", tabs->tabData(i).toInt()).toLatin1().constData());
    const QRect tab(tabs->mapTo(&w, tabs->tabRect(i).topLeft()), tabs->tabRect(i).size());
    EXPECT_GE(bar->x(), tab.left()) << tabs->tabText(i).toStdString();
    // `QRect::right()` is left + width − 1, hence the +1 for the bar's right edge, which is
    // exclusive.
    EXPECT_LE(bar->x() + bar->width(), tab.right() + 1) << tabs->tabText(i).toStdString();
  }

  // On the dimmer tab each channel's label and name stand level with its slider and its settings.
  w.selectTabKind(ActuatorTabKind::RegDimmer);
  for (int c = 0; c < 4; ++c) {
    // Each channel row is lined up on the vertical centre of its name field; the other controls
    // may differ from it by at most 1 pixel.
    const int middle = rectInWindow(child(&w, ui::IndexedName("ausgangsbez_dimmer", c).toLatin1().constData())).center().y();
    for (const char* name : {"Label2", "Slider1", "Intens", "Command1", "TextBox_minWert", "Combo3", "Command10"})
      EXPECT_NEAR(rectInWindow(child(&w, ui::IndexedName(name, c).toLatin1().constData())).center().y(), middle, 1)
          << name << " " << c;
  }

  // The hint of a dimmer technology change stays over the motor editor until "Weiter ...".
  auto* combo2 = child<QComboBox>(&w, "Combo2");
  combo2->setCurrentIndex(2);
  emit combo2->activated(2);
  w.selectTabKind(ActuatorTabKind::RegSwitch);
  w.clickListEntry(QStringLiteral("05"));
  w.openMotorEditor(false, 0);
  QWidget* hint = child(&w, "Frame6");
  QWidget* editor = child(&w, "Frame4");
  ASSERT_TRUE(hint->isVisible() && editor->isVisible());
  // For sibling widgets the later entry in `children()` is painted on top, so the hint frame must
  // come after the editor frame in that list.
  EXPECT_GT(w.children().indexOf(hint), w.children().indexOf(editor));
}

TEST(ActmaskInit, MotorEditorTimeEntryLocksAndStoring) {
  ActuatorRun r;
  Model& m = r.model();
  // Module 2 becomes a motor module (technology entry 5); motor parameters are indexed module × 8
  // + motor, so motor 1 here is index 17, on outputs "o02-2/3".
  m.actuators.switchModuleTechnology[2] = m.actuators.technologyList[5];
  m.actuators.switchOutputText[20] = "Regen";  // o02-4 is no output of a motor module: not offered
  m.actuators.switchOutputText[58] = "Wind";   // o07-2
  m.actuators.regMotorParameters.softEndPosition[17] = "15";
  ui::Actmask_init w(r.run.ctx);
  w.show();
  w.clickListEntry(QStringLiteral("02"));
  EXPECT_EQ(child<QLabel>(&w, "Label9_1")->text(), QStringLiteral("o02-2/3"));
  // Pending layout events are processed before the list geometry is taken, so the comparison after
  // the editor opens measures only the editor's effect.
  QApplication::processEvents();
  const QRect list = child<QTreeWidget>(&w, "ListView1")->geometry();
  w.openMotorEditor(false, 1);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Motorparameter"));
  EXPECT_FALSE(child<QTreeWidget>(&w, "ListView1")->isEnabled());
  QApplication::processEvents();
  EXPECT_EQ(child<QTreeWidget>(&w, "ListView1")->geometry(), list);  // the filter hides, the list stays

  w.openTimeEntry(0, Qt::LeftButton);
  // 10 minutes plus 10 ms exceeds the 10-minute maximum, so the box appears and the run time keeps
  // its previous "02m00s.000"; with 0 ms the value is accepted.
  child<ui::UpDown>(&w, "UpDown_Min")->setValue(10);
  child<ui::UpDown>(&w, "UpDown_ms")->setValue(10);
  r.run.fake.expectBox("Wert zu hoch, maximal 10 Minuten!");
  child<QPushButton>(&w, "Command23")->click();
  EXPECT_EQ(m.actuators.regMotorParameters.runTime[17], "02m00s.000");
  child<ui::UpDown>(&w, "UpDown_ms")->setValue(0);
  child<QPushButton>(&w, "Command23")->click();
  EXPECT_EQ(m.actuators.regMotorParameters.runTime[17], "10m00s.000");  // stored at once
  r.run.fake.expectBox("Keine Funktion");
  // The right button on time entry 3 only raises the "Keine Funktion" box.
  w.openTimeEntry(3, Qt::RightButton);

  auto* weather = child<QCheckBox>(&w, "Check3_4");
  weather->setChecked(true);
  // Storing with the weather lock ticked but no source chosen is refused and the source combo is
  // marked yellow.
  r.run.fake.expectBox("Bitte Eingabe korrigieren.");
  child<QPushButton>(&w, "Command18")->click();
  auto* wetter = child<QComboBox>(&w, "Combo_Wetter");
  EXPECT_EQ(colourOf(wetter), 0xFFFF);
  ASSERT_EQ(wetter->count(), 32 + 1);  // the weather flags of a new project and o07-2
  // Entries carry their output index as item data, so `findData(58)` picks o07-2; the model stores
  // it as "158".
  wetter->setCurrentIndex(wetter->findData(58));
  child<QComboBox>(&w, "Combo_WetterOption")->setCurrentIndex(1);
  child<QPushButton>(&w, "Command18")->click();
  EXPECT_EQ(m.actuators.regMotorParameters.weatherLockSource[17], "158");
  EXPECT_EQ(m.actuators.regMotorParameters.weatherLockMode[17], "1");
  // Storing also writes the soft end position, which moves from the preset "15" to "20", and
  // re-enables the module list.
  EXPECT_EQ(m.actuators.regMotorParameters.softEndPosition[17], "20");
  EXPECT_TRUE(child<QTreeWidget>(&w, "ListView1")->isEnabled());
  EXPECT_EQ(colourOf(child<QLineEdit>(&w, "Text6_1")), 0xFFFF);
}

TEST(ActmaskInit, CopiesMotorParametersThroughTheClipboard) {
  ActuatorRun r;
  Model& m = r.model();
  m.actuators.switchModuleTechnology[5] = m.actuators.technologyList[5];
  // `ansi` converts the umlaut name into the model's encoding; the button text below shows it
  // decoded back to "Süd".
  m.actuators.switchOutputText[42] = ansi("Süd");
  m.actuators.regMotorParameters.driveType[42] = m.actuators.driveTypeList[2];
  ui::Actmask_init w(r.run.ctx);
  w.clickListEntry(QStringLiteral("05"));
  // `copyPress` and `copyDrop` take a motor number within the current module: 2 → 4, then 4 → 0,
  // which carries drive type entry 2 on to index 40 (module 5, motor 0).
  w.copyPress(false, 2);
  w.copyDrop(false, 4);
  EXPECT_EQ(child<QPushButton>(&w, "Command24_4")->text(), QStringLiteral("o05-4/5: Süd"));
  w.copyPress(false, 4);
  w.copyDrop(false, 0);
  EXPECT_EQ(m.actuators.regMotorParameters.driveType[40], m.actuators.driveTypeList[2]);
  EXPECT_EQ(child<QGroupBox>(&w, "Frame9_0")->title(), QStringLiteral("Rolladen"));
  w.copyPress(false, 1);
  // Dropping a motor on itself is refused with a box.
  r.run.fake.expectBox("Zum Kopieren auf andere");
  w.copyDrop(false, 1);
}

TEST(ActmaskInit, MarkersThroughThePicker) {
  ActuatorRun r;
  Model& m = r.model();
  ui::Actmask_init w(r.run.ctx);
  // The callback receives the modal picker; editing the text and then releasing on frame 7, with
  // its `x` property set to 1, chooses the free-text marker.
  whenModal([](QWidget* picker) {
    auto* edit = picker->findChild<QLineEdit*>("Text1");
    edit->setText(QStringLiteral("Küche"));
    emit edit->textEdited(edit->text());
    picker->findChild<QLabel*>("Frame12_7")->setProperty("x", 1);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(picker->findChild<QLabel*>("Frame12_7"), &release);
  });
  // The press on output 3's marker field opens the picker, which is run by the callback above
  // before `clickLeft` returns.
  clickLeft(child<QLineEdit>(&w, "Text40_3"));
  EXPECT_EQ(m.actuators.switchOutputColour[3], kFreeTextSwitchColour);
  EXPECT_EQ(m.actuators.switchOutputTag[3], ansi("Küche"));
  EXPECT_EQ(child<QLineEdit>(&w, "Text40_3")->text(), QStringLiteral("Küche"));

  // Ctrl on box 0 copies output 0's marker to the module without the picker.
  w.markerPressed(OutputRowKind::RegSwitch, 0, Qt::LeftButton, Qt::ControlModifier);
  EXPECT_EQ(m.actuators.switchOutputTag[3], "-");

  whenModal([](QWidget* picker) { picker->findChild<QPushButton*>("Command6")->click(); });
  // Closing the picker with `Command6` from "info all" leaves the picker mode at −1 and changes no
  // marker.
  w.infoAll(OutputRowKind::RegSwitch);
  EXPECT_EQ(r.model().project.markingPickerMode, -1);
  EXPECT_EQ(m.actuators.switchOutputTag[5], "-");
}

TEST(ActmaskInit, OutputMenusHandOverToTheEventSearch) {
  ActuatorRun r;
  Model& m = r.model();
  std::pair<int, int> seen{-1, -1};
  r.run.ctx.registerWindow("Backref", [&seen](ui::AppContext& c, QWidget*) {
    seen = {c.handOver.backrefCategory, c.handOver.backrefItem};
  });
  ui::Actmask_init w(r.run.ctx);
  w.selectTabKind(ActuatorTabKind::RegDimmer);
  w.clickListEntry(QStringLiteral("02"));
  w.menuAction(OutputRowKind::RegDimmer, 3, QStringLiteral("Verknüpfungen anzeigen"));
  // Dimmer module 2, channel 3 is handed over as category 2, item 2 × 4 + 3 = 11.
  EXPECT_EQ(seen, std::make_pair(2, 11));
  w.menuAction(OutputRowKind::RegDimmer, 2, QStringLiteral("Dimmer «Wie vorher»"));
  // The "Wie vorher" menu entry on channel 2 sets restart state index 10 to 1.
  EXPECT_EQ(m.actuators.dimmerRestartState[10], 1);
}

TEST(Storentimer, CancelOnlyWhileUnchangedAndCloseStores) {
  ActuatorRun r;
  Model& m = r.model();
  // A run time of 45 seconds shows as "45  Sekunden" (with two spaces) and leaves the project
  // unmodified.
  m.project.blindRunTime = 45;
  m.project.modified = 0;
  {
    ui::Storentimer w(r.run.ctx);
    EXPECT_EQ(child<QLineEdit>(&w, "Text1_0")->text(), QStringLiteral("45  Sekunden"));
    w.show();
    // `Command3` closes the window only while nothing has changed, and leaves the modified flag at
    // 0.
    child<QPushButton>(&w, "Command3")->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(m.project.modified, 0);
  }
  ui::Storentimer w(r.run.ctx);
  w.show();
  // `Command2` sets 120 seconds ("2  Minuten, 0  Sekunden") and marks the project modified; from
  // then on `Command3` no longer closes the window, and the model keeps 45 until `Command1`
  // stores.
  child<QPushButton>(&w, "Command2")->click();
  EXPECT_EQ(child<QLineEdit>(&w, "Text1_0")->text(), QStringLiteral("2  Minuten, 0  Sekunden"));
  EXPECT_EQ(m.project.modified, 1);
  child<QPushButton>(&w, "Command3")->click();
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(m.project.blindRunTime, 45);
  child<QSlider>(&w, "Slider1_1")->setValue(115);
  child<QPushButton>(&w, "Command1")->click();
  // Storing writes both values: the run time of 120 and the slider's tilt-up time of 115.
  EXPECT_EQ(m.project.blindRunTime, 120);
  EXPECT_EQ(m.project.blindTiltUpTime, 115);
}

TEST(ActmaskInit, FocusMarksTheOutputBeingEditedAndNothingElse) {
  ActuatorRun r;
  Model& m = r.model();
  m.actuators.switchModuleTechnology[1] = m.actuators.technologyList[5];
  ui::Actmask_init w(r.run.ctx);
  // A control counts as marked when its colour property equals 0xFFFF.
  auto yellow = [&w](const char* name) { return colourOf(child<QWidget>(&w, name)) == 0xFFFF; };

  focusIn(child<QLineEdit>(&w, "Text1_2"));
  EXPECT_TRUE(yellow("Text1_2"));
  // Focusing an output's name marks it and makes its number the current channel.
  EXPECT_EQ(m.project.currentChannel, 2);
  focusIn(child<QComboBox>(&w, "Combo5"));  // the module's technology: no output
  EXPECT_FALSE(yellow("Text1_2"));
  // Focus moves from output 4's combo to the list, which holds no output, so output 4's name must
  // not stay marked.
  focusIn(child<QComboBox>(&w, "Combo1_4"));
  focusIn(child<QTreeWidget>(&w, "ListView1"));
  EXPECT_FALSE(yellow("Text1_4"));

  // "Bearbeiten ..." of a motor marks its name and leaves the current channel.
  w.clickListEntry(QStringLiteral("01"));
  focusIn(child<QLineEdit>(&w, "Text6_0"));
  // The edit button of motor 3 marks that motor's name, clears motor 0's mark and keeps current
  // channel 0.
  focusIn(child<QPushButton>(&w, "Command20_3"));
  EXPECT_TRUE(yellow("Text6_3"));
  EXPECT_FALSE(yellow("Text6_0"));
  EXPECT_EQ(m.project.currentChannel, 0);
  focusIn(child<QLineEdit>(&w, "Text22"));
  EXPECT_FALSE(yellow("Text6_3"));

  w.selectTabKind(ActuatorTabKind::RegDimmer);
  // On the dimmer tab the name fields behave the same way: the technology combo and the tab bar
  // clear the mark.
  focusIn(child<QLineEdit>(&w, "ausgangsbez_dimmer_1"));
  EXPECT_TRUE(yellow("ausgangsbez_dimmer_1"));
  focusIn(child<QComboBox>(&w, "Combo2"));
  EXPECT_FALSE(yellow("ausgangsbez_dimmer_1"));
  focusIn(child<QLineEdit>(&w, "ausgangsbez_dimmer_3"));
  focusIn(child<QTabBar>(&w, "TabStrip1"));
  EXPECT_FALSE(yellow("ausgangsbez_dimmer_3"));
}

TEST(ActmaskInit, TravelLimitPictureAndDirectionCaption) {
  ActuatorRun r;
  Model& m = r.model();
  // Module 4 gets technology entry 6; motor 1 is index 4 × 8 + 1 = 33, given a lower limit of
  // "400" from source "00".
  m.actuators.switchModuleTechnology[4] = m.actuators.technologyList[6];
  m.actuators.regMotorParameters.driveType[33] = m.actuators.driveTypeList[2];  // "Rolladen"
  m.actuators.regMotorParameters.lowerLimitSource[33] = "00";
  m.actuators.regMotorParameters.lowerLimitPosition[33] = "400";
  ui::Actmask_init w(r.run.ctx);
  w.clickListEntry(QStringLiteral("04"));
  w.openMotorEditor(false, 1);
  auto* picture = child<QWidget>(&w, "PositionPicture_1");
  EXPECT_FALSE(picture->isVisibleTo(&w));  // the travel limit is not ticked
  child<QCheckBox>(&w, "Check3_1")->setChecked(true);
  EXPECT_TRUE(picture->isVisibleTo(&w));
  // The shape heights are compared through `ui::px`, so the check follows the window's own unit
  // conversion.
  EXPECT_EQ(child<QWidget>(&w, "Shape5_1")->height(), ui::px(500));
  EXPECT_EQ(child<QWidget>(&w, "Shape2_1")->height(), ui::px(200));
  EXPECT_EQ(child<QWidget>(&w, "Shape1_1")->height(), ui::px(500));

  auto* drive = child<QComboBox>(&w, "Combo6");
  // `activated` is emitted by hand because `setCurrentIndex` does not emit it; the window drive
  // type redraws two of the bars.
  drive->setCurrentIndex(6);  // "Fenster": the bars show a window opening
  emit drive->activated(6);
  EXPECT_EQ(child<QWidget>(&w, "Shape2_1")->height(), ui::px(160));
  EXPECT_EQ(child<QWidget>(&w, "Shape1_1")->height(), ui::px(350));

  auto* caption = child<QPlainTextEdit>(&w, "Text57");
  w.show();  // lays the editor out, so that the frame knows where its sliders are
  // Hovering the slider shows a caption built from the drive type and its two directions; moving
  // to the frame hides it.
  moveOver(child<QSlider>(&w, "Slider3_1"));
  EXPECT_TRUE(caption->isVisibleTo(&w));
  EXPECT_EQ(caption->toPlainText(), QStringLiteral("Fenster\n<- Schliessen    Öffnen ->"));
  moveOver(child<QGroupBox>(&w, "Frame4"));
  EXPECT_FALSE(caption->isVisibleTo(&w));
}

// An arrow key in the module list picks the module it marks, as a click does.
TEST(ActmaskInit, ArrowKeysInTheModuleListPickAsAClickDoes) {
  ActuatorRun r;
  ui::Actmask_init w(r.run.ctx);
  w.show();
  w.clickListEntry(QStringLiteral("02"));
  auto* list = child<QTreeWidget>(&w, "ListView1");
  list->setFocus();
  // The arrow moves the list from "02" to "03", and the model's current switch module must follow
  // just as it does after a click.
  pressKey(list, Qt::Key_Down);
  QApplication::processEvents();
  EXPECT_EQ(list->currentItem()->text(0), "03");
  EXPECT_EQ(r.model().project.currentSwitchModule, 3);
}

// The close box does not drop the motor editor's edits: while it is open the window stays.
TEST(ActmaskInit, TheCloseBoxWaitsForTheMotorEditor) {
  ActuatorRun r;
  Model& m = r.model();
  m.actuators.switchModuleTechnology[2] = m.actuators.technologyList[5];
  m.actuators.switchOutputText[58] = "Wind";  // o07-2
  ui::Actmask_init w(r.run.ctx);
  w.show();
  w.clickListEntry(QStringLiteral("02"));
  w.openMotorEditor(false, 0);
  child<QCheckBox>(&w, "Check3_3")->setChecked(true);
  auto* lockout = child<QComboBox>(&w, "Combo_Aussperr");
  lockout->setCurrentIndex(lockout->findData(58));
  // `close()` returns false while the motor editor is open; storing with `Command18` writes
  // lockout source "158" for index 16 (module 2, motor 0), after which `close()` succeeds.
  EXPECT_FALSE(w.close());
  EXPECT_TRUE(w.isVisible());
  child<QPushButton>(&w, "Command18")->click();
  EXPECT_EQ(m.actuators.regMotorParameters.lockoutSource[16], "158");
  EXPECT_TRUE(w.close());
}

TEST(ActmaskInit, ATypedSourceTextSelectsNoOutput) {
  ActuatorRun r;
  Model& m = r.model();
  m.actuators.switchModuleTechnology[2] = m.actuators.technologyList[5];
  m.actuators.switchOutputText[58] = "Wind";  // o07-2
  ui::Actmask_init w(r.run.ctx);
  w.clickListEntry(QStringLiteral("02"));
  w.openMotorEditor(false, 0);
  child<QCheckBox>(&w, "Check3_3")->setChecked(true);
  auto* lockout = child<QComboBox>(&w, "Combo_Aussperr");
  lockout->setCurrentIndex(lockout->findData(58));
  QLineEdit* typed = lockout->lineEdit();
  typed->setText(QStringLiteral("Windmesser"));
  // `setText` does not emit `textEdited`, so it is emitted by hand, as typing would; the typed
  // text must clear the selected entry (index −1).
  emit typed->textEdited(typed->text());
  EXPECT_EQ(lockout->currentIndex(), -1);
  EXPECT_EQ(lockout->currentText(), QStringLiteral("Windmesser"));
  r.run.fake.expectBox("Bitte Eingabe korrigieren.");
  child<QPushButton>(&w, "Command18")->click();
  // The refused store leaves the lockout source at "00", and the combo keeps its 33 entries
  // because the typed text was not inserted.
  EXPECT_EQ(m.actuators.regMotorParameters.lockoutSource[16], "00");
  EXPECT_EQ(lockout->count(), 32 + 1);  // nothing was added to the list

  // Nor does a text that differs from an entry in its letters only, once the list is left.
  auto* cleaning = child<QComboBox>(&w, "Combo_Reinigung");
  ASSERT_GE(cleaning->findText(QStringLiteral("o07-2: Wind")), 0);
  // A text equal to an entry except for letter case does not select that entry once focus leaves
  // the combo.
  typeAndLeave(cleaning, QStringLiteral("o07-2: wind"));
  EXPECT_EQ(cleaning->currentIndex(), -1);
  EXPECT_EQ(cleaning->currentText(), QStringLiteral("o07-2: wind"));
}

// The cleaning lock's source list takes no typed entry: "Schliessen" refuses a ticked row whose list holds a
// typed text and keeps the user in that list, its text selected for correction (the box of the refusal takes
// the focus and gives it back); a typed letter lands where the user put the cursor; the entry chosen from the
// list clears the mark and is stored.
TEST(ActmaskInit, ARefusedTypedSourceStaysSelectedForCorrection) {
  ActuatorRun r(Boxes::TakeTheFocus);
  Model& m = r.model();
  m.actuators.switchModuleTechnology[2] = m.actuators.technologyList[5];
  m.actuators.switchOutputText[58] = "Wind";  // o07-2
  ui::Actmask_init w(r.run.ctx);
  w.show();
  // The window is activated so that real focus, and not only synthetic events, is in play for the
  // focus checks below.
  w.activateWindow();
  w.clickListEntry(QStringLiteral("02"));
  w.openMotorEditor(false, 0);
  child<QCheckBox>(&w, "Check3_2")->setChecked(true);
  child<QComboBox>(&w, "Combo_ReinigungOption")->setCurrentIndex(1);
  auto* cleaning = child<QComboBox>(&w, "Combo_Reinigung");
  const int wind = cleaning->findData(58);
  cleaning->setCurrentIndex(wind);
  cleaning->setFocus();
  QApplication::processEvents();
  // With the cursor at position 3, typing "xy" into "o07-2: Wind" gives "o07xy-2: Wind".
  cleaning->lineEdit()->setCursorPosition(3);
  typeText(cleaning, QStringLiteral("xy"));
  EXPECT_EQ(cleaning->currentText(), QStringLiteral("o07xy-2: Wind"));

  r.run.fake.expectBox("Bitte Eingabe korrigieren.");
  QTest::mouseClick(child<QPushButton>(&w, "Command18"), Qt::LeftButton);
  // The refusal's box takes the focus and returns it asynchronously, so the test waits until the
  // cleaning combo has the focus again.
  EXPECT_TRUE(waitFor([&] { return QApplication::focusWidget() == cleaning; }));
  EXPECT_EQ(cleaning->lineEdit()->selectedText(), QStringLiteral("o07xy-2: Wind"));
  EXPECT_EQ(colourOf(cleaning), 0xFFFF);
  EXPECT_EQ(m.actuators.regMotorParameters.cleaningLockSource[16], "00");
  // The fake UI counts how many times the box took the focus; exactly one refusal is expected.
  EXPECT_EQ(dynamic_cast<FocusTakingQtUi&>(r.run.ctx.services().ui).tookFocus, 1);

  cleaning->setCurrentIndex(wind);
  // Choosing the entry from the list clears the yellow mark, and the next store writes "158".
  emit cleaning->activated(wind);
  EXPECT_NE(colourOf(cleaning), 0xFFFF);
  QTest::mouseClick(child<QPushButton>(&w, "Command18"), Qt::LeftButton);
  EXPECT_EQ(m.actuators.regMotorParameters.cleaningLockSource[16], "158");
}

TEST(ActmaskInit, EveryWayOfClosingGivesThePictureViewerItsPage) {
  ActuatorRun r;
  Model& m = r.model();
  m.project.savedPicturePage = 7;
  ui::Actmask_init w(r.run.ctx);
  // On opening, the picture page follows the first module's technology (page 1); closing by
  // `reject` must restore the saved page 7.
  EXPECT_EQ(m.project.picturePage, 1);  // o00 "Switch 8"
  EXPECT_FALSE(child<QLabel>(&w, "Image12")->pixmap().isNull());
  w.reject();
  EXPECT_EQ(m.project.picturePage, 7);
}

TEST(ActmaskInit, SendsTheDimmerSliderToTheMaster) {
  SimRunner master;
  SimSession session{master.port()};
  ActuatorRun r;
  // The context's master link and login prompt come from a simulated master session, so sent
  // requests can be read back from `master.sim()`.
  r.run.ctx.masterLink = session.link;
  r.run.ctx.setLoginPrompt(session.prompt);
  ui::Actmask_init w(r.run.ctx);
  w.selectTabKind(ActuatorTabKind::RegDimmer);
  // Module 12, channel 3 at 75 must reach the master as a `masterDimModule` with index 12 and a
  // channel with dimValue 75 and dimSpeed 0; the model index of that channel is 12 × 4 + 3 = 51.
  w.clickListEntry(QStringLiteral("12"));
  child<QSlider>(&w, "Slider1_3")->setValue(75);
  w.menuAction(OutputRowKind::RegDimmer, 3, QStringLiteral("Schiebereglerposition senden"));
  ASSERT_FALSE(master.sim().requests().empty());
  const std::string body = master.sim().requests().back().body;  // requests() gives a copy
  EXPECT_NE(body.find("<u:module class=\"masterDimModule\" index=\"12\">"), std::string::npos) << body;
  EXPECT_NE(body.find("<u:channel index=\"3\" dimValue=\"75\" dimSpeed=\"0\" />"), std::string::npos) << body;
  // After sending, the window stays enabled and the `TextVerbind` field stays hidden.
  EXPECT_TRUE(w.isEnabled());
  EXPECT_FALSE(child<QLineEdit>(&w, "TextVerbind")->isVisibleTo(&w));
  EXPECT_EQ(r.model().actuators.dimmerRestartState[51], 75);  // a live command leaves the model alone

  // "Wie vorher" sends nothing.
  const std::size_t sent = master.sim().requests().size();
  // Slider value 1 stands for "Wie vorher", so sending it must add no request.
  child<QSlider>(&w, "Slider1_3")->setValue(1);
  w.menuAction(OutputRowKind::RegDimmer, 3, QStringLiteral("Schiebereglerposition senden"));
  EXPECT_EQ(master.sim().requests().size(), sent);
}
