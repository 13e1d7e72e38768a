#pragma once
// Whether a control shows its text whole at its size, measured as Qt draws it in the program's look: a label,
// button, check or option box, frame title or closed list by its caption's room; a text box by whether it
// shows the start of its text; a caption that a picture draws by the room the picture gives it. The window check
// and the tests of single windows share it.
#include <string>

class QFont;
class QRect;
class QString;
class QWidget;

namespace zav::test {

// True when `w` shows its text whole; otherwise false and what it needs in `detail`.
bool TextFits(QWidget* w, std::string& detail);

// True when `text`, drawn in `font` with the drawing flags `flags` into `room` (a caption a picture draws), shows
// whole; otherwise false and what it needs in `detail`.
bool CaptionFits(const QFont& font, const QRect& room, int flags, const QString& text, std::string& detail);

// As TextFits, but a text box must show its text whole too, not only its start, and a multi-line box each of
// its lines without scrolling sideways.
bool ShowsWhole(QWidget* w, std::string& detail);

}  // namespace zav::test
