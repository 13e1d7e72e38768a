// The check of a typed master address and port, with the resolution of host names scripted.
#include <gtest/gtest.h>

#include "master/address_check.h"
#include "master_test_support.h"
#include "platform/encoding.h"

using namespace zav;
using namespace zav::test;

namespace {

// Feeds ValidateIpAddress tables of typed addresses and ports. Each case checks two things: the
// text it returns, which is either a normalised address or an error token, and the message boxes
// it raises through the fake UI. Check bundles the fakes, a MasterLink and a ScriptedTcp, and
// hands them with the fake UI to each call; flag defaults to 0. Each case builds a fresh Check, so
// expected boxes and link settings never carry over from one case to the next.
struct Check {
  FakeServices fakes;
  MasterLink link;
  ScriptedTcp tcp;
  std::string run(const std::string& address, const std::string& port, std::int16_t flag = 0) {
    return ValidateIpAddress(address, port, flag, link, tcp, fakes.ui);
  }
};

}  // namespace

// A port must be 80 or lie in 1024 to 65535. So 81 and 1023 fall in the gap and 65536 is one past
// the top, while 080 reads as 80 and passes. A port too long to be a number, such as 99999999999,
// gives errDIV instead of errDataPort. So do the malformed addresses 1..3.4, 1.2.3. and
// 1.2.3.99999, instead of errIP.
TEST(MasterAddressCheck, PortsAndAddressesWithTheirFindings) {
  struct Case {
    const char* address;
    const char* port;
    const char* result;
    const char* message;  // empty: no box
  } cases[] = {
      {"192.168.1.5", "80", "192.168.1.5", ""},
      {"192.168.1.5", "81", "errDataPort", "Port: Der Wert muss 80 oder 1024...65535 sein"},
      {"192.168.1.5", "1023", "errDataPort", "Port: Der Wert"},
      {"192.168.1.5", "1024", "192.168.1.5", ""},
      {"192.168.1.5", "65535", "192.168.1.5", ""},
      {"192.168.1.5", "65536", "errDataPort", "Port: Der Wert"},
      {"192.168.1.5", "080", "192.168.1.5", ""},
      {"192.168.1.5", "", "errDataPort", "Port: Der Wert"},
      {"", "", "errDataPort", "Port: Der Wert"},
      {"192.168.1.5", "5a", "errDataPort", "Port: Der Wert"},
      {"192.168.1.5", "99999999999", "errDIV", "Undefinierbarer Fehler"},
      {"", "5001", "errIP", "Eingabefeld ist leer"},
      {"192.168.000.005", "5001", "192.168.0.5", ""},
      {"1.2.3.4.5", "5001", "errIP", "Zuviele Punkte"},
      {"1.2.3", "5001", "errIP", "Zuwenig Punkte"},
      {"1.2.256.4", "5001", "errIP", "Zahl zu gross"},
      {"1..3.4", "5001", "errDIV", "Undefinierbarer Fehler"},
      {"1.2.3.", "5001", "errDIV", "Undefinierbarer Fehler"},
      {"1.2.3.99999", "5001", "errDIV", "Undefinierbarer Fehler"},
  };
  for (const auto& c : cases) {
    Check k;
    // An empty message means no box at all; otherwise the size check below demands exactly that
    // one box.
    if (*c.message) k.fakes.ui.expectBox(c.message);
    EXPECT_EQ(k.run(c.address, c.port), c.result) << c.address << ":" << c.port;
    k.fakes.ui.verifyAllShown();
    EXPECT_EQ(k.fakes.ui.shown.size(), *c.message ? 1u : 0u) << c.address << ":" << c.port;
  }
}

// Letters in the address first raise the letters box; a name that resolves then returns the
// resolved address, and busyOn must end at 1.
TEST(MasterAddressCheck, HostNamesAreResolved) {
  Check ok;
  ok.fakes.ui.expectBox(ansi("IP Adresse enthält Buchstaben"));
  EXPECT_EQ(ok.run("master.local", "5001", 1), "192.168.1.10");  // no network warning for a resolved name
  EXPECT_EQ(ok.fakes.ui.busyOn, 1);

  // A trailing blank or a name without dots also counts as letters. Each of these raises the
  // letters box, then fails to resolve, giving the second box and errIP.
  for (const char* name : {"unknown.local", "1.2.3.4 ", "my-master"}) {
    Check bad;
    bad.fakes.ui.expectBox(ansi("IP Adresse enthält Buchstaben"));
    bad.fakes.ui.expectBox(ansi("Hostname kann nicht aufgelöst werden"));
    EXPECT_EQ(bad.run(name, "5001"), "errIP") << name;
    bad.fakes.ui.verifyAllShown();
  }
}

TEST(MasterAddressCheck, NetworkWarningOnlyWithTheFlag) {
  Check other;
  other.link.pcIpAddress = "192.168.1.20";
  other.link.pcSubnetMask = "255.255.255.0";
  other.fakes.ui.expectBox("nicht im gleichen Netzwerk");
  EXPECT_EQ(other.run("192.168.2.5", "5001", 1), "192.168.2.5");
  EXPECT_EQ(other.fakes.ui.shown.at(0).title, "Warnung");

  Check same;
  same.link.pcIpAddress = "192.168.1.20";
  same.link.pcSubnetMask = "255.255.255.0";
  EXPECT_EQ(same.run("192.168.1.5", "5001", 1), "192.168.1.5");
  EXPECT_EQ(same.run("10.0.0.1", "5001", 0), "10.0.0.1");
  EXPECT_TRUE(same.fakes.ui.shown.empty());

  // A flagged check with no PC address or mask set ends in errDIV and its box.
  Check unknownPc;
  unknownPc.fakes.ui.expectBox("Undefinierbarer Fehler");
  EXPECT_EQ(unknownPc.run("192.168.1.5", "5001", 1), "errDIV");
}
