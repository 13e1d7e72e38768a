// The camera windows' logic: web-app camera usage captions and the closing check, app camera features,
// models and camera-page keys.
#include <gtest/gtest.h>

#include "app/cameras.h"
#include "logic/usage_caption.h"
#include "master_test_support.h"
#include "model/model.h"
#include "model/new_project.h"

using namespace zav;
using namespace zav::test;

namespace {

// Each test gets a fresh new-project model. check() passes the rig's link, scripted TCP and fake
// UI, so the test announces each message box it expects with expectBox and verifies afterwards.
struct CameraRig {
  CameraRig() : m(makeModel()) { NewProject(*m); }
  CameraCheck check(int camera) { return CheckWebAppCamera(*m, camera, link, tcp, fakes.ui); }
  std::unique_ptr<Model> m;
  FakeServices fakes;
  MasterLink link;
  ScriptedTcp tcp;
};

}  // namespace

TEST(WebAppCameraWindow, UsageCaptionLettersInFixedOrder) {
  CameraRig r;
  ActionTableSet& t = r.m->actions.cameras;
  EXPECT_EQ(EventUsageCaption(r.m->actions.cameras, 9).text, "Funktion leer");
  // Arguments are event, output, plane and value.
  t.audioVolume.set(9, 3, 0, 50);  // volumes alone do not count
  t.regSwitch.set(9, 4, 1, 500);   // nor planes 1 and 2 of the switch tables
  EXPECT_FALSE(EventUsageCaption(r.m->actions.cameras, 9).bold);
  t.dimmer.set(9, 2, 3, 1);  // a dimmer value in plane 3 alone
  // A dimmer counts only with a value in plane 3.
  EXPECT_EQ(EventUsageCaption(r.m->actions.cameras, 9).text, "Verwendet: D");
  t.audio.set(9, 0, 0, 2);
  t.functionModule.set(9, 7, 0, 1);
  t.timer.set(9, 1, 0, 3);
  t.dezSwitch.set(9, 100, 0, 2);
  const UsageCaption c = EventUsageCaption(r.m->actions.cameras, 9);
  // The letters keep a fixed order whatever the setting order was: dezSwitch gives O, dimmer D,
  // timer T, functionModule F and audio A. Any letter makes the caption bold.
  EXPECT_EQ(c.text, "Verwendet: ODTFA");
  EXPECT_TRUE(c.bold);
  EXPECT_EQ(EventUsageCaption(r.m->actions.cameras, 8).text, "Funktion leer");
}

TEST(WebAppCameraWindow, ClosingCheckOfStoredRecords) {
  CameraRig r;
  // The new-project defaults of every camera pass the check.
  for (int k = 0; k < kWebAppCameras; ++k) EXPECT_FALSE(r.check(k).fault()) << k;  // the defaults pass

  struct Case {
    const char* lifetime;
    bool ok;
  };
  // The stream lifetime must be a number from 120 to 3600 inclusive; text and 70000 are refused
  // with one box each.
  for (const Case& c : {Case{"120", true}, Case{"3600", true}, Case{"119", false}, Case{"3601", false},
                        Case{"abc", false}, Case{"70000", false}}) {
    r.m->inputs.webAppCameraStreamLifetime[2] = c.lifetime;
    if (!c.ok) r.fakes.ui.expectBox("ProxyStreamLifetime: Der Wert muss zwischen 120 und 3600");
    const CameraCheck check = r.check(2);
    EXPECT_EQ(check.fault(), !c.ok) << c.lifetime;
    r.fakes.ui.verifyAllShown();
  }
  r.m->inputs.webAppCameraStreamLifetime[2] = "120";

  // An empty title and a refused port: both marked, the port (the last fault) has the focus.
  r.m->inputs.webAppCameraTitle[2] = "";
  r.m->inputs.webAppCameraPort[2] = "1023";
  r.fakes.ui.expectBox("Port: Der Wert muss 80 oder 1024...65535 sein");
  // Every faulty field is listed in check order, and the focus goes to the last one.
  CameraCheck check = r.check(2);
  EXPECT_EQ(check.faulty, (std::vector<CameraField>{CameraField::Title, CameraField::Port}));
  EXPECT_EQ(check.focus, CameraField::Port);
  // A host with leading zeros passes and is kept as typed.
  r.m->inputs.webAppCameraTitle[2] = "Tor";
  r.m->inputs.webAppCameraPort[2] = "8080";
  r.m->inputs.webAppCameraHost[2] = "192.168.001.020";
  EXPECT_FALSE(r.check(2).fault());
  EXPECT_EQ(r.m->inputs.webAppCameraHost[2], "192.168.001.020");
  r.fakes.ui.verifyAllShown();

  // An empty title shows as "---"; the tooltip joins title, host and port with " - ".
  EXPECT_EQ(WebAppCameraTabCaption(*r.m, 3), "3: ---");
  EXPECT_EQ(WebAppCameraTabToolTip(*r.m, 2), "2: Tor - 192.168.001.020 - 8080");
}

TEST(WebAppCameraWindow, TypesAndEventTexts) {
  // Which event texts exist depends on the camera type: type 1 has a doorbell text at index 3,
  // type 0 none.
  EXPECT_EQ(WebAppCameraTypes()[2].value, 4);
  EXPECT_EQ(WebAppCameraEventTexts(1)[3], "Funktion (Kurzimpuls), wenn Doorbell");
  EXPECT_EQ(WebAppCameraEventTexts(0)[3], "---");
  EXPECT_EQ(WebAppCameraEventTexts(4)[0], "Funktion, wenn auf der Web-App eine Kamera aktiv ist");
  EXPECT_EQ(WebAppCameraEventTexts(2)[0], "---");
}

TEST(AppCameraWindow, FeaturesModelsAndCameraPageKeys) {
  AppCameraFeatures f;
  f.videoIn = f.zoom = f.presets = true;
  // Each feature is one bit at 256 or above. Pan/tilt plus video in is 4096 + 256 = 4352, and all
  // six give 30464. Bits below 256 are dropped when reading back.
  EXPECT_EQ(FeatureBits(f), 24832);
  AppCameraFeatures pan;
  pan.panTilt = pan.videoIn = true;
  EXPECT_EQ(FeaturesFromBits(4352), pan);
  EXPECT_EQ(FeaturesFromBits(4352 + 255), pan);  // what remains below 256 is ignored
  AppCameraFeatures all{true, true, true, true, true, true};
  EXPECT_EQ(FeatureBits(all), 30464);

  const AppCameraModelFields p = AppCameraModelChoice(3, 2);
  EXPECT_EQ(p.type, "panasonic.bb.hcm5xx");
  EXPECT_EQ(p.streamPool, "60018");
  EXPECT_EQ(p.controlPort, "60016");
  // Choice 0 leaves type, stream pool and control port empty.
  const AppCameraModelFields none = AppCameraModelChoice(0, 2);
  EXPECT_TRUE(none.type.empty() && none.streamPool.empty() && none.controlPort.empty());

  CameraRig r;
  InputsData& in = r.m->inputs;
  auto device = [&](int c, const char* area, std::int16_t type, const char* address) {
    in.combinationArea[static_cast<std::size_t>(c)] = area;
    in.slotDeviceType[static_cast<std::size_t>(c * 16)] = type;
    in.slotAddress[static_cast<std::size_t>(c * 16)] = address;
  };
  // Only combinations with an area and device type 93 in their first slot count. Their key texts
  // start at combination*128. Combination 1 at address 10 gives events 10*4 + 5 = 45 for "Licht"
  // and 10*4 + 23 = 63 for "Tor".
  device(1, "A", 93, "10");
  in.keyText[128 + 5] = "Licht";
  in.keyText[128 + 23] = "Tor";
  device(0, "", 93, "20");  // no area
  in.keyText[0] = "X";
  device(2, "B", 1, "30");  // another device
  in.keyText[256] = "Y";
  device(3, "C", 93, "251");  // its keys would leave the input events
  in.keyText[384] = "Z";
  const auto keys = CameraPageKeys(*r.m);
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0].text, "Licht");
  EXPECT_EQ(keys[0].event, 45);
  EXPECT_EQ(keys[1].event, 63);
}
