/*
 * Exercises the editing of input devices in their combinations: catalogue lookups, the placement
 * rules, moving, cut, copy, paste and deletion, generation changes, the address chooser, address
 * changes, and the editor session's radio-receiver sync and legacy import. Slots are indexed
 * combination × 16 + position and key records position × 8 + key, so combination 1 starts at slot
 * 16 and key record 128. Key events are numbered four per address and DEZ outputs two per address.
 * Every message box is announced on the fake UI with expectBox before the call that shows it, and
 * verifyAllShown checks that each one appeared. The recording helpers capture the output-link
 * operations and the report box used by deletions and generation changes.
 */
#include <gtest/gtest.h>

#include "input_test_support.h"
#include "support/fake_ui.h"
#include "support/new_project_model.h"
#include "inputs/catalogue.h"
#include "inputs/device_ops.h"
#include "inputs/deviceview/device_view.h"
#include "inputs/editor_session.h"
#include "inputs/tree.h"
#include "model/model.h"
#include "model/new_project.h"
#include "platform/encoding.h"

using namespace zav;
using namespace zav::test;

namespace {

// The event search's output operations, recorded.
struct RecordingLinks {
  // The report operation returns a text for an output without recording it. Moves and clears are
  // recorded as "move from>to" and "clear o", so tests can check which outputs were touched and in
  // what order.
  std::vector<std::string> calls;
  DezOutputLinks ops() {
    return {[this](Model&, int o) { return "report " + std::to_string(o); },
            [this](Model&, int from, int to) { calls.push_back("move " + std::to_string(from) + ">" + std::to_string(to)); },
            [this](Model&, int o) { calls.push_back("clear " + std::to_string(o)); }};
  }
};

// Keeps the last text shown and whether the box is still up; a deletion with a built-in actuator
// shows the box and then hides it.
struct RecordingBox : ReportBox {
  std::string text;
  bool visible = false;
  void show(const std::string& t) override {
    text = t;
    visible = true;
  }
  void hide() override { visible = false; }
};

}  // namespace

// A tag is the name, "@01#", the code and "@02#", and CatalogueTagCode reads the code back. Texts
// with umlauts go through ansi before they are compared.
TEST(Catalogue, NamesTagsAndGroups) {
  EXPECT_EQ(CatalogueTag(75), "Wetterstation@01#75@02#");
  EXPECT_EQ(CatalogueTagCode("Wetterstation@01#75@02#"), 75);
  EXPECT_EQ(CatalogueDisplayName(41), "Bewegungsmelder \"alt\", statisch");
  EXPECT_EQ(CatalogueDisplayName(89), ansi("Bewegungs-/Präsenzmelder EnOcean"));
  EXPECT_EQ(CataloguePage(118), 1);
  EXPECT_EQ(CataloguePage(93), 3);
  EXPECT_EQ(DeviceAddressCount(135), 2);
  EXPECT_EQ(PlacementAddressGroup(135), 1);
  EXPECT_EQ(DeviceAddressCount(75), 4);
}

struct PlaceCase {
  const char* name;
  int layout;
  int type, generation;
  const char* address;
  const char* count;
  int code;
  const char* refusal;  // nullptr: placed
};

class Placement : public ::testing::TestWithParam<PlaceCase> {};

// Position 0 of combination 0 gets the case's device first. A one-address device at 13 in
// combination 1 sits right after 12, so widening a device at 12 to two addresses collides with it.
TEST_P(Placement, RulesInOrder) {
  const auto& p = GetParam();
  test::FakeServices fs;
  auto m = newProject();
  m->inputs.combinationLayout[0] = static_cast<std::int16_t>(p.layout);
  place(*m, 0, 0, p.type, p.address, p.count, p.generation);
  place(*m, 1, 3, 5, "13", "1");  // a device at 13 blocks a widening at 12
  // The refusal box is announced before the call. On refusal the slot keeps its old type;
  // otherwise it takes the new code.
  if (p.refusal) fs.ui.expectBox(ansi(p.refusal));
  EXPECT_EQ(PlaceDevice(*m, fs.ui, 0, 0, p.code), p.refusal == nullptr);
  EXPECT_EQ(m->inputs.slotDeviceType[0], p.refusal ? p.type : p.code);
  fs.ui.verifyAllShown();
}

// Type 26 takes two addresses. From 12 it meets the device at 13, from 255 there is no next
// address, and from 14 it fits. The refusal text names the blocking address i013 and its site.
INSTANTIATE_TEST_SUITE_P(
    Cases, Placement,
    ::testing::Values(
        PlaceCase{"anyIntoSlotWithoutAddress", 0, 80, 0, "", "", 26, nullptr},
        PlaceCase{"weatherStation", 16, 80, 0, "", "", 75, "Bitte Wetterstation"},
        PlaceCase{"irSenderNeedsDiverse", 0, 80, 0, "", "", 65, "Kombination 'Diverse'"},
        PlaceCase{"irSenderInDiverse", 16, 80, 0, "", "", 65, nullptr},
        PlaceCase{"actuatorByNonButton", 0, 5, 3, "12", "1", 88, "Generation G2 mit Aktor"},
        PlaceCase{"actuatorByButton", 0, 5, 3, "12", "1", 129, nullptr},
        PlaceCase{"widenBlocked", 0, 5, 0, "12", "1", 26, "belegt durch:\r\n\r\ni013: Erdgeschoss // Korridor // K1"},
        PlaceCase{"widenAt255", 0, 5, 0, "255", "1", 26, "höchste mögliche Adresse"},
        PlaceCase{"widenFree", 0, 5, 0, "14", "1", 26, nullptr},
        PlaceCase{"newRangeWidensLikeTwo", 0, 5, 0, "12", "1", 137, "belegt durch:"},
        PlaceCase{"countDiffers", 0, 40, 0, "12", "4", 26, "nicht gleich viele Adressen"},
        PlaceCase{"emptyOverAddressed", 0, 5, 0, "12", "1", 80, "keine Adressen"},
        PlaceCase{"oneOverTwo", 0, 26, 0, "12", "2", 5, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// Type 40 needs 16 key records, two positions of 8. It fits from position 14 but not from 15, the
// last of the 16.
TEST(Placement, KeyRecordsMustStayInTheCombination) {
  test::FakeServices fs;
  auto m = newProject();
  m->inputs.combinationLayout[0] = 15;
  fs.ui.expectBox(ansi("keinen Platz"));
  EXPECT_FALSE(PlaceDevice(*m, fs.ui, 0, 15, 40));  // 16 key records from position 15
  EXPECT_TRUE(PlaceDevice(*m, fs.ui, 0, 14, 40));
}

// Preparing the view stores type 26's address count as "2" and gives generation 1 to the device
// placed without one. The current channel ends at the last position prepared.
TEST(DeviceView, StoresCountAndDefaultGeneration) {
  auto m = newProject();
  place(*m, 0, 2, 26, "", "");
  place(*m, 0, 3, 88, "", "", 2);
  PrepareDeviceView(*m, 0, 2);
  PrepareDeviceView(*m, 0, 3);
  EXPECT_EQ(m->inputs.slotAddressCount[2], "2");
  EXPECT_EQ(m->inputs.slotButtonGeneration[2], 1);
  EXPECT_EQ(m->inputs.slotButtonGeneration[3], 0);
  EXPECT_EQ(m->project.currentChannel, 3);
}

// A move carries the address, radio receiver and key records to the new position. The vacated slot
// shows type 80, receiver 255, LED source 640 and RGB text "0&0&0&".
TEST(MoveDevice, MovesIntoEmptySlotAndExchanges) {
  auto m = newProject();
  place(*m, 0, 2, 5, "7", "1");
  m->inputs.slotRadioReceiver[2] = 3;
  m->inputs.keyText[2 * 8 + 3] = "Licht";
  m->inputs.keyLedSource[2 * 8] = 12;
  ASSERT_TRUE(MoveDevice(*m, 0, 2, 0, 5));
  EXPECT_EQ(m->inputs.slotAddress[5], "7");
  EXPECT_EQ(m->inputs.slotRadioReceiver[5], 3);
  EXPECT_EQ(m->inputs.keyText[5 * 8 + 3], "Licht");
  EXPECT_EQ(m->inputs.slotDeviceType[2], 80);
  EXPECT_EQ(m->inputs.slotRadioReceiver[2], 255);
  EXPECT_EQ(m->inputs.keyLedSource[2 * 8], 640);
  EXPECT_EQ(m->inputs.keyRgbTextOn[2 * 8], "0&0&0&");

  // Exchange with a two-address device: each takes its own key records along.
  place(*m, 0, 0, 26, "20", "2");
  m->inputs.keyText[0 * 8 + 6] = "sechs";
  ASSERT_TRUE(MoveDevice(*m, 0, 0, 0, 5));
  EXPECT_EQ(m->inputs.slotAddress[0], "7");
  EXPECT_EQ(m->inputs.keyText[3], "Licht");
  EXPECT_EQ(m->inputs.slotAddress[5], "20");
  EXPECT_EQ(m->inputs.keyText[5 * 8 + 6], "sechs");

  // A six-address device moves 24 key records; it does not fit in position 15.
  place(*m, 1, 0, 72, "30", "6");
  m->inputs.keyText[128 + 23] = "last";
  ASSERT_TRUE(MoveDevice(*m, 1, 0, 1, 1));
  EXPECT_EQ(m->inputs.keyText[128 + 8 + 23], "last");
  EXPECT_FALSE(MoveDevice(*m, 1, 1, 1, 15));
  EXPECT_EQ(m->inputs.slotAddress[16 + 1], "30");
}

TEST(DeviceClipboard, CutPasteMovesAndCopyPasteDuplicatesUnderANewAddress) {
  test::FakeServices fs;
  auto m = newProject();
  DeviceClipboard clip;
  fs.ui.expectBox(ansi("Nichts auszuschneiden"));
  EXPECT_FALSE(CutOrCopyDevice(*m, fs.ui, clip, 0, 4, true));
  place(*m, 0, 4, 80, "", "0");
  fs.ui.expectBox(ansi("Nichts zu kopieren, kein Apparat"));
  EXPECT_FALSE(CutOrCopyDevice(*m, fs.ui, clip, 0, 4, false));

  place(*m, 0, 0, 26, "12", "2");
  m->inputs.slotRadioId[0] = "0102ABCD";
  m->inputs.slotRadioReceiver[0] = 2;
  m->actions.keys.regSwitch.set(49, 7, 0, 2);
  m->inputs.appKeyPropertyRecord[50][7] = "x";
  ASSERT_TRUE(CutOrCopyDevice(*m, fs.ui, clip, 0, 0, false));
  // Paste copies the source's current key records, so this text, changed after the copy, appears
  // in the pasted device.
  m->inputs.keyText[5] = "changed after copy";

  const auto chooser = [](Model& mm) { mm.project.dialogChosenAddress = "40"; };
  fs.ui.expectBox(ansi("Einfügen nicht möglich"));
  // Pasting onto the source's own position is refused, and the clipboard stays filled.
  EXPECT_EQ(PasteDevice(*m, fs.ui, clip, 0, 0, chooser), PasteOutcome::Refused);
  EXPECT_TRUE(clip.filled);
  fs.ui.expectBox(ansi("hat Adresse i12."));
  // The pasted copy gets address 40. Events follow the address: event 49 becomes 49 + 4 × (40 -
  // 12) = 161, app property record 50 becomes 162, and the source keeps its own event 49.
  EXPECT_EQ(PasteDevice(*m, fs.ui, clip, 1, 0, chooser), PasteOutcome::Pasted);
  EXPECT_FALSE(clip.filled);
  EXPECT_EQ(m->inputs.slotAddress[16], "40");
  // The copy gets no radio ID and receiver 255.
  EXPECT_EQ(m->inputs.slotRadioId[16], "");
  EXPECT_EQ(m->inputs.slotRadioReceiver[16], 255);
  EXPECT_EQ(m->inputs.keyText[128 + 5], "changed after copy");
  EXPECT_EQ(m->actions.keys.regSwitch.get(161, 7, 0), 2);
  EXPECT_EQ(m->actions.keys.regSwitch.get(49, 7, 0), 2);
  EXPECT_EQ(m->inputs.appKeyPropertyRecord[162][7], "x");

  // A copy left without a new address pastes nothing and empties the clipboard.
  ASSERT_TRUE(CutOrCopyDevice(*m, fs.ui, clip, 0, 0, false));
  fs.ui.expectBox(ansi("hat Adresse i12."));
  // When the chooser sets no address, nothing is pasted, slot 32 stays empty and the clipboard is
  // emptied.
  EXPECT_EQ(PasteDevice(*m, fs.ui, clip, 2, 0, [](Model&) {}), PasteOutcome::NoAddress);
  EXPECT_FALSE(clip.filled);
  EXPECT_EQ(m->inputs.slotDeviceType[32], 80);

  // Cut and paste into another combination moves it; IR senders need "Diverse".
  ASSERT_TRUE(CutOrCopyDevice(*m, fs.ui, clip, 0, 0, true));
  // A cut device keeps its address 12 with no address question, and its source slot is left empty.
  EXPECT_EQ(PasteDevice(*m, fs.ui, clip, 2, 1, chooser), PasteOutcome::Pasted);
  EXPECT_EQ(m->inputs.slotAddress[33], "12");
  EXPECT_EQ(m->inputs.slotDeviceType[0], 80);
  place(*m, 0, 1, 92, "60", "1");
  ASSERT_TRUE(CutOrCopyDevice(*m, fs.ui, clip, 0, 1, true));
  fs.ui.expectBox(ansi("Kombination 'Diverse'"));
  // The IR sender is refused outside a "Diverse" combination, and the clipboard stays filled.
  EXPECT_EQ(PasteDevice(*m, fs.ui, clip, 2, 2, chooser), PasteOutcome::Refused);
  EXPECT_TRUE(clip.filled);
  fs.ui.verifyAllShown();
}

TEST(DeleteDevice, ClearsSlotKeysActionsAndAppPropertiesAfterTheQuestion) {
  test::FakeServices fs;
  RecordingLinks links;
  RecordingBox box;
  auto m = newProject();
  DeviceClipboard clip{true, false, 1, 1};
  place(*m, 0, 0, 33, "", "0");
  // A device without an address is deleted without asking, and the filled clipboard is emptied.
  EXPECT_TRUE(DeleteDevice(*m, fs.services, clip, 0, 0, -1, links.ops(), box));  // no address: no question
  EXPECT_FALSE(clip.filled);

  place(*m, 0, 1, 26, "12", "2");
  m->inputs.keyText[8 + 7] = "x";
  // The device at 12 with two addresses owns events 48 to 55, four per address.
  m->actions.keys.dimmer.set(55, 3, 2, 9);
  m->actions.keys.dimmer.set(56, 3, 2, 9);  // the next device's event stays
  m->inputs.appKeyPropertyRecord[48][11] = "5";
  fs.ui.expectBox(ansi("entfernt den Apparat"), MsgResult::Cancel);
  // Cancel leaves the device and all its data in place.
  EXPECT_FALSE(DeleteDevice(*m, fs.services, clip, 0, 1, -1, links.ops(), box));
  EXPECT_EQ(m->inputs.slotAddress[1], "12");
  fs.ui.expectBox(ansi("entfernt den Apparat"), MsgResult::Yes);
  EXPECT_TRUE(DeleteDevice(*m, fs.services, clip, 0, 1, -1, links.ops(), box));
  EXPECT_EQ(m->inputs.slotDeviceType[1], 80);
  EXPECT_EQ(m->inputs.keyText[8 + 7], "");
  EXPECT_EQ(m->actions.keys.dimmer.get(55, 3, 2), 0);
  EXPECT_EQ(m->actions.keys.dimmer.get(56, 3, 2), 9);
  // The deleted device's app property record is reset to "640".
  EXPECT_EQ(m->inputs.appKeyPropertyRecord[48][11], "640");

  // With a built-in actuator: the report is shown and on the clipboard, the actuator goes.
  place(*m, 0, 2, 5, "17", "1", 3);
  fs.ui.expectBox(ansi("entfernt auch den Aktor"), MsgResult::Yes);
  EXPECT_TRUE(DeleteDevice(*m, fs.services, clip, 0, 2, -1, links.ops(), box));
  // The built-in actuator at address 17 has outputs 34 and 35. Each output's report joins the box
  // text, the same text goes to the clipboard, and both outputs are cleared in that order.
  EXPECT_EQ(box.text, "report 34\r\n\r\nreport 35");
  EXPECT_FALSE(box.visible);
  EXPECT_EQ(fs.clipboard.text(), box.text);
  EXPECT_EQ(links.calls, (std::vector<std::string>{"clear 34", "clear 35"}));
  EXPECT_EQ(m->actuators.dezActuatorTechnology[17], m->actuators.technologyList[40]);
  fs.ui.verifyAllShown();
}

TEST(Generation, ConversionsAskAndRemoveWhatTheNewGenerationCannotCarry) {
  test::FakeServices fs;
  RecordingLinks links;
  RecordingBox box;
  auto m = newProject();
  place(*m, 0, 0, 5, "", "1", 1);
  fs.ui.expectBox(ansi("Bitte Adresse"));
  // Without an address the change is refused with a box; once address 9 is set, changing to
  // generation 3 creates an actuator site at 9.
  EXPECT_EQ(ChangeButtonGeneration(*m, fs.services, 0, 2, -1, links.ops(), box), GenerationOutcome::NoAddress);

  place(*m, 0, 0, 5, "9", "1", 1);
  EXPECT_EQ(ChangeButtonGeneration(*m, fs.services, 0, 2, -1, links.ops(), box), GenerationOutcome::Stored);
  EXPECT_EQ(ChangeButtonGeneration(*m, fs.services, 0, 3, -1, links.ops(), box), GenerationOutcome::Stored);
  EXPECT_EQ(m->actuators.dezActuatorSite[9], "Erdgeschoss // Korridor // K0");
  // A stored address that is no input address carries no actuator: actuator 0 is left alone.
  place(*m, 0, 1, 5, "300", "1", 1);
  EXPECT_EQ(ChangeButtonGeneration(*m, fs.services, 1, 3, -1, links.ops(), box), GenerationOutcome::Stored);
  EXPECT_EQ(m->actuators.dezActuatorSite[0], "");

  // A thermostat uses the sensor at 9, weather functions 3 and 12 use the thermostat.
  auto& f = m->functions;
  f.thermostatEnabled[4] = "1";
  f.thermostatSensorAddress[4] = "9";
  f.thermostatSensorText[4] = "Thermo-Adresse i9: Erdgeschoss / Korridor / K0";
  f.thermostatName[4] = "Wohnen";
  f.weatherInsideSensor[3] = f.thermostatSensorText[4];
  f.weatherInsideSensor[12] = f.thermostatSensorText[4];
  f.weatherDescription[3] = "Sommer";
  m->inputs.keyColourNumberOn[3] = 7;

  fs.ui.expectBox(ansi("entfernt den Aktor"), MsgResult::Cancel);
  // Cancel declines and the generation stays 3. The question's default button is 2.
  EXPECT_EQ(ChangeButtonGeneration(*m, fs.services, 0, 0, 4, links.ops(), box), GenerationOutcome::Declined);
  EXPECT_EQ(m->inputs.slotButtonGeneration[0], 3);
  EXPECT_EQ(fs.ui.shown.back().defaultButton, 2);

  fs.ui.expectBox(ansi("ein allenfalls verwendeter Thermostat"), MsgResult::Yes);
  fs.ui.expectBox(ansi("Wetterfunktion 3: Sommer\r\nWetterfunktion 12: \r\n"));
  // After Yes a second box lists the weather functions that use the thermostat's sensor; function
  // 12 has an empty description. Colour number 7 becomes 2, the sensor address is cleared, outputs
  // 18 and 19 (9 × 2 and 9 × 2 + 1) are cleared, and the actuator site goes.
  EXPECT_EQ(ChangeButtonGeneration(*m, fs.services, 0, 0, 4, links.ops(), box), GenerationOutcome::Stored);
  EXPECT_EQ(m->inputs.slotButtonGeneration[0], 0);
  EXPECT_EQ(m->inputs.keyColourNumberOn[3], 2);
  EXPECT_EQ(f.thermostatSensorAddress[4], "");
  EXPECT_EQ(links.calls, (std::vector<std::string>{"clear 18", "clear 19"}));
  EXPECT_EQ(m->actuators.dezActuatorSite[9], "");
  fs.ui.verifyAllShown();
}

TEST(AddressChooser, LabelsAndPicks) {
  test::FakeServices fs;
  auto m = newProject();
  place(*m, 0, 0, 78, "100", "4");   // touch-panel thermostat: 100 and 101 free again
  place(*m, 0, 1, 40, "110", "4");   // thermo display: 111 free again
  place(*m, 0, 2, 5, "7", "1");
  place(*m, 0, 3, 72, "252", "6");   // a stored range past 255 is shown up to 255
  m->project.dialogCurrentAddress = "7";
  m->project.dialogAddressCount = "1";
  // Labels are indexed by address; the current address 7 gets its own colour and the caption
  // "address, then site".
  const auto labels = BuildAddressLabels(*m);
  EXPECT_TRUE(labels[7].occupied);
  EXPECT_EQ(labels[7].colour, kCurrentAddressColour);
  EXPECT_EQ(labels[7].caption, "7   Erdgeschoss - Korridor - K0");
  EXPECT_FALSE(labels[100].occupied);
  EXPECT_TRUE(labels[102].occupied);
  EXPECT_EQ(labels[102].width, 2100);
  EXPECT_FALSE(labels[111].occupied);
  EXPECT_TRUE(labels[255].occupied);
  EXPECT_FALSE(labels[8].occupied);

  fs.ui.expectBox(ansi("Überschneidet besetzte Adressen"));
  // Picking 7 is refused because it overlaps an occupied address, here the device's own.
  EXPECT_FALSE(PickAddress(*m, fs.ui, labels, 7));
  fs.ui.expectBox(ansi("Adresse 7 wirklich auf 8 ändern?"), MsgResult::No);
  EXPECT_FALSE(PickAddress(*m, fs.ui, labels, 8));
  fs.ui.expectBox(ansi("Adresse 7 wirklich auf 8 ändern?"), MsgResult::Yes);
  EXPECT_TRUE(PickAddress(*m, fs.ui, labels, 8));
  EXPECT_EQ(m->project.dialogChosenAddress, "8");

  m->project.dialogCurrentAddress.clear();
  m->project.dialogAddressCount = "6";
  fs.ui.expectBox(ansi("Überschreitet Adressbereich"));
  // With no current address and six addresses, 251 would reach 256, past 255, so it is refused.
  // 240 is accepted without a question.
  EXPECT_FALSE(PickAddress(*m, fs.ui, BuildAddressLabels(*m), 251));
  EXPECT_TRUE(PickAddress(*m, fs.ui, BuildAddressLabels(*m), 240));  // no question for a first address
  fs.ui.verifyAllShown();
}

TEST(AddressChange, RefusalsAndTheMoveOfLinksSensorAndActuator) {
  test::FakeServices fs;
  RecordingLinks links;
  auto m = newProject();
  fs.ui.expectBox(ansi("Ungültige Adressen-Anzahl"));
  // An empty slot has no valid address count, and a device without an address cannot be given a
  // new one.
  EXPECT_FALSE(PrepareAddressChange(*m, fs.ui, 0));
  place(*m, 0, 0, 33, "", "0");
  fs.ui.expectBox(ansi("Apparat ohne Adresse"));
  EXPECT_FALSE(PrepareAddressChange(*m, fs.ui, 0));

  place(*m, 0, 1, 26, "10", "2", 3);
  for (int e = 40; e < 48; ++e) m->actions.keys.timer.set(e, 1, 0, static_cast<std::int16_t>(e));
  m->actions.keys.audioVolume.set(47, 31, 0, 77);
  m->actuators.dezActuatorSite[10] = "site";
  auto& f = m->functions;
  f.thermostatEnabled[2] = "1";
  f.thermostatSensorAddress[2] = "10";
  f.thermostatSensorText[2] = "Thermo-Adresse i10: A / B / C";
  f.weatherInsideSensor[5] = "Thermo-Adresse i10: A / B / C";
  f.weatherInsideSensor[6] = "Thermo-Adresse i11: X";
  ASSERT_TRUE(PrepareAddressChange(*m, fs.ui, 1));
  m->project.dialogChosenAddress = "40";
  // Moving from 10 to 40 shifts events 40 to 47 to 160 to 167 and clears the old ones. The "i10"
  // texts of the thermostat and of the matching weather function become "i40", and other texts are
  // left alone. The actuator site moves, and outputs 20 and 21 move to 80 and 81.
  ApplyAddressChange(*m, 1, links.ops());
  EXPECT_EQ(m->inputs.slotAddress[1], "40");
  for (int e = 0; e < 8; ++e) {
    EXPECT_EQ(m->actions.keys.timer.get(160 + e, 1), 40 + e);
    EXPECT_EQ(m->actions.keys.timer.get(40 + e, 1), 0);
  }
  EXPECT_EQ(m->actions.keys.audioVolume.get(167, 31), 77);
  EXPECT_EQ(f.thermostatSensorAddress[2], "40");
  EXPECT_EQ(f.thermostatSensorText[2], "Thermo-Adresse i40: A / B / C");
  EXPECT_EQ(f.weatherInsideSensor[5], "Thermo-Adresse i40: A / B / C");
  EXPECT_EQ(f.weatherInsideSensor[6], "Thermo-Adresse i11: X");
  EXPECT_EQ(m->actuators.dezActuatorSite[40], "site");
  EXPECT_EQ(m->actuators.dezActuatorSite[10], "");
  EXPECT_EQ(links.calls, (std::vector<std::string>{"move 20>80", "move 21>81"}));

  // A touch-panel thermostat moved down by two over its own range keeps every link of its 16 events.
  place(*m, 0, 2, 78, "100", "4");
  for (int e = 400; e < 416; ++e) m->actions.keys.clockSelection.set(e, 2, 0, static_cast<std::int16_t>(e));
  ASSERT_TRUE(PrepareAddressChange(*m, fs.ui, 2));
  m->project.dialogChosenAddress = "98";
  ApplyAddressChange(*m, 2, links.ops());
  for (int e = 0; e < 16; ++e) EXPECT_EQ(m->actions.keys.clockSelection.get(392 + e, 2), 400 + e);
  EXPECT_EQ(m->actions.keys.clockSelection.get(408, 2), 0);
  fs.ui.verifyAllShown();
}

// Each changed assignment flags both its old and its new receiver, and an address change flags the
// slot's receiver. Slot 0 flags 2 and 5, slot 1 flags 3, slot 2 flags 6 and slot 3 flags 7, while
// slot 4 has no receiver and flags none.
TEST(EditorSession, RadioReceiversFlaggedByChange) {
  auto m = newProject();
  auto& in = m->inputs;
  in.slotRadioReceiver[0] = 2;  // moved to 5
  in.slotRadioReceiver[1] = 255;  // newly assigned to 3
  in.slotRadioReceiver[2] = 6;  // assignment removed
  in.slotRadioReceiver[3] = 7;  // address changed
  in.slotAddress[3] = "4";
  const auto snap = TakeRadioSnapshot(*m);
  in.slotRadioReceiver[0] = 5;
  in.slotRadioReceiver[1] = 3;
  in.slotRadioReceiver[2] = 255;
  in.slotAddress[3] = "5";
  in.slotAddress[4] = "9";  // no receiver: flags nothing
  SyncAirReceivers(*m, snap);
  std::vector<int> flagged;
  for (int r = 0; r < 16; ++r) {
    if (in.radioReceiverChanged[r]) flagged.push_back(r);
  }
  EXPECT_EQ(flagged, (std::vector<int>{2, 3, 5, 6, 7}));

  in.appKeyPropertyRecord[9][19].clear();
  // Preparing the editor model fills the empty app key property with "0".
  PrepareInputEditorModel(*m);
  EXPECT_EQ(in.appKeyPropertyRecord[9][19], "0");
}

TEST(EditorSession, ImportOfTheOldInputModel) {
  test::FakeServices fs;
  auto m = makeModel();
  NewProject(*m);
  fs.ui.expectBox(ansi("Import nicht zulässig, wenn schon Kombinationen"));
  // The import is refused here, before combination 0 is marked used, and refused again once it has
  // run.
  EXPECT_FALSE(ImportLegacyInputs(*m, fs.ui));  // no first combination yet

  m->inputs.combinationUsed[0] = 1;
  m->inputs.combinationTreeKey[0] = "a1b1c1";
  m->inputs.combinationArea[0] = "Neuer Bereich";
  auto& in = m->inputs;
  in.legacyInputText[10] = "Eingang";
  // Input 10 takes two addresses, so input 11 is consumed. Legacy key records come four per input:
  // 40 to 47 map to key records 0 to 7, so legacy key 47 becomes keyText[7] and LED source 41
  // becomes keyLedSource[1].
  in.inputButtonType[10] = 24;  // two addresses: 11 is consumed
  in.legacyInputText[11] = "skipped";
  in.legacyKeyText[47] = "acht";
  in.eventLedSource[41] = 12;
  in.legacyInputText[20] = "@diThermo";
  in.inputButtonType[20] = 0;
  in.legacyInputText[30] = "@zaModul";
  in.legacyKeyText[120 + 16] = "za text";
  in.legacyInputText[254] = "@prEnde";  // six addresses from 254: cut at 255
  ASSERT_TRUE(ImportLegacyInputs(*m, fs.ui));
  // Each imported input opens its own combination at slot 16 × n. Combination 0 gets room "Raum
  // 0", name "i010: Eingang" and layout 16, and the next one gets tree key a1b1c2.
  EXPECT_EQ(in.combinationRoom[0], "Raum 0");
  EXPECT_EQ(in.combinationName[0], "i010: Eingang");
  EXPECT_EQ(in.combinationTreeKey[1], "a1b1c2");
  EXPECT_EQ(in.combinationLayout[0], 16);
  EXPECT_EQ(in.slotAddressCount[0], "2");
  EXPECT_EQ(in.slotDeviceType[0], 48);
  EXPECT_EQ(in.keyText[7], "acht");
  EXPECT_EQ(in.keyLedSource[1], 12);
  EXPECT_EQ(in.slotDeviceType[16], 40);
  EXPECT_EQ(in.slotAddressCount[16], "4");
  EXPECT_EQ(in.combinationName[1], "i020: @diThermo");
  EXPECT_EQ(in.slotDeviceType[32], 76);
  EXPECT_EQ(in.keyText[256], "za text");
  // The device imported at 254 is cut to two addresses, 254 and 255, which gives four combinations
  // from inputs 10, 20, 30 and 254.
  EXPECT_EQ(in.slotAddressCount[48], "2");
  EXPECT_EQ(UsedCombinationCount(*m), 4);

  fs.ui.expectBox(ansi("Import nicht zulässig, wenn schon Kombinationen"));
  EXPECT_FALSE(ImportLegacyInputs(*m, fs.ui));
  fs.ui.verifyAllShown();
}

TEST(AddressChange, BuiltInActuatorOutputsFollowThroughTheEventSearch) {
  test::FakeServices fs;
  auto m = newProject();
  place(*m, 0, 0, 5, "12", "1", 3);
  m->actuators.dezOutputText[24] = "Licht";
  m->actions.timers.dezSwitch.set(3, 25, 0, 2);
  ASSERT_TRUE(PrepareAddressChange(*m, fs.ui, 0));
  m->project.dialogChosenAddress = "20";
  // The built-in actuator's outputs move from 24 and 25 (address 12) to 40 and 41 (address 20).
  // The event search carries the output text and the timer link along, and the technology entry at
  // 12 is reset.
  ApplyAddressChange(*m, 0, EventSearchDezOutputLinks());
  EXPECT_EQ(m->actuators.dezOutputText[40], "Licht");
  EXPECT_EQ(m->actuators.dezOutputText[24], "");
  EXPECT_EQ(m->actions.timers.dezSwitch.get(3, 41, 0), 2);
  EXPECT_EQ(m->actions.timers.dezSwitch.get(3, 25, 0), 0);
  EXPECT_EQ(m->actuators.dezActuatorTechnology[12], m->actuators.technologyList[40]);
}
