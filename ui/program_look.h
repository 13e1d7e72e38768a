#pragma once
// The look every window of the program is laid out for, set once before the first window: the German
// locale, the program's font and style. The program, the window tests and the tools all start with it.

namespace zav::ui {

// The windows are laid out in twips (15 to a pixel) for a narrow system font of 8 points at 96 dots per inch.
inline constexpr const char* kProgramFontFamily = "Liberation Sans";
inline constexpr int kProgramFontPoints = 8;

// The German locale (for everything a window shows), the program's font and style for the running QApplication.
void applyProgramLook();

}  // namespace zav::ui
