/*
 * Builds and runs the dialog that edits actuator modules of three tab kinds: REG switch modules,
 * REG dimmer modules and decentral (DEZ) actuators. For each kind it edits output names, restart
 * states, markers, dimmer settings and motor parameters. Every view reads from the shared Model
 * through ctx_ and writes edits straight back. Outputs are indexed as switch module*8, dimmer
 * module*4 or DEZ address*2 plus the row. A tab change sets the kind; fillModuleList builds the
 * module list, refreshModuleView colours it and settles the current module, and the show methods
 * fill the visible view from the model. suppress_ is 1 while code fills controls, and many
 * handlers return at once while it is, so filling neither writes back nor recurses. The motor
 * editor and its time entry lie over the views and keep the list and tabs disabled until the
 * editor closes.
 */
#include "actuators/actmask_init.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>

#include "actuators/dez_actuator.h"
#include "actuators/dimmer_settings.h"
#include "actuators/live_commands.h"
#include "actuators/markers.h"
#include "actuators/switch_technology.h"
#include "app_context.h"
#include "control_kit.h"
#include "climate/up_down.h"
#include "live/live_frame.h"
#include "model/colours.h"
#include "model/conversions.h"
#include "place.h"
#include "shell/shell_pictures.h"
#include "text.h"
#include "widget_events.h"

namespace zav::ui {

namespace {

// The window title; closeMotorEditor puts it back after the motor editor has shown its own title.
const QString kCaption = QStringLiteral("Eigenschaften und Aktionen beim Einschalten");
// kSwitchTip is the tool tip of the REG switch and dimmer name boxes; kMotorTip is the tool tip of
// the REG motor rows and of both DEZ rows.
const QString kSwitchTip = QStringLiteral("Text: Bezeichnug des Ausgangs, z.B. 'Küchenlicht Decke'");
const QString kMotorTip = QStringLiteral("Text: Bezeichnug des Ausgangs, z.B. 'Store Wohnen links'");

// A box's background colour, kept as a property so that the window and its tests can read it back.
void Paint(QWidget* w, std::int32_t colour) {
  QPalette p = w->palette();
  // A negative ColourValue (a system colour) falls back to the application's Base colour; any
  // other value is turned into a QColor by ColourOf for this widget.
  p.setColor(QPalette::Base, colour < 0 ? QApplication::palette().color(QPalette::Base) : ColourOf(colour, w));
  // Window follows Base, so the widget shows the same colour whichever of the two roles it paints
  // with.
  p.setColor(QPalette::Window, p.color(QPalette::Base));
  w->setPalette(p);
  // The raw ColourValue is kept, not the converted colour, so a reader of the property gets back
  // exactly the value passed, negative system colours included.
  w->setProperty("colourValue", colour);
}

// Creates an output name box with at most 50 characters, the given tip and the window background;
// callers put it into a grid or give it a geometry.
QLineEdit* NameBox(QWidget* parent, const QString& name, const QString& tip) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setMaxLength(50);
  e->setToolTip(tip);
  Paint(e, kColourWindowBackground);
  return e;
}

// A read-only marker box that reports mouse presses.
class MarkerBox : public QLineEdit {
 public:
  // The press goes only to pressed and skips QLineEdit's own press handling, so a click places no
  // cursor and starts no selection; with pressed unset, a press does nothing.
  explicit MarkerBox(QWidget* parent = nullptr) : QLineEdit(parent) { MakePressBox(this); }
  std::function<void(Qt::MouseButton, Qt::KeyboardModifiers)> pressed;

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    if (pressed) pressed(e->button(), e->modifiers());
  }
};

// A read-only time field that opens the time entry on a press.
class TimeField : public QLineEdit {
 public:
  // Works like MarkerBox, but only the button reaches pressed; openTimeEntry needs nothing more to
  // refuse the right button.
  explicit TimeField(QWidget* parent = nullptr) : QLineEdit(parent) { MakePressBox(this); }
  std::function<void(Qt::MouseButton)> pressed;

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    if (pressed) pressed(e->button());
  }
};

// A "Kopieren" button: the press copies, the release over another copy button of the same view drops.
class CopyButton : public QPushButton {
 public:
  using QPushButton::QPushButton;
  std::function<void()> pressed;
  std::function<void(QWidget*)> released;

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    // The base handler runs first, so the button looks pressed before pressed() records the drag
    // source.
    QPushButton::mousePressEvent(e);
    if (pressed) pressed();
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    QPushButton::mouseReleaseEvent(e);
    // widgetAt gives the widget under the pointer at release, which the released handlers compare
    // with their copy buttons. Over no widget of the application it is null, and no button
    // matches.
    if (released) released(QApplication::widgetAt(e->globalPosition().toPoint()));
  }
};

// The tab strip of the three actuator kinds: tabs of one width, 2040 twips apart, so that each restart-state
// bar above the strip stands over its own tab.
class KindTabs : public QTabBar {
 public:
  // Tabs keep their hinted width instead of stretching across the strip, so the 2040-twip pitch
  // holds.
  explicit KindTabs(QWidget* parent) : QTabBar(parent) { setExpanding(false); }

 protected:
  QSize tabSizeHint(int index) const override {
    QSize s = QTabBar::tabSizeHint(index);
    // px turns the 2040-twip pitch into pixels; a caption wider than that keeps its natural width.
    s.setWidth(std::max(s.width(), px(2040)));
    return s;
  }
  // The minimum equals the hint, so the style cannot shrink or elide tabs below the pitch when the
  // strip gets narrow.
  QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }
};

// Refills c with the technologyList entries at the given codes, in the given order. Each item's
// text is its entry with the first two characters cut off, and the code is kept as item data,
// which the technology handlers read through currentData. An entry of two characters or fewer
// shows as an empty item. Example: codes {40, 41, 42} give three items whose data are 40, 41 and
// 42.
void FillCoded(QComboBox* c, const ActuatorsData& a, std::initializer_list<int> codes) {
  c->clear();
  for (int code : codes) {
    const std::string& entry = a.technologyList[static_cast<std::size_t>(code)];
    c->addItem(qs(entry.size() > 2 ? entry.substr(2) : std::string()), code);
  }
}

// Cuts the two leading characters of a coded entry. closeMotorEditor writes drive types as a
// two-digit code followed by the name, so the result is the name. Entries of up to two characters
// give an empty string.
std::string NamePart(const std::string& entry) { return entry.size() > 2 ? entry.substr(2) : std::string(); }

}  // namespace

// Every model access of this window goes through the context, so each call sees the model the rest
// of the program shares.
Model& Actmask_init::model() { return ctx_.model(); }

// Builds the widgets, resets the current module of each kind to 0, marks the project modified and
// shows the first tab. Then, by ctx_.handOver.dezAddressPreset, it either leaves all tabs usable,
// reports and ends, or fixes the window on one DEZ actuator.
Actmask_init::Actmask_init(AppContext& ctx, QWidget* parent) : Window(parent), ctx_(ctx) {
  setObjectName("Actmask_init");
  Model& m = model();
  // suppress_ stays 1 while the widgets are built, so no change handler writes into the model.
  // formReady_ 0 keeps tab changes and filter toggles from moving the focus until construction
  // ends.
  suppress_ = 1;
  formReady_ = 0;
  buildWindow();
  currentTabKind_ = 99;
  previousTabKind_ = 0;
  m.project.currentSwitchModule = 0;
  m.project.currentDimmerModule = 0;
  m.project.currentDezAddress = 0;
  // The project counts as modified as soon as this window opens, whether or not anything gets
  // edited.
  m.project.modified = 1;
  setWindowTitle(kCaption);
  suppress_ = 0;
  // 99 is no tab kind. The first tab, kind 1, is never refused by tabChanged, so nothing needs to
  // fall back to this value.
  previousTabKind_ = 99;
  // The first tab became current when it was added, before currentChanged was connected, so
  // setting index 0 emits nothing; tabChanged is called directly to show kind 1.
  tabs_->setCurrentIndex(0);
  tabChanged();
  // The list starts unfiltered each time the window opens, whatever the checkbox held before.
  filter_->setChecked(false);
  // From here on a user's choice in the dimmer technology list may show the hint frame frame6_.
  suppressTechnologyHint_ = 0;
  fillModuleList();
  refreshModuleView();

  // An empty preset ends the window at once, and "9999" leaves all three tabs usable. Any other
  // text must be a DEZ address from 0 to 255 that the DEZ list shows.
  const std::string preset = ctx_.handOver.dezAddressPreset;
  // closeItself reports the text, puts back the picture page saved before the window opened and
  // clears loaded_. The constructor returns right after it, so formReady_ stays 0.
  auto closeItself = [&](const char* text) {
    ctx_.services().ui.message(ansi(text), MsgButtons::Ok, MsgIcon::Information, "Info");
    m.project.picturePage = m.project.savedPicturePage;
    loaded_ = false;
  };
  if (preset.empty()) {
    closeItself("Es ist noch keine Adresse ausgewählt");
    return;
  }
  if (preset != "9999") {
    tabs_->setCurrentIndex(1);  // runs the tab change for kind 3
    // With the filter off and fixed and every DEZ copy button disabled (the clipboard button among
    // them), only the rows of this one actuator can change.
    filter_->setChecked(false);
    filter_->setEnabled(false);
    for (QPushButton* b : command13_) b->setEnabled(false);
    // ParseWholeNumber gives no value for text that is not a whole number within its bounds of 0
    // and 255. The list shows DEZ numbers with three digits, so "7" is looked up as "007".
    const auto address = ParseWholeNumber(preset, 0, 255);
    QTreeWidgetItem* entry = address ? findEntry(qs(PadThreeDigits(static_cast<int>(*address)))) : nullptr;
    if (!entry) {
      closeItself("Kein Eintrag unter dieser Adresse gefunden");
      return;
    }
    list_->scrollToItem(entry);
    list_->setCurrentItem(entry);
    // The current DEZ address is set only after the entry is found, so a failed lookup leaves it
    // as the tab change set it.
    m.project.currentDezAddress = static_cast<std::int16_t>(*address);
    showDezActuator();
    // Tabs and list stay disabled for the rest of the window's life: closeMotorEditor enables them
    // again only when the preset is "9999".
    tabs_->setEnabled(false);
    list_->setEnabled(false);
  }
  // Only from now on do filter toggles and tab changes give the focus to the list.
  formReady_ = 1;
}

// Creates every widget at fixed twip positions turned into pixels by px, then builds the views and
// overlays. The views share one rectangle; tabChanged and the show methods decide which one is
// visible.
void Actmask_init::buildWindow() {
  Model& m = model();
  resize(px(19890), px(10170));
  tabs_ = new KindTabs(this);
  tabs_->setObjectName("TabStrip1");
  tabs_->setGeometry(px(120), px(360), px(8415), px(500));
  // Each tab carries its kind as tab data: 1 REG switch, 3 DEZ, 2 REG dimmer, in that strip order.
  // Tabs are found by this data, never by their index.
  const std::pair<const char*, int> tabSpecs[] = {{"Schaltaktoren REG", 1}, {"Schaltaktoren DEZ", 3}, {"Dimmaktoren REG", 2}};
  for (const auto& [caption, tag] : tabSpecs) tabs_->setTabData(tabs_->addTab(QString::fromUtf8(caption)), tag);
  // Connected only after the tabs exist, so adding them runs no tab change.
  connect(tabs_, &QTabBar::currentChanged, this, [this] { tabChanged(); });
  // Indexed by kind: kind 1 at 150, kind 3 at 2190 and kind 2 at 4230 twips. These are 2040 apart
  // like the tabs and follow the strip order switch, DEZ, dimmer; index 0 is unused.
  const int barLeft[4] = {0, 150, 4230, 2190};  // by tab kind
  for (int k = 1; k <= 3; ++k) {
    auto* bar = new QLabel(this);
    bar->setObjectName(IndexedName("Label10", k));
    // Each bar is 1980 twips wide and 9 pixels high, just above the strip; showRestartMarkers
    // fills its colour.
    bar->setGeometry(px(barLeft[k]), px(240), px(1980), 9);
    bar->setAutoFillBackground(true);
    // bars_ is indexed by kind 1 to 3; element 0 is not set here, and the marker loop never reads
    // it.
    bars_[static_cast<std::size_t>(k)] = bar;
  }

  frame5_ = new QGroupBox(this);
  frame5_->setObjectName("Frame5");
  frame5_->setGeometry(px(120), px(960), px(6255), px(8055));
  auto* f5 = new QVBoxLayout(frame5_);
  // The list is 105 twips narrower than its frame, so that its three columns fit beside the scroll bar.
  f5->setContentsMargins(3, 6, 3, 6);
  // When checked, the list keeps only modules whose entry state is 1, plus active switch modules
  // (see fillModuleList).
  filter_ = new QCheckBox(QStringLiteral("Nur Baugruppen mit «Ein» und «Wie vorher» anzeigen"), frame5_);
  filter_->setObjectName("Check_verkn");
  list_ = new QTreeWidget(frame5_);
  list_->setObjectName("ListView1");
  list_->setRootIsDecorated(false);
  list_->setColumnCount(3);
  f5->addWidget(filter_);
  f5->addWidget(list_);
  // The motor editor hides the filter; the list stays where it is.
  KeepRoomWhenHidden({filter_});
  connect(filter_, &QCheckBox::toggled, this, [this] {
    // fillModuleList unchecks the filter under suppress_ when the kind is inactive; that toggle
    // must not rebuild the list while it is being built.
    if (suppress_ == 1) return;
    fillModuleList();
    refreshModuleView();
    if (formReady_ == 1) focusList();
  });
  // The first column holds the padded module number, as PadTwoDigits or PadThreeDigits write it;
  // clickListEntry turns it back into a number.
  connect(list_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { clickListEntry(item->text(0)); });
  OnKeyboardPick(list_, [this](const QModelIndex& entry) {
    // The list has only top-level entries, so the picked index's row is enough to find the item.
    if (QTreeWidgetItem* item = list_->topLevelItem(entry.row())) clickListEntry(item->text(0));
  });
  connect(list_->header(), &QHeaderView::sectionClicked, this, [this](int column) {
    // sortItems sorts once by the clicked column. Automatic sorting stays off, so fillModuleList's
    // inserts keep their candidate order until the next header click.
    list_->setSortingEnabled(false);
    list_->sortItems(column, Qt::AscendingOrder);
    const Model& mm = model();
    const auto kind = static_cast<ActuatorTabKind>(currentTabKind_);
    const int n = kind == ActuatorTabKind::RegSwitch   ? mm.project.currentSwitchModule
                  : kind == ActuatorTabKind::RegDimmer ? mm.project.currentDimmerModule
                                                       : mm.project.currentDezAddress;
    // After sorting, the current module of the shown kind is found again and scrolled into view,
    // so the selection does not vanish from sight.
    if (QTreeWidgetItem* e = findEntry(qs(ModuleNumberText(kind, n)))) list_->scrollToItem(e);
  });

  auto* label6 = new QLabel(QStringLiteral("Standort, Funktion usw."), this);
  label6->setObjectName("Label6");
  label6->move(px(6480), px(1080));
  auto* label7 = new QLabel(QStringLiteral("Technologie"), this);
  label7->setObjectName("Label7");
  label7->move(px(13440), px(1080));
  // The three site boxes share one rectangle; each show method makes only its own kind's box
  // visible.
  auto site = [this](const char* name) {
    auto* e = new QLineEdit(this);
    e->setObjectName(name);
    e->setGeometry(px(6480), px(1320), px(6735), 22);
    e->hide();
    return e;
  };
  text22_ = site("Text22");
  text12_ = site("Text12");
  text37_ = site("Text37");
  // The DEZ site box is read-only and grey; only showDezActuator sets its text, from the model.
  text37_->setReadOnly(true);
  Paint(text37_, kColourLightGrey);
  // The three technology lists share one rectangle, like the site boxes.
  auto tech = [this](const char* name) {
    auto* c = new QComboBox(this);
    c->setObjectName(name);
    c->setGeometry(px(13440), px(1320), px(3375), 22);
    c->hide();
    return c;
  };
  combo5_ = tech("Combo5");
  combo12_ = tech("Combo12");
  combo2_ = tech("Combo2");
  // The item order follows the code lists given, while the handlers read the code from the item
  // data, so reordering the lists here changes no stored value.
  FillCoded(combo5_, m.actuators, {0, 7, 1, 5, 2, 6, 3, 4});
  FillCoded(combo12_, m.actuators, {40, 41, 42});
  // Set before combo2_ is filled and kept until the constructor clears it, so nothing during
  // construction shows the technology hint.
  suppressTechnologyHint_ = 1;
  FillCoded(combo2_, m.actuators, {20, 21, 22, 23, 24, 25, 26});
  // A site edit is written to the record of the current module and copied into the Standort column
  // of that module's list entry, which is found by its two-digit number.
  connect(text22_, &QLineEdit::textChanged, this, [this] {
    // While a show method sets the text under suppress_, nothing is written back.
    if (suppress_ == 1) return;
    const int mod = model().project.currentSwitchModule;
    model().actuators.switchModuleSite[static_cast<std::size_t>(mod)] = fromQs(text22_->text());
    setEntryColumn(qs(PadTwoDigits(mod)), 1, text22_->text());
  });
  connect(text12_, &QLineEdit::textChanged, this, [this] {
    if (suppress_ == 1) return;
    const int mod = model().project.currentDimmerModule;
    model().actuators.dimmerModuleSite[static_cast<std::size_t>(mod)] = fromQs(text12_->text());
    setEntryColumn(qs(PadTwoDigits(mod)), 1, text12_->text());
  });
  // activated fires only for a choice made by the user, not for the setCurrentIndex calls of the
  // show methods.
  connect(combo5_, &QComboBox::activated, this, [this] { switchTechnologyChosen(); });
  connect(combo2_, &QComboBox::activated, this, [this] { dimmerTechnologyChosen(); });
  // The focus on a module's site or technology, on the tabs or on the list leaves no output name marked (the
  // tabs keep the mark of a decentral output).
  auto noSwitchName = [this] {
    // Index 8 lies past the last switch row and past the last motor row, so both views lose their
    // yellow mark and none gets a new one.
    highlight(OutputRowKind::RegSwitch, 8);
    highlight(OutputRowKind::RegMotor, 8);
  };
  OnFocus(text22_, noSwitchName);
  OnFocus(combo5_, noSwitchName);
  // Index 4 lies past the last dimmer channel, so no dimmer name stays marked.
  OnFocus(text12_, [this] { highlight(OutputRowKind::RegDimmer, 4); });
  OnFocus(combo2_, [this] { highlight(OutputRowKind::RegDimmer, 4); });
  OnFocus(tabs_, [this] {
    highlight(OutputRowKind::RegSwitch, 8);
    highlight(OutputRowKind::RegMotor, 8);
    highlight(OutputRowKind::RegDimmer, 4);
  });
  // clearHighlights also clears the DEZ mark, which the tabs' focus keeps.
  OnFocus(list_, [this] { clearHighlights(); });
  connect(combo12_, &QComboBox::activated, this, [this] { dezTechnologyChosen(); });

  buildSwitchViews();
  buildDimmerView();
  buildDezView();
  buildMotorEditor();
  // The frames that lie over each other stack, from the bottom: the views, the motor editor, the hint of the
  // dimmer technology, the time entry.
  for (QWidget* f : std::initializer_list<QWidget*>{frame1_, frame10_, frame3_, frame11_, frame4_, frame6_, frame13_})
    f->raise();

  label4_ = new QLabel(this);
  label4_->setObjectName("Label4");
  label4_->setGeometry(px(120), px(9360), px(11055), 20);
  // label4_ is the red notice that refreshModuleView shows while the current switch module is the
  // one at msaSwitchAddress.
  label4_->setStyleSheet("color: red");
  label4_->hide();
  picture_ = new QPushButton(QStringLiteral("Ansicht der Baugruppe"), this);
  picture_->setObjectName("Command14");
  picture_->move(px(16440), px(9240));
  // The picture button works only when a window named "Fotos" is registered with the context.
  picture_->setEnabled(ctx_.hasWindow("Fotos"));
  connect(picture_, &QPushButton::clicked, this, [this] {
    Model& mm = model();
    // The picture of the manual clock selection belongs to the switch tab only.
    if (currentTabKind_ == 1 && mm.project.currentSwitchModule == mm.functions.msaSwitchAddress)
      mm.project.picturePage = 0;
    // Before this the show methods have set m.project.picturePage for the current module; only the
    // MSA case above overrides it.
    ctx_.openWindow("Fotos", this);
  });
  close_ = new QPushButton(QStringLiteral("Schliessen"), this);
  close_->setObjectName("Command5");
  close_->move(px(18600), px(9240));
  // accept ends the dialog through done, which puts back the saved picture page.
  connect(close_, &QPushButton::clicked, this, &QDialog::accept);
  // While the motor editor is open (it stores at its own "Schliessen") the close box does nothing.
  setCloseButton(close_);
  auto* frame8 = new QGroupBox(this);
  frame8->setObjectName("Frame8");
  frame8->setGeometry(px(16560), px(120), px(3210), px(900));
  auto* image12 = new QLabel(frame8);
  image12->setObjectName("Image12");
  // The schematic is drawn 4 pixels inside the frame on each side, at the same size as its label.
  image12->setPixmap(drawBusSchematic(QSize(px(3210) - 8, px(900) - 8)));
  image12->setGeometry(4, 4, px(3210) - 8, px(900) - 8);
  // connecting_ is the notice shown while a request to the master runs; showConnecting places it
  // next to the button that started it.
  connecting_ = MakeConnectingBox(this);
  connecting_->setObjectName("TextVerbind");
}

void Actmask_init::fillMarkerBox(QLineEdit* box, std::int32_t colour, const std::string& tag) {
  // Shows a marker: its colour as background, and its tag both as text and as tool tip, so a tag
  // too long for the box can still be read.
  Paint(box, colour);
  box->setText(qs(tag));
  box->setToolTip(qs(tag));
}

void Actmask_init::buildSwitchViews() {
  // makeMarker builds a read-only marker box whose press goes to markerPressed, with the view and
  // row fixed when the box is created.
  auto makeMarker = [this](QWidget* parent, const QString& name, OutputRowKind view, int k) {
    auto* box = new MarkerBox(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->pressed = [this, view, k](Qt::MouseButton b, Qt::KeyboardModifiers mods) { markerPressed(view, k, b, mods); };
    return box;
  };
  // makeDots builds a row's "..." button. It makes the row current before building the menu,
  // because buildMenu's actions capture model().project.currentChannel when they are created.
  auto makeDots = [this](QWidget* parent, const QString& name, OutputRowKind view, int k) {
    auto* b = new QPushButton(QStringLiteral("..."), parent);
    b->setObjectName(name);
    b->setFixedWidth(30);
    connect(b, &QPushButton::clicked, this, [this, view, k, b] {
      model().project.currentChannel = static_cast<std::int16_t>(k);
      highlight(view, k);
      PopUpFor(buildMenu(view), b);
    });
    return b;
  };

  frame1_ = new QGroupBox(this);
  frame1_->setObjectName("Frame1");
  frame1_->setGeometry(px(6480), px(1920), px(13215), px(7095));
  auto* g1 = new QGridLayout(frame1_);
  // The same headings and tips serve the motor view frame10_ below.
  const char* heads[] = {"Ausgang", "Ausgangsbezeichnung", "Zustand bei Neustart"};
  const char* headTips[] = {"Adresse und Klemme", "Text: Bezeichnug des Ausgangs, z.B. 'Küchenlicht Decke'",
                            "Zustand des Ausgangs nach einem Neustart des Masters; für Storen immer \"Ausschalten\" wählen!"};
  for (int i = 0; i < 3; ++i) {
    auto* h = new QLabel(QString::fromUtf8(heads[i]), frame1_);
    h->setToolTip(QString::fromUtf8(headTips[i]));
    g1->addWidget(h, 0, i);
  }
  // Eight rows, one per output of a REG switch module. The grid columns are 0 label, 1 name, 2
  // restart state, 3 marker, 4 "..." button, 5 the quick buttons.
  for (int k = 0; k < 8; ++k) {
    const auto i = static_cast<std::size_t>(k);
    label1_[i] = new QLabel(frame1_);
    label1_[i]->setObjectName(IndexedName("Label1", k));
    text1_[i] = NameBox(frame1_, IndexedName("Text1", k), kSwitchTip);
    combo1_[i] = new QComboBox(frame1_);
    combo1_[i]->setObjectName(IndexedName("Combo1", k));
    text40_[i] = makeMarker(frame1_, IndexedName("Text40", k), OutputRowKind::RegSwitch, k);
    g1->addWidget(label1_[i], k + 1, 0);
    g1->addWidget(text1_[i], k + 1, 1);
    g1->addWidget(combo1_[i], k + 1, 2);
    g1->addWidget(text40_[i], k + 1, 3);
    command40_[i] = makeDots(frame1_, IndexedName("Command40", k), OutputRowKind::RegSwitch, k);
    g1->addWidget(command40_[i], k + 1, 4);
    // The name goes to record module*8+k of the current module: module 3, row 5 is record 29.
    // There is no suppress_ check, so showRegSwitchModule filling the box writes the same text
    // back to the same record.
    connect(text1_[i], &QLineEdit::textChanged, this, [this, k] {
      model().actuators.switchOutputText[static_cast<std::size_t>(model().project.currentSwitchModule * 8 + k)] =
          fromQs(text1_[static_cast<std::size_t>(k)]->text());
    });
    auto focus = [this, k] {
      model().project.currentChannel = static_cast<std::int16_t>(k);
      highlight(OutputRowKind::RegSwitch, k);
    };
    OnFocus(text1_[i], focus);
    OnFocus(combo1_[i], focus);
    // The combo index is the restart state itself (0 off, 1 on, 2 as before), in the entry order
    // that showRegSwitchModule gives the list.
    connect(combo1_[i], QOverload<int>::of(&QComboBox::activated), this, [this, k](int index) {
      if (suppress_ == 1) return;
      model().actuators.switchRestartState[static_cast<std::size_t>(model().project.currentSwitchModule * 8 + k)] =
          static_cast<std::int16_t>(index);
      // The tab bars and the list's state colours follow the change. focusList moves the focus to
      // the list, whose focus handler clears every mark, so the row is marked again last.
      showRestartMarkers();
      refreshModuleView();
      focusList();
      highlight(OutputRowKind::RegSwitch, k);
    });
  }
  // The ninth label spans the first three columns under the eight rows; the motor view hides it.
  label1_[8] = new QLabel(QStringLiteral("Bei Storen muss der Zustand \"Ausschalten\" gewählt werden."), frame1_);
  label1_[8]->setObjectName("Label1_8");
  g1->addWidget(label1_[8], 9, 0, 1, 3);
  auto* quick = new QLabel(QStringLiteral("Schnelles Bearbeiten"), frame1_);
  quick->setToolTip(QStringLiteral("Damit können rasch alle Ausgänge der Baugruppe geändert werden"));
  g1->addWidget(quick, 0, 5);
  command2_ = new QPushButton(QStringLiteral("Alle 8 Ausgänge ausschalten"), frame1_);
  command2_->setObjectName("Command2");
  command3_ = new QPushButton(QStringLiteral("Alle 8 Ausgänge einschalten"), frame1_);
  command3_->setObjectName("Command3");
  command4_ = new QPushButton(QStringLiteral("Alle 8 Ausgänge wie vorher"), frame1_);
  command4_->setObjectName("Command4");
  auto* info30 = new QPushButton(QStringLiteral("Info alle ..."), frame1_);
  info30->setObjectName("Command30");
  g1->addWidget(command2_, 1, 5);
  g1->addWidget(command3_, 2, 5);
  g1->addWidget(command4_, 3, 5);
  g1->addWidget(info30, 4, 5);
  // Quick buttons write one restart state to all eight outputs of the module: 0 off, 1 on, 2 as
  // before.
  connect(command2_, &QPushButton::clicked, this, [this] { setSwitchRestart(0); });
  connect(command3_, &QPushButton::clicked, this, [this] { setSwitchRestart(1); });
  connect(command4_, &QPushButton::clicked, this, [this] { setSwitchRestart(2); });
  connect(info30, &QPushButton::clicked, this, [this] { infoAll(OutputRowKind::RegSwitch); });
  // In every view the rows stand right under their headings; what room is left stays below them.
  g1->setRowStretch(10, 1);

  // The motor view lies in the same rectangle as the eight-row view; showRegSwitchModule shows one
  // of them by the module's technology code.
  frame10_ = new QGroupBox(this);
  frame10_->setObjectName("Frame10");
  frame10_->setGeometry(px(6480), px(1920), px(13215), px(7095));
  auto* g10 = new QGridLayout(frame10_);
  for (int i = 0; i < 3; ++i) {
    auto* h = new QLabel(QString::fromUtf8(heads[i]), frame10_);
    h->setToolTip(QString::fromUtf8(headTips[i]));
    g10->addWidget(h, 0, i);
  }
  auto* props = new QLabel(QStringLiteral("Eigenschaften"), frame10_);
  props->setToolTip(QStringLiteral("Details zu jedem Antrieb festlegen"));
  g10->addWidget(props, 0, 4);
  // Four motor rows. Row k of module m uses record m*8+k for name, restart state, marker and motor
  // parameters, while its label names outputs 2k and 2k+1; for module 3, row 1 this gives record
  // 25 and the label "o03-2/3".
  for (int k = 0; k < 4; ++k) {
    const auto i = static_cast<std::size_t>(k);
    label9_[i] = new QLabel(frame10_);
    label9_[i]->setObjectName(IndexedName("Label9", k));
    text6_[i] = NameBox(frame10_, IndexedName("Text6", k), kMotorTip);
    combo10_[i] = new QComboBox(frame10_);
    combo10_[i]->setObjectName(IndexedName("Combo10", k));
    text42_[i] = makeMarker(frame10_, IndexedName("Text42", k), OutputRowKind::RegMotor, k);
    // The Frame9 box holds the row's edit and copy buttons; showRegSwitchModule gives it the name
    // of the stored drive type as title.
    motorFrames_[i] = new QGroupBox(frame10_);
    motorFrames_[i]->setObjectName(IndexedName("Frame9", k));
    auto* fl = new QHBoxLayout(motorFrames_[i]);
    auto* edit = new QPushButton(QStringLiteral("Bearbeiten ..."), motorFrames_[i]);
    edit->setObjectName(IndexedName("Command20", k));
    auto* copy = new CopyButton(QStringLiteral("Kopieren"), motorFrames_[i]);
    copy->setObjectName(IndexedName("Command24", k));
    fl->addWidget(edit);
    fl->addWidget(copy);
    // command24_ slots 0 to 3 are the rows' copy buttons, and slot 4 is the clipboard button built
    // below.
    command24_[i] = copy;
    g10->addWidget(label9_[i], k + 1, 0);
    g10->addWidget(text6_[i], k + 1, 1);
    g10->addWidget(combo10_[i], k + 1, 2);
    g10->addWidget(text42_[i], k + 1, 3);
    g10->addWidget(motorFrames_[i], k + 1, 4);
    command25_[i] = makeDots(frame10_, IndexedName("Command25", k), OutputRowKind::RegMotor, k);
    g10->addWidget(command25_[i], k + 1, 5);
    connect(text6_[i], &QLineEdit::textChanged, this, [this, k] {
      model().actuators.switchOutputText[static_cast<std::size_t>(model().project.currentSwitchModule * 8 + k)] =
          fromQs(text6_[static_cast<std::size_t>(k)]->text());
    });
    connect(edit, &QPushButton::clicked, this, [this, k] { openMotorEditor(false, k); });
    OnFocus(edit, [this, k] { highlight(OutputRowKind::RegMotor, k); });
    auto motorFocus = [this, k] {
      model().project.currentChannel = static_cast<std::int16_t>(k);
      highlight(OutputRowKind::RegMotor, k);
    };
    OnFocus(text6_[i], motorFocus);
    OnFocus(combo10_[i], motorFocus);
    // Pressing copies row k's parameters. Releasing over any of the five copy buttons of this view
    // calls copyDrop with that button's slot; a release anywhere else does nothing.
    copy->pressed = [this, k] { copyPress(false, k); };
    copy->released = [this](QWidget* over) {
      for (int j = 0; j < 5; ++j)
        if (over == command24_[static_cast<std::size_t>(j)]) copyDrop(false, j);
    };
  }
  // The caption "Zwischenablage ist leer" marks an empty clipboard. copyPress refuses to drag from
  // a caption starting with "Zwischenablage", and copyDrop replaces the caption with the source
  // row's label and name.
  auto* clip = new CopyButton(QStringLiteral("Zwischenablage ist leer"), frame10_);
  clip->setObjectName("Command24_4");
  clip->setToolTip(QStringLiteral("Zwischenablage"));
  command24_[4] = clip;
  clip->pressed = [this] { copyPress(false, 4); };
  clip->released = [this](QWidget* over) {
    for (int j = 0; j < 5; ++j)
      if (over == command24_[static_cast<std::size_t>(j)]) copyDrop(false, j);
  };
  // The clipboard sits below the four motor frames, and "Info alle" below the marker column.
  g10->addWidget(clip, 5, 4);
  auto* info32 = new QPushButton(QStringLiteral("Info alle ..."), frame10_);
  info32->setObjectName("Command32");
  g10->addWidget(info32, 5, 3);
  connect(info32, &QPushButton::clicked, this, [this] { infoAll(OutputRowKind::RegMotor); });
  g10->setRowStretch(6, 1);
  // Both switch views start hidden; showRegSwitchModule shows the one that fits the module's
  // technology.
  frame1_->hide();
  frame10_->hide();
}

// Builds the dimmer view frame3_ with fixed pixel positions instead of a grid, so that its two
// tabbed panels line up with the channel rows. It also builds the technology hint frame6_.
void Actmask_init::buildDimmerView() {
  // The two panels lie over the channel rows' right part, at left 12600 and top 3000 of the window; each row of
  // a panel stands level with its channel's label and name, one row every kRowPitch pixels.
  constexpr int kPanelLeft = px(12600 - 6480), kPanelTop = px(3000 - 1920);
  // Both panels reach from their corner to 6 pixels short of the frame's right and bottom edges.
  constexpr int kPanelWidth = px(13215) - kPanelLeft - 6, kPanelHeight = px(7095) - kPanelTop - 6;
  constexpr int kHeadTop = 18, kRowPitch = 34;
  // The middle of channel c's row, in the panels and in the frame.
  auto rowMiddle = [](int c) { return kHeadTop + 35 + c * kRowPitch; };
  auto frameMiddle = [rowMiddle](int c) { return kPanelTop + rowMiddle(c); };
  // head puts a label at its top left corner and sizes it to its text.
  auto head = [](QWidget* parent, const char* name, const QString& text, const QString& tip, int x, int y) {
    auto* h = new QLabel(text, parent);
    h->setObjectName(name);
    h->setToolTip(tip);
    h->move(x, y);
    h->adjustSize();
    return h;
  };

  frame3_ = new QGroupBox(this);
  frame3_->setObjectName("Frame3");
  frame3_->setGeometry(px(6480), px(1920), px(13215), px(7095));
  // The frame's own headings stand level with the panel headings, at kPanelTop + kHeadTop in frame
  // coordinates.
  head(frame3_, "Text9", QStringLiteral("Ausgang"), QStringLiteral("Adresse und Klemme"), 12, kPanelTop + kHeadTop);
  head(frame3_, "Text8", QStringLiteral("Ausgangsbezeichnung"), kSwitchTip, 60, kPanelTop + kHeadTop);
  tabs2_ = new QTabBar(frame3_);
  tabs2_->setObjectName("TabStrip2");
  tabs2_->setExpanding(false);
  tabs2_->addTab(QStringLiteral("Helligkeit"));
  tabs2_->addTab(QStringLiteral("Erweiterte Eigenschaften"));
  // The panel tabs sit right on top of the panels, 26 pixels high.
  tabs2_->setGeometry(kPanelLeft, kPanelTop - 26, kPanelWidth, 26);
  frame7_ = new QGroupBox(frame3_);
  frame7_->setObjectName("Frame7");
  frame7_->setGeometry(kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight);
  frame2_ = new QGroupBox(QStringLiteral("Im Moment nur von DALI-Broadcast unterstützt (ab Firmware 4.31)"), frame3_);
  frame2_->setObjectName("Frame2");
  frame2_->setGeometry(kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight);
  head(frame7_, "Text11", QStringLiteral("Helligkeit bei Neustart in %"),
       QStringLiteral("Helligkeit nach einem Neustart des Masters"), 10, kHeadTop);
  // Settings columns: the left edge of each column's heading and first control.
  const int kMinX = 10, kMaxX = 75, kModeX = 140, kCurveX = 236, kSpeedX = 322, kStandardX = 385;
  const char* heads2[][3] = {{"Text13", "Limit unten", "Untere Grenze, tiefer kann nicht gedimmt werden"},
                             {"Text14", "Limit oben", "Obere Grenze, höher kann nicht gedimmt werden"},
                             {"Text15", "Betriebsart", "Je nach Technologie eine feinere Unterteilung"},
                             {"Text16", "Dimmkurve", "Dem Auge angepasste Dimmkurve wählen, je nach Leuchtmittel"},
                             {"Text17", "Dimmspeed",
                              "Geschwindigkeit der Helligkeitsänderung beim manuellen Dimmen über Tasten"},
                             {"Text18", "Standard", "Alle Werte zurücksetzen"}};
  const int headX[] = {kMinX, kMaxX, kModeX, kCurveX, kSpeedX, kStandardX};
  for (int i = 0; i < 6; ++i)
    head(frame2_, heads2[i][0], QString::fromUtf8(heads2[i][1]), QString::fromUtf8(heads2[i][2]), headX[i], kHeadTop);
  // A value box that only shows its value, with the arrows that change it on its right.
  auto valueBox = [](QWidget* parent, const QString& boxName, const QString& arrowsName, int lo, int hi, int x, int y,
                     QLineEdit*& box, UpDown*& arrows) {
    // The box is 34 pixels wide with its arrows one pixel to the right, 16 wide; both are handed
    // back through the reference arguments.
    box = place(new QLineEdit, parent, boxName, x, y, 34, 22);
    box->setReadOnly(true);
    arrows = place(new UpDown, parent, arrowsName, x + 35, y, 16, 22);
    arrows->setRange(lo, hi);
  };
  for (int c = 0; c < 4; ++c) {
    const auto i = static_cast<std::size_t>(c);
    // y centres a 22-pixel control on the channel's middle in frame coordinates, and py does the
    // same in panel coordinates: channel 1 gives py = 87 - 11 = 76.
    const int y = frameMiddle(c) - 11, py = rowMiddle(c) - 11;
    label2_[i] = place(new QLabel, frame3_, IndexedName("Label2", c), 12, y, 46, 22);
    dimNames_[i] = NameBox(frame3_, IndexedName("ausgangsbez_dimmer", c), kSwitchTip);
    dimNames_[i]->setGeometry(60, y, 170, 22);
    // The marker box fills the space from 236 to 8 pixels before the panels.
    text41_[i] = place(new MarkerBox, frame3_, IndexedName("Text41", c), 236, y, kPanelLeft - 8 - 236, 22);
    text41_[i]->setReadOnly(true);
    static_cast<MarkerBox*>(text41_[i])->pressed = [this, c](Qt::MouseButton b, Qt::KeyboardModifiers mods) {
      markerPressed(OutputRowKind::RegDimmer, c, b, mods);
    };
    // The name goes to record module*4+c of the current dimmer module: module 2, channel 3 is
    // record 11.
    connect(dimNames_[i], &QLineEdit::textChanged, this, [this, c] {
      model().actuators.dimmerOutputText[static_cast<std::size_t>(model().project.currentDimmerModule * 4 + c)] =
          fromQs(dimNames_[static_cast<std::size_t>(c)]->text());
    });
    auto focus = [this, c] {
      model().project.currentChannel = static_cast<std::int16_t>(c);
      highlight(OutputRowKind::RegDimmer, c);
    };
    OnFocus(dimNames_[i], focus);

    // The slider runs from 0 to 100; the quick buttons and the menu set 0 for off, 1 for as before
    // and 100 for on.
    slider1_[i] = place(new QSlider(Qt::Horizontal), frame7_, IndexedName("Slider1", c), 10, rowMiddle(c) - 13, 180, 26);
    slider1_[i]->setRange(0, 100);
    slider1_[i]->setSingleStep(1);
    slider1_[i]->setPageStep(5);
    slider1_[i]->setTickInterval(10);
    slider1_[i]->setTickPosition(QSlider::TicksBelow);
    slider1_[i]->setToolTip(QStringLiteral("Einstellung: Aus / Wunschhelligkeit bei Neustart"));
    // The level box is 615 twips wide, 1100 for "Wie vorher" (the slider rule sets the width).
    intens_[i] = place(new QLineEdit, frame7_, IndexedName("Intens", c), 196, py, px(615), 22);
    intens_[i]->setReadOnly(true);
    intens_[i]->setToolTip(QStringLiteral("Keine Eingabe möglich"));
    // The "..." button stands right of the widest level box, so it keeps its place while the box
    // width changes.
    auto* dots = place(new QPushButton(QStringLiteral("...")), frame7_, IndexedName("Command1", c),
                       196 + px(1100) + 6, py, 30, 22);
    dots->setToolTip(QStringLiteral("Schnelles Bearbeiten: Rückstellung auf  'Aus'"));
    command1_[i] = dots;
    OnFocus(slider1_[i], focus);
    // valueChanged also fires for setValue; under suppress_ the show methods fill the slider
    // without running the rule.
    connect(slider1_[i], &QSlider::valueChanged, this, [this, c] {
      if (suppress_ == 1) return;
      dimmerSliderRule(c);
    });
    connect(dots, &QPushButton::clicked, this, [this, c, dots] {
      model().project.currentChannel = static_cast<std::int16_t>(c);
      highlight(OutputRowKind::RegDimmer, c);
      PopUpFor(buildMenu(OutputRowKind::RegDimmer), dots);
    });

    // Ranges: lower limit 2 to 80, upper limit 20 to 100, manual speed 1 to 15.
    valueBox(frame2_, IndexedName("TextBox_minWert", c), IndexedName("UpDown_minWert", c), 2, 80, kMinX, py,
             minText_[i], minUp_[i]);
    valueBox(frame2_, IndexedName("TextBox_maxWert", c), IndexedName("UpDown_maxWert", c), 20, 100, kMaxX, py,
             maxText_[i], maxUp_[i]);
    valueBox(frame2_, IndexedName("TextBox_dimSpeed", c), IndexedName("UpDown_dimSpeed", c), 1, 15, kSpeedX, py,
             speedText_[i], speedUp_[i]);
    combo3_[i] = place(new QComboBox, frame2_, IndexedName("Combo3", c), kModeX, py, 90, 22);
    combo4_[i] = place(new QComboBox, frame2_, IndexedName("Combo4", c), kCurveX, py, 80, 22);
    auto* standard = place(new QPushButton(QStringLiteral("S")), frame2_, IndexedName("Command10", c), kStandardX, py, 40, 22);
    standard->setToolTip(QStringLiteral("Alle Werte zurücksetzen"));
    OnFocus(combo3_[i], focus);
    OnFocus(combo4_[i], focus);
    // channel() reads the current dimmer module when called, so each handler writes to the module
    // on show, not to the one current when it was connected.
    auto channel = [this, c] { return model().project.currentDimmerModule * 4 + c; };
    // The operating mode is stored as the list index; the curve is stored as decimal text.
    connect(combo3_[i], QOverload<int>::of(&QComboBox::activated), this, [this, channel](int index) {
      model().actuators.dimmerOperatingMode[static_cast<std::size_t>(channel())] = static_cast<std::int16_t>(index);
    });
    connect(combo4_[i], QOverload<int>::of(&QComboBox::activated), this, [this, channel](int index) {
      model().actuators.dimmerCurveSetting[static_cast<std::size_t>(channel())] = Dec(index);
    });
    connect(minUp_[i], &UpDown::valueChanged, this, [this, c, channel, focus](int v) {
      if (suppress_ == 1) return;
      focus();
      const auto i2 = static_cast<std::size_t>(c);
      // When SettleLowerLimit gives another value, the arrows are set to it and this call stores
      // nothing.
      const int settled = SettleLowerLimit(v, maxUp_[i2]->value());
      if (settled != v) {
        minUp_[i2]->setValue(settled);
        return;
      }
      minText_[i2]->setText(QString::number(v));
      StoreLowerLimit(model(), channel(), v);
      // dimmerSliderRule renders the channel's level again from the model as just changed.
      dimmerSliderRule(c);
    });
    connect(maxUp_[i], &UpDown::valueChanged, this, [this, c, channel, focus](int v) {
      if (suppress_ == 1) return;
      focus();
      const auto i2 = static_cast<std::size_t>(c);
      // Same as for the lower limit, with the lower limit as the bound.
      const int settled = SettleUpperLimit(v, minUp_[i2]->value());
      if (settled != v) {
        maxUp_[i2]->setValue(settled);
        return;
      }
      maxText_[i2]->setText(QString::number(v));
      StoreUpperLimit(model(), channel(), v);
      dimmerSliderRule(c);
    });
    connect(speedUp_[i], &UpDown::valueChanged, this, [this, c, channel, focus](int v) {
      if (suppress_ == 1) return;
      focus();
      speedText_[static_cast<std::size_t>(c)]->setText(QString::number(v));
      StoreManualSpeed(model(), channel(), v);
    });
    // DimmerStandardValues resets the channel's record; showRegDimmerModule then loads all four
    // channels into the controls again.
    connect(standard, &QPushButton::clicked, this, [this, c, channel, focus] {
      focus();
      DimmerStandardValues(model(), channel());
      showRegDimmerModule();
    });
  }
  // The quick column starts 14 pixels right of the "..." buttons.
  const int kQuickX = 196 + px(1100) + 6 + 30 + 14;
  head(frame7_, "Text2", QStringLiteral("Schnelles Bearbeiten"),
       QStringLiteral("Damit können rasch alle Ausgänge der Baugruppe geändert werden"), kQuickX, kHeadTop);
  // The value each quick button gives all four sliders: 0 off, 100 on, 1 as before.
  const std::pair<const char*, int> quick[] = {{"Ausschalten", 0}, {"Einschalten", 100}, {"Zustand wie vorher", 1}};
  int row = 0;
  for (const auto& [caption, v] : quick) {
    // The result of IndexedName has any underscore removed before it becomes the button's object
    // name.
    auto* b = place(new QPushButton(QString::fromUtf8(caption)), frame7_, IndexedName("Command", 7 + row).replace("_", ""),
                    kQuickX, rowMiddle(row) - 12, kPanelWidth - 12 - kQuickX, 24);
    ++row;
    const int value = v;
    connect(b, &QPushButton::clicked, this, [this, value] { dimmerQuick(value); });
  }
  // frameMiddle(4) is where a fifth channel row would be, so "Info alle" sits just below channel 3
  // in the marker column.
  auto* info33 = place(new QPushButton(QStringLiteral("Info alle ...")), frame3_, "Command33", 236, frameMiddle(4) - 12,
                       kPanelLeft - 8 - 236, 24);
  connect(info33, &QPushButton::clicked, this, [this] { infoAll(OutputRowKind::RegDimmer); });
  frame2_->hide();
  // Tab 1 shows the advanced settings panel frame2_; any other tab shows the brightness panel
  // frame7_.
  connect(tabs2_, &QTabBar::currentChanged, this, [this](int index) {
    frame2_->setVisible(index == 1);
    frame7_->setVisible(index != 1);
  });
  // frame3_ stays hidden until tabChanged or refreshModuleView shows it for a dimmer module.
  frame3_->hide();

  frame6_ = new QGroupBox(this);
  frame6_->setObjectName("Frame6");
  frame6_->setGeometry(px(5040), px(1320), px(8000), px(2500));
  auto* g6 = new QVBoxLayout(frame6_);
  auto* attention = new QLabel(QStringLiteral("Achtung!"), frame6_);
  attention->setObjectName("Label10_0");
  auto* hint = new QPlainTextEdit(frame6_);
  hint->setObjectName("Text19");
  hint->setReadOnly(true);
  hint->setPlainText(QStringLiteral("Beim Ändern der Technologie wird in den \"Erweiterten Eigenschaften\" die "
                                    "Betriebsart\n\nzurückgesetzt. Deshalb bitte unbedingt überprüfen."));
  auto* next = new QPushButton(QStringLiteral("Weiter ..."), frame6_);
  next->setObjectName("Command12");
  check2_ = new QCheckBox(QStringLiteral("Diese Meldung nicht mehr anzeigen"), frame6_);
  check2_->setObjectName("Check2");
  g6->addWidget(attention);
  g6->addWidget(hint);
  g6->addWidget(next);
  g6->addWidget(check2_);
  // "Weiter" only hides the hint; the technology change has already been made by then.
  connect(next, &QPushButton::clicked, frame6_, &QWidget::hide);
  // Only ticking is stored; unticking afterwards does not clear technologyHintHidden.
  connect(check2_, &QCheckBox::toggled, this, [this](bool on) {
    if (on) model().project.technologyHintHidden = 1;
  });
  frame6_->hide();
}

// Builds the DEZ view frame11_ with two output rows per actuator, and the read-only box text38_
// that ShowListBox fills during a technology change.
void Actmask_init::buildDezView() {
  frame11_ = new QGroupBox(this);
  frame11_->setObjectName("Frame11");
  frame11_->setGeometry(px(6480), px(1920), px(13215), px(7095));
  auto* g = new QGridLayout(frame11_);
  const char* heads[][2] = {{"Ausgang", "Adresse und Klemme"},
                            {"Ausgangsbezeichnung", "Text: Bezeichnug des Ausgangs, z.B. 'Küchenlicht Decke'"},
                            {"Zustand bei Neustart", "Zustand des Ausgangs nach einem Neustart des Masters; für Storen "
                                                     "immer \"Ausschalten\" wählen!"},
                            {"Eigenschaften", "Details zu jedem Antrieb festlegen"}};
  for (int i = 0; i < 4; ++i) {
    auto* h = new QLabel(QString::fromUtf8(heads[i][0]), frame11_);
    h->setToolTip(QString::fromUtf8(heads[i][1]));
    // The fourth heading goes to column 5, over the motor frames; column 4 holds the relay
    // checkbox and has no heading.
    g->addWidget(h, 0, i == 3 ? 5 : i);
  }
  for (int k = 0; k < 2; ++k) {
    const auto i = static_cast<std::size_t>(k);
    label3_[i] = new QLabel(frame11_);
    label3_[i]->setObjectName(IndexedName("Label3", k));
    text36_[i] = NameBox(frame11_, IndexedName("Text36", k), kMotorTip);
    combo11_[i] = new QComboBox(frame11_);
    combo11_[i]->setObjectName(IndexedName("Combo11", k));
    auto* marker = new MarkerBox(frame11_);
    marker->setObjectName(IndexedName("Text43", k));
    marker->setReadOnly(true);
    marker->pressed = [this, k](Qt::MouseButton b, Qt::KeyboardModifiers mods) {
      markerPressed(OutputRowKind::Dez, k, b, mods);
    };
    text43_[i] = marker;
    // A switch output shows the relay checkbox and a motor output shows the Frame12 box;
    // showDezActuator decides which, row by row.
    check1_[i] = new QCheckBox(QStringLiteral("Relais-Stromabsenkung"), frame11_);
    check1_[i]->setObjectName(IndexedName("Check1", k));
    frame12_[i] = new QGroupBox(frame11_);
    frame12_[i]->setObjectName(IndexedName("Frame12", k));
    auto* fl = new QHBoxLayout(frame12_[i]);
    auto* edit = new QPushButton(QStringLiteral("Bearbeiten ..."), frame12_[i]);
    edit->setObjectName(IndexedName("Command11", k));
    auto* copy = new CopyButton(QStringLiteral("Kopieren"), frame12_[i]);
    copy->setObjectName(IndexedName("Command13", k));
    command13_[i] = copy;
    fl->addWidget(edit);
    fl->addWidget(copy);
    auto* dots = new QPushButton(QStringLiteral("..."), frame11_);
    dots->setObjectName(IndexedName("Command26", k));
    command26_[i] = dots;
    g->addWidget(label3_[i], k + 1, 0);
    g->addWidget(text36_[i], k + 1, 1);
    g->addWidget(combo11_[i], k + 1, 2);
    g->addWidget(text43_[i], k + 1, 3);
    g->addWidget(check1_[i], k + 1, 4);
    g->addWidget(frame12_[i], k + 1, 5);
    g->addWidget(dots, k + 1, 6);
    // out is read when called, as record address*2+k: address 10, row 1 is record 21.
    const auto out = [this, k] { return static_cast<std::size_t>(model().project.currentDezAddress * 2 + k); };
    connect(text36_[i], &QLineEdit::textChanged, this, [this, k, out] {
      model().actuators.dezOutputText[out()] = fromQs(text36_[static_cast<std::size_t>(k)]->text());
    });
    auto focus = [this, k] {
      model().project.currentChannel = static_cast<std::int16_t>(k);
      highlight(OutputRowKind::Dez, k);
    };
    OnFocus(text36_[i], focus);
    OnFocus(combo11_[i], focus);
    // On a motor row the only entry is "Nichts machen" at index 0, so choosing it stores 0.
    connect(combo11_[i], QOverload<int>::of(&QComboBox::activated), this, [this, k, out](int index) {
      if (suppress_ == 1) return;
      model().actuators.dezRestartState[out()] = static_cast<std::int16_t>(index);
      showRestartMarkers();
      refreshModuleView();
      focusList();
      highlight(OutputRowKind::Dez, k);
    });
    // Stored as the text "1" or "0". toggled fires only on a real change, so when showDezActuator
    // sets the box from the model it writes the same value back.
    connect(check1_[i], &QCheckBox::toggled, this, [this, out](bool on) {
      model().actuators.dezRelayDriveEco[out()] = on ? "1" : "0";
    });
    connect(edit, &QPushButton::clicked, this, [this, k] { openMotorEditor(true, k); });
    copy->pressed = [this, k] { copyPress(true, k); };
    // Three slots: the two rows' copy buttons and the clipboard button at 2.
    copy->released = [this](QWidget* over) {
      for (int j = 0; j < 3; ++j)
        if (over == command13_[static_cast<std::size_t>(j)]) copyDrop(true, j);
    };
    connect(dots, &QPushButton::clicked, this, [this, k, dots] {
      model().project.currentChannel = static_cast<std::int16_t>(k);
      highlight(OutputRowKind::Dez, k);
      PopUpFor(buildMenu(OutputRowKind::Dez), dots);
    });
  }
  // showDezActuator shows the clipboard button only for technology codes 41 and 42.
  auto* clip = new CopyButton(QStringLiteral("Zwischenablage ist leer"), frame11_);
  clip->setObjectName("Command13_2");
  clip->setToolTip(QStringLiteral("Zwischenablage"));
  command13_[2] = clip;
  clip->pressed = [this] { copyPress(true, 2); };
  clip->released = [this](QWidget* over) {
    for (int j = 0; j < 3; ++j)
      if (over == command13_[static_cast<std::size_t>(j)]) copyDrop(true, j);
  };
  g->addWidget(clip, 3, 5);
  auto* info31 = new QPushButton(QStringLiteral("Info alle ..."), frame11_);
  info31->setObjectName("Command31");
  g->addWidget(info31, 3, 3);
  connect(info31, &QPushButton::clicked, this, [this] { infoAll(OutputRowKind::Dez); });
  g->setRowStretch(4, 1);
  frame11_->hide();
  // text38_ belongs to the window, not to the view, and stays hidden until ShowListBox has text
  // for it.
  text38_ = new QPlainTextEdit(this);
  text38_->setObjectName("Text38");
  text38_->setReadOnly(true);
  text38_->setGeometry(px(120), px(120), px(9000), px(7000));
  text38_->hide();
}

// Builds the motor parameter editor frame4_, which lies over the switch and DEZ views, and the
// time entry frame13_ above it. openMotorEditor and openTimeEntry fill and show them.
void Actmask_init::buildMotorEditor() {
  Model& m = model();
  frame4_ = new QGroupBox(this);
  frame4_->setObjectName("Frame4");
  frame4_->setGeometry(px(6480), px(1920), px(13215), px(7095));
  // The editor's rows, top to bottom, below the frame's caption: one every kPitch pixels; the labels and check
  // boxes on the left, the fields and source lists in the column kFieldX, the rest to their right.
  constexpr int kTop = 28, kPitch = 28, kLabelX = 12, kFieldX = 170, kTimeWidth = 100, kSourceWidth = 300;
  constexpr int kRightX = kFieldX + kSourceWidth + 10, kLimitRowHeight = 40;
  // The right edge of the editor's layout lies 12 pixels inside the frame.
  const int right = frame4_->width() - 12;
  auto rowTop = [](int row) { return kTop + row * kPitch; };
  combo6_ = place(new QComboBox, frame4_, "Combo6", kFieldX, rowTop(0), 200, 22);
  // Each drive type's item data is its position in driveTypeList; loadMotorParameters finds the
  // stored drive type by matching its code against this data.
  for (std::size_t i = 0; i < m.actuators.driveTypeList.size(); ++i)
    combo6_->addItem(qs(NamePart(m.actuators.driveTypeList[i])), static_cast<int>(i));
  combo7_ = place(new QComboBox, frame4_, "Combo7", kRightX + 100, rowTop(0), 200, 22);
  combo7_->addItems({QStringLiteral("Kurz fährt, lang wippt"), QStringLiteral("[ Kurz wippt, lang fährt ]"),
                     QStringLiteral("Drücken = fahren")});
  place(new QLabel(QStringLiteral("Typ des Antriebs")), frame4_, "", kLabelX, rowTop(0), kFieldX - kLabelX - 4, 22);
  place(new QLabel(QStringLiteral("Tastenfunktion")), frame4_, "", kRightX, rowTop(0), 96, 22);
  const char* rows[] = {"Laufzeit gesamt [ms]", "Lamellenverstellzeit [ms]", "Anzahl Wippen [n]", "Wippzeit auf [ms]",
                        "Wippzeit ab [ms]", "Wipppause [ms]", "Umkehrpause [ms]", "Reaktionszeit Motor auf [ms]",
                        "Reaktionszeit Motor ab [ms]", "Tuchstraffung Markisen [ms]"};
  // Twelve time fields. 0 to 9 are the rows from "Laufzeit gesamt" to "Tuchstraffung Markisen" in
  // that order, which closeMotorEditor stores as t.field(1) to t.field(10). 10 and 11 hold the
  // times of the upper soft end and of the lower limit, placed further down.
  for (int i = 0; i < 12; ++i) {
    auto* f = new TimeField(frame4_);
    f->setObjectName(IndexedName("Text20", i));
    f->setReadOnly(true);
    text20_[static_cast<std::size_t>(i)] = f;
    f->pressed = [this, i](Qt::MouseButton b) { openTimeEntry(i, b); };
    if (i < 10) {
      auto* label = place(new QLabel(QString::fromUtf8(rows[i])), frame4_, "", kLabelX, rowTop(i + 1),
                          kFieldX - kLabelX - 4, 22);
      f->setGeometry(kFieldX, rowTop(i + 1), kTimeWidth, 22);
      // Field 9 and its label are built but hidden; its value is still loaded and stored.
      if (i == 9) {
        label->hide();
        f->hide();
      }
    }
  }
  // The arrows beside field 2 (Anzahl Wippen) run from 0 to 16 and write their number into the
  // field; openTimeEntry refuses field 2, so the arrows are its only input.
  upDown1_ = place(new UpDown, frame4_, "UpDown1_2", kFieldX + kTimeWidth + 1, rowTop(3), 16, 22);
  upDown1_->setRange(0, 16);
  connect(upDown1_, &UpDown::valueChanged, this,
          [this](int v) { text20_[2]->setText(QString::number(v)); });
  const char* checks[] = {"Soft-Endposition oben", "Fahrwegbegrenzung", "Reinigungssperre", "Aussperrschutz", "Wettersperre"};
  const char* sources[] = {"Combo8", "Combo9", "Combo_Reinigung", "Combo_Aussperr", "Combo_Wetter"};
  // Five lock rows, in the order of the sources table in loadMotorParameters: upper soft end,
  // travel limit, cleaning lock, lock-out protection, weather lock.
  for (int r = 0; r < 5; ++r) {
    const auto i = static_cast<std::size_t>(r);
    check3_[i] = new QCheckBox(QString::fromUtf8(checks[r]), frame4_);
    check3_[i]->setObjectName(IndexedName("Check3", r));
    sourceCombos_[i] = new QComboBox(frame4_);
    sourceCombos_[i]->setObjectName(sources[r]);
    MakeTypedList(sourceCombos_[i]);  // a typed text selects no entry and never becomes one
    // When the user types over a selected entry, the selection is dropped but the typed text and
    // the cursor stay. With signals blocked, the index change reaches no handler.
    connect(sourceCombos_[i]->lineEdit(), &QLineEdit::textEdited, this, [this, i](const QString& typed) {
      QComboBox* c = sourceCombos_[i];
      // With no entry selected the text is already free, and nothing needs doing.
      if (c->currentIndex() < 0) return;
      const int at = c->lineEdit()->cursorPosition();  // the user types on where the key put the cursor
      const QSignalBlocker block(c);
      c->setCurrentIndex(-1);
      c->setEditText(typed);
      c->lineEdit()->setCursorPosition(at);
    });
    // Each tick box only shows or hides its row's controls through showLockControls; the model
    // changes only when the editor closes.
    connect(check3_[i], &QCheckBox::toggled, this, [this] { showLockControls(); });
    // Choosing a source takes away the yellow fault mark that closeMotorEditor may have painted,
    // and enables the row's tick box.
    connect(sourceCombos_[i], QOverload<int>::of(&QComboBox::activated), this, [this, i] {
      Paint(sourceCombos_[i], kColourWindowBackground);
      check3_[i]->setEnabled(true);
    });
  }
  cleaningMode_ = new QComboBox(frame4_);
  cleaningMode_->setObjectName("Combo_ReinigungOption");
  weatherMode_ = new QComboBox(frame4_);
  weatherMode_->setObjectName("Combo_WetterOption");
  for (const char* t : kCleaningLockModes) cleaningMode_->addItem(QString::fromUtf8(t));
  for (const char* t : kWeatherLockModes) weatherMode_->addItem(QString::fromUtf8(t));
  connect(cleaningMode_, QOverload<int>::of(&QComboBox::activated), this,
          [this] { Paint(cleaningMode_, kColourWindowBackground); });
  connect(weatherMode_, QOverload<int>::of(&QComboBox::activated), this,
          [this] { Paint(weatherMode_, kColourWindowBackground); });
  // The lists are built once per opening (they do not follow later renames).
  lockEntries_ = BuildLockSourceEntries(m);
  // Every source list gets the same entries, each with its number as data; loadMotorParameters
  // finds a stored source by this number.
  for (QComboBox* c : sourceCombos_)
    for (const LockSourceEntry& e : lockEntries_) c->addItem(qs(e.text), e.number);
  // Two sliders: 0 for the upper soft end, 1 for the lower limit.
  for (int k = 0; k < 2; ++k) {
    const auto i = static_cast<std::size_t>(k);
    slider3_[i] = new QSlider(Qt::Horizontal, frame4_);
    slider3_[i]->setObjectName(IndexedName("Slider3", k));
    // The slider runs 0 to 100 and is stored as ten times its value: 37 becomes "370".
    slider3_[i]->setRange(0, 100);
    slider3_[i]->setPageStep(5);
    slider3_[i]->setTickInterval(10);
    slider3_[i]->setTickPosition(QSlider::TicksBelow);
    // text49_ is the two-line display that refreshSlider fills.
    text49_[i] = new QPlainTextEdit(frame4_);
    text49_[i]->setObjectName(IndexedName("Text49", k));
    text49_[i]->setReadOnly(true);
    text49_[i]->setToolTip(QStringLiteral("Keine Eingabe möglich"));
    text49_[i]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text49_[i]->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Every slider move renders the display, the time field and the position picture again.
    connect(slider3_[i], &QSlider::valueChanged, this, [this, k] { refreshSlider(k); });
    // The position picture: Shape5 (the travel), Shape1 and Shape2 in front, at one place.
    positionPicture_[i] = new QWidget(frame4_);
    positionPicture_[i]->setObjectName(IndexedName("PositionPicture", k));
    positionPicture_[i]->setFixedSize(px(165), px(500));
    const std::pair<const char*, QColor> shapes[] = {
        {"Shape5", QColor(255, 255, 255)}, {"Shape1", QColor(190, 215, 240)}, {"Shape2", QColor(80, 90, 110)}};
    for (std::size_t s = 0; s < 3; ++s) {
      auto* bar = new QFrame(positionPicture_[i]);
      bar->setObjectName(IndexedName(shapes[s].first, k));
      bar->setFrameShape(s == 0 ? QFrame::Box : QFrame::NoFrame);
      bar->setAutoFillBackground(true);
      QPalette pal = bar->palette();
      pal.setColor(QPalette::Window, shapes[s].second);
      bar->setPalette(pal);
      bar->setGeometry(0, 0, px(165), px(500));
      // shapes_[k] holds Shape5, Shape2 and Shape1 at 0, 1 and 2, the order of heights in
      // refreshSlider. Shape1 and Shape2 are created after Shape5, so they paint over it.
      shapes_[i][s == 0 ? 0 : s == 1 ? 2 : 1] = bar;
    }
    // The direction caption follows the pointer over the slider and goes when the slider loses the focus.
    slider3_[i]->setMouseTracking(true);
    OnEvent(slider3_[i], QEvent::MouseMove, [this, k](QEvent*) { showDirectionCaption(k); });
    OnEvent(slider3_[i], QEvent::FocusOut, [this](QEvent*) { text57_->hide(); });
  }
  // The caption belongs to the window, so it can stand above the slider outside the frame; it
  // never takes the focus.
  text57_ = new QPlainTextEdit(this);
  text57_->setObjectName("Text57");
  text57_->setReadOnly(true);
  text57_->setFocusPolicy(Qt::NoFocus);
  text57_->setLineWrapMode(QPlainTextEdit::NoWrap);
  text57_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  text57_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  text57_->resize(px(3000), px(480));
  text57_->hide();
  frame4_->setMouseTracking(true);
  OnEvent(frame4_, QEvent::MouseMove, [this](QEvent* e) {
    // A move over a slider reaches the frame too (the slider passes it on); only the frame outside them hides.
    QWidget* over = frame4_->childAt(static_cast<QMouseEvent*>(e)->position().toPoint());
    for (QSlider* s : slider3_)
      if (over == s) return;
    text57_->hide();
  });
  command17_ = new QPushButton(QStringLiteral("..."), frame4_);
  command17_->setObjectName("Command17");
  // The menu is built on each press and deletes itself when it closes.
  connect(command17_, &QPushButton::clicked, this, [this] {
    auto* menu = new QMenu(this);
    menu->setObjectName("mnucommand17");
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* send = menu->addAction(QStringLiteral("Schiebereglerposition senden"));
    send->setObjectName("mnuSendMotor");
    // false picks the motor branch of sendSliderPosition, which sends the lower-limit slider's
    // position.
    connect(send, &QAction::triggered, this, [this] { sendSliderPosition(false); });
    PopUpFor(menu, command17_);
  });
  // Rows: travel limit, cleaning lock, weather lock, lock-out protection; the upper soft end is not offered, its
  // controls lie hidden where the travel limit's are.
  const int limitTop = rowTop(10), limitMiddle = limitTop + kLimitRowHeight / 2;
  // The travel limit's time, like the time fields, and its two-line display: a percentage over a time.
  const int timeWidth = text20_[11]->fontMetrics().horizontalAdvance(QStringLiteral("100m00s.000")) + 12;
  // Two lines of the display's font plus 12 pixels of frame.
  const int displayHeight = 2 * text49_[1]->fontMetrics().lineSpacing() + 12;
  // Each limit row is laid out from the right edge leftwards: the "..." button, the time field,
  // the display, the picture. The slider takes what is left from kRightX.
  for (int k = 0; k < 2; ++k) {
    const auto i = static_cast<std::size_t>(k);
    // The soft end and the lower limit use the same rectangle; the soft end's controls are hidden
    // below, so only the lower limit shows.
    const LockRow row = k == 0 ? SoftEnd : LowerLimit;
    const int timeX = right - 30 - 6 - timeWidth, displayX = timeX - 6 - timeWidth, pictureX = displayX - 6 - px(165);
    text20_[10 + i]->setGeometry(timeX, limitMiddle - 11, timeWidth, 22);
    text49_[i]->setGeometry(displayX, limitMiddle - displayHeight / 2, timeWidth, displayHeight);
    positionPicture_[i]->move(pictureX, limitMiddle - px(500) / 2);
    slider3_[i]->setGeometry(kRightX, limitMiddle - 13, pictureX - 6 - kRightX, 26);
    check3_[row]->setGeometry(kLabelX, limitMiddle - 11, kFieldX - kLabelX - 4, 22);
    sourceCombos_[row]->setGeometry(kFieldX, limitMiddle - 11, kSourceWidth, 22);
  }
  command17_->setGeometry(right - 30, limitMiddle - 11, 30, 22);
  const int lockTop = limitTop + kLimitRowHeight + 6;
  // The three lock rows below the limit row; the lock-out protection has no mode list.
  const std::pair<LockRow, QComboBox*> locks[] = {
      {CleaningLock, cleaningMode_}, {WeatherLock, weatherMode_}, {Lockout, nullptr}};
  for (int n = 0; n < 3; ++n) {
    const int y = lockTop + n * kPitch;
    check3_[locks[n].first]->setGeometry(kLabelX, y, kFieldX - kLabelX - 4, 22);
    sourceCombos_[locks[n].first]->setGeometry(kFieldX, y, kSourceWidth, 22);
    if (locks[n].second != nullptr) locks[n].second->setGeometry(kRightX, y, right - kRightX, 22);
  }
  // The soft-end controls are hidden and carry the property notOffered; showLockControls never
  // shows them again.
  for (QWidget* w : std::initializer_list<QWidget*>{check3_[SoftEnd], sourceCombos_[SoftEnd], slider3_[0], text49_[0],
                                                    text20_[10], positionPicture_[0]})
    w->setVisible(false), w->setProperty("notOffered", true);
  // The buttons sit just below the last lock row.
  const int buttonTop = lockTop + 3 * kPitch + 4;
  auto* standard = place(new QPushButton(QStringLiteral("Standardwerte einsetzen")), frame4_, "Command19", kLabelX,
                         buttonTop, 180, 24);
  auto* close = place(new QPushButton(QStringLiteral("Schliessen")), frame4_, "Command18", kRightX, buttonTop, 120, 24);
  connect(close, &QPushButton::clicked, this, [this] { closeMotorEditor(); });
  // After the confirmation, the defaults are set for the edited record alone (the same number as
  // first and last) and loaded into the editor again.
  connect(standard, &QPushButton::clicked, this, [this] {
    if (ctx_.services().ui.message("Alle Parameter unwiderruflich auf Standardwerte " + ansi("zurücksetzen?"),
                                   MsgButtons::OkCancel, MsgIcon::Critical, "Achtung", 1) == MsgResult::Cancel)
      return;
    if (editorOnDez_) SetMotorG2DefaultsDEZ(model(), editedMotorNumber_, editedMotorNumber_);
    else SetMotorG2DefaultsREG(model(), editedMotorNumber_, editedMotorNumber_);
    loadMotorParameters();
  });
  // A drive change shows the tilt-time field only for drives that have one, greys it otherwise and
  // loads its stored text again. Both slider displays depend on the drive code, so they are
  // rendered again.
  connect(combo6_, QOverload<int>::of(&QComboBox::activated), this, [this] {
    if (suppress_ == 1) return;
    const bool tilt = DriveShowsTiltTime(selectedDriveCode());
    text20_[1]->setVisible(tilt);
    Paint(text20_[1], tilt ? kColourWindowBackground : kColourLightGrey);
    text20_[1]->setText(qs(MotorTable(model(), editorOnDez_).tiltTime[static_cast<std::size_t>(editedMotorNumber_)]));
    refreshSlider(0);
    refreshSlider(1);
  });
  // Unlike activated, currentIndexChanged also fires for setCurrentIndex, so this refusal of entry
  // 1 also catches a stored "1" in loadMotorParameters.
  connect(combo7_, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int index) {
    if (index != 1) return;
    ctx_.services().ui.message("Diese Tastenfunktion steht im Moment noch nicht zur " + ansi("Verfügung"),
                               MsgButtons::Ok, MsgIcon::Information, "Info");
    // Setting 0 runs this handler again, and it returns at once.
    combo7_->setCurrentIndex(0);
  });
  frame4_->hide();

  frame13_ = new QGroupBox(QStringLiteral("Zeiteingabe"), this);
  frame13_->setObjectName("Frame13");
  frame13_->resize(px(4000), px(1800));
  // Three columns of a caption over a value box with its arrows, and the three buttons below them.
  const int columnWidth = (frame13_->width() - 20) / 3;
  // Minutes 0 to 59, seconds 0 to 59, milliseconds 0 to 990 in steps of 10.
  const std::tuple<const char*, const char*, const char*, const char*, int, int> parts[] = {
      {"TextBox_Min", "UpDown_Min", "Minute", "Minuten wählen", 59, 1},
      {"TextBox_Sek", "UpDown_Sek", "Sekunde", "Sekunden wählen", 59, 1},
      {"TextBox_ms", "UpDown_ms", "1/1000", "1/10-Sekunden wählen", 990, 10}};
  int col = 0;
  for (const auto& [boxName, upName, label, tip, hi, step] : parts) {
    const int x = 10 + col * columnWidth;
    place(new QLabel(QString::fromUtf8(label)), frame13_, "", x, 22, columnWidth - 4, 16);
    auto* box = place(new QLineEdit, frame13_, boxName, x, 40, columnWidth - 22, 22);
    box->setReadOnly(true);
    box->setToolTip(QString::fromUtf8(tip));
    auto* up = place(new UpDown, frame13_, upName, x + columnWidth - 21, 40, 16, 22);
    up->setRange(0, hi);
    up->setSingleStep(step);
    // Each box only shows its arrows' value; timeEntryOk reads the arrows, not the boxes.
    connect(up, &UpDown::valueChanged, box, [box](int v) { box->setText(QString::number(v)); });
    ++col;
    if (col == 1) upMin_ = up, boxMin_ = box;
    else if (col == 2) upSek_ = up, boxSek_ = box;
    else upMs_ = up, boxMs_ = box;
  }
  auto button = [this, columnWidth](const char* caption, const char* name, int column) {
    return place(new QPushButton(QString::fromUtf8(caption)), frame13_, name, 10 + column * columnWidth, 76,
                 columnWidth - 4, 24);
  };
  auto* zero = button("Auf 0 setzen", "Command21", 0);
  auto* cancel = button("Abbrechen", "Command22", 1);
  auto* ok = button("OK", "Command23", 2);
  connect(zero, &QPushButton::clicked, this, [this] {
    upMin_->setValue(0);
    upSek_->setValue(0);
    upMs_->setValue(0);
  });
  // Cancel stores nothing; enabling the editor again repaints the yellow field with the normal
  // background.
  connect(cancel, &QPushButton::clicked, this, [this] {
    frame13_->hide();
    setMotorEditorEnabled(true);
  });
  connect(ok, &QPushButton::clicked, this, [this] { timeEntryOk(); });
  frame13_->hide();
}

// --- tabs and the module list ------------------------------------------------------------------------------

void Actmask_init::selectTabKind(ActuatorTabKind kind) {
  // Makes the tab whose data equals kind current; currentChanged then runs tabChanged, unless that
  // tab was already current.
  for (int i = 0; i < tabs_->count(); ++i)
    if (tabs_->tabData(i).toInt() == static_cast<int>(kind)) tabs_->setCurrentIndex(i);
}

// Switches the window to the kind of the current tab. It hides the switch, motor and DEZ views and
// the dimmer settings panel, shows the kind's view, builds the list again and clears every row
// mark.
void Actmask_init::tabChanged() {
  currentTabKind_ = tabs_->tabData(tabs_->currentIndex()).toInt();
  label4_->hide();
  for (QWidget* f : {static_cast<QWidget*>(frame1_), static_cast<QWidget*>(frame2_), static_cast<QWidget*>(frame10_),
                     static_cast<QWidget*>(frame11_)})
    f->hide();
  frame5_->show();
  switch (currentTabKind_) {
    case 1:
      // frame3_ and frame7_ are handled in each case, since the dimmer view must be visible for
      // kind 2 only.
      frame3_->hide();
      frame7_->hide();
      showRegSwitchModule();
      break;
    case 2:
      frame3_->show();
      frame7_->show();
      // frame2_ was hidden above and frame7_ is shown here, because setting tab 0 of tabs2_ emits
      // nothing when it is already current.
      tabs2_->setCurrentIndex(0);
      showRegDimmerModule();
      break;
    case 3:
      // With no DEZ slot at all, the DEZ tab is refused: the tab of the previous kind becomes
      // current, which runs tabChanged again through currentChanged. This call returns before it
      // sets previousTabKind_.
      if (!AnyDezActuatorSlot(model())) {
        ctx_.services().ui.message("Es sind keine Schaltaktoren DEZ (dezentral) vorhanden.", MsgButtons::Ok,
                                   MsgIcon::Information, "Information");
        for (int i = 0; i < tabs_->count(); ++i)
          if (tabs_->tabData(i).toInt() == previousTabKind_) tabs_->setCurrentIndex(i);
        return;
      }
      frame3_->hide();
      frame7_->hide();
      showDezActuator();
      break;
    default: break;
  }
  if (currentTabKind_ >= 1 && currentTabKind_ <= 3) {
    fillModuleList();
    refreshModuleView();
    // The focus moves only after construction and while the list is enabled.
    if (formReady_ == 1 && list_->isEnabled()) list_->setFocus();
  }
  // Remembered so that a refused DEZ tab can fall back to this kind.
  previousTabKind_ = currentTabKind_;
  clearHighlights();
}

// Rebuilds the module list for the current tab kind: title, headers and column widths, then one
// entry per candidate module, then the restart bars.
void Actmask_init::fillModuleList() {
  const Model& m = model();
  const auto kind = static_cast<ActuatorTabKind>(currentTabKind_);
  const char* captions[] = {"", "Schaltaktoren REG, Adressen: oxx", "Dimmeraktoren REG, Adressen: dxx",
                            "Schaltaktoren DEZ, Adressen: ixxx"};
  const char* heads[] = {"", "oxx", "dxx", "ixxx"};
  // Outside kinds 1 to 3 the list is left as it is.
  if (currentTabKind_ < 1 || currentTabKind_ > 3) return;
  list_->setSortingEnabled(false);
  frame5_->setTitle(QString::fromUtf8(captions[currentTabKind_]));
  list_->setHeaderLabels({QString::fromUtf8(heads[currentTabKind_]), QStringLiteral("Standort"), QStringLiteral("Technologie")});
  list_->setColumnWidth(0, px(500));
  list_->setColumnWidth(1, px(3000));
  list_->setColumnWidth(2, px(2300));
  list_->clear();
  const bool kindActive = TabKindActive(m, kind);
  std::vector<int> candidates;
  if (kind == ActuatorTabKind::Dez) {
    candidates = ListedDezAddresses(m);
  } else {
    // REG switch numbers run 0 to 63 and dimmer numbers 0 to 31; for DEZ only the addresses from
    // ListedDezAddresses are listed.
    for (int n = 0; n < (kind == ActuatorTabKind::RegSwitch ? 64 : 32); ++n) candidates.push_back(n);
  }
  // For an inactive kind the filter is unchecked under suppress_, so its toggle handler does not
  // rebuild this list; such a kind therefore always lists every candidate.
  if (!kindActive) {
    suppress_ = 1;
    filter_->setChecked(false);
    suppress_ = 0;
  }
  const ActuatorsData& a = m.actuators;
  for (int n : candidates) {
    const auto i = static_cast<std::size_t>(n);
    // A module counts as active when its entry state is 1, or for switch modules also when
    // SwitchModuleActive says so.
    const bool active = ModuleEntryState(m, kind, n) == 1 ||
                        (kind == ActuatorTabKind::RegSwitch && SwitchModuleActive(m, n));
    // With the filter off every candidate is listed; with it on only active modules are.
    if (!(active || !filter_->isChecked())) continue;
    const std::string& site = kind == ActuatorTabKind::RegSwitch   ? a.switchModuleSite[i]
                              : kind == ActuatorTabKind::RegDimmer ? a.dimmerModuleSite[i]
                                                                   : a.dezActuatorSite[i];
    const std::string& tech = kind == ActuatorTabKind::RegSwitch   ? a.switchModuleTechnology[i]
                              : kind == ActuatorTabKind::RegDimmer ? a.dimmerModuleTechnology[i]
                                                                   : a.dezActuatorTechnology[i];
    // Columns: padded number, site, and technology name without its two-character code.
    auto* item = new QTreeWidgetItem(list_, {qs(ModuleNumberText(kind, n)), qs(site), qs(NamePart(tech))});
    // Every entry also carries "Z " plus its number under Qt::UserRole.
    item->setData(0, Qt::UserRole, QStringLiteral("Z ") + item->text(0));
  }
  showRestartMarkers();
}

QTreeWidgetItem* Actmask_init::findEntry(const QString& numberText) const {
  // A linear search by exact first-column text: "7" does not match "07", so callers pass the
  // padded number.
  for (int i = 0; i < list_->topLevelItemCount(); ++i)
    if (list_->topLevelItem(i)->text(0) == numberText) return list_->topLevelItem(i);
  return nullptr;
}

void Actmask_init::setEntryColumn(const QString& numberText, int column, const QString& text) {
  // A module missing from the list, for example one the filter hides, is skipped.
  if (QTreeWidgetItem* e = findEntry(numberText)) e->setText(column, text);
}

void Actmask_init::focusList() {
  // While the list is disabled (a fixed DEZ address, or the motor editor open) the focus stays
  // where it is.
  if (list_->isEnabled()) list_->setFocus();
}

void Actmask_init::showCurrent(ActuatorTabKind kind) {
  switch (kind) {
    case ActuatorTabKind::RegSwitch: showRegSwitchModule(); break;
    case ActuatorTabKind::RegDimmer:
      // frame3_ is shown here because refreshModuleView may have hidden it while the dimmer list
      // was empty.
      frame3_->show();
      showRegDimmerModule();
      break;
    case ActuatorTabKind::Dez: showDezActuator(); break;
  }
}

// Colours every list entry by its ModuleEntryState and keeps the current module of the kind within
// the list, choosing the first entry when it is missing. It then applies the MSA lock to the
// switch view and updates the restart bars.
void Actmask_init::refreshModuleView() {
  if (currentTabKind_ < 1 || currentTabKind_ > 3) return;
  Model& m = model();
  const auto kind = static_cast<ActuatorTabKind>(currentTabKind_);
  // Unchecking runs the filter's toggle handler, which calls fillModuleList and this method again,
  // now unfiltered.
  if (!TabKindActive(m, kind) && filter_->isChecked()) filter_->setChecked(false);  // rebuilds unfiltered
  for (int i = 0; i < list_->topLevelItemCount(); ++i) {
    QTreeWidgetItem* e = list_->topLevelItem(i);
    // The state per entry: 1 gives bold black, 2 red, anything else light grey; it is also kept
    // under Qt::UserRole + 1.
    const int state = ModuleEntryState(m, kind, e->text(0).toInt());
    for (int c = 0; c < 3; ++c) {
      QFont f = e->font(c);
      f.setBold(state == 1);
      e->setFont(c, f);
      e->setForeground(c, state == 2 ? QColor(Qt::red) : state == 1 ? QColor(Qt::black) : QColor(0xC0, 0xC0, 0xC0));
    }
    e->setData(0, Qt::UserRole + 1, state);
  }
  // A reference into the model, so choosing the first entry below changes the current module of
  // the project too.
  std::int16_t& current = kind == ActuatorTabKind::RegSwitch   ? m.project.currentSwitchModule
                          : kind == ActuatorTabKind::RegDimmer ? m.project.currentDimmerModule
                                                               : m.project.currentDezAddress;
  if (QTreeWidgetItem* e = findEntry(qs(ModuleNumberText(kind, current)))) {
    list_->scrollToItem(e);
    list_->setCurrentItem(e);
    if (kind == ActuatorTabKind::RegDimmer) frame3_->show();
  } else if (list_->topLevelItemCount() > 0) {
    QTreeWidgetItem* first = list_->topLevelItem(0);
    list_->setCurrentItem(first);
    current = static_cast<std::int16_t>(first->text(0).toInt());
    showCurrent(kind);
  } else if (kind == ActuatorTabKind::RegDimmer) {
    // An empty dimmer list leaves no module to show, so the whole dimmer view goes.
    frame3_->hide();
  }
  if (kind == ActuatorTabKind::RegSwitch) {
    // While the current switch module is the MSA feedback address, its names are read-only and
    // grey, and its restart lists and quick buttons are disabled.
    const bool locked = m.project.currentSwitchModule == m.functions.msaSwitchAddress;
    label4_->setText(locked ? qs("Der KELVARO Switch mit der Adresse " + Dec(m.functions.msaSwitchAddress) +
                                 " ist " + ansi("für") + " " + ansi("Rückmeldung") + " MSA besetzt")
                            : QString());
    label4_->setVisible(locked);
    for (std::size_t k = 0; k < 8; ++k) {
      text1_[k]->setReadOnly(locked);
      Paint(text1_[k], locked ? kColourLightGrey : kColourWindowBackground);
      combo1_[k]->setEnabled(!locked);
    }
    command2_->setEnabled(!locked);
    command3_->setEnabled(!locked);
    command4_->setEnabled(!locked);
    // buildMenu reads this property to enable or disable "Ausgänge testen".
    setProperty("testSwitchEnabled", !locked);
  }
  showRestartMarkers();
  list_->show();
}

void Actmask_init::clickListEntry(const QString& numberText) {
  Model& m = model();
  // toInt reads the padded text: "07" gives 7 and "012" gives 12.
  const auto n = static_cast<std::int16_t>(numberText.toInt());
  switch (currentTabKind_) {
    case 1:
      m.project.currentSwitchModule = n;
      showRegSwitchModule();
      refreshModuleView();
      // The new module starts with no row marked.
      highlight(OutputRowKind::RegSwitch, 8);
      highlight(OutputRowKind::RegMotor, 8);
      break;
    case 2:
      m.project.currentDimmerModule = n;
      showRegDimmerModule();
      refreshModuleView();
      highlight(OutputRowKind::RegDimmer, 4);
      break;
    case 3:
      m.project.currentDezAddress = n;
      showDezActuator();
      refreshModuleView();
      highlight(OutputRowKind::Dez, 2);
      break;
    default: break;
  }
  focusList();
}

void Actmask_init::showRestartMarkers() {
  // A bar turns light red while ComputeRestartMarkers flags its kind, and takes the button colour
  // otherwise. The property marked mirrors that for readers of the widget.
  const RestartMarkers r = ComputeRestartMarkers(model());
  const bool on[4] = {false, r.regSwitch, r.regDimmer, r.dez};
  for (int k = 1; k <= 3; ++k) {
    QLabel* bar = bars_[static_cast<std::size_t>(k)];
    QPalette p = bar->palette();
    p.setColor(QPalette::Window, on[k] ? QColor(255, 192, 192) : QApplication::palette().color(QPalette::Button));
    bar->setPalette(p);
    bar->setProperty("marked", on[k]);
  }
}

// --- views -------------------------------------------------------------------------------------------------

void Actmask_init::showRegSwitchModule() {
  Model& m = model();
  const ActuatorsData& a = m.actuators;
  const int mod = m.project.currentSwitchModule;
  const auto mi = static_cast<std::size_t>(mod);
  const std::string nn = PadTwoDigits(mod);
  // The technology code of the module's stored entry decides the view: codes 5 and 6 give the
  // four-row motor view.
  const int code = CodedListCode(a.switchModuleTechnology[mi]);
  text22_->show();
  combo5_->show();
  // Only this kind's site box and technology list stay visible.
  for (QWidget* w : {static_cast<QWidget*>(text12_), static_cast<QWidget*>(combo2_), static_cast<QWidget*>(text37_),
                     static_cast<QWidget*>(combo12_)})
    w->hide();
  const QString caption = qs("Baugruppe o" + nn + ", Standort: " + a.switchModuleSite[mi]);
  if (code == 5 || code == 6) {
    frame10_->setTitle(caption);
    frame1_->hide();
    frame10_->show();
    for (int k = 0; k < 4; ++k) {
      const auto i = static_cast<std::size_t>(k), out = mi * 8 + i;
      motorFrames_[i]->setTitle(qs(NamePart(a.regMotorParameters.driveType[out])));
      label9_[i]->setText(qs("o" + nn + "-" + Dec(2 * k) + "/" + Dec(2 * k + 1)));
      text6_[i]->setText(qs(a.switchOutputText[out]));
      fillMarkerBox(text42_[i], a.switchOutputColour[out], a.switchOutputTag[out]);
      // suppress_ keeps the refill from reaching any handler that checks it.
      suppress_ = 1;
      combo10_[i]->clear();
      combo10_[i]->addItem(QStringLiteral("Nichts machen"));
      // A state other than 0 (only from a file) shows no entry and stays stored as it is.
      combo10_[i]->setCurrentIndex(a.switchRestartState[out] == 0 ? 0 : -1);
      combo10_[i]->setToolTip(QStringLiteral("Aktion des Motors bei einem Neustart des Masters bestimmen"));
      combo10_[i]->show();
      suppress_ = 0;
    }
    // The notice about blinds belongs to the eight-row view only.
    label1_[8]->hide();
  } else if (SwitchTechnologyGroup(code) != SwitchTechGroup::Unknown) {
    frame1_->setTitle(caption);
    frame10_->hide();
    frame1_->show();
    for (int k = 0; k < 8; ++k) {
      const auto i = static_cast<std::size_t>(k), out = mi * 8 + i;
      label1_[i]->setText(qs("o" + nn + "-" + Dec(k)));
      text1_[i]->setText(qs(a.switchOutputText[out]));
      fillMarkerBox(text40_[i], a.switchOutputColour[out], a.switchOutputTag[out]);
      suppress_ = 1;
      combo1_[i]->clear();
      combo1_[i]->addItems({QStringLiteral("Ausschalten"), QStringLiteral("Einschalten"), QStringLiteral("Zustand wie vorher")});
      // A stored state outside 0 to 2 selects no entry and stays stored unchanged.
      combo1_[i]->setCurrentIndex(a.switchRestartState[out] >= 0 && a.switchRestartState[out] <= 2 ? a.switchRestartState[out] : -1);
      combo1_[i]->setToolTip(QStringLiteral("Zustand dieses Ausgangs bei einem Neustart des Masters bestimmen"));
      combo1_[i]->show();
      suppress_ = 0;
    }
    label1_[8]->show();
  }
  suppress_ = 1;
  text22_->setText(qs(a.switchModuleSite[mi]));
  // The technology list is selected by name, not by code; a name the list lacks leaves the
  // previous selection.
  const int at = combo5_->findText(qs(NamePart(a.switchModuleTechnology[mi])));
  if (at >= 0) combo5_->setCurrentIndex(at);
  suppress_ = 0;
  // Picture page per technology code 0 to 7, -1 for any other code: code 2 gives page 8.
  static const int kPages[] = {1, 2, 8, 12, -1, 2, 8, 1};
  m.project.picturePage = static_cast<std::int16_t>(code >= 0 && code <= 7 ? kPages[code] : -1);
}

void Actmask_init::showRegDimmerModule() {
  Model& m = model();
  const ActuatorsData& a = m.actuators;
  const int mod = m.project.currentDimmerModule;
  const auto mi = static_cast<std::size_t>(mod);
  // Held at 1 while the controls are filled and cleared at the end.
  suppressTechnologyHint_ = 1;
  for (QWidget* w : {static_cast<QWidget*>(text22_), static_cast<QWidget*>(combo5_), static_cast<QWidget*>(text37_),
                     static_cast<QWidget*>(combo12_)})
    w->hide();
  text12_->show();
  combo2_->show();
  // Labels read "dNN-c"; record module*4+c holds each channel's name and marker.
  for (int c = 0; c < 4; ++c) {
    const auto i = static_cast<std::size_t>(c), k = mi * 4 + i;
    label2_[i]->setText(qs("d" + PadTwoDigits(mod) + "-" + Dec(c)));
    dimNames_[i]->setText(qs(a.dimmerOutputText[k]));
    fillMarkerBox(text41_[i], a.dimmerOutputColour[k], a.dimmerOutputTag[k]);
  }
  frame3_->setTitle(qs("Baugruppe d" + PadTwoDigits(mod) + ", Standort: " + a.dimmerModuleSite[mi]));
  // The picture page comes from the technology info of the module's stored code.
  m.project.picturePage = static_cast<std::int16_t>(DimmerTechnology(CodedListCode(a.dimmerModuleTechnology[mi])).picturePage);
  // Under suppress_ the sliders' and arrows' setValue runs no rule and no limit check, so the
  // level box is rendered directly below.
  suppress_ = 1;
  for (int c = 0; c < 4; ++c) {
    const auto i = static_cast<std::size_t>(c), k = mi * 4 + i;
    slider1_[i]->show();
    intens_[i]->show();
    slider1_[i]->setValue(a.dimmerRestartState[k]);
    const RestartLevelDisplay d = RenderRestartLevel(m, static_cast<int>(k), a.dimmerRestartState[k]);
    intens_[i]->setText(qs(d.text));
    intens_[i]->setFixedWidth(px(d.width));
    Paint(intens_[i], d.colour);
  }
  text12_->setText(qs(a.dimmerModuleSite[mi]));
  const int at = combo2_->findText(qs(NamePart(a.dimmerModuleTechnology[mi])));
  if (at >= 0) combo2_->setCurrentIndex(at);
  for (int c = 0; c < 4; ++c) {
    const auto i = static_cast<std::size_t>(c), k = mi * 4 + i;
    combo3_[i]->clear();
    combo4_[i]->clear();
    // Defaults when the stored text is not a number: lower limit 2, upper limit 100, speed 1.
    const int lower = NumberOr(a.dimmerLowerLimit[k], 2), upper = NumberOr(a.dimmerUpperLimit[k], 100),
              speed = NumberOr(a.dimmerManualSpeed[k], 1);
    minUp_[i]->setValue(lower);
    maxUp_[i]->setValue(upper);
    speedUp_[i]->setValue(speed);
    minText_[i]->setText(QString::number(lower));
    maxText_[i]->setText(QString::number(upper));
    speedText_[i]->setText(QString::number(speed));
    // Modes and curves come from the selected technology and are rebuilt for each channel; with no
    // technology selected both lists stay empty.
    if (combo2_->currentIndex() >= 0) {
      const DimmerTechnologyInfo info = DimmerTechnology(combo2_->currentData().toInt());
      for (const std::string& t : info.modes) combo3_[i]->addItem(qs(t));
      for (const std::string& t : info.curves) combo4_[i]->addItem(qs(t));
      // A stored mode or curve at or past the end of its list selects nothing.
      combo3_[i]->setCurrentIndex(a.dimmerOperatingMode[k] < combo3_[i]->count() ? a.dimmerOperatingMode[k] : -1);
      const int curve = NumberOr(a.dimmerCurveSetting[k], -1);
      combo4_[i]->setCurrentIndex(curve < combo4_[i]->count() ? curve : -1);
    }
  }
  suppress_ = 0;
  suppressTechnologyHint_ = 0;
}

void Actmask_init::showDezActuator() {
  Model& m = model();
  const int addr = m.project.currentDezAddress;
  const auto ai = static_cast<std::size_t>(addr);
  for (QWidget* w : {static_cast<QWidget*>(text22_), static_cast<QWidget*>(combo5_), static_cast<QWidget*>(text12_),
                     static_cast<QWidget*>(combo2_)})
    w->hide();
  text37_->show();
  combo12_->show();
  // Runs before the records are read, so the rows show the states it leaves.
  ResetDezMotorRestartStates(m, addr);
  const ActuatorsData& a = m.actuators;
  const int code = DezTechnologyCode(m, addr);
  frame11_->setTitle(qs("Baugruppe i" + PadThreeDigits(addr) + ", Standort: " + a.dezActuatorSite[ai]));
  frame11_->show();
  // The DEZ clipboard button shows only for technology codes 41 and 42.
  command13_[2]->setVisible(code == 41 || code == 42);
  const QString tipS = QStringLiteral("Wenn aktiviert, wird das Relais mit kleinerem Strom betrieben. Nur sinnvoll bei "
                                      "grossen Anlagen oder langen Bus-Leitungen. Das Relais kann evtl. leicht summen.");
  const QString tipM = QStringLiteral("Wenn aktiviert, wir das Relais mit kleinerem Strom betrieben. Nur sinnvoll bei "
                                      "sehr grossen Anlagen mit langen Bus-Leitungen. Das Relais kann evtl. leicht summen.");
  for (int k = 0; k < 2; ++k) {
    const auto i = static_cast<std::size_t>(k), out = ai * 2 + i;
    // DezOutputIsMotor decides, per technology code and row, whether the row is a motor output or
    // a switch output.
    const bool motor = DezOutputIsMotor(code, k);
    label3_[i]->setText(qs(DezOutputLabelText(code, addr, k)));
    text36_[i]->setText(qs(a.dezOutputText[out]));
    fillMarkerBox(text43_[i], a.dezOutputColour[out], a.dezOutputTag[out]);
    check1_[i]->setChecked(a.dezRelayDriveEco[out] == "1");
    // Code 40 gets one relay tip, and every other code the other.
    check1_[i]->setToolTip(code == 40 ? tipS : tipM);
    check1_[i]->setVisible(!motor);
    frame12_[i]->setVisible(motor);
    if (motor) frame12_[i]->setTitle(qs(NamePart(a.dezMotorParameters.driveType[out])));
    suppress_ = 1;
    combo11_[i]->clear();
    // A motor row offers only "Nichts machen" and shows it selected, whatever state is stored.
    if (motor) {
      combo11_[i]->addItem(QStringLiteral("Nichts machen"));
      combo11_[i]->setCurrentIndex(0);
      combo11_[i]->setToolTip(QStringLiteral("Aktion des Motors bei einem Neustart des Masters bestimmen"));
    } else {
      combo11_[i]->addItems({QStringLiteral("Ausschalten"), QStringLiteral("Einschalten"), QStringLiteral("Zustand wie vorher")});
      // Switch rows show a stored state of 0 to 2; any other state selects nothing.
      combo11_[i]->setCurrentIndex(a.dezRestartState[out] >= 0 && a.dezRestartState[out] <= 2 ? a.dezRestartState[out] : -1);
      combo11_[i]->setToolTip(QStringLiteral("Zustand dieses Ausgangs bei einem Neustart des Masters bestimmen"));
    }
    combo11_[i]->show();
    suppress_ = 0;
  }
  suppress_ = 1;
  text37_->setText(qs(a.dezActuatorSite[ai]));
  // The DEZ technology list is selected by its code data; an unknown code leaves the previous
  // selection, which then also decides the picture page.
  const int at = combo12_->findData(code);
  if (at >= 0) combo12_->setCurrentIndex(at);
  suppress_ = 0;
  m.project.picturePage = static_cast<std::int16_t>(DezPicturePage(combo12_->currentData().toInt()));
}

// --- edits -------------------------------------------------------------------------------------------------

void Actmask_init::highlight(OutputRowKind kind, int index) {
  // Paints every name box of one row kind with the normal background, or light grey for a REG
  // switch module taken by MSA, then paints the box at index yellow. An index past the last row
  // (8, 4 or 2) marks none.
  std::vector<QLineEdit*> boxes;
  switch (kind) {
    case OutputRowKind::RegSwitch: boxes.assign(text1_.begin(), text1_.end()); break;
    case OutputRowKind::RegMotor: boxes.assign(text6_.begin(), text6_.end()); break;
    case OutputRowKind::RegDimmer: boxes.assign(dimNames_.begin(), dimNames_.end()); break;
    case OutputRowKind::Dez: boxes.assign(text36_.begin(), text36_.end()); break;
  }
  // The grey keeps the locked boxes matching refreshModuleView's read-only paint.
  const bool msaLocked = kind == OutputRowKind::RegSwitch &&
                         model().project.currentSwitchModule == model().functions.msaSwitchAddress;
  for (QLineEdit* b : boxes) Paint(b, msaLocked ? kColourLightGrey : kColourWindowBackground);
  if (index >= 0 && index < static_cast<int>(boxes.size())) Paint(boxes[static_cast<std::size_t>(index)], kColourYellow);
}

void Actmask_init::clearHighlights() {
  // Each call passes the index one past its kind's last row, so all four kinds end with no mark.
  highlight(OutputRowKind::RegSwitch, 8);
  highlight(OutputRowKind::Dez, 2);
  highlight(OutputRowKind::RegMotor, 8);
  highlight(OutputRowKind::RegDimmer, 4);
}

void Actmask_init::setSwitchRestart(int v) {
  Model& m = model();
  highlight(OutputRowKind::RegSwitch, 8);
  suppress_ = 1;
  // All eight records of the module get v; showRegSwitchModule below fills the lists again from
  // the model anyway.
  for (int k = 0; k < 8; ++k) {
    m.actuators.switchRestartState[static_cast<std::size_t>(m.project.currentSwitchModule * 8 + k)] =
        static_cast<std::int16_t>(v);
    combo1_[static_cast<std::size_t>(k)]->setCurrentIndex(v);
  }
  suppress_ = 0;
  showRestartMarkers();
  showRegSwitchModule();
  refreshModuleView();
  focusList();
}

// Renders slider c's level into the level box (text, width in twips, colour) and stores it as the
// channel's restart state: module 1, channel 2 is record 6. The bars and the list follow only when
// suppress_ is not 1.
void Actmask_init::dimmerSliderRule(int c) {
  Model& m = model();
  const auto i = static_cast<std::size_t>(c);
  const int k = m.project.currentDimmerModule * 4 + c;
  const int v = slider1_[i]->value();
  const RestartLevelDisplay d = RenderRestartLevel(m, k, v);
  intens_[i]->setText(qs(d.text));
  intens_[i]->setFixedWidth(px(d.width));
  Paint(intens_[i], d.colour);
  m.actuators.dimmerRestartState[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(v);
  if (suppress_ != 1) {
    showRestartMarkers();
    refreshModuleView();
  }
}

void Actmask_init::dimmerQuick(int v) {
  for (int c = 0; c < 4; ++c) {
    // Signals are blocked so valueChanged does not run the rule a second time; the rule is called
    // once directly.
    slider1_[static_cast<std::size_t>(c)]->blockSignals(true);
    slider1_[static_cast<std::size_t>(c)]->setValue(v);
    slider1_[static_cast<std::size_t>(c)]->blockSignals(false);
    dimmerSliderRule(c);
  }
  // The rule already updated bars and list per channel; the dimmer view is filled again from the
  // model after the four writes.
  showRestartMarkers();
  showRegDimmerModule();
  refreshModuleView();
  highlight(OutputRowKind::RegDimmer, 4);
  focusList();
}

void Actmask_init::switchTechnologyChosen() {
  if (suppress_ == 1) return;
  Model& m = model();
  const int mod = m.project.currentSwitchModule;
  const int code = combo5_->currentData().toInt();
  // ChangeSwitchModuleTechnology gets the UI service, so it can ask or refuse before it changes
  // the model.
  ChangeSwitchModuleTechnology(m, ctx_.services().ui, mod, code);
  showRegSwitchModule();
  refreshModuleView();
  focusList();
  // The list entry shows what the model holds now (the chosen technology, or the old one after a refusal).
  setEntryColumn(qs(PadTwoDigits(mod)), 2, qs(NamePart(m.actuators.switchModuleTechnology[static_cast<std::size_t>(mod)])));
}

void Actmask_init::dimmerTechnologyChosen() {
  if (suppress_ == 1) return;
  Model& m = model();
  // The hint shows only for a user's choice outside the show methods, and only until the project
  // has it switched off.
  if (suppressTechnologyHint_ == 0 && m.project.technologyHintHidden != 1) {
    frame6_->show();
    frame6_->raise();
  }
  const int mod = m.project.currentDimmerModule;
  ChangeDimmerTechnology(m, mod, combo2_->currentData().toInt());
  // The list column takes the combo's text, which holds the technology name without its code.
  setEntryColumn(qs(PadTwoDigits(mod)), 2, combo2_->currentText());
  refreshModuleView();
  showRegDimmerModule();
  focusList();
  highlight(OutputRowKind::RegDimmer, 4);
}

namespace {
// Callback for ChangeDezTechnology: context is the QPlainTextEdit passed with it (text38_). Empty
// text hides the box; any other text shows it on top with a fixed background.
void ShowListBox(void* context, const std::string& text) {
  auto* box = static_cast<QPlainTextEdit*>(context);
  if (text.empty()) {
    box->hide();
    return;
  }
  box->setPlainText(qs(text));
  Paint(box, 0xC0C0FF);
  box->show();
  box->raise();
}
}  // namespace

void Actmask_init::dezTechnologyChosen() {
  if (suppress_ == 1) return;
  Model& m = model();
  const int addr = m.project.currentDezAddress;
  // The old code is read before the change, so a refusal can select it in the list again.
  const int oldCode = DezTechnologyCode(m, addr);
  if (!ChangeDezTechnology(m, ctx_.services(), addr, combo12_->currentData().toInt(), ShowListBox, text38_)) {
    suppress_ = 1;
    combo12_->setCurrentIndex(combo12_->findData(oldCode));
    suppress_ = 0;
    return;
  }
  showDezActuator();
  refreshModuleView();
  focusList();
  setEntryColumn(qs(PadThreeDigits(addr)), 2, combo12_->currentText());
}

// --- markers -----------------------------------------------------------------------------------------------

std::vector<QLineEdit*> Actmask_init::markerBoxes(OutputRowKind view) const {
  // The vector's size is the row count that the marker loops use.
  switch (view) {
    case OutputRowKind::RegSwitch: return {text40_.begin(), text40_.end()};
    case OutputRowKind::RegMotor: return {text42_.begin(), text42_.end()};
    case OutputRowKind::RegDimmer: return {text41_.begin(), text41_.end()};
    case OutputRowKind::Dez: return {text43_.begin(), text43_.end()};
  }
  return {};
}

int Actmask_init::markerOutput(OutputRowKind view, int k) const {
  // The record of row k: switch module 5, row 3 is 43; dimmer module 2, channel 1 is 9; DEZ
  // address 10, row 1 is 21.
  const ProjectGlobals& p = ctx_.model().project;
  switch (view) {
    case OutputRowKind::RegSwitch:
    case OutputRowKind::RegMotor: return p.currentSwitchModule * 8 + k;
    case OutputRowKind::RegDimmer: return p.currentDimmerModule * 4 + k;
    case OutputRowKind::Dez: return p.currentDezAddress * 2 + k;
  }
  return 0;
}

namespace {
// Motor rows use the switch family because they share the switch module's records.
MarkerFamily FamilyOf(OutputRowKind view) {
  return view == OutputRowKind::RegDimmer ? MarkerFamily::RegDimmer
         : view == OutputRowKind::Dez     ? MarkerFamily::Dez
                                          : MarkerFamily::RegSwitch;
}
int NoneIndex(OutputRowKind view) {
  // The index one past the last row of each view, which highlight treats as no mark.
  return view == OutputRowKind::RegDimmer ? 4 : view == OutputRowKind::Dez ? 2 : 8;
}
}  // namespace

void Actmask_init::markerPressed(OutputRowKind view, int k, Qt::MouseButton button, Qt::KeyboardModifiers mods) {
  Model& m = model();
  // A right press only shows a notice.
  if (button == Qt::RightButton) {
    ctx_.services().ui.message("Keine Funktion, bitte die andere Maustaste benutzen.", MsgButtons::Ok,
                               MsgIcon::Information, "Information");
    return;
  }
  const std::vector<QLineEdit*> boxes = markerBoxes(view);
  const MarkerFamily family = FamilyOf(view);
  // Ctrl alone (without Shift or Alt) on the first row copies that row's marker to every other row
  // of the view and opens no picker.
  if (k == 0 && (mods & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier) {
    const Marker first = GetMarker(m, family, markerOutput(view, 0));
    for (std::size_t i = 1; i < boxes.size(); ++i) {
      fillMarkerBox(boxes[i], first.colour, first.tag);
      SetMarker(m, family, markerOutput(view, static_cast<int>(i)), first);
    }
    highlight(view, NoneIndex(view));
    return;
  }
  m.project.currentChannel = static_cast<std::int16_t>(k);
  highlight(view, k);
  const Marker start = GetMarker(m, family, markerOutput(view, k));
  // The picker window starts from the row's marker through these project fields; mode 2 serves
  // dimmers and 1 every other view.
  ctx_.model().project.markingColour = start.colour;
  ctx_.model().project.markingTag = start.tag;
  ctx_.model().project.markingPickerMode = static_cast<std::int16_t>(view == OutputRowKind::RegDimmer ? 2 : 1);
  ctx_.openWindow("Markierung", this);
  // The result is read back from the same fields right after openWindow returns.
  const Marker chosen{ctx_.model().project.markingColour, ctx_.model().project.markingTag};
  fillMarkerBox(boxes[static_cast<std::size_t>(k)], chosen.colour, chosen.tag);
  SetMarker(m, family, markerOutput(view, k), chosen);
}

void Actmask_init::infoAll(OutputRowKind view) {
  Model& m = model();
  ctx_.model().project.markingPickerMode = static_cast<std::int16_t>(view == OutputRowKind::RegDimmer ? 2 : 1);
  ctx_.openWindow("Markierung", this);
  // A mode of -1 after the picker means nothing was chosen, and nothing changes.
  if (ctx_.model().project.markingPickerMode == -1) return;
  const Marker chosen{ctx_.model().project.markingColour, ctx_.model().project.markingTag};
  const std::vector<QLineEdit*> boxes = markerBoxes(view);
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    fillMarkerBox(boxes[i], chosen.colour, chosen.tag);
    SetMarker(m, FamilyOf(view), markerOutput(view, static_cast<int>(i)), chosen);
  }
  highlight(view, NoneIndex(view));
}

// --- menus of the "..." buttons ----------------------------------------------------------------------------

QMenu* Actmask_init::buildMenu(OutputRowKind kind) {
  // The menu deletes itself when it closes; each "..." press builds a new one.
  auto* menu = new QMenu(this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  auto add = [&](const char* name, const char* text) {
    QAction* a = menu->addAction(QString::fromUtf8(text));
    a->setObjectName(name);
    // Captured now, so the row must be made current before the menu is built.
    const int k = model().project.currentChannel;
    const QString item = QString::fromUtf8(text);
    // The caption goes to menuAction, which dispatches on the text: a caption renamed here needs
    // the same change in menuAction.
    connect(a, &QAction::triggered, this, [this, kind, k, item] { menuAction(kind, k, item); });
    return a;
  };
  switch (kind) {
    case OutputRowKind::RegSwitch:
      menu->setObjectName("mnuCommand40");
      // Enabled by the property refreshModuleView sets, so it is off while the switch module is
      // taken by MSA.
      add("mnuTestSwitch", "Ausgänge testen")->setEnabled(property("testSwitchEnabled").toBool());
      add("mnuBackrefSwitch", "Verknüpfungen anzeigen");
      break;
    case OutputRowKind::RegDimmer:
      menu->setObjectName("mnuCommand1");
      add("mnuDimmerAus", "Dimmer «Aus»");
      add("mnuDimmerWieVorher", "Dimmer «Wie vorher»");
      menu->addSeparator();
      add("mnuSendDimmer", "Schiebereglerposition senden");
      menu->addSeparator();
      add("mnuTestDimmer", "Ausgänge testen");
      add("mnuBackrefDimmer", "Verknüpfungen anzeigen");
      break;
    case OutputRowKind::RegMotor:
      menu->setObjectName("mnuCommand25");
      add("mnuTestMotorG2", "Ausgänge testen");
      add("mnuBackrefMotorG2", "Verknüpfungen anzeigen");
      break;
    case OutputRowKind::Dez:
      menu->setObjectName("mnuCommand26");
      add("mnuTestTA", "Ausgänge testen");
      add("mnuBackrefTA", "Verknüpfungen anzeigen");
      break;
  }
  return menu;
}

void Actmask_init::menuAction(OutputRowKind view, int k, const QString& item) {
  Model& m = model();
  m.project.currentChannel = static_cast<std::int16_t>(k);
  // The module number of the view's kind, passed on to the backref lookup and to the output test.
  const int n = view == OutputRowKind::RegDimmer ? m.project.currentDimmerModule
                : view == OutputRowKind::Dez     ? m.project.currentDezAddress
                                                 : m.project.currentSwitchModule;
  if (item == QStringLiteral("Verknüpfungen anzeigen")) {
    const BackrefTarget t = BackrefForOutput(view, n, k);
    ctx_.handOver.backrefCategory = static_cast<std::int16_t>(t.category);
    ctx_.handOver.backrefItem = static_cast<std::int16_t>(t.item);
    ctx_.openWindow("Backref", this);
  } else if (item == QStringLiteral("Ausgänge testen")) {
    // The busy state and the connecting notice last while PrepareOutputTest runs and the test
    // window is open.
    ctx_.services().ui.setBusy(true);
    showConnecting(dotsButton(view, k), 300);
    const std::string window = PrepareOutputTest(m, view, n, k);
    ctx_.openWindow(window, this);
    ctx_.services().ui.setBusy(false);
    connecting_->hide();
  } else if (item == QStringLiteral("Dimmer «Aus»") || item == QStringLiteral("Dimmer «Wie vorher»")) {
    // "Aus" sets 0 and "Wie vorher" 1; signals are blocked so the rule runs once, called directly.
    QSlider* s = slider1_[static_cast<std::size_t>(k)];
    s->blockSignals(true);
    s->setValue(item == QStringLiteral("Dimmer «Aus»") ? 0 : 1);
    s->blockSignals(false);
    dimmerSliderRule(k);
    focusList();
  } else if (item == QStringLiteral("Schiebereglerposition senden")) {
    sendSliderPosition(true);
  }
}

QPushButton* Actmask_init::dotsButton(OutputRowKind view, int k) const {
  const auto i = static_cast<std::size_t>(k);
  switch (view) {
    // An index outside a view's rows gives nullptr, and showConnecting then leaves the notice
    // where it was.
    case OutputRowKind::RegSwitch: return k >= 0 && k < 8 ? command40_[i] : nullptr;
    case OutputRowKind::RegMotor: return k >= 0 && k < 4 ? command25_[i] : nullptr;
    case OutputRowKind::RegDimmer: return k >= 0 && k < 4 ? command1_[i] : nullptr;
    case OutputRowKind::Dez: return k >= 0 && k < 2 ? command26_[i] : nullptr;
  }
  return nullptr;
}

void Actmask_init::showConnecting(QWidget* button, int left) {
  connecting_->setText(ConnectingText(ctx_.masterLink));
  if (button) {
    const QPoint at = button->mapTo(this, QPoint(0, 0));
    // The notice goes left of the button by left twips and 300 twips above it, but never past the
    // window's top or left edge.
    connecting_->move(std::max(0, at.x() - px(left)), std::max(0, at.y() - px(300)));
  }
  connecting_->show();
  connecting_->raise();
}

void Actmask_init::done(int result) {
  // Every way of ending the dialog passes here, so the saved picture page always comes back.
  model().project.picturePage = model().project.savedPicturePage;
  QDialog::done(result);
}

void Actmask_init::sendSliderPosition(bool dimmer) {
  Model& m = model();
  ctx_.services().ui.setBusy(true);
  // The whole window is disabled while the request runs and is enabled again at the end.
  setEnabled(false);  // one request at a time: nothing here starts another while this one waits
  const int c = m.project.currentChannel;
  if (dimmer) showConnecting(dotsButton(OutputRowKind::RegDimmer, c), 300);
  else showConnecting(command17_, 800);
  MasterSession s = ctx_.masterSession();
  if (dimmer) {
    // A row outside 0 to 3 counts as 1, which sends nothing.
    const int v = c >= 0 && c < 4 ? slider1_[static_cast<std::size_t>(c)]->value() : 1;
    // 1 is the «Wie vorher» setting, which has no level to send.
    if (v != 1) SendDimmerLevel(s, m.project.currentDimmerModule, c, c, Dec(v));
  } else {
    // The motor is sent the lower-limit slider at ten times its value, the same scale as stored:
    // 37 sends 370.
    const std::string attrs = BuildLiveMotorCommandAttrs(14, slider3_[1]->value() * 10, -1);
    // Only the REG switch tab and the DEZ tab send; for any other tab the request sends nothing.
    if (currentTabKind_ == 1)
      SendBlindModuleCommand(s, m.project.currentSwitchModule, editedMotorRow_, editedMotorRow_, attrs);
    else if (currentTabKind_ == 3)
      SendInModuleBlindCommand(s, m.project.currentDezAddress, editedMotorRow_, editedMotorRow_, attrs);
  }
  setEnabled(true);
  ctx_.services().ui.setBusy(false);
  connecting_->hide();
}

// --- motor parameters --------------------------------------------------------------------------------------

void Actmask_init::copyPress(bool dez, int i) {
  Model& m = model();
  // The clipboard button's slot: 4 in the REG motor view, 2 in the DEZ view.
  const int clipIndex = dez ? 2 : 4;
  m.project.currentChannel = static_cast<std::int16_t>(i);
  if (i != clipIndex) highlight(dez ? OutputRowKind::Dez : OutputRowKind::RegMotor, i);
  QPushButton* clip = dez ? command13_[2] : command24_[4];
  // A clipboard still captioned "Zwischenablage..." holds nothing, so dragging from it is refused
  // by clearing dragSource_.
  if (i == clipIndex && clip->text().startsWith(QStringLiteral("Zwischenablage"))) {
    dragSource_ = -1;
    return;
  }
  // A drag from a filled clipboard keeps clipboard_ as it is; a drag from a row copies that row's
  // record into it.
  dragSource_ = i;
  if (i != clipIndex) {
    const int record = dez ? m.project.currentDezAddress * 2 + i : m.project.currentSwitchModule * 8 + i;
    clipboard_ = CopyMotorParameters(MotorTable(m, dez), record);
  }
}

void Actmask_init::copyDrop(bool dez, int j) {
  Model& m = model();
  // A release with no pending press, or after a refused one, does nothing; the source is cleared
  // before anything else, so one press allows one drop.
  if (dragSource_ < 0) return;
  const int source = dragSource_;
  dragSource_ = -1;
  const int clipIndex = dez ? 2 : 4;
  // A drop on the clipboard only names it after the source row: both views' clipboard buttons get
  // the caption, since clipboard_ is shared.
  if (j == clipIndex) {
    if (source == clipIndex) return;
    const QString caption = dez ? label3_[static_cast<std::size_t>(source)]->text() + ": " + text36_[static_cast<std::size_t>(source)]->text()
                                : label9_[static_cast<std::size_t>(source)]->text() + ": " + text6_[static_cast<std::size_t>(source)]->text();
    command24_[4]->setText(caption);
    command13_[2]->setText(caption);
    return;
  }
  // A release over the pressed button copies nothing and shows how to drag.
  if (j == source) {
    ctx_.services().ui.message("Zum Kopieren auf andere " + ansi("Schaltfläche") + " oder in die Zwischenablage ziehen",
                               MsgButtons::Ok, MsgIcon::Information, "Information");
    return;
  }
  m.project.currentChannel = static_cast<std::int16_t>(j);
  // The target record is found like the source: DEZ address*2+j or switch module*8+j.
  const int record = dez ? m.project.currentDezAddress * 2 + j : m.project.currentSwitchModule * 8 + j;
  PasteMotorParameters(MotorTable(m, dez), record, clipboard_);
  if (dez) showDezActuator();
  else showRegSwitchModule();
  refreshModuleView();
  highlight(dez ? OutputRowKind::Dez : OutputRowKind::RegMotor, j);
  (dez ? command13_[static_cast<std::size_t>(j)] : command24_[static_cast<std::size_t>(j)])->setFocus();
}

// Opens the motor editor for one row: it hides the view, the filter and the close button, locks
// list, tabs, technology and site, and loads the record into the editor.
void Actmask_init::openMotorEditor(bool dez, int row) {
  Model& m = model();
  filter_->hide();
  close_->hide();
  (dez ? frame11_ : frame10_)->hide();
  editedMotorHighlightRow_ = row;
  const auto r = static_cast<std::size_t>(row);
  frame4_->setTitle(dez ? label3_[r]->text() + ": " + text36_[r]->text() : label9_[r]->text() + ": " + text6_[r]->text());
  list_->setEnabled(false);
  tabs_->setEnabled(false);
  editedMotorRow_ = row;
  editorOnDez_ = dez;
  // The record edited until closeMotorEditor: DEZ address 10, row 1 gives 21; switch module 3, row
  // 2 gives 26.
  editedMotorNumber_ = dez ? m.project.currentDezAddress * 2 + row : m.project.currentSwitchModule * 8 + row;
  loadMotorParameters();
  (dez ? static_cast<QWidget*>(combo12_) : combo5_)->setEnabled(false);
  (dez ? text37_ : text22_)->setEnabled(false);
  showLockControls();
  frame4_->show();
  setWindowTitle(QStringLiteral("Motorparameter"));
}

// With no drive selected the code counts as 0.
int Actmask_init::selectedDriveCode() const { return combo6_->currentIndex() < 0 ? 0 : combo6_->currentData().toInt(); }

void Actmask_init::loadMotorParameters() {
  const MotorParameterTables& t = MotorTable(model(), editorOnDez_);
  const auto r = static_cast<std::size_t>(editedMotorNumber_);
  suppress_ = 1;
  // Index 0 first, so a stored code the list lacks shows the first drive type.
  combo6_->setCurrentIndex(0);
  const int at = combo6_->findData(CodedListCode(t.driveType[r]));
  if (at >= 0) combo6_->setCurrentIndex(at);
  const int code = CodedListCode(t.driveType[r]);
  text20_[0]->setText(qs(t.runTime[r]));
  // Here the tilt field shows for codes 0 and 1, while the drive-change handler asks
  // DriveShowsTiltTime.
  const bool tilt = code <= 1;
  text20_[1]->setVisible(tilt);
  Paint(text20_[1], tilt ? kColourWindowBackground : kColourLightGrey);
  text20_[1]->setText(qs(t.tiltTime[r]));
  text20_[2]->setText(qs(t.stepCount[r]));
  // The step count is shown as the arrows' value, read from the stored text with 0 for a
  // non-number.
  upDown1_->setValue(NumberOr(t.stepCount[r], 0));
  text20_[2]->setText(QString::number(upDown1_->value()));
  const MotorParameterTables::Table* fields[] = {&t.stepTimeUp, &t.stepTimeDown, &t.stepPause, &t.reversePause,
                                                 &t.responseTimeUp, &t.responseTimeDown, &t.awningTension};
  for (int i = 0; i < 7; ++i) text20_[static_cast<std::size_t>(3 + i)]->setText(qs((*fields[i])[r]));
  slider3_[0]->setValue(SliderFromPerMille(t.softEndPosition[r]));
  refreshSlider(0);
  slider3_[1]->setValue(SliderFromPerMille(t.lowerLimitPosition[r]));
  refreshSlider(1);
  const MotorParameterTables::Table* sources[] = {&t.softEndSource, &t.lowerLimitSource, &t.cleaningLockSource,
                                                  &t.lockoutSource, &t.weatherLockSource};
  for (std::size_t row = 0; row < 5; ++row) {
    const std::string& text = (*sources[row])[r];
    // A stored source is a tick flag followed by the number: an empty text or a leading '0' means
    // unticked, so "112" is ticked with source 12.
    check3_[row]->setChecked(!text.empty() && text[0] != '0');
    const int number = text.size() > 1 ? NumberOr(text.substr(1), -1) : -1;
    const int found = sourceCombos_[row]->findData(number);
    sourceCombos_[row]->setCurrentIndex(found);
    // A source not in the list leaves the text empty; a found one loses any yellow mark.
    if (found < 0) sourceCombos_[row]->setEditText(QString());
    else Paint(sourceCombos_[row], kColourWindowBackground);
  }
  const int cm = NumberOr(t.cleaningLockMode[r], 0), wm = NumberOr(t.weatherLockMode[r], 0);
  // A stored mode outside the list shows the first entry.
  cleaningMode_->setCurrentIndex(cm >= 0 && cm < cleaningMode_->count() ? cm : 0);
  weatherMode_->setCurrentIndex(wm >= 0 && wm < weatherMode_->count() ? wm : 0);
  suppress_ = 0;
  const int key = NumberOr(t.keyFunction[r], 0);
  // Setting -1 first makes the next index a change even when it equals the current one, so
  // currentIndexChanged reaches the key-function handler.
  combo7_->setCurrentIndex(-1);
  combo7_->setCurrentIndex(key >= 0 && key <= 2 ? key : 0);  // the guard runs for a stored "1"
}

void Actmask_init::showLockControls() {
  // The upper soft end row is not offered: its controls stay hidden whatever its check box holds.
  const bool limit = check3_[LowerLimit]->isChecked();
  // These controls, the "..." button among them, show only while the travel-limit row is ticked.
  for (QWidget* w : std::initializer_list<QWidget*>{command17_, text20_[11], sourceCombos_[LowerLimit], slider3_[1],
                                                    positionPicture_[1], text49_[1]})
    w->setVisible(limit);
  // Cleaning and weather locks show their source and mode lists when ticked; the lock-out
  // protection shows only its source list.
  sourceCombos_[CleaningLock]->setVisible(check3_[CleaningLock]->isChecked());
  cleaningMode_->setVisible(check3_[CleaningLock]->isChecked());
  sourceCombos_[Lockout]->setVisible(check3_[Lockout]->isChecked());
  sourceCombos_[WeatherLock]->setVisible(check3_[WeatherLock]->isChecked());
  weatherMode_->setVisible(check3_[WeatherLock]->isChecked());
}

void Actmask_init::refreshSlider(int k) {
  // Only slider 0 and slider 1 exist; any other index is ignored.
  if (k != 0 && k != 1) return;
  const auto i = static_cast<std::size_t>(k);
  const std::string& run = MotorTable(model(), editorOnDez_).runTime[static_cast<std::size_t>(editedMotorNumber_)];
  // The display depends on the selected drive, the slider value and the record's stored run time,
  // so a new run time or drive needs a new render.
  const SliderDisplay d = RenderSliderDisplay(selectedDriveCode(), slider3_[i]->value(), run);
  text49_[i]->setPlainText(qsLines(d.text));
  text20_[10 + i]->setText(qs(d.timeText));
  const int heights[3] = {d.shape5, d.shape2, d.shape1};
  // Shape heights are clamped to 0 to 500 twips, the picture's own height, before being turned
  // into pixels.
  for (std::size_t s = 0; s < 3; ++s) shapes_[i][s]->resize(px(165), px(std::clamp(heights[s], 0, 500)));
}

void Actmask_init::showDirectionCaption(int k) {
  if (k != 0 && k != 1) return;
  text57_->setPlainText(qsLines(DirectionCaption(selectedDriveCode(), fromQs(combo6_->currentText()))));
  const QPoint at = slider3_[static_cast<std::size_t>(k)]->mapTo(this, QPoint(0, 0));
  // The caption stands 480 twips above the slider's left end, its own height, or at the window's
  // top edge when there is no room.
  text57_->move(at.x(), std::max(0, at.y() - px(480)));
  text57_->show();
  text57_->raise();
}

void Actmask_init::setMotorEditorEnabled(bool on) {
  // Disabling these keeps the editor still while the time entry is open; enabling them again also
  // ends the yellow mark of the edited field.
  for (QWidget* w : std::initializer_list<QWidget*>{combo6_, combo7_, upDown1_, slider3_[0], slider3_[1]})
    w->setEnabled(on);
  for (QComboBox* c : sourceCombos_) c->setEnabled(on);
  for (QCheckBox* c : check3_) c->setEnabled(on);
  for (QPushButton* b : frame4_->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly))
    if (b->objectName() == "Command18" || b->objectName() == "Command19") b->setEnabled(on);
  for (int i = 0; i < 10; ++i) {
    text20_[static_cast<std::size_t>(i)]->setEnabled(on);
    // The tilt field keeps its grey paint when the selected drive shows no tilt time.
    if (on && !(i == 1 && !DriveShowsTiltTime(selectedDriveCode()))) Paint(text20_[static_cast<std::size_t>(i)], kColourWindowBackground);
  }
}

void Actmask_init::openTimeEntry(int field, Qt::MouseButton button) {
  if (button == Qt::RightButton) {
    ctx_.services().ui.message("Keine Funktion, bitte die andere Maustaste benutzen.", MsgButtons::Ok,
                               MsgIcon::Information, "Information");
    return;
  }
  // Field 2 is set by its arrows, and fields 10 and 11 follow the sliders, so only the time rows
  // 0, 1 and 3 to 9 open the entry.
  if (field == 2 || field >= 10 || field < 0) return;
  editedTimeField_ = field;
  QLineEdit* f = text20_[static_cast<std::size_t>(field)];
  Paint(f, kColourYellow);
  // The entry opens 300 twips below the field's top and 2800 twips to its left, but never past the
  // window's top or left edge.
  const QPoint at = f->mapTo(this, QPoint(0, px(300)));
  frame13_->move(std::max(0, at.x() - px(2800)), at.y());
  // SplitTimeEntry reads the field's text into minutes, seconds and milliseconds, which start the
  // arrows and boxes.
  const TimeEntryParts p = SplitTimeEntry(fromQs(f->text()));
  upMin_->setValue(p.minutes);
  upSek_->setValue(p.seconds);
  upMs_->setValue(p.milliseconds);
  boxMin_->setText(QString::number(p.minutes));
  boxSek_->setText(QString::number(p.seconds));
  boxMs_->setText(QString::number(p.milliseconds));
  setMotorEditorEnabled(false);
  frame13_->show();
  frame13_->raise();
}

void Actmask_init::timeEntryOk() {
  const TimeEntryParts p{upMin_->value(), upSek_->value(), upMs_->value()};
  const std::string text = BuildTimeEntryText(p);
  // Total in milliseconds: 1 minute, 5 seconds and 250 give 65250.
  const std::int64_t total = static_cast<std::int64_t>(p.minutes) * 60000 + p.seconds * 1000 + p.milliseconds;
  // Fields are checked and stored by number from 1, one more than the field index; a refusal beeps
  // and leaves the entry open for another try.
  if (const auto refusal = CheckMotorTime(editedTimeField_ + 1, total)) {
    ctx_.services().ui.beep();
    ctx_.services().ui.message(*refusal, MsgButtons::Ok, MsgIcon::None);
    return;
  }
  text20_[static_cast<std::size_t>(editedTimeField_)]->setText(qs(text));
  MotorParameterTables& t = MotorTable(model(), editorOnDez_);
  t.field(editedTimeField_ + 1)[static_cast<std::size_t>(editedMotorNumber_)] = text;
  // The run time feeds both slider displays, so a new run time renders them again.
  if (editedTimeField_ == 0) {
    refreshSlider(0);
    refreshSlider(1);
  }
  frame13_->hide();
  setMotorEditorEnabled(true);
}

void Actmask_init::closeMotorEditor() {
  // Collects, for each lock row, whether it is ticked and which source number is selected (-1 for
  // none or a typed text), plus both mode indexes, for RunLockChecks.
  LockCheckInput in;
  for (std::size_t r = 0; r < 5; ++r) {
    in.rows[r].ticked = check3_[r]->isChecked();
    in.rows[r].selected = sourceCombos_[r]->currentIndex() >= 0 ? sourceCombos_[r]->currentData().toInt() : -1;
  }
  in.cleaningMode = cleaningMode_->currentIndex();
  in.weatherMode = weatherMode_->currentIndex();
  const LockCheckResult res = RunLockChecks(in, ctx_.services().ui);
  // Marks from a former failed close are cleared before the new ones are painted.
  if (res.clearedMarks)
    for (QWidget* w : std::initializer_list<QWidget*>{sourceCombos_[CleaningLock], sourceCombos_[WeatherLock],
                                                      sourceCombos_[Lockout], cleaningMode_, weatherMode_})
      Paint(w, kColourWindowBackground);
  for (int row : res.markedRows) Paint(sourceCombos_[static_cast<std::size_t>(row)], kColourYellow);
  if (res.cleaningModeMarked) Paint(cleaningMode_, kColourYellow);
  if (res.weatherModeMarked) Paint(weatherMode_, kColourYellow);
  // A failing check keeps the editor open and stores nothing.
  if (!res.passed) {
    // The user corrects the first source list at fault, its text selected.
    if (!res.markedRows.empty())
      HoldForCorrection(sourceCombos_[static_cast<std::size_t>(res.markedRows.front())], [] {});
    return;
  }

  Model& m = model();
  MotorParameterTables& t = MotorTable(m, editorOnDez_);
  const auto r = static_cast<std::size_t>(editedMotorNumber_);
  // The drive type is stored as the two-digit code followed by the name, the form NamePart and
  // CodedListCode read back.
  t.driveType[r] = PadTwoDigits(selectedDriveCode()) + fromQs(combo6_->currentText());
  // Time fields 0 to 9 go to t.field(1) to t.field(10).
  for (int f = 1; f <= 10; ++f) t.field(f)[r] = fromQs(text20_[static_cast<std::size_t>(f - 1)]->text());
  // Sliders are stored at ten times their value: 37 becomes "370".
  t.softEndPosition[r] = Dec(slider3_[0]->value() * 10);
  t.lowerLimitPosition[r] = Dec(slider3_[1]->value() * 10);
  MotorParameterTables::Table* sources[] = {&t.softEndSource, &t.lowerLimitSource, &t.cleaningLockSource,
                                            &t.lockoutSource, &t.weatherLockSource};
  for (std::size_t row = 0; row < 5; ++row)
    (*sources[row])[r] = FormatLockSource(check3_[row]->isChecked(), std::max(0, in.rows[row].selected));
  t.cleaningLockMode[r] = Dec(std::max(0, cleaningMode_->currentIndex()));
  t.weatherLockMode[r] = Dec(std::max(0, weatherMode_->currentIndex()));
  t.keyFunction[r] = Dec(std::max(0, combo7_->currentIndex()));

  // A preset other than "9999" means the window is fixed on one DEZ actuator, whose list and tabs
  // stay disabled.
  const bool alone = ctx_.handOver.dezAddressPreset != "9999";
  if (!editorOnDez_) {
    combo5_->setEnabled(true);
    text22_->setEnabled(true);
    list_->setEnabled(true);
    tabs_->setEnabled(true);
  } else {
    combo12_->setEnabled(true);
    text37_->setEnabled(true);
    if (!alone) {
      tabs_->setEnabled(true);
      list_->setEnabled(true);
    }
  }
  frame4_->hide();
  setWindowTitle(kCaption);
  // The view is filled again so the row shows its new drive type.
  if (editorOnDez_) showDezActuator();
  else showRegSwitchModule();
  refreshModuleView();
  // The edited row is marked again, as the list's focus may have cleared its mark.
  highlight(editorOnDez_ ? OutputRowKind::Dez : OutputRowKind::RegMotor, editedMotorHighlightRow_);
  filter_->show();
  close_->show();
}

}  // namespace zav::ui
