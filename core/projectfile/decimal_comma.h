#pragma once
#include <string>

#include "model/text_table.h"

namespace zav {

class MessageLog;

// Replaces the first comma of a decimal text read from a file by a point (in `value` itself) and appends one
// notice to the message log; a text without a comma is returned unchanged and nothing is logged.
const std::string& FixDecimalComma(std::string& value, MessageLog* log);
void FixDecimalComma(TextRef value, MessageLog* log);

}  // namespace zav
