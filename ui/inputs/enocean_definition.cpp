/*
 * Builds and runs the modal dialog that assigns a radio sender's ID and key to one of the shown
 * receivers, and that can learn a sender's ID from the receivers. The constructor opens the
 * current slot's sender record into st_. The boxes edit its working copy directly, and OK stores
 * it through StoreRadioAssignment. "Sender empfangen ..." widens the window to the receive part.
 * There "Empfang starten" begins a learn run: timer1 drives one cycle each secondMs_ period, and
 * timer2 marks the end of the chosen receive time, after which the next timer1 tick finishes the
 * run. Every exchange with the master goes through request, which refuses to nest.
 */
#include "inputs/enocean_definition.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

#include "app_context.h"
#include "climate/up_down.h"
#include "live/live_frame.h"
#include "model/model.h"
#include "text.h"

namespace zav::ui {

namespace {

// Both parts show a receiver's whole line "Air n: <location> - AKTIVIERT" in the program's font for every
// location that the receiver window shows whole in its box: the receiver list of the narrow assignment part is as
// tall as three lines and wraps its entry at the blanks, and each receive row shows the line in a cell as wide as
// that box, wrapped onto a second line where needed. Narrow, the window ends before the receive part begins, so
// that no edge of it shows.
constexpr int kAssignWidth = 3840, kReceiveLeft = 4500;
// The narrow width stops 30 twips short of kReceiveLeft, so the narrow window cuts off before the
// receive frame's left edge.
constexpr int kNarrowWidth = 4470, kNarrowHeight = 7590;
// The wide size shows both parts. The log size is taller than kNarrowHeight and reveals the log
// box and its Clear button, which lie below the narrow bottom edge.
constexpr int kWideWidth = 15855, kLogWidth = 15840, kLogHeight = 14505;
// Receive row n starts at 720 + n*540 twips and is 480 high, which leaves a 60-twip gap between
// rows; row 2, for example, spans 1800 to 2280.
constexpr int kEnoceanDefinitionRowTop = 720, kEnoceanDefinitionRowStep = 540, kEnoceanDefinitionRowHeight = 480;
// The columns of the receive rows: the receiver, the heard ID, the quality as text and bar, "Version und
// Daten", "Übernehmen".
constexpr int kPlaceLeft = 240, kPlaceWidth = 4080, kIdLeft = 4440, kQualityLeft = 5760, kBarLeft = 6240,
              kVersionLeft = 7560, kTakeLeft = 9180;
// The placeholder shown in every empty cell of a receive row, in the elapsed-time label, and while
// a new receive clears the rows.
const char* const kNone = "---";

// The model's texts use CR LF line ends; they are turned into single line feeds before the
// plain-text box shows them.
QString shownLog(const std::string& text) { return qs(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

// The grey of a box that only shows (a text box's ground and a label's).
void greyBox(QWidget* w) {
  QPalette p = w->palette();
  p.setColor(QPalette::Base, QColor(0xE0, 0xE0, 0xE0));
  p.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
  w->setPalette(p);
}

// A plain-text label of the fixed one-line height of 285 twips; positions and widths are in twips
// and converted through px.
QLabel* label(QWidget* parent, const QString& text, int left, int top, int width) {
  auto* l = new QLabel(text, parent);
  l->setTextFormat(Qt::PlainText);
  l->setGeometry(px(left), px(top), px(width), px(285));
  return l;
}

// A button of the fixed height of 435 twips; the object name lets each button be found by its
// name.
QPushButton* button(QWidget* parent, const char* name, const QString& caption, int left, int top, int width) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(QLatin1String(name));
  b->setGeometry(px(left), px(top), px(width), px(435));
  return b;
}

}  // namespace

// Opens narrow, showing only the assignment part. Both parts are built before any record is read,
// so the receiver captions can be written into the rows and the list together.
Enocean_Definition::Enocean_Definition(AppContext& ctx, QWidget* parent) : Window(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("Enocean_Definition"));
  setWindowTitle(QStringLiteral("Definition und Zuordnung für KELVARO Air"));
  setModal(true);
  setFixedSize(px(kNarrowWidth), px(kNarrowHeight));
  buildAssignmentPart();
  buildReceivePart();

  timer1_ = new QTimer(this);
  timer1_->setObjectName(QStringLiteral("Timer1"));
  timer2_ = new QTimer(this);
  timer2_->setObjectName(QStringLiteral("Timer2"));
  connect(timer1_, &QTimer::timeout, this, [this] { timer1Timer(); });
  connect(timer2_, &QTimer::timeout, this, [this] { timer2Timer(); });

  const Model& m = ctx_.model();
  for (int n = 0; n < kShownRadioReceivers; ++n) {
    const QString caption = qs(RadioReceiverCaption(m, n));
    rcOrtText_[static_cast<std::size_t>(n)]->setText(caption);
    comboEmpfaenger_->addItem(caption);
  }
  // The opened list is as wide as its longest line, so that each shows on one line.
  QAbstractItemView* list = comboEmpfaenger_->view();
  list->setMinimumWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth() +
                        list->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
  // The sender record belongs to the current combination's current slot, indexed as
  // combination*kSlotsPerCombination + channel. With no record, OK and the receive button are
  // disabled and the window only shows.
  st_ = OpenRadioSender(m, m.project.currentCombination * kSlotsPerCombination + m.project.currentChannel);
  if (!st_) {
    ctx_.services().ui.message("Fehler in Enocean_Definition FormLoad", MsgButtons::Ok, MsgIcon::Information,
                               "Information");
    command1_->setEnabled(false);
    command10_->setEnabled(false);
    return;
  }
  idText_->setText(qs(st_->working.id));
  keyText_->setText(qs(st_->working.key));
  comboEmpfaenger_->setCurrentIndex(st_->working.receiver);
  showAssignments();

  // These handlers dereference st_, so they are connected only after the early return for a
  // missing record. Each keystroke writes the ID or key into the working copy, so the stored
  // record is whatever the boxes hold at OK.
  connect(idText_, &QLineEdit::textChanged, this, [this](const QString& t) { st_->working.id = fromQs(t); });
  // On leaving the ID box, its text is made upper case. The rewrite goes through textChanged
  // again, so the working copy stays equal to the box.
  connect(idText_, &QLineEdit::editingFinished, this, [this] {
    const QString upper = idText_->text().toUpper();
    if (upper != idText_->text()) idText_->setText(upper);
  });
  connect(keyText_, &QLineEdit::textChanged, this, [this](const QString& t) { st_->working.key = fromQs(t); });
  // Only a user's choice (activated) retargets the working copy. A programmatic setCurrentIndex,
  // as in command8Click, sets the receiver itself.
  connect(comboEmpfaenger_, &QComboBox::activated, this, [this](int index) {
    st_->working.receiver = static_cast<std::int16_t>(index);
    showAssignments();
  });
}

// The boxes lose the focus while the dialog's base tears them down; their handlers must not run then.
Enocean_Definition::~Enocean_Definition() {
  idText_->disconnect(this);
  keyText_->disconnect(this);
}

void Enocean_Definition::buildAssignmentPart() {
  frame1_ = new QGroupBox(QStringLiteral("Sender einem Funkempfänger zuordnen"), this);
  frame1_->setObjectName(QStringLiteral("Frame1"));
  frame1_->setGeometry(px(120), px(120), px(4215), px(6600));
  // The controls stack at 720-twip steps down the frame: a caption, then its box, for the ID, the
  // key and the receiver.
  label(frame1_, QStringLiteral("ID des Senders"), 240, 300, kAssignWidth);
  idText_ = new QLineEdit(frame1_);
  idText_->setObjectName(QStringLiteral("ID_Text"));
  idText_->setGeometry(px(240), px(600), px(kAssignWidth), px(315));
  label(frame1_, QStringLiteral("Schlüssel des Senders"), 240, 1020, kAssignWidth);
  keyText_ = new QLineEdit(frame1_);
  keyText_->setObjectName(QStringLiteral("Key_Text"));
  keyText_->setGeometry(px(240), px(1320), px(kAssignWidth), px(315));
  label(frame1_, QStringLiteral("Sender diesem Funkempfänger zuordnen"), 240, 1740, kAssignWidth);
  comboEmpfaenger_ = new QComboBox(frame1_);
  comboEmpfaenger_->setObjectName(QStringLiteral("Combo_Empfaenger"));
  comboEmpfaenger_->setGeometry(px(240), px(2040), px(kAssignWidth), px(630));
  text1_ = MakeTextBox(frame1_, "Text1");
  greyBox(text1_);
  // The tall grey box lists what the chosen receiver already has assigned; showAssignments fills
  // it.
  text1_->setGeometry(px(240), px(2760), px(kAssignWidth), px(3060));
  command10_ = button(frame1_, "Command10", QStringLiteral("Sender empfangen ..."), 240, 5940, 2400);
  command1_ = button(this, "Command1", QStringLiteral("&OK"), 120, 6900, 1335);
  command2_ = button(this, "Command2", QStringLiteral(" &Abbrechen"), 1560, 6900, 1335);

  connect(command1_, &QPushButton::clicked, this, [this] { command1Click(); });
  // Abbrechen goes through the overridden reject, so a running receive is finished before the
  // window closes.
  connect(command2_, &QPushButton::clicked, this, [this] { reject(); });
  connect(command10_, &QPushButton::clicked, this, [this] { command10Click(); });
}

void Enocean_Definition::buildReceivePart() {
  frame2_ = new QGroupBox(QStringLiteral("ID empfangen"), this);
  frame2_->setObjectName(QStringLiteral("Frame2"));
  frame2_->setGeometry(px(kReceiveLeft), px(120), px(11160), px(7200));
  const std::pair<const char*, int> headings[] = {{"Empfänger", kPlaceLeft},
                                                  {"ID des Senders", kIdLeft},
                                                  {"Empfangsqualität", kQualityLeft},
                                                  {"Version und Daten", kVersionLeft},
                                                  {"ID mit Click übernehmen", kTakeLeft}};
  for (const auto& [text, left] : headings) label(frame2_, QString::fromUtf8(text), left, 360, 1900);
  for (int n = 0; n < kShownRadioReceivers; ++n) {
    const auto k = static_cast<std::size_t>(n);
    const int top = kEnoceanDefinitionRowTop + n * kEnoceanDefinitionRowStep;
    // (480 - 285) / 2 is 97 in integer twips, so a label in the row starting at 720 is placed at
    // 817.
    const int middle = top + (kEnoceanDefinitionRowHeight - 285) / 2;  // a one-line control centred on the receiver's cell
    // The receiver's line in a grey box that wraps it at its blanks.
    auto* place = new QLabel(frame2_);
    place->setObjectName(IndexedName("RC_Ort_Text", n));
    place->setTextFormat(Qt::PlainText);
    place->setWordWrap(true);
    place->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    place->setMargin(1);
    place->setAutoFillBackground(true);
    greyBox(place);
    place->setGeometry(px(kPlaceLeft), px(top), px(kPlaceWidth), px(kEnoceanDefinitionRowHeight));
    rcOrtText_[k] = place;
    label3_[k] = label(frame2_, kNone, kIdLeft, middle, 1200);
    label3_[k]->setObjectName(IndexedName("Label3", n));
    label4_[k] = label(frame2_, kNone, kQualityLeft, middle, 420);
    label4_[k]->setObjectName(IndexedName("Label4", n));
    progressBar1_[k] = new QProgressBar(frame2_);
    progressBar1_[k]->setObjectName(IndexedName("ProgressBar1", n));
    progressBar1_[k]->setRange(0, 100);
    progressBar1_[k]->setValue(0);
    progressBar1_[k]->setTextVisible(false);
    progressBar1_[k]->setGeometry(px(kBarLeft), px(middle + 30), px(1200), px(240));
    label5_[k] = label(frame2_, kNone, kVersionLeft, middle, 1500);
    label5_[k]->setObjectName(IndexedName("Label5", n));
    command8_[k] = new QPushButton(QStringLiteral("Übernehmen"), frame2_);
    command8_[k]->setObjectName(IndexedName("Command8", n));
    // The 375-high button is centred the same way: (480 - 375) / 2 puts it 52 twips below the
    // row's top.
    command8_[k]->setGeometry(px(kTakeLeft), px(top + (kEnoceanDefinitionRowHeight - 375) / 2), px(1560), px(375));
    // A row's take-over button stays disabled until endReceive finds a heard ID in that row that
    // CanTakeOverHeardId accepts.
    command8_[k]->setEnabled(false);
    connect(command8_[k], &QPushButton::clicked, this, [this, n] { command8Click(n); });
  }

  // The receive controls sit 240 twips below the last row, whatever the number of shown receivers.
  const int controlsTop = kEnoceanDefinitionRowTop + kShownRadioReceivers * kEnoceanDefinitionRowStep + 240;
  label(frame2_, QStringLiteral("Empfangsdauer in Sekunden"), 240, controlsTop, 2280);
  text8_ = new QLineEdit(frame2_);
  text8_->setObjectName(QStringLiteral("Text8"));
  text8_->setReadOnly(true);
  text8_->setGeometry(px(2520), px(controlsTop), px(600), px(315));
  // The arrows beside the box, which alone shows the value.
  upDown1_ = new UpDown(frame2_);
  upDown1_->setObjectName(QStringLiteral("UpDown1"));
  upDown1_->setRange(kMinReceiveSeconds, kMaxReceiveSeconds);
  upDown1_->setSingleStep(1);
  upDown1_->setGeometry(px(3120), px(controlsTop), px(255), px(315));
  // The box is read-only and gets its arrow keys handed to the spinner, so the value changes only
  // within kMinReceiveSeconds..kMaxReceiveSeconds.
  upDown1_->takeArrowKeysOf(text8_);
  connect(upDown1_, &UpDown::valueChanged, this, [this](int v) { text8_->setText(QString::number(v)); });
  upDown1_->setValue(kDefaultReceiveSeconds);
  // The text is also set directly, so the box shows the default even if setting the value emits no
  // change.
  text8_->setText(QString::number(kDefaultReceiveSeconds));
  command5_ = button(frame2_, "Command5", QStringLiteral("Empfang starten"), 4320, controlsTop - 60, 2160);
  command9_ = button(frame2_, "Command9", QStringLiteral("Empfang abbrechen"), 6720, controlsTop - 60, 2160);
  command9_->setEnabled(false);

  // The progress frame stays hidden until the first cycle has run. The bar counts elapsed seconds
  // against the chosen receive time.
  progressFrame_ = new QGroupBox(frame2_);
  progressFrame_->setObjectName(QStringLiteral("Frame3"));
  progressFrame_->setGeometry(px(240), px(controlsTop + 420), px(10680), px(840));
  label(progressFrame_, QStringLiteral("Bitte den Sender auslösen"), 240, 240, 3000);
  progressBar2_ = new QProgressBar(progressFrame_);
  progressBar2_->setObjectName(QStringLiteral("ProgressBar2"));
  progressBar2_->setTextVisible(false);
  progressBar2_->setGeometry(px(3360), px(270), px(5400), px(240));
  progressBar2_->setValue(0);
  progressBar2_->hide();
  label9_ = label(progressFrame_, kNone, 9000, 240, 1560);
  label9_->setObjectName(QStringLiteral("Label9"));
  progressFrame_->hide();

  // The receiver hint lies over the receive part until "Weiter ...".
  hintFrame_ = new QGroupBox(QStringLiteral("Wichtig!"), frame2_);
  hintFrame_->setObjectName(QStringLiteral("Frame4"));
  hintFrame_->setGeometry(px(120), px(240), px(10920), px(6840));
  auto* hint = new QLabel(
      QStringLiteral("Damit das Empfangen funktioniert, muss ein Funkempfänger im System eingebaut sein.\n\n"
                     "1. Definieren und aktivieren Sie in den Optionen mindestens einen Funkempfänger.\n\n"
                     "2. Übermitteln Sie vor dem Empfangen der ID die Konfiguration zum Master.\n\n"
                     "3. Schliessen Sie den Funkempfänger mit der korrekten Adresse (DIP-Switch) an."),
      hintFrame_);
  hint->setObjectName(QStringLiteral("Label10"));
  hint->setWordWrap(true);
  hint->setGeometry(px(360), px(480), px(10200), px(3600));
  // Any click on the box sets the model's radioHintHidden to 1; command10Click then no longer
  // shows the hint.
  check1_ = new QCheckBox(QStringLiteral("Diese Meldung nicht mehr anzeigen"), hintFrame_);
  check1_->setObjectName(QStringLiteral("Check1"));
  check1_->setGeometry(px(360), px(4440), px(4800), px(315));
  command4_ = button(hintFrame_, "Command4", QStringLiteral("Weiter ..."), 360, 5040, 1800);
  hintFrame_->hide();

  image2_ = new LogoPicture(this);
  image2_->setObjectName(QStringLiteral("Image2"));
  image2_->setGeometry(px(14280), px(6780), px(1335), px(600));
  // The log begins below the narrow window's bottom edge, so that no edge of it shows there.
  text7_ = MakeTextBox(this, "Text7");
  text7_->setGeometry(px(120), px(kNarrowHeight + 30), px(15480), px(6120));
  command3_ = button(this, "Command3", QStringLiteral("Clear"), 120, 13800, 1335);

  connect(command5_, &QPushButton::clicked, this, [this] { command5Click(); });
  connect(command9_, &QPushButton::clicked, this, [this] { command9Click(); });
  connect(command4_, &QPushButton::clicked, hintFrame_, &QWidget::hide);
  connect(check1_, &QCheckBox::clicked, this, [this] { ctx_.model().inputs.radioHintHidden = 1; });
  // Clicking the logo is the only way shown here to grow the window to the log size.
  connect(image2_, &LogoPicture::clicked, this, [this] { setFixedSize(px(kLogWidth), px(kLogHeight)); });
  connect(command3_, &QPushButton::clicked, this, [this] {
    // Both the collected trace and the box are emptied, so the next showTrace does not bring the
    // old lines back.
    learn_.trace.clear();
    text7_->clear();
  });
}

void Enocean_Definition::showAssignments() {
  // Without an opened record there is no receiver to list, and the box keeps its previous text.
  if (st_) text1_->setPlainText(shownLog(ReceiverAssignmentsText(ctx_.model(), st_->working.receiver)));
}

void Enocean_Definition::showTrace() {
  text7_->setPlainText(shownLog(learn_.trace));
  // The trace is scrolled to its end, so the newest exchange is in view.
  text7_->verticalScrollBar()->setValue(text7_->verticalScrollBar()->maximum());
}

void Enocean_Definition::showRows() {
  // Only as many rows are written as the learn state holds; labels beyond that keep their text.
  for (std::size_t n = 0; n < learn_.rows.size(); ++n) {
    label3_[n]->setText(qs(learn_.rows[n].id));
    label4_[n]->setText(qs(learn_.rows[n].quality));
    progressBar1_[n]->setValue(learn_.rows[n].bar);
  }
}

void Enocean_Definition::command1Click() {
  if (!st_) return;
  // On a refusal the window stays open. If the store has reset the working copy to an empty
  // record, the boxes are cleared to match it.
  if (!StoreRadioAssignment(ctx_.model(), ctx_.services().ui, *st_)) {
    if (st_->working == SlotRadioRecord{}) {  // a full receiver emptied the copy
      idText_->clear();
      keyText_->clear();
    }
    return;
  }
  showAssignments();
  accept();
}

void Enocean_Definition::command10Click() {
  // Only the width changes, so a window already grown to the log height keeps that height.
  setFixedSize(px(kWideWidth), height());
  if (ctx_.model().inputs.radioHintHidden == 0) {
    hintFrame_->show();
    hintFrame_->raise();
  }
}

void Enocean_Definition::command8Click(int n) {
  // Ignored while a receive runs, because the rows still change then. Taking over row n sets both
  // the ID and the receiver n, so the stored record names the receiver that heard the sender.
  if (!st_ || n < 0 || n >= kShownRadioReceivers || receiving_) return;
  const HeardSender& heard = learn_.rows[static_cast<std::size_t>(n)];
  if (!CanTakeOverHeardId(heard)) return;
  st_->working.receiver = static_cast<std::int16_t>(n);
  idText_->setText(qs(heard.id));
  comboEmpfaenger_->setCurrentIndex(n);
  showAssignments();
}

// Runs one request with the busy mark; false when the window must not go on (a request already waits).
bool Enocean_Definition::request(const std::function<void(MasterSession&)>& send) {
  // busy_ blocks re-entry, for example a timer tick arriving while a message box of a running
  // request spins the event loop. The caller learns that its send never ran.
  if (busy_) return false;
  busy_ = true;
  ctx_.services().ui.setBusy(true);
  // Each request opens its own master session for the one exchange. The trace is shown afterwards
  // whether the exchange succeeded or not.
  MasterSession s = ctx_.masterSession();
  send(s);
  ctx_.services().ui.setBusy(false);
  busy_ = false;
  showTrace();
  return true;
}

void Enocean_Definition::setReceiveButtons(bool idle) {
  // The focus passes between "Empfang starten" and "Empfang abbrechen", so that the key that started a receive
  // can end it and no key meanwhile reaches a box of the assignment part. The button has the window's keyboard also
  // while a message box of the receive has it for a moment.
  QPushButton* from = idle ? command9_ : command5_;
  QPushButton* to = idle ? command5_ : command9_;
  const bool handOver = focusWidget() == from;
  // The target is enabled before it takes the focus, because a disabled button cannot take the
  // focus. The source is disabled only afterwards, so the focus never falls through to the next
  // control in the chain.
  to->setEnabled(true);
  if (handOver) to->setFocus(Qt::OtherFocusReason);
  from->setEnabled(false);
  // OK, Abbrechen and "Sender empfangen ..." are usable only when idle. OK and "Sender empfangen
  // ..." also need an opened record.
  command1_->setEnabled(idle && st_.has_value());
  command2_->setEnabled(idle);
  command10_->setEnabled(idle && st_.has_value());
}

void Enocean_Definition::command5Click() {
  if (receiving_ || busy_) return;
  const int seconds = upDown1_->value();
  setReceiveButtons(false);
  progressBar2_->setRange(0, seconds);
  progressBar2_->setValue(0);
  progressBar2_->show();
  for (std::size_t n = 0; n < kShownRadioReceivers; ++n) {
    label3_[n]->setText(kNone);
    label4_[n]->setText(kNone);
    label5_[n]->setText(kNone);
    progressBar1_[n]->setValue(0);
    command8_[n]->setEnabled(false);
  }
  label9_->setText(kNone);

  // Each receive starts from a fresh learn state, and carries over the record's poll setting when
  // there is one.
  learn_ = RadioLearn{};
  if (st_) learn_.poll = st_->poll;
  bool reached = false;
  request([&](MasterSession& s) { reached = StartRadioLearn(s, learn_); });
  // When the master is not reached or the request is refused, the buttons are put back at once and
  // no timer starts.
  if (!reached) {
    endReceive();
    return;
  }
  // timer2 fires once after the whole receive time; with 10 seconds that is ten secondMs_ periods.
  // The first cycle runs right away rather than after the first tick.
  timer2_->start(seconds * secondMs_);
  learn_.ended = false;
  receiving_ = true;
  cycle();
}

void Enocean_Definition::cycle() {
  // timer1 is restarted at each cycle, so the next cycle follows one period after this one began.
  timer1_->start(secondMs_);
  progressBar2_->setValue(learn_.elapsed + 1);
  label9_->setText(QStringLiteral("%1 Sekunden").arg(learn_.elapsed + 1));
  // If request refuses to run, the outcome stays Done, and the rows are just shown again.
  LearnCycle outcome = LearnCycle::Done;
  request([&](MasterSession& s) { outcome = RunRadioLearnCycle(s, learn_); });
  if (outcome == LearnCycle::CommFailed) return endReceive();
  if (outcome == LearnCycle::BadReply) return stopOnError();
  progressFrame_->show();
  showRows();
  // Once a sender has been heard, the receive deadline is dropped, so the receive time no longer
  // ends the run by itself.
  if (learn_.heard) timer2_->stop();
}

void Enocean_Definition::timer1Timer() {
  // A tick that arrives while a request waits is dropped, not queued.
  if (busy_ || !receiving_) return;  // a tick while a request waits is dropped
  // While the run has not been marked ended, each tick runs one more cycle. Once it has, the
  // receivers are told to finish, and the window returns to idle.
  if (!learn_.ended) return cycle();
  timer1_->stop();
  request([&](MasterSession& s) { FinishRadioLearn(s, learn_); });
  endReceive();
}

void Enocean_Definition::timer2Timer() {
  timer2_->stop();
  // Only marks the end; the finishing exchange happens on the next timer1 tick, outside this
  // timer's handler.
  learn_.ended = true;
}

void Enocean_Definition::command9Click() {
  timer2_->stop();
  // Cancelling likewise only marks the end. The caption shows the pending stop until the next
  // timer1 tick calls endReceive, which sets the caption back.
  learn_.ended = true;
  command9_->setText(QStringLiteral("Abbrechen läuft ..."));
  progressBar2_->setValue(0);
  label9_->setText(kNone);
  progressFrame_->hide();
}

void Enocean_Definition::endReceive() {
  timer1_->stop();
  timer2_->stop();
  learn_.ended = true;
  receiving_ = false;
  progressFrame_->hide();
  setReceiveButtons(true);
  command9_->setText(QStringLiteral("Anlernen abbrechen"));
  progressBar2_->setValue(0);
  progressBar2_->hide();
  // Rows holding an ID that can be taken over get their button enabled; the others stay disabled.
  for (std::size_t n = 0; n < kShownRadioReceivers; ++n)
    command8_[n]->setEnabled(CanTakeOverHeardId(learn_.rows[n]));
}

// After an unusable reply, the timers stop and the message is shown. Only the start button is
// enabled again here, and the busy mark is cleared.
void Enocean_Definition::stopOnError() {
  timer1_->stop();
  timer2_->stop();
  learn_.ended = true;
  receiving_ = false;
  ctx_.services().ui.message(RadioLearnErrorText(), MsgButtons::Ok, MsgIcon::Information, "Information");
  command5_->setEnabled(true);
  ctx_.services().ui.setBusy(false);
}

void Enocean_Definition::reject() {
  // Closing is ignored while a request runs; after that check, the request below cannot be
  // refused.
  if (busy_) return;
  if (receiving_) {
    // Closed by its frame while receiving: the receivers stop logging before the window goes.
    timer1_->stop();
    timer2_->stop();
    request([&](MasterSession& s) { FinishRadioLearn(s, learn_); });
    receiving_ = false;
  }
  QDialog::reject();
}

}  // namespace zav::ui
