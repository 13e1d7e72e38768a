#pragma once
#include "window.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabBar;
class QTimer;

namespace zav::ui {

class AppContext;

// The special-functions window: locked behind the service code; then the reset of all app properties
// ("Diverse") and the fields of the bus-coupler configuration ("B+O"), which only show.
class Eingabehilfe : public Window {
  Q_OBJECT
 public:
  explicit Eingabehilfe(AppContext& ctx, QWidget* parent = nullptr);

  void tryCode();         // "&OK"
  void resetAppProperties();  // "Alle Eigenschaften der App löschen (Defaultwerte)"
  void showTab(int index);    // 0 "B+O", 1 "Diverse"

 public slots:
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void setStandardTexts();

  AppContext& ctx_;
  QGroupBox* passwordFrame_ = nullptr;
  QGroupBox* boFrame_ = nullptr;
  QGroupBox* diverseFrame_ = nullptr;
  QLabel* label6_ = nullptr;
  QPlainTextEdit* text5_ = nullptr;
  QTabBar* tabs_ = nullptr;
  QLineEdit* fields_[6] = {};  // Text1..Text4, Text9, Text10
  QPushButton* command6_ = nullptr;
  QPushButton* command7_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QTimer* timer1_ = nullptr;
  bool tick_ = false;
  bool running_ = false;
};

}  // namespace zav::ui
