/*
 * Implements the UI services on Qt. The progress bars keep their values and mirror them onto an
 * attached widget. Message boxes have German captions and appear over the active window. The busy
 * pointer is an override cursor, and the file also covers event pumping and closing the file
 * window. messageBox wraps showBox with cursor and focus handling, and it reads the busy flag that
 * setBusy keeps.
 */
#include "platform/qt_ui_services.h"

#include <QApplication>
#include <QCursor>
#include <QMessageBox>
#include <QPushButton>

#include "event_pump.h"
#include "text.h"
#include "window.h"

namespace zav::ui {

// Attaching copies the stored range, value and visibility onto the new bar at once, so values set
// before attach are not lost.
void QtProgressBar::attach(QProgressBar* bar) {
  bar_ = bar;
  apply();
}

void QtProgressBar::setMinimum(double v) {
  min_ = v;
  apply();
}
void QtProgressBar::setMaximum(double v) {
  max_ = v;
  apply();
}
void QtProgressBar::setValue(double v) {
  value_ = v;
  apply();
}
void QtProgressBar::setVisible(bool on) {
  visible_ = on;
  apply();
}

// A bar never attached, or one already destroyed (which the QPointer turns to null), is skipped.
// The values are cut to int, so 42.7 shows as 42.
void QtProgressBar::apply() {
  if (!bar_) return;
  bar_->setRange(static_cast<int>(min_), static_cast<int>(max_));
  bar_->setValue(static_cast<int>(value_));
  bar_->setVisible(visible_);
}

MsgResult QtUiServices::messageBox(const MessageBoxRequest& r) {
  // The window the user is in; while the focus is on its way back from an earlier box, none is active yet.
  QPointer<QWidget> owner = QApplication::activeWindow();
  if (!owner) owner = QApplication::activeModalWidget();
  // The busy cursor must not hide a question.
  const bool busy = busy_;
  // The arrow is pushed over the wait cursor and popped afterwards, which brings the wait cursor
  // back.
  if (busy) QApplication::setOverrideCursor(Qt::ArrowCursor);
  const MsgResult answer = showBox(r, owner);
  if (busy) QApplication::restoreOverrideCursor();
  GiveFocusBack(owner);
  return answer;
}

MsgResult QtUiServices::showBox(const MessageBoxRequest& r, QWidget* owner) {
  QMessageBox box(owner);
  box.setTextFormat(Qt::PlainText);
  box.setText(qs(r.prompt));
  // An empty title gives "ZAVlink".
  box.setWindowTitle(r.title.empty() ? QStringLiteral("ZAVlink") : qs(r.title));
  switch (r.icon) {
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
  }
  std::vector<std::pair<QPushButton*, MsgResult>> buttons;
  auto add = [&](const char* caption, QMessageBox::ButtonRole role, MsgResult res) {
    buttons.emplace_back(box.addButton(QString::fromUtf8(caption), role), res);
  };
  switch (r.buttons) {
    case MsgButtons::Ok: add("OK", QMessageBox::AcceptRole, MsgResult::Ok); break;
    case MsgButtons::OkCancel:
      add("OK", QMessageBox::AcceptRole, MsgResult::Ok);
      add("Abbrechen", QMessageBox::RejectRole, MsgResult::Cancel);
      break;
    case MsgButtons::YesNo:
      add("&Ja", QMessageBox::YesRole, MsgResult::Yes);
      add("&Nein", QMessageBox::NoRole, MsgResult::No);
      break;
    case MsgButtons::YesNoCancel:
      add("&Ja", QMessageBox::YesRole, MsgResult::Yes);
      add("&Nein", QMessageBox::NoRole, MsgResult::No);
      add("Abbrechen", QMessageBox::RejectRole, MsgResult::Cancel);
      break;
  }
  // defaultButton indexes the buttons in the order they were added: in YesNo, 1 makes "Nein" the
  // default. A negative or too-large index leaves the choice to QMessageBox.
  if (r.defaultButton >= 0 && static_cast<std::size_t>(r.defaultButton) < buttons.size())
    box.setDefaultButton(buttons[static_cast<std::size_t>(r.defaultButton)].first);
  box.exec();
  auto* clicked = box.clickedButton();
  // A clicked button maps straight to the result it was added with.
  for (auto& [button, result] : buttons)
    if (button == clicked) return result;
  // Closed by Escape or the frame: the answer of the cancel button where there is one.
  if (r.buttons == MsgButtons::YesNoCancel || r.buttons == MsgButtons::OkCancel) return MsgResult::Cancel;
  // YesNo closed without a click answers No; the OK-only box answers Ok.
  if (r.buttons == MsgButtons::YesNo) return MsgResult::No;
  return MsgResult::Ok;
}

void QtUiServices::beep() { QApplication::beep(); }

QtUiServices::~QtUiServices() {
  // The cursor is only touched while the application object still exists.
  if (qApp) setBusy(false);
}

void QtUiServices::setBusy(bool busy) {
  // Repeating the current state does nothing, so at most one wait cursor is on the override stack.
  if (busy == busy_) return;
  busy_ = busy;
  if (busy)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

ProgressBar& QtUiServices::progress(ProgressTarget target) {
  // Any target other than MainWindow gives the greeting bar.
  return target == ProgressTarget::MainWindow ? static_cast<ProgressBar&>(main_) : greeting_;
}

// User input events are left out, so clicks and keys are not handled during the pump.
void QtUiServices::processEvents() { PumpEvents(QEventLoop::ExcludeUserInputEvents); }

void QtUiServices::closeFileWindow() {
  // The QPointer is null when no file window was set or it has been destroyed, and then nothing
  // happens.
  if (fileWindow_) fileWindow_->close();
}

}  // namespace zav::ui
