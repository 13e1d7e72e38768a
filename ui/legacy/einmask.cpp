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

#include "app_context.h"
#include "legacy/key_functions.h"
#include "legacy/legacy_inputs.h"
#include "model/model.h"
#include "text.h"

namespace zav::ui {

namespace {

int px(int twips) { return twips / 15; }

// A neutral drawing of a push-button type: a frame with its keys as the layout
// names them.
QPixmap schematic(const ButtonLayout *layout, int picture) {
  QPixmap pm(150, 150);
  pm.fill(Qt::white);
  QPainter p(&pm);
  p.setPen(QPen(Qt::darkGray, 2));
  p.drawRoundedRect(QRectF(8, 8, 134, 134), 8, 8);
  int keys = 0;
  if (layout)
    for (const TwipPlace &k : layout->keyBoxes)
      keys += k.shown() ? 1 : 0;
  if (picture == 7)
    keys = 6;
  const int cols = keys > 1 ? 2 : 1,
            rows = (keys + cols - 1) / std::max(cols, 1);
  for (int i = 0; i < keys; ++i) {
    const int c = i % cols, r = i / cols;
    p.drawRect(QRectF(28 + c * 100.0 / cols, 28 + r * 100.0 / std::max(rows, 1),
                      90.0 / cols, 90.0 / std::max(rows, 1)));
  }
  p.drawText(QRectF(0, 130, 150, 20), Qt::AlignCenter,
             QString::number(picture));
  return pm;
}

} // namespace

Einmask::Einmask(AppContext &ctx, QWidget *parent)
    : QDialog(parent), ctx_(ctx) {
  Model &m = ctx_.model();
  setObjectName(QStringLiteral("Einmask"));
  setModal(true);
  setFixedSize(px(12400), px(8400));
  m.project.modified = 1;
  setWindowTitle(QStringLiteral("Eingänge - ") + qs(m.project.path));

  auto *frame1 =
      new QGroupBox(QStringLiteral("ZAVin-Baugruppe auswählen"), this);
  frame1->setObjectName(QStringLiteral("Frame1"));
  frame1->setGeometry(px(120), px(120), px(4080), px(8100));
  frame1->installEventFilter(this);
  for (int g = 0; g < 16; ++g) {
    auto *b = new QRadioButton(
        QStringLiteral("%1...%2").arg(16 * g).arg(16 * g + 15), frame1);
    b->setObjectName(QStringLiteral("Grp_%1").arg(g));
    b->setGeometry(px(120 + (g % 4) * 980), px(300 + (g / 4) * 300), px(960),
                   px(280));
    b->installEventFilter(this);
    connect(b, &QRadioButton::clicked, this, [this, g] { selectGroup(g); });
    grp_[static_cast<std::size_t>(g)] = b;
  }
  const char *headings[] = {"Nr.", "Bezeichnung", "Thermo", "Löschen"};
  const int headX[] = {120, 720, 2950, 3400};
  for (int i = 0; i < 4; ++i) {
    auto *h = new QLineEdit(QString::fromUtf8(headings[i]), frame1);
    h->setObjectName(QStringLiteral("Text5_%1").arg(i));
    h->setReadOnly(true);
    h->setGeometry(px(headX[i]), px(1560), px(i == 1 ? 2175 : 560), px(285));
  }
  for (int r = 0; r < 16; ++r) {
    const int y = 1860 + r * 380;
    auto *l = new QLabel(frame1);
    l->setObjectName(QStringLiteral("E0_%1").arg(r));
    l->setToolTip(QStringLiteral("Keine Funktion"));
    l->setGeometry(px(120), px(y), px(560), px(285));
    l->installEventFilter(this);
    e0_[static_cast<std::size_t>(r)] = l;
    auto *t = new QLineEdit(frame1);
    t->setObjectName(QStringLiteral("Etxt_%1").arg(r));
    t->setMaxLength(50);
    t->setToolTip(
        QStringLiteral("Text: Position der Baugruppe, z. B. 'Küche hinten'"));
    t->setGeometry(px(720), px(y), px(2175), px(285));
    t->installEventFilter(this);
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
    c->setGeometry(px(3000), px(y), px(300), px(285));
    connect(c, &QCheckBox::toggled, this, [this, r](bool on) {
      ctx_.model().inputs.inputThermoFlag[static_cast<std::size_t>(
          LegacyAddress(group_, r))] = on ? 1 : 0;
    });
    thermo_[static_cast<std::size_t>(r)] = c;
    auto *d = new QPushButton(QStringLiteral("X"), frame1);
    d->setObjectName(QStringLiteral("Delete_%1").arg(r));
    d->setGeometry(px(3400), px(y), px(400), px(285));
    connect(d, &QPushButton::clicked, this, [this, r] { deleteInput(r); });
  }

  auto *frame3 = new QGroupBox(QStringLiteral("Funktionen bestimmen"), this);
  frame3->setObjectName(QStringLiteral("Frame3"));
  frame3->setGeometry(px(4320), px(1920), px(7815), px(5775));
  frame3->installEventFilter(this);
  positionInfo_ = new QLineEdit(frame3);
  positionInfo_->setObjectName(QStringLiteral("Position_info"));
  positionInfo_->setReadOnly(true);
  positionInfo_->setStyleSheet(
      QStringLiteral("background-color: rgb(255, 255, 0);"));
  positionInfo_->setToolTip(
      QStringLiteral("Keine Eingabe möglich: Standort der Baugruppe, z.B. "
                     "Kinderzimmer 1. OG"));
  positionInfo_->setGeometry(px(120), px(300), px(7575), px(285));
  auto *pictureFrame = new QWidget(frame3);
  pictureFrame->setObjectName(QStringLiteral("Picture1"));
  pictureFrame->setGeometry(px(120), px(720), px(7575), px(4215));
  picture_ = new QLabel(pictureFrame);
  picture_->setObjectName(QStringLiteral("Image1"));
  picture_->setToolTip(QStringLiteral(
      "Taste klicken, um die Schalt- und Dimmfunktionen definieren zu können"));
  picture_->installEventFilter(this);
  caption_ = new QLabel(pictureFrame);
  caption_->setObjectName(QStringLiteral("Label3"));
  caption_->setWordWrap(true);
  caption_->setGeometry(px(120), px(3600), px(7335), px(735));
  const QPoint switchAt[] = {
      {3120, 720}, {3120, 1440}, {3840, 720}, {3840, 1440}};
  for (int k = 0; k < 4; ++k) {
    auto *s = new QPushButton(QString::number(k + 1), pictureFrame);
    s->setObjectName(QStringLiteral("Switch_%1").arg(k));
    s->setToolTip(
        QStringLiteral("Dieser Taste Ausgänge und Funktionen zuweisen"));
    s->setGeometry(px(switchAt[k].x()), px(switchAt[k].y()), px(615), px(615));
    connect(s, &QPushButton::clicked, this, [this, k] { keyFunction(k); });
    switch_[static_cast<std::size_t>(k)] = s;
    auto *t = new QLineEdit(frame3);
    t->setObjectName(QStringLiteral("Stxt_%1").arg(k));
    t->setMaxLength(50);
    t->setToolTip(QStringLiteral("Text: Funktion der Taste, z. B. 'Licht TV'"));
    t->resize(px(2415), px(285));
    t->installEventFilter(this);
    stxt_[static_cast<std::size_t>(k)] = t;
    auto *c = new QComboBox(frame3);
    c->setObjectName(QStringLiteral("Combo_LED_%1").arg(k));
    c->setToolTip(QStringLiteral(
        "Den gewünschten Ausgang oder 'Immer aus / ein' anwählen"));
    c->resize(px(2415), px(315));
    connect(c, &QComboBox::activated, this, [this, k](int index) {
      if (ledUpdating_)
        return;
      ctx_.model().inputs.eventLedSource[static_cast<std::size_t>(
          LegacyEvent(group_, row_, k))] = static_cast<std::int16_t>(index);
      etxt_[static_cast<std::size_t>(row_)]->setFocus();
    });
    leds_[static_cast<std::size_t>(k)] = c;
  }

  auto *frame5 = new QGroupBox(QStringLiteral("Eingänge"), this);
  frame5->setObjectName(QStringLiteral("Frame5"));
  frame5->setGeometry(px(4320), px(120), px(7815), px(1700));
  frame5->installEventFilter(this);
  const char *types[] = {"IR-Sender Feller klein",
                         "IR-Sender Feller gross",
                         "ZAVin-0400h",
                         "Universell",
                         "Diverse Taster",
                         "Taster Feller Edizio Due"};
  for (int i = 0; i < 12; ++i) {
    auto *b = new QPushButton(i < 6 ? QStringLiteral("dummy")
                                    : QString::fromUtf8(types[i - 6]),
                              frame5);
    b->setObjectName(QStringLiteral("Auswahl_%1").arg(i));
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
  help_->setGeometry(px(4320), px(1920), px(7815), px(4000));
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
  helpText->setGeometry(px(120), px(300), px(7500), px(3000));
  auto *hideHelp = new QPushButton(QStringLiteral("Schliessen"), help_);
  hideHelp->setObjectName(QStringLiteral("Command3"));
  hideHelp->setGeometry(px(6000), px(3500), px(1600), px(360));
  connect(hideHelp, &QPushButton::clicked, help_, &QWidget::hide);
  help_->hide();
  auto *showHelp = new QPushButton(QStringLiteral("Konvertier-Hilfe"), this);
  showHelp->setObjectName(QStringLiteral("Command2"));
  showHelp->setGeometry(px(4320), px(7800), px(2000), px(420));
  connect(showHelp, &QPushButton::clicked, this, [this] {
    help_->show();
    help_->raise();
  });
  auto *close = new QPushButton(QStringLiteral("&Schliessen"), this);
  close->setObjectName(QStringLiteral("close"));
  close->setGeometry(px(10200), px(7800), px(1900), px(420));
  connect(close, &QPushButton::clicked, this, &Einmask::closeMask);

  // Opening: the multi-sender, the descriptions of group 0, the marks of all
  // groups, the LED lists.
  if (const auto base = FindMultiSender(m))
    ms_ = {*base % 16, *base};
  for (int g = 0; g < 16; ++g) {
    group_ = g;
    markLinked();
  }
  group_ = 0;
  for (int r = 0; r < 16; ++r) {
    const QSignalBlocker block(etxt_[static_cast<std::size_t>(r)]);
    etxt_[static_cast<std::size_t>(r)]->setText(
        qs(m.inputs.legacyInputText[static_cast<std::size_t>(r)]));
  }
  fillLedCombos();
  grp_[0]->setChecked(true);
  selectGroup(0);
}

void Einmask::selectGroup(int g) {
  Model &m = ctx_.model();
  for (int r = 0; r < 16; ++r)
    m.inputs
        .legacyInputText[static_cast<std::size_t>(LegacyAddress(group_, r))] =
        fromQs(etxt_[static_cast<std::size_t>(r)]->text());
  group_ = g;
  row_ = 0;
  for (int r = 0; r < 16; ++r) {
    e0_[static_cast<std::size_t>(r)]->setText(
        QStringLiteral("I%1").arg(LegacyAddress(g, r)));
    etxt_[static_cast<std::size_t>(r)]->setText(qs(
        m.inputs
            .legacyInputText[static_cast<std::size_t>(LegacyAddress(g, r))]));
  }
  drawPicture(
      m.inputs.inputButtonType[static_cast<std::size_t>(LegacyAddress(g, 0))]);
  positionInfo_->clear();
  for (QLineEdit *s : stxt_)
    s->clear();
  for (int r = 0; r < 16; ++r)
    thermo_[static_cast<std::size_t>(r)]->setChecked(
        m.inputs
            .inputThermoFlag[static_cast<std::size_t>(LegacyAddress(g, r))] ==
        1);
  firstRowFocused_ = false;
}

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
  for (int k = 0; k < 4; ++k)
    stxt_[static_cast<std::size_t>(k)]->setText(
        qs(m.inputs.legacyKeyText[static_cast<std::size_t>(
            LegacyEvent(group_, r, k))]));
  drawPicture(
      m.inputs
          .inputButtonType[static_cast<std::size_t>(LegacyAddress(group_, r))]);
  showLeds();
}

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

void Einmask::drawPicture(int type) {
  const ButtonTypeOutcome out =
      ApplyButtonType(ctx_.model(), group_, row_, type, previousType_, ms_);
  picture_->hide();
  for (QPushButton *s : switch_)
    s->hide();
  command1_->hide();
  for (int i = 6; i < 12; ++i)
    auswahl_[static_cast<std::size_t>(i)]->setEnabled(true);
  pictureIndex_ = -1;
  if (!out.message.empty())
    ctx_.services().ui.message(out.message, MsgButtons::Ok,
                               MsgIcon::Information, "Information");
  if (out.multiSenderPicture) {
    pictureIndex_ = 7;
    picture_->setPixmap(schematic(nullptr, 7));
    picture_->setGeometry(px(3240), px(240), 150, 150);
    picture_->show();
    caption_->setText(qs(out.multiSenderCaption));
    return;
  }
  const ButtonLayout *l = out.layout;
  if (!l)
    return;
  if (l->picture >= 0) {
    pictureIndex_ = l->picture;
    picture_->setPixmap(schematic(l, l->picture));
    picture_->setGeometry(px(l->picturePlace.x), px(l->picturePlace.y), 150,
                          150);
    picture_->show();
  }
  for (std::size_t k = 0; k < 4; ++k) {
    stxt_[k]->setVisible(l->keyBoxes[k].shown());
    if (l->keyBoxes[k].shown())
      stxt_[k]->move(px(l->keyBoxes[k].x), px(l->keyBoxes[k].y));
    leds_[k]->setVisible(l->ledBoxes[k].shown());
    if (l->ledBoxes[k].shown())
      leds_[k]->move(px(l->ledBoxes[k].x), px(l->ledBoxes[k].y));
  }
  if (l->functionButtons)
    for (QPushButton *s : switch_)
      s->show();
  if (l->multiSender) {
    command1_->show();
    for (QPushButton *b : auswahl_)
      b->setEnabled(false);
  }
  caption_->setText(qs(l->caption));
}

void Einmask::fillLedCombos() {
  ledUpdating_ = true;
  const auto entries = LegacyLedEntries(ctx_.model());
  for (QComboBox *c : leds_) {
    c->clear();
    for (const std::string &e : entries)
      c->addItem(qs(e));
  }
  ledUpdating_ = false;
}

void Einmask::keyFunction(int key) {
  focusRow(lastFocused_);
  ActionEditorHandOver &h = ctx_.handOver.actionEditor;
  // A key's functions are the key event's actions; the kind is set here so that an earlier opening by another
  // source cannot leave its kind behind.
  h.mode = "tasten";
  h.currentKeyEvent = static_cast<std::int16_t>(LegacyEvent(group_, row_, key));
  h.title = fromQs(etxt_[static_cast<std::size_t>(lastFocused_)]->text()) +
            " - " + fromQs(stxt_[static_cast<std::size_t>(key)]->text());
  ctx_.openWindow("Actmask_universal", this);
  fillLedCombos();
  showLeds();
}

void Einmask::pictureClicked(int x, int y) {
  const PictureHit hit =
      HitTestPicture(ctx_.model(), group_, row_, pictureIndex_, x, y);
  if (hit.focusRow) {
    focusRow(*hit.focusRow);
    return;
  }
  for (int k : hit.keys)
    keyFunction(k);
}

void Einmask::chooseType(int button) {
  Model &m = ctx_.model();
  previousType_ = m.inputs.inputButtonType[static_cast<std::size_t>(
      LegacyAddress(group_, row_))];
  int type = button;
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
    m.inputs.pickedButtonType = static_cast<std::int16_t>(previousType_);
    ctx_.openWindow(button == 10 ? "Auswahl_Taster" : "Auswahl_Taster_2", this);
    type = m.inputs.pickedButtonType;
  }
  drawPicture(type);
  etxt_[static_cast<std::size_t>(lastFocused_)]->setFocus();
}

void Einmask::deleteInput(int row) {
  const std::string text =
      ansi("Alle Schalt-, Dimm- und Timerfunktionen dieses Ereignisses werden "
           "unwiderruflich gelöscht. Die Abläufe in "
           "den Timern selbst bleiben aber erhalten. Die LEDs werden auf "
           "'dauernd aus' gesetzt.\r\n\r\nAusführen?\r\n");
  if (ctx_.services().ui.message(text, MsgButtons::YesNoCancel,
                                 MsgIcon::Critical, "Warnung vor dem Löschen",
                                 1) != MsgResult::Yes)
    return;
  etxt_[static_cast<std::size_t>(row)]->clear();
  DeleteKeyFunctions(ctx_.model(), LegacyAddress(group_, row));
  focusRow(row);
}

void Einmask::deleteMultiSender() {
  if (ctx_.services().ui.message(ansi("Mehrfachsender löschen? Alle Texte und "
                                      "Funktionen bleiben erhalten."),
                                 MsgButtons::YesNoCancel, MsgIcon::Critical,
                                 "Warnung vor dem Löschen",
                                 1) != MsgResult::Yes)
    return;
  if (!ms_.exists())
    return;
  DeleteMultiSender(ctx_.model(), ms_.baseAddress);
  ms_ = {};
  focusRow(row_);
}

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

bool Einmask::eventFilter(QObject *watched, QEvent *e) {
  for (int r = 0; r < 16; ++r) {
    if (watched == etxt_[static_cast<std::size_t>(r)]) {
      if (e->type() == QEvent::FocusIn)
        focusRow(r);
      if (e->type() == QEvent::KeyPress) {
        const auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
          for (QLineEdit *s : stxt_)
            if (s->isVisible()) {
              s->setFocus();
              return true;
            }
      }
    }
    if (watched == e0_[static_cast<std::size_t>(r)] &&
        e->type() == QEvent::MouseButtonPress)
      etxt_[static_cast<std::size_t>(r)]->setFocus();
  }
  for (int k = 0; k < 4; ++k) {
    QLineEdit *s = stxt_[static_cast<std::size_t>(k)];
    if (watched != s)
      continue;
    if (e->type() == QEvent::FocusOut)
      ctx_.model().inputs.legacyKeyText[static_cast<std::size_t>(
          LegacyEvent(group_, row_, k))] = fromQs(s->text());
    if (e->type() == QEvent::KeyPress) {
      const auto *ke = static_cast<QKeyEvent *>(e);
      if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
        QLineEdit *next =
            k < 3 ? stxt_[static_cast<std::size_t>(k + 1)] : nullptr;
        (next && next->isVisible() ? static_cast<QWidget *>(next)
                                   : etxt_[static_cast<std::size_t>(row_)])
            ->setFocus();
        return true;
      }
    }
  }
  if (watched == picture_ && e->type() == QEvent::MouseButtonRelease) {
    const auto *me = static_cast<QMouseEvent *>(e);
    pictureClicked(static_cast<int>(me->position().x() * 15),
                   static_cast<int>(me->position().y() * 15));
  }
  if (e->type() == QEvent::Enter || e->type() == QEvent::MouseMove) {
    const bool frame =
        watched == help_ ||
        watched->objectName().startsWith(QStringLiteral("Frame")) ||
        watched->objectName().startsWith(QStringLiteral("Grp_"));
    if (frame && !firstRowFocused_) {
      firstRowFocused_ = true;
      etxt_[0]->setFocus();
    }
  }
  return QDialog::eventFilter(watched, e);
}

} // namespace zav::ui
