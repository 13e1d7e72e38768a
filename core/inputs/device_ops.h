#pragma once
// Moving, cutting, copying, pasting and deleting the device of a slot; the push-button generation; the
// bus address of a device and the address chooser.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "model/colours.h"

namespace zav {

struct Model;
struct Services;
class UiServices;

// What the editor needs of the event search for the outputs of an actuator built into a push-button: the
// report of one output (DezOutputNumber), moving an output with its settings and every link to another, and
// clearing an output with its settings and links. An operation left empty is skipped (the report is empty).
struct DezOutputLinks {
  std::function<std::string(Model&, int output)> report;
  std::function<void(Model&, int from, int to)> move;
  std::function<void(Model&, int output)> clear;
};
// The operations as the event search provides them.
DezOutputLinks EventSearchDezOutputLinks();

// The box over the window that shows the report of an actuator's links while the user decides.
class ReportBox {
 public:
  virtual ~ReportBox() = default;
  virtual void show(const std::string& text) = 0;
  virtual void hide() = 0;
};

// ---- Moving ----

// Moves the device of one slot, with its 14 slot fields and its key records, into another; when the target
// holds a device the two change places. False (nothing changed) for a slot outside the tables or a device
// whose key records would not fit at its new place.
bool MoveDevice(Model& m, int sourceCombination, int sourcePosition, int targetCombination, int targetPosition);

// ---- Device clipboard ----

struct DeviceClipboard {
  bool filled = false;
  bool cut = false;
  int combination = 0, position = 0;
};

// "Ausschneiden" / "Kopieren": fills the clipboard with the slot (after its checks); true when filled.
bool CutOrCopyDevice(const Model& m, UiServices& ui, DeviceClipboard& clip, int c, int position, bool cut);

// Opens the address chooser with the hand-over in the model set; the chosen address is then in
// DialogChosenAddress.
using AddressChooser = std::function<void(Model&)>;

enum class PasteOutcome { Refused, Pasted, NoAddress };
// "Einfügen" into slot `position` of combination `c`. A completed paste and a copy left without a new
// address empty the clipboard; a refusal leaves it filled.
PasteOutcome PasteDevice(Model& m, UiServices& ui, DeviceClipboard& clip, int c, int position,
                         const AddressChooser& chooser);

// "Löschen" of the device in the slot: asks first for a device with address, releases its temperature
// sensor, removes a built-in actuator, clears the slot, its keys and every action and app property of its
// events. True when deleted (the device clipboard is then empty).
bool DeleteDevice(Model& m, Services& s, DeviceClipboard& clip, int c, int position, int currentThermostat,
                  const DezOutputLinks& links, ReportBox& box);

// ---- Push-button generation ----

// Tells which weather functions lose the sensor of thermostat `currentThermostat` and resets the thermostat
// that uses the slot's address as sensor.
void ReleaseTemperatureSensor(Model& m, UiServices& ui, int slot, int currentThermostat);
// The RGB look of the slot's 8 keys back to preset colour 2.
void ResetSlotKeyColours(Model& m, int slot);
// Removes the actuator built into the push-button at the slot's address with all links to its outputs.
void RemoveBuiltInActuator(Model& m, int slot, const DezOutputLinks& links);
// The report of both outputs of the actuator at an address.
std::string BuiltInActuatorReport(Model& m, int address, const DezOutputLinks& links);

enum class GenerationOutcome { NoAddress, Declined, Stored };
// The generation list picked `generation` for the slot: asks where capabilities are lost, removes what the
// new generation cannot carry and stores it.
GenerationOutcome ChangeButtonGeneration(Model& m, Services& s, int slot, int generation, int currentThermostat,
                                         const DezOutputLinks& links, ReportBox& box);

// ---- Bus address ----

// The address chooser's label of one address.
struct AddressLabel {
  bool occupied = false;
  std::string caption, toolTip;
  std::int32_t colour = 0xC0FFC0;
  int width = 2205;
};
inline constexpr std::int32_t kFreeAddressColour = 0xC0FFC0;
inline constexpr std::int32_t kUsedAddressColour = 0xC0C0FF;
inline constexpr std::int32_t kCurrentAddressColour = kColourYellow;
// The 256 labels from the slots, with the current range (the hand-over) marked yellow.
std::array<AddressLabel, 256> BuildAddressLabels(const Model& m);
// A click on address `i`: the range and overlap checks and the confirmation; true when i was chosen
// (DialogChosenAddress is then i).
bool PickAddress(Model& m, UiServices& ui, const std::array<AddressLabel, 256>& labels, int i);

// "Adresse auswählen" before the chooser: the hand-over is set and the count checked; false after its box.
bool PrepareAddressChange(Model& m, UiServices& ui, int slot);
// After the chooser: stores the chosen address and, when the device had another one, moves the thermostat
// sensor reference, the key actions of its events and a built-in actuator along.
void ApplyAddressChange(Model& m, int slot, const DezOutputLinks& links);

}  // namespace zav
