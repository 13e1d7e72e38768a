/*
 * Turns the first comma of a decimal text into a point and, when a log is given, appends one
 * notice for each text changed; the TextRef form works on a copy and stores it back.
 */
#include "projectfile/decimal_comma.h"

#include "platform/encoding.h"
#include "platform/message_log.h"

namespace zav {

const std::string& FixDecimalComma(std::string& value, MessageLog* log) {
  const auto comma = value.find(',');
  if (comma == std::string::npos) return value;
  value[comma] = '.';
  if (log != nullptr) {
    // The notice is converted once, at the first logged fix, and reused after that.
    static const std::string notice = ansi(
        "Datei öffnen: Die Datei enthält das Dezimaltrennzeichen «Komma» (unüblich), wird ersetzt mit «Punkt».");
    log->append(notice);
  }
  return value;
}

void FixDecimalComma(TextRef value, MessageLog* log) {
  if (value.find(',') == std::string::npos) return;
  std::string text = value;
  value = FixDecimalComma(text, log);
}

}  // namespace zav
