/*
 * Appends numbered notices to the log text, restarts numbering at 1 on clear, and calls the
 * listener after each change.
 */
#include "platform/message_log.h"

namespace zav {

void MessageLog::append(std::string_view notice) {
  text_ += std::to_string(counter_);
  text_ += '\t';
  text_ += notice;
  text_ += "\r\n";
  ++counter_;
  if (listener_) listener_();
}

void MessageLog::clear() {
  text_.clear();
  counter_ = 1;
  if (listener_) listener_();
}

}  // namespace zav
