#include "model/text_table.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <ostream>
#include <stdexcept>

namespace zav {

namespace {

constexpr std::size_t kMaxChars = std::numeric_limits<std::uint32_t>::max();
// A buffer at least this large is compacted when its garbage exceeds its live text.
constexpr std::uint32_t kCompactFrom = 1024;
#ifdef ZAV_TEXT_TABLE_CHECKS
// Up to this room, every write moves the buffer (see the lifetime rule in the header).
constexpr std::uint32_t kMoveOnEveryWriteUpTo = 16384;
// Every write, or every n-th (SetTextTableMoves).
unsigned moveEvery = 1;
unsigned writesToMove = 0;
bool moveOnThisWrite() {
  if (writesToMove == 0) writesToMove = moveEvery;
  return --writesToMove == 0;
}
#endif

#ifndef ZAV_TEXT_TABLE_CHECKS
template <typename Word>
Word load(const char* p) {
  Word w;
  std::memcpy(&w, p, sizeof w);
  return w;
}

// Whether the n bytes at a and b are the same. Texts are short: up to 16 bytes are compared as two words that
// may overlap, without a call.
bool sameBytes(const char* a, const char* b, std::size_t n) {
  if (n >= 8 && n <= 16)
    return load<std::uint64_t>(a) == load<std::uint64_t>(b) &&
           load<std::uint64_t>(a + n - 8) == load<std::uint64_t>(b + n - 8);
  if (n >= 4 && n < 8)
    return load<std::uint32_t>(a) == load<std::uint32_t>(b) &&
           load<std::uint32_t>(a + n - 4) == load<std::uint32_t>(b + n - 4);
  if (n < 4) {
    for (std::size_t i = 0; i < n; ++i)
      if (a[i] != b[i]) return false;
    return true;
  }
  return std::memcmp(a, b, n) == 0;
}
#endif

std::uint32_t checkedLength(std::size_t n) {
  if (n > kMaxChars) throw std::length_error("text table too large");
  return static_cast<std::uint32_t>(n);
}

}  // namespace

#ifdef ZAV_TEXT_TABLE_CHECKS
void SetTextTableMoves(unsigned everyNth, unsigned phase) {
  moveEvery = std::max(everyNth, 1u);
  writesToMove = phase % moveEvery + 1;
}
#endif

void PrintTo(const TextView& v, std::ostream* os) { *os << '"' << static_cast<std::string_view>(v) << '"'; }

std::ostream& operator<<(std::ostream& os, const TextRef& r) { return os << static_cast<std::string_view>(r.view()); }

TextRef& TextRef::operator+=(std::string_view v) {
  std::string s = str();
  s.append(v);
  store_->set(index_, s);
  return *this;
}

TextStore::TextStore(std::size_t cells) : count_(cells), cells_(std::make_unique<Cell[]>(cells)) {}

TextStore::TextStore(const TextStore& other) : count_(0) { copyFrom(other); }

TextStore::TextStore(TextStore&& other)
    : count_(other.count_),
      cells_(std::exchange(other.cells_, std::make_unique<Cell[]>(other.count_))),
      chars_(std::move(other.chars_)),
      capacity_(std::exchange(other.capacity_, 0)),
      used_(std::exchange(other.used_, 0)),
      live_(std::exchange(other.live_, 0)),
      stamp_(std::exchange(other.stamp_, NewChangeStamp())) {}

TextStore& TextStore::operator=(const TextStore& other) {
  // The same stamp: the same cells already (model/change_stamp.h).
  if (this != &other && !(stamp_ == other.stamp_ && count_ == other.count_)) copyFrom(other);
  return *this;
}

TextStore& TextStore::operator=(TextStore&& other) noexcept {
  std::swap(count_, other.count_);
  std::swap(cells_, other.cells_);
  std::swap(chars_, other.chars_);
  std::swap(capacity_, other.capacity_);
  std::swap(used_, other.used_);
  std::swap(live_, other.live_);
  std::swap(stamp_, other.stamp_);
  return *this;
}

void TextStore::copyFrom(const TextStore& other) {
  if (count_ != other.count_ || !cells_) {
    cells_ = std::make_unique<Cell[]>(other.count_);
    count_ = other.count_;
  }
  // A buffer that fits the copy without much room to spare is kept (the checks move a small one, as on a write). A
  // fresh one gets as much room, at most a character per cell: a table copied back from a kept copy (a model
  // set back) is mostly written again soon, and would otherwise move on its first longer text.
  std::unique_ptr<char[]> chars;
  const std::uint32_t need = other.live_;
  const std::uint32_t spare = need / 2 + 256;
  bool keep = need > 0 && need <= capacity_ && capacity_ - need <= spare;
#ifdef ZAV_TEXT_TABLE_CHECKS
  keep = keep && (capacity_ > kMoveOnEveryWriteUpTo || !moveOnThisWrite());
#endif
  const std::uint32_t room =
      need == 0 ? 0 : checkedLength(std::size_t{need} + std::min<std::size_t>(spare, count_));
  if (keep) chars = std::move(chars_);
  else if (need > 0) chars = std::make_unique_for_overwrite<char[]>(room);
  if (other.used_ == other.live_) {
    // No garbage: the cells and the characters are copied as they stand, each in one block.
    if (other.live_ > 0) std::memcpy(chars.get(), other.chars_.get(), other.live_);
    if (count_ > 0) std::memcpy(cells_.get(), other.cells_.get(), count_ * sizeof(Cell));
  } else {
    std::uint32_t at = 0;
    for (std::size_t j = 0; j < count_; ++j) {
      const Cell c = other.cells_[j];
      if (c.length == 0) {
        cells_[j] = {};
        continue;
      }
      std::memcpy(chars.get() + at, other.chars_.get() + c.offset, c.length);
      cells_[j] = {at, c.length};
      at += c.length;
    }
  }
  if (!keep) capacity_ = room;
  chars_ = std::move(chars);
  used_ = live_ = need;
  stamp_ = other.stamp_;
}

thread_local int TextStore::keptBuffers_ = 0;

void TextStore::checkIndex(std::size_t i) const {
  if (i >= count_) throw std::out_of_range("text table index " + std::to_string(i));
}

TextView TextStore::at(std::size_t i) const {
  checkIndex(i);
  return (*this)[i];
}

TextRef TextStore::at(std::size_t i) {
  checkIndex(i);
  return (*this)[i];
}

void TextStore::write(std::size_t i, std::string_view text) {
#ifdef ZAV_TEXT_TABLE_CHECKS
  checkIndex(i);
#else
  // The text the cell holds already changes nothing (an opened project writes most texts of a new one again).
  // The checked builds go on, so that the buffer moves as on every write. (The change is a call of its own, so
  // that this check, the usual case of an opening, saves and restores no registers.)
  const Cell c = cells_[i];
  if (text.size() == c.length && sameBytes(chars_.get() + c.offset, text.data(), text.size())) return;
#endif
  change(i, text);
}

void TextStore::change(std::size_t i, std::string_view text) {
  Cell& c = cells_[i];
  stamp_ = NewChangeStamp();
  const std::uint32_t n = checkedLength(text.size());
#ifdef ZAV_TEXT_TABLE_CHECKS
  // The buffer of a small table moves on every write (its contents as they stand, so that the write costs
  // the buffer's size rather than a walk over all cells). The old buffer lives until the write is done, as
  // `text` may view it.
  std::unique_ptr<char[]> old;
  if (capacity_ > 0 && capacity_ <= kMoveOnEveryWriteUpTo && moveOnThisWrite()) {
    old = std::exchange(chars_, std::make_unique_for_overwrite<char[]>(capacity_));
    std::memcpy(chars_.get(), old.get(), used_);
  }
#endif
  const bool last = c.offset + c.length == used_;
  if (n <= c.length || (last && n <= capacity_ - c.offset)) {
    // In place: the text may overlap the cell (a part of itself), hence memmove.
    if (n > 0) std::memmove(chars_.get() + c.offset, text.data(), n);
    live_ = live_ - c.length + n;
    if (last) used_ = c.offset + n;
    c.length = n;
    if (used_ - live_ > live_ && capacity_ >= kCompactFrom) relocate(count_, {});
    return;
  }
  if (n <= capacity_ - used_) {
    // Appended: the text lies before used_ (a cell of this table) or outside the buffer.
    std::memcpy(chars_.get() + used_, text.data(), n);
    live_ = live_ - c.length + n;
    c = {used_, n};
    used_ += n;
    return;
  }
  relocate(i, text);
}

void TextStore::relocate(std::size_t cell, std::string_view text) {
  const std::size_t keep = live_ - (cell < count_ ? cells_[cell].length : 0);
  const std::size_t newLive = keep + (cell < count_ ? text.size() : 0);
  checkedLength(newLive);
  // Room to grow: as much as the live text, but no more than the cells after the written one would take at
  // the average length so far. The readers fill a table in index order, so a full table ends close to its
  // size. While that many are still ahead, the room is at least a character per cell: a move walks every
  // cell, and a large table filled from empty (a project opened, a model set back from a kept copy) would
  // otherwise move for every few short texts.
  // No other cell holds a character (the first text written into an empty table): nothing to walk.
  const bool othersEmpty = keep == 0;
  std::size_t texts = cell < count_ && !text.empty() ? 1 : 0;
  if (!othersEmpty)
    for (std::size_t j = 0; j < count_; ++j) texts += j != cell && cells_[j].length > 0 ? 1 : 0;
  const std::size_t later = cell < count_ ? count_ - 1 - cell : 0;
  const std::size_t ahead = texts > 0 ? newLive / texts * later : 0;
  const std::size_t grow =
      std::max({std::min(newLive, ahead), std::min<std::size_t>(newLive / 16, 256), std::min(count_, ahead)});
  const std::size_t room = std::min(newLive + grow, kMaxChars);
  std::unique_ptr<char[]> fresh;
  if (room > 0) fresh = std::make_unique_for_overwrite<char[]>(room);
  std::uint32_t at = 0;
  if (othersEmpty) {
    std::fill_n(cells_.get(), count_, Cell{});  // every offset within the new buffer
  } else {
    // Cells that lie one after the other in the old buffer (as the readers write them, in index order) are
    // copied together.
    const char* run = nullptr;  // the characters of the cells not copied yet
    std::uint32_t runLength = 0, runAt = 0;
    for (std::size_t j = 0; j < count_; ++j) {
      Cell& c = cells_[j];
      if (j == cell || c.length == 0) {
        c.offset = 0;
        continue;
      }
      const char* const from = chars_.get() + c.offset;
      if (runLength == 0 || from != run + runLength) {
        if (runLength > 0) std::memcpy(fresh.get() + runAt, run, runLength);
        run = from;
        runAt = at;
        runLength = 0;
      }
      runLength += c.length;
      c.offset = at;
      at += c.length;
    }
    if (runLength > 0) std::memcpy(fresh.get() + runAt, run, runLength);
  }
  if (cell < count_) {
    // The text may view the old buffer, which lives until the assignment below.
    if (!text.empty()) std::memcpy(fresh.get() + at, text.data(), text.size());
    cells_[cell] = {at, static_cast<std::uint32_t>(text.size())};
    at += static_cast<std::uint32_t>(text.size());
  }
  chars_ = std::move(fresh);
  capacity_ = static_cast<std::uint32_t>(room);
  used_ = live_ = at;
}

void TextStore::fill(std::string_view text) {
#ifndef ZAV_TEXT_TABLE_CHECKS
  // Nothing was written since the last fill, and that filled in the same text: every cell holds it already, and
  // the table keeps its stamp (a reset writes most tables as the reset before left them). The buffer is only
  // left as it is where this fill would keep it. (The checked builds fill anew, moving the buffer.)
  if (stamp_ == filled_ && live_ == count_ * text.size() && (keptBuffers_ > 0 || capacity_ == live_) &&
      (text.empty() || count_ == 0 || std::memcmp(chars_.get(), text.data(), text.size()) == 0))
    return;
#endif
  stamp_ = NewChangeStamp();
  if (!text.empty() && text.data() >= chars_.get() && text.data() < chars_.get() + capacity_) {
    const std::string copy(text);
    fill(copy);
    return;
  }
  const std::uint32_t total = checkedLength(count_ * text.size());
  std::unique_ptr<char[]> fresh;
#ifndef ZAV_TEXT_TABLE_CHECKS
  // (The checked builds always move the buffer, as on a write.)
  const bool keep = keptBuffers_ > 0 && chars_ && total <= capacity_;
#else
  constexpr bool keep = false;
#endif
  if (keep) fresh = std::move(chars_);
  else if (total > 0) fresh = std::make_unique_for_overwrite<char[]>(total);
  const auto n = static_cast<std::uint32_t>(text.size());
  if (n == 0) {
    std::fill_n(cells_.get(), count_, Cell{});  // every cell empty, in one go
  } else if (count_ > 0) {
    // The text once, then the characters written so far copied after themselves until the buffer is full.
    std::memcpy(fresh.get(), text.data(), n);
    for (std::uint32_t filled = n; filled < total;) {
      const std::uint32_t more = std::min(filled, total - filled);
      std::memcpy(fresh.get() + filled, fresh.get(), more);
      filled += more;
    }
    for (std::size_t j = 0; j < count_; ++j) cells_[j] = {static_cast<std::uint32_t>(j * n), n};
  }
  chars_ = std::move(fresh);
  if (!keep) capacity_ = total;
  used_ = live_ = total;
  filled_ = stamp_;
}

bool operator==(const TextStore& a, const TextStore& b) {
  if (a.count_ != b.count_) return false;
  if (a.stamp_ == b.stamp_) return true;
  for (std::size_t j = 0; j < a.count_; ++j)
    if (a[j] != b[j]) return false;
  return true;
}

}  // namespace zav
