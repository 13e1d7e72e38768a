#pragma once
// The writer of the project file: six header lines, then the 106 sections in their fixed order, each its
// heading followed by the data lines of the domain that owns it.
#include <stdexcept>
#include <string>

#include "platform/text_buffer.h"

namespace zav {

struct Model;
struct Services;
class ProgressBar;

// A section writer could not build its lines; what() is the heading being written (empty in the header).
struct ProjectWriteError : std::runtime_error {
  explicit ProjectWriteError(const std::string& heading) : std::runtime_error(heading) {}
};

// The file version this program writes, and the banner of header line 1.
inline constexpr int kCurrentFileVersion = 11104;
inline constexpr const char* kFileBanner = "<<KELVARO Setup Lumera 11.104>>";

// Builds the whole project text of the model into `out` (replacing it), stepping `progress` if given.
// Throws ProjectWriteError; `out` then holds the lines built so far.
void BuildSetupText(const Model& m, TextBuffer& out, ProgressBar* progress = nullptr);

// generate_SetupFile_2: builds the project text into SetupFileText with the main window's progress bar
// (0..57, hidden at the end). On a failure it shows the writer's message, leaves the bar visible and
// returns false; a caller must then neither save nor send the text.
bool generate_SetupFile_2(Model& m, Services& s);

}  // namespace zav
