// The options window's logic with the PC's network data, and the small shell services beside it: the service
// code, the app-property reset, the picture pages and the help texts.
#include <gtest/gtest.h>

#include "master_test_support.h"
#include "model/model.h"
#include "model/new_project.h"
#include "platform/encoding.h"
#include "platform/posix_network_adapters.h"
#include "shell/help_texts.h"
#include "shell/module_pages.h"
#include "shell/network_listing.h"
#include "shell/options.h"
#include "shell/service_functions.h"
#include "shell/startup_settings.h"
#include "support/fake_platform.h"

using namespace zav;
using namespace zav::test;

namespace {

NetworkAdapter adapter(const char* mac, std::optional<std::vector<std::string>> gateways,
                       std::vector<std::string> ips, std::vector<std::string> masks) {
  NetworkAdapter a;
  a.macAddress = mac;
  a.defaultGateways = std::move(gateways);
  a.ipAddresses = std::move(ips);
  a.subnetMasks = std::move(masks);
  a.dnsHostName = "werkstatt";
  return a;
}

}  // namespace

// Three adapters, the first two with gateways and the third without. The link's PC values come
// from the second adapter, the last one with a gateway, and from the first entry of each of its
// lists. The listing still shows every adapter, joins several values with a blank and leaves out
// the lines for an absent gateway or WINS server.
TEST(NetworkListing, ValuesComeFromTheLastAdapterWithAGateway) {
  ScriptedAdapters src;
  NetworkAdapter first = adapter("00:11", std::vector<std::string>{"10.0.0.1"}, {"10.0.0.5"}, {"255.0.0.0"});
  // Only this adapter has a WINS server, so only its block carries a "WINS Primary" line.
  first.winsPrimaryServer = "10.0.0.2";
  src.adapters = {first,
                  adapter("00:22", std::vector<std::string>{"192.168.1.1", "192.168.1.254"},
                          {"192.168.1.20", "fe80::1"}, {"255.255.255.0", "64"}),
                  adapter("00:33", std::nullopt, {"172.16.0.9"}, {"255.255.0.0"})};
  FakeServices fakes;
  MasterLink link;
  // One call both returns the text lines and writes the chosen PC values into link.
  const auto lines = ListNetworkAdapters(src, link, fakes.ui);
  const std::vector<std::string> expected = {
      "PC-NAME:\tWERKSTATT",
      "----- Netzwerkadapter 1 -----", "MAC:\t\t00:11", "GATEWAY:\t10.0.0.1", "IP:\t\t10.0.0.5",
      "MASK:\t\t255.0.0.0", "DNS:\t\twerkstatt", "WINS Primary:\t10.0.0.2",
      "----- Netzwerkadapter 2 -----", "MAC:\t\t00:22", "GATEWAY:\t192.168.1.1 192.168.1.254",
      "IP:\t\t192.168.1.20 fe80::1", "MASK:\t\t255.255.255.0 64", "DNS:\t\twerkstatt",
      "----- Netzwerkadapter 3 -----", "MAC:\t\t00:33", "IP:\t\t172.16.0.9", "MASK:\t\t255.255.0.0",
      "DNS:\t\twerkstatt"};
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(link.pcIpAddress, "192.168.1.20");
  EXPECT_EQ(link.pcSubnetMask, "255.255.255.0");
  EXPECT_EQ(link.pcDefaultGateway, "192.168.1.1");
}

// A refresh pressed twice, a system without adapter data and a failing query, run in turn on the
// same link and lines.
TEST(NetworkListing, WithoutGatewayOrServiceTheValuesStayEmptyOrUnchanged) {
  ScriptedAdapters src;
  src.adapters = {adapter("00:33", std::nullopt, {"172.16.0.9"}, {"255.255.0.0"})};
  FakeServices fakes;
  MasterLink link;
  // A stale value that the refresh must clear, because the only adapter has no gateway.
  link.pcIpAddress = "1.2.3.4";
  std::vector<std::string> lines;
  ASSERT_TRUE(RefreshPcInformation(src, link, fakes.ui, lines));
  EXPECT_EQ(link.pcIpAddress, "");
  EXPECT_EQ(link.pcSubnetMask, "");
  // Six lines: PC name, header, MAC, IP, MASK and DNS, with no gateway line.
  EXPECT_EQ(lines.size(), 6u);
  // Pressed twice: the same list once.
  ASSERT_TRUE(RefreshPcInformation(src, link, fakes.ui, lines));
  // The list is replaced, not appended to, so it still holds six lines after the second press.
  EXPECT_EQ(lines.size(), 6u);

  // No adapter data on this system: nothing changes.
  src.present = false;
  // Set again so that, after the refresh reports false, it can be seen that the value was left
  // alone.
  link.pcIpAddress = "1.2.3.4";
  EXPECT_FALSE(RefreshPcInformation(src, link, fakes.ui, lines));
  EXPECT_EQ(link.pcIpAddress, "1.2.3.4");
  EXPECT_EQ(lines.size(), 6u);

  // A failing query: its box, the PC name alone, the values empty.
  src.present = true;
  // A query error shows one critical box with its number and text joined by a tab. It leaves only
  // the PC-name line and clears the PC values.
  src.failure = NetworkQueryError{13, "Zugriff verweigert"};
  fakes.ui.expectBox("Fehler in WMI: 13\tZugriff verweigert");
  ASSERT_TRUE(RefreshPcInformation(src, link, fakes.ui, lines));
  EXPECT_EQ(lines, std::vector<std::string>{"PC-NAME:\tWERKSTATT"});
  EXPECT_EQ(link.pcIpAddress, "");
  EXPECT_EQ(fakes.ui.shown.back().icon, MsgIcon::Critical);
}

TEST(NetworkListing, DefaultRoutesOfTheKernelTable) {
  const std::string table =
      "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\n"
      "eth0\t00000000\t0101A8C0\t0003\t0\t0\t100\t00000000\n"
      "eth0\t0001A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\n"
      "wlan0\t00000000\tFE01A8C0\t0003\t0\t0\t600\t00000000\n"
      "bad\t00000000\tZZZZZZZZ\t0003\n";
  const auto routes = ParseDefaultRoutes(table);
  const std::vector<std::pair<std::string, std::string>> expected = {{"eth0", "192.168.1.1"},
                                                                    {"wlan0", "192.168.1.254"}};
  EXPECT_EQ(routes, expected);
}

struct OptionsFixture : ::testing::Test {
  OptionsFixture() {
    NewProject(*m);
    link.hostName = "192.168.000.050";
    link.ipAddress = "192.168.0.50";
    link.port = 5001;
    link.pcIpAddress = "192.168.1.20";
    link.pcSubnetMask = "255.255.255.0";
    m->functions.weatherStationType = 0;
    st = OpenOptions(env);
  }
  std::unique_ptr<Model> m = makeModel();
  StartupSettings settings;
  MasterLink link;
  ScriptedTcp tcp;
  FakeServices fakes;
  // env holds references to the members above it; they are declared first, so they are built
  // before env binds to them.
  OptionsEnv env{*m, settings, link, tcp, fakes.ui};
  OptionsState st;
  // Entries as the dialog would pass them; weather choice 0 matches the fixture's station type, so
  // only address, port and folder vary.
  OptionsEntries entries(const char* address, const char* port) {
    OptionsEntries e;
    e.weatherChoice = 0;
    e.address = address;
    e.port = port;
    e.standardDir = "/home/projekte";
    return e;
  }
};

TEST_F(OptionsFixture, OkRightAfterOpeningStillChecksTheAddressAndMarksTheProject) {
  fakes.ui.expectBox("nicht im gleichen Netzwerk");
  EXPECT_EQ(AcceptOptions(env, st, entries("192.168.000.050", "5001")), FieldMark::None);
  EXPECT_EQ(m->project.modified, 1);
  EXPECT_EQ(link.hostName, "192.168.000.050");
  EXPECT_EQ(link.ipAddress, "192.168.0.50");
  EXPECT_EQ(settings.standardDir, "/home/projekte");
  EXPECT_EQ(st.resultLine, "IP Adresse = 192.168.0.50");
}

TEST_F(OptionsFixture, HostNameIsResolvedAndKeptAsTyped) {
  fakes.ui.expectBox("IP Adresse enth");
  EXPECT_EQ(IpCheckCommand(env, st, "master.local", "8080"), FieldMark::None);
  EXPECT_EQ(link.hostName, "master.local");
  EXPECT_EQ(link.ipAddress, "192.168.1.10");
  EXPECT_EQ(link.port, 8080);
  EXPECT_EQ(st.resultLine, "IP Adresse = 192.168.1.10");
  EXPECT_FALSE(st.addressPending);
}

// Each bad pair shows its box and marks its field, and leaves the link and the result line
// untouched. The first case has a bad address and a bad port but is marked Port only, because the
// port is tested first. "1..2.3" marks both fields.
TEST_F(OptionsFixture, FailedChecksMarkTheirFieldAndStoreNothing) {
  struct Case {
    const char* address;
    const char* port;
    FieldMark mark;
    const char* box;
  } cases[] = {
      {"999.1.1.1", "81", FieldMark::Port, "Port: Der Wert"},  // the port is tested first
      {"", "5001", FieldMark::Address, "Eingabefeld ist leer"},
      {"1.2.3", "5001", FieldMark::Address, "Zuwenig Punkte"},
      {"1..2.3", "5001", FieldMark::Both, "Undefinierbarer Fehler"},
      {"192.168.1.5", "", FieldMark::Port, "Port: Der Wert"},
      {"192.168.1.5", "65536", FieldMark::Port, "Port: Der Wert"},
  };
  for (const auto& c : cases) {
    fakes.ui.expectBox(c.box);
    EXPECT_EQ(IpCheckCommand(env, st, c.address, c.port), c.mark) << c.address << " " << c.port;
    EXPECT_EQ(link.hostName, "192.168.000.050");
    EXPECT_EQ(link.port, 5001);
    EXPECT_TRUE(st.resultLine.empty());
  }
}

TEST_F(OptionsFixture, WithoutThePcAddressTheCheckStillAcceptsAnAddress) {
  link.pcIpAddress.clear();
  link.pcSubnetMask.clear();
  EXPECT_EQ(IpCheckCommand(env, st, "10.1.1.1", "80"), FieldMark::None);
  EXPECT_EQ(link.ipAddress, "10.1.1.1");
}

// After a checked change, answering No keeps the dialog open and the checked address. Yes returns
// true and brings back host, IP, port, weather type and COM port as they were at opening, with
// default button 1 on the question.
TEST_F(OptionsFixture, CancelAfterASuccessfulCheckRestoresTheOpeningValues) {
  EXPECT_EQ(IpCheckCommand(env, st, "192.168.1.77", "1024"), FieldMark::None);
  m->functions.weatherStationType = 3;
  // Expected back as 1 below, the value the options captured at opening.
  settings.comPort = 4;
  fakes.ui.expectBox("Wollen Sie wirklich abbrechen?", MsgResult::No);
  EXPECT_FALSE(CancelOptions(env, st));
  EXPECT_EQ(link.ipAddress, "192.168.1.77");
  fakes.ui.expectBox("Wollen Sie wirklich abbrechen?", MsgResult::Yes);
  EXPECT_TRUE(CancelOptions(env, st));
  EXPECT_EQ(fakes.ui.shown.back().defaultButton, 1);
  EXPECT_EQ(link.hostName, "192.168.000.050");
  EXPECT_EQ(link.ipAddress, "192.168.0.50");
  EXPECT_EQ(link.port, 5001);
  EXPECT_EQ(m->functions.weatherStationType, 0);
  EXPECT_EQ(settings.comPort, 1);
}

// A refused OK still applies the weather choice 2 but not the folder, which stays "C:".
TEST_F(OptionsFixture, RefusedOkThenCancelKeepsTheSaveChoiceAndTheModifiedMark) {
  auto e = entries("192.168.1.5", "81");
  e.weatherChoice = 2;
  e.saveTicked = false;
  fakes.ui.expectBox("Port: Der Wert");
  EXPECT_EQ(AcceptOptions(env, st, e), FieldMark::Port);
  EXPECT_EQ(m->functions.weatherStationType, 2);
  EXPECT_EQ(settings.standardDir, "C:");
  // Nothing touched by the user: no question.
  EXPECT_TRUE(CancelOptions(env, st));
  // The cancel keeps the unticked save choice and the modified mark from the refused OK, yet
  // restores the weather type.
  EXPECT_EQ(settings.ipSave, "nein");
  EXPECT_EQ(m->project.modified, 1);
  EXPECT_EQ(m->functions.weatherStationType, 0);
}

// The address check runs only while an address change is pending. The first call fails on port 1
// and marks Port, and the second stores 5002 and clears the pending flag. The third call, with bad
// entries, therefore returns true and changes nothing.
TEST_F(OptionsFixture, CommunicationCheckRunsTheAddressCheckOnlyWhenPending) {
  FieldMark mark;
  fakes.ui.expectBox("Port: Der Wert");
  EXPECT_FALSE(CommunicationCheckCommand(env, st, "192.168.1.5", "1", mark));
  EXPECT_EQ(mark, FieldMark::Port);
  EXPECT_TRUE(CommunicationCheckCommand(env, st, "192.168.1.5", "5002", mark));
  EXPECT_EQ(link.port, 5002);
  // Pressed again without a change: no check (a wrong text would otherwise be found).
  EXPECT_TRUE(CommunicationCheckCommand(env, st, "wrong", "1", mark));
  EXPECT_EQ(link.port, 5002);
}

// The default code passes alone or with one trailing CR LF. A CR LF inside it, a second CR LF, a
// leading blank or an empty entry fail.
TEST(ServiceFunctions, ServiceCodeEntries) {
  MemorySettingsStore store;
  const std::pair<const char*, bool> cases[] = {{"6093", true},      {"6093\r\n", true}, {"60\r\n93", false},
                                                {"6093\r\n\r\n", false}, {" 6093", false},  {"", false}};
  for (auto [entry, ok] : cases) EXPECT_EQ(ServiceCodeAccepted(store, entry), ok) << entry;
  // Once the store holds its own ServiceCode, only that value is accepted and the default no
  // longer is.
  store.write("ZAVlink", "Startup", "ServiceCode", "4711");
  EXPECT_FALSE(ServiceCodeAccepted(store, "6093"));
  EXPECT_TRUE(ServiceCodeAccepted(store, "4711"));
}

TEST(ServiceFunctions, AppPropertyResetCoversEveryEvent) {
  auto m = makeModel();
  NewProject(*m);
  // Every record is overwritten first, so the reset has to rewrite each one to match the defaults.
  for (auto& record : m->inputs.appKeyPropertyRecord) record.fill("9");
  ResetAllAppProperties(*m);
  for (const auto& record : m->inputs.appKeyPropertyRecord) EXPECT_EQ(record, DefaultAppKeyProperties());
  EXPECT_EQ(m->project.modified, 1);
}

// Page 1 selects row 4, page 0 row 16 and page 8 row 6. Page -1 leaves the list unfilled, while 17
// and -2 fill it with no row selected.
TEST(PictureViewer, OpeningSelectsTheFirstRowOfThePage) {
  struct Case {
    int page;
    bool filled;
    int row;
  } cases[] = {{1, true, 4}, {0, true, 16}, {8, true, 6}, {-1, false, -1}, {17, true, -1}, {-2, true, -1}};
  for (const auto& c : cases) {
    const auto s = PictureViewerOpening(c.page);
    EXPECT_EQ(s.listFilled, c.filled) << c.page;
    EXPECT_EQ(s.selectedRow, c.row) << c.page;
  }
  const auto& rows = PictureListRows();
  // Seventeen rows; row 6 leads to page 8, and page 17 has an empty caption.
  ASSERT_EQ(rows.size(), 17u);
  EXPECT_EQ(rows[4].text, "Switch 8\t\tSchaltaktor REG");
  EXPECT_EQ(rows[6].page, 8);
  EXPECT_EQ(PicturePageCaption(rows[6].page), "KELVARO Motor 4 x 24 VDC");
  EXPECT_EQ(PicturePageCaption(17), "");
}

TEST(HelpTexts, TitlesAndTheUnavailableText) {
  const std::pair<int, const char*> titles[] = {
      {1, "Hilfe zu den Timer-Funktionen"}, {2, "Hilfe zur Ereignissuche"},
      {5, "Inbetriebnahme ohne Router"},    {7, "Hilfe zu den Funkempfängern \"KELVARO Air Receiver\""},
      {10, "Hilfe zu den Funktionsmodulen"}};
  for (auto [topic, title] : titles) {
    const std::string text = HelpText(topic);
    // The title is the text up to the first CR LF, compared in the converted encoding.
    EXPECT_EQ(text.substr(0, text.find("\r\n")), ansi(title)) << topic;
  }
  for (int topic = 1; topic <= kHelpTopics; ++topic) {
    const std::string text = HelpText(topic);
    // The first CR LF must also start the first CR LF CR LF, which means the second line is empty.
    EXPECT_EQ(text.find("\r\n"), text.find("\r\n\r\n")) << "second line empty: " << topic;
    // The first LF directly follows the first CR, so no lone LF comes before it.
    EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1) << topic;
  }
  // Topics outside the range, including 0 and negatives, give the unavailable text.
  for (int topic : {0, 11, -1}) EXPECT_EQ(HelpText(topic), ansi("Hilfe nicht verfügbar"));
}
