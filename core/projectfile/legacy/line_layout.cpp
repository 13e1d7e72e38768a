/*
 * Implements the line readers that older project files share, where each file line holds exactly
 * one value and nothing names it. `Lines` wraps a `SetupReader` and takes one line per call. A
 * value that does not convert is counted through the reader, and its element keeps what it had.
 * The block readers walk a fixed order of lines into the `Model`, and that order must match the
 * file exactly. A combination whose area name is empty has no detail lines, so the area names must
 * be read before any per-combination block.
 */
#include "projectfile/legacy/line_layout.h"

#include <array>

#include "model/conversions.h"
#include "platform/encoding.h"
#include "platform/message_log.h"
#include "projectfile/file_support.h"
#include "projectfile/functions_field_order.h"
#include "projectfile/number_texts.h"

namespace zav::legacy {

namespace {
using Index = std::size_t;
// Link cells accept only 0 up to the int16 maximum, so a negative line such as "-3" fails and
// leaves its cell unwritten.
constexpr std::int16_t kMaxLinkCell = INT16_MAX;
}  // namespace

void Lines::block(int n) { r_.setHeading("Block " + Dec(n)); }

// At the end of the file the table is left alone. An empty line writes 0, because `v` starts at 0.
// A line that does not convert returns before `set`, so nothing is written.
void Lines::cell(LinkTable& table, int event, int target, int plane) {
  const std::string_view s = line();
  if (s.data() == nullptr) return;
  std::int16_t v = 0;
  if (!s.empty() && !r_.toInt16(s, v, 0, kMaxLinkCell)) return;
  table.set(event, target, plane, v);
}

void Lines::ledSource(std::int16_t& t) {
  const std::string_view s = line();
  if (s.data() == nullptr) return;
  // The range check keeps codes in 0..kMaxLedFeedbackCode, and a failed conversion leaves `t` as
  // it was.
  if (s.empty()) t = kLedAlwaysOff;
  else r_.toInt16(s, t, 0, kMaxLedFeedbackCode);
}

// The member-pointer lists fix the line order: all texts first, then all numbers, each stored at
// index `w` of its table. A missing text line is passed over, but the numbers still take one
// failing read each.
void readWeatherFunction(Model& m, Lines& in, Index w) {
  FunctionsData& f = m.functions;
  for (auto mem : fields::kWeatherTexts) {
    const std::string_view s = in.line();
    if (s.data() == nullptr) continue;
    // Only the upper wind threshold is converted with the project's speed scale; every other text
    // is stored as read.
    if (mem == &FunctionsData::weatherWindUpper) ReadWindThreshold(s, m.project.weatherSpeedScale, (f.*mem)[w], in.reader());
    else (f.*mem)[w] = s;
  }
  for (auto mem : fields::kWeatherNumbers) in.int16((f.*mem)[w]);
}

// Each combination in use takes 3 + 3·slots + 2·keys lines. With 16 positions and 128 keys that is
// 3 + 48 + 256 = 307. The `misfit` setting only matters for a slot whose address and count do not
// fit together.
void readCombinationDetails(InputsData& in, Lines& l, SlotMisfit misfit) {
  // A notice in the main window's log for a slot value that could not be kept.
  auto noteLeftOut = [&](int c, int s, std::string_view what, std::string_view value) {
    // The notice is written only when the reader has a log; without one, the misfit is handled in
    // the same way but silently.
    if (MessageLog* log = l.reader().log())
      log->append(ansi("Datei öffnen: Kombination ") + Dec(c) + " (\"" +
                  TextForMessage(in.combinationArea[ix(c)], 40) + " // " +
                  TextForMessage(in.combinationRoom[ix(c)], 40) + "\"), Position " + Dec(s) + ": " +
                  std::string(what) + " \"" + TextForMessage(value, 20) +
                  ansi("\" passt nicht in die Tabellen und wurde nicht übernommen."));
  };
  for (int c = 0; c < kCombinations; ++c) {
    // An unused combination has no lines in the file, so skipping it keeps every later read
    // aligned.
    if (!used(in, c)) continue;
    if (l.passOverAfterEnd(3 + 3 * kSlotsPerCombination + 2 * kKeysPerCombination)) continue;
    l.int16(in.combinationUsed[ix(c)]);
    l.text(in.combinationRoom[ix(c)]);
    l.int16(in.combinationLayout[ix(c)], 0, kNoFrameLayout);
    for (int s = 0; s < kSlotsPerCombination; ++s) {
      const Index slot = slotOf(c, s);
      l.int16(in.slotDeviceType[slot], 1, kMaxSlotDeviceType);
      std::string_view a, n;
      // The address is copied into its own string before the count line is read, so `address`
      // keeps the address text while `n` views the next line.
      const bool haveAddress = l.raw(a);
      std::string address(a);
      const bool haveCount = l.raw(n);
      // Both lines have already been taken at this point, so a missing one leaves the slot
      // unchanged without shifting later reads.
      if (!haveAddress || !haveCount) continue;
      // Address and count decide event and key indices: a placed device must stay inside both tables.
      if (!address.empty() && !PlacedSlotAddress(address, n, s)) {
        // With this setting the slot is counted as one failure, and its address and count both
        // keep their old values.
        if (misfit == SlotMisfit::PassOverBoth) {
          l.reader().fail();
          continue;
        }
        // The value that does not fit is left out with a notice naming its place; the other is kept (a bus
        // address stays when its count runs past the tables, a count stays beside an address that is none).
        // An address needs a count beside it that fits: it keeps "0", which claims no key records, so that
        // the project saves into a file that opens again.
        const bool addressFits = ParseWholeNumber(address, 0, kInputAddresses - 1).has_value();
        // The notice names the count when the address fits, and the address otherwise.
        noteLeftOut(c, s, addressFits ? "Adressanzahl" : "Adresse", addressFits ? n : std::string_view(address));
        if (addressFits) {
          in.slotAddress[slot] = std::move(address);
          in.slotAddressCount[slot] = "0";
        } else {
          in.slotAddressCount[slot].assign(n);
        }
        continue;
      }
      in.slotAddress[slot] = std::move(address);
      in.slotAddressCount[slot].assign(n);
    }
    for (int k = 0; k < kKeysPerCombination; ++k) {
      l.text(in.keyText[keyOf(c, k)]);
      l.int16(in.keyLedSource[keyOf(c, k)], 0, kMaxLedFeedbackCode);
    }
  }
}

// Each position of a combination in use takes 8 lines: three texts, the receiver, the layout, the
// lux threshold and two reserve numbers. The receiver table follows for all receivers, whether or
// not any combination is in use.
void readRadioBlocks(InputsData& in, Lines& l) {
  constexpr int kLinesPerSlot = 8;
  for (int c = 0; c < kCombinations; ++c) {
    if (!used(in, c) || l.passOverAfterEnd(kLinesPerSlot * kSlotsPerCombination)) continue;
    for (int s = 0; s < kSlotsPerCombination; ++s) {
      const Index slot = slotOf(c, s);
      l.text(in.slotRadioId[slot]);
      l.text(in.slotRadioKey[slot]);
      l.text(in.slotRadioReserveText[slot]);
      // A receiver number picks a receiver record: 0..15, or 255 for none.
      std::int16_t receiver = -1;
      // The range 0..kNoRadioReceiver still admits numbers that are no receiver. Taking 16
      // receivers and 255 for none, "20" passes the range but is counted as a failure below. A
      // failed read leaves `receiver` at -1, and the slot keeps its old value.
      l.int16(receiver, 0, kNoRadioReceiver);
      if (receiver >= 0) {
        if (receiver < kRadioReceivers || receiver == kNoRadioReceiver) in.slotRadioReceiver[slot] = receiver;
        else l.reader().fail();
      }
      l.int16(in.slotRadioLayout[slot], 0, kMaxRadioLayout);
      l.int16(in.slotLuxThreshold[slot]);
      l.int16(in.slotRadioReserve1[slot]);
      l.int16(in.slotRadioReserve2[slot]);
    }
  }
  for (Index n = 0; n < kRadioReceivers; ++n) {
    l.byte(in.radioReceiverActive[n]);
    l.byte(in.radioReceiverChanged[n]);
    l.text(in.radioReceiverLocation[n]);
  }
  l.steps(10);
}

void readAppParameters(InputsData& in, Lines& l) {
  l.text(in.installationTitle);
  for (auto& t : in.webAppReserve) l.text(t);
  std::string_view props;
  const bool haveProps = l.raw(props);
  SetupReader& r = l.reader();
  ListLine values;
  // All records share one list line. `at` runs on across records, so with two fields a record,
  // record 3 reads values 6 and 7. Without the line nothing is read, but each record still gets
  // its progress step.
  splitListLine(haveProps ? props : std::string_view{}, values);
  std::size_t at = 0;
  for (auto& record : in.appKeyPropertyRecord) {
    if (haveProps)
      for (auto& field : record) r.listText(values, at++, field);
    l.steps(1);
  }
}

void readKeyLedInversion(InputsData& in, Lines& l) {
  for (int c = 0; c < kCombinations; ++c) {
    if (!used(in, c) || l.passOverAfterEnd(kKeysPerCombination)) continue;
    for (int k = 0; k < kKeysPerCombination; ++k) l.int16(in.keyLedInverse[keyOf(c, k)]);
  }
}

void readLedBrightnessAndBlinking(InputsData& in, Lines& l) {
  for (int c = 0; c < kCombinations; ++c) {
    if (!used(in, c)) continue;
    // With 128 keys and 16 positions this is 4·128 + 2·16 = 544 lines per combination in use.
    if (l.passOverAfterEnd(4 * kKeysPerCombination + 2 * kSlotsPerCombination)) continue;
    for (int k = 0; k < kKeysPerCombination; ++k) {
      l.int16(in.keyLedBrightnessOn[keyOf(c, k)]);
      l.int16(in.keyLedBrightnessOff[keyOf(c, k)]);
      l.int16(in.keyLedBlinkOn[keyOf(c, k)]);
      l.int16(in.keyLedBlinkOff[keyOf(c, k)]);
    }
    for (int s = 0; s < kSlotsPerCombination; ++s) {
      l.int16(in.slotBlinkOnTime[slotOf(c, s)]);
      l.int16(in.slotBlinkOffTime[slotOf(c, s)]);
    }
  }
}

void readClockAstroSettings(FunctionsData& f, Lines& l) {
  // Nine lines per entry are checked at once. The numbers of every entry come before the first
  // text of any entry.
  if (l.passOverAfterEnd(9 * kClockEntries)) return;
  for (Index e = 0; e < kClockEntries; ++e) {
    l.int16(f.clockAstroMode[e]);
    l.int16(f.clockOffsetKind[e]);
    l.int16(f.clockEarlyLimitAction[e]);
    l.int16(f.clockLateLimitAction[e]);
  }
  for (Index e = 0; e < kClockEntries; ++e) {
    l.text(f.clockOffsetText[e]);
    l.text(f.clockEarlyLimitText[e]);
    l.text(f.clockLateLimitText[e]);
    l.text(f.clockRandomEarlierText[e]);
    l.text(f.clockRandomLaterText[e]);
  }
}

void readClockFlagsAndBlindTiming(ProjectGlobals& p, Lines& l) {
  l.flag(p.legacyManualSelectionFlag);
  l.flag(p.legacyMidnightFlag);
  l.flag(p.legacyRestartFlag);
  // An empty line gives the default shown (run time 120, tilt up and down 110, pause 300, at most
  // 6 tilts); any other line converts at the field's width.
  l.numberOr<std::int32_t>(p.blindRunTime, 120);
  l.numberOr<std::int16_t>(p.blindTiltUpTime, 110);
  l.numberOr<std::int16_t>(p.blindTiltDownTime, 110);
  l.numberOr<std::int16_t>(p.blindTiltPause, 300);
  l.numberOr<std::int16_t>(p.blindMaxTilts, 6);
}

void deriveLowerThresholds(FunctionsData& f) {
  using FD = FunctionsData;
  struct Pair {
    TextTable<kWeatherFunctions> FD::*upper;
    TextTable<kWeatherFunctions> FD::*lower;
    int limit;
  };
  // Each pair names an upper table, its lower table and the smallest upper value that gets a lower
  // one.
  static constexpr std::array<Pair, 6> kPairs = {{
      {&FD::weatherSunEastUpper, &FD::weatherSunEastLower, 1},
      {&FD::weatherSunSouthUpper, &FD::weatherSunSouthLower, 1},
      {&FD::weatherSunWestUpper, &FD::weatherSunWestLower, 1},
      {&FD::weatherTwilightUpper, &FD::weatherTwilightLower, 1},
      {&FD::weatherOutsideTempUpper, &FD::weatherOutsideTempLower, -19},
      {&FD::weatherWindUpper, &FD::weatherWindLower, 1},
  }};
  for (Index w = 0; w < kWeatherFunctions; ++w) {
    for (const Pair& p : kPairs) {
      const auto upper = ToInt16((f.*p.upper)[w]);
      // The lower value is written only when the upper text is a 16-bit number at or above the
      // limit. For example, "25" gives "24", and an outside temperature of "-19" gives "-20". An
      // outside temperature of "-20", a sun value of "0", or a text that is no number leaves the
      // lower value as it was.
      if (upper && *upper >= p.limit) (f.*p.lower)[w] = Dec(*upper - 1);
    }
  }
}

}  // namespace zav::legacy
