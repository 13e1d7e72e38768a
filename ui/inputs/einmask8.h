#pragma once
// The input editor "Eingänge": the tree of areas, rooms and combinations, the combination being edited with
// its 16 slots, the device catalogue, the combination dialog and the device commands. The model work is in
// core/inputs; this window shows it and hands the user's gestures to it.
#include <QDialog>
#include <array>
#include <string>

#include "inputs/device_ops.h"
#include "inputs/editor_session.h"
#include "inputs/tree.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QTabBar;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace zav::ui {

class AppContext;

class Einmask8 : public QDialog {
  Q_OBJECT
 public:
  explicit Einmask8(AppContext& ctx, QWidget* parent = nullptr);
  ~Einmask8() override;

  // The operations of the event search that follow a built-in actuator.
  static DezOutputLinks& dezOutputLinks();

  // What the window's gestures do, callable from tests.
  void clickTreeNode(const QString& key, Qt::MouseButton button = Qt::LeftButton);
  void dropTreeNode(const QString& sourceKey, const QString& targetKey);
  void clickSlot(int position);
  void dropSlotOnSlot(int source, int target);
  void clickCatalogue(int code);
  void dropCatalogueOnSlot(int code, int position);
  void openCatalogue();
  void closeCatalogue();
  void timerTick();
  void showDetailsByModifiers(Qt::KeyboardModifiers modifiers);
  bool treeHasNode(const QString& key) const;
  QString currentNodeKey() const;
  bool clipboardFilled() const { return clip_.filled; }
  QAction* dataMenu() const { return mnuDaten_; }

  void done(int result) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  class TextReport;

  void build();
  void buildTreeColumn(QWidget* parent);
  void buildCombinationColumn(QWidget* parent);
  void buildRightColumn(QWidget* parent);
  QPushButton* button(QWidget* parent, const char* name, const QString& caption, void (Einmask8::*handler)());

  // Tree.
  void fillCombinationTree();
  void expandTreeToLevel();
  void selectNode(const std::string& key);
  QTreeWidgetItem* itemByKey(const QString& key) const;
  TreeLevel selectedLevel() const;
  std::string selectedKey() const;
  void enableTreeCommands(TreeLevel level);
  void selectCombination(int n);
  void nodeClick();
  void treeItemChanged(QTreeWidgetItem* item);
  void startLabelEdit();
  void showEditFrames();

  // Combination view and device view.
  void showCombination();
  void setSlotPicture(int position);
  void setAllSlotPictures();
  void showDeviceView(int position);
  void clearKeySelection(bool focusClose);
  void refreshInfo();
  int slot() const;

  // Commands.
  void command9Click();   // Neue Kombination
  void command13Click();  // Löschen (Kombination)
  void command17Click();  // Umbenennen
  void command6Click();   // Ändern
  void command1Click();   // OK (combination dialog)
  void command14Click();  // Abbrechen (combination dialog)
  void chooseLayout(int code);
  void command18Click();  // Apparat auswählen
  void command2Click();   // Adresse auswählen
  void command11Click();  // Ausschneiden
  void command12Click();  // Kopieren
  void cutOrCopyDevice(bool cut);
  void command4Click();   // Zwischenablage einfügen
  void command3Click();   // Löschen (Apparat)
  void command20Click();  // Air zuordnen
  void command27Click();  // Eigenschaften
  void command28Click();  // Unterschiede G1/G2
  void combo5Click(int index);
  void command10Import();
  void image12Click();
  void command7Click();
  void command5Click();   // Schliessen
  void mnuSpeichernClick();
  void mnuSpeichernUnterClick();
  void tabStrip1Click(int index);
  void emptyDeviceClipboard();
  void finishSlotDrop(int target);
  void placeFromCatalogue(int code);
  void slotPopupMenu(int position);

  AppContext& ctx_;
  RadioSnapshot snapshot_;
  DeviceClipboard clip_;
  int nextFree_ = 0;
  int treeExpandLevel_ = 2;
  bool labelEditActive_ = false;
  bool fillingTree_ = false;
  bool suppressGenerationClick_ = false;
  bool closing_ = false;
  int currentSlotIndex_ = 0;
  int currentThermostat_ = -1;
  int chosenLayout_ = 0;
  std::string treeDragSourceKey_;
  bool treeDragStarted_ = false;
  std::string dragSourceKind_;
  int draggedCatalogue_ = 0;
  int pressedSlot_ = -1;

  QTreeWidget* tree_ = nullptr;
  std::array<QPushButton*, 3> levelButtons_{};
  QLineEdit* text10_ = nullptr;
  QMenu* mnuTreeview1_ = nullptr;
  QAction *mnuBereichNeu_ = nullptr, *mnuRaumNeu_ = nullptr, *mnuKombinationNeu_ = nullptr,
          *mnuKombiChange_ = nullptr, *mnuUmbe_ = nullptr, *mnuKombiLoeschen_ = nullptr;

  QGroupBox* frame3_ = nullptr;
  QLabel* label1_ = nullptr;
  QWidget* frame23_ = nullptr;
  std::array<QLabel*, 16> image3_{};
  QLabel* image12_ = nullptr;
  QGroupBox* frame7_ = nullptr;
  QPushButton *command9_ = nullptr, *command6_ = nullptr, *command13_ = nullptr, *command17_ = nullptr;
  QLabel* image1_ = nullptr;
  QGroupBox* frame2_ = nullptr;
  QPushButton *command18_ = nullptr, *command2_ = nullptr, *command11_ = nullptr, *command12_ = nullptr,
              *command4_ = nullptr, *command3_ = nullptr, *command20_ = nullptr;
  QLineEdit *text4_ = nullptr, *text5_ = nullptr;
  QLabel* image9_ = nullptr;
  QMenu* mnuImage3_ = nullptr;
  QAction* mnuPaste_ = nullptr;
  QGroupBox* frame15_ = nullptr;
  QComboBox* combo5_ = nullptr;
  QPushButton *command27_ = nullptr, *command28_ = nullptr;
  QGroupBox* frame1_ = nullptr;
  QLabel* deviceImage_ = nullptr;
  QLabel* label3_ = nullptr;

  QTabBar* tabStrip1_ = nullptr;
  std::array<QGroupBox*, 4> catalogueFrames_{};
  std::array<QLabel*, 139> image4_{};

  QGroupBox* frame5_ = nullptr;
  QLineEdit *text21_ = nullptr, *text31_ = nullptr, *text41_ = nullptr;
  std::array<QLabel*, 17> image6_{};

  QGroupBox* frame6_ = nullptr;
  QPlainTextEdit* text2_ = nullptr;
  QPlainTextEdit* text14_ = nullptr;

  QMenuBar* menuBar_ = nullptr;
  QAction* mnuDaten_ = nullptr;
  QPushButton* command5_ = nullptr;
  QTimer* timer1_ = nullptr;
};

}  // namespace zav::ui
