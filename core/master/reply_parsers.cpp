#include "master/reply_parsers.h"

#include <cctype>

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

bool ChallengeIsStale(std::string_view reply) {
  const std::string_view head = reply.substr(0, reply.find("\r\n\r\n"));
  for (std::size_t at = FindText(head, "stale="); at != 0; at = FindText(head, "stale=", at + 1)) {
    // Only the parameter itself, not the end of a longer name.
    const char before = at > 1 ? head[at - 2] : ' ';
    if (before != ' ' && before != ',' && before != '\t') continue;
    std::string_view value = head.substr(at - 1 + 6);
    if (!value.empty() && value.front() == '"') {
      value.remove_prefix(1);
      value = value.substr(0, value.find('"'));
    } else {
      value = value.substr(0, value.find_first_of(", \t\r\n"));
    }
    return value.size() == 4 && FindText(value, "true") == 1;
  }
  return false;
}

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
