// The live commands of the actuator window: their bodies and the evaluation of the master's reply.
#include <gtest/gtest.h>

#include "actuators/live_commands.h"
#include "master_test_support.h"
#include "model/actuators.h"

using namespace zav;
using namespace zav::test;

// Each body is checked by substring search. The test therefore pins only the module element and
// its channel line, including the CR LF line ends and the self-closing channel tag, and leaves any
// envelope around them free to change.
TEST(ActuatorLiveCommands, Bodies) {
  const std::string dim = BuildDimmerLevelSoap(12, 3, 3, "75");
  EXPECT_NE(dim.find("<u:module class=\"masterDimModule\" index=\"12\">\r\n"
                     "<u:channel index=\"3\" dimValue=\"75\" dimSpeed=\"0\" />\r\n</u:module>"),
            std::string::npos);
  // The motor attributes are built once and reused for both module kinds. The expected text shows
  // that these arguments give command="autoPosition" with relativePosition 370 and relativeTilt
  // -1, followed by two spaces before the tag closes.
  const std::string attrs = BuildLiveMotorCommandAttrs(14, 370, -1);
  EXPECT_NE(BuildBlindModuleSoap(5, 2, 2, attrs)
                .find("<u:module class=\"masterBlindModule\" index=\"5\">\r\n<u:channel index=\"2\" "
                      "command=\"autoPosition\" relativePosition=\"370\" relativeTilt=\"-1\"  />\r\n"),
            std::string::npos);
  // In the input module the channel sits inside a physicalOutputChannelList and carries
  // class="masterBlindModuleChannel" ahead of the command attributes.
  EXPECT_NE(BuildInModuleBlindSoap(23, 1, 1, attrs)
                .find("<u:module class=\"masterInModule\" index=\"23\">\r\n<u:physicalOutputChannelList>\r\n"
                      "<u:channel index=\"1\" class=\"masterBlindModuleChannel\" command=\"autoPosition\""),
            std::string::npos);
}

// The cases show which check wins when a reply matches several. The 401 reply also holds "Item not
// found" but gets the password message, and notConnected beats "Item not found". With state
// undefined, the dimmer flag picks the dimmer output message, and an upper-case STATE still gives
// the module message.
TEST(ActuatorLiveCommands, ReplyEvaluationOrder) {
  struct Case {
    std::string reply;
    bool dimmer;
    const char* message;  // nullptr: no box
  } cases[] = {
      {"", true, "Keine Antwort erhalten"},
      {"inkompatibel", false, "Inkompatibler Befehl"},
      {"HTTP/1.1 401 Unauthorized\r\n\r\nItem not found", false, "Benutzername oder Passwort ist falsch"},
      {"HTTP/1.1 200 OK\r\n\r\nstate=\"notConnected\"> Item not found", true,
       "Diese Baugruppe ist im Master bekannt, aber auf dem Bus nicht erreichbar (evtl. virtuell verwendet)."},
      {"HTTP/1.1 200 OK\r\n\r\nSTATE=\"undefined\"", false, "Diese Baugruppe ist im Master nicht bekannt."},
      {"HTTP/1.1 200 OK\r\n\r\nstate=\"undefined\" Item not found", true,
       "Dieser Dimmerausgang ist im Master nicht bekannt."},
      {"HTTP/1.1 200 OK\r\n\r\n<ok/>", true, nullptr},
      {"HTTP/1.1 500 Internal Server Error\r\n\r\n", false, "Fehler: HTTP/1.1 500"},
  };
  // A fresh SimSession per case keeps the expected boxes and the stored reply from leaking into
  // the next case.
  for (const Case& c : cases) {
    SimSession s(0);
    s.link.httpReply = c.reply;
    if (c.message) s.fakes.ui.expectBox(c.message);
    EvaluateLiveCommandReply(s.session, c.dimmer);
    s.fakes.ui.verifyAllShown();
    EXPECT_EQ(s.fakes.ui.shown.size(), c.message ? 1u : 0u) << c.reply;
    // An empty reply is replaced in the link by "noanswer" after the evaluation.
    if (c.reply.empty()) {
      EXPECT_EQ(s.link.httpReply, "noanswer");
    }
  }
}

// With commFailed set, the evaluation adds no box of its own yet still stores "noanswer" as the
// reply.
TEST(ActuatorLiveCommands, UnreachableMasterShowsNoSecondBox) {
  SimSession s(0);
  s.link.commFailed = 1;
  s.link.commMessage = "x";
  EvaluateLiveCommandReply(s.session, false);
  EXPECT_TRUE(s.fakes.ui.shown.empty());
  EXPECT_EQ(s.link.httpReply, "noanswer");
}
