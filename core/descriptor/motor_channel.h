#pragma once
// The travel and behaviour lines of a G2 blind motor channel, shared by the blind module list and the motors
// built into push-buttons (the motor time conversion ParseDurationMs is in model/actuators.h).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/actuators.h"

namespace zav {

class DescriptorTrace;

// The 23 text fields of one motor parameter set, in their stored order (drive type, run time, lamella time,
// tilt steps, step times, pauses, response times, ..., lock sources 13..17, key function 18, lock behaviour
// 19 and 20, spare 21 and 22).
using MotorFields = std::array<std::string_view, 23>;

// The <blind type="0" length=... /> line. A field that fails its check is left out and noted in the trace,
// naming `where` (the motor).
std::string MotorBlindLine(const MotorFields& p, std::string_view where, DescriptorTrace& trace);
// The <behavior manualControl=... /> line.
std::string MotorBehaviorLine(const MotorFields& p, std::string_view where, DescriptorTrace& trace);
// The drive type's name (field 0 from its third character), encoded for the document.
std::string MotorDriveTypeName(const MotorFields& p);

// A notice for a model value that failed its check: "<where>: <what> ungültig ("<value>"), ausgelassen".
void NoteInvalidValue(DescriptorTrace& trace, std::string_view where, std::string_view what, std::string_view value);

}  // namespace zav
