#pragma once
// The clock editor "Schaltuhren": the 256 entries of the four switching clocks, one page of 16 rows at a time.
// Descriptions, times, active flags and clock names live in working copies until "&Schliessen"; actions and
// astro settings change in the model at once.
#include "window.h"
#include <array>

#include "model/functions.h"
#include "time/clock_entries.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabBar;

namespace zav::ui {

class AppContext;

class Uhr : public Window {
  Q_OBJECT
 public:
  Uhr(AppContext& ctx, QWidget* parent = nullptr);

  // Handlers, public for the window tests.
  void switchClockPage();                 // TabStrip2_Click, TabStrip1_Click
  void funktionClick(int r);
  void zeitsetzClick(int r);
  void okClick();                         // "&Schliessen"
  void command2Click();                   // "Schaltuhr-Sequenzer"
  void selectRow(int r);                  // focus to a row's description or "Zeit" button
  void funktionMouseUp(int r, bool rightButton, bool popup = true);
  // The hidden buttons of the row and day commands, which the row menu runs.
  void cutClick();
  void copyClick();
  void pasteClick();
  void deleteClick();
  void command1Click();  // "Sortieren"
  void cutDayClick();
  void copyDayClick();
  void pasteDayClick();
  void deleteDayClick();
  // The row menu's items (each runs its command and then sets the paste items).
  void mnuCut();
  void mnuCopy();
  void mnuPaste();
  void mnuDelete();
  void mnuSort();
  void mnuCutDay();
  void mnuCopyDay();
  void mnuPasteDay();
  void mnuDeleteDay();
  // The action-list menu.
  void actionCut();
  void actionCopy();
  void actionPaste();
  void actionDelete();

  QTabBar* clockTabs() const { return tabStrip2_; }
  QTabBar* dayTabs() const { return tabStrip1_; }
  QLineEdit* clockName() const { return text1_; }
  QLabel* rowLabel(int r) const { return rows_[r].label; }
  QLabel* rowMarker() const { return marker_; }
  QLineEdit* description(int r) const { return rows_[r].description; }
  QLineEdit* timeBox(int r) const { return rows_[r].time; }
  QPushButton* funktion(int r) const { return rows_[r].funktion; }
  QCheckBox* check(int r) const { return rows_[r].check; }
  QAction* rowPasteItem() const { return mnuPaste_; }
  QAction* dayPasteItem() const { return mnuPasteDay_; }
  QAction* actionPasteItem() const { return mnuEinfuegen_; }
  bool sequencerReviewed() const { return sequencerReviewed_; }
  int selectedRow() const { return selectedRow_; }

 public:
  void reject() override;

 private:
  struct Row {
    QLabel* label;
    QLineEdit* description;
    QLineEdit* time;
    QPushButton* zeit;
    QPushButton* funktion;
    QCheckBox* check;
    QPushButton* menu;
  };
  int entryOf(int r) const { return ClockEntryOf(shownPair_, shownDay_, r); }
  void showEntrySummary(int r);
  void showAllSummaries();
  void markRow(int r);
  void enableRow(int r);
  void storeRows();
  // The rows of the page shown and all working copies into the model.
  void writeBack();
  void loadRows();
  ClockRowFields rowFields(int r) const;
  void setRowFields(int r, const ClockRowFields& f);
  bool ask(const char* sentence);
  void copyEntry(int r, int slot);
  void pasteEntry(int r, int slot);
  void clearEntryCells(int r);
  void clearEntry(int r);
  void copyDay();
  void pasteDay();
  void clearDay();

  AppContext& ctx_;
  std::array<std::string, kClockEntries> workText_, workTime_, workActive_;
  std::array<std::string, 4> workName_;
  int shownPair_ = 0, shownDay_ = 0, selectedRow_ = 0;
  bool sequencerReviewed_ = false;
  std::array<ClockEntrySlot, kClockPageRows> pageClipboard_;
  ActionColumn actionClipboard_;
  QTabBar* tabStrip2_;
  QTabBar* tabStrip1_;
  QLineEdit* text1_;
  QGroupBox* frame_;
  QLabel* marker_;
  QPushButton* dummy_;
  std::array<Row, kClockPageRows> rows_{};
  QMenu* rowMenu_;
  QMenu* kontextMenu_;
  QAction* mnuPaste_;
  QAction* mnuPasteDay_;
  QAction* mnuEinfuegen_;
};

}  // namespace zav::ui
