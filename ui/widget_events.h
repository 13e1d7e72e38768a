#pragma once
// Handlers for events that Qt widgets offer no signal for: gaining or losing the keyboard focus, a press of
// the mouse on a label or a read-only field, an entry of a list reached by the keyboard.
#include <QAbstractItemView>
#include <QEvent>
#include <QObject>
#include <QPersistentModelIndex>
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

// Runs `pick` with the entry that a key (an arrow key, Home, End, a letter) made current in `view`, once the
// view has moved to it: a list whose click picks an entry picks it by the keyboard too, so that the window
// never shows one entry while its list marks another.
inline void OnKeyboardPick(QAbstractItemView* view, std::function<void(const QModelIndex&)> pick) {
  OnEvent(view, QEvent::KeyPress, [view, pick = std::move(pick)](QEvent*) {
    const QPersistentModelIndex before(view->currentIndex());
    QMetaObject::invokeMethod(
        view,
        [view, before, pick] {
          const QModelIndex now = view->currentIndex();
          if (now.isValid() && now != QModelIndex(before)) pick(now);
        },
        Qt::QueuedConnection);
  });
}

}  // namespace zav::ui
