#include "projectfile/short_numbers.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define ZAV_SHORT_NUMBERS_SHUFFLE 1
#endif
#if defined(__x86_64__)
#define ZAV_SHORT_NUMBERS_WIDE 1  // (the 64-bit mask operations)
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
                                                 std::int16_t* out, char* terminators) {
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
      const __m128i four = _mm_madd_epi16(_mm_maddubs_epi16(lanes, tens), hundreds);  // 0..9999 each
      _mm_storel_epi64(reinterpret_cast<__m128i*>(out + n), _mm_packs_epi32(four, four));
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

#ifdef ZAV_SHORT_NUMBERS_WIDE

#define ZAV_WIDE_TARGET "avx512f,avx512bw,avx512vbmi,avx512vbmi2,bmi,bmi2,popcnt"

// readShuffled 64 bytes at a time. The numbers are read from the masks of the 64 bytes at once (bit i for
// byte i: a terminator, a digit): a number's last digit is the byte before its terminator, and the digits
// before it in the same number are found by shifting the digit mask (a terminator ends every run of digits).
// Every byte gets the pair it ends (its digit and ten times the digit before it, where that is of its number:
// a table lookup and a byte permutation), and every byte the pair two places before it where the number has
// three digits or four; the pairs of the last digits are compressed to the front, set side by side and joined
// into values in 16 bits by one multiply-add. The blocks lie at fixed distances, so that none waits for the
// one before it: each after the first starts five bytes before the end of the one before and reads the
// terminators after those five, which hold all a number ended there can have (four digits, and the byte
// before them that tells whether there is a fifth).
[[gnu::target(ZAV_WIDE_TARGET)]] std::size_t readWide(
    const char*& p, const char* end, char a, char b, std::size_t max, std::int16_t* out, char* terminators) {
  static constexpr auto kTables = [] {
    struct {
      std::array<std::uint8_t, 64> before1, before2;  // byte i: i - 1, i - 2 (the byte one, two places before)
      std::array<std::uint8_t, 64> pairs;             // bytes 2j, 2j + 1: byte j of the first and of the second
      std::array<std::uint8_t, 64> tenfold;           // bytes 0..9 of each 16: ten times the index
      std::array<std::uint8_t, 64> weights;           // 1 and 100, again and again
    } t{};
    for (unsigned i = 0; i < 64; ++i) {
      t.before1[i] = static_cast<std::uint8_t>((i + 63) % 64);
      t.before2[i] = static_cast<std::uint8_t>((i + 62) % 64);
      t.pairs[i] = static_cast<std::uint8_t>(i / 2 + (i % 2 == 0 ? 0 : 64));
      t.tenfold[i] = static_cast<std::uint8_t>(i % 16 < 10 ? 10 * (i % 16) : 0);
      t.weights[i] = static_cast<std::uint8_t>(i % 2 == 0 ? 1 : 100);
    }
    return t;
  }();
  constexpr int kSeen = 5;  // the bytes of a block that the one before it has read
  const __m512i terminatorA = _mm512_set1_epi8(a);
  const __m512i terminatorB = _mm512_set1_epi8(b);
  const __m512i zeros = _mm512_set1_epi8('0');
  const __m512i nines = _mm512_set1_epi8(9);
  const __m512i before1 = _mm512_loadu_si512(kTables.before1.data());
  const __m512i before2 = _mm512_loadu_si512(kTables.before2.data());
  const __m512i pairs = _mm512_loadu_si512(kTables.pairs.data());
  const __m512i tenfold = _mm512_loadu_si512(kTables.tenfold.data());
  const __m512i weights = _mm512_loadu_si512(kTables.weights.data());
  std::size_t n = 0;
  const char* q = p;     // the block
  const char* read = p;  // after the last terminator read
  std::uint64_t own = ~std::uint64_t{0};  // the block's bytes that no block before it has read
  while (n < max && end - q >= 64) {
    const __m512i bytes = _mm512_loadu_si512(q);
    const std::uint64_t t = _mm512_cmpeq_epi8_mask(bytes, terminatorA) | _mm512_cmpeq_epi8_mask(bytes, terminatorB);
    const __m512i values = _mm512_sub_epi8(bytes, zeros);
    const std::uint64_t d = _mm512_cmple_epu8_mask(values, nines);
    // Runs of at least 2, 3, 4 and 5 digits ending at each byte (the first block's runs start at p).
    const std::uint64_t d2 = d & (d << 1), d3 = d2 & (d << 2), d4 = d3 & (d << 3), d5 = d4 & (d << 4);
    // Read up to the first byte that is neither, or the first terminator after no digit or after five. (The
    // bytes read before hold neither of them.)
    const std::uint64_t wrong = t & own & ~((d & ~d5) << 1);
    const auto stop = static_cast<unsigned>(std::min(std::countr_zero(~(t | d)), std::countr_zero(wrong)));
    std::uint64_t ends = _bzhi_u64(t & own, stop);
    auto k = static_cast<std::size_t>(std::popcount(ends));
    const bool limited = k > max - n;
    if (limited) {
      k = max - n;
      ends = _pdep_u64((std::uint64_t{1} << k) - 1, ends);
    }
    if (k == 0) break;
    const std::uint64_t lastDigits = ends >> 1;
    // The pair each byte ends (0 to 99), and the one two places before where the number has three digits.
    const __m512i low =
        _mm512_add_epi8(values, _mm512_maskz_permutexvar_epi8(d2, before1, _mm512_shuffle_epi8(tenfold, values)));
    const __m512i high = _mm512_maskz_permutexvar_epi8(d3, before2, low);
    // At most 32 numbers: each takes a digit and its terminator.
    const __m512i sideBySide = _mm512_permutex2var_epi8(_mm512_maskz_compress_epi8(lastDigits, low), pairs,
                                                        _mm512_maskz_compress_epi8(lastDigits, high));
    const std::uint64_t taken = _bzhi_u64(~std::uint64_t{0}, static_cast<unsigned>(k));
    _mm512_mask_storeu_epi16(out + n, static_cast<__mmask32>(taken), _mm512_maddubs_epi16(sideBySide, weights));
    _mm512_mask_storeu_epi8(terminators + n, taken, _mm512_maskz_compress_epi8(ends, bytes));
    n += k;
    read = q + 64 - std::countl_zero(ends);
    if (limited || stop < 64) break;
    q += 64 - kSeen;
    own = ~std::uint64_t{0} << kSeen;
  }
  p = read;
  return n;
}

#endif  // ZAV_SHORT_NUMBERS_WIDE

bool haveShuffles() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("ssse3");
}

bool haveWide() {
#ifndef ZAV_SHORT_NUMBERS_WIDE
  return false;
#else
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
         __builtin_cpu_supports("avx512vbmi") && __builtin_cpu_supports("avx512vbmi2") &&
         __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("popcnt");
#endif
}

}  // namespace

bool HasShortNumbersWay(ShortNumbersWay way) {
  static const bool shuffles = haveShuffles(), wide = haveWide();
  return way == ShortNumbersWay::None || (way == ShortNumbersWay::Shuffles && shuffles) ||
         (way == ShortNumbersWay::Wide && wide);
}

std::size_t ReadShortNumbersWay(ShortNumbersWay way, const char*& p, const char* end, char a, char b, std::size_t max,
                                std::int16_t* out, char* terminators) {
  switch (way) {
#ifdef ZAV_SHORT_NUMBERS_WIDE
    case ShortNumbersWay::Wide: return readWide(p, end, a, b, max, out, terminators);
#else
    case ShortNumbersWay::Wide: break;
#endif
    case ShortNumbersWay::Shuffles: return readShuffled(p, end, a, b, max, out, terminators);
    case ShortNumbersWay::None: break;
  }
  return 0;
}

ShortNumbersWay BestShortNumbersWay() {
  static const ShortNumbersWay best = HasShortNumbersWay(ShortNumbersWay::Wide)       ? ShortNumbersWay::Wide
                                      : HasShortNumbersWay(ShortNumbersWay::Shuffles) ? ShortNumbersWay::Shuffles
                                                                                      : ShortNumbersWay::None;
  return best;
}

namespace {

// The way ReadShortNumbers takes, set when the program starts (a reading before that, from the start of another
// file's statics, would find None and read every number the exact way).
ShortNumbersWay chosenWay = BestShortNumbersWay();

}  // namespace

bool SetShortNumbersWay(ShortNumbersWay way) {
  if (!HasShortNumbersWay(way)) return false;
  chosenWay = way;
  return true;
}

std::size_t ReadShortNumbers(const char*& p, const char* end, char a, char b, std::size_t max, std::int16_t* out,
                             char* terminators) {
  return ReadShortNumbersWay(chosenWay, p, end, a, b, max, out, terminators);
}

#else

bool HasShortNumbersWay(ShortNumbersWay way) { return way == ShortNumbersWay::None; }

ShortNumbersWay BestShortNumbersWay() { return ShortNumbersWay::None; }

bool SetShortNumbersWay(ShortNumbersWay way) { return way == ShortNumbersWay::None; }

std::size_t ReadShortNumbersWay(ShortNumbersWay, const char*&, const char*, char, char, std::size_t, std::int16_t*,
                                char*) {
  return 0;
}

std::size_t ReadShortNumbers(const char*&, const char*, char, char, std::size_t, std::int16_t*, char*) { return 0; }

#endif

}  // namespace zav
