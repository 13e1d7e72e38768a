// The app descriptor built from small installations.
#include <gtest/gtest.h>

#include "app/app_descriptor.h"
#include "model/new_project.h"
#include "platform/encoding.h"
#include "support/expected_text.h"

using namespace zav;

namespace {

// Gives each test a new-project model. combination() and key() fill just enough input data for one
// push-button combination and one key to show up in the descriptor.
class AppDescriptorTest : public ::testing::Test {
 protected:
  AppDescriptorTest() : m(makeModel()) { NewProject(*m); }
  // Each call uses a fresh progress object, so a test can build again after any change.
  std::string build() {
    DescriptorProgress progress;
    return BuildAppDescriptor(*m, progress);
  }
  // Sets the texts of combination c and gives its first slot, index c*16, device type 1, the bus
  // address and an address count of "2". That address turns up in the key labels, such as I12-2
  // for address 11.
  void combination(int c, const char* area, const char* room, const char* name, const char* key,
                   const char* address) {
    InputsData& in = m->inputs;
    const auto i = static_cast<std::size_t>(c);
    in.combinationArea[i] = ansi(area);
    in.combinationRoom[i] = ansi(room);
    in.combinationName[i] = ansi(name);
    in.combinationTreeKey[i] = key;
    in.slotDeviceType[i * 16] = 1;
    in.slotAddress[i * 16] = address;
    in.slotAddressCount[i * 16] = "2";
  }
  // Records are indexed by event number, which is separate from the key index used for keyText.
  AppKeyProperties& rec(int event) { return m->inputs.appKeyPropertyRecord[static_cast<std::size_t>(event)]; }
  // Fields 0, 1 and 6 of the record take visibility, kind and scene. In the tests, visibility "0"
  // hides a key, "1" adds fordevice="phone" and "2" adds fordevice="tablet".
  void key(int keyIndex, int event, const char* text, const char* visibility, const char* kind,
           const char* scene = "0") {
    m->inputs.keyText[static_cast<std::size_t>(keyIndex)] = ansi(text);
    rec(event)[0] = visibility;
    rec(event)[1] = kind;
    rec(event)[6] = scene;
  }
  std::unique_ptr<Model> m;
};

// With no keys, only the fixed frames are written: CR LF line ends, a byte order mark before the
// XML declaration and the installation title. Empty lines stand where cameras would go.
TEST_F(AppDescriptorTest, EmptyInstallationHoldsTheFixedLinesAndEmptiesTheStreamPools) {
  m->inputs.installationTitle = "Haus";
  EXPECT_EQ(build(),
            test::crlfLines({"\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
                   "<zavappdescriptor version=\"1.0\">",
                   "<uisector>",
                   "<title>Haus</title>",
                   "<!-- Globale Tasten ab hier +++++++++++++++++++++++++++++ -->",
                   "  <node type=\"section\" domain=\"global\">",
                   "    <title>Funktionen</title>",
                   "    <subtitle>Schnellzugriff</subtitle>",
                   "    <node type=\"collection\" domain=\"global\">",
                   "      <title>Globale Funktionen</title>",
                   "    </node>",
                   "  </node>",
                   "<!-- Globale Tasten bis hier +++++++++++++++++++++++++++++ -->",
                   "",
                   "<!-- Globale Szenen ab hier +++++++++++++++++++++++++++++ -->",
                   "  <node type=\"section\" domain=\"global\" class=\"scene\">",
                   "    <title>Globale Szenen</title>",
                   "    <node type=\"collection\" domain=\"global\">",
                   "      <title>Globale Szenen</title>",
                   "    </node>",
                   "  </node>",
                   "<!-- Globale Szenen bis hier +++++++++++++++++++++++++++++ -->",
                   "",
                   "<!-- Normale Tasten ab hier +++++++++++++++++++++++++++++ -->",
                   "  <node type=\"collection\">",
                   "    <title>Bereiche</title>",
                   "  </node>",
                   "<!-- Normale Tasten bis hier +++++++++++++++++++++++++++++ -->",
                   "</uisector>",
                   "",
                   "<!-- Kameras ab hier +++++++++++++++++++++++++++++ -->",
                   "<camsector>",
                   "",
                   "",
                   "",
                   "",
                   "</camsector>",
                   "</zavappdescriptor>"}));
  // Building also resets the stream pool of every camera to "0".
  for (const auto& pool : m->inputs.appCameraStreamPool) EXPECT_EQ(pool, "0");
}

TEST_F(AppDescriptorTest, KeysAreGroupedByAreaRoomAndCombination) {
  // A double hyphen in an area splits title from subtitle ("EG--Erdgeschoss" becomes EG and
  // Erdgeschoss), and in a combination name it becomes " - ".
  combination(0, "EG--Erdgeschoss", "Bad", "Bei Tür--links", "a1b1c1", "11");
  combination(1, "EG--Erdgeschoss", "Bad", "Spiegel", "a1b1c2", "20");
  combination(2, "OG", "Bad", "Dach", "a2b1c1", "30");
  key(5, 49, "Licht", "3", "2");  // key 5 at address 11: I12-2
  // Fields 3 and 9 of record 49 give the icon, and fields 4 and 11 the feedback address (43
  // becomes o05-3). Fields 5, 12, 13 and 16 lead to the two confirmation lines.
  AppKeyProperties& r = rec(49);
  r[3] = "1";
  r[9] = "icon_feedback_20000";
  r[4] = "1";
  r[11] = "43";
  r[5] = "1";
  r[12] = "3";
  r[13] = "Ein?";
  r[16] = "Aus?";
  // Keys 128 and 256 belong to the second and third combinations, which is why their addresses are
  // I20-1 and I30-1.
  key(128, 80, "Spot", "1", "0", "1");
  key(256, 120, "Dach", "2", "0");
  key(257, 121, "Leer", "0", "2");  // not shown anywhere
  key(6, 50, "", "3", "2");          // no key text: no key
  rec(50)[2] = "1";
  rec(50)[7] = "Anders";
  const std::string doc = build();
  // The light key also appears among the global functions, marked domain="global" and indented
  // less.
  EXPECT_NE(doc.find(test::crlfLines({"      <node type=\"button\" domain=\"global\" class=\"light\">",
                            "        <title>Licht</title>",
                            "        <address>I12-2</address>",
                            "        <icon>icon_feedback_20000</icon>",
                            "        <feedbackaddress>o05-3</feedbackaddress>",
                            "        <confirmation forstate =\"off\" keyok=\"OK\" keyabort=\"Abbrechen\">Ein?</confirmation>",
                            "        <confirmation forstate =\"on\" keyok=\"OK\" keyabort=\"Abbrechen\">Aus?</confirmation>",
                            "      </node>"})),
            std::string::npos)
      << doc;
  // The area tree, per area: a section, a rooms collection, a section per room and a collection
  // per combination holding its buttons. The expected indentation is matched exactly as written,
  // including its uneven steps.
  EXPECT_NE(doc.find(test::crlfLines({"    <title>Bereiche</title>",
                            "    <node type=\"section\">",
                            "      <title>EG</title>",
                            "      <subtitle>Erdgeschoss</subtitle>",
                            "      <node type=\"collection\">",
                            "        <title>R\xC3\xA4ume</title>",
                            "                <node type=\"section\">",
                            "                  <title>Bad</title>",
                            "                  <subtitle></subtitle>",
                            "                  <node type=\"collection\">",
                            "                  <title>Bei T\xC3\xBCr - links</title>",
                            "            <node type=\"button\" class=\"light\">",
                            "              <title>Licht</title>",
                            "              <address>I12-2</address>",
                            "              <icon>icon_feedback_20000</icon>",
                            "              <feedbackaddress>o05-3</feedbackaddress>",
                            "              <confirmation forstate =\"off\" keyok=\"OK\" keyabort=\"Abbrechen\">Ein?</confirmation>",
                            "              <confirmation forstate =\"on\" keyok=\"OK\" keyabort=\"Abbrechen\">Aus?</confirmation>",
                            "            </node>",
                            "                </node>",
                            "                <node type=\"collection\">",
                            "                  <title>Spiegel</title>",
                            "            <node type=\"button\" class=\"scene\" fordevice=\"phone\">",
                            "              <title>Spot</title>",
                            "              <address>I20-1</address>",
                            "            </node>",
                            "          </node>",
                            "        </node>",
                            "",
                            "    </node>",
                            "    </node>",
                            "    <node type=\"section\">",
                            "      <title>OG</title>",
                            "      <subtitle></subtitle>",
                            "      <node type=\"collection\">",
                            "        <title>R\xC3\xA4ume</title>",
                            "                <node type=\"section\">",
                            "                  <title>Bad</title>",
                            "                  <subtitle></subtitle>",
                            "                  <node type=\"collection\">",
                            "                  <title>Dach</title>",
                            "            <node type=\"button\" class=\"light\" fordevice=\"tablet\">",
                            "              <title>Dach</title>",
                            "              <address>I30-1</address>",
                            "            </node>",
                            "          </node>",
                            "        </node>",
                            "",
                            "      </node>",
                            "    </node>",
                            "  </node>"})),
            std::string::npos)
      << doc;
  // Visibility "0" and an empty key text each keep a key out, together with everything in its
  // record.
  EXPECT_EQ(doc.find("Leer"), std::string::npos);
  EXPECT_EQ(doc.find("Anders"), std::string::npos);
}

TEST_F(AppDescriptorTest, GlobalScenesCarryOnlyTitleAndAddressAndThermostatSlotsOnlyGlobalKeys) {
  // A combination without a tree key contributes no area tree. Kind "1" with scene "1" puts the
  // key among the global scenes with only title and address, even though its record asks for icon,
  // feedback and confirmation.
  combination(0, "A", "R", "C", "", "11");  // no tree key: global keys only
  key(0, 44, "Szene", "3", "1", "1");
  rec(44)[3] = "1";
  rec(44)[4] = "1";
  rec(44)[5] = "1";
  combination(1, "A", "R", "C", "a1b1c1", "40");
  // Device type 95 on the second combination's first slot: its key appears at the global
  // indentation (eight blanks before the address) but never inside the area tree.
  m->inputs.slotDeviceType[16] = 95;
  key(128, 160, "Thermo", "3", "2");
  const std::string doc = build();
  EXPECT_NE(doc.find(test::crlfLines({"      <title>Globale Szenen</title>",
                            "      <node type=\"button\" class=\"scene\">",
                            "        <title>Szene</title>",
                            "        <address>I11-1</address>",
                            "      </node>"})),
            std::string::npos)
      << doc;
  EXPECT_NE(doc.find("<title>Thermo</title>\r\n        <address>I40-1</address>"), std::string::npos);
  EXPECT_EQ(doc.find("<title>Thermo</title>\r\n              <address>"), std::string::npos);
}

// Camera 1 is active. Its feature bits become the usecase, pool 60010 becomes the range
// 60010-60015, and key 1 names event 49, shown with the camera's own key text. Key 2 "abc" is no
// event number and yields nothing.
TEST_F(AppDescriptorTest, CameraNodeWithItsKeys) {
  InputsData& in = m->inputs;
  in.appCameraActive[1] = "1";
  in.appCameraFeatureBits[1] = "4352";
  in.appCameraTitle[1] = ansi("Tür");
  in.appCameraSubtitle[1] = "Vorne";
  in.appCameraIpAddress[1] = "192.168.1.9";
  in.appCameraPort[1] = "80";
  in.appCameraControlPort[1] = "60008";
  in.appCameraStreamPool[1] = "60010";
  in.appCameraType[1] = "axis.m1054.w";
  in.appCameraKey1[1] = "49";
  in.appCameraKeyText1[1] = "Tor auf";
  in.appCameraKey2[1] = "abc";  // not an event: no key
  rec(49)[0] = "3";
  rec(49)[1] = "0";
  const std::string doc = build();
  EXPECT_NE(doc.find(test::crlfLines({"<camsector>",
                            "",
                            "  <node type=\"cameraview\" usecase=\"4352\" cid=\"1\">",
                            "    <title>T\xC3\xBCr</title> ",
                            "    <subtitle>Vorne</subtitle> ",
                            "    <mediaserver forstream=\"audio_video\" ipaddress=\"192.168.1.9\" httpport=\"80\" "
                            "controlport=\"60008\" streamportpool=\"60010-60015\" devicemodel=\"axis.m1054.w\"/>",
                            "            <node type=\"button\" class=\"light\">",
                            "              <title>Tor auf</title>",
                            "              <address>I12-2</address>",
                            "            </node>",
                            "  </node>",
                            "",
                            "",
                            "",
                            "</camsector>"})),
            std::string::npos)
      << doc;
}

}  // namespace
