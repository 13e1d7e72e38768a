#pragma once
// The system's error numbers (errno) described in German. Every message the user sees is German: the system's
// own descriptions (strerror, std::system_error, std::filesystem) are English and never reach a message.
#include <string>

namespace zav {

// The German description of an error number as Windows-1252 text, e.g. "Zu viele Ebenen symbolischer Links"
// for ELOOP; a number without a description of its own gives "Systemfehler <number>".
std::string SystemErrorText(int err);

}  // namespace zav
