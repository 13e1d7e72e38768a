/*
 * Builds a modal window that first asks for the service code and only then shows two tabbed pages:
 * one with address fields and command buttons, and one with a reset of all app properties. The
 * password group, the tab bar and the two page groups share one vertical layout and are switched
 * by visibility: tryCode unlocks them and showTab picks the page. The reset advances a progress
 * count through timer1_ and the tick_ flag. While it runs, running_ blocks every way of closing
 * the window.
 */
#include "shell/eingabehilfe.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

#include "app_context.h"
#include "event_pump.h"
#include "shell/shell_widgets.h"
#include "platform/encoding.h"
#include "shell/service_functions.h"
#include "text.h"

namespace zav::ui {

Eingabehilfe::Eingabehilfe(AppContext& ctx, QWidget* parent) : Window(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("Eingabehilfe"));
  setWindowTitle(QStringLiteral("Konfiguration über Tunnel"));
  setModal(true);
  // Sizes here are twips values converted by px, as in the other windows.
  setFixedSize(px(10545), px(6105));
  auto* outer = new QVBoxLayout(this);

  passwordFrame_ = new QGroupBox(QStringLiteral("Passwort"), this);
  passwordFrame_->setObjectName(QStringLiteral("FramePasswort"));
  auto* pw = new QGridLayout(passwordFrame_);
  label6_ = new QLabel(QStringLiteral("Bitte Passwort eingeben:"), passwordFrame_);
  label6_->setObjectName(QStringLiteral("Label6"));
  text5_ = new QPlainTextEdit(passwordFrame_);
  text5_->setObjectName(QStringLiteral("Text5"));
  text5_->setFixedHeight(px(480));
  auto* ok = new QPushButton(QStringLiteral("&OK"), passwordFrame_);
  ok->setObjectName(QStringLiteral("Command4"));
  auto* cancel = new QPushButton(QStringLiteral("&Abbrechen"), passwordFrame_);
  cancel->setObjectName(QStringLiteral("Command5"));
  pw->addWidget(label6_, 0, 0, 1, 2);
  pw->addWidget(text5_, 1, 0, 1, 2);
  pw->addWidget(ok, 2, 0);
  pw->addWidget(cancel, 2, 1);
  outer->addWidget(passwordFrame_);
  connect(ok, &QPushButton::clicked, this, &Eingabehilfe::tryCode);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // Enter in the field ends the entry: the text then holds a line break and is tested at once.
  connect(text5_, &QPlainTextEdit::textChanged, this, [this] {
    if (text5_->toPlainText().contains(QLatin1Char('\n'))) tryCode();
  });

  tabs_ = new QTabBar(this);
  tabs_->setObjectName(QStringLiteral("TabStrip1"));
  tabs_->addTab(QStringLiteral("B+O"));
  tabs_->addTab(QStringLiteral("Diverse"));
  // The tab bar and both page groups start hidden; only an accepted code in tryCode shows them.
  tabs_->setVisible(false);
  outer->addWidget(tabs_);
  connect(tabs_, &QTabBar::currentChanged, this, &Eingabehilfe::showTab);  // a click, a key, the wheel

  boFrame_ = new QGroupBox(QStringLiteral("Konfiguration B+O"), this);
  boFrame_->setObjectName(QStringLiteral("FrameBO"));
  auto* bo = new QGridLayout(boFrame_);
  auto* heading = new QLabel(QStringLiteral("Konfiguration Buskoppler CAN <---> Masterlink-Gateway B+O über RS232"),
                             boFrame_);
  heading->setTextFormat(Qt::PlainText);
  bo->addWidget(heading, 0, 0, 1, 3);
  // The first four names get a label and an editable field in rows 1 to 4. Text9 and Text10 become
  // grey read-only fields in rows 5 and 6 with no label, filled with answer placeholders by
  // setStandardTexts.
  const char* fieldNames[6] = {"Text1", "Text2", "Text3", "Text4", "Text9", "Text10"};
  const char* fieldLabels[4] = {"Adresse 0...127 (Tunneling-Adressblock)",
                                "Adresse 0...250 (belegt 6 Eingangsadressen, Block 1)",
                                "Adresse 0...250 (belegt 6 Eingangsadressen, Block 2)",
                                "Adresse 0...56 (belegt 8 Switch-Adressen)"};
  for (int i = 0; i < 6; ++i) {
    fields_[i] = new QLineEdit(boFrame_);
    fields_[i]->setObjectName(QString::fromLatin1(fieldNames[i]));
    if (i < 4) {
      bo->addWidget(new QLabel(QString::fromLatin1(fieldLabels[i]), boFrame_), i + 1, 0);
      bo->addWidget(fields_[i], i + 1, 1);
    } else {
      fields_[i]->setReadOnly(true);
      fields_[i]->setStyleSheet(QStringLiteral("background-color: #c0c0c0;"));
      bo->addWidget(fields_[i], i + 1, 1);
    }
  }
  // Each command button sits in the third column beside field rows 1 to 3, named Command1_0 to
  // Command1_2.
  const char* commands[3] = {"B+O Adressen im ZAVnet zum Buskoppler senden (AX)", "Kontrollieren (Ax)",
                             "Aus Master holen (X)"};
  for (int i = 0; i < 3; ++i) {
    auto* b = new QPushButton(QString::fromLatin1(commands[i]), boFrame_);
    b->setObjectName(QStringLiteral("Command1_%1").arg(i));
    bo->addWidget(b, i + 1, 2);
  }
  auto* standard = new QPushButton(QStringLiteral("Standard"), boFrame_);
  standard->setObjectName(QStringLiteral("Command2"));
  connect(standard, &QPushButton::clicked, this, &Eingabehilfe::setStandardTexts);
  bo->addWidget(standard, 7, 0);
  auto* close3 = new QPushButton(QStringLiteral("&Schliessen"), boFrame_);
  close3->setObjectName(QStringLiteral("Command3"));
  connect(close3, &QPushButton::clicked, this, &QDialog::reject);
  bo->addWidget(close3, 7, 2);
  boFrame_->setVisible(false);
  outer->addWidget(boFrame_);

  diverseFrame_ = new QGroupBox(QStringLiteral("Diverse Sonderfunktionen"), this);
  diverseFrame_->setObjectName(QStringLiteral("FrameDiverse"));
  auto* dv = new QVBoxLayout(diverseFrame_);
  command6_ = new QPushButton(QStringLiteral("Alle Eigenschaften der App löschen (Defaultwerte)"), diverseFrame_);
  command6_->setObjectName(QStringLiteral("Command6"));
  connect(command6_, &QPushButton::clicked, this, &Eingabehilfe::resetAppProperties);
  progress_ = new QProgressBar(diverseFrame_);
  progress_->setObjectName(QStringLiteral("ProgressBar1"));
  // resetAppProperties counts from 0 to 60, so the bar is full when the reset is done.
  progress_->setRange(0, 60);
  progress_->setValue(0);
  command7_ = new QPushButton(QStringLiteral("&Schliessen"), diverseFrame_);
  command7_->setObjectName(QStringLiteral("Command7"));
  connect(command7_, &QPushButton::clicked, this, &QDialog::reject);
  dv->addWidget(command6_);
  dv->addWidget(progress_);
  dv->addStretch(1);
  dv->addWidget(command7_, 0, Qt::AlignRight);
  diverseFrame_->setVisible(false);
  outer->addWidget(diverseFrame_);
  outer->addStretch(1);

  timer1_ = new QTimer(this);
  timer1_->setObjectName(QStringLiteral("Timer1"));
  // The timeout only raises a flag; resetAppProperties waits on that flag.
  connect(timer1_, &QTimer::timeout, this, [this] { tick_ = true; });

  // The fields get their default texts before the window shows, and the caret starts in the
  // password box.
  setStandardTexts();
  text5_->setFocus();
}

void Eingabehilfe::setStandardTexts() {
  // The four editable fields get 1, 200, 206 and 32; the two read-only answer fields get the
  // placeholder.
  const char* texts[6] = {"1", "200", "206", "32", "Antwort ...", "Antwort ..."};
  for (int i = 0; i < 6; ++i) fields_[i]->setText(QString::fromLatin1(texts[i]));
}

void Eingabehilfe::tryCode() {
  QString entry = text5_->toPlainText();
  // The box holds line breaks as LF and the check gets them as CR LF, so an entry ended by Enter
  // reaches ServiceCodeAccepted with a trailing CR LF.
  entry.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  if (!ServiceCodeAccepted(ctx_.services().settings, fromQs(entry))) {
    label6_->setText(QStringLiteral("Falsch, erneut versuchen:"));
    QFont f = label6_->font();
    f.setBold(true);
    label6_->setFont(f);
    // Clearing the box would raise textChanged; the blocker keeps the Enter handler from running
    // on the now empty text.
    const QSignalBlocker block(text5_);
    text5_->clear();
    text5_->setFocus();
    return;
  }
  // On success the password group goes for good. The B+O group is shown here, but the Diverse page
  // is chosen next.
  passwordFrame_->setVisible(false);
  tabs_->setVisible(true);
  boFrame_->setVisible(true);
  // Setting index 1 fires currentChanged only when the index changes. The direct call makes the
  // groups match the tab in either case, so the window opens on the Diverse page.
  tabs_->setCurrentIndex(1);
  showTab(1);
}

void Eingabehilfe::showTab(int index) {
  boFrame_->setVisible(index == 0);
  diverseFrame_->setVisible(index == 1);
  // Each time the Diverse page is shown, the bar starts again at zero.
  if (index == 1) progress_->setValue(0);
}

void Eingabehilfe::resetAppProperties() {
  auto& ui = ctx_.services().ui;
  // Any answer but Yes leaves the properties as they are, including Cancel and closing the box.
  if (ui.message(ansi("Alle Eigenschaften für KELVARO App löschen (Defaultwerte)?"), MsgButtons::YesNoCancel,
                 MsgIcon::Question, "KELVARO App", 2) != MsgResult::Yes)
    return;
  // running_ stays true until the end, and reject and closeEvent test it. Both buttons are
  // disabled, so neither a second reset nor a close can start while events are pumped below.
  running_ = true;
  ui.setBusy(true);
  command6_->setEnabled(false);
  command7_->setEnabled(false);
  progress_->setRange(0, 60);
  // The loop makes 61 passes, 0 through 60. Each pass starts the 1 ms timer and pumps events,
  // waiting for more, until the timeout sets tick_. The bar therefore advances about once per
  // timer period, and the window keeps repainting meanwhile.
  for (int step = 0; step <= 60; ++step) {
    progress_->setValue(step);
    timer1_->setInterval(1);
    tick_ = false;
    timer1_->start();
    while (!tick_) PumpEvents(QEventLoop::WaitForMoreEvents);
    timer1_->stop();
  }
  // The properties are reset only after the count reaches 60; the busy state and the buttons come
  // back afterwards.
  ResetAllAppProperties(ctx_.model());
  ui.setBusy(false);
  command6_->setEnabled(true);
  command7_->setEnabled(true);
  running_ = false;
}

// While the reset runs the window cannot be closed, neither by Escape nor by its frame.
void Eingabehilfe::reject() {
  if (!running_) QDialog::reject();
}

void Eingabehilfe::closeEvent(QCloseEvent* e) {
  if (running_) {
    // A close from the frame is refused while the reset runs; otherwise the dialog's own handling
    // proceeds.
    e->ignore();
    return;
  }
  QDialog::closeEvent(e);
}

}  // namespace zav::ui
