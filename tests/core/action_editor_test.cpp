// The action editor's working copy: loading and storing by event source, the thermostat check, the lists by
// source, the marks, the module list, the view rules and the live dimmer command.
#include <gtest/gtest.h>

#include "actions/action_editor.h"
#include "actions/action_lists.h"
#include "actions/action_marks.h"
#include "actions/action_session.h"
#include "actions/live_dimmer.h"
#include "actuators/live_commands.h"
#include "master_test_support.h"
#include "model/model.h"
#include "model/new_project.h"
#include "platform/encoding.h"
#include "support/fake_ui.h"
#include "support/new_project_model.h"

using namespace zav;
using namespace zav::test;

namespace {

}  // namespace

// The key dimmer cells pack a flag into each value: 17 loads as 1 with the flag split off, and 16
// loads as 0 with it. The audio volume 300 loads as 44 with the play-at-once flag because 300 -
// 256 = 44. Storing adds both flags back onto the split values.
TEST(ActionEditorLoad, KeyDimmerFlagsAndAudioVolumesSplitOnLoadAndMergeOnStore) {
  auto m = test::NewProjectModel();
  ActionTableSet& keys = m->actions.keys;
  const int ev = 513;
  // Plane 0: 17 = up + Um, 16 = Um alone, 5 stays without flag; plane 1: 17 = down + Mem.
  keys.dimmer.set(ev, 0, 0, 17);
  keys.dimmer.set(ev, 1, 0, 16);
  keys.dimmer.set(ev, 2, 0, 5);
  keys.dimmer.set(ev, 0, 1, 17);
  keys.audioVolume.set(ev, 3, 0, 300);
  keys.audioVolume.set(ev, 4, 0, 100);
  // This cell is never loaded into a field the test touches; the snapshot of the whole regSwitch
  // table shows that storing rewrites it as it was.
  keys.regSwitch.set(ev, 100, 2, 700);

  // The copy is loaded by editor kind and event number. Buffers are indexed [plane][channel], so
  // plane 0 holds the value of each channel and the flag arrays are indexed by channel alone.
  auto d = LoadActionEditor(*m, EditorKind::Keys, ev);
  const auto& b = d->buffers;
  EXPECT_EQ(b.dimmer[0][0], 1);
  EXPECT_EQ(b.dimmerUm[0], 1);
  EXPECT_EQ(b.dimmer[0][1], 0);
  EXPECT_EQ(b.dimmerUm[1], 1);
  EXPECT_EQ(b.dimmer[0][2], 5);
  EXPECT_EQ(b.dimmerUm[2], 0);
  EXPECT_EQ(b.dimmer[1][0], 1);
  EXPECT_EQ(b.dimmerMem[0], 1);
  // 300 - 256 = 44, and the removed 256 shows up as the play-at-once flag. For 100 there is
  // nothing to remove, so its flag stays 0.
  EXPECT_EQ(b.audioVolume[3], 44);
  EXPECT_EQ(b.audioPlayAtOnce[3], 1);
  EXPECT_EQ(b.audioVolume[4], 100);
  EXPECT_EQ(b.audioPlayAtOnce[4], 0);

  // Storing the untouched copy gives back exactly what was loaded, every table of the set.
  const auto before = m->actions.keys.regSwitch.cells();
  std::vector<std::int16_t> snapshot(before.begin(), before.end());
  StoreActionEditor(*m, *d);
  EXPECT_EQ(keys.dimmer.get(ev, 0, 0), 17);
  EXPECT_EQ(keys.dimmer.get(ev, 1, 0), 16);
  EXPECT_EQ(keys.dimmer.get(ev, 2, 0), 5);
  EXPECT_EQ(keys.dimmer.get(ev, 0, 1), 17);
  EXPECT_EQ(keys.audioVolume.get(ev, 3, 0), 300);
  EXPECT_EQ(keys.audioVolume.get(ev, 4, 0), 100);
  EXPECT_EQ(std::vector<std::int16_t>(keys.regSwitch.cells().begin(), keys.regSwitch.cells().end()), snapshot);
}

// Only key events split the dimmer flags. For weather, 17 stays 17 in plane 0 and Um stays 0. A
// store writes only the loaded event's row, which is why event 10 keeps its 6.
TEST(ActionEditorLoad, OtherSourcesKeepTheDimmerPlanesWholeAndStoreOnlyTheirOwnEvent) {
  auto m = test::NewProjectModel();
  ActionTableSet& weather = m->actions.weather;
  weather.dimmer.set(9, 7, 0, 17);
  weather.timer.set(9, 2, 0, 3);
  weather.timer.set(10, 2, 0, 6);
  auto d = LoadActionEditor(*m, EditorKind::Weather, 9);
  EXPECT_EQ(d->buffers.dimmer[0][7], 17);
  EXPECT_EQ(d->buffers.dimmerUm[7], 0);
  d->buffers.timer[2] = 1;
  d->buffers.clockSelection[3] = 2;
  d->names.timerName[2] = "Treppe";
  // Timer names live in the editor's names and reach m->functions on store, not in the action
  // tables.
  StoreActionEditor(*m, *d);
  EXPECT_EQ(weather.dimmer.get(9, 7, 0), 17);
  EXPECT_EQ(weather.timer.get(9, 2), 1);
  EXPECT_EQ(weather.timer.get(10, 2), 6);
  EXPECT_EQ(weather.clockSelection.get(9, 3), 2);
  EXPECT_EQ(m->functions.timerName[2], "Treppe");

  // A timer step has no timer table and a clock entry no clock selection: nothing lands there.
  auto t = LoadActionEditor(*m, EditorKind::Clocks, 3);
  t->buffers.clockSelection[0] = 3;
  StoreActionEditor(*m, *t);
  EXPECT_FALSE(m->actions.clocks.clockSelection.present());

  // An event outside the kind's range loads zeros and writes no cell.
  auto out = LoadActionEditor(*m, EditorKind::Weather, 64);
  out->buffers.timer[0] = 4;
  StoreActionEditor(*m, *out);
  for (int e = 0; e < 64; ++e) EXPECT_EQ(weather.timer.get(e, 0), 0);
}

// The check compares the edited event's outputs against the link rows of all other thermostat
// events and skips the row being edited.
TEST(ActionEditorThermostat, ConflictWithAnotherEventStopsTheStore) {
  auto m = test::NewProjectModel();
  m->functions.thermostatName[3] = "Bad";
  m->functions.thermostatRegSwitchLink[7][12] = 1;  // alarm event of thermostat 3
  m->functions.thermostatRegSwitchLink[0][40] = 1;  // held by the edited event itself
  FakeServices fakes;

  // Loading a thermostat event fills regSwitch plane 0 from that event's row of
  // thermostatRegSwitchLink, so output 40 comes back as 1.
  auto d = LoadActionEditor(*m, EditorKind::Thermostats, 0);
  EXPECT_EQ(d->buffers.regSwitch[0][40], 1);
  // Output 40 is held only by event 0 itself, so it is no conflict.
  EXPECT_FALSE(FindThermostatConflict(*m, *d));
  d->buffers.regSwitch[0][12] = 1;
  fakes.ui.expectBox("Dieser Ausgang wurde schon zugewiesen an Thermostat: 3 (Bad)");
  // The conflict message names the thermostat and its name; the store is refused and row 0 of the
  // link table is not written.
  EXPECT_FALSE(ConfirmActionEditor(*m, fakes.services, *d));
  EXPECT_EQ(fakes.ui.shown.back().title, "Achtung!");
  EXPECT_EQ(m->functions.thermostatRegSwitchLink[0][12], 0);

  // Decentral outputs are checked too; without a conflict plane 0 of both tables is written.
  d->buffers.regSwitch[0][12] = 0;
  d->buffers.dezSwitch[0][5] = 1;
  // Plane 1 of dezSwitch is set to 300, yet only plane 0 goes into thermostatDezSwitchLink, so
  // only the value 1 is checked there.
  d->buffers.dezSwitch[1][5] = 300;
  EXPECT_TRUE(ConfirmActionEditor(*m, fakes.services, *d));
  EXPECT_EQ(m->functions.thermostatDezSwitchLink[0][5], 1);
  // Event 200 now holds DEZ output 9, so ticking it for event 0 is reported as a conflict.
  m->functions.thermostatDezSwitchLink[200][9] = 1;
  d->buffers.dezSwitch[0][9] = 1;
  EXPECT_TRUE(FindThermostatConflict(*m, *d));
  fakes.ui.verifyAllShown();
}

// ConfirmCancelActionEditor takes whether the copy was changed and returns whether the editor may
// close.
TEST(ActionEditorCancel, AsksOnlyAfterAChangeAndOnlyYesCloses) {
  FakeServices fakes;
  // With no change it closes at once and shows no box.
  EXPECT_TRUE(ConfirmCancelActionEditor(fakes.services, false));
  fakes.ui.expectBox(ansi("Alle Änderungen gehen verloren"), MsgResult::Cancel);
  EXPECT_FALSE(ConfirmCancelActionEditor(fakes.services, true));
  EXPECT_EQ(fakes.ui.shown.back().buttons, MsgButtons::YesNoCancel);
  // The box offers Yes, No and Cancel, with button 2 as the default. Only Yes closes.
  EXPECT_EQ(fakes.ui.shown.back().defaultButton, 2);
  fakes.ui.expectBox(ansi("Alle Änderungen gehen verloren"), MsgResult::Yes);
  EXPECT_TRUE(ConfirmCancelActionEditor(fakes.services, true));
  // Each of the two boxes beeped once, and the unchanged call added no beep.
  EXPECT_EQ(fakes.ui.beeps, 2);
}

// Function module events are numbered module * 7 + input. So 2 * 7 + 4 is module 2 with type "5",
// which marks entry 4 unsupported, while 3 * 7 is module 3 with type "9".
TEST(ActionLists, SwitchFunctionsFollowTheSourceTheParityAndTheModuleType) {
  auto m = test::NewProjectModel();
  m->functions.functionModuleType[2] = "5";
  m->functions.functionModuleType[3] = "9";
  const std::string unsupported = ansi("Um NICHT UNTERSTÜZT");
  EXPECT_EQ(SwitchActionEntries(*m, EditorKind::FunctionModules, 2 * 7 + 4, 0)[4], unsupported);
  EXPECT_EQ(SwitchActionEntries(*m, EditorKind::FunctionModules, 3 * 7, 0)[4], "Um (Schrittschaltung)");
  // The Logic kind at the same event number ignores functionModuleType, so module 2's type "5"
  // does not make entry 4 unsupported.
  EXPECT_EQ(SwitchActionEntries(*m, EditorKind::Logic, 2 * 7, 0)[4], "Um (Schrittschaltung)");
  EXPECT_EQ(SwitchActionEntries(*m, EditorKind::Keys, 0, 0).size(), 8u);
  EXPECT_EQ(SwitchActionEntries(*m, EditorKind::Timers, 0, 0).size(), 7u);
  // For keys, the last argument chooses the text of entry 5: 2 gives "Auf/Stop" and 3 gives
  // "Ab/Stop".
  EXPECT_EQ(SwitchActionEntries(*m, EditorKind::Keys, 0, 2)[5], "Auf/Stop");
  EXPECT_EQ(SwitchActionEntries(*m, EditorKind::Keys, 0, 3)[5], "Ab/Stop");
  // A thermostat list has just two entries, and its second text depends on the last argument.
  EXPECT_EQ(SwitchActionEntries(*m, EditorKind::Thermostats, 6, 0), (std::vector<std::string>{"-", "Thermo"}));
  EXPECT_EQ(SwitchActionEntries(*m, EditorKind::Thermostats, 7, 1), (std::vector<std::string>{"-", "Alarm"}));
  EXPECT_EQ(DimmerTempoEntries()[15], "23 Sek.");
  EXPECT_EQ(TimerActionEntries()[3], ansi("Start <-> Reset (Ökoswitch)"));
}

// Tags run 1 to 7. Keys refuse none, thermostats refuse 2 to 6, and each other kind listed refuses
// one tag.
TEST(ActionLists, TabCaptionsAndClockLabelsBySource) {
  struct Case {
    EditorKind kind;
    std::vector<int> refusedTags;
  };
  const Case cases[] = {{EditorKind::Keys, {}},
                        {EditorKind::Clocks, {6}},
                        {EditorKind::Cameras, {6}},
                        {EditorKind::Timers, {3}},
                        {EditorKind::FunctionModules, {4}},
                        {EditorKind::Thermostats, {2, 3, 4, 5, 6}}};
  for (const Case& c : cases)
    for (int tag = 1; tag <= 7; ++tag) {
      const bool refused = std::find(c.refusedTags.begin(), c.refusedTags.end(), tag) != c.refusedTags.end();
      EXPECT_EQ(EditorTabRefused(c.kind, tag), refused) << static_cast<int>(c.kind) << " tag " << tag;
    }
  EXPECT_EQ(EditorTabCaptions(EditorKind::Clocks)[6], "[Schaltuhrauswahl U]");
  // The clock index is shown 1-based, so 2 becomes "S3", followed by the given name.
  EXPECT_EQ(ClockSelectionLabel(EditorKind::Keys, 2, "Nacht"), ansi("S3: Tagesschaltuhr «Nacht»"));
  // For cameras the label ignores the name and the index is still shown 1-based.
  EXPECT_EQ(ClockSelectionLabel(EditorKind::Cameras, 0, "Nacht"), "S1: Wochenschaltuhr...");
}

// Entries a slot does not support are wrapped in double brackets; a fresh model supports none of
// the 24.
TEST(ActionLists, AudioFunctionsArePlainOnlyForTheExactFlagTrue) {
  auto m = test::NewProjectModel();
  ActuatorsData& a = m->actuators;
  const auto all = AudioFunctionEntries(*m, 0);
  ASSERT_EQ(all.size(), 24u);
  EXPECT_EQ(all[1], "[[Pause]]");
  EXPECT_EQ(all[23], "[[Favorit 9]]");
  // A capitalised "True" does not count, so Pause stays bracketed. Only the lower-case "true"
  // flags unwrap their entries.
  a.upnpSlotHasPause[1] = "True";
  a.upnpSlotHasPlay[1] = "true";
  a.upnpSlotHasFavorite[1] = "true";
  a.upnpSlotHasMute[1] = "true";
  const auto some = AudioFunctionEntries(*m, 1);
  EXPECT_EQ(some[1], "[[Pause]]");
  EXPECT_EQ(some[2], "Play");
  EXPECT_EQ(some[7], "Mute ein");
  EXPECT_EQ(some[8], "Mute aus");
  // A favourite flag unwraps all nine favourite entries at 15 to 23, numbered k - 14, that is 1 to
  // 9.
  for (int k = 15; k <= 23; ++k) EXPECT_EQ(some[static_cast<std::size_t>(k)], "Favorit " + std::to_string(k - 14));
}

// Codes 0 and 9 both give the no-function text, so codes past the known range fall back to it.
TEST(ActionLists, HelpTextsOfTimersAndFunctionModules) {
  auto m = test::NewProjectModel();
  EXPECT_EQ(TimerHelpText(0), "Keine Funktion");
  EXPECT_EQ(TimerHelpText(9), "Keine Funktion");
  const auto lines = [](const std::string& t) { return std::count(t.begin(), t.end(), '\n'); };
  // The help texts are told apart by their count of line breaks: 2 for code 1 and 3 for codes 2 to
  // 6.
  EXPECT_EQ(lines(TimerHelpText(1)), 2);
  for (int c = 2; c <= 6; ++c) EXPECT_EQ(lines(TimerHelpText(c)), 3) << c;
  m->functions.functionModuleType[4] = "0";
  // Type "0" is printed as two digits, "Typ 00", after the no-control line and a blank line, with
  // CRLF line ends.
  EXPECT_EQ(FunctionModuleHelpText(*m, 0, 4),
            "Keine Steuerung ausgew\xE4hlt\r\n\r\nFunktionsmodul-Typ 00: Trigger = F0, Clear = F4, Langdruck nicht "
            "verwendet\r\n");
  // A type that is not a number drops the type line from the help text altogether.
  m->functions.functionModuleType[4] = "x";
  EXPECT_EQ(FunctionModuleHelpText(*m, 2, 4).find("Funktionsmodul-Typ"), std::string::npos);
}

// The registered outputs group by 8 per module, the dimmer channels by 4 and the DEZ outputs by 2.
// firstLinked keeps the lowest linked module of each tab.
TEST(ActionMarks, TabsAndFirstLinkedTargets) {
  ActionEditorBuffers b;
  TabMarks none = MarkTabsWithActions(b);
  for (int tag = 1; tag <= 7; ++tag) EXPECT_FALSE(none.hasActions[static_cast<std::size_t>(tag)]);
  // 5 * 8 + 7 is output 7 of module 5, and 9 * 8 is output 0 of module 9. Module 5 is the lower,
  // so it is the first linked.
  b.regSwitch[0][5 * 8 + 7] = 2;
  b.regSwitch[0][9 * 8] = 1;
  b.regSwitch[1][2 * 8] = 500;     // a position without a code is no action
  b.dimmer[3][31 * 4 + 3] = 4;     // any dimmer plane counts
  b.audioVolume[2] = 50;           // a volume alone does not
  b.dezSwitch[0][200 * 2 + 1] = 3;
  const TabMarks t = MarkTabsWithActions(b);
  EXPECT_TRUE(t.hasActions[kTabReg]);
  // 5 wins over 9 because the marks take the lowest module number, not the order in which the
  // cells were set.
  EXPECT_EQ(t.firstLinked[kTabReg], 5);
  EXPECT_TRUE(t.hasActions[kTabDimmer]);
  // 31 * 4 + 3 lies in module 31, and it counts even though it sits in plane 3.
  EXPECT_EQ(t.firstLinked[kTabDimmer], 31);
  EXPECT_FALSE(t.hasActions[kTabAudio]);
  EXPECT_TRUE(t.hasActions[kTabDez]);
  EXPECT_EQ(t.firstLinked[kTabDez], 200);
}

// msaSwitchAddress marks the row of that module number, here 12, and rows are keyed as "Z" plus
// two digits.
TEST(ActionMarks, ModuleListRowsWithFilterAndDezCandidates) {
  auto m = test::NewProjectModel();
  auto d = LoadActionEditor(*m, EditorKind::Keys, 0);
  m->functions.msaSwitchAddress = 12;
  // No action: the filter is ignored and all 64 modules are listed.
  auto rows = ModuleListRows(*m, *d, kTabReg, true);
  ASSERT_EQ(rows.size(), 64u);
  EXPECT_EQ(rows[5].key, "Z 05");
  EXPECT_TRUE(rows[12].msa);
  d->buffers.regSwitch[0][12 * 8 + 1] = 2;
  d->buffers.regSwitch[0][3 * 8] = 1;
  // With actions present the filter keeps only linked modules, sorted by number: 3 comes before
  // 12.
  rows = ModuleListRows(*m, *d, kTabReg, true);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].number, 3);
  EXPECT_TRUE(rows[0].linked);

  d->buffers.timer[7] = 3;
  d->names.timerName[7] = "Licht";
  rows = ModuleListRows(*m, *d, kTabTimer, true);
  ASSERT_EQ(rows.size(), 1u);
  // The timer columns are the two-digit number, the name from the copy and the text of the chosen
  // timer action.
  EXPECT_EQ(rows[0].columns, (std::array<std::string, 3>{"07", "Licht", TimerActionEntries()[3]}));

  // Generation-3 slots carry the DEZ candidates: each address once, unsound addresses passed over.
  m->inputs.slotButtonGeneration[40] = 3;
  m->inputs.slotAddress[40] = "7";
  m->inputs.slotButtonGeneration[900] = 3;
  m->inputs.slotAddress[900] = "7";
  m->inputs.slotButtonGeneration[3] = 3;
  m->inputs.slotAddress[3] = "abc";
  m->inputs.slotButtonGeneration[5] = 2;
  m->inputs.slotAddress[5] = "9";
  // Slots 40 and 900 give address 7 once. "abc" cannot be read as a number and generation 2 is not
  // a candidate, so only 7 remains.
  EXPECT_EQ(DezActuatorAddresses(*m), std::vector<int>{7});
  rows = ModuleListRows(*m, *d, kTabDez, false);
  ASSERT_EQ(rows.size(), 1u);
  // DEZ addresses are shown with three digits.
  EXPECT_EQ(rows[0].columns[0], "007");
}

// Outputs form pairs n and n ^ 1, that is 0/1, 2/3, 4/5 and 6/7. The rule applied depends on the
// code already held by the partner. Here 2 is "Ein", 5 is "Auf/Stop" or "Ab/Stop" by parity, 6 is
// "Stop" and 1 is "Aus".
TEST(SwitchView, PairRuleByCurrentCodeOfTheOtherOutput) {
  auto m = test::NewProjectModel();
  FakeServices fakes;
  ActionEditorSession s(*m, fakes.services, EditorKind::Keys, 0);
  s.ready = true;
  // switchFunction takes effect only once ready is set; this reference sees every change the
  // session makes.
  auto& codes = s.buffers().regSwitch[0];
  // "Ein" against "Ab/Stop" is refused.
  codes[1] = 5;
  fakes.ui.expectBox("Bei Storen nicht m");
  s.switchFunction(0, 2);
  EXPECT_EQ(codes[0], 0);
  // "Auf/Stop" against "Ein" (and against "Ab/Stop") clears the other output.
  for (int otherCode : {2, 5}) {
    codes[3] = static_cast<std::int16_t>(otherCode);
    fakes.ui.expectBox("Desaktiviert den anderen Ausgang");
    s.switchFunction(2, 5);
    EXPECT_EQ(codes[2], 5);
    EXPECT_EQ(codes[3], 0);
  }
  // "Stop" is taken over by the partner, which gets ticked.
  codes[4] = 2;
  // Output 5's partner is output 4, which held "Ein" and is switched to "Stop" without a message.
  s.switchFunction(5, 6);
  EXPECT_EQ(codes[4], 6);
  EXPECT_TRUE(s.switchTicked[4]);
  // "Ein" against "Ein", "Stop" or "Aus": accepted without a message; outputs 1 and 2 are no pair.
  for (int otherCode : {2, 6, 1}) {
    codes[7] = static_cast<std::int16_t>(otherCode);
    s.switchFunction(6, 2);
    EXPECT_EQ(codes[6], 2);
  }
  // Output 2 holds 5, but output 1's partner is 0, so setting output 1 to 2 is checked against
  // output 0 alone.
  codes[2] = 5;
  s.switchFunction(1, 2);
  EXPECT_EQ(codes[1], 2);
  fakes.ui.verifyAllShown();
}

// switchEnable returns a bool, and the name prompt is written only into the session's names, never
// into the model.
TEST(SwitchView, EnableRuleNamePromptAndQuickButtons) {
  auto m = test::NewProjectModel();
  FakeServices fakes;
  m->actuators.switchOutputText[1] = "    ";
  ActionEditorSession s(*m, fakes.services, EditorKind::Keys, 0);
  s.showSwitchModule();
  // Before the window is ready no prompt is written.
  s.switchEnable(0, true);
  EXPECT_EQ(s.names().switchText[0], "");
  s.ready = true;
  s.switchEnable(0, false);
  // Disabling an output clears plane 1 as well, so this 400 should read 0 after the later untick.
  s.buffers().regSwitch[1][0] = 400;
  EXPECT_TRUE(s.switchEnable(0, true));
  EXPECT_EQ(s.names().switchText[0], "Bitte Text eingeben");
  EXPECT_EQ(s.buffers().regSwitch[0][0], 0);  // ticking alone stores nothing
  s.switchEnable(0, false);
  EXPECT_EQ(s.names().switchText[0], "");
  EXPECT_EQ(s.buffers().regSwitch[1][0], 0);
  s.switchEnable(1, true);
  EXPECT_EQ(s.names().switchText[1], "    ");  // four blanks are a name

  // "Alle 4 Storen auf" on outputs that held "Ein": even outputs "Auf/Stop", odd outputs cleared.
  for (int n = 0; n < 8; ++n) s.buffers().regSwitch[0][static_cast<std::size_t>(n)] = 2;
  // The quick button also clears the other planes of the odd outputs it empties: 900 in plane 2 of
  // output 1 goes to 0.
  s.buffers().regSwitch[2][1] = 900;
  s.showSwitchModule();
  s.switchQuick(SwitchQuick::BlindsUp);
  for (int n = 0; n < 8; ++n) {
    EXPECT_EQ(s.buffers().regSwitch[0][static_cast<std::size_t>(n)], n % 2 == 0 ? 5 : 0);
    EXPECT_EQ(s.switchTicked[static_cast<std::size_t>(n)], n % 2 == 0);
  }
  EXPECT_EQ(s.buffers().regSwitch[2][1], 0);

  // "Alle 512 Ausgänge neutral": Cancel keeps everything, OK clears plane 0 of every output only.
  s.buffers().regSwitch[0][300] = 14;
  s.buffers().regSwitch[1][300] = 250;
  s.buffers().dezSwitch[0][3] = 2;
  fakes.ui.expectBox(ansi("Sollen wirklich alle Ausgangsverknüpfungen gelöscht werden?"), MsgResult::Cancel);
  EXPECT_FALSE(s.clearAllSwitchOutputs());
  EXPECT_EQ(s.buffers().regSwitch[0][300], 14);
  fakes.ui.expectBox("Sollen wirklich alle Ausgangsverkn", MsgResult::Ok);
  EXPECT_TRUE(s.clearAllSwitchOutputs());
  EXPECT_EQ(s.buffers().regSwitch[0][300], 0);
  EXPECT_EQ(s.buffers().regSwitch[1][300], 250);
  EXPECT_EQ(s.buffers().dezSwitch[0][3], 2);
  fakes.ui.verifyAllShown();
}

// The loaded cells cover three cases. Channel 0 holds only flag 16, channel 1 only tempo 9 in
// plane 3, and channel 2 has up set in plane 0 without a level.
TEST(DimmerView, ShowingKeepsFlagsAndApplyingBrightnessFollowsTheLimits) {
  auto m = test::NewProjectModel();
  FakeServices fakes;
  m->actions.keys.dimmer.set(4, 0, 0, 16);  // Um only
  m->actions.keys.dimmer.set(4, 1, 3, 9);   // tempo only
  m->actions.keys.dimmer.set(4, 2, 0, 1);   // up without a level
  ActionEditorSession s(*m, fakes.services, EditorKind::Keys, 4);
  s.showDimmerModule();
  // A channel holding only the flag or only a tempo is shown unticked; only channel 2, with a
  // direction, is ticked.
  EXPECT_FALSE(s.dimmerTicked[0]);
  EXPECT_FALSE(s.dimmerTicked[1]);
  EXPECT_FALSE(s.dimmerTempoVisible(1));
  EXPECT_TRUE(s.dimmerTicked[2]);
  EXPECT_TRUE(s.dimmerDirectionVisible(2));
  EXPECT_FALSE(s.dimmerUmMemVisible(2));
  EXPECT_EQ(DimmerBrightnessText(s.dimmerSlider[2]), ansi("Keine Änderung"));
  // Showing the module marks the session changed, so ok() writes the copy back and 16 survives the
  // round trip.
  EXPECT_TRUE(s.changed);
  // Showing the untouched module again stores the flag once more on OK.
  EXPECT_TRUE(s.ok());
  EXPECT_EQ(m->actions.keys.dimmer.get(4, 0, 0), 16);

  m->actuators.dimmerLowerLimit[0] = "10";
  m->actuators.dimmerUpperLimit[0] = "90";
  // With limits 10 and 90, a brightness of 2 and one of 95 fall outside and 50 falls inside.
  EXPECT_TRUE(DimmerBrightnessBeyondLimits(*m, 0, 2));
  EXPECT_FALSE(DimmerBrightnessBeyondLimits(*m, 0, 50));
  EXPECT_TRUE(DimmerBrightnessBeyondLimits(*m, 0, 95));
  // A value of 1 is not counted as beyond the limits, although it lies below the lower limit of
  // 10.
  EXPECT_FALSE(DimmerBrightnessBeyondLimits(*m, 0, 1));
  EXPECT_EQ(DimmerBrightnessText(50), "50 %");
}

// Module 1 covers channels 4 to 7, so its row k is channel 4 + k. Planes are 0 for enable and
// direction, 2 for level and 3 for tempo.
TEST(DimmerView, GroupControlsAndQuickButtons) {
  auto m = test::NewProjectModel();
  FakeServices fakes;
  ActionEditorSession s(*m, fakes.services, EditorKind::Keys, 0);
  s.currentDimmerModule = 1;
  auto& b = s.buffers().dimmer;
  b[0][4] = 1;
  b[3][4] = 7;
  b[3][5] = 8;
  s.buffers().dimmerUm[4] = 1;
  s.showDimmerModule();
  s.ready = true;
  // The group tempo reaches every channel of the module, enabled or not.
  s.dimmerTempo(4, 11);
  for (int c = 4; c < 8; ++c) EXPECT_EQ(b[3][static_cast<std::size_t>(c)], 11);
  // Puts channel 5's tempo back to 8 so that dimmerModuleOff can be seen to leave it alone.
  b[3][5] = 8;
  // "Alle 4 Ausgänge aus": level "Aus"; the tempo of an enabled channel is cleared, others keep theirs.
  s.dimmerModuleOff();
  EXPECT_EQ(b[2][4], 1);
  EXPECT_EQ(b[3][4], 0);
  EXPECT_EQ(s.buffers().dimmerUm[4], 0);
  EXPECT_EQ(b[2][5], 1);
  EXPECT_EQ(b[3][5], 8);
  for (int k = 0; k < 4; ++k) EXPECT_TRUE(s.dimmerTicked[static_cast<std::size_t>(k)]);

  // "Alle 128 Dimmer aus" reaches every module; Cancel changes nothing.
  fakes.ui.expectBox("Sollen wirklich", MsgResult::Cancel);
  EXPECT_FALSE(s.dimmerAll128(true));
  EXPECT_EQ(b[2][127], 0);
  fakes.ui.expectBox("Sollen wirklich", MsgResult::Ok);
  EXPECT_TRUE(s.dimmerAll128(true));
  EXPECT_EQ(b[2][127], 1);
  // After dimmerModuleOff channel 5 is ticked, so the all-128 command clears its tempo of 8 too.
  EXPECT_EQ(b[3][5], 0);

  // "Dimmer «Keine Änderung»" on a disabled row leaves it ticked with an all-zero cell.
  s.dimmerEnable(2, false);
  // Row 2 of module 1 is channel 1 * 4 + 2 = 6, which is why column 6 is checked.
  s.dimmerMenuLevel(2, false);
  EXPECT_TRUE(s.dimmerTicked[2]);
  // All four planes of channel 6 are 0 even though the row is ticked.
  for (int p = 0; p < 4; ++p) EXPECT_EQ(b[static_cast<std::size_t>(p)][6], 0);
  fakes.ui.verifyAllShown();
}

// These tests read the shown flags, which are separate from the values in the buffers.
TEST(DimmerView, GroupSliderShowsTheGroupControlsAndAnEnableBoxHidesThem) {
  auto m = test::NewProjectModel();
  FakeServices fakes;
  ActionEditorSession s(*m, fakes.services, EditorKind::Keys, 0);
  s.showDimmerModule();
  s.ready = true;
  // Moving the group slider ticks the rows, which puts the slider back to 0; the group controls show anyway.
  s.dimmerGroupSliderMoved(50);
  EXPECT_EQ(s.dimmerGroupSlider, 0);
  EXPECT_TRUE(s.dimmerGroupTempoShown);
  EXPECT_TRUE(s.dimmerUmMemTogglesShown);
  EXPECT_TRUE(s.dimmerDirectionTogglesShown);
  s.dimmerGroupSliderMoved(60);
  EXPECT_EQ(s.dimmerGroupSlider, 60);
  // Back at 0: the group tempo and the toggles Um and Mem hide, up and down stay.
  s.dimmerGroupSliderMoved(0);
  EXPECT_FALSE(s.dimmerGroupTempoShown);
  EXPECT_FALSE(s.dimmerUmMemTogglesShown);
  EXPECT_TRUE(s.dimmerDirectionTogglesShown);
  // Unticking a single row hides the up and down toggles even though the slider is at 60.
  s.dimmerEnable(1, false);
  EXPECT_FALSE(s.dimmerDirectionTogglesShown);
  // "Alle 4 Ausgänge aus" leaves the toggles shown and unticked.
  s.dimmerColumn(ActionEditorSession::DimmerOption::Um, true);
  s.dimmerModuleOff();
  EXPECT_TRUE(s.dimmerUmMemTogglesShown);
  EXPECT_FALSE(s.dimmerToggleTicked[static_cast<std::size_t>(ActionEditorSession::DimmerOption::Um)]);
  EXPECT_FALSE(s.dimmerGroupTempoShown);

  // Other sources never show the toggles.
  ActionEditorSession w(*m, fakes.services, EditorKind::Weather, 0);
  w.showDimmerModule();
  w.dimmerGroupSliderMoved(40);
  EXPECT_TRUE(w.dimmerGroupTempoShown);
  EXPECT_FALSE(w.dimmerUmMemTogglesShown || w.dimmerDirectionTogglesShown);
}

// Audio code 18 with volume 256 + 40 loads as volume 40 with the play flag, following the same 256
// split as in the first test.
TEST(OtherTargets, AudioRowsResetTheVolumeButKeepThePlayFlag) {
  auto m = test::NewProjectModel();
  FakeServices fakes;
  m->actions.keys.audio.set(0, 5, 0, 18);
  m->actions.keys.audioVolume.set(0, 5, 0, 256 + 40);
  ActionEditorSession s(*m, fakes.services, EditorKind::Keys, 0);
  auto& b = s.buffers();
  // Choosing function 10 gives volume 40, the loaded value without its 256.
  s.audioFunction(5, 10);
  EXPECT_EQ(b.audioVolume[5], 40);
  // Switching to "Stop" resets the volume to 10.
  s.audioFunction(5, 4);  // "Stop" has no volume
  EXPECT_EQ(b.audioVolume[5], 10);
  s.audioVolume(5, 70);
  // Disabling the row clears the function and puts the volume back to 10, but leaves playAtOnce at
  // 1.
  s.audioEnable(5, false);
  EXPECT_EQ(b.audio[5], 0);
  EXPECT_EQ(b.audioVolume[5], 10);
  EXPECT_EQ(b.audioPlayAtOnce[5], 1);
  EXPECT_TRUE(ActionEditorSession::audioHasPlay(18));
  EXPECT_FALSE(ActionEditorSession::audioHasPlay(10));
}

// Markers change only the session's names. The model's switchOutputTag at index 19 stays as it was
// until a store.
TEST(Markers, SinglePickCopyAndBackrefItems) {
  auto m = test::NewProjectModel();
  FakeServices fakes;
  ActionEditorSession s(*m, fakes.services, EditorKind::Keys, 0);
  // 2 * 8 + 3 = 19, so this marker lands on switch index 19.
  s.setMarker(ActionEditorSession::MarkerView::Switch, 2 * 8 + 3, 255, "rot");
  EXPECT_EQ(s.names().switchTag[19], "rot");
  EXPECT_NE(m->actuators.switchOutputTag[19], "rot");
  s.setMarker(ActionEditorSession::MarkerView::Dez, 400, 77, "A");
  // Copying from DEZ index 400 with count 2 gives index 401 both the colour 77 and the tag "A".
  s.copyFirstMarker(ActionEditorSession::MarkerView::Dez, 400, 2);
  EXPECT_EQ(s.names().dezColour[401], 77);
  EXPECT_EQ(s.names().dezTag[401], "A");

  // The item combines the module and output by the tab's group size. For tab 1, 12 * 8 + 5 = 101;
  // for tab 2, 31 * 4 + 3 = 127; for tab 8, 200 * 2 + 1 = 401.
  EXPECT_EQ(BackrefItem(1, 12, 5), 101);
  EXPECT_EQ(BackrefItem(1, 3, 2), 26);
  EXPECT_EQ(BackrefItem(2, 31, 3), 127);
  EXPECT_EQ(BackrefItem(8, 200, 1), 401);
  // When the middle argument is 0, the result is the third argument unchanged, as with 17 here and
  // 2 in the next line.
  EXPECT_EQ(BackrefItem(5, 0, 17), 17);
  EXPECT_EQ(BackrefItem(7, 0, 2), 2);
}

TEST(LiveDimmer, BodyAndValues) {
  // A value of 0 gives no text, so nothing is sent. A value of 1 is sent as "0", and any other
  // value as its own digits.
  EXPECT_FALSE(DimmerSendValue(0));
  EXPECT_EQ(DimmerSendValue(1), "0");
  EXPECT_EQ(DimmerSendValue(75), "75");
  // The body carries the module index and dimValue with dimSpeed "0", and every line ends in CRLF.
  EXPECT_EQ(BuildDimmerLevelSoap(5, 2, 2, "75"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
            "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\" "
            "s:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\">\r\n"
            "<s:Body>\r\n"
            "<u:setState xmlns:u=\"urn:kelvaro-ch:service:zavnetRemote:1\" >\r\n"
            "<u:moduleList>\r\n"
            "<u:module class=\"masterDimModule\" index=\"5\">\r\n"
            "<u:channel index=\"2\" dimValue=\"75\" dimSpeed=\"0\" />\r\n"
            "</u:module>\r\n"
            "</u:moduleList>\r\n"
            "</u:setState>\r\n"
            "</s:Body>\r\n"
            "</s:Envelope>\r\n");
}

// The replies in their order; a master that takes the request and answers nothing gets the window's own
// message, one that cannot be reached the link's: one message each.
TEST(LiveDimmer, RepliesAreReportedInOrder) {
  // Each case pairs a scripted reply with the single box expected for it, if any.
  struct Case {
    std::string reply;    // empty: the master stays silent
    std::string message;  // empty: no box
    int connectResult = 0;
  };
  const std::string unknown = "Dieser Dimmerausgang ist im Master nicht bekannt.";
  const Case cases[] = {
      {"HTTP/1.1 200 OK\r\n\r\n<u:channel index=\"2\" STATE=\"Undefined\">", unknown},
      {"HTTP/1.1 200 OK\r\n\r\n<a state=\"undefined\"><b state=\"notConnected\">", unknown},
      {"HTTP/1.1 200 OK\r\n\r\n<a state=\"notConnected\">", "auf dem Bus nicht erreichbar"},
      {"HTTP/1.1 500 Error\r\n\r\nitem NOT found", unknown},
      // Refused by the master: never taken for an accepted command.
      {"HTTP/1.1 500 Internal Server Error\r\n\r\n", "Fehler: HTTP/1.1 500 Internal Server Error"},
      {"HTTP/1.1 404 Not Found\r\n\r\n<ok/>", "Fehler: HTTP/1.1 404 Not Found"},
      {"HTTP/1.1 200 OK\r\n\r\n<ok/>", ""},
      {"", "Keine Antwort erhalten"},
      {"", "KELVARO Master ist nicht eingeschaltet", kTcpUnreachable},
  };
  // Each case builds a fresh TCP script, fake services and master session, so no box or trace
  // carries over from one case to the next.
  for (const Case& c : cases) {
    ScriptedTcp tcp;
    tcp.pieces = {c.reply};
    // An empty reply makes the scripted TCP end without sending anything.
    tcp.silentAtEnd = c.reply.empty();
    tcp.connectResult = c.connectResult;
    FakeServices fakes;
    MasterLink link;
    link.ipAddress = "127.0.0.1";
    MasterLoginState login;
    ScriptedLogin prompt;
    MasterSession session{link, login, tcp, fakes.services, prompt};
    if (!c.message.empty()) fakes.ui.expectBox(c.message);
    std::string trace;
    // trace collects the exchange so the raw reply can be checked below.
    SendDimmerLevel(session, 5, 2, 2, "75", &trace);
    // The body is sent only when the connection succeeds; in the unreachable case nothing goes
    // out.
    EXPECT_EQ(tcp.sent.find("dimValue=\"75\"") != std::string::npos, c.connectResult == 0);
    // The trace holds the reply followed by a blank line, and this holds even when the reply is
    // empty.
    EXPECT_NE(trace.find(c.reply + "\r\n\r\n"), std::string::npos);
    // soapAction is set to "setState" in every case, including the one where no connection is
    // made.
    EXPECT_EQ(link.soapAction, "setState");
    fakes.ui.verifyAllShown();
    // Each case shows at most one box: one when a message is expected, none for the accepted 200
    // reply.
    EXPECT_EQ(fakes.ui.shown.size(), c.message.empty() ? 0u : 1u) << c.reply;
  }
}
