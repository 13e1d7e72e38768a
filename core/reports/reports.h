#pragma once
// The event search reports: for one target of the installation, the events that drive it and (for outputs)
// the active modules it feeds, as plain text with CR LF line ends and an end line without one. Each report
// walks the current model afresh and keeps nothing between calls.
//
// A target number outside its table gives the report frame without any event or module line.
#include <string>
#include <string_view>

namespace zav {

struct Model;

// Switch output 0..511 of a bus module (module*8 + channel; a G2 motor k of module m is m*8 + k).
std::string ListSwitchOutputREGLinks(const Model& m, int output);
// Dimmer channel 0..127 (module*4 + channel).
std::string ListDimmerOutputREGLinks(const Model& m, int channel);
// Timer 0..63.
std::string ListTimerLinks(const Model& m, int timer);
// Audio device slot 0..31.
std::string ListAudioDeviceLinks(const Model& m, int device);
// Function module 0..63.
std::string ListFunctionModuleLinks(const Model& m, int module);
// Manual selection of clock 0..3 (S1..S4).
std::string ListClockSelectionLinks(const Model& m, int clock);
// The temperature sensor that thermostat 0..127 names as its first sensor: the thermostats and weather
// functions that use the same sensor.
std::string ListTemperatureSensorLinks(const Model& m, int thermostat);

// One output of the switch actuator built into a push-button (address*2 + output, 0..511), by mode (exact
// case):
//   "Show"  the report of the output; the model stays as it is.
//   "Move"  moves the output's own settings, every link that drives it and every module input that takes it as
//           source onto `otherOutput`; the Motor-G2 parameters stay (the caller moves them).
//   "Clear" blanks them, detaches the module inputs (source 640) and resets the output's Motor-G2 parameters.
// Every mode returns the report text, with link lines in "Show" only; its end line tells whether anything
// referred to the output. Any other mode, a Move onto the same output or onto one outside 0..511 changes
// nothing and lists no links.
std::string ProcessSwitchOutputDEZLinks(Model& m, int output, int otherOutput, std::string_view mode);

}  // namespace zav
