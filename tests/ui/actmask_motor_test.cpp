// The motor views of the action editor, offscreen: the G2 motors and the decentral outputs with their lists,
// sliders and drawing, the copy of a function by dragging, the round trip of a motor cell and a decentral
// cell through OK, the project file and a new opening, and the live motor command against master-sim.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <gtest/gtest.h>
#include <functional>
#include <vector>

#include "actions/actmask_universal.h"
#include "actions/blind_drawing.h"
#include "core/master_test_support.h"
#include "model/model.h"
#include "model/new_project.h"
#include "platform/encoding.h"
#include "projectfile/load_project.h"
#include "projectfile/project_writer.h"
#include "shell_fixture.h"
#include "text.h"
#include "control_places.h"
#include "ui/text_fits.h"

using namespace zav;
using namespace zav::test;

namespace {

// A key event of an installation with the G2 motor module o03 and the decentral actuator i007 (S/M).
struct MotorEditorRun {
  explicit MotorEditorRun(int event = 6) : run(store) {
    Model& m = model();
    m.actuators.switchModuleTechnology[3] = m.actuators.technologyList[5];
    m.actuators.switchModuleSite[3] = "Wohnen";
    m.actuators.dezActuatorTechnology[7] = m.actuators.technologyList[42];
    m.actuators.dezActuatorSite[7] = "Flur";
    m.inputs.slotButtonGeneration[33] = 3;
    m.inputs.slotAddress[33] = "7";
    auto& h = run.ctx.handOver.actionEditor;
    h.mode = "tasten";
    h.title = "Taste";
    h.currentKeyEvent = static_cast<std::int16_t>(event);
  }
  Model& model() { return run.ctx.model(); }
  MemorySettingsStore store;
  ProgramRun run;
};

QString plain(QWidget* w) { return static_cast<QPlainTextEdit*>(w)->toPlainText(); }

void mouse(QWidget* target, QEvent::Type type, QWidget* at) {
  const QPointF local = at->rect().center();
  const QPointF global = at->mapToGlobal(local);
  QMouseEvent e(type, target->mapFromGlobal(global), global, Qt::LeftButton,
                type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &e);
}

// Presses on one copy button and releases over another, as a drag does.
void drag(QPushButton* from, QPushButton* to) {
  mouse(from, QEvent::MouseButtonPress, from);
  mouse(from, QEvent::MouseButtonRelease, to);
}

}  // namespace

TEST(ActmaskMotors, G2ModuleShowsListsSlidersAndDrawingAndStoresOnOk) {
  MotorEditorRun r;
  Model& m = r.model();
  m.actions.keys.regSwitch.set(6, 25, 0, 14);
  m.actions.keys.regSwitch.set(6, 25, 1, 355);
  m.actuators.regMotorParameters.cleaningLockSource[25] = "12";
  ui::Actmask_universal w(r.run.ctx);
  EXPECT_EQ(w.editorTab(), kTabReg);
  EXPECT_TRUE(child<QGroupBox>(&w, "Frame1")->isHidden());
  EXPECT_FALSE(child<QGroupBox>(&w, "Frame4")->isHidden());
  EXPECT_EQ(child<QGroupBox>(&w, "Frame4")->title(), "Baugruppe o03, Standort: Wohnen");
  EXPECT_EQ(m.project.picturePage, 2);
  auto* enable = child<QCheckBox>(&w, "Check3_1");
  EXPECT_EQ(enable->text(), "o03-2/3");
  EXPECT_TRUE(enable->isChecked());
  auto* function = child<QComboBox>(&w, "Combo3_1");
  EXPECT_EQ(function->count(), 7);
  EXPECT_EQ(function->currentText(), "Position anfahren");
  EXPECT_EQ(function->currentData().toInt(), 14);
  EXPECT_TRUE(child<QComboBox>(&w, "Combo3_0")->isHidden());
  EXPECT_TRUE(plain(child<QWidget>(&w, "Text17_1")).contains(QString::fromUtf8("- Reinigungssperre verknüpft: ja")));
  // The stored 355 per mille shows as 36 and is stored back as 360.
  auto* position = child<QSlider>(&w, "Slider3_1");
  EXPECT_FALSE(position->isHidden());
  EXPECT_EQ(position->value(), 36);
  EXPECT_TRUE(child<QSlider>(&w, "Slider4_1")->isHidden());
  EXPECT_TRUE(plain(child<QWidget>(&w, "Text49_1")).startsWith("36 %"));
  EXPECT_EQ(child<ui::BlindDrawing>(&w, "Shape2_1")->heights(), (std::array<int, 3>{500, 180, 500}));
  // The mouse over the position slider shows the drive and its directions; over the frame it goes again.
  QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), position->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(position, &move);
  auto* hint = child<QPlainTextEdit>(&w, "Text57");
  EXPECT_FALSE(hint->isHidden());
  EXPECT_EQ(hint->toPlainText(), QString::fromUtf8("Lamellenstore 90°/0°\n<- Auf                   Ab ->"));
  QApplication::sendEvent(child<QGroupBox>(&w, "Frame4"), &move);
  EXPECT_TRUE(hint->isHidden());

  function->setCurrentIndex(6);  // "Position + Lamellen anfahren"
  auto* tilt = child<QSlider>(&w, "Slider4_1");
  EXPECT_FALSE(tilt->isHidden());
  tilt->setValue(50);
  EXPECT_EQ(child<ui::BlindDrawing>(&w, "Line2_1")->lamellaEnd(), (std::array<int, 2>{138, 116}));
  EXPECT_TRUE(plain(child<QWidget>(&w, "Text50_1")).startsWith("50 %"));
  position->setValue(60);
  EXPECT_EQ(m.actions.keys.regSwitch.get(6, 25, 0), 14);  // only the working copy changed so far

  // Motor 2 ticked gets the name prompt in its focused box.
  child<QCheckBox>(&w, "Check3_2")->click();
  EXPECT_EQ(child<QLineEdit>(&w, "Text6_2")->text(), "Bitte Text eingeben");
  EXPECT_FALSE(child<QComboBox>(&w, "Combo3_2")->isHidden());

  child<QPushButton>(&w, "Command5")->click();
  EXPECT_EQ(w.result(), QDialog::Accepted);
  EXPECT_EQ(m.actions.keys.regSwitch.get(6, 25, 0), 16);
  EXPECT_EQ(m.actions.keys.regSwitch.get(6, 25, 1), 600);
  EXPECT_EQ(m.actions.keys.regSwitch.get(6, 25, 2), 500);
  EXPECT_EQ(m.actions.keys.regSwitch.get(6, 26, 0), 0);
  EXPECT_EQ(m.actuators.switchOutputText[26], "Bitte Text eingeben");
}

// At the window's opening size the G2 view shows its longest function whole, and a name longer than its box
// shows its start in every view, also once the view has shown another module; a name longer than the typing
// limit is shown whole.
TEST(ActmaskMotors, ViewsShowTheLongestFunctionWholeAndTheStartOfLongNames) {
  MotorEditorRun r;
  Model& m = r.model();
  m.actions.keys.regSwitch.set(6, 25, 0, 16);  // o03 motor 1: "Position + Lamellen anfahren"
  m.actuators.switchModuleTechnology[4] = m.actuators.technologyList[6];
  // Longer than the 50 characters that the user may type: shown whole all the same.
  const std::string longName = ansi("Beleuchtung mit einem sehr langen Namen im Wohnen und im Essbereich");
  m.actuators.switchOutputText[2 * 8 + 0] = longName;  // switch module o02, output 0
  m.actuators.switchOutputText[4 * 8 + 1] = longName;  // G2 module o04, motor 1
  ui::Actmask_universal w(r.run.ctx);
  w.show();
  QApplication::processEvents();
  auto* function = child<QComboBox>(&w, "Combo3_1");
  ASSERT_EQ(function->currentText(), "Position + Lamellen anfahren");
  std::string detail;
  EXPECT_TRUE(TextFits(function, detail)) << detail;

  child<QCheckBox>(&w, "Check_verkn")->click();  // every module listed
  struct Shown {
    int module;
    const char* box;
  };
  for (const Shown& s : {Shown{2, "Text1_0"}, Shown{4, "Text6_1"}}) {
    w.clickRow(s.module);
    QApplication::processEvents();
    auto* box = child<QLineEdit>(&w, s.box);
    ASSERT_EQ(box->text(), ui::qs(longName)) << s.box;
    EXPECT_TRUE(TextFits(box, detail)) << s.box << ": " << detail;
  }
}

// The rows of the module views keep their columns and their places whatever an output shows: ticking a G2 motor
// shows its function list, a position or tilt function its sliders, a switch output its function list, a dimmer
// channel its slider, brightness, tempo and options, and unticking hides them again, but no name box, list or
// row moves or changes its size.
TEST(ActmaskMotors, TheRowsOfTheModuleViewsKeepTheirPlacesWhateverTheOutputsShow) {
  MotorEditorRun r;
  ui::Actmask_universal w(r.run.ctx);
  w.show();
  child<QCheckBox>(&w, "Check_verkn")->click();  // every module listed
  const auto click = [&](const char* box) { return [&w, box] { child<QCheckBox>(&w, box)->click(); }; };
  const auto pick = [&](const char* list, const char* text) {
    return [&w, list, text] {
      auto* l = child<QComboBox>(&w, list);
      l->setCurrentIndex(l->findText(QString::fromUtf8(text)));
    };
  };
  struct Step {
    const char* what;
    std::function<void()> act;
  };
  struct View {
    const char* frame;
    std::function<void()> show;
    std::vector<Step> steps;
  };
  const View views[] = {
      {"Frame4",
       [&] { w.clickRow(3); },
       {{"motor 1 ticked", click("Check3_0")},
        {"motor 1 drives to a position and a tilt", pick("Combo3_0", "Position + Lamellen anfahren")},
        {"motor 3 ticked", click("Check3_2")},
        {"motor 3 drives to a position", pick("Combo3_2", "Position anfahren")},
        {"motor 1 unticked", click("Check3_0")}}},
      {"Frame1",
       [&] { w.clickRow(0); },
       {{"output 0 ticked", click("Check1_0")}, {"output 0 unticked", click("Check1_0")}}},
      {"Frame3",
       [&] {
         w.clickTab(kTabDimmer);
         w.clickRow(0);
       },
       {{"channel 0 ticked", click("Check2_0")},
        {"channel 0 dims up", click("Check_auf_0")},
        {"channel 0 unticked", click("Check2_0")}}},
  };
  for (const View& v : views) {
    v.show();
    QApplication::processEvents();
    auto* frame = child<QGroupBox>(&w, v.frame);
    ASSERT_FALSE(frame->isHidden()) << v.frame;
    const Places first = ControlPlaces(frame);
    for (const Step& s : v.steps) {
      s.act();
      QApplication::processEvents();
      EXPECT_EQ(MovedControls(first, ControlPlaces(frame)), "") << v.frame << ": " << s.what;
    }
  }
}

TEST(ActmaskMotors, DecentralActuatorRowsByTechnologyAndRoundTripThroughTheProjectFile) {
  MotorEditorRun r;
  Model& m = r.model();
  m.actions.keys.dezSwitch.set(6, 15, 0, 14);
  m.actions.keys.dezSwitch.set(6, 15, 1, 200);
  {
    ui::Actmask_universal w(r.run.ctx);
    EXPECT_EQ(w.editorTab(), kTabDez);
    EXPECT_EQ(child<QGroupBox>(&w, "Frame7")->title(), "Baugruppe i007, Standort: Flur");
    EXPECT_FALSE(child<QGroupBox>(&w, "Frame7")->isHidden());
    EXPECT_EQ(m.project.picturePage, 15);
    EXPECT_EQ(child<QCheckBox>(&w, "Check4_0")->text(), "i007-0");
    EXPECT_EQ(child<QCheckBox>(&w, "Check4_1")->text(), "i007-2/3");
    EXPECT_TRUE(child<QWidget>(&w, "Text56_0")->isHidden());
    EXPECT_FALSE(child<QWidget>(&w, "Text56_1")->isHidden());
    EXPECT_TRUE(child<QPushButton>(&w, "Command25_0")->isHidden());
    EXPECT_FALSE(child<QPushButton>(&w, "Command25_1")->isHidden());
    EXPECT_FALSE(child<QPushButton>(&w, "Command25_2")->isHidden());
    EXPECT_EQ(child<QSlider>(&w, "Slider5_1")->value(), 20);

    // The switch output: ticked, prompted without taking the focus, given "Ein".
    child<QCheckBox>(&w, "Check4_0")->click();
    EXPECT_EQ(child<QLineEdit>(&w, "Text52_0")->text(), "Bitte Text eingeben");
    auto* sw = child<QComboBox>(&w, "Combo4_0");
    EXPECT_EQ(sw->count(), 5);
    sw->setCurrentIndex(2);
    child<QLineEdit>(&w, "Text52_0")->setText("Licht Flur");
    child<QSlider>(&w, "Slider5_1")->setValue(75);
    child<QPushButton>(&w, "Command5")->click();
    ASSERT_EQ(w.result(), QDialog::Accepted);
  }
  // Saved and opened again, the editor shows what was stored.
  TextBuffer text;
  BuildSetupText(m, text);
  NewProject(m);
  ASSERT_TRUE(OpenProjectText(m, r.run.ctx.services(), text.str()));
  EXPECT_EQ(m.actions.keys.dezSwitch.get(6, 14, 0), 2);
  EXPECT_EQ(m.actions.keys.dezSwitch.get(6, 15, 1), 750);
  // The push-button of the test stands in no room: it is placed again.
  m.inputs.slotButtonGeneration[33] = 3;
  m.inputs.slotAddress[33] = "7";
  ui::Actmask_universal again(r.run.ctx);
  EXPECT_EQ(again.editorTab(), kTabDez);
  EXPECT_EQ(child<QComboBox>(&again, "Combo4_0")->currentText(), "Ein");
  EXPECT_EQ(child<QLineEdit>(&again, "Text52_0")->text(), "Licht Flur");
  EXPECT_EQ(child<QSlider>(&again, "Slider5_1")->value(), 75);
  EXPECT_EQ(child<QComboBox>(&again, "Combo4_1")->currentData().toInt(), 14);
}

TEST(ActmaskMotors, ThermostatEventDisablesTheDecentralMotorOutput) {
  MotorEditorRun r;
  auto& h = r.run.ctx.handOver.actionEditor;
  h.mode = "thermo";
  h.currentThermostatEvent = 5;
  r.model().functions.thermostatDezSwitchLink[5][14] = 1;
  ui::Actmask_universal w(r.run.ctx);
  EXPECT_EQ(w.editorTab(), kTabDez);
  EXPECT_EQ(child<QComboBox>(&w, "Combo4_0")->currentText(), "Alarm");
  EXPECT_TRUE(child<QCheckBox>(&w, "Check4_0")->isEnabled());
  EXPECT_FALSE(child<QCheckBox>(&w, "Check4_1")->isEnabled());
}

TEST(ActmaskMotors, FunctionCopiedByDraggingTheCopyButtonsAndThroughTheClipboard) {
  MotorEditorRun r;
  Model& m = r.model();
  m.actions.keys.regSwitch.set(6, 24, 0, 15);
  m.actions.keys.regSwitch.set(6, 24, 2, 400);
  m.actuators.switchOutputText[24] = ansi("Storen Süd");
  m.actuators.regMotorParameters.driveType[27] = m.actuators.driveTypeList[2];
  ui::Actmask_universal w(r.run.ctx);
  w.show();
  QApplication::processEvents();
  auto* copy0 = child<QPushButton>(&w, "Command21_0");
  auto* clipboard = child<QPushButton>(&w, "Command21_4");
  EXPECT_EQ(clipboard->text(), "Zwischenablage ist leer");

  // Released on itself: the hint. Onto a motor of another drive type: refused.
  r.run.fake.expectBox("Zum Kopieren auf andere Schaltfl");
  drag(copy0, copy0);
  r.run.fake.expectBox("Kopieren nicht m");
  drag(copy0, child<QPushButton>(&w, "Command21_3"));

  drag(copy0, child<QPushButton>(&w, "Command21_2"));
  EXPECT_TRUE(child<QCheckBox>(&w, "Check3_2")->isChecked());
  EXPECT_EQ(child<QComboBox>(&w, "Combo3_2")->currentText(), "Lamellen anfahren");
  EXPECT_EQ(child<QSlider>(&w, "Slider4_2")->value(), 40);

  // An empty clipboard cannot be dragged; a dropped function names it on both clipboard buttons.
  drag(clipboard, child<QPushButton>(&w, "Command21_1"));
  EXPECT_FALSE(child<QCheckBox>(&w, "Check3_1")->isChecked());
  drag(copy0, clipboard);
  EXPECT_EQ(clipboard->text(), QString::fromUtf8("o03-0/1: Storen Süd"));
  EXPECT_EQ(child<QPushButton>(&w, "Command25_2")->text(), clipboard->text());
  drag(clipboard, child<QPushButton>(&w, "Command21_1"));
  EXPECT_TRUE(child<QCheckBox>(&w, "Check3_1")->isChecked());

  child<QPushButton>(&w, "Command5")->click();
  EXPECT_EQ(m.actions.keys.regSwitch.get(6, 25, 0), 15);
  EXPECT_EQ(m.actions.keys.regSwitch.get(6, 26, 2), 400);
  EXPECT_EQ(m.actions.keys.regSwitch.get(6, 27, 0), 0);
}

TEST(ActmaskMotors, MenusOpenTheTestWindowsAndTheEventSearch) {
  MotorEditorRun r;
  Model& m = r.model();
  m.actions.keys.dezSwitch.set(6, 14, 0, 2);
  std::vector<std::string> opened;
  for (const char* name : {"Ausgangssimulation_Motor", "Ausgangssimu_Single_Switch", "Ausgangssimu_Single_Motor"})
    r.run.ctx.registerWindow(name, [&opened, name](ui::AppContext& c, QWidget*) {
      opened.push_back(std::string(name) + " " + std::to_string(c.model().project.dezTestFirstOutput) +
                       std::to_string(c.model().project.dezTestLastOutput));
    });
  int category = -1, item = -1;
  r.run.ctx.registerWindow("Backref", [&](ui::AppContext& c, QWidget*) {
    category = c.handOver.backrefCategory;
    item = c.handOver.backrefItem;
  });
  int picks = 0;
  r.run.ctx.registerWindow("Markierung", [&picks](ui::AppContext& c, QWidget*) {
    c.model().project.markingColour = 255;
    c.model().project.markingTag = "M" + std::to_string(++picks);
  });
  ui::Actmask_universal w(r.run.ctx);
  ASSERT_EQ(w.editorTab(), kTabDez);
  // Markers: "Info alle ..." marks both outputs, a click one box, a Ctrl click on the first box copies it.
  child<QPushButton>(&w, "Command31")->click();
  EXPECT_EQ(child<QLineEdit>(&w, "Text53_1")->text(), "M1");
  const auto press = [&](Qt::KeyboardModifiers modifiers) {
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, modifiers);
    QApplication::sendEvent(child<QLineEdit>(&w, "Text53_0"), &e);
  };
  press(Qt::NoModifier);
  EXPECT_EQ(child<QLineEdit>(&w, "Text53_0")->text(), "M2");
  EXPECT_EQ(child<QLineEdit>(&w, "Text53_1")->text(), "M1");
  press(Qt::ControlModifier);
  EXPECT_EQ(child<QLineEdit>(&w, "Text53_1")->text(), "M2");
  EXPECT_EQ(w.session().names().dezTag[15], "M2");
  EXPECT_EQ(picks, 2);
  w.setMenuTarget(1);
  w.findChild<QAction*>("mnuTestTA")->trigger();
  w.setMenuTarget(0);
  w.findChild<QAction*>("mnuTestTA")->trigger();
  w.setMenuTarget(1);
  w.findChild<QAction*>("mnuBackrefTA")->trigger();
  EXPECT_EQ(category, 8);
  EXPECT_EQ(item, 15);
  // A switch output shows no slider: nothing is sent.
  w.setMenuTarget(0);
  r.run.fake.expectBox("Es ist kein Schieberegler sichtbar");
  w.findChild<QAction*>("mnuSendTAMotor")->trigger();

  w.clickTab(kTabReg);
  w.clickRow(3);
  w.setMenuTarget(2);
  w.findChild<QAction*>("mnuTestMotor")->trigger();
  w.findChild<QAction*>("mnuBackrefMotor")->trigger();
  EXPECT_EQ(category, 1);
  EXPECT_EQ(item, 26);
  EXPECT_EQ(opened, (std::vector<std::string>{"Ausgangssimu_Single_Motor 11", "Ausgangssimu_Single_Switch 00",
                                              "Ausgangssimulation_Motor 00"}));
  EXPECT_EQ(m.project.currentSwitchModule, 3);
}

TEST(ActmaskMotors, LiveMotorCommandReachesTheMaster) {
  SimRunner master;
  SimSession s(master.port());
  MotorEditorRun r;
  r.run.ctx.masterLink = s.link;
  r.run.ctx.setLoginPrompt(s.prompt);
  Model& m = r.model();
  m.actions.keys.regSwitch.set(6, 25, 0, 16);
  m.actions.keys.regSwitch.set(6, 25, 1, 500);
  m.actions.keys.regSwitch.set(6, 25, 2, 300);
  m.actions.keys.dezSwitch.set(6, 15, 0, 14);
  m.actions.keys.dezSwitch.set(6, 15, 1, 250);
  ui::Actmask_universal w(r.run.ctx);
  ASSERT_EQ(w.editorTab(), kTabReg);
  w.setMenuTarget(1);
  w.findChild<QAction*>("mnuSendMotor")->trigger();
  const auto requests = master.sim().requests();
  ASSERT_FALSE(requests.empty());
  EXPECT_EQ(requests.back().action, "setState");
  EXPECT_NE(requests.back().body.find("<u:module class=\"masterBlindModule\" index=\"3\">\r\n<u:channel index=\"1\" "
                                      "command=\"autoPositionAndTilt\" relativePosition=\"500\" "
                                      "relativeTilt=\"700\" />\r\n</u:module>"),
            std::string::npos);
  EXPECT_EQ(master.sim().channelAttributes("masterBlindModule", 3, 1).find("relativePosition=\"500\" relativeTilt=\"700\""),
            0u);

  // The decentral motor output; a module the master cannot reach is reported.
  w.clickTab(kTabDez);
  master.sim().setModuleStatus("masterInModule", 7, "notConnected");
  r.run.fake.expectBox("Diese Baugruppe ist im Master bekannt, aber auf dem Bus nicht erreichbar.");
  w.findChild<QAction*>("mnuSendTAMotor")->trigger();
  EXPECT_NE(master.sim().requests().back().body.find(
                "<u:channel index=\"1\" class=\"masterBlindModuleChannel\" command=\"autoPosition\" "
                "relativePosition=\"250\" relativeTilt=\"-1\"  />"),
            std::string::npos);
  EXPECT_TRUE(child<QLineEdit>(&w, "TextVerbind")->isHidden());
  EXPECT_TRUE(w.isEnabled());
}
