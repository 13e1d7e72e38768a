#pragma once
// Lets events run until done() holds or ten seconds have passed (a bound for a loaded machine; a test that
// passes returns as soon as done() holds). Gives done()'s last answer.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace zav::test {

inline bool waitFor(const std::function<bool()>& done) {
  QElapsedTimer t;
  t.start();
  while (!done() && t.elapsed() < 10000) QApplication::processEvents(QEventLoop::AllEvents, 10);
  return done();
}

// Lets the one-shot timers of a window that has just opened run (the event search moves the focus to its list
// once, a moment after it opens), as a user who starts once the window has settled.
inline void waitForOneShotTimers(QWidget& window) {
  for (QTimer* t : window.findChildren<QTimer*>())
    if (t->isSingleShot() && t->isActive()) waitFor([t] { return !t->isActive(); });
}

}  // namespace zav::test
