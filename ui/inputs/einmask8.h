#pragma once
// The input editor "Eingänge": the tree of areas, rooms and combinations, the combination being edited with
// its 16 slots, the device catalogue, the combination dialog and the device commands. The model work is in
// core/inputs; this window shows it and hands the user's gestures to it.
#include "window.h"
#include <QPoint>
#include <array>
#include <string>
#include <vector>

#include "inputs/device_ops.h"
#include "inputs/deviceview/device_view.h"
#include "inputs/deviceview/view_controls.h"
#include "inputs/editor_session.h"
#include "inputs/keys/key_clipboard.h"
#include "inputs/keys/key_test.h"
#include "inputs/keys/led_feedback.h"
#include "inputs/keys/led_look.h"
#include "inputs/keys/key_controls.h"
#include "inputs/tree.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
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

// The window's size and the places of its regions, in twips: the area below the menu bar, the right-hand regions
// (the generation frame and the device view below the combination, the catalogue and the layout dialog over them)
// and the "Details" frame.
inline constexpr int kEinmask8Width = 22491, kEinmask8Height = 13000;
inline constexpr int kDeviceRegionLeft = 7200, kDeviceRegionRight = 22095;
inline constexpr int kGenerationFrameTop = 4920, kDeviceViewTop = 5760, kDeviceViewBottom = 12255;
inline constexpr int kOverlayTop = 5020;
inline constexpr int kDetailsLeft = 3720, kDetailsTop = 3120;

class Einmask8 : public Window {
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

  // The device view: draws the device of slot `position` (0..15) of the current combination from the model.
  void showDeviceView(int position);
  // The controls of the device view by their names (TTxt, Command15, Line1, Combo_LED, B_Invert ...).
  const DeviceViewControls& deviceView() const { return dv_; }
  // The capability letters of the device shown ("AT", "LT", "T", "R", "X" or "").
  const std::string& capabilityLetters() const { return capabilityLetters_; }

  // The key settings' controls and gestures (ui/inputs/keys/), callable from tests.
  const KeyControls& keyControls() const { return kc_; }
  void releaseKeyButton(int b, Qt::MouseButton button) { command15MouseUp(b, button); }
  void releaseOnPicture(int xTwips, int yTwips, Qt::MouseButton button) {
    image2MouseMove(xTwips, yTwips);
    image2MouseUp(button);
  }
  void releaseLedButton(int r, Qt::MouseButton button) {
    bInvertMouseDown(r, button);
    bInvertMouseUp(r, button);
  }
  int selectedKeyButton() const { return selectedKey_; }
  int highlightedKeyButton() const { return highlightedKey_; }
  bool keyHeld() const { return keyHeld_ != 0; }

  void done(int result) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  class TextReport;

  void build();
  // What the load handler sets on controls beyond their design: tab order, the LED lists, display boxes, the
  // commands that need a combination.
  void prepareControls();
  // The hover marks of the catalogue frames and of the layout dialog.
  void showCatalogueHoverMarks(const QWidget* picture);
  void hideCatalogueHoverMarks();
  // Empties and hides the list of further LED feedbacks and its caption box.
  void hideFurtherLedFeedbacks();
  void combo5GotFocus();
  // True when the selected slot has no address.
  bool slotWithoutAddress() const;
  void buildTreeRegion(QWidget* parent);
  void buildCombinationRegions(QWidget* parent);
  void buildDeviceRegions(QWidget* parent);
  QPushButton* button(QWidget* parent, const char* name, const QString& caption, void (Einmask8::*handler)());

  // Tree.
  void fillCombinationTree();
  void expandTreeToLevel();
  void selectNode(const std::string& key);
  void selectShownCombination();
  QTreeWidgetItem* itemByKey(const QString& key) const;
  TreeLevel selectedLevel() const;
  std::string selectedKey() const;
  void enableTreeCommands(TreeLevel level);
  void selectCombination(int n);
  void pressTreeNode(QTreeWidgetItem* item, Qt::MouseButton button);
  void keyboardPickTreeNode();
  void nodeClick();
  void treeItemChanged(QTreeWidgetItem* item);
  void startLabelEdit();
  void showEditFrames();

  // Combination view and device view.
  void showCombination();
  void setSlotPicture(int position);
  void setAllSlotPictures();
  void showSlotMark(bool shown);
  void frameSlotPicture(int position);
  void clearKeySelection(bool focusClose);
  void refreshInfo();
  int slot() const;
  Model& editedModel();

  // Commands.
  void mnuBereichNeuClick();
  void mnuRaumNeuClick();
  void insertAreaOrRoom(std::optional<std::string> (*insert)(Model&, std::string_view));
  void mnuKombinationNeuClick();
  void mnuKombiLoeschenClick();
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
  void command28Click(int index);  // module photos (0), Unterschiede G1/G2 (1)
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

  // ---- Device view (ui/inputs/deviceview/) ----
  QGroupBox* buildDeviceView(QWidget* parent);
  void buildFrame15(QWidget* parent);
  void buildCataloguePages(QWidget* parent);
  void resetDeviceView();
  void showDeviceLayout(const DeviceLayout& l);
  void loadLedRows(const std::array<LedRowValues, 8>& rows);
  void applyLinkedKeyMarks(const std::array<bool, 24>& texts, const std::array<bool, 24>& buttons);
  void markLinkedKeys();
  void enableCapabilityControls();
  void showRadioFields();
  void hideRadioFields();

  // ---- Key settings (ui/inputs/keys/) ----
  // Connects the handlers of the key settings to the device view's controls; run once when the window is built.
  void connectKeyHandlers();
  // Handlers of the device view's controls.
  void tTxtChange(int k);
  void tTxtGotFocus(int k);
  void command15MouseUp(int b, Qt::MouseButton button);
  void image2MouseMove(int xTwips, int yTwips);
  void image2MouseUp(Qt::MouseButton button);
  void combo_LEDClick(int r);
  void combo_LEDGotFocus(int r);
  // The check of a typed LED source as the list is left; false on a refusal.
  bool combo_LEDValidate(int r);
  void bInvertMouseDown(int r, Qt::MouseButton button);
  void bInvertMouseUp(int r, Qt::MouseButton button);
  void combo4Click();
  void combo4LostFocus();
  void cInvertClick(int r);
  void cbBlinkOnClick(int r);
  void cbBlinkOffClick(int r);
  void sliderBonScroll(int r);
  void sliderBoffScroll(int r);
  void slider20Scroll();
  void buttonTempsensorClick();
  void command36Click();
  // Items of the key pop-up menu mnuCommand7.
  void mnuEigenschaftenClick();
  void mnuRucksuchClick();
  void mnuLEDdauerndausClick();
  void mnuLEDdauerndeinClick();
  void mnuTXTsuchClick();
  void mnuKeyCutClick();
  void mnuKeyCopyClick();
  void mnuKeyPasteClick();
  void mnuKeySwapClick();
  void mnuKeyDeleteClick();
  void mnuShortClick();
  void mnuOnClick();
  void mnuOffClick();
  void mnuSend2Click();
  // The frames, menus and buttons of the key settings beyond the device view.
  void buildKeyControls();
  // The mouse on the key settings' frames (drags, icon previews, double clicks); true when it was theirs.
  bool keyEventFilter(QObject* watched, QEvent* e);
  void buildLedLookPanel();
  void buildAppPropertiesFrame();
  // Key selection (SetKeySelection, ClearKeySelection) and the action editor for a key button.
  void setKeySelection(int keyButton);
  void openKeyActionEditor(int b);
  void markKeyText(int box);
  // LED feedback: the eight LED combos and the LED menu.
  void fillLedFeedbackCombos();
  void storeLedSource(int row, int code);
  void selectLedSource(int row, int code);
  void ledSearch();
  void ledJump(LedJump jump);
  void mnuRucksuch2Click();
  void mnuNurSinnvolleClick();
  // LED look (Frame16, Frame19).
  void mnuEigenschaften_TastenLEDClick();
  void buttonColourClick(LedState state);
  void frameLedColorClick(int swatch);
  void command29Click();
  void command34Click();
  void upDown1Change();
  void upDown2Change();
  void upDownRgbChange(RgbChannel channel);
  int ledRecord(int row) const;
  void storeLedBlink(int r, LedState state);
  void storeLedBrightness(int r, LedState state);
  void drawLedBar(int r, int level, LedState state);
  // App properties (Frame11).
  void fillAppFeedbackCombo();
  void loadAppProperties();
  void storeAppField(int field, const std::string& value);
  void appCheckClick(int field, QCheckBox* box);
  void combo1Click();
  // The check of a typed app feedback as the list is left; false on a refusal.
  bool combo1Validate();
  void combo2Click();
  void combo3Click();
  void option1Click(int index);
  void image5Click(int icon);
  void showIconPreview(int icon);
  void appTextChange(int field, QLineEdit* box);
  void appAnswerChange(int field, QLineEdit* box);
  void command21Click();
  void command22Click();
  void command23Click();
  void command24Click();
  void command25Click();
  void command26Click();
  void updateCancelButtons();
  void lockForAppProperties(bool locked);
  // The key clipboard's commands.
  void keyClipboardCommand(bool (KeyClipboard::*command)(Model&, UiServices&, int, int));
  void showKeyClipboardState();
  // Key tests and the transfer.
  // onClosing: the release that closing sends for a held key, which goes to the pressed key whatever slot is
  // shown now.
  void keyTest(KeyTestState state, bool onClosing = false);
  void mnuSend1Click();
  // Routines of the key settings that the device view calls while it draws.
  void combo_led_Setzen(int r, int code);
  void drawLedBarOn(int r, int level);
  void drawLedBarOff(int r, int level);
  void showTempsensorState();
  // Runs at the end of every drawing of the device view.
  void deviceViewDrawn();

  AppContext& ctx_;
  RadioSnapshot snapshot_;
  DeviceClipboard clip_;
  int nextFree_ = 0;
  int treeExpandLevel_ = 2;
  bool labelEditActive_ = false;
  bool slotMarkShown_ = true;  // hidden by the catalogue's and the layout dialog's opening until the next drawing
  bool fillingTree_ = false;
  bool closing_ = false;
  int currentSlotIndex_ = 0;  // ShownSlotIndex: combination*16 + slot of the device shown
  int currentThermostat_ = -1;
  int chosenLayout_ = 0;
  std::string treeDragSourceKey_;
  bool treeDragStarted_ = false;
  std::string dragSourceKind_;
  int draggedCatalogue_ = 0;
  int pressedSlot_ = -1;

  // Form variables of the device view and the key settings.
  DeviceViewControls dv_;
  std::string capabilityLetters_;  // CapabilityLetters
  int controlsLoading_ = 0;        // ControlsLoading: 1 while code loads the generation combo and the LED rows
  int selectedKey_ = 255;          // SelectedKey: key button of the last release, 255 none
  int highlightedKey_ = 0;         // HighlightedKey
  int keyEventIndex_ = 0;          // KeyEventIndex
  int ledMenuRow_ = 0;             // LedMenuRow
  int onlyNamedSources_ = -1;      // OnlyNamedSources: -1 or 0; the menu item starts checked
  int pictureMouseX_ = 0;          // PictureMouseX, PictureMouseY: last mouse place on Image2 (twips)
  int pictureMouseY_ = 0;
  KeyControls kc_;
  std::vector<LedFeedbackEntry> ledFeedbackList_;  // the entries of the eight LED combos
  std::vector<LedFeedbackEntry> appFeedbackList_;  // the entries of Combo1
  bool ledEntryFound_ = false;     // LedEntryFound: result of the last combo_led_Setzen
  bool combo4Preselecting_ = false;
  LedState colourTarget_ = LedState::On;  // ColourTarget
  bool rgbAdjusting_ = false;      // a fine-correction spinner is being set back to its limit
  KeyClipboard keyClipboard_;
  KeyTestTarget keyTestTarget_;    // KeyTestTarget: module and channel of the last press
  int keyHeld_ = 0;                // KeyHeld
  QPoint frameDragStart_;          // where a drag of Frame11 or Frame16 started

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
  QPushButton *command27_ = nullptr, *command28_ = nullptr;  // Command27, Command28(1)

  QTabBar* tabStrip1_ = nullptr;
  std::array<QGroupBox*, 4> catalogueFrames_{};
  std::array<QLabel*, 139> image4_{};
  std::array<QFrame*, 4> hoverMarks_{};  // Shape2, Shape8, Shape9, Shape10

  QGroupBox* frame5_ = nullptr;
  QLineEdit *text21_ = nullptr, *text31_ = nullptr, *text41_ = nullptr;
  std::array<QLabel*, 17> image6_{};
  QWidget* frame8_ = nullptr;
  QFrame* shape11_ = nullptr;  // the layout dialog's hover mark

  QGroupBox* frame6_ = nullptr;
  QPlainTextEdit* text2_ = nullptr;
  QPlainTextEdit* text14_ = nullptr;

  QMenuBar* menuBar_ = nullptr;
  QAction* mnuDaten_ = nullptr;
  QPushButton* command5_ = nullptr;
  QTimer* timer1_ = nullptr;
};

}  // namespace zav::ui
