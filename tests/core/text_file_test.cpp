#include "platform/text_file.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "support/temp_dir.h"

using namespace zav;

namespace {
std::vector<std::string> allLines(std::string text) {
  LineReader r(std::move(text));
  std::vector<std::string> out;
  std::string_view line;
  while (r.next(line)) out.emplace_back(line);
  return out;
}
}  // namespace

TEST(LineReader, LineRule) {
  using V = std::vector<std::string>;
  EXPECT_EQ(allLines(""), V{});
  EXPECT_EQ(allLines("a\r\nb\r\n"), (V{"a", "b"}));
  EXPECT_EQ(allLines("a\r\nb"), (V{"a", "b"}));             // last line without CR LF
  EXPECT_EQ(allLines("1\r2\r\r\n"), (V{"1\r2\r"}));         // a lone CR belongs to the line
  EXPECT_EQ(allLines("x\r\n\r\n"), (V{"x", ""}));           // the empty last line of a project file
  EXPECT_EQ(allLines("a\nb\r\n"), (V{"a\nb"}));             // a lone LF too
  EXPECT_EQ(allLines("\r\n\r\n\r\n"), (V{"", "", ""}));
}

TEST(LineReader, ReadingPastTheEndFails) {
  LineReader r("only\r\n");
  std::string_view line;
  EXPECT_TRUE(r.next(line));
  EXPECT_FALSE(r.next(line));
  EXPECT_FALSE(r.next(line));
}

TEST(TextFile, AtomicWriteReplacesAndKeepsOldFileOnFailure) {
  test::TempDir dir;
  const auto path = dir.file("p.zavnet");
  ASSERT_FALSE(writeFileAtomic(path, "one\r\n"));
  ASSERT_FALSE(writeFileAtomic(path, "two\r\n"));
  EXPECT_EQ(test::readFileBytes(path), "two\r\n");

  ::chmod(path.c_str(), 0444);
  auto err = writeFileAtomic(path, "three\r\n");
  ASSERT_TRUE(err);
  EXPECT_EQ(err->number, 70);
  EXPECT_EQ(test::readFileBytes(path), "two\r\n");

  EXPECT_TRUE(writeFileAtomic(dir.file("missing/p.zavnet"), "x"));
}

TEST(TextFile, ReadErrorsAndCopy) {
  test::TempDir dir;
  std::string text;
  auto err = readWholeFile(dir.file("nope"), text);
  ASSERT_TRUE(err);
  EXPECT_EQ(err->number, 53);
  EXPECT_TRUE(readWholeFile(dir.path(), text));

  test::writeFileBytes(dir.file("a"), std::string("x\0y", 3));
  ASSERT_FALSE(copyFileReplacing(dir.file("a"), dir.file("b")));
  EXPECT_EQ(test::readFileBytes(dir.file("b")), std::string("x\0y", 3));
  EXPECT_FALSE(copyFileReplacing(dir.file("a"), dir.path() + "/./a"));  // onto itself: skipped
  EXPECT_EQ(test::readFileBytes(dir.file("a")), std::string("x\0y", 3));
}
