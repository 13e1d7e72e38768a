#include "keyboard.h"

#include <QAbstractNativeEventFilter>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QByteArray>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QInputMethod>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QTextEdit>
#include <QWidget>
#include <algorithm>
#include <iterator>
#include <xcb/xcb.h>

namespace zav::ui {

namespace {

// The part of Qt::WheelFocus beyond Qt::StrongFocus: the wheel gives the control the keyboard, which no turn of the
// wheel does in the program.
constexpr int kWheelTakesFocus = Qt::WheelFocus & ~Qt::StrongFocus;

bool isTab(const QKeyEvent* e) {
  return (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) &&
         (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0;
}

bool isMenuBarKey(const QKeyEvent* e) { return e->key() == Qt::Key_F10 && e->modifiers() == Qt::NoModifier; }

// A letter (or any character) pressed with Alt that reaches a control: no control and no menu of its window
// underlines it (the shortcuts of the underlined letters take theirs before the control sees the key). A menu
// that shows, and the menu bar while the keyboard is in it, pick their items by such a letter themselves.
// Characters typed with AltGr carry no Alt on this platform and type as usual.
bool altCharacterForNoControl(const QWidget* w, const QKeyEvent* e) {
  if ((e->modifiers() & Qt::AltModifier) == 0 || qobject_cast<const QMenu*>(w) != nullptr ||
      qobject_cast<const QMenuBar*>(w) != nullptr)
    return false;
  const QString text = e->text();
  return !text.isEmpty() && text.at(0).isPrint();
}

// A key pressed with Alt (not AltGr) after a dead key. On X the input context that composes a dead key with the next
// letter takes every key press before the shortcuts and the controls see it: Alt+E after "´" would reach nobody as a
// key and type "é" instead. The composing begun is dropped once such a key comes, before the input context sees it,
// so that the key goes the way of every letter pressed with Alt. `message` is an event as the X platform reads it.
void dropComposingForAltKey(const QByteArray& type, const void* message) {
  if (type != "xcb_generic_event_t") return;
  const auto* e = static_cast<const xcb_generic_event_t*>(message);
  // X's first modifier is Alt; AltGr is another (its third level).
  if ((e->response_type & 0x7f) == XCB_KEY_PRESS &&
      (reinterpret_cast<const xcb_key_press_event_t*>(e)->state & XCB_MOD_MASK_1) != 0)
    QGuiApplication::inputMethod()->reset();
}

// A read-only text box that has the keyboard shows its caret, which the arrow keys move (Qt hides it).
// A multi-line box shows it once the keyboard may select its text; a line box gets it drawn over its own
// drawing, at the place where it keeps its cursor.
void letTheKeyboardSelect(QWidget* w) {
  const auto add = [](auto* box) {
    if (box->isReadOnly() && (box->textInteractionFlags() & Qt::TextSelectableByKeyboard) == 0)
      box->setTextInteractionFlags(box->textInteractionFlags() | Qt::TextSelectableByKeyboard);
  };
  if (auto* box = qobject_cast<QPlainTextEdit*>(w)) add(box);
  else if (auto* rich = qobject_cast<QTextEdit*>(w)) add(rich);
}

// A text box the user may not type into. Qt keeps the keys from it, but not what an input method sends (the
// character composed of a dead key and a letter).
bool readOnlyBox(const QObject* o) {
  if (const auto* line = qobject_cast<const QLineEdit*>(o)) return line->isReadOnly();
  if (const auto* box = qobject_cast<const QPlainTextEdit*>(o)) return box->isReadOnly();
  if (const auto* rich = qobject_cast<const QTextEdit*>(o)) return rich->isReadOnly();
  return false;
}

// A list, a number box or a slider: a control whose value the wheel changes. Scroll bars only scroll a view.
bool changedByTheWheel(const QObject* o) {
  return qobject_cast<const QComboBox*>(o) != nullptr || qobject_cast<const QAbstractSpinBox*>(o) != nullptr ||
         (qobject_cast<const QAbstractSlider*>(o) != nullptr && qobject_cast<const QScrollBar*>(o) == nullptr);
}

QLineEdit* readOnlyLineWithKeyboard(QObject* o) {
  auto* box = qobject_cast<QLineEdit*>(o);
  return box != nullptr && box->isReadOnly() && box->hasFocus() ? box : nullptr;
}

// Paints the line box `box` as it paints itself, then its caret over it.
bool paintWithCaret(QLineEdit* box, QEvent* e) {
  static_cast<QObject*>(box)->event(e);
  // The box reports the place around its cursor, whose middle column is the caret's.
  const QRect around = box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
  const int width = std::max(1, box->style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, box));
  QPainter painter(box);
  painter.fillRect(QRect(around.left() + around.width() / 2, around.top(), width, around.height()),
                   box->palette().color(QPalette::Text));
  return true;
}

// Watches every event of the program (an application's event filter sees them before the widget does), and the key
// presses as the platform reads them.
class OriginalKeyboard : public QObject, public QAbstractNativeEventFilter {
 public:
  using QObject::QObject;

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    dropComposingForAltKey(type, message);
    return false;
  }

  bool eventFilter(QObject* watched, QEvent* e) override {
    switch (e->type()) {
      case QEvent::Polish:
        if (auto* box = qobject_cast<QPlainTextEdit*>(watched)) box->setTabChangesFocus(true);
        else if (auto* rich = qobject_cast<QTextEdit*>(watched)) rich->setTabChangesFocus(true);
        if (auto* w = qobject_cast<QWidget*>(watched); w != nullptr && (w->focusPolicy() & kWheelTakesFocus) != 0)
          w->setFocusPolicy(static_cast<Qt::FocusPolicy>(w->focusPolicy() & ~kWheelTakesFocus));
        break;
      case QEvent::Wheel:
        // Passed on to what lies around the control (a view scrolls), as over any control that takes no wheel.
        if (changedByTheWheel(watched) && !static_cast<QWidget*>(watched)->hasFocus()) {
          e->ignore();
          return true;
        }
        break;
      case QEvent::FocusIn:
        if (auto* bar = qobject_cast<QMenuBar*>(watched)) {
          leaveBar(bar, static_cast<QFocusEvent*>(e)->reason());
        } else if (auto* w = qobject_cast<QWidget*>(watched); w != nullptr && !w->isWindow()) {
          remember(w);
          letTheKeyboardSelect(w);
        }
        break;
      case QEvent::Paint:
        if (QLineEdit* line = readOnlyLineWithKeyboard(watched)) return paintWithCaret(line, e);
        break;
      case QEvent::InputMethod:
        if (readOnlyBox(watched)) return true;
        break;
      case QEvent::EnabledChange:
        if (auto* w = qobject_cast<QWidget*>(watched); w != nullptr && w->isEnabled()) giveBack(w);
        break;
      case QEvent::KeyPress: {
        auto* w = qobject_cast<QWidget*>(watched);
        const auto* key = static_cast<QKeyEvent*>(e);
        if (w == nullptr) break;
        if (isMenuBarKey(key)) return selectMenuBar(w->window());
        if (isTab(key) && !w->isEnabled() && w->window()->focusWidget() == w) return tabOnFrom(w, *key);
        if (altCharacterForNoControl(w, key)) return true;
        break;
      }
      default:
        break;
    }
    return false;
  }

  // A Tab from a disabled control that keeps the keyboard is being handled by its window.
  bool tabbing = false;

 private:
  // Keeps `w` as the control of its window that had the keyboard last; the controls of windows that have gone are
  // dropped.
  void remember(QWidget* w) {
    for (auto it = controls_.begin(); it != controls_.end();) it = it.value() ? std::next(it) : controls_.erase(it);
    controls_.insert(w->window(), w);
  }

  // `w` is enabled again: the control of its window that keeps the keyboard has it back where it lies in `w` (or is
  // `w`) and can take it now. Where the control (or its window, or a frame around it) was disabled, Qt cleared the
  // window's keyboard: the control that had it last gets it back, as no other control of its window took it since.
  void giveBack(QWidget* w) {
    QWidget* window = w->window();
    QWidget* control = window->focusWidget();
    if (control == nullptr) control = controls_.value(window).data();
    if (control == nullptr || control->window() != window || (control != w && !w->isAncestorOf(control)) ||
        !control->isEnabled() || !control->isVisible() || control->hasFocus())
      return;
    control->setFocus(Qt::OtherFocusReason);
  }

  // Tab and Shift+Tab move on from a disabled control that keeps the keyboard: the window moves it on as from any
  // other control (the disabled control itself would pass the key on to its frame, whose move the window refuses).
  bool tabOnFrom(QWidget* w, const QKeyEvent& key) {
    QKeyEvent again(key.type(), key.key(), key.modifiers(), key.text(), key.isAutoRepeat(), key.count());
    tabbing = true;
    QCoreApplication::sendEvent(w->window(), &again);
    tabbing = false;
    return true;
  }

  // F10 selects the window's menu bar as the Alt key alone does: the bar's own handling of the Alt key is given
  // the key's press and release, as the platform reports them (the modifiers held before each; a key event of a
  // modifier key reads them with its own modifier turned over).
  static bool selectMenuBar(QWidget* window) {
    QMenuBar* bar = nullptr;
    for (QMenuBar* b : window->findChildren<QMenuBar*>())
      if (b->window() == window && b->isVisible()) bar = b;
    if (bar == nullptr || bar->parentWidget() == nullptr) return false;
    QKeyEvent press(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(bar->parentWidget(), &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(bar->parentWidget(), &release);
    return true;
  }

  // A menu bar has the keyboard only while the keyboard selects its menus (Alt, F10). Where it gets the keyboard back
  // otherwise (its window activated again after a command picked by the keyboard opened a modal window, where the
  // bar's own return of the keyboard came before the window was active), the keyboard goes on to the control that
  // had it before the bar.
  void leaveBar(QMenuBar* bar, Qt::FocusReason reason) {
    if (reason == Qt::MenuBarFocusReason || reason == Qt::PopupFocusReason || bar->activeAction() != nullptr) return;
    QPointer<QWidget> control = controls_.value(bar->window());
    QMetaObject::invokeMethod(
        bar,
        [bar, control] {
          if (control && bar->hasFocus() && bar->activeAction() == nullptr && control->window() == bar->window() &&
              control->isEnabled() && control->isVisible())
            control->setFocus(Qt::OtherFocusReason);
        },
        Qt::QueuedConnection);
  }

  // Per window, the control that had the keyboard last (the windows only as keys).
  QHash<const QWidget*, QPointer<QWidget>> controls_;
};

QPointer<OriginalKeyboard> keyboard;

}  // namespace

void KeepTheOriginalKeyboard() {
  if (keyboard || QCoreApplication::instance() == nullptr) return;
  keyboard = new OriginalKeyboard(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(keyboard);
  QCoreApplication::instance()->installNativeEventFilter(keyboard);
}

bool KeepsKeyboardOnDisabledControl(const QWidget* window) {
  if (!keyboard || keyboard->tabbing) return false;
  const QWidget* control = window->focusWidget();
  return control != nullptr && !control->isEnabled() && control->isVisible();
}

bool KeyMeantForControl(const QWidget* w, const QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
      return false;
    default:
      return !isTab(e) && !isMenuBarKey(e) && !altCharacterForNoControl(w, e);
  }
}

}  // namespace zav::ui
