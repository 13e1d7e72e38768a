/*
 * Runs the clock-sequencer dialog: date lines on the left and one column of lists and boxes per
 * clock. load fills work_ from the model through OpenSequencer. From then on every control writes
 * into work_ through its handler, and each handler ignores changes while loadingControls_ is set
 * during loading, sorting or filling from code. windowChanged_ records user activity so that
 * Abbrechen can ask before dropping it. A single floating calendar edits the date of
 * activeDateLine_. okClick sorts and checks the lines, then stores work_ into the model.
 */
#include "time/setup_uhr_2.h"

#include <algorithm>

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app_context.h"
#include "climate/up_down.h"
#include "model/conversions.h"
#include "model/model.h"
#include "text.h"
#include "time/clock_entries.h"
#include "widget_events.h"

namespace zav::ui {
namespace {

// One row height for labels, lists, fields and boxes, so the date lines and every clock column
// line up row by row.
constexpr int kSetupUhr2RowHeight = 22;
// Yellow marks the date field whose calendar is open. Grey shows the read-only address fields of
// the manual selection.
const QString kSetupUhr2Yellow = QStringLiteral("background-color: #FFFF00");
const QString kSetupUhr2Grey = QStringLiteral("background-color: #E0E0E0");

QString u8(const char* text) { return QString::fromUtf8(text); }

QLabel* fixedLabel(QWidget* parent, const char* text, const char* tip) {
  auto* l = new QLabel(u8(text), parent);
  l->setToolTip(u8(tip));
  l->setFixedHeight(kSetupUhr2RowHeight);
  return l;
}

void fill(QComboBox* c, const std::vector<std::string>& items) {
  for (const std::string& item : items) c->addItem(qs(item));
}

// Selects item `code` when the list has it; a code it cannot show leaves the list as it is.
void selectCode(QComboBox* c, int code) {
  if (code >= 0 && code < c->count()) c->setCurrentIndex(code);
}

// Only the codes 0 and 1 change the box. Any other stored value leaves it as it is.
void setBox(QCheckBox* b, int value) {
  if (value == 0 || value == 1) b->setChecked(value == 1);
}

}  // namespace

// A 28×28 picture: a rounded grey key field with two rows of four dots. The upper row is green and
// the lower row grey. The dots stand at x 7.5, 12, 16.5 and 21, with y 10 and 18.
QPixmap ClockSelectionPicture() {
  QPixmap pm(28, 28);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::darkGray, 1.5));
  p.setBrush(QColor(235, 235, 235));
  p.drawRoundedRect(QRectF(3, 3, 22, 22), 3, 3);
  for (int c = 0; c < 8; ++c) {
    p.setBrush(c < 4 ? QColor(0, 150, 0) : QColor(180, 180, 180));
    p.drawEllipse(QPointF(7.5 + (c % 4) * 4.5, c < 4 ? 10.0 : 18.0), 1.8, 1.8);
  }
  return pm;
}

// today_ comes from the caller. It is the calendar's default day and the reference date of the OK
// check.
SetupUhr2::SetupUhr2(AppContext& ctx, QWidget* parent, QDate today) : Window(parent), ctx_(ctx), today_(today) {
  setObjectName("Setup_Uhr_2");
  setWindowTitle("Schaltuhr-Sequenzer");
  auto* outer = new QVBoxLayout(this);
  auto* upper = new QHBoxLayout;
  outer->addLayout(upper);
  auto* left = new QVBoxLayout;
  left->addWidget(buildDateFrame());
  left->addWidget(buildMsaFrame());
  left->addStretch();
  upper->addLayout(left);
  // One column per clock beside the date frame, aligned at the top so its rows meet the date
  // lines.
  for (int k = 0; k < kClocks; ++k) upper->addWidget(buildClockFrame(k), 0, Qt::AlignTop);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  ok_ = new QPushButton("&OK", this);
  ok_->setObjectName("ok_button");
  auto* abbrechen = new QPushButton("&Abbrechen", this);
  abbrechen->setObjectName("abbrechen_button");
  buttons->addWidget(ok_);
  buttons->addWidget(abbrechen);
  outer->addLayout(buttons);
  // A button that is never shown and takes no focus is handed to setCancelButton. Its handler
  // closes an open calendar first and acts as Abbrechen only when no calendar is open.
  cancel_ = new QPushButton("Cancel", this);
  cancel_->setObjectName("cancel_button");
  cancel_->setFocusPolicy(Qt::NoFocus);
  cancel_->hide();
  connect(ok_, &QPushButton::clicked, this, &SetupUhr2::okClick);
  connect(abbrechen, &QPushButton::clicked, this, &SetupUhr2::abbrechenClick);
  connect(cancel_, &QPushButton::clicked, this, &SetupUhr2::cancelButtonClick);
  setCancelButton(cancel_);

  // The calendar floats over the dialog and stays hidden until a date field is pressed. adjustSize
  // gives it the size that textDatClick clamps against.
  kalender_ = new QCalendarWidget(this);
  kalender_->setObjectName("Kalender");
  kalender_->setGridVisible(true);
  kalender_->adjustSize();
  connect(kalender_, &QCalendarWidget::clicked, this, &SetupUhr2::kalenderDateClick);
  // Enter picks the day that the arrow keys chose, as a click does.
  connect(kalender_, &QCalendarWidget::activated, this, &SetupUhr2::kalenderDateClick);

  // Loading needs every frame built, because it fills all of their controls.
  load();
  ok_->setFocus();
}

QWidget* SetupUhr2::buildDateFrame() {
  auto* frame = new QGroupBox("Datumsgesteuerte Schaltuhrauswahl", this);
  frame->setObjectName("Frame_Datum");
  auto* g = new QGridLayout(frame);
  g->setVerticalSpacing(3);
  // The two empty rows take the places of a clock column's rows 0 and 1. The headings then share
  // row 2 with "Funktion", and date line i shares row 3 + i with that clock's list i.
  for (int row = 0; row < 2; ++row) {  // beside the clocks' "Betriebsart" and its list
    auto* gap = new QWidget(frame);
    gap->setFixedHeight(kSetupUhr2RowHeight);
    g->addWidget(gap, row, 0);
  }
  struct Head {
    const char* text;
    const char* tip;
  };
  const Head heads[] = {
      {"Seq.", "Nummer der Sequenz"},
      {"Ab Datum", "Datum, bei dem die Schaltuhr aktiv wird (um Mitternacht)"},
      {"Jedes Jahr", "Eine Sequenz nur einmal oder alle Jahre wieder ausführen"},
      {"Löschen", "Datum und Funktionsauswahl der Schaltuhren löschen"},
  };
  for (int c = 0; c < 4; ++c) {
    QLabel* l = fixedLabel(frame, heads[c].text, heads[c].tip);
    l->setObjectName(QString("Text2_%1").arg(c));
    // A press on a heading closes the calendar and removes the yellow marking, as a press on the
    // dialog does.
    OnEvent(l, QEvent::MouseButtonPress, [this](QEvent*) { backgroundClick(); });
    g->addWidget(l, 2, c);
  }
  for (int i = 0; i < kSequencerDateLines; ++i) {
    Line& line = lines_[i];
    // Lines are numbered from 1, padded to two digits.
    line.number = new QLabel(QString::fromStdString(PadTwoDigits(i + 1)), frame);
    line.number->setObjectName(QString("Label3_%1").arg(i));
    line.number->setFixedHeight(kSetupUhr2RowHeight);
    OnEvent(line.number, QEvent::MouseButtonPress, [this](QEvent*) { hideCalendar(); });
    line.date = new QLineEdit(frame);
    line.date->setObjectName(QString("Text_dat_%1").arg(i));
    // The date can be edited only through the calendar, deleting and sorting.
    line.date->setReadOnly(true);
    line.date->setFixedSize(90, kSetupUhr2RowHeight);
    OnEvent(line.date, QEvent::MouseButtonPress, [this, i](QEvent*) { textDatClick(i); });
    line.everyYear = new QCheckBox(frame);
    line.everyYear->setObjectName(QString("Check4_%1").arg(i));
    line.everyYear->setFixedHeight(kSetupUhr2RowHeight);
    // toggled also fires on setChecked from code. everyYearClick ignores it while loadingControls_
    // is set.
    connect(line.everyYear, &QCheckBox::toggled, this, [this, i] { everyYearClick(i); });
    line.remove = new QPushButton("X", frame);
    line.remove->setObjectName(QString("Command1_%1").arg(i));
    line.remove->setFixedSize(26, kSetupUhr2RowHeight);
    connect(line.remove, &QPushButton::clicked, this, [this, i] { command1Click(i); });
    g->addWidget(line.number, 3 + i, 0);
    g->addWidget(line.date, 3 + i, 1);
    g->addWidget(line.everyYear, 3 + i, 2, Qt::AlignHCenter);
    g->addWidget(line.remove, 3 + i, 3);
  }
  auto* sort = new QPushButton("&Sortieren", frame);
  sort->setObjectName("SortButton");
  connect(sort, &QPushButton::clicked, this, &SetupUhr2::sortButtonClick);
  // The sort button spans columns 1 to 3 below the last date line.
  g->addWidget(sort, 3 + kSequencerDateLines, 1, 1, 3);
  return frame;
}

// Rows 0 and 1 hold the mode and rows 2 to 2 + kSequencerDateLines the date states. Below them
// come midnight, restart, and the three catch-up boxes from row below + 5.
QWidget* SetupUhr2::buildClockFrame(int k) {
  auto* frame = new QGroupBox(kClockCaptions[k], this);
  frame->setObjectName(QString("Frame_S%1").arg(k + 1));
  auto* g = new QGridLayout(frame);
  g->setVerticalSpacing(3);
  Column& col = columns_[k];
  auto label = [&](int row, const char* text, const char* tip) {
    QLabel* l = fixedLabel(frame, text, tip);
    OnEvent(l, QEvent::MouseButtonPress, [this](QEvent*) { backgroundClick(); });
    g->addWidget(l, row, 0);
  };
  auto list = [&](const QString& name, const char* tip) {
    auto* c = new QComboBox(frame);
    c->setObjectName(name);
    c->setFixedHeight(kSetupUhr2RowHeight);
    c->setMinimumWidth(130);
    c->setToolTip(u8(tip));
    return c;
  };
  label(0, "Betriebsart", "Bestimmt, wie die Schaltuhr aktiviert und deaktiviert wird");
  col.mode = list(QString("Combo_BetrArt_%1").arg(k), "Grundsätzliche Betriebsart der Schaltuhr auswählen");
  g->addWidget(col.mode, 1, 0);
  // activated fires only on a user's choice and not on setCurrentIndex. load and comboBetrArtClick
  // therefore call modeChange themselves.
  connect(col.mode, &QComboBox::activated, this, [this, k](int index) { modeChange(k, index); });
  label(2, "Funktion", "Bestimmt, wie sich die Schaltuhr bei diesem Datum verhält");
  for (int i = 0; i < kSequencerDateLines; ++i) {
    QComboBox* c = list(QString("Combo_Seq%1_%2").arg(i, 2, 10, QChar('0')).arg(k),
                        "Zustand am ausgewählten Datum einnehmen");
    col.states[i] = c;
    g->addWidget(c, 3 + i, 0);
    connect(c, &QComboBox::currentIndexChanged, this, [this, k, i](int index) {
      // clear() reports index −1. That index, and any change made while loading, leave work_
      // untouched.
      if (loadingControls_ || index < 0) return;
      work_.dateState[i][k] = static_cast<std::int16_t>(index);
    });
    OnFocus(c, [this] { perClockFocus(); });
  }
  const int below = 3 + kSequencerDateLines;
  label(below, "Um Mitternacht", "Verhalten der Schaltuhr um Mitternacht");
  col.midnight = list(QString("Combo_MiNa_%1").arg(k), "Verhalten der Schaltuhr um Mitternacht");
  g->addWidget(col.midnight, below + 1, 0);
  label(below + 2, "Bei Neustart", "Verhalten der Schaltuhr bei Neustart");
  col.restart = list(QString("Combo_NeuSta_%1").arg(k), "Verhalten der Schaltuhr bei einem Neustart");
  g->addWidget(col.restart, below + 3, 0);
  connect(col.midnight, &QComboBox::currentIndexChanged, this, [this, k](int index) {
    if (loadingControls_ || index < 0) return;
    work_.midnightMode[k] = static_cast<std::int16_t>(index);
    // Each user change of either list may bring up a notice about the mode combination.
    warnModeCombination(k);
  });
  connect(col.restart, &QComboBox::currentIndexChanged, this, [this, k](int index) {
    if (loadingControls_ || index < 0) return;
    work_.restartMode[k] = static_cast<std::int16_t>(index);
    warnModeCombination(k);
  });
  OnFocus(col.midnight, [this] { perClockFocus(); });
  OnFocus(col.restart, [this] { perClockFocus(); });
  label(below + 4, "Nachholen", "Beim Aktivieren der Schaltuhr Ereignisse nachholen");
  struct Box {
    const char* name;
    const char* text;
    const char* tip;
  };
  const Box boxes[] = {
      {"Check5_Switch", "Switch/Motor", "Switch- und Motorenbefehle bei einem Neustart nachholen"},
      {"Check6_Dimmer", "Dimmer", "Dimmerbefehle bei einem Neustart nachholen"},
      {"Check7_Timer", "Timer", "Timerbefehle können nicht nachgeholt werden"},
  };
  // Box b writes its 0 or 1 into slot k of flags[b] in work_.
  std::array<std::int16_t, kClocks>* flags[] = {&work_.catchUpSwitch, &work_.catchUpDimmer, &work_.catchUpTimer};
  for (int b = 0; b < 3; ++b) {
    auto* box = new QCheckBox(u8(boxes[b].text), frame);
    box->setObjectName(QString("%1_%2").arg(boxes[b].name).arg(k));
    box->setToolTip(u8(boxes[b].tip));
    box->setFixedHeight(kSetupUhr2RowHeight);
    col.catchUp[b] = box;
    g->addWidget(box, below + 5 + b, 0);
    std::array<std::int16_t, kClocks>* flag = flags[b];
    connect(box, &QCheckBox::toggled, this, [this, k, flag](bool on) {
      if (!loadingControls_) (*flag)[k] = on ? 1 : 0;
    });
    OnFocus(box, [this] { perClockFocus(); });
  }
  // Hidden controls keep their place, so that the lines of every column stay beside their date lines.
  std::vector<QWidget*> perClock(col.states.begin(), col.states.end());
  perClock.insert(perClock.end(), {col.midnight, col.restart, col.catchUp[0], col.catchUp[1], col.catchUp[2]});
  for (QWidget* w : perClock) {
    QSizePolicy policy = w->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    w->setSizePolicy(policy);
  }
  // Before the first layout (a stored mode outside 0..4 gets none) the column shows only its mode list.
  for (QComboBox* c : col.states) c->hide();
  col.midnight->hide();
  col.restart->hide();
  for (QCheckBox* b : col.catchUp) b->hide();
  return frame;
}

QWidget* SetupUhr2::buildMsaFrame() {
  auto* frame = new QGroupBox("Manuelle Schaltuhrauswahl mit Taster", this);
  frame->setObjectName("Frame_MSA");
  auto* g = new QGridLayout(frame);
  const char* const inputTip = "Die Eingangsbaugruppe mit dieser Adresse dient der manuellen Schaltuhrauswahl";
  const char* const switchTip =
      "Die Ausgangsbaugruppe (Switch 8) mit dieser Adresse dient der Rückmeldung des Zustands der "
      "Schaltuhrauswahl";
  struct Row {
    const char* label;
    const char* field;
    const char* spinner;
    int top;
    const char* tip;
  };
  const Row rows[] = {{"Adresse Taster 1", "TB_MSA_In_1", "UpDown1", 255, inputTip},
                      {"Adresse Taster 2", "TB_MSA_In_2", "UpDown2", 255, inputTip},
                      {"Adresse \"Switch\" für Rückmeldung", "TB_MSA_Switch", "UpDown3", 63, switchTip}};
  for (int n = 0; n < 3; ++n) {
    auto* l = new QLabel(u8(rows[n].label), frame);
    l->setToolTip(u8(rows[n].tip));
    MsaRow& row = msa_[n];
    row.field = new QLineEdit(frame);
    row.field->setObjectName(rows[n].field);
    row.field->setReadOnly(true);
    row.field->setFixedWidth(50);
    row.field->setStyleSheet(kSetupUhr2Grey);
    row.field->setToolTip(u8(rows[n].tip));
    row.spinner = new UpDown(frame);
    row.spinner->setObjectName(rows[n].spinner);
    row.spinner->setRange(-1, rows[n].top);
    row.spinner->setFixedSize(18, 24);
    row.spinner->setToolTip(u8(rows[n].tip));
    row.spinner->takeArrowKeysOf(row.field);
    connect(row.spinner, &UpDown::valueChanged, this, [this, n](int v) { spinnerChange(n, v); });
    g->addWidget(l, n, 0);
    g->addWidget(row.field, n, 1);
    g->addWidget(row.spinner, n, 2);
  }
  auto* picture = new QPushButton(frame);
  picture->setObjectName("Command20");
  picture->setIcon(ClockSelectionPicture());
  picture->setIconSize(QSize(28, 28));
  picture->setFixedSize(36, 36);
  picture->setEnabled(ctx_.hasWindow("Fotos"));
  connect(picture, &QPushButton::clicked, this, &SetupUhr2::command20Click);
  g->addWidget(picture, 0, 3, 3, 1, Qt::AlignCenter);
  return frame;
}

// Opening: the working copy from the model, every column laid out for its stored mode without a question.
void SetupUhr2::load() {
  kalender_->hide();
  work_ = OpenSequencer(ctx_.model());  // also marks the project changed and drops every timer catch-up
  loadingControls_ = true;
  for (int k = 0; k < kClocks; ++k) {
    Column& col = columns_[k];
    col.mode->clear();
    fill(col.mode, ClockModeNames());
    // No item is selected until a valid stored mode is applied, so a mode outside the list leaves
    // the mode list empty.
    col.mode->setCurrentIndex(-1);
    const int mode = work_.clockMode[k];
    if (mode >= 0 && mode < col.mode->count()) {
      col.mode->setCurrentIndex(mode);
      // With loadingControls_ set, modeChange only stores the mode and lays out the column. There
      // is no question, and ApplyClockMode is not called.
      modeChange(k, mode);
    }
    // This runs after the layout, because layOutColumn refills the lists and resets them to their
    // first item. On an empty midnight or restart list, selectCode changes nothing.
    for (int i = 0; i < kSequencerDateLines; ++i) selectCode(col.states[i], work_.dateState[i][k]);
    selectCode(col.midnight, work_.midnightMode[k]);
    selectCode(col.restart, work_.restartMode[k]);
    setBox(col.catchUp[0], work_.catchUpSwitch[k]);
    setBox(col.catchUp[1], work_.catchUpDimmer[k]);
    // The timer box always starts unticked and disabled.
    col.catchUp[2]->setChecked(false);
    col.catchUp[2]->setEnabled(false);
  }
  for (int i = 0; i < kSequencerDateLines; ++i) {
    lines_[i].everyYear->show();
    lines_[i].date->setMaxLength(50);
    lines_[i].date->setToolTip(u8("Datum, ab welchem die Schaltuhren aktiviert oder deaktiviert sein sollen"));
    lines_[i].everyYear->setToolTip(u8("Die Funktion an diesem Datum wird jedes Jahr wiederholt"));
    lines_[i].remove->setToolTip(u8("Das Datum wird gelöscht und mit ihn die Funktionen"));
  }
  showDateLines();
  const std::int32_t addresses[] = {work_.msaInput1, work_.msaInput2, work_.msaSwitch};
  for (int n = 0; n < 3; ++n) {
    // The blocker keeps setValue from reaching spinnerChange, which would mark the window changed.
    // The field text is therefore set here directly.
    const QSignalBlocker block(msa_[n].spinner);
    msa_[n].spinner->setValue(addresses[n]);
    msa_[n].field->setText(qs(MsaAddressText(addresses[n])));
  }
  loadingControls_ = false;
  // Cleared last, so that the window opens as unchanged.
  windowChanged_ = false;
}

// A clock or mode outside the lists is ignored. Otherwise the mode is selected and handled as if
// it had been chosen.
void SetupUhr2::comboBetrArtClick(int clock, int mode) {
  if (clock < 0 || clock >= kClocks || mode < 0 || mode >= columns_[clock].mode->count()) return;
  columns_[clock].mode->setCurrentIndex(mode);
  modeChange(clock, mode);
}

void SetupUhr2::modeChange(int k, int mode) {
  hideCalendar();
  if (!loadingControls_) {
    UiServices& ui = ctx_.services().ui;
    ui.beep();
    const MsgResult a = ui.message(
        ansi("Wenn Sie die Betriebsart ändern, gehen hier alle Angaben dieser Schaltuhr verloren (nicht aber die "
             "Zeiten und Ereignisse der Schaltuhr selber).\r\nWollen Sie dennoch fortfahren?\r\n"),
        MsgButtons::YesNoCancel, MsgIcon::Question, ansi("Betriebsart ändern?"), 1);
    // No and Cancel both restore the stored mode, or no selection if that mode is out of range.
    // The blocker keeps the restore quiet, and the column keeps its layout.
    if (a != MsgResult::Yes) {
      const QSignalBlocker block(columns_[k].mode);
      const int kept = work_.clockMode[k];
      columns_[k].mode->setCurrentIndex(kept >= 0 && kept < columns_[k].mode->count() ? kept : -1);
      return;
    }
    ApplyClockMode(work_, k, mode);  // the items the mode shows start at code 0
  } else {
    work_.clockMode[k] = static_cast<std::int16_t>(mode);
  }
  // This is also set during load, which clears it again at its end.
  windowChanged_ = true;
  layOutColumn(k, mode);
}

// Clears the column and shows what the mode takes, each shown list on its first item and each box cleared.
// The working copy follows through ApplyClockMode, so nothing here goes through the value handlers.
void SetupUhr2::layOutColumn(int k, int mode) {
  Column& col = columns_[k];
  for (QComboBox* c : col.states) {
    const QSignalBlocker block(c);
    c->clear();
    c->hide();
    fill(c, DateStateNames());
    c->setCurrentIndex(-1);
  }
  for (QComboBox* c : {col.midnight, col.restart}) {
    const QSignalBlocker block(c);
    c->clear();
    c->hide();
  }
  for (QCheckBox* b : col.catchUp) b->hide();
  // Mode 2 shows the date-state lists, mode 3 shows midnight and restart, and mode 4 shows both.
  // Modes 1 to 4 show the catch-up boxes, and mode 0 shows nothing. The midnight and restart lists
  // are filled only for modes 3 and 4, with FallbackNames of that mode.
  if (mode == 2 || mode == 4)
    for (QComboBox* c : col.states) {
      const QSignalBlocker block(c);
      c->show();
      c->setCurrentIndex(0);
    }
  if (mode == 3 || mode == 4)
    for (QComboBox* c : {col.midnight, col.restart}) {
      const QSignalBlocker block(c);
      fill(c, FallbackNames(mode));
      c->setCurrentIndex(0);
      c->show();
    }
  if (mode >= 1 && mode <= 4)
    for (QCheckBox* b : col.catchUp) {
      const QSignalBlocker block(b);
      b->show();
      b->setChecked(false);
    }
}

// Reads the three lists' current indexes. A notice appears only when ModeCombinationMessage
// returns a text.
void SetupUhr2::warnModeCombination(int k) {
  const Column& col = columns_[k];
  if (const auto text = ModeCombinationMessage(col.mode->currentIndex(), col.midnight->currentIndex(),
                                               col.restart->currentIndex()))
    ctx_.services().ui.message(*text, MsgButtons::Ok, MsgIcon::Information, "Information");
}

// Focusing any of the clock's lists or boxes counts as a change.
void SetupUhr2::perClockFocus() {
  windowChanged_ = true;
  hideCalendar();
}

void SetupUhr2::everyYearClick(int line) {
  if (loadingControls_) return;
  windowChanged_ = true;
  hideCalendar();
  // The calendar closes, so the line it was open for loses its yellow.
  normalColour(activeDateLine_);
  work_.everyYear[line] = lines_[line].everyYear->isChecked() ? 1 : 0;
}

void SetupUhr2::spinnerChange(int n, int value) {
  windowChanged_ = true;
  hideCalendar();
  // The field shows MsaAddressText of the value. The spinner range starts at −1, so that text also
  // covers −1.
  msa_[n].field->setText(qs(MsaAddressText(value)));
  // The order matches the rows of msa_: input 1, input 2, then the switch.
  std::int32_t* copies[] = {&work_.msaInput1, &work_.msaInput2, &work_.msaSwitch};
  *copies[n] = value;
}

void SetupUhr2::textDatClick(int line) {
  if (line < 0 || line >= kSequencerDateLines) return;
  windowChanged_ = true;
  // The previous line loses its yellow before the new line gets it below.
  normalColour(activeDateLine_);
  QLineEdit* field = lines_[line].date;
  // Beside the field: 1000 twips above its top, 1300 twips right of its left edge (15 twips a pixel).
  const QPoint at = field->mapTo(this, QPoint(0, 0));
  kalender_->adjustSize();
  // The calendar is kept inside the dialog. For a field at (20, 40) the y position is clamped from
  // −27 to 0. A calendar larger than the dialog is pinned at 0.
  const int x = std::clamp(at.x() + 87, 0, std::max(0, width() - kalender_->width()));
  const int y = std::clamp(at.y() - 67, 0, std::max(0, height() - kalender_->height()));
  kalender_->move(x, y);
  kalender_->show();
  kalender_->raise();
  kalender_->setFocus();  // the keyboard chooses the day at once
  activeDateLine_ = line;
  const auto date = ParseSequencerDate(work_.dateText[line]);
  // A date text that does not parse, such as an empty line, opens the calendar on today_.
  kalender_->setSelectedDate(date ? QDate(date->year, date->month, date->day) : today_);
  field->setStyleSheet(kSetupUhr2Yellow);
}

// Reached by a click or by Enter. The formatted date goes into work_ first, and the field shows
// work_'s text.
void SetupUhr2::kalenderDateClick(QDate date) {
  if (!date.isValid()) return;
  const int line = activeDateLine_;
  work_.dateText[line] = FormatSequencerDate({date.year(), date.month(), date.day()});
  lines_[line].date->setText(qs(work_.dateText[line]));
  hideCalendar();
  normalColour(line);
  lines_[line].date->setFocus();
}

void SetupUhr2::command1Click(int line) {
  if (line < 0 || line >= kSequencerDateLines) return;
  const MsgResult a = ctx_.services().ui.message(DeleteDateLineQuestion(), MsgButtons::YesNoCancel,
                                                 MsgIcon::Critical, ansi("Warnung vor dem Löschen"), 1);
  // Only Yes clears the line. No and Cancel leave it as it is.
  if (a == MsgResult::Yes) {
    windowChanged_ = true;
    hideCalendar();
    normalColour(line);
    ClearDateLine(work_, line);
    lines_[line].date->setFocus();
  }
  // Sorting runs whatever the answer.
  sortDateLines();
}

void SetupUhr2::sortButtonClick() {
  windowChanged_ = true;
  hideCalendar();
  sortDateLines();
}

void SetupUhr2::sortDateLines() {
  // The flag keeps the refilled lists and year boxes from writing back into work_ while
  // showDateLines sets them.
  loadingControls_ = true;
  SortDateLines(work_);
  showDateLines();
  loadingControls_ = false;
}

// Each date line's text, its year box and every clock's state list for that line are taken from
// work_. Out-of-range codes leave the controls as they are.
void SetupUhr2::showDateLines() {
  for (int i = 0; i < kSequencerDateLines; ++i) {
    lines_[i].date->setText(qs(work_.dateText[i]));
    setBox(lines_[i].everyYear, work_.everyYear[i]);
    for (int k = 0; k < kClocks; ++k) selectCode(columns_[k].states[i], work_.dateState[i][k]);
  }
}

void SetupUhr2::backgroundClick() {
  hideCalendar();
  normalColour(activeDateLine_);
}

// A press on the dialog's own surface closes the calendar and removes the yellow, then gets the
// default handling.
void SetupUhr2::mousePressEvent(QMouseEvent* e) {
  backgroundClick();
  QDialog::mousePressEvent(e);
}

void SetupUhr2::hideCalendar() { kalender_->hide(); }

void SetupUhr2::normalColour(int line) {
  // A line outside the range is ignored.
  if (line >= 0 && line < kSequencerDateLines) lines_[line].date->setStyleSheet({});
}

void SetupUhr2::okClick() {
  // Sorting comes first, so that the check and the storing see the sorted lines.
  sortDateLines();
  UiServices& ui = ctx_.services().ui;
  const SequencerOkCheck check =
      CheckSequencerDates(work_, {today_.year(), today_.month(), today_.day()});
  if (check.kind == SequencerOkCheck::Kind::NeedDate) {
    ui.message(check.message, MsgButtons::Ok, MsgIcon::Information, "Information");
    return;
  }
  // For this question only No goes on to storing. Yes and Cancel keep the window open.
  if (check.kind == SequencerOkCheck::Kind::AskFuture &&
      ui.message(check.message, MsgButtons::YesNoCancel, MsgIcon::Question, ansi("Verhalten überprüfen"), 0) !=
          MsgResult::No)
    return;
  Model& m = ctx_.model();
  // The clocks are stored before the manual selection is checked. A refusal below keeps the window
  // open, and the clocks stored here stay in the model.
  StoreSequencerClocks(m, work_);
  if (const auto refusal = CheckManualSelection(m, work_)) {
    ui.message(*refusal, MsgButtons::Ok, MsgIcon::Information, "Information");
    return;
  }
  StoreManualSelection(m, work_);
  // The status bar is updated only when the context provides the callback.
  if (ctx_.updateStatusBar) ctx_.updateStatusBar();
  accept();
}

void SetupUhr2::abbrechenClick() {
  // The question comes only after a change. If the user does not confirm, the window stays open.
  if (windowChanged_ && !AskReallyCancel(ctx_.services().ui, 1)) return;
  reject();
}

void SetupUhr2::cancelButtonClick() {
  // With a calendar open, the hidden cancel button only closes it and returns the focus to its
  // date field. The window stays open.
  if (!kalender_->isHidden()) {
    hideCalendar();
    lines_[activeDateLine_].date->setFocus();
    return;
  }
  abbrechenClick();
}

void SetupUhr2::command20Click() {
  hideCalendar();
  // The photo window opens on picture page 0. The button is enabled only when "Fotos" is
  // registered.
  ctx_.model().project.picturePage = 0;
  ctx_.openWindow("Fotos", this);
}

}  // namespace zav::ui
