#pragma once
// The text helpers shared by the app descriptor and the web-app descriptor, and their line and file writers.
#include <cstdint>
#include <string>
#include <string_view>

namespace zav {

class UiServices;

// A name "title--subtitle" split at its first "--". A name without "--", or one that begins with it, is all
// title and has no subtitle.
std::string TitlePart(std::string_view name);
std::string SubtitlePart(std::string_view name);

// The output a LED feedback source follows, as its short label: "o05-3" for switch outputs 0..511, "d31-3"
// for dimmer channels 512..639, "-" for LED always off or on (640, 641), the empty text for anything else.
std::string FeedbackObjectLabel(int code);

// The attributes of the assignment element of a feedback source (moduleClass, moduleIndex, channelClass,
// channelIndex, direction) for switch outputs, dimmer channels and the outputs of push-button actuators
// (834..1345); the empty text for any other source.
std::string FeedbackAssignmentAttributes(int code);

// Appends one descriptor line: two blanks per level (none for level 0 or below), the text, CR LF.
void AppendLevelLine(std::string& out, int level, std::string_view text);

// The device type of a virtual thermostat, which neither descriptor shows as a key.
inline constexpr std::int16_t kVirtualThermostatType = 95;

// A <title> line of a descriptor, the text XML-encoded.
std::string TitleLine(std::string_view text);

// The UTF-8 byte-order mark as three model characters, which every descriptor begins with.
inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// Writes the descriptor text and one CR LF to the file (model path), replacing it; a file that cannot be
// written gets the standard error box and is left as it was. True when written.
bool WriteAppFile(const std::string& path, std::string_view text, UiServices& ui);

}  // namespace zav
