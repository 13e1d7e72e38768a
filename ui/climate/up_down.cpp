/*
 * A compact spin control: two stacked arrow buttons step a whole number held between min_ and
 * max_, and an event filter lets a neighbouring box step it with the Up and Down keys. A press on
 * either arrow goes out as pressed(). Each click, repeated while the button is held, calls stepUp
 * or stepDown. Every change of value goes through setValue, which clamps it to the range and
 * signals only when the number really changes.
 */
#include "climate/up_down.h"

#include <QKeyEvent>
#include <QToolButton>
#include <algorithm>

namespace zav::ui {

UpDown::UpDown(QWidget* parent) : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
  up_->setArrowType(Qt::UpArrow);
  down_->setArrowType(Qt::DownArrow);
  // Neither arrow takes focus, so a click leaves the keyboard focus where it was. Auto-repeat
  // makes a held button click again and again, one step per click.
  for (QToolButton* b : {up_, down_}) {
    b->setAutoRepeat(true);
    b->setFocusPolicy(Qt::NoFocus);
    connect(b, &QToolButton::pressed, this, &UpDown::pressed);
  }
  connect(up_, &QToolButton::clicked, this, &UpDown::stepUp);
  connect(down_, &QToolButton::clicked, this, &UpDown::stepDown);
  setFocusPolicy(Qt::NoFocus);
}

void UpDown::setValue(int v) {
  // A step past either end lands on that end. With range 0..59, value 59 and step 1, stepUp asks
  // for 60 and gets 59, and the check below returns without a signal.
  v = std::clamp(v, min_, max_);
  if (v == value_) return;
  value_ = v;
  emit valueChanged(value_);
}

void UpDown::setRange(int lo, int hi) {
  min_ = lo;
  // A reversed range collapses to the single value lo, so setRange(10, 5) gives 10..10. Calling
  // setValue again pulls the current value into the new range and signals if it moved.
  max_ = std::max(lo, hi);
  setValue(value_);
}

void UpDown::takeArrowKeysOf(QWidget* box) { box->installEventFilter(this); }

bool UpDown::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() != QEvent::KeyPress || !isEnabled()) return QWidget::eventFilter(watched, e);
  const auto* key = static_cast<QKeyEvent*>(e);
  // Any modifier other than the keypad flag lets the key through, so Shift+Up reaches the box
  // unchanged while keypad arrows still step.
  if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  if (key->key() == Qt::Key_Up) stepUp();
  else if (key->key() == Qt::Key_Down) stepDown();
  else return false;
  // Returning true swallows the arrow key, so the box never sees it.
  return true;
}

void UpDown::resizeEvent(QResizeEvent*) {
  // With an odd height of 25, half is 12: the up arrow gets 12 pixels and the down arrow the
  // remaining 13.
  const int half = height() / 2;
  up_->setGeometry(0, 0, width(), half);
  down_->setGeometry(0, half, width(), height() - half);
}

}  // namespace zav::ui
