/*
 * Cuts value list lines at their CRs on demand and reads a project text line by line, counting or
 * throwing on failures. ListLine keeps a cursor (next_, index_), so values taken in order each
 * cost only the search for their own CR. An earlier value is found again from the line's start.
 * count_ becomes known either when a walk runs off the end or when size() counts every CR once.
 * Every SetupReader statement reads through line(). Once the source has ended, line() sends each
 * later statement straight to fail(). fail() throws in stopping mode; in skipping mode it counts
 * the statement and keeps the heading of the first failure.
 */
#include "projectfile/setup_reader.h"

#include <algorithm>

#include "model/conversions.h"
#include "platform/ui_services.h"

namespace zav {

std::size_t ListLine::nextCr(std::size_t from) const {
  const char* const begin = line_.data();
  const std::size_t size = line_.size();
  // Eight bytes at a time while eight are left (most values are short), the rest one by one.
  if constexpr (std::endian::native == std::endian::little) {
    // The first test keeps the unsigned size - from from wrapping; the lowest set bit names the
    // first CR, e.g. a CR at byte 2 sets bit 23, and 23 / 8 = 2.
    for (; from <= size && size - from >= 8; from += 8)
      if (const std::uint64_t crs = crBytes(loadWord(begin + from)); crs != 0)
        return from + static_cast<std::size_t>(std::countr_zero(crs)) / 8;
  }
  for (; from < size; ++from)
    if (begin[from] == '\r') return from;
  return std::string_view::npos;
}

bool ListLine::seek(std::size_t i) const {
  if (i >= count_) return false;
  // The cursor only moves forward, so an earlier value is reached by walking again from the start.
  if (i < index_) next_ = index_ = 0;
  for (; index_ < i; ++index_) {
    const std::size_t cr = nextCr(next_);
    if (cr == std::string_view::npos) {
      // The line ran out before value i: the count is now known, so later requests beyond it fail
      // on the first test without a search.
      count_ = index_;
      return false;
    }
    next_ = cr + 1;
  }
  return true;
}

std::size_t ListLine::size() const {
  if (count_ == std::string_view::npos) {
    // Every CR ends a value: counted eight bytes at a time (bit 7 of each byte that is one, summed by a
    // multiplication), the rest one by one.
    const std::size_t words = std::endian::native == std::endian::little ? line_.size() / 8 : 0;
    // The bytes after the last whole word, which are all of them where words is 0, are counted one
    // by one.
    std::size_t n = static_cast<std::size_t>(std::count(line_.begin() + static_cast<std::ptrdiff_t>(8 * words), line_.end(), '\r'));
    // The shift leaves bit 0 of each CR byte; the multiplication sums the eight bytes into the top
    // byte, e.g. two CRs give 2.
    for (std::size_t w = 0; w < words; ++w) n += (crBytes(loadWord(line_.data() + 8 * w)) >> 7) * 0x0101010101010101ULL >> 56;
    count_ = n;
  }
  return count_;
}

bool SetupReader::firstFailure() {
  // The heading becomes the exception's message; skipping mode reaches this only for its first
  // failure.
  if (mode_ == ReadMode::Stopping) throw ProjectReadError(heading_);
  if (skipped_ == 0) firstFailing_ = heading_;
  ++skipped_;
  return false;
}

void SetupReader::failMany(int n) {
  if (n <= 0) return;
  fail();
  // In skipping mode fail() counted one, so n - 1 more make n.
  skipped_ += n - 1;
}

std::string_view SetupReader::nextLine() {
  const std::string_view s = lines_.next();
  // ended_ keeps every later line() from asking the source again.
  if (s.data() == nullptr) {
    ended_ = true;
    fail();
  }
  return s;
}

void SetupReader::skipLines(int n) {
  // After the end each of the n lines would fail, so they are counted at once.
  if (ended_) {
    failMany(n);
    return;
  }
  for (int i = 0; i < n; ++i) line();
}

void SetupReader::heading() {
  // At the end the previous heading stays current.
  if (const std::string_view s = line(); s.data() != nullptr) heading_ = std::string(s);
}

bool SetupReader::text(std::string& target) {
  const std::string_view s = line();
  if (s.data() == nullptr) return false;
  target.assign(s);
  return true;
}

bool SetupReader::text(TextRef target) {
  const std::string_view s = line();
  if (s.data() == nullptr) return false;
  target = s;
  return true;
}

bool SetupReader::int16(std::int16_t& target, std::int64_t lo, std::int64_t hi) {
  const std::string_view s = line();
  return s.data() != nullptr && toInt16(s, target, lo, hi);
}

bool SetupReader::int32(std::int32_t& target, std::int64_t lo, std::int64_t hi) {
  const std::string_view s = line();
  return s.data() != nullptr && toInt32(s, target, lo, hi);
}

bool SetupReader::byte(std::uint8_t& target, std::int64_t lo, std::int64_t hi) {
  const std::string_view s = line();
  if (s.data() == nullptr) return false;
  auto v = ParseWholeNumber(s, lo, hi);
  if (!v) return fail();
  target = static_cast<std::uint8_t>(*v);
  return true;
}

bool SetupReader::list(ListLine& out) {
  std::string_view s;
  // Reset first, so that on failure out holds an empty line with no values.
  out = ListLine();
  if (!line(s)) return false;
  out = ListLine(s);
  return true;
}

void SetupReader::progressStep() {
  ++steps_;
  if (progress_ != nullptr) progress_->setValue(steps_);
}

}  // namespace zav
