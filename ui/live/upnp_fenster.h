#pragma once
// The audio-device window "UPnP-Konfiguration": asks the master for the audio players it has found and
// links them into the master's 32 audio slots. The work is in core/live/audio_devices.
#include "window.h"
#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace zav::ui {

class AppContext;

class UPnP_Fenster : public Window {
  Q_OBJECT
 public:
  explicit UPnP_Fenster(AppContext& ctx, QWidget* parent = nullptr);
  ~UPnP_Fenster() override;

 private:
  void query();              // Command3
  void listFound();          // Check1
  void edit(int slot);       // Command5(slot)
  void takeOver();           // Command4
  void unlink();             // Command7
  void closeFrame();         // Command6
  void showDetails(int slot);
  void markLinked();

  AppContext& ctx_;
  int editedSlot_ = 0;
  bool suppressListing_ = false;
  QPushButton *command3_, *command2_, *command20_, *command4_, *command6_, *command7_;
  QCheckBox* check1_;
  QPlainTextEdit *text1_, *text5_;
  QLineEdit *textVerbind_, *text3_, *text4_, *text6_, *text7_;
  QSpinBox* upDown1_;
  QGroupBox* frame2_;
  std::array<QLabel*, 32> label2_{};
  std::array<QLineEdit*, 32> text2_{};
  std::array<QPushButton*, 32> command5_{};
};

}  // namespace zav::ui
