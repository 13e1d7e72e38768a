#pragma once
// The window "IP-Kameras" of the phone app: four cameras in rows with title,
// features, the two bus keys of their camera page, network settings and model;
// all four records are written at "&OK".
#include "window.h"
#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;

namespace zav::ui {

class AppContext;

class IP_Kameras : public Window {
  Q_OBJECT
public:
  explicit IP_Kameras(AppContext &ctx, QWidget *parent = nullptr);
  bool changed() const { return changed_; }
  void highlightRow(int row);

protected:
  bool eventFilter(QObject *watched, QEvent *e) override;

private:
  struct Row {
    std::array<QLineEdit *, 12> text{};  // Text1..Text12
    std::array<QCheckBox *, 7> check{};  // Check1..Check7
    std::array<QComboBox *, 3> combo{};  // Combo1..Combo3
    int addressState = 0, portState = 0; // 0 unchecked, 1 faulty, 2 passed
  };
  void modelChosen(int row, int position);
  void keyChosen(int row, int key, int entry);
  void ipCheck(int row);
  void deleteRow(int row);
  void ok();
  void cancel();

  AppContext &ctx_;
  std::array<Row, 4> rows_{};
  std::vector<int>
      keyEvents_; // CameraKeyEvents: the input event of each key-list entry
  bool loading_ = false;
  bool changed_ = false;
};

} // namespace zav::ui
