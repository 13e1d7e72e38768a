#pragma once
// The global timing of the older relay-pair blind modules (BlindTiming) as the window "Storenparameter"
// shows it.
#include <array>
#include <string>

namespace zav {

struct Model;

struct BlindSliderRange {
  int min, max, smallStep, largeStep, tick, standard;
};
extern const std::array<BlindSliderRange, 5> kBlindSliders;

// The value text of row 0..4 at slider value v ("2  Minuten, 0  Sekunden", "120  Millisekunden",
// "Kein Wippen"); any other row gives the empty text.
std::string FormatBlindParameter(int row, int v);

// The five globals in row order, and storing five slider values into them.
std::array<int, 5> ReadBlindTiming(const Model& m);
void StoreBlindTiming(Model& m, const std::array<int, 5>& values);

}  // namespace zav
