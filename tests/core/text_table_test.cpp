#include "model/text_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>

using namespace zav;

namespace {

std::string takesString(const std::string& s) { return s; }
std::size_t takesView(std::string_view s) { return s.size(); }

}  // namespace

TEST(TextTable, ReadsAndWritesLikeAnArrayOfStrings) {
  TextTable<4> t;
  const auto& c = t;
  EXPECT_EQ(t.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_TRUE(c[i].empty());

  t[0] = "Wohnzimmer";
  t[1] = std::string("Küche");
  t[2] = std::string_view("Bad");
  t[3] = t[0];
  EXPECT_EQ(c[0], "Wohnzimmer");
  EXPECT_EQ(t[1], "Küche");
  EXPECT_EQ(t[3], t[0]);
  EXPECT_NE(t[2], t[0]);
  EXPECT_TRUE(t[2] < "Flur" && "Bad" == t[2] && std::string("Bad") == t[2]);

  // Owned copies and views, as the callers take them.
  const std::string owned = t[0];
  const std::string& bound = c[1];
  EXPECT_EQ(owned, "Wohnzimmer");
  EXPECT_EQ(bound, "Küche");
  EXPECT_EQ(takesString(t[2]), "Bad");
  EXPECT_EQ(takesString(c[2]), "Bad");
  EXPECT_EQ(takesView(t[0]), 10u);
  EXPECT_EQ(t[0] + "-" + c[2], "Wohnzimmer-Bad");
  EXPECT_EQ('<' + t[2] + '>', "<Bad>");

  // A string-like cell: members, read-modify-write and a substring that outlives a write.
  t[2] += " oben";
  t[2] += '!';
  EXPECT_EQ(t[2], "Bad oben!");
  EXPECT_EQ(t[2].size(), 9u);
  EXPECT_EQ(t[2].find("oben"), 4u);
  EXPECT_TRUE(t[2].starts_with("Bad") && t[2].ends_with('!'));
  const std::string part = t[2].substr(0, 3);
  t[2] = "";
  EXPECT_EQ(part, "Bad");
  EXPECT_TRUE(t[2].empty());
  t[1].clear();
  EXPECT_EQ(c[1], "");

  EXPECT_THROW(t.at(4), std::out_of_range);
  EXPECT_THROW(c.at(4), std::out_of_range);
  EXPECT_EQ(c.at(0), "Wohnzimmer");
}

TEST(TextTable, WritesFromItsOwnCellsAndPartsOfThem) {
  TextTable<3> t;
  t[0] = std::string(100, 'a');
  t[1] = "kurz";
  // Each of these writes grows the cell and so moves the buffer while the source views it.
  for (int k = 0; k < 10; ++k) {
    t[1] = t[0];
    t[0] = t[0] + t[1];
    t[2] = t[1].view().substr(0, 3);
  }
  EXPECT_EQ(t[0].size(), 100u << 10);
  EXPECT_EQ(t[2], "aaa");
  t[1] = t[1].view().substr(0, 100);  // shorter, in place
  t[0] = t[1];
  t[2] = t[0].view().substr(10, 5);
  t[0] = t[0].view().substr(1);  // a part of itself, in place
  EXPECT_EQ(t[2], "aaaaa");
  EXPECT_TRUE(t[0] == std::string(99, 'a'));
  t.fill(t[2]);
  for (auto v : std::as_const(t)) EXPECT_EQ(v, "aaaaa");
}

// Random writes of every kind against a plain array of strings; the buffer stays within its bounds. Copies
// of the table are taken now and then and copied back.
TEST(TextTable, MatchesAnArrayOfStringsUnderRandomWrites) {
  constexpr std::size_t kN = 64;
  TextTable<kN> t;
  TextTable<kN> copy;
  std::array<std::string, kN> ref;
  std::mt19937 rng(7);
  auto num = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  auto text = [&] { return std::string(static_cast<std::size_t>(num(0, 60)), static_cast<char>(num(32, 255))); };
  for (int step = 0; step < 20000; ++step) {
    const auto i = static_cast<std::size_t>(num(0, kN - 1));
    const auto j = static_cast<std::size_t>(num(0, kN - 1));
    switch (num(0, 9)) {
      case 0: t[i] = ref[i] = ""; break;
      case 1: ref[i] = ref[j], t[i] = t[j]; break;
      case 2: t.swap(i, j), std::swap(ref[i], ref[j]); break;
      case 3: ref[i] += "x", t[i] += "x"; break;
      case 4: ref[i] = ref[i].substr(ref[i].size() / 2), t[i] = t[i].view().substr(t[i].size() / 2); break;
      case 5:
        if (num(0, 200) == 0) ref.fill(ref[i]), t.fill(t[i]);
        break;
      default: {
        const std::string s = text();
        ref[i] = s, t[i] = s;
      }
    }
    std::size_t live = 0;
    for (std::size_t k = 0; k < kN; ++k) {
      ASSERT_EQ(std::as_const(t)[k], ref[k]) << "step " << step << " cell " << k;
      live += ref[k].size();
    }
    ASSERT_EQ(t.liveChars(), live);
    ASSERT_LE(t.garbage(), std::max<std::size_t>(t.capacity(), 1024));
    // A copy kept beside the table (copied again now and then, with or without garbage) and copied back.
    if (num(0, 7) == 0) copy = t;
    if (num(0, 50) == 0) {
      t = copy;
      ref = static_cast<std::array<std::string, kN>>(copy);
    }
  }
}

// A write of the text a cell holds already is passed over; a text of the same length that differs in any one
// byte is written.
TEST(TextTable, WritesATextOfTheSameLengthThatDiffersInOneByte) {
  TextTable<2> t;
  for (std::size_t n = 0; n <= 40; ++n) {
    const std::string held = std::string("abcdefghijklmnopqrstuvwxyz0123456789ABCDEFG").substr(0, n);
    for (std::size_t k = 0; k < n; ++k) {
      t[1] = held;
      t[1] = held;
      ASSERT_EQ(std::as_const(t)[1], held);
      std::string other = held;
      other[k] = '*';
      t[1] = other;
      ASSERT_EQ(std::as_const(t)[1], other) << n << " " << k;
    }
  }
}

// A copy onto a table that holds the same cells is left out (model/change_stamp.h); every change to either side
// makes the next copy a real one again.
TEST(TextTable, CopiesAgainAfterEitherSideChanged) {
  using Table = TextTable<6>;
  using Texts = std::array<std::string, 6>;
  const struct {
    const char* change;
    void (*apply)(Table&);
  } changes[] = {
      {"write", [](Table& t) { t[3] = "neu"; }},
      {"append", [](Table& t) { t[0] += "x"; }},
      {"empty", [](Table& t) { t[1].clear(); }},
      {"fill", [](Table& t) { t.fill("f"); }},
      {"swap", [](Table& t) { t.swap(0, 5); }},
      {"move in", [](Table& t) { t = Table{"m"}; }},
      {"move out", [](Table& t) { Table taken = std::move(t); }},
      {"copy in", [](Table& t) {
         static const Table other{"o", "p"};
         t = other;
       }},
  };
  const Table base{"a", "bb", "", "dddd", "e", "f"};
  for (const auto& c : changes) {
    for (bool changeSource : {true, false}) {
      Table source = base;
      Table copy = source;
      copy = source;  // nothing to do
      c.apply(changeSource ? source : copy);
      copy = source;
      EXPECT_EQ(static_cast<Texts>(copy), static_cast<Texts>(source)) << c.change << (changeSource ? " source" : " copy");
    }
  }
}

TEST(TextTable, FilledInOrderItHoldsLittleMoreThanItsCharacters) {
  TextTable<32768> t;
  const std::string forty(40, 'x');
  for (auto& cell : t) cell = forty;
  EXPECT_EQ(t.liveChars(), 32768u * 40);
  EXPECT_EQ(t.garbage(), 0u);
  EXPECT_LE(t.capacity(), t.liveChars() + 256);
  // Cleared again, it gives its buffer back.
  for (auto& cell : t) cell = "";
  EXPECT_LT(t.capacity(), 1024u);
}

// The reset before an opening keeps the room of a table's texts for the texts the opening writes again; any
// other fill gives it back.
TEST(TextTable, FillKeepsItsRoomOnlyForAnOpening) {
  TextTable<4096> t;
  for (auto& cell : t) cell = std::string(40, 'x');
  [[maybe_unused]] const std::size_t room = t.capacity();  // (unused in the checked builds)
  for (const std::string_view text : {"0", ""}) {
    {
      const TextStore::BuffersKept kept;
      t.fill(text);
    }
    EXPECT_EQ(t.liveChars(), 4096 * text.size());
    for (auto v : std::as_const(t)) ASSERT_EQ(v, text);
#ifndef ZAV_TEXT_TABLE_CHECKS  // (the checked builds move the buffer on every fill)
    EXPECT_EQ(t.capacity(), room);
#endif
  }
  for (auto& cell : t) cell = std::string(40, 'y');  // written again within the room
#ifndef ZAV_TEXT_TABLE_CHECKS
  EXPECT_EQ(t.capacity(), room);
#endif
  t.fill("0");
  EXPECT_EQ(t.capacity(), 4096u);
  t.fill("");
  EXPECT_EQ(t.capacity(), 0u);
}

// A fill after any change since the last one fills anew (a fill with nothing changed since leaves the table
// as it is).
TEST(TextTable, FillsAnewAfterAnyChange) {
  using Table = TextTable<3>;
  const struct {
    const char* change;
    void (*apply)(Table&);
  } changes[] = {
      {"nothing", [](Table&) {}},
      {"write", [](Table& t) { t[1] = "neu"; }},
      {"same length", [](Table& t) { t[2] = "y"; }},
      {"copy", [](Table& t) { t = Table{"a", "b", "c"}; }},
      {"copy of a fill", [](Table& t) { Table o; o.fill("y"); t = o; }},
      {"move", [](Table& t) { Table o{"x", "", "z"}; t = std::move(o); }},
      {"fill", [](Table& t) { t.fill("y"); }},
  };
  for (const auto& c : changes)
    for (const char* text : {"x", ""}) {
      Table t;
      t.fill(text);
      c.apply(t);
      t.fill(text);
      for (auto v : std::as_const(t)) EXPECT_EQ(v, text) << c.change;
      EXPECT_EQ(t.liveChars(), 3 * std::string_view(text).size()) << c.change;
    }
}

TEST(TextTable, IteratesComparesCopiesAndMoves) {
  TextTable<5> t;
  int n = 0;
  for (auto& cell : t) cell = std::to_string(n++);
  const auto& c = t;
  EXPECT_EQ(std::find(c.begin(), c.end(), "3") - c.begin(), 3);
  EXPECT_EQ(std::find(t.begin(), t.end(), "4") - t.begin(), 4);
  EXPECT_EQ(std::count_if(c.begin(), c.end(), [](std::string_view v) { return v < "2"; }), 2);
  std::string joined;
  for (const auto& cell : t) joined += cell;
  EXPECT_EQ(joined, "01234");

  TextTable<5> copy = t;
  EXPECT_EQ(copy, t);
  copy[2] = "zwei";
  EXPECT_NE(copy, t);
  EXPECT_EQ(t[2], "2");
  TextTable<5> moved = std::move(copy);
  EXPECT_EQ(moved[2], "zwei");
  copy = moved;
  EXPECT_EQ(copy, moved);
  t = std::move(moved);
  EXPECT_EQ(t[2], "zwei");
  t.fill("");
  EXPECT_EQ(t, TextTable<5>());
}
