/*
 * Edits the switching-clock entries one page of kClockPageRows rows at a time, chosen by a clock
 * tab and, for the first two clocks, a weekday tab. Description, time and active flag move between
 * the row widgets and the working arrays through storeRows and loadRows, keyed by entryOf, which
 * depends on shownPair_ and shownDay_. Actions and astro settings are changed directly in the
 * model, either by the windows opened through ctx_.handOver or by the clipboard commands.
 * writeBack copies the working arrays into the model on close. sequencerReviewed_ is cleared by
 * every edit and set again when the sequencer window is opened.
 */
#include "time/uhr.h"

#include <algorithm>

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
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
#include "control_kit.h"
#include "model/conversions.h"
#include "model/model.h"
#include "place.h"
#include "program_look.h"
#include "shell/shell_widgets.h"
#include "text.h"
#include "time/setup_uhr_2.h"
#include "widget_events.h"

namespace zav::ui {
namespace {

// Typing limit that setRowFields applies to description boxes; time boxes and the clock name use
// kUnlimitedTyping.
constexpr int kDescriptionTyping = 50;
// Captions of the weekday tab bar; a tab's index becomes shownDay_ while one of the first two
// clocks is shown.
const char* const kDays[] = {"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"};

}  // namespace

// Widgets are built first and filled from the model afterwards; the tab bars are connected only at
// the end, because switchClockPage stores and reloads all rows.
Uhr::Uhr(AppContext& ctx, QWidget* parent) : Window(parent), ctx_(ctx) {
  setObjectName("Uhr");
  setWindowTitle("Schaltuhren");
  auto* outer = new QVBoxLayout(this);
  tabStrip2_ = new QTabBar(this);
  tabStrip2_->setObjectName("TabStrip2");
  for (const char* t : kClockCaptions) tabStrip2_->addTab(t);
  outer->addWidget(tabStrip2_);
  text1_ = new QLineEdit(this);
  text1_->setObjectName("Text1");
  outer->addWidget(text1_);
  tabStrip1_ = new QTabBar(this);
  tabStrip1_->setObjectName("TabStrip1");
  for (const char* d : kDays) tabStrip1_->addTab(d);
  outer->addWidget(tabStrip1_);
  // The day clocks hide the weekdays; the grid below stays where it is.
  KeepRoomWhenHidden({tabStrip1_});

  // Holds the column headings in grid row 0 and the page rows in grid rows 1 to kClockPageRows.
  auto* frame = frame_ = new QGroupBox("Schaltzeiten und Funktionen", this);
  outer->addWidget(frame);
  auto* grid = new QGridLayout(frame);
  grid->setSpacing(2);
  struct Head {
    const char* name;
    const char* text;
    const char* tip;
  };
  const Head heads[] = {
      {"Ueberschrift_1", "Bezeichnung, Verwendung", "Bezeichung der Aufgabe, z. B. 'Weck-Szene' oder 'Aussenlicht'"},
      {"Ueberschrift_2", "Schaltzeit (nur Info)", "Anzeige der Schaltzeit"},
      {"Ueberschrift_3", "Zeit", "Eingabe der Schaltzeit"},
      {"Ueberschrift_4", "Funktion", "Eingabe der Funktionen"},
      {"Text2", "Aktiviert", "Wenn aktiv, wird Funktion ausgeführt"},
      {"Ueberschrift_5", "Bearbeiten", "Diverse Editierfunktionen"},
  };
  // The "Funktion" heading is kept so that each summary button can be made at least as wide as it.
  QLabel* funktionHead = nullptr;
  for (int c = 0; c < 6; ++c) {
    auto* h = new QLabel(heads[c].text, frame);
    if (c == 3) funktionHead = h;
    h->setObjectName(heads[c].name);
    h->setToolTip(QString::fromUtf8(heads[c].tip));
    // The headings of the narrow button and box columns stand centred over them.
    grid->addWidget(h, 0, c + 1, c >= 2 ? Qt::AlignHCenter : Qt::Alignment());
  }
  marker_ = new QLabel(frame);
  marker_->setObjectName("Label2");
  marker_->setStyleSheet("background-color: #FFFF00");
  marker_->hide();
  QStringList labelTexts;
  for (int r = 0; r < kClockPageRows; ++r) labelTexts << QString::fromStdString("U" + PadTwoDigits(r));
  int labelWidth = 0;
  for (int r = 0; r < kClockPageRows; ++r) {
    Row& row = rows_[r];
    row.label = new QLabel(labelTexts[r], frame);
    row.label->setObjectName(QString("Label1_%1").arg(r));
    row.label->setAutoFillBackground(true);
    row.description = new QLineEdit(frame);
    row.description->setObjectName(QString("Schaltzweck_txt_%1").arg(r));
    row.description->setToolTip(QString::fromUtf8(heads[0].tip));
    row.time = new QLineEdit(frame);
    row.time->setObjectName(QString("Schaltzeit_txt_%1").arg(r));
    row.time->setReadOnly(true);
    row.time->setStyleSheet("background-color: #E0E0E0");
    row.time->setToolTip(heads[1].tip);
    row.zeit = new QPushButton("Zeit", frame);
    row.zeit->setObjectName(QString("Zeitsetz_%1").arg(r));
    row.zeit->setToolTip(heads[2].tip);
    row.funktion = new QPushButton(frame);
    row.funktion->setObjectName(QString("Funktion_%1").arg(r));
    row.funktion->setToolTip(heads[3].tip);
    row.check = new QCheckBox(frame);
    row.check->setObjectName(QString("Check1_%1").arg(r));
    row.menu = new QPushButton("...", frame);
    row.menu->setObjectName(QString("Command40_%1").arg(r));
    const QWidget* ws[] = {row.label, row.description, row.time, row.zeit, row.funktion, row.check, row.menu};
    // Every column keeps one width on every page: the labels as wide as a bold label of a marked row, the
    // summary buttons as their heading or the widest summary ("ODTFA"); descriptions and times share the rest.
    if (r == 0) labelWidth = BoldWidthOf(row.label, labelTexts);
    // labelWidth is measured once on row 0 from all label texts and reused for every row.
    row.label->setFixedWidth(labelWidth);
    row.funktion->setFixedWidth(
        std::max(funktionHead->sizeHint().width(), ButtonWidthFor(row.funktion, QStringLiteral("ODTFA"))));
    // Column 5 is the check box, centred under its "Aktiviert" heading.
    for (int c = 0; c < 7; ++c)
      grid->addWidget(const_cast<QWidget*>(ws[c]), r + 1, c, c == 5 ? Qt::AlignHCenter : Qt::Alignment());
    // Any change to a description means the sequencer has to be reviewed again.
    connect(row.description, &QLineEdit::textChanged, this, [this] { sequencerReviewed_ = false; });
    OnFocus(row.description, [this, r] { selectRow(r); });
    OnFocus(row.zeit, [this, r] { selectRow(r); });
    OnFocus(row.menu, [this, r] { markRow(r); });
    // Clicking a label focuses its description, and that focus selects and marks the row; rows
    // disabled through their check box ignore the click.
    OnEvent(row.label, QEvent::MouseButtonRelease, [this, r](QEvent*) {
      if (rows_[r].label->isEnabled()) rows_[r].description->setFocus();
    });
    // The check box selects and marks its row, then enables or disables the row's other widgets;
    // the check box and the "..." button stay usable, so a row can be switched on again.
    connect(row.check, &QCheckBox::stateChanged, this, [this, r] {
      selectedRow_ = r;
      markRow(r);
      enableRow(r);
    });
    connect(row.funktion, &QPushButton::clicked, this, [this, r] { funktionClick(r); });
    // A right-button release on an enabled summary button opens the action menu through
    // funktionMouseUp; a left click also reaches funktionClick through clicked.
    OnEvent(row.funktion, QEvent::MouseButtonRelease, [this, r, button = row.funktion](QEvent* e) {
      if (button->isEnabled()) funktionMouseUp(r, static_cast<QMouseEvent*>(e)->button() == Qt::RightButton);
    });
    connect(row.zeit, &QPushButton::clicked, this, [this, r] { zeitsetzClick(r); });
    // selectedRow_ is set before the menu pops up, because every row-menu command acts on
    // selectedRow_.
    connect(row.menu, &QPushButton::clicked, this, [this, r] {
      selectedRow_ = r;
      PopUpFor(rowMenu_, rows_[r].menu);
    });
  }

  // The rows stand right under their headings; what room is left stays below them.
  grid->setRowStretch(kClockPageRows + 1, 1);
  // A description takes up to 50 characters, a switching time at most 19.
  grid->setColumnStretch(1, 3);
  grid->setColumnStretch(2, 2);

  auto* bottom = new QHBoxLayout;
  auto* pictures = new QPushButton(this);
  pictures->setObjectName("Command20");
  pictures->setIcon(ClockSelectionPicture());
  pictures->setIconSize(QSize(28, 28));
  pictures->setFixedSize(36, 36);
  // The picture button works only when the context offers a "Fotos" window; it opens that window
  // on picture page 0.
  pictures->setEnabled(ctx_.hasWindow("Fotos"));
  auto* seq = new QPushButton("Schaltuhr-Sequenzer", this);
  seq->setObjectName("Command2");
  seq->setToolTip(
      "Die Schaltuhren nach Datum in eine Reihenfolge bringen und manuelle Bedienung zulassen oder sperren");
  auto* ok = new QPushButton("&Schliessen", this);
  ok->setObjectName("OK");
  ok->setToolTip("Fenster schliessen");
  bottom->addWidget(pictures);
  bottom->addWidget(seq);
  bottom->addStretch();
  bottom->addWidget(ok);
  outer->addLayout(bottom);
  // Takes the focus after a page switch so that no row keeps it; it has no room and shows nothing.
  dummy_ = place(new QPushButton("Dummy"), this, "Button_Dummy", 0, 0, 0, 0);
  connect(pictures, &QPushButton::clicked, this, [this] {
    ctx_.model().project.picturePage = 0;
    ctx_.openWindow("Fotos", this);
  });
  connect(seq, &QPushButton::clicked, this, &Uhr::command2Click);
  connect(ok, &QPushButton::clicked, this, &Uhr::okClick);
  // The row and day commands sit on buttons the user never sees; the row menu runs them.
  const struct {
    const char* name;
    const char* caption;
    void (Uhr::*handler)();
  } hidden[] = {
      {"Cut", "Ausschneiden", &Uhr::cutClick},
      {"Copy", "Kopieren", &Uhr::copyClick},
      {"Paste", "Einfügen", &Uhr::pasteClick},
      {"Delete", "Löschen", &Uhr::deleteClick},
      {"Command1", "Sortieren", &Uhr::command1Click},
      {"Cut_day", "Ganzen Tag ausschneiden", &Uhr::cutDayClick},
      {"Copy_day", "Ganzen Tag kopieren", &Uhr::copyDayClick},
      {"Paste_day", "GanzenTag einfügen", &Uhr::pasteDayClick},
      {"Delete_day", "GanzenTag  löschen", &Uhr::deleteDayClick},
  };
  for (const auto& h : hidden) {
    auto* b = new QPushButton(QString::fromUtf8(h.caption), this);
    b->setObjectName(h.name);
    b->setFocusPolicy(Qt::NoFocus);
    b->hide();
    connect(b, &QPushButton::clicked, this, h.handler);
  }
  // Found by the object name given in the loop above; renaming "Command1" there would make
  // findChild return null.
  findChild<QPushButton*>("Command1")->setToolTip("Sortiert aufsteigend nach Schaltzeit");

  rowMenu_ = new QMenu(this);
  rowMenu_->setObjectName("mnuCommand40");
  // Creates a menu item with an object name and connects it to a member handler; the action is
  // returned so the paste items can be enabled and disabled later.
  auto item = [this](QMenu* menu, const char* name, const char* text, void (Uhr::*f)()) {
    QAction* a = menu->addAction(QString::fromUtf8(text));
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, f);
    return a;
  };
  item(rowMenu_, "mnuCut", "Zeile ausschneiden", &Uhr::mnuCut);
  item(rowMenu_, "mnuCopy", "Zeile kopieren", &Uhr::mnuCopy);
  mnuPaste_ = item(rowMenu_, "mnuPaste", "Zeile einfügen", &Uhr::mnuPaste);
  item(rowMenu_, "mnuDelete", "Zeile löschen", &Uhr::mnuDelete);
  rowMenu_->addSeparator();
  item(rowMenu_, "mnuSort", "Zeilen sortieren", &Uhr::mnuSort);
  rowMenu_->addSeparator();
  item(rowMenu_, "mnuCutDay", "Ganzer Tag ausschneiden", &Uhr::mnuCutDay);
  item(rowMenu_, "mnuCopyDay", "Ganzer Tag kopieren", &Uhr::mnuCopyDay);
  mnuPasteDay_ = item(rowMenu_, "mnuPasteDay", "Ganzer Tag einfügen", &Uhr::mnuPasteDay);
  item(rowMenu_, "mnuDeleteDay", "Ganzer Tag löschen", &Uhr::mnuDeleteDay);
  kontextMenu_ = new QMenu(this);
  kontextMenu_->setObjectName("KontextMenu");
  item(kontextMenu_, "mnuAusschneiden", "Ausschneiden", &Uhr::actionCut);
  item(kontextMenu_, "mnuKopieren", "Kopieren", &Uhr::actionCopy);
  mnuEinfuegen_ = item(kontextMenu_, "mnuEinfuegen", "Einfügen", &Uhr::actionPaste);
  item(kontextMenu_, "mnuLoeschen", "Löschen", &Uhr::actionDelete);

  // Loading.
  resize(px(12180), px(10020));
  // Opening the editor marks the project as modified.
  ctx_.model().project.modified = 1;
  const FunctionsData& f = ctx_.model().functions;
  // Working copies of all kClockEntries entries are taken at once, so a page switch only moves
  // data between widgets and these arrays.
  for (int e = 0; e < kClockEntries; ++e) {
    workText_[e] = f.clockEntryText[e];
    workTime_[e] = f.clockEntryTimeText[e];
    workActive_[e] = f.clockEntryActive[e];
  }
  // All three paste items start disabled; each is enabled by its matching cut or copy command.
  mnuEinfuegen_->setEnabled(false);
  mnuPaste_->setEnabled(false);
  mnuPasteDay_->setEnabled(false);
  // shownPair_ and shownDay_ are still 0, matching the first clock tab and the first weekday tab.
  loadRows();
  for (int k = 0; k < 4; ++k) workName_[k] = f.clockName[k];
  ShowLimitedText(text1_, qs(workName_[0]), kUnlimitedTyping);
  // Name edits go into the working copy of the clock whose tab is current.
  connect(text1_, &QLineEdit::textChanged, this, [this](const QString& t) {
    sequencerReviewed_ = false;
    workName_[tabStrip2_->currentIndex()] = fromQs(t);
  });
  showAllSummaries();
  for (auto& row : rows_) row.description->setStyleSheet({});
  marker_->hide();
  connect(tabStrip2_, &QTabBar::currentChanged, this, &Uhr::switchClockPage);
  connect(tabStrip1_, &QTabBar::currentChanged, this, &Uhr::switchClockPage);
  // Set last because filling the rows and the clock name can fire the textChanged handlers that
  // clear the flag; a freshly opened editor counts as reviewed.
  sequencerReviewed_ = true;
}

// The check state is encoded as a string to match workActive_: checked gives "1", partially
// checked "2", unchecked "0".
ClockRowFields Uhr::rowFields(int r) const {
  return {fromQs(rows_[r].description->text()), fromQs(rows_[r].time->text()),
          std::to_string(rows_[r].check->checkState() == Qt::Checked ? 1
                         : rows_[r].check->checkState() == Qt::PartiallyChecked ? 2 : 0)};
}

// Inverse of rowFields: any flag value other than 1 or 2 shows as unchecked. enableRow then makes
// the row's widgets follow the flag.
void Uhr::setRowFields(int r, const ClockRowFields& f) {
  // A description takes 50 typed characters; a longer one from the project stays whole.
  ShowLimitedText(rows_[r].description, qs(f.description), kDescriptionTyping);
  ShowLimitedText(rows_[r].time, qs(f.time), kUnlimitedTyping);
  const int v = ClockFlagValue(f.active);
  rows_[r].check->setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
  enableRow(r);
}

// Must run while shownPair_ and shownDay_ still name the page on screen, because entryOf uses them
// to find the working-array index.
void Uhr::storeRows() {
  for (int r = 0; r < kClockPageRows; ++r) {
    const ClockRowFields f = rowFields(r);
    const int e = entryOf(r);
    workText_[e] = f.description;
    workTime_[e] = f.time;
    workActive_[e] = f.active;
  }
}

void Uhr::loadRows() {
  for (int r = 0; r < kClockPageRows; ++r) {
    const int e = entryOf(r);
    setRowFields(r, {workText_[e], workTime_[e], workActive_[e]});
  }
}

// A partially checked row keeps whatever enabled state it already has.
void Uhr::enableRow(int r) {
  const Qt::CheckState s = rows_[r].check->checkState();
  if (s == Qt::PartiallyChecked) return;
  const bool on = s == Qt::Checked;
  for (QWidget* w : {static_cast<QWidget*>(rows_[r].description), static_cast<QWidget*>(rows_[r].time),
                     static_cast<QWidget*>(rows_[r].zeit), static_cast<QWidget*>(rows_[r].funktion),
                     static_cast<QWidget*>(rows_[r].label)})
    w->setEnabled(on);
}

// Only one description is highlighted at a time; the others lose their style first, and the marker
// label is placed at the marked row.
void Uhr::markRow(int r) {
  for (auto& row : rows_) row.description->setStyleSheet({});
  rows_[r].description->setStyleSheet("background-color: #FFFF00");
  ShowRowMarker(marker_, rows_[r].description);
}

void Uhr::selectRow(int r) {
  selectedRow_ = r;
  markRow(r);
}

// Order matters: storeRows saves the old page, the page indices change, then loadRows fills the
// new page. Example: clock tab 3 gives pair 1 and day 7; clock tab 1 with the third weekday tab
// gives pair 1 and day 2. The weekday bar is shown only for clocks 0 and 1.
void Uhr::switchClockPage() {
  const int clock = tabStrip2_->currentIndex();
  ShowLimitedText(text1_, qs(workName_[clock]), kUnlimitedTyping);
  tabStrip1_->setVisible(clock < 2);
  const int newPair = clock % 2;
  const int newDay = clock < 2 ? tabStrip1_->currentIndex() : 7;
  storeRows();
  shownPair_ = newPair;
  shownDay_ = newDay;
  loadRows();
  showAllSummaries();
  for (auto& row : rows_) row.description->setStyleSheet({});
  marker_->hide();
  dummy_->setFocus();
}

// Also leaves handOver's currentClockEntry at this row's entry. A row with a non-empty summary
// gets bold texts and a pink label.
void Uhr::showEntrySummary(int r) {
  const int e = entryOf(r);
  ctx_.handOver.actionEditor.currentClockEntry = static_cast<std::int16_t>(e);
  const std::string caption = ClockEntrySummary(ctx_.model(), e);
  rows_[r].funktion->setText(QString::fromStdString(caption));
  const bool marked = !caption.empty();
  setBold(rows_[r].description, marked);
  setBold(rows_[r].time, marked);
  setBold(rows_[r].label, marked);
  rows_[r].label->setStyleSheet(marked ? "background-color: #FFC0C0" : "");
}

void Uhr::showAllSummaries() {
  for (int r = 0; r < kClockPageRows; ++r) showEntrySummary(r);
}

// The button is disabled before processEvents so that clicks still queued cannot reach it again
// while the action editor opens. The editor receives the entry, a "description - time" title and
// mode "uhr"; all summaries are redrawn from the model afterwards.
void Uhr::funktionClick(int r) {
  sequencerReviewed_ = false;
  selectRow(r);
  rows_[r].description->setFocus();
  rows_[r].funktion->setEnabled(false);
  ctx_.services().ui.processEvents();
  auto& h = ctx_.handOver.actionEditor;
  h.currentClockEntry = static_cast<std::int16_t>(entryOf(r));
  h.title = fromQs(rows_[r].description->text()) + " - " + fromQs(rows_[r].time->text());
  h.mode = "uhr";
  ctx_.services().ui.setBusy(true);
  ctx_.services().ui.processEvents();
  ctx_.openWindow("Actmask_universal", this);
  showAllSummaries();
  rows_[r].funktion->setEnabled(true);
  rows_[r].funktion->setFocus();
}

// The time text is passed through handOver.astroTimeText and shown again as it comes back. The
// working copy picks it up at the next storeRows.
void Uhr::zeitsetzClick(int r) {
  sequencerReviewed_ = false;
  selectRow(r);
  ctx_.services().ui.processEvents();
  auto& h = ctx_.handOver.actionEditor;
  h.currentClockEntry = static_cast<std::int16_t>(entryOf(r));
  h.title = fromQs(rows_[r].description->text());
  ctx_.handOver.astroTimeText = fromQs(rows_[r].time->text());
  ctx_.openWindow("Uhr_Astro", this);
  ShowLimitedText(rows_[r].time, qs(ctx_.handOver.astroTimeText), kUnlimitedTyping);
  showAllSummaries();
}

// Opening the sequencer counts as reviewing it.
void Uhr::command2Click() {
  ctx_.openWindow("Setup_Uhr_2", this);
  sequencerReviewed_ = true;
}

// storeRows runs first so that the page on screen is in the working arrays before they are copied.
void Uhr::writeBack() {
  storeRows();
  FunctionsData& f = ctx_.model().functions;
  for (int e = 0; e < kClockEntries; ++e) {
    f.clockEntryText[e] = workText_[e];
    f.clockEntryTimeText[e] = workTime_[e];
    f.clockEntryActive[e] = workActive_[e];
  }
  for (int k = 0; k < 4; ++k) f.clockName[k] = workName_[k];
}

// The model is written before the question, so Yes (which opens the sequencer and keeps this
// window open) and Cancel leave it updated as well; only Yes and No proceed past the question, and
// only No closes.
void Uhr::okClick() {
  writeBack();
  if (!sequencerReviewed_) {
    const MsgResult a = ctx_.services().ui.message("Schaltuhr-Sequenzer vor dem Schliessen anpassen?",
                                                   MsgButtons::YesNoCancel, MsgIcon::Question,
                                                   "Schaltuhr-Sequenzer", 2);
    if (a == MsgResult::Yes) {
      ctx_.openWindow("Setup_Uhr_2", this);
      sequencerReviewed_ = true;
      return;
    }
    if (a != MsgResult::No) return;
  }
  done(QDialog::Accepted);
}

// A close through the window frame (or Esc) writes the rows back like "&Schliessen" (without the question), so
// that entries never part from the actions and astro settings that the commands already moved in the model.
void Uhr::reject() {
  writeBack();
  QDialog::reject();
}

// Only Yes confirms; No and Cancel both return false.
bool Uhr::ask(const char* sentence) {
  return ctx_.services().ui.message(ansi(std::string(sentence) + "\r\n\r\nMöchten Sie das?"),
                                    MsgButtons::YesNoCancel, MsgIcon::Critical, "Warnung", 2) == MsgResult::Yes;
}

// Description, time and flag come from the widgets; the action column and astro settings come from
// the model entry. Row commands use slot 0 and day commands use slot r, so a day copy also
// replaces slot 0 with row 0.
void Uhr::copyEntry(int r, int slot) {
  ClockEntrySlot& s = pageClipboard_[slot];
  s.fields = rowFields(r);
  const int e = entryOf(r);
  ctx_.handOver.actionEditor.currentClockEntry = static_cast<std::int16_t>(e);
  s.actions = TakeActionColumn(ctx_.model().actions.clocks, e);
  s.astro = TakeAstroSettings(ctx_.model(), e);
}

// Fields go to the widgets and reach the working copies at the next storeRows; actions and astro
// settings go straight into the model.
void Uhr::pasteEntry(int r, int slot) {
  const ClockEntrySlot& s = pageClipboard_[slot];
  setRowFields(r, s.fields);
  const int e = entryOf(r);
  ctx_.handOver.actionEditor.currentClockEntry = static_cast<std::int16_t>(e);
  PutActionColumn(ctx_.model().actions.clocks, e, s.actions);
  PutAstroSettings(ctx_.model(), e, s.astro);
  showEntrySummary(r);
}

// clearEvents(e, e) clears only this one entry; the astro settings are reset to defaults, and the
// row's fields are left as they are.
void Uhr::clearEntryCells(int r) {
  const int e = entryOf(r);
  ctx_.handOver.actionEditor.currentClockEntry = static_cast<std::int16_t>(e);
  ctx_.model().actions.clocks.clearEvents(e, e);
  PutAstroSettings(ctx_.model(), e, AstroSettings{});
}

void Uhr::clearEntry(int r) {
  clearEntryCells(r);
  showAllSummaries();
}

void Uhr::copyDay() {
  for (int r = 0; r < kClockPageRows; ++r) copyEntry(r, r);
}

void Uhr::pasteDay() {
  for (int r = 0; r < kClockPageRows; ++r) pasteEntry(r, r);
}

// Each row becomes empty but active ("1"), so its widgets are enabled.
void Uhr::clearDay() {
  for (int r = 0; r < kClockPageRows; ++r) {
    setRowFields(r, {"", "", "1"});
    clearEntryCells(r);
    showEntrySummary(r);
  }
}

// The copy is made before the clearing, so the clipboard keeps the old content; there is no
// confirmation, unlike deleteClick.
void Uhr::cutClick() {
  sequencerReviewed_ = false;
  copyEntry(selectedRow_, 0);
  clearEntry(selectedRow_);
  setRowFields(selectedRow_, {"", "", "1"});
}

void Uhr::copyClick() {
  sequencerReviewed_ = false;
  copyEntry(selectedRow_, 0);
}

void Uhr::pasteClick() {
  sequencerReviewed_ = false;
  pasteEntry(selectedRow_, 0);
}

void Uhr::deleteClick() {
  sequencerReviewed_ = false;
  if (ask("Die ganze Zeile mit allen Einträgen wird unwiderruflich gelöscht!")) {
    clearEntry(selectedRow_);
    setRowFields(selectedRow_, {"", "", "1"});
  }
}

// SortClockPage gets the page's first entry and the current fields; only rows whose fields it
// changed are rewritten in the widgets.
void Uhr::command1Click() {
  sequencerReviewed_ = false;
  const int base = entryOf(0);
  ctx_.handOver.actionEditor.currentClockEntry = static_cast<std::int16_t>(base);
  std::array<ClockRowFields, kClockPageRows> fields;
  for (int r = 0; r < kClockPageRows; ++r) fields[r] = rowFields(r);
  const auto before = fields;
  SortClockPage(ctx_.model(), base, fields);
  for (int r = 0; r < kClockPageRows; ++r)
    if (!(fields[r] == before[r])) setRowFields(r, fields[r]);
  showAllSummaries();
}

// Day cut copies all rows into the page clipboard before clearing the day, and only after
// confirmation.
void Uhr::cutDayClick() {
  sequencerReviewed_ = false;
  if (ask("Alle Einträge dieses Tages werden entfernt und können wieder eingefügt werden!")) {
    copyDay();
    clearDay();
  }
}

void Uhr::copyDayClick() {
  sequencerReviewed_ = false;
  copyDay();
}

void Uhr::pasteDayClick() {
  sequencerReviewed_ = false;
  if (ask("Alle bereits bestehenden Einträge dieses Tages werden unwiderruflich überschrieben!")) pasteDay();
}

void Uhr::deleteDayClick() {
  sequencerReviewed_ = false;
  if (ask("Alle bestehenden Einträge dieses Tages werden unwiderruflich gelöscht!")) clearDay();
}

// After a row cut or copy only the row paste item is enabled, so a row paste never follows a day
// copy; the day items mirror this.
void Uhr::mnuCut() {
  cutClick();
  mnuPaste_->setEnabled(true);
  mnuPasteDay_->setEnabled(false);
}

void Uhr::mnuCopy() {
  copyClick();
  mnuPaste_->setEnabled(true);
  mnuPasteDay_->setEnabled(false);
}

void Uhr::mnuPaste() {
  pasteClick();
  mnuPasteDay_->setEnabled(false);
}

void Uhr::mnuDelete() {
  deleteClick();
  mnuPaste_->setEnabled(false);
  mnuPasteDay_->setEnabled(false);
}

void Uhr::mnuSort() {
  command1Click();
  mnuPaste_->setEnabled(false);
  mnuPasteDay_->setEnabled(false);
}

void Uhr::mnuCutDay() {
  cutDayClick();
  mnuPaste_->setEnabled(false);
  mnuPasteDay_->setEnabled(true);
}

void Uhr::mnuCopyDay() {
  copyDayClick();
  mnuPaste_->setEnabled(false);
  mnuPasteDay_->setEnabled(true);
}

void Uhr::mnuPasteDay() {
  pasteDayClick();
  mnuPaste_->setEnabled(false);
}

void Uhr::mnuDeleteDay() {
  deleteDayClick();
  mnuPaste_->setEnabled(false);
  mnuPasteDay_->setEnabled(false);
}

// Sets the entry that the action-menu commands read from handOver; popup false lets callers skip
// the menu.
void Uhr::funktionMouseUp(int r, bool rightButton, bool popup) {
  selectedRow_ = r;
  markRow(r);
  ctx_.handOver.actionEditor.currentClockEntry = static_cast<std::int16_t>(entryOf(r));
  if (rightButton && popup) kontextMenu_->popup(QCursor::pos());
}

// The entry comes from handOver (set by funktionMouseUp), while selectedRow_ picks the summary to
// redraw; both are set together there.
void Uhr::actionCut() {
  const int e = ctx_.handOver.actionEditor.currentClockEntry;
  actionClipboard_ = TakeActionColumn(ctx_.model().actions.clocks, e);
  ctx_.model().actions.clocks.clearEvents(e, e);
  showEntrySummary(selectedRow_);
  mnuEinfuegen_->setEnabled(true);
}

void Uhr::actionCopy() {
  actionClipboard_ = TakeActionColumn(ctx_.model().actions.clocks, ctx_.handOver.actionEditor.currentClockEntry);
  showEntrySummary(selectedRow_);
  mnuEinfuegen_->setEnabled(true);
}

// Pastes the action clipboard over the entry's action column; the astro settings and fields are
// untouched.
void Uhr::actionPaste() {
  PutActionColumn(ctx_.model().actions.clocks, ctx_.handOver.actionEditor.currentClockEntry, actionClipboard_);
  showEntrySummary(selectedRow_);
}

// Only Yes deletes; afterwards the action paste item is disabled.
void Uhr::actionDelete() {
  const MsgResult a = ctx_.services().ui.message(
      ansi("Alle Funktionen in dieser Zeile löschen? Dieser Befehl kann nicht rückgängig gemacht werden!"),
      MsgButtons::YesNoCancel, MsgIcon::Question, ansi("Löschen"), 2);
  if (a != MsgResult::Yes) return;
  const int e = ctx_.handOver.actionEditor.currentClockEntry;
  ctx_.model().actions.clocks.clearEvents(e, e);
  showEntrySummary(selectedRow_);
  mnuEinfuegen_->setEnabled(false);
}

}  // namespace zav::ui
