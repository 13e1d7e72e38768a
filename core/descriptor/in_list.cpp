/*
 * Builds the input-module list. For each placed push-button or input device in the input
 * combinations, it emits one module per bus address that has anything to do. Each module carries
 * four key channels, thermostat sensor signals and, for buttons with a built-in actuator, physical
 * output channels. GenerateInModuleList creates an InListWriter whose run walks combinations and
 * slots: writeSlot expands each slot into its addresses, inUse decides whether an address is
 * written, and writeModule, writeSignals and writeChannel append the XML to the work text in that
 * order. Key records are located by keyRecord and read through keyView, which tolerates indexes
 * past the key table.
 */
#include <cmath>
#include <optional>

#include "descriptor/assignments.h"
#include "descriptor/document.h"
#include "descriptor/hardware_lists.h"
#include "descriptor/motor_channel.h"
#include "descriptor/source_links.h"
#include "descriptor/xml_text.h"
#include "model/conversions.h"
#include "model/model.h"
#include "platform/encoding.h"

namespace zav {

namespace {

// Device type of a weather station; run stops scanning a combination's slots at the first slot of
// this type, so later slots of that combination are never written.
constexpr std::int16_t kWeatherStationType = 75;

// The type code and description written for a slot, plus the kind of each of the two outputs of a
// button with a built-in actuator; an empty first kind means no physical channels.
struct ModuleType {
  std::string_view code;
  std::string description;        // as a model text, encoded when written
  std::string_view outputKind[2];  // push-buttons with a built-in actuator
};

// Chosen by button generation first; generation 0 also depends on the device type, and generation
// 3 on the actuator technology of the address. Anything unmatched, such as generation 0 with an
// unlisted device type or a generation above 3, falls through to the generic code 30000.
ModuleType moduleType(std::int16_t generation, std::int16_t deviceType, int technology) {
  switch (generation) {
    case 0:
      if (deviceType == 68 || deviceType == 69) return {"30050", "KELVARO In 04 QK", {}};
      if (deviceType >= 114 && deviceType <= 117) return {"33000", "JUNG Serie F40", {}};
      if (deviceType >= 119 && deviceType <= 122) return {"33010", "JUNG Serie F50", {}};
      break;
    case 1: return {"30060", "KELVARO Taster RGB G1", {}};
    case 2: return {"30070", "KELVARO Taster RGB G2", {}};
    case 3:
      if (technology == 40) return {"30070:43000", "KELVARO Taster RGB G2 mit Aktor DEZ S/S", {"switch", "switch"}};
      if (technology == 41) return {"30070:43010", "KELVARO Taster RGB G2 mit Aktor DEZ M/M", {"blind", "blind"}};
      if (technology == 42) return {"30070:43020", "KELVARO Taster RGB G2 mit Aktor DEZ S/M", {"switch", "blind"}};
      return {"30070", "KELVARO Taster RGB G2", {}};
    default: break;
  }
  return {"30000", ansi("Diverse Eingänge nicht näher spezifiziert"), {}};
}

// The input address named by a thermostat's second-sensor text "Thermo-Adresse i<address>:".
std::optional<int> secondSensorAddress(std::string_view text) {
  // For example, "Thermo-Adresse i12:" has the letter before "12" and the colon after it, so the
  // digits between parse to 12. A missing letter, a missing colon, a colon before the letter or
  // digits outside 0..255 give nothing.
  const auto i = text.find_first_of("iI");
  const auto colon = text.find(':');
  if (i == std::string_view::npos || colon == std::string_view::npos || colon < i) return std::nullopt;
  const auto v = ParseWholeNumber(text.substr(i + 1, colon - i - 1), 0, 255);
  if (!v) return std::nullopt;
  return static_cast<int>(*v);
}

// One key record's LED settings; a record past the key table reads as an unused key.
struct KeyView {
  std::string_view text;
  std::int16_t ledSource = kLedAlwaysOff, inverse = 0, brightnessOn = 0, brightnessOff = 0, blinkOn = 0,
               blinkOff = 0;
  std::int32_t colourOn = 0, colourOff = 0;
  std::string_view rgbOn = "0&0&0&", rgbOff = "0&0&0&";
};

// Returns the defaults for k outside 0..kKeys-1, so a record from keyRecord past the table reads
// as a key whose LED is always off, with no name and zero settings.
KeyView keyView(const InputsData& in, int k) {
  KeyView v;
  if (k < 0 || k >= kKeys) return v;
  const auto i = static_cast<std::size_t>(k);
  v.text = in.keyText[i];
  v.ledSource = in.keyLedSource[i];
  v.inverse = in.keyLedInverse[i];
  v.brightnessOn = in.keyLedBrightnessOn[i];
  v.brightnessOff = in.keyLedBrightnessOff[i];
  v.blinkOn = in.keyLedBlinkOn[i];
  v.blinkOff = in.keyLedBlinkOff[i];
  v.colourOn = in.keyColourValueOn[i];
  v.colourOff = in.keyColourValueOff[i];
  v.rgbOn = in.keyRgbTextOn[i];
  v.rgbOff = in.keyRgbTextOff[i];
  return v;
}

// True when event e has a non-zero cell in row 0 of any listed action table, or in any of the
// dimmer's rows 0 to 2; no other rows are looked at.
bool keyEventHasActions(const ActionTableSet& keys, int e) {
  const auto any = [](std::span<const std::int16_t> row) {
    for (std::int16_t v : row)
      if (v != 0) return true;
    return false;
  };
  return any(keys.regSwitch.row(e, 0)) || any(keys.dezSwitch.row(e, 0)) || any(keys.dimmer.row(e, 0)) ||
         any(keys.dimmer.row(e, 1)) || any(keys.dimmer.row(e, 2)) || any(keys.timer.row(e, 0)) ||
         any(keys.functionModule.row(e, 0)) || any(keys.audio.row(e, 0)) || any(keys.clockSelection.row(e, 0));
}

// <channelLEDIntensity state="on|off" r=.. g=.. b=.. flashing=.. />
std::string ledIntensity(std::string_view state, std::int16_t generation, std::int16_t brightness,
                         std::int32_t colour, std::string_view rgb, std::int16_t blink, std::string_view where,
                         DescriptorTrace& trace) {
  std::string line = "<channelLEDIntensity state=\"";
  line += state;
  line += "\" ";
  // Generation 0 writes one brightness value scaled by 16 (brightness 5 gives b="80"); generations
  // 1 to 3 write r, g and b; any other generation writes no colour attributes.
  if (generation == 0) {
    line += "b=\"" + Dec(brightness * 16) + "\" ";
  } else if (generation >= 1 && generation <= 3) {
    // A quadratic brightness curve: brightness 15 gives 0.5 + 0.5 = 1.0 and brightness 30 gives 1
    // + 2 = 3.0. A red preset of 100 with correction 20 thus becomes r="120" at 15 and r="360" at
    // 30.
    const double factor = brightness / 30.0 + (brightness * brightness) / 450.0;
    const struct {
      const char* name;
      std::int16_t preset;
      std::string correction;
    } parts[] = {{"r", GetColorRed(colour), GetRgbTextRed(rgb)},
                 {"g", GetColorGreen(colour), GetRgbTextGreen(rgb)},
                 {"b", GetColorBlue(colour), GetRgbTextBlue(rgb)}};
    for (const auto& p : parts) {
      const auto correction = ParseWholeNumber(p.correction, -32768, 32767);
      // A correction text that is not a whole number drops only that colour's attribute, with a
      // notice; the other colours are still written.
      if (!correction) {
        NoteInvalidValue(trace, where, p.name, p.correction);
        continue;
      }
      // Rounded to the nearest whole number, a half to the even neighbour (the default rounding mode).
      const double value = std::nearbyint(static_cast<double>(p.preset + *correction) * factor);
      line += std::string(p.name) + "=\"" + Dec(static_cast<std::int64_t>(value)) + "\" ";
    }
  }
  // Blink values other than 0 and 1 leave the flashing attribute out.
  if (blink == 0) line += "flashing=\"no\" ";
  if (blink == 1) line += "flashing=\"yes\" ";
  line += "/>";
  return line;
}

// The key record that names channel d (= address offset * 4 + key) of the device, or nothing for no name.
std::optional<int> channelNameRecord(std::int16_t deviceType, int firstKey, int d, int keyRecord) {
  // d counts the channels across the slot. In the first group two channels share one record, e.g.
  // d = 5 is named from firstKey + 2, and channels past 7 get no name. In the second group
  // channels 0..15 pair up the same way, and 16..23 map one to one onto firstKey..firstKey+7
  // again, e.g. d = 18 uses firstKey + 2. Other device types use the channel's own record.
  switch (deviceType) {
    case 45: case 69: case 89: case 103: case 118:
      if (d <= 7) return firstKey + d / 2;
      return std::nullopt;
    case 72: case 76: case 94:
      if (d <= 15) return firstKey + d / 2;
      if (d <= 23) return firstKey + d - 16;
      return std::nullopt;
    default:
      return keyRecord;
  }
}

// Holds references to the model, its input data, the buffers and the trace for one run. out_ is
// the buffers' work text, so every line lands between the Begin and End calls of run.
class InListWriter {
 public:
  InListWriter(const Model& m, DescriptorBuffers& b, DescriptorTrace& trace)
      : m_(m), in_(m.inputs), b_(b), out_(b.workText), trace_(trace), sources_(BuildSourceLinkIndex(m)) {}

  void run() {
    BeginModuleList(b_, DescriptorList::In, trace_);
    // Combinations with an empty area are skipped whole; processEvents is called once for each
    // combination that is scanned.
    for (int c = 0; c < kCombinations; ++c) {
      if (in_.combinationArea[static_cast<std::size_t>(c)].empty()) continue;
      trace_.processEvents();
      for (int s = 0; s < kSlotsPerCombination; ++s) {
        const int slot = c * kSlotsPerCombination + s;
        const auto si = static_cast<std::size_t>(slot);
        if (in_.slotAddress[si].empty()) continue;
        if (in_.slotDeviceType[si] == kWeatherStationType) break;
        writeSlot(c, s, slot);
      }
    }
    EndModuleList(b_, DescriptorList::In, trace_);
  }

 private:
  void writeSlot(int c, int s, int slot) {
    const auto si = static_cast<std::size_t>(slot);
    const std::string where = ansi("Kombination ") + Dec(c) + " Position " + Dec(s);
    // The first address must lie in 0..kInputAddresses-1 and the count in 0..kInputAddresses. If
    // either fails, the whole slot is dropped with one notice and none of its addresses is
    // counted.
    const auto first = ParseWholeNumber(in_.slotAddress[si], 0, kInputAddresses - 1);
    const auto count = ParseWholeNumber(in_.slotAddressCount[si], 0, kInputAddresses);
    if (!first || !count) {
      NoteInvalidValue(trace_, where, "Adresse", in_.slotAddress[si] + "/" + in_.slotAddressCount[si]);
      return;
    }
    for (int n = 0; n < *count; ++n) {
      const int a = static_cast<int>(*first) + n;
      // With first = kInputAddresses - 2 and count 4, for example, only two addresses are handled
      // before the notice ends the loop.
      if (a >= kInputAddresses) {  // addresses past the last one do not exist
        NoteInvalidValue(trace_, where, "Adresse", Dec(a));
        break;
      }
      const bool write = inUse(c, s, slot, n, a);
      // Every valid address adds an "x" to the trace and a module count, whether or not it is
      // written.
      trace_.append("x");
      CountModule(b_);
      if (write) writeModule(c, s, slot, n, a);
    }
  }

  // Each address owns four consecutive key records, one per key, so address offset n within a slot
  // starts at n * 4. The result can reach past kKeys, which keyView absorbs.
  int keyRecord(int c, int s, int n, int k) const {
    return c * kKeysPerCombination + s * kKeysPerSlot + n * 4 + k;
  }

  bool isManualClockSelection(int a) const {
    return a == m_.functions.msaInputAddress1 || a == m_.functions.msaInputAddress2;
  }

  bool isSensor(int t, int a) const {
    const std::string& text = m_.functions.thermostatSensorAddress[static_cast<std::size_t>(t)];
    if (text.empty()) return false;
    const auto v = ParseWholeNumber(text, 0, kInputAddresses - 1);
    return v && *v == a;
  }

  // An address is written if any of its four keys has an LED source other than always-off or has
  // event actions. It is also written if it is a manual clock selection input, if it is the first
  // sensor of any thermostat, or if it is the first address of a generation-3 slot.
  bool inUse(int c, int s, int slot, int n, int a) const {
    for (int k = 0; k < 4; ++k) {
      if (keyView(in_, keyRecord(c, s, n, k)).ledSource != kLedAlwaysOff) return true;
      if (keyEventHasActions(m_.actions.keys, a * 4 + k)) return true;
    }
    if (isManualClockSelection(a)) return true;
    for (int t = 0; t < kThermostats; ++t)
      if (isSensor(t, a)) return true;
    return n == 0 && in_.slotButtonGeneration[static_cast<std::size_t>(slot)] == 3;
  }

  void writeModule(int c, int s, int slot, int n, int a) {
    const auto si = static_cast<std::size_t>(slot);
    const auto ci = static_cast<std::size_t>(c);
    const std::int16_t generation = in_.slotButtonGeneration[si];
    const std::int16_t deviceType = in_.slotDeviceType[si];
    // The actuator technology is read at the address itself; only generation 3 uses it when
    // picking the type.
    const ModuleType type = moduleType(generation, deviceType,
                                       CodedListCode(m_.actuators.dezActuatorTechnology[static_cast<std::size_t>(a)]));
    AppendXmlLine(out_, 1, ModuleStartTag(DescriptorList::In, a, type.code));
    // Physical channels are built before the module's other lines but appended after the four key
    // channels. Only the first address of a generation-3 slot whose type names output kinds gets
    // them.
    std::string physical;
    if (generation == 3 && n == 0 && !type.outputKind[0].empty())
      for (int o = 0; o < 2; ++o)
        physical += BuildButtonActuatorChannels(m_, sources_, a, o, type.outputKind[o], trace_);
    // The module name joins the combination's area, room and name with " - ".
    AppendXmlLine(out_, 2, "<moduleName>" +
                               EncodeXmlText(in_.combinationArea[ci] + " - " + in_.combinationRoom[ci] + " - " +
                                             in_.combinationName[ci]) +
                               "</moduleName>");
    AppendXmlLine(out_, 2, "<moduleDescription>" + EncodeXmlText(type.description) + "</moduleDescription>");
    writeSignals(a);
    AppendXmlLine(out_, 2, "<channelLEDFlashing onStateTime=\"" + Dec(in_.slotBlinkOnTime[si]) +
                               "\" offStateTime=\"" + Dec(in_.slotBlinkOffTime[si]) + "\" />");
    for (int k = 0; k < 4; ++k) writeChannel(c, s, slot, n, a, k);
    if (!physical.empty()) {
      AppendXmlLine(out_, 2, "<physicalOutputChannelList>");
      out_ += physical;
      AppendXmlLine(out_, 2, "</physicalOutputChannelList>");
    }
    AppendXmlLine(out_, 1, "</module>");
  }

  // The temperature sensor of address a: one signal per thermostat that uses it as its first sensor.
  void writeSignals(int a) {
    // A signal is written only for each thermostat whose first-sensor text parses to a, and every
    // signal gets index "0".
    const FunctionsData& f = m_.functions;
    for (int t = 0; t < kThermostats; ++t) {
      if (!isSensor(t, a)) continue;
      AppendXmlLine(out_, 2, "<signal index=\"0\">");
      AppendXmlLine(out_, 3, "<signalName>" + EncodeXmlText(f.thermostatName[static_cast<std::size_t>(t)]) +
                                 "</signalName>");
      AssignmentListWriter w(out_, 3);
      w.open();
      w.mask("masterRoomClimateModule", t, "00000008");
      // Besides its own thermostat, the signal carries every thermostat whose second-sensor text
      // names this address.
      for (int v = 0; v < kThermostats; ++v)
        if (secondSensorAddress(f.thermostatSensor2[static_cast<std::size_t>(v)]) == a)
          w.mask("masterRoomClimateModule", v, "00000080");
      // Every weather function whose enabled text parses to 1 and whose inside temperature mode is
      // above 0 is added regardless of a, so each sensor signal repeats the same weather entries.
      for (int wf = 0; wf < kWeatherFunctions; ++wf) {
        const auto i = static_cast<std::size_t>(wf);
        const auto enabled = ParseWholeNumber(f.weatherEnabledText[i], -32768, 32767);
        if (enabled && *enabled == 1 && f.weatherInsideTempMode[i] > 0)
          w.mask("masterLogicModule", wf, "00800000000");
      }
      w.close();
      AppendXmlLine(out_, 2, "</signal>");
    }
  }

  void writeChannel(int c, int s, int slot, int n, int a, int k) {
    const auto si = static_cast<std::size_t>(slot);
    const std::int16_t deviceType = in_.slotDeviceType[si];
    const std::int16_t generation = in_.slotButtonGeneration[si];
    // The same event index as in inUse: four events per address, e.g. address 10 key 2 is event
    // 42.
    const int e = a * 4 + k;
    const int record = keyRecord(c, s, n, k);
    const KeyView key = keyView(in_, record);
    const bool msa = isManualClockSelection(a);
    const std::string where = ansi("Taste ") + Dec(a) + "-" + Dec(k);

    // thermo is "yes" only for channel 0 of device types 39, 40 and 78, and only when a cell of
    // that event's first switch row holds 7.
    bool thermo = false;
    if ((deviceType == 39 || deviceType == 40 || deviceType == 78) && k == 0)
      for (std::int16_t code : m_.actions.keys.regSwitch.row(e, 0)) thermo = thermo || code == 7;
    AppendXmlLine(out_, 2, "<channel index=\"" + Dec(k) + (thermo ? "\" thermo=\"yes\" >" : "\" thermo=\"no\" >"));

    const int firstKey = c * kKeysPerCombination + s * kKeysPerSlot;
    // The name line is left out when the device type gives no name record or the record lies past
    // the key table.
    if (const auto nameRecord = channelNameRecord(deviceType, firstKey, n * 4 + k, record); nameRecord && *nameRecord < kKeys)
      AppendXmlLine(out_, 3, "<channelName>" + EncodeXmlText(keyView(in_, *nameRecord).text) + "</channelName>");

    std::string led = "<channelLED ";
    // Addresses used as manual clock selection inputs always get preset "no", whatever the key's
    // LED source.
    if (key.ledSource == kLedAlwaysOff && !msa)
      led += "preset=\"off\" ";
    else if (key.ledSource == kLedAlwaysOn && !msa)
      led += "preset=\"on\" ";
    else
      led += "preset=\"no\" ";
    // Inverse values other than 0 and 1 leave the polarity attribute out.
    if (key.inverse == 0) led += "polarity=\"normal\" ";
    if (key.inverse == 1) led += "polarity=\"inverse\" ";
    led += "/>";
    AppendXmlLine(out_, 3, led);
    AppendXmlLine(out_, 3, ledIntensity("on", generation, key.brightnessOn, key.colourOn, key.rgbOn, key.blinkOn,
                                        where, trace_));
    AppendXmlLine(out_, 3, ledIntensity("off", generation, key.brightnessOff, key.colourOff, key.rgbOff,
                                        key.blinkOff, where, trace_));

    AssignmentListWriter w(out_, 3);
    WriteEventAssignments(w, m_, m_.actions.keys, e);
    // Manual clock selection inputs add a mask for time switch module k after the key's event
    // assignments.
    if (msa) w.mask("masterTimeSwitchModule", k, "00000003");
    w.close();
    AppendXmlLine(out_, 2, "</channel>");
  }

  const Model& m_;
  const InputsData& in_;
  DescriptorBuffers& b_;
  TextBuffer& out_;
  DescriptorTrace& trace_;
  // Built once in the constructor and passed to every BuildButtonActuatorChannels call of this
  // run.
  const SourceLinkIndex sources_;
};

}  // namespace

void GenerateInModuleList(const Model& m, DescriptorBuffers& buffers, DescriptorTrace& trace) {
  InListWriter(m, buffers, trace).run();
}

}  // namespace zav
