#include "window.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>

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

// Enter on a push button that has the focus clicks that button, as Space does.
class EnterOnButton : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() != QEvent::KeyPress || !isEnter(static_cast<QKeyEvent*>(e))) return false;
    auto* b = static_cast<QPushButton*>(watched);
    if (b->isVisible() && b->isEnabled()) b->click();
    return true;
  }
};

// A control lies in sight when some of it lies within the window and within each of its panels.
bool inSight(const QWidget* w, const QWidget* window) {
  const QRect own(w->mapTo(window, QPoint(0, 0)), w->size());
  if (!window->rect().intersects(own)) return false;
  for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
    if (!QRect(p->mapTo(window, QPoint(0, 0)), p->size()).intersects(own)) return false;
  return true;
}

}  // namespace

Window::Window(QWidget* parent) : QDialog(parent) {}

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
  if (exchangeRunning()) return;
  QDialog::done(result);
}

void Window::closeEvent(QCloseEvent* e) {
  if (exchangeRunning()) {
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
  if (!enterOnButton_) enterOnButton_ = new EnterOnButton(this);
  for (QPushButton* b : findChildren<QPushButton*>()) {
    if (b->window() != this) continue;  // a window of its own inside this one keeps its buttons
    b->setAutoDefault(false);
    if (b != defaultButton_) b->setDefault(false);
    b->installEventFilter(enterOnButton_);
  }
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
