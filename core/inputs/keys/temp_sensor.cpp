/*
 * Links a push-button's built-in temperature sensor to thermostats by the slot's address string,
 * stored as the thermostat's sensor address. ShowTempsensorState derives the caption of the
 * "Tempsensor" button and clears the sensor of a thermostat not in use. ConvertToVirtualThermostat
 * finds the first free thermostat, retypes the slot and moves the device's action 7 links into
 * that thermostat's link row.
 */
#include "inputs/keys/temp_sensor.h"

#include "inputs/keys/key_selection.h"
#include "live/live_request.h"
#include "model/conversions.h"
#include "model/model.h"
#include "platform/encoding.h"

namespace zav {

std::string TempsensorPlainCaption() { return "Temperatursensor verwenden\r\n(muss im Taster integriert sein)"; }

TempsensorLook ShowTempsensorState(Model& m, int t) {
  if (t < 0 || t >= kThermostats) return {false, TempsensorPlainCaption()};
  auto& f = m.functions;
  const auto i = static_cast<std::size_t>(t);
  // Only the text "1" counts as enabled; any other value wipes the thermostat's sensor address and
  // text, changing the model while building a caption.
  if (f.thermostatEnabled[i] != "1") {
    f.thermostatSensorAddress[i] = std::string();
    f.thermostatSensorText[i] = std::string();
    return {false, TempsensorPlainCaption()};
  }
  // Thermostat 7 named "Bad" reads "TH7: Bad".
  return {true, "TH" + Dec(t) + ": " + std::string(f.thermostatName[i])};
}

bool SlotHasThermostatSensor(const Model& m, int slot) {
  if (slot < 0 || slot >= kSlots) return false;
  const std::string_view address = m.inputs.slotAddress[static_cast<std::size_t>(slot)];
  if (address.empty()) return false;
  // Every thermostat is checked, so the mark shows however many thermostats share the address.
  for (const auto& sensor : m.functions.thermostatSensorAddress)
    if (sensor == address) return true;
  return false;
}

int FirstFreeThermostat(const Model& m) {
  for (int t = 0; t < kThermostats; ++t)
    if (m.functions.thermostatSensorAddress[static_cast<std::size_t>(t)].empty()) return t;
  return -1;
}

void ShowNoFreeThermostat(UiServices& ui) {
  LiveInformation(ui, ansi("Alle 128 Thermostaten haben schon einen Temperatursensor. Bitte geben Sie zuerst einen "
                           "Thermostaten frei."));
}

int ConvertToVirtualThermostat(Model& m, UiServices& ui, int slot) {
  if (slot < 0 || slot >= kSlots) return -1;
  const auto address = SlotAddressNumber(m, slot);
  if (!address) {
    LiveInformation(ui, "Ohne Zuweisung einer Adresse kann der Thermostat nicht konvertiert werden. Bitte weisen "
                        "Sie eine Adresse zu.");
    return -1;
  }
  const int t = FirstFreeThermostat(m);
  if (t < 0) {
    ShowNoFreeThermostat(ui);
    return -1;
  }
  // The slot is retyped only after both refusals are ruled out, so a refusal changes nothing.
  m.inputs.slotDeviceType[static_cast<std::size_t>(slot)] = 95;
  m.functions.thermostatSensorAddress[static_cast<std::size_t>(t)] =
      std::string(m.inputs.slotAddress[static_cast<std::size_t>(slot)]);
  // Each thermostat owns two rows of the link table; row t*2 takes the moved links.
  auto& valve = m.functions.thermostatRegSwitchLink[static_cast<std::size_t>(t * 2)];
  // Four events per address: address 12 gives event 48, the device's first key.
  const int event = *address * 4;
  for (int o = 0; o < static_cast<int>(valve.size()); ++o) {
    // Each output with action 7 is flagged in the link row and its action is cleared, so no link
    // is left in both places.
    if (m.actions.keys.regSwitch.get(event, o, 0) != 7) continue;
    valve[static_cast<std::size_t>(o)] = 1;
    m.actions.keys.regSwitch.set(event, o, 0, 0);
  }
  return t;
}

}  // namespace zav
