#pragma once
// The weather function window "Wetterlogik" (caption "Wetterstation"): the 32 weather functions one at a time,
// their condition summary, gating and activation behaviour, inside-temperature sensor, wait and repeat times,
// the actions of their two outcomes (through the action editor), the outcome link clipboard, deletion and the
// description rule at closing; over the function frame the condition editor with its threshold bars and the
// live weather values fetched from the master.
//
// The window keeps no copy of a function: the description is written at every change, the options when the
// user leaves the shown function (and at "Schliessen"), the conditions by the condition editor's "OK".
#include "window.h"
#include <QFrame>
#include <array>
#include <vector>

#include "climate/weather_functions.h"
#include "climate/weather_scales.h"
#include "logic/event_clipboard.h"
#include "logic/module_inputs.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace zav::ui {

class AppContext;
class UpDown;

// The strip of one threshold arrow (frameOben / frameUnten): a press or a move with a button held reports the
// position in twips from the strip's start.
class ThresholdStrip : public QFrame {
  Q_OBJECT
 public:
  explicit ThresholdStrip(QWidget* parent = nullptr);
 signals:
  void mouseAt(int button, double xTwips);

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
};

class Wetterlogik : public Window {
  Q_OBJECT
 public:
  explicit Wetterlogik(AppContext& ctx, QWidget* parent = nullptr);
  ~Wetterlogik() override;

  int shownFunction() const { return shown_; }
  bool fetchRunning() const { return fetching_; }

  // The handlers the controls call, public for the window's tests.
  void setUpperThreshold(int row, int button, double xTwips);  // frameOben_MouseDown / _MouseMove
  void setLowerThreshold(int row, int button, double xTwips);  // frameUnten_MouseDown / _MouseMove
  void outcomeMouseUp(int outcome, Qt::MouseButton button);    // Command5_MouseUp (the menu on the right button)
  void contextCommand(int command);                            // 0 cut, 1 copy, 2 paste, 3 delete
  void openTimeEntry(int field, Qt::MouseButton button);       // Text10_MouseDown

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void buildFunctionFrame();
  void buildConditionEditor();
  void buildTimeEntry();

  void listClicked();         // List1_Click
  void showFunction(int n);   // ShowWeatherFunction
  void storeOptions(int n);   // StoreWeatherFunctionOptions
  void modeChanged(int row);  // Combo1_Click
  void drawThresholdRow(int row);
  void gateOptionChosen(int option);           // Option1_Click
  void toggleActive();                         // Command13_Click
  void showActivationState(int n);             // ShowActivationState
  void descriptionChanged();                   // Text3_Change
  void closeClicked();                         // Command1_Click
  void showActionSummary(int outcome, int n);  // ShowWeatherActionSummary
  void refreshSummaries(int n, bool clearBold);
  void outcomeClicked(int outcome);  // Command5_Click
  void fillGatingLists();            // FillGatingOutputLists
  void selectGateOutputs(int n);
  void deleteFunction();             // Command12_Click
  void timeEntryOk();                // Command23_Click
  void timeEntryCancel();            // Command22_Click
  void setControlsEnabled(bool on);  // SetWeatherControlsEnabled
  void openConditions();             // Command2_Click
  void conditionsOk();               // Command3_Click
  void conditionsCancel();           // Command4_Click
  void hideLiveValues();
  void fetch();  // Command10_Click
  void fetchFailed(bool resetValues);
  void setBoldFont(QWidget* w, bool bold);

  AppContext& ctx_;
  int shown_ = 0;      // ShownWeatherFunction
  int picked_ = 0;     // PickedWeatherFunction
  bool busy_ = false;  // WeatherEditorBusy (the list being filled or rewritten)
  bool fetching_ = false;
  ThresholdBars bars_;
  std::vector<ListEntry> gates_;
  EventLinkClipboard clipboard_;
  int contextEvent_ = 0;  // ContextOutcomeEvent
  int timeField_ = 0;     // TimeEntryField

  QListWidget* list_ = nullptr;
  QGroupBox* frame2_ = nullptr;
  QLineEdit* description_ = nullptr;
  std::array<QLabel*, 10> rowLabels_{};
  std::array<QLineEdit*, 11> summaries_{};
  QPushButton* command2_ = nullptr;
  std::array<QGroupBox*, 2> outcomeFrames_{};
  std::array<QPushButton*, 2> outcomes_{};
  std::array<QLineEdit*, 4> times_{};
  QPushButton* command13_ = nullptr;
  QFrame* shape12_ = nullptr;
  std::vector<QFrame*> activeLines_;
  std::array<QRadioButton*, 4> options_{};
  std::array<std::vector<QFrame*>, 4> optionLines_;
  QComboBox* combo2_ = nullptr;
  QComboBox* combo3_ = nullptr;
  QComboBox* combo4_ = nullptr;
  QComboBox* combo5_ = nullptr;
  QPushButton* command12_ = nullptr;
  QPushButton* command1_ = nullptr;

  QGroupBox* frame1_ = nullptr;
  std::array<QLabel*, kConditionRows> captions_{};
  std::array<QComboBox*, kConditionRows> modes_{};
  std::array<ThresholdStrip*, kThresholdRows> stripsUp_{}, stripsDown_{};
  std::array<QFrame*, kThresholdRows> arrowsUp_{}, arrowsDown_{};
  std::array<QFrame*, kThresholdRows> linesRUp_{}, linesGUp_{}, linesRDown_{}, linesGDown_{};
  std::array<QLabel*, kThresholdRows> upperLabels_{}, lowerLabels_{}, oppositeLabels_{};
  std::array<QLineEdit*, kThresholdRows> upperHolders_{}, lowerHolders_{};
  std::array<QProgressBar*, kThresholdRows> liveBars_{};
  std::array<QLabel*, 9> liveLabels_{};
  QPushButton* command10_ = nullptr;
  QPushButton* command3_ = nullptr;
  QPushButton* command4_ = nullptr;
  QLineEdit* textVerbind_ = nullptr;

  QGroupBox* timeFrame_ = nullptr;
  std::array<UpDown*, 3> spins_{};
  std::array<QLineEdit*, 3> spinBoxes_{};

  QMenu* menu_ = nullptr;
  QAction* paste_ = nullptr;
};

}  // namespace zav::ui
