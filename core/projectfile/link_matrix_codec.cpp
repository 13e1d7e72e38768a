#include "projectfile/link_matrix_codec.h"

#include <algorithm>
#include <charconv>

#include "model/conversions.h"

namespace zav {

namespace {

enum class WriteRule { PlaneZero, AnyValue };

// Gathers the numbers of a line in a small buffer and appends it to the text whenever it fills, so the text
// grows in blocks rather than number by number.
class NumberBuffer {
 public:
  explicit NumberBuffer(std::string& out) : out_(out) {}
  // v and its terminator.
  void put(int v, char terminator) {
    if (end() - at_ <= kMaxNumberChars) flush();
    at_ = std::to_chars(at_, end(), v).ptr;
    *at_++ = terminator;
  }
  void put(char c) {
    if (at_ == end()) flush();
    *at_++ = c;
  }
  void flush() {
    out_.append(buf_, at_);
    at_ = buf_;
  }

 private:
  static constexpr std::ptrdiff_t kMaxNumberChars = 11;  // the longest int: "-2147483648"
  char* end() { return buf_ + sizeof buf_; }
  std::string& out_;
  char buf_[4096];
  char* at_ = buf_;
};

// Appends the line of sources 0..highestSource and groups 0..highestGroup of `width` targets, `planes` values
// each.
void encode(std::string& out, const LinkTable& table, int highestSource, int highestGroup, int width, int planes,
            WriteRule rule) {
  // An untouched table holds nothing to write.
  if (width <= 0 || !table.present() || table.untouched() || table.planes() < planes) return;
  const int lastSource = std::min(highestSource, table.events() - 1);
  const int lastGroup = std::min(highestGroup, table.targets() / width - 1);
  const int rulePlanes = rule == WriteRule::PlaneZero ? 1 : planes;
  NumberBuffer line(out);
  const std::int16_t* rows[4] = {};
  for (int source = 0; source <= lastSource; ++source) {
    for (int p = 0; p < planes; ++p) rows[p] = table.row(source, p).data();
    bool sourceWritten = false;
    for (int group = 0; group <= lastGroup; ++group) {
      const int base = group * width;
      bool written = false;
      for (int p = 0; p < rulePlanes && !written; ++p)
        for (int k = 0; k < width; ++k)
          if (rows[p][base + k] > 0) {
            written = true;
            break;
          }
      if (!written) continue;
      if (!sourceWritten) {
        line.put(source, '>');
        sourceWritten = true;
      }
      line.put(group, '#');
      for (int p = 0; p < planes; ++p)
        for (int k = 0; k < width; ++k) line.put(std::max<int>(rows[p][base + k], 0), '-');
    }
    if (sourceWritten) line.put('\r');
  }
  line.flush();
}

// The number from `p` up to the next `terminator` by the whole-number conversion, as every reader does;
// moves `p` past the terminator. -1 when there is no terminator or the number is not in 0..hi.
[[gnu::noinline]] int convertNumber(std::string_view line, std::size_t& p, char terminator, int hi) {
  const std::size_t end = line.find(terminator, p);
  if (end == std::string_view::npos || hi < 0) return -1;
  const auto v = ParseWholeNumber(line.substr(p, end - p), 0, hi);
  if (!v) return -1;
  p = end + 1;
  return static_cast<int>(*v);
}

// The same, reading the form the encoders write (plain digits right before the terminator) in one pass and
// leaving every other form to the conversion.
int readNumber(std::string_view line, std::size_t& p, char terminator, int hi) {
  constexpr std::size_t kFastDigits = 9;  // fits an int whatever the digits
  const std::size_t last = std::min(line.size(), p + kFastDigits);
  std::size_t i = p;
  int v = 0;
  for (; i < last && line[i] >= '0' && line[i] <= '9'; ++i) v = v * 10 + (line[i] - '0');
  if (i == p || i == line.size() || line[i] != terminator) return convertNumber(line, p, terminator, hi);
  if (v > hi) return -1;
  p = i + 1;
  return v;
}

bool decode(std::string_view line, LinkTable& table, int width, int planes) {
  if (width <= 0 || table.planes() < planes) return line.find('>') == std::string_view::npos;
  const int lastGroup = table.targets() / width - 1;
  std::size_t p = 0;
  for (;;) {
    // Text without a further ">" ends the line.
    if (line.find('>', p) == std::string_view::npos) return true;
    const int source = readNumber(line, p, '>', table.events() - 1);
    if (source < 0) return false;
    std::int16_t* rows[4] = {};
    for (int plane = 0; plane < planes; ++plane) rows[plane] = table.row(source, plane).data();
    for (;;) {
      const int group = readNumber(line, p, '#', lastGroup);
      if (group < 0) return false;
      for (int plane = 0; plane < planes; ++plane)
        for (int k = 0; k < width; ++k) {
          const int value = readNumber(line, p, '-', INT16_MAX);
          if (value < 0) return false;
          rows[plane][group * width + k] = static_cast<std::int16_t>(value);
        }
      if (p < line.size() && line[p] == '\r') {
        ++p;
        break;
      }
    }
  }
}

}  // namespace

void AppendLinkMatrix3(std::string& out, int highestSource, int highestTargetGroup, const LinkTable& table,
                       int width) {
  encode(out, table, highestSource, highestTargetGroup, width, 3, WriteRule::PlaneZero);
}

void AppendLinkMatrix4(std::string& out, int highestSource, int highestModule, const LinkTable& table) {
  encode(out, table, highestSource, highestModule, 4, 4, WriteRule::AnyValue);
}

void AppendLinkMatrix2(std::string& out, int highestSource, int highestTarget, const LinkTable& table) {
  encode(out, table, highestSource, highestTarget, 1, 1, WriteRule::AnyValue);
}

std::string EncodeLinkMatrix3(int highestSource, int highestTargetGroup, const LinkTable& table, int width) {
  std::string out;
  AppendLinkMatrix3(out, highestSource, highestTargetGroup, table, width);
  return out;
}

std::string EncodeLinkMatrix4(int highestSource, int highestModule, const LinkTable& table) {
  std::string out;
  AppendLinkMatrix4(out, highestSource, highestModule, table);
  return out;
}

std::string EncodeLinkMatrix2(int highestSource, int highestTarget, const LinkTable& table) {
  std::string out;
  AppendLinkMatrix2(out, highestSource, highestTarget, table);
  return out;
}

bool DecodeLinkMatrix3(std::string_view line, LinkTable& table, int width) { return decode(line, table, width, 3); }

bool DecodeLinkMatrix4(std::string_view line, LinkTable& table) { return decode(line, table, 4, 4); }

bool DecodeLinkMatrix2(std::string_view line, LinkTable& table) { return decode(line, table, 1, 1); }

}  // namespace zav
