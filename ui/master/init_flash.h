#pragma once
// The transfer window "Daten senden": sends the configuration to the master, sets the master's clock, lists
// and fetches the project copies kept in the master, saves the project and exports the configuration
// document. The work itself is in core/master; this window shows it.
#include "window.h"
#include <string>

#include "master/transfer.h"

class QButtonGroup;
class QCalendarWidget;
class QCheckBox;
class QDate;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace zav {
struct CopiesEnv;
}

namespace zav::ui {

class AppContext;

class Init_flash : public Window, public TransferWindow {
  Q_OBJECT
 public:
  explicit Init_flash(AppContext& ctx, QWidget* parent = nullptr);
  ~Init_flash() override;

  // The length of a second of the restart countdown (tests shorten it).
  int countdownTickMs = 1000;

  // The window as the transfer and the generation drive it.
  void append(std::string_view text) override;
  void processEvents() override;
  void setBusy(bool on) override;
  void setTrace(std::string_view text) override;
  void setProgress(int value) override;
  void clearTrace() override;
  void hideCalendar() override;
  void showWaitNotice(std::string_view connectionText) override;
  void hideConnectionLabel() override;
  void hideWaitNotice() override;
  void setFramesEnabled(bool on) override;
  bool showMasterReplies() const override;
  void runRestartCountdown(std::int16_t& moduleCount) override;
  void focusAfterTransfer() override;

  // The trace box's text as a model text (CR LF lines).
  std::string traceText() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  QPushButton* button(QWidget* parent, const char* name, const QString& caption, void (Init_flash::*handler)());
  void buildButtonFrame();
  void buildClockPanel();
  void buildDebugFrame();
  void setWeekday(const QDate& date);
  void setDateField(const QDate& date);
  void showConnectionLabel(QWidget* near);
  void showPendingTrace();
  CopiesEnv copiesEnv();

  // Handlers.
  void command14Click();  // Konfiguration zum Master senden
  void command4Click();   // Projekt speichern
  void command16Click();  // Projekt speichern unter ...
  void command1Click();   // Setup-Datei im Master auflisten
  void command17Click();  // Setup-Datei vom Master holen
  void command23Click();  // Web-App-Daten zum Master senden
  void command5Click();   // Info
  void command2Click();   // Schliessen
  void command13Click();  // XML komplett generieren
  void runSingleGenerator(int step);  // the generator buttons "In" .. "Motor G2"
  void command12Click();  // XML-Speicher löschen
  void command6Click();   // XML-Datei speichern unter ...
  void command18Click();  // Zeit und Datum vom PC übernehmen
  void commandUhrRichtenClick();
  void option1Click(int index);
  void aktZeitLostFocus();
  void calendarDateClick(const QDate& date);
  void image2Click();

  AppContext& ctx_;
  std::string pendingTrace_;  // appended to the trace, not yet in its box
  MasterSession session_;
  QGroupBox* frame1_;
  QGroupBox* frame2_;
  QGroupBox* frame3_;
  QGroupBox* frame4_;
  QPlainTextEdit* text1_;
  QLineEdit* text2_;
  QProgressBar* progressBar1_;
  QLabel* label3_;
  QLabel* image2_;
  QLabel* textVerbind_;
  QLineEdit* aktZeit_;
  QLineEdit* aktDat_;
  QLineEdit* wotag_;
  QCalendarWidget* monthView1_;
  QButtonGroup* option1_;
  QPushButton* command18_;
  QPushButton* commandUhrRichten_;
  QPushButton* command13_;
  QPushButton* command14_;
  QPushButton* command2_;
  QPushButton* command23_;
  QCheckBox* check1_;
  bool checkingTime_ = false;
};

}  // namespace zav::ui
