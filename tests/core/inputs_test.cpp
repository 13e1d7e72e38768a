/*
 * Checks InputsData and its helpers: the new-project defaults of each table, resetting one app
 * property record, and tree keys for combinations that have none. It also covers
 * RebuildAddressTables, which derives a thermostat flag per address and an LED source per event
 * from the devices placed in slots, along with the colour and RGB text helpers and the camera
 * tables unpacked from legacy packed lines. Slots are indexed c*16+p and key records c*128+p*8, so
 * each combination has 16 slots of 8 key records. A device at address a with count n uses events
 * 4a to 4a+4n-1 and 4n key records starting at its slot's first.
 */
#include "model/inputs.h"

#include <gtest/gtest.h>

#include "model/model.h"
#include "model/new_project.h"
#include "support/new_project_model.h"

using namespace zav;

namespace {

// Places a device at position p of combination c.
void place(Model& m, int c, int p, std::int16_t type, const std::string& address, const std::string& count) {
  // Combination 3, position 5 is slot 53.
  const auto s = static_cast<std::size_t>(c * 16 + p);
  m.inputs.slotDeviceType[s] = type;
  m.inputs.slotAddress[s] = address;
  m.inputs.slotAddressCount[s] = count;
}

}  // namespace

TEST(InputsNewProject, DefaultsOfEveryTableFamily) {
  auto m = test::NewProjectModel();
  const InputsData& in = m->inputs;
  // The first and last of the 4096 slots: 256 combinations of 16.
  for (std::size_t s : {0u, 4095u}) {
    EXPECT_EQ(in.slotDeviceType[s], 80);
    EXPECT_EQ(in.slotAddress[s], "");
    EXPECT_EQ(in.slotRadioReceiver[s], 255);
    EXPECT_EQ(in.slotBlinkOnTime[s], 250);
    EXPECT_EQ(in.slotButtonGeneration[s], 0);
  }
  // The first and last of the 32768 key records.
  for (std::size_t k : {0u, 32767u}) {
    EXPECT_EQ(in.keyLedSource[k], 640);
    EXPECT_EQ(in.keyLedBrightnessOn[k], 15);
    EXPECT_EQ(in.keyColourValueOn[k], 16711680);
    EXPECT_EQ(in.keyColourValueOff[k], 16711680);
    EXPECT_EQ(in.keyRgbTextOff[k], "0&0&0&");
    EXPECT_EQ(in.keyColourNumberOn[k], 2);
  }
  EXPECT_EQ(in.eventLedSource[1023], 640);
  const std::array<std::int32_t, 12> presets = {204,      50176,    16711680, 16777215, 56575,    16711858,
                                                16711680, 16711680, 16711680, 16711680, 16711680, 16711680};
  // The same twelve values that section 28 writes for a new project.
  EXPECT_EQ(in.ledPresetColour, presets);
  EXPECT_EQ(in.buttonGenerationList[3], "03Taster-Generation G2 mit RGB-LED und eingebautem Schaltaktor");
  EXPECT_EQ(in.buttonGenerationList[4], "");
  EXPECT_EQ(in.inputButtonType[255], 5);
  EXPECT_EQ(in.pickedButtonType, 5);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(in.appCameraReserve[i], "");
    EXPECT_EQ(in.appCameraActive[i], "0");
    EXPECT_EQ(in.appCameraKeyText2[i], "0");
  }
  EXPECT_EQ(in.webAppCameraHost[7], "192.168.000.000");
  EXPECT_EQ(in.webAppCameraStreamLifetime[0], "120");
}

TEST(AppProperties, TheTwentyTwoDefaultsAndASingleReset) {
  const AppKeyProperties expected = {"0", "0", "0", "0",  "0", "0",  "0",         "",  "0",  "0",         "",
                                     "640", "0", "", "OK", "Abbrechen", "", "OK", "Abbrechen", "0", "", ""};
  auto m = test::NewProjectModel();
  // 22 values per record, checked at the first and last of the 1024 records.
  EXPECT_EQ(m->inputs.appKeyPropertyRecord[0], expected);
  EXPECT_EQ(m->inputs.appKeyPropertyRecord[1023], expected);

  for (auto& record : m->inputs.appKeyPropertyRecord) record[13] = "Wirklich?";
  // Resets record 37 only; its neighbours keep the changed value.
  SetAppPropertyDefaults(*m, 37);
  EXPECT_EQ(m->inputs.appKeyPropertyRecord[37], expected);
  EXPECT_EQ(m->inputs.appKeyPropertyRecord[36][13], "Wirklich?");
  EXPECT_EQ(m->inputs.appKeyPropertyRecord[38][13], "Wirklich?");
  // Index 1024 lies past the 1024 records and is ignored.
  SetAppPropertyDefaults(*m, 1024);  // outside the table: nothing happens
}

TEST(RebuildAddressTables, ThermostatFlagFallsOnTheAddressOfItsType) {
  struct Case {
    std::int16_t type;
    std::string address, count;
    int flagged;  // -1: none
  };
  const Case cases[] = {
      {39, "10", "1", 10},   // Thermo Pot: its own address
      {40, "10", "3", 12},   // Thermo Display: address + 2, not + 0 or + 1
      {78, "10", "3", 12},   // Touchpanel-Thermostat
      {41, "10", "1", -1},   // any other type
      {40, "255", "1", -1},  // address + 2 would lie beyond the table
  };
  // Each case starts from a new project so that only this slot's flag can appear, and the loop
  // checks all 256 addresses.
  for (const Case& c : cases) {
    auto m = test::NewProjectModel();
    place(*m, 0, 0, c.type, c.address, c.count);
    RebuildAddressTables(*m);
    for (int a = 0; a < 256; ++a)
      EXPECT_EQ(m->inputs.inputThermoFlag[static_cast<std::size_t>(a)], a == c.flagged ? 1 : 0)
          << "type " << c.type << " address " << a;
  }
}

TEST(RebuildAddressTables, FourAddressDeviceTakesSixteenKeyRecordsAndRemovalKeepsSources) {
  auto m = test::NewProjectModel();
  // first = 3*128 + 5*8 = 424.
  const int c = 3, p = 5, first = c * 128 + p * 8;
  // Gives key records 424..447 distinct sources 100..123, so each copy shows which record it came
  // from.
  for (int j = 0; j < 24; ++j) m->inputs.keyLedSource[static_cast<std::size_t>(first + j)] = static_cast<std::int16_t>(100 + j);
  place(*m, c, p, 39, "10", "4");
  RebuildAddressTables(*m);
  for (int e = 36; e < 60; ++e) {
    // Address 10 with count 4 covers events 40..55, copied from key records 424..439 (sources
    // 100..115); events 36..39 and 56..59 keep the default 640.
    const std::int16_t expected = (e >= 40 && e <= 55) ? static_cast<std::int16_t>(100 + e - 40) : 640;
    EXPECT_EQ(m->inputs.eventLedSource[static_cast<std::size_t>(e)], expected) << e;
  }
  EXPECT_EQ(m->inputs.inputThermoFlag[10], 1);

  // Emptying the slot clears the thermostat flag, but the event sources copied earlier stay.
  place(*m, c, p, 80, "", "");
  RebuildAddressTables(*m);
  EXPECT_EQ(m->inputs.inputThermoFlag[10], 0);
  EXPECT_EQ(m->inputs.eventLedSource[40], 100);
  EXPECT_EQ(m->inputs.eventLedSource[55], 115);
}

TEST(RebuildAddressTables, UnsoundSlotsArePassedOver) {
  const std::tuple<int, std::string, std::string> cases[] = {
      {0, "300", "1"},  // address beyond 255
      {0, "254", "4"},  // events beyond 1023
      {0, "abc", "1"},  // no number
      {0, "10", ""},    // no count
      {15, "10", "4"},  // key records beyond the combination
      {0, "-1", "1"},
  };
  for (const auto& [p, address, count] : cases) {
    auto m = test::NewProjectModel();
    // Any copy from the filled key records would turn some event source into 7 and show up in the
    // comparison below.
    m->inputs.keyLedSource.fill(7);
    place(*m, 1, p, 39, address, count);
    RebuildAddressTables(*m);
    EXPECT_EQ(m->inputs.eventLedSource, test::NewProjectModel()->inputs.eventLedSource) << address << "/" << count;
    EXPECT_EQ(m->inputs.inputThermoFlag, test::NewProjectModel()->inputs.inputThermoFlag) << address << "/" << count;
  }
  // Events need 4*address + 4*count ≤ 1024, and key records need 8*position + 4*count ≤ 128.
  // "252","4" reaches exactly 1024 and fits, while "253","4" needs 1028; position 15 with count 2
  // ends at 128, with count 3 at 132.
  EXPECT_TRUE(PlacedSlotAddress("252", "4", 8));
  EXPECT_TRUE(PlacedSlotAddress("10", "2", 15));
  EXPECT_FALSE(PlacedSlotAddress("253", "4", 0));
  EXPECT_FALSE(PlacedSlotAddress("10", "3", 15));
}

TEST(AssignCombinationTreeKeys, AreasABAGetRoomsByAreaAndKeepTheirRoomAsName) {
  auto m = test::NewProjectModel();
  InputsData& in = m->inputs;
  const char* areas[] = {"A", "B", "A"};
  for (std::size_t c = 0; c < 3; ++c) {
    in.combinationArea[c] = areas[c];
    in.combinationRoom[c] = "Zimmer " + std::to_string(c);
  }
  // Areas are numbered by first appearance, A as 1 and B as 2. Combinations of one area count up
  // within room 1, so record 2 becomes a1b1c2.
  AssignCombinationTreeKeys(*m);
  EXPECT_EQ(in.combinationTreeKey[0], "a1b1c1");
  EXPECT_EQ(in.combinationTreeKey[2], "a1b1c2");
  EXPECT_EQ(in.combinationTreeKey[1], "a2b1c1");
  // Each room text becomes "Raum" plus the area's zero-based number, and the old room text moves
  // to the name.
  EXPECT_EQ(in.combinationRoom[0], "Raum 0");
  EXPECT_EQ(in.combinationRoom[2], "Raum 0");
  EXPECT_EQ(in.combinationRoom[1], "Raum 1");
  for (std::size_t c = 0; c < 3; ++c) EXPECT_EQ(in.combinationName[c], "Zimmer " + std::to_string(c));
  // Record 3 has no area text and gets no key.
  EXPECT_EQ(in.combinationTreeKey[3], "");
}

TEST(AssignCombinationTreeKeys, CombinationsBehindAGapKeepEverything) {
  auto m = test::NewProjectModel();
  InputsData& in = m->inputs;
  in.combinationArea[0] = "A";
  in.combinationArea[2] = "A";
  in.combinationRoom[2] = "Kueche";
  in.combinationName[2] = "Tuer";
  in.combinationTreeKey[2] = "a9b9c9";
  // Record 1 has no area text, so the assignment stops there, and record 2 keeps its key, room and
  // name.
  AssignCombinationTreeKeys(*m);
  EXPECT_EQ(in.combinationTreeKey[0], "a1b1c1");
  EXPECT_EQ(in.combinationRoom[2], "Kueche");
  EXPECT_EQ(in.combinationName[2], "Tuer");
  EXPECT_EQ(in.combinationTreeKey[2], "a9b9c9");
}

TEST(Colours, ComponentsOfColourValues) {
  // Red is the lowest byte, green the next and blue the third: 50176 is 196*256, and 16711858 has
  // 255 in the third byte and 178 in the lowest.
  EXPECT_EQ(GetColorRed(204), 204);
  EXPECT_EQ(GetColorGreen(50176), 196);
  EXPECT_EQ(GetColorBlue(16711858), 255);
  EXPECT_EQ(GetColorRed(16711858), 178);
  // A system colour (top bit set) still gives the three low bytes.
  EXPECT_EQ(GetColorRed(-2147483643), 5);
  EXPECT_EQ(GetColorGreen(-2147483643), 0);
  EXPECT_EQ(GetColorBlue(-1), 255);
}

TEST(Colours, FieldsOfRgbTexts) {
  // Fields are separated by "&" and returned as text, negative values as they stand.
  EXPECT_EQ(GetRgbTextRed("0&0&0&"), "0");
  EXPECT_EQ(GetRgbTextRed("12&-5&0&"), "12");
  EXPECT_EQ(GetRgbTextGreen("12&-5&0&"), "-5");
  EXPECT_EQ(GetRgbTextBlue("12&-5&7&"), "7");
  // Fields a hand-edited text lacks count as 0.
  EXPECT_EQ(GetRgbTextBlue("12&-5&"), "0");
  EXPECT_EQ(GetRgbTextGreen("12"), "0");
  EXPECT_EQ(GetRgbTextRed(""), "0");
}

TEST(WebAppCameras, DefaultRoutineResetsOnlyItsRangeAndItsEventLinks) {
  auto m = test::NewProjectModel();
  // Every web camera field of every camera is set to "x", so entries left untouched stand out.
  for (auto field : WebAppCameraFields()) (m->inputs.*field).fill("x");
  auto& links = m->actions.cameras;
  for (int e : {39, 40, 47, 48}) {
    links.regSwitch.set(e, 511, 2, 1);
    links.audioVolume.set(e, 31, 0, 1);
  }
  // Resets camera 5 only: its fields get the defaults, its links at events 40 and 47 are cleared,
  // and those at 39 and 48 stay.
  SetWebAppCameraDefaults(*m, 5, 5);
  for (int e : {39, 40, 47, 48}) {
    const std::int16_t kept = (e == 39 || e == 48) ? 1 : 0;
    EXPECT_EQ(links.regSwitch.get(e, 511, 2), kept) << e;
    EXPECT_EQ(links.audioVolume.get(e, 31, 0), kept) << e;
  }
  const char* defaults[] = {"0", "---", "0", "192.168.000.000", "80", "---", "---", "120"};
  std::size_t f = 0;
  for (auto field : WebAppCameraFields()) {
    EXPECT_EQ((m->inputs.*field)[5], defaults[f++]);
    EXPECT_EQ((m->inputs.*field)[4], "x");
    EXPECT_EQ((m->inputs.*field)[6], "x");
  }
}

namespace {
// Joins the fields with numbered markers, two digits below 10: {"1","Tor"} gives "1@01#Tor@02#".
std::string pack(const std::vector<std::string>& fields) {
  std::string s;
  for (std::size_t k = 0; k < fields.size(); ++k) s += fields[k] + (k < 9 ? "@0" : "@") + std::to_string(k + 1) + "#";
  return s;
}
}  // namespace

TEST(CameraLines, EmptyMarksGiveTheNewProjectCameras) {
  auto m = test::NewProjectModel();
  // The legacy lines of a new project are empty, and unpacking them resets every camera field to
  // its new-project value.
  for (auto field : AppCameraFields()) (m->inputs.*field).fill("x");
  for (auto field : WebAppCameraFields()) (m->inputs.*field).fill("x");
  UnpackIpCameraLines(*m);
  UnpackWebAppCameraLines(*m);
  EXPECT_TRUE(m->inputs == test::NewProjectModel()->inputs);
}

TEST(CameraLines, PackedFieldsAreStoredInFieldOrder) {
  auto m = test::NewProjectModel();
  auto& lines = m->project.legacyGeneralLine;
  std::vector<std::string> web = {"1", "Tor", "1", "cam.local", "8080", "admin", "geheim", "50"};
  // Text after the last marker is ignored.
  lines[5] = pack(web) + "Rest";
  std::vector<std::string> app;
  for (int k = 1; k <= 14; ++k) app.push_back("f" + std::to_string(k));
  app[2] = "";  // an empty field between two markers
  lines[1] = pack(app);
  m->actions.cameras.regSwitch.set(9, 0, 0, 1);
  UnpackIpCameraLines(*m);
  UnpackWebAppCameraLines(*m);
  // Unpacking a camera from packed fields keeps its event links.
  EXPECT_EQ(m->actions.cameras.regSwitch.get(9, 0, 0), 1);  // a packed camera keeps its links
  std::size_t f = 0;
  for (auto field : WebAppCameraFields())
    if (field != &InputsData::webAppCameraStreamLifetime) {
      // The field order follows WebAppCameraFields, skipping the lifetime, which is checked below.
      EXPECT_EQ((m->inputs.*field)[1], web[f++]);
    }
  f = 0;
  for (auto field : AppCameraFields()) EXPECT_EQ((m->inputs.*field)[1], app[f++]);
  // The lifetime alone is taken as a file of the current format takes it: outside 120..3600 seconds, or no
  // number at all, it opens as 120.
  EXPECT_EQ(m->inputs.webAppCameraStreamLifetime[1], "120");
  EXPECT_EQ(m->inputs.appCameraActive[0], "0");
  for (const char* lifetime : {"3600", "abc", " 300"}) {
    web[7] = lifetime;
    lines[5] = pack(web);
    UnpackWebAppCameraLines(*m);
    // "3600" and " 300" are kept as written, while "abc" opens as 120.
    EXPECT_EQ(m->inputs.webAppCameraStreamLifetime[1], lifetime == std::string("abc") ? "120" : lifetime);
  }
}

TEST(CameraLines, AMissingMarkerStopsTheRoutineWherePacked) {
  auto m = test::NewProjectModel();
  for (auto field : AppCameraFields()) (m->inputs.*field).fill("alt");
  auto& lines = m->project.legacyGeneralLine;
  lines[1] = "Titel@01#Untertitel@02#10.0.0.1@03#";  // markers 4..14 missing
  lines[2] = "abc";
  lines[5] = pack({"1", "Tor", "1", "h", "80", "u", "p", "300"});
  UnpackIpCameraLines(*m);
  EXPECT_EQ(m->inputs.appCameraTitle[0], "");  // line 0 "X" came before the fault
  EXPECT_EQ(m->inputs.appCameraTitle[1], "Titel");
  EXPECT_EQ(m->inputs.appCameraIpAddress[1], "10.0.0.1");
  // Camera 1 keeps "alt" from its fourth field on, where marker 4 is missing.
  EXPECT_EQ(m->inputs.appCameraPort[1], "alt");
  // The routine stops at camera 1, so cameras 2 and 3 are not read at all.
  EXPECT_EQ(m->inputs.appCameraTitle[2], "alt");
  EXPECT_EQ(m->inputs.appCameraTitle[3], "alt");
  UnpackWebAppCameraLines(*m);
  // The web camera lines are read by their own routine and are unaffected by the app camera fault.
  EXPECT_EQ(m->inputs.webAppCameraTitle[1], "Tor");

  // "X " is no empty mark: without markers it stops the routine at that camera.
  auto n = test::NewProjectModel();
  n->inputs.webAppCameraTitle.fill("alt");
  n->project.legacyGeneralLine[4] = "X ";
  UnpackWebAppCameraLines(*n);
  // All eight cameras keep their titles, camera 0 included.
  for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(n->inputs.webAppCameraTitle[i], "alt") << i;
}

TEST(CameraLines, PackedFieldOfATag) {
  // Returns the text between the previous marker and "@0n#", counting from the start of the tag
  // for marker 1.
  EXPECT_EQ(PackedField("icon_feedback_20000@01#Lampe@02#", 1), "icon_feedback_20000");
  EXPECT_EQ(PackedField("icon_feedback_20000@01#Lampe@02#", 2), "Lampe");
  // Marker 3 is absent, so the result is nullopt.
  EXPECT_EQ(PackedField("icon_feedback_20000@01#Lampe@02#", 3), std::nullopt);
  EXPECT_EQ(PackedField("a@02#b@01#", 2), std::nullopt);  // marker 2 only before marker 1
}
