#include "event_pump.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QThread>
#include <vector>

namespace zav::ui {

namespace {

// Watches every event of the program's thread for the deferred deletions (an application's event filter sees
// them before the object does).
class DeferredDeletions : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::DeferredDelete) {
      if (atRest()) return false;
      waiting_.emplace_back(watched);
      return true;  // swallowed: the object lives on until it is given back
    }
    // Where no event loop runs at all (before the first window, after the last; the tests between their steps),
    // nothing waits for a loop's idle moment.
    if (!waiting_.empty() && pumps == 0 && QThread::currentThread()->loopLevel() == 0) giveBack();
    return false;
  }

  // The outermost loop is idle: no handler runs, the waiting deletions can run now.
  void idle() {
    if (!waiting_.empty() && atRest()) giveBack();
  }

  // No pump runs and no modal window's loop: the program is in its outermost event loop (or in none).
  bool atRest() const { return pumps == 0 && QThread::currentThread()->loopLevel() <= 1; }

  // Hands the waiting deletions back to Qt, which runs them once the handlers running now have returned to the
  // loop (and this filter looks at them again then).
  void giveBack() {
    std::vector<QPointer<QObject>> due;
    due.swap(waiting_);
    for (const QPointer<QObject>& o : due)
      if (o) QCoreApplication::postEvent(o, new QDeferredDeleteEvent());
  }

  int waiting() const {
    int n = 0;
    for (const QPointer<QObject>& o : waiting_) n += o ? 1 : 0;
    return n;
  }

  int pumps = 0;

 private:
  std::vector<QPointer<QObject>> waiting_;
};

QPointer<DeferredDeletions> rule;

}  // namespace

void KeepDeferredDeletionsToTheOutermostLoop() {
  if (rule || QCoreApplication::instance() == nullptr) return;
  rule = new DeferredDeletions(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(rule);
  if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance())
    QObject::connect(d, &QAbstractEventDispatcher::aboutToBlock, rule, [] { rule->idle(); });
}

void PumpEvents(QEventLoop::ProcessEventsFlags flags) {
  if (rule) ++rule->pumps;
  QCoreApplication::processEvents(flags);
  if (rule) --rule->pumps;
}

int WaitingDeletions() { return rule ? rule->waiting() : 0; }

}  // namespace zav::ui
