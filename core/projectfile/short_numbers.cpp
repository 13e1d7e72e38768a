#include "projectfile/short_numbers.h"

#include <array>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define ZAV_SHORT_NUMBERS_SHUFFLE 1
#endif

namespace zav {

#ifdef ZAV_SHORT_NUMBERS_SHUFFLE

namespace {

// What the terminators among eight bytes give: the numbers of one to four digits that start at the first byte
// and follow each other, each ended by its terminator within the eight bytes.
struct alignas(32) ShortNumbersStep {
  std::uint8_t shuffle[16];  // bytes 4j..4j+3: the digits of number j, right-aligned; 0x80 (a zero) elsewhere
  std::uint8_t count;        // how many numbers (0 to 4)
  std::uint8_t end[4];       // the byte after number j's terminator
  std::uint8_t terminator[16];  // byte j: where number j's terminator lies; 0x80 elsewhere
  bool whole;                // every terminator of the eight bytes ends one of the numbers
};

// Indexed by the terminators of the eight bytes (bit i: byte i is one).
constexpr std::array<ShortNumbersStep, 256> kShortNumbersSteps = [] {
  std::array<ShortNumbersStep, 256> steps{};
  for (unsigned mask = 0; mask < steps.size(); ++mask) {
    ShortNumbersStep& s = steps[mask];
    for (auto& b : s.shuffle) b = 0x80;
    for (auto& b : s.terminator) b = 0x80;
    unsigned start = 0, terminators = 0;
    bool broken = false;
    for (unsigned at = 0; at < 8; ++at) {
      if ((mask >> at & 1) == 0) continue;
      ++terminators;
      const unsigned digits = at - start;
      broken = broken || digits < 1 || digits > 4;
      if (broken) continue;
      for (unsigned i = 0; i < digits; ++i) s.shuffle[4 * s.count + 4 - digits + i] = static_cast<std::uint8_t>(start + i);
      s.terminator[s.count] = static_cast<std::uint8_t>(at);
      s.end[s.count++] = static_cast<std::uint8_t>(at + 1);
      start = at + 1;
    }
    s.whole = s.count == terminators && s.count > 0;
  }
  return steps;
}();

// The terminators and the bytes that are neither a digit nor a terminator among the 64 bytes at q (bit i for
// byte i), found by comparing sixteen bytes at a time.
struct ShortNumbersMasks {
  std::uint64_t terminators = 0;
  std::uint64_t others = 0;
};
[[gnu::target("ssse3")]] ShortNumbersMasks masksOf(const char* q, __m128i a, __m128i b, __m128i zeros,
                                                   __m128i nines) {
  ShortNumbersMasks m;
  for (int i = 0; i < 4; ++i) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q + 16 * i));
    const __m128i values = _mm_sub_epi8(bytes, zeros);
    const auto t = static_cast<std::uint64_t>(
        _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, a), _mm_cmpeq_epi8(bytes, b))));
    const auto d = static_cast<std::uint64_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(values, nines), values)));
    m.terminators |= t << (16 * i);
    m.others |= (~(t | d) & 0xffff) << (16 * i);
  }
  return m;
}

// The masks of 64 bytes are found at once, with no wait on where the numbers lie; then the numbers are taken
// eight bytes at a time: the table tells where they lie in the eight bytes, a byte shuffle puts the digits of
// each into four bytes of its own, and two multiply-adds give four values at once. Where the next eight bytes
// start depends only on the terminators (the last one among the eight), so the steps follow each other
// without waiting for the values.
[[gnu::target("ssse3")]] std::size_t readShuffled(const char*& p, const char* end, char a, char b, std::size_t max,
                                                 std::int32_t* out, char* terminators) {
  const __m128i terminatorA = _mm_set1_epi8(a);
  const __m128i terminatorB = _mm_set1_epi8(b);
  const __m128i zeros = _mm_set1_epi8('0');
  const __m128i nines = _mm_set1_epi8(9);
  const __m128i tens = _mm_setr_epi8(10, 1, 10, 1, 10, 1, 10, 1, 10, 1, 10, 1, 10, 1, 10, 1);
  const __m128i hundreds = _mm_setr_epi16(100, 1, 100, 1, 100, 1, 100, 1);
  std::size_t n = 0;
  const char* q = p;
  while (n < max && end - q >= 64) {
    const ShortNumbersMasks m = masksOf(q, terminatorA, terminatorB, zeros, nines);
    unsigned at = 0;  // within the 64 bytes
    bool stop = false;
    while (at <= 56 && n < max) {
      const auto window = static_cast<unsigned>(m.terminators >> at) & 0xffu;
      const ShortNumbersStep& s = kShortNumbersSteps[window];
      std::size_t k = s.count;
      unsigned used = 0;
      if (s.whole && k <= max - n) {
        used = 32u - static_cast<unsigned>(__builtin_clz(window));  // after the last terminator
      } else {
        if (k > max - n) k = max - n;
        if (k == 0) {
          stop = true;
          break;
        }
        used = s.end[k - 1];
      }
      if ((m.others >> at) & ((1u << used) - 1)) {  // a byte that is neither: the exact way
        stop = true;
        break;
      }
      const __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(q + at));
      const __m128i values = _mm_sub_epi8(bytes, zeros);
      const __m128i lanes = _mm_shuffle_epi8(values, _mm_load_si128(reinterpret_cast<const __m128i*>(s.shuffle)));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + n), _mm_madd_epi16(_mm_maddubs_epi16(lanes, tens), hundreds));
      const int ends = _mm_cvtsi128_si32(
          _mm_shuffle_epi8(bytes, _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.terminator))));
      std::memcpy(terminators + n, &ends, 4);
      n += k;
      at += used;
    }
    q += at;
    if (stop) break;
  }
  p = q;
  return n;
}

bool haveShuffles() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("ssse3");
}

}  // namespace

std::size_t ReadShortNumbers(const char*& p, const char* end, char a, char b, std::size_t max, std::int32_t* out,
                             char* terminators) {
  static const bool shuffles = haveShuffles();
  return shuffles ? readShuffled(p, end, a, b, max, out, terminators) : 0;
}

#else

std::size_t ReadShortNumbers(const char*&, const char*, char, char, std::size_t, std::int32_t*, char*) { return 0; }

#endif

}  // namespace zav
