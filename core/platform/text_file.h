#pragma once
// The file-system object of the file routines: Windows-1252 text files read line by line and written whole.
// Line rule: a line ends at CR LF; a CR not followed by LF belongs to the line; a last line without CR LF is
// still a line; reading past the end is an error.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zav {

// An error of a file operation, as the standard error box shows it: title "<source>: Fehler <number>",
// text "<description>...".
struct FileError {
  std::string source;
  int number = 0;
  std::string description;  // Windows-1252
};

// The bytes of a file in a block of their own, read into it without clearing it first.
struct FileBytes {
  std::unique_ptr<char[]> data;
  std::size_t size = 0;
};

// Splits a text held in memory into lines by the line rule above.
class LineReader {
 public:
  LineReader() = default;
  explicit LineReader(std::string text) : owned_(std::move(text)) {}
  explicit LineReader(FileBytes bytes) : bytes_(std::move(bytes)) {}
  // The next line without its CR LF; false when the end has been reached (reading past the end).
  bool next(std::string_view& line) {
    const std::string_view s = next();
    if (s.data() == nullptr) return false;
    line = s;
    return true;
  }
  // The same, returned: a view without data when the end has been reached. (The readers take every line this
  // way, so that no view is kept on their stack for the sanitizers to clear and check.)
  std::string_view next();
  bool atEnd() const { return pos_ >= text().size(); }
  // The text from the start of the next line to the end (empty at the end), for a reader that finds the end of
  // a long line while it reads it; take() then passes over the line it read: `length` bytes and the CR LF
  // after them, the first CR LF from the line's start.
  std::string_view rest() const { return atEnd() ? std::string_view{} : text().substr(pos_); }
  void take(std::size_t length) {
    pos_ += length + 2;
    ++lineNo_;
  }
  std::size_t lineNumber() const { return lineNo_; }
  std::string_view text() const { return bytes_.data ? std::string_view(bytes_.data.get(), bytes_.size) : owned_; }

 private:
  std::string owned_;
  FileBytes bytes_;
  std::size_t pos_ = 0;
  std::size_t lineNo_ = 0;
};

// Files larger than this are refused when opened for reading.
inline constexpr std::uint64_t kMaxTextFileBytes = 1024ull * 1024 * 1024;

// Reads the whole file; on failure returns the error and leaves `out` empty.
std::optional<FileError> readWholeFile(const std::string& path, std::string& out);
std::optional<FileError> readWholeFile(const std::string& path, FileBytes& out);

// Replaces `path` with `text` atomically: the text goes to a temporary file in the same folder, which is
// flushed, synced and renamed over the target; the folder is synced. On failure the old file is unchanged.
// A symbolic link is followed: the file it points to is replaced and the link stays. A file the user may not
// write (or that has no write permission at all) is refused; a replaced file keeps its mode, and its owner
// and group where the user may give them. Only plain files are replaced. A missing folder is "Pfad nicht
// gefunden".
std::optional<FileError> writeFileAtomic(const std::string& path, std::string_view text);

// Copies `from` to `to`, replacing `to` (atomically, as writeFileAtomic). A copy whose target is the source
// itself (same canonical path) is skipped and succeeds.
std::optional<FileError> copyFileReplacing(const std::string& from, const std::string& to);

bool fileExists(const std::string& path);

// The error of an errno value, described in German.
FileError fileErrorFromErrno(int err);

}  // namespace zav
