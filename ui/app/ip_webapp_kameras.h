#pragma once
// The window "IP-Kameras" of the web app: the eight cameras one at a time, their settings, the actions of
// their eight events (through the action editor), the address check, deletion and the check at closing.
#include "window.h"
#include <array>

#include "app/cameras.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;

namespace zav::ui {

class AppContext;

class IP_WebApp_Kameras : public Window {
  Q_OBJECT
 public:
  explicit IP_WebApp_Kameras(AppContext& ctx, QWidget* parent = nullptr);
  int shownCamera() const { return shown_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  QLineEdit* field(CameraField f) const { return fields_[static_cast<std::size_t>(f)]; }
  void showCamera(int camera);
  void storeCamera(int camera);
  void showUsage();
  void tabChanged(int index);
  void typeChosen(int position);
  void signalClicked(int row);
  void ipCheck();
  void deleteCamera();
  void closeChecked();
  void mark(QLineEdit* f, int state);  // 0 normal, 1 light red, 2 light green

  AppContext& ctx_;
  int shown_ = 0;
  bool filling_ = false;
  QTabBar* tabs_;
  QCheckBox* check1_;
  QComboBox* combo1_;
  std::array<QLineEdit*, 6> fields_{};
  std::array<QLabel*, 8> pictures_{};
  std::array<QLineEdit*, 8> descriptions_{};
  std::array<QPushButton*, 8> signals_{};
};

}  // namespace zav::ui
