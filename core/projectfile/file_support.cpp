/*
 * Shows a file error in the critical error box, fits text read from a file into a message, and
 * converts a model path into the system's file name.
 */
#include "projectfile/file_support.h"

#include "platform/encoding.h"
#include "platform/ui_services.h"

namespace zav {

void StandardErrorBox(UiServices& ui, const FileError& error, std::string_view prompt) {
  ui.beep();
  ui.message(prompt, MsgButtons::Ok, MsgIcon::Critical, error.source + ": Fehler " + std::to_string(error.number));
}

std::string TextForMessage(std::string_view fileText, std::size_t maxLength) {
  std::string out(fileText.substr(0, maxLength));
  // The cast keeps Windows-1252 bytes of 128 and above, which are negative as char, from becoming
  // blanks.
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 32) c = ' ';
  if (fileText.size() > maxLength) out += "...";
  return out;
}

std::string SystemFileName(std::string_view modelPath) { return ansiToUtf8(modelPath); }

}  // namespace zav
