/*
 * Runs the restart countdown. The constructor turns the module count into a wait in seconds,
 * writes it back through the reference, sizes the bar to it and turns the busy pointer on. Each
 * tick advances the bar by one and rewrites the remaining seconds. The tick that finds the bar
 * full stops the timer, turns the window green, enables the close button and ends the busy state.
 * Until then closeEvent and reject refuse to close the window.
 */
#include "master/progress_form.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "master/transfer.h"
#include "platform/ui_services.h"

namespace zav::ui {

namespace {
constexpr const char* kCounting = "#FFC0C0";  // light red
constexpr const char* kDone = "#C0FFC0";      // light green

QString countdownText(int seconds) {
  return QStringLiteral("Neustart Master %1 Sekunden ...").arg(seconds);
}
}  // namespace

Progress_Form::Progress_Form(std::int16_t& moduleCount, const Model& m, UiServices& ui, int tickMs,
                             QWidget* parent)
    : Window(parent), ui_(ui) {
  setObjectName(QStringLiteral("Progress_Form"));
  setWindowTitle(QStringLiteral("Neustart auslösen"));
  setModal(true);
  setFixedSize(420, 190);
  setAutoFillBackground(true);

  auto* layout = new QVBoxLayout(this);
  label1_ = new QLabel(this);
  label1_->setObjectName(QStringLiteral("Label1"));
  label1_->setTextFormat(Qt::PlainText);
  label2_ = new QLabel(QStringLiteral("Einige Motorantriebe werden möglicherweise eine Referenzfahrt ausführen, "
                                      "bevor die Position angefahren wird."),
                       this);
  label2_->setObjectName(QStringLiteral("Label2"));
  label2_->setWordWrap(true);
  progressBar1_ = new QProgressBar(this);
  progressBar1_->setObjectName(QStringLiteral("ProgressBar1"));
  progressBar1_->setTextVisible(false);
  command2_ = new QPushButton(QStringLiteral("&Schliessen"), this);
  command2_->setObjectName(QStringLiteral("Command2"));
  layout->addWidget(label1_);
  layout->addWidget(label2_);
  layout->addWidget(progressBar1_);
  layout->addWidget(command2_, 0, Qt::AlignRight);
  connect(command2_, &QPushButton::clicked, this, &QDialog::accept);

  // The close button stays disabled until the tick that finishes the countdown enables it.
  command2_->setEnabled(false);
  label2_->hide();
  setColour(kCounting);

  // The caller's variable is overwritten here, so after construction it holds the wait in seconds,
  // not the module count.
  moduleCount = RestartWaitSeconds(moduleCount);
  wait_ = moduleCount;
  if (ReferenceRunPossible(m)) label2_->show();

  // The bar counts from 0 up to the wait; with a wait of 0 the first tick already finishes.
  progressBar1_->setRange(0, wait_);
  progressBar1_->setVisible(true);
  label1_->setText(countdownText(wait_));
  progressBar1_->setValue(0);

  // busy_ records that this window switched the pointer on, so restorePointer switches it off
  // once, whether at the end of the countdown or in the destructor.
  ui_.setBusy(true);
  busy_ = true;
  timer1_ = new QTimer(this);
  timer1_->setObjectName(QStringLiteral("Timer1"));
  timer1_->setInterval(tickMs);
  connect(timer1_, &QTimer::timeout, this, &Progress_Form::tick);
  // With tickMs 0 the timer is never started and the countdown moves only on explicit tick()
  // calls.
  if (tickMs > 0) timer1_->start();
}

Progress_Form::~Progress_Form() { restorePointer(); }

void Progress_Form::tick() {
  // Ticks that arrive after the countdown has finished change nothing.
  if (done_) return;
  const int progress = progressBar1_->value();
  if (progress >= wait_) {
    timer1_->stop();
    setColour(kDone);
    command2_->setEnabled(true);
    // The only control that takes the focus: Enter or Space closes the window from here.
    command2_->setFocus();
    label1_->setText(QStringLiteral("Fertig!"));
    done_ = true;
    restorePointer();
    return;
  }
  // With a wait of 5, the first tick shows 4 and sets the bar to 1, and the fifth shows 0 with the
  // bar full. The sixth tick finishes, so "Fertig!" follows one tick after 0.
  label1_->setText(countdownText(wait_ - progress - 1));
  progressBar1_->setValue(progress + 1);
}

void Progress_Form::closeEvent(QCloseEvent* e) {
  // The master is still restarting: the window stays until the wait has run out.
  if (!done_) {
    e->ignore();
    return;
  }
  QDialog::closeEvent(e);
}

// Escape and the frame's close button reach reject; before the end they are ignored.
void Progress_Form::reject() {
  if (done_) QDialog::reject();
}

// This only colours the window because the constructor turned on setAutoFillBackground.
void Progress_Form::setColour(const char* colour) {
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(QString::fromLatin1(colour)));
  setPalette(p);
}

void Progress_Form::restorePointer() {
  if (!busy_) return;
  busy_ = false;
  ui_.setBusy(false);
}

}  // namespace zav::ui
