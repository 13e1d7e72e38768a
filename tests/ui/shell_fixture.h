#pragma once
// What the window tests of the shell share: a context whose message boxes and file dialogs are scripted, a
// settings store that outlives one program run, and acting on the next modal window.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <QtTest/qtestspontaneevent.h>
#include <functional>
#include <gtest/gtest.h>

#include "app_context.h"
#include "support/fake_ui.h"
#include "support/scripted_file_dialogs.h"

namespace zav::test {

// Qt services whose boxes and beeps go to a FakeUi.
class ScriptedQtUi : public ui::QtUiServices {
 public:
  explicit ScriptedQtUi(FakeUi& fake) : fake_(fake) {}
  MsgResult messageBox(const MessageBoxRequest& r) override { return fake_.messageBox(r); }
  void beep() override { fake_.beep(); }

 private:
  FakeUi& fake_;
};

// Qt services whose message boxes treat the focus as a real modal box does: each box is a modal window of its
// own that takes the focus from the window the user is in while it shows, and is answered from the script of
// `fake`; the program's services then give the focus back as they do after a real box. `tookFocus` counts the
// boxes that had the focus.
class FocusTakingQtUi : public ui::QtUiServices {
 public:
  explicit FocusTakingQtUi(FakeUi& fake) : fake_(fake) {}
  void beep() override { fake_.beep(); }
  int tookFocus = 0;

 protected:
  MsgResult showBox(const MessageBoxRequest& r, QWidget* owner) override {
    const MsgResult answer = fake_.messageBox(r);
    QDialog box(owner);
    box.setObjectName(QStringLiteral("FocusTakingBox"));
    auto* ok = new QPushButton(QStringLiteral("OK"), &box);
    // Answered once it has taken the focus (or after a while, without).
    QTimer wait;
    int waited = 0;
    QObject::connect(&wait, &QTimer::timeout, &box, [&] {
      const bool focused = QApplication::activeWindow() == &box && QApplication::focusWidget() == ok;
      if (!focused && ++waited < 500) return;
      if (focused) ++tookFocus;
      box.done(0);
    });
    wait.start(1);
    box.exec();
    return answer;
  }

 private:
  FakeUi& fake_;
};

// A settings store shared by several program runs of one test.
class SharedSettings : public SettingsStore {
 public:
  explicit SharedSettings(MemorySettingsStore& inner) : inner_(inner) {}
  std::string read(std::string_view a, std::string_view s, std::string_view k, std::string_view d) override {
    return inner_.read(a, s, k, d);
  }
  void write(std::string_view a, std::string_view s, std::string_view k, std::string_view v) override {
    inner_.write(a, s, k, v);
  }

 private:
  MemorySettingsStore& inner_;
};

// How the message boxes of a program run treat the focus: they leave it alone, or they take it and give it
// back as real boxes do (`FocusTakingQtUi`).
enum class Boxes { LeaveTheFocus, TakeTheFocus };

inline std::unique_ptr<ui::QtUiServices> scriptedServices(FakeUi& fake, Boxes boxes) {
  if (boxes == Boxes::TakeTheFocus) return std::make_unique<FocusTakingQtUi>(fake);
  return std::make_unique<ScriptedQtUi>(fake);
}

// One run of the program on a settings store that the test keeps.
struct ProgramRun {
  explicit ProgramRun(MemorySettingsStore& store, Boxes boxes = Boxes::LeaveTheFocus)
      : ctx(std::make_unique<SharedSettings>(store), scriptedServices(fake, boxes)) {
    ctx.setFileDialogs(dialogs);
  }
  ~ProgramRun() { fake.verifyAllShown(); }
  FakeUi fake;
  ScriptedFileDialogs dialogs;
  ui::AppContext ctx;
};

// Runs `act` on the next modal window once it shows; a window that `act` leaves open is closed after a
// while so that a failing test cannot hang.
inline void whenModal(std::function<void(QWidget*)> act) {
  auto* timer = new QTimer(qApp);
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    QWidget* w = QApplication::activeModalWidget();
    if (!w) return;
    timer->stop();
    timer->deleteLater();
    QPointer<QWidget> shown(w);
    act(w);
    QTimer::singleShot(3000, [shown] {
      if (shown && shown->isVisible()) {
        ADD_FAILURE() << "modal window left open: " << shown->objectName().toStdString();
        shown->close();
      }
    });
  });
  timer->start();
}

// Presses and releases `key` on `w`, as the keyboard does on the control that has the focus.
inline void pressKey(QWidget* w, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
  QApplication::sendEvent(w, &release);
}

// A turn of the mouse wheel (one notch towards the user) over the middle of `w`, as the platform delivers it: the
// control under the pointer gets it first, then what lies around it while nobody takes it.
inline void turnWheelOver(QWidget* w) {
  const QPointF at(w->width() / 2.0, w->height() / 2.0);
  QWheelEvent wheel(at, w->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QSpontaneKeyEvent::setSpontaneous(&wheel);
  QApplication::instance()->notify(w, &wheel);
}

// Tries every way of closing a window from outside its work: the close box and Alt+F4 (a close event), Esc,
// and a closing button (accept) or a reject from elsewhere. True when the window is still open after all.
inline bool staysOpenOnClosing(QDialog& w) {
  w.close();
  if (!w.isVisible()) return false;
  pressKey(&w, Qt::Key_Escape);
  if (!w.isVisible()) return false;
  w.reject();
  if (!w.isVisible()) return false;
  w.accept();
  return w.isVisible();
}

// Types `text` key by key into `w`, as the user does (letters beyond ASCII too).
inline void typeText(QWidget* w, const QString& text) {
  for (QChar c : text) {
    QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &key);
  }
}

// Types `text` key by key into the editable list `box` and leaves the list, as the user does.
inline void typeAndLeave(QComboBox* box, const QString& text) {
  QLineEdit* edit = box->lineEdit();
  edit->clear();
  typeText(edit, text);
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(box, &out);
}

// The mouse pointer is the normal one: no busy pointer (or any other) is left over the program.
inline bool normalPointer() { return QApplication::overrideCursor() == nullptr; }

template <class T = QWidget>
T* child(QWidget* parent, const char* name) {
  T* w = parent->findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(w, nullptr) << name;
  return w;
}

}  // namespace zav::test

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE
