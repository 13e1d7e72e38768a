#pragma once
// The generators of the module lists of the hardware modules: input modules (with the actuator channels of
// push-buttons), switch modules, dimmer modules and G2 blind modules. Each follows the contract in
// document.h: it reads the model only, builds its list in the buffers and reports through the trace.
#include <string>
#include <string_view>

namespace zav {

struct Model;
struct DescriptorBuffers;
class DescriptorTrace;
struct SourceLinkIndex;

// masterInModule: one module per bus address of a placed input device that has anything to do; every bus
// address of a placed device is counted, written or not.
void GenerateInModuleList(const Model& m, DescriptorBuffers& buffers, DescriptorTrace& trace);
// masterOutModule: switch modules of the technologies 00..04 and 07 with at least one named output.
void GenerateOutModuleList(const Model& m, DescriptorBuffers& buffers, DescriptorTrace& trace);
// masterDimModule: dimmer modules with at least one named channel.
void GenerateDimModuleList(const Model& m, DescriptorBuffers& buffers, DescriptorTrace& trace);
// masterBlindModule: G2 motor modules (technologies 05 and 06) with at least one named motor.
void GenerateBlindModuleList(const Model& m, DescriptorBuffers& buffers, DescriptorTrace& trace);

// The <channel> element (levels 3 to 6, CR LF lines) of output 0 or 1 of the actuator built into the
// push-button at `address`, as a "switch" or a "blind" channel; empty when the output has no name or the
// kind is neither word.
std::string BuildButtonActuatorChannels(const Model& m, const SourceLinkIndex& sources, int address, int output,
                                        std::string_view kind, DescriptorTrace& trace);

}  // namespace zav
