/*
 * Swaps CR and LF for the marker bytes FD and FA and back, one byte at a time, so the notes fit on
 * one line; the length never changes.
 */
#include "projectfile/notes_line.h"

namespace zav {

namespace {
constexpr char kCrMark = static_cast<char>(0xFD);
constexpr char kLfMark = static_cast<char>(0xFA);
}  // namespace

std::string EncodeNotesLine(std::string_view notes) {
  std::string out(notes);
  for (char& c : out) {
    if (c == '\r') c = kCrMark;
    else if (c == '\n') c = kLfMark;
  }
  return out;
}

std::string DecodeNotesLine(std::string_view line) {
  std::string out(line);
  for (char& c : out) {
    // Any FA or FD byte in the line comes back as LF or CR.
    if (c == kLfMark) c = '\n';
    else if (c == kCrMark) c = '\r';
  }
  return out;
}

}  // namespace zav
