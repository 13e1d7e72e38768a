#include "master/reply_parsers.h"

#include <cctype>
#include <optional>
#include <utility>
#include <vector>

namespace zav {

namespace {

char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// The count characters from the 1-based position start; nothing when the start lies beyond the text.
std::string mid(std::string_view text, std::size_t start, std::size_t count) {
  if (start < 1 || start > text.size()) return {};
  return std::string(text.substr(start - 1, count));
}

}  // namespace

std::size_t FindText(std::string_view text, std::string_view what, std::size_t start) {
  if (start < 1 || start > text.size() + 1) return 0;
  if (what.empty()) return start <= text.size() ? start : 0;
  for (std::size_t i = start - 1; i + what.size() <= text.size(); ++i) {
    std::size_t k = 0;
    while (k < what.size() && lower(text[i + k]) == lower(what[k])) ++k;
    if (k == what.size()) return i + 1;
  }
  return 0;
}

std::string GetHttpStatus(std::string_view reply) {
  const std::size_t s = FindText(reply, "HTTP/1.");
  const std::size_t p401 = FindText(reply, "401");
  const std::size_t p200 = FindText(reply, "200");
  const std::size_t cr = s > 0 ? FindText(reply, "\r", s) : 0;
  if (s == 0) return "0";
  if (cr == 0) return "2";
  if (p401 > 0 && p401 < cr) return "401";
  if (p200 > 0 && p200 < cr) return "200";
  return {};
}

std::string GetQuotedValue(std::string_view text, std::string_view key, std::int16_t mode) {
  if (mode == 0) return FindText(text, key) > 0 ? "1" : "0";
  if (mode != 1) return {};
  const std::size_t pk = FindText(text, key);
  if (pk == 0) return {};
  const std::size_t q1 = FindText(text, "\"", pk);
  const std::size_t cr = FindText(text, "\r", pk);
  const std::size_t q2 = FindText(text, "\"", q1 + 1);
  std::string result;
  // Taking the value: only when the closing quote does not stand before the opening one.
  auto take = [&] {
    if (q2 >= q1 + 1) result = mid(text, q1 + 1, q2 - q1 - 1);
  };
  if (q2 < cr)
    take();
  else
    result = "noparameter";
  if (cr == 0) take();
  return result;
}

namespace {

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && FindText(a, b) == 1;
}

// The values of the WWW-Authenticate headers of a reply's head, joined by commas as HTTP allows a repeated
// header to be read; a header line continued on the next one (that line starting with a blank) is joined.
std::string authenticateHeaders(std::string_view reply) {
  const std::string_view head = reply.substr(0, reply.find("\r\n\r\n"));
  std::string joined;
  bool inHeader = false;
  std::size_t at = head.find('\n');  // the status line is not a header
  while (at != std::string_view::npos) {
    const std::size_t start = at + 1;
    at = head.find('\n', start);
    std::string_view line = head.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty() && (line.front() == ' ' || line.front() == '\t')) {
      if (inHeader) joined.append(" ").append(line);
      continue;
    }
    const std::size_t colon = line.find(':');
    std::string_view name = line.substr(0, colon);
    while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.remove_suffix(1);
    inHeader = colon != std::string_view::npos && equalsIgnoringCase(name, "WWW-Authenticate");
    if (inHeader) joined.append(joined.empty() ? "" : ",").append(line.substr(colon + 1));
  }
  return joined;
}

// A reader of a challenge list (RFC 9110, section 11: challenges, auth-params, tokens and quoted strings).
class ChallengeList {
 public:
  explicit ChallengeList(std::string_view text) : text_(text) {}

  // The next challenge: its scheme and its parameters (names in lower case); false at the end of the list.
  bool next(std::string& scheme, std::vector<std::pair<std::string, std::string>>& params) {
    params.clear();
    for (;;) {
      skipBlanksAndCommas();
      if (at_ >= text_.size()) return false;
      scheme = token();
      if (!scheme.empty()) break;
      skipPast(',');  // not a scheme: passed over up to the next comma
    }
    for (;;) {
      skipBlanksAndCommas();
      const std::size_t start = at_;
      const std::string name = token();
      skipBlanks();
      if (name.empty() || at_ >= text_.size() || text_[at_] != '=') {
        // Not a parameter: the next challenge's scheme (read again by the next call), or the end.
        at_ = name.empty() ? at_ : start;
        if (name.empty() && at_ < text_.size()) skipPast(',');
        return true;
      }
      ++at_;
      skipBlanks();
      std::string value;
      if (!this->value(value)) return true;  // a quoted text that never closes ends the list
      std::string lowered = name;
      for (char& c : lowered) c = lower(c);
      params.emplace_back(std::move(lowered), std::move(value));
      skipBlanks();
      if (at_ < text_.size() && text_[at_] != ',') skipPast(',');
    }
  }

 private:
  static bool tokenChar(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u > 32 && u < 127 && std::string_view("\"(),/:;<=>?@[\\]{}").find(c) == std::string_view::npos;
  }
  void skipBlanks() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t')) ++at_;
  }
  void skipBlanksAndCommas() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == ',')) ++at_;
  }
  void skipPast(char c) {
    const std::size_t found = text_.find(c, at_);
    at_ = found == std::string_view::npos ? text_.size() : found + 1;
  }
  std::string token() {
    const std::size_t start = at_;
    while (at_ < text_.size() && tokenChar(text_[at_])) ++at_;
    return std::string(text_.substr(start, at_ - start));
  }
  // A token, or a quoted text without its quotes and escapes; false for a quoted text that does not close.
  bool value(std::string& out) {
    if (at_ >= text_.size() || text_[at_] != '"') {
      out = token();
      return true;
    }
    for (++at_; at_ < text_.size(); ++at_) {
      if (text_[at_] == '"') {
        ++at_;
        return true;
      }
      if (text_[at_] == '\\' && at_ + 1 < text_.size()) ++at_;
      out += text_[at_];
    }
    return false;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

DigestChallenge digestChallengeOf(const std::vector<std::pair<std::string, std::string>>& params) {
  DigestChallenge c;
  // A parameter named twice counts with its first value.
  auto take = [&](std::string_view name, std::string& into) {
    for (const auto& [n, v] : params)
      if (n == name) {
        into = v;
        return;
      }
  };
  take("realm", c.realm);
  take("nonce", c.nonce);
  take("qop", c.qop);
  take("algorithm", c.algorithm);
  take("opaque", c.opaque);
  std::string stale;
  take("stale", stale);
  c.stale = equalsIgnoringCase(stale, "true");
  return c;
}

}  // namespace

DigestChallenge ReadDigestChallenge(std::string_view reply) {
  const std::string headers = authenticateHeaders(reply);
  ChallengeList list(headers);
  std::string scheme;
  std::vector<std::pair<std::string, std::string>> params;
  std::optional<DigestChallenge> first;
  while (list.next(scheme, params)) {
    if (!equalsIgnoringCase(scheme, "Digest")) continue;
    DigestChallenge c = digestChallengeOf(params);
    // The response is an MD5 digest: a challenge for another algorithm only when there is no other.
    if (c.algorithm.empty() || equalsIgnoringCase(c.algorithm, "MD5")) return c;
    if (!first) first = std::move(c);
  }
  return first.value_or(DigestChallenge{});
}

bool ChallengeIsStale(std::string_view reply) { return ReadDigestChallenge(reply).stale; }

std::string GetSoapElementText(std::string_view text, std::string_view name) {
  const std::string tag = "<u:" + std::string(name);
  const std::size_t o = FindText(text, tag);
  if (o <= 1) return {};
  const std::size_t first = o + tag.size() + 1;  // behind the tag name and the one character after it
  const std::size_t sc = FindText(text, "/>", o);
  const std::size_t cr = FindText(text, "\r", o);
  const std::size_t cl = FindText(text, "</u:" + std::string(name), o);
  if (sc > 0 && sc < cr) return sc >= first ? mid(text, first, sc - first) : std::string();
  if (cl > o) return cl >= first ? mid(text, first, cl - first) : std::string();
  return {};
}

std::string ReplyStatusLine(std::string_view reply) {
  const std::size_t end = reply.find_first_of("\r\n");
  return std::string(reply.substr(0, end));
}

bool ReplyIsSuccess(std::string_view reply) {
  const std::string line = ReplyStatusLine(reply);
  if (line.size() < 12 || FindText(line, "HTTP/") != 1) return false;
  const std::size_t blank = line.find(' ');
  return blank != std::string::npos && blank + 3 < line.size() && line[blank + 1] == '2' &&
         std::isdigit(static_cast<unsigned char>(line[blank + 2])) &&
         std::isdigit(static_cast<unsigned char>(line[blank + 3]));
}

}  // namespace zav
