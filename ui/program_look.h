#pragma once
// The look every window of the program is laid out for, set once before the first window: the German
// locale and Qt's German texts, the program's font and style. The program, the window tests and the tools all start with it.

#include <QFontMetrics>
#include <QRect>
#include <QString>
#include <QStringList>

class QWidget;

namespace zav::ui {

// The windows are laid out in twips (15 to a pixel) for a narrow system font of 8 points at 96 dots per inch.
inline constexpr const char* kProgramFontFamily = "Liberation Sans";
inline constexpr int kProgramFontPoints = 8;

// How the program draws a caption (of a label, button, check box or option button) in `room`: a caption too
// wide for one line wraps at its blanks onto further lines where the room is high enough for two, as the
// windows' captions always did. Returns the drawing flags.
int CaptionFlags(const QFontMetrics& fm, const QRect& room, int flags, const QString& text);

// Bold or regular type of a control.
void setBold(QWidget* w, bool bold);
bool isBold(const QWidget* w);

// The width a push button needs to show `caption` whole, and the width a label needs to show each of `texts`
// whole in bold type: a button whose caption changes and a label that turns bold with a mark keep one width,
// that of their widest state, so that their column stays where it is whatever a page shows.
int ButtonWidthFor(const QWidget* button, const QString& caption);
int BoldWidthOf(const QWidget* label, const QStringList& texts);

// The German locale (for everything a window shows), Qt's German translations (for Qt's own dialogs and
// buttons, where installed), the program's font and style for the running QApplication.
void applyProgramLook();

}  // namespace zav::ui
