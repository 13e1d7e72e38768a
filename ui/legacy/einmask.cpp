/*
 * A modal dialog that edits the legacy inputs of the model: 16 groups of 16 rows, each row an
 * address from LegacyAddress with a description, a thermostat flag and a delete button, and the
 * current row's four key events (LegacyEvent) with their texts and LED choices. group_ and row_
 * pick the address everything reads and writes: selectGroup saves the shown descriptions and loads
 * a group, focusRow (run when a description gets the keyboard) loads a row's key texts, picture
 * and LEDs, and drawPicture asks ApplyButtonType which picture and boxes to show. Most edits go to
 * the model at once from the signal handlers; key texts when their box loses the keyboard, the
 * shown group's texts and flags on closing. eventFilter routes focus, Enter and mouse events of
 * the watched controls.
 */
#include "legacy/einmask.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

#include "app_context.h"
#include "control_kit.h"
#include "legacy/button_pictures.h"
#include "legacy/key_functions.h"
#include "legacy/legacy_inputs.h"
#include "live/live_frame.h"
#include "model/model.h"
#include "text.h"

namespace zav::ui {

namespace {

// The key columns of "Funktionen bestimmen" are wider than designed, so that an LED box shows an output's
// whole name in the program's font: each column by kEinmaskWider, to the right; the picture, its lines and buttons
// and the right column move right by kEinmaskWider, and the frames and the window grow by twice as much.
constexpr int kEinmaskWider = 1500;
// Descriptions and key texts take 50 characters of typing; a longer text of an older file is shown and kept whole.
constexpr int kTextTyping = 50;
// The height of "Funktionen bestimmen", which the conversion help covers.
constexpr int kEinmaskFunctionHeight = 5775;

// A place in the picture frame as designed, moved with the picture.
int Spread(int x) { return x + kEinmaskWider; }

// A box place of "Funktionen bestimmen": the left column stays, the right column moves.
int BoxLeft(int x) { return x < 2640 ? x : x + kEinmaskWider; }

// The connector lines of the picture frame, drawn over the picture.
class LineOverlay : public QWidget {
public:
  // The lines are held by reference, so whatever the dialog puts into its lines_ is what the next
  // paint draws; the dialog owns both.
  LineOverlay(QWidget *parent, const std::vector<ConnectorLine> &lines)
      : QWidget(parent), lines_(lines) {
    // Mouse events pass through to the picture underneath, whose filter turns them into positions
    // and clicks.
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

protected:
  // Line ends are twips of the designed frame: they move right like the picture, and dividing by
  // 15 gives pixels, the size ButtonPicture draws at scale 1.
  void paintEvent(QPaintEvent *) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    for (const ConnectorLine &l : lines_)
      p.drawLine(QPointF(Spread(l.from.x) / 15.0, l.from.y / 15.0),
                 QPointF(Spread(l.to.x) / 15.0, l.to.y / 15.0));
  }

private:
  const std::vector<ConnectorLine> &lines_;
};

} // namespace

Einmask::Einmask(AppContext &ctx, QWidget *parent)
    : Window(parent), ctx_(ctx) {
  Model &m = ctx_.model();
  setObjectName(QStringLiteral("Einmask"));
  setModal(true);
  // The width grows by twice kEinmaskWider: 12400 + 3000 twips.
  setFixedSize(px(12400 + 2 * kEinmaskWider), px(9400));
  // Busy for the length of the building; reset at the end of the constructor.
  ctx_.services().ui.setBusy(true);
  // Opening the mask alone marks the project as modified.
  m.project.modified = 1;
  setWindowTitle(QStringLiteral("Eingänge - ") + qs(m.project.path));

  auto *frame1 =
      new QGroupBox(QStringLiteral("ZAVin-Baugruppe auswählen"), this);
  frame1->setObjectName(QStringLiteral("Frame1"));
  frame1->setGeometry(px(120), px(120), px(4080), px(9100));
  frame1->installEventFilter(this);
  mouseFrames_[0] = frame1;
  // Two columns of eight: group 5 sits in column 1, row 2, at x = 120 + 1960 and y = 300 + 560
  // twips.
  for (int g = 0; g < 16; ++g) {
    auto *b = new QRadioButton(
        QStringLiteral("%1...%2").arg(16 * g).arg(16 * g + 15), frame1);
    b->setObjectName(QStringLiteral("Grp_%1").arg(g));
    b->setGeometry(px(120 + (g % 2) * 1960), px(300 + (g / 2) * 280),
                   px(1900), px(270));
    b->installEventFilter(this);
    connect(b, &QRadioButton::clicked, this, [this, g] { selectGroup(g); });
    grp_[static_cast<std::size_t>(g)] = b;
  }
  // The column headings are borderless read-only text boxes in smaller letters, each with its
  // explanation as tooltip.
  const char *headings[][2] = {
      {"Nr.", "Nummer der ZAVin-Baugruppe"},
      {"Bezeichnung", "Standort der Baugruppe, z.B. Kinderzimmer 1. OG"},
      {"Thermo", "Wenn aktiviert: Eingang 1 wird ca. alle 50 Sekunden "
                 "abgefragt, damit auch Thermostaten zuverlässig schalten"},
      {"Löschen", "Löscht alle Texte und Funktionen dieser ZAVin-Baugruppe"}};
  const int headX[] = {120, 600, 2790, 3420};
  const int headWidth[] = {450, 2175, 620, 640};
  for (int i = 0; i < 4; ++i) {
    auto *h = new QLineEdit(QString::fromUtf8(headings[i][0]), frame1);
    h->setObjectName(QStringLiteral("Text5_%1").arg(i));
    h->setToolTip(QString::fromUtf8(headings[i][1]));
    h->setReadOnly(true);
    h->setFrame(false);
    h->setTextMargins(0, 0, 0, 0);
    QFont f = h->font();
    f.setPointSizeF(f.pointSizeF() * 0.85);
    h->setFont(f);
    h->setCursorPosition(0);
    h->setGeometry(px(headX[i]), px(2640), px(headWidth[i]), px(285));
  }
  // Rows are 380 twips apart from 2980, so row 15 starts at 8680.
  for (int r = 0; r < 16; ++r) {
    const int y = 2980 + r * 380;
    auto *l = new QLabel(frame1);
    l->setObjectName(QStringLiteral("E0_%1").arg(r));
    l->setToolTip(QStringLiteral("Keine Funktion"));
    l->setGeometry(px(120), px(y), px(450), px(285));
    l->installEventFilter(this);
    e0_[static_cast<std::size_t>(r)] = l;
    auto *t = new QLineEdit(frame1);
    t->setObjectName(QStringLiteral("Etxt_%1").arg(r));
    t->setMaxLength(kTextTyping);
    t->setToolTip(
        QStringLiteral("Text: Position der Baugruppe, z. B. 'Küche hinten'"));
    t->setGeometry(px(600), px(y), px(2175), px(285));
    t->installEventFilter(this);
    // The address is worked out from group_ when the text changes, so group_ must already name the
    // shown group whenever texts are put into these boxes; selectGroup sets it before filling
    // them.
    connect(t, &QLineEdit::textChanged, this, [this, r](const QString &s) {
      positionInfo_->setText(s);
      ctx_.model().inputs.legacyInputText[static_cast<std::size_t>(
          LegacyAddress(group_, r))] = fromQs(s);
    });
    etxt_[static_cast<std::size_t>(r)] = t;
    auto *c = new QCheckBox(frame1);
    c->setObjectName(QStringLiteral("Check1_%1").arg(r));
    c->setToolTip(QStringLiteral("Thermostatfunktion für Eingang 1: Dieser "
                                 "wird ca. alle 4 Minuten vom Master "
                                 "abgefragt und wie ein Ereignis behandelt."));
    c->setGeometry(px(2880), px(y), px(240), px(285));
    connect(c, &QCheckBox::toggled, this, [this, r](bool on) {
      ctx_.model().inputs.inputThermoFlag[static_cast<std::size_t>(
          LegacyAddress(group_, r))] = on ? 1 : 0;
    });
    thermo_[static_cast<std::size_t>(r)] = c;
    auto *d = new QPushButton(QStringLiteral("X"), frame1);
    d->setObjectName(QStringLiteral("Delete_%1").arg(r));
    d->setGeometry(px(3480), px(y), px(480), px(285));
    t->raise(); // a widened description covers the thermostat box
    connect(d, &QPushButton::clicked, this, [this, r] { deleteInput(r); });
  }

  auto *frame3 = new QGroupBox(QStringLiteral("Funktionen bestimmen"), this);
  frame3->setObjectName(QStringLiteral("Frame3"));
  // The same width as the other right-hand frame, also widened by twice kEinmaskWider.
  frame3->setGeometry(px(4320), px(1920), px(7815 + 2 * kEinmaskWider), px(kEinmaskFunctionHeight));
  frame3->installEventFilter(this);
  mouseFrames_[1] = frame3;
  positionInfo_ = new QLineEdit(frame3);
  positionInfo_->setObjectName(QStringLiteral("Position_info"));
  positionInfo_->setReadOnly(true);
  positionInfo_->setStyleSheet(
      QStringLiteral("background-color: rgb(255, 255, 0);"));
  positionInfo_->setToolTip(
      QStringLiteral("Keine Eingabe möglich: Standort der Baugruppe, z.B. "
                     "Kinderzimmer 1. OG"));
  positionInfo_->setGeometry(px(120), px(300), px(7575 + 2 * kEinmaskWider), px(285));
  auto *pictureFrame = new QWidget(frame3);
  pictureFrame->setObjectName(QStringLiteral("Picture1"));
  pictureFrame->setGeometry(px(120), px(720), px(7575 + 2 * kEinmaskWider), px(4215));
  picture_ = new QLabel(pictureFrame);
  picture_->setObjectName(QStringLiteral("Image1"));
  picture_->setMouseTracking(true);
  picture_->installEventFilter(this);
  picture_->hide();
  caption_ = new QLabel(pictureFrame);
  caption_->setObjectName(QStringLiteral("Label3"));
  caption_->setWordWrap(true);
  QFont small = caption_->font();
  small.setPointSizeF(small.pointSizeF() * 0.9);
  caption_->setFont(small);
  caption_->setGeometry(px(120), px(3600), px(7335 + 2 * kEinmaskWider), px(615));  // to the frame's bottom edge
  const QPoint switchAt[] = {
      {3120, 720}, {3120, 1440}, {3840, 720}, {3840, 1440}};
  for (int k = 0; k < 4; ++k) {
    auto *s = new QPushButton(QString::number(k + 1), pictureFrame);
    s->setObjectName(QStringLiteral("Switch_%1").arg(k));
    s->setToolTip(
        QStringLiteral("Dieser Taste Ausgänge und Funktionen zuweisen"));
    // The four function buttons move right with the picture by kEinmaskWider.
    s->setGeometry(px(Spread(switchAt[k].x())), px(switchAt[k].y()), px(615), px(615));
    connect(s, &QPushButton::clicked, this, [this, k] { keyFunction(k); });
    switch_[static_cast<std::size_t>(k)] = s;
    auto *t = new QLineEdit(frame3);
    t->setObjectName(QStringLiteral("Stxt_%1").arg(k));
    t->setMaxLength(kTextTyping);
    t->setToolTip(QStringLiteral("Text: Funktion der Taste, z. B. 'Licht TV'"));
    // Only sized here; drawPicture places and shows the key text boxes from the current layout.
    t->resize(px(2415 + kEinmaskWider), px(285));
    t->installEventFilter(this);
    stxt_[static_cast<std::size_t>(k)] = t;
    auto *c = new QComboBox(frame3);
    c->setObjectName(QStringLiteral("Combo_LED_%1").arg(k));
    c->setToolTip(QStringLiteral(
        "Den gewünschten Ausgang oder 'Immer aus / ein' anwählen"));
    c->resize(px(2415 + kEinmaskWider), px(315));
    // The chosen index is stored as the LED source of the current row's key event; ledUpdating_
    // keeps index changes made while the lists are filled or shown from writing to the model.
    connect(c, &QComboBox::activated, this, [this, k](int index) {
      if (ledUpdating_)
        return;
      ctx_.model().inputs.eventLedSource[static_cast<std::size_t>(
          LegacyEvent(group_, row_, k))] = static_cast<std::int16_t>(index);
      // After a choice the keyboard goes back to the current row's description.
      etxt_[static_cast<std::size_t>(row_)]->setFocus();
    });
    leds_[static_cast<std::size_t>(k)] = c;
  }

  auto *frame5 = new QGroupBox(QStringLiteral("Eingänge"), this);
  frame5->setObjectName(QStringLiteral("Frame5"));
  frame5->setGeometry(px(4320), px(120), px(7815 + 2 * kEinmaskWider), px(1700));
  frame5->installEventFilter(this);
  mouseFrames_[2] = frame5;
  const char *types[][2] = {
      {"IR-Sender Feller klein", "Handsender Feller Beamit"},
      {"IR-Sender Feller gross", "Mehrfachsender Feller BeamIt"},
      {"ZAVin-0400h", "Eingangsbaugruppe für Bewegungsgeber und andere "
                      "Eingabegeräte mit 230 VAC"},
      {"Universell", "Universelle Darstellung einer Eingangsbaugruppe"},
      {"Diverse Taster", "Verschiedene Taster oder Beo4 auswählen"},
      {"Taster Feller Edizio Due", "Taster Feller Edizio Due"}};
  // Buttons 0..5 are hidden placeholders; 6..11 are the type buttons in two rows of three, at
  // column i % 3 and row (i % 6) / 3: button 9 is at x 120, y 700. Each passes its own index to
  // chooseType.
  for (int i = 0; i < 12; ++i) {
    auto *b = new QPushButton(i < 6 ? QStringLiteral("dummy")
                                    : QString::fromUtf8(types[i - 6][0]),
                              frame5);
    if (i >= 6)
      b->setToolTip(QString::fromUtf8(types[i - 6][1]));
    b->setObjectName(QStringLiteral("Auswahl_%1").arg(i));
    b->installEventFilter(this);
    b->setGeometry(px(120 + ((i - 6 + 6) % 3) * 2500),
                   px(300 + ((i % 6) / 3) * 400), px(2400), px(360));
    if (i < 6)
      b->hide();
    connect(b, &QPushButton::clicked, this, [this, i] { chooseType(i); });
    auswahl_[static_cast<std::size_t>(i)] = b;
  }
  command1_ = new QPushButton(QStringLiteral("IR-Sender löschen"), frame5);
  command1_->setObjectName(QStringLiteral("Command1"));
  command1_->setToolTip(
      QStringLiteral("Mehrfachsender und alle Texte und Funktionen löschen"));
  command1_->setGeometry(px(120), px(1150), px(2400), px(360));
  command1_->hide();
  connect(command1_, &QPushButton::clicked, this, &Einmask::deleteMultiSender);

  help_ = new QGroupBox(QStringLiteral("Konvertier-Hilfe"), this);
  help_->setObjectName(QStringLiteral("Frame6"));
  // It covers the whole of "Funktionen bestimmen", its "Schliessen" at the foot.
  help_->setGeometry(frame3->geometry());
  auto *helpText = new QLabel(
      QStringLiteral("@za   für ZAVin-0800h\n@pr    für Philips Pronto\n@me   "
                     "für Mehrfachsender Feller\n@di     für "
                     "Display-Thermostat\n@dr     für Dreh-Thermostat\n@wa   "
                     "für Wandsender Feller\n\nDiese Codes "
                     "müssen unter \"Bezeichnung\" ganz links eingegeben "
                     "werden und zwar nur bei der\nBasisadresse "
                     "(erste Adresse). Nur so kann anschliessend der Konverter "
                     "die richtigen Bilder zuordnen."),
      help_);
  helpText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  helpText->setGeometry(px(240), px(480), px(7500), px(2880));
  auto *hideHelp = new QPushButton(QStringLiteral("Schliessen"), help_);
  hideHelp->setObjectName(QStringLiteral("Command3"));
  // Placed near the foot of the help frame, which has the height of "Funktionen bestimmen".
  hideHelp->setGeometry(px(6000 + 2 * kEinmaskWider), px(kEinmaskFunctionHeight - 600), px(1600), px(360));
  connect(hideHelp, &QPushButton::clicked, help_, &QWidget::hide);
  help_->hide();
  auto *showHelp = new QPushButton(QStringLiteral("Konvertier-Hilfe"), this);
  showHelp->setObjectName(QStringLiteral("Command2"));
  showHelp->setGeometry(px(4320), px(7860), px(2000), px(420));
  connect(showHelp, &QPushButton::clicked, this, [this] {
    help_->show();
    help_->raise();
  });
  // The mouse position over the picture, in twips, and the picture shown.
  const char *readOuts[] = {"Text1", "Text2", "Text3"};
  for (int i = 0; i < 3; ++i) {
    auto *t = new QLineEdit(this);
    t->setObjectName(QLatin1String(readOuts[i]));
    t->setReadOnly(true);
    t->setGeometry(px(6480 + i * 1080), px(7920), px(960), px(285));
    readOut_[static_cast<std::size_t>(i)] = t;
  }
  // Only the first read-out is watched: taking the keyboard makes it show the first LED list's
  // index.
  readOut_[0]->installEventFilter(this);
  // Spans the whole picture frame and stays above the picture so the lines are drawn over it.
  lineOverlay_ = new LineOverlay(pictureFrame, lines_);
  lineOverlay_->setGeometry(0, 0, pictureFrame->width(), pictureFrame->height());
  lineOverlay_->raise();

  auto *close = new QPushButton(QStringLiteral("&Schliessen"), this);
  close->setObjectName(QStringLiteral("close"));
  close->setGeometry(px(10200 + 2 * kEinmaskWider), px(7860), px(1900), px(420));
  connect(close, &QPushButton::clicked, this, &Einmask::closeMask);

  // Opening: the multi-sender, the descriptions of group 0, the marks of all
  // groups, the LED lists.
  for (QLineEdit *t : stxt_)
    t->hide();
  // ms_ gets the base address modulo 16 and the base address itself.
  if (const auto base = FindMultiSender(m))
    ms_ = {*base % 16, *base};
  // markLinked styles the radio button of group_ only, so one pass per group marks every group's
  // button.
  for (int g = 0; g < 16; ++g) {
    group_ = g;
    markLinked();
  }
  group_ = 0;
  // Signals are blocked so that the textChanged handler neither writes the texts back nor puts
  // them into the yellow position box while they are loaded.
  for (int r = 0; r < 16; ++r) {
    const QSignalBlocker block(etxt_[static_cast<std::size_t>(r)]);
    ShowLimitedText(etxt_[static_cast<std::size_t>(r)],
                    qs(m.inputs.legacyInputText[static_cast<std::size_t>(r)]),
                    kTextTyping);
  }
  // The LED lists are filled before selectGroup, whose picture and rows need them.
  fillLedCombos();
  grp_[0]->setChecked(true);
  selectGroup(0);
  ctx_.services().ui.setBusy(false);
}

// The shown descriptions are first saved to the old group's addresses; setting group_ first would
// write them into the new group.
void Einmask::selectGroup(int g) {
  Model &m = ctx_.model();
  for (int r = 0; r < 16; ++r)
    m.inputs
        .legacyInputText[static_cast<std::size_t>(LegacyAddress(group_, r))] =
        fromQs(etxt_[static_cast<std::size_t>(r)]->text());
  group_ = g;
  // row_ is set to 0 before drawPicture, which applies the type to group_ and row_.
  row_ = 0;
  for (int r = 0; r < 16; ++r) {
    // The small labels show each row's address as "I" and its number.
    e0_[static_cast<std::size_t>(r)]->setText(
        QStringLiteral("I%1").arg(LegacyAddress(g, r)));
    ShowLimitedText(etxt_[static_cast<std::size_t>(r)],
                    qs(m.inputs.legacyInputText[static_cast<std::size_t>(
                        LegacyAddress(g, r))]),
                    kTextTyping);
  }
  drawPicture(
      m.inputs.inputButtonType[static_cast<std::size_t>(LegacyAddress(g, 0))]);
  positionInfo_->clear();
  for (QLineEdit *s : stxt_)
    ShowLimitedText(s, QString(), kTextTyping);
  for (int r = 0; r < 16; ++r)
    thermo_[static_cast<std::size_t>(r)]->setChecked(
        m.inputs
            .inputThermoFlag[static_cast<std::size_t>(LegacyAddress(g, r))] ==
        1);
  // The next mouse move over the frames or group buttons puts the keyboard into row 0 again.
  firstRowFocused_ = false;
}

// The row is highlighted in yellow; rows whose type is a multi-sender one get a wider description
// box and have their thermostat flag cleared, in the model as well as in the check box.
void Einmask::focusRow(int r) {
  Model &m = ctx_.model();
  lastFocused_ = row_ = r;
  positionInfo_->setText(etxt_[static_cast<std::size_t>(r)]->text());
  for (int i = 0; i < 16; ++i) {
    QLineEdit *t = etxt_[static_cast<std::size_t>(i)];
    t->setStyleSheet(i == r
                         ? QStringLiteral("background-color: rgb(255, 255, 0);")
                         : QString());
    const auto a = static_cast<std::size_t>(LegacyAddress(group_, i));
    const bool sender = m.inputs.inputButtonType[a] >= kMultiSenderFirstType;
    t->resize(px(sender ? 2535 : 2175), t->height());
    if (sender) {
      m.inputs.inputThermoFlag[a] = 0;
      thermo_[static_cast<std::size_t>(i)]->setChecked(false);
    }
  }
  markLinked();
  // The four key texts of this row's events are shown, then the picture of its type and its LED
  // choices.
  for (int k = 0; k < 4; ++k)
    ShowLimitedText(stxt_[static_cast<std::size_t>(k)],
                    qs(m.inputs.legacyKeyText[static_cast<std::size_t>(
                        LegacyEvent(group_, r, k))]),
                    kTextTyping);
  drawPicture(
      m.inputs
          .inputButtonType[static_cast<std::size_t>(LegacyAddress(group_, r))]);
  showLeds();
}

// Index -1 shows no choice, for a negative code or one above kLedAlwaysOn; the flag keeps the
// activated handler from storing anything meanwhile.
void Einmask::showLeds() {
  ledUpdating_ = true;
  for (int k = 0; k < 4; ++k) {
    const int code =
        ctx_.model().inputs.eventLedSource[static_cast<std::size_t>(
            LegacyEvent(group_, row_, k))];
    // Codes of the newer model (audio, decentral outputs) have no entry:
    // nothing is selected.
    leds_[static_cast<std::size_t>(k)]->setCurrentIndex(
        code >= 0 && code <= kLedAlwaysOn ? code : -1);
  }
  ledUpdating_ = false;
}

// MarkLinkedInputs decides what is marked: row labels get bold and red, descriptions and key text
// boxes bold, the position box bold where any key is marked, and the group's radio button bold and
// red.
void Einmask::markLinked() {
  const LinkedMarks marks = MarkLinkedInputs(ctx_.model(), group_, row_);
  auto bold = [](QWidget *w, bool on) {
    QFont f = w->font();
    f.setBold(on);
    w->setFont(f);
  };
  const QString red = QStringLiteral("background-color: rgb(255, 192, 192);");
  for (int r = 0; r < 16; ++r) {
    const bool on = marks.rows[static_cast<std::size_t>(r)];
    bold(e0_[static_cast<std::size_t>(r)], on);
    e0_[static_cast<std::size_t>(r)]->setStyleSheet(on ? red : QString());
    bold(etxt_[static_cast<std::size_t>(r)], on);
  }
  bool anyKey = false;
  for (int k = 0; k < 4; ++k) {
    bold(stxt_[static_cast<std::size_t>(k)],
         marks.currentKeys[static_cast<std::size_t>(k)]);
    anyKey = anyKey || marks.currentKeys[static_cast<std::size_t>(k)];
  }
  bold(positionInfo_, anyKey);
  QRadioButton *g = grp_[static_cast<std::size_t>(group_)];
  bold(g, marks.group);
  g->setStyleSheet(marks.group ? red : QString());
}

// Everything the last picture showed is reset first, so an early return leaves an empty picture
// frame, no lines and the type buttons enabled.
void Einmask::drawPicture(int type) {
  const ButtonTypeOutcome out =
      ApplyButtonType(ctx_.model(), group_, row_, type, previousType_, ms_);
  picture_->hide();
  for (QPushButton *s : switch_)
    s->hide();
  lines_.clear();
  lineOverlay_->update();
  command1_->hide();
  for (int i = 6; i < 12; ++i)
    auswahl_[static_cast<std::size_t>(i)]->setEnabled(true);
  pictureIndex_ = -1;
  if (!out.message.empty())
    ctx_.services().ui.message(out.message, MsgButtons::Ok,
                               MsgIcon::Information, "Information");
  // On the multi-sender's picture the zone of the current address is marked.
  const int zone = type >= kMultiSenderFirstType ? type : 0;
  auto showPicture = [this, zone](int picture, TwipPlace at) {
    pictureIndex_ = picture;
    const QPixmap pm = ButtonPicture(picture, 1.0, zone);
    picture_->setPixmap(pm);
    picture_->setGeometry(px(Spread(at.x)), px(at.y), pm.width(), pm.height());
    picture_->setToolTip(
        picture == 6   ? QString()
        : picture == 8 ? QStringLiteral("Schraubklemme klicken, um die Schalt- "
                                        "und Dimmfunktionen definieren zu "
                                        "können")
                       : QStringLiteral("Taste klicken, um die Schalt- und "
                                        "Dimmfunktionen definieren zu können"));
    picture_->show();
  };
  // The multi-sender picture is always shown at the same place with the caption ApplyButtonType
  // made, and no layout is applied.
  if (out.multiSenderPicture) {
    showPicture(7, {3240, 240});
    caption_->setText(qs(out.multiSenderCaption));
    return;
  }
  const ButtonLayout *l = out.layout;
  if (!l)
    return;
  // A layout with a negative picture number shows no picture but still places its boxes.
  if (l->picture >= 0)
    showPicture(l->picture, l->picturePlace);
  for (std::size_t k = 0; k < 4; ++k) {
    stxt_[k]->setVisible(l->keyBoxes[k].shown());
    if (l->keyBoxes[k].shown())
      stxt_[k]->move(px(BoxLeft(l->keyBoxes[k].x)), px(l->keyBoxes[k].y));
    leds_[k]->setVisible(l->ledBoxes[k].shown());
    if (l->ledBoxes[k].shown())
      leds_[k]->move(px(BoxLeft(l->ledBoxes[k].x)), px(l->ledBoxes[k].y));
  }
  lines_ = ShownConnectorLines(*l);
  lineOverlay_->raise();
  if (l->functionButtons)
    for (QPushButton *s : switch_)
      s->show();
  // A multi-sender layout disables all twelve type buttons until the next drawPicture enables
  // buttons 6..11 again.
  if (l->multiSender) {
    command1_->show();
    for (QPushButton *b : auswahl_)
      b->setEnabled(false);
  }
  caption_->setText(qs(l->caption));
}

// The entries come from the model each time, so the lists are rebuilt after the action editor
// (keyFunction) to show the entries as they are then.
void Einmask::fillLedCombos() {
  ledUpdating_ = true;
  const auto entries = LegacyLedEntries(ctx_.model());
  for (QComboBox *c : leds_) {
    c->clear();
    for (const std::string &e : entries)
      c->addItem(qs(e));
    // The first entry added would show as chosen: no entry is, until a row's
    // LEDs are shown.
    c->setCurrentIndex(-1);
  }
  ledUpdating_ = false;
}

void Einmask::keyFunction(int key) {
  // Moving the keyboard to the last focused description first runs focusRow where the window is
  // not active or the focus moves, so row_ matches lastFocused_ before the event number is built.
  focusDescription(lastFocused_);
  ActionEditorHandOver &h = ctx_.handOver.actionEditor;
  // A key's functions are the key event's actions; the kind is set here so that an earlier opening by another
  // source cannot leave its kind behind.
  h.mode = "tasten";
  // The event number and the title ("description - key text") tell the action editor which key's
  // actions it edits.
  h.currentKeyEvent = static_cast<std::int16_t>(LegacyEvent(group_, row_, key));
  h.title = fromQs(etxt_[static_cast<std::size_t>(lastFocused_)]->text()) +
            " - " + fromQs(stxt_[static_cast<std::size_t>(key)]->text());
  ctx_.openWindow("Actmask_universal", this);
  // After openWindow returns the LED lists are rebuilt and the row's choices shown again.
  fillLedCombos();
  showLeds();
}

// Coordinates are twips of the picture; the read-outs show them and the picture's number.
void Einmask::pictureMouseMove(int x, int y) {
  pictureMouseX_ = x;
  pictureMouseY_ = y;
  readOut_[0]->setText(QString::number(x));
  readOut_[1]->setText(QString::number(y));
  readOut_[2]->setText(QString::number(pictureIndex_));
}

// Uses the position of the last mouse move; a hit either moves to a row's description or opens the
// functions of each key hit, one after another.
void Einmask::pictureClicked() {
  const PictureHit hit = HitTestPicture(ctx_.model(), group_, row_,
                                        pictureIndex_, pictureMouseX_,
                                        pictureMouseY_);
  if (hit.focusRow) {
    focusDescription(*hit.focusRow);
    return;
  }
  for (int k : hit.keys)
    keyFunction(k);
}

// previousType_ is the row's type before the change, which drawPicture hands to ApplyButtonType.
// For most buttons the type is the button's index: button 8 gives type 8.
void Einmask::chooseType(int button) {
  Model &m = ctx_.model();
  previousType_ = m.inputs.inputButtonType[static_cast<std::size_t>(
      LegacyAddress(group_, row_))];
  int type = button;
  // Button 7 goes on only after OK in the warning about clearing the picture of this and the
  // following five rows.
  if (button == 7) {
    if (ctx_.services().ui.message(
            ansi("Dieser Vorgang löscht auf dieser und den folgenden 5 Zeilen "
                 "die "
                 "Bildinformation.\r\nDie konfigurierten Funktionen bleiben "
                 "aber erhalten.\r\n\r\n\r\n"),
            MsgButtons::OkCancel, MsgIcon::Question,
            "Mehrfachsender") != MsgResult::Ok)
      return;
  } else if (button == 10 || button == 11) {
    // The picker starts from the current type and leaves its choice in pickedButtonType, which is
    // read back after it returns.
    m.inputs.pickedButtonType = static_cast<std::int16_t>(previousType_);
    ctx_.openWindow(button == 10 ? "Auswahl_Taster" : "Auswahl_Taster_2", this);
    type = m.inputs.pickedButtonType;
  }
  drawPicture(type);
}

// Only a Yes goes on; the description is cleared, the key functions of the row's address are
// deleted and the row is shown again.
void Einmask::deleteInput(int row) {
  const std::string text =
      ansi("Alle Schalt-, Dimm- und Timerfunktionen dieses Ereignisses werden "
           "unwiderruflich gelöscht. Die Abläufe in "
           "den Timern selbst bleiben aber erhalten. Die LEDs werden auf "
           "'dauernd aus' gesetzt.\r\n\r\nAusführen?\r\n");
  if (ctx_.services().ui.message(text, MsgButtons::YesNoCancel,
                                 MsgIcon::Critical, ansi("Warnung vor dem Löschen"),
                                 1) != MsgResult::Yes)
    return;
  ShowLimitedText(etxt_[static_cast<std::size_t>(row)], QString(), kTextTyping);
  DeleteKeyFunctions(ctx_.model(), LegacyAddress(group_, row));
  focusDescription(row);
}

void Einmask::deleteMultiSender() {
  if (ctx_.services().ui.message(ansi("Mehrfachsender löschen? Alle Texte und "
                                      "Funktionen bleiben erhalten."),
                                 MsgButtons::YesNoCancel, MsgIcon::Critical,
                                 ansi("Warnung vor dem Löschen"),
                                 1) != MsgResult::Yes)
    return;
  // The confirmation is asked first; with no multi-sender known nothing happens.
  if (!ms_.exists())
    return;
  // After deletion ms_ is emptied and the current row is shown again.
  DeleteMultiSender(ctx_.model(), ms_.baseAddress);
  ms_ = {};
  focusDescription(row_);
}

// Only the shown group is written here; other groups were saved by selectGroup when left.
void Einmask::closeMask() {
  Model &m = ctx_.model();
  for (int r = 0; r < 16; ++r) {
    const auto a = static_cast<std::size_t>(LegacyAddress(group_, r));
    m.inputs.legacyInputText[a] =
        fromQs(etxt_[static_cast<std::size_t>(r)]->text());
    m.inputs.inputThermoFlag[a] =
        thermo_[static_cast<std::size_t>(r)]->isChecked() ? 1 : 0;
  }
  accept();
}

void Einmask::focusDescription(int r) {
  QLineEdit *t = etxt_[static_cast<std::size_t>(r)];
  t->setFocus();
  // Without the keyboard focus (the window is not active) the row focus runs
  // all the same.
  if (!t->hasFocus())
    focusRow(r);
}

// Handles the watched controls; only the Enter key presses it moves on are consumed, every other
// event goes on to QDialog::eventFilter.
bool Einmask::eventFilter(QObject *watched, QEvent *e) {
  const auto isEnter = [e] {
    if (e->type() != QEvent::KeyPress)
      return false;
    const int key = static_cast<QKeyEvent *>(e)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
  };
  for (int r = 0; r < 16; ++r) {
    QLineEdit *t = etxt_[static_cast<std::size_t>(r)];
    if (watched == t) {
      // Getting the keyboard makes a description's row the current one; losing it leaves its text
      // in the yellow position box.
      if (e->type() == QEvent::FocusIn)
        focusRow(r);
      if (e->type() == QEvent::FocusOut)
        positionInfo_->setText(t->text());
      // Enter goes on to the first key box shown; without one it stays here.
      if (isEnter())
        for (QLineEdit *s : stxt_)
          if (!s->isHidden()) {
            s->setFocus();
            return true;
          }
    }
    // A click on a row's address label moves to that row's description.
    if (watched == e0_[static_cast<std::size_t>(r)] &&
        e->type() == QEvent::MouseButtonPress)
      focusDescription(r);
  }
  for (int k = 0; k < 4; ++k) {
    QLineEdit *s = stxt_[static_cast<std::size_t>(k)];
    if (watched != s)
      continue;
    // Key texts reach the model only here, when their box loses the keyboard, at the current row's
    // event for that key.
    if (e->type() == QEvent::FocusOut)
      ctx_.model().inputs.legacyKeyText[static_cast<std::size_t>(
          LegacyEvent(group_, row_, k))] = fromQs(s->text());
    if (isEnter()) {
      // Only the next box is tried; past it the input's description.
      QLineEdit *next =
          k < 3 ? stxt_[static_cast<std::size_t>(k + 1)] : nullptr;
      if (next && !next->isHidden())
        next->setFocus();
      else
        focusDescription(row_);
      return true;
    }
  }
  if (watched == picture_ && e->type() == QEvent::MouseMove) {
    // Pixels times 15 give twips of the picture: 10.4 pixels become 156.
    const QPointF at = static_cast<QMouseEvent *>(e)->position() * 15;
    pictureMouseMove(static_cast<int>(std::lround(at.x())),
                     static_cast<int>(std::lround(at.y())));
  }
  // A release over the picture counts as a click at the last mouse position.
  if (watched == picture_ && e->type() == QEvent::MouseButtonRelease)
    pictureClicked();
  if (watched == readOut_[0] && e->type() == QEvent::FocusIn) {
    // The flag is set around the read-out's update as around every other LED display change.
    ledUpdating_ = true;
    readOut_[0]->setText(QString::number(leds_[0]->currentIndex()));
    ledUpdating_ = false;
  }
  // The release of a type button, after its click: back to the description.
  for (QPushButton *b : auswahl_)
    if (watched == b && e->type() == QEvent::MouseButtonRelease)
      QMetaObject::invokeMethod(
          this, [this] { focusDescription(lastFocused_); },
          Qt::QueuedConnection);
  // The first mouse movement over the frames or the group buttons after
  // opening or a group change puts the focus into row 0.
  if ((e->type() == QEvent::Enter || e->type() == QEvent::MouseMove) &&
      !firstRowFocused_) {
    // Watched objects count as over the mask if they are one of the three frames or a group
    // button.
    bool over = std::find(mouseFrames_.begin(), mouseFrames_.end(), watched) !=
                mouseFrames_.end();
    for (QRadioButton *g : grp_)
      over = over || watched == g;
    if (over) {
      firstRowFocused_ = true;
      focusDescription(0);
    }
  }
  // Enter presses not taken above, and every other event, continue as usual.
  return QDialog::eventFilter(watched, e);
}

} // namespace zav::ui
