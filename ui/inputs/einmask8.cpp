/*
 * Builds and runs the input editor: the combination tree on the left, the shown combination with
 * its 16 slot pictures and command frames on the right, the generation frame and device view below
 * them, and the catalogue pages and layout dialog laid over those. Changes go through model
 * functions such as PlaceDevice, MoveDevice, DeleteDevice and RenameTreeNode, after which the
 * window rereads the model with fillCombinationTree, showCombination, showDeviceView and
 * setAllSlotPictures. The current combination and channel live in model.project and give slot().
 * One event filter routes the mouse and focus events of the tree, slot pictures, catalogue and
 * layout pictures, by widget or by their "slot", "catalogue" and "layout" properties, and every
 * close passes through command5Click.
 */
#include "inputs/einmask8.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app_context.h"
#include "control_kit.h"
#include "inputs/catalogue.h"
#include "inputs/deviceview/device_layouts.h"
#include "inputs/dialog_kombination.h"
#include "inputs/keys/key_selection.h"
#include "inputs/keys/temp_sensor.h"
#include "inputs/input_pictures.h"
#include "inputs/tree_edit.h"
#include "model/conversions.h"
#include "shell/file_commands.h"
#include "shell/main_window_texts.h"
#include "text.h"
#include "twips.h"
#include "widget_events.h"

namespace zav::ui {

namespace {

// Each tree item carries its node key under kKeyRole and its tag, from which the level is read,
// under kTagRole.
constexpr int kKeyRole = Qt::UserRole;
constexpr int kTagRole = Qt::UserRole + 1;
// Slot pictures are drawn at this size; their labels are 4 pixels larger so the 2-pixel selection
// border fits around the picture.
constexpr int kSlotPixels = 57;  // 855 twips

QString backgroundStyle(std::int32_t colour) {
  // Same packing as the address chooser: red in the low byte, so 0xC0C0FF gives #ffc0c0 and
  // 0xC0FFC0 gives #c0ffc0.
  const QColor c(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
  return QStringLiteral("background-color: %1;").arg(c.name());
}

// The label edit of a tree node: Tab ends it as a click elsewhere does (the name is stored) and moves the
// keyboard on from the tree; it begins no label edit on the next node, whose mark would then differ from the
// combination shown.
class LabelEditDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  // Only Tab and Backtab are intercepted. The editor's text is committed before it closes with
  // NoHint, so no edit opens on the next item; then a fresh key press goes to the editor's
  // grandparent, the tree, whose viewport holds the editor, so the tree moves the keyboard on as
  // for a plain Tab. Returning true keeps the key from the editor.
  bool eventFilter(QObject* object, QEvent* e) override {
    auto* editor = qobject_cast<QWidget*>(object);
    const auto* key = e->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(e) : nullptr;
    if (!editor || !key || (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)) {
      return QStyledItemDelegate::eventFilter(object, e);
    }
    QWidget* view = editor->parentWidget() ? editor->parentWidget()->parentWidget() : nullptr;
    emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
    if (view) {
      QKeyEvent tab(QEvent::KeyPress, key->key(), key->modifiers());
      QApplication::sendEvent(view, &tab);
    }
    return true;
  }
};

}  // namespace

// The report box Text14 as the core shows the links of a built-in actuator in it.
class Einmask8::TextReport : public ReportBox {
 public:
  explicit TextReport(QPlainTextEdit* box) : box_(box) {}
  // The report is placed at 120, 120 twips, coloured and raised above the frames it covers before
  // it shows.
  void show(const std::string& text) override {
    moveTwips(box_, 120, 120);
    box_->setStyleSheet(backgroundStyle(0xC0C0FF));
    box_->setPlainText(qs(text));
    box_->raise();
    box_->setVisible(true);
  }
  // Clearing the style sheet lets a later image12Click show the box on its default ground.
  void hide() override {
    box_->setStyleSheet(QString());
    box_->setVisible(false);
  }

 private:
  QPlainTextEdit* box_;
};

DezOutputLinks& Einmask8::dezOutputLinks() {
  // The links are built once, on the first call, and the same object is handed to every later call
  // and window, which may change it in place.
  static DezOutputLinks links = EventSearchDezOutputLinks();
  return links;
}

Einmask8::Einmask8(AppContext& ctx, QWidget* parent) : Window(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("Einmask8"));
  setWindowTitle(QStringLiteral("Eingänge"));
  // build creates every widget first; connectKeyHandlers and prepareControls use the controls it
  // made, the dv_ arrays included.
  build();
  connectKeyHandlers();
  prepareControls();
  // The main window's notice "Eingabefenster wird geöffnet..." has done its work once the editor stands.
  if (parentWidget()) {
    if (auto* notice = parentWidget()->findChild<QLineEdit*>(QStringLiteral("Text3"))) notice->setVisible(false);
  }
  // emptyDeviceClipboard touches command4_, mnuPaste_ and image9_, so it runs only after build.
  emptyDeviceClipboard();  // a new window starts without a device on its clipboard
  Model& m = ctx_.model();
  PrepareInputEditorModel(m);
  // The snapshot is taken after PrepareInputEditorModel and is later handed to saving and to
  // UpdateDerivedInputTables on close.
  snapshot_ = TakeRadioSnapshot(m);
  fillCombinationTree();
  // The filled tree marks its first top-level node, an area, so the commands start out as for an
  // area.
  enableTreeCommands(TreeLevel::Area);
  timer1_ = new QTimer(this);
  timer1_->setObjectName(QStringLiteral("Timer1"));
  connect(timer1_, &QTimer::timeout, this, &Einmask8::timerTick);
  // Every 300 ms timerTick decides whether the "Daten" menu may be used.
  timer1_->start(300);
}

Einmask8::~Einmask8() = default;

void Einmask8::prepareControls() {
  // The 24 key texts come first in the tab order and "Schliessen" after them; key buttons and LED lists are
  // reached by the mouse only.
  QWidget* previous = nullptr;
  for (auto* t : dv_.tTxt) {
    // The key texts are chained in array order, so each entry of dv_.tTxt must exist by now.
    if (previous) setTabOrder(previous, t);
    previous = t;
  }
  // After the loop previous is the last key text, so "Schliessen" follows it in the tab order.
  setTabOrder(previous, command5_);
  for (auto* b : dv_.command15) b->setFocusPolicy(Qt::ClickFocus);
  for (auto* c : dv_.comboLed) {
    c->setFocusPolicy(Qt::ClickFocus);
    c->setToolTip(QStringLiteral("Tasten-LED mit einem Ausgang in dieser Liste verknüpfen"));
    setBoxColour(c, QColor(0xC0, 0xC0, 0xFF));
  }
  // The read-only fields get a grey ground, distinct from the blue of the LED lists.
  for (QWidget* w : std::initializer_list<QWidget*>{text21_, text31_, dv_.text20, kc_.tbBlinkOnTime, kc_.tbBlinkOffTime}) {
    setBoxColour(w, QColor(0xE0, 0xE0, 0xE0));
  }
  for (QWidget* w : std::initializer_list<QWidget*>{command3_, command6_, command11_, command12_, command13_}) {
    // These stay disabled until a combination is selected: selectCombination turns them on.
    w->setEnabled(false);
  }
  command5_->installEventFilter(this);
  combo5_->installEventFilter(this);
  for (QWidget* f : std::initializer_list<QWidget*>{dv_.frame1, frame2_, frame7_}) f->installEventFilter(this);
  // The end of a label edit, also without a change, ends the edit state.
  connect(tree_->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] { labelEditActive_ = false; });
}

QPushButton* Einmask8::button(QWidget* parent, const char* name, const QString& caption,
                              void (Einmask8::*handler)()) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(QString::fromLatin1(name));
  // autoDefault is off, so Enter in the window clicks no button that merely holds the focus.
  b->setAutoDefault(false);
  connect(b, &QPushButton::clicked, this, handler);
  return b;
}

void Einmask8::build() {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);
  menuBar_ = new QMenuBar(this);
  auto* daten = menuBar_->addMenu(QStringLiteral("Daten"));
  daten->setObjectName(QStringLiteral("mnuDaten"));
  mnuDaten_ = daten->menuAction();
  auto* save = daten->addAction(QStringLiteral("Projekt speichern"), this, &Einmask8::mnuSpeichernClick);
  save->setObjectName(QStringLiteral("mnuSpeichern"));
  auto* saveAs =
      daten->addAction(QStringLiteral("Projekt speichern unter ..."), this, &Einmask8::mnuSpeichernUnterClick);
  saveAs->setObjectName(QStringLiteral("mnuSpeichernUnter"));
  outer->setMenuBar(menuBar_);

  // Below the menu bar every region has its one place, in twips from the top left corner: the tree on the left;
  // on the right the combination with its commands above the generation frame and the device view, and in the
  // place of these two the catalogue or the layout dialog, laid over them. Nothing moves when a region shows
  // or hides.
  auto* client = new QWidget(this);
  outer->addWidget(client);
  buildTreeRegion(client);
  buildCombinationRegions(client);
  buildDeviceRegions(client);

  auto* help = button(client, "Command7", QStringLiteral("?"), &Einmask8::command7Click);
  setTwipGeometry(help, 120, 11880, 1200, 375);
  command5_ = button(client, "Command5", QStringLiteral("Schliessen"), &Einmask8::command5Click);
  command5_->setToolTip(QStringLiteral("Eingabe verlassen"));
  setTwipGeometry(command5_, 5400, 11880, 1680, 375);

  // The report box and the "Details" frame lie over the window.
  text14_ = new QPlainTextEdit(client);
  text14_->setObjectName(QStringLiteral("Text14"));
  text14_->setReadOnly(true);
  setTwipGeometry(text14_, 120, 120, 7200, 4500);
  text14_->setVisible(false);

  frame6_ = new QGroupBox(QStringLiteral("Details"), client);
  frame6_->setObjectName(QStringLiteral("Frame6"));
  frame6_->setAutoFillBackground(true);
  auto* f6 = new QVBoxLayout(frame6_);
  text2_ = new QPlainTextEdit(frame6_);
  text2_->setObjectName(QStringLiteral("Text2"));
  text2_->setReadOnly(true);
  QFont fixed(QStringLiteral("Monospace"));
  fixed.setStyleHint(QFont::TypeWriter);
  text2_->setFont(fixed);
  f6->addWidget(text2_);
  auto* f6b = new QHBoxLayout;
  auto* import = button(frame6_, "Command10_0", QStringLiteral("Import"), &Einmask8::command10Import);
  auto* close6 = new QPushButton(QStringLiteral("Schliessen"), frame6_);
  close6->setObjectName(QStringLiteral("Command10_1"));
  connect(close6, &QPushButton::clicked, this, [this] {
    // Closing the Details frame counts as a change of the project.
    ctx_.model().project.modified = 1;
    frame6_->setVisible(false);
  });
  f6b->addWidget(import);
  f6b->addWidget(close6);
  f6->addLayout(f6b);
  // showDetailsByModifiers moves the frame back to this same place each time it opens it.
  setTwipGeometry(frame6_, kDetailsLeft, kDetailsTop, 6300, 3900);
  frame6_->setVisible(false);
  // The window size is fixed in twips, matching the fixed places of every region below the menu
  // bar.
  setFixedSize(px(kEinmask8Width), px(kEinmask8Height));
}

void Einmask8::buildTreeRegion(QWidget* parent) {
  const char* names[] = {"Bereich", "Raum", "Kombination"};
  for (int i = 0; i < 3; ++i) {
    auto* b = new QPushButton(QString::fromLatin1(names[i]), parent);
    b->setObjectName(QStringLiteral("Command42_%1").arg(i));
    // The three level buttons stand 2340 twips apart: button 1 starts at 2460.
    setTwipGeometry(b, 120 + i * 2340, 120, 2280, 375);
    connect(b, &QPushButton::clicked, this, [this, i] {
      labelEditActive_ = false;
      // The level is 0 for areas only, 1 for areas opened to their rooms and 2 for everything;
      // expandTreeToLevel reads it.
      treeExpandLevel_ = i;
      expandTreeToLevel();
      if (tree_->isEnabled()) tree_->setFocus();
    });
    levelButtons_[static_cast<std::size_t>(i)] = b;
  }
  tree_ = new QTreeWidget(parent);
  tree_->setObjectName(QStringLiteral("TreeView1"));
  setTwipGeometry(tree_, 120, 600, 6960, 11160);
  tree_->setHeaderHidden(true);
  // No trigger starts a label edit by itself; only startLabelEdit opens one.
  tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tree_->setItemDelegate(new LabelEditDelegate(tree_));
  // The tree is watched for keys and its viewport for the mouse; with tracking off, the viewport
  // reports moves only while a button is held, which is all the drag handling needs.
  tree_->installEventFilter(this);
  tree_->viewport()->installEventFilter(this);
  tree_->viewport()->setMouseTracking(false);
  connect(tree_, &QTreeWidget::itemChanged, this, &Einmask8::treeItemChanged);
  OnKeyboardPick(tree_, [this](const QModelIndex&) { keyboardPickTreeNode(); });

  // The drag label is a child of the viewport, so the viewport positions of mouse events can place
  // it directly.
  text10_ = new QLineEdit(tree_->viewport());
  text10_->setObjectName(QStringLiteral("Text10"));
  text10_->setReadOnly(true);
  text10_->setVisible(false);

  mnuTreeview1_ = new QMenu(this);
  mnuTreeview1_->setObjectName(QStringLiteral("mnuTreeview1"));
  mnuBereichNeu_ = mnuTreeview1_->addAction(QStringLiteral("Neuer Bereich"), this, &Einmask8::mnuBereichNeuClick);
  mnuRaumNeu_ = mnuTreeview1_->addAction(QStringLiteral("Neuer Raum"), this, &Einmask8::mnuRaumNeuClick);
  mnuKombinationNeu_ =
      mnuTreeview1_->addAction(QStringLiteral("Neue Kombination"), this, &Einmask8::mnuKombinationNeuClick);
  mnuKombiChange_ = mnuTreeview1_->addAction(QStringLiteral("Kombination ändern"), this, &Einmask8::command6Click);
  mnuUmbe_ = mnuTreeview1_->addAction(QStringLiteral("Umbenennen"), this, &Einmask8::startLabelEdit);
  mnuKombiLoeschen_ = mnuTreeview1_->addAction(QStringLiteral("Löschen"), this, &Einmask8::mnuKombiLoeschenClick);
  // This entry has no handler: choosing it only closes the menu.
  mnuTreeview1_->addAction(QStringLiteral("Popup-Menu schliessen"))->setObjectName(QStringLiteral("mnuClose8"));
  const std::pair<QAction*, const char*> menuNames[] = {
      {mnuBereichNeu_, "mnuBereichNeu"}, {mnuRaumNeu_, "mnuRaumNeu"},   {mnuKombinationNeu_, "mnuKombinationNeu"},
      {mnuKombiChange_, "mnuKombiChange"}, {mnuUmbe_, "mnuUmbe"}, {mnuKombiLoeschen_, "mnuKombiLoeschen"}};
  for (const auto& [action, name] : menuNames) action->setObjectName(QLatin1String(name));
}

// The combination view, "Kombination bearbeiten" and "Apparat bearbeiten", side by side above the generation
// frame.
void Einmask8::buildCombinationRegions(QWidget* parent) {
  frame3_ = new QGroupBox(QStringLiteral("Kombination"), parent);
  frame3_->setObjectName(QStringLiteral("Frame3"));
  setTwipGeometry(frame3_, kDeviceRegionLeft, 60, 5700, 4800);
  frame3_->installEventFilter(this);
  label1_ = new QLabel(frame3_);
  label1_->setObjectName(QStringLiteral("Label1"));
  label1_->setTextFormat(Qt::PlainText);
  setTwipGeometry(label1_, 120, 300, 5040, 255);
  image12_ = new QLabel(frame3_);
  image12_->setObjectName(QStringLiteral("Image12"));
  image12_->setPixmap(TreeIcon(QStringLiteral("icon")));
  setTwipGeometry(image12_, 5280, 270, 300, 300);
  image12_->installEventFilter(this);
  // The slot pictures in their 4 x 4 grid, row by row; the selected slot's mark lies around its picture.
  frame23_ = new QWidget(frame3_);
  frame23_->setObjectName(QStringLiteral("Frame23"));
  setTwipGeometry(frame23_, 750, 600, 4200, 4080);
  frame23_->setMouseTracking(true);
  frame23_->installEventFilter(this);
  for (int p = 0; p < 16; ++p) {
    auto* l = new QLabel(frame23_);
    l->setObjectName(QStringLiteral("Image3_%1").arg(p));
    // Position p sits in column p % 4 and row p / 4 at a 1005-twip pitch: p = 6 gets left 2130 and
    // top 1065 twips.
    l->setGeometry(px(120 + (p % 4) * 1005), px(60 + (p / 4) * 1005), kSlotPixels + 4, kSlotPixels + 4);
    l->setAlignment(Qt::AlignCenter);
    l->setToolTip(QStringLiteral("Doppelklick oder rechte Maustaste verwenden"));
    // The "slot" property is what the event filter and the drop search recognise a slot picture
    // by.
    l->setProperty("slot", p);
    l->installEventFilter(this);
    // Pictures stay hidden until showCombination shows the positions the combination's layout
    // uses.
    l->setVisible(false);
    image3_[static_cast<std::size_t>(p)] = l;
  }

  // The command frames start 5820 twips right of the device region's left edge and reach its right
  // edge.
  constexpr int kCommandsLeft = kDeviceRegionLeft + 5820, kCommandsWidth = kDeviceRegionRight - kCommandsLeft;
  frame7_ = new QGroupBox(QStringLiteral("Kombination bearbeiten"), parent);
  frame7_->setObjectName(QStringLiteral("Frame7"));
  setTwipGeometry(frame7_, kCommandsLeft, 60, kCommandsWidth, 1140);
  command9_ = button(frame7_, "Command9", QStringLiteral("Neue Kombination"), &Einmask8::command9Click);
  command6_ = button(frame7_, "Command6", QStringLiteral("Ändern"), &Einmask8::command6Click);
  command13_ = button(frame7_, "Command13", QStringLiteral("Löschen"), &Einmask8::command13Click);
  command17_ = button(frame7_, "Command17", QStringLiteral("Umbenennen"), &Einmask8::command17Click);
  int left = 120;
  for (QPushButton* b : {command9_, command6_, command13_, command17_}) {
    setTwipGeometry(b, left, 420, 1920, 375);
    // Four buttons in one row at a 2040-twip pitch: the last starts at 6240.
    left += 2040;
  }
  image1_ = new QLabel(frame7_);
  image1_->setObjectName(QStringLiteral("Image1"));
  setTwipGeometry(image1_, 8280, 300, 600, 600);
  image1_->installEventFilter(this);

  frame2_ = new QGroupBox(QStringLiteral("Apparat bearbeiten"), parent);
  frame2_->setObjectName(QStringLiteral("Frame2"));
  setTwipGeometry(frame2_, kCommandsLeft, 1320, kCommandsWidth, 2280);
  command18_ = button(frame2_, "Command18", QStringLiteral("Apparat auswählen"), &Einmask8::command18Click);
  command2_ = button(frame2_, "Command2", QStringLiteral("Adresse auswählen"), &Einmask8::command2Click);
  command11_ = button(frame2_, "Command11", QStringLiteral("Ausschneiden"), &Einmask8::command11Click);
  command12_ = button(frame2_, "Command12", QStringLiteral("Kopieren"), &Einmask8::command12Click);
  command4_ = button(frame2_, "Command4", QStringLiteral("Zwischenablage einfügen"), &Einmask8::command4Click);
  command3_ = button(frame2_, "Command3", QStringLiteral("Löschen"), &Einmask8::command3Click);
  command20_ = button(frame2_, "Command20", QStringLiteral("Air zuordnen"), &Einmask8::command20Click);
  // Two columns of commands; the clipboard picture beside "Air zuordnen", which only radio devices show.
  constexpr int kRowTop = 330, kRowStep = 435;
  int cell = 0;
  for (QPushButton* b : {command18_, command2_, command11_, command12_, command4_, command3_, command20_}) {
    // Even cells go to the left column and odd ones to the right; cell 6, "Air zuordnen", lands in
    // the left column of row 3, at top 330 + 3 × 435 = 1635.
    setTwipGeometry(b, cell % 2 == 0 ? 120 : 2400, kRowTop + (cell / 2) * kRowStep, 2160, 375);
    ++cell;
  }
  image9_ = new QLabel(frame2_);
  image9_->setObjectName(QStringLiteral("Image9"));
  // The clipboard picture sits in the right column of that row, 45 twips higher and 480 twips
  // tall, beside "Air zuordnen".
  setTwipGeometry(image9_, 2400, kRowTop + 3 * kRowStep - 45, 480, 480);
  image9_->setVisible(false);
  // The address and the radio data beside them.
  text4_ = new QLineEdit(frame2_);
  text4_->setObjectName(QStringLiteral("Text4"));
  text5_ = new QLineEdit(frame2_);
  text5_->setObjectName(QStringLiteral("Text5"));
  dv_.label21 = new QLabel(QStringLiteral("Air-ID"), frame2_);
  dv_.label21->setObjectName(QStringLiteral("Label21"));
  dv_.label22 = new QLabel(QStringLiteral("Air-Empfänger"), frame2_);
  dv_.label22->setObjectName(QStringLiteral("Label22"));
  dv_.text8 = new QLineEdit(frame2_);
  dv_.text8->setObjectName(QStringLiteral("Text8"));
  dv_.text9 = new QLineEdit(frame2_);
  dv_.text9->setObjectName(QStringLiteral("Text9"));
  const std::pair<QLabel*, QLineEdit*> fields[] = {{new QLabel(QStringLiteral("Adresse:"), frame2_), text4_},
                                                  {new QLabel(QStringLiteral("Anzahl:"), frame2_), text5_},
                                                  {dv_.label21, dv_.text8},
                                                  {dv_.label22, dv_.text9}};
  int row = 0;
  for (const auto& [label, box] : fields) {
    label->setTextFormat(Qt::PlainText);
    setTwipGeometry(label, 4800, kRowTop + row * kRowStep + 30, 1500, 255);
    setTwipGeometry(box, 6360, kRowTop + row * kRowStep, 2580, 315);
    // All four boxes only display values; they cannot be typed into.
    box->setReadOnly(true);
    box->setStyleSheet(backgroundStyle(0xE0E0E0));
    ++row;
  }

  mnuImage3_ = new QMenu(this);
  mnuImage3_->setObjectName(QStringLiteral("mnuImage3"));
  mnuImage3_->addAction(QStringLiteral("Apparate auswählen"), this, &Einmask8::openCatalogue)
      ->setObjectName(QStringLiteral("mnuChoose"));
  mnuImage3_->addSeparator();
  mnuImage3_->addAction(QStringLiteral("Ausschneiden"), this, &Einmask8::command11Click)
      ->setObjectName(QStringLiteral("mnuCut"));
  mnuImage3_->addAction(QStringLiteral("Kopieren"), this, &Einmask8::command12Click)
      ->setObjectName(QStringLiteral("mnuCopy"));
  // The paste entry is kept so that its enabled state can follow the device clipboard.
  mnuPaste_ = mnuImage3_->addAction(QStringLiteral("Einfügen"), this, &Einmask8::command4Click);
  mnuPaste_->setObjectName(QStringLiteral("mnuPaste"));
  mnuImage3_->addAction(QStringLiteral("Löschen"), this, &Einmask8::command3Click)
      ->setObjectName(QStringLiteral("mnuDelete"));
  mnuImage3_->addSeparator();
  mnuImage3_->addAction(QStringLiteral("Popup-Menu schliessen"))->setObjectName(QStringLiteral("mnuClose3"));
}

// The generation frame and the device view; in their place the catalogue pages with their tab strip and the
// layout dialog, each painting its own ground over them.
void Einmask8::buildDeviceRegions(QWidget* parent) {
  // Widgets made later lie above earlier siblings, so the catalogue pages and then the layout
  // dialog, built last, cover the generation frame and device view.
  buildFrame15(parent);
  buildDeviceView(parent);
  buildCataloguePages(parent);

  frame5_ = new BareFrame(QStringLiteral("Kombinationen"), parent);
  frame5_->setObjectName(QStringLiteral("Frame5"));
  // Edges rather than a size make the layout dialog share the device region's edges to the pixel.
  setTwipEdges(frame5_, kDeviceRegionLeft, kOverlayTop, kDeviceRegionRight, kDeviceViewBottom);
  auto* f5 = new QGridLayout(frame5_);
  f5->setVerticalSpacing(4);
  // Each field takes two grid rows: its hint over the full width, then its box below it.
  const auto field = [&](const char* name, const char* hint, int row, bool editable) {
    f5->addWidget(new QLabel(QString::fromUtf8(hint), frame5_), row, 0, 1, 6);
    auto* e = new QLineEdit(frame5_);
    e->setObjectName(QString::fromLatin1(name));
    e->setReadOnly(!editable);
    f5->addWidget(e, row + 1, 0, 1, 6);
    return e;
  };
  // Area and room are only shown here; only the combination name can be typed.
  text21_ = field("Text21", "Bereich: z. B. Attika, Erdgeschoss, Hauptverteilung, Aussenbereich usw.", 0, false);
  text31_ = field("Text31", "Raum: z.B. Elternzimmer, Korridor, Garage, Terrasse, Eingangsbaugruppen usw.", 2, false);
  text41_ = field("Text41", "Kombination: z.B. Bei Tür, Neben Bett, Bewegungsmelder, In 8 x 230 VAC usw.", 4, true);
  auto* frame8 = new QGroupBox(QStringLiteral("Kombination"), frame5_);
  frame8->setObjectName(QStringLiteral("Frame8"));
  frame8_ = frame8;
  auto* f8 = new QGridLayout(frame8);
  // The pictures stand in four grey fields by their shape.
  struct LayoutGroup {
    const char* caption;
    std::vector<int> codes;
    int row, column;
  };
  // The four groups list the codes 0 through 16, each once, so image6_ gets a picture for each of
  // these codes.
  const LayoutGroup groups[] = {{" Senkrecht", {0, 1, 2, 3, 5, 6, 8}, 0, 0},
                                {" Quadratisch", {4, 7, 15}, 0, 1},
                                {" Waagrecht", {9, 10, 11, 12, 13, 14}, 1, 0},
                                {" Diverse", {16}, 1, 1}};
  for (const auto& g : groups) {
    auto* field = new QFrame(frame8);
    field->setStyleSheet(QStringLiteral("QFrame { background-color: #c0c0c0; }"));
    field->setMouseTracking(true);
    field->installEventFilter(this);
    auto* fl = new QGridLayout(field);
    fl->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    fl->setContentsMargins(8, 4, 8, 4);
    fl->setHorizontalSpacing(16);
    fl->setVerticalSpacing(2);
    auto* caption = new QLabel(QString::fromUtf8(g.caption), field);
    caption->setTextFormat(Qt::PlainText);
    fl->addWidget(caption, 0, 0, 1, 4);
    int i = 0;
    for (int code : g.codes) {
      auto* l = new QLabel(field);
      l->setObjectName(QStringLiteral("Image6_%1").arg(code));
      l->setPixmap(LayoutPicture(code, 40));
      l->setFixedSize(44, 44);  // the choice mark frames the picture alone
      l->setAlignment(Qt::AlignCenter);
      l->setToolTip(qs(LayoutName(code)));
      l->setProperty("layout", code);
      l->setMouseTracking(true);
      l->installEventFilter(this);
      image6_[static_cast<std::size_t>(code)] = l;
      // Four pictures per row under the caption: the fifth vertical picture, code 5, starts row 2
      // in column 0.
      fl->addWidget(l, 1 + i / 4, i % 4);
      ++i;
    }
    if (g.codes.front() == kDiverseLayout) {
      auto* note = new QLabel(QStringLiteral("Diverse (z. B. Web-Kameras, Fernbedienungen, In 8 x 230 VAC usw.)"), field);
      note->setTextFormat(Qt::PlainText);
      note->setWordWrap(true);
      // The note fills columns 1 to 3 of the first picture row, beside the first picture of its
      // group.
      fl->addWidget(note, 1, 1, 1, 3);
    }
    f8->addWidget(field, g.row, g.column);
  }
  shape11_ = new QFrame(frame8);
  shape11_->setObjectName(QStringLiteral("Shape11"));
  // The mark lets the mouse through to the picture below it; the event filter moves it onto the
  // picture under the mouse.
  shape11_->setAttribute(Qt::WA_TransparentForMouseEvents);
  shape11_->setStyleSheet(QStringLiteral("border: 2px dotted #ff0000; background: transparent;"));
  shape11_->setVisible(false);
  for (QWidget* w : std::initializer_list<QWidget*>{frame5_, frame8}) {
    w->setMouseTracking(true);
    // Tracking on both frames lets a move over their background reach the filter, which hides the
    // mark there.
    w->installEventFilter(this);
  }
  f5->addWidget(frame8, 6, 0, 1, 6);
  f5->addWidget(button(frame5_, "Command1", QStringLiteral("OK"), &Einmask8::command1Click), 7, 4);
  f5->addWidget(button(frame5_, "Command14", QStringLiteral("Abbrechen"), &Einmask8::command14Click), 7, 5);
  frame5_->setVisible(false);
}

// ---- Tree ----

void Einmask8::fillCombinationTree() {
  Model& m = ctx_.model();
  // An empty first key means no combination exists: one is created and shown, and the recursive
  // call then fills the tree normally, which needs CreateFirstCombination to have filled key 0.
  if (m.inputs.combinationTreeKey[0].empty()) {
    ctx_.model().project.currentChannel = 0;
    CreateFirstCombination(m);
    showCombination();
    fillCombinationTree();
    selectNode("a1b1c1");
    selectCombination(0);
    showEditFrames();
    return;
  }
  // The next free combination must be known before refreshInfo writes it into the details text.
  nextFree_ = NextFreeCombination(m);
  refreshInfo();
  // While this flag is set, treeItemChanged ignores the itemChanged signals that filling the items
  // raises.
  fillingTree_ = true;
  tree_->setVisible(false);
  tree_->clear();
  std::vector<QTreeWidgetItem*> items;
  for (const auto& n : BuildCombinationTree(m)) {
    // Each node names its parent by index into the nodes built before it, so a parent always
    // precedes its children in BuildCombinationTree's list.
    auto* item = n.parent < 0 ? new QTreeWidgetItem(tree_) : new QTreeWidgetItem(items[static_cast<std::size_t>(n.parent)]);
    item->setText(0, qs(n.text));
    item->setData(0, kKeyRole, QString::fromStdString(n.key));
    item->setData(0, kTagRole, QString::fromStdString(n.tag));
    item->setIcon(0, TreeIcon(QString::fromStdString(n.icon)));
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    if (n.level == TreeLevel::Area) {
      item->setBackground(0, QColor(255, 255, 0));
      QFont f = item->font(0);
      f.setBold(true);
      item->setFont(0, f);
    }
    items.push_back(item);
  }
  fillingTree_ = false;
  expandTreeToLevel();
  frame23_->setVisible(false);
  dv_.frame1->setVisible(false);
  frame15_->setVisible(false);
  // After a fill the first area is marked and the edit frames are hidden until a combination is
  // picked.
  if (tree_->topLevelItemCount() > 0) tree_->setCurrentItem(tree_->topLevelItem(0));
  tree_->setVisible(true);
}

void Einmask8::expandTreeToLevel() {
  // Level 0 leaves only the top nodes; level 1 opens the areas to show their rooms; any other
  // value opens everything.
  tree_->collapseAll();
  if (treeExpandLevel_ == 1) {
    for (int i = 0; i < tree_->topLevelItemCount(); ++i) tree_->topLevelItem(i)->setExpanded(true);
  } else if (treeExpandLevel_ != 0) {
    tree_->expandAll();
  }
  // Every change of level also moves the mark back to the first top node.
  if (tree_->topLevelItemCount() > 0) tree_->setCurrentItem(tree_->topLevelItem(0));
  tree_->setVisible(true);
}

QTreeWidgetItem* Einmask8::itemByKey(const QString& key) const {
  // A linear walk over every item; the first item with the key wins, and nullptr comes back when
  // none has it.
  QTreeWidgetItemIterator it(tree_);
  while (*it) {
    if ((*it)->data(0, kKeyRole).toString() == key) return *it;
    ++it;
  }
  return nullptr;
}

bool Einmask8::treeHasNode(const QString& key) const { return itemByKey(key) != nullptr; }

QString Einmask8::currentNodeKey() const {
  return tree_->currentItem() ? tree_->currentItem()->data(0, kKeyRole).toString() : QString();
}

void Einmask8::selectNode(const std::string& key) {
  if (auto* item = itemByKey(QString::fromStdString(key))) tree_->setCurrentItem(item);
}

// The tree marks the combination the window shows (the node last pressed may name another one since a drag
// renumbered the tree).
void Einmask8::selectShownCombination() {
  const Model& m = ctx_.model();
  selectNode(m.inputs.combinationTreeKey[m.project.currentCombination]);
}

std::string Einmask8::selectedKey() const { return currentNodeKey().toStdString(); }

TreeLevel Einmask8::selectedLevel() const {
  if (!tree_->currentItem()) return TreeLevel::None;
  // The level comes from the item's tag; without a current item it is None.
  return TreeLevelFromWord(TreeTagLevelWord(tree_->currentItem()->data(0, kTagRole).toString().toStdString()));
}

void Einmask8::enableTreeCommands(TreeLevel level) {
  // None leaves every command as it stands.
  if (level == TreeLevel::None) return;
  // An area offers new area and new room, a room new room and new combination, and a combination
  // new combination, change and delete; "Neue Kombination" of the frame stays enabled at every
  // level.
  const bool area = level == TreeLevel::Area, room = level == TreeLevel::Room, comb = level == TreeLevel::Combination;
  mnuBereichNeu_->setEnabled(area);
  mnuRaumNeu_->setEnabled(area || room);
  mnuKombinationNeu_->setEnabled(room || comb);
  mnuKombiChange_->setEnabled(comb);
  mnuKombiLoeschen_->setEnabled(comb);
  command9_->setEnabled(true);
  command6_->setEnabled(comb);
  command13_->setEnabled(comb);
  // The edit frames show only while a combination node is selected.
  for (QWidget* w : std::initializer_list<QWidget*>{frame23_, dv_.frame1, frame15_, frame2_, frame7_}) w->setVisible(comb);
  if (!comb) {
    frame3_->setTitle(QString());
    label1_->clear();
  }
}

void Einmask8::showEditFrames() {
  frame23_->setVisible(true);
  showSlotMark(true);
  dv_.frame1->setVisible(true);
  frame15_->setVisible(true);
}

void Einmask8::selectCombination(int n) {
  // Out-of-range numbers, such as -1 from a failed FindCombinationByTreeKey, change nothing.
  if (n < 0 || n >= kCombinations) return;
  dv_.frame1->setVisible(false);
  frame15_->setVisible(false);
  // The first slot of the combination, for the details text refreshInfo writes.
  currentSlotIndex_ = n * kSlotsPerCombination;
  ctx_.model().project.currentCombination = static_cast<std::int16_t>(n);
  refreshInfo();
  showCombination();
  showDeviceView(0);
  // The pictures are drawn after showDeviceView(0), so their frames follow the channel it leaves.
  setAllSlotPictures();
  for (QWidget* w : std::initializer_list<QWidget*>{command6_, command3_, command11_, command12_, command13_}) {
    w->setEnabled(true);
  }
  frame2_->setVisible(true);
  frame7_->setVisible(true);
}

// The model for a change the user makes: the project counts as modified from the change on.
Model& Einmask8::editedModel() {
  Model& m = ctx_.model();
  m.project.modified = 1;
  return m;
}

int Einmask8::slot() const {
  const auto& p = ctx_.model().project;
  // If kSlotsPerCombination were 16, combination 2 and channel 5 would give slot 37.
  return p.currentCombination * kSlotsPerCombination + p.currentChannel;
}

void Einmask8::nodeClick() {
  labelEditActive_ = false;
  const std::string target = selectedKey();
  const TreeLevel level = selectedLevel();
  text10_->setVisible(false);
  // Without a drag started, the click takes its own node as the source, a click of the node on
  // itself; after a drag the source kept by the press stays and the flag is cleared.
  if (!treeDragStarted_) {
    treeDragSourceKey_ = target;
  } else {
    treeDragStarted_ = false;
  }
  enableTreeCommands(level);
  Model& m = ctx_.model();
  // Only a drop IsTreeDropAllowed approves changes the model; the result either names a node to
  // mark after a rebuild or a combination to show.
  if (IsTreeDropAllowed(treeDragSourceKey_, target)) {
    const TreeDropResult r = DropTreeNode(m, treeDragSourceKey_, target);
    if (r.selectKey) {
      fillCombinationTree();
      selectNode(*r.selectKey);
      if (TreeKeyLevel(*r.selectKey) == TreeLevel::Combination) showEditFrames();
      if (tree_->isEnabled()) tree_->setFocus();
    } else if (r.selectCombination >= 0) {
      selectCombination(r.selectCombination);
    }
  }
  // The forbidden cursor the drag may have set is cleared whatever the outcome.
  tree_->viewport()->unsetCursor();
  // The location texts of the actuators are rebuilt after every node click, drop or not.
  SetAllActuatorLocationTexts(m);
}

// A press on a node: the LED panel closes, the node becomes the selected node and the one a drag of the left
// button takes along; a combination is shown. The right button drags nothing: its menu follows, and no later click may take the
// node for a drop.
void Einmask8::pressTreeNode(QTreeWidgetItem* item, Qt::MouseButton button) {
  enableCapabilityControls();
  tree_->setCurrentItem(item);
  treeDragSourceKey_ = item->data(0, kKeyRole).toString().toStdString();
  // Only the left button arms a drag; after a right press nodeClick treats the next click as a
  // click on itself.
  treeDragStarted_ = button == Qt::LeftButton;
  const TreeLevel level = selectedLevel();
  enableTreeCommands(level);
  if (level == TreeLevel::Combination) {
    selectCombination(FindCombinationByTreeKey(ctx_.model(), treeDragSourceKey_));
  }
}

// The node the keyboard moved the tree's mark to is picked as a plain click picks it: the press, then the click
// of the node on itself, so that the window shows what the tree marks and the commands act on it.
void Einmask8::keyboardPickTreeNode() {
  QTreeWidgetItem* item = tree_->currentItem();
  if (!item) return;
  // The press with the left button arms a drag from the node itself, so nodeClick sees the same
  // node as source and target.
  pressTreeNode(item, Qt::LeftButton);
  nodeClick();
}

void Einmask8::clickTreeNode(const QString& key, Qt::MouseButton button) {
  auto* item = itemByKey(key);
  if (!item) return;
  pressTreeNode(item, button);
  // A right click opens the tree menu at the cursor and ends there, without nodeClick.
  if (button == Qt::RightButton) {
    mnuTreeview1_->popup(QCursor::pos());
    return;
  }
  nodeClick();
}

void Einmask8::dropTreeNode(const QString& sourceKey, const QString& targetKey) {
  auto* source = itemByKey(sourceKey);
  auto* target = itemByKey(targetKey);
  if (!source || !target) return;
  tree_->setCurrentItem(source);
  treeDragSourceKey_ = sourceKey.toStdString();
  // The drop is replayed as a left press on the source and a click on the target.
  treeDragStarted_ = true;
  tree_->setCurrentItem(target);
  nodeClick();
}

void Einmask8::startLabelEdit() {
  if (!tree_->currentItem()) return;
  // The flag is set before the edit opens; closeEditor or treeItemChanged clears it again.
  labelEditActive_ = true;
  if (tree_->isEnabled()) tree_->setFocus();
  tree_->editItem(tree_->currentItem());
}

void Einmask8::treeItemChanged(QTreeWidgetItem* item) {
  // Changes the code makes itself while filling or restoring texts are ignored.
  if (fillingTree_ || !item) return;
  treeDragStarted_ = false;
  labelEditActive_ = false;
  Model& m = ctx_.model();
  const std::string key = item->data(0, kKeyRole).toString().toStdString();
  const TreeLevel level =
      TreeLevelFromWord(TreeTagLevelWord(item->data(0, kTagRole).toString().toStdString()));
  const std::string typed = fromQs(item->text(0));
  // When the rename is refused the model's text is restored: the combination's name, or the area
  // or room name of the first combination under it, whose key prefix is built from the numbers,
  // e.g. area 2, room 3 gives "a2b3".
  if (!RenameTreeNode(m, ctx_.services().ui, key, level, typed)) {
    // The node keeps its old text.
    const int i = level == TreeLevel::Combination ? FindCombinationByTreeKey(m, key) : -1;
    // setText raises itemChanged again, so the flag guards this restore against re-entering this
    // method.
    fillingTree_ = true;
    if (i >= 0) {
      item->setText(0, qs(m.inputs.combinationName[i]));
    } else {
      const auto k = TreeKeyNumbersOf(key);
      const int r = level == TreeLevel::Area ? FindFirstCombinationInArea(m, "a" + std::to_string(k.area))
                                             : FindFirstCombinationInRoom(m, "a" + std::to_string(k.area) + "b" +
                                                                                  std::to_string(k.room));
      if (r >= 0) item->setText(0, qs(level == TreeLevel::Area ? m.inputs.combinationArea[r] : m.inputs.combinationRoom[r]));
    }
    fillingTree_ = false;
    return;
  }
  fillingTree_ = true;
  // The node then shows the typed name as EditorText renders it.
  item->setText(0, qs(EditorText(typed)));
  fillingTree_ = false;
  if (level == TreeLevel::Combination) {
    frame3_->setTitle(qs(CombinationPlaceText(m, m.project.currentCombination)));
  }
}

// ---- Combination view and device view ----

void Einmask8::showCombination() {
  const Model& m = ctx_.model();
  const int c = m.project.currentCombination;
  frame3_->setTitle(qs(CombinationPlaceText(m, c)));
  const int layout = m.inputs.combinationLayout[c];
  image1_->setPixmap(LayoutPicture(layout, 40));
  label1_->setText(qs(LayoutName(layout)));
  // Only the positions the layout uses get a visible picture.
  for (int p = 0; p < 16; ++p) image3_[static_cast<std::size_t>(p)]->setVisible(LayoutShowsPosition(layout, p));
}

void Einmask8::setSlotPicture(int position) {
  const Model& m = ctx_.model();
  const int s = m.project.currentCombination * kSlotsPerCombination + position;
  const int type = m.inputs.slotDeviceType[s];
  auto* l = image3_[static_cast<std::size_t>(position)];
  l->setPixmap(DevicePicture(type, kSlotPixels));
  l->setToolTip(qs(SlotPictureToolTip(m, type)));
  // The thermostat sensor marker of each position shows only when SlotHasThermostatSensor holds
  // for that slot.
  kc_.image14[static_cast<std::size_t>(position)]->setVisible(SlotHasThermostatSensor(m, s));
  frameSlotPicture(position);
}

// The mark of the selected slot: a red frame around its picture while the mark is shown.
void Einmask8::frameSlotPicture(int position) {
  // A position is framed red only while the mark is shown and it is the current channel.
  const bool marked = slotMarkShown_ && position == ctx_.model().project.currentChannel;
  SetOwnStyle(image3_[static_cast<std::size_t>(position)],
              marked ? QStringLiteral("border: 2px solid #d00;") : QStringLiteral("border: 1px solid #bbb;"));
}

void Einmask8::showSlotMark(bool shown) {
  if (shown == slotMarkShown_) return;  // each slot picture is framed as the mark stands whenever it is drawn
  slotMarkShown_ = shown;
  for (int p = 0; p < 16; ++p) frameSlotPicture(p);
}

void Einmask8::setAllSlotPictures() {
  for (int p = 0; p < 16; ++p) setSlotPicture(p);
}

void Einmask8::refreshInfo() {
  const Model& m = ctx_.model();
  // The details text also carries the slot index and the last mouse position over the picture.
  text2_->setPlainText(
      qs(CombinationInfoText(m, m.project.currentCombination, nextFree_, currentSlotIndex_, pictureMouseX_,
                             pictureMouseY_)));
}

void Einmask8::clickSlot(int position) {
  showDeviceView(position);
  clearKeySelection(true);
}

void Einmask8::slotPopupMenu(int position) {
  // exec blocks until the menu closes, so a chosen entry acts before the lines below; on the mouse
  // path the press has already selected this position.
  mnuPaste_->setEnabled(clip_.filled);
  mnuImage3_->exec(QCursor::pos());
  showDeviceView(position);
  clearKeySelection(true);
}

void Einmask8::emptyDeviceClipboard() {
  clip_.filled = false;
  command4_->setEnabled(false);
  mnuPaste_->setEnabled(false);
  image9_->setVisible(false);
}

void Einmask8::finishSlotDrop(int target) {
  // After a drop the clipboard empties and the tree is rebuilt and marked at the shown combination
  // before the target slot is selected.
  emptyDeviceClipboard();
  fillCombinationTree();
  selectShownCombination();
  showEditFrames();
  if (tree_->isEnabled()) tree_->setFocus();
  showDeviceView(target);
  clearKeySelection(true);
}

void Einmask8::dropSlotOnSlot(int source, int target) {
  showDeviceView(source);
  dragSourceKind_ = "Kombinationsbilder";
  // A drag that ends on its own picture only selects that slot.
  if (source == target) return;
  const int c = ctx_.model().project.currentCombination;
  // Both ends of the move lie in the current combination.
  MoveDevice(ctx_.model(), c, source, c, target);
  showDeviceView(target);
  setAllSlotPictures();
  finishSlotDrop(target);
}

void Einmask8::placeFromCatalogue(int code) {
  Model& m = ctx_.model();
  const int c = m.project.currentCombination;
  // A refused placement leaves the view as it was.
  if (!PlaceDevice(m, ctx_.services().ui, c, m.project.currentChannel, code)) return;
  refreshInfo();
  showDeviceView(m.project.currentChannel);
}

void Einmask8::clickCatalogue(int code) {
  draggedCatalogue_ = code;
  dragSourceKind_ = "Auswahlbilder";
  placeFromCatalogue(code);
}

void Einmask8::dropCatalogueOnSlot(int code, int position) {
  draggedCatalogue_ = code;
  dragSourceKind_ = "Auswahlbilder";
  showDeviceView(position);
  placeFromCatalogue(code);
  finishSlotDrop(position);
}

void Einmask8::openCatalogue() {
  const Model& m = ctx_.model();
  // Catalogue pictures are numbered from 1 to kCatalogueEntries.
  for (int i = 1; i <= kCatalogueEntries; ++i) {
    image4_[static_cast<std::size_t>(i)]->setToolTip(qs(CataloguePictureToolTip(m, i)));
  }
  dv_.frame1->setVisible(false);
  frame15_->setVisible(false);
  frame5_->setVisible(false);
  frame7_->setVisible(false);
  hideCatalogueHoverMarks();
  showSlotMark(false);
  // The tree and level buttons stay locked while the catalogue is open; closeCatalogue frees them.
  tree_->setEnabled(false);
  for (auto* b : levelButtons_) b->setEnabled(false);
  for (auto* f : catalogueFrames_) f->setVisible(false);
  // The catalogue always opens on its first page.
  catalogueFrames_[0]->setVisible(true);
  tabStrip1_->setCurrentIndex(0);
  tabStrip1_->setVisible(true);
}

void Einmask8::tabStrip1Click(int index) {
  // Tab indexes outside 0 to 3 change nothing.
  if (index < 0 || index > 3) return;
  for (auto* f : catalogueFrames_) f->setVisible(false);
  hideCatalogueHoverMarks();
  catalogueFrames_[static_cast<std::size_t>(index)]->setVisible(true);
}

void Einmask8::closeCatalogue() {
  for (auto* f : catalogueFrames_) f->setVisible(false);
  tabStrip1_->setVisible(false);
  tree_->setEnabled(true);
  for (auto* b : levelButtons_) b->setEnabled(true);
  // The tree is rebuilt since placements may have changed what the nodes show.
  fillCombinationTree();
  selectShownCombination();
  showEditFrames();
  frame7_->setVisible(true);
  if (tree_->isEnabled()) tree_->setFocus();
  showDeviceView(ctx_.model().project.currentChannel);
}

// ---- Tree commands and the combination dialog ----

// "Neuer Bereich", "Neuer Raum", "Neue Kombination" and "Löschen" of the tree's menu; the frame's buttons run
// the same operations whatever entries the menu offers at the moment.
void Einmask8::mnuBereichNeuClick() { insertAreaOrRoom(&InsertArea); }

void Einmask8::mnuRaumNeuClick() { insertAreaOrRoom(&InsertRoom); }

// A new area or room: the label edit of its node begins, and the combination view's caption is empty.
void Einmask8::insertAreaOrRoom(std::optional<std::string> (*insert)(Model&, std::string_view)) {
  // Nothing is inserted when RoomForNewCombination refuses.
  if (!RoomForNewCombination(ctx_.model(), ctx_.services().ui)) return;
  // The insert returns the new node's key, or nothing when no node was made.
  if (auto key = insert(ctx_.model(), selectedKey())) {
    showCombination();
    fillCombinationTree();
    selectNode(*key);
    startLabelEdit();
    frame3_->setTitle(QString());
    label1_->clear();
  }
}

void Einmask8::mnuKombinationNeuClick() {
  if (!RoomForNewCombination(ctx_.model(), ctx_.services().ui)) return;
  if (auto key = InsertCombination(ctx_.model(), selectedKey())) {
    showCombination();
    fillCombinationTree();
    selectNode(*key);
    // The new combination is selected and shown before its label edit opens.
    selectCombination(FindCombinationByTreeKey(ctx_.model(), *key));
    showEditFrames();
    startLabelEdit();
  }
}

void Einmask8::mnuKombiLoeschenClick() {
  if (DeleteCombination(ctx_.model(), ctx_.services().ui, selectedKey())) {
    showCombination();
    fillCombinationTree();
    if (tree_->isEnabled()) tree_->setFocus();
    // The commands follow whatever node the rebuilt tree marks, its first top node.
    enableTreeCommands(selectedLevel());
  }
}

void Einmask8::command9Click() {
  clearKeySelection(true);
  ctx_.model().project.modified = 1;
  // The project counts as modified even when no node is selected and nothing is inserted.
  switch (selectedLevel()) {
    case TreeLevel::Area: mnuBereichNeuClick(); break;
    case TreeLevel::Room: mnuRaumNeuClick(); break;
    case TreeLevel::Combination: mnuKombinationNeuClick(); break;
    default: break;
  }
}

void Einmask8::command13Click() {
  clearKeySelection(true);
  ctx_.model().project.modified = 1;
  if (selectedLevel() == TreeLevel::Combination) mnuKombiLoeschenClick();
}

void Einmask8::command17Click() {
  clearKeySelection(false);
  ctx_.model().project.modified = 1;
  startLabelEdit();
}

void Einmask8::command6Click() {
  clearKeySelection(true);
  Model& m = ctx_.model();
  m.project.modified = 1;
  // The modified flag is set before the level check, so it is set even when nothing opens.
  if (selectedLevel() != TreeLevel::Combination) return;
  const int c = FindCombinationByTreeKey(m, selectedKey());
  if (c < 0) return;
  // Everything the layout dialog stands in for is hidden, and the tree is locked until OK or
  // "Abbrechen".
  for (QWidget* w : std::initializer_list<QWidget*>{dv_.frame1, frame15_, frame2_, frame7_, tabStrip1_}) w->setVisible(false);
  for (auto* f : catalogueFrames_) f->setVisible(false);
  tree_->setEnabled(false);
  for (auto* b : levelButtons_) b->setEnabled(false);
  m.project.currentCombination = static_cast<std::int16_t>(c);
  refreshInfo();
  showSlotMark(false);
  frame5_->setVisible(true);
  text21_->setText(qs(m.inputs.combinationArea[c]));
  text31_->setText(qs(m.inputs.combinationRoom[c]));
  text41_->setText(qs(m.inputs.combinationName[c]));
  text21_->setFocus();
  // The dialog opens with the combination's present layout marked.
  chooseLayout(m.inputs.combinationLayout[c]);
}

void Einmask8::chooseLayout(int code) {
  chosenLayout_ = code;
  for (int i = 0; i < kLayoutCodes; ++i) {
    // The unchosen pictures keep a transparent 1-pixel border, so only the colour marks the
    // choice.
    SetOwnStyle(image6_[static_cast<std::size_t>(i)],
                i == code ? QStringLiteral("border: 2px solid #00f;") : QStringLiteral("border: 1px solid transparent;"));
  }
}

void Einmask8::command1Click() {
  Model& m = ctx_.model();
  const int c = m.project.currentCombination;
  // An empty name is shown yellow while StoreCombinationDialog runs; on NameMissing the box
  // returns to the window colour and takes the focus.
  if (text41_->text().isEmpty()) setBoxColour(text41_, QColor(0xFF, 0xFF, 0x00));
  const auto r = StoreCombinationDialog(m, ctx_.services().ui, c, chosenLayout_, fromQs(text41_->text()));
  if (r == CombinationDialogResult::NameMissing) {
    setBoxColour(text41_, windowColour());
    text41_->setFocus();
    return;
  }
  // The dialog goes before the frames it stood in for come back: shown together for a moment, they would make
  // the window grow past the screen.
  frame5_->setVisible(false);
  if (r == CombinationDialogResult::Stored) {
    showCombination();
    fillCombinationTree();
    selectShownCombination();
    showEditFrames();
    setAllSlotPictures();
    // A selected slot that the new layout no longer shows gives way to the first slot it shows, so that the
    // device commands never act on a slot out of sight.
    const int layout = m.inputs.combinationLayout[c];
    // The condition rereads currentChannel on each pass, so the loop ends once a showDeviceView
    // call has left a shown position, or after kSlotsPerCombination tries.
    for (int p = 0; !LayoutShowsPosition(layout, m.project.currentChannel) && p < kSlotsPerCombination; ++p) {
      if (LayoutShowsPosition(layout, p)) showDeviceView(p);
    }
  }
  frame2_->setVisible(true);
  frame7_->setVisible(true);
  showSlotMark(true);
  tree_->setEnabled(true);
  for (auto* b : levelButtons_) b->setEnabled(true);
  if (tree_->isEnabled()) tree_->setFocus();
}

void Einmask8::command14Click() {
  // "Abbrechen" restores the frames and tree without storing anything from the dialog.
  frame5_->setVisible(false);
  frame2_->setVisible(true);
  frame7_->setVisible(true);
  showSlotMark(true);
  showCombination();
  tree_->setEnabled(true);
  for (auto* b : levelButtons_) b->setEnabled(true);
  if (tree_->isEnabled()) tree_->setFocus();
}

// ---- Device commands ----

void Einmask8::command18Click() {
  clearKeySelection(true);
  ctx_.model().project.modified = 1;
  openCatalogue();
  // The device view is refreshed for the current channel after the catalogue opens.
  showDeviceView(ctx_.model().project.currentChannel);
}

void Einmask8::command2Click() {
  clearKeySelection(true);
  Model& m = ctx_.model();
  const int s = slot();
  if (!PrepareAddressChange(m, ctx_.services().ui, s)) return;
  {
    // The chooser lives only in this block, so it is gone before ApplyAddressChange reads its
    // outcome from the model.
    Dialog_Kombination chooser(m, ctx_.services().ui, this);
    ExecModal(chooser);
  }
  // The change is applied after any end of the chooser; after a cancel the chosen address is still
  // the seeded current one.
  ApplyAddressChange(m, s, dezOutputLinks());
  text4_->setText(qs(m.project.dialogChosenAddress));
  showCombination();
  fillLedFeedbackCombos();
  showDeviceView(m.project.currentChannel);
  if (tree_->isEnabled()) tree_->setFocus();
}

void Einmask8::command11Click() { cutOrCopyDevice(true); }

void Einmask8::command12Click() { cutOrCopyDevice(false); }

// Cut (true) or copy the device of the current slot to the device clipboard and show it beside the paste button.
void Einmask8::cutOrCopyDevice(bool cut) {
  clearKeySelection(true);
  Model& m = ctx_.model();
  m.project.modified = 1;
  if (!CutOrCopyDevice(m, ctx_.services().ui, clip_, m.project.currentCombination, m.project.currentChannel, cut)) {
    return;
  }
  command4_->setEnabled(true);
  mnuPaste_->setEnabled(true);
  // The picture and tooltip are read from the current slot after CutOrCopyDevice returns.
  image9_->setPixmap(DevicePicture(m.inputs.slotDeviceType[slot()], 32));
  // A slot without address shows its catalogue name, one with an address its location text.
  image9_->setToolTip(m.inputs.slotAddress[slot()].empty() ? qs(CatalogueDisplayName(m.inputs.slotDeviceType[slot()]))
                                                           : qs(DeviceLocationText(m, slot())));
  image9_->setVisible(true);
}

void Einmask8::command4Click() {
  clearKeySelection(true);
  Model& m = ctx_.model();
  m.project.modified = 1;
  // PasteDevice opens this chooser itself when it needs an address for the pasted device.
  const auto chooser = [this](Model& model) {
    Dialog_Kombination dialog(model, ctx_.services().ui, this);
    ExecModal(dialog);
  };
  const PasteOutcome o =
      PasteDevice(m, ctx_.services().ui, clip_, m.project.currentCombination, m.project.currentChannel, chooser);
  // Only a refusal keeps the clipboard; NoAddress empties it but skips the refresh.
  if (o == PasteOutcome::Refused) return;
  emptyDeviceClipboard();
  if (o == PasteOutcome::NoAddress) return;
  showDeviceView(m.project.currentChannel);
  SetActuatorLocationTexts(m, m.project.currentCombination);
  selectShownCombination();
  if (tree_->isEnabled()) tree_->setFocus();
}

void Einmask8::command3Click() {
  clearKeySelection(true);
  Model& m = ctx_.model();
  m.project.modified = 1;
  // The wrapper lets DeleteDevice show its report of links in Text14.
  TextReport box(text14_);
  if (!DeleteDevice(m, ctx_.services(), clip_, m.project.currentCombination, m.project.currentChannel,
                    currentThermostat_, dezOutputLinks(), box)) {
    return;
  }
  fillLedFeedbackCombos();
  showDeviceView(m.project.currentChannel);
  selectShownCombination();
  if (tree_->isEnabled()) tree_->setFocus();
  emptyDeviceClipboard();
}

void Einmask8::command20Click() {
  clearKeySelection(true);
  Model& m = ctx_.model();
  m.project.modified = 1;
  auto& ui = ctx_.services().ui;
  // Both guards may refuse, and each is checked before the radio window opens.
  if (!NewFunctionsUsable(m, ui) || !RequireSlotAddress(m, ui, slot())) return;
  ctx_.openWindow("Enocean_Definition", this);
  showCombination();
  showDeviceView(m.project.currentChannel);
}

void Einmask8::command27Click() {
  clearKeySelection(true);
  Model& m = ctx_.model();
  m.project.modified = 1;
  SetAllActuatorLocationTexts(m);
  // The channel is remembered so the device view returns to it after the actuator window.
  const int remembered = m.project.currentChannel;
  ctx_.handOver.dezAddressPreset = m.inputs.slotAddress[slot()];
  ctx_.openWindow("Actmask_init", this);
  fillLedFeedbackCombos();
  showDeviceView(remembered);
}

void Einmask8::command28Click(int index) {
  Model& m = ctx_.model();
  // Index 1 opens photo page 16; any other index opens the page of the current slot's device type.
  m.project.picturePage = static_cast<std::int16_t>(index == 1 ? 16 : ModulePhotoPage(m.inputs.slotDeviceType[slot()]));
  ctx_.openWindow("Fotos", this);
}

void Einmask8::combo5Click(int index) {
  // Index changes the code makes while controlsLoading_ is 1 are ignored here.
  if (controlsLoading_ == 1) return;
  Model& m = ctx_.model();
  const int s = slot();
  // The previous generation is kept so the list can be set back when the change is not stored.
  const int old = m.inputs.slotButtonGeneration[s];
  TextReport box(text14_);
  const auto o = ChangeButtonGeneration(m, ctx_.services(), s, combo5_->itemData(index).toInt(), currentThermostat_,
                                        dezOutputLinks(), box);
  if (o != GenerationOutcome::Stored) {
    // The flag keeps the index reset from running this handler again.
    controlsLoading_ = 1;
    const int back = combo5_->findData(old);
    if (back >= 0) combo5_->setCurrentIndex(back);
    controlsLoading_ = 0;
    clearKeySelection(true);
    return;
  }
  showCombination();
  fillLedFeedbackCombos();
  showDeviceView(m.project.currentChannel);
}

void Einmask8::command10Import() {
  Model& m = ctx_.model();
  m.project.modified = 1;
  ImportLegacyInputs(m, ctx_.services().ui);
  fillCombinationTree();
}

void Einmask8::image12Click() {
  text14_->clear();
  moveTwips(text14_, 120, 120);
  text14_->raise();
  // The box is emptied and then toggled: shown when hidden, hidden when shown.
  text14_->setVisible(text14_->isHidden());
}

void Einmask8::command7Click() {
  ctx_.model().project.helpTopic = 8;
  ctx_.openWindow("Hilfefenster", this);
}

void Einmask8::showDetailsByModifiers(Qt::KeyboardModifiers modifiers) {
  // The Details frame opens only while the layout dialog is hidden.
  if (!frame5_->isHidden()) return;
  const auto held = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  // Exactly Control with Alt is needed: Control, Alt and Shift together open nothing.
  if (held != (Qt::ControlModifier | Qt::AltModifier)) return;
  moveTwips(frame6_, kDetailsLeft, kDetailsTop);
  frame6_->raise();
  frame6_->setVisible(true);
}

void Einmask8::showCatalogueHoverMarks(const QWidget* picture) {
  for (auto* mark : hoverMarks_) {
    // Each mark takes the picture's geometry, which is relative to the picture's parent.
    mark->setGeometry(picture->geometry());
    mark->raise();
    mark->setVisible(true);
  }
}

void Einmask8::hideCatalogueHoverMarks() {
  for (auto* mark : hoverMarks_) mark->setVisible(false);
}

void Einmask8::hideFurtherLedFeedbacks() {
  dv_.combo4->clear();
  dv_.combo4->setVisible(false);
  dv_.text36->setVisible(false);
}

bool Einmask8::slotWithoutAddress() const {
  const int s = slot();
  // A slot outside the slot range counts as one without address.
  return s < 0 || s >= kSlots || ctx_.model().inputs.slotAddress[static_cast<std::size_t>(s)].empty();
}

void Einmask8::combo5GotFocus() {
  clearKeySelection(false);
  // With an address the selection is cleared without its wider reset; without one
  // clearKeySelection(true) follows.
  if (RequireSlotAddress(ctx_.model(), ctx_.services().ui, slot())) return;
  clearKeySelection(true);
}

void Einmask8::timerTick() {
  // The "Daten" menu is off while the layout dialog, a label edit, Frame11, the LED panel or any
  // catalogue page is open.
  bool overlay = !frame5_->isHidden() || labelEditActive_ || !kc_.frame11->isHidden() || !dv_.frame16->isHidden();
  for (auto* f : catalogueFrames_) overlay = overlay || !f->isHidden();
  mnuDaten_->setEnabled(!overlay);
}

void Einmask8::mnuSpeichernClick() {
  FileCommandEnv env{ctx_.model(), ctx_.services(), ctx_.projectFiles(), ctx_.fileDialogs(),
                     ctx_.settings().standardDir};
  EditorSaveProject(env, snapshot_);
}

void Einmask8::mnuSpeichernUnterClick() {
  FileCommandEnv env{ctx_.model(), ctx_.services(), ctx_.projectFiles(), ctx_.fileDialogs(),
                     ctx_.settings().standardDir};
  // Nothing more happens when saving under a new name does not complete.
  if (!EditorSaveProjectAs(env, snapshot_)) return;
  // The main window takes the new caption only when MainWindowCaption returns one.
  if (auto caption = MainWindowCaption(ctx_.model().project, false); caption && parentWidget()) {
    parentWidget()->setWindowTitle(qs(*caption));
  }
}

void Einmask8::command5Click() {
  // A typed entry the window still refuses keeps it open, however the click came (the window's own close
  // steps run here, not in Window::done).
  if (!CheckTypedEntries(this)) return;
  clearKeySelection(true);
  // A key still held down in the key test is released before the window closes.
  if (keyHeld_ == 1) keyTest(KeyTestState::Release, true);
  // The paste button is enabled exactly while the device clipboard holds a device; only "Ja"
  // closes and loses it.
  if (command4_->isEnabled()) {
    const MsgResult r = ctx_.services().ui.message(
        ansi("ACHTUNG: Es ist ein Apparat in der Zwischenablage, der noch nicht eingefügt wurde!\r\n\r\nWenn Sie "
             "diesen noch einfügen möchten, wählen Sie «Nein» oder «Abbrechen».\r\n\r\nWenn Sie das Fenster mit "
             "Verlust der Zwischenablage trotzdem schliessen möchten, wählen Sie «Ja»."),
        MsgButtons::YesNoCancel, MsgIcon::Exclamation, "Fenster schliessen", 2);
    if (r != MsgResult::Yes) return;
  }
  // The derived input tables are rebuilt from the model and the snapshot before the window closes.
  UpdateDerivedInputTables(ctx_.model(), snapshot_);
  // The flag lets the following done call pass straight through.
  closing_ = true;
  QDialog::done(QDialog::Accepted);
}

void Einmask8::done(int result) {
  // The window's own close box leaves it the way "Schliessen" does, so the address tables are always rebuilt.
  if (closing_) {
    QDialog::done(result);
    return;
  }
  // Escape or the close box lands here and runs the full "Schliessen" path, which may keep the
  // window open.
  command5Click();
}

// ---- Mouse ----

bool Einmask8::eventFilter(QObject* watched, QEvent* e) {
  // Key handling of the device view goes first and may consume the event.
  if (keyEventFilter(watched, e)) return true;
  if (e->type() == QEvent::FocusIn) {
    // Focus on "Schliessen" clears the key selection; focus on the generation list checks the
    // slot's address.
    if (watched == command5_) clearKeySelection(true);
    if (watched == combo5_) combo5GotFocus();
    return QDialog::eventFilter(watched, e);
  }
  // The generation list of a slot without address opens no list: the press that gave it the focus has brought
  // the refusal already.
  if (watched == combo5_ && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) &&
      slotWithoutAddress())
    return true;
  // Only mouse events take the paths below; other events end in the base filter.
  const auto* me = dynamic_cast<QMouseEvent*>(e);
  if (me && e->type() == QEvent::MouseMove) {
    // The hover marks: over a picture they move onto it, over a frame's background they hide.
    if (watched->property("catalogue").isValid()) {
      showCatalogueHoverMarks(static_cast<QWidget*>(watched));
    } else if (watched->property("layout").isValid()) {
      const auto* picture = static_cast<QWidget*>(watched);
      // The layout pictures sit in grey fields inside frame8_, so the mark is placed with their
      // position mapped into frame8_.
      shape11_->setGeometry(QRect(picture->mapTo(frame8_, QPoint(0, 0)), picture->size()));
      shape11_->raise();
      shape11_->setVisible(true);
    } else if (watched == frame23_) {
      hideCatalogueHoverMarks();
    } else if (watched == frame5_ || watched == frame8_ || (watched->parent() == frame8_ && watched != shape11_)) {
      shape11_->setVisible(false);
    } else {
      // A move over a catalogue page's own background hides that page's hover mark.
      for (std::size_t f = 0; f < 4; ++f) {
        if (watched == catalogueFrames_[f]) hoverMarks_[f]->setVisible(false);
      }
    }
  }
  // A click on the background of these frames (not one passed on by a control inside them).
  if (me && e->type() == QEvent::MouseButtonRelease &&
      (watched == dv_.frame1 || watched == frame2_ || watched == frame3_ || watched == frame7_) &&
      !static_cast<QWidget*>(watched)->childAt(me->position().toPoint())) {
    // childAt returns nullptr only for the frame's background, so releases passed on from its
    // controls do not hide the LED lists.
    hideFurtherLedFeedbacks();
  }
  // A key the open label edit leaves to the tree (an arrow, a page key) moves no mark while the edit runs.
  if (watched == tree_ && e->type() == QEvent::KeyPress && labelEditActive_ && !tree_->hasFocus()) return true;
  if (watched == tree_->viewport() && me) {
    auto* item = tree_->itemAt(me->position().toPoint());
    if (e->type() == QEvent::MouseButtonPress) {
      // The tree's own press handling never runs: every press on the viewport ends in this filter.
      if (!item) {
        // A press beside the nodes starts nothing, and no earlier press is dragged on from here.
        treeDragStarted_ = false;
        treeDragSourceKey_.clear();
        return true;
      }
      pressTreeNode(item, me->button());
      if (me->button() == Qt::RightButton) {
        mnuTreeview1_->popup(me->globalPosition().toPoint());
      } else if (me->button() == Qt::LeftButton) {
        // The drag label shows the node's text in quotes, green until the first move checks the
        // target.
        text10_->setText(QStringLiteral("\"") + item->text(0) + QStringLiteral("\""));
        text10_->setStyleSheet(backgroundStyle(0xC0FFC0));
      }
      return true;
    }
    // Only moves with the left button alone drag; without a source or a node under the mouse the
    // label hides.
    if (e->type() == QEvent::MouseMove && me->buttons() == Qt::LeftButton) {
      if (!item || treeDragSourceKey_.empty()) {
        text10_->setVisible(false);
        return true;
      }
      tree_->setCurrentItem(item);
      text10_->move(me->position().toPoint() + QPoint(40, 27));
      text10_->setVisible(true);
      // Green and the normal cursor mean an allowed drop, blue and the forbidden cursor a refused
      // one.
      const bool ok = IsTreeDropAllowed(treeDragSourceKey_, item->data(0, kKeyRole).toString().toStdString());
      text10_->setStyleSheet(backgroundStyle(ok ? 0xC0FFC0 : 0xC0C0FF));
      if (ok) {
        tree_->viewport()->unsetCursor();
      } else {
        tree_->viewport()->setCursor(Qt::ForbiddenCursor);
      }
      return true;
    }
    if (e->type() == QEvent::MouseButtonRelease) {
      text10_->setVisible(false);
      tree_->viewport()->unsetCursor();
      // A left release over a node ends the click or drag there; nodeClick decides on any drop.
      if (me->button() == Qt::LeftButton && item) {
        tree_->setCurrentItem(item);
        nodeClick();
      }
      return true;
    }
    // Double clicks are swallowed, so the tree opens no node and starts no edit of its own.
    if (e->type() == QEvent::MouseButtonDblClick) return true;
  }
  if (!me) return QDialog::eventFilter(watched, e);
  const QVariant slotProp = watched->property("slot");
  const QVariant catalogueProp = watched->property("catalogue");
  const QVariant layoutProp = watched->property("layout");
  // The widget under the mouse when a drag ends.
  const auto dropTarget = [&]() -> QWidget* {
    // The pressed widget keeps receiving the mouse until release, so the drop target has to be
    // looked up by the cursor's screen position.
    return QApplication::widgetAt(me->globalPosition().toPoint());
  };
  if (slotProp.isValid()) {
    const int p = slotProp.toInt();
    if (e->type() == QEvent::MouseButtonPress) {
      showDeviceView(p);
      if (me->button() == Qt::LeftButton) {
        dragSourceKind_ = "Kombinationsbilder";
        // Only a left press starts a drag from a slot.
        pressedSlot_ = p;
      }
      clearKeySelection(true);
    } else if (e->type() == QEvent::MouseButtonRelease) {
      if (me->button() == Qt::RightButton) {
        slotPopupMenu(p);
      } else if (me->button() == Qt::LeftButton && pressedSlot_ >= 0) {
        QWidget* w = dropTarget();
        pressedSlot_ = -1;
        if (w && w->property("slot").isValid()) {
          dropSlotOnSlot(p, w->property("slot").toInt());
        } else if (w && w->property("catalogue").isValid()) {
          // A release over a catalogue picture places that catalogue device into the current slot.
          placeFromCatalogue(w->property("catalogue").toInt());
        }
      }
    } else if (e->type() == QEvent::MouseButtonDblClick) {
      clearKeySelection(true);
      slotPopupMenu(p);
    }
    // Every mouse event of a slot picture is consumed here.
    return true;
  }
  if (catalogueProp.isValid()) {
    const int code = catalogueProp.toInt();
    if (e->type() == QEvent::MouseButtonPress) {
      // The code is taken on a press of any button; only a left press marks the drag as coming
      // from the catalogue.
      draggedCatalogue_ = code;
      if (me->button() == Qt::LeftButton) dragSourceKind_ = "Auswahlbilder";
    } else if (e->type() == QEvent::MouseButtonRelease && me->button() == Qt::LeftButton) {
      QWidget* w = dropTarget();
      if (w && w->property("slot").isValid()) {
        dropCatalogueOnSlot(draggedCatalogue_, w->property("slot").toInt());
      } else if (w && w->property("catalogue").isValid()) {
        placeFromCatalogue(w->property("catalogue").toInt());
      }
    }
    return true;
  }
  if (layoutProp.isValid()) {
    if (e->type() == QEvent::MouseButtonRelease) chooseLayout(layoutProp.toInt());
    // A double click chooses the layout and confirms the dialog as OK does.
    if (e->type() == QEvent::MouseButtonDblClick) {
      chooseLayout(layoutProp.toInt());
      command1Click();
    }
    return true;
  }
  if (watched == image1_ && e->type() == QEvent::MouseButtonRelease) {
    command6Click();
    return true;
  }
  if (watched == image12_ && e->type() == QEvent::MouseButtonRelease) {
    image12Click();
    return true;
  }
  if (watched == frame3_ && e->type() == QEvent::MouseButtonRelease) {
    showDetailsByModifiers(me->modifiers());
    // The release is not consumed, so the frame still handles it.
    return false;
  }
  return QDialog::eventFilter(watched, e);
}

}  // namespace zav::ui
