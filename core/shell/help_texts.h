#pragma once
// The built-in help texts, one per topic: the first line is the title, the second is empty.
#include <string>

namespace zav {

inline constexpr int kHelpTopics = 10;

// The text of topic 1..10 (Windows-1252, lines ended by CR LF); any other topic gives "Hilfe nicht verfügbar".
std::string HelpText(int topic);

}  // namespace zav
