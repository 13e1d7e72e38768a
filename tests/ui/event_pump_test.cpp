// Deferred deletions wait for the program's outermost event loop: an object given to deleteLater inside a
// handler that is still running (as a popup menu deleted on close, whose release handler triggers the command that
// opens a window) lives on through the events the handler lets run and through a modal window it opens.
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "event_pump.h"

namespace {

// Runs `f` as the handler of an event sent to it, one notification deeper than its sender.
class NestedHandler : public QObject {
 public:
  explicit NestedHandler(std::function<void()> f) : f_(std::move(f)) {}
  bool event(QEvent* e) override {
    if (e->type() != QEvent::User) return QObject::event(e);
    f_();
    return true;
  }
  void run() {
    QEvent e(QEvent::User);
    QCoreApplication::sendEvent(this, &e);
  }

 private:
  std::function<void()> f_;
};

}  // namespace

TEST(DeferredDeletions, WaitThroughPumpsAndModalWindowsOfARunningHandler) {
  for (const bool modal : {false, true}) {
    SCOPED_TRACE(modal ? "a modal window" : "a pump");
    QPointer<QObject> doomed = new QObject;
    bool aliveMeanwhile = false;
    QEventLoop outermost;
    QTimer::singleShot(0, [&] {
      // The object is given up two notifications down, as a menu closes inside its own mouse release; those
      // handlers have returned, the handler of the command is still running.
      NestedHandler inner([&] { doomed->deleteLater(); });
      NestedHandler outer([&] { inner.run(); });
      outer.run();
      if (modal) {
        QDialog window;
        QTimer::singleShot(20, &window, [&] {
          aliveMeanwhile = !doomed.isNull();
          window.reject();
        });
        window.exec();
      } else {
        zav::ui::PumpEvents();
        aliveMeanwhile = !doomed.isNull();
      }
      QTimer::singleShot(0, &outermost, &QEventLoop::quit);
    });
    outermost.exec();
    EXPECT_TRUE(aliveMeanwhile);
    // Back in the outermost loop the deletion runs.
    for (int k = 0; k < 3 && doomed; ++k) QCoreApplication::processEvents();
    EXPECT_TRUE(doomed.isNull());
    EXPECT_EQ(zav::ui::WaitingDeletions(), 0);
  }
}
