// The web-app descriptor built from small installations: the bare document, the global parts, and the
// areas with rooms, buttons, sliders, blinds, thermostats and cameras.
#include <gtest/gtest.h>
#include <libxml/parser.h>

#include <set>

#include "app/webapp_descriptor.h"
#include "app_test_support.h"
#include "model/new_project.h"
#include "platform/encoding.h"
#include "support/fake_guid.h"
#include "support/expected_text.h"

using namespace zav;
using namespace zav::test;

namespace {

// Parses the document with libxml2 and reports only whether a tree came back; XML_PARSE_NONET
// keeps the parser off the network, and the two quiet flags stop libxml2 from printing diagnostics
// for the documents that are meant to fail.
bool wellFormed(const std::string& doc) {
  // The builder starts every document with the three bytes EF BB BF, as the bare document below
  // shows; they are cut off so that the parser sees the XML declaration first.
  const std::string body = doc.substr(3);  // after the byte-order mark
  // "webapp.xml" serves only as the document's URL for messages; the null encoding lets libxml2
  // take UTF-8 from the declaration.
  xmlDocPtr d = xmlReadMemory(body.data(), static_cast<int>(body.size()), "webapp.xml", nullptr,
                              XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (!d) return false;
  // The tree is only needed to prove that the parse succeeded, so it is freed at once.
  xmlFreeDoc(d);
  return true;
}

// Each test starts from a new project, edits the input, actuator and function tables, then calls
// build() once; `guids` and `trace` record what that build drew and reported.
class WebAppDescriptorTest : public ::testing::Test {
 protected:
  // NewProject fills the fresh model with a new project's defaults, so a test sets only the cells
  // that matter to it.
  WebAppDescriptorTest() : m(makeModel()) { NewProject(*m); }

  // Uses the fixture's counting GUID source, so a test can compare guids.drawn with the ids found
  // in the document.
  std::string build() {
    DescriptorProgress progress;
    // The progress texts are appended rather than replaced, so `trace` holds every phase of the
    // build in order.
    progress.append = [this](std::string_view t) { trace += t; };
    return BuildWebAppDescriptor(*m, guids, progress);
  }
  // Combination c in the tree with a push-button of `count` addresses at `address` in slot 0.
  void combination(int c, const char* area, const char* room, const char* key, const char* address = "11",
                   const char* count = "2") {
    // Each combination owns 16 slots, with its slot 0 at c * 16: combination 1 starts at slot 16,
    // which the camera test below overwrites.
    InputsData& in = m->inputs;
    const auto i = static_cast<std::size_t>(c);
    // ansi() turns the UTF-8 literal into the model's Windows-1252 text; the builder writes it
    // back as UTF-8, as "K\xC3\xBC" "che" in the expected room title shows.
    in.combinationArea[i] = ansi(area);
    in.combinationRoom[i] = ansi(room);
    in.combinationTreeKey[i] = key;
    // Device type 1 makes slot 0 the push-button; other tests overwrite this cell with other
    // device types.
    in.slotDeviceType[i * 16] = 1;
    // Address and count are kept as strings, as the model stores them; the defaults "11" and "2"
    // give the masterInModule moduleIndex="11" in the expected assignments.
    in.slotAddress[i * 16] = address;
    in.slotAddressCount[i * 16] = count;
  }
  // Returns a reference, so tests can write single fields of an event's record in place after
  // key() has filled the common ones.
  AppKeyProperties& rec(int event) { return m->inputs.appKeyPropertyRecord[static_cast<std::size_t>(event)]; }
  // A key shown everywhere, of the kind ("0" normal, "1" global, "2" both) and scene flag.
  void key(int keyIndex, int event, const char* text, const char* kind, const char* scene = "0") {
    // The key text and the event record are indexed separately; each caller passes the pair that
    // belongs together.
    m->inputs.keyText[static_cast<std::size_t>(keyIndex)] = ansi(text);
    // Field 0 set to "3" makes the key shown everywhere; ButtonFieldEdgeValues overwrites it with
    // "1" to test the phone-only case.
    rec(event)[0] = "3";
    rec(event)[1] = kind;
    rec(event)[6] = scene;
  }

  // Created by makeModel() in the constructor and shared by every helper of the fixture.
  std::unique_ptr<Model> m;
  // Each drawn id is distinct, and `drawn` counts them, so a test can check that no control id is
  // reused.
  CountingGuids guids;
  std::string trace;
};

TEST_F(WebAppDescriptorTest, EmptyInstallationGivesTheBareDocument) {
  // The ampersand and the umlaut test both escaping (&amp;) and the conversion to UTF-8 (\xC3\xBC)
  // in the title.
  m->inputs.installationTitle = ansi("Haus & Hof über");
  const std::string doc = build();
  EXPECT_EQ(doc, test::crlfLines({"\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>",
                        "<webappDescriptor xmlns=\"urn:kelvaro-ch:webappDescriptor-1-0\">",
                        "<view type=\"home\">",
                        "<title>Haus &amp; Hof \xC3\xBC" "ber</title>",
                        "  <section type=\"areas\">",
                        "<!-- Normale Tasten ab hier +++++++++++++++++++++++++++++ -->",
                        "<!-- Normale Tasten bis hier +++++++++++++++++++++++++++++ -->",
                        "",
                        "    <title>Bereiche</title>",
                        "  </section>",
                        "</view>",
                        "<view type=\"weather\" id=\"AD8819BF-0BB3-B14F-9768-259B0DAE872E\">",
                        "</view>",
                        "</webappDescriptor>"}));
  // The weather view's id is fixed in the output, so a document without controls draws no GUID at
  // all.
  EXPECT_EQ(guids.drawn, 0);
  // Each phase name is followed by a blank and CR LF; after the last phase come an empty line and
  // "OK".
  EXPECT_EQ(trace,
            "Vorbereiten \r\nReihenfolge ermitteln \r\nUhr-Tasten \r\nGlobale Tasten \r\nThermostaten \r\n"
            "Globale Szenen \r\nNormale Tasten und Kameras \r\n\r\nOK\r\n");
}

// A key of kind "2" is expected twice: as a global button with the subtitle "Globale Taste" and as
// a button in the room, while its dimmer and blind links add a slider and a blind to the same
// room.
TEST_F(WebAppDescriptorTest, KeyOfBothKindsIsAGlobalButtonAndARoomButtonWithSliderAndBlind) {
  combination(0, "EG--Erdgeschoss", "Küche", "a1b1c1");
  // The "--" in the combination name becomes " - " in the section title ("Bei Tür - links"), while
  // the area's "--" is kept in the slider and blind subtitles.
  m->inputs.combinationName[0] = ansi("Bei Tür--links");
  key(0, 44, "Licht", "2");
  AppKeyProperties& r = rec(44);
  r[3] = "1";
  r[9] = "icon_feedback_20000";
  r[19] = "0";
  r[4] = "1";
  r[11] = "13";
  r[5] = "1";
  r[12] = "3";
  r[13] = "Wirklich?";
  // A global scene key: it turns up in the global part with icon states "4" and an input
  // assignment at moduleIndex 12, channelIndex 1.
  key(5, 49, "Szene", "1", "1");
  m->actions.keys.dimmer.set(44, 5, 2, 50);
  m->actions.keys.regSwitch.set(44, 17, 0, 12);  // up: a blind
  m->actions.keys.regSwitch.set(44, 18, 0, 17);  // up/stop: no blind
  m->actuators.dimmerOutputText[5] = "Dimmer 5";
  m->actuators.switchOutputText[17] = "Rollo";
  const std::string doc = build();
  // ASSERT rather than EXPECT, so that the text searches below run only on a document that parses.
  ASSERT_TRUE(wellFormed(doc));
  // WithoutIds writes every id as "ID", so the expected blocks do not depend on the order in which
  // GUIDs are drawn.
  const std::string plain = WithoutIds(doc);

  // In the global copy the input assignment has no channelClass attribute, while the room copy
  // below has one; both carry the same feedback assignment.
  EXPECT_NE(plain.find(test::crlfLines({
                "          <control type=\"button\" id=\"ID\">",
                "            <title>Licht</title>",
                "            <subtitle>Globale Taste</subtitle>",
                "            <icon source=\"icon_feedback_20000_#.png\" states=\"0;4\" />",
                "            <confirmationList>",
                "              <confirmation keyOk=\"OK\" keyAbort=\"Abbrechen\" message=\"Wirklich?\" "
                "transition=\"off:on\" />",
                "              <confirmation keyOk=\"OK\" keyAbort=\"Abbrechen\" message=\"\" transition=\"on:off\" />",
                "            </confirmationList>",
                "            <assignmentList>",
                "            <assignment moduleClass=\"masterInModule\" moduleIndex=\"11\" channelIndex=\"0\" "
                "direction=\"tx\" />",
                "              <assignment moduleClass=\"masterOutModule\" moduleIndex=\"1\" "
                "channelClass=\"masterOutModuleChannel\" channelIndex=\"5\" direction=\"rx\" />",
                "            </assignmentList>",
                "          </control>"})),
            std::string::npos);
  EXPECT_NE(plain.find(test::crlfLines({"          <control type=\"button\" id=\"ID\">",
                              "        <title>Szene</title>",
                              "        <icon source=\"icon_feedback_00001_#.png\" states=\"4\" />",
                              "            <assignmentList>",
                              "              <assignment moduleClass=\"masterInModule\" moduleIndex=\"12\" "
                              "channelIndex=\"1\" direction=\"tx\" />",
                              "            </assignmentList>",
                              "          </control>"})),
            std::string::npos);
  // The global section lists scenes before global keys, and each area repeats them before its rooms.
  EXPECT_LT(plain.find("subtype=\"scenes\""), plain.find("subtype=\"functions\""));
  EXPECT_NE(plain.find(test::crlfLines({"      <title>Global</title>"})), std::string::npos);

  // The expected indentation follows the builder's fixed strings, not the nesting depth, so the
  // room's button block is indented more deeply than the slider and blind sections after it.
  EXPECT_NE(plain.find(test::crlfLines({
                "          </control>",
                "        </section>",
                "      </subview>",
                "    </control>",
                "<!-- Globale Tasten bis hier +++++++++++++++++++++++++++++ -->",
                "",
                "          </section>",
                "          <section type=\"rooms\">",
                "            <title>R\xC3\xA4ume</title>",
                "            <control type=\"navigation\" subtype=\"room\" id=\"ID\">",
                "              <title>K\xC3\xBC" "che</title>",
                "              <subtitle></subtitle>",
                "              <subview>",
                "                <section>",
                "                  <title>Bei T\xC3\xBCr - links</title>",
                "                  <control type=\"button\" id=\"ID\">",
                "                    <title>Licht</title>",
                "                    <icon source=\"icon_feedback_20000_#.png\" states=\"0;4\" />",
                "                    <confirmationList>",
                "                      <confirmation keyOk=\"OK\" keyAbort=\"Abbrechen\" message=\"Wirklich?\" "
                "transition=\"off:on\" />",
                "                      <confirmation keyOk=\"OK\" keyAbort=\"Abbrechen\" message=\"\" "
                "transition=\"on:off\" />",
                "                    </confirmationList>",
                "                    <assignmentList>",
                "                      <assignment moduleClass=\"masterInModule\" moduleIndex=\"11\" "
                "channelClass=\"masterInModuleChannel\" channelIndex=\"0\" direction=\"tx\" />",
                "                      <assignment moduleClass=\"masterOutModule\" moduleIndex=\"1\" "
                "channelClass=\"masterOutModuleChannel\" channelIndex=\"5\" direction=\"rx\" />",
                "                    </assignmentList>",
                "                  </control>",
                "                </section>",
                "        <section>",
                "          <control type=\"slider\" id=\"ID\">",
                "            <title>Dimmer 5</title>",
                "            <subtitle>EG--Erdgeschoss -K\xC3\xBC" "che</subtitle>",
                "            <icon source=\"icon_feedback_20000_#.png\" states=\"0;4\" />",
                "            <assignmentList>",
                "              <assignment moduleClass=\"masterDimModule\" moduleIndex=\"1\" channelIndex=\"1\" "
                "direction=\"rx;tx\" />",
                "            </assignmentList>",
                "          </control>",
                "        </section>",
                "        <section>",
                "          <control type=\"blind\">",
                "            <title>Rollo</title>",
                "            <subtitle>EG--Erdgeschoss -K\xC3\xBC" "che</subtitle>",
                "            <assignmentList>",
                "              <assignment moduleClass=\"masterBlindModule\" moduleIndex=\"2\"  "
                "channelClass=\"masterBlindModuleChannel\" channelIndex=\"1\" direction=\"rx;tx\" />",
                "            </assignmentList>",
                "          </control>",
                "        </section>",
                "              </subview>",
                "            </control>",
                "",
                "          </section>",
                "        </subview>",
                "      </control>",
                "<!-- Normale Tasten bis hier +++++++++++++++++++++++++++++ -->"})),
            std::string::npos)
      << plain;

  // Every control id is new.
  std::set<std::string> ids;
  // Searches the document with its ids intact; each GUID text is 36 characters (8-4-4-4-12 hex
  // digits with four dashes), and the search goes on from one character past each hit.
  for (std::size_t p = doc.find(" id=\""); p != std::string::npos; p = doc.find(" id=\"", p + 1))
    ids.insert(doc.substr(p + 5, 36));
  // The set merges repeated ids, so an equal count means the ids in the document are exactly the
  // weather view's fixed id plus one id for each GUID drawn.
  EXPECT_EQ(ids.size(), static_cast<std::size_t>(guids.drawn) + 1);  // and the weather view
}

// Two keys share dimmer channel 5 and blind output 9: the slider for channel 5 is expected once
// with the second key's icon, and the blind for output 9 only once, where the first key placed it.
TEST_F(WebAppDescriptorTest, SlidersFollowTheirLastReferenceBlindsTheirFirst) {
  combination(0, "A", "R", "a1b1c1");
  key(0, 44, "Erste", "0");
  key(1, 45, "Zweite", "0");
  rec(44)[9] = "icon_a";
  rec(45)[9] = "icon_b";
  m->actions.keys.dimmer.set(44, 5, 0, 1);
  m->actions.keys.dimmer.set(45, 3, 2, 40);
  m->actions.keys.dimmer.set(45, 5, 3, 2);
  m->actions.keys.regSwitch.set(44, 9, 0, 12);
  m->actions.keys.dezSwitch.set(44, 4, 0, 14);
  m->actions.keys.regSwitch.set(45, 1, 0, 13);
  m->actions.keys.regSwitch.set(45, 9, 0, 13);  // already placed by the first key
  const std::string doc = WithoutIds(build());
  ASSERT_TRUE(wellFormed(doc));
  // Gives the position of the first occurrence, so the EXPECT_LT checks below compare where the
  // controls first appear.
  const auto at = [&](const char* s) { return doc.find(s); };
  EXPECT_LT(at(R"(moduleClass="masterDimModule" moduleIndex="0" channelIndex="3")"),
            at(R"(moduleClass="masterDimModule" moduleIndex="1" channelIndex="1")"));
  // Only key 44 carries icon_a, and its single slider (channel 5) is taken over by key 45, so
  // icon_a must not appear anywhere.
  EXPECT_EQ(doc.find("icon_a_#.png"), std::string::npos);  // channel 5 takes the later key's icon
  EXPECT_LT(at(R"(moduleIndex="1"  channelClass="masterBlindModuleChannel" channelIndex="1")"),
            at(R"(moduleClass="masterInModule" moduleIndex="2" channelClass="masterBlindModuleChannel" channelIndex="0")"));
  EXPECT_LT(at(R"(moduleClass="masterInModule" moduleIndex="2" channelClass="masterBlindModuleChannel")"),
            at(R"(moduleIndex="0"  channelClass="masterBlindModuleChannel" channelIndex="1")"));
  std::size_t blinds = 0;
  // Four blind links are set, but output 9 is linked by both keys, so three blind controls are
  // expected.
  for (std::size_t p = doc.find("type=\"blind\""); p != std::string::npos; p = doc.find("type=\"blind\"", p + 1)) ++blinds;
  EXPECT_EQ(blinds, 3u);
}

// Rooms are grouped by their names within an area: A's two "Bad" combinations make one room, B's
// "Bad" makes another, and B's combination with only a global key adds no room.
TEST_F(WebAppDescriptorTest, AreasAndRoomsAreToldApartByName) {
  // Two rooms of one name in one area share a room control; the same name in another area gets its own.
  combination(0, "A", "Bad", "a1b1c1", "10", "1");
  combination(1, "A", "Bad", "a1b2c1", "20", "1");
  combination(2, "B", "Bad", "a2b1c1", "30", "1");
  // Its only key below is of kind "1" (global), so this combination gets no room control.
  combination(3, "B", "Nur global", "a2b2c1", "40", "1");  // only a global key: not shown
  key(0, 40, "a", "0");
  key(128, 80, "b", "0");
  key(256, 120, "c", "0");
  key(384, 160, "d", "1");
  const std::string doc = WithoutIds(build());
  ASSERT_TRUE(wellFormed(doc));
  // Counts every occurrence of the text, going on from one character past each hit.
  auto count = [&](const std::string& s) {
    std::size_t n = 0;
    for (std::size_t p = doc.find(s); p != std::string::npos; p = doc.find(s, p + 1)) ++n;
    return n;
  };
  // Two areas, A and B; B's area control appears because of its "Bad" room, not because of the
  // global key.
  EXPECT_EQ(count("subtype=\"area\""), 2u);
  EXPECT_EQ(count("subtype=\"room\""), 2u);
  EXPECT_EQ(count("Nur global"), 0u);
  EXPECT_EQ(count("<title>Bereiche</title>"), 1u);  // the areas are titled "Global": a global key is present
}

TEST_F(WebAppDescriptorTest, ThermostatsCamerasAndClockKeys) {
  FunctionsData& f = m->functions;
  // A virtual thermostat alone: its section holds the title and the thermostat, without a second section.
  combination(0, "A", "Wohnen", "a1b1c1", "7", "1");
  // Device type 95 overwrites the push-button type that combination() set; thermostat 3 uses the
  // same address "7" and is expected inside this room's section, under an empty title.
  m->inputs.slotDeviceType[0] = 95;
  f.thermostatSensorAddress[3] = "7";
  f.thermostatEnabled[3] = "1";
  f.thermostatShowInWebApp[3] = "1";
  f.thermostatName[3] = ansi("Süd");
  // A sensor that is not shown still makes the thermostat part present.
  f.thermostatSensorAddress[9] = "99";
  f.thermostatShowInWebApp[9] = "0";
  // A camera device in slot 0.
  combination(1, "A", "Eingang", "a1b2c1", "", "0");
  m->inputs.slotDeviceType[16] = 109;
  m->inputs.webAppCameraTitle[3] = "Tor";
  // Clock 0 in mode 3 becomes "Wochenschaltuhr S1" and clock 3 in mode 4 becomes "Tagesschaltuhr
  // S4"; the unset clocks 1 and 2 give no button, so "S2" must not appear.
  f.sequencerClockMode[0] = 3;
  f.sequencerClockMode[3] = 4;
  f.clockName[0] = "Garten";
  const std::string doc = WithoutIds(build());
  ASSERT_TRUE(wellFormed(doc));
  EXPECT_NE(doc.find(test::crlfLines({"                  <title></title>",
                            "          <control type=\"roomClimateControl\">",
                            "            <title>TH3: S\xC3\xBC" "d</title>",
                            "            <subtitle>Aktuelle Temperatur</subtitle>",
                            "            <assignmentList>",
                            "              <assignment moduleClass=\"masterRoomClimateModule\" moduleIndex=\"3\" "
                            "direction=\"rx;tx\" />",
                            "            </assignmentList>",
                            "          </control>",
                            "                </section>",
                            "              </subview>"})),
            std::string::npos)
      << doc;
  EXPECT_NE(doc.find(test::crlfLines({"                  <control type=\"ipcamControl\">",
                            "                    <title>Tor</title>",
                            "                    <subtitle>Kamera</subtitle>",
                            "                    <media type=\"livevideo\" lifetime=\"0\" />",
                            "                    <assignmentList>",
                            "                      <assignment moduleClass=\"masterCgiModule\" moduleIndex=\"3\" "
                            "direction=\"rx;tx\"/>",
                            "                    </assignmentList>",
                            "                  </control>"})),
            std::string::npos);
  // The global thermostat part lists only the thermostat shown.
  EXPECT_NE(doc.find("subtype=\"roomregulations\""), std::string::npos);
  EXPECT_EQ(doc.find("TH9"), std::string::npos);
  // Clock keys: mode 3 asks before switching on, then before switching off; mode 4 names the date rule.
  EXPECT_NE(doc.find(test::crlfLines({"              <confirmation keyOk=\"OK\" keyAbort=\"Abbrechen\" message=\"Wochenschaltuhr "
                            "S1 wirklich einschalten?\" transition=\"off:on\" />",
                            "              <confirmation keyOk=\"OK\" keyAbort=\"Abbrechen\" message=\"Wochenschaltuhr "
                            "S1 wirklich ausschalten?\" transition=\"on:off\" />",
                            "            </confirmationList>",
                            "            <subtitle>Wochenschaltuhr S1 - nur manuell</subtitle>"})),
            std::string::npos);
  EXPECT_NE(doc.find("message=\"Tagesschaltuhr S4 wirklich einschalten (nur m\xC3\xB6glich, wenn Datum"),
            std::string::npos);
  // The clock button of clock 3 toggles moduleIndex 3 of the time-switch module.
  EXPECT_NE(doc.find("moduleClass=\"masterTimeSwitchModule\" moduleIndex=\"3\" perform=\"toggle\""), std::string::npos);
  EXPECT_EQ(doc.find("S2"), std::string::npos);
  // Global parts in the order scenes, keys, thermostats, clocks.
  EXPECT_LT(doc.find("Thermostaten ab hier"), doc.find("Schaltuhrauswahltasten  ab hier"));
}

TEST_F(WebAppDescriptorTest, ButtonFieldEdgeValues) {
  combination(0, "A", "R", "a1b1c1");
  key(0, 44, "T", "0");
  AppKeyProperties& r = rec(44);
  r[2] = "7";   // neither own text nor other text: no title
  r[3] = "1";
  r[19] = "2";  // no icon
  r[5] = "1";
  r[12] = "7";  // an empty confirmation list
  r[4] = "1";
  r[11] = "640";  // LED always off: no feedback assignment
  r[0] = "1";     // phone only is shown in the web app as well
  const std::string doc = WithoutIds(build());
  // The expected block follows the control line directly with an empty confirmationList, so
  // neither a title nor an icon element is written, and only the input assignment is left in the
  // list.
  EXPECT_NE(doc.find(test::crlfLines({"                  <control type=\"button\" id=\"ID\">",
                            "                    <confirmationList>",
                            "                    </confirmationList>",
                            "                    <assignmentList>",
                            "                      <assignment moduleClass=\"masterInModule\" moduleIndex=\"11\" "
                            "channelClass=\"masterInModuleChannel\" channelIndex=\"0\" direction=\"tx\" />",
                            "                    </assignmentList>"})),
            std::string::npos)
      << doc;
}

// Markup characters in area, room and key texts, in the icon name (which ends up inside an
// attribute) and in the installation title must all be escaped so that the document still parses.
TEST_F(WebAppDescriptorTest, ModelTextsCannotBreakTheDocument) {
  combination(0, "<A\"&'>", "R</title>", "a1b1c1");
  key(0, 44, "<x>", "2");
  rec(44)[3] = "1";
  rec(44)[19] = "0";
  rec(44)[9] = "\" /><evil a=\"";
  // "]]>" and "<!--" would end a CDATA section or open a comment if they were written into the
  // title without escaping.
  m->inputs.installationTitle = "]]><!--";
  EXPECT_TRUE(wellFormed(build()));
}

}  // namespace
