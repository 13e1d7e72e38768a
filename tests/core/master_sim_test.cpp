// The master link against master-sim on 127.0.0.1: the digest login, the version question, the fault modes,
// the uploads and the control service.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "master/control_service.h"
#include "master/master_request.h"
#include "master/reply_parsers.h"
#include "master/url_text.h"
#include "master_test_support.h"
#include "support/temp_dir.h"

using namespace zav;
using namespace zav::test;

namespace {

// Runs the request layer end to end against master-sim on 127.0.0.1. SimRunner owns a simulator
// built from mastersim::Options and gives its port, and through sim() its request log with each
// request's outcome and refusal, its clock, its nonce table and its reset count. SimSession wires
// a MasterSession with a scripted login prompt and a fake UI to that port. Every test starts its
// own SimRunner, so logs and nonces never carry over between tests. kList, the listing path of the
// restore page, is the request most tests send.
const std::string kList = "/maintenance/setuprestore?action=list";

// Default options with only the firmware the simulator reports changed.
mastersim::Options withFirmware(const std::string& firmware) {
  mastersim::Options o;
  o.firmware = firmware;
  return o;
}

}  // namespace

TEST(MasterLogin, FirstRequestLogsInThroughTheWindowAndLaterOnesReuseTheNonce) {
  SimRunner master;
  SimSession s(master.port());
  // The first request carries no Authorization, draws a 401, asks the window once and is retried
  // with the digest. The control request after it reuses the nonce, so the log holds three entries
  // and the window count stays 1.
  MasterRequest(s.session, kList, "", "get", "");
  EXPECT_EQ(GetHttpStatus(s.link.httpReply), "200");
  EXPECT_EQ(s.prompt.calls, 1);
  EXPECT_EQ(s.login.authFlag, "yes");
  EXPECT_EQ(s.login.realm, "ZAVnet Master");
  MasterRequest(s.session, "/control", BuildEmptyActionSoap("getDeviceStateList"), "soap", "getDeviceStateList");
  EXPECT_EQ(GetHttpStatus(s.link.httpReply), "200");
  EXPECT_EQ(s.prompt.calls, 1);

  const auto log = master.sim().requests();
  ASSERT_EQ(log.size(), 3u);
  EXPECT_FALSE(log[0].hadAuthorization);
  EXPECT_EQ(log[0].outcome, "401");
  EXPECT_TRUE(log[1].hadAuthorization);
  EXPECT_EQ(log[1].outcome, "ok");
  EXPECT_EQ(log[2].outcome, "ok");
  EXPECT_EQ(log[2].action, "getDeviceStateList");
  // The login never reaches the request text in the clear.
  EXPECT_EQ(s.link.httpRequestText.find("mintcove"), std::string::npos);
}

TEST(MasterLogin, StaleNonceIsAnsweredWithoutTheWindow) {
  // The master's own stale="TRUE" and the stale=true of standard servers.
  for (bool standard : {false, true}) {
    mastersim::Options o;
    o.standardStale = standard;
    SimRunner master(o);
    SimSession s(master.port());
    MasterRequest(s.session, kList, "", "get", "");
    ASSERT_EQ(s.prompt.calls, 1);
    const std::string oldNonce = s.login.nonce;
    const std::string oldCnonce = s.login.cnonce;
    // After the first login the simulator forgets its nonces. The next request therefore draws a
    // 401 stale as log entry 2 and is retried with a new nonce and a new client nonce, without a
    // second window.
    master.sim().expireNonces();
    MasterRequest(s.session, kList, "", "get", "");
    EXPECT_EQ(GetHttpStatus(s.link.httpReply), "200") << standard;
    EXPECT_EQ(s.prompt.calls, 1) << standard;
    EXPECT_NE(s.login.nonce, oldNonce);
    EXPECT_NE(s.login.cnonce, oldCnonce);
    EXPECT_EQ(master.sim().requests().at(2).outcome, "401 stale");
  }
}

// Nonces grow stale with time, and the table of them stays bounded; a login whose nonce has gone either way
// is told so (stale) and needs no new window.
TEST(MasterLogin, NoncesAgeAndTheTableStaysBounded) {
  mastersim::Options o;
  o.nonceLifetimeSeconds = 60;
  o.nonceTableSize = 3;
  SimRunner master(o);
  SimSession s(master.port());
  MasterRequest(s.session, kList, "", "get", "");
  ASSERT_EQ(GetHttpStatus(s.link.httpReply), "200");

  // With a 60-second lifetime, moving the clock 61 seconds ahead ages the nonce past it, so the
  // next request is answered stale and retried without a window.
  master.sim().advanceClock(std::chrono::seconds(61));
  MasterRequest(s.session, kList, "", "get", "");
  EXPECT_EQ(GetHttpStatus(s.link.httpReply), "200");
  EXPECT_EQ(master.sim().requests().at(2).outcome, "401 stale");

  // Further clients without a login push the nonce out of the table.
  for (int i = 0; i < 5; ++i) {
    // Five more sessions with a cancelled window each draw a challenge from the same simulator,
    // and the table is held to 3 nonces. The second-last log entry must still be a 401 stale for
    // s, and its window count stays 1.
    SimSession other(master.port());
    other.prompt.cancel = true;
    MasterRequest(other.session, kList, "", "get", "");
  }
  EXPECT_LE(master.sim().nonceCount(), 3u);
  MasterRequest(s.session, kList, "", "get", "");
  EXPECT_EQ(GetHttpStatus(s.link.httpReply), "200");
  EXPECT_EQ(s.prompt.calls, 1);
  EXPECT_EQ(master.sim().requests().at(master.sim().requests().size() - 2).outcome, "401 stale");
}

TEST(MasterLogin, SecondRefusalAndCancelledWindowAreLeftToTheCaller) {
  SimRunner master;
  for (bool cancel : {false, true}) {
    SimSession s(master.port());
    s.prompt.password = "falsch";
    s.prompt.cancel = cancel;
    // A wrong password or a cancelled window returns the 401 to the caller without a communication
    // failure and after exactly one window.
    MasterRequest(s.session, kList, "", "get", "");
    EXPECT_EQ(GetHttpStatus(s.link.httpReply), "401");
    EXPECT_EQ(s.link.commFailed, 0);
    EXPECT_EQ(s.prompt.calls, 1);
  }
  EXPECT_EQ(master.sim().requests().size(), 4u);
}

TEST(MasterLogin, FirmwareVersionDecidesTheQuestion) {
  struct Case {
    const char* firmware;
    const char* question;  // empty: none
  } cases[] = {{"1.6.4.12", ""}, {"1.7.0.0", "neuer als"}, {"1.5.2.3", "lter als"}};
  for (const auto& c : cases) {
    SimRunner master(withFirmware(c.firmware));
    SimSession s(master.port());
    const bool asks = *c.question != '\0';
    if (asks) s.fakes.ui.expectBox(c.question, MsgResult::Yes);
    MasterRequest(s.session, kList, "", "get", "");
    EXPECT_EQ(GetHttpStatus(s.link.httpReply), "200") << c.firmware;
    s.fakes.ui.verifyAllShown();
    if (!asks) continue;
    EXPECT_EQ(s.fakes.ui.shown.at(0).title, "ACHTUNG");
    EXPECT_EQ(s.fakes.ui.shown.at(0).defaultButton, 1);
    // Declined: nothing is sent, and every later request asks again.
    s.fakes.ui.expectBox(c.question, MsgResult::No);
    // Answering No sends nothing: the reply is set to inkompatibel and the log stays at two
    // entries. The following request asks again and, answered Yes, gets through.
    MasterRequest(s.session, kList, "", "get", "");
    EXPECT_EQ(s.link.httpReply, "inkompatibel");
    EXPECT_EQ(master.sim().requests().size(), 2u);
    s.fakes.ui.expectBox(c.question, MsgResult::Yes);
    MasterRequest(s.session, kList, "", "get", "");
    EXPECT_EQ(GetHttpStatus(s.link.httpReply), "200");
    s.fakes.ui.verifyAllShown();
  }
}

TEST(MasterLogin, UnreadableFirmwareGivesTheErrorBoxAndGoesOn) {
  // A three-part firmware cannot be read. A critical checkVersions box shows, and the request
  // still completes with status 200.
  SimRunner master(withFirmware("1.6.2"));
  SimSession s(master.port());
  s.fakes.ui.expectBox("checkVersions");
  MasterRequest(s.session, kList, "", "get", "");
  s.fakes.ui.verifyAllShown();
  EXPECT_EQ(s.fakes.ui.shown.at(0).icon, MsgIcon::Critical);
  EXPECT_EQ(GetHttpStatus(s.link.httpReply), "200");
}

TEST(MasterFaults, EveryFaultEndsInTheCommunicationErrorWithinTheDeadline) {
  using mastersim::Fault;
  struct Case {
    Fault fault;
    const char* message;
  } cases[] = {
      {Fault::Silent, "TCP-Fehler 0"},
      {Fault::Slow, "TCP-Fehler -42"},
      {Fault::EarlyClose, "TCP-Fehler -41"},
      {Fault::Oversized, "TCP-Fehler -40"},
  };
  // Each fault must set commFailed and leave a message starting with its code; rfind at position 0
  // is a prefix test. All of this must happen in under 5 seconds, well above the 1500 ms deadline
  // set here.
  for (const auto& c : cases) {
    mastersim::Options o;
    o.fault = c.fault;
    o.trickleMs = 20;
    SimRunner master(o);
    SimSession s(master.port());
    // Short bounds of their own: the silent master ends the wait, the slow one the deadline.
    s.link.limits.awaitMs = 300;
    s.link.limits.deadlineMs = 1500;
    s.fakes.ui.expectBox(c.message);
    const auto start = std::chrono::steady_clock::now();
    MasterRequest(s.session, "/control", BuildEmptyActionSoap("getDateTime"), "soap", "getDateTime");
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(s.link.commFailed, 1) << c.message;
    EXPECT_EQ(s.link.commMessage.rfind(c.message, 0), 0u) << s.link.commMessage;
    EXPECT_LT(took, std::chrono::seconds(5)) << c.message;
    s.fakes.ui.verifyAllShown();
  }
}

TEST(MasterFaults, ServerErrorsAreRepliesThatAreNotSuccess) {
  using mastersim::Fault;
  // Both faults answer with status 500 as an ordinary reply: commFailed stays 0 and no window
  // opens. Only InvalidAction puts its text into the body.
  for (Fault f : {Fault::Http500, Fault::InvalidAction}) {
    mastersim::Options o;
    o.fault = f;
    SimRunner master(o);
    SimSession s(master.port());
    MasterRequest(s.session, "/control", BuildEmptyActionSoap("getDateTime"), "soap", "getDateTime");
    EXPECT_EQ(s.link.commFailed, 0);
    // The fault's UPnP error code 401 in the body is not taken for a refused login.
    EXPECT_EQ(GetHttpStatus(s.link.httpReply), "");
    EXPECT_FALSE(ReplyIsSuccess(s.link.httpReply));
    EXPECT_EQ(ReplyStatusLine(s.link.httpReply), "HTTP/1.1 500 Internal Server Error");
    EXPECT_EQ(s.prompt.calls, 0);
    EXPECT_EQ(FindText(s.link.httpReply, "Invalid Action") > 0, f == Fault::InvalidAction);
  }
}

TEST(MasterSim, StandardDigestClientAuthenticates) {
  SimRunner master;
  // Runs curl with its digest option through the shell and writes only the status code. A standard
  // client must get 200 with the right password and 401 with a wrong one.
  const std::string base = "curl -s -o /dev/null -w %{http_code} --max-time 5 --digest -u servicekeeper:";
  const std::string url = " 'http://127.0.0.1:" + std::to_string(master.port()) + kList + "'";
  auto run = [](const std::string& cmd) {
    std::string out;
    if (FILE* p = ::popen(cmd.c_str(), "r")) {
      char buf[64];
      while (std::fgets(buf, sizeof buf, p)) out += buf;
      ::pclose(p);
    }
    return out;
  };
  EXPECT_EQ(run(base + "mintcove" + url), "200");
  EXPECT_EQ(run(base + "falsch" + url), "401");
}

namespace {

// One request with the given Authorization header (none when empty), sent as it stands; the whole reply.
std::string rawRequest(int port, const std::string& authorization) {
  PosixTcpClient tcp;
  const int h = tcp.connect("127.0.0.1", port, 1000);
  // A failed connect gives an empty reply without sending anything.
  if (h < 0) return {};
  std::string request = "GET " + kList + " HTTP/1.1\r\nHOST: 127.0.0.1\r\nCONNECTION: close\r\n";
  if (!authorization.empty()) request += "Authorization: " + authorization + "\r\n";
  tcp.send(h, request + "\r\n", 1000);
  std::string reply;
  char buffer[4096];
  // Reads until await reports nothing within 1000 ms or receive returns 0 or less, so a reply that
  // arrives in several receives is joined.
  while (tcp.await(h, 1000) > 0) {
    const int n = tcp.receive(h, buffer, sizeof buffer);
    if (n <= 0) break;
    reply.append(buffer, static_cast<std::size_t>(n));
  }
  tcp.close(h);
  return reply;
}

}  // namespace

// master-sim is a strict peer: a login that a standard server would refuse is refused, while the header the
// program sends (nc=00000001 with every request of a login) goes through again and again.
TEST(MasterSim, RefusesIncompleteOrWrongDigestLogins) {
  SimRunner master;
  // The nonce comes from the challenge of a request sent without credentials.
  const std::string nonce = GetQuotedValue(rawRequest(master.port(), ""), "nonce=", 1);
  ASSERT_FALSE(nonce.empty());
  const std::string cnonce = "0a4f113b0a4f113b";
  // The expected digests are built by hand. HA1 covers user, realm and password; its MD5-sess form
  // covers HA1, nonce and cnonce; HA2 covers GET and the path. The response covers the first
  // value, the nonce, nc 00000001, the cnonce, auth and HA2.
  const std::string ha1 = Md5Hex("servicekeeper:ZAVnet Master:mintcove");
  const std::string sessHa1 = Md5Hex(ha1 + ":" + nonce + ":" + cnonce);
  const std::string ha2 = Md5Hex("GET:" + kList);
  auto response = [&](const std::string& first) {
    return Md5Hex(first + ":" + nonce + ":00000001:" + cnonce + ":auth:" + ha2);
  };
  auto header = [&](const std::string& middle, const std::string& digest) {
    return "Digest username=\"servicekeeper\", realm=\"ZAVnet Master\", nonce=\"" + nonce + "\", uri=\"" + kList +
           "\", " + middle + ", response=\"" + digest + "\"";
  };
  const std::string full = "qop=\"auth\", nc=00000001, cnonce=\"" + cnonce + "\"";
  // The same nc is accepted twice in a row. nc=1 is refused as if nc were missing. MD5-sess
  // answered with the plain HA1 fails on the response.
  struct Case {
    std::string name;
    std::string authorization;
    const char* refusal;  // empty: accepted
  } cases[] = {
      {"the program's header", header(full, response(ha1)), ""},
      {"the same nonce count once more", header(full, response(ha1)), ""},
      {"algorithm MD5", header(full + ", algorithm=MD5", response(ha1)), ""},
      {"MD5-sess", header(full + ", algorithm=\"MD5-sess\"", response(sessHa1)), ""},
      {"an unknown algorithm", header(full + ", algorithm=SHA-256", response(ha1)), "unknown algorithm"},
      {"MD5-sess answered as plain MD5", header(full + ", algorithm=MD5-sess", response(ha1)), "response"},
      {"qop auth without nc", header("qop=auth, cnonce=\"" + cnonce + "\"", response(ha1)), "nc missing"},
      {"qop auth without cnonce", header("qop=auth, nc=00000001", response(ha1)), "cnonce missing"},
      {"a nonce count that is no count", header("qop=auth, nc=1, cnonce=\"" + cnonce + "\"", response(ha1)),
       "nc missing"},
      {"no qop", header("nc=00000001, cnonce=\"" + cnonce + "\"", response(ha1)), "qop"},
      {"a wrong password", header(full, response(Md5Hex("servicekeeper:ZAVnet Master:falsch"))), "response"},
      {"not a digest", "Basic c2VydmljZWtlZXBlcjptaW50Y292ZQ==", "no digest"},
  };
  for (const auto& c : cases) {
    const std::string reply = rawRequest(master.port(), c.authorization);
    const bool accepted = *c.refusal == '\0';
    EXPECT_EQ(ReplyStatusLine(reply), accepted ? "HTTP/1.1 200 OK" : "HTTP/1.1 401 Unauthorized") << c.name;
    // Each rawRequest adds one log entry, so the last one belongs to the case just sent.
    const auto logged = master.sim().requests().back();
    EXPECT_EQ(logged.outcome, accepted ? "ok" : "401") << c.name;
    EXPECT_EQ(logged.refusal, c.refusal) << c.name;
  }
}

// One client that connects and sends nothing keeps no other waiting.
TEST(MasterSim, AnIdleConnectionHoldsUpNoOther) {
  SimRunner master;
  PosixTcpClient idle;
  // The idle connection stays open, sending nothing, through the whole request and is closed only
  // afterwards.
  const int h = idle.connect("127.0.0.1", master.port(), 1000);
  ASSERT_GE(h, 0);
  SimSession s(master.port());
  MasterRequest(s.session, kList, "", "get", "");
  EXPECT_EQ(s.link.commFailed, 0);
  EXPECT_EQ(GetHttpStatus(s.link.httpReply), "200");
  idle.close(h);
}

TEST(MasterSim, UploadListAndDownloadOfAProjectCopy) {
  TempDir store;
  mastersim::Options o;
  o.storeDir = store.path();
  SimRunner master(o);
  SimSession s(master.port());
  const std::string text = "<<KELVARO Setup Lumera 11.104>>\r\nZeile\r\n";
  // The multipart body uses the boundary from the request's CONTENT-TYPE with two more dashes in
  // front. The file part's text must land byte for byte under setuprestore in the store, blank and
  // ampersand kept in the name.
  const std::string body = "----kelvarochunk\r\nCONTENT-DISPOSITION: form-data; name=\"setuprestore\"; "
                           "filename=\"Haus & Hof.zavnet\"\r\nCONTENT-TYPE: text/plain\r\n\r\n" +
                           text + "\r\n----kelvarochunk\r\nCONTENT-DISPOSITION: form-data; name=\"submit\"\r\n\r\nSend\r\n";
  MasterRequest(s.session, "/maintenance/setuprestore.html", body, "post", "");
  ASSERT_TRUE(ReplyIsSuccess(s.link.httpReply)) << s.link.httpReply;
  EXPECT_EQ(readFileBytes(store.file("setuprestore/Haus & Hof.zavnet")), text);

  MasterRequest(s.session, kList, "", "get", "");
  // The listing names the file with a backslash path ending in CRLF; a non-zero FindText result is
  // taken as found.
  EXPECT_NE(FindText(s.link.httpReply, "setuprestore\\Haus & Hof.zavnet\r\n"), 0u);
  // The name is percent-encoded in the path. The body after the blank line must equal the stored
  // text, and CONTENT-LENGTH its size.
  MasterRequest(s.session, "/maintenance/setuprestore/" + EncodeUrlText("Haus & Hof.zavnet") + "?action=download", "",
                "get", "");
  const std::size_t head = s.link.httpReply.find("\r\n\r\n");
  ASSERT_NE(head, std::string::npos);
  EXPECT_EQ(s.link.httpReply.substr(head + 4), text);
  EXPECT_NE(FindText(s.link.httpReply, "CONTENT-LENGTH: " + std::to_string(text.size())), 0u);
  // A name that leaves the folder is not served.
  MasterRequest(s.session, "/maintenance/setuprestore/..%2F..%2Fetc%2Fpasswd?action=download", "", "get", "");
  EXPECT_EQ(ReplyStatusLine(s.link.httpReply), "HTTP/1.1 404 Not Found");
}

TEST(MasterControlService, RequestsOfTheLinkAgainstTheSimulatedMaster) {
  SimRunner master;
  SimSession s(master.port());
  // The module element of the request must carry index 5, and the simulated room temperature comes
  // back as 21.5.
  EXPECT_EQ(GetRoomTemperature(s.session, 5), "21.5");
  EXPECT_NE(s.link.httpRequestText.find("<u:module class=\"masterInModule\" index=\"5\">\r\n<u:roomTemperature />"),
            std::string::npos);

  GetWeatherModuleState(s.session);
  EXPECT_EQ(GetQuotedValue(GetSoapElementText(s.link.httpReply, "temperatureAir"), "value", 1), "12.5");

  std::string trace;
  AirModuleFlags flags{};
  // Flags 0 and 3 set give one module element per set index in index order, and the trace ends
  // with a blank line.
  flags[0] = 1;
  flags[3] = 1;
  SetAirModuleTask(s.session, "singleEventLog", flags, trace);
  EXPECT_NE(trace.find("<u:module class=\"masterAirModule\" index=\"0\">\r\n<perform task=\"singleEventLog\" />\r\n"
                       "</u:module>\r\n<u:module class=\"masterAirModule\" index=\"3\">"),
            std::string::npos);
  EXPECT_EQ(trace.substr(trace.size() - 4), "\r\n\r\n");
  // A task that is no plain word is left out of the attribute.
  std::string refused;
  SetAirModuleTask(s.session, "x\" evil=\"1", flags, refused);
  EXPECT_EQ(refused.find("evil"), std::string::npos);
  EXPECT_NE(refused.find("Aufgabe ausgelassen"), std::string::npos);
  // GetAirModuleLog sends the same flags and must get a non-empty log element back.
  GetAirModuleLog(s.session, flags, trace);
  EXPECT_NE(GetSoapElementText(s.link.httpReply, "log"), "");

  // forceReset reaches the simulator exactly once and is the last action in its log.
  ForceMasterReset(s.session);
  EXPECT_EQ(master.sim().resets(), 1);
  EXPECT_EQ(master.sim().requests().back().action, "forceReset");
}

TEST(MasterControlService, NoAnswerAndWrongLoginOfTheBuilders) {
  SimRunner master;
  {
    // With a wrong password each builder shows the wrong-login box once, two boxes for two calls,
    // and GetRoomTemperature falls back to 999.
    SimSession s(master.port());
    s.prompt.password = "falsch";
    s.fakes.ui.expectBox("Benutzername oder Passwort ist falsch");
    s.fakes.ui.expectBox("Benutzername oder Passwort ist falsch");
    GetWeatherModuleState(s.session);
    EXPECT_EQ(GetRoomTemperature(s.session, 1), "999");
    s.fakes.ui.verifyAllShown();
  }
  SimSession off(master.port());
  // A port with no listener: any box is allowed, the reply reads noanswer, and the temperature
  // again falls back to 999.
  off.link.port = 1;  // nobody listens there
  off.fakes.ui.allowAnyBox();
  ForceMasterReset(off.session);
  EXPECT_EQ(off.link.httpReply, "noanswer");
  EXPECT_EQ(GetRoomTemperature(off.session, 1), "999");
}

TEST(MasterLogin, LogoutAsksForTheLoginAgain) {
  SimRunner master;
  SimSession s(master.port());
  MasterRequest(s.session, kList, "", "get", "");
  // After ForgetMasterLogin authFlag stays yes. The next request still carries an Authorization
  // header, is refused with a plain 401 as log entry 2, and opens the window a second time.
  ForgetMasterLogin(s.login);
  EXPECT_EQ(s.login.authFlag, "yes");
  MasterRequest(s.session, kList, "", "get", "");
  EXPECT_EQ(GetHttpStatus(s.link.httpReply), "200");
  EXPECT_EQ(s.prompt.calls, 2);
  const auto log = master.sim().requests();
  ASSERT_EQ(log.size(), 4u);
  EXPECT_TRUE(log[2].hadAuthorization);
  EXPECT_EQ(log[2].outcome, "401");
}
