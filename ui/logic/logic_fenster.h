#pragma once
// The window "Logikmodule": the 32 logic modules one at a time, their inputs, truth table, wait and repeat
// times, the actions of their two events (through the action editor), the event-link clipboard, deletion,
// the circular-reference check and the description rule at closing.
#include "window.h"
#include <array>
#include <vector>

#include "logic/event_clipboard.h"
#include "logic/module_inputs.h"
#include "logic/time_entry.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;
class QRadioButton;

namespace zav::ui {

class AppContext;
class UpDown;

class Logic_Fenster : public Window {
  Q_OBJECT
 public:
  explicit Logic_Fenster(AppContext& ctx, QWidget* parent = nullptr);
  int shownModule() const { return shown_; }

  // The handlers the controls call, public for the window's tests.
  void pick(int module);
  void eventClicked(int button);
  void contextCommand(int button, int command);  // 0 cut, 1 copy, 2 paste, 3 delete
  void openTimeEntry(int field, Qt::MouseButton button);
  void timeEntryOk();
  void timeEntryCancel();
  void deleteModule();
  void checkAll();
  void closeChecked();

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void fillInputs();
  void showModule(int module);
  void storeModule(int module);
  void colourTruthTable();
  void refreshUsage();
  void showActiveLabel(int module);
  void inputCountChosen(int count);
  void setControlsEnabled(bool on);
  bool validateInput(int box);

  AppContext& ctx_;
  int shown_ = 0;
  bool filling_ = false;
  std::vector<ListEntry> inputs_;
  EventLinkClipboard clipboard_;
  int timeField_ = 0;

  QListWidget* list_;
  QLineEdit* description_;
  QLabel* header_;
  QLabel* activeLabel_;
  std::array<QRadioButton*, 3> options_{};
  std::array<QComboBox*, 3> combos_{};
  std::array<std::array<QLabel*, 5>, 8> rows_{};  // row number, input 1..3, result
  std::array<QLineEdit*, 4> times_{};
  std::array<QPushButton*, 2> events_{};
  std::array<QGroupBox*, 2> frames_{};
  QPushButton* close_;
  QPushButton* check_;
  QPushButton* delete_;
  QGroupBox* timeFrame_;
  UpDown* hours_;
  UpDown* minutes_;
  UpDown* seconds_;
  QMenu* menu_;
  QAction* paste_;
};

}  // namespace zav::ui
