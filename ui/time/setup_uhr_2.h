#pragma once
// The clock sequencer "Schaltuhr-Sequenzer": per clock S1..S4 its operating mode, its state on each of the
// twelve date lines, its behaviour at midnight and at a restart and its catch-up flags; the date lines
// themselves; the manual clock selection by push-buttons. Everything is edited in a working copy that only
// OK writes into the model.
#include <QDate>
#include "window.h"
#include <QPixmap>
#include <array>

#include "model/functions.h"
#include "time/sequencer.h"

class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zav::ui {

// The drawing on the picture buttons that show the pictures of the manual clock selection: a switch module
// with its eight outputs, the first four marked.
QPixmap ClockSelectionPicture();

class AppContext;
class UpDown;

class SetupUhr2 : public Window {
  Q_OBJECT
 public:
  SetupUhr2(AppContext& ctx, QWidget* parent = nullptr, QDate today = QDate::currentDate());

  // Handlers, public for the window tests.
  void comboBetrArtClick(int clock, int mode);  // the user picks a mode (also the one already chosen)
  void textDatClick(int line);                  // a click on a date field: the month calendar
  void kalenderDateClick(QDate date);
  void command1Click(int line);                 // "X": deletes a line after a question
  void sortButtonClick();                       // "&Sortieren"
  void backgroundClick();                       // the window background or a label field
  void okClick();
  void abbrechenClick();
  void cancelButtonClick();                     // Esc
  void command20Click();                        // the picture of the feedback module's outputs

  QComboBox* modeList(int clock) const { return columns_[clock].mode; }
  QComboBox* stateList(int line, int clock) const { return columns_[clock].states[line]; }
  QComboBox* midnightList(int clock) const { return columns_[clock].midnight; }
  QComboBox* restartList(int clock) const { return columns_[clock].restart; }
  QCheckBox* catchUpBox(int clock, int which) const { return columns_[clock].catchUp[which]; }
  QLineEdit* dateField(int line) const { return lines_[line].date; }
  QCheckBox* everyYearBox(int line) const { return lines_[line].everyYear; }
  QCalendarWidget* calendar() const { return kalender_; }
  UpDown* upDown(int n) const { return msa_[n].spinner; }
  QLineEdit* msaField(int n) const { return msa_[n].field; }
  const SequencerWork& work() const { return work_; }
  bool windowChanged() const { return windowChanged_; }
  int activeDateLine() const { return activeDateLine_; }

 protected:
  void mousePressEvent(QMouseEvent* e) override;

 private:
  struct Column {
    QComboBox* mode;
    std::array<QComboBox*, kSequencerDateLines> states;
    QComboBox* midnight;
    QComboBox* restart;
    std::array<QCheckBox*, 3> catchUp;  // Check5_Switch, Check6_Dimmer, Check7_Timer
  };
  struct Line {
    QLabel* number;
    QLineEdit* date;
    QCheckBox* everyYear;
    QPushButton* remove;
  };
  struct MsaRow {
    QLineEdit* field;
    UpDown* spinner;
  };
  QWidget* buildDateFrame();
  QWidget* buildClockFrame(int clock);
  QWidget* buildMsaFrame();
  void load();
  // The mode change of one clock: the question (unless loading), the reset and the layout of its column.
  void modeChange(int clock, int mode);
  void layOutColumn(int clock, int mode);
  void warnModeCombination(int clock);
  void perClockFocus();
  void everyYearClick(int line);
  void spinnerChange(int n, int value);
  void sortDateLines();
  // Shows the date lines and the clocks' date states of the working copy.
  void showDateLines();
  void hideCalendar();
  void normalColour(int line);

  AppContext& ctx_;
  QDate today_;
  SequencerWork work_;
  bool loadingControls_ = false;
  bool windowChanged_ = false;
  int activeDateLine_ = 0;
  std::array<Column, kClocks> columns_{};
  std::array<Line, kSequencerDateLines> lines_{};
  std::array<MsaRow, 3> msa_{};
  QCalendarWidget* kalender_;
  QPushButton* ok_;
  QPushButton* cancel_;
};

}  // namespace zav::ui
