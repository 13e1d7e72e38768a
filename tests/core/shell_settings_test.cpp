/*
 * Covers the startup values kept under ZAVlink/Startup and the main window's texts.
 * ReadStartupSettings returns a StartupSettings and also writes the master's host name, address
 * and port into the MasterLink it is given. WriteStartupSettingsAtExit stores both back, so a
 * write followed by a read brings the values back. Caption, status panels and notes texts come
 * only from the arguments passed.
 */
#include <gtest/gtest.h>

#include "master/master_link.h"
#include "model/project.h"
#include "platform/encoding.h"
#include "platform/settings_store.h"
#include "shell/main_window_texts.h"
#include "shell/startup_settings.h"

using namespace zav;

namespace {

// Gives "?" for a missing key, so an absent key cannot pass for a stored value.
std::string stored(MemorySettingsStore& store, const char* key) { return store.read("ZAVlink", "Startup", key, "?"); }

}  // namespace

TEST(StartupSettings, FirstStartGivesTheDefaults) {
  MemorySettingsStore store;
  MasterLink link;
  // Stale values show that reading from an empty store replaces them with the defaults.
  link.hostName = link.ipAddress = "stale";
  link.port = 1;
  const StartupSettings s = ReadStartupSettings(store, link);
  EXPECT_EQ(link.hostName, "192.168.000.000");
  EXPECT_EQ(link.ipAddress, "192.168.000.000");
  EXPECT_EQ(link.port, 5001);
  EXPECT_EQ(s.appPort, 5003);
  EXPECT_EQ(s.standardDir, "C:");
  EXPECT_EQ(s.comPort, 1);
  EXPECT_EQ(s.ipSave, "ja");
  for (int i = 0; i < 4; ++i) EXPECT_EQ(ReadRecentFile(store, i), "---");
}

TEST(StartupSettings, ValuesWrittenAtExitComeBackAtTheNextStart) {
  MemorySettingsStore store;
  StartupSettings s;
  s.comPort = 3;
  s.standardDir = ansi("/home/jörg/projekte");
  s.epson = 7;
  s.eventLock = 1;
  s.appPort = 6000;
  MasterLink link;
  link.hostName = "master.local";
  link.ipAddress = "10.0.0.5";
  link.port = 8080;
  WriteStartupSettingsAtExit(s, link, store);
  // The port and the event lock are stored as decimal text under these keys.
  EXPECT_EQ(stored(store, "HostPort"), "8080");
  EXPECT_EQ(stored(store, "EventSperr"), "1");
  MasterLink next;
  const StartupSettings back = ReadStartupSettings(store, next);
  EXPECT_EQ(back.comPort, 3);
  EXPECT_EQ(back.standardDir, s.standardDir);
  EXPECT_EQ(back.epson, 7);
  EXPECT_EQ(back.eventLock, 1);
  EXPECT_EQ(next.hostName, "master.local");
  EXPECT_EQ(next.ipAddress, "10.0.0.5");
  EXPECT_EQ(next.port, 8080);
  EXPECT_EQ(back.appPort, 6000);
}

// Only the exact text "nein" makes the exit write drop the master address, so the next read gives
// the default 192.168.000.000. "Nein" and "" keep it. The port is kept in every case and ipSave is
// stored as given.
TEST(StartupSettings, OnlyIpSaveNeinForgetsTheMasterAddress) {
  struct Case {
    const char* ipSave;
    const char* hostAfter;
  } cases[] = {{"nein", "192.168.000.000"}, {"ja", "10.0.0.5"}, {"Nein", "10.0.0.5"}, {"", "10.0.0.5"}};
  for (const auto& c : cases) {
    MemorySettingsStore store;
    StartupSettings s;
    s.ipSave = c.ipSave;
    MasterLink link;
    link.hostName = link.ipAddress = "10.0.0.5";
    link.port = 5002;
    WriteStartupSettingsAtExit(s, link, store);
    MasterLink after;
    const StartupSettings next = ReadStartupSettings(store, after);
    EXPECT_EQ(after.hostName, c.hostAfter) << c.ipSave;
    EXPECT_EQ(after.ipAddress, c.hostAfter) << c.ipSave;
    EXPECT_EQ(after.port, 5002);
    EXPECT_EQ(next.ipSave, c.ipSave);
  }
}

// "50x1" and 99999 fall back to 5001 and 1, while " 7000 " with blanks around it still reads as
// 7000.
TEST(StartupSettings, ANumberThatDoesNotConvertFallsBackToItsDefault) {
  MemorySettingsStore store;
  store.write("ZAVlink", "Startup", "HostPort", "50x1");
  store.write("ZAVlink", "Startup", "comport", "99999");
  store.write("ZAVlink", "Startup", "AppPort", " 7000 ");
  MasterLink link;
  const StartupSettings s = ReadStartupSettings(store, link);
  EXPECT_EQ(link.port, 5001);
  EXPECT_EQ(s.comPort, 1);
  EXPECT_EQ(s.appPort, 7000);
}

// An empty project is shown as Namenlos.zavnet. readOnly 1 adds the read-only note unless the
// second argument is false, and readOnly 2 gives no caption at all.
TEST(MainWindowTexts, CaptionFollowsPathExtensionAndReadOnlyFlag) {
  ProjectGlobals p;
  EXPECT_EQ(MainWindowCaption(p), "<<KELVARO Setup Lumera 11.104>>  -  Hauptmenu  -  Namenlos.zavnet");
  p.path = "/daten/haus";
  p.extension = ".zav";
  p.readOnly = 1;
  EXPECT_EQ(MainWindowCaption(p),
            ansi("<<KELVARO Setup Lumera 11.104>>  -  Hauptmenu  -  /daten/haus.zav (Schreibgeschützt)"));
  EXPECT_EQ(MainWindowCaption(p, false), "<<KELVARO Setup Lumera 11.104>>  -  Hauptmenu  -  /daten/haus.zav");
  p.readOnly = 2;
  EXPECT_EQ(MainWindowCaption(p), std::nullopt);
}

// -1 shows "---" while 0 is shown as a number; the first and last panels end in two blanks.
TEST(MainWindowTexts, StatusBarPanels) {
  const auto fresh = MakeStatusBarTexts("192.168.000.000", 5001, -1, -1, -1, "11.104");
  EXPECT_EQ(fresh.panels[0], "Ethernet, 192.168.000.000:5001  ");
  EXPECT_EQ(fresh.panels[1], "MSA-Klon 1: ---");
  EXPECT_EQ(fresh.panels[2], "MSA-Klon 2: ---");
  EXPECT_EQ(fresh.panels[3], "MSA-Switch: ---");
  EXPECT_EQ(fresh.panels[4], "Dateiversion: 11.104  ");
  const auto set = MakeStatusBarTexts("10.0.0.5", 5001, 12, 0, 7, "11.104");
  EXPECT_EQ(set.panels[0], "Ethernet, 10.0.0.5:5001  ");
  EXPECT_EQ(set.panels[1], "MSA-Klon 1: 12");
  EXPECT_EQ(set.panels[2], "MSA-Klon 2: 0");
  EXPECT_EQ(set.panels[3], "MSA-Switch: 7");
  EXPECT_EQ(set.webAppToolTip, "10.0.0.5:5001");
}

// The free count is 50000 minus the length and goes negative past it. The gauge is
// length*100/50000, rounded to even on halves and capped: 250 gives 0.5, so 0; 750 gives 1.5, so
// 2; 1250 gives 2.5, so 2; 60000 gives 120, so 100.
TEST(MainWindowTexts, NotesCaptionAndGauge) {
  EXPECT_EQ(NotesFrameCaption(0), "Notizen (noch 50000 Zeichen frei)");
  EXPECT_EQ(NotesFrameCaption(1), "Notizen (noch 49999 Zeichen frei)");
  EXPECT_EQ(NotesFrameCaption(60000), "Notizen (noch -10000 Zeichen frei)");
  // Percent of 50000, halves to the even number, kept within the gauge.
  const std::pair<std::size_t, int> gauge[] = {{1, 0},      {249, 0},     {250, 0},     {251, 1},
                                               {750, 2},    {1250, 2},    {25000, 50},  {50000, 100},
                                               {60000, 100}};
  for (auto [length, percent] : gauge) EXPECT_EQ(NotesGaugePercent(length), percent) << length;
}
