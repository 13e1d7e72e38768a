/*
 * Times start-up to the first paint of one top-level window. InstallProbe records the window's
 * class name and registers install to run as the QApplication is built, which puts a Watcher in
 * front of every event. The first Paint event of a matching window schedules report. report writes
 * the monotonic time in nanoseconds to ZAV_STARTUP_FD (or standard output) and ends the process.
 */
#include "startup_probe.h"

#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace zav::startup {

namespace {

// The class name compared with each painted window's metaObject className; set before any event is
// filtered.
const char* target = nullptr;

void report() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  char line[32];
  const int n = std::snprintf(line, sizeof line, "%lld\n",
                              static_cast<long long>(now.tv_sec) * 1000000000LL + static_cast<long long>(now.tv_nsec));
  const char* fdText = std::getenv("ZAV_STARTUP_FD");
  const int fd = fdText != nullptr ? std::atoi(fdText) : 1;
  if (n > 0 && ::write(fd, line, static_cast<std::size_t>(n)) < 0) std::perror("startup probe");
  // _Exit skips destructors and Qt teardown, so nothing runs after the time is taken.
  std::_Exit(0);
}

class Watcher : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (!seen_ && e->type() == QEvent::Paint && watched->isWidgetType()) {
      auto* w = static_cast<QWidget*>(watched);
      if (w->isWindow() && std::strcmp(w->metaObject()->className(), target) == 0) {
        seen_ = true;
        // Runs once the paint and the flush to the screen that it belongs to are done.
        QTimer::singleShot(0, this, &report);
      }
    }
    // Returning false lets every event through unchanged.
    return false;
  }

 private:
  bool seen_ = false;
};

void install() { qApp->installEventFilter(new Watcher(qApp)); }

}  // namespace

void InstallProbe(const char* windowClass) {
  target = windowClass;
  // qApp must exist before a filter can be installed, so install waits for the QApplication's
  // construction.
  qAddPreRoutine(&install);
}

}  // namespace zav::startup
