#pragma once
// "Aktionen": the one editor in which every event source attaches actions to one of its events. The opener
// sets ctx.handOver.actionEditor (kind, title, current event) and opens the window by name; OK writes the
// working copy back, Abbrechen discards it.
#include "window.h"
#include <array>
#include <memory>
#include <vector>

#include "actions/action_marks.h"
#include "actions/action_session.h"
#include "actions/motor_views.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QSpinBox;
class QTabBar;
class QTreeWidget;
class QTreeWidgetItem;
class QAction;

namespace zav::ui {

class AppContext;
class BlindDrawing;

class Actmask_universal : public Window {
  Q_OBJECT
 public:
  explicit Actmask_universal(AppContext& ctx, QWidget* parent = nullptr);
  ~Actmask_universal() override;

  ActionEditorSession& session() { return *session_; }
  MotorViews& motors() { return *motors_; }
  int editorTab() const { return editorTab_; }
  // Selects the tab of a tag as a click on it does.
  void clickTab(int tag);
  // A click on the module-list row of a target number.
  void clickRow(int number);
  // The row index whose "..." button was pressed last (MenuTargetIndex).
  void setMenuTarget(int i) { menuTarget_ = i; }

  // Escape and the frame's close box act as "&Abbrechen".
  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildSwitchFrame();
  void buildDimmerFrame();
  void buildSingleFrames();
  void buildAudioFrame();
  void buildClockFrame();
  void buildMenus();
  void load();

  void tabClicked(int position);
  void showTab();
  void fillModuleList();
  void sortModuleList(int column);
  void refreshModuleListMarks();
  // The module-list row of a target number; none when the list does not show it.
  QTreeWidgetItem* rowOf(int number) const;
  void markTabs();
  void rowClicked(QTreeWidgetItem* item);

  void showRegModule();
  void renderSwitch();
  void applyMsaRule();
  void renderDimmer();
  void renderTimer();
  void renderFunctionModule();
  void renderAudioRow(int n);
  void afterRowEdit();
  void focusPrompt(QLineEdit* box);
  void focusEntered(QObject* watched);
  // The window's views with marked rows: 0 REG switch outputs, 1 dimmer channels, 2 G2 motors, 3 decentral
  // outputs.
  enum View { kSwitchView = 0, kDimmerView = 1, kMotorView = 2, kDezView = 3 };
  void highlight(int view, int row);  // row -1 none
  QLineEdit* markerBox(int view, int row);
  // The outputs whose markers a view shows: the marker kind, the first output of the module, the rows and
  // the picker's mode.
  struct MarkerTarget {
    ActionEditorSession::MarkerView kind;
    int first, rows, pickerMode;
  };
  MarkerTarget markerTarget(int view) const;
  void renderView(int view);
  void syncCurrent();

  void onOk();
  void onCancel();
  void openBackref(int category, int item);
  void pickMarker(int view, int row);
  void markAll(int view);
  void sendDimmer(bool all);
  void openTest(const char* window, QPushButton* near);
  void showNotice(QPushButton* near, bool on);

  AppContext& ctx_;
  std::unique_ptr<ActionEditorSession> session_;
  EditorKind kind_;
  int editorTab_ = 99, lastEditorTab_ = 0;
  bool filling_ = false, rebuilding_ = false;
  int menuTarget_ = 0;
  std::int16_t savedPicturePage_ = 0;
  bool closing_ = false;
  int dimmerShownModule_ = -1;
  TabMarks marks_;

  QTabBar* tabStrip_;
  QPushButton* command5_;
  std::array<QLabel*, 8> tabMarks_{};
  QGroupBox* frame5_;
  QTreeWidget* list_;
  QCheckBox* checkVerkn_;
  QPushButton* command14_;
  QPushButton* command20_;
  QLabel* label4_;
  QLineEdit* textVerbind_;
  QPlainTextEdit* text51_;

  // REG switch view.
  QGroupBox* frame1_;
  QGroupBox* frame4_;
  QGroupBox* frame7_;
  std::array<QCheckBox*, 8> check1_{};
  std::array<QLineEdit*, 8> text1_{};
  std::array<QComboBox*, 8> combo1_{};
  std::array<QLineEdit*, 8> text40_{};
  std::array<QPushButton*, 8> command40_{};
  std::vector<QPushButton*> switchQuick_;
  QPushButton* command11_;

  // Dimmer view.
  QGroupBox* frame3_;
  std::array<QCheckBox*, 4> check2_{};
  std::array<QLineEdit*, 4> dimName_{};
  std::array<QSlider*, 4> slider1_{};
  std::array<QLineEdit*, 4> intens_{};
  std::array<QComboBox*, 5> tempo_{};
  std::array<QCheckBox*, 4> checkAuf_{}, checkAb_{}, checkUm_{}, checkMem_{};
  std::array<QLineEdit*, 4> text41_{};
  std::array<QPushButton*, 4> command1_{};
  QSlider* slider2_;
  std::array<QCheckBox*, 4> columnToggles_{};  // Check5 Um, Check6 Mem, Check7 up, Check8 down

  // Timer and function-module views.
  QGroupBox* frame2_;
  QGroupBox* frame9_;
  QLineEdit* timerName_;
  QComboBox* timerFunction_;
  QLabel* label10_;
  QPlainTextEdit* text7_;
  QLineEdit* fmName_;
  QComboBox* fmFunction_;
  QLabel* label12_;
  QPlainTextEdit* text16_;

  // Audio devices and clock selection.
  QGroupBox* frame10_;
  std::array<QCheckBox*, 32> check9_{};
  std::array<QLineEdit*, 32> text25_{};
  std::array<QComboBox*, 32> combo2_{};
  std::array<QLineEdit*, 32> text34_{};
  std::array<QSpinBox*, 32> upDown1_{};
  std::array<QCheckBox*, 32> check10_{};
  QGroupBox* frame11_;
  std::array<QLabel*, 4> label7_{};
  std::array<QComboBox*, 4> comboMsa_{};

  // G2 motor and decentral output views (one row of controls per motor or output).
  struct MotorRowControls {
    QCheckBox* enable = nullptr;
    QLineEdit* name = nullptr;
    QComboBox* function = nullptr;
    QLineEdit* marker = nullptr;
    QPlainTextEdit* summary = nullptr;
    QSlider* position = nullptr;
    QPlainTextEdit* positionCaption = nullptr;
    BlindDrawing* positionDrawing = nullptr;
    QSlider* tilt = nullptr;
    QPlainTextEdit* tiltCaption = nullptr;
    BlindDrawing* tiltDrawing = nullptr;
    QPushButton* copy = nullptr;
    QPushButton* more = nullptr;
  };
  MotorRowControls& controls(MotorFrame f, int k);
  QPushButton* clipboardButton(MotorFrame f) { return f == MotorFrame::G2 ? g2Clipboard_ : dezClipboard_; }
  void buildMotorFrame(MotorFrame f);
  void buildMotorMenus();
  void renderMotorFrame(MotorFrame f);
  void renderMotorSliders(MotorFrame f, int k);
  void showDezActuator();
  bool motorEvent(QObject* watched, QEvent* event);  // true: the event is taken
  void copyPressed(MotorFrame f, int k);
  void copyReleased(MotorFrame f, QPoint global);
  void sendMotor(MotorFrame f);
  void testDez();

  std::unique_ptr<MotorViews> motors_;
  std::array<MotorRowControls, 4> g2Rows_{};
  std::array<MotorRowControls, 2> dezRows_{};
  QPushButton* g2Clipboard_ = nullptr;
  QPushButton* dezClipboard_ = nullptr;
  QPlainTextEdit* text57_ = nullptr;
  bool copyDragging_ = false;
  QMenu* menuMotor_ = nullptr;
  QMenu* menuDez_ = nullptr;

  QMenu* menuSwitch_;
  QMenu* menuDimmer_;
  QAction* mnuTestSwitch_;
  QAction* mnuTestDimmer_;
};

}  // namespace zav::ui
