#pragma once
// The conventions of single controls where Qt behaves otherwise than the controls the windows were designed
// with, one routine a kind of control, so that every window gets them the same way.
#include <functional>

class QComboBox;
class QLineEdit;
class QListWidget;
class QMenu;
class QString;
class QWidget;

namespace zav::ui {

// An editable list: typed text is compared with the entries exactly, letter case included, and only by the
// window's own check; the list neither completes a typed text nor selects an entry for it. Call it before
// connecting to the list's text box (it makes the box anew).
void MakeTypedList(QComboBox* box);

// The window's check of what the user typed into the editable list `box` (made by MakeTypedList), run as the
// user leaves the list, however the focus goes (Tab, a click, a button's own key, a window closing: `Window`
// runs the pending checks before it closes). It runs while the list holds a text typed since the list last
// showed an entry the window chose or the check accepted, and again at every later leave until it accepts:
// `check` returns false on a refusal, having kept the user in the list by `HoldForCorrection`. The focus then
// stays in the list, and the click or key that was to take it elsewhere does nothing. Opening the list's own
// drop-down, a menu or another window is no leaving.
void CheckWhenLeft(QComboBox* box, std::function<bool()> check);
// True when `box` carries such a check.
bool HasTypedEntryCheck(const QComboBox* box);
// Runs the pending checks of the shown lists of `window`, the list with the focus first; false at the first
// refusal.
bool CheckTypedEntries(const QWidget* window);
// Colours `box`, whose typed text the window's check refuses, yellow until an entry of the list stands in it
// again (the check accepts a typed text, the user picks an entry, the window puts one in): the list then has its
// own background back, as the window has set it meanwhile (its own colour, the grey of a disabled list).
void MarkRefused(QComboBox* box);
// Keeps the user in `box`, whose typed text the window refuses, while `tell` tells why: the focus in the list
// (before and after the message, which takes it for a while) and the whole text selected, to be typed over.
void HoldForCorrection(QComboBox* box, const std::function<void()>& tell);

// A list with check boxes: a click on the check box of an entry acts as a click on that entry, which becomes
// the list's current entry before its tick changes.
void MakeCheckList(QListWidget* list);

// Shows `text` in a text box whose typing is limited to `typingLimit` characters: the limit holds for what the
// user types, never for a text the window puts into the box, which is shown (and read back) whole, however
// long it is, from its start. A box that holds the limit or more types nothing more (nor takes a paste or what
// an input method sends); deleting works, and below the limit the box takes what fits.
void ShowLimitedText(QLineEdit* box, const QString& text, int typingLimit);
// The typing limit of a text box that has none of its own.
constexpr int kUnlimitedTyping = 32767;

// Pops `menu` up for the button `button` that was clicked: at the mouse pointer when the pointer is on the
// button (a click), else just below the button (Space or Enter on it), never at a pointer far away.
void PopUpFor(QMenu* menu, const QWidget* button);

// Gives the control `w` a look of its own by a style sheet (`declarations`, e.g. "border: 2px solid #d00;") that
// reaches the control alone: not its tool tip, which Qt would draw with the control's style sheet, nor anything
// inside it.
void SetOwnStyle(QWidget* w, const QString& declarations);

// A box that answers the mouse only (time and marker boxes that open an entry or show a hint on a press):
// the right button shows no edit menu.
void MakePressBox(QWidget* box);

}  // namespace zav::ui
