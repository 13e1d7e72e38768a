#include "platform/text_buffer.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <ostream>
#include <stdexcept>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace zav {

namespace {

// A text from this size on takes pages of its own from the system, which grow without a copy. A smaller one
// grows in the heap, whose blocks the next texts use again without faulting in new pages; what it copies
// while it grows there is a few megabytes at the most.
constexpr std::size_t kOwnPagesFrom = std::size_t{8} << 20;
constexpr std::size_t kPage = 4096;

}  // namespace

TextBuffer& TextBuffer::operator=(TextBuffer&& other) noexcept {
  if (this != &other) {
    release();
    data_ = other.data_;
    size_ = other.size_;
    capacity_ = other.capacity_;
    mapped_ = other.mapped_;
    other.forget();
  }
  return *this;
}

TextBuffer& TextBuffer::operator=(std::string_view text) {
  if (data_ != nullptr && text.data() >= data_ && text.data() < data_ + size_) {
    std::memmove(data_, text.data(), text.size());  // a part of the text itself
    size_ = text.size();
    return *this;
  }
  clear();
  append(text);
  return *this;
}

void TextBuffer::release() {
#ifdef __linux__
  if (mapped_) {
    munmap(data_, capacity_);
    forget();
    return;
  }
#endif
  std::free(data_);
  forget();
}

void TextBuffer::appendGrowing(std::string_view text) {
  const bool own = data_ != nullptr && text.data() >= data_ && text.data() < data_ + size_;
  const std::size_t at = own ? static_cast<std::size_t>(text.data() - data_) : 0;
  grow(text.size());
  std::memcpy(data_ + size_, own ? data_ + at : text.data(), text.size());
  size_ += text.size();
}

void TextBuffer::grow(std::size_t more) {
  if (more > SIZE_MAX / 4 - size_) throw std::length_error("TextBuffer");
  const std::size_t needed = size_ + more;
  std::size_t capacity = std::max({needed, 2 * capacity_, std::size_t{64}});
#ifdef __linux__
  if (capacity >= kOwnPagesFrom) {
    capacity = (capacity + kPage - 1) / kPage * kPage;
    void* block;
    if (mapped_) {
      block = mremap(data_, capacity_, capacity, MREMAP_MAYMOVE);
    } else {
      block = mmap(nullptr, capacity, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
      if (block != MAP_FAILED) {
        if (size_ > 0) std::memcpy(block, data_, size_);
        std::free(data_);
      }
    }
    if (block == MAP_FAILED) throw std::bad_alloc();
    // Large pages where the system offers them: a fault then brings in 2 MB instead of 4 KB.
    madvise(block, capacity, MADV_HUGEPAGE);
    data_ = static_cast<char*>(block);
    capacity_ = capacity;
    mapped_ = true;
    return;
  }
#endif
  void* block = std::realloc(data_, capacity);
  if (block == nullptr) throw std::bad_alloc();
  data_ = static_cast<char*>(block);
  capacity_ = capacity;
}

std::ostream& operator<<(std::ostream& out, const TextBuffer& text) { return out << text.view(); }

}  // namespace zav
