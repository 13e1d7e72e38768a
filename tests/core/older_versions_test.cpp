// Opening project files of program versions 5 to 9.20: the backup question and copy, the layouts with their
// conversions, short and damaged files, and the end of the import.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "model/model.h"
#include "model/new_project.h"
#include "platform/encoding.h"
#include "projectfile/load_project.h"
#include "support/fake_ui.h"
#include "support/older_version_file.h"
#include "support/temp_dir.h"

using namespace zav;
using test::OlderVersionFile;

namespace {

struct Importing {
  test::TempDir dir;
  test::FakeServices fx;
  std::unique_ptr<Model> m = makeModel();

  Importing() { NewProject(*m); }
  // Writes the file as Anlage.zav and opens it, answering the backup question with `answer`.
  // A further box that follows the question may be named by `then`.
  bool open(const std::string& bytes, MsgResult answer = MsgResult::No, const std::string& then = "") {
    test::writeFileBytes(dir.file("Anlage.zav"), bytes);
    m->project.path = dir.file("Anlage.zav");
    fx.ui.expectBox("Diese Datei wurde mit KELVARO Setup ", answer);
    if (!then.empty()) fx.ui.expectBox(then);
    const bool done = LoadProject(*m, fx.services);
    fx.ui.verifyAllShown();
    return done;
  }
  bool open(const OlderVersionFile& f, MsgResult answer = MsgResult::No, const std::string& then = "") {
    return open(f.text(), answer, then);
  }
  std::string recent0() { return fx.settings.read("ZAVlink", "Startup", "last_file_0", "---"); }
};

// A file whose combination 0 holds the former weather station at address 10, so that its weather
// functions stay.
OlderVersionFile withWeatherStation(const std::string& version = "920") {
  OlderVersionFile f;
  f.version = version;
  f.usedCombinations = {0};
  f.set("combination 0", 3, "75");
  f.set("combination 0", 4, "10");
  f.set("combination 0", 5, "4");
  return f;
}

}  // namespace

TEST(OlderVersions, QuestionAndBackupCopyPerVersion) {
  struct Case {
    std::string version, title, extension, versionText;
    MsgButtons buttons;
  } cases[] = {
      {"920", "Datei sichern mit Erweiterung .zavxxx?", ".zavxxx", "920", MsgButtons::YesNoCancel},
      {"800", "Datei sichern mit Erweiterung .zavxxx?", ".zavxxx", "800", MsgButtons::YesNoCancel},
      {"710", "Datei mit alter Version sichern?", ".71x", "7.100", MsgButtons::YesNo},
      {"700", "Datei mit alter Version sichern?", ".70x", "7.001", MsgButtons::YesNo},
      {"600", "Datei mit alter Version sichern?", ".6av", "6", MsgButtons::YesNo},
      {"500", ansi("Datei mit älterer Verion sichern?"), ".5av", "5.xxx", MsgButtons::YesNo},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    Importing o;
    OlderVersionFile f;
    f.version = c.version;
    f.notes = "Erste\xFD\xFAZweite";
    const std::string bytes = f.text();
    ASSERT_TRUE(o.open(bytes, MsgResult::Yes));
    const MessageBoxRequest& q = o.fx.ui.shown.at(0);
    EXPECT_EQ(q.title, c.title);
    EXPECT_EQ(q.buttons, c.buttons);
    EXPECT_NE(q.prompt.find("KELVARO Setup " + c.versionText + " erstellt und wird jetzt auf Version "
                            "<<KELVARO Setup Lumera 11.104>> konvertiert."),
              std::string::npos);
    EXPECT_NE(q.prompt.find("Erweiterung " + c.extension), std::string::npos);
    if (c.buttons == MsgButtons::YesNo) {
      EXPECT_EQ(q.icon, MsgIcon::Question);
      EXPECT_EQ(q.defaultButton, 0);
    } else {
      EXPECT_EQ(q.icon, MsgIcon::Exclamation);
      EXPECT_EQ(q.defaultButton, 2);
      EXPECT_NE(q.prompt.find(ansi("ACHTUNG: Die konvertierte Datei kann nur für den KELVARO Razaza 3 verwendet "
                                   "werden.\r\n\r\n")),
                std::string::npos);
    }
    EXPECT_EQ(test::readFileBytes(o.dir.file("Anlage" + c.extension)), bytes);
    // The imported project keeps its old name and extension and is the first recent file.
    const ProjectGlobals& p = o.m->project;
    EXPECT_EQ(p.path, o.dir.file("Anlage"));
    EXPECT_EQ(p.extension, ".zav");
    EXPECT_EQ(p.notes, "Erste\r\nZweite");
    EXPECT_EQ(p.fileVersionText, "11.104");
    EXPECT_EQ(p.modified, 0);
    EXPECT_EQ(p.hasFile, 1);
    EXPECT_EQ(o.recent0(), o.dir.file("Anlage.zav"));
    EXPECT_EQ(o.fx.log.text(), "");  // a sound file passes nothing over
  }
}

TEST(OlderVersions, CancelAndFailedCopyReadNothing) {
  Importing cancelled;
  cancelled.m->project.modified = 1;
  OlderVersionFile f;
  f.notes = "Notiz";
  EXPECT_FALSE(cancelled.open(f, MsgResult::Cancel));
  EXPECT_EQ(cancelled.m->project.path, "Namenlos");
  EXPECT_EQ(cancelled.m->project.extension, ".zavnet");
  EXPECT_EQ(cancelled.m->project.fileVersionText, "920");
  EXPECT_EQ(cancelled.m->project.notes, "");
  EXPECT_EQ(cancelled.m->project.modified, 1);
  EXPECT_FALSE(test::readFileBytes(cancelled.dir.file("Anlage.zavxxx")).size() > 0);

  for (const std::string version : {"920", "710"}) {
    SCOPED_TRACE(version);
    Importing o;
    const std::string backup = o.dir.file(version == "920" ? "Anlage.zavxxx" : "Anlage.71x");
    test::writeFileBytes(backup, "alt");
    ASSERT_EQ(chmod(backup.c_str(), 0444), 0);
    f.version = version;
    EXPECT_FALSE(o.open(f, MsgResult::Yes, ansi("Sie die Datei manuell.")));
    EXPECT_EQ(o.fx.ui.shown.at(1).icon, MsgIcon::Critical);
    EXPECT_NE(o.fx.ui.shown.at(1).prompt.find(version == "920" ? ".zavxxx bereits" : ".71x bereits"), std::string::npos);
    EXPECT_EQ(o.m->project.path, "Namenlos");
    EXPECT_EQ(o.m->project.extension, ".zav");
    EXPECT_EQ(o.m->project.notes, "");
    EXPECT_EQ(test::readFileBytes(backup), "alt");
  }
}

TEST(OlderVersions, ProgressOfVersions8to9) {
  for (int fromMain : {0, 1}) {
    for (const std::string version : {"900", "920"}) {
      SCOPED_TRACE(version + (fromMain ? " main window" : " greeting window"));
      Importing o;
      o.m->project.loadFromMainWindow = static_cast<std::int16_t>(fromMain);
      OlderVersionFile f;
      f.version = version;
      ASSERT_TRUE(o.open(f));
      PlainProgressBar& bar = fromMain ? o.fx.ui.mainBar : o.fx.ui.greetingBar;
      EXPECT_EQ(bar.maximum(), fromMain ? 1250 : 1050);
      EXPECT_EQ(bar.value(), version == "900" ? 200 : 1224);
      EXPECT_EQ(o.fx.ui.fileWindowCloses, fromMain);
      EXPECT_FALSE(o.fx.ui.mainBar.visible());
    }
  }
}

// Each version carries its own blocks behind the blind timing; a block a version lacks takes no lines and
// leaves its fields at their new-project values.
TEST(OlderVersions, VersionDependentBlocks) {
  for (const std::string version : {"800", "900", "910", "911", "920"}) {
    SCOPED_TRACE(version);
    Importing o;
    OlderVersionFile f;
    f.version = version;
    f.usedCombinations = {2, 5};
    f.set("blind", 4, "9");
    f.set("radio 5", 127, "33");      // SlotRadioReserve2 of position 15
    f.set("radio 2", 3, "");          // an empty receiver line
    f.set("receivers", 0, "300");     // out of the byte range
    f.set("receivers", 45, "1");
    f.set("app", 0, "Haus");
    f.set("general", 1, "Kamera@01#Sub@02#1.2.3.4@03#80@04#81@05#P@06#T@07#R@08#1@09#3@10#a@11#b@12#c@13#d@14#");
    f.set("inversion 5", 127, "1");
    f.set("brightness 5", 543, "400");
    f.set("clock selection", 1, "40000");
    f.set("clock selection", 3, "7");
    ASSERT_TRUE(o.open(f));
    const InputsData& in = o.m->inputs;
    const FunctionsData& fn = o.m->functions;
    const bool radio = version != "800", app = radio && version != "900";
    const bool inversion = version == "911" || version == "920", brightness = version == "920";
    EXPECT_EQ(o.m->project.blindMaxTilts, 9);
    EXPECT_EQ(in.slotRadioReserve2[5 * 16 + 15], radio ? 33 : 0);
    EXPECT_EQ(in.slotRadioReceiver[2 * 16], 255);
    EXPECT_EQ(in.radioReceiverActive[0], 0);
    EXPECT_EQ(in.radioReceiverActive[15], radio ? 1 : 0);
    EXPECT_EQ(in.installationTitle, app ? "Haus" : "");
    EXPECT_EQ(in.appCameraTitle[1], "Kamera");
    EXPECT_EQ(in.appCameraKeyText2[1], "d");
    EXPECT_EQ(in.keyLedInverse[5 * 128 + 127], inversion ? 1 : 0);
    EXPECT_EQ(in.slotBlinkOffTime[5 * 16 + 15], brightness ? 400 : 250);
    EXPECT_EQ(fn.msaInputAddress1, -1);
    EXPECT_EQ(fn.msaSwitchAddress, brightness ? 7 : -1);
  }
}

TEST(OlderVersions, CommonRowsOfVersions8to9) {
  Importing o;
  OlderVersionFile f = withWeatherStation("900");
  f.usedCombinations.insert(1);
  f.linkedKeys = {41, 100};
  f.linkedClockEntries = {7};
  f.linkedOldSteps = {3, 63};
  f.set("id", 0, "P-1");
  f.set("catch up", 1, "0");
  // Weather function 0: wind 10 m/s, outside temperature -19; function 1: outside -25, sun east 0; function 2
  // gates on output 330.
  f.set("weather", 8, "10");
  f.set("weather", 6, "-19");
  f.set("weather", 29 + 6, "-25");
  f.set("weather", 29 + 2, "0");
  f.set("weather", 2 * 29 + 27, "330");
  f.set("combination 1", 1, "Bad");
  f.set("combination 1", 51 + 2 * 9 + 1, "12");  // KeyLedSource of key 9
  f.set("key flags", 40, "2");                     // a flag other than 1 has no rows
  f.set("key switch 41", 5, "13");
  f.set("key dimmer 41", 4 * 3 + 2, "77");
  f.set("key timer 100", 15, "6");
  f.set("clock timer 7", 0, "1");
  f.set("durations", 0, "00.00.10");
  f.set("durations", 2, "02.00.00");
  f.set("durations", 3, "01.30.05");
  f.set("step switch 3", 511, "2");
  f.set("step dimmer 63", 0, "17");
  f.set("clock switch 7", 0, "14");
  f.set("clock switch 7", 1, "20");
  f.set("clock switch 7", 2, "5");
  f.set("clock switch 7", 3, "");
  f.set("clock dimmer 7", 511, "3");
  f.set("led", 4, "12");
  f.set("flags", 1, "1 ");
  f.set("flags", 2, "1");
  f.set("blind", 0, "90");
  ASSERT_TRUE(o.open(f));

  const Model& m = *o.m;
  const FunctionsData& fn = m.functions;
  const ActionTables& a = m.actions;
  EXPECT_EQ(m.project.id, "P-1");
  EXPECT_EQ(m.project.legacyCatchUpDimmer, 0);
  EXPECT_EQ(fn.clockCatchUpDimmer[0], 0);
  EXPECT_EQ(fn.clockCatchUpSwitch[0], 1);
  EXPECT_EQ(fn.weatherWindUpper[0], "36");
  EXPECT_EQ(fn.weatherWindLower[0], "35");
  EXPECT_EQ(fn.weatherOutsideTempLower[0], "-20");
  EXPECT_EQ(fn.weatherOutsideTempLower[1], "0");
  EXPECT_EQ(fn.weatherSunEastLower[1], "0");
  EXPECT_EQ(fn.weatherGateOutput1[2], 330);
  EXPECT_EQ(fn.weatherGateOutput2[2], 330);
  EXPECT_EQ(fn.weatherGateOption[2], 1);
  EXPECT_EQ(m.inputs.combinationName[1], "Bad");  // the room text becomes the name with the tree keys
  EXPECT_EQ(m.inputs.keyLedSource[128 + 9], 12);
  EXPECT_EQ(a.keys.timer.get(100, 15), 6);
  EXPECT_EQ(a.clocks.timer.get(7, 0), 1);
  EXPECT_EQ(fn.timerDuration[0], "0h0m10s.0");
  EXPECT_EQ(fn.timerDuration[1], "");
  EXPECT_EQ(fn.timerDuration[2], "2h0m0s.0");
  EXPECT_EQ(fn.timerDuration[3], "");
  EXPECT_EQ(fn.timerDuration[4], "1h30m5s.0");
  EXPECT_EQ(a.timers.regSwitch.get(4, 511, 0), 2);  // old step 3 is the end step 4
  EXPECT_EQ(a.timers.regSwitch.get(3, 511, 0), 0);
  EXPECT_EQ(a.timers.dimmer.get(79, 0, 0), 17);
  EXPECT_EQ(a.clocks.regSwitch.get(7, 0, 0), 2);
  EXPECT_EQ(a.clocks.regSwitch.get(7, 1, 0), 0);
  EXPECT_EQ(a.clocks.regSwitch.get(7, 2, 0), 5);
  EXPECT_EQ(a.clocks.regSwitch.get(7, 3, 0), 0);
  EXPECT_EQ(a.clocks.dimmer.get(7, 127, 3), 3);
  EXPECT_EQ(m.inputs.eventLedSource[4], 12);
  EXPECT_EQ(m.inputs.eventLedSource[5], kLedAlwaysOff);
  EXPECT_EQ(m.project.legacyMidnightFlag, 0);
  EXPECT_EQ(m.project.legacyRestartFlag, 1);
  EXPECT_EQ(m.project.blindRunTime, 90);
  EXPECT_EQ(m.project.blindTiltPause, 300);
  // The former weather station: its slot is emptied and key events 40..55 are weather events 0..15.
  EXPECT_EQ(m.inputs.slotDeviceType[0], kEmptySlotDeviceType);
  EXPECT_EQ(m.inputs.combinationName[0], ansi("--> Früher Wetterstation, bitte löschen"));
  EXPECT_EQ(a.weather.regSwitch.get(1, 5, 0), 13);  // key switch codes stay as read
  EXPECT_EQ(a.weather.dimmer.get(1, 3, 2), 77);
  EXPECT_EQ(a.keys.regSwitch.get(41, 5, 0), 0);
  EXPECT_EQ(a.keys.dimmer.get(41, 3, 2), 0);
  EXPECT_EQ(o.fx.log.text(), "");
}

// A slot value that does not fit the current tables is passed over alone, with a notice naming the
// combination and the slot; the other values of the slot are kept.
TEST(OlderVersions, SlotValuesThatDoNotFitAreNamedAndTheRestKept) {
  Importing o;
  OlderVersionFile f;
  f.usedCombinations = {3};
  f.set("combination 3", 1, "Bad");
  auto slot = [&](int position, const char* type, const char* address, const char* count) {
    f.set("combination 3", 3 + 3 * position, type);
    f.set("combination 3", 4 + 3 * position, address);
    f.set("combination 3", 5 + 3 * position, count);
  };
  slot(15, "40", "50", "4");   // four addresses from the last position: the keys run past the combination
  slot(14, "29", "300", "1");  // no bus address
  slot(13, "29", "60", "2");   // sound
  ASSERT_TRUE(o.open(f));
  const InputsData& in = o.m->inputs;
  EXPECT_EQ(in.slotDeviceType[3 * 16 + 15], 40);
  EXPECT_EQ(in.slotAddress[3 * 16 + 15], "50");
  EXPECT_EQ(in.slotAddressCount[3 * 16 + 15], "0");  // a count that fits, so that the project saves soundly
  EXPECT_EQ(in.slotAddress[3 * 16 + 14], "");
  EXPECT_EQ(in.slotAddressCount[3 * 16 + 14], "1");
  EXPECT_EQ(in.slotAddress[3 * 16 + 13], "60");
  EXPECT_EQ(in.slotAddressCount[3 * 16 + 13], "2");
  const std::string& log = o.fx.log.text();
  EXPECT_NE(log.find(ansi("Kombination 3 (\"Bereich 3 // Bad\"), Position 15: Adressanzahl \"4\" passt nicht in "
                          "die Tabellen und wurde nicht übernommen.")),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("Position 14: Adresse \"300\""), std::string::npos) << log;
  EXPECT_EQ(log.find("Position 13"), std::string::npos);
}

// The old meaning of the key dimmer cells is converted for 8.00 and the versions before it, unless header
// line 3 is "ETB".
TEST(OlderVersions, KeyDimmerCellsByVersionAndMarker) {
  struct Case {
    std::string version, marker;
    std::int16_t plane1;
  } cases[] = {{"800", "ABC", 1}, {"800", "ETB", 0}, {"900", "ABC", 0}, {"920", "ABC", 0},
               {"710", "ABC", 1}, {"710", "ETB", 0}, {"700", "ABC", 1}, {"600", "ABC", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version + " " + c.marker);
    Importing o;
    OlderVersionFile f;
    f.version = c.version;
    f.marker = c.marker;
    f.linkedKeys = {7};
    f.set("key dimmer 7", 4 * 2, "1");  // channel 2: up
    ASSERT_TRUE(o.open(f));
    EXPECT_EQ(o.m->actions.keys.dimmer.get(7, 2, 0), 1);
    EXPECT_EQ(o.m->actions.keys.dimmer.get(7, 2, 1), c.plane1);
  }
}

// The layouts take exactly the lines that their versions wrote: the file sizes that the flags and the used
// combinations give, the fixed line numbers of the first rows, and the last line read carries its value.
TEST(OlderVersions, LinesOfEachLayout) {
  struct Case {
    std::string version;
    int used, keys, clocks, steps;
  } cases[] = {{"800", 0, 0, 0, 0}, {"800", 2, 1, 1, 1}, {"900", 2, 0, 1, 0}, {"910", 1, 1, 0, 2},
               {"911", 2, 0, 0, 0}, {"920", 2, 1, 1, 1}, {"920", 0, 0, 0, 0}, {"710", 0, 0, 0, 0},
               {"710", 0, 1, 2, 1}, {"700", 0, 0, 0, 0}, {"700", 0, 2, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version + " " + std::to_string(c.used) + std::to_string(c.keys) + std::to_string(c.clocks) +
                 std::to_string(c.steps));
    OlderVersionFile f;
    f.version = c.version;
    for (int i = 0; i < c.used; ++i) f.usedCombinations.insert(3 + 7 * i);
    for (int i = 0; i < c.keys; ++i) f.linkedKeys.insert(10 + i);
    for (int i = 0; i < c.clocks; ++i) f.linkedClockEntries.insert(20 + i);
    for (int i = 0; i < c.steps; ++i) f.linkedOldSteps.insert(3 + 4 * i);
    const bool seven = c.version == "710" || c.version == "700";
    const int links = 1040 * (c.keys + c.clocks) + 1024 * c.steps;
    int expected = 0;
    if (seven) {
      expected = 9029 + links;
    } else {
      const int u = c.used;
      const int tail = c.version == "800"   ? 100
                       : c.version == "900" ? 128 * u + 148
                       : c.version == "910" ? 128 * u + 159
                       : c.version == "911" ? 256 * u + 159
                                            : 800 * u + 163;
      expected = 11122 + 307 * u + links + tail;
    }
    // The last line read: the clock selection of 9.20, the key LED inversion of 9.11 with a used combination,
    // otherwise general line 99; the last blind timing value of the versions 7.
    std::string lastBlock = "general";
    int lastIndex = 99;
    if (seven) {
      lastBlock = "blind", lastIndex = 4;
    } else if (c.version == "920") {
      lastBlock = "clock selection", lastIndex = 3;
    } else if (c.version == "911" && c.used > 0) {
      lastBlock = "inversion " + std::to_string(*f.usedCombinations.rbegin()), lastIndex = 127;
    }
    f.set(lastBlock, lastIndex, "7");
    f.text();
    EXPECT_EQ(f.lineCount, expected);
    if (c.used + c.keys + c.clocks + c.steps == 0) {
      if (seven) {
        EXPECT_EQ(f.firstLine["timer names"], 6100);
      } else {
        EXPECT_EQ(f.firstLine["blind"] + 4, 11122);
        EXPECT_EQ(f.firstLine["input texts"], 2101);
      }
    }
    if (seven && c.keys > 0) {
      EXPECT_EQ(f.firstLine["key switch 10"], 6100);
    }

    Importing o;
    ASSERT_TRUE(o.open(f));
    const Model& m = *o.m;
    if (seven) {
      EXPECT_EQ(m.project.blindMaxTilts, 7);
    } else if (c.version == "920") {
      EXPECT_EQ(m.functions.msaSwitchAddress, 7);
    } else if (lastBlock == "general") {
      EXPECT_EQ(m.project.legacyGeneralLine[99], "7");
    } else {
      EXPECT_EQ(m.inputs.keyLedInverse[static_cast<std::size_t>(*f.usedCombinations.rbegin() * 128 + 127)], 7);
    }
    EXPECT_EQ(o.fx.log.text(), "");  // nothing passed over, the file did not end early
  }
}
