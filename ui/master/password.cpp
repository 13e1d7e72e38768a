/*
 * Shows a modal login dialog for the master. It starts from the user name and password held in the
 * shared login state, writes the field texts back on OK and clears them on cancel. Clicking the
 * small frame fills both fields with the factory login read from the settings, and confirming that
 * login shows a warning before the dialog closes. While the dialog is open the application cursor
 * is overridden with the arrow, and restorePointer undoes this exactly once, whether OK, cancel or
 * destruction comes first.
 */
#include "master/password.h"

#include <functional>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include "master/factory_login.h"
#include "model/conversions.h"
#include "shell/shell_widgets.h"
#include "text.h"
#include "twips.h"

namespace zav::ui {

namespace {

// Twips of the window layout in pixels.
// A neutral picture of a padlock for the right of the two fields.
QPixmap lockPicture() {
  QPixmap pm(48, 56);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(90, 90, 90), 5));
  p.drawArc(QRect(10, 4, 28, 30), 0, 180 * 16);
  p.drawLine(10, 19, 10, 26);
  p.drawLine(38, 19, 38, 26);
  p.setPen(QPen(QColor(60, 60, 60), 2));
  p.setBrush(QColor(200, 170, 60));
  p.drawRoundedRect(QRect(4, 24, 40, 30), 4, 4);
  p.setBrush(QColor(60, 60, 60));
  p.drawEllipse(QPoint(24, 36), 4, 4);
  p.drawRect(QRect(22, 38, 4, 9));
  return pm;
}

}  // namespace

Password::Password(MasterLoginState& login, const MasterLink& link, Services& services, QWidget* parent)
    : Window(parent), login_(login), services_(services) {
  setObjectName(QStringLiteral("Password"));
  setWindowTitle(QStringLiteral("Authentifizierung"));
  setFixedSize(px(8115), px(3045));

  auto* label4 = new QLabel(QStringLiteral("Master:"), this);
  label4->setObjectName(QStringLiteral("Label4"));
  label4->setGeometry(px(840), px(240), px(1500), px(300));
  label3_ = new QLabel(this);
  label3_->setObjectName(QStringLiteral("Label3"));
  label3_->setTextFormat(Qt::PlainText);
  label3_->setGeometry(px(2400), px(240), px(4200), px(300));

  auto* label1 = new QLabel(QStringLiteral("Benutzername:"), this);
  label1->setObjectName(QStringLiteral("Label1"));
  label1->setGeometry(px(840), px(780), px(1500), px(300));
  text1_ = new QLineEdit(this);
  text1_->setObjectName(QStringLiteral("Text1"));
  // Both fields hold at most 30 characters; longer texts set from the login state or the factory
  // login are cut to that length.
  text1_->setMaxLength(30);
  text1_->setGeometry(px(2400), px(720), px(3600), px(345));

  // The small frame at the left edge between the two fields fills in the factory login when clicked. It is
  // as wide as its caption needs, short of the labels of the fields.
  auto* frame = new ClickGroupBox(QStringLiteral("Frame1"), this);
  frame->setObjectName(QStringLiteral("Frame1"));
  frame->setGeometry(px(120), px(1020), px(690), px(375));
  frame->onClick = [this] { frame1Click(); };
  frame1_ = frame;

  auto* label2 = new QLabel(QStringLiteral("Passwort:"), this);
  label2->setObjectName(QStringLiteral("Label2"));
  label2->setGeometry(px(840), px(1320), px(1500), px(300));
  text2_ = new QLineEdit(this);
  text2_->setObjectName(QStringLiteral("Text2"));
  text2_->setMaxLength(30);
  text2_->setEchoMode(QLineEdit::Password);
  text2_->setStyleSheet(QStringLiteral("lineedit-password-character: 79;"));  // each character shown as "O"
  text2_->setGeometry(px(2400), px(1260), px(3600), px(345));

  auto* image1 = new QLabel(this);
  image1->setObjectName(QStringLiteral("Image1"));
  image1->setPixmap(lockPicture());
  // Width and height are in pixels, matching the 48 x 56 pixmap, and not in converted twips.
  image1->setGeometry(px(6480), px(720), 48, 56);

  command4_ = new QPushButton(QStringLiteral("&Abbrechen"), this);
  command4_->setObjectName(QStringLiteral("Command4"));
  command4_->setGeometry(px(2400), px(2040), px(1695), px(435));
  command5_ = new QPushButton(QStringLiteral("&OK"), this);
  command5_->setObjectName(QStringLiteral("Command5"));
  command5_->setGeometry(px(4305), px(2040), px(1695), px(435));
  // Auxiliary button below the visible area: the default while the user name has the focus.
  command1_ = new QPushButton(QStringLiteral("Command1"), this);
  command1_->setObjectName(QStringLiteral("Command1"));
  // Its y of 3600 twips lies beyond the window height of 3045, and it has NoFocus, so it is never
  // seen or reached by Tab and serves only as a default button.
  command1_->setGeometry(px(2400), px(3600), px(1000), px(300));
  command1_->setFocusPolicy(Qt::NoFocus);

  setCancelButton(command4_);
  setTabOrder(text1_, text2_);
  setTabOrder(text2_, command4_);
  setTabOrder(command4_, command5_);

  connect(command1_, &QPushButton::clicked, this, [this] { command1Click(); });
  connect(command5_, &QPushButton::clicked, this, [this] { command5Click(); });
  connect(command4_, &QPushButton::clicked, this, [this] { command4Click(); });
  text1_->installEventFilter(this);
  text2_->installEventFilter(this);

  // Form_Load: the default pointer while the window is open, the login of the previous entry.
  QApplication::setOverrideCursor(Qt::ArrowCursor);
  // Override cursors stack, so this flag records that one override was pushed and restorePointer
  // pops it only once.
  pointerSet_ = true;
  text1_->setText(qs(login_.userName));
  text2_->setText(qs(login_.password));
  label3_->setText(qs(link.hostName + ":" + Dec(link.port)));
}

// Closing the dialog by any other way still restores the pointer here.
Password::~Password() { restorePointer(); }

void Password::restorePointer() {
  if (!pointerSet_) return;
  pointerSet_ = false;
  QApplication::restoreOverrideCursor();
}

bool Password::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    // Enter in the user name moves on; Enter in the password confirms.
    setDefaultButton(watched == text1_ ? command1_ : command5_);
  }
  return Window::eventFilter(watched, event);
}

void Password::command1Click() {
  text2_->setFocus();
  // Putting the cursor after the last character lets typing continue the password kept from the
  // previous entry.
  text2_->setCursorPosition(static_cast<int>(text2_->text().size()));
}

void Password::command5Click() {
  // The typed login is stored before the factory-login check, so the warning depends on what was
  // confirmed; the dialog is accepted either way.
  login_.userName = fromQs(text1_->text());
  login_.password = fromQs(text2_->text());
  restorePointer();
  if (IsFactoryLogin(services_.settings, login_.userName, login_.password))
    services_.ui.message(FactoryLoginWarningText(), MsgButtons::Ok, MsgIcon::Exclamation, "Authentifizierung");
  accept();
}

void Password::command4Click() {
  // Cancelling empties the stored login, so the next dialog opens with empty fields.
  login_.userName.clear();
  login_.password.clear();
  restorePointer();
  reject();
}

void Password::frame1Click() {
  // The factory login goes into the login state as well as the fields at once; OK then overwrites
  // the state with the field texts, and cancel clears it.
  const FactoryLogin f = ReadFactoryLogin(services_.settings);
  login_.userName = f.userName;
  login_.password = f.password;
  text1_->setText(qs(f.userName));
  text2_->setText(qs(f.password));
}

void PasswordLoginPrompt::askLogin(MasterLoginState& login, const MasterLink& link) {
  // The dialog lives on the stack and runs modally over the application's active window, using
  // this prompt's services.
  Password window(login, link, services_, QApplication::activeWindow());
  ExecModal(window);
}

}  // namespace zav::ui
