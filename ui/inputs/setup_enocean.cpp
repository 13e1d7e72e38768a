/*
 * Edits the radio-receiver setup, one row per shown receiver with its number, an "active" box and
 * a location line. The constructor loads a RadioReceiverSetup session from the model, fills the
 * rows from it, and then keeps the session in step with every edit, marking it changed. OK hands
 * the session to StoreRadioReceiverSetup: when that returns true, a hint frame covers the rows and
 * its "Weiter ..." button closes the dialog; otherwise the dialog closes at once. Cancel and the
 * frame's close both go through CancelRadioReceiverSetup, which decides whether the dialog may
 * close.
 */
#include "inputs/setup_enocean.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app_context.h"
#include "live/live_frame.h"
#include "model/model.h"
#include "shell/shell_pictures.h"
#include "text.h"

namespace zav::ui {

namespace {

constexpr int kSetupEnoceanWidth = 6600, kSetupEnoceanHeight = 5700;
// Row n starts at kSetupEnoceanRowTop + n * kSetupEnoceanRowStep.
constexpr int kSetupEnoceanRowTop = 720, kSetupEnoceanRowStep = 420;

}  // namespace

Setup_Enocean::Setup_Enocean(AppContext& ctx, QWidget* parent) : Window(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("Setup_Enocean"));
  setWindowTitle(QStringLiteral("Funkempfänger KELVARO Air"));
  setModal(true);
  setFixedSize(px(kSetupEnoceanWidth), px(kSetupEnoceanHeight));

  // Each heading with the left position of the column it labels.
  const std::pair<const char*, int> headings[] = {{"Nummer", 240}, {"Aktivieren", 1080}, {"Standort des Empfängers", 2160}};
  for (const auto& [text, left] : headings) {
    auto* h = new QLabel(QString::fromUtf8(text), this);
    h->setGeometry(px(left), px(360), px(2400), px(285));
  }
  for (int n = 0; n < kShownRadioReceivers; ++n) {
    const auto k = static_cast<std::size_t>(n);
    // For example, row 3 lies at 720 + 3 * 420 = 1980.
    const int top = kSetupEnoceanRowTop + n * kSetupEnoceanRowStep;
    auto* number = new QLabel(QString::number(n), this);
    number->setObjectName(IndexedName("Label1", n));
    number->setGeometry(px(360), px(top), px(600), px(285));
    check1_[k] = new QCheckBox(this);
    check1_[k]->setObjectName(IndexedName("Check1", n));
    check1_[k]->setGeometry(px(1320), px(top), px(400), px(285));
    rcOrtText_[k] = new QLineEdit(this);
    rcOrtText_[k]->setObjectName(IndexedName("RC_Ort_Text", n));
    rcOrtText_[k]->setGeometry(px(2160), px(top), px(4080), px(315));
  }

  auto* schliessen = new QPushButton(QStringLiteral("&OK"), this);
  schliessen->setObjectName(QStringLiteral("Schliessen"));
  schliessen->setGeometry(px(2760), px(4320), px(1560), px(435));
  auto* command1 = new QPushButton(QStringLiteral("&Abbrechen"), this);
  command1->setObjectName(QStringLiteral("Command1"));
  command1->setGeometry(px(4560), px(4320), px(1560), px(435));
  auto* command20 = new QPushButton(this);
  command20->setObjectName(QStringLiteral("Command20"));
  // The help button shows the program's help sign.
  command20->setIcon(QIcon(drawHelpSign(22)));
  command20->setIconSize(QSize(22, 22));
  command20->setGeometry(px(240), px(4320), px(435), px(435));

  // The hint after stored changes lies over the rows, down below the last one.
  hint_ = new QGroupBox(QStringLiteral("Wichtig!"), this);
  hint_->setObjectName(QStringLiteral("Frame1"));
  // The frame spans from 120 to 4080 and ends above the button row at 4320, so the rows are
  // covered while OK, Abbrechen and help stay visible.
  hint_->setGeometry(px(120), px(120), px(6240), px(3960));
  auto* hintText = new QLabel(QStringLiteral("Nach Änderungen die Konfiguration\nzum Master senden, sonst funktioniert\n"
                                             "der Empfang der Air-Baugruppen nicht."),
                              hint_);
  hintText->setObjectName(QStringLiteral("Label2"));
  hintText->setGeometry(px(360), px(480), px(5520), px(1800));
  auto* command4 = new QPushButton(QStringLiteral("Weiter ..."), hint_);
  command4->setObjectName(QStringLiteral("Command4"));
  command4->setGeometry(px(360), px(2880), px(1800), px(435));
  // Hidden until ok() finds that the store returned true.
  hint_->hide();

  const Model& m = ctx_.model();
  st_ = OpenRadioReceiverSetup(m);
  for (int n = 0; n < kShownRadioReceivers; ++n) {
    const auto k = static_cast<std::size_t>(n);
    // The row is filled before its handlers are connected below, so loading the session does not
    // set st_.changed.
    rcOrtText_[k]->setText(qs(st_.location[k]));
    // Only the value 1 shows as checked; any other stored value shows unchecked.
    check1_[k]->setChecked(st_.active[k] == 1);
    connect(rcOrtText_[k], &QLineEdit::textChanged, this, [this, k](const QString& text) {
      st_.location[k] = fromQs(text);
      st_.changed = true;
    });
    // clicked fires on user clicks only, not on setChecked, so only real edits mark the session
    // changed.
    connect(check1_[k], &QCheckBox::clicked, this, [this, k](bool on) {
      st_.active[k] = on ? 1 : 0;
      st_.changed = true;
    });
  }

  // OK does not accept directly; ok() decides between closing and showing the hint.
  connect(schliessen, &QPushButton::clicked, this, [this] { ok(); });
  connect(command1, &QPushButton::clicked, this, [this] { reject(); });
  // "Weiter ..." accepts straight away, bypassing both ok() and the cancel question in reject().
  connect(command4, &QPushButton::clicked, this, &QDialog::accept);
  connect(command20, &QPushButton::clicked, this, [this] {
    ctx_.model().project.helpTopic = 7;
    ctx_.openWindow("Hilfefenster", this);
  });
}

void Setup_Enocean::ok() {
  // A false result from the store closes the dialog without the hint.
  if (!StoreRadioReceiverSetup(ctx_.model(), st_)) {
    accept();
    return;
  }
  hint_->show();
  hint_->raise();
  // The hint's button takes the focus from the rows it covers.
  hint_->findChild<QPushButton*>(QStringLiteral("Command4"))->setFocus(Qt::OtherFocusReason);
}

void Setup_Enocean::reject() {
  // Only when CancelRadioReceiverSetup returns true does the dialog close; otherwise it stays open
  // with its edits.
  if (CancelRadioReceiverSetup(ctx_.services().ui, st_)) QDialog::reject();
}

}  // namespace zav::ui
