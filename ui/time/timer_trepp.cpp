/*
 * Edits the 64 timers, sixteen to a page across four tabs. Each row holds a name, five function
 * steps and the four durations between them. Widget arrays hold one page only: steps are numbered
 * page*80 + row*5 + k and durations page*64 + row*4 + k, so page_ maps every widget onto the
 * model. Names go into the model as they are typed. A step button opens the action editor, and its
 * right-click menu moves the step through a one-column clipboard. A duration box opens a floating
 * time entry whose OK writes the duration back.
 */
#include "time/timer_trepp.h"

#include <algorithm>

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

#include "app_context.h"
#include "climate/up_down.h"
#include "control_kit.h"
#include "model/conversions.h"
#include "place.h"
#include "program_look.h"
#include "shell/shell_widgets.h"
#include "text.h"
#include "time/timers.h"
#include "widget_events.h"

namespace zav::ui {
namespace {

// The tab captions double as the frame title of the page shown; index = page, 0 to 3.
const char* const kTabs[] = {"Timer 00...15", "Timer 16...31", "Timer 32...47", "Timer 48...63"};
// Eleven headings for grid columns 1 to 11; the even indices 2, 4, 6 and 8 are the four duration
// columns.
const char* const kHeads[] = {"Bezeichnung, Verwendung", "Startfunktion 1", "Zeit 1", "Zwischenfunktion 2", "Zeit 2",
                              "Zwischenfunktion 3",      "Zeit 3",          "Zwischenfunktion 4", "Zeit 4",
                              "Endfunktion 5",           "Bearbeiten"};

// "T07": the label of a timer's row.
QString timerLabel(int timer) { return QString::fromStdString("T" + PadTwoDigits(timer)); }

// Forwards mouse presses and releases of a control-array element to the window.
class MouseRelay : public QObject {
 public:
  // f receives every press and release of the watched control with its button; the callers decide
  // which of the two they react to.
  MouseRelay(QObject* parent, std::function<void(QEvent::Type, Qt::MouseButton)> f) : QObject(parent), f_(std::move(f)) {}
  // Returning true only for a right-button press keeps that press from the control, while the
  // release still reaches it and the callback.
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease) {
      const auto* me = static_cast<QMouseEvent*>(e);
      f_(e->type(), me->button());
      // A step button therefore never goes down on a right click, and its release reaches
      // teventMouseUp with rightButton set.
      if (e->type() == QEvent::MouseButtonPress && me->button() == Qt::RightButton) return true;
    }
    return false;
  }

 private:
  std::function<void(QEvent::Type, Qt::MouseButton)> f_;
};

}  // namespace

// Builds one page's worth of rows once; showPage later fills them with the data of whichever page
// is chosen.
TimerTrepp::TimerTrepp(AppContext& ctx, QWidget* parent) : Window(parent), ctx_(ctx) {
  setObjectName("Timer_trepp");
  setWindowTitle("Timer-Manager");
  auto* outer = new QVBoxLayout(this);
  tabs_ = new QTabBar(this);
  tabs_->setObjectName("TabStrip1");
  for (const char* t : kTabs) tabs_->addTab(t);
  outer->addWidget(tabs_);
  frame_ = new QGroupBox("Timer", this);
  outer->addWidget(frame_);
  auto* grid = new QGridLayout(frame_);
  grid->setSpacing(2);
  grid->setHorizontalSpacing(4);  // keeps the headings of neighbouring columns apart
  std::array<QLabel*, 11> heads{};
  for (int c = 0; c < 11; ++c) {
    auto* h = heads[c] = new QLabel(kHeads[c], frame_);
    // Only the "Zeit" headings (c = 2, 4, 6, 8) get the time tooltip.
    if (c >= 2 && c <= 8 && c % 2 == 0) h->setToolTip("Zeit in Stunden, Minuten und Sekunden des Ereignisses");
    grid->addWidget(h, 0, c + 1);
  }
  marker_ = new QLabel(frame_);
  marker_->setObjectName("Label2");
  marker_->setAutoFillBackground(true);
  marker_->setStyleSheet("background-color: #FFFF00");
  marker_->hide();
  QStringList labelTexts;
  for (int t = 0; t < 64; ++t) labelTexts << timerLabel(t);
  int labelWidth = 0;
  for (int r = 0; r < 16; ++r) {
    auto* l = new QLabel(frame_);
    l->setObjectName(QString("Tnr_%1").arg(r));
    l->setAutoFillBackground(true);
    // Every column keeps one width on every page: the labels as wide as a bold label of a marked row, the
    // step buttons as their headings or the widest summary, the durations as the longest duration; the names
    // take the room that is left.
    if (r == 0) labelWidth = BoldWidthOf(l, labelTexts);
    l->setFixedWidth(labelWidth);
    // Pressing the label selects its row; the relay is a child of the label and is deleted with
    // it.
    l->installEventFilter(new MouseRelay(l, [this, r](QEvent::Type t, Qt::MouseButton) {
      if (t == QEvent::MouseButtonPress) highlightRow(r);
    }));
    labels_[r] = l;
    grid->addWidget(l, r + 1, 0);
    auto* n = new QLineEdit(frame_);
    n->setObjectName(QString("Txtbox_timerbez_%1").arg(r));
    names_[r] = n;
    connect(n, &QLineEdit::textChanged, this, [this, r](const QString& t) {
      // page_ is read at the time of typing, so the name lands on the timer of the page shown,
      // e.g. row 3 on page 2 writes timer 35.
      ctx_.model().functions.timerName[page_ * 16 + r] = fromQs(t);
    });
    n->installEventFilter(new MouseRelay(n, [this, r](QEvent::Type t, Qt::MouseButton) {
      if (t == QEvent::MouseButtonPress) highlightRow(r);
    }));
    OnFocus(n, [this, r] { highlightRow(r); });
    grid->addWidget(n, r + 1, 1);
    for (int k = 0; k < 5; ++k) {
      // b is the page-local step index, 0 to 79; row 2, step k = 4 gives b = 14.
      const int b = r * 5 + k;
      auto* s = new QPushButton(frame_);
      s->setObjectName(QString("Tevent_%1").arg(b));
      steps_[b] = s;
      // Width is the larger of the step's heading (headings 1, 3, 5, 7, 9) and the sample text,
      // the same on every page.
      s->setFixedWidth(std::max(heads[1 + 2 * k]->sizeHint().width(), ButtonWidthFor(s, QStringLiteral("ODFAU"))));
      s->installEventFilter(new MouseRelay(s, [this, b](QEvent::Type t, Qt::MouseButton btn) {
        // Reacts on release, so a right click can open the step menu without a click reaching
        // teventClick.
        if (t == QEvent::MouseButtonRelease) teventMouseUp(b, btn == Qt::RightButton);
      }));
      connect(s, &QPushButton::clicked, this, [this, b] { teventClick(b); });
      grid->addWidget(s, r + 1, 2 + 2 * k);
      if (k < 4) {
        // i is the page-local duration index, 0 to 63: row r, gap k gives r*4 + k.
        const int i = r * 4 + k;
        auto* d = new QLineEdit(frame_);
        d->setObjectName(QString("Ttime_%1").arg(i));
        // Read-only; a left press opens the time entry instead of typing.
        d->setReadOnly(true);
        d->setFocusPolicy(Qt::ClickFocus);
        MakePressBox(d);
        // Sized for the longest duration text plus a margin.
        d->setFixedWidth(d->fontMetrics().horizontalAdvance(QStringLiteral("23h59m59s.9")) + 8);
        durations_[i] = d;
        d->installEventFilter(new MouseRelay(d, [this, i](QEvent::Type t, Qt::MouseButton btn) {
          if (t == QEvent::MouseButtonPress) ttimeMouseDown(i, btn == Qt::RightButton);
        }));
        // i / 4 recovers the row, e.g. i = 13 gives row 3.
        OnFocus(d, [this, i] { highlightRow(i / 4); });
        grid->addWidget(d, r + 1, 3 + 2 * k);
      }
    }
    auto* rb = new QPushButton("...", frame_);
    rb->setObjectName(QString("Command5_%1").arg(r));
    rowButtons_[r] = rb;
    // Wide enough for the "Bearbeiten" heading above it.
    rb->setFixedWidth(rb->fontMetrics().horizontalAdvance(QString::fromLatin1(kHeads[10])) + 8);
    connect(rb, &QPushButton::clicked, this, [this, r] { rowMenu(r); });
    grid->addWidget(rb, r + 1, 11);
  }
  grid->addWidget(new QLabel(QString::fromUtf8("Damit eine Funktion ausgeführt wird, muss unmittelbar rechts davon "
                                               "unbedingt eine Zeit konfiguriert werden!"),
                             frame_),
                  17, 0, 1, 10);
  auto* ok = new QPushButton("&Schliessen", frame_);
  ok->setObjectName("OK");
  grid->addWidget(ok, 17, 10, 1, 2);
  // Closing only accepts the dialog; names and durations have already been written to the model.
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  // The rows stand right under their headings; what room is left stays below them.
  grid->setRowStretch(18, 1);
  grid->setColumnStretch(1, 1);

  // Not added to any layout: it floats over the rows and ttimeMouseDown moves it beside the chosen
  // box.
  entry_ = new QGroupBox("Zeiteingabe", this);
  entry_->setObjectName("Zeiteingabe");
  auto* eg = new QGridLayout(entry_);
  const char* caps[] = {"Stunde", "Minute", "Sekunde", "1/10 Sek"};
  const char* tips[] = {"Stunden wählen", "Minuten wählen", "Sekunden wählen", "1/10-Sekunden wählen"};
  const char* boxNames[] = {"TextBox_Std", "TextBox_Min", "TextBox_Sek", "TextBox_ms"};
  const char* spinNames[] = {"UpDown_Std", "UpDown_Min", "UpDown_Sek", "UpDown_ms"};
  const int maxima[] = {23, 59, 59, 9};
  for (int k = 0; k < 4; ++k) {
    auto* c = new QLabel(caps[k], entry_);
    c->setToolTip(QString::fromUtf8(tips[k]));
    eg->addWidget(c, 0, 2 * k, 1, 2);
    auto* box = values_[k] = new QLineEdit("0", entry_);
    box->setObjectName(boxNames[k]);
    box->setReadOnly(true);
    box->setToolTip(QString::fromUtf8(tips[k]));
    box->setFixedWidth(40);
    eg->addWidget(box, 1, 2 * k);
    spins_[k] = new UpDown(entry_);
    spins_[k]->setObjectName(spinNames[k]);
    // Ranges 0–23, 0–59, 0–59 and 0–9 bound the hours, minutes, seconds and tenths.
    spins_[k]->setRange(0, maxima[k]);
    spins_[k]->setFixedSize(18, 22);
    eg->addWidget(spins_[k], 1, 2 * k + 1);
    spins_[k]->takeArrowKeysOf(box);
    // The read-only box only mirrors its spinner; the value itself lives in the spinner.
    connect(spins_[k], &UpDown::valueChanged, box, [box](int v) { box->setText(QString::number(v)); });
  }
  auto* zero = new QPushButton("Auf 0 setzen", entry_);
  zero->setObjectName("Command3");
  auto* cancel = new QPushButton("Abbrechen", entry_);
  cancel->setObjectName("Command2");
  auto* eok = new QPushButton("OK", entry_);
  eok->setObjectName("Command1");
  eg->addWidget(zero, 2, 0, 1, 2);
  eg->addWidget(cancel, 2, 4, 1, 2);
  eg->addWidget(eok, 2, 6, 1, 2);
  connect(zero, &QPushButton::clicked, this, &TimerTrepp::entryZero);
  connect(cancel, &QPushButton::clicked, this, &TimerTrepp::entryCancel);
  connect(eok, &QPushButton::clicked, this, &TimerTrepp::entryOk);
  entry_->setParent(this);
  entry_->hide();

  // Takes the focus after a page switch so that no row keeps it; it has no room and shows nothing.
  dummy_ = place(new QPushButton("Dummy"), this, "Button_Dummy", 0, 0, 0, 0);

  stepMenu_ = new QMenu(this);
  stepMenu_->setObjectName("KontextMenu");
  // Creates a named menu entry whose trigger calls the given member; paste_ keeps its action so it
  // can be enabled.
  auto item = [this](QMenu* menu, const char* name, const char* text, void (TimerTrepp::*f)()) {
    QAction* a = menu->addAction(QString::fromUtf8(text));
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, f);
    return a;
  };
  item(stepMenu_, "mnuAusschneiden", "Auschneiden", &TimerTrepp::cutStep);
  item(stepMenu_, "mnuKopieren", "Kopieren", &TimerTrepp::copyStep);
  paste_ = item(stepMenu_, "mnuEinfuegen", "Einfügen", &TimerTrepp::pasteStep);
  item(stepMenu_, "mnuLoeschen", "Löschen", &TimerTrepp::deleteStep);
  rowMenu_ = new QMenu(this);
  rowMenu_->setObjectName("mnuCommand5");
  item(rowMenu_, "mnuEreignissuche", "Ereignissuche", &TimerTrepp::eventSearch);
  rowMenu_->addSeparator()->setObjectName("mnuLeer1");
  item(rowMenu_, "mnuZeileLoeschen", "Ganze Zeile löschen", &TimerTrepp::deleteTimer);

  // Opening.
  resize(px(15675), px(9480));
  // Nothing can be pasted until a step has been cut or copied.
  paste_->setEnabled(false);
  ctx_.model().project.modified = 1;
  // Connected before showPage(0) so later tab changes reload the page; the first page is shown
  // directly.
  connect(tabs_, &QTabBar::currentChanged, this, [this](int i) { showPage(i); });
  showPage(0);
  // From here on showPage moves the focus to the dummy button, which it does not do during
  // construction.
  openingDone_ = true;
}

void TimerTrepp::showPage(int page) {
  // Pages outside 0 to 3 are ignored.
  if (page < 0 || page > 3) return;
  // Set before the names are shown, because filling the name fields fires textChanged, which
  // writes into the model at page_*16 + r.
  page_ = page;
  if (tabs_->currentIndex() != page) {
    // Blocks currentChanged so that setting the tab does not call showPage again.
    const QSignalBlocker b(tabs_);
    tabs_->setCurrentIndex(page);
  }
  frame_->setTitle(kTabs[page]);
  const FunctionsData& f = ctx_.model().functions;
  for (int r = 0; r < 16; ++r) ShowLimitedText(names_[r], qs(f.timerName[page * 16 + r]), kUnlimitedTyping);
  // Loads all 64 durations of the page from page*64 onward.
  for (int i = 0; i < 64; ++i) durations_[i]->setText(qs(DurationDisplayText(f.timerDuration[page * 64 + i])));
  for (int r = 0; r < 16; ++r) labels_[r]->setText(timerLabel(page * 16 + r));
  // Clears the bold rows first, because showStepSummary only ever adds marks.
  clearMarks();
  refreshSteps();
  for (auto* n : names_) n->setStyleSheet({});
  for (auto* d : durations_) d->setStyleSheet({});
  marker_->hide();
  if (openingDone_) dummy_->setFocus();
}

// Removes the bold and the tint from all sixteen rows; refreshSteps puts them back for rows that
// still have steps.
void TimerTrepp::clearMarks() {
  for (int r = 0; r < 16; ++r) {
    setBold(names_[r], false);
    setBold(labels_[r], false);
    labels_[r]->setStyleSheet({});
  }
}

void TimerTrepp::refreshSteps() {
  // Shows the page's 80 step buttons, global steps page_*80 to page_*80 + 79.
  for (int b = 0; b < 80; ++b) showStepSummary(page_ * 80 + b);
}

void TimerTrepp::showStepSummary(int step) {
  // Converts the global step to its button; steps on another page are skipped, e.g. step 170 on
  // page 2 gives b = 10, row 2.
  const int b = step - page_ * 80;
  if (b < 0 || b >= 80) return;
  const std::string caption = TimerStepSummary(ctx_.model(), step);
  steps_[b]->setText(QString::fromStdString(caption));
  // An empty summary leaves the row's marks as they are, so a row is marked as long as one of its
  // five steps shows text.
  if (!caption.empty()) {
    setBold(names_[b / 5], true);
    setBold(labels_[b / 5], true);
    labels_[b / 5]->setStyleSheet("background-color: #FFC0C0");
  }
}

void TimerTrepp::highlightRow(int r) {
  // Only one row is yellow at a time: every name and duration is reset first.
  for (auto* n : names_) n->setStyleSheet({});
  for (auto* d : durations_) d->setStyleSheet({});
  names_[r]->setStyleSheet("background-color: #FFFF00");
  for (int k = 0; k < 4; ++k) durations_[4 * r + k]->setStyleSheet("background-color: #FFFF00");
  ShowRowMarker(marker_, names_[r]);
}

void TimerTrepp::teventClick(int b) {
  // Disabled while the action editor is open so the same step cannot be opened twice.
  steps_[b]->setEnabled(false);
  auto& h = ctx_.handOver.actionEditor;
  h.currentTimerStep = static_cast<std::int16_t>(page_ * 80 + b);
  // Five steps per timer: page 1, b = 7 gives step 87, which is timer 17.
  const int t = h.currentTimerStep / 5;
  h.title = "Timer " + std::to_string(t) + ": " + ctx_.model().functions.timerName[t];
  highlightRow(b / 5);
  // Lets the yellow row paint before the editor window opens.
  ctx_.services().ui.processEvents();
  h.mode = "timer";
  ctx_.services().ui.setBusy(true);
  ctx_.openWindow("Actmask_universal", this);
  // After openWindow returns the step may have changed, so the marks and summaries are rebuilt and
  // the row selected again.
  clearMarks();
  refreshSteps();
  names_[b / 5]->setFocus();
  highlightRow(b / 5);
  steps_[b]->setEnabled(true);
}

void TimerTrepp::teventMouseUp(int b, bool rightButton, bool popup) {
  // Records the global step on every release, so the menu actions that follow work on the step
  // last released.
  menuStep_ = page_ * 80 + b;
  highlightRow(b / 5);
  if (rightButton && popup) stepMenu_->popup(QCursor::pos());
}

void TimerTrepp::cutStep() {
  ActionTableSet& set = ctx_.model().actions.timers;
  // The step's column is copied to the clipboard before it is cleared; a cut is copy plus clear of
  // that one step.
  clipboard_ = TakeActionColumn(set, menuStep_);
  set.clearEvents(menuStep_, menuStep_);
  refreshSteps();
  paste_->setEnabled(true);
}

void TimerTrepp::copyStep() {
  clipboard_ = TakeActionColumn(ctx_.model().actions.timers, menuStep_);
  refreshSteps();
  paste_->setEnabled(true);
}

void TimerTrepp::pasteStep() {
  PutActionColumn(ctx_.model().actions.timers, menuStep_, clipboard_);
  refreshSteps();
}

void TimerTrepp::deleteStep() {
  const MsgResult a = ctx_.services().ui.message(
      ansi("Alle Funktionen löschen? Dieser Befehl kann nicht rückgängig gemacht werden!"), MsgButtons::YesNoCancel,
      MsgIcon::Question, ansi("Löschen"), 2);
  // Only Yes clears; No, Cancel and closing the question leave the step as it is.
  if (a != MsgResult::Yes) return;
  ctx_.model().actions.timers.clearEvents(menuStep_, menuStep_);
  refreshSteps();
  // After a delete, Einfügen stays off until the next cut or copy, even though the clipboard keeps
  // its column.
  paste_->setEnabled(false);
}

void TimerTrepp::ttimeMouseDown(int i, bool rightButton) {
  // A right press only shows the hint; no entry opens and no row is selected.
  if (rightButton) {
    ctx_.services().ui.message("Keine Funktion, bitte die andere Maustaste benutzen.", MsgButtons::Ok,
                               MsgIcon::Information, "Information");
    return;
  }
  highlightRow(i / 4);
  // Page-local index; the tabs stay disabled until OK or Abbrechen, so page_ cannot change in
  // between.
  entryBox_ = i;
  // Over the rows, a little below the box and to its left, and always whole within the window: beside the
  // last durations of a row it moves in as far as it needs to; where it would reach past the last row (onto the
  // hint line and "Schliessen") it opens as far above the box instead.
  const QPoint at = durations_[i]->mapTo(this, QPoint(0, 0));
  entry_->adjustSize();
  // Bottom edge of the last row's last duration box, the lowest point the entry may reach.
  const int rowsEnd = durations_[63]->mapTo(this, QPoint(0, durations_[63]->height())).y();
  int top = at.y() + px(500);
  // Placed above instead: its bottom edge then stands px(500) above the box's bottom edge.
  if (top + entry_->height() > rowsEnd) top = at.y() + durations_[i]->height() - px(500) - entry_->height();
  // The std::max(0, …) keeps the upper bound of std::clamp from falling below 0 when the entry is
  // larger than the window.
  entry_->move(std::clamp(at.x() - px(1000), 0, std::max(0, width() - entry_->width())),
               std::clamp(top, 0, std::max(0, height() - entry_->height())));
  entry_->show();
  entry_->raise();
  // Frame and tabs are locked so nothing else can be edited while the entry is open.
  frame_->setEnabled(false);
  tabs_->setEnabled(false);
  const auto parts = ParseDurationParts(fromQs(durations_[i]->text()), true);
  // A text that does not parse opens the entry at all zeros.
  for (int k = 0; k < 4; ++k) spins_[k]->setValue(parts ? (*parts)[k] : 0);
}

void TimerTrepp::entryOk() {
  entry_->hide();
  frame_->setEnabled(true);
  tabs_->setEnabled(true);
  // The display text and the model get the same string, built from the four spinner values.
  const std::string text =
      DurationTextOf({spins_[0]->value(), spins_[1]->value(), spins_[2]->value(), spins_[3]->value()});
  durations_[entryBox_]->setText(qs(text));
  ctx_.model().functions.timerDuration[page_ * 64 + entryBox_] = text;
  durations_[entryBox_]->setFocus();
}

void TimerTrepp::entryCancel() {
  entry_->hide();
  frame_->setEnabled(true);
  tabs_->setEnabled(true);
  durations_[entryBox_]->setFocus();
}

void TimerTrepp::entryZero() {
  // Only resets the spinners; nothing is written until OK.
  for (auto* s : spins_) s->setValue(0);
}

void TimerTrepp::rowMenu(int r, bool popup) {
  highlightRow(r);
  // menuTimer_ is the global timer for the search; menuRow_ stays page-local for the delete.
  menuTimer_ = page_ * 16 + r;
  menuRow_ = r;
  if (popup) PopUpFor(rowMenu_, rowButtons_[r]);
}

void TimerTrepp::eventSearch() {
  ctx_.handOver.backrefCategory = 3;
  // Hands the chosen timer to the Backref window through the shared hand-over data.
  ctx_.handOver.backrefItem = static_cast<std::int16_t>(menuTimer_);
  ctx_.openWindow("Backref", this);
}

void TimerTrepp::deleteTimer() {
  const MsgResult a = ctx_.services().ui.message(
      ansi("Ganze Zeile löschen? Dieser Befehl kann nicht rückgängig gemacht werden!"), MsgButtons::YesNoCancel,
      MsgIcon::Question, ansi("Löschen"), 2);
  if (a != MsgResult::Yes) return;
  // Clears the whole timer in the model, then showPage reloads the page so names, durations and
  // marks match.
  ClearTimer(ctx_.model(), page_ * 16 + menuRow_);
  showPage(page_);
  // Set after showPage, which would otherwise leave the focus on the dummy button.
  names_[menuRow_]->setFocus();
}

}  // namespace zav::ui
