#pragma once
// Small widgets of the shell windows.
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <functional>
#include <QPushButton>

#include "twips.h"

namespace zav::ui {

// A button that acts on the release of any mouse button over it, with the modifier keys then held; the
// keyboard does not activate it.
class ReleaseButton : public QPushButton {
  Q_OBJECT
 public:
  using QPushButton::QPushButton;
 signals:
  void releasedOver(Qt::KeyboardModifiers modifiers);

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override {
    QPushButton::mouseReleaseEvent(e);
    setDown(false);
    if (isEnabled() && rect().contains(e->position().toPoint())) emit releasedOver(e->modifiers());
  }
  void mousePressEvent(QMouseEvent* e) override {
    QPushButton::mousePressEvent(e);
    setDown(true);
  }
  void keyPressEvent(QKeyEvent* e) override { QWidget::keyPressEvent(e); }
  void keyReleaseEvent(QKeyEvent* e) override { QWidget::keyReleaseEvent(e); }
};

// A label that reacts to a click and reports the mouse moving over it (plain text only).
class ClickLabel : public QLabel {
  Q_OBJECT
 public:
  explicit ClickLabel(const QString& text = {}, QWidget* parent = nullptr) : QLabel(text, parent) {
    setTextFormat(Qt::PlainText);
    setMouseTracking(true);
  }
  void setBold(bool on) {
    QFont f = font();
    f.setBold(on);
    setFont(f);
  }
  bool isBold() const { return font().bold(); }
 signals:
  void clicked();
  void hovered();

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    emit hovered();
    QLabel::mouseMoveEvent(e);
    // The move belongs to the label: the surface around it must not take it for the mouse leaving it.
    e->accept();
  }
};

// A control that reacts to a left click released over it.
template <class Base>
class LeftClickable : public Base {
 public:
  using Base::Base;
  std::function<void()> onClick;

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton && this->rect().contains(e->position().toPoint()) && onClick) onClick();
    Base::mouseReleaseEvent(e);
  }
};

// A frame that reacts to a left click (colour fields, small picture frames).
class ClickFrame : public LeftClickable<QFrame> {
 public:
  using LeftClickable<QFrame>::LeftClickable;
};

// A frame with a caption that reacts to a left click.
class ClickGroupBox : public LeftClickable<QGroupBox> {
 public:
  using LeftClickable<QGroupBox>::LeftClickable;
};

}  // namespace zav::ui
