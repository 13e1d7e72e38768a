#pragma once
// The window "Definition und Zuordnung für KELVARO Air": the radio record of the input editor's current slot
// (sender ID, key text, receiver), and the learning of a sender ID from the master's radio log. The receive
// runs on two timers, a one-second cycle and the receive window, while the window stays usable; one request
// at a time (a tick that falls due while a request waits is dropped). The rules are in core/inputs/radio/.
#include "window.h"
#include <array>
#include <functional>
#include <optional>

#include "inputs/radio/radio_learn.h"
#include "inputs/radio/radio_receivers.h"
#include "inputs/radio/radio_sender.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTimer;

namespace zav::ui {

class AppContext;
class LogoPicture;
class UpDown;

class Enocean_Definition : public Window {
  Q_OBJECT
 public:
  explicit Enocean_Definition(AppContext& ctx, QWidget* parent = nullptr);
  ~Enocean_Definition() override;

  // The length of one second of the receive in milliseconds (tests shorten it).
  void setSecondMs(int ms) { secondMs_ = ms; }

  // The window's handlers, callable from tests.
  void command1Click();       // "&OK"
  void command10Click();      // "Sender empfangen ..."
  void command5Click();       // "Empfang starten"
  void command9Click();       // "Empfang abbrechen"
  void command8Click(int n);  // "Übernehmen" of receiver row n
  void timer1Timer();         // the one-second tick
  void timer2Timer();         // the end of the receive window

  bool receiving() const { return receiving_; }
  const RadioLearn& learn() const { return learn_; }
  const std::optional<RadioSenderSession>& session() const { return st_; }

  // " &Abbrechen" and the frame's close button: nothing is stored; a running receive is ended first.
  void reject() override;

 private:
  void buildAssignmentPart();
  void buildReceivePart();
  void showAssignments();  // ShowReceiverAssignments
  void showTrace();
  void showRows();
  void cycle();
  void endReceive();       // the normal end of a receive
  void stopOnError();      // a reply the receive cannot read
  void setReceiveButtons(bool idle);
  bool request(const std::function<void(MasterSession&)>& send);

  AppContext& ctx_;
  std::optional<RadioSenderSession> st_;
  RadioLearn learn_;
  bool receiving_ = false;  // between the start and the end of the cycles
  bool busy_ = false;       // a request waits for its reply
  int secondMs_ = 1000;

  QGroupBox *frame1_, *frame2_, *progressFrame_, *hintFrame_;
  QLineEdit *idText_, *keyText_, *text8_;
  QComboBox* comboEmpfaenger_;
  QPlainTextEdit *text1_, *text7_;
  QPushButton *command1_, *command2_, *command10_, *command5_, *command9_, *command3_, *command4_;
  std::array<QLabel*, kShownRadioReceivers> rcOrtText_{}, label3_{}, label4_{}, label5_{};
  std::array<QProgressBar*, kShownRadioReceivers> progressBar1_{};
  std::array<QPushButton*, kShownRadioReceivers> command8_{};
  UpDown* upDown1_;
  QProgressBar* progressBar2_;
  QLabel* label9_;
  QCheckBox* check1_;
  LogoPicture* image2_;
  QTimer *timer1_, *timer2_;
};

}  // namespace zav::ui
