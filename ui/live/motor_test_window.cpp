/*
 * Builds and drives the modal motor test window, either for the four motors of a blind module or
 * for the two outputs of a push-button. The constructor picks the module and the tested output
 * range from the project globals, lays out the widgets in build, then runs load, which reads the
 * initial state through test_ and writes it into the boxes. Motor buttons, the refresh button and
 * the periodic timer all go through motorCommand or refresh. These mark the application busy, show
 * the connecting box, call test_ with a MasterSession from the context and redraw through
 * showBoxes; commandBusy_ and refreshBusy_ keep them from overlapping. test_ reports trace changes
 * through its traceChanged callback, which refills the trace box.
 */
#include "live/motor_test_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <cstdlib>

#include "app_context.h"
#include "live/live_frame.h"
#include "model/actuators.h"
#include "model/conversions.h"
#include "model/model.h"
#include "text.h"

namespace zav::ui {

namespace {

// A read-only line edit placed in twips; every such box has the fixed height 285.
QLineEdit* box(QWidget* parent, const QString& name, int left, int top, int width) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setReadOnly(true);
  e->setGeometry(px(left), px(top), px(width), px(285));
  return e;
}

// Negative values resolve against the box's own palette through ColourOf. The bold flag adds a
// font weight to the same style sheet, and the raw value is kept in the colourValue property.
void setBoxColour(QLineEdit* e, std::int32_t colour, bool bold = false) {
  const QColor c = ColourOf(colour, e);
  e->setStyleSheet(QStringLiteral("background-color: %1;%2").arg(c.name(), bold ? QStringLiteral(" font-weight: bold;") : QString()));
  e->setProperty("colourValue", colour);
}

// The connector lines of each row to its status column: Line0(kLineFirst[m]) and the next kLineCount[m] - 1.
constexpr int kLineFirst[4] = {0, 4, 8, 10};
// Each kLineFirst[m] is the running sum of the counts before m (0, 4, 8, 10), and the counts add
// up to 14, the size of line0_ and of connectorSegments' result. Changing one count means shifting
// every later start.
constexpr int kLineCount[4] = {4, 4, 2, 4};

// The connectors in window twips: from the end of the row's name box across the status column, down its own
// track, along the free band under the rows and down into the panel to the head of the row's column. The
// tracks and bends are staggered so that no connector crosses another.
constexpr std::int32_t kLineColour = 0;  // black

// One straight connector piece from (x1, y1) to (x2, y2) in window twips; every piece built here
// is horizontal or vertical.
struct Segment {
  int x1, y1, x2, y2;
};
// For motor 0: row = 1462, column = 6607, giving the pieces (4215,1462)-(4860,1462),
// (4860,1462)-(4860,2760), (4860,2760)-(6607,2760) and (6607,2760)-(6607,3420).
std::array<Segment, 14> connectorSegments() {
  constexpr int nameEnd = 120 + 1320 + 2775;  // the right edge of the name boxes
  constexpr int headTop = 3000 + 420;         // the column headings of the status panel
  const int track[4] = {4860, 4740, 4607, 4440};
  const int bend[4] = {2760, 2880, 0, 2820};
  std::array<Segment, 14> out{};
  for (int m = 0; m < 4; ++m) {
    const int row = 600 + 720 + 360 * m + 142;
    // This mirrors the status panel in build: the panel left (480), plus the column left 2640 +
    // 1000·(3 − m), plus about half a box. For m = 2 it gives 4607, which equals track[2], so that
    // motor needs only two pieces.
    const int column = 480 + 2640 + 1000 * (3 - m) + 487;
    // Points at this motor's first slot; the motor fills kLineCount[m] consecutive entries.
    Segment* s = &out[static_cast<std::size_t>(kLineFirst[m])];
    s[0] = {nameEnd, row, track[m], row};
    if (kLineCount[m] == 2) {  // the column stands under the track
      s[1] = {track[m], row, track[m], headTop};
      continue;
    }
    s[1] = {track[m], row, track[m], bend[m]};
    s[2] = {track[m], bend[m], column, bend[m]};
    s[3] = {column, bend[m], column, headTop};
  }
  return out;
}

}  // namespace

// members_ binds to the per-kind shared state in ctx.live and is initialised before test_, which
// receives it; the member declaration order keeps that.
MotorTestWindow::MotorTestWindow(AppContext& ctx, MotorTestKind kind, QWidget* parent)
    : Window(parent),
      ctx_(ctx),
      kind_(kind),
      members_(kind == MotorTestKind::BlindModule ? ctx.live.motorTest : ctx.live.pushButtonMotorTest),
      test_(kind, members_) {
  const ProjectGlobals& g = ctx.model().project;
  if (kind == MotorTestKind::BlindModule) {
    module_ = g.currentSwitchModule;
  } else {
    module_ = g.currentDezAddress;
    // A push-button has outputs 0 and 1 only. first_ is clamped into 0..1 and last_ into
    // first_..1, so the range is never reversed; the blind module keeps the defaults 0..3.
    first_ = std::clamp<int>(g.dezTestFirstOutput, 0, 1);
    last_ = std::clamp<int>(g.dezTestLastOutput, first_, 1);
  }
  test_.setModule(module_);
  // Installed before load, the first call that can touch the trace; showTrace needs text5_, which
  // build creates before then.
  test_.traceChanged = [this] { showTrace(); };
  build();
  load();
}

MotorTestWindow::~MotorTestWindow() = default;

// True while the self-close timer started after a failed load is running.
bool MotorTestWindow::closesItself() const { return timer2_->isActive(); }

void MotorTestWindow::build() {
  setObjectName(kind_ == MotorTestKind::BlindModule ? QStringLiteral("Ausgangssimulation_Motor")
                                                    : QStringLiteral("Ausgangssimu_Single_Motor"));
  setWindowTitle(QStringLiteral("Motoren testen"));
  setModal(true);
  frame1_ = new QGroupBox(this);
  frame1_->setObjectName(QStringLiteral("Frame1"));
  frame1_->setGeometry(px(120), px(600), px(13575), px(5655));
  const struct {
    const char* name;
    const char* text;
    int left, width;
  } headings[] = {{"Text7", "Ausgang", 360, 855},          {"Text4", "Ausgangsbezeichnung", 1320, 2775},
                  {"Text2", "Status", 4200, 615},          {"Text8", "Position", 4920, 975},
                  {"Text9", "Lamelle", 6000, 975},         {"Text3", "Funktionen auslösen", 7080, 3255},
                  {"Text17", "Position", 10440, 1335},     {"Text18", "Lamelle", 12000, 1335}};
  // Column headings of the motor rows, all on the twip row 360.
  for (const auto& h : headings) box(frame1_, QLatin1String(h.name), h.left, 360, h.width)->setText(QString::fromUtf8(h.text));

  auto button = [this](QWidget* parent, const QString& name, const QString& caption, int left, int top, int w) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(px(left), px(top), px(w), px(315));
    return b;
  };
  // One row per motor, 360 twips apart from 720, so motor 2 sits at 1440.
  for (int m = 0; m < 4; ++m) {
    const auto i = static_cast<std::size_t>(m);
    const int top = 720 + 360 * m;
    label1_[i] = new QLabel(frame1_);
    label1_[i]->setObjectName(IndexedName("Label1", m));
    label1_[i]->setGeometry(px(360), px(top), px(900), px(255));
    text1_[i] = box(frame1_, IndexedName("Text1", m), 1320, top, 2775);
    text10_[i] = box(frame1_, IndexedName("Text10", m), 4920, top, 975);
    text11_[i] = box(frame1_, IndexedName("Text11", m), 6000, top, 975);
    command16_[i] = button(frame1_, IndexedName("Command16", m), QStringLiteral("Nach oben"), 7080, top, 1000);
    command17_[i] = button(frame1_, IndexedName("Command17", m), QStringLiteral("Nach unten"), 8160, top, 1000);
    command18_[i] = button(frame1_, IndexedName("Command18", m), QStringLiteral("Stop"), 9240, top, 1000);
    command19_[i] = button(frame1_, IndexedName("Command19", m), QStringLiteral("30 %"), 10440, top, 615);
    // Position and tilt buttons come in pairs per row: slot m holds the "30 %" button and slot m +
    // 4 the "70 %" one.
    command19_[i + 4] = button(frame1_, IndexedName("Command19", m + 4), QStringLiteral("70 %"), 11160, top, 615);
    command20_[i] = button(frame1_, IndexedName("Command20", m), QStringLiteral("30 %"), 12000, top, 615);
    command20_[i + 4] = button(frame1_, IndexedName("Command20", m + 4), QStringLiteral("70 %"), 12720, top, 615);
    // Each handler passes its own button so the connecting box can be placed beside it, together
    // with the motor index and a command code. Position and tilt are -1 except on the position and
    // tilt buttons.
    connect(command16_[i], &QPushButton::clicked, this, [this, m] { motorCommand(command16_[static_cast<std::size_t>(m)], m, 12, -1, -1); });
    connect(command17_[i], &QPushButton::clicked, this, [this, m] { motorCommand(command17_[static_cast<std::size_t>(m)], m, 13, -1, -1); });
    connect(command18_[i], &QPushButton::clicked, this, [this, m] { motorCommand(command18_[static_cast<std::size_t>(m)], m, 11, -1, -1); });
    connect(command19_[i], &QPushButton::clicked, this, [this, m] { motorCommand(command19_[static_cast<std::size_t>(m)], m, 14, 300, -1); });
    connect(command19_[i + 4], &QPushButton::clicked, this, [this, m] { motorCommand(command19_[static_cast<std::size_t>(m + 4)], m, 14, 700, -1); });
    connect(command20_[i], &QPushButton::clicked, this, [this, m] { motorCommand(command20_[static_cast<std::size_t>(m)], m, 15, -1, 700); });
    connect(command20_[i + 4], &QPushButton::clicked, this, [this, m] { motorCommand(command20_[static_cast<std::size_t>(m + 4)], m, 15, -1, 300); });
  }
  command9_ = new QPushButton(QStringLiteral("..."), frame1_);
  command9_->setObjectName(QStringLiteral("Command9"));
  command9_->setGeometry(px(4200), px(720), px(615), px(1380));
  connect(command9_, &QPushButton::clicked, this, &MotorTestWindow::openPanel);
  command3_ = button(frame1_, QStringLiteral("Command3"), QStringLiteral("Status aktualisieren"), 9240, 3000, 4095);
  connect(command3_, &QPushButton::clicked, this, &MotorTestWindow::refresh);
  check1_ = new QCheckBox(frame1_);
  check1_->setObjectName(QStringLiteral("Check1"));
  check1_->setGeometry(px(9240), px(3600), px(4095), px(255));
  // Ticking starts the periodic refresh at ctx_.live.refreshMs and locks the manual refresh
  // button, since both run the same request; unticking reverses this.
  connect(check1_, &QCheckBox::clicked, this, [this](bool ticked) {
    if (ticked) {
      timer1_->start(ctx_.live.refreshMs);
      command3_->setEnabled(false);
    } else {
      timer1_->stop();
      command3_->setEnabled(true);
    }
  });
  command7_ = button(frame1_, QStringLiteral("Command7"), QStringLiteral("Schliessen"), 11760, 5040, 1695);
  // Closes without a request: controls are locked, the busy state is cleared and the connecting
  // box is hidden before reject.
  connect(command7_, &QPushButton::clicked, this, [this] {
    setTestControlsEnabled(false);
    ctx_.uiServices().setBusy(false);
    textVerbind_->hide();
    reject();
  });
  auto* legendShape = new QFrame(frame1_);
  legendShape->setObjectName(QStringLiteral("Shape1_10"));
  legendShape->setGeometry(px(7200), px(5040), px(255), px(255));
  FillFrame(legendShape, kNoStateColour);
  auto* legend = new QLabel(QStringLiteral("Ausgang ist im Master nicht konfiguriert oder nicht erreichbar"), frame1_);
  legend->setObjectName(QStringLiteral("Label1_10"));
  legend->setGeometry(px(7680), px(4900), px(3900), px(500));
  legend->setWordWrap(true);

  // The status panel lies in the window over the lower left of the motor frame, reaching below it.
  frame2_ = new QGroupBox(QStringLiteral("Status"), this);
  frame2_->setObjectName(QStringLiteral("Frame2"));
  // The panel top at 3000 plus its heading row 420 is headTop in connectorSegments, so moving the
  // panel means moving those constants too.
  frame2_->setGeometry(px(480), px(3000), px(6735), px(3135));
  command8_ = new QPushButton(QStringLiteral("X"), frame2_);
  command8_->setObjectName(QStringLiteral("Command8"));
  command8_->setGeometry(px(6735 - 420), px(120), px(300), px(285));
  connect(command8_, &QPushButton::clicked, this, &MotorTestWindow::closePanel);
  // status_ has room for 7 rows per motor, so kBlindStateRows must not exceed 7.
  for (int r = 0; r < kBlindStateRows; ++r)
    box(frame2_, IndexedName("Text12", r), 120, 720 + 315 * r, 2400)->setText(qs(BlindStateRowHeading(r)));
  const char* columns[4] = {"Text13", "Text14", "Text15", "Text16"};
  for (int m = 0; m < 4; ++m) {
    // Motor 0 lands at 5640 and motor 3 at 2640.
    const int left = 2640 + 1000 * (3 - m);  // motor 0 rightmost
    label2_[static_cast<std::size_t>(m)] = new QLabel(frame2_);
    label2_[static_cast<std::size_t>(m)]->setObjectName(IndexedName("Label2", m));
    label2_[static_cast<std::size_t>(m)]->setGeometry(px(left), px(420), px(975), px(255));
    for (int r = 0; r < kBlindStateRows; ++r)
      status_[static_cast<std::size_t>(m)][static_cast<std::size_t>(r)] =
          box(frame2_, IndexedName(columns[m], r), left, 720 + 315 * r, 975);
  }

  // The connectors run from the motor frame into the panel, over both.
  const std::array<Segment, 14> segments = connectorSegments();
  // Each connector piece becomes a filled frame of the window, created after both group boxes so
  // it is drawn above them.
  for (int l = 0; l < 14; ++l) {
    const Segment& g = segments[static_cast<std::size_t>(l)];
    auto* line = new QFrame(this);
    line->setObjectName(IndexedName("Line0", l));
    // The +1 keeps a zero-length side one pixel thick, so the vertical piece
    // (4860,1462)-(4860,2760) is one pixel wide.
    line->setGeometry(px(std::min(g.x1, g.x2)), px(std::min(g.y1, g.y2)), px(std::abs(g.x2 - g.x1)) + 1,
                      px(std::abs(g.y2 - g.y1)) + 1);
    FillFrame(line, kLineColour);
    line0_[static_cast<std::size_t>(l)] = line;
  }

  text5_ = MakeTextBox(this, "Text5");
  text5_->setGeometry(px(120), px(6480), px(13575), px(5895));
  command6_ = new QPushButton(QStringLiteral("Clear"), this);
  command6_->setObjectName(QStringLiteral("Command6"));
  command6_->setGeometry(px(12600), px(12480), px(1095), px(375));
  connect(command6_, &QPushButton::clicked, this, [this] {
    test_.trace.clear();
    text5_->clear();
  });
  textVerbind_ = MakeConnectingBox(this);
  image12_ = new LogoPicture(this);
  image12_->setObjectName(QStringLiteral("Image12"));
  image12_->setGeometry(px(12000), px(120), px(1665), px(405));
  // The window starts folded at 6750 twips with the trace box and Clear hidden; the logo unfolds
  // it to 13275, and nothing here folds it again.
  ShowUnfolded(this, 13935, 6750, false, {text5_, command6_});
  connect(image12_, &LogoPicture::clicked, this,
          [this] { ShowUnfolded(this, 13935, 13275, true, {text5_, command6_}); });
  timer1_ = new QTimer(this);
  timer1_->setObjectName(QStringLiteral("Timer1"));
  // Timer1 drives the periodic refresh. Timer2 is the self-close timer: it stops itself on its
  // first timeout, then rejects.
  connect(timer1_, &QTimer::timeout, this, &MotorTestWindow::refresh);
  timer2_ = new QTimer(this);
  timer2_->setObjectName(QStringLiteral("Timer2"));
  connect(timer2_, &QTimer::timeout, this, [this] {
    timer2_->stop();
    reject();
  });
}

// Reads the drive type from the project's motor parameter tables, which hold 8 slots per blind
// module and 2 per push-button, so motor 1 of module 3 reads slot 25 or slot 7.
int MotorTestWindow::driveTypeCode(int motor) const {
  const auto& a = ctx_.model().actuators;
  return kind_ == MotorTestKind::BlindModule ? CodedListCode(TableText(a.regMotorParameters.driveType, module_ * 8 + motor))
                                              : CodedListCode(TableText(a.dezMotorParameters.driveType, module_ * 2 + motor));
}

void MotorTestWindow::load() {
  const Model& m = ctx_.model();
  const ProjectGlobals& g = m.project;
  // Periodic refresh, trace and self-close are reset before the master is asked again.
  timer1_->stop();
  check1_->setChecked(false);
  check1_->setText(QStringLiteral("Periodisch aktualisieren alle 2 Sekunden"));
  test_.trace.clear();
  text5_->clear();
  timer2_->stop();
  const bool pushButton = kind_ == MotorTestKind::PushButtonMotor;
  frame1_->setTitle(pushButton ? QStringLiteral("Baugruppe i") + qs(PadThreeDigits(module_)) + QStringLiteral(", Standort: ") +
                                     qs(TableText(m.actuators.dezActuatorSite, module_))
                               : QStringLiteral("Baugruppe o") + qs(PadTwoDigits(module_)) + QStringLiteral(", Standort: ") +
                                     qs(TableText(m.actuators.switchModuleSite, module_)));
  // The status panel always starts closed, with all connectors hidden.
  closePanel();
  for (int k = 0; k < 4; ++k) {
    const auto i = static_cast<std::size_t>(k);
    const bool shown = k >= first_ && k <= last_;
    const std::string name(pushButton ? TableText(g.dezOutputTextEdit, module_ * 2 + k)
                                      : TableText(g.workingSwitchOutputText, module_ * 8 + k));
    // The row label is the kind prefix, the padded module number and the motor's output pair
    // 2k/2k+1, so row 1 ends in "-2/3".
    const std::string label = (pushButton ? "i" + PadThreeDigits(module_) : "o" + PadTwoDigits(module_)) + "-" +
                              Dec(2 * k) + "/" + Dec(2 * k + 1);
    text1_[i]->setText(qs(name));
    for (QLineEdit* e : {text1_[i], text10_[i], text11_[i]}) setBoxColour(e, kColourLightGrey);
    label1_[i]->setText(qs(label));
    label2_[i]->setText(qs(label));
    label2_[i]->setToolTip(qs(name));
    // Rows outside first_..last_ are hidden; a push-button testing output 1 only hides rows 0, 2
    // and 3.
    for (QWidget* w : std::initializer_list<QWidget*>{label1_[i], text1_[i], text10_[i], text11_[i], command16_[i],
                                                      command17_[i], command18_[i], command19_[i], command19_[i + 4],
                                                      command20_[i], command20_[i + 4]})
      w->setVisible(shown);
  }
  setTestControlsEnabled(false);
  MasterSession s = ctx_.masterSession();
  // refreshBusy_ stays set through the initial load, so refresh and motorCommand return at once if
  // they are reached meanwhile.
  refreshBusy_ = true;
  test_.load(s, first_, last_);
  refreshBusy_ = false;
  showBoxes();
  setTestControlsEnabled(true);
  ctx_.uiServices().setBusy(false);
  ctx_.uiServices().processEvents();
  // When closeAfterLoadFailure is 1 after the load, timer2_ closes the window after
  // ctx_.live.selfCloseMs, and closesItself reports true until then.
  if (members_.closeAfterLoadFailure == 1) {
    timer2_->setInterval(ctx_.live.selfCloseMs);
    timer2_->start();
  }
}

void MotorTestWindow::setTestControlsEnabled(bool on) {
  for (std::size_t m = 0; m < 4; ++m)
    for (QPushButton* b : {command16_[m], command17_[m], command18_[m]}) b->setEnabled(on);
  // All eight position buttons follow on; the tilt buttons below also need a drive type code of 0
  // or 1.
  for (QPushButton* b : command19_) b->setEnabled(on);
  // A push-button has tilt buttons on its two outputs only.
  for (int m = 0; m < (kind_ == MotorTestKind::PushButtonMotor ? 2 : 4); ++m) {
    // Only the tilt buttons of the motors looped over are touched, so for a push-button those of
    // motors 2 and 3 keep whatever state they had.
    const int code = driveTypeCode(m);
    const bool slats = code == 0 || code == 1;
    command20_[static_cast<std::size_t>(m)]->setEnabled(slats && on);
    command20_[static_cast<std::size_t>(m + 4)]->setEnabled(slats && on);
  }
  // The manual refresh stays locked while the periodic refresh is ticked.
  command3_->setEnabled(!check1_->isChecked() && on);
  command7_->setEnabled(on);
}

void MotorTestWindow::motorCommand(QPushButton* button, int motor, int code, int position, int tilt) {
  if (timer1_->isActive()) timer1_->start(ctx_.live.refreshMs);  // the next periodic reading waits again
  // Both flags are checked so a command never overlaps a refresh. commandBusy_ is set before any
  // work and cleared only after the redraw and unlock.
  if (refreshBusy_ || commandBusy_) return;
  commandBusy_ = true;
  UiServices& ui = ctx_.uiServices();
  ui.setBusy(true);
  textVerbind_->setText(ConnectingText(ctx_.masterLink));
  const QPoint p = button->mapTo(this, QPoint(0, 0));
  // The box sits px(2000) left of and px(300) above the button, clamped to 0 so buttons near the
  // window edge keep it inside the window.
  textVerbind_->move(std::max(0, p.x() - px(2000)), std::max(0, p.y() - px(300)));
  textVerbind_->show();
  setTestControlsEnabled(false);
  MasterSession s = ctx_.masterSession();
  // Each request takes its own MasterSession from ctx_, and the controls stay locked until
  // showBoxes has drawn the result.
  test_.sendBlindCommand(s, motor, code, position, tilt);
  showBoxes();
  setTestControlsEnabled(true);
  ui.setBusy(false);
  textVerbind_->hide();
  commandBusy_ = false;
}

void MotorTestWindow::refresh() {
  // A tick or click while a request of this window runs is dropped.
  if (commandBusy_ || refreshBusy_) return;
  refreshBusy_ = true;
  UiServices& ui = ctx_.uiServices();
  ui.setBusy(true);
  textVerbind_->setText(ConnectingText(ctx_.masterLink));
  const QPoint p = command3_->mapTo(this, QPoint(0, 0));
  // Placed right of the refresh button rather than left, with the same clamp at 0.
  textVerbind_->move(std::max(0, p.x() + px(800)), std::max(0, p.y() - px(300)));
  textVerbind_->show();
  setTestControlsEnabled(false);
  MasterSession s = ctx_.masterSession();
  test_.requestBlindState(s, first_, last_);
  showBoxes();
  setTestControlsEnabled(true);
  ui.setBusy(false);
  textVerbind_->hide();
  refreshBusy_ = false;
}

// Copies position, tilt and every status cell of all four motors from test_, hidden rows included;
// the bold flag also goes into a bold property.
void MotorTestWindow::showBoxes() {
  for (int m = 0; m < 4; ++m) {
    const auto i = static_cast<std::size_t>(m);
    text10_[i]->setText(qs(test_.position[i].text));
    setBoxColour(text10_[i], test_.position[i].colour);
    text11_[i]->setText(qs(test_.tilt[i].text));
    setBoxColour(text11_[i], test_.tilt[i].colour);
    for (int r = 0; r < kBlindStateRows; ++r) {
      const StatusCell cell = test_.statusCell(m, r);
      QLineEdit* e = status_[i][static_cast<std::size_t>(r)];
      e->setText(qs(cell.text));
      setBoxColour(e, cell.colour, cell.bold);
      e->setProperty("bold", cell.bold);
    }
  }
}

void MotorTestWindow::showTrace() {
  text5_->setPlainText(qs(test_.trace));
  // Scrolls to the end so the newest trace lines stay in view.
  text5_->verticalScrollBar()->setValue(text5_->verticalScrollBar()->maximum());
}

void MotorTestWindow::openPanel() {
  for (int k = first_; k <= last_; ++k) {
    const auto i = static_cast<std::size_t>(k);
    label2_[i]->show();
    for (QLineEdit* e : status_[i]) e->show();
    for (int l = kLineFirst[k]; l < kLineFirst[k] + kLineCount[k]; ++l) line0_[static_cast<std::size_t>(l)]->show();
  }
  frame2_->show();
  command9_->hide();
}

// Hides all 14 connectors, then sets column visibility by kind so that openPanel only ever has to
// show things.
void MotorTestWindow::closePanel() {
  for (QFrame* l : line0_) l->hide();
  for (std::size_t m = 0; m < 4; ++m) {
    // The blind module's panel shows all four columns; a push-button's only those of its tested outputs.
    const bool column = kind_ == MotorTestKind::BlindModule;
    label2_[m]->setVisible(column);
    for (QLineEdit* e : status_[m]) e->setVisible(column);
  }
  frame2_->hide();
  command9_->show();
}

void MotorTestWindow::closeEvent(QCloseEvent* e) {
  // Refuses to close while a request runs; otherwise both timers are stopped so neither fires on a
  // closed window.
  if (commandBusy_ || refreshBusy_) return e->ignore();
  timer1_->stop();
  timer2_->stop();
  QDialog::closeEvent(e);
}

}  // namespace zav::ui
