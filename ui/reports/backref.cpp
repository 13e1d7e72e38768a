/*
 * Builds the event search window: a coarse list of categories, a fine list of the chosen
 * category's entries, and a monospaced box with the report for the chosen pair. Choosing a coarse
 * entry refills the fine list and shows the report of its first entry. Typed entries are checked
 * when the user leaves a list. The constructor applies the opener's preselection while
 * searchWindowReady_ is false, so loading moves no focus. A single-shot timer later gives the fine
 * list the focus, and the copy button puts the box's text on the clipboard with CR LF line ends.
 */
#include "reports/backref.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "app_context.h"
#include "control_kit.h"
#include "reports/backref_lists.h"
#include "shell/shell_pictures.h"
#include "text.h"

namespace zav::ui {

namespace {

// The delay after the window is built before the fine list gets the focus.
constexpr int kFocusDelayMs = 500;

// Report texts end their lines with CR LF; the result box keeps plain line feeds.
QString shown(const std::string& report) {
  // Every CR is dropped, so "a\r\nb" becomes "a\nb".
  std::string s;
  s.reserve(report.size());
  for (char c : report)
    if (c != '\r') s += c;
  return qs(s);
}

// The reverse, for the clipboard: a CR goes before each LF, so "a\nb" becomes "a\r\nb".
std::string withCrLf(const std::string& text) {
  std::string s;
  s.reserve(text.size());
  for (char c : text) {
    if (c == '\n') s += '\r';
    s += c;
  }
  return s;
}

QComboBox* typedList(QWidget* parent, const char* name) {
  auto* list = new QComboBox(parent);
  list->setObjectName(QString::fromLatin1(name));
  MakeTypedList(list);
  // The popup of a list shows up to 20 entries before it scrolls.
  list->setMaxVisibleItems(20);
  return list;
}

}  // namespace

Backref::Backref(AppContext& ctx, QWidget* parent) : Window(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("Backref"));
  setWindowTitle(QStringLiteral("Ereignissuche"));
  resize(860, 620);

  frame1_ = new QGroupBox(QStringLiteral("Auswahl"), this);
  frame1_->setObjectName(QStringLiteral("Frame1"));
  frame1_->setGeometry(8, 6, 844, 84);
  auto* label1 = new QLabel(QStringLiteral("Grobauswahl"), frame1_);
  label1->setObjectName(QStringLiteral("Label1"));
  label1->setGeometry(12, 22, 200, 18);
  combo2_ = typedList(frame1_, "Combo2");
  combo2_->setGeometry(12, 42, 220, 26);
  auto* label2 = new QLabel(QStringLiteral("Feinauswahl"), frame1_);
  label2->setObjectName(QStringLiteral("Label2"));
  label2->setGeometry(244, 22, 200, 18);
  combo1_ = typedList(frame1_, "Combo1");
  combo1_->setGeometry(244, 42, 540, 26);
  command20_ = new QPushButton(frame1_);
  command20_->setObjectName(QStringLiteral("Command20"));
  command20_->setIcon(QIcon(drawHelpSign(24)));
  command20_->setIconSize(QSize(24, 24));
  command20_->setGeometry(800, 38, 34, 34);

  text2_ = new QPlainTextEdit(this);
  text2_->setObjectName(QStringLiteral("Text2"));
  QFont mono(QStringLiteral("Courier New"));
  mono.setStyleHint(QFont::Monospace);
  mono.setPointSize(9);
  text2_->setFont(mono);
  text2_->setLineWrapMode(QPlainTextEdit::NoWrap);
  text2_->setGeometry(8, 98, 844, 470);

  command1_ = new QPushButton(QStringLiteral("Text in die Zwischenablage kopieren"), this);
  command1_->setObjectName(QStringLiteral("Command1"));
  command1_->setGeometry(8, 578, 300, 32);
  command2_ = new QPushButton(QStringLiteral("Schliessen"), this);
  command2_->setObjectName(QStringLiteral("Command2"));
  command2_->setGeometry(712, 578, 140, 32);
  // With auto-default off, Enter pressed in a list clicks none of these buttons.
  for (QPushButton* b : {command1_, command2_, command20_}) b->setAutoDefault(false);

  timer1_ = new QTimer(this);
  timer1_->setObjectName(QStringLiteral("Timer1"));
  timer1_->setSingleShot(true);

  connect(combo2_, &QComboBox::activated, this, [this] { combo2Click(); });
  connect(combo1_, &QComboBox::activated, this, [this] { combo1Click(); });
  CheckWhenLeft(combo2_, [this] { return combo2Validate(); });
  CheckWhenLeft(combo1_, [this] { return combo1Validate(); });
  connect(command1_, &QPushButton::clicked, this, [this] { command1Click(); });
  connect(command2_, &QPushButton::clicked, this, [this] { reject(); });
  connect(command20_, &QPushButton::clicked, this, [this] { command20Click(); });
  connect(timer1_, &QTimer::timeout, this, [this] { timer1Timer(); });

  // Loading: the coarse list and the opener's preselection.
  searchWindowReady_ = false;
  // The timer counts from the window's construction, not from when the lists are filled.
  timer1_->start(kFocusDelayMs);
  for (const BackrefCategoryEntry& e : BackrefCategories())
    combo2_->addItem(QString::fromUtf8(e.text), e.category);
  // Nothing is chosen until the preselection below; a category outside 0 to 8 leaves both lists
  // without a choice and the box empty.
  combo2_->setCurrentIndex(-1);
  const int category = ctx_.handOver.backrefCategory;
  const int item = ctx_.handOver.backrefItem;
  if (category == 0) {
    // Category 0 chooses the first coarse entry, and combo2Click then shows the report of its
    // first fine entry.
    combo2_->setCurrentIndex(0);
    combo2Click();
  } else if (category >= 1 && category <= 8) {
    // The refill chooses the first entry and the preselection its own one; the report is built once, for the
    // entry that stays chosen (the first one when the preselected item is not in the list).
    combo2_->setCurrentIndex(combo2_->findData(category));
    fillFineList();
    // Only category 8 names its item by the entry's data; the others name a position. Category 3
    // with item 5 in a fine list of 4 entries gives at = 5, which is out of range, so entry 0 is
    // shown.
    const int at = category == 8 ? combo1_->findData(item) : item;
    chooseFineEntry(at >= 0 && at < combo1_->count() ? at : 0);
  }
  searchWindowReady_ = true;
}

void Backref::combo2Click() {
  fillFineList();
  chooseFineEntry(0);
  // During loading the focus is left to the timer.
  if (searchWindowReady_) combo1_->setFocus();
}

void Backref::fillFineList() {
  // The placeholder stays when the fine list turns out empty, since chooseFineEntry then does
  // nothing.
  text2_->setPlainText(QStringLiteral("Anzeige des Suchergebnisses..."));
  combo1_->clear();
  if (combo2_->currentIndex() >= 0) {
    for (const BackrefFineEntry& e : BackrefFineList(ctx_.model(), combo2_->currentData().toInt()))
      combo1_->addItem(qs(e.text), e.data);
  }
  combo1_->setCurrentIndex(-1);
}

void Backref::chooseFineEntry(int index) {
  // For an empty fine list, index 0 already returns here.
  if (index >= combo1_->count()) return;
  combo1_->setCurrentIndex(index);
  combo1Click();
}

void Backref::combo1Click() {
  text2_->clear();
  // Without a choice in either list, the box stays empty.
  if (combo1_->currentIndex() < 0 || combo2_->currentIndex() < 0) return;
  // A report of a large installation is megabytes of text: built and shown under the busy cursor.
  UiServices& ui = ctx_.services().ui;
  ui.setBusy(true);
  text2_->setPlainText(
      shown(BackrefReport(ctx_.model(), combo2_->currentData().toInt(), combo1_->currentData().toInt())));
  ui.setBusy(false);
}

bool Backref::combo2Validate() { return validate(combo2_, &Backref::combo2Click); }
bool Backref::combo1Validate() { return validate(combo1_, &Backref::combo1Click); }

bool Backref::validate(QComboBox* list, void (Backref::*click)()) {
  const QString typed = list->currentText();
  // The match is exact and case-sensitive: "abc" is refused where the list holds "ABC".
  const int found = list->findText(typed, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (found >= 0) {
    // The report is rebuilt only when the typed text names another entry than the chosen one, so
    // leaving a list unchanged does not build it again.
    const bool changed = found != list->currentIndex();
    list->setCurrentIndex(found);
    if (changed) (this->*click)();
    return true;
  }
  // The refused text stays for correction, the previous choice and its result stay.
  MarkRefused(list);
  HoldForCorrection(list, [this] {
    ctx_.services().ui.message("Bitte Eingabe korrigieren.", MsgButtons::Ok, MsgIcon::Information, "Information");
  });
  return false;
}

void Backref::command1Click() {
  Clipboard& clipboard = ctx_.services().clipboard;
  clipboard.clear();
  clipboard.setText(withCrLf(fromQs(text2_->toPlainText())));
}

void Backref::command20Click() {
  // The topic is set before the help window opens.
  ctx_.model().project.helpTopic = 2;
  ctx_.openWindow("Hilfefenster", this);
}

void Backref::timer1Timer() {
  // A button the user is pressing keeps the focus: taking it away between the press and the release would lose
  // the click.
  if (searchWindowReady_ && QApplication::mouseButtons() == Qt::NoButton) combo1_->setFocus();
  timer1_->stop();
}

}  // namespace zav::ui
