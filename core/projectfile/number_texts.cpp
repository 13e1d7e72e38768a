/*
 * Checks number texts before they reach the model: a wind threshold goes through
 * ScaledWindThreshold, and a thermostat decimal has its comma repaired and must pass
 * ParseWholeNumber within the 32-bit range.
 */
#include "projectfile/number_texts.h"

#include <cstdint>
#include <string>

#include "model/conversions.h"
#include "projectfile/decimal_comma.h"

namespace zav {

bool ReadWindThreshold(std::string_view value, float scale, TextRef target, SetupReader& r) {
  auto scaled = ScaledWindThreshold(value, scale);
  // On failure the target keeps its value, and the reader's fail() gives the result.
  if (!scaled) return r.fail();
  target = *scaled;
  return true;
}

bool ReadThermostatDecimal(std::string_view value, TextRef target, SetupReader& r) {
  std::string text(value);
  FixDecimalComma(text, r.log());
  if (!ParseWholeNumber(text, INT32_MIN, INT32_MAX)) return r.fail();
  // The repaired text is stored, not the parsed number, so its form stays as it was written.
  target = text;
  return true;
}

}  // namespace zav
