#pragma once
// The generators of the module lists of the master's function modules: timers, function modules, logic
// modules, audio devices, radio receivers, cameras and thermostats, and the sequencer events of a switching
// clock. Each follows the contract in document.h: it reads the model only, builds its list in the buffers
// (working text, its list text, DescriptorXmlText, the module count where the list counts) and reports
// through the trace. A stored value that must be a number or an identifier and is not is left out of the
// document and named in the trace.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text_buffer.h"

namespace zav {

struct Model;
struct DescriptorBuffers;
class DescriptorTrace;

// masterTimerModule: every timer with a name, five signals (one per step) with the time to the next step.
void GenerateTimerModuleList(const Model& m, DescriptorBuffers& buffers, DescriptorTrace& trace);
// masterTemplateModule: every function module with a description, its behaviour and seven signals.
void GenerateTemplateModuleList(const Model& m, DescriptorBuffers& buffers, DescriptorTrace& trace);
// masterLogicModule (LOGIC): every logic module with a description, at module index 32 + n.
void GenerateLogicModuleList(const Model& m, DescriptorBuffers& buffers, DescriptorTrace& trace);
// masterUpnpModule: every linked audio slot with a location, with the key LEDs that show its states. Counts.
void GenerateUpnpModuleList(const Model& m, DescriptorBuffers& buffers, DescriptorTrace& trace);
// masterAirModule: every present radio receiver 0..7 with the senders assigned to it. Counts.
void GenerateAirModuleList(const Model& m, DescriptorBuffers& buffers, DescriptorTrace& trace);
// masterCgiModule: every web-app camera shown in the web app, with the events that have actions.
void GenerateCgiModuleList(const Model& m, DescriptorBuffers& buffers, DescriptorTrace& trace);
// masterRoomClimateModule: every thermostat with a sensor address, its parameters and two signals. Counts.
void GenerateRoomClimateModuleList(const Model& m, DescriptorBuffers& buffers, DescriptorTrace& trace);

// Appends to `out` the sequencer's time events of clock 0..3 (S1..S4), which switch the clock module itself:
// one event in the modes "Dauernd aus", "Dauernd ein" and "Nur manuell", one per qualifying date line in
// "Nur Datum" and "Datum + manuell", nothing for another mode or clock number.
void BuildClockSequencerEvents(const Model& m, int clock, TextBuffer& out, DescriptorTrace& trace);

// The milliseconds of a timer duration "HHhMMmSSs.T" (markers in either case, numbers of any width); 0 for
// the empty text; nothing for a text without the four markers in order, with anything but digits between
// them, or beyond the 32-bit range.
std::optional<std::int32_t> TimerDurationMs(std::string_view text);

// The 92 hex digits of the yearly day mask of a date "dd.mm....": bit n for 1 January + n days of the leap
// year 2000; all zeros when the first six characters name no day of that year.
std::string SequencerDayMask(std::string_view dateText);

}  // namespace zav
