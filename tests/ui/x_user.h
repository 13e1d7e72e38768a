#pragma once
// A user at the X display the window tests run on: mouse and keyboard go through the X server (its XTEST
// extension), as a real user's do, and reach the program by the way every event of the display takes. A close
// request is the message a window manager sends when the user closes a window by its frame.
//
// The user works from a thread of its own, while the program's thread runs the program: what the user sees is
// asked of the program's thread with `OnGui` (a call that the running event loop of the program executes, also
// inside a modal window's loop or while the program lets its events run during work).
#include <QImage>
#include <QMetaObject>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QtGlobal>
#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>

struct _XDisplay;

namespace zav::test {

// True when the window tests run on an X display (Qt's xcb platform).
bool OnXDisplay();

class XUser {
 public:
  // Connects to the display the program shows its windows on ($DISPLAY); `ok()` tells whether it could.
  XUser();
  ~XUser();
  XUser(const XUser&) = delete;
  XUser& operator=(const XUser&) = delete;
  bool ok() const { return display_ != nullptr; }

  // Moves the pointer to `at` (screen coordinates) and clicks there with `button` (1 left, 2 middle, 3 right); returns
  // once the program has read the click (as `key` returns once it has read the key).
  void click(QPoint at, int button = 1);
  void moveTo(QPoint at);
  // Holds the Control and Alt keys down (or lets them go), as around a click with them held.
  void holdControlAlt(bool down);
  // Presses and releases the key of the X key symbol `keysym` (with Shift, Control or Alt held where asked). A
  // symbol that the keyboard's layout puts on the third or fourth level of its key is typed with AltGr held (and
  // Shift for the fourth), as a user of that layout types it.
  void key(unsigned long keysym, bool shift = false, bool control = false, bool alt = false);
  // Types `text` key by key (letters, digits, blanks and the punctuation of an entry).
  void type(const QString& text);
  // Gives the display's keyboard the layout `layout` ("de", "us"), as the desktop's keyboard settings do; false
  // where it cannot.
  bool useLayout(const char* layout);
  // Asks the window `window` (its X window id) to close, as a window manager does for the frame's close box.
  void closeRequest(unsigned long window);
  // True while the X server shows the window `window` (mapped and viewable); a window that is gone is not shown.
  bool shows(unsigned long window);
  // True when the X server's screen shows something besides black within `area` (a coarse grid of its pixels):
  // what the user sees there.
  bool showsSomethingIn(const QRect& area);
  // What the screen shows within `area` (screen coordinates).
  QImage image(const QRect& area);
  // The screen's size.
  QPoint screenSize() const;

 private:
  void flush();
  // Waits (at most `tries` times 10 ms) until the program has read an event counted by `seen` after the
  // `before`-th, has handed it to its window and has laid out its windows anew where that event changed them.
  void awaitInput(const std::atomic<int>& seen, int before, int tries);
  _XDisplay* display_ = nullptr;
};

// The object whose thread is the program's thread.
QObject* GuiContext();

// Runs `f` on the program's thread and returns its result; the calling (user's) thread waits for it.
template <class F>
auto OnGui(F f) {
  using R = std::invoke_result_t<F>;
  if constexpr (std::is_void_v<R>) {
    QMetaObject::invokeMethod(GuiContext(), std::move(f), Qt::BlockingQueuedConnection);
  } else {
    std::optional<R> result;
    QMetaObject::invokeMethod(
        GuiContext(), [&result, &f] { result.emplace(f()); }, Qt::BlockingQueuedConnection);
    return std::move(*result);
  }
}

// Asks `seen` on the program's thread until it holds, at most `ms` milliseconds; true when it held.
inline bool WaitFor(const std::function<bool()>& seen, int ms = 10000) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    if (OnGui(seen)) return true;
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

// Runs `user` on a thread of its own while the program's thread runs an event loop (the program's outermost
// loop), until `user` returns; then closes whatever window `user` left open.
void RunUser(const std::function<void()>& user);

}  // namespace zav::test
