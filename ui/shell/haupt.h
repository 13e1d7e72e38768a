#pragma once
#include <QMainWindow>
#include <array>
#include <string>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QAction;
class QMenu;

namespace zav::ui {

class AppContext;
class ClickLabel;
class ReleaseButton;

// The main window: the hub from which every editor opens, the project notes, the message log and the status
// bar. It is the first window to open and the last to close.
class Haupt : public QMainWindow {
  Q_OBJECT
 public:
  explicit Haupt(AppContext& ctx, QWidget* parent = nullptr);

  // The start-up: settings, new project, the greeting window, caption, status bar and the TCP layer.
  // False when the program was ended from the greeting window.
  bool startUp();

  // Rewrites the five status-bar panels and the web-app link's tool tip.
  void updateStatusBar();
  // Sets the caption by the caption rule (with the read-only suffix unless told otherwise).
  void setCaptionFromProject(bool withReadOnlySuffix = true);
  // Shows the project's notes in the notes box; this does not count as a change of the project.
  void showProjectNotes();

  // "Daten": the file window and what follows it.
  void runFileCommand();

  std::array<QLabel*, 5> statusPanels() const { return panels_; }

 protected:
  void closeEvent(QCloseEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  bool focusNextPrevChild(bool next) override;

 private:
  QPushButton* addButton(QWidget* parent, const char* name, const char* caption, const std::string& window);
  QAction* addAction(QMenu* menu, const char* name, const char* caption, const std::string& window = {});
  void buildMenus();
  void onNotesChanged();
  void openInputEditor(Qt::KeyboardModifiers modifiers);
  bool weatherGuard();
  void openNamed(const std::string& window);
  void openWebApp();
  void setLinksBold(ClickLabel* which);

  AppContext& ctx_;
  ReleaseButton* eingaenge_ = nullptr;
  QPushButton* command6_ = nullptr;
  QPushButton* dateien_ = nullptr;
  QPlainTextEdit* notizen_ = nullptr;
  QGroupBox* notesFrame_ = nullptr;
  QProgressBar* notesGauge_ = nullptr;
  QPlainTextEdit* messageLog_ = nullptr;
  QProgressBar* progressBar1_ = nullptr;
  QLineEdit* text3_ = nullptr;
  std::array<QLabel*, 5> panels_{};
  std::array<ClickLabel*, 4> links_{};
  bool settingNotes_ = false;
  bool tcpReleased_ = false;
};

}  // namespace zav::ui
