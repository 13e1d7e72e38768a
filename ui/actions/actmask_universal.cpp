/*
 * A modal editor for the actions one event triggers on switch outputs, dimmer channels, timers,
 * function modules, audio devices, clock selections and DEZ actuators, one tab each. The
 * ActionEditorSession made in load() holds the working buffers and the current target of each tab;
 * the window draws what the session holds and hands every edit to it. Control runs from a tab
 * change through tabClicked() and showTab(), which shows the tab's frames, fills the module list
 * and renders the current target; a row click renders another target, and edits end by redrawing
 * the list's marks and the tab marks. Two flags shape the signal handlers: filling_ makes them
 * ignore changes the code makes itself, and rebuilding_ keeps them from refreshing the list while
 * a view is redrawn. OK and cancel both go through the session, which may keep the window open.
 */
#include "actions/actmask_universal.h"

#include <algorithm>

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
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "actions/action_lists.h"
#include "actions/editor_widgets.h"
#include "actions/live_dimmer.h"
#include "actuators/live_commands.h"
#include "app_context.h"
#include "control_kit.h"
#include "model/actuators.h"
#include "model/conversions.h"
#include "platform/encoding.h"
#include "shell/shell_pictures.h"
#include "text.h"
#include "widget_events.h"

namespace zav::ui {

using namespace editor;

namespace {

// The options of the dimmer view's column toggles Check5, Check6, Check7 and Check8.
constexpr ActionEditorSession::DimmerOption kToggleOptions[] = {
    ActionEditorSession::DimmerOption::Um, ActionEditorSession::DimmerOption::Mem,
    ActionEditorSession::DimmerOption::Up, ActionEditorSession::DimmerOption::Down};

// What the user may type into the name of a switch output or a dimmer channel; a longer name of the project
// is shown whole.
constexpr int kNameTyping = 50;

}  // namespace

// Builds every frame of every tab once, all in one horizontal body, and leaves it to load() and
// showTab() to choose which frames show. Sizes given in twips are divided by 15 to get pixels,
// here and throughout the file. The editor's kind comes from the hand-over's mode and stays fixed
// for the window's life.
Actmask_universal::Actmask_universal(AppContext& ctx, QWidget* parent)
    : Window(parent), ctx_(ctx), kind_(EditorKindFromMode(ctx.handOver.actionEditor.mode)) {
  setObjectName("Actmask_universal");
  setModal(true);
  // 19890 by 10170 twips, that is 1326 by 678 pixels.
  resize(19890 / 15, 10170 / 15);
  auto* root = new QVBoxLayout(this);

  auto* strips = new QHBoxLayout;
  // One thin strip per tab above the tab strip; markTabs() turns it light red while that tab's
  // targets hold an action. The strips are stored by tab tag, not by position, because markTabs()
  // walks the tags.
  for (int pos = 0; pos < 7; ++pos) {
    const int tag = kEditorTabTags[u(pos)];
    auto* l = named(new QLabel, arrayName("Label1", tag));
    l->setFixedHeight(9);
    l->setAutoFillBackground(true);
    tabMarks_[u(tag)] = l;
    strips->addWidget(l);
  }
  root->addLayout(strips);
  tabStrip_ = named(new QTabBar, "TabStrip1");
  // Each tab carries its tag as data and tabClicked() reads the tag back, so kEditorTabTags alone
  // decides the tabs' order; the captions are set in load(), once the kind is known.
  for (int pos = 0; pos < 7; ++pos) {
    tabStrip_->addTab(QString());
    tabStrip_->setTabData(pos, kEditorTabTags[u(pos)]);
  }
  root->addWidget(tabStrip_);

  auto* body = new QHBoxLayout;
  frame5_ = named(new QGroupBox, "Frame5");
  auto* listLayout = new QVBoxLayout(frame5_);
  // The list is 105 twips narrower than its frame, so that its three columns fit beside the scroll bar.
  listLayout->setContentsMargins(3, 6, 3, 6);
  // Each row carries its target number in column 0's user role; rowOf() and the click handlers
  // read that number, so sorting or changing a row's texts never loses the target.
  list_ = named(new QTreeWidget, "ListView1");
  list_->setRootIsDecorated(false);
  list_->setColumnCount(3);
  listLayout->addWidget(list_);
  // Ticked, the list shows only targets that hold an action; fillModuleList() and
  // refreshModuleListMarks() untick it when no target of the tab has any.
  checkVerkn_ = named(new QCheckBox(QString::fromUtf8("Nur verknüpfte Baugruppen anzeigen")), "Check_verkn");
  listLayout->addWidget(checkVerkn_);
  body->addWidget(frame5_);

  // Each build step stores its frame in a member; the frames are added to the body together below,
  // and only those of the current tab are shown.
  buildSwitchFrame();
  buildDimmerFrame();
  buildSingleFrames();
  buildAudioFrame();
  buildClockFrame();
  // These two frames must exist before buildMotorFrame() runs, as it fills them with the G2 motor
  // view and the DEZ view.
  frame4_ = named(new QGroupBox, "Frame4");
  frame7_ = named(new QGroupBox, "Frame7");
  buildMotorFrame(MotorFrame::G2);
  buildMotorFrame(MotorFrame::Dez);
  for (QGroupBox* f : {frame1_, frame3_, frame4_, frame7_, frame2_, frame9_, frame10_, frame11_}) body->addWidget(f);
  root->addLayout(body, 1);

  // Label4 carries the MSA notice that applyMsaRule() sets; plain text keeps that notice from
  // being read as markup.
  label4_ = named(new QLabel, "Label4");
  label4_->setTextFormat(Qt::PlainText);
  root->addWidget(label4_);
  KeepRoomWhenHidden({label4_});  // a notice shows without moving what lies below it
  auto* buttons = new QHBoxLayout;
  command14_ = named(new QPushButton("Ansicht der Baugruppe"), "Command14");
  // The help button is a picture button without caption.
  command20_ = named(new QPushButton, "Command20");
  command20_->setIcon(QIcon(drawHelpSign(20)));
  // 375 twips square, 25 pixels.
  command20_->setFixedSize(375 / 15, 375 / 15);
  // The OK button is kept in a member so focusEntered() can recognise it among the filtered
  // widgets.
  auto* ok = command5_ = named(new QPushButton("&OK"), "Command5");
  auto* cancel = named(new QPushButton("&Abbrechen"), "Command6");
  // The connection notice floats above the frames, beside the "..." button that started the request.
  textVerbind_ = named(new QLineEdit(this), "TextVerbind");
  // Read-only and never focused, the notice can't take input or steal the focus from the list
  // while a request runs; showNotice() shows and places it.
  textVerbind_->setReadOnly(true);
  textVerbind_->setFocusPolicy(Qt::NoFocus);
  textVerbind_->hide();
  buttons->addWidget(command14_);
  buttons->addWidget(command20_);
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  root->addLayout(buttons);
  // The tabs show one of the two buttons or the other; OK and "Abbrechen" stay where they are.
  KeepRoomWhenHidden({command14_, command20_});
  // A hidden box that collects the trace of every dimmer level sendDimmer() sends; each send
  // appends to what the box already holds.
  text51_ = named(new QPlainTextEdit("Text51 für HTTP"), "Text51");
  text51_->hide();
  root->addWidget(text51_);

  // The menus must exist before load(), which enables their test entries.
  buildMenus();
  buildMotorMenus();
  // The direction hint over a position slider floats above the frames. Its lower edge lies over the slider's handle
  // row, which it leaves to the mouse: every point of the slider takes a click or a drag as if no hint were there.
  text57_ = named(new QPlainTextEdit(this), "Text57");
  text57_->setReadOnly(true);
  text57_->setFocusPolicy(Qt::NoFocus);
  text57_->setAttribute(Qt::WA_TransparentForMouseEvents);
  text57_->setFixedSize(200, 40);
  text57_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  text57_->hide();

  // Every tab change, by the user or by setCurrentIndex, ends in tabClicked().
  connect(tabStrip_, &QTabBar::currentChanged, this, [this](int pos) { tabClicked(pos); });
  // Changed by code under filling_, the box does nothing; changed by the user, it refills the list
  // with or without the targets that lack actions and redraws their marks.
  connect(checkVerkn_, &QCheckBox::toggled, this, [this] {
    if (filling_) return;
    fillModuleList();
    refreshModuleListMarks();
    if (session_->ready) list_->setFocus();
  });
  connect(list_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { rowClicked(item); });
  // Picked by keyboard, the row at the picked index is handled as if it had been clicked.
  OnKeyboardPick(list_, [this](const QModelIndex& entry) {
    if (QTreeWidgetItem* item = list_->topLevelItem(entry.row())) rowClicked(item);
  });
  // A click on a column's header sorts the list by that column.
  connect(list_->header(), &QHeaderView::sectionClicked, this, [this](int column) { sortModuleList(column); });
  connect(ok, &QPushButton::clicked, this, [this] { onOk(); });
  // Focus entering OK or the tab strip clears every name highlight, through eventFilter() and
  // focusEntered().
  for (QWidget* w : std::initializer_list<QWidget*>{ok, tabStrip_}) w->installEventFilter(this);
  connect(cancel, &QPushButton::clicked, this, [this] { onCancel(); });
  connect(command14_, &QPushButton::clicked, this, [this] {
    // Only the REG tab shows a switch module; the other tabs keep the picture of their own module.
    if (editorTab_ == kTabReg && session_->currentSwitchModule == ctx_.model().functions.msaSwitchAddress)
      ctx_.model().project.picturePage = 0;
    ctx_.openWindow("Fotos", this);
  });
  connect(command20_, &QPushButton::clicked, this, [this] { ctx_.openWindow("Hilfefenster", this); });
  // Each marker box of the four views becomes a press box; the inner loop runs until markerBox()
  // returns null, which gives 8, 4, 4 and 2 rows.
  for (int view : {kSwitchView, kDimmerView, kMotorView, kDezView})
    for (int row = 0; QLineEdit* box = markerBox(view, row); ++row) MakePressBox(box);

  // load() comes last because it needs every widget and menu built above.
  load();
}

Actmask_universal::~Actmask_universal() = default;

// Builds the eight rows of a switch module (enable box, name, function list, marker box and menu
// button) and the quick buttons below them. Row n of the shown module is global output module*8+n;
// which module is shown is kept by the session, not by these widgets.
void Actmask_universal::buildSwitchFrame() {
  frame1_ = named(new QGroupBox, "Frame1");
  auto* g = new QGridLayout(frame1_);
  const char* heads[] = {"Ausgang", "Ausgangsbezeichnung", "Funktion"};
  // Heads stand over columns 0 to 2 only; the marker box and the menu button in columns 3 and 4
  // have none.
  for (int c = 0; c < 3; ++c) g->addWidget(new QLabel(heads[c]), 0, c);
  for (int n = 0; n < 8; ++n) {
    check1_[u(n)] = named(new QCheckBox, arrayName("Check1", n));
    text1_[u(n)] = named(new QLineEdit, arrayName("Text1", n));
    text1_[u(n)]->setMaxLength(kNameTyping);
    combo1_[u(n)] = named(new QComboBox, arrayName("Combo1", n));
    text40_[u(n)] = named(new QLineEdit, arrayName("Text40", n));
    text40_[u(n)]->setReadOnly(true);
    // The marker box is filtered for mouse presses, the name and function boxes for focus, which
    // makes their row the menus' target in focusEntered().
    text40_[u(n)]->installEventFilter(this);
    text1_[u(n)]->installEventFilter(this);
    combo1_[u(n)]->installEventFilter(this);
    command40_[u(n)] = named(new QPushButton("..."), arrayName("Command40", n));
    // A hidden function list keeps its room, so the row's other widgets don't shift when an output
    // is unticked.
    KeepRoomWhenHidden({combo1_[u(n)]});
    g->addWidget(check1_[u(n)], n + 1, 0);
    g->addWidget(text1_[u(n)], n + 1, 1);
    g->addWidget(combo1_[u(n)], n + 1, 2);
    g->addWidget(text40_[u(n)], n + 1, 3);
    g->addWidget(command40_[u(n)], n + 1, 4);
    // No filling_ guard is needed: renderSwitch() blocks this box's signals while it sets it.
    // switchEnable() reports whether the output now wants a name, and its name box then takes the
    // focus.
    connect(check1_[u(n)], &QCheckBox::toggled, this, [this, n](bool on) {
      const bool prompted = session_->switchEnable(n, on);
      renderSwitch();
      if (prompted) focusPrompt(text1_[u(n)]);
      afterRowEdit();
      highlight(0, n);
    });
    connect(combo1_[u(n)], &QComboBox::currentIndexChanged, this, [this, n](int v) {
      // Sets made by renderSwitch() are blocked and load() fills the lists under filling_, so only
      // the user's choices pass; a negative index comes from an emptied list.
      if (filling_ || v < 0) return;
      session_->switchFunction(n, v);
      renderSwitch();
      // A function chosen, by the mouse or by an arrow key, leaves the focus in its list.
      if (!rebuilding_) refreshModuleListMarks();
      highlight(0, n);
    });
    // Every keystroke goes into the session; renderSwitch() blocks this signal when it writes a
    // name itself.
    connect(text1_[u(n)], &QLineEdit::textChanged, this,
            [this, n](const QString& t) { session_->switchName(n, fromQs(t)); });
    // The row's "..." button makes its row the target of the switch menu before the menu opens;
    // every menu action reads menuTarget_.
    connect(command40_[u(n)], &QPushButton::clicked, this, [this, n] {
      menuTarget_ = n;
      highlight(0, n);
      PopUpFor(menuSwitch_, command40_[u(n)]);
    });
  }
  g->addWidget(new QLabel("Schnelles Bearbeiten"), 9, 0);
  struct Quick {
    const char* name;
    const char* caption;
    SwitchQuick q;
  };
  const Quick quick[] = {{"Command2", "Alle 8 Ausgänge aus", SwitchQuick::AllOff},
                         {"Command3", "Alle 8 Ausgänge ein", SwitchQuick::AllOn},
                         {"Command4", "Alle 8 Ausgänge neutral", SwitchQuick::AllNeutral},
                         {"Command7", "Alle 4 Storen stop", SwitchQuick::BlindsStop},
                         {"Command8", "Alle 4 Storen ab", SwitchQuick::BlindsDown},
                         {"Command9", "Alle 4 Storen auf", SwitchQuick::BlindsUp}};
  // Three buttons to a grid row from row 10: the fourth, Command7, lands in row 11, column 0.
  int col = 0;
  for (const Quick& q : quick) {
    auto* b = named(new QPushButton(QString::fromUtf8(q.caption)), q.name);
    switchQuick_.push_back(b);
    g->addWidget(b, 10 + col / 3, col % 3);
    ++col;
    const SwitchQuick which = q.q;
    // A quick edit may change all eight outputs, so the whole module is redrawn through
    // showRegModule() rather than row by row.
    connect(b, &QPushButton::clicked, this, [this, which] {
      highlight(0, -1);
      session_->switchQuick(which);
      markTabs();
      showRegModule();
      refreshModuleListMarks();
      list_->setFocus();
    });
  }
  command11_ = named(new QPushButton(QString::fromUtf8("Alle 512 Ausgänge neutral")), "Command11");
  g->addWidget(command11_, 12, 0);
  connect(command11_, &QPushButton::clicked, this, [this] {
    highlight(0, -1);
    // When clearAllSwitchOutputs() returns false, nothing is redrawn and the focus stays where it
    // is.
    if (!session_->clearAllSwitchOutputs()) return;
    markTabs();
    showRegModule();
    refreshModuleListMarks();
    list_->setFocus();
  });
  auto* infoAll = named(new QPushButton("Info alle ..."), "Command30");
  g->addWidget(infoAll, 12, 1);
  connect(infoAll, &QPushButton::clicked, this, [this] { markAll(kSwitchView); });
  // 13 is the count of grid rows filled above, rows 0 to 12.
  PackRows(g, 13);
}

// Builds the four channel rows of a dimmer module, a group row whose slider, tempo list and column
// toggles act on all four channels, and the quick buttons. Row k of module m is global channel
// m*4+k, as renderDimmer() reads it.
void Actmask_universal::buildDimmerFrame() {
  frame3_ = named(new QGroupBox, "Frame3");
  auto* g = new QGridLayout(frame3_);
  const char* heads[] = {"Ausgang", "Ausgangsbezeichnung", "Helligkeit in %", "", "Tempo", "+ Dim -", "", "Um", "Mem"};
  const char* headTips[] = {
      "", "", "Helligkeit bei kurzen Tastendruck oder z .B. einer Wetterfunktion", "", "",
      "Dimmen bei langem Tastendruck", "", "", ""};
  for (int c = 0; c < 9; ++c) {
    auto* head = new QLabel(QString::fromUtf8(heads[c]));
    head->setToolTip(QString::fromUtf8(headTips[c]));
    g->addWidget(head, 0, c);
  }
  // Five tempo lists: 0 to 3 sit in the channel rows, 4 in the group row, where an edit highlights
  // no row.
  for (int k = 0; k < 5; ++k) {
    tempo_[u(k)] = named(new QComboBox, arrayName("Tempo", k));
    tempo_[u(k)]->installEventFilter(this);
    connect(tempo_[u(k)], &QComboBox::currentIndexChanged, this, [this, k](int pos) {
      // Guarded by filling_ rather than by a signal blocker, since renderDimmer() sets the tempo
      // lists under filling_.
      if (filling_ || pos < 0) return;
      session_->dimmerTempo(k, pos);
      highlight(1, k < 4 ? k : -1);
      renderDimmer();
      markTabs();
      list_->setFocus();
    });
  }
  for (int k = 0; k < 4; ++k) {
    check2_[u(k)] = named(new QCheckBox, arrayName("Check2", k));
    dimName_[u(k)] = named(new QLineEdit, arrayName("ausgangsbez_dimmer", k));
    dimName_[u(k)]->setMaxLength(kNameTyping);
    slider1_[u(k)] = named(new QSlider(Qt::Horizontal), arrayName("Slider1", k));
    slider1_[u(k)]->setRange(0, 100);
    intens_[u(k)] = named(new QLineEdit, arrayName("Intens", k));
    intens_[u(k)]->setReadOnly(true);
    checkAuf_[u(k)] = named(new QCheckBox, arrayName("Check_auf", k));
    checkAb_[u(k)] = named(new QCheckBox, arrayName("Check_ab", k));
    checkUm_[u(k)] = named(new QCheckBox, arrayName("Check_um", k));
    checkMem_[u(k)] = named(new QCheckBox, arrayName("Check_mem", k));
    text41_[u(k)] = named(new QLineEdit, arrayName("Text41", k));
    text41_[u(k)]->setReadOnly(true);
    text41_[u(k)]->installEventFilter(this);
    dimName_[u(k)]->installEventFilter(this);
    slider1_[u(k)]->installEventFilter(this);
    command1_[u(k)] = named(new QPushButton("..."), arrayName("Command1", k));
    QWidget* row[] = {check2_[u(k)], dimName_[u(k)], slider1_[u(k)], intens_[u(k)], tempo_[u(k)], checkAuf_[u(k)],
                      checkAb_[u(k)], checkUm_[u(k)], checkMem_[u(k)], text41_[u(k)], command1_[u(k)]};
    // Every widget that hides with an unticked channel keeps its room, so the marker box and the
    // menu button stay in their columns.
    KeepRoomWhenHidden({slider1_[u(k)], intens_[u(k)], tempo_[u(k)], checkAuf_[u(k)], checkAb_[u(k)], checkUm_[u(k)],
                        checkMem_[u(k)]});
    for (int c = 0; c < 11; ++c) g->addWidget(row[c], k + 1, c);
    connect(check2_[u(k)], &QCheckBox::toggled, this, [this, k](bool on) {
      const bool prompted = session_->dimmerEnable(k, on);
      renderDimmer();
      if (prompted) focusPrompt(dimName_[u(k)]);
      afterRowEdit();
      highlight(1, k);
    });
    // No filling_ guard: renderDimmer() blocks the slider's signals while it sets it. While a
    // module is being redrawn the list is left for the redraw to refresh.
    connect(slider1_[u(k)], &QSlider::valueChanged, this, [this, k](int v) {
      session_->dimmerSliderMoved(k, v);
      renderDimmer();
      if (!rebuilding_) refreshModuleListMarks();
    });
    // The four option boxes share one handler shape; renderDimmer() sets them under filling_, so
    // only user clicks reach the session.
    const auto option = [this, k](QCheckBox* box, ActionEditorSession::DimmerOption o) {
      connect(box, &QCheckBox::toggled, this, [this, k, o](bool on) {
        if (filling_) return;
        session_->dimmerOption(k, o, on);
        afterRowEdit();
        highlight(1, k);
      });
    };
    option(checkAuf_[u(k)], ActionEditorSession::DimmerOption::Up);
    option(checkAb_[u(k)], ActionEditorSession::DimmerOption::Down);
    option(checkUm_[u(k)], ActionEditorSession::DimmerOption::Um);
    option(checkMem_[u(k)], ActionEditorSession::DimmerOption::Mem);
    connect(dimName_[u(k)], &QLineEdit::textChanged, this,
            [this, k](const QString& t) { session_->dimmerName(k, fromQs(t)); });
    connect(command1_[u(k)], &QPushButton::clicked, this, [this, k] {
      menuTarget_ = k;
      highlight(1, k);
      PopUpFor(menuDimmer_, command1_[u(k)]);
    });
  }
  auto* groupHead = named(new QLabel("Schnelles Bearbeiten und Testen"), "LabelGroup");
  groupHead->setToolTip(QString::fromUtf8("Damit können rasch alle Ausgänge dieser Baugruppe geändert werden"));
  g->addWidget(groupHead, 5, 1);
  slider2_ = named(new QSlider(Qt::Horizontal), "Slider2");
  slider2_->setRange(0, 100);
  slider2_->setToolTip(QString::fromUtf8("Alle 4 Ausgänge einstellen"));
  g->addWidget(slider2_, 5, 2);
  g->addWidget(tempo_[4], 5, 4);
  KeepRoomWhenHidden({tempo_[4]});
  tempo_[4]->setToolTip(QString::fromUtf8("Alle 4 Ausgänge einstellen"));
  // The group slider moves all four channels at once; renderDimmer() sets it with its signals
  // blocked.
  connect(slider2_, &QSlider::valueChanged, this, [this](int v) {
    highlight(1, -1);
    session_->dimmerGroupSliderMoved(v);
    renderDimmer();
    if (!rebuilding_) refreshModuleListMarks();
  });
  const char* toggleNames[] = {"Check5", "Check6", "Check7", "Check8"};
  const char* toggleTips[] = {"Alle 4 Ausgänge Um", "Alle 4 Ausgänge Memory", "Alle 4 Ausgänge aufdimmen",
                              "Alle 4 Ausgänge abdimmen"};
  // Each column toggle stands under its own column, Um in 7, Mem in 8, up in 5 and down in 6,
  // which matches the order Um, Mem, Up, Down of kToggleOptions.
  const int toggleColumns[] = {7, 8, 5, 6};
  for (int i = 0; i < 4; ++i) {
    auto* t = named(new QCheckBox, toggleNames[i]);
    t->setToolTip(QString::fromUtf8(toggleTips[i]));
    t->hide();
    columnToggles_[u(i)] = t;
    KeepRoomWhenHidden({t});
    g->addWidget(t, 5, toggleColumns[i]);
    const auto o = kToggleOptions[i];
    // clicked, unlike toggled, fires only for a user's click, so renderDimmer()'s setChecked never
    // reaches the session.
    connect(t, &QCheckBox::clicked, this, [this, o](bool on) {
      highlight(1, -1);
      session_->dimmerColumn(o, on);
      renderDimmer();
      markTabs();
      refreshModuleListMarks();
      list_->setFocus();
    });
  }
  struct Quick {
    const char* name;
    const char* caption;
    int which;
  };
  const Quick quick[] = {{"Command18", "Alle 4 Ausgänge aus", 0},
                         {"Command19", "Alle 4 Ausgänge neutral", 1},
                         {"Command12", "Alle 128 Dimmer aus", 2},
                         {"Command13", "Alle 128 Dimmer neutral", 3}};
  for (const Quick& q : quick) {
    auto* b = named(new QPushButton(QString::fromUtf8(q.caption)), q.name);
    // Two buttons to a grid row from row 6: which 2, "Alle 128 Dimmer aus", lands at row 7, column
    // 1.
    g->addWidget(b, 6 + q.which / 2, 1 + q.which % 2);
    const int which = q.which;
    connect(b, &QPushButton::clicked, this, [this, which] {
      highlight(1, -1);
      // Values 0 and 1 act on the shown module, 2 and 3 on all dimmers with 2 switching off; a
      // false from dimmerAll128() leaves the view as it was.
      if (which == 0) session_->dimmerModuleOff();
      if (which == 1) session_->dimmerModuleNeutral();
      if (which >= 2 && !session_->dimmerAll128(which == 2)) return;
      renderDimmer();
      markTabs();
      refreshModuleListMarks();
      list_->setFocus();
    });
  }
  auto* infoAll = named(new QPushButton("Info alle ..."), "Command33");
  g->addWidget(infoAll, 7, 3);
  connect(infoAll, &QPushButton::clicked, this, [this] { markAll(kDimmerView); });
  PackRows(g, 8);
}

// Builds the two frames that edit one target at a time, a timer and a function module, from one
// shape: caption, name box, action list, a "..." button and a read-only help text, with handlers
// that keep the list's row in step with each edit.
void Actmask_universal::buildSingleFrames() {
  // The four widget members are filled through the references; the frame and its "..." button are
  // returned for the caller's title and menu.
  const auto single = [this](const char* frameName, const char* boxName, const char* comboName, const char* label,
                             const char* helpName, const char* helpLabel, const char* buttonName, QLineEdit*& name,
                             QComboBox*& combo, QLabel*& caption, QPlainTextEdit*& help) {
    auto* f = named(new QGroupBox, frameName);
    auto* g = new QGridLayout(f);
    caption = named(new QLabel, label);
    name = named(new QLineEdit, boxName);
    combo = named(new QComboBox, comboName);
    help = named(new QPlainTextEdit, helpName);
    help->setReadOnly(true);
    auto* more = named(new QPushButton("..."), buttonName);
    g->addWidget(new QLabel("Bezeichnung, Verwendung"), 0, 1);
    g->addWidget(new QLabel("Steuerung"), 0, 2);
    g->addWidget(caption, 1, 0);
    g->addWidget(name, 1, 1);
    g->addWidget(combo, 1, 2);
    g->addWidget(more, 1, 3);
    g->addWidget(new QLabel(QString::fromUtf8(helpLabel)), 2, 0, 1, 3);
    g->addWidget(help, 3, 0, 1, 4);
    return std::pair{f, more};
  };
  auto [timerFrame, timerMore] = single("Frame2", "Txtbox_timerbez", "Combo_timerfkt", "Label10", "Text7",
                                        "Hilfe zur Timer-Steuerung", "Command15", timerName_, timerFunction_,
                                        label10_, text7_);
  frame2_ = timerFrame;
  frame2_->setTitle("Timer 00...63");
  auto [fmFrame, fmMore] = single("Frame9", "Txtbox_templatebez", "Combo_templatefkt", "Label12", "Text16",
                                  "Hilfe zur Funktionsmodul-Steuerung", "Command22", fmName_, fmFunction_, label12_,
                                  text16_);
  frame9_ = fmFrame;
  frame9_->setTitle("Funktionsmodule 00...63");

  // A function chosen changes the third column of the item's row; the list keeps its rows until the next fill.
  connect(timerFunction_, &QComboBox::currentIndexChanged, this, [this](int v) {
    // renderTimer() sets this list under filling_, so only the user's choice passes; the new
    // action's text goes straight into the list's third column.
    if (filling_ || v < 0) return;
    session_->timerAction(v);
    if (QTreeWidgetItem* row = rowOf(session_->editorTimer)) row->setText(2, timerFunction_->itemText(v));
    markTabs();
    renderTimer();
    refreshModuleListMarks();
    list_->setFocus();
  });
  // The typed name goes to the session and into the row's second column; renderTimer() writes the
  // name under filling_, which this handler skips.
  connect(timerName_, &QLineEdit::textChanged, this, [this](const QString& t) {
    if (filling_) return;
    session_->timerName(fromQs(t));
    markTabs();
    if (QTreeWidgetItem* row = rowOf(session_->editorTimer)) row->setText(1, t);
  });
  connect(fmFunction_, &QComboBox::currentIndexChanged, this, [this](int v) {
    if (filling_ || v < 0) return;
    session_->functionModuleAction(v);
    if (QTreeWidgetItem* row = rowOf(session_->editorFunctionModule)) row->setText(2, fmFunction_->itemText(v));
    markTabs();
    renderFunctionModule();
    refreshModuleListMarks();
    list_->setFocus();
  });
  connect(fmName_, &QLineEdit::textChanged, this, [this](const QString& t) {
    if (filling_) return;
    session_->functionModuleDescription(fromQs(t));
    markTabs();
    if (QTreeWidgetItem* row = rowOf(session_->editorFunctionModule)) row->setText(1, t);
  });
  // Category 3 shows the links of the current timer, any other category those of the current
  // function module; the target is read when the action fires, not when the menu is built.
  const auto backrefMenu = [this](QPushButton* b, const char* menuName, const char* action, int category) {
    auto* menu = named(new QMenu(this), menuName);
    auto* a = named(menu->addAction(QString::fromUtf8("Verknüpfungen anzeigen")), action);
    connect(a, &QAction::triggered, this, [this, category] {
      openBackref(category, category == 3 ? session_->editorTimer : session_->editorFunctionModule);
    });
    connect(b, &QPushButton::clicked, this, [menu, b] { PopUpFor(menu, b); });
  };
  backrefMenu(timerMore, "mnuCommand15", "mnuBackrefTimer", 3);
  backrefMenu(fmMore, "mnuCommand22", "mnuBackrefTemplate", 4);
}

// Lays out 32 audio slots in two blocks of 16 rows with seven columns each: slot n sits at row 1 +
// n % 16 from column (n / 16) * 7, so slot 20 starts at row 5, column 7. One "..." menu serves
// every slot and reads the slot from menuTarget_.
void Actmask_universal::buildAudioFrame() {
  frame10_ = named(new QGroupBox(QString::fromUtf8("Audiogeräte 0...31")), "Frame10");
  auto* g = new QGridLayout(frame10_);
  auto* menu = named(new QMenu(this), "mnuCommand16");
  auto* backref = named(menu->addAction(QString::fromUtf8("Verknüpfungen anzeigen")), "mnuBackrefAudio");
  connect(backref, &QAction::triggered, this, [this] { openBackref(5, menuTarget_); });
  const char* heads[] = {"Gerät", "Raum oder Standort", "Funktion", "Lautstärke", "", "Play"};
  for (int block = 0; block < 2; ++block)
    for (int c = 0; c < 6; ++c) g->addWidget(new QLabel(QString::fromUtf8(heads[c])), 0, block * 7 + c);
  for (int n = 0; n < 32; ++n) {
    const int row = 1 + n % 16, col = (n / 16) * 7;
    check9_[u(n)] = named(new QCheckBox, arrayName("Check9", n));
    text25_[u(n)] = named(new QLineEdit, arrayName("Text25", n));
    text25_[u(n)]->setReadOnly(true);
    combo2_[u(n)] = named(new QComboBox, arrayName("Combo2", n));
    text34_[u(n)] = named(new QLineEdit, arrayName("Text34", n));
    upDown1_[u(n)] = named(new QSpinBox, arrayName("UpDown1", n));
    upDown1_[u(n)]->setRange(0, 100);
    check10_[u(n)] = named(new QCheckBox, arrayName("Check10", n));
    auto* more = named(new QPushButton("..."), arrayName("Command16", n));
    QWidget* cells[] = {check9_[u(n)], text25_[u(n)], combo2_[u(n)], text34_[u(n)], upDown1_[u(n)], check10_[u(n)], more};
    for (int c = 0; c < 7; ++c) g->addWidget(cells[c], row, col + c);
    // Unticking sets the slot's function list to its first entry before the row is redrawn; the
    // list shows only while its box is ticked.
    connect(check9_[u(n)], &QCheckBox::toggled, this, [this, n](bool on) {
      if (filling_) return;
      session_->audioEnable(n, on);
      if (!on) selectPosition(combo2_[u(n)], 0);
      renderAudioRow(n);
      combo2_[u(n)]->setVisible(on);
      markTabs();
    });
    // Choosing the first entry hides the list again, as an unticked box does.
    connect(combo2_[u(n)], &QComboBox::currentIndexChanged, this, [this, n](int v) {
      if (filling_ || v < 0) return;
      session_->audioFunction(n, v);
      renderAudioRow(n);
      combo2_[u(n)]->setVisible(v != 0);
      markTabs();
    });
    // The text beside the spin box mirrors its number.
    connect(upDown1_[u(n)], &QSpinBox::valueChanged, this, [this, n](int v) {
      if (filling_) return;
      session_->audioVolume(n, v);
      text34_[u(n)]->setText(QString::number(v));
    });
    connect(check10_[u(n)], &QCheckBox::toggled, this, [this, n](bool on) {
      if (!filling_) session_->audioPlayAtOnce(n, on);
    });
    connect(more, &QPushButton::clicked, this, [this, n, menu, more] {
      menuTarget_ = n;
      PopUpFor(menu, more);
    });
  }
  PackRows(g, 17);
}

// Builds four clock selections, each a label, a list of actions and a "..." menu whose one entry
// opens the links of category 7 for the row in menuTarget_.
void Actmask_universal::buildClockFrame() {
  frame11_ = named(new QGroupBox("Schaltuhrauswahl"), "Frame11");
  auto* g = new QGridLayout(frame11_);
  auto* menu = named(new QMenu(this), "mnuCommand17");
  auto* backref = named(menu->addAction(QString::fromUtf8("Verknüpfungen anzeigen")), "mnuBackrefMSA");
  connect(backref, &QAction::triggered, this, [this] { openBackref(7, menuTarget_); });
  for (int i = 0; i < 4; ++i) {
    label7_[u(i)] = named(new QLabel, arrayName("Label7", i));
    label7_[u(i)]->setTextFormat(Qt::PlainText);
    comboMsa_[u(i)] = named(new QComboBox, arrayName("Combo_MSA", i));
    auto* more = named(new QPushButton("..."), arrayName("Command17", i));
    g->addWidget(label7_[u(i)], i, 0);
    g->addWidget(comboMsa_[u(i)], i, 1);
    g->addWidget(more, i, 2);
    connect(comboMsa_[u(i)], &QComboBox::currentIndexChanged, this, [this, i](int v) {
      // A negative index, from an emptied list, is ignored.
      if (v < 0) return;
      session_->clockSelection(i, v);
      markTabs();
    });
    connect(more, &QPushButton::clicked, this, [this, i, menu, more] {
      menuTarget_ = i;
      PopUpFor(menu, more);
    });
  }
  PackRows(g, 4);
  // The action lists take the spare width.
  g->setColumnStretch(1, 1);
}

// Builds the menus behind the switch and dimmer rows' "..." buttons; every action reads the row
// from menuTarget_, which the button sets just before the menu opens.
void Actmask_universal::buildMenus() {
  menuSwitch_ = named(new QMenu(this), "mnuCommand40");
  mnuTestSwitch_ = named(menuSwitch_->addAction(QString::fromUtf8("Ausgänge testen")), "mnuTestSwitch");
  // The test window opens with the connection notice beside the target row's button.
  connect(mnuTestSwitch_, &QAction::triggered, this,
          [this] { openTest("Ausgangssimulation_Switch", command40_[u(menuTarget_)]); });
  auto* backSwitch = named(menuSwitch_->addAction(QString::fromUtf8("Verknüpfungen anzeigen")), "mnuBackrefSwitch");
  // The item handed over is what BackrefItem makes of the category, the current module and the
  // row.
  connect(backSwitch, &QAction::triggered, this,
          [this] { openBackref(1, BackrefItem(1, session_->currentSwitchModule, menuTarget_)); });

  menuDimmer_ = named(new QMenu(this), "mnuCommand1");
  auto* off = named(menuDimmer_->addAction(QString::fromUtf8("Dimmer «Aus»")), "mnuDimmerAus");
  auto* keep = named(menuDimmer_->addAction(QString::fromUtf8("Dimmer «Keine Änderung»")), "mnuDimmerKeineAenderung");
  named(menuDimmer_->addSeparator(), "mnuTrenn1");
  auto* send = named(menuDimmer_->addAction("Schiebereglerposition senden"), "mnuSendDimmer");
  auto* send4 = named(menuDimmer_->addAction("Schiebereglerposition alle 4 senden"), "mnuSendDimmer4");
  named(menuDimmer_->addSeparator(), "mnuTrenn11");
  mnuTestDimmer_ = named(menuDimmer_->addAction(QString::fromUtf8("Ausgänge testen")), "mnuTestDimmer");
  auto* backDimmer = named(menuDimmer_->addAction(QString::fromUtf8("Verknüpfungen anzeigen")), "mnuBackrefDimmer");
  // "Aus" and "Keine Änderung" share one handler; isOff tells dimmerMenuLevel() which of the two
  // levels the row gets.
  for (auto [action, isOff] : {std::pair{off, true}, std::pair{keep, false}})
    connect(action, &QAction::triggered, this, [this, isOff] {
      session_->dimmerMenuLevel(menuTarget_, isOff);
      renderDimmer();
      refreshModuleListMarks();
      list_->setFocus();
    });
  connect(send, &QAction::triggered, this, [this] { sendDimmer(false); });
  connect(send4, &QAction::triggered, this, [this] { sendDimmer(true); });
  connect(mnuTestDimmer_, &QAction::triggered, this,
          [this] { openTest("Ausgangssimulation_Dim", command1_[u(menuTarget_)]); });
  connect(backDimmer, &QAction::triggered, this,
          [this] { openBackref(2, BackrefItem(2, session_->currentDimmerModule, menuTarget_)); });
}

// Fills every widget from the project and the hand-over for a fresh session, then opens the first
// tab that holds actions. The fill runs under filling_ so the handlers stay quiet, and the session
// is marked ready only at the end, so nothing during the load takes the focus or counts as a
// change.
void Actmask_universal::load() {
  Model& m = ctx_.model();
  ActionEditorHandOver& h = ctx_.handOver.actionEditor;
  // Both test entries start enabled; applyMsaRule() may disable the switch one once the MSA module
  // is shown.
  mnuTestDimmer_->setEnabled(true);
  mnuTestSwitch_->setEnabled(true);
  command20_->hide();
  // The project counts as modified as soon as the editor opens, whether it is left by OK or by
  // cancel.
  m.project.modified = 1;
  setWindowTitle(qs(h.title));
  ctx_.services().ui.setBusy(true);
  // editorTab_ holds 99 until clickTab() opens a real tab; tabClicked() then sets it and copies it
  // into lastEditorTab_.
  editorTab_ = 99;
  lastEditorTab_ = 0;
  // The picture page is saved here so onOk() and onCancel() can put it back after the tabs have
  // changed it.
  savedPicturePage_ = m.project.picturePage;
  frame5_->show();
  frame1_->show();
  for (QGroupBox* f : {frame3_, frame4_, frame7_, frame10_, frame11_, frame2_, frame9_}) f->hide();

  // A new session for this opening; motors_ works on the same session, so the switch and motor
  // views see the same buffers.
  session_ = std::make_unique<ActionEditorSession>(m, ctx_.services(), kind_, h.eventOf(kind_));
  motors_ = std::make_unique<MotorViews>(*session_);
  const int event = session_->data().event;

  filling_ = true;
  // An editor of no kind shows the key editor's tab captions.
  if (kind_ != EditorKind::None) {
    const auto captions = EditorTabCaptions(kind_);
    for (int pos = 0; pos < 7; ++pos) tabStrip_->setTabText(pos, qs(captions[u(pos)]));
    // For thermostats only "Alle 8 Ausgänge neutral" stays among the six quick buttons.
    for (QPushButton* b : switchQuick_)
      if (b->objectName() != "Command4") b->setVisible(kind_ != EditorKind::Thermostats);
  } else {
    const auto captions = EditorTabCaptions(EditorKind::Keys);
    for (int pos = 0; pos < 7; ++pos) tabStrip_->setTabText(pos, qs(captions[u(pos)]));
  }
  // Every entry of all eight function lists is collected so that each list gets the width of the
  // widest entry among them.
  QStringList switchFunctions;
  for (int n = 0; n < 8; ++n) {
    fillCombo(combo1_[u(n)], SwitchActionEntries(m, kind_, event, n));
    for (int i = 0; i < combo1_[u(n)]->count(); ++i) switchFunctions << combo1_[u(n)]->itemText(i);
  }
  // One width for every output's list, whether it shows or not.
  for (QComboBox* c : combo1_) FitWidestEntry(c, switchFunctions);
  // Each clock selection gets its label; only kinds with a clock selection list get the action
  // list, with the clock's name as tooltip.
  for (int i = 0; i < 4; ++i) {
    label7_[u(i)]->setText(qs(ClockSelectionLabel(kind_, i, m.functions.clockName[u(i)])));
    if (HasClockSelectionList(kind_)) {
      fillCombo(comboMsa_[u(i)], ClockSelectionActionEntries());
      comboMsa_[u(i)]->setToolTip(qs(m.functions.clockName[u(i)]));
      selectPosition(comboMsa_[u(i)], session_->buffers().clockSelection[u(i)]);
    }
  }
  // Tempo, timer and function-module lists stay empty in a thermostat editor.
  if (kind_ != EditorKind::Thermostats) {
    for (QComboBox* t : tempo_) fillCombo(t, DimmerTempoEntries());
    fillCombo(timerFunction_, TimerActionEntries());
    fillCombo(fmFunction_, FunctionModuleActionEntries());
  }
  for (int n = 0; n < 32; ++n) {
    text25_[u(n)]->setText(qs(m.actuators.upnpSlotLocation[u(n)]));
    fillCombo(combo2_[u(n)], AudioFunctionEntries(m, n));
    check9_[u(n)]->setText(qs(AudioSlotLabel(n)));
    const int code = session_->buffers().audio[u(n)];
    {
      // The box is set with its signals blocked: its handler would call audioEnable() and reset
      // the slot's function list.
      QSignalBlocker b(check9_[u(n)]);
      check9_[u(n)]->setChecked(code != 0);
    }
    // The list is set under filling_, so its handler writes nothing back to the session.
    selectPosition(combo2_[u(n)], code);
    {
      QSignalBlocker b(upDown1_[u(n)]);
      upDown1_[u(n)]->setValue(session_->buffers().audioVolume[u(n)]);
    }
    text34_[u(n)]->setText(QString::number(session_->buffers().audioVolume[u(n)]));
    {
      QSignalBlocker b(check10_[u(n)]);
      check10_[u(n)]->setChecked(session_->buffers().audioPlayAtOnce[u(n)] == 1);
    }
    renderAudioRow(n);
    combo2_[u(n)]->setVisible(code != 0);
  }
  const QString enableTip = QString::fromUtf8("Wenn aktiviert: Ausgang führt die gewünschte Funktion aus");
  const QString nameTip = QString::fromUtf8("Text: Bezeichnug des Ausgangs, z.B. 'Küchenlicht Decke'");
  for (int n = 0; n < 8; ++n) {
    check1_[u(n)]->setToolTip(enableTip);
    text1_[u(n)]->setToolTip(nameTip);
    combo1_[u(n)]->setToolTip(QString::fromUtf8("Funktion für diesen Ausgang, zur programmierten Schaltzeit"));
  }
  for (int k = 0; k < 4; ++k) {
    check2_[u(k)]->setToolTip(enableTip);
    dimName_[u(k)]->setToolTip(nameTip);
    slider1_[u(k)]->setToolTip(QString::fromUtf8("Einstellung: Keine Änderung / Aus / Wunschhelligkeit"));
    intens_[u(k)]->setToolTip(QString::fromUtf8("Keine Eingabe möglich"));
    tempo_[u(k)]->setToolTip(QString::fromUtf8("Tempo, mit dem diese Szenenbeleuchtung erreicht werden soll"));
  }
  filling_ = false;

  // markTabs() computes marks_ from the fresh buffers; each tab's first linked target becomes its
  // current one, so a tab opens on a target that holds an action whenever one exists.
  markTabs();
  session_->currentSwitchModule = marks_.firstLinked[kTabReg];
  session_->currentDimmerModule = marks_.firstLinked[kTabDimmer];
  session_->editorTimer = marks_.firstLinked[kTabTimer];
  session_->editorFunctionModule = marks_.firstLinked[kTabFunctionModule];
  session_->currentDezAddress = marks_.firstLinked[kTabDez];
  syncCurrent();
  lastEditorTab_ = 99;

  // Scans tab positions left to right for the first whose tag holds an action; with none, position
  // 0 opens. With actions only under the tags at positions 2 and 5, position 2 opens.
  int first = -1;
  for (int pos = 0; pos < 7 && first < 0; ++pos)
    if (marks_.hasActions[u(kEditorTabTags[u(pos)])]) first = pos;
  clickTab(kEditorTabTags[u(first < 0 ? 0 : first)]);
  // Set after the tab has opened: "only linked" is ticked when the first tab with actions sits at
  // position 0 to 4, and the box's handler then refills that tab's list.
  checkVerkn_->setChecked(first >= 0 && first <= 4);
  ctx_.services().ui.setBusy(false);
  // The fill may have marked the session changed; only the user's edits from here on count.
  session_->changed = false;
  session_->ready = true;
}

// Opens the tab with the given tag as a click would. setCurrentIndex emits no change for the tab
// already current, so that case calls tabClicked() directly; a tag without a position does
// nothing.
void Actmask_universal::clickTab(int tag) {
  const int pos = EditorTabPosition(tag);
  if (pos < 0) return;
  if (tabStrip_->currentIndex() == pos)
    tabClicked(pos);
  else
    tabStrip_->setCurrentIndex(pos);
}

// Handles a tab change: turns back a tab this kind of editor can't use, and the DEZ tab when there
// are no DEZ actuators; otherwise shows the tab, remembers it as the last one and clears every
// highlight.
void Actmask_universal::tabClicked(int position) {
  if (filling_ || position < 0) return;
  editorTab_ = tabStrip_->tabData(position).toInt();
  label4_->hide();
  // A refused tab falls back to the last one: the strip goes back under filling_, so its change
  // signal returns at once, and this call goes on to show the last tab itself.
  if (EditorTabRefused(kind_, editorTab_)) {
    ctx_.services().ui.message(ansi("Diese Funktionen sind hier nicht möglich"), MsgButtons::Ok, MsgIcon::Information,
                               "Info");
    filling_ = true;
    editorTab_ = lastEditorTab_;
    const int back = EditorTabPosition(lastEditorTab_);
    if (back >= 0) tabStrip_->setCurrentIndex(back);
    filling_ = false;
  }
  // Without DEZ actuators every frame hides and the strip goes back to the last tab; that
  // setCurrentIndex runs without filling_, so the change signal re-enters here and shows the last
  // tab.
  if (editorTab_ == kTabDez && !HasDezActuators(ctx_.model())) {
    ctx_.services().ui.message("Es sind keine Schaltaktoren DEZ (dezentral) vorhanden.", MsgButtons::Ok,
                               MsgIcon::Information, "Information");
    for (QGroupBox* f : {frame5_, frame1_, frame3_, frame4_, frame9_, frame10_, frame11_, frame2_, frame7_}) f->hide();
    const int back = EditorTabPosition(lastEditorTab_);
    if (back >= 0) tabStrip_->setCurrentIndex(back);
    return;
  }
  showTab();
  lastEditorTab_ = editorTab_;
  for (int view : {kSwitchView, kDimmerView, kMotorView, kDezView}) highlight(view, -1);
}

// Hides every frame, then shows those of editorTab_ and resets that tab's current target to its
// first linked one as marks_ last counted it. rebuilding_ wraps the redraw of the module views, so
// their handlers don't refresh the list half-way through.
void Actmask_universal::showTab() {
  for (QGroupBox* f : {frame5_, frame1_, frame3_, frame4_, frame9_, frame10_, frame11_, frame2_, frame7_}) f->hide();
  Model& m = ctx_.model();
  const bool ready = session_->ready;
  switch (editorTab_) {
    case kTabReg:
      frame5_->show();
      frame1_->show();
      session_->currentSwitchModule = marks_.firstLinked[kTabReg];
      command14_->show();
      command20_->hide();
      rebuilding_ = true;
      showRegModule();
      fillModuleList();
      refreshModuleListMarks();
      rebuilding_ = false;
      break;
    case kTabDimmer:
      frame5_->show();
      frame3_->show();
      session_->currentDimmerModule = marks_.firstLinked[kTabDimmer];
      command14_->show();
      command20_->hide();
      rebuilding_ = true;
      renderDimmer();
      fillModuleList();
      refreshModuleListMarks();
      rebuilding_ = false;
      break;
    case kTabTimer:
      frame5_->show();
      frame2_->show();
      session_->editorTimer = marks_.firstLinked[kTabTimer];
      renderTimer();
      fillModuleList();
      refreshModuleListMarks();
      command14_->hide();
      // The timer, function-module and audio tabs show the help button and set the help topic it
      // opens.
      m.project.helpTopic = 1;
      command20_->show();
      break;
    case kTabFunctionModule:
      frame5_->show();
      frame9_->show();
      session_->editorFunctionModule = marks_.firstLinked[kTabFunctionModule];
      renderFunctionModule();
      fillModuleList();
      refreshModuleListMarks();
      command14_->hide();
      m.project.helpTopic = 10;
      command20_->show();
      break;
    case kTabAudio:
      frame10_->show();
      command14_->hide();
      m.project.helpTopic = 4;
      command20_->show();
      // Audio and clock selection have no module picture, so the page is -1.
      m.project.picturePage = -1;
      break;
    case kTabClockSelection:
      frame11_->show();
      command14_->hide();
      command20_->hide();
      m.project.picturePage = -1;
      break;
    case kTabDez:
      frame5_->show();
      session_->currentDezAddress = marks_.firstLinked[kTabDez];
      rebuilding_ = true;
      showDezActuator();
      fillModuleList();
      refreshModuleListMarks();
      rebuilding_ = false;
      command14_->show();
      command20_->hide();
      break;
    default: break;
  }
  syncCurrent();
  // The focus goes to the list only once the session is ready, never during load().
  if (ready && frame5_->isVisible()) list_->setFocus();
}

// Refills the module list for the current tab with the rows ModuleListRows gives, filtered by the
// "only linked" box. For the timer and function-module tabs it also selects the current target, or
// falls back to the first row and renders it; for the other tabs refreshModuleListMarks() does
// that.
void Actmask_universal::fillModuleList() {
  // Sorting is switched off so rows stay in the order given while they are added; sortModuleList()
  // switches it on again.
  list_->setSortingEnabled(false);
  const int tag = editorTab_;
  // Tabs without a module list, audio and clock selection, leave the list as it is.
  if (tag != kTabReg && tag != kTabDimmer && tag != kTabTimer && tag != kTabFunctionModule && tag != kTabDez) {
    list_->show();
    return;
  }
  const ModuleListColumns layout = ModuleListLayout(tag);
  // The list is 6255 twips wide beside the module views, 7455 beside the timer and function-module frames; the
  // view takes the rest of the window.
  frame5_->setFixedWidth((tag == kTabTimer || tag == kTabFunctionModule ? 7455 : 6255) / 15);
  frame5_->setTitle(qs(layout.frameCaption));
  list_->setHeaderLabels({qs(layout.headers[0]), qs(layout.headers[1]), qs(layout.headers[2])});
  for (int c = 0; c < 3; ++c) list_->setColumnWidth(c, layout.widths[u(c)] / 15);
  list_->clear();
  bool any = false;
  // Looks at targets 0 to 255 of the tab for any action; with none, the "only linked" box is
  // unticked under filling_, so its handler doesn't refill the list during this fill, and every
  // row is shown below.
  for (int i = 0; i < 256; ++i) any = any || TargetHasAction(session_->buffers(), tag, i);
  if (!any && checkVerkn_->isChecked()) {
    filling_ = true;
    checkVerkn_->setChecked(false);
    filling_ = false;
  }
  for (const ModuleListRow& r : ModuleListRows(ctx_.model(), session_->data(), tag, checkVerkn_->isChecked())) {
    auto* item = new QTreeWidgetItem({qs(r.columns[0]), qs(r.columns[1]), qs(r.columns[2])});
    item->setData(0, Qt::UserRole, r.number);
    list_->addTopLevelItem(item);
  }
  if (tag == kTabTimer || tag == kTabFunctionModule) {
    int& current = tag == kTabTimer ? session_->editorTimer : session_->editorFunctionModule;
    QGroupBox* frame = tag == kTabTimer ? frame2_ : frame9_;
    if (QTreeWidgetItem* found = rowOf(current)) {
      list_->setCurrentItem(found);
      list_->scrollToItem(found);
      frame->show();
    } else if (list_->topLevelItemCount() == 0) {
      frame->hide();
    } else {
      list_->setCurrentItem(list_->topLevelItem(0));
      // The former target isn't listed, so the first row's number becomes the current target and
      // is rendered at once.
      current = list_->topLevelItem(0)->data(0, Qt::UserRole).toInt();
      frame->show();
      tag == kTabTimer ? renderTimer() : renderFunctionModule();
    }
  }
  markTabs();
  list_->show();
}

// Sorts the rows by the clicked column, ascending every time, and brings the row of the tab's
// current target into view.
void Actmask_universal::sortModuleList(int column) {
  // One direction serves every sort; the row of the tab's current target is scrolled into view, not selected.
  list_->setSortingEnabled(true);
  list_->sortItems(column, Qt::AscendingOrder);
  // On a tab without a list no target is current and nothing is scrolled.
  int current = -1;
  switch (editorTab_) {
    case kTabReg: current = session_->currentSwitchModule; break;
    case kTabDimmer: current = session_->currentDimmerModule; break;
    case kTabTimer: current = session_->editorTimer; break;
    case kTabFunctionModule: current = session_->editorFunctionModule; break;
    case kTabDez: current = session_->currentDezAddress; break;
    default: break;
  }
  if (QTreeWidgetItem* row = rowOf(current)) list_->scrollToItem(row);
}

// Redraws every row as linked or not without rebuilding the list and, on the switch, dimmer and
// DEZ tabs, keeps the current target on a listed row, moving to the first row and rendering it
// when the current one isn't listed. On the switch tab it then applies the MSA rule to the module
// now current.
void Actmask_universal::refreshModuleListMarks() {
  const int tag = editorTab_;
  if (tag != kTabReg && tag != kTabDimmer && tag != kTabTimer && tag != kTabFunctionModule && tag != kTabDez) {
    list_->show();
    return;
  }
  bool any = false;
  for (int i = 0; i < 256; ++i) any = any || TargetHasAction(session_->buffers(), tag, i);
  if (!any && checkVerkn_->isChecked()) {
    checkVerkn_->setChecked(false);  // its handler refills the list and comes back here
    return;
  }
  // The MSA module's number marks its row on the switch tab.
  const int msa = ctx_.model().functions.msaSwitchAddress;
  for (int i = 0; i < list_->topLevelItemCount(); ++i) {
    QTreeWidgetItem* item = list_->topLevelItem(i);
    const int number = item->data(0, Qt::UserRole).toInt();
    const bool linked = TargetHasAction(session_->buffers(), tag, number);
    const bool isMsa = tag == kTabReg && number == msa;
    // Linked rows are bold black, unlinked ones grey 192; the MSA module's row on the switch tab
    // is red and never bold, linked or not.
    for (int c = 0; c < 3; ++c) {
      QFont f = item->font(c);
      f.setBold(linked && !isMsa);
      item->setFont(c, f);
      item->setForeground(c, isMsa ? QColor(255, 0, 0) : (linked ? QColor(0, 0, 0) : QColor(192, 192, 192)));
    }
  }
  if (tag == kTabReg || tag == kTabDimmer || tag == kTabDez) {
    int& current = tag == kTabReg ? session_->currentSwitchModule
                                  : (tag == kTabDimmer ? session_->currentDimmerModule : session_->currentDezAddress);
    if (QTreeWidgetItem* found = rowOf(current)) {
      list_->setCurrentItem(found);
      list_->scrollToItem(found);
      if (tag == kTabDimmer) frame3_->show();
    } else if (list_->topLevelItemCount() > 0) {
      list_->setCurrentItem(list_->topLevelItem(0));
      current = list_->topLevelItem(0)->data(0, Qt::UserRole).toInt();
      if (tag == kTabReg) showRegModule();
      if (tag == kTabDez) showDezActuator();
      if (tag == kTabDimmer) {
        frame3_->show();
        renderDimmer();
      }
    } else if (tag == kTabDimmer) {
      frame3_->hide();
    }
    syncCurrent();
  }
  if (tag == kTabReg) applyMsaRule();
  markTabs();
  list_->show();
}

// Recomputes marks_ from the session's buffers and paints the tab strips and the audio slots'
// boxes light red where an action is held, default elsewhere. Within this file marks_ is assigned
// only here, and showTab() reads its first linked targets.
void Actmask_universal::markTabs() {
  marks_ = MarkTabsWithActions(session_->buffers());
  // Tags run from 1 to 7, the indices of tabMarks_.
  for (int tag = 1; tag <= 7; ++tag) {
    if (marks_.hasActions[u(tag)])
      setBackground(tabMarks_[u(tag)], kColourLightRed);
    else
      resetBackground(tabMarks_[u(tag)]);
  }
  for (int n = 0; n < 32; ++n) {
    if (TargetHasAction(session_->buffers(), kTabAudio, n))
      setBackground(check9_[u(n)], kColourLightRed);
    else
      resetBackground(check9_[u(n)]);
  }
}

// Makes the row's number the current target of the tab and renders it. The number is stored as the
// current switch module before the tab is looked at, and the former one is kept so a refused
// choice can go back.
void Actmask_universal::rowClicked(QTreeWidgetItem* item) {
  if (!item) return;
  const int n = item->data(0, Qt::UserRole).toInt();
  const int remembered = session_->currentSwitchModule;
  session_->currentSwitchModule = n;
  switch (editorTab_) {
    case kTabReg: {
      const int t = session_->switchTechnology(n);
      // A thermostat editor refuses a G2 motor module (technology 5 or 6): the former module and
      // its row come back. setCurrentItem emits no itemClicked, so this doesn't re-enter.
      if ((t == 5 || t == 6) && kind_ == EditorKind::Thermostats) {
        ctx_.services().ui.message(
            ansi("Die Verknüpfung mit einer Motorbaugruppe mit der neuen Technologie (G2) ist nicht möglich. "
                 "Verwenden Sie bitte einen virtuellen Kontakt und verknüpfen Sie diesen auf einen Eingang eines "
                 "Logikmoduls."),
            MsgButtons::Ok, MsgIcon::Information, "Information");
        session_->currentSwitchModule = remembered;
        if (QTreeWidgetItem* row = rowOf(remembered)) {
          list_->setCurrentItem(row);
          list_->scrollToItem(row);
        }
        return;
      }
      // rebuilding_ keeps the row handlers from refreshing the list while the module is redrawn.
      rebuilding_ = true;
      showRegModule();
      refreshModuleListMarks();
      highlight(kSwitchView, -1);
      highlight(kMotorView, -1);
      rebuilding_ = false;
      break;
    }
    case kTabDimmer:
      session_->currentDimmerModule = n;
      rebuilding_ = true;
      renderDimmer();
      refreshModuleListMarks();
      highlight(1, -1);
      rebuilding_ = false;
      break;
    case kTabTimer:
      session_->editorTimer = n;
      renderTimer();
      refreshModuleListMarks();
      break;
    case kTabFunctionModule:
      session_->editorFunctionModule = n;
      renderFunctionModule();
      refreshModuleListMarks();
      break;
    case kTabDez:
      session_->currentDezAddress = n;
      showDezActuator();
      refreshModuleListMarks();
      highlight(kDezView, -1);
      break;
    default: break;
  }
  syncCurrent();
  list_->setFocus();
}

// Selects the row of a target number and handles it as a click; a number not in the list does
// nothing.
void Actmask_universal::clickRow(int number) {
  if (QTreeWidgetItem* row = rowOf(number)) {
    list_->setCurrentItem(row);
    rowClicked(row);
  }
}

// Finds by a linear scan the row whose user-role number equals number, whatever the sort order;
// null when no row holds it.
QTreeWidgetItem* Actmask_universal::rowOf(int number) const {
  for (int i = 0; i < list_->topLevelItemCount(); ++i)
    if (list_->topLevelItem(i)->data(0, Qt::UserRole).toInt() == number) return list_->topLevelItem(i);
  return nullptr;
}

// Shows the current switch module in the view its technology calls for, then sets the picture page
// from that technology.
void Actmask_universal::showRegModule() {
  const int m = session_->currentSwitchModule;
  const int t = session_->switchTechnology(m);
  if (t == 5 || t == 6) {
    // The four motors of a G2 motor module have their own view.
    const int prompted = motors_->showG2Module();
    renderMotorFrame(MotorFrame::G2);
    if (prompted >= 0) focusPrompt(g2Rows_[u(prompted)].name);
  } else if ((t >= 0 && t <= 4) || t == 7) {
    renderSwitch();
    const int prompted = session_->showSwitchModule();
    renderSwitch();
    if (prompted >= 0) focusPrompt(text1_[u(prompted)]);
  }
  // Technology 5 gives page 2 and 6 gives page 8; 4 and any other unlisted value give -1.
  int page = -1;
  if (t == 0 || t == 7) page = 1;
  if (t == 1 || t == 5) page = 2;
  if (t == 2 || t == 6) page = 8;
  if (t == 3) page = 12;
  ctx_.model().project.picturePage = static_cast<std::int16_t>(page);
}

// Writes the current switch module's eight outputs from the session into the rows, with each row's
// widgets blocked so nothing flows back into the session. It hides the motor frame, which shares
// the place with this one.
void Actmask_universal::renderSwitch() {
  const Model& model = ctx_.model();
  const int m = session_->currentSwitchModule;
  frame4_->hide();
  frame1_->show();
  frame1_->setTitle(qs("Baugruppe o" + PadTwoDigits(m) + ", Standort: " + model.actuators.switchModuleSite[u(m)]));
  const ActionEditorNames& names = session_->names();
  for (int n = 0; n < 8; ++n) {
    // Global output: module 3, row 5 gives 29, which indexes the names and the first regSwitch
    // buffer.
    const int s = m * 8 + n;
    QSignalBlocker b1(check1_[u(n)]), b2(text1_[u(n)]), b3(combo1_[u(n)]);
    check1_[u(n)]->setText(qs(SwitchOutputLabel(s)));
    // The name is rewritten only when it differs from the box's text.
    if (const QString name = qs(session_->switchShownNames[u(n)]); text1_[u(n)]->text() != name)
      ShowLimitedText(text1_[u(n)], name, kNameTyping);
    setBackground(text40_[u(n)], names.switchColour[u(s)]);
    text40_[u(n)]->setText(qs(names.switchTag[u(s)]));
    text40_[u(n)]->setToolTip(qs(names.switchTag[u(s)]));
    check1_[u(n)]->setChecked(session_->switchTicked[u(n)]);
    combo1_[u(n)]->setVisible(session_->switchTicked[u(n)]);
    // A stored code at or beyond the list's count selects nothing (-1) rather than a wrong entry.
    combo1_[u(n)]->setCurrentIndex(session_->buffers().regSwitch[0][u(s)] < combo1_[u(n)]->count()
                                       ? session_->buffers().regSwitch[0][u(s)]
                                       : -1);
  }
}

// When MsaNotice gives a text for the current switch module, shows it in Label4 and locks the
// rows: enable boxes, function lists, quick buttons, the all-outputs button and the test entry are
// disabled and the names become grey and read-only. With no notice everything is unlocked again.
void Actmask_universal::applyMsaRule() {
  const auto notice = MsaNotice(ctx_.model(), session_->currentSwitchModule);
  label4_->setText(notice ? qs(*notice) : QString());
  label4_->setVisible(notice.has_value());
  for (int n = 0; n < 8; ++n) {
    check1_[u(n)]->setEnabled(!notice);
    combo1_[u(n)]->setEnabled(!notice);
    text1_[u(n)]->setReadOnly(notice.has_value());
    if (notice)
      setBackground(text1_[u(n)], kColourLightGrey);
    else
      resetBackground(text1_[u(n)]);
  }
  for (QPushButton* b : switchQuick_) b->setEnabled(!notice);
  command11_->setEnabled(!notice);
  mnuTestSwitch_->setEnabled(!notice);
}

// Common end of a row edit: refreshes the list's marks unless a view is being redrawn, and gives
// the list the focus once the session is ready.
void Actmask_universal::afterRowEdit() {
  if (rebuilding_) return;
  refreshModuleListMarks();
  if (session_->ready) list_->setFocus();
}

// Writes the current dimmer module's four channels and the group row from the session into the
// widgets, then sets the picture page from the module's technology. The session prepares the rows
// only when the module changed or a rebuild runs; plain edits redraw from its present state.
void Actmask_universal::renderDimmer() {
  const Model& model = ctx_.model();
  const int m = session_->currentDimmerModule;
  frame3_->setTitle(qs("Baugruppe d" + PadTwoDigits(m) + ", Standort: " + model.actuators.dimmerModuleSite[u(m)]));
  // Outside a rebuild, on the dimmer tab, a hidden dimmer frame is shown again.
  if (!rebuilding_ && frame3_->isVisible() == false && editorTab_ == kTabDimmer) frame3_->show();
  // Rebuilding the rows runs only when the module changed or the tab opened; edits keep the rows' state.
  if (rebuilding_ || dimmerShownModule_ != m) {
    const int prompted = session_->showDimmerModule();
    if (prompted >= 0) focusPrompt(dimName_[u(prompted)]);
  }
  dimmerShownModule_ = m;
  const ActionEditorNames& names = session_->names();
  const auto& b = session_->buffers();
  const bool keys = kind_ == EditorKind::Keys;
  // filling_ covers the tempo lists and option boxes, whose handlers check it; the three widgets
  // blocked below have handlers without that check.
  filling_ = true;
  for (int k = 0; k < 4; ++k) {
    // Global channel: module 2, row 3 gives 11.
    const int c = m * 4 + k;
    QSignalBlocker b1(check2_[u(k)]), b2(dimName_[u(k)]), b3(slider1_[u(k)]);
    check2_[u(k)]->setText(qs(DimmerChannelLabel(c)));
    if (const QString name = qs(session_->dimmerShownNames[u(k)]); dimName_[u(k)]->text() != name)
      ShowLimitedText(dimName_[u(k)], name, kNameTyping);
    setBackground(text41_[u(k)], names.dimmerColour[u(c)]);
    text41_[u(k)]->setText(qs(names.dimmerTag[u(c)]));
    text41_[u(k)]->setToolTip(qs(names.dimmerTag[u(c)]));
    const bool ticked = session_->dimmerTicked[u(k)];
    check2_[u(k)]->setChecked(ticked);
    slider1_[u(k)]->setVisible(ticked);
    intens_[u(k)]->setVisible(ticked);
    slider1_[u(k)]->setValue(session_->dimmerSlider[u(k)]);
    const int v = session_->dimmerSlider[u(k)];
    intens_[u(k)]->setText(qs(DimmerBrightnessText(v)));
    // A brightness outside the channel's limits turns its text bright red.
    setBackground(intens_[u(k)], DimmerBrightnessBeyondLimits(model, c, v) ? kColourBrightRed : kColourLightGrey);
    tempo_[u(k)]->setVisible(session_->dimmerTempoVisible(k));
    // A stored tempo at or beyond the list's count selects nothing (-1).
    tempo_[u(k)]->setCurrentIndex(b.dimmer[3][u(c)] < tempo_[u(k)]->count() ? b.dimmer[3][u(c)] : -1);
    checkAuf_[u(k)]->setVisible(session_->dimmerDirectionVisible(k));
    checkAb_[u(k)]->setVisible(session_->dimmerDirectionVisible(k));
    checkUm_[u(k)]->setVisible(session_->dimmerUmMemVisible(k));
    checkMem_[u(k)]->setVisible(session_->dimmerUmMemVisible(k));
    checkAuf_[u(k)]->setChecked(b.dimmer[0][u(c)] == 1);
    checkAb_[u(k)]->setChecked(b.dimmer[1][u(c)] == 1);
    checkUm_[u(k)]->setChecked(b.dimmerUm[u(c)] == 1);
    checkMem_[u(k)]->setChecked(b.dimmerMem[u(c)] == 1);
  }
  {
    QSignalBlocker b4(slider2_);
    slider2_->setValue(session_->dimmerGroupSlider);
  }
  // A hidden group tempo box stands on its first entry.
  tempo_[4]->setVisible(session_->dimmerGroupTempoShown);
  if (!session_->dimmerGroupTempoShown) selectPosition(tempo_[4], 0);
  // Toggles 0 and 1 (Um, Mem) and 2 and 3 (up, down) show only in a key editor and only when the
  // session shows their pair.
  for (int i = 0; i < 4; ++i) {
    QCheckBox* t = columnToggles_[u(i)];
    const bool umMem = i < 2;
    t->setVisible(keys && (umMem ? session_->dimmerUmMemTogglesShown : session_->dimmerDirectionTogglesShown));
    QSignalBlocker bt(t);
    // dimmerToggleTicked is indexed by the option's enum value, read through kToggleOptions.
    t->setChecked(session_->dimmerToggleTicked[static_cast<std::size_t>(kToggleOptions[i])]);
  }
  filling_ = false;
  int page = -1;
  // Technology code 22 or 23 gives page 5, 25 gives page 10, an unlisted code -1.
  switch (CodedListCode(model.actuators.dimmerModuleTechnology[u(m)])) {
    case 20:
    case 21: page = 3; break;
    case 22:
    case 23: page = 5; break;
    case 24: page = 4; break;
    case 25: page = 10; break;
    case 26: page = 6; break;
    default: break;
  }
  ctx_.model().project.picturePage = static_cast<std::int16_t>(page);
}

// Lets the session prepare the current timer, then shows its name, action and help text; name and
// list are set under filling_ so their handlers write nothing back.
void Actmask_universal::renderTimer() {
  session_->showTimer();
  ctx_.model().project.picturePage = -1;
  const int t = session_->editorTimer;
  filling_ = true;
  timerName_->setText(qs(session_->names().timerName[u(t)]));
  timerFunction_->show();
  selectPosition(timerFunction_, session_->buffers().timer[u(t)]);
  label10_->setText(qs("Timer " + PadTwoDigits(t)));
  filling_ = false;
  text7_->setPlainText(qs(TimerHelpText(session_->buffers().timer[u(t)])));
  markTabs();
}

// Lets the session prepare the current function module, then shows its description, action and
// help text, the help depending on the model and the module's number too; name and list are set
// under filling_.
void Actmask_universal::renderFunctionModule() {
  session_->showFunctionModule();
  ctx_.model().project.picturePage = -1;
  const int f = session_->editorFunctionModule;
  filling_ = true;
  fmName_->setText(qs(session_->names().functionModuleDescription[u(f)]));
  fmFunction_->show();
  selectPosition(fmFunction_, session_->buffers().functionModule[u(f)]);
  label12_->setText(qs("Funktionsmodul " + PadTwoDigits(f)));
  filling_ = false;
  text16_->setPlainText(qs(FunctionModuleHelpText(ctx_.model(), session_->buffers().functionModule[u(f)], f)));
  markTabs();
}

// Shows slot n's volume and play widgets only when its box is ticked and its function has them,
// and puts the stored volume into the spin box and its text.
void Actmask_universal::renderAudioRow(int n) {
  const int code = session_->buffers().audio[u(n)];
  const bool on = check9_[u(n)]->isChecked();
  const bool volume = on && ActionEditorSession::audioHasVolume(code);
  text34_[u(n)]->setVisible(volume);
  upDown1_[u(n)]->setVisible(volume);
  text34_[u(n)]->setToolTip(volume ? QString::fromUtf8("Lautstärke zwischen 0 und 100 wählen") : QString());
  check10_[u(n)]->setVisible(on && ActionEditorSession::audioHasPlay(code));
  check10_[u(n)]->setToolTip(QString::fromUtf8("Favorit nur vorbereiten oder gleich abspielen"));
  // filling_ is restored, not cleared: load() calls this while its own fill still needs the guard.
  const bool wasFilling = filling_;
  filling_ = true;
  upDown1_[u(n)]->setValue(session_->buffers().audioVolume[u(n)]);
  text34_[u(n)]->setText(QString::number(session_->buffers().audioVolume[u(n)]));
  filling_ = wasFilling;
}

// Puts the focus on a name box with its text selected, but not before the session is ready, so
// load() leaves the focus alone.
void Actmask_universal::focusPrompt(QLineEdit* box) {
  if (!session_->ready) return;
  box->setFocus();
  box->selectAll();
}

// Paints one row's name box of a view yellow and resets that view's other name boxes; a row of -1,
// or beyond the view, clears them all.
void Actmask_universal::highlight(int view, int row) {
  std::vector<QLineEdit*> boxes;
  switch (view) {
    case kSwitchView: boxes.assign(text1_.begin(), text1_.end()); break;
    case kDimmerView: boxes.assign(dimName_.begin(), dimName_.end()); break;
    case kMotorView:
    case kDezView: {
      const MotorFrame f = view == kMotorView ? MotorFrame::G2 : MotorFrame::Dez;
      for (int k = 0; k < MotorViews::rowCount(f); ++k) boxes.push_back(controls(f, k).name);
      break;
    }
    default: return;
  }
  for (int n = 0; n < static_cast<int>(boxes.size()); ++n) {
    if (boxes[u(n)]->isReadOnly()) continue;  // the locked names of the MSA module keep their grey
    if (n == row)
      setBackground(boxes[u(n)], kColourYellow);
    else
      resetBackground(boxes[u(n)]);
  }
}

// Returns the marker box of a row of a view, null for a row outside it; the callers' loops stop at
// that null.
QLineEdit* Actmask_universal::markerBox(int view, int row) {
  switch (view) {
    case kSwitchView: return row >= 0 && row < 8 ? text40_[u(row)] : nullptr;
    case kDimmerView: return row >= 0 && row < 4 ? text41_[u(row)] : nullptr;
    case kMotorView: return row >= 0 && row < 4 ? g2Rows_[u(row)].marker : nullptr;
    case kDezView: return row >= 0 && row < 2 ? dezRows_[u(row)].marker : nullptr;
    default: return nullptr;
  }
}

// Redraws one of the four views after a marker changed.
void Actmask_universal::renderView(int view) {
  switch (view) {
    case kSwitchView: renderSwitch(); break;
    case kDimmerView: renderDimmer(); break;
    case kMotorView: renderMotorFrame(MotorFrame::G2); break;
    case kDezView: renderMotorFrame(MotorFrame::Dez); break;
    default: break;
  }
}

// Writes the session's current switch module, dimmer module and DEZ address, narrowed to 16 bits,
// and its working switch, dimmer and DEZ names into the project.
void Actmask_universal::syncCurrent() {
  // The output test windows show the modules and the output names as this editor holds them.
  ProjectGlobals& p = ctx_.model().project;
  p.currentSwitchModule = static_cast<std::int16_t>(session_->currentSwitchModule);
  p.currentDimmerModule = static_cast<std::int16_t>(session_->currentDimmerModule);
  p.currentDezAddress = static_cast<std::int16_t>(session_->currentDezAddress);
  const ActionEditorNames& names = session_->names();
  std::copy(names.switchText.begin(), names.switchText.end(), p.workingSwitchOutputText.begin());
  std::copy(names.dimmerText.begin(), names.dimmerText.end(), p.workingDimmerOutputText.begin());
  std::copy(names.dezText.begin(), names.dezText.end(), p.dezOutputTextEdit.begin());
}

// Lets motorEvent() handle its events first. A mouse press on any marker box is consumed here: the
// right button gets a notice, Ctrl with the left button on the first row copies that row's marker
// to the view's other rows, and any other press opens the picker for the row. Focus entering a
// filtered widget updates the menu target and highlight; the other events go on to the base
// filter.
bool Actmask_universal::eventFilter(QObject* watched, QEvent* event) {
  if (motorEvent(watched, event)) return true;
  if (event->type() == QEvent::MouseButtonPress) {
    auto* me = static_cast<QMouseEvent*>(event);
    for (int view : {kSwitchView, kDimmerView, kMotorView, kDezView})
      for (int row = 0; QLineEdit* box = markerBox(view, row); ++row) {
        if (watched != box) continue;
        if (me->button() == Qt::RightButton) {
          session_->changed = true;
          ctx_.services().ui.message("Keine Funktion, bitte die andere Maustaste benutzen.", MsgButtons::Ok,
                                     MsgIcon::Information, "Information");
        } else if (row == 0 && me->modifiers() == Qt::ControlModifier) {
          const MarkerTarget t = markerTarget(view);
          session_->copyFirstMarker(t.kind, t.first, t.rows);
          renderView(view);
          highlight(view, -1);
        } else {
          pickMarker(view, row);
        }
        return true;
      }
  } else if (event->type() == QEvent::FocusIn) {
    focusEntered(watched);
  }
  return QDialog::eventFilter(watched, event);
}

// Makes the row of the focused switch or dimmer widget the menus' target and highlights its name.
void Actmask_universal::focusEntered(QObject* watched) {
  // The name, function, slider and tempo boxes make their row the menus' target and highlight its name; the
  // OK button and the tab strip leave no name highlighted.
  for (int n = 0; n < 8; ++n)
    if (watched == text1_[u(n)] || watched == combo1_[u(n)]) {
      menuTarget_ = n;
      highlight(kSwitchView, n);
      return;
    }
  for (int k = 0; k < 5; ++k)
    if (watched == tempo_[u(k)] || (k < 4 && (watched == dimName_[u(k)] || watched == slider1_[u(k)]))) {
      menuTarget_ = k;
      highlight(kDimmerView, k < 4 ? k : -1);
      return;
    }
  if (watched == command5_ || watched == tabStrip_)
    for (int view : {kSwitchView, kDimmerView, kMotorView, kDezView}) highlight(view, -1);
}

// Gives the first global output, the row count and the picker mode of a view's markers: dimmer
// module 5 gives outputs 20 to 23 in mode 2, switch module 3 outputs 24 to 31 in mode 1. The G2
// motor view uses four switch outputs from module*8.
Actmask_universal::MarkerTarget Actmask_universal::markerTarget(int view) const {
  using MV = ActionEditorSession::MarkerView;
  switch (view) {
    case kDimmerView: return {MV::Dimmer, session_->currentDimmerModule * 4, 4, 2};
    case kMotorView: return {MV::Switch, session_->currentSwitchModule * 8, 4, 1};
    case kDezView: return {MV::Dez, session_->currentDezAddress * 2, 2, 1};
    default: return {MV::Switch, session_->currentSwitchModule * 8, 8, 1};
  }
}

// Opens the marker picker for one output with its present colour and tag, and stores whatever the
// picker answers.
void Actmask_universal::pickMarker(int view, int row) {
  const MarkerTarget t = markerTarget(view);
  const int output = t.first + row;
  // The session counts as changed as soon as the picker is asked, whether or not a marker is
  // stored.
  session_->changed = true;
  menuTarget_ = row;
  highlight(view, row);
  // The marker picker reads and answers through the project globals.
  ProjectGlobals& h = ctx_.model().project;
  const ActionEditorNames& names = session_->names();
  const auto o = u(output);
  switch (t.kind) {
    case ActionEditorSession::MarkerView::Switch:
      h.markingColour = names.switchColour[o];
      h.markingTag = names.switchTag[o];
      break;
    case ActionEditorSession::MarkerView::Dimmer:
      h.markingColour = names.dimmerColour[o];
      h.markingTag = names.dimmerTag[o];
      break;
    case ActionEditorSession::MarkerView::Dez:
      h.markingColour = names.dezColour[o];
      h.markingTag = names.dezTag[o];
      break;
  }
  h.markingPickerMode = static_cast<std::int16_t>(t.pickerMode);
  // Without the picker nothing is picked.
  if (!ctx_.openWindow("Markierung", this) || h.markingPickerMode == -1) return;
  // Only an answered pick reaches the session, with the colour and tag the picker left in the
  // globals.
  session_->setMarker(t.kind, output, h.markingColour, h.markingTag);
  renderView(view);
}

// Asks the picker once and gives its colour and tag to every row of the view. The picker's colour
// and tag aren't preset here, so it starts from what the globals last held.
void Actmask_universal::markAll(int view) {
  const MarkerTarget t = markerTarget(view);
  session_->changed = true;
  // The marker picker reads and answers through the project globals.
  ProjectGlobals& h = ctx_.model().project;
  h.markingPickerMode = static_cast<std::int16_t>(t.pickerMode);
  if (!ctx_.openWindow("Markierung", this) || h.markingPickerMode == -1) return;
  // Switch module 3 gives outputs 24 to 31, each set alike.
  for (int i = 0; i < t.rows; ++i) session_->setMarker(t.kind, t.first + i, h.markingColour, h.markingTag);
  renderView(view);
  highlight(view, -1);
}

// Passes category and item, narrowed to 16 bits, through the hand-over and opens the links window.
// The callers here use 1 for switch outputs, 2 for dimmer channels, 3 for timers, 4 for function
// modules, 5 for audio and 7 for clock selections.
void Actmask_universal::openBackref(int category, int item) {
  ctx_.handOver.backrefCategory = static_cast<std::int16_t>(category);
  ctx_.handOver.backrefItem = static_cast<std::int16_t>(item);
  ctx_.openWindow("Backref", this);
}

// Shows or hides the floating connection notice together with the busy state. Shown, the box is
// sized to its text plus 16 pixels and placed 20 pixels left of and above the button; with no
// button it keeps its last place.
void Actmask_universal::showNotice(QPushButton* near, bool on) {
  ctx_.services().ui.setBusy(on);
  if (on) {
    textVerbind_->setText(qs(ConnectionNotice(ctx_.masterLink)));
    textVerbind_->adjustSize();
    textVerbind_->resize(textVerbind_->fontMetrics().horizontalAdvance(textVerbind_->text()) + 16,
                         textVerbind_->height());
    // 300 twips to the left of and above the button.
    if (near) textVerbind_->move(near->mapTo(this, QPoint(0, 0)) - QPoint(300 / 15, 300 / 15));
    textVerbind_->raise();
  }
  textVerbind_->setVisible(on);
}

// Sends the slider position of the target channel, or of all four channels, to the master and
// records the trace in the hidden Text51. A single send needs its channel ticked and a send of all
// four needs all four ticked; otherwise a notice explains why nothing was sent.
void Actmask_universal::sendDimmer(bool all) {
  const int t = menuTarget_;
  const auto info = [this](const char* text) {
    ctx_.services().ui.message(ansi(text), MsgButtons::Ok, MsgIcon::Information, "Information");
  };
  if (!all && !session_->dimmerTicked[u(t)]) return info("Es ist kein Schieberegler sichtbar");
  if (all)
    for (int k = 0; k < 4; ++k)
      if (!session_->dimmerTicked[u(k)]) return info("Es müssen alle 4 Schieberegler sichtbar sein");
  showNotice(command1_[u(t)], true);
  setEnabled(false);  // one request at a time: nothing here starts another while this one waits
  // The trace goes on from what earlier sends left in Text51.
  std::string trace = fromQs(text51_->toPlainText());
  MasterSession s = ctx_.masterSession();
  const int m = session_->currentDimmerModule;
  // k runs from t to t for one channel, from 0 to 3 for all four.
  for (int k = all ? 0 : t; k <= (all ? 3 : t); ++k) {
    // A slider position for which DimmerSendValue gives no value is not sent.
    if (auto value = DimmerSendValue(session_->dimmerSlider[u(k)])) {
      SendDimmerLevel(s, m, k, k, *value, &trace);
      // When sending all four, a failed link stops the remaining channels.
      if (all && ctx_.masterLink.commFailed != 0) break;
    }
  }
  text51_->setPlainText(qs(trace));
  setEnabled(true);
  showNotice(nullptr, false);
}

// Opens an output test window with the connection notice beside the row's button for as long as
// the window is open.
void Actmask_universal::openTest(const char* window, QPushButton* near) {
  // The test window reads the current modules and names from the project, so they are written
  // there first.
  syncCurrent();
  showNotice(near, true);
  ctx_.openWindow(window, this);
  showNotice(nullptr, false);
}

// Closes with acceptance only when the session's ok() agrees; otherwise the window stays open. The
// picture page saved by load() is restored and closing_ is set before closing.
void Actmask_universal::onOk() {
  if (!session_->ok()) return;
  ctx_.model().project.picturePage = savedPicturePage_;
  closing_ = true;
  accept();
}

// Closes only when the session's cancel() agrees; the picture page saved by load() is restored,
// and closing_ lets the reject() override pass the base close through.
void Actmask_universal::onCancel() {
  if (!session_->cancel()) return;
  ctx_.model().project.picturePage = savedPicturePage_;
  closing_ = true;
  QDialog::reject();
}

// Escape and the window's close button reach reject(); it goes through onCancel() so the session
// may refuse, and straight to the base once closing_ is set.
void Actmask_universal::reject() {
  if (closing_) return QDialog::reject();
  onCancel();
}

}  // namespace zav::ui
