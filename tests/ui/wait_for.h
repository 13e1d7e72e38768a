#pragma once
// Lets events run until done() holds or ten seconds have passed (a bound for a loaded machine; a test that
// passes returns as soon as done() holds). Gives done()'s last answer.
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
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

// Makes a window that has just opened the active one and waits until it is (on an X display a moment later) and
// its one-shot timers have run (the event search moves the focus to its list once, a moment after it opens), as
// a user who starts once the window has settled. False where it does not become the active window.
inline bool activateAndSettle(QWidget& window) {
  window.activateWindow();
  if (!QTest::qWaitForWindowActive(&window)) return false;
  for (QTimer* t : window.findChildren<QTimer*>())
    if (t->isSingleShot() && t->isActive()) waitFor([t] { return !t->isActive(); });
  return true;
}

}  // namespace zav::test
