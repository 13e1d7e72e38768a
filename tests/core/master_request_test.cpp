// The request texts, the digest, the version check and the TCP link, on a scripted TCP client.
#include <gtest/gtest.h>

#include "master/master_request.h"
#include "master_test_support.h"
#include "platform/encoding.h"

using namespace zav;
using namespace zav::test;

namespace {

struct ScriptedSession {
  ScriptedSession() {
    link.ipAddress = "192.168.1.10";
    link.port = 5001;
  }
  FakeServices fakes;
  MasterLink link;
  MasterLoginState login;
  ScriptedTcp tcp;
  ScriptedLogin prompt;
  MasterSession session{link, login, tcp, fakes.services, prompt};
};

}  // namespace

// For the get kind the body argument is dropped and CONTENT-LENGTH is 0. With the sixth argument
// no, no Authorization line is written.
TEST(MasterRequestText, KindsBuildTheirRequestLinesAndHeaders) {
  MasterLink link;
  link.ipAddress = "192.168.1.10";
  link.port = 5001;
  MasterLoginState login;
  EXPECT_EQ(BuildMasterHttpRequest(link, login, "/maintenance/setuprestore?action=list", "ignored", "get", "no", ""),
            "GET http://192.168.1.10:5001/maintenance/setuprestore?action=list HTTP/1.1\r\n"
            "HOST: 192.168.1.10:5001\r\n"
            "CONTENT-TYPE: multipart/form-data; boundary=--kelvarochunk\r\n"
            "CONTENT-LENGTH: 0\r\n"
            "CONNECTION: close\r\n"
            "\r\n");
  // CONTENT-LENGTH counts bytes, not characters: two bytes above 0x7F plus x give 3, and the body
  // is appended unchanged.
  EXPECT_EQ(BuildMasterHttpRequest(link, login, "/maintenance/setuprestore.html", "\xE4\xF6x", "post", "no", "x"),
            "POST http://192.168.1.10:5001/maintenance/setuprestore.html HTTP/1.1\r\n"
            "HOST: 192.168.1.10:5001\r\n"
            "CONTENT-TYPE: multipart/form-data; boundary=--kelvarochunk\r\n"
            "CONTENT-LENGTH: 3\r\n"
            "CONNECTION: close\r\n"
            "\r\n\xE4\xF6x");

  // The login fields are set by hand, and response appears in the header exactly as stored, so
  // this request text is built without any digest being computed.
  login.userName = "u";
  login.realm = "r";
  login.nonce = "n";
  login.cnonce = "c";
  login.response = "d";
  // The SOAP request line always names /control; the digest's uri carries the path argument.
  EXPECT_EQ(BuildMasterHttpRequest(link, login, "/other", "<b/>", "soap", "yes", "getState"),
            "POST /control HTTP/1.1\r\n"
            "HOST: 192.168.1.10:5001\r\n"
            "CONTENT-TYPE: text/xml\r\n"
            "CONTENT-LENGTH: 4\r\n"
            "CONNECTION: close\r\n"
            "SOAPACTION: urn:kelvaro-ch:service:zavnetRemote:1#getState\r\n"
            "Authorization: Digest username=\"u\", realm=\"r\", nonce=\"n\", uri=\"/other\", qop=\"auth\", "
            "nc=00000001, cnonce=\"c\", response=\"d\"\r\n"
            "\r\n<b/>");
}

TEST(MasterDigest, FollowsTheStandardDigestWithQopAuth) {
  // The worked example of the HTTP digest standard (RFC 2617, section 3.5).
  MasterLoginState login;
  login.userName = "Mufasa";
  login.password = "Circle Of Life";
  login.realm = "testrealm@host.com";
  login.nonce = "dcd98b7102dd2f0e8b11d0f600bfb0c093";
  login.cnonce = "0a4f113b";
  // ha2Input is the method in upper case, a colon and the uri; the soap kind maps to POST with the
  // same rule.
  ComputeDigestResponse(login, "/dir/index.html", "get");
  EXPECT_EQ(login.ha2Input, "GET:/dir/index.html");
  EXPECT_EQ(login.response, "6629fae49393a05397450978507c4ef1");
  ComputeDigestResponse(login, "/control", "soap");
  EXPECT_EQ(login.ha2Input, "POST:/control");

  // The client nonce is 32 lower-case hex characters, and two calls in a row give different
  // values.
  const std::string a = MakeClientNonce();
  EXPECT_EQ(a.size(), 32u);
  EXPECT_EQ(a.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_NE(a, MakeClientNonce());
}

// The SERVER value is read after its slash, or whole when there is none, and compared with 1.6.
// Any 1.6.x gives 0, a newer firmware 1 and an older one 2. A value without four numeric parts, or
// with a part too large, raises the checkVersions box and leaves the earlier value, 7 here.
TEST(MasterVersionCheck, ReadsTheFirmwareAfterTheSlash) {
  struct Case {
    const char* server;
    int expected;  // -1: the error box, value unchanged
  } cases[] = {
      {"SERVER: M/1.6.3.4\r\n", 0}, {"SERVER: M/1.7.0.0\r\n", 1}, {"SERVER: M/2.0.1.1\r\n", 1},
      {"SERVER: M/1.5.9.9\r\n", 2}, {"SERVER: M/0.9.0.0\r\n", 2}, {"server: 1.6.0.1\r\n", 0},
      {"SERVER: M/1.6.3\r\n", -1},  {"SERVER: M/1.6.a.1\r\n", -1}, {"SERVER: M/1..3.4\r\n", -1},
      {"SERVER: M/1.6.99999.1\r\n", -1},
  };
  for (const auto& c : cases) {
    ScriptedSession s;
    s.login.versionCheck = 7;
    s.link.httpReply = std::string("HTTP/1.1 401 Unauthorized\r\n") + c.server + "\r\n";
    if (c.expected < 0) s.fakes.ui.expectBox("checkVersions");
    checkVersions(s.session);
    EXPECT_EQ(s.login.versionCheck, c.expected < 0 ? 7 : c.expected) << c.server;
    s.fakes.ui.verifyAllShown();
  }
  // A reply without a SERVER header leaves the value as it was, 2 here, and expects no box.
  ScriptedSession none;
  none.login.versionCheck = 2;
  none.link.httpReply = "HTTP/1.1 401 Unauthorized\r\nX: y\r\n\r\n";
  checkVersions(none.session);
  EXPECT_EQ(none.login.versionCheck, 2);
}

TEST(MasterTcpLink, ConnectResultsAndTheirMessages) {
  // Connect results 0 and 1 both count as success: commFailed stays 0 and no box shows.
  for (int result : {0, 1}) {
    ScriptedSession s;
    s.tcp.connectResult = result;
    ConnectMaster(s.session, 5001);
    EXPECT_EQ(s.link.commFailed, 0);
    EXPECT_TRUE(s.fakes.ui.shown.empty());
  }
  // Any other result sets commFailed, stores the message in commMessage and shows the same text in
  // a box titled Fehler.
  ScriptedSession two;
  two.tcp.connectResult = 2;
  two.fakes.ui.expectBox("TCP-Fehler 2");
  ConnectMaster(two.session, 5001);
  EXPECT_EQ(two.link.commFailed, 1);
  EXPECT_EQ(two.link.commMessage, "TCP-Fehler 2");
  EXPECT_EQ(two.fakes.ui.shown.at(0).title, "Fehler");

  ScriptedSession off;
  // The unreachable result shows as -28 and its message gains lines that point the user to the
  // options and the master's display.
  off.tcp.connectResult = kTcpUnreachable;
  off.fakes.ui.expectBox("TCP-Fehler -28");
  ConnectMaster(off.session, 5001);
  EXPECT_EQ(off.link.commMessage,
            "TCP-Fehler -28\r\n\r\nKELVARO Master ist nicht eingeschaltet oder IP-Adresse/Port ist falsch\r\n\r\n" +
                ansi("Bitte in den \"Optionen\" überprüfen und mit der Anzeige im Display des KELVARO Masters "
                     "vergleichen") +
                "\r\n");
}

TEST(MasterTcpLink, ReplyPiecesAreJoinedAndSilenceIsAnError) {
  ScriptedSession big;
  // 140000 body bytes arrive in two pieces and must be joined in order behind the status line into
  // one httpReply.
  const std::string body(140000, 'b');
  big.tcp.pieces = {"HTTP/1.1 200 OK\r\n\r\n" + body.substr(0, 70000), body.substr(70000)};
  SendMasterRequest(big.session, "GET / HTTP/1.1\r\n\r\n");
  EXPECT_EQ(big.link.commFailed, 0);
  EXPECT_EQ(big.link.httpReply, "HTTP/1.1 200 OK\r\n\r\n" + body);

  ScriptedSession silent;
  // Silence at the end of the script is reported as error 0 in a box titled Information, with
  // commFailed set and the reply left empty.
  silent.tcp.silentAtEnd = true;
  silent.fakes.ui.expectBox("TCP-Fehler 0");
  SendMasterRequest(silent.session, "GET / HTTP/1.1\r\n\r\n");
  EXPECT_EQ(silent.link.commFailed, 1);
  EXPECT_EQ(silent.link.httpReply, "");
  EXPECT_EQ(silent.fakes.ui.shown.at(0).title, "Information");

  ScriptedSession failedSend;
  // A failing send passes its own result, -5, into the message and sets commFailed.
  failedSend.tcp.sendResult = -5;
  failedSend.fakes.ui.expectBox("TCP-Fehler -5");
  SendMasterRequest(failedSend.session, "x");
  EXPECT_EQ(failedSend.link.commFailed, 1);
}

// SendHttpRequest closes the connection once and leaves cscResult at 0. A further DisconnectMaster
// then only sets cscResult to kTcpFailed and connection to 0; the reply stays untouched.
TEST(MasterTcpLink, SecondDisconnectOnlyChangesTheResult) {
  ScriptedSession s;
  s.tcp.pieces = {"HTTP/1.1 200 OK\r\n\r\n"};
  SendHttpRequest(s.session, "/x", "", "get", "no", "");
  EXPECT_EQ(s.tcp.closes, 1);
  EXPECT_EQ(s.link.cscResult, 0);
  const std::string reply = s.link.httpReply;
  DisconnectMaster(s.session);
  EXPECT_EQ(s.link.cscResult, kTcpFailed);
  EXPECT_EQ(s.link.connection, 0);
  EXPECT_EQ(s.link.httpReply, reply);
}

// An earlier 401 reply is cleared even though the connect fails, commFailed is set, and no bytes
// reach the TCP client.
TEST(MasterRequestFlow, AFailedConnectLeavesNoEarlierReplyBehind) {
  ScriptedSession s;
  s.link.httpReply = "HTTP/1.1 401 Unauthorized\r\n\r\n";
  s.tcp.connectResult = kTcpUnreachable;
  s.fakes.ui.expectBox("TCP-Fehler -28");
  MasterRequest(s.session, "/control", "<x/>", "soap", "getState");
  EXPECT_EQ(s.link.httpReply, "");
  EXPECT_EQ(s.link.commFailed, 1);
  EXPECT_EQ(s.tcp.sent, "");
}

// A challenge that says only the nonce was stale is answered at once with the new nonce, in the form
// standard servers use as in the master's own.
TEST(MasterRequestFlow, StaleChallengeOfStandardServersNeedsNoLoginWindow) {
  // Every spelling here, with quotes or without, any letter case and blanks or a tab around the
  // equals sign, must be taken as stale.
  for (const char* flag : {"stale=true", "Stale=\"TRUE\"", "stale = true", "stale= \"true\"", "STALE =\tTrue"}) {
    ScriptedSession s;
    s.login.authFlag = "yes";
    s.tcp.pieces = {std::string("HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Digest realm=\"R\", qop=\"auth\", "
                                "nonce=\"fresh\", ") +
                        flag + "\r\n\r\n",
                    "", "HTTP/1.1 200 OK\r\n\r\n"};
    MasterRequest(s.session, "/control", "<x/>", "soap", "getState");
    EXPECT_EQ(s.prompt.calls, 0) << flag;
    EXPECT_EQ(s.login.nonce, "fresh");
    EXPECT_EQ(s.link.httpReply, "HTTP/1.1 200 OK\r\n\r\n");
    // Two connects: the first request and the retry that carries the fresh nonce, with the login
    // window never asked.
    EXPECT_EQ(s.tcp.connects, 2);
  }
}

// A reply with two challenges is answered from one of them as a whole: the first one here, whose nonce is not
// stale, so that the login window asks and the retry carries the first challenge's realm and nonce (escaped
// as it came).
TEST(MasterRequestFlow, TwoChallengesAreAnsweredFromTheFirstAsAWhole) {
  ScriptedSession s;
  s.tcp.pieces = {"HTTP/1.1 401 Unauthorized\r\n"
                  "WWW-Authenticate: Digest realm = \"Haus \\\"A\\\"\", nonce = \"first\"\r\n"
                  "WWW-Authenticate: Digest realm=\"B\", nonce=\"second\", stale=true\r\n\r\n",
                  "", "HTTP/1.1 200 OK\r\n\r\n"};
  MasterRequest(s.session, "/control", "<x/>", "soap", "getState");
  EXPECT_EQ(s.prompt.calls, 1);
  // The escaped quotes of the first realm are stored unescaped and enter ha1Input as
  // user:realm:password with the prompt's credentials. They are escaped again when the realm is
  // written into the Authorization header.
  EXPECT_EQ(s.login.realm, "Haus \"A\"");
  EXPECT_EQ(s.login.nonce, "first");
  EXPECT_EQ(s.login.ha1Input, "servicekeeper:Haus \"A\":mintcove");
  EXPECT_NE(s.tcp.sent.find("Authorization: Digest username=\"servicekeeper\", realm=\"Haus \\\"A\\\"\", "
                            "nonce=\"first\", uri=\"/control\""),
            std::string::npos)
      << s.tcp.sent;
  EXPECT_EQ(s.link.httpReply, "HTTP/1.1 200 OK\r\n\r\n");
}
