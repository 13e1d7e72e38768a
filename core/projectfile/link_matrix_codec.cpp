#include "projectfile/link_matrix_codec.h"

#include <algorithm>
#include <charconv>

#include "model/conversions.h"

namespace zav {

namespace {

enum class WriteRule { PlaneZero, AnyValue };

void appendNumber(std::string& out, int v, char terminator) {
  char buf[8];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf - 1, v);
  *end++ = terminator;
  out.append(buf, end);
}

// The line of sources 0..highestSource and groups 0..highestGroup of `width` targets, `planes` values each.
std::string encode(const LinkTable& table, int highestSource, int highestGroup, int width, int planes,
                   WriteRule rule) {
  std::string out;
  if (width <= 0 || !table.present() || table.planes() < planes) return out;
  const int lastSource = std::min(highestSource, table.events() - 1);
  const int lastGroup = std::min(highestGroup, table.targets() / width - 1);
  const int rulePlanes = rule == WriteRule::PlaneZero ? 1 : planes;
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
        appendNumber(out, source, '>');
        sourceWritten = true;
      }
      appendNumber(out, group, '#');
      for (int p = 0; p < planes; ++p)
        for (int k = 0; k < width; ++k) appendNumber(out, std::max<int>(rows[p][base + k], 0), '-');
    }
    if (sourceWritten) out.push_back('\r');
  }
  return out;
}

bool number(std::string_view text, int hi, int& out) {
  if (hi < 0) return false;
  const auto v = ParseWholeNumber(text, 0, hi);
  if (!v) return false;
  out = static_cast<int>(*v);
  return true;
}

bool decode(std::string_view line, LinkTable& table, int width, int planes) {
  if (width <= 0 || table.planes() < planes) return line.find('>') == std::string_view::npos;
  const int lastGroup = table.targets() / width - 1;
  std::size_t p = 0;
  for (;;) {
    const std::size_t gt = line.find('>', p);
    if (gt == std::string_view::npos) return true;
    int source = 0;
    if (!number(line.substr(p, gt - p), table.events() - 1, source)) return false;
    p = gt + 1;
    for (;;) {
      const std::size_t hash = line.find('#', p);
      if (hash == std::string_view::npos) return false;
      int group = 0;
      if (!number(line.substr(p, hash - p), lastGroup, group)) return false;
      p = hash + 1;
      for (int plane = 0; plane < planes; ++plane)
        for (int k = 0; k < width; ++k) {
          const std::size_t dash = line.find('-', p);
          if (dash == std::string_view::npos) return false;
          int value = 0;
          if (!number(line.substr(p, dash - p), INT16_MAX, value)) return false;
          table.set(source, group * width + k, plane, static_cast<std::int16_t>(value));
          p = dash + 1;
        }
      if (p < line.size() && line[p] == '\r') {
        ++p;
        break;
      }
    }
  }
}

}  // namespace

std::string EncodeLinkMatrix3(int highestSource, int highestTargetGroup, const LinkTable& table, int width) {
  return encode(table, highestSource, highestTargetGroup, width, 3, WriteRule::PlaneZero);
}

std::string EncodeLinkMatrix4(int highestSource, int highestModule, const LinkTable& table) {
  return encode(table, highestSource, highestModule, 4, 4, WriteRule::AnyValue);
}

std::string EncodeLinkMatrix2(int highestSource, int highestTarget, const LinkTable& table) {
  return encode(table, highestSource, highestTarget, 1, 1, WriteRule::AnyValue);
}

bool DecodeLinkMatrix3(std::string_view line, LinkTable& table, int width) { return decode(line, table, width, 3); }

bool DecodeLinkMatrix4(std::string_view line, LinkTable& table) { return decode(line, table, 4, 4); }

bool DecodeLinkMatrix2(std::string_view line, LinkTable& table) { return decode(line, table, 1, 1); }

}  // namespace zav
