#include "projectfile/link_matrix_codec.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <optional>
#include <vector>

#include "model/conversions.h"
#include "projectfile/decimal_digits.h"
#include "projectfile/plain_number.h"
#include "projectfile/short_numbers.h"

namespace zav {

namespace {

enum class WriteRule { PlaneZero, AnyValue };

// Writes a cell (a negative one as 0) and its terminator at p; returns the end.
inline char* putNumber(char* p, int v, char terminator) {
  p = WriteCell(p, v < 0 ? 0u : static_cast<unsigned>(v));
  *p++ = terminator;
  return p;
}

// Gathers the text of a line in a small buffer and appends it to the line whenever it fills, so the line
// grows in blocks rather than number by number. The writer takes the room of a whole target group at a
// time and writes it through a pointer of its own (putNumber), with no check per number.
class LineBuffer {
 public:
  static constexpr std::size_t kMaxNumberChars = 11;  // a number and its terminator
  explicit LineBuffer(TextBuffer& out) : out_(out) {}
  // The place to write `numbers` numbers (each with its terminator) and one more character; the end of what
  // was written goes back through done().
  char* room(std::size_t numbers) {
    if (static_cast<std::size_t>(end() - at_) < numbers * kMaxNumberChars + 1) flush();
    return at_;
  }
  void done(char* end) { at_ = end; }
  void flush() {
    out_.append(std::string_view(buf_, static_cast<std::size_t>(at_ - buf_)));
    at_ = buf_;
  }

 private:
  char* end() { return buf_ + sizeof buf_; }
  TextBuffer& out_;
  char buf_[8192];
  char* at_ = buf_;
};

// Whether any of the N values at v is above 0; four at a time in a word where N allows (a value is above 0
// where its sign bit is clear and adding 0x7fff to its other bits carries into it).
template <int N>
inline bool anyAbove0(const std::int16_t* v) {
  if constexpr (N % 4 == 0 && std::endian::native == std::endian::little) {
    constexpr std::uint64_t kLow15 = 0x7fff7fff7fff7fffULL;
    std::uint64_t above = 0;
    for (int i = 0; i < N; i += 4) {
      std::uint64_t w;
      std::memcpy(&w, v + i, sizeof w);
      above |= ((w & kLow15) + kLow15) & ~w;
    }
    return (above & ~kLow15) != 0;
  } else {
    bool any = false;
    for (int k = 0; k < N; ++k) any |= v[k] > 0;
    return any;
  }
}

// Appends the line of sources 0..highestSource and groups 0..highestGroup of `width` targets, `Planes` values
// each. The shapes of the model's tables are fixed at compile time (FixedWidth), so that the loops over a
// group unfold; FixedWidth 0 takes the width as given.
template <int FixedWidth, int Planes, WriteRule Rule>
void encode(TextBuffer& out, const LinkTable& table, int highestSource, int highestGroup, int width) {
  if constexpr (FixedWidth > 0) width = FixedWidth;
  // An untouched table holds nothing to write.
  if (width <= 0 || !table.present() || table.untouched() || table.planes() < Planes) return;
  const int lastSource = std::min(highestSource, table.events() - 1);
  const int lastGroup = std::min(highestGroup, table.targets() / width - 1);
  constexpr int kRulePlanes = Rule == WriteRule::PlaneZero ? 1 : Planes;
  // The room taken at a time: a whole group (the source, the group and its values) for a fixed width,
  // otherwise number by number.
  constexpr std::size_t kGroupNumbers = FixedWidth > 0 ? 2 + FixedWidth * Planes : 1;
  LineBuffer line(out);
  const std::int16_t* rows[Planes] = {};
  for (int source = 0; source <= lastSource; ++source) {
    if (table.blank(source)) continue;  // holds nothing to write
    for (int p = 0; p < Planes; ++p) rows[p] = table.row(source, p).data();
    bool sourceWritten = false;
    for (int group = 0; group <= lastGroup; ++group) {
      const int base = group * width;
      bool written = false;
      for (int p = 0; p < kRulePlanes; ++p) {
        if constexpr (FixedWidth > 0)
          written |= anyAbove0<FixedWidth>(rows[p] + base);
        else
          for (int k = 0; k < width; ++k) written |= rows[p][base + k] > 0;
      }
      if (!written) continue;
      char* at = line.room(kGroupNumbers + 1);
      if (!sourceWritten) {
        at = putNumber(at, source, '>');
        sourceWritten = true;
      }
      at = putNumber(at, group, '#');
      for (int p = 0; p < Planes; ++p)
        for (int k = 0; k < width; ++k) {
          if constexpr (FixedWidth == 0) {
            line.done(at);
            at = line.room(1);
          }
          at = putNumber(at, rows[p][base + k], '-');
        }
      line.done(at);
    }
    if (sourceWritten) {
      char* at = line.room(0);
      *at++ = '\r';
      line.done(at);
    }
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
[[gnu::noinline]] int readNumberByteWise(std::string_view line, std::size_t& p, char terminator, int hi) {
  constexpr std::size_t kFastDigits = 9;  // fits an int whatever the digits
  const char* const begin = line.data() + p;
  const char* const last = line.data() + std::min(line.size(), p + kFastDigits);
  const char* q = begin;
  unsigned v = 0;
  for (unsigned d; q != last && (d = static_cast<unsigned char>(*q) - unsigned{'0'}) <= 9; ++q) v = v * 10 + d;
  const auto i = static_cast<std::size_t>(q - line.data());
  if (q == begin || i == line.size() || line[i] != terminator) return convertNumber(line, p, terminator, hi);
  if (static_cast<int>(v) > hi) return -1;
  p = i + 1;
  return static_cast<int>(v);
}

// The same again for the form the encoders write, eight bytes at a time where eight are left (ReadPlainNumber);
// every other case goes the way above.
[[gnu::always_inline]] inline int readNumber(std::string_view line, std::size_t& p, char terminator, int hi) {
  std::uint32_t v = 0, digits = 0;
  if (line.size() - p >= 8 && hi >= 0 && ReadPlainNumber(line.data() + p, terminator, v, digits)) {
    if (v > static_cast<std::uint32_t>(hi)) return -1;
    p += digits + 1;
    return static_cast<int>(v);
  }
  return readNumberByteWise(line, p, terminator, hi);
}

// The values of a target group, `Count` of them, into values[0..Count); false at the first that does not read
// (the ones before it are in `values`, `got` tells how many). Runs of short plain numbers are read several at
// a time (ReadShortNumbers), every other number the exact way above.
template <int Count>
[[gnu::always_inline]] inline bool readGroupValues(std::string_view line, std::size_t& p, std::int16_t* values,
                                                   int& got) {
  const char* const end = line.data() + line.size();
  char terminators[Count + 3];
  got = 0;
  for (;;) {
    const char* at = line.data() + p;
    got += static_cast<int>(
        ReadShortNumbers(at, end, '-', '-', static_cast<std::size_t>(Count - got), values + got, terminators + got));
    p = static_cast<std::size_t>(at - line.data());
    if (got == Count) return true;
    const int value = readNumber(line, p, '-', INT16_MAX);
    if (value < 0) return false;
    values[got++] = static_cast<std::int16_t>(value);
  }
}

// The numbers of a whole source group, read at once, and what they must be.
struct SourceRun {
  std::vector<std::int16_t> numbers;
  std::string terminators;
  std::string expected;  // "#" and a "-" for each value, once for every group the table has
  SourceRun(int groups, int values)
      : numbers(static_cast<std::size_t>(groups * (values + 1) + 3)),
        terminators(numbers.size(), '\0') {
    expected.reserve(numbers.size());
    for (int g = 0; g < groups; ++g) expected.append(1, '#').append(static_cast<std::size_t>(values), '-');
  }
};

// A source group of the usual form read as one run (ReadShortNumbers with "#" and "-" as terminators): each
// target group's number, within the table, and its `Count` values, up to the CR that ends the source. Only a
// source group read whole in that form is stored (true, with `p` past its CR); anything else (a number of
// another form, a group named twice, the end of the line within 64 bytes, damage) leaves the table and `p` as
// they are (false), and the source is read group by group.
template <int FixedWidth, int Count>
bool readSourceRun(std::string_view line, std::size_t& p, int lastGroup, std::int16_t* const* rows, SourceRun& run) {
  constexpr std::size_t kStride = Count + 1;
  const char* const end = line.data() + line.size();
  const char* at = line.data() + p;
  const std::size_t n = ReadShortNumbers(at, end, '#', '-', run.expected.size(), run.numbers.data(),
                                         run.terminators.data());
  if (n == 0 || n % kStride != 0 || at == end || *at != '\r' ||
      std::memcmp(run.terminators.data(), run.expected.data(), n) != 0)
    return false;
  const std::int16_t* const numbers = run.numbers.data();
  for (std::size_t g = 0; g < n; g += kStride)
    if (numbers[g] > lastGroup) return false;
  for (std::size_t g = 0; g < n; g += kStride) {
    const int base = numbers[g] * FixedWidth;
    const std::int16_t* values = numbers + g + 1;
    for (int plane = 0; plane < Count / FixedWidth; ++plane, values += FixedWidth)
      std::memcpy(rows[plane] + base, values, FixedWidth * sizeof(std::int16_t));
  }
  p = static_cast<std::size_t>(at + 1 - line.data());
  return true;
}

// Reads a line into a table of `width` targets per group and `Planes` planes. The shapes of the model's
// tables are fixed at compile time (FixedWidth), so that the loops over a group unfold; FixedWidth 0 takes
// the width as given. With `Runs`, a source group of the usual form is read as one run (readSourceRun), and
// otherwise the values of each target group as a run (readGroupValues); without, every number on its own.
template <int FixedWidth, int Planes, bool Runs = true>
bool decode(std::string_view line, LinkTable& table, int width) {
  if constexpr (FixedWidth > 0) width = FixedWidth;
  if (width <= 0 || table.planes() < Planes) return line.find('>') == std::string_view::npos;
  const int lastGroup = table.targets() / width - 1;
  constexpr int kCount = FixedWidth * Planes;
  constexpr int kRun = Runs && kCount >= 4 ? kCount : 0;
  std::optional<SourceRun> run;
  if constexpr (Runs && FixedWidth > 0)
    if (line.size() >= 64 && lastGroup >= 0) run.emplace(lastGroup + 1, kCount);
  std::size_t p = 0;
  for (;;) {
    // Text without a further ">" ends the line.
    if (line.find('>', p) == std::string_view::npos) return true;
    const int source = readNumber(line, p, '>', table.events() - 1);
    if (source < 0) return false;
    std::int16_t* rows[Planes] = {};
    for (int plane = 0; plane < Planes; ++plane) rows[plane] = table.row(source, plane).data();
    if constexpr (Runs && FixedWidth > 0)
      if (run && readSourceRun<FixedWidth, kCount>(line, p, lastGroup, rows, *run)) continue;
    for (;;) {
      const int group = readNumber(line, p, '#', lastGroup);
      if (group < 0) return false;
      if constexpr (kRun > 0) {
        std::int16_t values[kRun + 3];
        int got = 0;
        const bool read = readGroupValues<kRun>(line, p, values, got);
        // The values read are stored even when a later one fails, as number by number.
        for (int i = 0; i < got; ++i)
          rows[i / FixedWidth][group * FixedWidth + i % FixedWidth] = values[i];
        if (!read) return false;
      } else {
        for (int plane = 0; plane < Planes; ++plane)
          for (int k = 0; k < width; ++k) {
            const int value = readNumber(line, p, '-', INT16_MAX);
            if (value < 0) return false;
            rows[plane][group * width + k] = static_cast<std::int16_t>(value);
          }
      }
      if (p < line.size() && line[p] == '\r') {
        ++p;
        break;
      }
    }
  }
}

// The line at the start of `text` (the text from the line on, to the end of the file) decoded where every
// source group of it has the usual form (its number in plain digits, read as one run) and the line ends with
// the CR LF after a source's CR, or at once: true, with the length of the line without its CR LF. False as soon
// as anything else comes, without deciding anything; the sources stored before are stored as decode() stores
// them, which decodes the line again. The source groups read hold no LF, so the first CR LF after them ends
// the line, as the line reader finds it.
template <int FixedWidth, int Planes>
bool decodeWholeLine(std::string_view text, LinkTable& table, std::size_t& length) {
  constexpr int kCount = FixedWidth * Planes;
  static_assert(FixedWidth > 0 && kCount >= 1);
  const int lastGroup = table.targets() / FixedWidth - 1;
  if (table.planes() < Planes || lastGroup < 0) return false;
  std::optional<SourceRun> run;
  std::size_t p = 0;
  for (;;) {
    if (text.size() - p >= 2 && text[p] == '\r' && text[p + 1] == '\n') {
      length = p;
      return true;
    }
    std::uint32_t source = 0, digits = 0;
    if (text.size() - p < 8 || !ReadPlainNumber(text.data() + p, '>', source, digits) ||
        source >= static_cast<std::uint32_t>(table.events()))
      return false;
    p += digits + 1;
    std::int16_t* rows[Planes] = {};
    for (int plane = 0; plane < Planes; ++plane) rows[plane] = table.row(static_cast<int>(source), plane).data();
    if (!run) run.emplace(lastGroup + 1, kCount);
    if (!readSourceRun<FixedWidth, kCount>(text, p, lastGroup, rows, *run)) return false;
  }
}

}  // namespace

void AppendLinkMatrix3(TextBuffer& out, int highestSource, int highestTargetGroup, const LinkTable& table,
                       int width) {
  switch (width) {
    case 8: return encode<8, 3, WriteRule::PlaneZero>(out, table, highestSource, highestTargetGroup, width);
    case 2: return encode<2, 3, WriteRule::PlaneZero>(out, table, highestSource, highestTargetGroup, width);
    default: return encode<0, 3, WriteRule::PlaneZero>(out, table, highestSource, highestTargetGroup, width);
  }
}

void AppendLinkMatrix4(TextBuffer& out, int highestSource, int highestModule, const LinkTable& table) {
  encode<4, 4, WriteRule::AnyValue>(out, table, highestSource, highestModule, 4);
}

void AppendLinkMatrix2(TextBuffer& out, int highestSource, int highestTarget, const LinkTable& table) {
  encode<1, 1, WriteRule::AnyValue>(out, table, highestSource, highestTarget, 1);
}

std::string EncodeLinkMatrix3(int highestSource, int highestTargetGroup, const LinkTable& table, int width) {
  TextBuffer out;
  AppendLinkMatrix3(out, highestSource, highestTargetGroup, table, width);
  return out.str();
}

std::string EncodeLinkMatrix4(int highestSource, int highestModule, const LinkTable& table) {
  TextBuffer out;
  AppendLinkMatrix4(out, highestSource, highestModule, table);
  return out.str();
}

std::string EncodeLinkMatrix2(int highestSource, int highestTarget, const LinkTable& table) {
  TextBuffer out;
  AppendLinkMatrix2(out, highestSource, highestTarget, table);
  return out.str();
}

bool DecodeLinkMatrix3(std::string_view line, LinkTable& table, int width) {
  switch (width) {
    case 8: return decode<8, 3>(line, table, width);
    case 2: return decode<2, 3>(line, table, width);
    default: return decode<0, 3>(line, table, width);
  }
}

bool DecodeLinkMatrix3Line(std::string_view text, LinkTable& table, int width, std::size_t& length) {
  switch (width) {
    case 8: return decodeWholeLine<8, 3>(text, table, length);
    case 2: return decodeWholeLine<2, 3>(text, table, length);
    default: return false;
  }
}

bool DecodeLinkMatrix4Line(std::string_view text, LinkTable& table, std::size_t& length) {
  return decodeWholeLine<4, 4>(text, table, length);
}

bool DecodeLinkMatrix2Line(std::string_view text, LinkTable& table, std::size_t& length) {
  return decodeWholeLine<1, 1>(text, table, length);
}

bool DecodeLinkMatrix4(std::string_view line, LinkTable& table) { return decode<4, 4>(line, table, 4); }

bool DecodeLinkMatrix2(std::string_view line, LinkTable& table) { return decode<1, 1>(line, table, 1); }

bool DecodeLinkMatrixValueByValue(std::string_view line, LinkTable& table, int width, int planes) {
  switch (planes) {
    case 1: return decode<1, 1, false>(line, table, 1);
    case 4: return decode<4, 4, false>(line, table, 4);
    default:
      switch (width) {
        case 8: return decode<8, 3, false>(line, table, width);
        case 2: return decode<2, 3, false>(line, table, width);
        default: return decode<0, 3, false>(line, table, width);
      }
  }
}

}  // namespace zav
