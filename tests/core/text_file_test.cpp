#include "platform/text_file.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>

#include "platform/system_errors.h"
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

bool isLinkTo(const std::string& link, const std::string& target) {
  struct stat st {};
  if (::lstat(link.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return false;
  char buf[4096];
  const ssize_t n = ::readlink(link.c_str(), buf, sizeof buf);
  return n >= 0 && std::string(buf, static_cast<std::size_t>(n)) == target;
}

struct stat statOf(const std::string& path) {
  struct stat st {};
  ::stat(path.c_str(), &st);
  return st;
}

// Names in a folder that a failed or finished write must not leave behind.
bool hasTemporaryFiles(const std::string& folder) {
  for (const auto& e : std::filesystem::directory_iterator(folder))
    if (e.path().filename().string().find(".tmp-") != std::string::npos) return true;
  return false;
}

// Runs `body` in a child process as the user "nobody" and gives its exit code; nothing when this process
// cannot change its user (it does not run as root, or there is no such user).
std::optional<int> runAsNobody(const std::function<int()>& body) {
  const passwd* pw = ::getpwnam("nobody");
  if (::geteuid() != 0 || pw == nullptr) return std::nullopt;
  const uid_t uid = pw->pw_uid;
  const gid_t gid = pw->pw_gid;
  const pid_t pid = ::fork();
  if (pid < 0) return std::nullopt;
  if (pid == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) ::_exit(254);
    ::_exit(body());
  }
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return 255;
  return WEXITSTATUS(status);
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
  EXPECT_EQ(allLines("a\r"), (V{"a\r"}));                  // a CR at the very end
  EXPECT_EQ(allLines("\r\r\nb\r\r"), (V{"\r", "b\r\r"}));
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

  ::mkfifo(dir.file("pipe").c_str(), 0644);  // only plain files are replaced
  err = writeFileAtomic(dir.file("pipe"), "x");
  ASSERT_TRUE(err);
  EXPECT_EQ(err->number, 75);
  EXPECT_TRUE(S_ISFIFO(statOf(dir.file("pipe")).st_mode));

  err = writeFileAtomic(dir.file("missing/p.zavnet"), "x");  // the folder is not there
  ASSERT_TRUE(err);
  EXPECT_EQ(err->number, 76);
  EXPECT_EQ(err->description, "Pfad nicht gefunden");
  EXPECT_FALSE(hasTemporaryFiles(dir.path()));
}

TEST(TextFile, WriteThroughALinkReplacesItsTargetAndKeepsTheLink) {
  test::TempDir dir;
  ::mkdir(dir.file("real").c_str(), 0755);
  struct Case {
    std::vector<std::pair<std::string, std::string>> links;  // name, target as the link holds it
    std::string written;                                     // the link written to
    std::string real;                                        // the file that must hold the text
  } cases[] = {
      {{{"abs.zavnet", dir.file("real/a.zavnet")}}, "abs.zavnet", "real/a.zavnet"},
      {{{"rel.zavnet", "real/b.zavnet"}}, "rel.zavnet", "real/b.zavnet"},
      {{{"real/c1", "c.zavnet"}, {"chain.zavnet", "real/c1"}}, "chain.zavnet", "real/c.zavnet"},
      {{{"neu.zavnet", "real/neu.zavnet"}}, "neu.zavnet", "real/neu.zavnet"},  // the target is created
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    if (c.real != "real/neu.zavnet") {
      test::writeFileBytes(dir.file(c.real), "old\r\n");
      ::chmod(dir.file(c.real).c_str(), 0640);
    }
    for (const auto& [name, target] : c.links) ASSERT_EQ(::symlink(target.c_str(), dir.file(name).c_str()), 0);
    ASSERT_FALSE(writeFileAtomic(dir.file(c.written), "new\r\n"));
    for (const auto& [name, target] : c.links) EXPECT_TRUE(isLinkTo(dir.file(name), target)) << name;
    EXPECT_EQ(test::readFileBytes(dir.file(c.real)), "new\r\n");
    EXPECT_EQ(statOf(dir.file(c.real)).st_mode & 07777, c.real == "real/neu.zavnet" ? 0644u : 0640u);
  }
  EXPECT_FALSE(hasTemporaryFiles(dir.path()));
  EXPECT_FALSE(hasTemporaryFiles(dir.file("real")));

  // A link that leads round in a circle, or through a read-only file, changes nothing.
  ::symlink("loop2", dir.file("loop1").c_str());
  ::symlink("loop1", dir.file("loop2").c_str());
  EXPECT_TRUE(writeFileAtomic(dir.file("loop1"), "x"));
  EXPECT_TRUE(isLinkTo(dir.file("loop1"), "loop2"));
  ::chmod(dir.file("real/a.zavnet").c_str(), 0444);
  const auto err = writeFileAtomic(dir.file("abs.zavnet"), "x");
  ASSERT_TRUE(err);
  EXPECT_EQ(err->number, 70);
  EXPECT_EQ(test::readFileBytes(dir.file("real/a.zavnet")), "new\r\n");
  EXPECT_FALSE(hasTemporaryFiles(dir.path()));
}

TEST(TextFile, FileOfAnotherUserIsReplacedOnlyWhereTheUserMayWriteIt) {
  test::TempDir dir;
  ::chmod(dir.path().c_str(), 0777);  // a folder everybody may write
  const std::string foreign = dir.file("fremd.zavnet");
  const std::string shared = dir.file("geteilt.zavnet");
  test::writeFileBytes(foreign, "root's\r\n");
  ::chmod(foreign.c_str(), 0644);
  test::writeFileBytes(shared, "everybody's\r\n");
  ::chmod(shared.c_str(), 0666);

  const auto canWrite = runAsNobody([&] { return ::access(dir.path().c_str(), W_OK | X_OK) == 0 ? 0 : 1; });
  if (!canWrite) GTEST_SKIP() << "changing the user needs root; the check is then left to the read-only case";
  if (*canWrite != 0) GTEST_SKIP() << "the temporary folder is closed to the user nobody";

  // As another user: the file of mode 0644 is refused and stays as it was, the file of mode 0666 is saved.
  EXPECT_EQ(runAsNobody([&] {
              const auto err = writeFileAtomic(foreign, "nobody's\r\n");
              return err ? err->number : 0;
            }),
            70);
  EXPECT_EQ(test::readFileBytes(foreign), "root's\r\n");
  EXPECT_EQ(statOf(foreign).st_uid, 0u);
  EXPECT_EQ(runAsNobody([&] {
              const auto err = writeFileAtomic(shared, "nobody's\r\n");
              return err ? err->number : 0;
            }),
            0);
  EXPECT_EQ(test::readFileBytes(shared), "nobody's\r\n");
  EXPECT_EQ(statOf(shared).st_mode & 07777, 0666u);
  EXPECT_FALSE(hasTemporaryFiles(dir.path()));

  // The administrator replacing a user's file leaves it the user's, with its mode.
  const passwd* pw = ::getpwnam("nobody");
  ASSERT_EQ(::chown(foreign.c_str(), pw->pw_uid, pw->pw_gid), 0);
  ::chmod(foreign.c_str(), 0640);
  ASSERT_FALSE(writeFileAtomic(foreign, "again\r\n"));
  EXPECT_EQ(test::readFileBytes(foreign), "again\r\n");
  EXPECT_EQ(statOf(foreign).st_uid, pw->pw_uid);
  EXPECT_EQ(statOf(foreign).st_gid, pw->pw_gid);
  EXPECT_EQ(statOf(foreign).st_mode & 07777, 0640u);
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

// Every error of a file or network operation reaches the user in German: no number gives the system's own
// (English) description, and the numbers of the failures a user meets have their own text.
TEST(TextFile, ReadIntoABlockGivesTheBytesAndLinesOfTheTextRead) {
  test::TempDir dir;
  std::string large;
  for (int i = 0; large.size() < 70000; ++i) large += std::to_string(i) + "\r" + (i % 100 == 0 ? "\r\n" : "");
  for (const std::string& bytes : {std::string(), std::string("x\0y\r\n\r\nz", 8), large}) {
    test::writeFileBytes(dir.file("a"), bytes);
    FileBytes block;
    ASSERT_FALSE(readWholeFile(dir.file("a"), block));
    EXPECT_EQ(std::string_view(block.data.get(), block.size), bytes);
    LineReader fromBlock(std::move(block)), fromText(bytes);
    for (std::string_view a, b; fromText.next(b);) {
      ASSERT_TRUE(fromBlock.next(a));
      EXPECT_EQ(a, b);
    }
    EXPECT_TRUE(fromBlock.atEnd());
  }
  FileBytes block;
  const auto err = readWholeFile(dir.file("nope"), block);
  ASSERT_TRUE(err);
  EXPECT_EQ(err->number, 53);
  EXPECT_TRUE(readWholeFile(dir.path(), block));
  EXPECT_EQ(block.size, 0u);
}

TEST(SystemErrors, EveryErrorNumberIsDescribedInGerman) {
  for (int err = 1; err < 200; ++err) {
    SCOPED_TRACE(err);
    const std::string english = std::strerror(err);
    const std::string text = SystemErrorText(err);
    EXPECT_EQ(text.find(english), std::string::npos) << text;
    EXPECT_EQ(fileErrorFromErrno(err).description.find(english), std::string::npos);
    EXPECT_FALSE(text.empty());
  }
  for (int err : {ELOOP, EIO, EBUSY, EMFILE, EXDEV, ENAMETOOLONG, ETIMEDOUT, ECONNREFUSED})
    EXPECT_EQ(SystemErrorText(err).find("Systemfehler"), std::string::npos) << err;
  EXPECT_EQ(fileErrorFromErrno(ELOOP).number, 57);
  EXPECT_EQ(fileErrorFromErrno(ELOOP).description, "Fehler beim Lesen/Schreiben: Zu viele Ebenen symbolischer Links");
  EXPECT_EQ(SystemErrorText(12345), "Systemfehler 12345");
}
