#pragma once
// TextBuffer: a byte text built by appending to its end, for the texts of many megabytes that the program
// builds whole (the project text, the configuration document).
//
// A std::string that grows copies what it holds into a new block at every doubling, and every new block is
// faulted in page by page; so a text built by appending costs its bytes two to three times over. A TextBuffer
// keeps a large text in pages of its own from the system and grows them where they are (on Linux by remapping
// them, which moves the pages and not the bytes, and with large pages where the system offers them): every byte
// is written once, and every page faulted in once. A text under 8 MB lives in an ordinary heap block, which the
// next texts use again. Room that was never written costs no memory.
//
// It reads like a std::string_view of its text (view(), data(), size(), find() ...), writes by append() and +=,
// and keeps its room when cleared; release() gives the room back to the system.
#include <cstddef>
#include <cstring>
#include <iosfwd>
#include <string>
#include <string_view>

namespace zav {

class TextBuffer {
 public:
  TextBuffer() = default;
  explicit TextBuffer(std::string_view text) { append(text); }
  TextBuffer(const TextBuffer& other) : TextBuffer(other.view()) {}
  TextBuffer(TextBuffer&& other) noexcept
      : data_(other.data_), size_(other.size_), capacity_(other.capacity_), mapped_(other.mapped_) {
    other.forget();
  }
  TextBuffer& operator=(const TextBuffer& other) { return *this = other.view(); }
  TextBuffer& operator=(TextBuffer&& other) noexcept;
  // The text becomes a copy of `text` (which may be a view of this buffer's own text).
  TextBuffer& operator=(std::string_view text);
  ~TextBuffer() { release(); }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  std::size_t capacity() const { return capacity_; }
  const char* data() const { return data_ != nullptr ? data_ : ""; }
  char* data() { return data_; }
  std::string_view view() const { return {data(), size_}; }
  operator std::string_view() const { return view(); }  // NOLINT: reads as its text
  std::string str() const { return std::string(view()); }

  // The reading members of std::string_view, on the text.
  std::size_t find(std::string_view s, std::size_t from = 0) const { return view().find(s, from); }
  std::size_t find(char c, std::size_t from = 0) const { return view().find(c, from); }
  std::size_t rfind(std::string_view s, std::size_t from = std::string_view::npos) const {
    return view().rfind(s, from);
  }
  std::size_t rfind(char c, std::size_t from = std::string_view::npos) const { return view().rfind(c, from); }
  std::string_view substr(std::size_t from, std::size_t n = std::string_view::npos) const {
    return view().substr(from, n);
  }
  bool ends_with(std::string_view s) const { return view().ends_with(s); }
  friend bool operator==(const TextBuffer& a, std::string_view b) { return a.view() == b; }
  friend bool operator==(const TextBuffer& a, const TextBuffer& b) { return a.view() == b.view(); }
  friend std::string operator+(const TextBuffer& a, std::string_view b) { return a.str().append(b); }

  // Appending.
  void append(std::string_view text) {
    if (capacity_ - size_ < text.size()) return appendGrowing(text);
    if (text.empty()) return;
    std::memcpy(data_ + size_, text.data(), text.size());
    size_ += text.size();
  }
  void append(std::size_t count, char c) {
    if (count == 0) return;
    std::memset(room(count), c, count);
    size_ += count;
  }
  TextBuffer& operator+=(std::string_view text) {
    append(text);
    return *this;
  }
  TextBuffer& operator+=(char c) {
    *room(1) = c;
    ++size_;
    return *this;
  }
  // Shortens the text to its first `n` bytes (nothing when it is not longer).
  void truncate(std::size_t n) {
    if (n < size_) size_ = n;
  }
  // Empties the text and keeps its room.
  void clear() { size_ = 0; }
  // Empties the text and gives its room back to the system.
  void release();

 private:
  // Room for `n` more bytes at the end, to be written and then counted in size_.
  char* room(std::size_t n) {
    if (capacity_ - size_ < n) grow(n);
    return data_ + size_;
  }
  void grow(std::size_t more);
  void appendGrowing(std::string_view text);  // also a part of the text itself
  void forget() {
    data_ = nullptr;
    size_ = capacity_ = 0;
    mapped_ = false;
  }
  char* data_ = nullptr;
  std::size_t size_ = 0, capacity_ = 0;
  bool mapped_ = false;  // the block is pages of its own (else a heap block)
};

// Writes the text (test messages).
std::ostream& operator<<(std::ostream& out, const TextBuffer& text);

}  // namespace zav
