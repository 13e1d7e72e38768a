/*
 * Sends every request to the master and handles HTTP digest login with qop auth. requestWithLogin
 * first sends with the current login state. After a 401 it takes realm and nonce from the
 * challenge, asks for a login unless only the nonce was stale, and recomputes the digest. It
 * checks the firmware version from the SERVER header and sends once more. SendHttpRequest
 * connects, sends and disconnects for each attempt. The builders produce the header text from
 * MasterLink and MasterLoginState. The login state is shared across requests, so a later request
 * reuses the realm, nonce, client nonce and authFlag of the last 401.
 */
#include "master/master_request.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "master/reply_parsers.h"
#include "model/conversions.h"
#include "platform/encoding.h"

namespace zav {

namespace {

constexpr char kHex[] = "0123456789abcdef";

std::string hexOf(const unsigned char* bytes, std::size_t n) {
  std::string out;
  out.reserve(n * 2);
  for (std::size_t i = 0; i < n; ++i) {
    // The high nibble comes first, so byte 0xA3 becomes "a3".
    out += kHex[bytes[i] >> 4];
    out += kHex[bytes[i] & 0x0F];
  }
  return out;
}

// Only "get" maps to GET, and "soap" counts as POST, matching the request line the header builder
// writes.
std::string_view methodOf(std::string_view kind) { return kind == "get" ? "GET:" : "POST:"; }

// A value as an HTTP quoted text: in quotes, a quote or backslash inside taken by a backslash (the challenge's
// realm and nonce are read back the same way, so the master gets them as it sent them).
std::string quoted(std::string_view value) {
  std::string out = "\"";
  for (char c : value) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

}  // namespace

std::string Md5Hex(std::string_view bytes) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int len = 0;
  // A failed digest yields an empty text, which then enters the response hash as it is.
  if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &len, EVP_md5(), nullptr) != 1) return {};
  return hexOf(digest.data(), len);
}

std::string MakeClientNonce() {
  std::array<unsigned char, 16> bytes{};
  // The 16 bytes give 32 hex digits.
  if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
    // The generator has no entropy: fall back to the system's random device rather than a fixed value.
    std::random_device rd;
    for (auto& b : bytes) b = static_cast<unsigned char>(rd());
  }
  return hexOf(bytes.data(), bytes.size());
}

void ForgetMasterLogin(MasterLoginState& login) {
  login.userName.clear();
  login.password.clear();
  login.versionCheck = 0;
}

void ComputeDigestResponse(MasterLoginState& login, std::string_view path, std::string_view kind) {
  // These are the digest steps: HA1 = MD5(user:realm:password), HA2 = MD5(method:uri), and
  // response = MD5(HA1:nonce:nc:cnonce:qop:HA2). The intermediate texts are kept in the login
  // state alongside their hashes.
  login.ha1Input = login.userName + ":" + login.realm + ":" + login.password;
  login.ha1 = Md5Hex(login.ha1Input);
  login.ha2Input = std::string(methodOf(kind)) + std::string(path);
  login.ha2 = Md5Hex(login.ha2Input);
  // The nonce count here must equal the nc=00000001 written in the Authorization line, or the
  // master computes a different response.
  login.responseInput = login.ha1 + ":" + login.nonce + ":00000001:" + login.cnonce + ":auth:" + login.ha2;
  login.response = Md5Hex(login.responseInput);
}

std::string BuildMasterHttpRequest(const MasterLink& link, const MasterLoginState& login, std::string_view path,
                                   std::string_view body, std::string_view kind, std::string_view authFlag,
                                   std::string_view action) {
  std::string t = BuildMasterHttpHeader(link, login, path, body.size(), kind, authFlag, action);
  // A GET carries no body, which agrees with the CONTENT-LENGTH of 0 that the header builder
  // writes for it.
  if (kind != "get") t += body;
  return t;
}

std::string BuildMasterHttpHeader(const MasterLink& link, const MasterLoginState& login, std::string_view path,
                                  std::size_t bodyLength, std::string_view kind, std::string_view authFlag,
                                  std::string_view action) {
  const std::string hostPort = link.ipAddress + ":" + Dec(link.port);
  const bool soap = kind == "soap";
  const bool get = kind == "get";
  std::string t;
  t.reserve(512);
  // A SOAP request always targets /control in origin form, while get and post use the absolute URL
  // built from the master's address and port.
  if (soap)
    t += "POST /control HTTP/1.1\r\n";
  else
    t += std::string(get ? "GET" : "POST") + " http://" + hostPort + std::string(path) + " HTTP/1.1\r\n";
  t += "HOST: " + hostPort + "\r\n";
  t += soap ? "CONTENT-TYPE: text/xml\r\n" : "CONTENT-TYPE: multipart/form-data; boundary=--kelvarochunk\r\n";
  // For post and soap this must equal the bytes actually sent after the header; the pieces variant
  // of SendHttpRequest sums its pieces for this reason.
  t += "CONTENT-LENGTH: " + Dec(get ? 0 : static_cast<std::int64_t>(bodyLength)) + "\r\n";
  t += "CONNECTION: close\r\n";
  if (soap) t += "SOAPACTION: " + std::string(kControlServiceUrn) + "#" + std::string(action) + "\r\n";
  // User name, realm and nonce go through quoted(); uri, cnonce and response are inserted as they
  // are.
  if (authFlag == "yes")
    t += "Authorization: Digest username=" + quoted(login.userName) + ", realm=" + quoted(login.realm) +
         ", nonce=" + quoted(login.nonce) + ", uri=\"" + std::string(path) +
         "\", qop=\"auth\", nc=00000001, cnonce=\"" + login.cnonce + "\", response=\"" + login.response + "\"\r\n";
  t += "\r\n";
  return t;
}

void SendHttpRequest(MasterSession& s, std::string_view path, std::string_view body, std::string_view kind,
                     std::string_view authFlag, std::string_view action) {
  // A request that is not sent leaves no earlier reply behind for the caller to judge.
  s.link.httpReply.clear();
  // When the connect fails, ConnectMaster has already set commMessage and shown its box, and
  // nothing is sent.
  ConnectMaster(s, s.link.port);
  if (s.link.commFailed == 0) {
    s.link.httpRequestText = BuildMasterHttpRequest(s.link, s.login, path, body, kind, authFlag, action);
    SendMasterRequest(s, s.link.httpRequestText);
  }
  // Called whether or not sending succeeded, so each attempt leaves no connection open.
  DisconnectMaster(s);
}

void SendHttpRequest(MasterSession& s, std::string_view path, BodyPieces body, std::string_view kind,
                     std::string_view authFlag, std::string_view action) {
  s.link.httpReply.clear();
  ConnectMaster(s, s.link.port);
  if (s.link.commFailed == 0) {
    const bool get = kind == "get";
    std::size_t length = 0;
    for (std::string_view piece : body) length += piece.size();
    s.link.httpRequestText = BuildMasterHttpHeader(s.link, s.login, path, length, kind, authFlag, action);
    // The views point into httpRequestText and into the caller's pieces, which must stay alive
    // until SendMasterRequest returns.
    std::vector<std::string_view> request{s.link.httpRequestText};
    if (!get) request.insert(request.end(), body.begin(), body.end());
    SendMasterRequest(s, request);
  }
  DisconnectMaster(s);
}

void checkVersions(MasterSession& s) {
  const std::string& reply = s.link.httpReply;
  // A FindText result of 0 is treated as not found, so a reply without a SERVER line, or without a
  // line end after it, leaves versionCheck unchanged.
  const std::size_t start = FindText(reply, "SERVER: ");
  if (start == 0) return;
  const std::size_t end = FindText(reply, "\r\n", start);
  if (end == 0) return;
  const std::size_t from = start + 8;
  const std::string v = end > from ? reply.substr(from - 1, end - from) : std::string();

  auto fail = [&] {
    s.services.ui.message(ansi("Fehler in Function \"checkVersions\" im \"Auth_Module\". Antwort kann nicht "
                               "ausgewertet werden. Version Master passt möglicherweise nicht zu Version Setup!"),
                          MsgButtons::Ok, MsgIcon::Critical, "Fehler");
  };
  // Positions are 0-based here; npos stands for a missing separator.
  const std::size_t slash = v.find('/');
  const std::size_t p = slash == std::string::npos ? std::string::npos : slash;
  const std::size_t d1 = v.find('.', p == std::string::npos ? 0 : p + 1);
  const std::size_t d2 = d1 == std::string::npos ? d1 : v.find('.', d1 + 1);
  const std::size_t d3 = d2 == std::string::npos ? d2 : v.find('.', d2 + 1);
  if (d3 == std::string::npos) return fail();
  const std::size_t aStart = p == std::string::npos ? 0 : p + 1;
  const std::optional<std::int16_t> a = ToInt16(std::string_view(v).substr(aStart, d1 - aStart));
  const std::optional<std::int16_t> b = ToInt16(std::string_view(v).substr(d1 + 1, d2 - d1 - 1));
  const std::optional<std::int16_t> c = ToInt16(std::string_view(v).substr(d2 + 1, d3 - d2 - 1));
  const std::optional<std::int16_t> d = ToInt16(std::string_view(v).substr(d3 + 1));
  if (!a || !b || !c || !d) return fail();
  std::int16_t check = 0;
  if (*a > 1)
    check = 1;
  else if (*a < 1)
    check = 2;
  else if (*b > 6)
    check = 1;
  else if (*b < 6)
    check = 2;
  s.login.versionCheck = check;
}

void ConfirmVersionMismatch(MasterSession& s) {
  // versionCheck keeps its value across requests, so the question is asked before every request
  // until a new check or ForgetMasterLogin resets it.
  if (s.login.versionCheck == 0) return;
  const std::string first = s.login.versionCheck == 1
                                ? "Die Master-Firmware ist neuer als <<KELVARO Setup Lumera>>!"
                                : ansi("Die Master-Firmware ist älter als <<KELVARO Setup Lumera>>!");
  const std::string prompt = first + "\r\nBitte aktualisieren Sie Ihr System.\r\n\r\n" +
                             ansi("Möchten Sie trotzdem und auf eigenes Risiko fortfahren?") + "\r\n";
  const MsgResult answer = s.services.ui.message(prompt, MsgButtons::YesNo, MsgIcon::Critical, "ACHTUNG", 1);
  // "ok" only marks consent; SendHttpRequest clears httpReply before sending.
  s.link.httpReply = answer == MsgResult::Yes ? "ok" : "inkompatibel";
}

namespace {

// MasterRequest for a body as one text or in pieces.
template <class Body>
void requestWithLogin(MasterSession& s, std::string_view path, const Body& body, std::string_view kind,
                      std::string_view action) {
  MasterLink& link = s.link;
  MasterLoginState& login = s.login;
  link.httpReply.clear();
  link.commMessage.clear();
  link.noAnswer = false;

  // Computed with the realm and nonce of the previous 401, so an established login is reused
  // without a new challenge.
  ComputeDigestResponse(login, path, kind);
  ConfirmVersionMismatch(s);
  if (link.httpReply == "inkompatibel") return;
  SendHttpRequest(s, path, body, kind, login.authFlag, action);
  if (!link.commMessage.empty()) return;
  // Only a 401 goes on to the login; every other reply, or a failure, is left to the caller as it
  // is.
  if (GetHttpStatus(link.httpReply) != "401") return;

  // The master asks for a login: a new client nonce, and the login window unless only the nonce was stale.
  login.cnonce = MakeClientNonce();
  DigestChallenge challenge = ReadDigestChallenge(link.httpReply);
  // A stale nonce keeps the user name and password and only takes the new nonce. Otherwise the
  // prompt may replace both, or empty them after "Abbrechen".
  if (!challenge.stale) s.loginPrompt.askLogin(login, link);
  login.realm = std::move(challenge.realm);
  login.nonce = std::move(challenge.nonce);
  // Must follow the prompt and the new realm and nonce, because all three enter the hashes.
  ComputeDigestResponse(login, path, kind);
  login.authFlag = "yes";
  // The SERVER header is read from the 401 reply, which is still in httpReply at this point.
  checkVersions(s);
  ConfirmVersionMismatch(s);
  if (link.httpReply == "inkompatibel") return;
  // The second reply, including another 401, is left in the link for the caller to judge.
  SendHttpRequest(s, path, body, kind, login.authFlag, action);
}

}  // namespace

void MasterRequest(MasterSession& s, std::string_view path, std::string_view body, std::string_view kind,
                   std::string_view action) {
  requestWithLogin(s, path, body, kind, action);
}

void MasterRequest(MasterSession& s, std::string_view path, BodyPieces body, std::string_view kind,
                   std::string_view action) {
  requestWithLogin(s, path, body, kind, action);
}

}  // namespace zav
