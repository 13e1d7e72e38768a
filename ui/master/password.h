#pragma once
// The login window "Authentifizierung": asks for the user name and password of the master's digest login.
#include "window.h"

#include "master/master_link.h"
#include "platform/services.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zav::ui {

class Password : public Window {
  Q_OBJECT
 public:
  Password(MasterLoginState& login, const MasterLink& link, Services& services, QWidget* parent = nullptr);
  ~Password() override;

  QLineEdit* userField() const { return text1_; }
  QLineEdit* passwordField() const { return text2_; }
  QPushButton* okButton() const { return command5_; }
  QPushButton* cancelButton() const { return command4_; }
  QGroupBox* factoryFrame() const { return frame1_; }
  QLabel* masterLabel() const { return label3_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void command1Click();
  void command5Click();
  void command4Click();
  void frame1Click();
  void restorePointer();

  MasterLoginState& login_;
  Services& services_;
  QLabel* label3_;
  QLineEdit* text1_;
  QLineEdit* text2_;
  QGroupBox* frame1_;
  QPushButton* command1_;
  QPushButton* command4_;
  QPushButton* command5_;
  bool pointerSet_ = false;
};

// The login window as the master requests open it: modal, over the active window.
class PasswordLoginPrompt : public LoginPrompt {
 public:
  explicit PasswordLoginPrompt(Services& services) : services_(services) {}
  void askLogin(MasterLoginState& login, const MasterLink& link) override;

 private:
  Services& services_;
};

}  // namespace zav::ui
