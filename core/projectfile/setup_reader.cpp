#include "projectfile/setup_reader.h"

#include <algorithm>

#include "model/conversions.h"
#include "platform/ui_services.h"

namespace zav {

void splitListLine(std::string_view line, ListLine& out) {
  out.values.clear();
  out.values.reserve(static_cast<std::size_t>(std::count(line.begin(), line.end(), '\r')));
  std::size_t start = 0;
  for (;;) {
    const std::size_t cr = line.find('\r', start);
    if (cr == std::string_view::npos) break;
    out.values.push_back(line.substr(start, cr - start));
    start = cr + 1;
  }
}

bool SetupReader::firstFailure() {
  if (mode_ == ReadMode::Stopping) throw ProjectReadError(heading_);
  if (skipped_ == 0) firstFailing_ = heading_;
  ++skipped_;
  return false;
}

void SetupReader::failMany(int n) {
  if (n <= 0) return;
  fail();
  skipped_ += n - 1;
}

bool SetupReader::nextLine(std::string_view& out) {
  if (!lines_.next(out)) {
    ended_ = true;
    return fail();
  }
  return true;
}

void SetupReader::skipLines(int n) {
  if (ended_) {
    failMany(n);
    return;
  }
  std::string_view s;
  for (int i = 0; i < n; ++i) line(s);
}

void SetupReader::heading() {
  std::string_view s;
  if (line(s)) heading_ = std::string(s);
}

bool SetupReader::text(std::string& target) {
  std::string_view s;
  if (!line(s)) return false;
  target.assign(s);
  return true;
}

bool SetupReader::text(TextRef target) {
  std::string_view s;
  if (!line(s)) return false;
  target = s;
  return true;
}

bool SetupReader::int16(std::int16_t& target, std::int64_t lo, std::int64_t hi) {
  std::string_view s;
  return line(s) && toInt16(s, target, lo, hi);
}

bool SetupReader::int32(std::int32_t& target, std::int64_t lo, std::int64_t hi) {
  std::string_view s;
  return line(s) && toInt32(s, target, lo, hi);
}

bool SetupReader::byte(std::uint8_t& target, std::int64_t lo, std::int64_t hi) {
  std::string_view s;
  if (!line(s)) return false;
  auto v = ParseWholeNumber(s, lo, hi);
  if (!v) return fail();
  target = static_cast<std::uint8_t>(*v);
  return true;
}

bool SetupReader::list(ListLine& out) {
  std::string_view s;
  out.values.clear();
  if (!line(s)) return false;
  splitListLine(s, out);
  return true;
}

bool SetupReader::toInt16(std::string_view v, std::int16_t& target, std::int64_t lo, std::int64_t hi) {
  auto n = ParseWholeNumber(v, lo < INT16_MIN ? INT16_MIN : lo, hi > INT16_MAX ? INT16_MAX : hi);
  if (!n) return fail();
  target = static_cast<std::int16_t>(*n);
  return true;
}

bool SetupReader::toInt32(std::string_view v, std::int32_t& target, std::int64_t lo, std::int64_t hi) {
  auto n = ParseWholeNumber(v, lo < INT32_MIN ? INT32_MIN : lo, hi > INT32_MAX ? INT32_MAX : hi);
  if (!n) return fail();
  target = static_cast<std::int32_t>(*n);
  return true;
}

bool SetupReader::toIndex(std::string_view v, std::int64_t lo, std::int64_t hi, std::int64_t& out) {
  auto n = ParseWholeNumber(v, lo, hi);
  if (!n) return fail();
  out = *n;
  return true;
}

void SetupReader::progressStep() {
  ++steps_;
  if (progress_ != nullptr) progress_->setValue(steps_);
}

}  // namespace zav
