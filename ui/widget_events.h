#pragma once
// Handlers for events that Qt widgets offer no signal for: gaining or losing the keyboard focus, a press of
// the mouse on a label or a read-only field.
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <functional>
#include <utility>

namespace zav::ui {

// Runs `act` with the event whenever `widget` receives an event of `type`; the event then goes on to the
// widget as usual.
inline void OnEvent(QWidget* widget, QEvent::Type type, std::function<void(QEvent*)> act) {
  class Relay : public QObject {
   public:
    Relay(QObject* parent, QEvent::Type type, std::function<void(QEvent*)> act)
        : QObject(parent), type_(type), act_(std::move(act)) {}
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == type_) act_(e);
      return false;
    }

   private:
    QEvent::Type type_;
    std::function<void(QEvent*)> act_;
  };
  widget->installEventFilter(new Relay(widget, type, std::move(act)));
}

// Runs `act` whenever `widget` gets the keyboard focus.
inline void OnFocus(QWidget* widget, std::function<void()> act) {
  OnEvent(widget, QEvent::FocusIn, [act = std::move(act)](QEvent*) { act(); });
}

}  // namespace zav::ui
