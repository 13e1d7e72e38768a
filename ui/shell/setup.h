#pragma once
#include "window.h"

#include "shell/options.h"

class QCheckBox;
class QComboBox;
class QFileSystemModel;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QTreeView;

namespace zav::ui {

class AppContext;

// The options window: the PC's network data, the weather-station option, the master's address and port with
// the address check and the connection test, and the standard folder of the file dialogs.
class Setup : public Window {
  Q_OBJECT
 public:
  explicit Setup(AppContext& ctx, QWidget* parent = nullptr);

  void refreshPcInformation();  // "Infos aktualisieren"
  void ipCheck();               // "IP-Check (Hostname auflösen)"
  void communicationCheck();    // "Kommunikation prüfen"
  void acceptOptions();         // "&OK"
  void cancelOptions();         // "&Abbrechen"
  void toggleFolderFrame();     // "Ändern"
  bool folderFrameExpanded() const { return expanded_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  OptionsEnv env();
  void mark(FieldMark m, bool focus);
  void setFieldColour(QLineEdit* field, const QColor* colour);
  void showResultLine();
  void setFolder(const QString& path);

  AppContext& ctx_;
  OptionsState state_;
  QLineEdit* text5_[3] = {};
  QListWidget* list1_ = nullptr;
  QRadioButton* option1_[4] = {};
  QLineEdit* text2_ = nullptr;
  QLineEdit* text3_ = nullptr;
  QCheckBox* check1_ = nullptr;
  QLabel* label4_ = nullptr;
  QGroupBox* folderFrame_ = nullptr;
  QLineEdit* text1_ = nullptr;
  QComboBox* drive1_ = nullptr;
  QTreeView* dir1_ = nullptr;
  QFileSystemModel* dirModel_ = nullptr;
  bool expanded_ = false;
};

}  // namespace zav::ui
