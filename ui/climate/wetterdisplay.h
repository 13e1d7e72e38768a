#pragma once
// The weather display "Wetterdisplay": the weather station's values as read by the master, each with a bar
// and a thin bar for the reading before, fetched on request or every 4 seconds.
#include "window.h"
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTimer;

namespace zav::ui {

class AppContext;
class LogoPicture;

class Wetterdisplay : public Window {
  Q_OBJECT
 public:
  explicit Wetterdisplay(AppContext& ctx, QWidget* parent = nullptr);
  ~Wetterdisplay() override;

  // The poll interval (tests shorten it).
  void setPollInterval(int ms);
  bool fetchRunning() const { return running_; }

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void fetch();  // Command10 and every poll tick
  void failed(bool clearPoll);
  void toggleHeight();  // Image2

  AppContext& ctx_;
  std::array<QLabel*, 9> captions_{}, values_{};
  std::array<QProgressBar*, 7> bars_{}, thinBars_{};
  QLabel* kmh_;
  QPushButton *command10_, *command3_;
  QCheckBox* check1_;
  QLineEdit* textVerbind_;
  QPlainTextEdit* text1_;
  LogoPicture* image2_;
  QTimer* timer1_;
  bool running_ = false;
  bool closed_ = false;
};

}  // namespace zav::ui
