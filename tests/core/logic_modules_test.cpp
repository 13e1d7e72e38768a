// Logic and function modules without their windows: input lists, circular references, usage captions,
// the event-link clipboard and the wait/repeat time fields.
#include <gtest/gtest.h>

#include "support/fake_ui.h"
#include "logic/circular_reference.h"
#include "logic/event_clipboard.h"
#include "logic/function_types.h"
#include "logic/module_inputs.h"
#include "logic/time_entry.h"
#include "logic/usage_caption.h"
#include "model/actuators.h"
#include "model/model.h"
#include "model/new_project.h"
#include "platform/encoding.h"

using namespace zav;
using namespace zav::test;

namespace {

// Each test gets a fresh new project plus fake services; the rig only edits the model directly, so
// every case starts from the same defaults.
struct LogicRig {
  LogicRig() : m(makeModel()) { NewProject(*m); }
  ActuatorsData& a() { return m->actuators; }
  // No output named (a new project names the weather flag outputs).
  void unnamed() { m->actuators.switchOutputText.fill(std::string()); }
  FunctionsData& f() { return m->functions; }
  // A generation-3 push-button at `address` in slot `slot`.
  void button(int slot, int address) {
    // Slot addresses are kept as text. An address-output actuator only enters the input list when
    // some slot holds its address with generation 3, as the test with actuator 12 shows.
    m->inputs.slotAddress[static_cast<std::size_t>(slot)] = std::to_string(address);
    m->inputs.slotButtonGeneration[static_cast<std::size_t>(slot)] = 3;
  }
  // Renders each entry as "caption=value" so that one vector comparison checks both the shown text
  // and the stored number.
  std::vector<std::string> texts() {
    std::vector<std::string> out;
    for (const ListEntry& e : BuildModuleInputList(*m)) out.push_back(e.text + "=" + std::to_string(e.value));
    return out;
  }
  std::unique_ptr<Model> m;
  FakeServices fakes;
};

}  // namespace

TEST(ModuleInputList, EmptyInstallationGivesEmptyList) {
  LogicRig r;
  r.unnamed();
  EXPECT_TRUE(BuildModuleInputList(*r.m).empty());
  EXPECT_FALSE(FindStoredEntry(BuildModuleInputList(*r.m), "0"));
}

// Stored values follow fixed bases, worked from the expectations: switch output = module*8 +
// output (o02-1 = 17, o03-0 = 24), address output = 834 + actuator*2 + output (i007-0 = 848,
// i009-0 = 852), and dimmer = 512 + module*4 + channel (d01-1 = 517). The list runs switch
// outputs, then address outputs, then dimmers, whatever order the names were set in.
TEST(ModuleInputList, BlocksTechnologiesAndOrder) {
  LogicRig r;
  r.unnamed();
  auto& a = r.a();
  a.dimmerOutputText[5] = "Dimmer";                                 // d01-1, listed last
  a.switchModuleTechnology[1] = a.technologyList[1];                // motor: skipped even when named
  a.switchOutputText[8] = "Motor";
  a.switchModuleTechnology[2] = a.technologyList[4];                // virtual: listed
  a.switchOutputText[17] = "Virtuell";
  a.switchModuleTechnology[3] = a.technologyList[3];                // In 8 / Out 8: listed
  a.switchOutputText[24] = "In/Out";
  a.switchOutputText[0] = "";                                       // unnamed: never listed
  for (int addr : {7, 9, 11, 13}) r.button(addr * 10, addr);
  a.dezActuatorTechnology[7] = a.technologyList[40];                // both outputs
  a.dezOutputText[14] = "A";
  a.dezOutputText[15] = "B";
  a.dezActuatorTechnology[9] = a.technologyList[42];                // output 0 only
  a.dezOutputText[18] = "C";
  a.dezOutputText[19] = "D";
  a.dezActuatorTechnology[11] = a.technologyList[41];               // none
  a.dezOutputText[22] = "E";
  a.dezActuatorTechnology[12] = a.technologyList[40];               // no generation-3 slot: none
  a.dezOutputText[24] = "F";
  EXPECT_EQ(r.texts(), (std::vector<std::string>{"o02-1: Virtuell=17", "o03-0: In/Out=24", "i007-0: A=848",
                                                  "i007-1: B=849", "i009-0: C=852", "d01-1: Dimmer=517"}));
}

// FindStoredEntry maps a stored number to its list index and gives nothing for numbers not listed
// or for non-numeric text. FindTypedEntry matches the whole caption exactly.
TEST(ModuleInputList, StoredAndTypedEntries) {
  LogicRig r;
  r.unnamed();
  r.a().switchOutputText[0] = "Licht";
  r.a().switchOutputText[1] = "Licht";
  const auto list = BuildModuleInputList(*r.m);
  EXPECT_EQ(FindStoredEntry(list, "0"), 0);  // a new module's "0" shows o00-0 when named
  EXPECT_EQ(FindStoredEntry(list, "1"), 1);
  EXPECT_FALSE(FindStoredEntry(list, "640"));
  EXPECT_FALSE(FindStoredEntry(list, "abc"));  // a text that is no number selects nothing
  EXPECT_EQ(FindTypedEntry(list, "o00-1: Licht"), 1);
  EXPECT_FALSE(FindTypedEntry(list, "O00-1: licht"));  // letter case counts
  EXPECT_FALSE(FindTypedEntry(list, "o00-1"));
}

// There are 17 types, numbered 0 to 16, each labelled with a two-digit number so the first seven
// characters line up.
TEST(ModuleInputList, FunctionModuleTypeList) {
  LogicRig r;
  const auto types = BuildFunctionModuleTypeList(*r.m);
  ASSERT_EQ(types.size(), 17u);
  EXPECT_EQ(types[0].text, "Typ 00: Trigger = F0, Clear = F4, Langdruck nicht verwendet");
  for (int k = 0; k < 17; ++k) {
    EXPECT_EQ(types[static_cast<std::size_t>(k)].value, k);
    EXPECT_EQ(types[static_cast<std::size_t>(k)].text.substr(0, 7), "Typ " + std::string(k < 10 ? "0" : "") +
                                                                         std::to_string(k) + ":");
  }
}

// Logic module k owns events 2k ("Wenn 1") and 2k+1 ("Wenn 0"). A link in either event that
// switches one of the module's own inputs is reported, unless a wait time is set for either
// result.
TEST(CircularReference, FindingsAndWhatIsNotExamined) {
  LogicRig r;
  ActionTableSet& t = r.m->actions.logic;
  auto& f = r.f();
  // Module 3: input 1 is o05-2 (42); its result "Wenn 1" switches that output.
  f.logicInput1[3] = "42";
  t.regSwitch.set(6, 42, 0, 2);
  EXPECT_EQ(FindCircularReference(*r.m, 3),
            ansi("Logikmodul L03: Zirkelbezug!\r\n\r\n«Wenn 1, dann ...», «Switch o05-2» auf Eingang verknüpft! "
                 "Abhilfe: Wartezeit konfigurieren oder Zirkelbezug auflösen."));
  f.logicWaitTime2[3] = "00.00.05";  // a wait time on either result stops the check
  EXPECT_FALSE(FindCircularReference(*r.m, 3));
  f.logicWaitTime2[3] = "nicht warten";
  EXPECT_TRUE(FindCircularReference(*r.m, 3));

  // Inputs 2 and 3 count only as far as the input count says.
  f.logicInput1[4] = "100";
  f.logicInput3[4] = "835";  // i000-1
  // Event 9 is module 4's "Wenn 0". Input 3 (835) is only examined once the input count reaches
  // "2".
  t.dezSwitch.set(9, 1, 0, 4);
  EXPECT_FALSE(FindCircularReference(*r.m, 4));
  f.logicInputCount[4] = "2";
  EXPECT_NE(FindCircularReference(*r.m, 4)->find(ansi("«Wenn 0, dann ...», «Switch i000-1»")), std::string::npos);

  // Dimmer channels count only by their value plane; the default input "0" is o00-0.
  f.logicInput1[5] = "513";
  // Dimmer links are judged on plane 2 only. Plane 0 alone (dimming up) is no finding, while plane
  // 2 set to 1 ("Aus") is.
  t.dimmer.set(10, 1, 0, 1);  // dims up: "Keine Änderung" in the value plane
  EXPECT_FALSE(FindCircularReference(*r.m, 5));
  t.dimmer.set(11, 1, 2, 1);  // "Aus"
  EXPECT_NE(FindCircularReference(*r.m, 5)->find(ansi("«Wenn 0, dann ...», «Dimmer d00-1»")), std::string::npos);
  // Module 6 has no input set, so its default "0" stands for o00-0 and a switch link on event 12
  // closes the loop.
  t.regSwitch.set(12, 0, 0, 1);
  EXPECT_NE(FindCircularReference(*r.m, 6)->find("o00-0"), std::string::npos);
}

// Event 0 feeds back both d02-0 through the dimmer value plane and o01-1 through the switch. Only
// one finding is reported: the switch output under "Wenn 1".
TEST(CircularReference, FirstOutputAndWenn1First) {
  LogicRig r;
  ActionTableSet& t = r.m->actions.logic;
  r.f().logicInputCount[0] = "1";
  r.f().logicInput1[0] = "520";  // d02-0
  r.f().logicInput2[0] = "9";    // o01-1
  t.dimmer.set(0, 8, 2, 50);
  t.regSwitch.set(1, 9, 0, 2);
  t.regSwitch.set(0, 9, 0, 2);
  r.fakes.ui.expectBox(ansi("«Wenn 1, dann ...», «Switch o01-1»"));
  EXPECT_TRUE(CheckCircularReference(*r.m, 0, r.fakes.ui));
  ASSERT_EQ(r.fakes.ui.shown.size(), 1u);
  EXPECT_EQ(r.fakes.ui.shown[0].title, "FEHLER ZIRKELBEZUG");
  EXPECT_EQ(r.fakes.ui.shown[0].icon, MsgIcon::Critical);
  EXPECT_NE(r.fakes.ui.shown[0].prompt.find(ansi("«Wenn 1, dann ...», «Switch o01-1»")), std::string::npos);
  // Module 1 has no links on events 2 and 3, so no message box is shown and the result is false.
  EXPECT_FALSE(CheckCircularReference(*r.m, 1, r.fakes.ui));
  EXPECT_FALSE(FindCircularReference(*r.m, 32));
}

// The caption lists one letter per kind of link in a fixed order, whatever order the links were
// added in. A link counts only when its action plane is set; for dimmers a positive plane counts,
// speed alone included. A switch position alone and a volume alone do not count.
TEST(UsageCaption, LettersPerSource) {
  LogicRig r;
  ActionTableSet& logic = r.m->actions.logic;
  EXPECT_EQ(EventUsageCaption(logic, 5).text, "Funktion leer");
  logic.regSwitch.set(5, 3, 1, 400);  // a position without an action
  logic.audioVolume.set(5, 0, 0, 30);
  logic.dimmer.set(5, 0, 0, -1);      // negative dimmer planes do not count
  EXPECT_FALSE(EventUsageCaption(logic, 5).bold);
  logic.clockSelection.set(5, 1, 0, 1);
  logic.timer.set(5, 2, 0, 1);
  logic.dimmer.set(5, 0, 3, 4);  // speed alone counts
  EXPECT_EQ(EventUsageCaption(logic, 5).text, "Verwendet: DTU");
  logic.dezSwitch.set(5, 3, 0, 1);
  logic.regSwitch.set(5, 3, 0, 1);
  logic.functionModule.set(5, 0, 0, 1);
  logic.audio.set(5, 0, 0, 1);
  EXPECT_EQ(EventUsageCaption(logic, 5).text, "Verwendet: ODTFAU");
  EXPECT_TRUE(EventUsageCaption(logic, 5).bold);
  EXPECT_EQ(EventUsageCaption(logic, 4).text, "Funktion leer");

  // Only the tables present for function modules are filled, so event 447 shows no F; the events
  // reach index 447.
  ActionTableSet& fm = r.m->actions.functionModules;
  for (LinkTable* table : fm.tables())
    if (table->present()) table->set(447, 0, 0, 1);
  EXPECT_EQ(EventUsageCaption(fm, 447).text, "Verwendet: ODTAU");
}

// Cut and copy take a snapshot of every plane of the event. Paste replaces the target's links
// wholesale, so the timer link already on event 9 is gone afterwards.
TEST(EventLinkClipboard, CopyCutPasteAndDelete) {
  LogicRig r;
  ActionTableSet& t = r.m->actions.logic;
  EventLinkClipboard clip;
  EXPECT_FALSE(clip.pasteEnabled());
  t.regSwitch.set(0, 7, 0, 11);
  t.regSwitch.set(0, 7, 1, 250);  // position and tilt travel too
  t.regSwitch.set(0, 7, 2, 900);
  t.dimmer.set(0, 3, 2, 60);
  t.audioVolume.set(0, 2, 0, 40);
  t.functionModule.set(0, 63, 0, 2);
  t.clockSelection.set(0, 3, 0, 1);
  t.timer.set(9, 1, 0, 5);  // the target's former link is replaced, not merged

  clip.cut(t, 0);
  EXPECT_TRUE(clip.pasteEnabled());
  EXPECT_EQ(EventUsageCaption(t, 0).text, "Funktion leer");
  clip.paste(t, 9);
  EXPECT_EQ(t.regSwitch.get(9, 7, 1), 250);
  EXPECT_EQ(t.regSwitch.get(9, 7, 2), 900);
  EXPECT_EQ(t.dimmer.get(9, 3, 2), 60);
  EXPECT_EQ(t.audioVolume.get(9, 2), 40);
  EXPECT_EQ(t.functionModule.get(9, 63), 2);
  EXPECT_EQ(t.clockSelection.get(9, 3), 1);
  EXPECT_EQ(t.timer.get(9, 1), 0);
  clip.paste(t, 10);  // the snapshot stays for further pastes
  EXPECT_EQ(t.regSwitch.get(10, 7, 0), 11);

  // Copying an event without links still arms paste, and pasting it clears the target.
  clip.copy(t, 20);  // an event without links empties the target without a question
  clip.paste(t, 10);
  EXPECT_EQ(EventUsageCaption(t, 10).text, "Funktion leer");

  // Erasing asks first. Cancel keeps both the links and the clipboard; Yes clears the event and
  // also disarms paste.
  r.fakes.ui.expectBox(ansi("Alle Verknüpfungen dieser Funktion löschen?"), MsgResult::Cancel);
  EXPECT_FALSE(clip.erase(t, 9, r.fakes.ui));
  EXPECT_TRUE(clip.pasteEnabled());
  EXPECT_EQ(t.regSwitch.get(9, 7, 0), 11);
  r.fakes.ui.expectBox(ansi("Alle Verknüpfungen dieser Funktion löschen?"), MsgResult::Yes);
  EXPECT_TRUE(clip.erase(t, 9, r.fakes.ui));
  EXPECT_FALSE(clip.pasteEnabled());
  EXPECT_EQ(EventUsageCaption(t, 9).text, "Funktion leer");
  EXPECT_EQ(t.regSwitch.get(9, 7, 2), 0);
  EXPECT_EQ(r.fakes.ui.shown.back().title, ansi("Löschen"));
  EXPECT_EQ(r.fakes.ui.shown.back().defaultButton, 2);
  r.fakes.ui.verifyAllShown();
}

// Function-module events use the same clipboard over indices up to 447, with address outputs up to
// 511 and audio up to 31.
TEST(EventLinkClipboard, FunctionModuleEventsAcrossModules) {
  LogicRig r;
  ActionTableSet& t = r.m->actions.functionModules;
  EventLinkClipboard clip;
  t.dezSwitch.set(3, 511, 0, 2);
  t.audio.set(3, 31, 0, 7);
  clip.copy(t, 3);
  clip.paste(t, 447);
  EXPECT_EQ(t.dezSwitch.get(447, 511), 2);
  EXPECT_EQ(t.audio.get(447, 31), 7);
  EXPECT_EQ(t.dezSwitch.get(3, 511), 2);  // copying changes nothing
  clip.paste(t, 3);                       // pasting onto the copied event leaves it unchanged
  EXPECT_EQ(t.audio.get(3, 31), 7);
}

// Hours are accepted only as 00 or 01, minutes and seconds as 00 to 59, and only in the h-m-s
// order. Any other text, including the two "nicht" texts, reads as a zero time.
TEST(TimeEntry, FieldTextsBothWays) {
  struct Case {
    const char* text;
    SpinnerTime time;
  };
  const Case reads[] = {{"00h30m15s", {0, 30, 15}}, {"01h59m59s", {1, 59, 59}}, {"nicht warten", {}},
                        {"nicht wiederholen", {}},   {"02h00m00s", {}},          {"00h60m00s", {}},
                        {"", {}},                    {"xxhyymzz", {}},          {"00m10h05s", {}}};
  for (const Case& c : reads) EXPECT_EQ(ParseTimeField(c.text), c.time) << c.text;

  // For a zero time the text depends on the field: 0 and 2 give "nicht warten", 1 and 3 give
  // "nicht wiederholen". A non-zero time is always written as hhHmmMssS digits.
  EXPECT_EQ(TimeFieldText(0, {}), "nicht warten");
  EXPECT_EQ(TimeFieldText(2, {}), "nicht warten");
  EXPECT_EQ(TimeFieldText(1, {}), "nicht wiederholen");
  EXPECT_EQ(TimeFieldText(3, {}), "nicht wiederholen");
  EXPECT_EQ(TimeFieldText(0, {1, 5, 0}), "01h05m00s");
  EXPECT_EQ(TimeFieldText(3, {0, 0, 7}), "00h00m07s");
}

// The flags give F0 to F4 in order. Types 0 and 1 use only Trigger F0 and Clear F4, and only type
// 16 has select inputs.
TEST(FunctionModuleTypes, LayoutPerType) {
  struct Case {
    const char* stored;
    std::array<bool, 5> functions;
    const char* longPressLine;  // empty: no long press
    bool select;
  };
  const Case cases[] = {
      {"0", {true, false, false, false, true}, "", false},
      {"1", {true, false, false, false, true}, "Langdruck führt nach x Sekunden F0 aus", false},
      {"7", {true, true, false, false, true}, "Langdruck führt nach x Sekunden F4 aus", false},
      {"9", {true, true, true, true, true}, "", false},
      {"14", {true, true, true, true, true}, "Langdruck speichert nach x Sekunden aktuelle Funktion F0...F3", false},
      {"16", {true, true, true, true, true}, "Langdruck führt nach x Sekunden F4 aus", true},
  };
  for (const Case& c : cases) {
    const auto l = FunctionTypeLayoutOf(c.stored);
    ASSERT_TRUE(l) << c.stored;
    EXPECT_EQ(l->functions, c.functions) << c.stored;
    EXPECT_EQ(l->longPress, *c.longPressLine != 0) << c.stored;
    EXPECT_EQ(l->longPressLine, ansi(c.longPressLine)) << c.stored;
    EXPECT_EQ(l->select, c.select) << c.stored;
  }
  // Lookup is by exact stored text: a leading zero, an empty text or a type past 16 gives no
  // layout.
  for (const char* bad : {"17", "", "07", "x"}) EXPECT_FALSE(FunctionTypeLayoutOf(bad)) << bad;
}

TEST(FunctionModuleTypes, HelpTexts) {
  EXPECT_EQ(FunctionTypeHelpText(5),
            ansi("Typ 05\r\n«Trigger» löst abwechselnd Funktion F0 und F4 aus\r\n«Trigger-Taste» lange gedrückt "
                 "speichert Schalt- und Dimmzustände in F0\r\n«Clear» löst Funktion F4 aus\r\n\r\nAnwendung:\r\n"
                 "- Langer Tastendruck speichert aktuelle Einstellungen bis zum nächsten Senden\r\n  einer "
                 "Konfiguration zum Master\r\n- Wenn einzelner Switch-/Dimmer-Ausgang ändert, ist nächster «Trigger» "
                 "F0\r\n- «Enable-Eingänge» zum Freigeben von «Trigger»\r\n"));
  EXPECT_TRUE(FunctionTypeHelpText(16).ends_with(ansi("- «Select-Eingänge» zum Auswählen einer Funktion\r\n")));
  // A type past 16 has an empty help text.
  EXPECT_EQ(FunctionTypeHelpText(17), "");
}
