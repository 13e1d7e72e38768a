#pragma once
// The thermostat window "Thermologik" (caption "Thermostatenmodul ..."): the 128 thermostats one at a time, their
// sensors, name, flags, seven inputs, the outputs "Ventil" and "Alarm" (through the action editor), the control
// parameters, setpoints, range limits and locks with their spinners, the time entry, the help panel, and (opened
// from the main menu) the tree "Direktauswahl" with moving and deleting.
//
// The opener sets ctx.handOver.currentThermostat and thermostatOpenMode (1 main menu, 0 "Tempsensor", 2
// "Konvertieren nach virtuellem Thermostaten"). The name and the two flags are written at once; sensor 2, the
// inputs, parameters, setpoints, limits and locks by "Speichern", which also runs before another thermostat is
// shown and before the two closing buttons close.
#include "window.h"
#include <array>
#include <vector>

#include "logic/module_inputs.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace zav::ui {

class AppContext;
class ClickLabel;
class UpDown;

class Thermologik : public Window {
  Q_OBJECT
 public:
  explicit Thermologik(AppContext& ctx, QWidget* parent = nullptr);
  ~Thermologik() override;

  int currentThermostat() const { return current_; }

  // The handlers the controls call, public for the window's tests.
  void save();                     // Command12_Click ("Speichern")
  void nodeClicked(int index);     // TreeView2: a click on node index (thermostat index)
  void move(int step);             // Image10 (-1) and Image11 (+1)
  void deleteClicked(bool close);  // Command5 "Löschen", Command6 "Löschen und schliessen"
  void openTimeEntry(int kind);    // UpDown13_MouseDown
  void showHelp(int topic);        // Command14_Click

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void buildSettings();
  void buildParameters();
  void buildSetpoints();
  void buildTimeEntry();
  void buildHelp();
  void buildDirectChoice();

  void setCurrent(int t);
  void showThermostat();            // ShowThermostat
  void showThermostatParameters();  // ShowThermostatParameters
  void showSetpoints();             // ShowSetpoints
  void fillTree();                  // FillThermostatTree
  void showOutputSummary();         // ShowOutputSummary
  void tabClicked(int tab);         // TabStrip2_Click
  void enabledClicked(bool on);     // Check1_Click
  void outputClicked(bool alarm);   // Command3_Click, Command4_Click
  void timeEntryOk();               // Command9_Click
  void timeEntryDisable();          // Command7_Click
  void timeEntryClose();            // Command8_Click, and the end of "OK"
  void setTimeEntryOpeners(bool on);

  AppContext& ctx_;
  int current_ = 0;       // CurrentThermostat
  int mode_ = 1;          // ThermostatOpenMode
  bool showing_ = false;  // ShowingThermostat
  int timeKind_ = 0;      // TimeEntryKind
  std::vector<ListEntry> inputs_;

  QLineEdit* text1_ = nullptr;
  QComboBox* combo2_ = nullptr;
  QLineEdit* text2_ = nullptr;
  QCheckBox* check1_ = nullptr;
  QCheckBox* check2_ = nullptr;
  QLabel* label20_ = nullptr;
  std::array<QComboBox*, 7> inputBoxes_{};  // Combo3..Combo9
  QPushButton* command3_ = nullptr;
  QPushButton* command4_ = nullptr;

  QTabBar* tabStrip2_ = nullptr;
  QGroupBox* frame2_ = nullptr;
  QGroupBox* frame4_ = nullptr;
  std::array<QLineEdit*, 10> parameterBoxes_{};  // Text10..Text19
  UpDown* upDown10_ = nullptr;
  UpDown* upDown11_ = nullptr;
  UpDown* upDown12_ = nullptr;
  std::array<UpDown*, 3> upDown13_{};
  UpDown* upDown16_ = nullptr;
  UpDown* upDown18_ = nullptr;
  UpDown* upDown19_ = nullptr;
  QPushButton* command2_ = nullptr;
  std::array<QLineEdit*, 10> setpointBoxes_{};  // txtBoxSetTemp
  std::array<UpDown*, 10> upDown1_{};
  std::array<QCheckBox*, 6> locks_{};  // cbSperr

  QGroupBox* frame13_ = nullptr;
  std::array<QLineEdit*, 4> timeBoxes_{};  // TextBox_Tag, _Std, _Min, _Sek
  std::array<UpDown*, 4> timeSpins_{};     // UpDown_Tag, _Std, _Min, _Sek

  QGroupBox* frame6_ = nullptr;
  QLabel* label22_ = nullptr;

  QGroupBox* frame5_ = nullptr;
  QTreeWidget* tree_ = nullptr;
  QPushButton* command1_ = nullptr;
  QPushButton* command6_ = nullptr;
};

}  // namespace zav::ui
