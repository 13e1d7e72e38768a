#pragma once
// The modules that take the state of an output as one of their inputs. A switch output, a dimmer channel or
// a decentral output writes these links under its own channel, as the source: the key LEDs that show it, the
// weather functions it gates, the G2 motor locks and travel limits it drives, and the inputs of function
// modules, logic modules and thermostats it feeds.
//
// Sources are numbered as LED feedback codes: switch output o is o, dimmer channel n is 512 + n, decentral
// output n is 834 + n. The model's source fields are read once into this index; a text that is not a whole
// number names no source.
#include <array>
#include <cstdint>
#include <vector>

namespace zav {

struct Model;
class AssignmentListWriter;

inline constexpr int kDimmerSourceBase = 512;
inline constexpr int kDezSourceBase = 834;

struct SourceLinkIndex {
  static constexpr int kNone = -1;  // a field that names no source
  std::array<int, 1024> eventLed{};  // per input event a*4 + k
  struct Weather {
    bool enabled;
    int option, gate1, gate2;
  };
  std::array<Weather, 32> weather{};
  // Lock fields of each motor, in the order lower limit, cleaning lock, weather lock, lockout protection; the
  // source number when the field's flag is "1", kNone otherwise.
  std::vector<std::array<int, 4>> regLocks;  // per module*8 + motor, motors 0..3
  std::vector<std::array<int, 4>> dezLocks;  // per address*2 + output
  struct FunctionModule {
    bool used;              // active and described
    int enableMode;         // 1, 2 or 3; 0 for "0" and any other text
    bool selects;           // of type "15" or "16"
    int enable0, enable1, select0, select1;
  };
  std::array<FunctionModule, 64> functionModules{};
  struct Logic {
    bool used;
    int inputCount;  // 1..3; 0 for any other text
    int input1, input2, input3;
  };
  std::array<Logic, 32> logic{};
  struct Thermostat {
    bool used;  // has a sensor address
    // heat/cool, night, absence, comfort, boost, window, valve test
    std::array<int, 7> inputs;
  };
  std::array<Thermostat, 128> thermostats{};
};

SourceLinkIndex BuildSourceLinkIndex(const Model& m);

// Writes, in their fixed order, every assignment through which `source` feeds another module: key LEDs,
// weather gating, locks of REG G2 motors, locks of decentral motors, function modules, logic modules,
// thermostats.
void WriteSourceAssignments(AssignmentListWriter& w, const SourceLinkIndex& index, int source);

}  // namespace zav
