// The reply searches, the path encoding and the envelope texts, checked against tables of replies.
#include <gtest/gtest.h>

#include "master/control_service.h"
#include "master/reply_parsers.h"
#include "master/url_text.h"

using namespace zav;

TEST(MasterReplyParsers, HttpStatusClassifiesOnlyTheStatusLine) {
  struct Case {
    const char* reply;
    const char* status;
  } cases[] = {
      {"HTTP/1.1 401 Unauthorized\r\nX: y\r\n\r\n", "401"},
      {"HTTP/1.1 200 OK\r\n\r\n", "200"},
      {"HTTP/1.1 404 Not Found\r\n\r\n", ""},
      {"HTTP/1.1 200 OK", "2"},
      {"", "0"},
      {"noanswer", "0"},
      {"HTTP/1.1 200 OK\r\n\r\nerror 401 in body", "200"},
      {"HTTP/1.1 500 Internal Server Error\r\n\r\n<errorCode>401</errorCode> 200", ""},
      {"http/1.0 401 x\r\n", "401"},
  };
  for (const auto& c : cases) EXPECT_EQ(GetHttpStatus(c.reply), c.status) << c.reply;
}

TEST(MasterReplyParsers, QuotedValueReadsTheValueOnTheKeysLine) {
  const std::string challenge =
      "HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Digest realm=\"Haus\", qop=\"auth\", nonce=\"abc123\", "
      "stale=\"TRUE\"\r\n\r\n";
  struct Case {
    std::string text;
    const char* key;
    std::int16_t mode;
    const char* value;
  } cases[] = {
      {challenge, "realm=", 1, "Haus"},
      {challenge, "nonce=", 1, "abc123"},
      {challenge, "Stale=", 1, "TRUE"},                       // the key is found in lower case too
      {challenge, "opaque=", 1, ""},                          // absent key
      {"realm=\"open\r\nclosed\"\r\n", "realm=", 1, "noparameter"},  // the value closes on a later line
      {"realm=\"never closes\r\n", "realm=", 1, ""},          // an opening quote without a closing one
      {"realm=plain\r\n", "realm=", 1, ""},                   // an unquoted value is never returned
      {"last realm=\"end\"", "realm=", 1, "end"},             // the key's line is the last one
      {"value=\"21.5\" ", "value", 1, "21.5"},
      {challenge, "realm=", 0, "1"},
      {challenge, "opaque=", 0, "0"},
      {challenge, "realm=", 2, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(GetQuotedValue(c.text, c.key, c.mode), c.value) << c.text << " / " << c.key;
}

TEST(MasterReplyParsers, StaleFlagInAnyCaseQuotedOrNot) {
  const std::string head = "HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Digest realm=\"Haus\", nonce=\"n1\"";
  struct Case {
    std::string tail;
    bool stale;
  } cases[] = {
      {", Stale=\"TRUE\"", true},    // the master's form
      {", stale=true", true},          // standard servers
      {", stale=TRUE, qop=\"auth\"", true},
      {", STALE=\"true\"", true},
      {",stale=True", true},
      {", stale=false", false},
      {", stale=\"FALSE\"", false},
      {", stale=trueish", false},
      {", notstale=true", false},      // another parameter's name
      {"", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ChallengeIsStale(head + c.tail + "\r\n\r\n"), c.stale) << c.tail;
  // Only the head counts: a body that speaks of stale=true does not.
  EXPECT_FALSE(ChallengeIsStale(head + "\r\n\r\n<p>stale=true</p>"));
}

// Every parameter of the challenge by HTTP's grammar, all from one challenge.
TEST(MasterReplyParsers, DigestChallengeIsReadByTheAuthParamGrammar) {
  const std::string status = "HTTP/1.1 401 Unauthorized\r\n";
  struct Case {
    std::string headers;
    DigestChallenge expected;
  } cases[] = {
      {"WWW-Authenticate: Digest realm=\"Haus\", qop=\"auth\", nonce=\"abc\", Stale=\"TRUE\"",
       {"Haus", "abc", "auth", "", "", true}},
      // Blanks around "=", as the grammar allows them, for every parameter.
      {"WWW-Authenticate: Digest realm = \"Haus\" , nonce= \"abc\",qop =auth, algorithm = MD5, "
       "opaque =\"o1\", stale = true",
       {"Haus", "abc", "auth", "MD5", "o1", true}},
      {"WWW-Authenticate: Digest realm=\"R\", nonce=\"n\", stale= \"true\"", {"R", "n", "", "", "", true}},
      {"WWW-Authenticate: Digest realm=\"R\", nonce=\"n\", stale\t=\ttrue", {"R", "n", "", "", "", true}},
      {"WWW-Authenticate: Digest realm=\"R\", nonce=\"n\", stale = false", {"R", "n", "", "", "", false}},
      // Names in any letter case, the header's too; a quoted text with a comma, a blank and escapes.
      {"www-authenticate:Digest REALM=\"a, \\\"b\\\\\", NONCE=xyz", {"a, \"b\\", "xyz", "", "", "", false}},
      // Two headers: everything from the first digest challenge, nothing from the second.
      {"WWW-Authenticate: Digest realm=\"A\", nonce=\"1\"\r\nWWW-Authenticate: Digest realm=\"B\", nonce=\"2\", "
       "stale=true",
       {"A", "1", "", "", "", false}},
      {"WWW-Authenticate: Digest realm=\"A\", nonce=\"1\", stale=true\r\nWWW-Authenticate: Digest realm=\"B\", "
       "nonce=\"2\"",
       {"A", "1", "", "", "", true}},
      // Another scheme before it, in its own header or in the same list.
      {"WWW-Authenticate: Basic realm=\"Basic\"\r\nWWW-Authenticate: Digest realm=\"D\", nonce=\"n\"",
       {"D", "n", "", "", "", false}},
      {"WWW-Authenticate: Basic realm=\"Basic\", Digest realm=\"D\", nonce=\"n\", Negotiate abc==",
       {"D", "n", "", "", "", false}},
      // A challenge for another algorithm gives way to one the MD5 response answers, and counts without it.
      {"WWW-Authenticate: Digest realm=\"S\", nonce=\"s\", algorithm=SHA-256\r\n"
       "WWW-Authenticate: Digest realm=\"M\", nonce=\"m\", algorithm=md5",
       {"M", "m", "", "md5", "", false}},
      {"WWW-Authenticate: Digest realm=\"S\", nonce=\"s\", algorithm=SHA-256", {"S", "s", "", "SHA-256", "", false}},
      // A header continued on the next line.
      {"WWW-Authenticate: Digest realm=\"R\",\r\n  nonce=\"n\", stale=TRUE", {"R", "n", "", "", "", true}},
      // Damaged or missing challenges read what they hold, never beyond.
      {"WWW-Authenticate: Digest realm=\"R\", nonce=\"never closes", {"R", "", "", "", "", false}},
      {"WWW-Authenticate: Digest =, realm", {}},
      {"WWW-Authenticate: ", {}},
      {"X-Realm: realm=\"R\", nonce=\"n\", stale=true", {}},
  };
  for (const auto& c : cases) {
    const DigestChallenge d = ReadDigestChallenge(status + c.headers + "\r\n\r\n");
    EXPECT_EQ(d.realm, c.expected.realm) << c.headers;
    EXPECT_EQ(d.nonce, c.expected.nonce) << c.headers;
    EXPECT_EQ(d.qop, c.expected.qop) << c.headers;
    EXPECT_EQ(d.algorithm, c.expected.algorithm) << c.headers;
    EXPECT_EQ(d.opaque, c.expected.opaque) << c.headers;
    EXPECT_EQ(d.stale, c.expected.stale) << c.headers;
  }
  // Only the head counts: a body with a challenge in it does not.
  EXPECT_EQ(ReadDigestChallenge(status + "\r\nWWW-Authenticate: Digest realm=\"R\", nonce=\"n\"\r\n").nonce, "");
}

TEST(MasterReplyParsers, SoapElementTextGivesContentOrAttributes) {
  struct Case {
    const char* text;
    const char* name;
    const char* value;
  } cases[] = {
      {"x\r\n<u:state>on</u:state>\r\n", "state", "on"},
      {"x\r\n<u:log />\r\n", "log", ""},
      {"<u:state>on</u:state>\r\n", "state", ""},  // an element at the very first character is not found
      {"x\r\n<u:roomTemperature value=\"21.5\" />\r\n", "roomTemperature", "value=\"21.5\" "},
      {"x\r\n<U:STATE>off</u:state>", "state", "off"},
      {"x\r\n<u:state level=\"3\">on</u:state>\r\n", "state", "level=\"3\">on"},
      {"x\r\n<u:other>on</u:other>\r\n", "state", ""},
      {"x\r\n<u:state>unclosed\r\n", "state", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(GetSoapElementText(c.text, c.name), c.value) << c.text;
}

TEST(MasterReplyParsers, StatusLineAndSuccessOfAReply) {
  EXPECT_EQ(ReplyStatusLine("HTTP/1.1 500 Internal Server Error\r\nX: y\r\n"), "HTTP/1.1 500 Internal Server Error");
  EXPECT_TRUE(ReplyIsSuccess("HTTP/1.1 204 No Content\r\n"));
  EXPECT_FALSE(ReplyIsSuccess("HTTP/1.1 500 Internal Server Error\r\n"));
  EXPECT_FALSE(ReplyIsSuccess("noanswer"));
  EXPECT_FALSE(ReplyIsSuccess(""));
}

TEST(MasterUrlText, EncodesReservedCharactersAndBlanksOutTheRest) {
  struct Case {
    std::string in;
    const char* out;
  } cases[] = {
      {"Haus 1.zavnet", "Haus%201.zavnet"},
      {"100%", "100%25"},
      {"A&B", "A%26B"},
      {" !#$%&'()+,;=@[]{}", "%20%21%23%24%25%26%27%28%29%2B%2C%3B%3D%40%5B%5D%7B%7D"},
      {"M\xFCller\tHaus", "M.ller.Haus"},
      {"Haus-2.zav_x/y:z?*\"\x7F", "Haus-2.zav_x/y:z?*\"\x7F"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(EncodeUrlText(c.in), c.out) << c.in;
}

TEST(MasterControlService, EnvelopesAreByteExact) {
  EXPECT_EQ(BuildControlServiceSoap("getState", "<u:x />\r\n"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
            "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\" "
            "s:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\">\r\n"
            "<s:Body>\r\n"
            "<u:getState xmlns:u=\"urn:kelvaro-ch:service:zavnetRemote:1\" >\r\n"
            "<u:x />\r\n"
            "</u:getState>\r\n"
            "</s:Body>\r\n"
            "</s:Envelope>\r\n");
  EXPECT_EQ(BuildEmptyActionSoap("getDeviceStateList"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
            "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\" "
            "s:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\">\r\n"
            "<s:Body>\r\n"
            "<u:getDeviceStateList xmlns:u=\"urn:kelvaro-ch:service:zavnetRemote:1\" />\r\n"
            "</s:Body>\r\n"
            "</s:Envelope>\r\n");
}
