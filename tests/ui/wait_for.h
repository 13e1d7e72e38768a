#pragma once
// Lets events run until done() holds or ten seconds have passed (a bound for a loaded machine; a test that
// passes returns as soon as done() holds). Gives done()'s last answer.
#include <QApplication>
#include <QElapsedTimer>
#include <functional>

namespace zav::test {

inline bool waitFor(const std::function<bool()>& done) {
  QElapsedTimer t;
  t.start();
  while (!done() && t.elapsed() < 10000) QApplication::processEvents(QEventLoop::AllEvents, 10);
  return done();
}

}  // namespace zav::test
