/*
 * Builds the "Daten senden" dialog and implements the transfer-window interface through which the
 * transfer and generator code shows trace text, progress, waits and connection notices. Each
 * button handler bundles what it needs from the context (model, session, buffers, file services)
 * and passes it to a transfer function, and the master exchanges are wrapped in an ExchangeHold.
 * Appended trace text waits in pendingTrace_ until a zero-delay timer flushes it into the
 * read-only box, so traceText joins the box with that pending rest. The clock panel keeps the
 * context's clock time, date and weekday in step with its fields and the calendar.
 */
#include "master/init_flash.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDate>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

#include "app_context.h"
#include "master/master_clock.h"
#include "master/progress_form.h"
#include "master/project_copies.h"
#include "model/conversions.h"
#include "shell/file_commands.h"
#include "shell/haupt.h"
#include "text.h"

namespace zav::ui {

namespace {

// Window sizes: 11385 x 8385 twips, 10185 twips high with the debug frame revealed.
constexpr int kInitFlashWidth = 759;
// image2Click switches between these two heights; the debug frame lies below kInitFlashHeight, so
// it is visible only at the taller one.
constexpr int kInitFlashHeight = 559;
constexpr int kDebugHeight = 679;

// These formats also go into the context's clock texts, which commandUhrRichtenClick sends to the
// master.
QString pcTime() { return QTime::currentTime().toString(QStringLiteral("HH:mm:ss")); }
QString dateText(const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

// A model text with CR LF lines as the trace box shows it.
QString traceDisplay(std::string_view text) {
  QString t = qs(text);
  // CR LF pairs become single newlines first, and any lone CR left over is then dropped; for
  // example "a\r\nb\rc" becomes "a\nbc".
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.remove(QLatin1Char('\r'));
  return t;
}

// A neutral schematic of the master on the bus, drawn here.
QPixmap masterPicture() {
  QPixmap pm(150, 70);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(60, 60, 60), 2));
  p.setBrush(QColor(225, 230, 240));
  p.drawRoundedRect(QRectF(10, 8, 70, 50), 6, 6);
  p.drawText(QRectF(10, 8, 70, 50), Qt::AlignCenter, QStringLiteral("Master"));
  p.drawLine(80, 33, 140, 33);
  for (int x : {100, 120, 140}) p.drawEllipse(QPointF(x, 33), 4, 4);
  return pm;
}

}  // namespace

Init_flash::Init_flash(AppContext& ctx, QWidget* parent)
    : Window(parent), ctx_(ctx), session_(ctx.masterSession()) {
  setObjectName(QStringLiteral("Init_flash"));
  setWindowTitle(QStringLiteral("Daten senden"));

  text1_ = new QPlainTextEdit(this);
  text1_->setObjectName(QStringLiteral("Text1"));
  text1_->setReadOnly(true);
  text1_->setGeometry(330, 10, 420, 290);
  // A QPlainTextEdit receives mouse presses on its viewport, not on itself, so the filter goes
  // there; a click in the trace hides the calendar.
  text1_->viewport()->installEventFilter(this);
  progressBar1_ = new QProgressBar(this);
  progressBar1_->setObjectName(QStringLiteral("ProgressBar1"));
  progressBar1_->setRange(0, 100);
  progressBar1_->setGeometry(330, 306, 420, 18);

  // These must run before the opening steps below, which use command2_, monthView1_, option1_ and
  // the clock fields that the builders create.
  buildButtonFrame();
  buildClockPanel();
  buildDebugFrame();

  label3_ = new QLabel(this);
  label3_->setObjectName(QStringLiteral("Label3"));
  label3_->setTextFormat(Qt::PlainText);
  label3_->setGeometry(10, 392, 310, 20);
  image2_ = new QLabel(this);
  image2_->setObjectName(QStringLiteral("Image2"));
  image2_->setPixmap(masterPicture());
  image2_->setGeometry(10, 418, 150, 70);
  image2_->installEventFilter(this);

  // The wait notice overlaps label3_ and image2_; it is hidden at opening and raised over them by
  // showWaitNotice.
  frame4_ = new QGroupBox(this);
  frame4_->setObjectName(QStringLiteral("Frame4"));
  frame4_->setGeometry(16, 400, 290, 60);
  auto* f4 = new QVBoxLayout(frame4_);
  text2_ = new QLineEdit(frame4_);
  text2_->setObjectName(QStringLiteral("Text2"));
  text2_->setReadOnly(true);
  f4->addWidget(text2_);
  textVerbind_ = new QLabel(this);
  textVerbind_->setObjectName(QStringLiteral("TextVerbind"));
  textVerbind_->setTextFormat(Qt::PlainText);
  textVerbind_->setStyleSheet(QStringLiteral("background: #FFFFE0; border: 1px solid gray;"));
  textVerbind_->hide();

  // Opening.
  setFixedSize(kInitFlashWidth, kInitFlashHeight);
  frame4_->hide();
  text1_->clear();
  text1_->show();
  command2_->setEnabled(true);
  progressBar1_->hide();
  monthView1_->hide();
  monthView1_->setSelectedDate(QDate::currentDate());
  setWeekday(QDate::currentDate());
  ctx_.clockTimeText = pcTime().toStdString();
  ctx_.clockDateText = dateText(QDate::currentDate()).toStdString();
  const int mode = ctx_.model().functions.clockSyncMode;
  // A saved mode outside 0..2 falls back to 0. setChecked emits no idClicked, so option1Click is
  // called directly: it sets which manual controls are enabled and, for an out-of-range saved
  // mode, writes 0 back and marks the project modified.
  if (QAbstractButton* b = option1_->button(mode >= 0 && mode <= 2 ? mode : 0)) b->setChecked(true);
  option1Click(option1_->checkedId());
  aktZeit_->setText(qs(TimeFieldText(ctx_.clockTimeText)));
  setDateField(QDate::currentDate());
  aktZeit_->setToolTip(QStringLiteral("Gewünschte Zeit im Format Stunden, Minuten und Sekunden (HH.MM.SS) eingeben"));
  aktDat_->setToolTip(QStringLiteral("Gewünschtes Datum aus dem Kalender auswählen"));
  wotag_->setToolTip(QStringLiteral("Anzeige des Wochentags, keine Eingabe möglich"));
  option1_->button(0)->setToolTip(QStringLiteral("Keine Synchronisation mit Funkuhr der Wetterstation oder dem Internet"));
  option1_->button(1)->setToolTip(QStringLiteral("Synchronisation mit Funkuhr der Wetterstation"));
  option1_->button(2)->setToolTip(QStringLiteral("Synchronisation mit dem Internet"));
  const MasterLink& link = ctx_.masterLink;
  label3_->setText(qs("Ziel: " + link.hostName + ":" + Dec(link.port)));
}

Init_flash::~Init_flash() = default;

QPushButton* Init_flash::button(QWidget* parent, const char* name, const QString& caption,
                                void (Init_flash::*handler)()) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(QString::fromLatin1(name));
  connect(b, &QPushButton::clicked, this, handler);
  return b;
}

void Init_flash::buildButtonFrame() {
  frame1_ = new QGroupBox(this);
  frame1_->setObjectName(QStringLiteral("Frame1"));
  frame1_->setGeometry(10, 4, 310, 384);
  frame1_->installEventFilter(this);
  auto* l = new QVBoxLayout(frame1_);
  // Kept as a member because showWaitNotice anchors the connection label at this button.
  command14_ = button(frame1_, "Command14", QStringLiteral("Konfiguration zum Master senden"), &Init_flash::command14Click);
  command14_->setMinimumHeight(44);
  l->addWidget(command14_);
  l->addWidget(button(frame1_, "Command4", QStringLiteral("Projekt speichern"), &Init_flash::command4Click));
  l->addWidget(button(frame1_, "Command16", QStringLiteral("Projekt speichern unter ..."), &Init_flash::command16Click));
  l->addSpacing(8);
  l->addWidget(button(frame1_, "Command1", QStringLiteral("Setup-Datei im Master auflisten"), &Init_flash::command1Click));
  l->addWidget(button(frame1_, "Command17", QStringLiteral("Setup-Datei vom Master holen"), &Init_flash::command17Click));
  l->addSpacing(8);
  command23_ = button(frame1_, "Command23", QStringLiteral("Web-App-Daten zum Master senden"), &Init_flash::command23Click);
  // Enabled only when the context reports a window of the name that the handler later asks
  // openWindow for.
  command23_->setEnabled(ctx_.hasWindow("ZAVapp_Form"));
  l->addWidget(command23_);
  auto* info = button(frame1_, "Command5", QStringLiteral("Info"), &Init_flash::command5Click);
  info->setEnabled(ctx_.hasWindow("Infofenster"));
  l->addWidget(info);
  l->addStretch();
  command2_ = button(frame1_, "Command2", QStringLiteral("Schliessen"), &Init_flash::command2Click);
  l->addWidget(command2_);
}

void Init_flash::buildClockPanel() {
  frame3_ = new QGroupBox(QStringLiteral("Synchronisation der Uhr"), this);
  frame3_->setObjectName(QStringLiteral("Frame3"));
  frame3_->setGeometry(330, 330, 420, 222);
  frame3_->installEventFilter(this);

  auto field = [&](const char* name, int x, int w, bool readOnly) {
    auto* e = new QLineEdit(frame3_);
    e->setObjectName(QString::fromLatin1(name));
    e->setGeometry(x, 24, w, 24);
    e->setReadOnly(readOnly);
    e->installEventFilter(this);
    return e;
  };
  aktZeit_ = field("Akt_Zeit", 10, 80, false);
  aktDat_ = field("Akt_Dat", 100, 100, true);  // chosen in the calendar
  wotag_ = field("Wotag", 210, 100, true);
  wotag_->setFocusPolicy(Qt::NoFocus);
  // Every change of the date field, whether from the calendar, command18Click or the opening, is
  // copied into the context's clock date.
  connect(aktDat_, &QLineEdit::textChanged, this,
          [this](const QString& t) { ctx_.clockDateText = fromQs(t); });

  option1_ = new QButtonGroup(this);
  const char* captions[] = {"Keine Synchronisation, Uhr im Master läuft frei",
                            "Mit Funkuhr synchronisieren (Wetterstation)",
                            "Mit Time-Server synchronisieren (Internet)"};
  for (int i = 0; i < 3; ++i) {
    auto* r = new QRadioButton(QString::fromUtf8(captions[i]), frame3_);
    r->setObjectName(QStringLiteral("Option1_%1").arg(i));
    r->setGeometry(10, 56 + i * 22, 400, 20);
    // The button id is the mode number stored in clockSyncMode, so checkedId and option1Click's
    // index are that mode.
    option1_->addButton(r, i);
  }
  connect(option1_, &QButtonGroup::idClicked, this, &Init_flash::option1Click);

  command18_ = button(frame3_, "Command18", QStringLiteral("Zeit und Datum vom PC übernehmen"), &Init_flash::command18Click);
  command18_->setGeometry(10, 126, 195, 28);
  commandUhrRichten_ = button(frame3_, "Command_uhrRichten", QStringLiteral("Nur Zeit und Datum zum Master senden"),
                              &Init_flash::commandUhrRichtenClick);
  commandUhrRichten_->setGeometry(212, 126, 198, 28);
  auto* note = new QLabel(QStringLiteral("Die Sommer-/Winterzeit schaltet in allen Fällen automatisch um"), frame3_);
  note->setGeometry(10, 162, 400, 20);

  // The calendar opens over the clock panel.
  monthView1_ = new QCalendarWidget(this);
  monthView1_->setObjectName(QStringLiteral("MonthView1"));
  monthView1_->setGeometry(430, 130, 280, 200);
  connect(monthView1_, &QCalendarWidget::clicked, this, &Init_flash::calendarDateClick);
}

void Init_flash::buildDebugFrame() {
  frame2_ = new QGroupBox(QStringLiteral("Debug-Funktionen"), this);
  frame2_->setObjectName(QStringLiteral("Frame2"));
  // Placed in the strip that only the taller height shows, 10 pixels short of it: 679 - 559 - 10 =
  // 110 pixels high.
  frame2_->setGeometry(10, kInitFlashHeight + 4, kInitFlashWidth - 20, kDebugHeight - kInitFlashHeight - 10);
  auto* grid = new QGridLayout(frame2_);
  grid->setContentsMargins(6, 2, 6, 4);
  grid->setVerticalSpacing(2);
  auto* label = new QLabel(QStringLiteral("Einzelne Module generieren (ohne Header)"), frame2_);
  label->setObjectName(QStringLiteral("Label8"));
  grid->addWidget(label, 0, 0, 1, 7);
  // One button a generator, in the order of the complete generation.
  struct GeneratorButton {
    const char* name;
    const char* caption;
  };
  // The array index is the step given to runSingleGenerator, so reordering the entries changes
  // which generator a button runs.
  static const GeneratorButton kButtons[13] = {
      {"Command7", "In"},          {"Command8", "Out"},         {"Command9", "Dim"},
      {"Command10", "Timer"},      {"Command11", "TimeSwitch"}, {"Command15", "Wetter"},
      {"Command19", "UPnP"},       {"Command20", "Thermo"},     {"Command21", "Enocean"},
      {"Command22", "WebApp-Cam"}, {"Command24", "Logic"},      {"Command3", "Template"},
      {"Command25", "Motor G2"}};
  for (int i = 0; i < 13; ++i) {
    auto* b = new QPushButton(QString::fromUtf8(kButtons[i].caption), frame2_);
    b->setObjectName(QString::fromLatin1(kButtons[i].name));
    connect(b, &QPushButton::clicked, this, [this, i] { runSingleGenerator(i); });
    // Seven buttons to a row: index 7 ("Thermo") goes to row 2, column 0, and index 12 goes to row
    // 2, column 5, which leaves column 6 of row 2 for check1_.
    grid->addWidget(b, 1 + i / 7, i % 7);
  }
  check1_ = new QCheckBox(QStringLiteral("Antwort vom Master anzeigen"), frame2_);
  check1_->setObjectName(QStringLiteral("Check1"));
  grid->addWidget(check1_, 2, 6);
  command13_ = button(frame2_, "Command13", QStringLiteral("XML komplett generieren"), &Init_flash::command13Click);
  // When this button gains focus, eventFilter sets the context's generateFocused flag, which the
  // generation and the configuration send both receive.
  command13_->installEventFilter(this);
  grid->addWidget(command13_, 3, 0, 1, 2);
  grid->addWidget(button(frame2_, "Command12", QStringLiteral("XML-Speicher löschen"), &Init_flash::command12Click), 3, 2, 1, 2);
  grid->addWidget(button(frame2_, "Command6", QStringLiteral("XML-Datei speichern unter ..."), &Init_flash::command6Click), 3, 4, 1, 3);
}

// ---- The window as the transfer drives it ----

// The generators append thousands of marks and notices to the trace: they are collected and go into the box
// together the next time the window's events run (a pump, a message box, the end of the work).
void Init_flash::append(std::string_view text) {
  // Only an append to an empty buffer schedules a flush; later appends just grow the buffer until
  // the timer fires, so many appends cost one insertion into the box.
  if (pendingTrace_.empty()) QTimer::singleShot(0, this, [this] { showPendingTrace(); });
  pendingTrace_ += text;
}

void Init_flash::showPendingTrace() {
  if (pendingTrace_.empty()) return;
  // Moving to the end first puts the text after everything already shown, even if the user clicked
  // elsewhere; moving again afterwards scrolls to the new end.
  text1_->moveCursor(QTextCursor::End);
  text1_->insertPlainText(traceDisplay(pendingTrace_));
  text1_->moveCursor(QTextCursor::End);
  pendingTrace_.clear();
}

void Init_flash::processEvents() { ctx_.services().ui.processEvents(); }
void Init_flash::setBusy(bool on) { ctx_.services().ui.setBusy(on); }

void Init_flash::setTrace(std::string_view text) {
  // Pending text is dropped because the new trace replaces the whole box; a flush that is already
  // scheduled then finds an empty buffer.
  pendingTrace_.clear();
  text1_->setPlainText(traceDisplay(text));
  text1_->moveCursor(QTextCursor::End);
}

void Init_flash::setProgress(int value) {
  progressBar1_->setValue(value);
  progressBar1_->show();
}

void Init_flash::clearTrace() {
  pendingTrace_.clear();
  text1_->clear();
  text1_->show();
}

void Init_flash::hideCalendar() { monthView1_->hide(); }

void Init_flash::showWaitNotice(std::string_view connectionText) {
  text2_->setText(QStringLiteral("Bitte warten ..."));
  frame4_->show();
  frame4_->raise();
  textVerbind_->setText(qs(connectionText));
  showConnectionLabel(command14_);
}

void Init_flash::showConnectionLabel(QWidget* near) {
  textVerbind_->adjustSize();
  const QPoint at = near->mapTo(this, QPoint(0, 0));
  // The label sits 20 pixels up and left of the anchor's top-left corner, clamped at 0; an anchor
  // at (20, 30) puts it at (0, 10).
  textVerbind_->move(std::max(0, at.x() - 20), std::max(0, at.y() - 20));
  textVerbind_->show();
  textVerbind_->raise();
}

void Init_flash::hideConnectionLabel() { textVerbind_->hide(); }
void Init_flash::hideWaitNotice() { frame4_->hide(); }

// Only the button and debug frames; the clock panel keeps its own enabled state.
void Init_flash::setFramesEnabled(bool on) {
  frame1_->setEnabled(on);
  frame2_->setEnabled(on);
}

bool Init_flash::showMasterReplies() const { return check1_->isChecked(); }

void Init_flash::runRestartCountdown(std::int16_t& moduleCount) {
  Progress_Form countdown(moduleCount, ctx_.model(), ctx_.services().ui, countdownTickMs, this);
  ExecModal(countdown);
}

void Init_flash::focusAfterTransfer() {
  if (command23_->isEnabled())
    command23_->setFocus();
  else
    command2_->setFocus();
}

std::string Init_flash::traceText() const {
  QString t = text1_->toPlainText();
  t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  // The box holds single newlines, which are turned back into CR LF; the text not yet flushed is
  // appended as it was given, so the result is complete even before the timer runs.
  return fromQs(t) + pendingTrace_;
}

// ---- Events ----

bool Init_flash::eventFilter(QObject* watched, QEvent* e) {
  // The base class always decides the result, so none of these reactions stops an event.
  const QEvent::Type t = e->type();
  if (watched == aktZeit_) {
    if (t == QEvent::MouseButtonPress) hideCalendar();
    if (t == QEvent::FocusOut) aktZeitLostFocus();
  } else if (watched == aktDat_) {
    // A press on the read-only date field opens the calendar. Gaining focus also opens it, after
    // first selecting the field's date if that parses as dd.MM.yyyy.
    if (t == QEvent::MouseButtonPress) {
      monthView1_->show();
      monthView1_->raise();
    } else if (t == QEvent::FocusIn) {
      const QDate d = QDate::fromString(aktDat_->text(), QStringLiteral("dd.MM.yyyy"));
      if (d.isValid()) monthView1_->setSelectedDate(d);
      monthView1_->show();
      monthView1_->raise();
    }
  } else if (watched == command13_) {
    if (t == QEvent::FocusIn) ctx_.transfer.generateFocused = true;
  } else if (watched == image2_) {
    if (t == QEvent::MouseButtonPress) image2Click();
  } else if (watched == frame1_ || watched == frame3_ || watched == text1_->viewport()) {
    if (t == QEvent::MouseButtonPress) hideCalendar();
  }
  return QDialog::eventFilter(watched, e);
}

// ---- Clock panel ----

void Init_flash::setWeekday(const QDate& date) {
  // Qt counts Monday 1 .. Sunday 7; the calendar's day of week counts Sunday 1 .. Saturday 7.
  const Weekday w = WeekdayOfCalendarDay(date.dayOfWeek() % 7 + 1);
  // For example, Sunday (7 in Qt) gives 7 % 7 + 1 = 1 and Monday gives 2; the field shows the
  // weekday's text and the context keeps its number.
  wotag_->setText(qs(w.text));
  ctx_.clockWeekday = w.number;
}

void Init_flash::setDateField(const QDate& date) { aktDat_->setText(dateText(date)); }

void Init_flash::calendarDateClick(const QDate& date) {
  setDateField(date);
  setWeekday(date);
  hideCalendar();
}

void Init_flash::option1Click(int index) {
  hideCalendar();
  // An id outside 0..2, such as the -1 that checkedId gives when nothing is checked, only hides
  // the calendar.
  if (index < 0 || index > 2) return;
  Model& m = ctx_.model();
  // The option is saved with the project: choosing another one is a change of the project.
  if (m.functions.clockSyncMode != index) {
    m.functions.clockSyncMode = static_cast<std::int16_t>(index);
    m.project.modified = 1;
  }
  const bool manual = index == 0;
  for (QWidget* w : std::initializer_list<QWidget*>{commandUhrRichten_, command18_, aktZeit_, aktDat_, wotag_})
    w->setEnabled(manual);
}

void Init_flash::command18Click() {
  hideCalendar();
  const QDate today = QDate::currentDate();
  // Copies the PC's time and date into the context and every clock field, and selects today in the
  // calendar.
  ctx_.clockTimeText = pcTime().toStdString();
  ctx_.clockDateText = dateText(today).toStdString();
  aktZeit_->setText(qs(TimeFieldText(ctx_.clockTimeText)));
  setDateField(today);
  monthView1_->setSelectedDate(today);
  setWeekday(today);
}

void Init_flash::aktZeitLostFocus() {
  // Guards against re-entry: the message and the focus change below can make the field lose focus
  // again while this check is still running.
  if (checkingTime_) return;
  hideCalendar();
  const TimeFieldCheck c = CheckTimeField(fromQs(aktZeit_->text()));
  if (c.accepted) {
    // An accepted text with an empty clock time leaves both the field and the context unchanged.
    if (!c.clockTime.empty()) {
      aktZeit_->setText(qs(c.fieldText));
      ctx_.clockTimeText = c.clockTime;
    }
    return;
  }
  checkingTime_ = true;
  // The field shows the error word while the hint is open, then gets the focus back with the
  // check's field text.
  aktZeit_->setText(qs(c.errorWord));
  ShowTimeFormatHint(ctx_.services().ui);
  aktZeit_->setFocus();
  aktZeit_->setText(qs(c.fieldText));
  checkingTime_ = false;
}

void Init_flash::commandUhrRichtenClick() {
  ExchangeHold hold(*this);
  const std::string date = ctx_.clockDateText;
  const std::string time = ctx_.clockTimeText;
  textVerbind_->setText(qs(ConnectionNotice(ctx_.masterLink)));
  showConnectionLabel(commandUhrRichten_);
  // The button stays disabled while SetMasterDateTime runs, so it cannot start a second exchange
  // meanwhile.
  commandUhrRichten_->setEnabled(false);
  SetMasterDateTime(session_, date, time, ctx_.transfer.requestBody, *this);
  commandUhrRichten_->setEnabled(true);
  hideConnectionLabel();
}

void Init_flash::image2Click() {
  hideCalendar();
  // At any height other than these two, the click changes nothing.
  if (height() == kInitFlashHeight)
    setFixedSize(kInitFlashWidth, kDebugHeight);
  else if (height() == kDebugHeight)
    setFixedSize(kInitFlashWidth, kInitFlashHeight);
}

// ---- Buttons ----

void Init_flash::command14Click() {
  ExchangeHold hold(*this);
  TransferEnv env{ctx_.model(), session_, ctx_.transfer.buffers, ctx_.transfer.requestBody, *this,
                  ctx_.transfer.generateFocused};
  SendConfiguration(env);
}

void Init_flash::command4Click() {
  hideCalendar();
  TransferSaveProject(ctx_.model(), ctx_.services(), ctx_.projectFiles());
}

void Init_flash::command16Click() {
  hideCalendar();
  FileCommandEnv env{ctx_.model(), ctx_.services(), ctx_.projectFiles(), ctx_.fileDialogs(),
                     ctx_.settings().standardDir};
  // A refused name returns at once. Any other outcome, a cancel included, closes the file window,
  // and only a completed save updates the caption of the first Haupt among the ancestors.
  const SaveAsOutcome o = SaveAsCommand(env);
  if (o == SaveAsOutcome::NameRefused) return;
  if (o != SaveAsOutcome::Cancelled)
    // The main window, also when the input editor opened this window.
    for (QWidget* w = parentWidget(); w != nullptr; w = w->parentWidget())
      if (auto* haupt = qobject_cast<Haupt*>(w)) {
        haupt->setCaptionFromProject(false);
        break;
      }
  ctx_.services().ui.closeFileWindow();
}

CopiesEnv Init_flash::copiesEnv() {
  // Shared by the list, fetch and export handlers, so all three use the same session, standard
  // directory and export path.
  return {ctx_.model(), session_, *this, ctx_.fileDialogs(), ctx_.settings().standardDir,
          ctx_.transfer.exportFilePath};
}

void Init_flash::command1Click() {
  ExchangeHold hold(*this);
  CopiesEnv env = copiesEnv();
  ListStoredCopies(env);
  // Whatever state ListStoredCopies leaves, both frames end up enabled and the focus goes to the
  // close button.
  setFramesEnabled(true);
  command2_->setFocus();
}

void Init_flash::command17Click() {
  ExchangeHold hold(*this);
  CopiesEnv env = copiesEnv();
  FetchStoredCopy(env);
}

void Init_flash::command23Click() {
  ctx_.openWindow("ZAVapp_Form", this);
  ctx_.services().ui.closeFileWindow();
}

void Init_flash::command5Click() {
  hideCalendar();
  ctx_.openWindow("Infofenster", this);
}

void Init_flash::command2Click() {
  hideCalendar();
  accept();
}

void Init_flash::command13Click() {
  GenerateControlDescriptor(ctx_.model(), ctx_.transfer.buffers, *this, *this, ctx_.transfer.generateFocused);
}

void Init_flash::runSingleGenerator(int step) {
  // Busy only for the one step; the step is the index into kButtons.
  setBusy(true);
  RunSingleGenerator(ctx_.model(), ctx_.transfer.buffers, *this, step);
  setBusy(false);
}

void Init_flash::command12Click() { ClearDescriptorMemory(ctx_.transfer.buffers); }

void Init_flash::command6Click() {
  CopiesEnv env = copiesEnv();
  ExportDocument(env, ctx_.transfer.buffers);
}

}  // namespace zav::ui
