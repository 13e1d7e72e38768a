/*
 * Drives a running program's windows from a test thread the way a user would. WindowWalker keeps
 * the path of open window names in stack_, opens each visited window through gestures, walks its
 * nested visits, then closes it by each listed way and checks that the parent takes keyboard and
 * mouse input again. Each gesture finds its target on the program's thread through OnGui and turns
 * it into a screen point that a click really reaches; x_ then clicks there or sends the key. A
 * failed step is recorded by fail, and putAway hides leftover popups and boxes so that the
 * caller's walk goes on from the parent.
 */
#include "window_walk.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QPixmap>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <cctype>
#include <cstdio>

namespace zav::test {

namespace {

// Only the program's thread touches its widgets: every function here runs there (through OnGui).

QString plain(QString caption) { return caption.remove(QLatin1Char('&')).replace(QLatin1Char('\n'), QLatin1Char(' ')); }

// The object name is tried first; for actions and buttons the caption also matches after plain()
// drops ampersands and turns line breaks into spaces, so "&Save\nAll" matches "Save All". Any
// other object matches by name only.
bool named(const QObject* o, const char* nameOrCaption) {
  const QString n = QString::fromUtf8(nameOrCaption);
  if (o->objectName() == n) return true;
  if (auto* a = qobject_cast<const QAction*>(o)) return plain(a->text()) == n;
  if (auto* b = qobject_cast<const QAbstractButton*>(o)) return plain(b->text()) == n;
  return false;
}

// The point at the middle of `r` of `w` on the screen, where a click reaches `w` (nothing when something else lies
// there or the point is off the screen).
std::optional<QPoint> reachable(QWidget* w, const QRect& r) {
  // Only the centre of r is tried, in global coordinates; a point outside the screen of w gives
  // nothing.
  const QPoint p = w->mapToGlobal(r.center());
  const QScreen* screen = w->screen();
  if (screen == nullptr || !screen->geometry().contains(p)) return std::nullopt;
  QWidget* there = QApplication::widgetAt(p);
  // Whatever is topmost at the point must be w or one of its children; a popup or window lying
  // over it makes the point unusable.
  if (there != w && !w->isAncestorOf(there)) return std::nullopt;
  return p;
}

// Gives the active popup only when it is a QMenu; any other popup counts as none.
QMenu* shownPopup() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

// Rejects the active modal message box, if there is one, so that an unexpected box does not block
// the rest of the walk.
void rejectShownBox() {
  if (QMessageBox* b = ShownBox()) b->reject();
}

// The answer to the message `text` among `answers` (nothing where none begins it).
const std::string* answerTo(const std::vector<std::pair<std::string, std::string>>& answers, const std::string& text) {
  // The first question that is a prefix of text wins, so "Save" answers "Save changes?". Empty
  // text never matches, so an empty box string always gives nullptr, even when a question is
  // empty.
  for (const auto& [question, button] : answers)
    if (!text.empty() && text.rfind(question, 0) == 0) return &button;
  return nullptr;
}

// Message text is compared by prefix on at most its first 120 plain characters, which keeps
// findings short.
std::string boxText(QMessageBox* box) { return plain(box->text()).left(120).toStdString(); }

// Counts the events of `type` that reach `window` or a control of it.
class EventCounter : public QObject {
 public:
  // The filter is installed on the whole application, so it sees events for every object. Only
  // widgets whose top-level window is window_ are counted.
  EventCounter(QWidget* window, QEvent::Type type) : window_(window), type_(type) { qApp->installEventFilter(this); }
  ~EventCounter() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject* o, QEvent* e) override {
    auto* w = qobject_cast<QWidget*>(o);
    if (e->type() == type_ && w != nullptr && w->window() == window_) {
      ++count;
      receivers += w->objectName().toStdString() + "/" + w->metaObject()->className() + " ";
    }
    // Returning false lets each event reach its widget as usual; the counter only observes.
    return false;
  }
  int count = 0;
  std::string receivers;

 private:
  // If the window is destroyed, window_ becomes null and no widget's window() equals it, so
  // counting simply stops.
  QPointer<QWidget> window_;
  QEvent::Type type_;
};

}  // namespace

// A modal dialog that is not a QMessageBox counts as no box.
QMessageBox* ShownBox() { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); }

// When several visible top-level widgets share the name, the last one in topLevelWidgets order is
// returned.
QWidget* ShownWindow(const std::string& name) {
  QWidget* found = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->objectName() == QString::fromStdString(name)) found = w;
  return found;
}

// Builds a one-line summary of the visible windows, the active window and the modal widget, which
// is appended to findings.
std::string DescribeWindows() {
  std::string out;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) {
      out += "shown: " + w->objectName().toStdString() + " " + w->metaObject()->className();
      if (auto* box = qobject_cast<QMessageBox*>(w)) out += " \"" + boxText(box) + "\"";
      out += "; ";
    }
  QWidget* active = QApplication::activeWindow();
  out += "active: " + (active ? active->objectName().toStdString() : std::string("none"));
  QWidget* modal = QApplication::activeModalWidget();
  out += ", modal: " + (modal ? modal->objectName().toStdString() : std::string("none"));
  return out;
}

// A finding reads "A > B > C: what", with the window path taken from stack_.
void WindowWalker::fail(const std::string& what) {
  std::string where;
  for (const std::string& w : stack_) where += (where.empty() ? "" : " > ") + w;
  findings.push_back(where + ": " + what);
  // With the trace variable set, each finding is printed, and the top window is grabbed on the
  // program's thread and saved as a picture numbered by the finding's count.
  if (qEnvironmentVariableIsSet("ZAV_WALK_TRACE")) {
    fprintf(stderr, "FINDING %s\n", findings.back().c_str());
    const std::string top = stack_.empty() ? std::string() : stack_.back();
    const QString file = QStringLiteral("/tmp/walk-finding-%1.png").arg(findings.size());
    OnGui([&] {
      if (QWidget* w = ShownWindow(top)) w->grab().save(file);
    });
  }
}

// Resets the path to this one window and waits until it is both shown and active.
bool WindowWalker::start(const std::string& name) {
  stack_ = {name};
  if (!WaitFor([name] {
        QWidget* w = ShownWindow(name);
        return w != nullptr && QApplication::activeWindow() == w;
      })) {
    fail("does not show as the active window");
    return false;
  }
  return true;
}

// Each closing way gets its own open-and-close cycle. The extra empty entry makes closeBy send the
// frame's close request, so two listed closings open the window three times.
void WindowWalker::walk(const Visit& v) {
  std::vector<std::vector<Gesture>> closings = v.closings;
  closings.emplace_back();  // the close request of the frame
  bool first = true;
  for (const std::vector<Gesture>& closing : closings) {
    // The depth is taken before opening so that putAway can drop back to exactly the parent.
    const std::size_t depth = stack_.size();
    if (!openBy(v.open, v.window, v.answers)) {
      putAway(depth);
      return;
    }
    // setUp runs again after every opening, not only the first.
    if (v.setUp) OnGui([&] {
        if (QWidget* w = ShownWindow(v.window)) v.setUp(*w);
      });
    // prepare and the nested visits run only in the first cycle. If prepare fails, the nested
    // visits are skipped, but the window is still closed.
    if (first) {
      first = false;
      if (gestures(v.prepare))
        for (const Visit& inner : v.inside) walk(inner);
    }
    if (!gestures(v.beforeClosing) || !closeBy(closing, v.answers)) {
      // A window that does not close by this way is put away, so that the walk goes on from its parent.
      putAway(depth);
      return;
    }
  }
}

// keep is the window at depth-1, the one the walk resumes from; a depth of 0 keeps none.
void WindowWalker::putAway(std::size_t depth) {
  // Popups, boxes and windows above the window the walk goes on from are hidden, newest first, each modal loop
  // returning before the next is hidden.
  const std::string keep = depth > 0 && depth <= stack_.size() ? stack_[depth - 1] : std::string();
  // Each round hides one popup, or else one modal widget other than keep. The 20 ms pause lets
  // that widget's modal loop return before the next one is hidden. There are at most 20 rounds.
  for (int k = 0; k < 20; ++k) {
    const bool more = OnGui([&] {
      if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->hide();
        return true;
      }
      QWidget* modal = QApplication::activeModalWidget();
      if (modal != nullptr && modal != ShownWindow(keep)) {
        modal->hide();
        return true;
      }
      return false;
    });
    if (!more) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  while (stack_.size() > depth) stack_.pop_back();
}

// place is "fx,fy", fractions of the control's width and height; without it the centre is used.
// For example, "0.25,0.5" on a 100×20 control gives the point (25,10).
std::optional<QPoint> WindowWalker::pointOf(const char* name, const char* place) {
  const std::string top = stack_.back();
  const QStringList parts = QString::fromLatin1(place ? place : "0.5,0.5").split(QLatin1Char(','));
  std::optional<QPoint> at;
  // A control that the window enables a moment later (at the end of its work) is waited for.
  WaitFor([&] {
    QWidget* w = ShownWindow(top);
    // Only visible, enabled children that sit directly in the top window are tried. Each match
    // overwrites at, so the last matching child decides. The wait ends with nothing if no match
    // ever becomes reachable.
    for (QWidget* c : w ? w->findChildren<QWidget*>(QString::fromUtf8(name)) : QList<QWidget*>())
      if (c->window() == w && c->isVisible() && c->isEnabled()) {
        const QPoint p(static_cast<int>(c->width() * parts.value(0).toDouble()),
                       static_cast<int>(c->height() * parts.value(1).toDouble()));
        at = reachable(c, QRect(p, QSize(1, 1)));
      }
    return at.has_value();
  });
  return at;
}

// Gestures run in order. Click-like kinds only compute at and share the click at the end of the
// loop, while Type, Key, Await and AwaitEnabled act directly and continue. The first failure
// records a finding and skips the rest.
bool WindowWalker::gestures(const std::vector<Gesture>& gs) {
  const std::string top = stack_.back();
  QPointer<QMessageBox> answered;  // the box an answer goes to (used on the program's thread only)
  for (const Gesture& g : gs) {
    const std::string name = g.target;
    std::optional<QPoint> at;
    int button = 1;
    switch (g.kind) {
      case Gesture::Click:
      case Gesture::RightClick:
        at = pointOf(g.target);
        // Buttons are numbered 1 for left and 3 for right when passed to x_.click.
        button = g.kind == Gesture::Click ? 1 : 3;
        break;
      // A null detail wants the box checked, and any detail wants it unchecked. A box already in
      // the wanted state is not clicked.
      case Gesture::Tick: {
        const bool wanted = g.detail == nullptr;
        const bool ticked = OnGui([&] {
          QWidget* w = ShownWindow(top);
          auto* box = w ? w->findChild<QAbstractButton*>(QString::fromUtf8(g.target)) : nullptr;
          return box != nullptr && box->isChecked();
        });
        if (ticked == wanted) continue;
        at = pointOf(g.target);
        break;
      }
      case Gesture::ClickAt:
      case Gesture::RightClickAt:
        at = pointOf(g.target, g.detail);
        button = g.kind == Gesture::ClickAt ? 1 : 3;
        break;
      // Finds an enabled bar entry by name. With no detail, the common click at the end of the
      // loop presses the entry itself. Otherwise the entry is clicked here to open its menu, and
      // the item named by detail is then picked from that popup.
      case Gesture::MenuBar:
        at = OnGui([&]() -> std::optional<QPoint> {
          QWidget* w = ShownWindow(top);
          QMenuBar* bar = w ? w->findChild<QMenuBar*>() : nullptr;
          if (bar == nullptr) return std::nullopt;
          for (QAction* a : bar->actions())
            if (named(a, g.target) && a->isEnabled()) return reachable(bar, bar->actionGeometry(a));
          return std::nullopt;
        });
        if (g.detail == nullptr) break;  // a command of the bar itself
        if (at) {
          x_.click(*at);
          at.reset();
          if (!WaitFor([] { return shownPopup() != nullptr; })) {
            fail("the menu \"" + name + "\" does not open");
            return false;
          }
        }
        [[fallthrough]];
      case Gesture::Popup: {
        const char* item = g.kind == Gesture::Popup ? g.target : g.detail;
        // A Popup gesture expects an earlier gesture, such as a right click, to have opened the
        // menu, and it waits for it.
        if (g.kind == Gesture::Popup && !WaitFor([] { return shownPopup() != nullptr; })) {
          fail(std::string("no popup menu shows for \"") + item + "\"");
          return false;
        }
        at = OnGui([&]() -> std::optional<QPoint> {
          QMenu* menu = shownPopup();
          if (menu == nullptr) return std::nullopt;
          for (QAction* a : menu->actions())
            if (named(a, item) && a->isEnabled() && a->isVisible()) return reachable(menu, menu->actionGeometry(a));
          return std::nullopt;
        });
        if (!at) {
          fail(std::string("the menu item \"") + item + "\" cannot be clicked");
          return false;
        }
        break;
      }
      // Takes the first item whose display text equals detail exactly, searching into tree
      // children. It is scrolled into view so that its rectangle lies on the viewport before its
      // centre is tested.
      case Gesture::Entry:
      case Gesture::RightEntry:
        button = g.kind == Gesture::Entry ? 1 : 3;
        at = OnGui([&]() -> std::optional<QPoint> {
          QWidget* w = ShownWindow(top);
          auto* view = w ? w->findChild<QAbstractItemView*>(QString::fromUtf8(g.target)) : nullptr;
          if (view == nullptr || !view->isVisible()) return std::nullopt;
          const QModelIndexList hits =
              view->model()->match(view->model()->index(0, 0), Qt::DisplayRole, QString::fromUtf8(g.detail), 1,
                                   Qt::MatchExactly | Qt::MatchRecursive);
          if (hits.isEmpty()) return std::nullopt;
          view->scrollTo(hits.first());
          return reachable(view->viewport(), view->visualRect(hits.first()));
        });
        break;
      case Gesture::Tab:
        at = OnGui([&]() -> std::optional<QPoint> {
          QWidget* w = ShownWindow(top);
          QTabBar* bar = nullptr;
          if (w != nullptr) {
            // The target may name a QTabWidget, whose bar is used, or a bare QTabBar. A tab
            // matches by its caption after plain().
            if (auto* tabs = w->findChild<QTabWidget*>(QString::fromUtf8(g.target))) bar = tabs->tabBar();
            else bar = w->findChild<QTabBar*>(QString::fromUtf8(g.target));
          }
          if (bar == nullptr || !bar->isVisible()) return std::nullopt;
          for (int i = 0; i < bar->count(); ++i)
            if (plain(bar->tabText(i)) == QString::fromUtf8(g.detail)) return reachable(bar, bar->tabRect(i));
          return std::nullopt;
        });
        break;
      case Gesture::Type:
        x_.type(QString::fromUtf8(g.target));
        continue;
      // This reuses pointOf's wait: it succeeds once the control is visible, enabled and
      // reachable, and it clicks nothing.
      case Gesture::AwaitEnabled:
        if (!pointOf(g.target)) {
          fail("\"" + name + "\" does not become enabled");
          return false;
        }
        continue;
      // The target may be a class name, checked through inherits, or an object name. The modal
      // widget must also be the active window.
      case Gesture::Await:
        if (!WaitFor([&] {
              QWidget* w = QApplication::activeModalWidget();
              return w != nullptr && QApplication::activeWindow() == w &&
                     (w->inherits(g.target) || w->objectName() == QString::fromUtf8(g.target));
            })) {
          fail("no " + name + " shows (" + OnGui(DescribeWindows) + ")");
          return false;
        }
        continue;
      case Gesture::Key: {
        static const std::pair<const char*, unsigned long> keys[] = {
            {"Tab", 0xff09}, {"Return", 0xff0d}, {"Escape", 0xff1b}, {"Space", 0x20}, {"Down", 0xff54},
            {"Up", 0xff52},  {"Left", 0xff51},   {"Right", 0xff53},  {"F10", 0xffc7}, {"Alt", 0xffe9},
            {"End", 0xff57}, {"´", 0xfe51},     {"^", 0xfe52}};  // the last two: the dead keys of accents
        // Only one of the prefixes Shift+, Ctrl+ or Alt+ is stripped. For example, "Ctrl+A" gives
        // control and the bare key "A", sent as the code of 'a'.
        const bool shift = name.rfind("Shift+", 0) == 0, control = name.rfind("Ctrl+", 0) == 0;
        const bool alt = name.rfind("Alt+", 0) == 0;
        const std::string bare = name.substr(shift ? 6 : control ? 5 : alt ? 4 : 0);
        unsigned long sym = 0;
        // A single letter or digit is sent as its lower-case character code; any other name must
        // appear in keys, or a finding is recorded.
        if (bare.size() == 1 && std::isalnum(static_cast<unsigned char>(bare[0])))
          sym = static_cast<unsigned long>(std::tolower(static_cast<unsigned char>(bare[0])));  // a letter's own key
        else if (const auto* k =
                     std::find_if(std::begin(keys), std::end(keys), [&](const auto& e) { return bare == e.first; });
                 k != std::end(keys))
          sym = k->second;
        if (sym == 0) {
          fail("no key \"" + name + "\"");
          return false;
        }
        x_.key(sym, shift, control, alt);
        continue;
      }
      case Gesture::Answer:
        if (!WaitFor([] { return ShownBox() != nullptr; })) {
          fail("no message box shows to answer \"" + name + "\"");
          return false;
        }
        at = OnGui([&]() -> std::optional<QPoint> {
          QMessageBox* box = ShownBox();
          // The box is remembered so that, after the click, the loop can wait for it to go away.
          answered = box;
          for (QAbstractButton* b : box->buttons())
            if (named(b, g.target)) return reachable(b, b->rect());
          return std::nullopt;
        });
        break;
    }
    if (qEnvironmentVariableIsSet("ZAV_WALK_TRACE"))
      fprintf(stderr, "  %s: gesture %d %s %s\n", top.c_str(), int(g.kind), g.target, g.detail ? g.detail : "");
    if (!at) {
      fail("\"" + name + (g.detail ? std::string(" ") + g.detail : std::string()) + "\" cannot be clicked");
      return false;
    }
    // A Click whose detail is exactly "Ctrl+Alt" holds those modifiers for the duration of the
    // click.
    const bool held = g.kind == Gesture::Click && g.detail != nullptr && std::string(g.detail) == "Ctrl+Alt";
    if (held) x_.holdControlAlt(true);
    x_.click(*at, button);
    if (held) x_.holdControlAlt(false);
    // As a user does after answering a message: the next key waits until the box has gone and a window has the
    // keyboard again (the window the box came from gets it back a moment later, or a box that follows).
    if (g.kind == Gesture::Answer)
      WaitFor([&] { return (!answered || !answered->isVisible()) && QApplication::activeWindow() != nullptr; });
  }
  return true;
}

// Waits up to 3000 ms for the focused widget to be the named control of the top window. where
// keeps the last focus seen, for the finding.
bool WindowWalker::keyboardOn(const char* control, const std::string& after) {
  const std::string top = stack_.back();
  std::string where;
  const bool on = WaitFor(
      [&] {
        QWidget* w = ShownWindow(top);
        QWidget* f = QApplication::focusWidget();
        where = f == nullptr ? std::string("no control")
                             : f->objectName().toStdString() + " (" + f->metaObject()->className() + ") of " +
                                   f->window()->objectName().toStdString();
        return w != nullptr && f != nullptr && f->window() == w && f->objectName() == QString::fromUtf8(control);
      },
      3000);
  if (!on) fail("after " + after + " the keyboard is on " + where + ", not on " + control);
  return on;
}

// With no box ever shown, shown stays empty, and a non-empty text then fails the prefix test.
bool WindowWalker::expectBox(const std::string& text, const char* answer, const std::string& after) {
  std::string shown;
  WaitFor([&] {
    if (QMessageBox* b = ShownBox()) shown = boxText(b);
    return !shown.empty();
  });
  if (shown.rfind(text, 0) != 0) {
    fail("no message box \"" + text + "\" after " + after + (shown.empty() ? "" : " (shows \"" + shown + "\")") + " (" +
         OnGui(DescribeWindows) + ")");
    return false;
  }
  return gestures({Answer(answer)});
}

// "Password" is pushed so that the gestures look up their controls in that window and findings
// name it.
bool WindowWalker::logIn() {
  stack_.push_back("Password");
  // The user types the login and sends it by OK; the factory login gets a warning to confirm.
  const bool ok = gestures({{Gesture::Click, "Text1"}, {Gesture::Key, "Ctrl+A"}, {Gesture::Type, userName.c_str()},
                            {Gesture::Click, "Text2"}, {Gesture::Key, "Ctrl+A"}, {Gesture::Type, password.c_str()},
                            {Gesture::Click, "Command5"}});
  // After OK, the check waits until either a box shows or the login window is gone, and it answers
  // OK only if a box is showing. The result reflects the typing and the OK click, not the warning.
  const bool warned = ok && WaitFor([] { return ShownBox() != nullptr || ShownWindow("Password") == nullptr; }) &&
                      OnGui([] { return ShownBox() != nullptr; });
  if (warned) gestures({{Gesture::Answer, "OK"}});
  stack_.pop_back();
  return ok;
}

// There are up to three rounds. Each waits for the wanted window to be active, for the login
// window to be active (when another window is wanted), or for a message box that is not the wanted
// window. An answerable box is answered and the wait repeats, a login is performed and the wait
// repeats; anything else ends the loop.
bool WindowWalker::openBy(const std::vector<Gesture>& g, const std::string& window,
                          const std::vector<std::pair<std::string, std::string>>& answers) {
  if (!gestures(g)) return false;
  std::string box;
  bool shown = false;
  for (int interludes = 0; interludes < 3; ++interludes) {
    bool login = false;
    shown = WaitFor([&] {
      QWidget* w = ShownWindow(window);
      if (w != nullptr && QApplication::activeWindow() == w) return true;
      if (window != "Password" && ShownWindow("Password") != nullptr) {
        login = QApplication::activeWindow() == ShownWindow("Password");
        return login;
      }
      if (QMessageBox* b = ShownBox(); b != nullptr && b->objectName() != QString::fromStdString(window)) {
        box = boxText(b);
        return true;
      }
      return false;
    });
    // A question the way to the window may ask is answered, and the walk waits on.
    if (const std::string* answer = answerTo(answers, box)) {
      box.clear();
      shown = false;
      if (!gestures({{Gesture::Answer, answer->c_str()}})) return false;
      continue;
    }
    if (!login) break;
    shown = false;
    if (!logIn()) return false;
  }
  // An unanswered box is a finding and is rejected, so that it does not hold the program's modal
  // loop.
  if (!box.empty()) {
    fail("a message box shows instead of " + window + ": " + box);
    OnGui(rejectShownBox);
    return false;
  }
  if (!shown) {
    fail(window + " does not show as the active window (" + OnGui(DescribeWindows) + ")");
    return false;
  }
  stack_.push_back(window);
  // What the display shows of it: the window has painted itself there (a window the display shows black the
  // user cannot use).
  const QRect area = OnGui([&] {
    QWidget* w = ShownWindow(window);
    return w ? w->geometry() : QRect();
  });
  // The display is polled for up to 10 s. A window that stays black gives a finding, yet the
  // opening still counts as done so that the walk goes on inside it.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  bool painted = false;
  while (!(painted = x_.showsSomethingIn(area)) && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  if (!painted) fail(window + " shows black on the display");
  return true;
}

// The window's id is read on the program's thread; 0 means it is not shown. The press and release
// counters explain, in a finding, a window that did not close.
bool WindowWalker::closeBy(const std::vector<Gesture>& g, const std::vector<std::pair<std::string, std::string>>& answers) {
  const std::string top = stack_.back();
  const std::string way = g.empty() ? "a close request" : g.front().target;
  // Every use of the pointers below is on the program's thread, while this one waits for it.
  QPointer<QWidget> window;
  const unsigned long id = OnGui([&] {
    QWidget* w = ShownWindow(top);
    window = w;
    return w ? static_cast<unsigned long>(w->winId()) : 0UL;
  });
  if (id == 0) {
    fail("is not shown to be closed");
    return false;
  }
  // What reached the window meanwhile, for a finding.
  std::unique_ptr<EventCounter> presses, releases;
  OnGui([&] {
    presses = std::make_unique<EventCounter>(window, QEvent::MouseButtonPress);
    releases = std::make_unique<EventCounter>(window, QEvent::MouseButtonRelease);
  });
  // heard reads and deletes both counters on the program's thread; each path after they are made
  // calls it exactly once.
  const auto heard = [&] {
    return OnGui([&] {
      const std::string counts = " (the window had " + std::to_string(presses->count) + " presses (" +
                                 presses->receivers + ") and " + std::to_string(releases->count) + " releases (" +
                                 releases->receivers + "); " + DescribeWindows() + ")";
      presses.reset();
      releases.reset();
      return counts;
    });
  };
  if (g.empty())
    x_.closeRequest(id);
  else if (!gestures(g)) {
    heard();
    return false;
  }
  std::string box;
  // A hidden or destroyed window counts as closed. A message box also ends the wait, but it
  // becomes a finding.
  const bool gone = WaitFor([&] {
    if (!window || !window->isVisible()) return true;
    if (QMessageBox* b = ShownBox()) {
      box = boxText(b);
      return true;
    }
    return false;
  });
  const std::string counts = heard();
  if (!box.empty()) {
    fail("a message box shows on closing by " + way + ": " + box);
    OnGui(rejectShownBox);
    return false;
  }
  if (!gone) {
    fail("does not close by " + way + counts);
    return false;
  }
  // The program has hidden it; the next click must not reach it while the X server still shows it.
  for (int k = 0; k < 500 && x_.shows(id); ++k) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  stack_.pop_back();
  if (stack_.empty()) return true;
  const std::string parent = stack_.back();
  // What the window's closing leads to in its parent: a message that the visit expects is answered.
  for (int k = 0; k < 3 && !answers.empty(); ++k) {
    std::string after;
    WaitFor([&] {
      if (QMessageBox* b = ShownBox()) after = boxText(b);
      return !after.empty() || QApplication::activeWindow() == ShownWindow(parent);
    });
    const std::string* answer = answerTo(answers, after);
    if (answer == nullptr) break;
    if (!gestures({{Gesture::Answer, answer->c_str()}})) return false;
  }
  if (!takesInput(parent)) {
    fail("after closing " + top + " by " + way);
    return false;
  }
  return true;
}

// Both checks, keyboard and mouse, run before the result is returned, so that both findings can be
// recorded.
bool WindowWalker::takesInput(const std::string& window) {
  if (!WaitFor([&] { return ShownWindow(window) != nullptr && QApplication::activeWindow() == ShownWindow(window); })) {
    fail("is not the active window again (" + OnGui(DescribeWindows) + ")");
    return false;
  }
  // The keyboard: a press of Shift reaches the window.
  std::unique_ptr<EventCounter> keys, enters;  // made, read and ended on the program's thread
  // The counter is made on the program's thread before the Shift press is sent, so that the press
  // cannot arrive before it is counting.
  OnGui([&] { keys = std::make_unique<EventCounter>(ShownWindow(window), QEvent::KeyPress); });
  x_.key(0xffe1);  // Shift
  const bool keyboard = WaitFor([&] { return keys->count > 0; });
  // The mouse: the pointer, moved from outside onto the window, enters it.
  const auto [outside, inside] = OnGui([&] {
    QWidget* w = ShownWindow(window);
    enters = std::make_unique<EventCounter>(w, QEvent::Enter);
    const QRect frame = w->frameGeometry();
    const QRect screen = w->screen()->geometry();
    QPoint away = screen.bottomRight() - QPoint(2, 2);
    // The last screen corner, inset by 2 px, that lies outside the window's frame is chosen;
    // bottom-right is used if every corner lies inside the frame.
    for (QPoint corner : {screen.topLeft() + QPoint(2, 2), screen.topRight() + QPoint(-2, 2),
                          screen.bottomLeft() + QPoint(2, -2), screen.bottomRight() - QPoint(2, 2)})
      if (!frame.contains(corner)) away = corner;
    return std::pair{away, w->mapToGlobal(QPoint(w->width() / 2, w->height() / 2))};
  });
  // Moving to a point outside the window first means that the move onto its centre is a real
  // entry, which produces the Enter event counted below.
  x_.moveTo(outside);
  x_.moveTo(inside);
  const bool mouse = WaitFor([&] { return enters->count > 0; });
  OnGui([&] {
    keys.reset();
    enters.reset();
  });
  if (!keyboard) fail("the keyboard does not reach " + window);
  if (!mouse) fail("the mouse does not reach " + window);
  return keyboard && mouse;
}

}  // namespace zav::test
