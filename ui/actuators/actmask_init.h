#pragma once
// "Eigenschaften und Aktionen beim Einschalten": the one editor of the switch, blind and dimmer modules and
// of the actuators built into push-buttons. Every edit goes into the model at once; the motor parameter
// editor stores when it closes.
#include "window.h"
#include <QPointer>
#include <array>
#include <string>
#include <vector>

#include "actuators/actuator_numbers.h"
#include "actuators/motor_parameters.h"
#include "actuators/output_menus.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QTabBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace zav::ui {

class AppContext;
class UpDown;

class Actmask_init : public Window {
  Q_OBJECT
 public:
  explicit Actmask_init(AppContext& ctx, QWidget* parent = nullptr);
  // False when the window closed itself while loading (no address, or an address not listed).
  bool loaded() const { return loaded_; }

  // Handlers reached by tests as the user would reach them.
  void selectTabKind(ActuatorTabKind kind);
  void clickListEntry(const QString& numberText);
  void markerPressed(OutputRowKind view, int k, Qt::MouseButton button, Qt::KeyboardModifiers mods);
  void infoAll(OutputRowKind view);
  void copyPress(bool dez, int i);
  void copyDrop(bool dez, int j);
  void openMotorEditor(bool dez, int row);
  void openTimeEntry(int field, Qt::MouseButton button);
  void menuAction(OutputRowKind view, int k, const QString& item);

 private:
  Model& model();
  void buildWindow();
  void buildSwitchViews();
  void buildDimmerView();
  void buildDezView();
  void buildMotorEditor();
  QMenu* buildMenu(OutputRowKind kind);

  void tabChanged();
  void fillModuleList();
  void refreshModuleView();
  void showRestartMarkers();
  void showRegSwitchModule();
  void showRegDimmerModule();
  void showDezActuator();
  void showCurrent(ActuatorTabKind kind);
  QTreeWidgetItem* findEntry(const QString& numberText) const;
  void setEntryColumn(const QString& numberText, int column, const QString& text);
  void focusList();

  void highlight(OutputRowKind kind, int index);
  void clearHighlights();
  void setSwitchRestart(int v);
  void dimmerSliderRule(int c);
  void dimmerTechnologyChosen();
  void switchTechnologyChosen();
  void dezTechnologyChosen();
  void dimmerQuick(int v);
  void fillMarkerBox(QLineEdit* box, std::int32_t colour, const std::string& tag);
  std::vector<QLineEdit*> markerBoxes(OutputRowKind view) const;
  int markerOutput(OutputRowKind view, int k) const;

  void loadMotorParameters();
  void closeMotorEditor();
  void showLockControls();
  void refreshSlider(int k);
  int selectedDriveCode() const;
  void timeEntryOk();
  void setMotorEditorEnabled(bool on);
  void sendSliderPosition(bool dimmer);
  void showDirectionCaption(int k);
  // "Verbindet mit ..." over the window, `left` twips left of and 300 twips above the button pressed.
  void showConnecting(QWidget* button, int left);
  QPushButton* dotsButton(OutputRowKind view, int k) const;
  void done(int result) override;  // every way of closing gives the picture viewer its page back

  AppContext& ctx_;
  bool loaded_ = true;
  int suppress_ = 0;           // SuppressEvents
  int formReady_ = 0;          // FormReady
  int currentTabKind_ = 99;    // CurrentTabKind
  int previousTabKind_ = 0;    // PreviousTabKind
  int suppressTechnologyHint_ = 0;
  int editedMotorNumber_ = 0, editedMotorRow_ = 0, editedMotorHighlightRow_ = 0, editedTimeField_ = 0;
  bool editorOnDez_ = false;
  MotorParameterSnapshot clipboard_{};
  int dragSource_ = -1;  // CurrentChannel of the copy press
  std::vector<LockSourceEntry> lockEntries_;

  QTabBar* tabs_ = nullptr;
  std::array<QLabel*, 4> bars_{};
  QGroupBox* frame5_ = nullptr;
  QCheckBox* filter_ = nullptr;
  QTreeWidget* list_ = nullptr;
  QLineEdit *text22_ = nullptr, *text12_ = nullptr, *text37_ = nullptr;
  QComboBox *combo5_ = nullptr, *combo2_ = nullptr, *combo12_ = nullptr;
  QLabel* label4_ = nullptr;
  QPushButton *close_ = nullptr, *picture_ = nullptr;
  QLineEdit* connecting_ = nullptr;

  QGroupBox *frame1_ = nullptr, *frame10_ = nullptr, *frame3_ = nullptr, *frame11_ = nullptr, *frame4_ = nullptr;
  QGroupBox *frame7_ = nullptr, *frame2_ = nullptr, *frame6_ = nullptr, *frame13_ = nullptr;
  std::array<QLabel*, 9> label1_{};
  std::array<QLineEdit*, 8> text1_{}, text40_{};
  std::array<QComboBox*, 8> combo1_{};
  QPushButton *command2_ = nullptr, *command3_ = nullptr, *command4_ = nullptr;
  std::array<QLabel*, 4> label9_{};
  std::array<QLineEdit*, 4> text6_{}, text42_{};
  std::array<QComboBox*, 4> combo10_{};
  std::array<QGroupBox*, 4> motorFrames_{};
  std::array<QPushButton*, 5> command24_{};
  std::array<QLabel*, 4> label2_{};
  std::array<QLineEdit*, 4> dimNames_{}, text41_{}, intens_{}, minText_{}, maxText_{}, speedText_{};
  std::array<QSlider*, 4> slider1_{};
  std::array<UpDown*, 4> minUp_{}, maxUp_{}, speedUp_{};
  std::array<QComboBox*, 4> combo3_{}, combo4_{};
  QTabBar* tabs2_ = nullptr;
  QCheckBox* check2_ = nullptr;
  std::array<QLabel*, 2> label3_{};
  std::array<QLineEdit*, 2> text36_{}, text43_{};
  std::array<QComboBox*, 2> combo11_{};
  std::array<QCheckBox*, 2> check1_{};
  std::array<QGroupBox*, 2> frame12_{};
  std::array<QPushButton*, 3> command13_{};
  QPlainTextEdit* text38_ = nullptr;

  QComboBox *combo6_ = nullptr, *combo7_ = nullptr;
  std::array<QLineEdit*, 12> text20_{};
  UpDown* upDown1_ = nullptr;
  std::array<QSlider*, 2> slider3_{};
  std::array<QPlainTextEdit*, 2> text49_{};
  std::array<QWidget*, 2> positionPicture_{};
  std::array<std::array<QWidget*, 3>, 2> shapes_{};  // per slider: Shape5, Shape2, Shape1
  QPlainTextEdit* text57_ = nullptr;                  // the direction caption of the sliders
  std::array<QPushButton*, 8> command40_{};
  std::array<QPushButton*, 4> command25_{}, command1_{};
  std::array<QPushButton*, 2> command26_{};
  std::array<QCheckBox*, 5> check3_{};
  std::array<QComboBox*, 5> sourceCombos_{};  // by LockRow
  QComboBox *cleaningMode_ = nullptr, *weatherMode_ = nullptr;
  QPushButton* command17_ = nullptr;
  UpDown *upMin_ = nullptr, *upSek_ = nullptr, *upMs_ = nullptr;
  QLineEdit *boxMin_ = nullptr, *boxSek_ = nullptr, *boxMs_ = nullptr;
};

}  // namespace zav::ui
