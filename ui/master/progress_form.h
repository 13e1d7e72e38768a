#pragma once
// The restart countdown "Neustart auslösen": waits for the master to restart with its new configuration,
// a second for every ten modules plus three, and lets itself be closed only when the wait has run out.
#include "window.h"
#include <cstdint>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace zav {
struct Model;
class UiServices;
}  // namespace zav

namespace zav::ui {

class Progress_Form : public Window {
  Q_OBJECT
 public:
  // moduleCount: the generated modules on entry, the wait in seconds afterwards. tickMs is the length of a
  // second (0: no timer, the caller ticks).
  Progress_Form(std::int16_t& moduleCount, const Model& m, UiServices& ui, int tickMs = 1000,
                QWidget* parent = nullptr);
  ~Progress_Form() override;

  // One tick of the timer.
  void tick();
  bool done() const { return done_; }
  // The frame's close button does nothing while the master restarts.
  void reject() override;

  QLabel* label1() const { return label1_; }
  QLabel* label2() const { return label2_; }
  QProgressBar* progressBar() const { return progressBar1_; }
  QPushButton* closeButton() const { return command2_; }

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void setColour(const char* colour);
  void restorePointer();

  UiServices& ui_;
  std::int16_t wait_;
  QLabel* label1_;
  QLabel* label2_;
  QProgressBar* progressBar1_;
  QPushButton* command2_;
  QTimer* timer1_;
  bool done_ = false;
  bool busy_ = false;
};

}  // namespace zav::ui
