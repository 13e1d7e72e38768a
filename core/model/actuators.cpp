/*
 * Fills, resets and converts the actuator tables held in Model::actuators. Two member-pointer
 * tables give the Motor-G2 fields and the audio-slot fields a number, so field() and
 * upnpSlotField() let the reset loops walk every field by index. ActuatorsNewProjectStep is driven
 * step by step. Step 1 fills the two coded lists, and steps 6, 7 and 41 later copy entries out of
 * them. The helpers that parse lock sources and durations share digitsOnly, which keeps every
 * number they read short enough to add up in 64 bits.
 */
#include "model/actuators.h"

#include <algorithm>
#include <limits>

#include "model/conversions.h"
#include "model/model.h"
#include "model/record_range.h"
#include "platform/encoding.h"

namespace zav {

namespace {

using Tables = MotorParameterTables;

// Index i is field i, so this order must match the field numbers in the header. field() reads this
// array unchecked, so f must be in 0..kFields-1.
constexpr Tables::Table Tables::*kMotorFields[Tables::kFields] = {
    &Tables::driveType,          &Tables::runTime,           &Tables::tiltTime,         &Tables::stepCount,
    &Tables::stepTimeUp,         &Tables::stepTimeDown,      &Tables::stepPause,        &Tables::reversePause,
    &Tables::responseTimeUp,     &Tables::responseTimeDown,  &Tables::awningTension,    &Tables::softEndPosition,
    &Tables::lowerLimitPosition, &Tables::softEndSource,     &Tables::lowerLimitSource, &Tables::cleaningLockSource,
    &Tables::lockoutSource,      &Tables::weatherLockSource, &Tables::keyFunction,      &Tables::cleaningLockMode,
    &Tables::weatherLockMode,    &Tables::reserve1,          &Tables::reserve2,
};

// Defaults of fields 1..22 (field 0 comes from DriveTypeList).
constexpr const char* kMotorDefaults[Tables::kFields] = {
    nullptr,      "02m00s.000", "00m02s.000", "6",    "00m00s.300", "00m00s.300", "00m00s.300", "00m00s.500",
    "00m00s.100", "00m00s.100", "00m02s.000", "0",    "1000",       "00",         "00",         "00",
    "00",         "00",         "0",          "0",    "0",          "0",          "0",
};

using Slots = ActuatorsData::Texts<ActuatorsData::kAudioSlots>;
// Holds slot fields 1..30 at indices 0..29, which is why upnpSlotField subtracts one. The five
// reserves are not in this table and are cleared separately.
constexpr Slots ActuatorsData::*kSlotFields[ActuatorsData::kAudioSlotFields] = {
    &ActuatorsData::upnpSlotLocation,           &ActuatorsData::upnpSlotVolumeStep,
    &ActuatorsData::upnpSlotHost,               &ActuatorsData::upnpSlotUrn,
    &ActuatorsData::upnpSlotUuid,               &ActuatorsData::upnpSlotFriendlyName,
    &ActuatorsData::upnpSlotManufacturer,       &ActuatorsData::upnpSlotManufacturerUrl,
    &ActuatorsData::upnpSlotModelName,          &ActuatorsData::upnpSlotModelNumber,
    &ActuatorsData::upnpSlotModelDescription,   &ActuatorsData::upnpSlotModelUrl,
    &ActuatorsData::upnpSlotSerialNumber,       &ActuatorsData::upnpSlotLocationName,
    &ActuatorsData::upnpSlotIconUrl,            &ActuatorsData::upnpSlotControllable,
    &ActuatorsData::upnpSlotHasFavorite,        &ActuatorsData::upnpSlotHasFavoriteNext,
    &ActuatorsData::upnpSlotHasFavoritePrevious, &ActuatorsData::upnpSlotHasPause,
    &ActuatorsData::upnpSlotHasPlay,            &ActuatorsData::upnpSlotHasPlayToggle,
    &ActuatorsData::upnpSlotHasStop,            &ActuatorsData::upnpSlotHasTrackNext,
    &ActuatorsData::upnpSlotHasTrackPrevious,   &ActuatorsData::upnpSlotHasMute,
    &ActuatorsData::upnpSlotHasMuteToggle,      &ActuatorsData::upnpSlotHasVolume,
    &ActuatorsData::upnpSlotHasVolumeUp,        &ActuatorsData::upnpSlotHasVolumeDown,
};

// Stores each entry at the index given by its own two-digit code, so "20Dim 4 x 300 VA" lands at
// 20.
void fillTechnologyList(ActuatorsData& a) {
  static const char* const kEntries[] = {
      "00Switch 8",
      "01Motor 4 x 230 VAC",
      "02Motor 4 x 24 VDC",
      "03In 8 / Out 8",
      "04Virtuell",
      "05Motor 4 x 230 VAC G2",
      "06Motor 4 x 24 VDC G2",
      "07Switch 8 G2",
      "20Dim 4 x 300 VA",
      "21Dim 4 x 600 VA",
      "22Dim 4 x DALI Broadcast",
      "23Dim 4 x DALI Gateway",
      "24Dim 4 x 1-10 Volt",
      "25Dim 4 x PWM",
      "26Dimmer 0917.2 (alt)",
      "40Schaltaktor DEZ S/S",
      "41Schaltaktor DEZ M/M",
      "42Schaltaktor DEZ S/M",
  };
  // Clearing first leaves every code without an entry (08..19, 27..39, 43..49) as the empty text,
  // even on a repeated call.
  a.technologyList.fill(std::string());
  // Every entry starts with two digits, so the code is 0..42 and stays inside the 50 entries.
  for (const char* e : kEntries) a.technologyList[static_cast<std::size_t>(CodedListCode(e))] = e;
}

// Entries are stored by position, and position equals their code 00..11. Unlike the technology
// list, each passes through ansi().
void fillDriveTypeList(ActuatorsData& a) {
  static const char* const kEntries[ActuatorsData::kDriveTypes] = {
      "00Lamellenstore 90°/0°", "01Lamellenstore 45°/0°", "02Rolladen",      "03Markise waagrecht",
      "04Markise senkrecht",    "05Leinwand",             "06Fenster",       "07Kuppel",
      "08Lüftungsklappe",       "09Tor/Schiebetür",       "10Fensterladen",  "11Poolabdeckung",
  };
  for (std::size_t i = 0; i < ActuatorsData::kDriveTypes; ++i) a.driveTypeList[i] = ansi(kEntries[i]);
}

// A range that RecordRangeInTable refuses changes nothing. The whole range takes a fill per field,
// any other range is done record by record, and both give the same contents.
void setMotorDefaults(MotorParameterTables& t, const std::string& driveType0, int first, int last) {
  if (!RecordRangeInTable(first, last, static_cast<int>(MotorParameterTables::kOutputs))) return;
  if (first == 0 && last == static_cast<int>(MotorParameterTables::kOutputs) - 1) {
    // The whole family (the new-project reset): one pass per field.
    t.driveType.fill(driveType0);
    // Starts at 1 because kMotorDefaults[0] is nullptr; field 0 takes the drive-type entry
    // instead.
    for (int f = 1; f < MotorParameterTables::kFields; ++f) t.field(f).fill(kMotorDefaults[f]);
    return;
  }
  // Inclusive range: first 8, last 11 resets the four motor outputs of module o01.
  for (auto n = static_cast<std::size_t>(first); n <= static_cast<std::size_t>(last); ++n) {
    t.driveType[n] = driveType0;
    for (int f = 1; f < MotorParameterTables::kFields; ++f) t.field(f)[n] = kMotorDefaults[f];
  }
}

// Digits only, at least one, at most nine (so that the sum of the parts stays within 64 bits).
std::optional<std::int64_t> digitsOnly(std::string_view t) {
  // Nine digits at most keeps 999999999 * 60000 (about 6e13) inside int64. An empty part is
  // refused, so "m5s.0" fails.
  if (t.empty() || t.size() > 9) return std::nullopt;
  std::int64_t v = 0;
  for (char c : t) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return v;
}

}  // namespace

// Resolves the member pointer for field f against this object.
MotorParameterTables::Table& MotorParameterTables::field(int f) { return this->*kMotorFields[f]; }
const MotorParameterTables::Table& MotorParameterTables::field(int f) const { return this->*kMotorFields[f]; }

// Field numbers are 1-based: field 2 gives upnpSlotVolumeStep, field 30 upnpSlotHasVolumeDown.
Slots& ActuatorsData::upnpSlotField(int field) { return this->*kSlotFields[field - 1]; }
const Slots& ActuatorsData::upnpSlotField(int field) const { return this->*kSlotFields[field - 1]; }

// "07Switch 8 G2" gives 7, while "7" (too short) and "x1" (not digits) give -1.
int CodedListCode(std::string_view entry) {
  if (entry.size() < 2) return -1;
  const char a = entry[0];
  const char b = entry[1];
  if (a < '0' || a > '9' || b < '0' || b > '9') return -1;
  return (a - '0') * 10 + (b - '0');
}

std::string SwitchModuleLabel(int module) { return "o" + PadTwoDigits(module); }
// Eight outputs per module: output 43 is module 43/8 = 5, channel 43%8 = 3, so "o05-3". The dimmer
// and DEZ labels split the same way by 4 and 2.
std::string SwitchOutputLabel(int output) { return SwitchModuleLabel(output / 8) + "-" + Dec(output % 8); }
std::string DimmerModuleLabel(int module) { return "d" + PadTwoDigits(module); }
std::string DimmerChannelLabel(int channel) { return DimmerModuleLabel(channel / 4) + "-" + Dec(channel % 4); }
std::string DezActuatorLabel(int address) { return "i" + PadThreeDigits(address); }
std::string DezOutputLabel(int output) { return DezActuatorLabel(output / 2) + "-" + Dec(output % 2); }
std::string AudioSlotLabel(int slot) { return "A" + PadTwoDigits(slot); }

// Touches only these four tables, so names, colours, tags, restart level and operating mode keep
// their values.
void SetDimmerChannelDefaults(Model& m, int first, int last) {
  auto& a = m.actuators;
  if (!RecordRangeInTable(first, last, static_cast<int>(ActuatorsData::kDimmerChannels))) return;
  for (auto c = static_cast<std::size_t>(first); c <= static_cast<std::size_t>(last); ++c) {
    a.dimmerCurveSetting[c] = "0";
    a.dimmerLowerLimit[c] = "2";
    a.dimmerUpperLimit[c] = "100";
    a.dimmerManualSpeed[c] = "1";
  }
}

// driveTypeList[0] is read at call time, so before step 1 has filled the list, field 0 gets the
// empty text.
void SetMotorG2DefaultsREG(Model& m, int first, int last) {
  setMotorDefaults(m.actuators.regMotorParameters, m.actuators.driveTypeList[0], first, last);
}

void SetMotorG2DefaultsDEZ(Model& m, int first, int last) {
  setMotorDefaults(m.actuators.dezMotorParameters, m.actuators.driveTypeList[0], first, last);
}

// Copies all 23 fields, drive type included, before resetting `from`. The reverse order would copy
// defaults. The from == to guard stops the reset from wiping the only copy.
void MoveMotorG2ParamsDEZ(Model& m, int from, int to) {
  constexpr int n = static_cast<int>(MotorParameterTables::kOutputs);
  if (from == to || from < 0 || from >= n || to < 0 || to >= n) return;
  auto& t = m.actuators.dezMotorParameters;
  for (int f = 0; f < MotorParameterTables::kFields; ++f)
    t.field(f)[static_cast<std::size_t>(to)] = t.field(f)[static_cast<std::size_t>(from)];
  SetMotorG2DefaultsDEZ(m, from, from);
}

// Out-of-range slots are ignored. The upnpFound* tables are never touched here.
void ResetAudioSlot(Model& m, int slot) {
  if (slot < 0 || slot >= static_cast<int>(ActuatorsData::kAudioSlots)) return;
  auto& a = m.actuators;
  const auto s = static_cast<std::size_t>(slot);
  // Clears field 2 too, so the volume step must be set after this loop.
  for (int f = 1; f <= ActuatorsData::kAudioSlotFields; ++f) a.upnpSlotField(f)[s].clear();
  a.upnpSlotVolumeStep[s] = "5";
  for (auto* r : {&a.upnpSlotReserve1, &a.upnpSlotReserve2, &a.upnpSlotReserve3, &a.upnpSlotReserve4,
                  &a.upnpSlotReserve5})
    (*r)[s].clear();
}

// Code 14, position 250 gives `command="autoPosition" relativePosition="250" relativeTilt="-1" `
// with a trailing blank. Codes 15 and 16 end without the blank, and the unused argument stays
// "-1".
std::string BuildLiveMotorCommandAttrs(int code, int position, int tilt) {
  const char* command = nullptr;
  std::string pos = "-1";
  std::string tlt = "-1";
  bool trailingBlank = true;
  switch (code) {
    case 11: command = "halt"; break;
    case 12: command = "autoPositionAndTilt"; pos = "0"; tlt = "1000"; break;
    case 13: command = "autoPositionAndTilt"; pos = "1000"; tlt = "0"; break;
    case 14: command = "autoPosition"; pos = Dec(position); break;
    case 15: command = "autoTilt"; tlt = Dec(tilt); trailingBlank = false; break;
    case 16: command = "autoPositionAndTilt"; pos = Dec(position); tlt = Dec(tilt); trailingBlank = false; break;
    default: return {};
  }
  std::string s = "command=\"";
  s += command;
  s += "\" relativePosition=\"" + pos + "\" relativeTilt=\"" + tlt + "\"";
  if (trailingBlank) s += ' ';
  return s;
}

// "1834" gives enabled source 834, while "0700" falls in the gap 640..833 and gives nothing. A
// first character other than 0/1, or more than nine digits after it, also gives nothing.
std::optional<LockSource> ParseLockSource(std::string_view text) {
  if (text.size() < 2 || (text[0] != '0' && text[0] != '1')) return std::nullopt;
  const auto n = digitsOnly(text.substr(1));
  if (!n) return std::nullopt;
  // 1345 is 834 + 511, the last DezOutputNumber.
  const bool known = *n <= 639 || (*n >= 834 && *n <= 1345);
  if (!known) return std::nullopt;
  return LockSource{text[0] == '1', static_cast<int>(*n)};
}

// Writes the enable digit directly before the decimal number, so (true, 12) gives "112", which
// ParseLockSource reads back the same.
std::string FormatLockSource(bool enabled, int source) { return (enabled ? "1" : "0") + Dec(source); }

// 125300 ms: 125300/60000 = 2 minutes, 5300/1000 = 5 seconds, 300 ms, giving "02m05s.300".
std::string FormatDurationMs(std::int32_t ms) {
  const int n = std::max<std::int32_t>(ms, 0);
  return PadTwoDigits(n / 60000) + "m" + PadTwoDigits((n % 60000) / 1000) + "s." + PadThreeDigits(n % 1000);
}

// "02m00s.000" has m at 0+2, s at 5 and the dot at 6, giving 2, 0 and 0, a total of 120000. Text
// between the s and the dot is skipped unread.
std::optional<std::int32_t> ParseDurationMs(std::string_view text) {
  if (text.empty()) return 1000;
  const auto m = text.find_first_of("mM");
  const auto s = text.find_first_of("sS");
  const auto dot = text.find('.');
  if (m == std::string_view::npos || s == std::string_view::npos || dot == std::string_view::npos || s < m ||
      dot < s)
    return std::nullopt;
  const auto minutes = digitsOnly(text.substr(0, m));
  const auto seconds = digitsOnly(text.substr(m + 1, s - m - 1));
  // Takes at most three characters after the dot and ignores the rest, so ".5" counts as 5 ms, not
  // 500.
  const auto millis = digitsOnly(text.substr(dot + 1, 3));
  if (!minutes || !seconds || !millis) return std::nullopt;
  // Each part is below 1e9, so even the largest sum fits int64 before the 32-bit check.
  const std::int64_t total = *minutes * 60000 + *seconds * 1000 + *millis;
  if (total > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  return static_cast<std::int32_t>(total);
}

// Step numbers without a case do nothing. Step 1 must run before 6, 7 and 41, because those copy
// entries 0, 20 and 40 of the coded lists.
void ActuatorsNewProjectStep(Model& m, int step) {
  auto& a = m.actuators;
  switch (step) {
    case 1:
      fillTechnologyList(a);
      fillDriveTypeList(a);
      break;
    case 6:
      SetMotorG2DefaultsREG(m, 0, static_cast<int>(ActuatorsData::kSwitchOutputs) - 1);
      SetMotorG2DefaultsDEZ(m, 0, static_cast<int>(ActuatorsData::kDezOutputs) - 1);
      break;
    case 7:
      a.switchModuleSite.fill(std::string());
      a.switchModuleTechnology.fill(a.technologyList[0]);
      a.dimmerModuleSite.fill(std::string());
      a.dimmerModuleTechnology.fill(a.technologyList[20]);
      SetDimmerChannelDefaults(m, 0, static_cast<int>(ActuatorsData::kDimmerChannels) - 1);
      break;
    case 17:
      a.switchOutputText.fill(std::string());
      // After clearing, outputs 328..359 get the 32 flag texts numbered 0..31.
      for (int w = 0; w < 32; ++w) a.switchOutputText[static_cast<std::size_t>(328 + w)] = "Flag Wetterfunktion " + Dec(w);
      break;
    case 19:
      a.switchRestartState.fill(0);
      a.legacySwitchValue.fill(0);
      a.dimmerOutputText.fill(std::string());
      break;
    case 22:
      a.dimmerOperatingMode.fill(0);
      break;
    case 26:
      a.dimmerRestartState.fill(0);
      break;
    case 34:
      // Each slot goes through ResetAudioSlot, so the volume step becomes "5" everywhere.
      for (int s = 0; s < static_cast<int>(ActuatorsData::kAudioSlots); ++s) ResetAudioSlot(m, s);
      break;
    case 37:
      // Outputs of every family get the same background colour and the tag "-".
      a.switchOutputColour.fill(kColourWindowBackground);
      a.switchOutputTag.fill("-");
      a.dimmerOutputColour.fill(kColourWindowBackground);
      a.dimmerOutputTag.fill("-");
      break;
    case 41:
      a.dezActuatorSite.fill(std::string());
      a.dezActuatorTechnology.fill(a.technologyList[40]);
      a.dezOutputText.fill(std::string());
      a.dezRestartState.fill(0);
      a.dezOutputColour.fill(kColourWindowBackground);
      a.dezOutputTag.fill("-");
      a.dezRelayDriveEco.fill("0");
      break;
    default:
      break;
  }
}

}  // namespace zav
