#pragma once
// The room-temperature sensor built into a push-button as the sensor of a thermostat, the thermometer marks
// of the slot pictures, and the conversion of a thermostat device into a virtual thermostat.
#include <cstdint>
#include <string>

namespace zav {

struct Model;
class UiServices;

inline constexpr std::int32_t kTempsensorLinkedColour = 0x80FF;  // orange

// The look of the button "Tempsensor".
struct TempsensorLook {
  bool linked = false;  // false: the system button-face colour
  std::string caption;
};
// "Temperatursensor verwenden" CR LF "(muss im Taster integriert sein)".
std::string TempsensorPlainCaption();
// ShowTempsensorState for the thermostat found for the slot (-1 none): "TH" + number + ": " + name while that
// thermostat is in use; a thermostat not in use loses its sensor address and sensor text.
TempsensorLook ShowTempsensorState(Model& m, int currentThermostat);

// Whether a thermostat uses the slot's (non-empty) address as its sensor: the thermometer mark of the slot.
bool SlotHasThermostatSensor(const Model& m, int slot);

// The first thermostat without a sensor address, -1 when all 128 have one.
int FirstFreeThermostat(const Model& m);
// The box when no thermostat is free (title "Information").
void ShowNoFreeThermostat(UiServices& ui);

// "Konvertieren nach virtuellem Thermostaten" after the question: the slot becomes a virtual thermostat (type
// 95), the first free thermostat takes its address as sensor, and the old thermostat links (action 7) of the
// device's first key event move to the valve signal of that thermostat. The thermostat, or -1 after a
// refusal (no address, no free thermostat: with their boxes, nothing changed).
int ConvertToVirtualThermostat(Model& m, UiServices& ui, int slot);

}  // namespace zav
