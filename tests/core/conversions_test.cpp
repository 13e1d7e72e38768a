/*
 * Checks the model's text conversions: zero padding, fixed-width uppercase hex formatting and hex
 * parsing, whole-number parsing with rounding and range checks, and UTF-8 to Windows-1252
 * conversion. FormatHex2 and FormatHex4 take a FakeUi and report out-of-range input as a message
 * box on it. So the tests queue the expected box before each such call and inspect what was shown
 * afterwards.
 */
#include "model/conversions.h"

#include <gtest/gtest.h>

#include "platform/encoding.h"
#include "support/fake_ui.h"

using namespace zav;

TEST(Padding, TwoAndThreeDigits) {
  // Padding only adds leading zeros up to the width. Wider values and negatives come back
  // unchanged, so -1 stays "-1" and -7 stays "-7".
  const std::pair<int, const char*> two[] = {{0, "00"}, {7, "07"}, {9, "09"}, {10, "10"}, {123, "123"}, {-1, "-1"}};
  for (auto [v, s] : two) EXPECT_EQ(PadTwoDigits(v), s) << v;
  const std::pair<int, const char*> three[] = {{5, "005"},   {10, "010"},   {99, "099"},
                                               {100, "100"}, {1000, "1000"}, {-7, "-7"}};
  for (auto [v, s] : three) EXPECT_EQ(PadThreeDigits(v), s) << v;
}

TEST(Hex, FixedWidthFormats) {
  test::FakeUi ui;
  EXPECT_EQ(FormatHex2(0, ui), "00");
  EXPECT_EQ(FormatHex2(10, ui), "0A");
  EXPECT_EQ(FormatHex2(255, ui), "FF");
  EXPECT_EQ(FormatHex4(0, ui), "0000");
  EXPECT_EQ(FormatHex4(30000, ui), "7530");
  EXPECT_EQ(FormatHex4(65535, ui), "FFFF");
  EXPECT_EQ(FormatHex8(0), "00000000");
  EXPECT_EQ(FormatHex8(16777215), "00FFFFFF");
  // FormatHex8 needs no UI because every int fits in eight digits. Negatives print as their 32-bit
  // two's-complement pattern, so -1 gives FFFFFFFF.
  EXPECT_EQ(FormatHex8(-1), "FFFFFFFF");
  // The minimum int is written as -2147483647 - 1 because the literal 2147483648 does not fit in
  // int.
  EXPECT_EQ(FormatHex8(-2147483647 - 1), "80000000");
  EXPECT_TRUE(ui.shown.empty());
}

TEST(Hex, OversizedValuesShowTheInvalidDataBox) {
  test::FakeUi ui;
  // Both 256 and -1 fall outside 0..255, so each call shows one box and returns an empty string.
  // The box must be queued before the call it belongs to.
  for (int v : {256, -1}) {
    ui.expectBox(ansi("Ungültige Daten"));
    EXPECT_EQ(FormatHex2(v, ui), "") << v;
  }
  ui.expectBox(ansi("Ungültige Daten"));
  EXPECT_EQ(FormatHex4(65536, ui), "");
  ui.verifyAllShown();
  // There are three boxes in all: two from FormatHex2 and one from FormatHex4 for 65536. Only the
  // first box's title, icon and buttons are checked.
  ASSERT_EQ(ui.shown.size(), 3u);
  EXPECT_EQ(ui.shown[0].title, "Achtung");
  EXPECT_EQ(ui.shown[0].icon, MsgIcon::Critical);
  EXPECT_EQ(ui.shown[0].buttons, MsgButtons::Ok);
}

TEST(Hex, Parse) {
  // -1 is the failure result. Empty text, lowercase digits, a non-hex character or a leading space
  // all give it, while leading zeros are accepted.
  const std::pair<const char*, int> cases[] = {{"", -1},   {"0", 0},     {"FF", 255}, {"00FF", 255},
                                               {"7FFFFFFF", 2147483647}, {"ff", -1},  {"1G", -1}, {" F", -1}};
  for (auto [t, v] : cases) EXPECT_EQ(ParseHex(t), v) << '"' << t << '"';
}

TEST(WholeNumber, ConversionTable) {
  struct Case {
    const char* text;
    std::optional<std::int64_t> value;
  };
  // Halves round to even: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. Spaces around the number are
  // accepted; tabs, CR, LF, a '+' sign, exponents, decimal commas and hex are not. The range is
  // checked after rounding, so 32767.5 rounds to 32768 and is rejected.
  const Case cases[] = {
      {"0", 0},          {"42", 42},         {"  42  ", 42},     {"-3", -3},         {" -3 ", -3},
      {"0.5", 0},        {"1.5", 2},         {"2.5", 2},         {"3.5", 4},         {"-2.5", -2},
      {"-3.5", -4},      {"2.51", 3},        {"2.49", 2},        {"12.5", 12},       {"13.5", 14},
      {"5.", 5},         {".5", 0},          {"007", 7},         {"32767", 32767},   {"-32768", -32768},
      {"", std::nullopt}, {"   ", std::nullopt}, {"+5", std::nullopt}, {"1e2", std::nullopt},
      {"12,5", std::nullopt}, {"-", std::nullopt}, {".", std::nullopt}, {"1 2", std::nullopt},
      {"--1", std::nullopt}, {"0x10", std::nullopt}, {"32768", std::nullopt}, {"-32769", std::nullopt},
      {"32767.5", std::nullopt}, {"99999999999999999999999", std::nullopt},
      {"\t12", std::nullopt}, {"12\t", std::nullopt}, {" 12\r", std::nullopt}, {"\n12", std::nullopt},
  };
  for (const auto& c : cases) {
    const auto got = ToInt16(c.text);
    // Presence is compared first, so an unexpected nullopt is reported without being dereferenced.
    EXPECT_EQ(got.has_value(), c.value.has_value()) << '"' << c.text << '"';
    if (got && c.value) {
      EXPECT_EQ(*got, *c.value) << '"' << c.text << '"';
    }
  }
}

TEST(WholeNumber, RangePerWidth) {
  EXPECT_EQ(ToInt32("2147483647"), 2147483647);
  EXPECT_FALSE(ToInt32("2147483648"));
  EXPECT_EQ(ToInt32("-2147483648"), -2147483647 - 1);
  EXPECT_EQ(ToByte("255"), 255);
  EXPECT_FALSE(ToByte("256"));
  EXPECT_FALSE(ToByte("-1"));
  EXPECT_EQ(ToInt32("-2147483643"), -2147483643);
}

TEST(Encoding, Windows1252RoundTrip) {
  EXPECT_EQ(ansi("Datei unvollständig"), std::string("Datei unvollst\xE4ndig"));
  EXPECT_EQ(ansi("€ ß Ü"), std::string("\x80 \xDF \xDC"));
  EXPECT_EQ(ansi("日本"), "??");
  EXPECT_EQ(ansiToUtf8("\xFC\x80"), "ü€");
  std::string all;
  for (int c = 0; c < 256; ++c) all.push_back(static_cast<char>(c));
  // Every byte value 0..255 survives the trip to UTF-8 and back.
  EXPECT_EQ(utf8ToAnsi(ansiToUtf8(all)), all);
  EXPECT_EQ(utf8ToAnsi("\xC3"), "?");  // cut sequence
}
