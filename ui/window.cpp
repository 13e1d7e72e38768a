#include "window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcutEvent>

#include "control_kit.h"
#include "keyboard.h"
#include "screen_fit.h"

namespace zav::ui {

namespace {

bool isEnter(const QKeyEvent* e) {
  const auto mods = e->modifiers() & ~Qt::KeypadModifier;
  return (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && mods == Qt::NoModifier;
}

bool isEscape(const QKeyEvent* e) { return e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier; }

// A button that a window names for Enter or Esc may itself be hidden (a key's button only), but not lie in a
// hidden panel.
bool canClick(const QAbstractButton* b) {
  return b != nullptr && b->isEnabled() && b->parentWidget() != nullptr && b->parentWidget()->isVisible();
}

// The keys of a button: its own key (Alt and its underlined letter) moves the focus to it before it clicks, as
// a click of the mouse does, so that the box left behind ends its edit first (its steps on losing the focus
// run); where that box keeps the focus (a typed entry it refuses) the key does nothing. Enter on a push button
// that has the focus clicks it, as Space does.
class ButtonKeys : public QObject {
 public:
  explicit ButtonKeys(QObject* parent) : QObject(parent) { setObjectName(QStringLiteral("ButtonKeys")); }
  bool eventFilter(QObject* watched, QEvent* e) override {
    // The button is looked at only for these two events: others also come while it is being destroyed.
    if (e->type() == QEvent::Shortcut) {
      auto* b = static_cast<QAbstractButton*>(watched);
      if (static_cast<QShortcutEvent*>(e)->isAmbiguous() || !b->isVisible() || !b->isEnabled() ||
          b->focusPolicy() == Qt::NoFocus)
        return false;
      b->setFocus(Qt::ShortcutFocusReason);
      return !b->hasFocus();
    }
    if (e->type() != QEvent::KeyPress || !isEnter(static_cast<QKeyEvent*>(e)) || !qobject_cast<QPushButton*>(watched))
      return false;
    auto* b = static_cast<QPushButton*>(watched);
    if (b->isVisible() && b->isEnabled()) b->click();
    return true;
  }
};

QRect inWindow(const QWidget* w, const QWidget* window) { return QRect(w->mapTo(window, QPoint(0, 0)), w->size()); }

// True when a shown panel that paints its ground lies over the whole of `own`, the place of `w` (a frame that a
// window shows over the controls beneath it, as a hint over the rows it explains).
bool coveredByPanel(const QWidget* w, const QRect& own, const QWidget* window) {
  for (const QWidget* branch = w; branch != window; branch = branch->parentWidget()) {
    const QObjectList& siblings = branch->parentWidget()->children();
    // Siblings later in the list are painted over it.
    for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(branch)) + 1; i < siblings.size(); ++i) {
      const auto* over = qobject_cast<const QWidget*>(siblings[i]);
      if (over != nullptr && !over->isWindow() && over->isVisible() && over->autoFillBackground() &&
          inWindow(over, window).contains(own))
        return true;
    }
  }
  return false;
}

// A control lies in sight when some of it lies within the window and within each of its panels, and no panel
// shown over it hides it. In a window shown scrolled, what lies within the scrolled content is in sight: the view
// brings it there as it takes the keyboard.
bool inSight(const QWidget* w, const QWidget* window) {
  if (QWidget* content = ScrolledContentOf(window); content != nullptr && content->isAncestorOf(w)) window = content;
  const QRect own = inWindow(w, window);
  if (!window->rect().intersects(own)) return false;
  for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
    if (!inWindow(p, window).intersects(own)) return false;
  return !coveredByPanel(w, own, window);
}

}  // namespace

Window::Window(QWidget* parent) : QDialog(parent), screenFit_(new ScreenFit(this)) {}

QSize Window::size() const { return screenFit_->designSize(); }

void Window::resize(const QSize& size) { screenFit_->setDesignSize(size, false); }

void Window::setFixedSize(const QSize& size) { screenFit_->setDesignSize(size, true); }

void KeepButtonKeys(QWidget* window) {
  auto* keys = window->findChild<QObject*>(QStringLiteral("ButtonKeys"), Qt::FindDirectChildrenOnly);
  if (keys == nullptr) keys = new ButtonKeys(window);
  for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
    if (b->window() == window) b->installEventFilter(keys);  // a window of its own inside keeps its buttons
}

int ExecModal(QDialog& dialog) {
  QPointer<QWidget> owner = QApplication::activeWindow();
  if (!owner && dialog.parentWidget()) owner = dialog.parentWidget()->window();
  const int result = dialog.exec();
  if (owner != &dialog) GiveFocusBack(owner);
  return result;
}

void GiveFocusBack(QWidget* owner) {
  if (owner && owner->isVisible() && QApplication::activeWindow() != owner) owner->activateWindow();
}

void Window::setDefaultButton(QPushButton* button) {
  if (defaultButton_ && defaultButton_ != button) defaultButton_->setDefault(false);
  defaultButton_ = button;
  if (button) {
    button->setAutoDefault(false);
    button->setDefault(true);
  }
}

void Window::setCancelButton(QAbstractButton* button) { cancelButton_ = button; }

void Window::setCloseButton(QAbstractButton* button) { closeButton_ = button; }

void Window::done(int result) {
  if (exchangeRunning() || !CheckTypedEntries(this)) return;
  QDialog::done(result);
}

void Window::closeEvent(QCloseEvent* e) {
  if (exchangeRunning() || !CheckTypedEntries(this)) {
    e->ignore();
    return;
  }
  if (!closeButton_ || !isVisible()) {
    QDialog::closeEvent(e);
    return;
  }
  const QPointer<Window> self(this);
  if (closeButton_->isVisible() && closeButton_->isEnabled()) closeButton_->click();
  if (self && isVisible())
    e->ignore();
  else
    e->accept();
}

// Walks the focus chain itself, so that no control out of sight takes the focus even for a moment (its focus
// handlers would run).
bool Window::focusNextPrevChild(bool next) {
  if (KeepsKeyboardOnDisabledControl(this)) return true;
  QWidget* start = focusWidget() ? focusWidget() : this;
  for (QWidget* w = start;;) {
    w = next ? w->nextInFocusChain() : w->previousInFocusChain();
    if (!w || w == start) break;
    if (w->window() == this && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy() &&
        w->isVisibleTo(this) && w->isEnabled() && inSight(w, this)) {
      w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return true;
    }
  }
  return QDialog::focusNextPrevChild(next);
}

void Window::setVisible(bool visible) {
  if (visible) clearAutomaticDefaults();
  QDialog::setVisible(visible);
}

void Window::clearAutomaticDefaults() {
  for (QPushButton* push : findChildren<QPushButton*>()) {
    if (push->window() != this) continue;  // a window of its own inside this one keeps its buttons
    push->setAutoDefault(false);
    if (push != defaultButton_) push->setDefault(false);
  }
  KeepButtonKeys(this);
}

void Window::keyPressEvent(QKeyEvent* e) {
  if (isEnter(e)) {
    if (canClick(defaultButton_)) defaultButton_->click();
    e->accept();
    return;
  }
  if (isEscape(e)) {
    if (canClick(cancelButton_)) cancelButton_->click();
    e->accept();
    return;
  }
  QDialog::keyPressEvent(e);
}

}  // namespace zav::ui
