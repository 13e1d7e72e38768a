#pragma once
// Helpers of the file routines.

// The error box of the file routines: a beep, the text, the critical-stop icon and OK; the title is the
// error's source, ": Fehler " and its number.
#include <string>
#include <string_view>

#include "platform/text_file.h"

namespace zav {

class UiServices;

void StandardErrorBox(UiServices& ui, const FileError& error, std::string_view prompt);

// A text taken from a file, made fit for a message: control characters become blanks and a text longer
// than `maxLength` is cut and ends in "...".
std::string TextForMessage(std::string_view fileText, std::size_t maxLength = 200);

// The system's file name (UTF-8) of a path kept in the model (Windows-1252).
std::string SystemFileName(std::string_view modelPath);

}  // namespace zav
