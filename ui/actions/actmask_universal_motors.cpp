// The blind-motor side of the action editor: the view of the four motors of a G2 motor module (Frame4), the
// view of the two outputs of a decentral actuator (Frame7), their sliders with the drawing of the blind,
// the copy of a motor's function by dragging its copy button, and the live motor commands.
#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

#include "actions/actmask_universal.h"
#include "actions/blind_drawing.h"
#include "actions/editor_widgets.h"
#include "actuators/dez_actuator.h"
#include "actuators/live_commands.h"
#include "app_context.h"
#include "control_kit.h"
#include "model/actuators.h"
#include "model/conversions.h"
#include "model/model.h"
#include "text.h"

namespace zav::ui {

using namespace editor;

namespace {

// The control-array names of the two motor views.
struct MotorFrameNames {
  const char *enable, *name, *function, *marker, *summary;
  const char *position, *positionCaption, *positionDrawing, *tilt, *tiltCaption, *tiltDrawing;
  const char *copy, *more, *infoAll;
};

// Returns the name set of the G2 view for MotorFrame::G2 and the decentral view's set for any
// other frame. Each entry except infoAll is a control-array prefix that buildMotorFrame joins with
// a row index through arrayName. The two sets are function-local statics, so the returned
// reference stays valid.
const MotorFrameNames& namesOf(MotorFrame f) {
  static const MotorFrameNames g2 = {"Check3",  "Text6",  "Combo3", "Text42", "Text17",    "Slider3",   "Text49",
                                     "Shape2",  "Slider4", "Text50", "Line2", "Command21", "Command23", "Command32"};
  static const MotorFrameNames dez = {"Check4",  "Text52",  "Combo4", "Text53", "Text56",    "Slider5",   "Text54",
                                      "Shape4",  "Slider6", "Text55", "Line9",  "Command25", "Command24", "Command31"};
  return f == MotorFrame::G2 ? g2 : dez;
}

// A read-only text box that is always 90 wide, with both scroll bars off, so its text never
// scrolls. The caller picks the height: 64 for a row's summary and 34 for the slider captions.
QPlainTextEdit* caption(const QString& name, int height) {
  auto* t = named(new QPlainTextEdit, name);
  t->setReadOnly(true);
  t->setFixedSize(90, height);
  t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return t;
}

}  // namespace

// Picks the row controls of either view, indexed by k without a range check. The arrays hold four
// G2 rows and two decentral rows, so k must stay below the frame's row count.
Actmask_universal::MotorRowControls& Actmask_universal::controls(MotorFrame f, int k) {
  return f == MotorFrame::G2 ? g2Rows_[u(k)] : dezRows_[u(k)];
}

// Each motor row k takes two grid rows. Row 1 + 2k holds the check box, name, function, position
// slider with its caption and drawing, marker, copy and "..." buttons. Row 2 + 2k holds the
// summary and the tilt slider group. For example, k = 1 uses grid rows 3 and 4, and with two rows
// the clipboard and "Info alle" buttons land in grid row 5. The frame tracks the mouse and is
// filtered so motorEvent can hide the direction hint when the pointer moves over it.
void Actmask_universal::buildMotorFrame(MotorFrame f) {
  const MotorFrameNames& n = namesOf(f);
  const int view = f == MotorFrame::G2 ? kMotorView : kDezView;
  QGroupBox* frame = f == MotorFrame::G2 ? frame4_ : frame7_;
  frame->setMouseTracking(true);
  frame->installEventFilter(this);
  auto* g = new QGridLayout(frame);
  const char* heads[] = {"Ausgang", "Ausgangsbezeichnung", "Funktion", "Einstellung"};
  // The fourth heading, "Einstellung", spans columns 3 to 5, over the slider, its caption and the
  // drawing. The other headings take one column each.
  for (int c = 0; c < 4; ++c) g->addWidget(new QLabel(heads[c]), 0, c == 3 ? 3 : c, 1, c == 3 ? 3 : 1);
  const int rows = MotorViews::rowCount(f);
  for (int k = 0; k < rows; ++k) {
    MotorRowControls& c = controls(f, k);
    c.enable = named(new QCheckBox, arrayName(n.enable, k));
    c.name = named(new QLineEdit, arrayName(n.name, k));
    c.function = named(new QComboBox, arrayName(n.function, k));
    c.marker = named(new QLineEdit, arrayName(n.marker, k));
    c.marker->setReadOnly(true);
    c.summary = caption(arrayName(n.summary, k), 64);
    c.summary->setFixedWidth(220);
    c.position = named(new QSlider(Qt::Horizontal), arrayName(n.position, k));
    c.positionCaption = caption(arrayName(n.positionCaption, k), 34);
    c.positionDrawing = named(new BlindDrawing(BlindDrawing::Kind::Position), arrayName(n.positionDrawing, k));
    c.tilt = named(new QSlider(Qt::Horizontal), arrayName(n.tilt, k));
    c.tiltCaption = caption(arrayName(n.tiltCaption, k), 34);
    c.tiltDrawing = named(new BlindDrawing(BlindDrawing::Kind::Tilt), arrayName(n.tiltDrawing, k));
    c.copy = named(new QPushButton("Funktion kopieren"), arrayName(n.copy, k));
    c.more = named(new QPushButton("..."), arrayName(n.more, k));
    // Both sliders run from 0 to 100 and start hidden. renderMotorSliders later shows them per row
    // from the row's visibility flags.
    for (QSlider* s : {c.position, c.tilt}) {
      s->setRange(0, 100);
      s->hide();
    }
    // Mouse tracking lets the position slider report moves with no button held, which motorEvent
    // turns into the direction hint.
    c.position->setMouseTracking(true);
    for (QWidget* w : {static_cast<QWidget*>(c.positionCaption), static_cast<QWidget*>(c.positionDrawing),
                       static_cast<QWidget*>(c.tiltCaption), static_cast<QWidget*>(c.tiltDrawing)})
      w->hide();
    KeepRoomWhenHidden({c.function, c.position, c.positionCaption, c.positionDrawing, c.tilt, c.tiltCaption,
                        c.tiltDrawing});
    // These widgets are filtered so motorEvent sees their focus-in (which marks the row),
    // position-slider moves and copy-button presses and releases.
    for (QWidget* w : {static_cast<QWidget*>(c.name), static_cast<QWidget*>(c.function),
                       static_cast<QWidget*>(c.marker), static_cast<QWidget*>(c.position),
                       static_cast<QWidget*>(c.tilt), static_cast<QWidget*>(c.copy)})
      w->installEventFilter(this);
    const int r = 1 + 2 * k;
    g->addWidget(c.enable, r, 0);
    g->addWidget(c.name, r, 1);
    g->addWidget(c.function, r, 2);
    g->addWidget(c.position, r, 3);
    g->addWidget(c.positionCaption, r, 4);
    g->addWidget(c.positionDrawing, r, 5);
    g->addWidget(c.marker, r, 6);
    g->addWidget(c.copy, r, 7);
    g->addWidget(c.more, r, 8);
    g->addWidget(c.summary, r + 1, 1, 1, 2);
    g->addWidget(c.tilt, r + 1, 3);
    g->addWidget(c.tiltCaption, r + 1, 4);
    g->addWidget(c.tiltDrawing, r + 1, 5);

    // The whole frame is re-rendered, because enabling a row can change its label, entries and
    // visibility. Only in the G2 view does a prompt move the focus to the row's name box.
    connect(c.enable, &QCheckBox::toggled, this, [this, f, k, view](bool on) {
      const bool prompted = motors_->enable(f, k, on);
      renderMotorFrame(f);
      // The decentral prompt leaves the focus where it is.
      if (prompted && f == MotorFrame::G2) focusPrompt(controls(f, k).name);
      afterRowEdit();
      highlight(view, k);
    });
    // A position below 0 is what the combo reports while it is emptied. renderMotorFrame refills
    // the list under a QSignalBlocker, so this handler only reacts to user choices and to fills
    // that do not block.
    connect(c.function, &QComboBox::currentIndexChanged, this, [this, f, k, view](int position) {
      if (filling_ || position < 0) return;
      motors_->function(f, k, position);
      renderMotorFrame(f);
      refreshModuleListMarks();
      highlight(view, k);
    });
    // Every keystroke goes straight to the model. renderMotorFrame writes the text back only when
    // it differs and with signals blocked, so this does not loop.
    connect(c.name, &QLineEdit::textChanged, this, [this, f, k](const QString& t) { motors_->name(f, k, fromQs(t)); });
    // Only this row's sliders are redrawn. renderMotorSliders blocks the sliders while it writes
    // the model's values back, so the valueChanged handler is not re-entered.
    connect(c.position, &QSlider::valueChanged, this, [this, f, k](int v) {
      motors_->positionMoved(f, k, v);
      renderMotorSliders(f, k);
    });
    connect(c.tilt, &QSlider::valueChanged, this, [this, f, k](int v) {
      motors_->tiltMoved(f, k, v);
      renderMotorSliders(f, k);
    });
    // The row is stored in menuTarget_ before the popup opens, because the menu actions read
    // menuTarget_ to know which row they act on.
    connect(c.more, &QPushButton::clicked, this, [this, f, k, view, more = c.more] {
      menuTarget_ = k;
      highlight(view, k);
      PopUpFor(f == MotorFrame::G2 ? menuMotor_ : menuDez_, more);
    });
  }
  // Each function list is as wide as the widest function that a row of the view can offer for the event.
  QStringList offered;
  // Gathers the texts of every drive type with each key function from -1 to 2, plus the decentral
  // switch functions in the decentral view. Sizing every list to the widest of them keeps the
  // column width fixed when a row's entries are refilled.
  for (int drive = 0; drive < static_cast<int>(ActuatorsData::kDriveTypes); ++drive)
    for (int keyFunction = -1; keyFunction <= 2; ++keyFunction)
      if (const auto entries = MotorFunctionEntries(kind_, drive, keyFunction, f == MotorFrame::Dez))
        for (const MotorFunctionEntry& e : *entries) offered << qs(e.text);
  if (f == MotorFrame::Dez)
    for (const MotorFunctionEntry& e :
         DezSwitchFunctionEntries(ctx_.model(), kind_, ctx_.handOver.actionEditor.eventOf(kind_)))
      offered << qs(e.text);
  for (int k = 0; k < rows; ++k) FitWidestEntry(controls(f, k).function, offered);
  // The clipboard button carries the copy array's name at index rows, one past the last row.
  // motorEvent and copyReleased likewise treat k == rows as the clipboard. Its starting text is
  // the one copyPressed checks to refuse a drag.
  auto* clipboard = named(new QPushButton("Zwischenablage ist leer"), arrayName(n.copy, rows));
  clipboard->installEventFilter(this);
  (f == MotorFrame::G2 ? g2Clipboard_ : dezClipboard_) = clipboard;
  g->addWidget(clipboard, 1 + 2 * rows, 7, 1, 2);
  auto* infoAll = named(new QPushButton("Info alle ..."), n.infoAll);
  g->addWidget(infoAll, 1 + 2 * rows, 6);
  connect(infoAll, &QPushButton::clicked, this, [this, view] { markAll(view); });
  // 2 + 2 * rows counts the grid rows in use: the heading row, two per motor row and the bottom
  // row.
  PackRows(g, 2 + 2 * rows);
}

// Builds one popup for each view, each with send, separator, test and back-reference entries.
// Every action acts on the row in menuTarget_.
void Actmask_universal::buildMotorMenus() {
  struct Menu {
    const char *menu, *send, *separator, *test, *backref;
    MotorFrame frame;
  };
  for (const Menu& d : {Menu{"mnuCommand23", "mnuSendMotor", "mnuTrenn23", "mnuTestMotor", "mnuBackrefMotor", MotorFrame::G2},
                        Menu{"mnuCommand24", "mnuSendTAMotor", "mnuTrenn24", "mnuTestTA", "mnuBackrefTA", MotorFrame::Dez}}) {
    auto* menu = named(new QMenu(this), d.menu);
    (d.frame == MotorFrame::G2 ? menuMotor_ : menuDez_) = menu;
    auto* send = named(menu->addAction("Schiebereglerposition senden"), d.send);
    named(menu->addSeparator(), d.separator);
    auto* test = named(menu->addAction(QString::fromUtf8("Ausgänge testen")), d.test);
    auto* backref = named(menu->addAction(QString::fromUtf8("Verknüpfungen anzeigen")), d.backref);
    const MotorFrame f = d.frame;
    connect(send, &QAction::triggered, this, [this, f] { sendMotor(f); });
    if (f == MotorFrame::G2) {
      connect(test, &QAction::triggered, this,
              [this] { openTest("Ausgangssimulation_Motor", g2Rows_[u(std::clamp(menuTarget_, 0, 3))].more); });
      connect(backref, &QAction::triggered, this,
              [this] { openBackref(1, BackrefItem(1, session_->currentSwitchModule, menuTarget_)); });
    } else {
      connect(test, &QAction::triggered, this, [this] { testDez(); });
      connect(backref, &QAction::triggered, this,
              [this] { openBackref(8, BackrefItem(8, session_->currentDezAddress, menuTarget_)); });
    }
  }
}

// For G2 the REG switch frame is hidden and the motor frame is titled with the current module and
// its site. Rows whose output is negative are skipped and keep whatever they last showed. In the
// decentral view the clipboard button is shown only for technology codes 41 and 42.
void Actmask_universal::renderMotorFrame(MotorFrame f) {
  const Model& model = ctx_.model();
  if (f == MotorFrame::G2) {
    const int m = session_->currentSwitchModule;
    frame1_->hide();
    frame4_->setTitle(qs("Baugruppe o" + PadTwoDigits(m) + ", Standort: " +
                         std::string(std::string_view(model.actuators.switchModuleSite[u(m)]))));
    frame4_->show();
  }
  const ActionEditorNames& names = session_->names();
  for (int k = 0; k < MotorViews::rowCount(f); ++k) {
    const int o = motors_->output(f, k);
    if (o < 0) continue;
    MotorRowControls& c = controls(f, k);
    const MotorRow& r = motors_->row(f, k);
    // Blocking these three widgets keeps the refresh from calling the toggled, textChanged and
    // currentIndexChanged handlers, which would write back into the model and re-render.
    QSignalBlocker b1(c.enable), b2(c.name), b3(c.function);
    c.enable->setText(qs(motors_->rowLabel(f, k)));
    c.enable->setChecked(r.ticked);
    c.enable->setEnabled(r.enableBoxEnabled);
    if (c.name->text() != qs(r.shownName)) c.name->setText(qs(r.shownName));
    const bool g2 = f == MotorFrame::G2;
    // The marker's colour and tag come from the session names, indexed by the output number. G2
    // reads the switch arrays and the decentral view reads the dez arrays.
    const std::int32_t colour = g2 ? names.switchColour[u(o)] : names.dezColour[u(o)];
    const std::string& tag = g2 ? names.switchTag[u(o)] : names.dezTag[u(o)];
    setBackground(c.marker, colour);
    c.marker->setText(qs(tag));
    c.marker->setToolTip(qs(tag));
    const bool motor = motors_->isMotor(f, k);
    c.summary->setPlainText(motor ? qs(motors_->lockSummary(f, k)) : QString());
    c.summary->setVisible(motor);
    c.copy->setVisible(motor);
    // The list is rebuilt from the row's entries, with each entry's code as item data. The index
    // is then set to the row's selection, and the list shows only while the row is ticked.
    c.function->clear();
    for (const MotorFunctionEntry& e : r.entries) c.function->addItem(qs(e.text), e.code);
    c.function->setCurrentIndex(r.selected);
    c.function->setVisible(r.ticked);
    renderMotorSliders(f, k);
  }
  if (f == MotorFrame::Dez) {
    const int t = motors_->dezTechnology();
    dezClipboard_->setVisible(t == 41 || t == 42);
  }
}

// The slider values are written with signals blocked, then each slider group (slider, caption,
// drawing) is shown or hidden as a unit. The tilt drawing's lamella end is derived from the tilt
// value through LamellaLineEnd.
void Actmask_universal::renderMotorSliders(MotorFrame f, int k) {
  MotorRowControls& c = controls(f, k);
  const MotorRow& r = motors_->row(f, k);
  {
    QSignalBlocker b1(c.position), b2(c.tilt);
    c.position->setValue(r.position);
    c.tilt->setValue(r.tilt);
  }
  for (QWidget* w : {static_cast<QWidget*>(c.position), static_cast<QWidget*>(c.positionCaption),
                     static_cast<QWidget*>(c.positionDrawing)})
    w->setVisible(r.visible.position);
  for (QWidget* w : {static_cast<QWidget*>(c.tilt), static_cast<QWidget*>(c.tiltCaption),
                     static_cast<QWidget*>(c.tiltDrawing)})
    w->setVisible(r.visible.tilt);
  const SliderDisplay position = motors_->positionDisplay(f, k);
  c.positionCaption->setPlainText(qs(position.text));
  c.positionDrawing->setHeights(position.shape5, position.shape2, position.shape1);
  c.tiltCaption->setPlainText(qs(motors_->tiltDisplay(f, k).text));
  const LamellaEnd end = LamellaLineEnd(r.tilt);
  c.tiltDrawing->setLamellaEnd(end.dx, end.dy);
}

void Actmask_universal::showDezActuator() {
  Model& m = ctx_.model();
  const int a = session_->currentDezAddress;
  int prompted = -1;
  // When motors_ declines, the title and rows are left as they were and the picture page is set to
  // -1. Otherwise the picture page follows the actuator's technology.
  if (!motors_->showDezActuator(prompted)) {
    // Another technology: the frame keeps what it showed.
    m.project.picturePage = -1;
    return;
  }
  frame7_->setTitle(qs("Baugruppe i" + PadThreeDigits(a) + ", Standort: " +
                       std::string(std::string_view(m.actuators.dezActuatorSite[u(a)]))));
  frame7_->show();
  renderMotorFrame(MotorFrame::Dez);
  m.project.picturePage = static_cast<std::int16_t>(DezPicturePage(motors_->dezTechnology()));
}

// Returns true only for a position-slider move with no button held, so that move never reaches the
// frame. Every other event passes on. The loop runs k up to rows so that the last pass checks the
// clipboard button.
bool Actmask_universal::motorEvent(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if ((watched == frame4_ || watched == frame7_) && type == QEvent::MouseMove) {
    text57_->hide();
    return false;
  }
  for (MotorFrame f : {MotorFrame::G2, MotorFrame::Dez}) {
    const int view = f == MotorFrame::G2 ? kMotorView : kDezView;
    const int rows = MotorViews::rowCount(f);
    // Copy and clipboard presses and releases return false, so the button still gets its normal
    // press and release handling.
    for (int k = 0; k <= rows; ++k) {
      QPushButton* copy = k < rows ? controls(f, k).copy : clipboardButton(f);
      if (watched == copy) {
        if (type == QEvent::MouseButtonPress) copyPressed(f, k);
        if (type == QEvent::MouseButtonRelease)
          copyReleased(f, static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        return false;
      }
      // Index rows stands for the clipboard, which has no row controls to compare against.
      if (k == rows) break;
      MotorRowControls& c = controls(f, k);
      if (watched == c.position && type == QEvent::MouseMove) {
        text57_->setPlainText(qs(motors_->directionHint(f, k)));
        // The hint is placed 32 pixels above the slider's top-left corner, in this window's
        // coordinates.
        const QPoint at = c.position->mapTo(this, QPoint(0, 0));
        text57_->move(at.x(), at.y() - 32);
        text57_->show();
        text57_->raise();
        // A move without a button would pass on to the frame, which hides the hint again.
        if (static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton) return true;
      } else if (watched == c.position && type == QEvent::FocusOut) {
        text57_->hide();
      }
      // The decentral function list does not mark its row.
      const bool marks = watched == c.name || watched == c.position || watched == c.tilt ||
                         (watched == c.function && f == MotorFrame::G2);
      if (marks && type == QEvent::FocusIn) {
        menuTarget_ = k;
        highlight(view, k);
      }
    }
  }
  return false;
}

// The session counts as changed as soon as a copy button is pressed, even if nothing is dropped. A
// row press picks up that row's function. A clipboard press starts a drag only when its caption no
// longer begins with "Zwischenablage", which the empty caption does.
void Actmask_universal::copyPressed(MotorFrame f, int k) {
  menuTarget_ = k;
  session_->changed = true;
  if (k < MotorViews::rowCount(f)) {
    motors_->pickUp(f, k);
    highlight(f == MotorFrame::G2 ? kMotorView : kDezView, k);
    copyDragging_ = true;
  } else {
    // An empty clipboard cannot be dragged.
    copyDragging_ = !clipboardButton(f)->text().startsWith("Zwischenablage");
  }
}

// Takes the first visible button, among the rows and then the clipboard, whose rectangle contains
// the release point. A drop on a row applies the source row (menuTarget_) to it, and the target is
// focused and highlighted even when nothing was applied. A drop from a row onto the clipboard
// writes the source row's caption to both clipboard buttons, so both views show the same
// clipboard.
void Actmask_universal::copyReleased(MotorFrame f, QPoint global) {
  if (!copyDragging_) return;
  copyDragging_ = false;
  const int rows = MotorViews::rowCount(f);
  int target = -1;
  for (int k = 0; k <= rows && target < 0; ++k) {
    QPushButton* b = k < rows ? controls(f, k).copy : clipboardButton(f);
    if (!b->isHidden() && b->rect().contains(b->mapFromGlobal(global))) target = k;
  }
  if (target < 0) return;  // dropped elsewhere: the drag just ends
  if (target < rows) {
    if (motors_->applyCopy(f, target, menuTarget_)) {
      renderMotorFrame(f);
      refreshModuleListMarks();
    }
    controls(f, target).copy->setFocus();
    highlight(f == MotorFrame::G2 ? kMotorView : kDezView, target);
    return;
  }
  if (menuTarget_ == rows) return;  // from the clipboard onto itself
  const QString text = qs(motors_->clipboardCaption(f, menuTarget_));
  g2Clipboard_->setText(text);
  dezClipboard_->setText(text);
}

// Does nothing unless menuTarget_ is a row of this view. A zero live code means no slider is
// shown, so the user gets a message instead of a command. The row index is passed as both of the
// command's row arguments.
void Actmask_universal::sendMotor(MotorFrame f) {
  const int k = menuTarget_;
  if (k < 0 || k >= MotorViews::rowCount(f)) return;
  if (motors_->liveCode(f, k) == 0) {
    ctx_.services().ui.message("Es ist kein Schieberegler sichtbar", MsgButtons::Ok, MsgIcon::Information,
                               "Information");
    return;
  }
  showNotice(controls(f, k).more, true);
  setEnabled(false);  // one request at a time: nothing here starts another while this one waits
  MasterSession s = ctx_.masterSession();
  const std::string attributes = motors_->liveAttributes(f, k);
  if (f == MotorFrame::G2)
    SendBlindModuleCommand(s, session_->currentSwitchModule, k, k, attributes);
  else
    SendInModuleBlindCommand(s, session_->currentDezAddress, k, k, attributes);
  setEnabled(true);
  showNotice(nullptr, false);
}

// Only the two decentral rows, 0 and 1, have a test. The range of outputs to test is stored in the
// project globals before the test window opens beside the row's "..." button.
void Actmask_universal::testDez() {
  const int k = menuTarget_;
  if (k < 0 || k > 1) return;
  const auto window = DezTestWindowOf(motors_->dezTechnology(), k);
  if (!window) return;
  ProjectGlobals& p = ctx_.model().project;
  p.dezTestFirstOutput = static_cast<std::int16_t>(window->firstOutput);
  p.dezTestLastOutput = static_cast<std::int16_t>(window->lastOutput);
  openTest(window->window, dezRows_[u(k)].more);
}

}  // namespace zav::ui
