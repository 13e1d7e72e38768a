// The blind motors and decentral outputs of the action editor: the function lists by source, drive type and
// key function, the lock summary, the sliders and their drawing, the copy of a function, the live command
// and the round trip of a motor cell and a decentral cell through the working copy.
#include <gtest/gtest.h>

#include "actions/action_editor.h"
#include "actions/action_session.h"
#include "actions/motor_actions.h"
#include "actions/motor_views.h"
#include "model/model.h"
#include "model/new_project.h"
#include "platform/encoding.h"
#include "support/fake_ui.h"
#include "support/new_project_model.h"

using namespace zav;
using namespace zav::test;

namespace {

// Gathers the code of each entry in list order, so that a whole function list is checked against
// one expected vector.
std::vector<int> codes(const std::vector<MotorFunctionEntry>& e) {
  std::vector<int> out;
  for (const auto& x : e) out.push_back(x.code);
  return out;
}

// Gathers the texts in list order; callers compare them with ansi() of UTF-8 literals, so umlauts
// match the entries' encoding.
std::vector<std::string> texts(const std::vector<MotorFunctionEntry>& e) {
  std::vector<std::string> out;
  for (const auto& x : e) out.push_back(x.text);
  return out;
}

// A G2 motor module 3 (technology 05) and a decentral actuator at address 7 of the given technology, on a
// push-button of generation 3, with an editor session for one event.
struct MotorFixture {
  // Defaults are a key event 4 and decentral technology 42. The constructor body runs after `m`
  // exists, so the tables it edits belong to the model that the session built by kindAndEvent
  // reads.
  explicit MotorFixture(EditorKind kind = EditorKind::Keys, int event = 4, int dezTechnology = 42) : m(test::NewProjectModel()) {
    ActuatorsData& a = m->actuators;
    a.switchModuleTechnology[3] = a.technologyList[5];
    a.dezActuatorTechnology[7] = a.technologyList[static_cast<std::size_t>(dezTechnology)];
    m->inputs.slotButtonGeneration[17] = 3;
    m->inputs.slotAddress[17] = "7";
    kindAndEvent(kind, event);
  }
  // Replaces the session and the views on the same model, which also drops any working-copy edits
  // not yet stored by ok(). The views are built last because they are made from the session that
  // has just been created.
  void kindAndEvent(EditorKind kind, int event) {
    session = std::make_unique<ActionEditorSession>(*m, fakes.services, kind, event);
    session->currentSwitchModule = 3;
    session->currentDezAddress = 7;
    views = std::make_unique<MotorViews>(*session);
  }
  // Writes one output's drive type, taken from driveTypeList at index `code`, and its key function
  // text into the G2 or the decentral parameter table. The key function is stored as text, so a
  // test can also store one that is not a number.
  void drive(MotorFrame f, int output, int code, const char* keyFunction = "0") {
    MotorParameterTables& t = f == MotorFrame::G2 ? m->actuators.regMotorParameters : m->actuators.dezMotorParameters;
    t.driveType[static_cast<std::size_t>(output)] = m->actuators.driveTypeList[static_cast<std::size_t>(code)];
    t.keyFunction[static_cast<std::size_t>(output)] = keyFunction;
  }
  std::unique_ptr<Model> m;
  FakeServices fakes;
  // Declared after `m` and `fakes`, which the session is built from. Members are destroyed in
  // reverse order, so `views` goes before the session it reads.
  std::unique_ptr<ActionEditorSession> session;
  std::unique_ptr<MotorViews> views;
};

}  // namespace

TEST(MotorLists, ByEventSourceDriveTypeAndKeyFunction) {
  struct Case {
    EditorKind kind;
    int drive, key;
    bool dez;
    std::vector<int> codes;
    std::vector<const char*> texts;  // UTF-8; empty: not compared
  };
  // Each row holds the source, the drive code, the key function, the decentral flag and the
  // expected codes. For example, key events on G2 drive 0 with key function 2 offer seven codes, 0
  // and 11..16, while drive 6 stops at 14. Logic and function modules put 17 and 18 after Stop.
  const Case cases[] = {
      {EditorKind::Keys, 0, 2, false, {0, 11, 12, 13, 14, 15, 16},
       {"-", "Stop", "Drücken = auf", "Drücken = ab", "Position anfahren", "Lamellen anfahren",
        "Position + Lamellen anfahren"}},
      {EditorKind::Keys, 1, 0, false, {0, 11, 12, 13, 14, 15, 16},
       {"-", "Stop", "Auf/Stop + Wippen", "Ab/Stop + Wippen", "Position anfahren", "Lamellen anfahren",
        "Position + Lamellen anfahren"}},
      {EditorKind::Keys, 0, 7, false, {0, 11, 14, 15, 16}, {}},
      {EditorKind::Keys, 6, 0, false, {0, 11, 12, 13, 14},
       {"-", "Stop", "Schliessen/Stop", "Öffnen/Stop", "Position anfahren"}},
      {EditorKind::Keys, 9, 2, false, {0, 11, 12, 13, 14},
       {"-", "Stop", "Drücken = Schliessen", "Drücken = Öffnen", "Position anfahren"}},
      {EditorKind::Keys, 2, 1, false, {0, 11, 12, 13, 14}, {"-", "Stop", "Auf/Stop", "Ab/Stop", "Position anfahren"}},
      {EditorKind::Keys, 5, -1, false, {0, 11, 14}, {}},
      // Decentral up/down drives step on a key like lamella blinds.
      {EditorKind::Keys, 3, 1, true, {0, 11, 12, 13, 14},
       {"-", "Stop", "Auf/Stop + Wippen", "Ab/Stop + Wippen", "Position anfahren"}},
      {EditorKind::Keys, 3, 2, true, {0, 11, 12, 13, 14},
       {"-", "Stop", "Drücken = auf", "Drücken = ab", "Position anfahren"}},
      {EditorKind::Keys, 3, 3, true, {0, 11, 14}, {}},
      {EditorKind::Logic, 2, 0, false, {0, 11, 17, 18, 12, 13, 14},
       {"-", "Stop", "Auf/Stop", "Ab/Stop", "Auf bis Endlage", "Ab bis Endlage", "Position anfahren"}},
      {EditorKind::FunctionModules, 0, 0, true, {0, 11, 17, 18, 12, 13, 14, 15, 16}, {}},
      {EditorKind::FunctionModules, 11, 0, false, {0, 11, 17, 18, 12, 13, 14},
       {"-", "Stop", "Schliessen/Stop", "Öffnen/Stop", "Schliessen bis Endlage", "Öffnen bis Endlage",
        "Position anfahren"}},
      {EditorKind::Clocks, 7, 0, false, {0, 11, 12, 13, 14},
       {"-", "Stop", "Schliessen bis Endlage", "Öffnen bis Endlage", "Position anfahren"}},
      {EditorKind::Weather, 1, 2, false, {0, 11, 12, 13, 14, 15, 16}, {}},
      {EditorKind::Cameras, 4, 0, true, {0, 11, 12, 13, 14},
       {"-", "Stop", "Auf bis Endlage", "Ab bis Endlage", "Position anfahren"}},
      {EditorKind::Timers, 0, 0, false, {0, 11, 12, 13, 14, 15, 16}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "drive " << c.drive << " key " << c.key << " dez " << c.dez);
    // The lists come back as an optional. An ASSERT inside the loop ends the whole test, not only
    // this case.
    const auto e = MotorFunctionEntries(c.kind, c.drive, c.key, c.dez);
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(codes(*e), c.codes);
    if (!c.texts.empty()) {
      std::vector<std::string> want;
      // ansi() converts each UTF-8 literal into the encoding that the entries use, so "Drücken"
      // and "Öffnen" compare byte for byte.
      for (const char* t : c.texts) want.push_back(ansi(t));
      EXPECT_EQ(texts(*e), want);
    }
  }
  // Left as they stand: thermostat events, kinds outside the eight, drive codes outside 00..11.
  EXPECT_FALSE(MotorFunctionEntries(EditorKind::Thermostats, 0, 0, false));
  EXPECT_FALSE(MotorFunctionEntries(EditorKind::None, 0, 0, true));
  // Drive code 12 and drive code -1 both fall outside the table range and give no list.
  EXPECT_FALSE(MotorFunctionEntries(EditorKind::Keys, 12, 0, false));
  EXPECT_FALSE(MotorFunctionEntries(EditorKind::Keys, -1, 0, false));
}

TEST(MotorLists, DecentralSwitchOutputsBySource) {
  auto m = test::NewProjectModel();
  m->functions.functionModuleType[2] = "5";
  m->functions.functionModuleType[3] = "9";
  // Unlike MotorFunctionEntries, this returns a plain vector that is indexed directly. Key events
  // get the five codes 0..4.
  EXPECT_EQ(codes(DezSwitchFunctionEntries(*m, EditorKind::Keys, 0)), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(DezSwitchFunctionEntries(*m, EditorKind::Keys, 0)[4].text, "Um (Schrittschaltung)");
  // The other event sources offer only the first three entries.
  for (EditorKind k : {EditorKind::Clocks, EditorKind::Timers, EditorKind::Weather, EditorKind::Cameras, EditorKind::Logic})
    EXPECT_EQ(texts(DezSwitchFunctionEntries(*m, k, 0)), (std::vector<std::string>{"-", "Aus", "Ein"}));
  // Function module 2 (events 14..20) is of type 5, module 3 of type 9.
  const auto fm5 = DezSwitchFunctionEntries(*m, EditorKind::FunctionModules, 15);
  // In a module of type 5 code 3 is missing, so the fourth entry is code 4 and carries the "not
  // supported" text.
  EXPECT_EQ(codes(fm5), (std::vector<int>{0, 1, 2, 4}));
  EXPECT_EQ(fm5[3].text, ansi("Um NICHT UNTERSTÜZT"));
  // Event 21 is the first event after module 2's range 14..20, so it belongs to module 3, of type
  // 9, whose fourth entry is the full code 3.
  EXPECT_EQ(DezSwitchFunctionEntries(*m, EditorKind::FunctionModules, 21)[3].text, "Um (Schrittschaltung)");
  // The thermostat events 6 and 7 each offer a different single entry after "-".
  EXPECT_EQ(texts(DezSwitchFunctionEntries(*m, EditorKind::Thermostats, 6)), (std::vector<std::string>{"-", "Thermo"}));
  EXPECT_EQ(texts(DezSwitchFunctionEntries(*m, EditorKind::Thermostats, 7)), (std::vector<std::string>{"-", "Alarm"}));
}

TEST(MotorLists, LockSummarySlidersDrawingAndLiveCommand) {
  auto m = test::NewProjectModel();
  MotorParameterTables& t = m->actuators.regMotorParameters;
  t.weatherLockSource[26] = "15";
  // Only the weather lock source was set, so only that line reads "ja". Each line ends in CRLF.
  EXPECT_EQ(MotorLockSummary(t, 26), ansi("Lamellenstore 90°/0°\r\n- Reinigungssperre verknüpft: nein\r\n"
                                          "- Wettersperre verknüpft: ja\r\n- Aussperrschutz verknüpft: nein\r\n"));
  // A new project stores drive code 0 and key function 0. A key function that is not a number
  // reads as -1, and so does the drive code of output 600.
  EXPECT_EQ(MotorDriveCode(t, 26), 0);
  EXPECT_EQ(MotorKeyFunction(t, 26), 0);
  t.keyFunction[26] = "x";
  EXPECT_EQ(MotorKeyFunction(t, 26), -1);
  EXPECT_EQ(MotorDriveCode(t, 600), -1);

  // The result is {position, tilt}. Code 14 shows the position only. Code 15 shows the tilt on
  // drive 1 but nothing on drive 2. Code 16 shows both on drive 0 but only the position on drive
  // 6. Code 13 shows no slider.
  EXPECT_EQ(SlidersOfCode(14, 0), (MotorSliders{true, false}));
  EXPECT_EQ(SlidersOfCode(15, 1), (MotorSliders{false, true}));
  EXPECT_EQ(SlidersOfCode(15, 2), (MotorSliders{false, false}));
  EXPECT_EQ(SlidersOfCode(16, 0), (MotorSliders{true, true}));
  EXPECT_EQ(SlidersOfCode(16, 6), (MotorSliders{true, false}));
  EXPECT_EQ(SlidersOfCode(13, 0), (MotorSliders{}));
  // Per-mille planes become percent, with halves going to the even percent: 355 gives 36 and 345
  // gives 34. Values are clamped to 0..100, so -20 gives 0, 1500 gives 100 and 4 gives 0.
  for (auto [plane, slider] : {std::pair{355, 36}, {345, 34}, {1000, 100}, {-20, 0}, {1500, 100}, {4, 0}})
    EXPECT_EQ(SliderOfPlane(plane), slider) << plane;
  // The end point lies on a line of length 180 at 0.8 degrees per percent. At 50 % this is 40
  // degrees: 180·cos 40° ≈ 138 and 180·sin 40° ≈ 116.
  EXPECT_EQ(LamellaLineEnd(0), (LamellaEnd{180, 0}));
  EXPECT_EQ(LamellaLineEnd(50), (LamellaEnd{138, 116}));   // 40 degrees
  EXPECT_EQ(LamellaLineEnd(100), (LamellaEnd{31, 177}));   // 80 degrees

  // The live code follows the visible sliders: position only gives 14, tilt only gives 15, both
  // give 16, and none gives 0.
  EXPECT_EQ(LiveMotorCode({true, false}), 14);
  EXPECT_EQ(LiveMotorCode({false, true}), 15);
  EXPECT_EQ(LiveMotorCode({true, true}), 16);
  EXPECT_EQ(LiveMotorCode({}), 0);
  // The position is sent as percent × 10. The tilt is reversed, 1000 - 10 × percent, so 30 becomes
  // 700. A value whose slider the code does not use is sent as -1. Code 0 gives no attributes.
  EXPECT_EQ(LiveMotorAttributes(14, 50, 0), "command=\"autoPosition\" relativePosition=\"500\" relativeTilt=\"-1\" ");
  EXPECT_EQ(LiveMotorAttributes(15, 0, 30), "command=\"autoTilt\" relativePosition=\"-1\" relativeTilt=\"700\"");
  EXPECT_EQ(LiveMotorAttributes(16, 100, 0),
            "command=\"autoPositionAndTilt\" relativePosition=\"1000\" relativeTilt=\"1000\"");
  EXPECT_EQ(LiveMotorAttributes(16, 0, 100), "command=\"autoPositionAndTilt\" relativePosition=\"0\" relativeTilt=\"0\"");
  EXPECT_EQ(LiveMotorAttributes(0, 50, 50), "");

  struct TestCase {
    int technology, output;
    const char* window;
    int first, last;
  };
  // Technology 42 splits its outputs: output 0 opens the switch window for output 0 alone, and
  // output 1 opens the motor window for output 1.
  for (const TestCase& c : {TestCase{40, 1, "Ausgangssimu_Single_Switch", 0, 1},
                            TestCase{41, 0, "Ausgangssimu_Single_Motor", 0, 1},
                            TestCase{42, 0, "Ausgangssimu_Single_Switch", 0, 0},
                            TestCase{42, 1, "Ausgangssimu_Single_Motor", 1, 1}}) {
    const auto w = DezTestWindowOf(c.technology, c.output);
    ASSERT_TRUE(w);
    EXPECT_STREQ(w->window, c.window);
    EXPECT_EQ(w->firstOutput, c.first);
    EXPECT_EQ(w->lastOutput, c.last);
  }
  // Technology 7 has no test window.
  EXPECT_FALSE(DezTestWindowOf(7, 0));
}

TEST(MotorViewsG2, ShowingDropsCodesTheListDoesNotOfferAndRoundsTheSliders) {
  MotorFixture f;
  f.drive(MotorFrame::G2, 24, 0);
  f.drive(MotorFrame::G2, 25, 2);
  f.drive(MotorFrame::G2, 26, 0);
  f.drive(MotorFrame::G2, 27, 0);
  auto& reg = f.session->buffers().regSwitch;
  // Plane 0 holds the function code, plane 1 the position and plane 2 the tilt, both in per mille.
  // Row i of the G2 view is output 24 + i.
  reg[0][24] = 14;
  reg[1][24] = 355;
  reg[0][25] = 16;  // no lamellas on a roller shutter
  reg[0][26] = 17;  // only logic and function modules offer it
  reg[0][27] = 16;
  reg[1][27] = 345;
  reg[2][27] = 500;
  f.session->names().switchText[24] = "Store West";
  // Only when the session is ready does showing give a ticked output without a name the prompt
  // text.
  f.session->ready = true;
  EXPECT_EQ(f.views->showG2Module(), 1);  // motor 1 has an action and no name
  const auto& g = f.views->g2;
  EXPECT_TRUE(g[0].ticked);
  EXPECT_EQ(g[0].shownName, "Store West");
  EXPECT_EQ(g[0].visible, (MotorSliders{true, false}));
  EXPECT_EQ(g[0].position, 36);
  // Showing writes the rounded value back: 355 becomes 36 %, which is stored as 360. This rewrite
  // is why `changed` is set.
  EXPECT_EQ(reg[1][24], 360);
  EXPECT_TRUE(g[1].ticked);
  EXPECT_EQ(g[1].selected, 0);
  // The code was dropped to 0, yet the row stays ticked on "-" and gets the prompt text as its
  // name.
  EXPECT_EQ(reg[0][25], 0);
  EXPECT_EQ(f.session->names().switchText[25], "Bitte Text eingeben");
  EXPECT_EQ(reg[0][26], 0);
  EXPECT_EQ(g[3].visible, (MotorSliders{true, true}));
  EXPECT_EQ(g[3].position, 34);
  EXPECT_EQ(reg[1][27], 340);
  EXPECT_EQ(g[3].tilt, 50);
  // The label names module 03 and the pair of switch outputs of row 3, 6 and 7. Row 1 gets 2/3.
  EXPECT_EQ(f.views->rowLabel(MotorFrame::G2, 3), "o03-6/7");
  EXPECT_TRUE(f.session->changed);

  const SliderDisplay pos = f.views->positionDisplay(MotorFrame::G2, 0);
  EXPECT_EQ(pos.text, "36 %\r\n00m43s.200");
  EXPECT_EQ(pos.shape2, 180);
  EXPECT_EQ(f.views->tiltDisplay(MotorFrame::G2, 3).text, "50 %\r\n00m01s.000");
  // Row 1 is the drive-2 output and gets a roller shutter hint.
  EXPECT_EQ(f.views->directionHint(MotorFrame::G2, 1), "Rolladen\r\n<- Auf                   Ab ->");
}

TEST(MotorViewsG2, EnableFunctionAndSlidersEditOnlyTheWorkingCopy) {
  MotorFixture f(EditorKind::Logic, 2);
  f.session->ready = true;
  // A name made only of blanks counts as no name, so ticking puts the prompt in its place.
  f.session->names().switchText[26] = "  ";
  f.views->showG2Module();
  EXPECT_FALSE(f.views->g2[2].ticked);
  // Ticking writes the prompt and stores nothing; choosing a function stores its code.
  EXPECT_TRUE(f.views->enable(MotorFrame::G2, 2, true));
  EXPECT_EQ(f.session->names().switchText[26], "Bitte Text eingeben");
  auto& reg = f.session->buffers().regSwitch;
  EXPECT_EQ(reg[0][26], 0);
  EXPECT_EQ(f.views->g2[2].selected, 0);
  f.views->function(MotorFrame::G2, 2, 2);  // "Auf/Stop" is code 17 for logic modules
  EXPECT_EQ(reg[0][26], 17);
  // Output 26 keeps drive 0, whose logic list is {0, 11, 17, 18, 12, 13, 14, 15, 16}, so index 8
  // is code 16.
  f.views->function(MotorFrame::G2, 2, 8);  // "Position + Lamellen anfahren"
  EXPECT_EQ(reg[0][26], 16);
  EXPECT_EQ(f.views->g2[2].visible, (MotorSliders{true, true}));
  // Slider percent is stored ×10: 70 becomes 700 and 20 becomes 200.
  f.views->positionMoved(MotorFrame::G2, 2, 70);
  f.views->tiltMoved(MotorFrame::G2, 2, 20);
  EXPECT_EQ(reg[1][26], 700);
  EXPECT_EQ(reg[2][26], 200);
  // "Stop" hides the sliders and keeps the planes.
  f.views->function(MotorFrame::G2, 2, 1);
  EXPECT_EQ(f.views->g2[2].visible, (MotorSliders{}));
  EXPECT_EQ(reg[1][26], 700);
  f.views->function(MotorFrame::G2, 2, 99);  // beyond the list: nothing
  // Code 11 is left from the "Stop" choice above.
  EXPECT_EQ(reg[0][26], 11);
  // Unticking clears the three planes and the prompt.
  EXPECT_FALSE(f.views->enable(MotorFrame::G2, 2, false));
  EXPECT_EQ(reg[0][26], 0);
  EXPECT_EQ(reg[1][26], 0);
  EXPECT_EQ(reg[2][26], 0);
  EXPECT_EQ(f.session->names().switchText[26], "");
  // The model's logic table is still 0. The views change only the session's working copy until
  // ok().
  EXPECT_EQ(f.m->actions.logic.regSwitch.get(2, 26, 0), 0);

  // A thermostat event offers no list: the code is dropped, nothing is selected.
  MotorFixture t(EditorKind::Thermostats, 0);
  t.session->buffers().regSwitch[0][24] = 1;
  t.views->showG2Module();
  EXPECT_TRUE(t.views->g2[0].entries.empty());
  EXPECT_EQ(t.views->g2[0].selected, -1);
  EXPECT_EQ(t.session->buffers().regSwitch[0][24], 0);
}

TEST(MotorViewsDez, RowsByTechnologyAndSource) {
  MotorFixture f(EditorKind::Keys, 4, 42);
  f.drive(MotorFrame::Dez, 15, 3, "1");
  f.session->buffers().dezSwitch[0][15] = 17;  // not offered to key events
  // Starts at -2 so the test can tell that showDezActuator wrote -1.
  int prompted = -2;
  ASSERT_TRUE(f.views->showDezActuator(prompted));
  EXPECT_EQ(prompted, -1);  // not ready: no prompt
  // Row 0 is a switch output and row 1 a motor. Their names and cells sit at decentral outputs 14
  // and 15 of the buffers.
  EXPECT_FALSE(f.views->isMotor(MotorFrame::Dez, 0));
  EXPECT_TRUE(f.views->isMotor(MotorFrame::Dez, 1));
  EXPECT_EQ(f.views->rowLabel(MotorFrame::Dez, 0), "i007-0");
  EXPECT_EQ(f.views->rowLabel(MotorFrame::Dez, 1), "i007-2/3");
  EXPECT_EQ(codes(f.views->dez[0].entries), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(texts(f.views->dez[1].entries)[2], "Auf/Stop + Wippen");
  EXPECT_TRUE(f.views->dez[1].ticked);
  EXPECT_EQ(f.views->dez[1].selected, 0);
  // Code 17 is not in the key list, so showing clears the cell.
  EXPECT_EQ(f.session->buffers().dezSwitch[0][15], 0);

  // Choosing "Lamellen anfahren" shows the tilt only on a lamella drive.
  f.drive(MotorFrame::Dez, 15, 0, "0");
  // After the drive type changes the list must be rebuilt. On drive 0, index 5 is code 15, and the
  // tilt plane 300 shows as 30 %.
  f.views->fillFunctions(MotorFrame::Dez, 1);
  f.session->buffers().dezSwitch[2][15] = 300;
  f.views->function(MotorFrame::Dez, 1, 5);
  EXPECT_EQ(f.session->buffers().dezSwitch[0][15], 15);
  EXPECT_EQ(f.views->dez[1].visible, (MotorSliders{false, true}));
  EXPECT_EQ(f.views->dez[1].tilt, 30);

  // Ready: ticking an output named with two blanks writes the prompt, unticking empties it again.
  f.session->ready = true;
  f.session->names().dezText[14] = "  ";
  EXPECT_TRUE(f.views->enable(MotorFrame::Dez, 0, true));
  EXPECT_EQ(f.session->names().dezText[14], "Bitte Text eingeben");
  f.views->enable(MotorFrame::Dez, 0, false);
  EXPECT_EQ(f.session->names().dezText[14], "");

  // Thermostat: a switch output offers the alarm, a motor output's box is disabled.
  f.kindAndEvent(EditorKind::Thermostats, 3);
  ASSERT_TRUE(f.views->showDezActuator(prompted));
  EXPECT_EQ(texts(f.views->dez[0].entries), (std::vector<std::string>{"-", "Alarm"}));
  EXPECT_TRUE(f.views->dez[0].enableBoxEnabled);
  EXPECT_FALSE(f.views->dez[1].enableBoxEnabled);

  // Another technology is not shown.
  f.m->actuators.dezActuatorTechnology[7] = "99";
  // With an unknown technology the decentral view is not shown, and the call returns false.
  EXPECT_FALSE(f.views->showDezActuator(prompted));
}

TEST(MotorViewsCopy, ByDriveTypeAndListPositionAcrossBothViews) {
  MotorFixture f(EditorKind::Keys, 4, 41);
  for (int o : {24, 25, 26}) f.drive(MotorFrame::G2, o, 0);
  f.drive(MotorFrame::G2, 27, 2);
  f.drive(MotorFrame::Dez, 14, 0);
  auto& reg = f.session->buffers().regSwitch;
  reg[0][25] = 16;
  reg[1][25] = 400;
  reg[2][25] = 250;
  f.session->names().switchText[25] = ansi("Storen Süd");
  f.session->names().switchColour[25] = 255;
  f.session->names().switchTag[25] = "Rot";
  f.views->showG2Module();
  // The copy record keeps the list position, 6 (code 16 in drive 0's list), rather than the code.
  f.views->pickUp(MotorFrame::G2, 1);
  EXPECT_EQ(f.views->copy.functionIndex, 6);
  EXPECT_EQ(f.views->clipboardCaption(MotorFrame::G2, 1), ansi("o03-2/3: Storen Süd"));

  f.fakes.ui.expectBox("Zum Kopieren auf andere Schaltfl");
  // Copying a row onto itself shows a message and changes nothing.
  EXPECT_FALSE(f.views->applyCopy(MotorFrame::G2, 1, 1));
  f.fakes.ui.expectBox("Kopieren nicht m");
  // Row 3 has drive 2, another drive type whose list has no position 6, so the copy is refused and
  // its cell stays 0.
  EXPECT_FALSE(f.views->applyCopy(MotorFrame::G2, 3, 1));
  EXPECT_EQ(reg[0][27], 0);

  // The function, both planes, the colour and the tag are copied, and the target row is ticked.
  ASSERT_TRUE(f.views->applyCopy(MotorFrame::G2, 2, 1));
  EXPECT_TRUE(f.views->g2[2].ticked);
  EXPECT_EQ(reg[0][26], 16);
  EXPECT_EQ(reg[1][26], 400);
  EXPECT_EQ(reg[2][26], 250);
  EXPECT_EQ(f.session->names().switchColour[26], 255);
  EXPECT_EQ(f.session->names().switchTag[26], "Rot");
  EXPECT_EQ(f.session->names().switchText[26], f.m->actuators.switchOutputText[26]);  // names are not copied

  // The record serves the decentral view as well: from the clipboard button (2) onto output 0.
  int prompted = 0;
  ASSERT_TRUE(f.views->showDezActuator(prompted));
  // Decentral row 0 is output 14. The same record gives code 16 and plane 1 of 400 there.
  ASSERT_TRUE(f.views->applyCopy(MotorFrame::Dez, 0, 2));
  EXPECT_EQ(f.session->buffers().dezSwitch[0][14], 16);
  EXPECT_EQ(f.session->buffers().dezSwitch[1][14], 400);
  EXPECT_EQ(f.session->names().dezTag[14], "Rot");
  // Fails unless both expected message boxes were shown.
  f.fakes.ui.verifyAllShown();
}

TEST(MotorViewsStore, MotorAndDecentralCellsRoundTripThroughOk) {
  MotorFixture f(EditorKind::Weather, 9, 41);
  f.drive(MotorFrame::G2, 25, 1);
  f.views->showG2Module();
  f.views->enable(MotorFrame::G2, 1, true);
  // Drive 1 on a weather event offers {0, 11..16}, so index 6 is code 16.
  f.views->function(MotorFrame::G2, 1, 6);  // "Position + Lamellen anfahren"
  f.views->positionMoved(MotorFrame::G2, 1, 45);
  f.views->tiltMoved(MotorFrame::G2, 1, 10);
  int prompted = 0;
  f.views->showDezActuator(prompted);
  f.views->enable(MotorFrame::Dez, 1, true);
  f.views->function(MotorFrame::Dez, 1, 4);  // "Position anfahren"
  f.views->positionMoved(MotorFrame::Dez, 1, 80);
  EXPECT_EQ(f.m->actions.weather.regSwitch.get(9, 25, 0), 0);  // nothing stored before OK
  // ok() stores the working copy into the weather tables for event 9. The sliders are stored ×10:
  // 45 becomes 450 and 10 becomes 100.
  ASSERT_TRUE(f.session->ok());
  const LinkTable& reg = f.m->actions.weather.regSwitch;
  EXPECT_EQ(reg.get(9, 25, 0), 16);
  EXPECT_EQ(reg.get(9, 25, 1), 450);
  EXPECT_EQ(reg.get(9, 25, 2), 100);
  const LinkTable& dez = f.m->actions.weather.dezSwitch;
  EXPECT_EQ(dez.get(9, 15, 0), 14);
  EXPECT_EQ(dez.get(9, 15, 1), 800);

  // Opened again, the views show what was stored.
  f.kindAndEvent(EditorKind::Weather, 9);
  f.views->showG2Module();
  EXPECT_EQ(f.views->g2[1].selected, 6);
  EXPECT_EQ(f.views->g2[1].position, 45);
  EXPECT_EQ(f.views->g2[1].tilt, 10);
  f.views->showDezActuator(prompted);
  // The selected index is checked through the entry's code, 14, and not by its position in the
  // list.
  EXPECT_EQ(f.views->dez[1].entries[static_cast<std::size_t>(f.views->dez[1].selected)].code, 14);
  EXPECT_EQ(f.views->dez[1].position, 80);
}
