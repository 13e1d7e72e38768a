#pragma once
// Switch and dimmer modules, Motor-G2 parameter sets, decentral actuators, audio devices.
//
// Numbering (every table below keeps its full extent for the whole run):
//   SwitchOutputNumber  module*8 + channel, 0..511 (modules o00..o63; G2 motor k of module m is m*8 + k)
//   DimmerChannelNumber module*4 + channel, 0..127 (modules d00..d31)
//   DezOutputNumber     address*2 + output, 0..511 (actuators i000..i255 built into push-buttons)
//   AudioDeviceNumber   0..31 (slots A00..A31)
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/colours.h"
#include "model/text_table.h"

namespace zav {

struct Model;

// MotorParameterSet: the 23 texts of one G2 motor, each field a table over the 512 outputs of a family.
struct MotorParameterTables {
  static constexpr std::size_t kOutputs = 512;
  static constexpr int kFields = 23;
  using Table = TextTable<kOutputs>;

  Table driveType;           // 0  CodedListEntry of DriveTypeList
  Table runTime;             // 1  MotorTimeText "Laufzeit gesamt"
  Table tiltTime;            // 2  MotorTimeText "Lamellenverstellzeit"
  Table stepCount;           // 3  decimal "Anzahl Wippen"
  Table stepTimeUp;          // 4  MotorTimeText "Wippzeit auf"
  Table stepTimeDown;        // 5  MotorTimeText "Wippzeit ab"
  Table stepPause;           // 6  MotorTimeText "Wipppause"
  Table reversePause;        // 7  MotorTimeText "Umkehrpause"
  Table responseTimeUp;      // 8  MotorTimeText "Reaktionszeit Motor auf"
  Table responseTimeDown;    // 9  MotorTimeText "Reaktionszeit Motor ab"
  Table awningTension;       // 10 MotorTimeText "Tuchstraffung Markisen"
  Table softEndPosition;     // 11 per mille 0..1000 "Soft-Endposition oben"
  Table lowerLimitPosition;  // 12 per mille 0..1000 "Fahrwegbegrenzung"
  Table softEndSource;       // 13 LockSourceText: enable digit, then the source output number
  Table lowerLimitSource;    // 14 LockSourceText
  Table cleaningLockSource;  // 15 LockSourceText "Reinigungssperre"
  Table lockoutSource;       // 16 LockSourceText "Aussperrschutz"
  Table weatherLockSource;   // 17 LockSourceText "Wettersperre"
  Table keyFunction;         // 18 MotorKeyFunction list index
  Table cleaningLockMode;    // 19 CleaningLockMode list index
  Table weatherLockMode;     // 20 WeatherLockMode list index
  Table reserve1;            // 21 spare
  Table reserve2;            // 22 spare

  // Field 0..22 in field order.
  Table& field(int f);
  const Table& field(int f) const;

  bool operator==(const MotorParameterTables&) const = default;
};

struct ActuatorsData {
  static constexpr std::size_t kTechnologies = 50;   // TechnologyList 0..49
  static constexpr std::size_t kDriveTypes = 12;     // DriveTypeList 0..11
  static constexpr std::size_t kSwitchModules = 64;
  static constexpr std::size_t kSwitchOutputs = 512;
  static constexpr std::size_t kDimmerModules = 32;
  static constexpr std::size_t kDimmerChannels = 128;
  static constexpr std::size_t kDezActuators = 256;
  static constexpr std::size_t kDezOutputs = 512;
  static constexpr std::size_t kAudioSlots = 32;
  static constexpr std::size_t kFoundDevices = 32;
  static constexpr int kAudioSlotFields = 30;        // fields 1..30 of a slot as saved

  template <std::size_t N>
  using Texts = TextTable<N>;
  template <std::size_t N>
  using Int16s = std::array<std::int16_t, N>;
  template <std::size_t N>
  using Int32s = std::array<std::int32_t, N>;

  // Coded lists (index = code; indices without an entry hold the empty text).
  Texts<kTechnologies> technologyList;  // ActuatorTechnologyCode entries "00Switch 8" .. "42Schaltaktor DEZ S/M"
  Texts<kDriveTypes> driveTypeList;     // DriveTypeCode entries "00Lamellenstore 90°/0°" .. "11Poolabdeckung"

  // Switch and motor modules o00..o63.
  Texts<kSwitchModules> switchModuleSite;
  Texts<kSwitchModules> switchModuleTechnology;  // CodedListEntry of codes 00..07
  // Their outputs, by SwitchOutputNumber.
  Texts<kSwitchOutputs> switchOutputText;
  Int32s<kSwitchOutputs> switchOutputColour{};
  Texts<kSwitchOutputs> switchOutputTag;
  Int16s<kSwitchOutputs> switchRestartState{};  // 0 off, 1 on, 2 as before
  Int16s<kSwitchOutputs> legacySwitchValue{};   // filled by readers of the previous generation only

  // Dimmer modules d00..d31.
  Texts<kDimmerModules> dimmerModuleSite;
  Texts<kDimmerModules> dimmerModuleTechnology;  // CodedListEntry of codes 20..26
  // Their channels, by DimmerChannelNumber.
  Texts<kDimmerChannels> dimmerOutputText;
  Int32s<kDimmerChannels> dimmerOutputColour{};
  Texts<kDimmerChannels> dimmerOutputTag;
  Int16s<kDimmerChannels> dimmerRestartState{};   // 0 off, 1 as before, 2..100 percent
  Int16s<kDimmerChannels> dimmerOperatingMode{};  // index into the mode list of the module's technology
  Texts<kDimmerChannels> dimmerCurveSetting;      // "0" Normal, "1" Linear
  Texts<kDimmerChannels> dimmerLowerLimit;
  Texts<kDimmerChannels> dimmerUpperLimit;
  Texts<kDimmerChannels> dimmerManualSpeed;

  // Motor-G2 parameter sets: REG by SwitchOutputNumber (entries m*8+4..m*8+7 belong to no motor and are never
  // saved), DEZ by DezOutputNumber.
  MotorParameterTables regMotorParameters;
  MotorParameterTables dezMotorParameters;

  // Decentral actuators by address 0..255.
  Texts<kDezActuators> dezActuatorSite;
  Texts<kDezActuators> dezActuatorTechnology;  // CodedListEntry of codes 40..42
  // Their outputs, by DezOutputNumber.
  Texts<kDezOutputs> dezOutputText;  // "" = output not used
  Int32s<kDezOutputs> dezOutputColour{};
  Texts<kDezOutputs> dezOutputTag;
  Texts<kDezOutputs> dezRelayDriveEco;  // "0" off, "1" on
  Int16s<kDezOutputs> dezRestartState{};

  // Audio slots A00..A31, by AudioDeviceNumber (fields 3..30 are a copy of the bound found device).
  Texts<kAudioSlots> upnpSlotLocation;    // 1
  Texts<kAudioSlots> upnpSlotVolumeStep;  // 2
  Texts<kAudioSlots> upnpSlotHost;        // 3
  Texts<kAudioSlots> upnpSlotUrn;
  Texts<kAudioSlots> upnpSlotUuid;  // "" = no device bound
  Texts<kAudioSlots> upnpSlotFriendlyName;
  Texts<kAudioSlots> upnpSlotManufacturer;
  Texts<kAudioSlots> upnpSlotManufacturerUrl;
  Texts<kAudioSlots> upnpSlotModelName;
  Texts<kAudioSlots> upnpSlotModelNumber;
  Texts<kAudioSlots> upnpSlotModelDescription;
  Texts<kAudioSlots> upnpSlotModelUrl;
  Texts<kAudioSlots> upnpSlotSerialNumber;
  Texts<kAudioSlots> upnpSlotLocationName;
  Texts<kAudioSlots> upnpSlotIconUrl;
  Texts<kAudioSlots> upnpSlotControllable;  // 16
  Texts<kAudioSlots> upnpSlotHasFavorite;   // 17
  Texts<kAudioSlots> upnpSlotHasFavoriteNext;
  Texts<kAudioSlots> upnpSlotHasFavoritePrevious;
  Texts<kAudioSlots> upnpSlotHasPause;
  Texts<kAudioSlots> upnpSlotHasPlay;
  Texts<kAudioSlots> upnpSlotHasPlayToggle;
  Texts<kAudioSlots> upnpSlotHasStop;
  Texts<kAudioSlots> upnpSlotHasTrackNext;
  Texts<kAudioSlots> upnpSlotHasTrackPrevious;
  Texts<kAudioSlots> upnpSlotHasMute;
  Texts<kAudioSlots> upnpSlotHasMuteToggle;
  Texts<kAudioSlots> upnpSlotHasVolume;
  Texts<kAudioSlots> upnpSlotHasVolumeUp;    // 29: the slot keeps VolumeUp before VolumeDown
  Texts<kAudioSlots> upnpSlotHasVolumeDown;  // 30
  Texts<kAudioSlots> upnpSlotReserve1;
  Texts<kAudioSlots> upnpSlotReserve2;
  Texts<kAudioSlots> upnpSlotReserve3;
  Texts<kAudioSlots> upnpSlotReserve4;
  Texts<kAudioSlots> upnpSlotReserve5;

  // Slot fields 1..30 in saved order.
  Texts<kAudioSlots>& upnpSlotField(int field);
  const Texts<kAudioSlots>& upnpSlotField(int field) const;

  // Devices of the master's last answer to the device query, in its order; neither saved nor reset.
  Texts<kFoundDevices> upnpFoundHost;
  Texts<kFoundDevices> upnpFoundUrn;
  Texts<kFoundDevices> upnpFoundUuid;
  Texts<kFoundDevices> upnpFoundFriendlyName;
  Texts<kFoundDevices> upnpFoundManufacturer;
  Texts<kFoundDevices> upnpFoundManufacturerUrl;
  Texts<kFoundDevices> upnpFoundModelName;
  Texts<kFoundDevices> upnpFoundModelNumber;
  Texts<kFoundDevices> upnpFoundModelDescription;
  Texts<kFoundDevices> upnpFoundModelUrl;
  Texts<kFoundDevices> upnpFoundSerialNumber;
  Texts<kFoundDevices> upnpFoundLocationName;
  Texts<kFoundDevices> upnpFoundIconUrl;
  Texts<kFoundDevices> upnpFoundControllable;
  Texts<kFoundDevices> upnpFoundHasFavorite;
  Texts<kFoundDevices> upnpFoundHasFavoriteNext;
  Texts<kFoundDevices> upnpFoundHasFavoritePrevious;
  Texts<kFoundDevices> upnpFoundHasPause;
  Texts<kFoundDevices> upnpFoundHasPlay;
  Texts<kFoundDevices> upnpFoundHasPlayToggle;
  Texts<kFoundDevices> upnpFoundHasStop;
  Texts<kFoundDevices> upnpFoundHasTrackNext;
  Texts<kFoundDevices> upnpFoundHasTrackPrevious;
  Texts<kFoundDevices> upnpFoundHasMute;
  Texts<kFoundDevices> upnpFoundHasMuteToggle;
  Texts<kFoundDevices> upnpFoundHasVolume;
  Texts<kFoundDevices> upnpFoundHasVolumeDown;
  Texts<kFoundDevices> upnpFoundHasVolumeUp;

  bool operator==(const ActuatorsData&) const = default;
};

// The steps of the new-project reset that concern these tables; called for every step number in order.
void ActuatorsNewProjectStep(Model& m, int step);

// The code of a CodedListEntry (its first two characters as a number), or -1 when they are not two digits.
int CodedListCode(std::string_view entry);

// Labels: "o05", "o05-3" (output 43), "d02", "d02-1" (channel 9), "i007", "i007-1" (output 15), "A00".
std::string SwitchModuleLabel(int module);
std::string SwitchOutputLabel(int output);
std::string DimmerModuleLabel(int module);
std::string DimmerChannelLabel(int channel);
std::string DezActuatorLabel(int address);
std::string DezOutputLabel(int output);
std::string AudioSlotLabel(int slot);

// Default routines. Each resets the records first..last in ascending order; a range with first > last or with
// a record number outside the table changes nothing (model/record_range.h).
// Curve "0", lower limit "2", upper limit "100", manual speed "1"; names, markings, restart level and mode stay.
void SetDimmerChannelDefaults(Model& m, int first, int last);
// The 23 Motor-G2 fields of each output to their defaults (field 0 = the current entry 0 of DriveTypeList).
void SetMotorG2DefaultsREG(Model& m, int first, int last);
void SetMotorG2DefaultsDEZ(Model& m, int first, int last);
// Moves the DEZ set of output `from` to output `to` and resets `from`. A move onto itself changes nothing;
// an output number outside 0..511 makes the call do nothing.
void MoveMotorG2ParamsDEZ(Model& m, int from, int to);
// Location "", volume step "5", fields 3..30 and the reserves "". The found devices stay. Only 0..31.
void ResetAudioSlot(Model& m, int slot);

// The attributes command, relativePosition and relativeTilt of a live setState command for a blind channel,
// for the motor action codes 11..16 (any other code gives the empty text).
std::string BuildLiveMotorCommandAttrs(int code, int position, int tilt);

// LockSourceText (Motor-G2 fields 13..17): the enable digit "0"/"1", then the decimal source number (0 when
// none is chosen): 0..511 a switch output, 512 + channel a dimmer channel, 834 + DezOutputNumber a decentral
// output. ParseLockSource gives nothing for any other form or a number outside those ranges.
struct LockSource {
  bool enabled = false;
  int source = 0;
  bool operator==(const LockSource&) const = default;
};
std::optional<LockSource> ParseLockSource(std::string_view text);
std::string FormatLockSource(bool enabled, int source);

// MotorTimeText conversions. FormatDurationMs: milliseconds (a negative count as 0) to "MMmSSs.mmm".
// ParseDurationMs: minutes before the first "m", seconds between it and the first "s" (either case), up to three
// digits of milliseconds after the first "."; the empty text gives 1000. A text without these parts, with
// anything but digits in them, or beyond the 32-bit range gives nothing.
std::string FormatDurationMs(std::int32_t ms);
std::optional<std::int32_t> ParseDurationMs(std::string_view text);

}  // namespace zav
