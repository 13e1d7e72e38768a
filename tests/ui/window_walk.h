#pragma once
// The user's walk through the program's windows on a real X display: every window opened from its parent by a
// click of the mouse on the parent's button or menu item (popup menus included), closed by each of its closing
// buttons and by a close request from the window's frame, and after each close the program alive and the parent
// taking the keyboard and the mouse again. The user works through the X server (`XUser`) on a thread of its
// own; the program runs on the test's thread with its own message boxes, file dialogs and login window.
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "x_user.h"

class QMessageBox;

namespace zav::test {

// A gesture of the user in the window they are in.
struct Gesture {
  enum Kind {
    Click,       // a left click on the control `target` (with Control and Alt held where `detail` is "Ctrl+Alt")
    RightClick,  // a right click on it
    Tick,        // a click on the check box `target` where it is not ticked (`detail` "off": where it is)
    ClickAt,     // a left click at the place `detail` of the control `target`: "x,y" as parts of its width and height
    RightClickAt,  // a right click there
    MenuBar,     // the menu `target` of the window's menu bar, then its item `detail` (a name or a caption)
    Popup,       // the item `target` (a name or a caption) of the popup menu that shows
    Entry,       // the entry `detail` of the list, tree or table `target` (a click on its text)
    RightEntry,  // a right click on the text of that entry
    Tab,         // the tab `detail` of the tab bar `target`
    Answer,      // the button `target` (its caption) of the message box that shows
    Type,        // the text `target` typed on the keyboard
    Key,         // the key `target` pressed and released: "Tab", "Return", "Space", "Escape", "Alt", "F10", "End",
                 // the arrow keys "Up", "Down", "Left", "Right", a letter or digit "A", the dead keys "´" and "^"
                 // (accents on the next letter); with Shift, Control or Alt held: "Shift+Tab", "Ctrl+A", "Alt+Q"
    Await,       // no gesture: waits until a modal window of the class or name `target` is the active window
    AwaitEnabled,  // no gesture: waits until the control `target` can be clicked
  };
  Kind kind;
  const char* target;
  const char* detail = nullptr;
};

inline Gesture ClickOn(const char* control) { return {Gesture::Click, control}; }
inline Gesture ClickWithControlAlt(const char* control) { return {Gesture::Click, control, "Ctrl+Alt"}; }
inline Gesture Ticked(const char* box) { return {Gesture::Tick, box}; }
inline Gesture Unticked(const char* box) { return {Gesture::Tick, box, "off"}; }
inline Gesture ClickAtPlace(const char* control, const char* place) { return {Gesture::ClickAt, control, place}; }
inline Gesture RightClickAtPlace(const char* control, const char* place) {
  return {Gesture::RightClickAt, control, place};
}
inline Gesture RightClickOn(const char* control) { return {Gesture::RightClick, control}; }
inline Gesture MenuItem(const char* menu, const char* item) { return {Gesture::MenuBar, menu, item}; }
inline Gesture PopupItem(const char* item) { return {Gesture::Popup, item}; }
inline Gesture EntryOf(const char* list, const char* entry) { return {Gesture::Entry, list, entry}; }
inline Gesture RightClickOnEntry(const char* list, const char* entry) { return {Gesture::RightEntry, list, entry}; }
inline Gesture TabOf(const char* bar, const char* tab) { return {Gesture::Tab, bar, tab}; }
inline Gesture Answer(const char* button) { return {Gesture::Answer, button}; }
inline Gesture Typed(const char* text) { return {Gesture::Type, text}; }
inline Gesture Pressed(const char* key) { return {Gesture::Key, key}; }
inline Gesture Awaited(const char* window) { return {Gesture::Await, window}; }
inline Gesture AwaitedEnabled(const char* control) { return {Gesture::AwaitEnabled, control}; }
// A command of the menu bar that opens no menu.
inline Gesture BarCommand(const char* command) { return {Gesture::MenuBar, command}; }

// A window the walk reaches: how the user opens it from the window they are in (its parent), the windows they
// reach from it in turn, and how they close it: by each of `closings` (gestures in the window, ending in a click on
// a closing button) and by a close request of its frame. The window is opened once for each way of closing it;
// the windows inside are walked at its first opening.
struct Visit {
  std::vector<Gesture> open;
  std::string window;
  std::vector<std::vector<Gesture>> closings;
  std::vector<Visit> inside = {};
  // Gestures in the window before the windows inside are opened (a choice that enables their commands).
  std::vector<Gesture> prepare = {};
  // Questions that may come on the way to the window (the beginning of their text), and the button that answers
  // each.
  std::vector<std::pair<std::string, std::string>> answers = {};
  // Gestures before each way of closing (a wait for the end of the window's own work).
  std::vector<Gesture> beforeClosing = {};
  // Run on the window each time it has opened (a test's shorter timer), on the program's thread.
  std::function<void(QWidget&)> setUp = {};
};

// The user at the display, walking the program's windows; what goes wrong is collected in `findings`.
class WindowWalker {
 public:
  explicit WindowWalker(XUser& user) : x_(user) {}
  std::vector<std::string> findings;
  // The login the user types into the program's login window.
  std::string userName, password;

  // The windows open now, the outermost first (by their names).
  const std::vector<std::string>& open() const { return stack_; }
  // Takes the window `name`, shown now, as the outermost one.
  bool start(const std::string& name);
  // Walks `v` from the window the user is in: opens it by each way of closing, walks the windows inside it at
  // its first opening, and closes it again. Goes on after a finding wherever it can.
  void walk(const Visit& v);

  // Makes the gestures in the window the user is in; false (with a finding) where one cannot be made.
  bool gestures(const std::vector<Gesture>& g);
  // Makes the gestures and waits for `window` to show as the window the user is in.
  bool openBy(const std::vector<Gesture>& g, const std::string& window,
              const std::vector<std::pair<std::string, std::string>>& answers = {});
  // Waits for a message box whose text begins with `text` and answers it by its button `answer`; false (with a
  // finding naming `after`) where none shows.
  bool expectBox(const std::string& text, const char* answer, const std::string& after);
  // Checks that the control `control` of the window the user is in has the keyboard (waiting a moment for it);
  // false, with a finding naming `after` and where the keyboard is, where it does not.
  bool keyboardOn(const char* control, const std::string& after);
  // Closes the window the user is in by `g` (nothing: by a close request of its frame) and checks that it has
  // gone and that its parent takes the keyboard and the mouse again.
  bool closeBy(const std::vector<Gesture>& g, const std::vector<std::pair<std::string, std::string>>& answers = {});

  // The point of the control `name` in the window the user is in, at its middle or at `place` ("x,y" as parts of
  // its width and height); nothing when it is not shown there (after waiting a while for it).
  std::optional<QPoint> pointOf(const char* name, const char* place = nullptr);
  // Checks that `window` is active and that the keyboard and the mouse reach it.
  bool takesInput(const std::string& window);

  void fail(const std::string& what);
  // Puts away every window above the first `depth` windows of the walk (after a finding).
  void putAway(std::size_t depth);
  // Logs in at the program's login window, which shows at the run's first request to the master.
  bool logIn();

 private:
  XUser& x_;
  std::vector<std::string> stack_;
};

// The window with this name that shows now (the newest of that name); nothing when none does. Program's thread.
QWidget* ShownWindow(const std::string& name);
// The message box that shows now as the modal window; nothing when none does. Program's thread.
QMessageBox* ShownBox();
// The windows that show, the active one and the modal one (for findings). Program's thread.
std::string DescribeWindows();

}  // namespace zav::test
