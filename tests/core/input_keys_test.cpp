// The key settings of the input editor: key selection and records, LED feedback sources and their search, the
// LED look, app properties, the key clipboard, key tests (against master-sim) and the temperature sensor.
#include <gtest/gtest.h>

#include "input_test_support.h"
#include "inputs/catalogue.h"
#include "inputs/deviceview/key_areas.h"
#include "inputs/keys/app_properties.h"
#include "inputs/keys/key_clipboard.h"
#include "inputs/keys/key_selection.h"
#include "inputs/keys/key_test.h"
#include "inputs/keys/led_feedback.h"
#include "inputs/keys/led_look.h"
#include "inputs/keys/temp_sensor.h"
#include "inputs/tree.h"
#include "master_test_support.h"
#include "model/model.h"
#include "model/new_project.h"
#include "platform/encoding.h"
#include "support/fake_ui.h"

using namespace zav;
using namespace zav::test;

namespace {

// The list's entries as "text|code".
std::vector<std::string> entries(const std::vector<LedFeedbackEntry>& list) {
  std::vector<std::string> out;
  for (const auto& e : list) out.push_back(e.text + "|" + std::to_string(e.value));
  return out;
}

void clearOutputNames(Model& m) {
  for (auto& t : m.actuators.switchOutputText) t.clear();
}

}  // namespace

// ---- Key selection ----

TEST(KeySelection, RecordNumbersAndEvents) {
  struct Case {
    int type, button, record;
  };
  for (const Case& c : {Case{45, 3, 1}, Case{118, 5, 2}, Case{72, 9, 4}, Case{72, 18, 2}, Case{94, 15, 7},
                        Case{76, 24, 0}, Case{29, 7, 7}, Case{65, 22, 22}}) {
    EXPECT_EQ(KeyRecordNumber(c.type, c.button), c.record) << c.type << " " << c.button;
  }
  auto m = newProject();
  // Events are the address times 4 plus the button, so address "12" and button 6 give 12*4 + 6 =
  // 54.
  const int s = place(*m, 2, 3, 40, "12", "4");
  EXPECT_EQ(*SlotKeyEvent(*m, s, 6), 54);
  // The last slot of the last combination: the keys of a device with more addresses lie beyond the tables.
  const int last = place(*m, 255, 15, 40, "255", "4");
  // With address 255, button 4 would give 255*4 + 4 = 1024. Both the record index and the event
  // must come back empty rather than clamped to a valid entry.
  EXPECT_FALSE(KeyRecordIndex(*m, last, 8));
  EXPECT_FALSE(SlotKeyEvent(*m, last, 4));  // event 1024

  FakeUi ui;
  // The expected box is registered before the call, so verifyAllShown can confirm that
  // RequireKeyEvent showed the address prompt and refused.
  m->inputs.slotAddress[s].clear();
  ui.expectBox(ansi("Bitte Adresse auswählen"));
  EXPECT_FALSE(RequireKeyEvent(*m, ui, s, 0));
  // An address that is not a number also yields no event, and no second box is expected for it.
  m->inputs.slotAddress[s] = "x";
  EXPECT_FALSE(SlotKeyEvent(*m, s, 0));
  ui.verifyAllShown();
}

TEST(KeySelection, PictureHitTestAtTheEdgesOfTheAreas) {
  struct Case {
    int type, x, y, key;
  };
  // Coordinates one unit apart (2099/2100/2101 for type 17, 2115/2116/2117 for types 5 and 57) pin
  // down which side of each area boundary belongs to a key and which gives kNoKey.
  for (const Case& c : {
           Case{17, 2100, 1000, kNoKey},  Case{17, 2099, 1000, 2},   Case{17, 2101, 3999, 3},
           Case{5, 1000, 2115, kNoKey},   Case{5, 1000, 2116, 3},    Case{29, 300, 500, kNoKey},
           Case{57, 2115, 2116, kNoKey},  Case{57, 2115, 2117, 3},   Case{57, 2116, 900, 2},
           Case{48, 3000, 800, 2},        Case{48, 1000, 2000, 1},   Case{40, 1300, 3400, kNoKey},
           Case{40, 2500, 3400, 2},       Case{65, 1686, 756, 0},    Case{65, 2544, 2544, 22},
           Case{71, 2001, 261, 10},       Case{71, 2200, 261, kNoKey}, Case{45, 2000, 2000, kNoKey},
           Case{75, 2000, 2000, kNoKey},  Case{92, 3000, 3000, 3},
       }) {
    EXPECT_EQ(PictureKeyAt(c.type, c.x, c.y), c.key) << c.type << " " << c.x << "," << c.y;
  }
}

TEST(KeySelection, ActionEditorTitleAndOutputText) {
  auto m = newProject();
  // Type 45 maps button 3 to record 1 (see the first table case). Combination 1, slot 2 puts the
  // slot's records at 128 + 2*8, hence index 145.
  const int s = place(*m, 1, 2, 45, "7");
  m->inputs.keyText[128 + 16 + 1] = "Bewegung";
  // The first two parts of the title are not set by this test; only the key text is.
  EXPECT_EQ(KeyActionEditorTitle(*m, s, 3), "Erdgeschoss // Korridor // Bewegung");
  // Re-placing the slot as type 72 and asking for button 17 reaches the same index 145, so the
  // title shows the new text.
  place(*m, 1, 2, 72, "7", "6");
  m->inputs.keyText[128 + 16 + 1] = "Eingang 2";
  EXPECT_EQ(KeyActionEditorTitle(*m, s, 17), "Erdgeschoss // Korridor // Eingang 2");

  auto& k = m->actions.keys;
  auto& a = m->actuators;
  const int e = 30;
  EXPECT_EQ(KeyEventOutputText(*m, e), "");
  // Both outputs get code 2. The assertions below show that only the first switched output (3)
  // decides, that a dimmer with a level outranks a timer, and that a named output outranks both.
  k.regSwitch.set(e, 3, 0, 2);
  k.regSwitch.set(e, 7, 0, 2);
  a.switchOutputText[7] = "Sieben";
  k.dimmer.set(e, 0, 0, 1);  // only dims up: not counted
  a.dimmerOutputText[0] = "Licht";
  m->functions.timerName[4] = "Treppe";
  k.timer.set(e, 4, 0, 1);
  a.switchOutputText[3].clear();
  EXPECT_EQ(KeyEventOutputText(*m, e), "Treppe");  // output 3 has no name: output 7 is not considered
  // A level of 40 in field 2 makes the dimmer count, and its name replaces the timer's.
  k.dimmer.set(e, 0, 2, 40);
  EXPECT_EQ(KeyEventOutputText(*m, e), "Licht");
  a.switchOutputText[3] = "Drei";
  EXPECT_EQ(KeyEventOutputText(*m, e), "Drei");
}

// ---- LED feedback sources ----

TEST(LedFeedbackList, EntriesTextsAndFilters) {
  auto m = newProject();
  clearOutputNames(*m);
  const auto all = BuildLedFeedbackList(*m, false, true);
  // 834 = 2 fixed entries + 512 switch outputs + 128 dimmer channels + 192 audio states.
  ASSERT_EQ(all.size(), 834u);
  EXPECT_EQ(entries(all)[0], "LED dauernd aus|640");
  EXPECT_EQ(entries(all)[1], "LED dauernd ein|641");
  EXPECT_EQ(entries(all)[2], "o00-0: |0");
  EXPECT_EQ(entries(all)[2 + 512], "d00-0: |512");
  // Worked index: 2 + 512 + 128 skips to the audio block, and 3*6 + 5 picks device 3, state 5. Its
  // code 665 equals its index.
  EXPECT_EQ(entries(all)[2 + 512 + 128 + 3 * 6 + 5], "A03-5: |665");
  // The second argument keeps only named entries, which leaves just the two fixed ones here. The
  // third argument set to false drops the 192 audio entries: 834 − 192 = 642.
  EXPECT_EQ(BuildLedFeedbackList(*m, true, true).size(), 2u);
  EXPECT_EQ(BuildLedFeedbackList(*m, false, false).size(), 642u);

  auto& a = m->actuators;
  // The technology string on module 7 marks its eight outputs, codes 7*8 = 56 to 63, as "Nicht
  // verwendbar!".
  a.switchModuleTechnology[7] = "05Motor 4 x 230 VAC G2";
  // The DEZ actuator at address 17 adds two entries, codes 834 + 17*2 = 868 and 869, after the
  // switch outputs. That shifts every later index by 2, hence 514 in the audio offsets below.
  a.dezActuatorTechnology[17] = "42Schaltaktor DEZ S/M";
  a.dezOutputText[34] = "Bad";
  a.upnpSlotLocation[4] = "Wohnen";
  a.dimmerOutputText[5] = "Essen";
  place(*m, 0, 1, 29, "17", "2", 3);
  const auto list = entries(BuildLedFeedbackList(*m, false, true));
  EXPECT_EQ(list[2 + 56], "o07-0: Nicht verwendbar!|56");
  EXPECT_EQ(list[2 + 63], "o07-7: Nicht verwendbar!|63");
  EXPECT_EQ(list[2 + 512], "i017-0: Bad|868");
  EXPECT_EQ(list[2 + 513], ansi("i017-1: Nicht verwendbar!|869"));
  EXPECT_EQ(list[2 + 514 + 128 + 4 * 6 + 2], "A04-2: Wohnen = Mute|668");
  EXPECT_EQ(list[2 + 514 + 128 + 4 * 6 + 3], ansi("A04-3: Wohnen = Hat Vorgänger|669"));
  // Order of the named list: the fixed entries, then DEZ, then dimmer code 517 (512 + 1*4 + 1,
  // d01-1), then all six states of audio device 4, named through its location.
  const auto named = entries(BuildLedFeedbackList(*m, true, true));
  const std::vector<std::string> wantNamed = {"LED dauernd aus|640",  "LED dauernd ein|641", "i017-0: Bad|868",
                                              "d01-1: Essen|517",     "A04-0: Wohnen = Online|666",
                                              "A04-1: Wohnen = Transport|667", "A04-2: Wohnen = Mute|668",
                                              ansi("A04-3: Wohnen = Hat Vorgänger|669"),
                                              "A04-4: Wohnen = Hat Nachfolger|670",
                                              ansi("A04-5: Wohnen = Lädt Favorit|671")};
  EXPECT_EQ(named, wantNamed);

  // Jumps: the lowest code of the range, else the first entry.
  const auto namedList = BuildLedFeedbackList(*m, true, true);
  // Naming channel 9 leaves 517 as the lowest dimmer code, so the RegDimmer jump still lands on
  // it. In the list without audio, the Audio jump falls back to entry 0, and an empty list gives
  // −1.
  a.dimmerOutputText[9] = "Neun";
  const auto withNine = BuildLedFeedbackList(*m, true, false);
  EXPECT_EQ(withNine[static_cast<std::size_t>(LedJumpEntry(withNine, LedJump::RegDimmer))].value, 517);
  EXPECT_EQ(LedJumpEntry(withNine, LedJump::Audio), 0);
  EXPECT_EQ(namedList[static_cast<std::size_t>(LedJumpEntry(namedList, LedJump::DezSwitch))].value, 868);
  EXPECT_EQ(LedJumpEntry({}, LedJump::RegSwitch), -1);
}

TEST(LedFeedbackSearch, FirstSourceAndTheExtraList) {
  auto m = newProject();
  auto& k = m->actions.keys;
  auto& a = m->actuators;
  // Output 21 is module 2, output 5 (2*8 + 5), listed as o02-5.
  a.switchOutputText[21] = "Licht";
  // o02-5 switched on and d00-1 dimmed to 40 %.
  k.regSwitch.set(10, 21, 0, 2);
  k.dimmer.set(10, 1, 2, 40);
  // Both sources are found and the result is the first one (21). The two fixed entries follow the
  // found ones.
  auto r = SearchLedFeedback(*m, 10);
  EXPECT_EQ(r.result, 21);
  EXPECT_EQ(r.found, 2);
  EXPECT_EQ(entries(r.entries),
            (std::vector<std::string>{"o02-5: Licht|21", "d00-1: |513", "LED dauernd aus|640", "LED dauernd ein|641"}));
  EXPECT_EQ(LedFeedbackSearchText(2), ansi("2 LED-Rückmeldungen gefunden"));

  // Output 1 of the actuator at address 12 and d03-0: the dimmer is stored, the actuator output listed first.
  k.dezSwitch.set(11, 25, 0, 4);
  k.dimmer.set(11, 12, 2, 100);
  r = SearchLedFeedback(*m, 11);
  EXPECT_EQ(r.result, 524);
  EXPECT_EQ(r.entries[0].value, 859);

  // "Mute ein/aus" to audio device 4; blind commands, old thermostat, dimming without level and timers are no
  // sources.
  k.audio.set(12, 4, 0, 9);
  k.regSwitch.set(12, 3, 0, 5);
  k.regSwitch.set(12, 4, 0, 7);
  k.dimmer.set(12, 2, 0, 1);
  k.timer.set(12, 0, 0, 1);
  r = SearchLedFeedback(*m, 12);
  EXPECT_EQ(r.result, 668);
  EXPECT_EQ(r.found, 1);
  // The double space appears because audio device 4 has no location name in this project.
  EXPECT_EQ(r.entries[0].text, "A04-2:  = Mute");
  // With exactly one source the search text is empty; the counts 2 and 0 do produce messages.
  EXPECT_EQ(LedFeedbackSearchText(1), "");

  // A timer alone is no source. The result falls back to 640 ("LED dauernd aus") and only the two
  // fixed entries are listed.
  k.timer.set(13, 0, 0, 1);
  r = SearchLedFeedback(*m, 13);
  EXPECT_EQ(r.result, 640);
  EXPECT_EQ(r.found, 0);
  EXPECT_EQ(r.entries.size(), 2u);
  EXPECT_EQ(LedFeedbackSearchText(0), ansi("Keine Funktion gefunden, die sich mit einer Tasten-LED verknüpfen lässt"));
}

// ---- LED look ----

TEST(LedLook, BarsCorrectionsAndColourChoice) {
  // Type 29 draws the off state as a 675-high bar in colour 0 and the on state as a 45-high bar in
  // the given colour.
  EXPECT_EQ(LedBarLook(29, 0, 0xFF0000).height, 675);
  EXPECT_EQ(LedBarLook(29, 0, 0xFF0000).colour, 0);
  EXPECT_EQ(LedBarLook(29, 1, 0xFF0000).height, 45);
  EXPECT_EQ(LedBarLook(29, 1, 0xFF0000).colour, 0xFF0000);
  // For type 114, state 15, the given 0xFF0000 comes back as 0xFF, while type 118 returns it
  // unchanged.
  EXPECT_EQ(LedBarLook(114, 15, 0xFF0000).colour, 0xFF);
  EXPECT_EQ(LedBarLook(118, 15, 0xFF0000).colour, 0xFF0000);

  const std::int32_t red = 204;
  // The red component of 204 is 204, and 204 + 51 reaches exactly 255, so a correction of 51
  // passes as it is.
  EXPECT_EQ(LimitRgbCorrection(RgbChannel::Red, ColourComponent(red, RgbChannel::Red), 51).value, 51);
  // 204 + 52 = 256 exceeds 255, so the correction is cut to 51 and the message names the maximum.
  const auto over = LimitRgbCorrection(RgbChannel::Red, 204, 52);
  EXPECT_EQ(over.value, 51);
  EXPECT_EQ(over.message, "Rot ist schon auf Maximalwert 255");
  // The green component of 204 is 0, so −1 would go below 0. It is cut to 0 and the message names
  // the minimum.
  const auto under = LimitRgbCorrection(RgbChannel::Green, ColourComponent(red, RgbChannel::Green), -1);
  EXPECT_EQ(under.value, 0);
  EXPECT_EQ(under.message, ansi("Grün ist schon auf Minimalwert 0"));
  EXPECT_EQ(LimitRgbCorrection(RgbChannel::Blue, 100, -250).message, "Blau ist schon auf Minimalwert 0");
  // Channels are written as red, green, blue, each followed by '&', with negatives kept. A channel
  // that does not parse reads as 0.
  EXPECT_EQ(FormatRgbText(51, 0, -3), "51&0&-3&");
  EXPECT_EQ(RgbTextChannel("51&0&-3&", RgbChannel::Blue), -3);
  EXPECT_EQ(RgbTextChannel("x&", RgbChannel::Red), 0);

  auto m = newProject();
  m->inputs.keyRgbTextOn[5] = "10&0&0&";
  // Choosing preset 7 for the on state copies the preset's value and number and resets the on
  // correction. The off colour number (2 in a new project) is untouched.
  ASSERT_TRUE(ChooseLedColour(*m, 5, LedState::On, 7));
  EXPECT_EQ(m->inputs.keyColourValueOn[5], m->inputs.ledPresetColour[7]);
  EXPECT_EQ(m->inputs.keyColourNumberOn[5], 7);
  EXPECT_EQ(m->inputs.keyRgbTextOn[5], "0&0&0&");
  EXPECT_EQ(m->inputs.keyColourNumberOff[5], 2);
  EXPECT_FALSE(ChooseLedColour(*m, 5, LedState::Off, 12));
  // The swatch number is shown one-based, and 0xFF0000 reads as R=0, B=255, so the low byte is
  // taken as red.
  EXPECT_EQ(ColourSwatchToolTip(7, 0xFF0000), "Farbnummer 8: R=0  G=0   B=255");
}

// ---- App properties ----

TEST(AppProperties, CaptionAndTheShownRecord) {
  // Address 12, button 6 gives event 12*4 + 6 = 54, and the caption shows the address one-based as
  // 13.
  EXPECT_EQ(AppPropertiesCaption(12, 6), ansi("Eigenschaften für: Adresse  13  Taste 3         (Touchpanel: GR36)         "
                                             "(Internes Ereignis: 54)"));
  EXPECT_NE(AppPropertiesCaption(20, 5).find("Adresse  21  Taste 2         (Touchpanel: GR55)"), std::string::npos);
  EXPECT_NE(AppPropertiesCaption(255, 3).find("GR63F"), std::string::npos);

  auto m = newProject();
  const auto list = BuildLedFeedbackList(*m, true, false);
  // feedbackEntry is an index into this app list, or −1 when the stored source is not in it.
  auto v = LoadAppProperties(*m, 85, list);
  EXPECT_EQ(v.visibility, 0);
  EXPECT_FALSE(v.keyKindEnabled);
  EXPECT_EQ(v.keyKind, 0);
  EXPECT_EQ(v.questionMode, 0);
  EXPECT_EQ(v.iconNumber, 0);
  EXPECT_FALSE(v.iconsShown);
  EXPECT_FALSE(v.confirmEnabled);
  EXPECT_EQ(v.feedbackEntry, 0);
  // Loading writes the text of the chosen feedback entry back into the record.
  EXPECT_EQ(m->inputs.appKeyPropertyRecord[85][kAppFeedbackText], "LED dauernd aus");
  EXPECT_EQ(v.answer1Ok + v.answer1Cancel + v.answer2Ok + v.answer2Cancel, "OKAbbrechenOKAbbrechen");

  auto& r = m->inputs.appKeyPropertyRecord[85];
  // An empty answer is displayed as "OK" while the stored field stays empty.
  r[kAppAnswer1Ok] = "";
  r[kAppConfirmFlag] = "1";
  // Question mode 2 enables only question 2 and leaves label 25 empty; mode 3 enables both
  // questions.
  r[kAppQuestionMode] = "2";
  r[kAppFeedbackSource] = "700";  // an audio state: not in the app list
  r[kAppFeedbackText] = "alt";
  v = LoadAppProperties(*m, 85, list);
  EXPECT_EQ(v.answer1Ok, "OK");
  EXPECT_EQ(r[kAppAnswer1Ok], "");
  EXPECT_FALSE(v.question1Enabled);
  EXPECT_TRUE(v.question2Enabled);
  EXPECT_EQ(v.label25, "");
  EXPECT_EQ(v.label26, ansi("Frage 2, wenn Rückmeldung ein ist"));
  EXPECT_EQ(v.feedbackEntry, -1);
  // A source missing from the list gives entry −1 and leaves the stored text as it was.
  EXPECT_EQ(r[kAppFeedbackText], "alt");
  r[kAppQuestionMode] = "3";
  v = LoadAppProperties(*m, 85, list);
  EXPECT_TRUE(v.question1Enabled && v.question2Enabled);
  EXPECT_EQ(v.label25, ansi("Frage 1, wenn Rückmeldung aus ist"));

  // "Als Szene zeigen" clears icon, feedback, confirmation and invert and keeps the rest.
  r[kAppIconFlag] = r[kAppFeedbackFlag] = r[kAppInvertFlag] = "1";
  r[kAppIconNumber] = "4";
  r[kAppQuestion1] = "Sicher?";
  r[kAppSceneFlag] = "1";
  v = LoadAppProperties(*m, 85, list);
  for (int f : {kAppIconFlag, kAppFeedbackFlag, kAppConfirmFlag, kAppInvertFlag}) EXPECT_EQ(r[f], "0");
  EXPECT_EQ(r[kAppIconNumber], "4");
  EXPECT_EQ(r[kAppQuestion1], "Sicher?");
  EXPECT_FALSE(v.sceneFree || v.feedbackEnabled || v.confirmEnabled || v.iconsShown);
  r[kAppSceneFlag] = "0";
  LoadAppProperties(*m, 85, list);
  EXPECT_EQ(r[kAppIconFlag], "0");

  EXPECT_EQ(AppAnswerNotice(kAppAnswer1Ok, "OK"),
            ansi("In der Web-App ist nur 'OK' möglich, weil der verwendete Browser den Antworttext vorgibt"));
  // "In der Web-App ist nur " has 23 characters, so the quoted answer starts at index 23.
  EXPECT_EQ(AppAnswerNotice(kAppAnswer2Cancel, "Abbrechen").find("'Abbrechen'"), 23u);
  // An empty answer, or a field that is not an answer, gives no notice.
  EXPECT_EQ(AppAnswerNotice(kAppAnswer1Ok, ""), "");
  EXPECT_EQ(AppAnswerNotice(kAppQuestion1, "OK"), "");
}

TEST(AppProperties, DerivedIconsAndFeedback) {
  auto m = newProject();
  auto& k = m->actions.keys;
  // Address 10 gives events 40 to 47 for keys 0 to 7. derive(key) passes event 40 + key and
  // returns that event's app record.
  const int s = place(*m, 0, 0, 29, "10", "2");
  const auto derive = [&](int key) {
    DeriveAppProperties(*m, 0, 0, key, 40 + key);
    return m->inputs.appKeyPropertyRecord[static_cast<std::size_t>(40 + key)];
  };
  // "Ein" on output 3 and action 5 on output 7: icon 0; action 5 alone on output 511: icon 7.
  k.regSwitch.set(40, 3, 0, 2);
  k.regSwitch.set(40, 7, 0, 5);
  auto r = derive(0);
  EXPECT_EQ(r[kAppVisibility], "3");
  EXPECT_EQ(r[kAppOtherText], "0");
  EXPECT_EQ(r[kAppIconFlag], "1");
  EXPECT_EQ(r[kAppIconNumber], "0");
  EXPECT_EQ(r[kAppIconName], "icon_feedback_20000");
  EXPECT_EQ(r[kAppFeedbackFlag], "1");  // LED always off: the first switched output
  EXPECT_EQ(r[kAppFeedbackSource], "3");
  k.regSwitch.set(41, 511, 0, 5);
  EXPECT_EQ(derive(1)[kAppIconNumber], "7");
  // Output 16 + 2 is module 2, output 2, in the same 8-per-module numbering.
  k.regSwitch.set(42, 16 + 2, 0, 12);  // G2 motor up
  EXPECT_EQ(derive(2)[kAppIconNumber], "5");
  k.dezSwitch.set(43, 9, 0, 13);
  EXPECT_EQ(derive(3)[kAppIconNumber], "7");

  // LED follows "LED dauernd aus"; the key dims channel 5 to 50 % and switches DEZ output 2 on: source 517.
  k.dimmer.set(44, 5, 2, 50);
  k.dezSwitch.set(44, 2, 0, 2);
  r = derive(4);
  // Dimmer channel 5 is code 512 + 5 = 517, chosen ahead of DEZ output 2.
  EXPECT_EQ(r[kAppFeedbackSource], "517");
  EXPECT_EQ(r[kAppIconNumber], "0");
  // An LED source of its own is taken; an audio state keeps the earlier feedback fields.
  m->inputs.keyLedSource[5] = 900;
  EXPECT_EQ(derive(5)[kAppFeedbackSource], "900");
  m->inputs.appKeyPropertyRecord[46][kAppFeedbackFlag] = "1";
  m->inputs.appKeyPropertyRecord[46][kAppFeedbackSource] = "123";
  m->inputs.keyLedSource[6] = 700;
  r = derive(6);
  EXPECT_EQ(r[kAppFeedbackSource], "123");
  EXPECT_EQ(r[kAppFeedbackFlag], "1");

  // Changing the slot type to 45 turns visibility to "0" on the next derive.
  m->inputs.slotDeviceType[s] = 45;
  EXPECT_EQ(derive(0)[kAppVisibility], "0");
}

TEST(AppProperties, DerivingTheWholeProject) {
  auto m = newProject();
  // Only combination 0, slot 0 (address 10, events 40 to 47 for records 0 to 7) and slot 2
  // (address 20, event 80 from record 0) are expected to be derived. Record 4 of slot 2, the slot
  // without address and the combination without area stay underived.
  place(*m, 0, 0, 29, "10", "2");
  place(*m, 0, 2, 21, "20", "1");
  place(*m, 1, 0, 21, "", "1");
  for (int k = 0; k < 8; ++k) m->inputs.keyText[k] = "T";
  m->inputs.keyText[16] = m->inputs.keyText[16 + 4] = "T";  // key record 4 of a one-address device
  m->inputs.keyText[128] = "T";                              // no address
  m->inputs.combinationArea[2] = "";
  place(*m, 2, 0, 21, "30", "1");
  m->inputs.keyText[256] = "T";  // a combination without area
  DeriveAllAppProperties(*m);
  // Every one of the 1024 app records is checked, so a derivation of any other event fails the
  // test.
  for (int e = 0; e < 1024; ++e) {
    const bool derived = (e >= 40 && e <= 47) || e == 80;
    EXPECT_EQ(m->inputs.appKeyPropertyRecord[e][kAppIconFlag], derived ? "1" : "0") << e;
  }
}

// ---- Key clipboard ----

TEST(KeyClipboard, CutPasteDeleteAndSharedRecords) {
  auto m = newProject();
  FakeUi ui;
  auto& in = m->inputs;
  auto& k = m->actions.keys;
  // Type 45 uses record 1 (keyText[1]) for button 3, and the event is 10*4 + 3 = 43.
  const int edge = place(*m, 0, 0, 45, "10");
  in.keyText[1] = "Bewegung";
  k.regSwitch.set(43, 5, 0, 2);
  in.appKeyPropertyRecord[43][kAppVisibility] = "3";
  KeyClipboard clip;
  EXPECT_FALSE(clip.pasteOffered());
  ASSERT_TRUE(clip.cut(*m, ui, edge, 3));
  EXPECT_EQ(clip.lastEvent(), 43);
  EXPECT_EQ(in.keyText[1], "Bewegung");  // shared with key button 2
  EXPECT_EQ(k.regSwitch.get(43, 5, 0), 0);
  EXPECT_EQ(in.appKeyPropertyRecord[43], DefaultAppKeyProperties());
  EXPECT_TRUE(clip.pasteOffered());
  // A cut alone offers Paste but not Swap.
  EXPECT_FALSE(clip.swapOffered());

  // A push-button key moved completely; its audio volumes stay behind.
  const int button = place(*m, 0, 1, 29, "20", "2");
  in.keyText[8 + 2] = "Licht";
  in.keyLedSource[8 + 2] = 21;
  in.keyRgbTextOn[8 + 2] = "5&0&0&";
  k.dimmer.set(82, 3, 3, 9);
  k.audioVolume.set(82, 1, 0, 50);
  // Cutting resets the LED source to 640 and the RGB text to "0&0&0&" and clears the dimmer
  // action, but leaves the volume at event 82.
  ASSERT_TRUE(clip.cut(*m, ui, button, 2));
  EXPECT_EQ(in.keyText[10], "");
  EXPECT_EQ(in.keyLedSource[10], 640);
  EXPECT_EQ(in.keyRgbTextOn[10], "0&0&0&");
  EXPECT_EQ(k.dimmer.get(82, 3, 3), 0);
  EXPECT_EQ(k.audioVolume.get(82, 1, 0), 50);

  // Paste onto key button 18 of an eight-input module: key record 2 and event address*4 + 18.
  const int module = place(*m, 1, 0, 72, "40", "6");
  k.audioVolume.set(178, 1, 0, 7);
  // Paste overwrites the volume 7 at event 178 with the 50 taken along by the cut. Afterwards
  // Paste is no longer offered, so a second paste fails.
  ASSERT_TRUE(clip.paste(*m, ui, module, 18));
  EXPECT_EQ(in.keyText[128 + 2], "Licht");
  EXPECT_EQ(in.keyRgbTextOn[128 + 2], "5&0&0&");
  EXPECT_EQ(k.dimmer.get(178, 3, 3), 9);
  EXPECT_EQ(k.audioVolume.get(178, 1, 0), 50);
  EXPECT_FALSE(clip.pasteOffered());
  EXPECT_FALSE(clip.paste(*m, ui, button, 2));

  // Remove clears the actions of event 178 but keeps the text of record 2.
  ASSERT_TRUE(clip.remove(*m, ui, module, 18));
  EXPECT_EQ(in.keyText[128 + 2], "Licht");  // shared record kept
  EXPECT_EQ(k.dimmer.get(178, 3, 3), 0);

  // Without address: the box, nothing changes.
  const int bare = place(*m, 1, 3, 29, "");
  in.keyText[128 + 24] = "Frei";
  ui.expectBox(ansi("Bitte Adresse auswählen"));
  EXPECT_FALSE(clip.remove(*m, ui, bare, 0));
  EXPECT_EQ(in.keyText[128 + 24], "Frei");
  ui.verifyAllShown();
}

TEST(KeyClipboard, CopySwapAndCutAfterCopy) {
  auto m = newProject();
  FakeUi ui;
  auto& in = m->inputs;
  auto& k = m->actions.keys;
  const int a = place(*m, 0, 0, 29, "10", "2");
  const int b = place(*m, 2, 5, 29, "50", "2");
  in.keyText[1] = "A";
  k.regSwitch.set(41, 1, 0, 2);
  in.appKeyPropertyRecord[41][kAppOtherText] = "appA";
  in.keyText[2 * 128 + 5 * 8 + 3] = "B";
  k.timer.set(203, 2, 0, 1);

  KeyClipboard clip;
  ASSERT_TRUE(clip.copy(*m, ui, a, 1));
  // Pasting a copied key back onto itself leaves text and actions unchanged.
  ASSERT_TRUE(clip.paste(*m, ui, a, 1));  // onto itself: unchanged
  EXPECT_EQ(in.keyText[1], "A");
  EXPECT_EQ(k.regSwitch.get(41, 1, 0), 2);

  ASSERT_TRUE(clip.copy(*m, ui, a, 1));
  // Swap exchanges text, actions and app record between key 1 of a (event 41) and key 3 of b
  // (event 50*4 + 3 = 203). Afterwards Swap is withdrawn.
  ASSERT_TRUE(clip.swap(*m, ui, b, 3));
  EXPECT_EQ(in.keyText[1], "B");
  EXPECT_EQ(k.timer.get(41, 2, 0), 1);
  EXPECT_EQ(k.regSwitch.get(41, 1, 0), 0);
  EXPECT_EQ(in.keyText[2 * 128 + 5 * 8 + 3], "A");
  EXPECT_EQ(in.appKeyPropertyRecord[203][kAppOtherText], "appA");
  EXPECT_EQ(k.regSwitch.get(203, 1, 0), 2);
  EXPECT_FALSE(clip.swapOffered());
  EXPECT_FALSE(clip.swap(*m, ui, b, 3));

  // Copy, then Cut of another key: Swap stays offered with the copied key as its source.
  ASSERT_TRUE(clip.copy(*m, ui, a, 1));     // source: key 1 of a ("B")
  ASSERT_TRUE(clip.cut(*m, ui, a, 2));      // clipboard: key 2 of a (empty)
  in.keyText[4] = "Vier";
  EXPECT_TRUE(clip.swapOffered());
  // Key 1 receives key 4's current text, and key 4 receives the cut key's empty content, not "B".
  ASSERT_TRUE(clip.swap(*m, ui, a, 4));
  EXPECT_EQ(in.keyText[1], "Vier");
  EXPECT_EQ(in.keyText[4], "");
}

// ---- Key tests ----

TEST(KeyTest, RequestBodyAndTarget) {
  // Address 12, button 6 goes to module 13, channel 2, the same one-based module as in the
  // caption.
  const KeyTestTarget t = KeyTestTargetOf(12, 6);
  EXPECT_EQ(t.module, 13);
  EXPECT_EQ(t.channel, 2);
  // Action 1 gives perform="set" with the module and channel indices, and every line ends in CRLF.
  EXPECT_EQ(BuildKeyTestSoap(13, 1, 2),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
            "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\" "
            "s:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\">\r\n"
            "<s:Body>\r\n"
            "<u:setState xmlns:u=\"urn:kelvaro-ch:service:zavnetRemote:1\" >\r\n"
            "<u:moduleList>\r\n"
            "<u:module class=\"masterInModule\" index=\"13\">\r\n"
            "<u:channel index=\"2\" perform=\"set\" />\r\n"
            "</u:module>\r\n"
            "</u:moduleList>\r\n"
            "</u:setState>\r\n"
            "</s:Body>\r\n"
            "</s:Envelope>\r\n");
  // Action 0 gives "clear" and action 2 gives "autoImpulse"; action 3 produces no channel element
  // at all.
  EXPECT_NE(BuildKeyTestSoap(1, 0, 0).find("perform=\"clear\""), std::string::npos);
  EXPECT_NE(BuildKeyTestSoap(1, 2, 0).find("perform=\"autoImpulse\""), std::string::npos);
  EXPECT_EQ(BuildKeyTestSoap(1, 3, 0).find("<u:channel"), std::string::npos);
}

TEST(KeyTest, PressReleaseAndRepliesAgainstTheMaster) {
  SimRunner master;
  SimSession s(master.port());
  std::string trace;
  // The trace collects the request and the reply of each command.
  ASSERT_TRUE(SendKeyTestCommand(s.session, 13, 1, 2, trace));
  EXPECT_EQ(master.sim().channelAttributes("masterInModule", 13, 2), "outState=\"on\"");
  // The set element must be the first channel element anywhere in the trace.
  EXPECT_EQ(trace.find("<u:channel index=\"2\" perform=\"set\" />"), trace.find("<u:channel"));
  EXPECT_NE(trace.find("HTTP/1.1 200"), std::string::npos);
  // The trace ends with the blank line that closes an HTTP header block.
  EXPECT_EQ(trace.substr(trace.size() - 4), "\r\n\r\n");
  ASSERT_TRUE(SendKeyTestCommand(s.session, 13, 0, 2, trace));
  EXPECT_EQ(master.sim().channelAttributes("masterInModule", 13, 2), "outState=\"off\"");
  ASSERT_TRUE(SendKeyTestCommand(s.session, 13, 2, 2, trace));
  EXPECT_NE(master.sim().requests().back().body.find("autoImpulse"), std::string::npos);

  // A module that master-sim reports as notFound makes the command fail with the hint box.
  master.sim().setModuleStatus("masterInModule", 40, "notFound");
  s.fakes.ui.expectBox("Dieser Eingang ist im Master nicht bekannt. Abhilfe: Tastentext/Funktion definieren");
  EXPECT_FALSE(SendKeyTestCommand(s.session, 40, 1, 0, trace));

  // An HTTP 500 reply fails the command, and the box shows the status line.
  master.sim().setFault(mastersim::Fault::Http500);
  s.fakes.ui.expectBox("Fehler: HTTP/1.1 500");
  EXPECT_FALSE(SendKeyTestCommand(s.session, 13, 1, 0, trace));
  s.fakes.ui.verifyAllShown();
}

// ---- Temperature sensor ----

TEST(TempSensor, ButtonLookThermometerAndConversion) {
  auto m = newProject();
  auto& f = m->functions;
  // Two slots share address 17, which thermostat 4 uses as its sensor address.
  const int s = place(*m, 0, 2, 29, "17");
  place(*m, 0, 5, 29, "17");
  f.thermostatSensorAddress[4] = "17";
  f.thermostatEnabled[4] = "1";
  f.thermostatName[4] = "Bad";
  // Both slots with address 17 count as having the sensor.
  EXPECT_TRUE(SlotHasThermostatSensor(*m, s));
  EXPECT_TRUE(SlotHasThermostatSensor(*m, 5));
  auto look = ShowTempsensorState(*m, 4);
  EXPECT_TRUE(look.linked);
  EXPECT_EQ(look.caption, "TH4: Bad");
  // With thermostat 4 disabled, showing its state unlinks it: it clears the sensor address and
  // text, so the slot no longer counts.
  f.thermostatEnabled[4] = "0";
  f.thermostatSensorText[4] = "Sensor";
  look = ShowTempsensorState(*m, 4);
  EXPECT_FALSE(look.linked);
  EXPECT_EQ(look.caption, "Temperatursensor verwenden\r\n(muss im Taster integriert sein)");
  EXPECT_EQ(f.thermostatSensorAddress[4], "");
  EXPECT_EQ(f.thermostatSensorText[4], "");
  EXPECT_FALSE(SlotHasThermostatSensor(*m, s));

  // Conversion of a thermostat device at address 20 whose first key drives outputs 3 and 40 with code 7.
  FakeUi ui;
  // Type 39 at address 20; its first key is event 20*4 = 80.
  const int pot = place(*m, 0, 0, 39, "20");
  // Thermostats 0 to 2 get sensor addresses "90" to "92", so thermostat 3 is the first free one.
  for (int t = 0; t < 3; ++t) f.thermostatSensorAddress[t] = "9" + std::to_string(t);
  auto& k = m->actions.keys;
  k.regSwitch.set(80, 3, 0, 7);
  k.regSwitch.set(80, 40, 0, 7);
  k.regSwitch.set(80, 40, 1, 500);
  k.regSwitch.set(80, 41, 0, 2);
  // The conversion returns thermostat 3, sets type 95 and sensor address "20", links outputs 3 and
  // 40 (code 7 in field 0) and clears that field. Field 1 and output 41 with code 2 stay.
  EXPECT_EQ(ConvertToVirtualThermostat(*m, ui, pot), 3);
  EXPECT_EQ(m->inputs.slotDeviceType[pot], 95);
  EXPECT_EQ(f.thermostatSensorAddress[3], "20");
  EXPECT_EQ(f.thermostatRegSwitchLink[6][3], 1);
  EXPECT_EQ(f.thermostatRegSwitchLink[6][40], 1);
  EXPECT_EQ(f.thermostatRegSwitchLink[6][41], 0);
  EXPECT_EQ(k.regSwitch.get(80, 40, 0), 0);
  EXPECT_EQ(k.regSwitch.get(80, 40, 1), 500);
  EXPECT_EQ(k.regSwitch.get(80, 41, 0), 2);

  // All thermostats taken, or no address: refused with a box, nothing changed.
  for (auto& a : f.thermostatSensorAddress) a = "1";
  const int other = place(*m, 0, 7, 39, "30");
  ui.expectBox("Alle 128 Thermostaten");
  EXPECT_EQ(ConvertToVirtualThermostat(*m, ui, other), -1);
  EXPECT_EQ(m->inputs.slotDeviceType[other], 39);
  m->inputs.slotAddress[other].clear();
  ui.expectBox("Ohne Zuweisung einer Adresse");
  EXPECT_EQ(ConvertToVirtualThermostat(*m, ui, other), -1);
  ui.verifyAllShown();
}
