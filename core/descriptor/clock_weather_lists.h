#pragma once
// The generators of the switching clocks (masterTimeSwitchModule) and of the weather functions (the weather
// station's masterWeatherModule and the weather functions' masterLogicModule list "WETTER"), with the
// assignment lists of the weather outcomes and the lookup tables of the weather logic. Each generator follows
// the contract in document.h.
#include <array>
#include <cstdint>
#include <string>

namespace zav {

struct Model;
struct DescriptorBuffers;
class DescriptorTrace;
class AssignmentListWriter;

// masterTimeSwitchModule: the clocks S1, S3, S2, S4 (entry order) with a module each when at least one of
// their entries is written (description, time and active flag "1"). Counts nothing.
void GenerateTimeSwitchModuleList(const Model& m, DescriptorBuffers& buffers, DescriptorTrace& trace);

// The weather station's module and one logic module per active weather function. Without a weather station
// the list text and DescriptorXmlText keep what they held. Counts nothing.
void GenerateWeatherModuleList(const Model& m, DescriptorBuffers& buffers, DescriptorTrace& trace);

// The lookup tables of a weather logic for the byte b of tested conditions: entry v of `any` is 1 when
// v AND b is not 0 (ODER), of `all` when v AND b equals b (UND); each also packed as 64 upper-case hex
// digits, entry 255 in the leftmost digit's high bit.
struct ByteMatchMasks {
  std::array<std::uint8_t, 256> anyFlag{};
  std::array<std::uint8_t, 256> allFlag{};
  std::string anyText;
  std::string allText;
};
ByteMatchMasks BuildMaskLookupTables(std::uint8_t b);

// The assignments of outcome 0 (fulfilled) or 1 (not fulfilled) of weather function n, list at level 4.
// The caller closes the writer.
void WriteWeatherOutcomeAssignments(AssignmentListWriter& w, const Model& m, int function, int outcome);

}  // namespace zav
