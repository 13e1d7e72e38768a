#pragma once
// The keyboard of the windows the program was designed on, where Qt's differs, kept once for every window of
// the program (the main window and every window it opens):
// - a control that is disabled while it has the keyboard keeps it: Qt would hand the keyboard to the next control
//   (whose focus handlers would run, and which the next Space or Return would press), or to none where the whole
//   window or a frame around the control is disabled. Keys other than Tab reach nothing while the control is
//   disabled; Tab and Shift+Tab move on from it; once it is enabled again it has the keyboard back, unless the
//   keyboard has gone to another control of its window meanwhile. So a handler that disables its button, its
//   frame or its window for the length of a piece of work (a request to the master, a modal window) leaves the
//   keyboard where the user left it, whatever comes in between (a message box, the login window, a modal window);
// - Tab and Shift+Tab leave a multi-line text box: they type no tab character;
// - F10 selects the menu bar of the window, as the Alt key alone does (the program's style asks Qt for that); the
//   arrow keys then move along the bar and open its menus, Esc or F10 again leave it;
// - a letter pressed with Alt presses the control or opens the menu whose caption underlines it (Qt's shortcuts of
//   the underlined letters) and, where none does, types nothing: no text box, editable list or button gets it; after
//   a dead key as well (its accent is dropped). Characters typed with AltGr type as usual;
// - a read-only text box that has the keyboard shows its caret, and the arrow keys move it; it takes no text by any
//   way, also not the character an input method composes of a dead key and a letter;
// - the mouse wheel changes a list, a number box or a slider only while it has the keyboard (over one that has not,
//   the wheel goes on to what lies around it, a view that scrolls), and a turn of the wheel gives no control the
//   keyboard: a wheel turned over a window changes nothing the user did not choose.
class QKeyEvent;
class QWidget;

namespace zav::ui {

// Installs the rules above on the running QApplication; once, before the first window (the program, the window
// tests and the tools call it).
void KeepTheOriginalKeyboard();

// For the `focusNextPrevChild` of each of the program's top-level windows, which returns true at once where this
// is true: the control of `window` that has the keyboard is being disabled, and Qt asks the window to move the
// keyboard on from it, which the window refuses (the control keeps it).
bool KeepsKeyboardOnDisabledControl(const QWidget* window);

// True where the key press `e`, come to the control `w` that has the keyboard, is meant for that control: not a
// modifier key alone (Alt alone selects the menu bar), not Tab or Shift+Tab (the window moves the keyboard on), not F10
// (the menu bar) and not a letter pressed with Alt that no control underlines (the rules above drop it).
bool KeyMeantForControl(const QWidget* w, const QKeyEvent* e);

}  // namespace zav::ui
