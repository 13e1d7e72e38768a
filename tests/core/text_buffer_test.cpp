// The text buffer of the large texts: what it holds survives its growth from the heap into pages of its own and
// their remapping, also where a part of its own text is appended or assigned.
#include "platform/text_buffer.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

using namespace zav;

TEST(TextBuffer, KeepsItsTextThroughItsGrowth) {
  TextBuffer t;
  std::string expected;
  // Lines up to past the heap's limit and a remapping of the pages after it.
  for (int i = 0; expected.size() < (std::size_t{12} << 20); ++i) {
    const std::string line = std::to_string(i) + std::string(static_cast<std::size_t>(50 + i % 100), 'a' + i % 26);
    t += line;
    t.append(static_cast<std::size_t>(i % 5), ' ');
    expected += line;
    expected.append(static_cast<std::size_t>(i % 5), ' ');
  }
  EXPECT_TRUE(t == expected);
  // A part of its own text, appended while it grows once more, and assigned to it.
  const std::size_t size = t.size();
  t.append(t.substr(0, size));
  EXPECT_EQ(t.size(), 2 * size);
  EXPECT_TRUE(t.substr(size) == expected);
  t = t.substr(3, 10);
  EXPECT_EQ(t, expected.substr(3, 10));
  t.truncate(4);
  EXPECT_EQ(t, expected.substr(3, 4));
  t.clear();
  EXPECT_TRUE(t.empty());
  EXPECT_GE(t.capacity(), 2 * size);
  t.release();
  EXPECT_EQ(t.capacity(), 0u);
  EXPECT_EQ(t.view(), "");

  TextBuffer small("abc");
  const TextBuffer copy = small;
  small += 'd';
  EXPECT_EQ(copy, "abc");
  const TextBuffer moved = std::move(small);
  EXPECT_EQ(moved + "e", "abcde");
}
