/*
 * Builds and drives the modal output test window for switch modules, push-button switch outputs
 * and dimmer modules, with one row per channel. The constructor fixes the module and the tested
 * channel range, build lays out rows sized by channels(), and load fills in names and reads the
 * starting state through test_. Every master request passes through guarded, which allows one at a
 * time via requestRunning_ and redraws the shapes from test_.display afterwards. Button requests
 * go through runTestRequest, which adds the busy state and the connecting box. Choosing a blink
 * option starts timer1_, whose ticks send blinkTick requests until the no-blink option is chosen
 * or a request fails.
 */
#include "live/output_test_window.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include "app_context.h"
#include "live/live_frame.h"
#include "model/actuators.h"
#include "model/colours.h"
#include "model/conversions.h"
#include "model/model.h"
#include "text.h"

namespace zav::ui {

namespace {

// Picks the shared state for each kind; DimmerModule, and any value outside the listed kinds, gets
// the dimmer state.
OutputTestMembers& membersOf(AppContext& ctx, OutputTestKind kind) {
  switch (kind) {
    case OutputTestKind::SwitchModule: return ctx.live.switchTest;
    case OutputTestKind::PushButtonSwitch: return ctx.live.pushButtonSwitchTest;
    case OutputTestKind::DimmerModule: break;
  }
  return ctx.live.dimmerTest;
}

// A read-only column heading on the fixed heading row 360.
QLineEdit* heading(QWidget* parent, const char* name, const QString& text, int left, int width) {
  auto* e = new QLineEdit(text, parent);
  e->setObjectName(QLatin1String(name));
  e->setReadOnly(true);
  e->setGeometry(px(left), px(360), px(width), px(285));
  return e;
}

}  // namespace

OutputTestWindow::OutputTestWindow(AppContext& ctx, OutputTestKind kind, QWidget* parent)
    : Window(parent), ctx_(ctx), kind_(kind), members_(membersOf(ctx, kind)), test_(kind, members_) {
  const ProjectGlobals& g = ctx.model().project;
  if (kind == OutputTestKind::PushButtonSwitch) {
    // Push-buttons test outputs 0 and 1 only, and last_ is clamped to at least first_; module
    // kinds test every channel.
    first_ = std::clamp<int>(g.dezTestFirstOutput, 0, 1);
    last_ = std::clamp<int>(g.dezTestLastOutput, first_, 1);
  } else {
    first_ = 0;
    last_ = channels() - 1;
  }
  // The module is fixed on test_ before load sends its first request.
  test_.setModule(moduleNumber());
  test_.traceChanged = [this] { showTrace(); };
  build();
  load();
}

OutputTestWindow::~OutputTestWindow() = default;

int OutputTestWindow::moduleNumber() const {
  const ProjectGlobals& g = ctx_.model().project;
  switch (kind_) {
    case OutputTestKind::SwitchModule: return g.currentSwitchModule;
    case OutputTestKind::PushButtonSwitch: return g.currentDezAddress;
    case OutputTestKind::DimmerModule: break;
  }
  return g.currentDimmerModule;
}

// True while the self-close timer started after a failed load is running.
bool OutputTestWindow::closesItself() const { return timer2_->isActive(); }

void OutputTestWindow::build() {
  const bool dim = kind_ == OutputTestKind::DimmerModule;
  setObjectName(kind_ == OutputTestKind::SwitchModule       ? QStringLiteral("Ausgangssimulation_Switch")
                : kind_ == OutputTestKind::PushButtonSwitch ? QStringLiteral("Ausgangssimu_Single_Switch")
                                                            : QStringLiteral("Ausgangssimulation_Dim"));
  setWindowTitle(QStringLiteral("Ausgänge testen"));
  setModal(true);
  // The dimmer layout is shorter: its frame ends 1560 twips higher and the folded window is 1500
  // twips lower.
  const int width = dim ? 9585 : 9600;
  const int frameHeight = dim ? 4095 : 5655;
  const int folded = dim ? 5220 : 6720;

  frame1_ = new QGroupBox(this);
  frame1_->setObjectName(QStringLiteral("Frame1"));
  frame1_->setGeometry(px(120), px(600), px(9255), px(frameHeight));
  heading(frame1_, "Text7", QStringLiteral("Ausgang"), 360, 855);
  heading(frame1_, "Text4", QStringLiteral("Ausgangsbezeichnung"), 1320, 2775);
  heading(frame1_, "Text2", QStringLiteral("Status"), 4320, 735);
  heading(frame1_, "Text3", dim ? QStringLiteral("Manuell ein-/ausschalten") : QStringLiteral("Manuell schalten"),
          5280, 2200);
  heading(frame1_, "Text6", QStringLiteral("Blinken"), 7680, 1215);

  options_ = new QButtonGroup(this);
  // Builds one row per channel, 360 twips apart from 720: label, name box, state shape, a level
  // label for dimmers, on and off buttons, and a blink option whose group id is the channel.
  for (int c = 0; c < channels(); ++c) {
    const int top = 720 + 360 * c;
    auto* l = new QLabel(frame1_);
    l->setObjectName(IndexedName("Label1", c));
    l->setGeometry(px(360), px(top), px(735), px(255));
    label1_[static_cast<std::size_t>(c)] = l;
    auto* t = new QLineEdit(frame1_);
    t->setObjectName(IndexedName("Text1", c));
    t->setReadOnly(true);
    t->setGeometry(px(1320), px(top), px(2775), px(285));
    text1_[static_cast<std::size_t>(c)] = t;
    auto* s = new QFrame(frame1_);
    s->setObjectName(IndexedName("Shape1", c));
    s->setGeometry(px(4320), px(top), px(735), px(315));
    shape1_[static_cast<std::size_t>(c)] = s;
    if (dim) {
      auto* level = new QLabel(QStringLiteral("%"), frame1_);
      level->setObjectName(IndexedName("Label2", c));
      level->setTextFormat(Qt::PlainText);
      level->setGeometry(px(4395), px(top + 30), px(615), px(255));
      label2_[static_cast<std::size_t>(c)] = level;
    }
    auto* on = new QPushButton(QStringLiteral("Ein"), frame1_);
    on->setObjectName(IndexedName("Command16", c));
    on->setGeometry(px(5280), px(top), px(1000), px(310));
    // Captures the button itself so the connecting box appears beside it; both ends of the range
    // are c, so only this channel switches.
    connect(on, &QPushButton::clicked, this, [this, c, on] {
      runTestRequest(on, [this, c] {
        MasterSession s = ctx_.masterSession();
        return test_.sendCommand(s, c, c, test_.onValue(), 0);
      });
    });
    command16_[static_cast<std::size_t>(c)] = on;
    auto* off = new QPushButton(QStringLiteral("Aus"), frame1_);
    off->setObjectName(IndexedName("Command17", c));
    off->setGeometry(px(6480), px(top), px(1000), px(310));
    command17_[static_cast<std::size_t>(c)] = off;
    auto* o = new QRadioButton(dim ? QStringLiteral("Blinken") : QStringLiteral("%1 Blinken").arg(c), frame1_);
    o->setObjectName(IndexedName("Option1", c));
    o->setGeometry(px(7680), px(top), px(1215), px(255));
    options_->addButton(o, c);
    option1_[static_cast<std::size_t>(c)] = o;
  }
  // Off buttons get their handlers in a second pass, each sending offValue for its own channel
  // alone.
  for (int c = 0; c < channels(); ++c) {
    QPushButton* off = command17_[static_cast<std::size_t>(c)];
    connect(off, &QPushButton::clicked, this, [this, c, off] {
      runTestRequest(off, [this, c] {
        MasterSession s = ctx_.masterSession();
        return test_.sendCommand(s, c, c, test_.offValue(), 0);
      });
    });
  }
  // rowsEnd = 720 + 360·channels() is the first free row; with two channels it is 1440, which puts
  // row1 at 1920 and row2 at 2760.
  const int rowsEnd = 720 + 360 * channels();
  auto* none = new QRadioButton(QStringLiteral("Nicht blinken"), frame1_);
  none->setObjectName(IndexedName("Option1", noBlinkOption()));
  none->setGeometry(px(7680), px(rowsEnd), px(1455), px(255));
  // The no-blink option shares the exclusive group under id noBlinkOption(), so choosing it
  // unchecks any blinking channel; optionClicked tells the two apart by id range.
  options_->addButton(none, noBlinkOption());
  option1_[static_cast<std::size_t>(noBlinkOption())] = none;
  connect(options_, &QButtonGroup::idClicked, this, &OutputTestWindow::optionClicked);

  auto button = [this](const char* name, const QString& caption, int left, int top, int w) {
    auto* b = new QPushButton(caption, frame1_);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(px(left), px(top), px(w), px(435));
    return b;
  };
  const int row1 = rowsEnd + 480, row2 = row1 + 840;
  command3_ = button("Command3", QStringLiteral("Status aktualisieren"), 3360, row1, 1695);
  command1_ = button("Command1", QStringLiteral("Alle ein"), 5280, row1, 1000);
  command2_ = button("Command2", QStringLiteral("Alle aus"), 6480, row1, 1000);
  command4_ = button("Command4", QStringLiteral("Stop blinken"), 7680, row1, 1455);
  if (dim) command4_->setStyleSheet(QStringLiteral("background-color: #FFC0C0;"));
  command7_ = button("Command7", QStringLiteral("Nur schliessen"), 3360, row2, 1695);
  command5_ = button("Command5", QStringLiteral("Schliessen und Zustand wieder herstellen"), 5280, row2, 3855);
  const char* legend[3] = {"Ausgang ist «ein»", "Ausgang ist «aus»",
                           "Ausgang ist im Master nicht konfiguriert oder nicht erreichbar"};
  const std::int32_t legendColour[3] = {0x80FF80, kStateOffColour, kNoStateColour};
  for (int i = 0; i < 3; ++i) {
    // Legend entries take slots 8 to 10 of shape1_ and label1_, after the channel slots.
    const int k = 8 + i;
    auto* s = new QFrame(frame1_);
    s->setObjectName(IndexedName("Shape1", k));
    s->setGeometry(px(120), px(row1 + 120 + 360 * i), px(255), px(255));
    FillFrame(s, legendColour[i]);
    shape1_[static_cast<std::size_t>(k)] = s;
    auto* l = new QLabel(QString::fromUtf8(legend[i]), frame1_);
    l->setObjectName(IndexedName("Label1", k));
    // The last legend text takes two lines, beginning level with its colour.
    const bool twoLines = i == 2;
    l->setGeometry(px(480), px(row1 + 120 + 360 * i), px(2800), px(twoLines ? 435 : 255));
    if (twoLines) l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setWordWrap(true);
    label1_[static_cast<std::size_t>(k)] = l;
  }
  // All-on and all-off send one command covering the whole tested range first_..last_.
  connect(command1_, &QPushButton::clicked, this, [this] {
    runTestRequest(command1_, [this] {
      MasterSession s = ctx_.masterSession();
      return test_.sendCommand(s, first_, last_, test_.onValue(), 0);
    });
  });
  connect(command2_, &QPushButton::clicked, this, [this] {
    runTestRequest(command2_, [this] {
      MasterSession s = ctx_.masterSession();
      return test_.sendCommand(s, first_, last_, test_.offValue(), 0);
    });
  });
  // Refresh reads the state of the tested range through the same path as the switch buttons.
  connect(command3_, &QPushButton::clicked, this, [this] {
    runTestRequest(command3_, [this] {
      MasterSession s = ctx_.masterSession();
      return test_.sendAktualisieren(s, first_, last_);
    });
  });
  connect(command4_, &QPushButton::clicked, this, &OutputTestWindow::chooseNoBlink);
  connect(command5_, &QPushButton::clicked, this, &OutputTestWindow::restoreAndClose);
  connect(command7_, &QPushButton::clicked, this, &OutputTestWindow::closeOnly);

  text5_ = MakeTextBox(this, "Text5");
  text5_->setGeometry(px(120), px(dim ? 4920 : 6480), px(9255), px(dim ? 7335 : 5655));
  command6_ = new QPushButton(QStringLiteral("Clear"), this);
  command6_->setObjectName(QStringLiteral("Command6"));
  command6_->setGeometry(px(8280), px(dim ? 12360 : 12240), px(1095), px(375));
  connect(command6_, &QPushButton::clicked, this, [this] {
    test_.trace.clear();
    text5_->clear();
  });
  textVerbind_ = MakeConnectingBox(this);
  image12_ = new LogoPicture(this);
  image12_->setObjectName(QStringLiteral("Image12"));
  image12_->setGeometry(px(7680), px(120), px(1665), px(405));
  // Starts folded at the kind's height with the trace box and Clear hidden; the logo unfolds it to
  // 13275 twips at the same width.
  ShowUnfolded(this, width, folded, false, {text5_, command6_});
  connect(image12_, &LogoPicture::clicked, this,
          [this, width] { ShowUnfolded(this, width, 13275, true, {text5_, command6_}); });

  timer1_ = new QTimer(this);
  timer1_->setObjectName(QStringLiteral("Timer1"));
  // Timer1 sends one blink request per tick while a channel option is chosen. Timer2 closes the
  // window once after a failed load.
  connect(timer1_, &QTimer::timeout, this, &OutputTestWindow::blinkTick);
  timer2_ = new QTimer(this);
  timer2_->setObjectName(QStringLiteral("Timer2"));
  connect(timer2_, &QTimer::timeout, this, [this] {
    timer2_->stop();
    reject();
  });
}

void OutputTestWindow::load() {
  const Model& m = ctx_.model();
  const ProjectGlobals& g = m.project;
  const int module = moduleNumber();
  // The blink period comes from the live settings; the timer stays stopped until optionClicked
  // starts it.
  timer1_->setInterval(ctx_.live.blinkMs);
  timer1_->stop();
  test_.trace.clear();
  text5_->clear();
  timer2_->stop();
  QString title;
  if (kind_ == OutputTestKind::SwitchModule)
    title = QStringLiteral("Baugruppe o") + qs(PadTwoDigits(module)) + QStringLiteral(", Standort: ") +
            qs(TableText(m.actuators.switchModuleSite, module));
  else if (kind_ == OutputTestKind::PushButtonSwitch)
    title = QStringLiteral("Baugruppe i") + qs(PadThreeDigits(module)) + QStringLiteral(", Standort: ") +
            qs(TableText(m.actuators.dezActuatorSite, module));
  else
    title = QStringLiteral("Baugruppe d") + qs(PadTwoDigits(module)) + QStringLiteral(", Standort: ") +
            qs(TableText(m.actuators.dimmerModuleSite, module));
  frame1_->setTitle(title);
  // Resets to no blinking: optionClicked for the no-blink id stops timer1_ and unlocks the
  // controls, and "Stop blinken" is hidden as well.
  option1_[static_cast<std::size_t>(noBlinkOption())]->setChecked(true);
  optionClicked(noBlinkOption());
  command4_->hide();

  for (int c = 0; c < channels(); ++c) {
    const auto i = static_cast<std::size_t>(c);
    const bool shown = c >= first_ && c <= last_;
    std::string name, label;
    if (kind_ == OutputTestKind::SwitchModule) {
      // Name tables hold 8 slots per switch module, 2 per push-button and 4 per dimmer, so module
      // 2, channel 3 reads slot 19, 7 or 11.
      name = TableText(g.workingSwitchOutputText, module * 8 + c);
      label = "o" + PadTwoDigits(module) + "-" + Dec(c);
    } else if (kind_ == OutputTestKind::PushButtonSwitch) {
      name = TableText(g.dezOutputTextEdit, module * 2 + c);
      label = "i" + PadThreeDigits(module) + "-" + Dec(c);
    } else {
      name = TableText(g.workingDimmerOutputText, module * 4 + c);
      label = "d" + PadTwoDigits(module) + "-" + Dec(c);
    }
    text1_[i]->setText(qs(name));
    text1_[i]->setStyleSheet(QStringLiteral("background-color: %1;").arg(ColourOf(kColourLightGrey, text1_[i]).name()));
    label1_[i]->setText(qs(label));
    // Shapes show the window background until the load has read a state.
    test_.display[i].colour = kColourWindowBackground;
    for (QWidget* w : std::initializer_list<QWidget*>{label1_[i], text1_[i], shape1_[i], command16_[i], command17_[i],
                                                      option1_[i]})
      w->setVisible(shown);
  }
  // Drawn once before the request so the rows look neutral while the master is asked, then again
  // after it.
  showDisplay();

  setTestControlsEnabled(false);
  MasterSession s = ctx_.masterSession();
  // requestRunning_ covers the load, so blink ticks and button requests are dropped meanwhile.
  requestRunning_ = true;
  test_.load(s, first_, last_);
  requestRunning_ = false;
  showDisplay();
  // After a failed load, blinking is cleared and the window closes itself after
  // ctx_.live.selfCloseMs.
  if (members_.closeAfterLoadFailure == 1) chooseNoBlink();
  setTestControlsEnabled(true);
  ctx_.uiServices().setBusy(false);
  ctx_.uiServices().processEvents();
  if (members_.closeAfterLoadFailure == 1) {
    timer2_->setInterval(ctx_.live.selfCloseMs);
    timer2_->start();
  }
}

void OutputTestWindow::setTestControlsEnabled(bool on) {
  // Only the on and off buttons of tested channels are switched; blink options, "Stop blinken" and
  // Clear are not changed here.
  for (int c = first_; c <= last_; ++c) {
    command16_[static_cast<std::size_t>(c)]->setEnabled(on);
    command17_[static_cast<std::size_t>(c)]->setEnabled(on);
  }
  for (QPushButton* b : {command1_, command2_, command3_, command5_, command7_}) b->setEnabled(on);
}

// Returns true for a dropped request, so callers do not treat it as a failure and stop blinking.
// After a run, the shapes are redrawn from test_.display whatever the result.
bool OutputTestWindow::guarded(const std::function<bool()>& request) {
  // One request at a time: a tick or click that arrives while one runs is dropped.
  if (requestRunning_) return true;
  requestRunning_ = true;
  const bool ok = request();
  requestRunning_ = false;
  showDisplay();
  return ok;
}

void OutputTestWindow::showConnectingText(QWidget* button) {
  textVerbind_->setText(ConnectingText(ctx_.masterLink));
  const QPoint at = button->mapTo(this, QPoint(0, 0));
  // Placed px(300) left of and above the button, clamped at the window's top left; raise keeps it
  // over the rows.
  textVerbind_->move(std::max(0, at.x() - px(300)), std::max(0, at.y() - px(300)));
  textVerbind_->show();
  textVerbind_->raise();
}

void OutputTestWindow::runTestRequest(QWidget* button, const std::function<bool()>& request) {
  if (requestRunning_) return;
  UiServices& ui = ctx_.uiServices();
  ui.setBusy(true);
  showConnectingText(button);
  setTestControlsEnabled(false);
  // A failed request clears any blinking choice before the controls are unlocked.
  if (!guarded(request)) chooseNoBlink();
  setTestControlsEnabled(true);
  ui.setBusy(false);
  textVerbind_->hide();
}

void OutputTestWindow::showDisplay() {
  const bool dim = kind_ == OutputTestKind::DimmerModule;
  for (int c = 0; c < channels(); ++c) {
    const auto i = static_cast<std::size_t>(c);
    const ChannelDisplay& d = test_.display[i];
    FillFrame(shape1_[i], d.colour);
    if (dim) {
      label2_[i]->setText(qs(d.levelText));
      // Bar width is barWidth divided by 15, at least one pixel: 735 gives 49 pixels and 0 gives
      // 1.
      shape1_[i]->resize(std::max(1, static_cast<int>(d.barWidth) / 15), shape1_[i]->height());
      // The level text lies on its bar: light on a dark bar (an output that is off), dark otherwise.
      QPalette p = label2_[i]->palette();
      // Lightness below 128 counts as dark.
      const bool dark = ColourOf(d.colour, shape1_[i]).lightness() < 128;
      p.setColor(QPalette::WindowText, dark ? QColor(Qt::white) : palette().color(QPalette::WindowText));
      label2_[i]->setPalette(p);
    }
  }
}

void OutputTestWindow::showTrace() {
  text5_->setPlainText(qs(test_.trace));
  // Scrolls to the end so the newest trace lines stay in view.
  text5_->verticalScrollBar()->setValue(text5_->verticalScrollBar()->maximum());
}

void OutputTestWindow::optionClicked(int k) {
  // Ids 0..channels()-1 are channel options: they start blinking with the test controls locked.
  // Any other id, such as noBlinkOption(), stops it.
  if (k >= 0 && k < channels()) {
    setTestControlsEnabled(false);
    command4_->show();
    timer1_->start(ctx_.live.blinkMs);
    return;
  }
  timer1_->stop();
  setTestControlsEnabled(true);
  command4_->hide();
}

void OutputTestWindow::chooseNoBlink() {
  option1_[static_cast<std::size_t>(noBlinkOption())]->setChecked(true);
  optionClicked(noBlinkOption());
}

void OutputTestWindow::blinkTick() {
  if (requestRunning_) return;
  int c = -1;
  // Finds the first checked channel in the tested range; with none checked, the tick does nothing.
  for (int k = first_; k <= last_ && c < 0; ++k)
    if (option1_[static_cast<std::size_t>(k)]->isChecked()) c = k;
  if (c < 0) return;
  // Each tick locks the controls and shows "Stop blinken" again before its request; a failed tick
  // falls back to no blinking.
  setTestControlsEnabled(false);
  command4_->show();
  const bool ok = guarded([this, c] {
    MasterSession s = ctx_.masterSession();
    return test_.blinkTick(s, c);
  });
  if (!ok) chooseNoBlink();
}

// Sends the restore command for the tested range, then accepts the dialog whatever the result;
// while another request runs, the click does nothing.
void OutputTestWindow::restoreAndClose() {
  if (requestRunning_) return;
  UiServices& ui = ctx_.uiServices();
  ui.setBusy(true);
  showConnectingText(command5_);
  setTestControlsEnabled(false);
  guarded([this] {
    MasterSession s = ctx_.masterSession();
    return test_.sendCommand(s, first_, last_, "EGAL", 1);
  });
  ui.setBusy(false);
  textVerbind_->hide();
  timer1_->stop();
  accept();
}

// Closes without sending any request, so outputs keep their current state; blinking is stopped
// first.
void OutputTestWindow::closeOnly() {
  setTestControlsEnabled(false);
  ctx_.uiServices().setBusy(false);
  textVerbind_->hide();
  timer1_->stop();
  reject();
}

void OutputTestWindow::closeEvent(QCloseEvent* e) {
  // Closing while a request runs would leave it without its window.
  if (requestRunning_) return e->ignore();
  timer1_->stop();
  timer2_->stop();
  QDialog::closeEvent(e);
}

}  // namespace zav::ui
