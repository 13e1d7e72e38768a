#include "projectfile/link_matrix_codec.h"
#include "model/conversions.h"
#include "platform/text_file.h"
#include "projectfile/short_numbers.h"
#include "support/exact_block.h"
#include "support/expected_text.h"
#include "support/link_line_reference.h"
#include "support/link_line_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

using namespace zav;

namespace {

struct Cell {
  int event, target, plane, value;
};

enum class Shape { Switch8, Switch2, Dimmer, Plain };

// A table of the real extents of a key set.
LinkTable tableFor(Shape s) {
  switch (s) {
    case Shape::Switch8:
    case Shape::Switch2: return LinkTable(1024, 512, 3);
    case Shape::Dimmer: return LinkTable(1024, 128, 4);
    case Shape::Plain: return LinkTable(1024, 64, 1);
  }
  return {};
}

std::string encode(Shape s, const LinkTable& t) {
  switch (s) {
    case Shape::Switch8: return EncodeLinkMatrix3(1023, 63, t, 8);
    case Shape::Switch2: return EncodeLinkMatrix3(1023, 255, t, 2);
    case Shape::Dimmer: return EncodeLinkMatrix4(1023, 31, t);
    case Shape::Plain: return EncodeLinkMatrix2(1023, 63, t);
  }
  return {};
}

bool decode(Shape s, std::string_view line, LinkTable& t) {
  switch (s) {
    case Shape::Switch8: return DecodeLinkMatrix3(line, t, 8);
    case Shape::Switch2: return DecodeLinkMatrix3(line, t, 2);
    case Shape::Dimmer: return DecodeLinkMatrix4(line, t);
    case Shape::Plain: return DecodeLinkMatrix2(line, t);
  }
  return false;
}

using test::repeat;

// The shapes of the keys' link tables: targets per group, planes and targets.
struct Form {
  Shape shape;
  int width, planes, targets;
};
constexpr Form kForms[] = {
    {Shape::Switch8, 8, 3, 512}, {Shape::Switch2, 2, 3, 512}, {Shape::Dimmer, 4, 4, 128}, {Shape::Plain, 1, 1, 64}};

// The line at the start of `text` decoded together with the text after it (DecodeLinkMatrix*Line); true with
// its length, or false.
bool decodeLine(Shape s, std::string_view text, LinkTable& t, std::size_t& length) {
  switch (s) {
    case Shape::Switch8: return DecodeLinkMatrix3Line(text, t, 8, length);
    case Shape::Switch2: return DecodeLinkMatrix3Line(text, t, 2, length);
    case Shape::Dimmer: return DecodeLinkMatrix4Line(text, t, length);
    case Shape::Plain: return DecodeLinkMatrix2Line(text, t, length);
  }
  return false;
}

// The same cells and the same blank events.
::testing::AssertionResult sameTables(const LinkTable& a, const LinkTable& b) {
  for (int e = 0; e < a.events(); ++e) {
    if (a.blank(e) != b.blank(e)) return ::testing::AssertionFailure() << "event " << e << " blank in one";
    for (int p = 0; p < a.planes() && !a.blank(e); ++p) {
      const auto x = a.row(e, p), y = b.row(e, p);
      if (!std::equal(x.begin(), x.end(), y.begin(), y.end())) return ::testing::AssertionFailure() << "event " << e;
    }
  }
  return ::testing::AssertionSuccess();
}

// Every cell that differs from 0, in layout order.
std::vector<std::string> nonZero(const LinkTable& t) {
  std::vector<std::string> out;
  for (int e = 0; e < t.events(); ++e)
    for (int p = 0; p < t.planes(); ++p) {
      auto r = t.row(e, p);
      for (int k = 0; k < t.targets(); ++k)
        if (r[static_cast<std::size_t>(k)] != 0)
          out.push_back(std::to_string(e) + "," + std::to_string(k) + "," + std::to_string(p) + "=" +
                        std::to_string(r[static_cast<std::size_t>(k)]));
    }
  return out;
}

}  // namespace

TEST(LinkMatrixCodec, Encodes) {
  struct Case {
    const char* what;
    Shape shape;
    std::vector<Cell> cells;
    std::string line;
  };
  const std::string z16 = repeat("0-", 16);
  const std::vector<Case> cases = {
      {"empty table", Shape::Switch8, {}, ""},
      {"plain, two targets of one source", Shape::Plain, {{4, 3, 0, 1}, {4, 10, 0, 2}}, "4>3#1-10#2-\r"},
      {"switch width 8, output 10 is channel 2 of module 1", Shape::Switch8, {{5, 10, 0, 2}},
       "5>1#0-0-2-0-0-0-0-0-" + z16 + "\r"},
      {"two sources", Shape::Plain, {{0, 2, 0, 1}, {7, 2, 0, 4}}, "0>2#1-\r7>2#4-\r"},
      {"no zero padding", Shape::Plain, {{12, 7, 0, 3}}, "12>7#3-\r"},
      {"source 0, target 0, highest indices", Shape::Plain, {{0, 0, 0, 9}, {1023, 63, 0, 32767}},
       "0>0#9-\r1023>63#32767-\r"},
      {"every number length at its bounds", Shape::Plain,
       {{100, 0, 0, 9}, {100, 1, 0, 10}, {100, 2, 0, 99}, {100, 3, 0, 100}, {100, 4, 0, 999}, {100, 5, 0, 1000},
        {100, 6, 0, 9999}, {100, 7, 0, 10000}, {100, 8, 0, 32767}, {1000, 10, 0, 1}},
       "100>0#9-1#10-2#99-3#100-4#999-5#1000-6#9999-7#10000-8#32767-\r1000>10#1-\r"},
      {"switch group with plane 0 zero is dropped", Shape::Switch8, {{1, 3, 1, 500}, {1, 4, 2, 700}}, ""},
      {"switch group keeps planes 1, 2 of its other channels", Shape::Switch2,
       {{2, 511, 0, 11}, {2, 510, 1, 400}, {2, 510, 2, 300}, {2, 509, 1, 999}},
       "2>255#0-11-400-0-300-0-\r"},
      {"dimmer module written whole for any plane", Shape::Dimmer, {{0, 127, 3, 15}},
       "0>31#" + repeat("0-", 15) + "15-\r"},
      {"negative cell is written as 0 and writes nothing alone", Shape::Plain, {{3, 1, 0, -5}}, ""},
      {"negative beside a written cell", Shape::Switch8, {{3, 0, 0, 1}, {3, 1, 0, -5}},
       "3>0#1-" + repeat("0-", 23) + "\r"},
  };
  for (const Case& c : cases) {
    LinkTable t = tableFor(c.shape);
    for (const Cell& cell : c.cells)
      ASSERT_TRUE(t.set(cell.event, cell.target, cell.plane, static_cast<std::int16_t>(cell.value))) << c.what;
    EXPECT_EQ(encode(c.shape, t), c.line) << c.what;
  }
}

TEST(LinkMatrixCodec, Decodes) {
  struct Case {
    const char* what;
    Shape shape;
    std::string line;
    bool ok;
    std::vector<std::string> cells;  // every non-zero cell afterwards (the table starts with (0,0,0) = 77)
  };
  const std::vector<Case> cases = {
      {"empty line", Shape::Plain, "", true, {"0,0,0=77"}},
      {"one cell, others kept", Shape::Plain, "3>1#5-\r", true, {"0,0,0=77", "3,1,0=5"}},
      {"named zero overwrites", Shape::Plain, "0>0#0-\r", true, {}},
      {"reserved text", Shape::Switch8, "Reserviert", true, {"0,0,0=77"}},
      {"text after last CR without >", Shape::Plain, "1>2#3-\rxyz", true, {"0,0,0=77", "1,2,0=3"}},
      {"two groups, two sources", Shape::Plain, "0>2#1-9#2-\r7>2#4-\r", true,
       {"0,0,0=77", "0,2,0=1", "0,9,0=2", "7,2,0=4"}},
      {"switch width 2 group", Shape::Switch2, "1>255#1-2-3-4-5-6-\r", true,
       {"0,0,0=77", "1,510,0=1", "1,511,0=2", "1,510,1=3", "1,511,1=4", "1,510,2=5", "1,511,2=6"}},
      {"missing CR at the end keeps stored values", Shape::Plain, "3>1#5-", false, {"0,0,0=77", "3,1,0=5"}},
      {"empty value", Shape::Plain, "3>1#-\r", false, {"0,0,0=77"}},
      {"missing #", Shape::Plain, "3>1\r", false, {"0,0,0=77"}},
      {"missing -", Shape::Switch8, "3>1#1-2-\r", false, {"0,0,0=77", "3,8,0=1", "3,9,0=2"}},
      {"non-numeric source", Shape::Plain, "x>1#5-\r", false, {"0,0,0=77"}},
      {"empty target", Shape::Plain, "3>#5-\r", false, {"0,0,0=77"}},
      {"source past the table", Shape::Plain, "1024>1#5-\r", false, {"0,0,0=77"}},
      {"target past the table", Shape::Plain, "3>64#5-\r", false, {"0,0,0=77"}},
      {"switch group past the table (width 8)", Shape::Switch8, "3>64#" + repeat("1-", 24) + "\r", false,
       {"0,0,0=77"}},
      {"switch group past the table (width 2)", Shape::Switch2, "3>256#" + repeat("1-", 6) + "\r", false,
       {"0,0,0=77"}},
      {"dimmer module past the table", Shape::Dimmer, "3>32#" + repeat("1-", 16) + "\r", false, {"0,0,0=77"}},
      {"value past 16 bits", Shape::Plain, "3>1#32768-\r", false, {"0,0,0=77"}},
      {"index far past 16 bits", Shape::Plain, "99999999999>1#1-\r", false, {"0,0,0=77"}},
      {"numbers in every form of the whole-number conversion", Shape::Plain, " 3 >01#2.5- 2 # 7-\r4>1.6#40 -\r",
       true, {"0,0,0=77", "3,1,0=2", "3,2,0=7", "4,2,0=40"}},
      {"second source group broken", Shape::Plain, "1>1#1-\r2>2#", false, {"0,0,0=77", "1,1,0=1"}},
      // The same forms with at least eight characters after each number, where they are read a word at a time.
      {"forms far from the end of the line", Shape::Plain,
       "3>1#0000012-2# 5-3#2.5-4#32767-5#000000007-6#7-\r........", true,
       {"0,0,0=77", "3,1,0=12", "3,2,0=5", "3,3,0=2", "3,4,0=32767", "3,5,0=7", "3,6,0=7"}},
      {"value past 16 bits far from the end", Shape::Plain, "3>1#32768-\r........", false, {"0,0,0=77"}},
      {"wrong terminator far from the end", Shape::Plain, "3>1#5#2-\r........", false, {"0,0,0=77"}},
      {"byte above the digits far from the end", Shape::Plain, "3>1#5\xff-\r........", false, {"0,0,0=77"}},
      {"character after the digits far from the end", Shape::Plain, "3>1#1:-\r........", false, {"0,0,0=77"}},
      {"character before the digits far from the end", Shape::Plain, "3>/1#1-\r........", false, {"0,0,0=77"}},
  };
  for (const Case& c : cases) {
    LinkTable t = tableFor(c.shape);
    t.set(0, 0, 0, 77);
    EXPECT_EQ(decode(c.shape, c.line, t), c.ok) << c.what;
    EXPECT_EQ(nonZero(t), c.cells) << c.what;
  }
}

TEST(LinkMatrixCodec, DecodesWhatItEncodes) {
  // Every cell of a written group survives; cells of unwritten groups read back as 0.
  for (Shape s : {Shape::Switch8, Shape::Switch2, Shape::Dimmer, Shape::Plain}) {
    LinkTable t = tableFor(s);
    for (int e = 0; e < t.events(); e += 7)
      for (int k = (e % 5); k < t.targets(); k += 3)
        for (int p = 0; p < t.planes(); ++p) t.set(e, k, p, static_cast<std::int16_t>(1 + (e * 31 + k * 7 + p) % 32767));
    t.set(1023, t.targets() - 1, 0, 32767);
    LinkTable back = tableFor(s);
    ASSERT_TRUE(decode(s, encode(s, t), back));
    EXPECT_TRUE(std::equal(t.cells().begin(), t.cells().end(), back.cells().begin(), back.cells().end()));
  }
}

// The decoders read the values of a target group as runs of short numbers, several at a time; every line,
// whole or damaged, must give what reading each value on its own gives: the same answer and the same table,
// byte for byte (the events written included).
TEST(LinkMatrixCodec, RunsReadAsEachValueOnItsOwn) {
  std::mt19937 random(33);
  auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const std::string odd = std::string("0123456789-#>\r .+x") + '\xff';
  const int largest[] = {9, 99, 999, 9999, 32767};
  for (const Form& f : kForms) {
    // Tables of the real targets and fewer events, so that the many of them stay small.
    auto table = [&] { return LinkTable(64, f.targets, f.planes); };
    for (int round = 0; round < 20; ++round) {
      LinkTable t = table();
      const int hi = largest[round % 5];
      for (int n = 0; n < 40; ++n)
        t.set(below(t.events()), below(t.targets()), below(t.planes()), static_cast<std::int16_t>(1 + below(hi)));
      for (int n = 0; n < 4; ++n) {  // whole groups, every plane
        const int e = below(t.events()), base = below(t.targets() / f.width) * f.width;
        for (int p = 0; p < t.planes(); ++p)
          for (int k = 0; k < f.width; ++k) t.set(e, base + k, p, static_cast<std::int16_t>(below(hi + 1)));
      }
      const std::string whole = encode(f.shape, t);
      for (int variant = 0; variant < 25; ++variant) {
        std::string line = whole;
        for (int m = variant == 0 ? 0 : 1 + below(3); m > 0 && !line.empty(); --m) {
          const auto at = static_cast<std::size_t>(below(static_cast<int>(line.size())));
          switch (below(5)) {
            case 0: line[at] = odd[static_cast<std::size_t>(below(static_cast<int>(odd.size())))]; break;
            case 1: line.insert(at, 1, odd[static_cast<std::size_t>(below(static_cast<int>(odd.size())))]); break;
            case 2: line.erase(at, 1); break;
            case 3: line.insert(at, std::string(static_cast<std::size_t>(1 + below(4)), '0')); break;
            default: line.resize(at); break;
          }
        }
        LinkTable runs = table(), single = table();
        runs.set(5, 1, 0, 77);
        single.set(5, 1, 0, 77);
        const bool read = decode(f.shape, line, runs);
        ASSERT_EQ(read, DecodeLinkMatrixValueByValue(line, single, f.width, f.planes)) << line;
        for (int e = 0; e < runs.events(); ++e) {
          ASSERT_EQ(runs.blank(e), single.blank(e)) << line;
          if (runs.blank(e)) continue;  // zeros in both
          for (int p = 0; p < runs.planes(); ++p) {
            const auto a = std::as_const(runs).row(e, p), b = std::as_const(single).row(e, p);
            ASSERT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end())) << "event " << e << " in " << line;
          }
        }
      }
    }
  }
}

// ReadShortNumbers reads what reading numbers of one to four digits one after the other reads, or the first
// part of it, and stops before everything else; with one terminator or two; each way this machine has.
TEST(ShortNumbers, ReadTheFirstPartOfWhatThePlainReadingReads) {
  for (const ShortNumbersWay way : {ShortNumbersWay::Shuffles, ShortNumbersWay::Wide}) {
    if (!HasShortNumbersWay(way)) continue;
    std::mt19937 random(34);
    auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    std::size_t readAtOnce = 0;
    for (int round = 0; round < 3000; ++round) {
      std::string text;
      const int tokens = 1 + below(60);
      const bool plain = round % 3 == 0;  // only numbers of the form read at once
      for (int i = 0; i < tokens; ++i) {
        const int form = plain ? 0 : below(12);
        const int digits = form == 1 ? 0 : form == 2 ? 5 + below(3) : 1 + below(4);
        for (int d = 0; d < digits; ++d) text += static_cast<char>('0' + below(10));
        if (form == 3) text[text.size() - 1] = " .x#\r+"[below(6)];
        text += form == 4 ? '#' : '-';
      }
      const std::size_t max = 1 + static_cast<std::size_t>(below(70));
      const char other = round % 2 == 0 ? '#' : '-';  // "#" ends numbers as well, or not
      // The plain reading: each number up to its terminator, while it has one to four digits.
      std::vector<std::int32_t> values;
      std::vector<std::size_t> ends;
      for (std::size_t at = 0; values.size() < max;) {
        const std::size_t stop = text.find_first_of(std::string("-") + other, at);
        if (stop == std::string::npos || stop == at || stop - at > 4) break;
        const std::string number = text.substr(at, stop - at);
        if (number.find_first_not_of("0123456789") != std::string::npos) break;
        values.push_back(std::stoi(number));
        ends.push_back(stop + 1);
        at = stop + 1;
      }
      std::vector<std::int16_t> out(max + 3);
      std::string terminators(max + 3, ' ');
      const char* p = text.data();
      const std::size_t n =
          ReadShortNumbersWay(way, p, text.data() + text.size(), '-', other, max, out.data(), terminators.data());
      ASSERT_LE(n, values.size()) << text;
      for (std::size_t i = 0; i < n; ++i) {
        ASSERT_EQ(out[i], values[i]) << i << " in " << text;
        ASSERT_EQ(terminators[i], text[ends[i] - 1]) << i << " in " << text;
      }
      EXPECT_EQ(p, text.data() + (n == 0 ? 0 : ends[n - 1])) << text;
      readAtOnce += n;
    }
    EXPECT_GT(readAtOnce, 0u);
  }
}

// A link line read together with the text after it, as the opening reads the link sections, comes out as the
// line cut at its CR LF and decoded on its own: the same cells, the same result, and the same line end, or the
// reading falls back to exactly that. Lines of every shape, whole and damaged (line ends and LFs among the
// damage), followed by a further link line, or at the end of the file.
TEST(LinkMatrixCodec, LineReadWithTheTextAfterItAsOnItsOwn) {
  std::mt19937 random(71);
  auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const std::string odd[] = {"\r", "\n", "\r\n", "\n\r", " ", "x", "#", "-", ">", "0", "12345-", "-\r"};
  std::size_t readWhole = 0;
  for (const Form& f : kForms) {
    auto table = [&] { return LinkTable(64, f.targets, f.planes); };
    for (int round = 0; round < 12; ++round) {
      LinkTable t = table();
      for (int n = 0; n < 12; ++n) {  // whole groups of several sources
        const int e = below(t.events()), base = below(t.targets() / f.width) * f.width;
        for (int p = 0; p < t.planes(); ++p)
          for (int k = 0; k < f.width; ++k) t.set(e, base + k, p, static_cast<std::int16_t>(below(1000)));
      }
      const std::string whole = round == 0 ? std::string() : encode(f.shape, t);
      for (int variant = 0; variant < 30; ++variant) {
        std::string line = whole;
        for (int m = variant < 2 ? 0 : 1 + below(2); m > 0 && !line.empty(); --m) {
          const auto at = static_cast<std::size_t>(below(static_cast<int>(line.size())));
          const std::string& put = odd[static_cast<std::size_t>(below(static_cast<int>(std::size(odd))))];
          switch (below(4)) {
            case 0: line.replace(at, 1, put); break;
            case 1: line.insert(at, put); break;
            case 2: line.erase(at, 1); break;
            default: line.resize(at); break;
          }
        }
        // Followed by the line of a further table, or the end of the file (the last line has no CR LF).
        const std::string text = variant % 5 == 1 ? line : line + "\r\n" + encode(f.shape, t) + "\r\n\r\n";
        LineReader lines{std::string(text)};
        const std::string_view own = lines.next();
        LinkTable alone = table(), together = table();
        alone.set(5, 1, 0, 77);
        together.set(5, 1, 0, 77);
        const bool read = decode(f.shape, own, alone);
        std::size_t length = 0;
        const bool whole = decodeLine(f.shape, text, together, length);
        if (whole) {
          ASSERT_EQ(length, own.size()) << text;
          ++readWhole;
        }
        ASSERT_EQ(whole || decode(f.shape, own, together), read) << text;
        ASSERT_TRUE(sameTables(together, alone)) << text;
        if (whole) {  // and the line reader goes on after it
          LineReader taken{std::string(text)};
          taken.take(length);
          ASSERT_EQ(taken.next(), lines.next()) << text;
        }
      }
    }
  }
  EXPECT_GT(readWhole, 50u);
}

// A run of short numbers that ends at the very end of the text, not even a terminating zero after it: each way
// reads it up to its last number or a part of it, and not a byte past the end (which AddressSanitizer catches in
// the sanitizer build), for every length over a few blocks of 64 bytes; the same with the last number's terminator
// cut off.
TEST(ShortNumbers, RunsEndingAtTheEndOfTheText) {
  for (const ShortNumbersWay way : {ShortNumbersWay::Shuffles, ShortNumbersWay::Wide}) {
    if (!HasShortNumbersWay(way)) continue;
    std::size_t readAtOnce = 0;
    for (std::size_t bytes = 2; bytes <= 4 * 64 + 16; ++bytes) {
      std::string run;  // numbers of one to four digits, each ended by "-", exactly `bytes` long
      for (int i = 0; run.size() < bytes; ++i) {
        const std::size_t left = bytes - run.size();
        std::size_t length = std::min<std::size_t>(2 + static_cast<std::size_t>(i % 4), left);
        if (left - length == 1) length = length == 2 ? 3 : length - 1;  // no byte left for a number of its own
        run += std::string(length - 1, static_cast<char>('1' + i % 9)) + '-';
      }
      for (const bool terminated : {true, false}) {
        const test::ExactBlock text(terminated ? run : run.substr(0, bytes - 1));
        const char* const end = text.view().data() + text.size;
        std::vector<int> values;  // what reading the numbers one after the other reads, and where each ends
        std::vector<const char*> ends;
        for (const char* q = text.view().data(); q != end;) {
          const char* const terminator = std::find(q, end, '-');
          if (terminator == end) break;
          values.push_back(std::stoi(std::string(q, terminator)));
          ends.push_back(terminator + 1);
          q = terminator + 1;
        }
        const std::size_t max = values.size() + 1;
        std::vector<std::int16_t> out(max + 3);
        std::string terminators(max + 3, ' ');
        const char* p = text.view().data();
        const std::size_t n = ReadShortNumbersWay(way, p, end, '-', '-', max, out.data(), terminators.data());
        ASSERT_LE(n, values.size()) << run;
        for (std::size_t i = 0; i < n; ++i) ASSERT_EQ(out[i], values[i]) << i << " in " << run;
        EXPECT_EQ(p, n == 0 ? text.view().data() : ends[n - 1]) << run;
        readAtOnce += n;
      }
    }
    EXPECT_GT(readAtOnce, 0u);
  }
}

// A link line whose last source group ends at the very end of the text, with its CR or without it (no CR LF, not
// even a terminating zero after it), read where it stands and alone as the opening reads it, by every way this
// machine has: what the reference reading reads, and not a byte past the end, for every length of the target
// groups over a few blocks of 64 bytes (the source group is read as one run from right after its ">").
TEST(LinkMatrixCodec, LinesEndingAtTheEndOfTheText) {
  struct BestWayAgain {
    ~BestWayAgain() { SetShortNumbersWay(BestShortNumbersWay()); }
  } bestWayAgain;
  std::size_t lines = 0;
  for (const Form& f : kForms) {
    auto table = [&] { return LinkTable(1, f.targets, f.planes); };  // the line's one source is event 0
    for (const ShortNumbersWay way : {ShortNumbersWay::None, ShortNumbersWay::Shuffles, ShortNumbersWay::Wide}) {
      if (!SetShortNumbersWay(way)) continue;
      for (std::size_t bytes = 1; bytes <= 4 * 64 + 16; ++bytes) {
        const std::string groups = test::TargetGroupsOfLength(f.width * f.planes, f.targets / f.width, bytes);
        if (groups.empty()) continue;
        for (const char* after : {"", "\r"}) {
          const test::ExactBlock text("0>" + groups + after);
          LinkTable expected = table(), read = table();
          const test::ReferenceLine reference = test::ReadLinkLineByReference(text.view(), expected, f.width, f.planes);
          std::size_t length = 0;
          bool result = decodeLine(f.shape, text.view(), read, length);
          if (!result) {
            length = text.size;
            result = decode(f.shape, text.view(), read);
          }
          ASSERT_EQ(result, reference.read) << text.view();
          ASSERT_EQ(length, reference.length) << text.view();
          ASSERT_TRUE(sameTables(read, expected)) << text.view();
          ++lines;
        }
      }
    }
  }
  EXPECT_GT(lines, 1000u);
}

// The reference reading of the link lines (support/link_line_reference.h) converts a number's text by its own
// rules as the whole-number conversion does: every text of up to five characters of digits (a zero, an odd and an
// even one, a five for the halves, a nine that carries), blanks, signs, points and characters next to the digits,
// and longer ones at the limits, in the ranges the lines use.
TEST(LinkLineReference, ConvertsNumbersAsTheWholeNumberConversion) {
  const std::string alphabet = "01589 -.+e/:";
  std::vector<std::string> texts = {"32767", "32768", "32766.5", "32767.5", "32767.49", "000000000000000000000012",
                                    "99999999999999999999999", "1.50000000000000000001", "2.500000000000000000000",
                                    "  -0.5  ", "-0.50000001", "\t1", "1\r"};
  for (std::vector<std::string> shorter = {""}; !shorter.empty();) {
    std::vector<std::string> longer;
    for (const std::string& t : shorter) {
      texts.push_back(t);
      if (t.size() < 5)
        for (const char c : alphabet) longer.push_back(t + c);
    }
    shorter = std::move(longer);
  }
  for (const int hi : {1, INT16_MAX})
    for (const std::string& t : texts) {
      const std::optional<std::int64_t> program = ParseWholeNumber(t, 0, hi);
      const std::optional<int> reference = test::ReferenceNumber(t, hi);
      ASSERT_EQ(reference.has_value(), program.has_value()) << '"' << t << "\" in 0.." << hi;
      if (reference) {
        ASSERT_EQ(*reference, *program) << '"' << t << "\" in 0.." << hi;
      }
    }
}
