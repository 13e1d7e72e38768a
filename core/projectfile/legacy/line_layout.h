#pragma once
// Reading helpers shared by the readers of older file generations, whose files hold one value a line without
// headings, and the blocks those generations lay out alike. Every value that cannot be read is passed over
// through the SetupReader (skipping mode): its element keeps the value it had.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/model.h"
#include "projectfile/setup_reader.h"

namespace zav::legacy {

// A combination is in use, and has its detail lines in the file, when its area name is not empty.
inline bool used(const InputsData& in, int c) { return !in.combinationArea[ix(c)].empty(); }

// Single-line values. Each read takes one file line, whatever it holds; a value that does not convert leaves
// its element as it was.
class Lines {
 public:
  explicit Lines(SetupReader& r) : r_(r) {}

  void block(int n);
  void steps(int n) {
    for (int i = 0; i < n; ++i) r_.progressStep();
  }

  bool raw(std::string_view& s) { return r_.line(s); }
  // The next line; a view without data when the file has ended (a failing statement).
  std::string_view line() { return r_.line(); }
  // Once the file has ended every statement fails: true, with `n` statements passed over at once as each
  // would be, so that a long layout after the end of a short file is not walked statement by statement.
  bool passOverAfterEnd(int n) {
    if (!r_.ended()) return false;
    r_.failMany(n);
    return true;
  }
  void skip(int n) { r_.skipLines(n); }
  void text(std::string& t) { r_.text(t); }
  void text(TextRef t) { r_.text(t); }
  void int16(std::int16_t& t, std::int64_t lo = INT16_MIN, std::int64_t hi = INT16_MAX) { r_.int16(t, lo, hi); }
  void int32(std::int32_t& t) { r_.int32(t); }
  void byte(std::uint8_t& t) { r_.byte(t); }
  // An empty line stands for `empty`; any other line converts as a number of T's width.
  template <typename T>
  void numberOr(T& t, T empty) {
    const std::string_view s = line();
    if (s.data() == nullptr) return;
    if (s.empty()) {
      t = empty;
    } else if constexpr (sizeof(T) == 2) {
      r_.toInt16(s, t);
    } else {
      r_.toInt32(s, t);
    }
  }
  void int16Or0(std::int16_t& t) { numberOr<std::int16_t>(t, 0); }
  // 1 for the exact line "1", otherwise 0.
  void flag(std::int16_t& t) {
    if (const std::string_view s = line(); s.data() != nullptr) t = s == "1" ? 1 : 0;
  }
  // A link cell: an empty line is 0.
  void cell(LinkTable& table, int event, int target, int plane = 0);
  // An LED feedback source: an empty line is "LED always off".
  void ledSource(std::int16_t& t);

  SetupReader& reader() { return r_; }

 private:
  SetupReader& r_;
};

// The 29 lines of weather function w: 16 texts, then 13 numbers. The wind threshold is scaled by the
// factor of the file version; one that is no 16-bit number is passed over.
void readWeatherFunction(Model& m, Lines& l, std::size_t w);

// What the combination details do with a slot whose address and count do not fit the tables together: pass
// both over (counted), or keep the one that fits and name the place of the other in a notice.
enum class SlotMisfit { PassOverBoth, KeepWhatFits };

// The 307 lines of each combination in use (the area names are read before).
void readCombinationDetails(InputsData& in, Lines& l, SlotMisfit misfit);

// The eight radio lines of every position of the combinations in use, the three lines of each of the 16
// radio receivers, then a progress step of 10.
void readRadioBlocks(InputsData& in, Lines& l);

// The installation title, the nine web-app lines and the app properties of every input event on one value
// list line (a progress step for each event).
void readAppParameters(InputsData& in, Lines& l);

// Per combination in use: the LED inversion of its 128 keys.
void readKeyLedInversion(InputsData& in, Lines& l);
// Per combination in use: LED brightness and blinking of its 128 keys, then the blink times of its 16
// positions.
void readLedBrightnessAndBlinking(InputsData& in, Lines& l);

// Per clock entry the four astro numbers, then per clock entry the five astro time texts.
void readClockAstroSettings(FunctionsData& f, Lines& l);

// The three flags of the former clock set-up and the five values of the global blind timing.
void readClockFlagsAndBlindTiming(ProjectGlobals& p, Lines& l);

// The lower thresholds that files without them get: one below the upper threshold, where that reaches the
// limit (1, -19 for the outside temperature); the inside temperature gets none.
void deriveLowerThresholds(FunctionsData& f);

}  // namespace zav::legacy
