#pragma once
// TextTable<N>: a fixed-size table of N model texts whose characters live in one block.
//
// The model keeps hundreds of thousands of short texts; one std::string per cell would cost 32 bytes per
// cell and a heap block for every text over 15 characters. A TextTable keeps, per cell, an offset and a
// length into one character buffer of the table. A write that fits into the cell's room overwrites it in
// place; a longer one appends to the buffer, and the room it left becomes garbage. A full buffer is moved
// into a new block (live cells copied in index order, the garbage left behind) with room to grow by up to
// half; the same happens when its garbage exceeds its live text.
//
// Its interface is close to std::array<std::string, N>:
//   const table:     t[i] is a TextView: a std::string_view (every member and comparison of one) that also
//                    converts to std::string where code needs an owned text.
//   non-const table: t[i] is a TextRef, a small proxy of the cell: it reads as TextView or std::string,
//                    assigns from any text (t[i] = "x"; t[i] = s; t[i] = other[j]; t[i] += "y"), compares
//                    with ==, <=>, offers size(), empty(), find(), starts_with() ..., and reads anew on every
//                    use, so a TextRef never dangles. substr() gives an owned std::string, as it does for a
//                    std::string.
//   size(), begin()/end() (range-for, also `for (auto& s : t) s = ...`), fill(), swap(i, j) (two cells of
//   the table), ==, copy and assignment of whole tables.
// A place that held a std::string& to a cell and changed it in place reads the cell, changes the copy and
// writes it back; readers of the project file write through SetupReader::text(TextRef) and friends.
//
// Lifetime rule: a TextView (or any std::string_view) of a cell is valid until the next write to any cell
// of the same table. Writing one cell from another of the same table (t[i] = t[j]) is safe; so is a write
// from a view of the cell itself. What is not safe is holding a view across a write to its table: copy it
// into a std::string first (std::string s = t[j];). The sanitizer and fuzz builds define
// ZAV_TEXT_TABLE_CHECKS, which moves the buffer of a small table on every write, so that a view held across
// a write shows up as a use after free.
#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "model/change_stamp.h"

namespace zav {

#ifdef ZAV_TEXT_TABLE_CHECKS
// The checked builds move a small table's buffer on every write (and on every copy onto the table). The fuzz
// targets, which repeat the same writes a million times, move it on every n-th write or copy (counted over all
// tables, starting the count at `phase`): a view held across a write is still caught, only not by every input
// that holds one.
void SetTextTableMoves(unsigned everyNth, unsigned phase);
#endif

// A read-only view of a text cell; see the lifetime rule above.
class TextView : public std::string_view {
 public:
  constexpr TextView() noexcept = default;
  constexpr TextView(std::string_view v) noexcept : std::string_view(v) {}  // NOLINT: implicit by design
  operator std::string() const { return std::string(data(), size()); }    // NOLINT: implicit by design
  std::string str() const { return std::string(data(), size()); }

  friend void PrintTo(const TextView& v, std::ostream* os);  // test failure messages
  friend std::string operator+(TextView a, std::string_view b) { return concat(a, b); }
  friend std::string operator+(std::string_view a, TextView b) { return concat(a, b); }
  friend std::string operator+(TextView a, TextView b) { return concat(a, b); }
  friend std::string operator+(TextView a, char b) { return concat(a, std::string_view(&b, 1)); }
  friend std::string operator+(char a, TextView b) { return concat(std::string_view(&a, 1), b); }

  static std::string concat(std::string_view a, std::string_view b) {
    std::string s;
    s.reserve(a.size() + b.size());
    s.append(a).append(b);
    return s;
  }
};

class TextStore;

// A cell of a non-const text table.
class TextRef {
 public:
  TextRef(TextStore& store, std::size_t index) : store_(&store), index_(index) {}
  TextRef(const TextRef&) = default;

  // Assignment writes the cell (it never rebinds the proxy).
  TextRef& operator=(const TextRef& other);
  TextRef& operator=(std::string_view v);
  TextRef& operator=(char c) { return *this = std::string_view(&c, 1); }
  TextRef& assign(std::string_view v) { return *this = v; }
  TextRef& operator+=(std::string_view v);
  TextRef& operator+=(char c) { return *this += std::string_view(&c, 1); }

  TextView view() const;
  std::string str() const { return view().str(); }
  operator TextView() const { return view(); }      // NOLINT: implicit by design
  operator std::string() const { return str(); }    // NOLINT: implicit by design

  std::size_t size() const { return view().size(); }
  std::size_t length() const { return view().size(); }
  bool empty() const { return view().empty(); }
  const char* data() const { return view().data(); }  // not terminated by a NUL
  char operator[](std::size_t i) const { return view()[i]; }
  char front() const { return view().front(); }
  char back() const { return view().back(); }
  std::string substr(std::size_t pos = 0, std::size_t n = std::string::npos) const {
    return std::string(view().substr(pos, n));
  }
  std::size_t find(std::string_view s, std::size_t pos = 0) const { return view().find(s, pos); }
  std::size_t find(char c, std::size_t pos = 0) const { return view().find(c, pos); }
  std::size_t rfind(std::string_view s, std::size_t pos = std::string::npos) const { return view().rfind(s, pos); }
  std::size_t rfind(char c, std::size_t pos = std::string::npos) const { return view().rfind(c, pos); }
  std::size_t find_first_of(std::string_view s, std::size_t pos = 0) const { return view().find_first_of(s, pos); }
  std::size_t find_first_not_of(std::string_view s, std::size_t pos = 0) const {
    return view().find_first_not_of(s, pos);
  }
  std::size_t find_last_not_of(std::string_view s, std::size_t pos = std::string::npos) const {
    return view().find_last_not_of(s, pos);
  }
  bool starts_with(std::string_view s) const { return view().starts_with(s); }
  bool starts_with(char c) const { return view().starts_with(c); }
  bool ends_with(std::string_view s) const { return view().ends_with(s); }
  bool ends_with(char c) const { return view().ends_with(c); }
  int compare(std::string_view s) const { return view().compare(s); }
  void clear() { *this = std::string_view(); }

  friend bool operator==(const TextRef& a, std::string_view b) { return a.view() == b; }
  friend bool operator==(const TextRef& a, const TextRef& b) { return a.view() == b.view(); }
  friend std::strong_ordering operator<=>(const TextRef& a, std::string_view b) { return a.view() <=> b; }
  friend std::strong_ordering operator<=>(const TextRef& a, const TextRef& b) { return a.view() <=> b.view(); }
  friend std::string operator+(const TextRef& a, std::string_view b) { return TextView::concat(a.view(), b); }
  friend std::string operator+(std::string_view a, const TextRef& b) { return TextView::concat(a, b.view()); }
  friend std::string operator+(const TextRef& a, const TextRef& b) {
    return TextView::concat(a.view(), b.view());
  }
  friend std::string operator+(const TextRef& a, char b) { return TextView::concat(a.view(), {&b, 1}); }
  friend std::string operator+(char a, const TextRef& b) { return TextView::concat({&a, 1}, b.view()); }
  friend std::ostream& operator<<(std::ostream& os, const TextRef& r);

 private:
  friend class TextStore;
  TextRef() : store_(nullptr), index_(0) {}
  TextStore* store_;
  std::size_t index_;
};

// The storage of a text table of any size; TextTable<N> fixes the size.
class TextStore {
 public:
  explicit TextStore(std::size_t cells);
  TextStore(const TextStore& other);
  TextStore(TextStore&& other);
  TextStore& operator=(const TextStore& other);
  TextStore& operator=(TextStore&& other) noexcept;
  ~TextStore() = default;

  std::size_t size() const { return count_; }

  TextView operator[](std::size_t i) const {
#ifdef ZAV_TEXT_TABLE_CHECKS
    checkIndex(i);
#endif
    const Cell c = cells_[i];
    return TextView(std::string_view(chars_.get() + c.offset, c.length));
  }
  TextRef operator[](std::size_t i) { return TextRef(*this, i); }
  // Checked access: throws std::out_of_range for a cell outside the table.
  TextView at(std::size_t i) const;
  TextRef at(std::size_t i);
  TextView get(std::size_t i) const { return (*this)[i]; }
  // Writes cell i; `text` may view a cell of this very table.
  void set(std::size_t i, std::string_view text) {
#ifndef ZAV_TEXT_TABLE_CHECKS
    // An empty text for an empty cell changes nothing (the readers write every cell of a table, most of them
    // empty), without a call. The checked builds go on, so that the buffer moves as on every write.
    if (text.empty() && cells_[i].length == 0) return;
#endif
    write(i, text);
  }

  // Every cell to `text`. Its buffer is given back for one of the text's size, unless a BuffersKept is alive.
  void fill(std::string_view text);

  // While one lives (on this thread), fill() keeps a buffer that has room for what it writes: the reset before
  // an opening keeps the room of the texts that the opening writes again at once, instead of growing each
  // table anew text by text.
  class BuffersKept {
   public:
    BuffersKept() { ++keptBuffers_; }
    ~BuffersKept() { --keptBuffers_; }
    BuffersKept(const BuffersKept&) = delete;
    BuffersKept& operator=(const BuffersKept&) = delete;
  };
  // Exchanges the texts of cells i and j.
  void swap(std::size_t i, std::size_t j) noexcept {
    std::swap(cells_[i], cells_[j]);
    stamp_ = NewChangeStamp();
  }

  // The characters held, the room of the buffer, and what the buffer holds besides the live cells (for tests).
  std::size_t liveChars() const { return live_; }
  std::size_t capacity() const { return capacity_; }
  std::size_t garbage() const { return used_ - live_; }

  class const_iterator;
  class iterator;
  const_iterator begin() const;
  const_iterator end() const;
  const_iterator cbegin() const;
  const_iterator cend() const;
  iterator begin();
  iterator end();

  friend bool operator==(const TextStore& a, const TextStore& b);

 private:
  // set() for every write that may change the cell.
  void write(std::size_t i, std::string_view text);
  // write() for a text the cell does not hold.
  [[gnu::noinline]] void change(std::size_t i, std::string_view text);

  struct Cell {
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
  };
  // Moves the live cells, in index order, into a new buffer with room to grow; with `cell` < size() that cell
  // gets `text` (which may view the old buffer) on the way.
  void relocate(std::size_t cell, std::string_view text);
  void copyFrom(const TextStore& other);
  void checkIndex(std::size_t i) const;

  static thread_local int keptBuffers_;

  std::size_t count_;
  std::unique_ptr<Cell[]> cells_;
  std::unique_ptr<char[]> chars_;
  std::uint32_t capacity_ = 0;  // characters the buffer has room for
  std::uint32_t used_ = 0;      // characters from its start up to the end of the last appended text
  std::uint32_t live_ = 0;      // characters of the cells
  std::uint64_t stamp_ = NewChangeStamp();  // model/change_stamp.h
  std::uint64_t filled_ = 0;                // the stamp the last fill() gave (0: none)
};

inline TextView TextRef::view() const { return std::as_const(*store_)[index_]; }
inline TextRef& TextRef::operator=(std::string_view v) {
  store_->set(index_, v);
  return *this;
}
inline TextRef& TextRef::operator=(const TextRef& other) { return *this = other.view(); }

class TextStore::const_iterator {
 public:
  using iterator_concept = std::random_access_iterator_tag;
  using iterator_category = std::input_iterator_tag;
  using value_type = TextView;
  using difference_type = std::ptrdiff_t;
  using reference = TextView;
  using pointer = void;

  const_iterator() = default;
  const_iterator(const TextStore* s, std::size_t i) : s_(s), i_(i) {}
  TextView operator*() const { return (*s_)[i_]; }
  TextView operator[](difference_type n) const { return (*s_)[i_ + static_cast<std::size_t>(n)]; }
  const_iterator& operator++() { return ++i_, *this; }
  const_iterator operator++(int) { return {s_, i_++}; }
  const_iterator& operator--() { return --i_, *this; }
  const_iterator operator--(int) { return {s_, i_--}; }
  const_iterator& operator+=(difference_type n) { return i_ += static_cast<std::size_t>(n), *this; }
  const_iterator& operator-=(difference_type n) { return i_ -= static_cast<std::size_t>(n), *this; }
  friend const_iterator operator+(const_iterator a, difference_type n) { return a += n; }
  friend const_iterator operator+(difference_type n, const_iterator a) { return a += n; }
  friend const_iterator operator-(const_iterator a, difference_type n) { return a -= n; }
  friend difference_type operator-(const const_iterator& a, const const_iterator& b) {
    return static_cast<difference_type>(a.i_) - static_cast<difference_type>(b.i_);
  }
  friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.i_ == b.i_; }
  friend auto operator<=>(const const_iterator& a, const const_iterator& b) { return a.i_ <=> b.i_; }

 private:
  const TextStore* s_ = nullptr;
  std::size_t i_ = 0;
};

// The iterator of a non-const table yields a TextRef held in the iterator, so that `for (auto& s : t)` binds;
// the proxy moves on with the iterator.
class TextStore::iterator {
 public:
  using iterator_concept = std::random_access_iterator_tag;
  using iterator_category = std::input_iterator_tag;
  using value_type = std::string;
  using difference_type = std::ptrdiff_t;
  using reference = TextRef&;
  using pointer = void;

  iterator() = default;
  iterator(TextStore* s, std::size_t i) : ref_(*s, i) {}
  iterator(const iterator& o) : ref_(o.ref_) {}
  iterator& operator=(const iterator& o) {
    ref_.store_ = o.ref_.store_;
    ref_.index_ = o.ref_.index_;
    return *this;
  }
  TextRef& operator*() const { return ref_; }
  TextRef operator[](difference_type n) const {
    return TextRef(*ref_.store_, ref_.index_ + static_cast<std::size_t>(n));
  }
  iterator& operator++() { return ++ref_.index_, *this; }
  iterator operator++(int) {
    iterator old = *this;
    ++ref_.index_;
    return old;
  }
  iterator& operator--() { return --ref_.index_, *this; }
  iterator operator--(int) {
    iterator old = *this;
    --ref_.index_;
    return old;
  }
  iterator& operator+=(difference_type n) { return ref_.index_ += static_cast<std::size_t>(n), *this; }
  iterator& operator-=(difference_type n) { return ref_.index_ -= static_cast<std::size_t>(n), *this; }
  friend iterator operator+(iterator a, difference_type n) { return a += n; }
  friend iterator operator+(difference_type n, iterator a) { return a += n; }
  friend iterator operator-(iterator a, difference_type n) { return a -= n; }
  friend difference_type operator-(const iterator& a, const iterator& b) {
    return static_cast<difference_type>(a.pos()) - static_cast<difference_type>(b.pos());
  }
  friend bool operator==(const iterator& a, const iterator& b) { return a.pos() == b.pos(); }
  friend auto operator<=>(const iterator& a, const iterator& b) { return a.pos() <=> b.pos(); }

 private:
  std::size_t pos() const { return ref_.index_; }
  mutable TextRef ref_;
};

inline TextStore::const_iterator TextStore::begin() const { return {this, 0}; }
inline TextStore::const_iterator TextStore::end() const { return {this, count_}; }
inline TextStore::const_iterator TextStore::cbegin() const { return {this, 0}; }
inline TextStore::const_iterator TextStore::cend() const { return {this, count_}; }
inline TextStore::iterator TextStore::begin() { return {this, 0}; }
inline TextStore::iterator TextStore::end() { return {this, count_}; }

// The text at `index`, or the empty text for an index outside the table.
inline TextView TextAt(const TextStore& table, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < table.size() ? table[static_cast<std::size_t>(index)]
                                                                        : TextView();
}

// A table of N texts.
template <std::size_t N>
class TextTable : public TextStore {
 public:
  TextTable() : TextStore(N) {}
  // The first cells from the list, in order (at most N), the rest empty.
  TextTable(std::initializer_list<std::string_view> texts) : TextStore(N) {
    std::size_t i = 0;
    for (std::string_view t : texts)
      if (i < N) set(i++, t);
  }
  static constexpr std::size_t size() { return N; }

  // Working copies of windows and editors are plain arrays of strings; these copy between the two forms.
  explicit TextTable(const std::array<std::string, N>& texts) : TextStore(N) { *this = texts; }
  TextTable& operator=(const std::array<std::string, N>& texts) {
    for (std::size_t i = 0; i < N; ++i) set(i, texts[i]);
    return *this;
  }
  operator std::array<std::string, N>() const {  // NOLINT: implicit by design
    std::array<std::string, N> texts;
    for (std::size_t i = 0; i < N; ++i) texts[i] = (*this)[i];
    return texts;
  }

  friend bool operator==(const TextTable& a, const TextTable& b) {
    return static_cast<const TextStore&>(a) == static_cast<const TextStore&>(b);
  }
};

}  // namespace zav
