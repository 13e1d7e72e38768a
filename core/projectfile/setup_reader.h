#pragma once
// Reads a project text line by line for the section readers.
//
// Error modes: in stopping mode the first failing statement (a line past the end, a value that does not
// convert, an index out of range, a malformed link line) throws ProjectReadError, which the reader's frame
// turns into its message. In skipping mode the failing statement is passed over (its element keeps its value),
// the reading goes on, and the failures are counted together with the heading of the first failing section.
//
// Every method that stores into the model leaves the target unchanged when it fails and returns false.
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "model/conversions.h"
#include "model/text_table.h"
#include "platform/text_file.h"
#include "projectfile/plain_number.h"

namespace zav {

class ProgressBar;
class MessageLog;

struct ProjectReadError : std::runtime_error {
  explicit ProjectReadError(const std::string& heading) : std::runtime_error(heading) {}
};

enum class ReadMode { Stopping, Skipping };

// The values of a value list line: the line cut at each CR from its start (the part after the last CR is
// not a value). The line is cut as its values are asked for: the readers take them in order, so each value
// costs the search for its CR and the list holds nothing per value. A value asked for out of order is found
// from the start of the line.
class ListLine {
 public:
  ListLine() = default;
  explicit ListLine(std::string_view line) : line_(line) {}
  // Value i; false when the line has no value i.
  bool value(std::size_t i, std::string_view& out) const {
    if (i != index_ && !seek(i)) return false;
    std::size_t cr = std::string_view::npos;
    if (index_ < count_) {
      // The usual value is short: its CR is looked for in the eight bytes where it starts, here.
      const std::uint64_t crs = line_.size() - next_ >= 8 ? crBytes(loadWord(line_.data() + next_)) : 0;
      cr = crs != 0 ? next_ + static_cast<std::size_t>(std::countr_zero(crs)) / 8 : nextCr(next_);
    }
    if (cr == std::string_view::npos) {
      count_ = index_;  // the end: the values are known to be index_
      return false;
    }
    out = line_.substr(next_, cr - next_);
    next_ = cr + 1;
    ++index_;
    return true;
  }
  // The number of values.
  std::size_t size() const;
  // The whole line.
  std::string_view text() const { return line_; }

 private:
  // Bit 7 of every byte of the result is set where the word holds a CR, and no other bit.
  static std::uint64_t crBytes(std::uint64_t word) { return BytesEqual(word, '\r'); }
  // Eight bytes from p (0 where the machine keeps its words the other way round, so that the search goes byte
  // by byte there).
  static std::uint64_t loadWord(const char* p) {
    if constexpr (std::endian::native != std::endian::little) return 0;
    return LoadWord(p);
  }
  // The position of the next CR from `from`; npos when there is none.
  std::size_t nextCr(std::size_t from) const;
  // Moves to value i (the next value to be read becomes i); false when the line has no value i.
  bool seek(std::size_t i) const;

  std::string_view line_;
  mutable std::size_t next_ = 0;   // where value index_ starts
  mutable std::size_t index_ = 0;  // the value that the next call reads without a search
  mutable std::size_t count_ = std::string_view::npos;  // the number of values, once known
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
  bool line(std::string_view& out) {
    const std::string_view s = line();
    if (s.data() == nullptr) return false;
    out = s;
    return true;
  }
  // The same, returned: a view without data (after fail()) when the file has ended.
  std::string_view line() {
    if (ended_) {
      fail();
      return {};
    }
    return nextLine();
  }
  // The text from the start of the next line to the end of the file (empty once the file has ended), and the
  // next line taken as a reader of that text found it: `length` bytes, right before the line's CR LF.
  std::string_view rest() const { return ended_ ? std::string_view{} : lines_.rest(); }
  void takeLine(std::size_t length) { lines_.take(length); }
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
  bool value(const ListLine& l, std::size_t i, std::string_view& out) { return l.value(i, out) || fail(); }
  // (Inline, so that a value past the end of a short line fails at once: the readers walk long records after it.)
  bool listText(const ListLine& l, std::size_t i, std::string& target) {
    std::string_view s;
    if (!value(l, i, s)) return false;
    target.assign(s);
    return true;
  }
  bool listText(const ListLine& l, std::size_t i, TextRef target) {
    std::string_view s;
    if (!value(l, i, s)) return false;
    target = s;
    return true;
  }
  bool listInt16(const ListLine& l, std::size_t i, std::int16_t& target, std::int64_t lo = INT16_MIN,
                 std::int64_t hi = INT16_MAX) {
    std::string_view s;
    return value(l, i, s) && toInt16(s, target, lo, hi);
  }
  bool listInt32(const ListLine& l, std::size_t i, std::int32_t& target, std::int64_t lo = INT32_MIN,
                 std::int64_t hi = INT32_MAX) {
    std::string_view s;
    return value(l, i, s) && toInt32(s, target, lo, hi);
  }

  // Conversion of a value already read, range-checked. (Inline: every number of a file comes through here.)
  bool toInt16(std::string_view v, std::int16_t& target, std::int64_t lo = INT16_MIN, std::int64_t hi = INT16_MAX) {
    const auto n = ParseWholeNumber(v, lo < INT16_MIN ? INT16_MIN : lo, hi > INT16_MAX ? INT16_MAX : hi);
    if (!n) return fail();
    target = static_cast<std::int16_t>(*n);
    return true;
  }
  bool toInt32(std::string_view v, std::int32_t& target, std::int64_t lo = INT32_MIN, std::int64_t hi = INT32_MAX) {
    const auto n = ParseWholeNumber(v, lo < INT32_MIN ? INT32_MIN : lo, hi > INT32_MAX ? INT32_MAX : hi);
    if (!n) return fail();
    target = static_cast<std::int32_t>(*n);
    return true;
  }
  // A whole number in [lo, hi] used as an index or count; nothing on failure (after fail()).
  bool toIndex(std::string_view v, std::int64_t lo, std::int64_t hi, std::int64_t& out) {
    const auto n = ParseWholeNumber(v, lo, hi);
    if (!n) return fail();
    out = *n;
    return true;
  }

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
  std::string_view nextLine();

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

// The values of a value list line taken in order, as the section readers take them: each value is cut and
// converted where it stands, in one pass over the line. The usual number (plain digits before its CR) is read
// eight bytes at a time (ReadPlainNumber); every other form goes through the whole-number conversion, so a
// value converts and fails exactly as through SetupReader::listInt16 and the like. A value past the end of
// the line, and one that does not convert or lies outside its range, is a failing statement of the reader;
// the element keeps its value and the next statement takes the next value.
class ListValues {
 public:
  ListValues(SetupReader& r, std::string_view line) : r_(&r), line_(line), at_(line.data()) {}
  explicit ListValues(SetupReader& r) : r_(&r) {}
  // Reads the next line of the file as the list (nothing to take when the file has ended: already reported).
  bool open() {
    ListLine l;
    const bool read = r_->list(l);
    *this = ListValues(*r_, read ? l.text() : std::string_view{});
    return read;
  }

  // The next value as it stands.
  bool raw(std::string_view& out) {
    const std::string_view s = take();
    if (s.data() == nullptr) return false;
    out = s;
    return true;
  }
  bool next(std::string_view& out) { return raw(out); }
  void skip() { take(); }
  bool text(std::string& target) {
    const std::string_view s = take();
    if (s.data() == nullptr) return false;
    target.assign(s);
    return true;
  }
  bool text(TextRef target) {
    const std::string_view s = take();
    if (s.data() == nullptr) return false;
    target = s;
    return true;
  }
  [[gnu::always_inline]] bool int16(std::int16_t& target, std::int64_t lo = INT16_MIN, std::int64_t hi = INT16_MAX) {
    std::int64_t v = 0;
    if (!number(v, lo < INT16_MIN ? INT16_MIN : lo, hi > INT16_MAX ? INT16_MAX : hi)) return false;
    target = static_cast<std::int16_t>(v);
    return true;
  }
  [[gnu::always_inline]] bool int32(std::int32_t& target, std::int64_t lo = INT32_MIN, std::int64_t hi = INT32_MAX) {
    std::int64_t v = 0;
    if (!number(v, lo < INT32_MIN ? INT32_MIN : lo, hi > INT32_MAX ? INT32_MAX : hi)) return false;
    target = static_cast<std::int32_t>(v);
    return true;
  }
  [[gnu::always_inline]] bool byte(std::uint8_t& target) {
    std::int64_t v = 0;
    if (!number(v, 0, 255)) return false;
    target = static_cast<std::uint8_t>(v);
    return true;
  }

  // The statements taken so far (those past the end of the line included).
  std::size_t position() const { return taken_; }
  // Whether the line has no value left.
  bool atEnd() const { return findCr() == nullptr; }
  // The number of values of the whole line.
  std::size_t size() const { return ListLine(line_).size(); }
  SetupReader& reader() const { return *r_; }
  // Counts `n` statements as taken without taking values (for statements already reported together).
  void passOver(std::size_t n) { taken_ += n; }
  // Once the line has no value left every statement fails: true, with `n` statements passed over at once as
  // each would be, so that the records after the end of a short line are not walked value by value.
  bool passOverAfterEnd(int n) {
    if (!atEnd()) return false;
    r_->failMany(n);
    passOver(static_cast<std::size_t>(n));
    return true;
  }

 private:
  // (Inline in the readers' loops, with every other form out of line.)
  [[gnu::always_inline]] bool number(std::int64_t& out, std::int64_t lo, std::int64_t hi) {
    std::uint32_t v = 0, digits = 0;
    if (line_.data() + line_.size() - at_ >= 8 &&
        (shortNumber(v, digits) || ReadPlainNumber(at_, '\r', v, digits))) {
      ++taken_;
      at_ += digits + 1;
      if (v < lo || v > hi) return r_->fail();
      out = v;
      return true;
    }
    const std::optional<std::int64_t> n = anyNumber(lo, hi);
    if (!n) return false;
    out = *n;
    return true;
  }
  // The most frequent values of all, one to three digits, at a glance.
  bool shortNumber(std::uint32_t& v, std::uint32_t& digits) const {
    const std::uint32_t first = static_cast<std::uint32_t>(static_cast<unsigned char>(at_[0])) - '0';
    if (first > 9) return false;
    if (at_[1] == '\r') {
      v = first;
      digits = 1;
      return true;
    }
    const std::uint32_t second = static_cast<std::uint32_t>(static_cast<unsigned char>(at_[1])) - '0';
    if (second > 9) return false;
    if (at_[2] == '\r') {
      v = first * 10 + second;
      digits = 2;
      return true;
    }
    const std::uint32_t third = static_cast<std::uint32_t>(static_cast<unsigned char>(at_[2])) - '0';
    if (third > 9 || at_[3] != '\r') return false;
    v = first * 100 + second * 10 + third;
    digits = 3;
    return true;
  }
  // Every other form, and a value past the end of the line (nothing after a failing statement).
  [[gnu::noinline]] std::optional<std::int64_t> anyNumber(std::int64_t lo, std::int64_t hi) {
    // The plain form right before the CR (a colour, a negative number): the value the whole-number conversion
    // gives it, read in the same pass that finds the CR.
    {
      const char* const end = line_.data() + line_.size();
      std::int64_t v = 0;
      const char* const q = ReadPlainWholeNumber(at_, end, v);
      if (q != nullptr && q != end && *q == '\r') {
        ++taken_;
        at_ = q + 1;
        if (v < lo || v > hi) {
          r_->fail();
          return std::nullopt;
        }
        return v;
      }
    }
    const std::string_view s = take();
    if (s.data() == nullptr) return std::nullopt;
    const auto n = ParseWholeNumber(s, lo, hi);
    if (!n) r_->fail();
    return n;
  }
  // The next value, or a view without data when the line has none left (a failing statement, reported). Views
  // are returned, not filled in, so that the readers' loops keep none on their stack (which the sanitizers
  // would clear and check for every value).
  std::string_view take() {
    ++taken_;
    const char* const cr = findCr();
    if (cr == nullptr) {
      r_->fail();
      return {};
    }
    const std::string_view s(at_, static_cast<std::size_t>(cr - at_));
    at_ = cr + 1;
    return s;
  }

  // The CR that ends the next value; null when the line has none left. The usual value is short: its CR is
  // looked for in the eight bytes where it starts first.
  const char* findCr() const {
    const std::size_t left = line_.size() - static_cast<std::size_t>(at_ - line_.data());
    if (left == 0) return nullptr;
    if (std::endian::native == std::endian::little && left >= 8) {
      if (const std::uint64_t crs = BytesEqual(LoadWord(at_), '\r'); crs != 0)
        return at_ + std::countr_zero(crs) / 8;
      return static_cast<const char*>(std::memchr(at_ + 8, '\r', left - 8));
    }
    return static_cast<const char*>(std::memchr(at_, '\r', left));
  }

  SetupReader* r_;
  std::string_view line_;
  const char* at_ = nullptr;  // where the next value starts
  std::size_t taken_ = 0;
};

// Makes `out` the values of a value list line.
inline void splitListLine(std::string_view line, ListLine& out) { out = ListLine(line); }

}  // namespace zav
