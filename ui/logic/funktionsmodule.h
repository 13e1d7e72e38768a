#pragma once
// The window "Funktionsmodule": the 64 function modules one at a time, their inputs, enable mode, type and
// long-press seconds, the actions of their seven functions (through the action editor), the event-link
// clipboard, deletion and the description rule at closing.
#include "window.h"
#include <array>
#include <vector>

#include "logic/event_clipboard.h"
#include "logic/module_inputs.h"

class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace zav::ui {

class AppContext;
class UpDown;

class Funktionsmodule : public Window {
  Q_OBJECT
 public:
  explicit Funktionsmodule(AppContext& ctx, QWidget* parent = nullptr);
  int shownModule() const { return shown_; }

  // The handlers the controls call, public for the window's tests.
  void pick(int module);
  void functionClicked(int n);
  void contextCommand(int n, int command);  // 0 cut, 1 copy, 2 paste, 3 delete
  void deleteModule();
  void closeChecked();

 private:
  void fillInputs();
  void showModule(int module);
  void storeModule(int module);
  void refreshUsage();
  void applyType(int module);
  void enableModeChosen(int mode);
  void typeChosen(int position);
  bool validateInput(int box);

  AppContext& ctx_;
  int shown_ = 0;
  bool filling_ = false;
  std::vector<ListEntry> inputs_;
  std::vector<ListEntry> types_;
  EventLinkClipboard clipboard_;

  QListWidget* list_;
  QLineEdit* description_;
  QLabel* header_;
  QLabel* activeLabel_;
  std::array<QComboBox*, 4> combos_{};
  std::array<QLabel*, 7> comboAndLongLabels_{};  // Label17(0)..Label17(6)
  std::array<QLabel*, 5> functionLabels_{};      // Label1(0)..Label1(4)
  std::array<QRadioButton*, 4> options_{};
  std::array<QPushButton*, 7> functions_{};
  QComboBox* type_;
  QPlainTextEdit* help_;
  QGroupBox* typeFrame_;
  QGroupBox* enableFrame_;
  QGroupBox* selectFrame_;
  QLineEdit* seconds_;
  UpDown* secondsSpin_;
  std::array<QFrame*, 4> lines_{};  // Line1(0)..Line1(3)
  QMenu* menu_;
  QAction* paste_;
};

}  // namespace zav::ui
