#pragma once
// The legacy input mask "Eingänge": 16 groups of 16 input addresses with
// description and thermostat flag, and for the current input its push-button
// picture, key texts, LED sources and key functions.
#include "window.h"
#include <array>
#include <vector>

#include "legacy/button_layouts.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zav::ui {

class AppContext;

class Einmask : public Window {
  Q_OBJECT
public:
  explicit Einmask(AppContext &ctx, QWidget *parent = nullptr);
  int currentRow() const { return row_; }
  void focusRow(int row); // what the focus entering a description box does
  // The mouse over the picture at (x, y) twips, and a click on it (which hits
  // at the last position the mouse moved to).
  void pictureMouseMove(int x, int y);
  void pictureClicked();
  int pictureShown() const { return pictureIndex_; } // -1: none
  const std::vector<ConnectorLine> &connectorLines() const { return lines_; }

protected:
  bool eventFilter(QObject *watched, QEvent *e) override;

private:
  int group() const { return group_; }
  void selectGroup(int g);
  // Puts the keyboard focus into the description box of row r (its focus
  // makes the row current).
  void focusDescription(int r);
  void markLinked();
  void drawPicture(int type);
  void fillLedCombos();
  void showLeds();
  void keyFunction(int key);
  void chooseType(int button);
  void deleteInput(int row);
  void deleteMultiSender();
  void closeMask();

  AppContext &ctx_;
  int group_ = 0, row_ = 0, lastFocused_ = 0, previousType_ = 0;
  bool ledUpdating_ = false, firstRowFocused_ = false;
  MultiSenderState ms_;
  std::array<QRadioButton *, 16> grp_{};
  std::array<QLabel *, 16> e0_{};
  std::array<QLineEdit *, 16> etxt_{};
  std::array<QCheckBox *, 16> thermo_{};
  std::array<QLineEdit *, 4> stxt_{};
  std::array<QComboBox *, 4> leds_{};
  std::array<QPushButton *, 4> switch_{};
  std::array<QPushButton *, 12> auswahl_{};
  QLineEdit *positionInfo_;
  QLabel *picture_;
  QLabel *caption_;
  QPushButton *command1_;
  QGroupBox *help_;
  std::array<QLineEdit *, 3> readOut_{}; // Text1..Text3: mouse x, y, picture
  QWidget *lineOverlay_ = nullptr;
  std::vector<ConnectorLine> lines_;
  int pictureIndex_ = -1;
  int pictureMouseX_ = 0, pictureMouseY_ = 0; // PictureMouseX, PictureMouseY
  std::array<QWidget *, 3> mouseFrames_{};    // the frames whose first mouse
                                              // movement focuses row 0
};

} // namespace zav::ui
