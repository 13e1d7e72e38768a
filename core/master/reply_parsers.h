#pragma once
// The master's replies are never parsed as HTTP or XML: these searches read what the program needs from the
// text. Every search ignores letter case.
#include <cstdint>
#include <string>
#include <string_view>

namespace zav {

// "0" no status line, "2" a status line without CR, "401", "200", or the empty text for any other status.
std::string GetHttpStatus(std::string_view reply);

// Mode 0: "1" when key occurs, else "0". Mode 1: the double-quoted value after key on its line,
// "noparameter" when the value does not close on that line, or the empty text. Other modes: empty text.
std::string GetQuotedValue(std::string_view text, std::string_view key, std::int16_t mode);

// The digest challenge of a 401 reply, read from its WWW-Authenticate headers by HTTP's grammar: one or more
// headers, each a list of challenges, each a scheme followed by parameters `name = value`, with blanks
// allowed around "=" and after the commas, the names in any letter case and the value a token or a quoted
// text (a backslash takes the next character as it stands). Every parameter comes from one challenge: the
// first with the scheme Digest whose algorithm is MD5 (or not named), else the first with the scheme Digest.
// A parameter that challenge does not carry, or that the reply has no such challenge for, is empty.
struct DigestChallenge {
  std::string realm, nonce, qop, algorithm, opaque;
  // Only the nonce was stale: the parameter stale with the value "true" in any letter case, quoted or not.
  bool stale = false;
};
DigestChallenge ReadDigestChallenge(std::string_view reply);

// True when the reply's digest challenge says that only the nonce was stale.
bool ChallengeIsStale(std::string_view reply);

// The inner text of the element "u:" + name, the attribute text of a self-closing one, or the empty text.
std::string GetSoapElementText(std::string_view text, std::string_view name);

// The first line of a reply (without its line end), e.g. "HTTP/1.1 500 Internal Server Error".
std::string ReplyStatusLine(std::string_view reply);
// True when the reply's status line carries a 2xx status.
bool ReplyIsSuccess(std::string_view reply);

// 1-based position of what in text at or after start, ignoring letter case; 0 when not found or start < 1.
std::size_t FindText(std::string_view text, std::string_view what, std::size_t start = 1);

}  // namespace zav
