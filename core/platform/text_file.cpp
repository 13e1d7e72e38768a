#include "platform/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/encoding.h"
#include "platform/system_errors.h"

namespace zav {

std::string_view LineReader::next() {
  const std::string_view all = text();
  const std::size_t size = all.size();
  if (pos_ >= size) return {};
  // The next LF that a CR of this line precedes: a search for LF (memchr) and a look at the byte before it.
  // Value lists hold a lone CR after every value but LF only at line ends, so LF is the rarer byte to search.
  const char* const base = all.data();
  const char* const start = base + pos_;
  const char* const end = base + size;
  const char* from = start;
  const char* cr = nullptr;
  while (from < end) {
    const auto* lf = static_cast<const char*>(std::memchr(from, '\n', static_cast<std::size_t>(end - from)));
    if (lf == nullptr) break;
    if (lf > start && lf[-1] == '\r') {
      cr = lf - 1;
      break;
    }
    from = lf + 1;
  }
  std::string_view line;
  if (cr == nullptr) {
    line = std::string_view(start, size - pos_);
    pos_ = size;
  } else {
    const auto at = static_cast<std::size_t>(cr - base);
    line = std::string_view(start, at - pos_);
    pos_ = at + 2;
  }
  ++lineNo_;
  return line;
}

FileError fileErrorFromErrno(int err) {
  FileError e;
  e.source = "ZAVlink";
  switch (err) {
    case ENOENT:
      e.number = 53;
      e.description = ansi("Datei nicht gefunden");
      break;
    case ENOTDIR:
      e.number = 76;
      e.description = ansi("Pfad nicht gefunden");
      break;
    case EACCES:
    case EPERM:
    case EROFS:
      e.number = 70;
      e.description = ansi("Zugriff verweigert");
      break;
    case ENOSPC:
    case EDQUOT:
      e.number = 61;
      e.description = ansi("Datenträger voll");
      break;
    case EISDIR:
      e.number = 75;
      e.description = ansi("Fehler beim Zugriff auf Pfad/Datei");
      break;
    case EFBIG:
      e.number = 7;
      e.description = ansi("Nicht genügend Speicher");
      break;
    case ENAMETOOLONG:
      e.number = 52;
      e.description = ansi("Dateiname oder -nummer falsch");
      break;
    default:
      e.number = 57;
      e.description = ansi("Fehler beim Lesen/Schreiben: ") + SystemErrorText(err);
      break;
  }
  return e;
}

namespace {

class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  int release() {
    int f = fd_;
    fd_ = -1;
    return f;
  }

 private:
  int fd_;
};

std::string folderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

bool writeAll(int fd, std::string_view text) {
  const char* p = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

// The pattern of mkstemp for the temporary file that replaces `path`: in the same folder, the name of the file
// followed by ".tmp-" and six characters that make it unique. The name is cut where the whole would pass the
// folder's limit of a name's length (255 bytes on most file systems), at the start of a UTF-8 character.
std::string temporaryNameFor(const std::string& path) {
  constexpr std::string_view kSuffix = ".tmp-XXXXXX";
  const auto slash = path.find_last_of('/');
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  const long max = ::pathconf(folderOf(path).c_str(), _PC_NAME_MAX);
  const std::size_t limit = max > 0 ? static_cast<std::size_t>(max) : NAME_MAX;
  const std::size_t room = limit > kSuffix.size() ? limit - kSuffix.size() : 0;
  std::size_t nameEnd = path.size();
  if (nameEnd - nameStart > room) {
    nameEnd = nameStart + room;
    while (nameEnd > nameStart && (static_cast<unsigned char>(path[nameEnd]) & 0xC0) == 0x80) --nameEnd;
  }
  return path.substr(0, nameEnd) + std::string(kSuffix);
}

// The file a path stands for: symbolic links are followed (a relative link from its own folder), so that a
// save replaces the file the link points to and the link itself stays. The first name that is not a link, or
// that does not exist yet, is the result; a path that cannot be examined is left for the write to report.
std::optional<int> followLinks(std::string& path) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return std::nullopt;
    std::vector<char> buf(PATH_MAX);
    const ssize_t n = ::readlink(path.c_str(), buf.data(), buf.size());
    if (n < 0) return errno;
    if (static_cast<std::size_t>(n) >= buf.size()) return ENAMETOOLONG;
    std::string target(buf.data(), static_cast<std::size_t>(n));
    if (target.empty()) return ENOENT;
    if (target.front() == '/') {
      path = std::move(target);
    } else {
      const std::string folder = folderOf(path);
      path = (folder == "/" ? folder : folder + "/") + target;
    }
  }
  return ELOOP;
}

}  // namespace

bool fileExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

namespace {

// Reads the whole file through `room(n)`, which makes the buffer n bytes long (keeping what it holds) and
// returns its start; the number of bytes read, or the error. The text is read straight into its place: room
// for the size the file has now, and more whenever a file that grows while it is read fills it.
template <typename Room>
std::optional<FileError> readWholeFileInto(const std::string& path, Room room, std::size_t& got) {
  got = 0;
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) return fileErrorFromErrno(errno);
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return fileErrorFromErrno(errno);
  if (S_ISDIR(st.st_mode)) return fileErrorFromErrno(EISDIR);
  if (static_cast<std::uint64_t>(st.st_size) > kMaxTextFileBytes) return fileErrorFromErrno(EFBIG);
  std::size_t size = static_cast<std::size_t>(st.st_size) + 1;  // one more, to see the end without a further call
  char* buffer = room(size);
  for (;;) {
    if (got == size) {
      if (size > kMaxTextFileBytes) return fileErrorFromErrno(EFBIG);
      size = std::min<std::size_t>(std::max<std::size_t>(2 * size, 1 << 16), kMaxTextFileBytes + 1);
      buffer = room(size);
    }
    const ssize_t n = ::read(fd.get(), buffer + got, size - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fileErrorFromErrno(errno);
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  if (got > kMaxTextFileBytes) return fileErrorFromErrno(EFBIG);
  return std::nullopt;
}

}  // namespace

std::optional<FileError> readWholeFile(const std::string& path, std::string& out) {
  out.clear();
  std::size_t got = 0;
  auto err = readWholeFileInto(
      path,
      [&out](std::size_t n) {
        out.resize(n);
        return out.data();
      },
      got);
  out.resize(err ? 0 : got);
  return err;
}

std::optional<FileError> readWholeFile(const std::string& path, FileBytes& out) {
  // The block is not cleared before the read (a string would be: 37 MB of the largest project).
  out = {};
  std::size_t got = 0;
  auto err = readWholeFileInto(
      path,
      [&out, &got](std::size_t n) {  // (the bytes read so far move into the larger block)
        auto block = std::make_unique_for_overwrite<char[]>(n);
        if (got > 0) std::memcpy(block.get(), out.data.get(), got);
        out.data = std::move(block);
        return out.data.get();
      },
      got);
  if (err) out = {};
  else out.size = got;
  return err;
}

std::optional<FileError> writeFileAtomic(const std::string& name, std::string_view text) {
  std::string path = name;
  if (auto err = followLinks(path)) return fileErrorFromErrno(*err);
  struct stat st {};
  mode_t mode = 0644;
  const bool exists = ::stat(path.c_str(), &st) == 0;
  if (exists) {
    // Only a plain file is replaced, never a folder, a device or a pipe that carries the name.
    if (!S_ISREG(st.st_mode)) return fileErrorFromErrno(EISDIR);
    // A file the user may not write stays untouched, even where the folder would allow replacing it; a
    // read-only file also for a user who could write it anyway.
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return fileErrorFromErrno(EACCES);
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) return fileErrorFromErrno(errno);
    mode = st.st_mode & 07777;
  }
  const std::string tmpl = temporaryNameFor(path);
  std::vector<char> tmpName(tmpl.begin(), tmpl.end());
  tmpName.push_back('\0');
  Fd fd(::mkstemp(tmpName.data()));
  // The temporary file is a new name, so "not there" can only mean its folder.
  if (fd.get() < 0) return fileErrorFromErrno(errno == ENOENT ? ENOTDIR : errno);
  const std::string tmpPath(tmpName.data());
  auto fail = [&](int err) {
    ::unlink(tmpPath.c_str());
    return fileErrorFromErrno(err);
  };
  if (!writeAll(fd.get(), text)) return fail(errno);
  // The replacement keeps the owner and group of the old file where the user may give them (a failure
  // leaves the user's own), then its mode.
  if (exists && ::fchown(fd.get(), st.st_uid, st.st_gid) != 0) {
    [[maybe_unused]] const int ignored = ::fchown(fd.get(), static_cast<uid_t>(-1), st.st_gid);
  }
  if (::fchmod(fd.get(), mode) != 0) return fail(errno);
  if (::fsync(fd.get()) != 0) return fail(errno);
  if (::close(fd.release()) != 0) return fail(errno);
  if (::rename(tmpPath.c_str(), path.c_str()) != 0) return fail(errno == ENOENT ? ENOTDIR : errno);
  Fd dir(::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) ::fsync(dir.get());
  return std::nullopt;
}

std::optional<FileError> copyFileReplacing(const std::string& from, const std::string& to) {
  char a[PATH_MAX];
  char b[PATH_MAX];
  if (::realpath(from.c_str(), a) != nullptr && ::realpath(to.c_str(), b) != nullptr &&
      std::strcmp(a, b) == 0) {
    return std::nullopt;
  }
  std::string text;
  if (auto err = readWholeFile(from, text)) return err;
  return writeFileAtomic(to, text);
}

}  // namespace zav
