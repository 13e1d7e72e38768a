#pragma once
// Keeps a window test in the window it looks at: every other window that shows meanwhile (one that a key or a
// click opened although it should have done nothing) is told to `record` and hidden right after it shows, so
// that no window left open stops the test.
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>
#include <utility>

namespace zav::test {

class OtherWindows : public QObject {
 public:
  // `record` gets "opens <class> <name>" for each; windows named `alsoLeave` are left alone too.
  OtherWindows(QWidget* window, std::function<void(const std::string&)> record, QString alsoLeave = {})
      : window_(window), record_(std::move(record)), alsoLeave_(std::move(alsoLeave)) {
    qApp->installEventFilter(this);
  }
  ~OtherWindows() override { qApp->removeEventFilter(this); }
  OtherWindows(const OtherWindows&) = delete;
  OtherWindows& operator=(const OtherWindows&) = delete;

  bool eventFilter(QObject* o, QEvent* e) override {
    auto* w = qobject_cast<QWidget*>(o);
    if (e->type() != QEvent::Show || w == nullptr || !w->isWindow() || w == window_ ||
        w->windowType() == Qt::ToolTip || (!alsoLeave_.isEmpty() && w->objectName() == alsoLeave_))
      return false;
    record_("opens " + std::string(w->metaObject()->className()) + " " + w->objectName().toStdString());
    QPointer<QWidget> shown(w);
    QTimer::singleShot(0, this, [shown] {
      if (shown) shown->hide();
    });
    return false;
  }

 private:
  QWidget* window_;
  std::function<void(const std::string&)> record_;
  QString alsoLeave_;
};

}  // namespace zav::test
