#pragma once
// The timer manager "Timer-Manager": names, durations and step actions of the 64 timers on four pages,
// edited in the model in place; a clipboard for one step's actions.
#include "window.h"
#include <array>

#include "time/clock_entries.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QPushButton;
class QTabBar;

namespace zav::ui {

class AppContext;
class UpDown;

class TimerTrepp : public Window {
  Q_OBJECT
 public:
  TimerTrepp(AppContext& ctx, QWidget* parent = nullptr);

  // Handlers, public for the window tests.
  void showPage(int page);         // TabStrip1_Click
  void teventClick(int b);         // opens the action editor for step button b
  void teventMouseUp(int b, bool rightButton, bool popup = true);
  void ttimeMouseDown(int i, bool rightButton);
  void entryOk();                  // Command1
  void entryCancel();              // Command2
  void entryZero();                // Command3
  void rowMenu(int r, bool popup = true);
  void eventSearch();              // mnuEreignissuche
  void deleteTimer();              // mnuZeileLoeschen
  void cutStep();
  void copyStep();
  void pasteStep();
  void deleteStep();

  QLineEdit* nameBox(int r) const { return names_[r]; }
  QLineEdit* durationBox(int i) const { return durations_[i]; }
  QPushButton* stepButton(int b) const { return steps_[b]; }
  QLabel* rowLabel(int r) const { return labels_[r]; }
  QGroupBox* entryFrame() const { return entry_; }
  UpDown* spinner(int k) const { return spins_[k]; }
  QLineEdit* valueBox(int k) const { return values_[k]; }
  QLabel* rowMarker() const { return marker_; }
  QAction* pasteAction() const { return paste_; }
  QGroupBox* timerFrame() const { return frame_; }
  int page() const { return page_; }

 private:
  void showStepSummary(int step);
  void clearMarks();
  void highlightRow(int r);
  void refreshSteps();

  AppContext& ctx_;
  int page_ = 0;
  int entryBox_ = 0;
  int menuStep_ = 0;
  int menuTimer_ = 0, menuRow_ = 0;
  bool openingDone_ = false;
  ActionColumn clipboard_;
  QTabBar* tabs_;
  QGroupBox* frame_;
  QGroupBox* entry_;
  QLabel* marker_;
  QPushButton* dummy_;
  std::array<QLabel*, 16> labels_{};
  std::array<QLineEdit*, 16> names_{};
  std::array<QPushButton*, 80> steps_{};
  std::array<QLineEdit*, 64> durations_{};
  std::array<QPushButton*, 16> rowButtons_{};
  std::array<UpDown*, 4> spins_{};
  std::array<QLineEdit*, 4> values_{};
  QMenu* stepMenu_;
  QMenu* rowMenu_;
  QAction* paste_;
};

}  // namespace zav::ui
