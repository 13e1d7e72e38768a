#pragma once
// Reads a project text line by line for the section readers.
//
// Error modes: in stopping mode the first failing statement (a line past the end, a value that does not
// convert, an index out of range, a malformed link line) throws ProjectReadError, which the reader's frame
// turns into its message. In skipping mode the failing statement is passed over (its element keeps its value),
// the reading goes on, and the failures are counted together with the heading of the first failing section.
//
// Every method that stores into the model leaves the target unchanged when it fails and returns false.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "model/text_table.h"
#include "platform/text_file.h"

namespace zav {

class ProgressBar;
class MessageLog;

struct ProjectReadError : std::runtime_error {
  explicit ProjectReadError(const std::string& heading) : std::runtime_error(heading) {}
};

enum class ReadMode { Stopping, Skipping };

// The values of a value list line: the line cut at each CR from its start (the part after the last CR is
// not a value).
struct ListLine {
  std::vector<std::string_view> values;
  std::size_t size() const { return values.size(); }
};

class SetupReader {
 public:
  SetupReader(LineReader& lines, ReadMode mode, int fileVersion, ProgressBar* progress = nullptr)
      : lines_(lines), mode_(mode), version_(fileVersion), progress_(progress) {}

  int version() const { return version_; }
  ReadMode mode() const { return mode_; }
  void setMode(ReadMode m) { mode_ = m; }

  // Reports a failing statement: throws in stopping mode, counts it and returns false in skipping mode.
  bool fail() {
    if (mode_ == ReadMode::Skipping && skipped_ > 0) {  // the common case, kept short: one more passed over
      ++skipped_;
      return false;
    }
    return firstFailure();
  }
  // Reports `n` failing statements at once, as n calls of fail() would.
  void failMany(int n);

  // The next line; false (after fail()) when the file has ended. Once it has, every statement fails here at
  // once: the readers of positional layouts meet many statements after the end of a short file.
  bool line(std::string_view& out) { return ended_ ? fail() : nextLine(out); }
  // Reads and drops n lines; after the end of the file the n fail at once.
  void skipLines(int n);
  // Reads the heading line of a section and makes it the current heading.
  void heading();
  // Names the part of the file being read without reading a line (files without heading lines).
  void setHeading(std::string h) { heading_ = std::move(h); }
  const std::string& currentHeading() const { return heading_; }

  // A whole line as text / as a number by the whole-number conversion, range-checked.
  bool text(std::string& target);
  bool text(TextRef target);
  bool int16(std::int16_t& target, std::int64_t lo = INT16_MIN, std::int64_t hi = INT16_MAX);
  bool int32(std::int32_t& target, std::int64_t lo = INT32_MIN, std::int64_t hi = INT32_MAX);
  bool byte(std::uint8_t& target, std::int64_t lo = 0, std::int64_t hi = 255);

  // A value list line; false (after fail()) when the file has ended.
  bool list(ListLine& out);
  // Value i of a list line; a missing value is a failing statement.
  bool value(const ListLine& l, std::size_t i, std::string_view& out) {
    if (i >= l.values.size()) return fail();
    out = l.values[i];
    return true;
  }
  // (Inline, so that a value past the end of a short line fails at once: the readers walk long records after it.
  // They take the value where it stands rather than through a view of their own: the sanitizer build clears
  // such a view with a checked call, which cost the fuzzing of the current format a seventh of its time.)
  bool listText(const ListLine& l, std::size_t i, std::string& target) {
    if (i >= l.values.size()) return fail();
    target.assign(l.values[i]);
    return true;
  }
  bool listText(const ListLine& l, std::size_t i, TextRef target) {
    if (i >= l.values.size()) return fail();
    target = l.values[i];
    return true;
  }
  bool listInt16(const ListLine& l, std::size_t i, std::int16_t& target, std::int64_t lo = INT16_MIN,
                 std::int64_t hi = INT16_MAX) {
    return i < l.values.size() ? toInt16(l.values[i], target, lo, hi) : fail();
  }
  bool listInt32(const ListLine& l, std::size_t i, std::int32_t& target, std::int64_t lo = INT32_MIN,
                 std::int64_t hi = INT32_MAX) {
    return i < l.values.size() ? toInt32(l.values[i], target, lo, hi) : fail();
  }

  // Conversion of a value already read, range-checked.
  bool toInt16(std::string_view v, std::int16_t& target, std::int64_t lo = INT16_MIN, std::int64_t hi = INT16_MAX);
  bool toInt32(std::string_view v, std::int32_t& target, std::int64_t lo = INT32_MIN, std::int64_t hi = INT32_MAX);
  // A whole number in [lo, hi] used as an index or count; nothing on failure (after fail()).
  bool toIndex(std::string_view v, std::int64_t lo, std::int64_t hi, std::int64_t& out);

  void progressStep();
  int progressCount() const { return steps_; }

  // The main window's message log, for the notices a section reader gives (may be null in tests).
  void setLog(MessageLog* log) { log_ = log; }
  MessageLog* log() const { return log_; }

  // Skipping mode: how many statements were passed over, and the heading of the first failing section.
  int skipped() const { return skipped_; }
  const std::string& firstFailingHeading() const { return firstFailing_; }
  bool ended() const { return ended_; }

 private:
  // fail() in stopping mode, or for the first failure in skipping mode.
  bool firstFailure();
  // line() while the file has not ended.
  bool nextLine(std::string_view& out);

  LineReader& lines_;
  ReadMode mode_;
  int version_;
  ProgressBar* progress_;
  MessageLog* log_ = nullptr;
  std::string heading_;
  std::string firstFailing_;
  int skipped_ = 0;
  int steps_ = 0;
  bool ended_ = false;
};

// Cuts a value list line at each CR.
void splitListLine(std::string_view line, ListLine& out);

}  // namespace zav
