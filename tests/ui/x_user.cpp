#include "x_user.h"

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QWidget>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

// Xlib's names (Bool, Status, None ...) collide with Qt's and GoogleTest's: they stay in this file.
#include <X11/Xlib.h>
#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/XI2.h>
#include <X11/keysym.h>
#include <xcb/xcb.h>

namespace zav::test {

bool OnXDisplay() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

namespace {

// Counts the releases of mouse buttons and keys that the program has read from the X server, wherever they go
// (a window that a modal window blocks drops them later), so that the user can wait until the program has seen
// a click or a key before looking at what it did.
class InputSeen : public QAbstractNativeEventFilter {
 public:
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* e = static_cast<const xcb_generic_event_t*>(message);
    const int kind = e->response_type & 0x7f;
    if (kind == XCB_BUTTON_RELEASE || kind == XCB_KEY_RELEASE) ++releases;
    if (kind == XCB_MOTION_NOTIFY || kind == XCB_ENTER_NOTIFY || kind == XCB_LEAVE_NOTIFY) ++moves;
    if (kind == XCB_GE_GENERIC) {
      const auto type = reinterpret_cast<const xcb_ge_generic_event_t*>(e)->event_type;
      if (type == XI_ButtonRelease) ++releases;
      if (type == XI_Motion || type == XI_Enter || type == XI_Leave) ++moves;
    }
    return false;
  }
  std::atomic<int> releases{0};
  std::atomic<int> moves{0};
};

InputSeen& inputSeen() {
  static InputSeen* seen = [] {
    auto* s = new InputSeen;
    qApp->installNativeEventFilter(s);
    return s;
  }();
  return *seen;
}

}  // namespace

QObject* GuiContext() { return qApp; }

XUser::XUser() {
  if (!OnXDisplay()) return;
  inputSeen();  // installed on the program's thread, before the user's first gesture
  display_ = XOpenDisplay(nullptr);
  if (display_ == nullptr) return;
  int event = 0, error = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(display_, &event, &error, &major, &minor)) {
    XCloseDisplay(display_);
    display_ = nullptr;
  }
}

XUser::~XUser() {
  if (display_ != nullptr) XCloseDisplay(display_);
}

void XUser::flush() { XSync(display_, False); }

void XUser::moveTo(QPoint at) {
  Window root = 0, child = 0;
  int x = 0, y = 0, winX = 0, winY = 0;
  unsigned mask = 0;
  if (XQueryPointer(display_, DefaultRootWindow(display_), &root, &child, &x, &y, &winX, &winY, &mask) &&
      QPoint(x, y) == at)
    return;  // already there: the pointer does not move
  const int before = inputSeen().moves;
  XTestFakeMotionEvent(display_, -1, at.x(), at.y(), CurrentTime);
  flush();
  // Each move is read on its own, as the moves of a hand: moves read together would be taken as one, and the
  // pointer's leaving a window and coming back into it could then reach the program as nothing. A move over no
  // window of the program reaches it not at all: the wait is short.
  awaitInput(inputSeen().moves, before, 100);
}

void XUser::awaitInput(const std::atomic<int>& seen, int before, int tries) {
  // A loaded machine may take a while; an event that never comes (no window under the pointer) ends the wait.
  for (int k = 0; k < tries && seen <= before; ++k) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // The event is counted as the program reads it from the X server, in one round of its event loop; it reaches its
  // window in a later round, where the calls posted to the program (the user's looks among them) come first. So
  // the user waits for the end of the round in which a call of its own runs: by then the event has reached its
  // window and its handler has run (or runs the loop of the modal window it opened).
  auto rounds = std::make_shared<std::atomic<int>>(0);
  const auto ends = OnGui([rounds] {
    QAbstractEventDispatcher* loop = QAbstractEventDispatcher::instance();
    const auto count = [rounds] { ++*rounds; };
    return std::pair{QObject::connect(loop, &QAbstractEventDispatcher::aboutToBlock, count),
                     QObject::connect(loop, &QAbstractEventDispatcher::awake, count)};
  });
  for (int k = 0; k < 10000 && *rounds == 0; ++k) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // What the handler changed in a window's layout (controls shown, hidden or moved) takes effect at the layout
  // requests it posts; the user sees the window once they are done, so they are done before the user looks at it
  // again (else the next click could aim at where a control stood before).
  OnGui([&ends] {
    QObject::disconnect(ends.first);
    QObject::disconnect(ends.second);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  });
}

void XUser::click(QPoint at, int button) {
  moveTo(at);
  const int before = inputSeen().releases;
  XTestFakeButtonEvent(display_, static_cast<unsigned>(button), True, CurrentTime);
  flush();
  XTestFakeButtonEvent(display_, static_cast<unsigned>(button), False, CurrentTime);
  flush();
  awaitInput(inputSeen().releases, before, 1000);
}

namespace {

// A key code that the display's keyboard leaves unused, lent to the letters it has no key for.
KeyCode spareKeyCode(Display* d) {
  int first = 0, last = 0, perCode = 0;
  XDisplayKeycodes(d, &first, &last);
  KeySym* map = XGetKeyboardMapping(d, static_cast<KeyCode>(first), last - first + 1, &perCode);
  KeyCode spare = 0;
  for (int code = last; code >= first && spare == 0; --code) {
    bool unused = true;
    for (int i = 0; i < perCode; ++i) unused = unused && map[(code - first) * perCode + i] == NoSymbol;
    if (unused) spare = static_cast<KeyCode>(code);
  }
  XFree(map);
  return spare;
}

}  // namespace

void XUser::key(unsigned long keysym, bool shift, bool control, bool alt) {
  KeyCode code = XKeysymToKeycode(display_, keysym);
  bool lent = false;
  if (code == 0) {
    // A letter of no key: a spare key gets it for the moment.
    code = spareKeyCode(display_);
    if (code == 0) return;
    KeySym sym = keysym;
    XChangeKeyboardMapping(display_, code, 1, &sym, 1);
    XSync(display_, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    lent = true;
  }
  bool altGr = false;
  if (!lent && !shift && XkbKeycodeToKeysym(display_, code, 0, 0) != keysym) {
    // The key's shifted letter, its AltGr letter or its shifted AltGr letter.
    for (unsigned level = 1; level < 4; ++level)
      if (XkbKeycodeToKeysym(display_, code, 0, level) == keysym) {
        shift = level % 2 == 1;
        altGr = level >= 2;
        break;
      }
  }
  std::vector<KeyCode> held;
  if (altGr) held.push_back(XKeysymToKeycode(display_, XK_ISO_Level3_Shift));
  if (shift) held.push_back(XKeysymToKeycode(display_, XK_Shift_L));
  if (control) held.push_back(XKeysymToKeycode(display_, XK_Control_L));
  if (alt) held.push_back(XKeysymToKeycode(display_, XK_Alt_L));
  const int before = inputSeen().releases;
  for (KeyCode m : held) XTestFakeKeyEvent(display_, m, True, CurrentTime);
  XTestFakeKeyEvent(display_, code, True, CurrentTime);
  XTestFakeKeyEvent(display_, code, False, CurrentTime);
  for (auto m = held.rbegin(); m != held.rend(); ++m) XTestFakeKeyEvent(display_, *m, False, CurrentTime);
  flush();
  awaitInput(inputSeen().releases, before, 1000);
  if (lent) {
    KeySym none = NoSymbol;
    XChangeKeyboardMapping(display_, code, 1, &none, 1);
    XSync(display_, False);
  }
}

void XUser::holdControlAlt(bool down) {
  for (KeySym k : {KeySym(XK_Control_L), KeySym(XK_Alt_L)})
    XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, k), down ? True : False, CurrentTime);
  flush();
}

void XUser::type(const QString& text) {
  for (QChar c : text) {
    const char32_t u = c.unicode();
    unsigned long sym = u;
    if (u == U' ') sym = XK_space;
    else if (u == U'\u20ac') sym = XK_EuroSign;    // the layouts' euro key
    else if (u >= 0x100) sym = 0x1000000 + u;  // X's key symbols of Unicode letters
    key(sym);
  }
}

void XUser::closeRequest(unsigned long window) {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = window;
  e.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(display_, window, False, NoEventMask, &e);
  flush();
}

namespace {
int ignoreXErrors(Display*, XErrorEvent*) { return 0; }
}  // namespace

bool XUser::shows(unsigned long window) {
  // A window the program has destroyed meanwhile gives an error, which says as much.
  XErrorHandler before = XSetErrorHandler(ignoreXErrors);
  XWindowAttributes a{};
  const bool known = XGetWindowAttributes(display_, window, &a) != 0;
  XSync(display_, False);
  XSetErrorHandler(before);
  return known && a.map_state == IsViewable;
}

namespace {

struct ImageEnd {
  void operator()(XImage* image) const { XDestroyImage(image); }
};

// What the screen shows within `area` (its part on the screen: `r`); nothing where none of it lies there.
std::unique_ptr<XImage, ImageEnd> screenPixels(Display* d, const QRect& area, QPoint screenSize, QRect& r) {
  r = area.intersected(QRect(QPoint(0, 0), QSize(screenSize.x(), screenSize.y())));
  if (r.isEmpty()) return nullptr;
  return std::unique_ptr<XImage, ImageEnd>(XGetImage(d, DefaultRootWindow(d), r.x(), r.y(),
                                                     static_cast<unsigned>(r.width()),
                                                     static_cast<unsigned>(r.height()), AllPlanes, ZPixmap));
}

}  // namespace

bool XUser::showsSomethingIn(const QRect& area) {
  QRect r;
  const auto image = screenPixels(display_, area, screenSize(), r);
  if (image == nullptr) return false;
  for (int y = 0; y < r.height(); y += 9)
    for (int x = 0; x < r.width(); x += 9)
      if ((XGetPixel(image.get(), x, y) & 0xFFFFFF) != 0) return true;
  return false;
}

QImage XUser::image(const QRect& area) {
  QRect r;
  const auto image = screenPixels(display_, area, screenSize(), r);
  if (image == nullptr) return {};
  QImage out(r.size(), QImage::Format_RGB32);
  for (int y = 0; y < r.height(); ++y)
    for (int x = 0; x < r.width(); ++x)
      out.setPixel(x, y, static_cast<QRgb>(0xFF000000u | (XGetPixel(image.get(), x, y) & 0xFFFFFFu)));
  return out;
}

bool XUser::useLayout(const char* layout) {
  const std::string command = std::string("setxkbmap -layout ") + layout;
  if (std::system(command.c_str()) != 0) return false;
  // This connection keeps the key map it read first: a new one reads the new layout's.
  XCloseDisplay(display_);
  display_ = XOpenDisplay(nullptr);
  return display_ != nullptr;
}

QPoint XUser::screenSize() const {
  return {DisplayWidth(display_, DefaultScreen(display_)), DisplayHeight(display_, DefaultScreen(display_))};
}

void RunUser(const std::function<void()>& user) {
  QEventLoop outermost;
  std::thread t([&] {
    user();
    // Whatever the user left open closes, so that the program's loops return; then the outermost loop ends.
    while (OnGui([&] {
      // One window at a time: each closed window's loop returns before the next is closed.
      if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->hide();
        return true;
      }
      if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->hide();
        return true;
      }
      outermost.quit();
      return false;
    }))
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
  });
  outermost.exec();
  t.join();
}

}  // namespace zav::test
