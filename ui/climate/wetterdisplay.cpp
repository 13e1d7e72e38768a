/*
 * A modal window asks the master for the weather station's readings and shows them as rows of
 * caption, bar and value text. fetch waits for the request's result and then either fills the rows
 * or hands over to failed, which clears the bars and, for real failures, stops the polling. A
 * QTimer repeats fetch while the check box is ticked. The logo picture switches between the normal
 * height and a tall one that brings into view the reply box, which is placed below the normal
 * height.
 */
#include "climate/wetterdisplay.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "app_context.h"
#include "climate/weather_live.h"
#include "live/live_frame.h"
#include "model/model.h"
#include "text.h"

namespace zav::ui {

namespace {

// Sizes and positions are in twips and go through px. The reply box starts 120 below
// kNormalHeight, so only the tall height shows it.
constexpr int kNormalHeight = 7245, kWetterdisplayTallHeight = 14070, kWetterdisplayWidth = 9855;
constexpr int kWetterdisplayRowTop = 360, kWetterdisplayRowStep = 600;
// Bar maxima for rows 0 to 6, in the order of the captions; each successful fetch replaces the
// maximum of row 3.
constexpr std::array<int, 7> kScales = {95, 95, 95, 249, 71, 70, 280};

}  // namespace

Wetterdisplay::Wetterdisplay(AppContext& ctx, QWidget* parent) : Window(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("Wetterdisplay"));
  setWindowTitle(QStringLiteral("Wetterdisplay"));
  setModal(true);

  auto* frame = new QGroupBox(this);
  frame->setObjectName(QStringLiteral("Frame1"));
  frame->setGeometry(px(120), px(120), px(8200), px(6400));
  const char* captions[] = {"Sonne Ost",   "Sonne Süd",   "Sonne West",   "Tageslicht",  "Aussentemp.",
                            "Innentemp.", "Windgeschw.", "Windrichtung", "Niederschlag"};
  // Rows are 600 apart from 360, so the last row (i = 8) has its top at 5160. Only rows 0 to 6 get
  // bars; rows 7 and 8 show their value text at 1560, where the bars would be.
  for (int i = 0; i < 9; ++i) {
    const int top = kWetterdisplayRowTop + i * kWetterdisplayRowStep;
    auto* c = new QLabel(QString::fromUtf8(captions[i]), frame);
    c->setObjectName(IndexedName("Label26", i));
    c->setGeometry(px(120), px(top), px(1400), px(285));
    captions_[static_cast<std::size_t>(i)] = c;
    auto* v = new QLabel(frame);
    v->setObjectName(IndexedName("Label24", i));
    v->setTextFormat(Qt::PlainText);
    v->setGeometry(px(i < 7 ? 5400 : 1560), px(top), px(2400), px(285));
    v->hide();
    values_[static_cast<std::size_t>(i)] = v;
    if (i < 7) {
      auto* b = new QProgressBar(frame);
      b->setObjectName(IndexedName("ProgressBar", i));
      b->setRange(0, kScales[static_cast<std::size_t>(i)]);
      b->setValue(0);
      b->setTextVisible(false);
      b->setGeometry(px(1560), px(top), px(3700), px(240));
      bars_[static_cast<std::size_t>(i)] = b;
      // The thin bar 255 below each bar holds the reading before: fetch copies the old bar value
      // into it before setting the new one.
      auto* t = new QProgressBar(frame);
      t->setObjectName(IndexedName("ProgressBar2", i));
      t->setRange(0, kScales[static_cast<std::size_t>(i)]);
      t->setValue(0);
      t->setTextVisible(false);
      t->setGeometry(px(1560), px(top + 255), px(3700), px(75));
      thinBars_[static_cast<std::size_t>(i)] = t;
    }
  }
  kmh_ = new QLabel(frame);
  kmh_->setObjectName(QStringLiteral("Label30"));
  kmh_->setTextFormat(Qt::PlainText);
  // The km/h text sits half a row (270) under the value text of the wind-speed row 6.
  kmh_->setGeometry(px(5400), px(kWetterdisplayRowTop + 6 * kWetterdisplayRowStep + 270), px(2400), px(285));
  kmh_->hide();
  // Row 5 stays hidden, since fetch skips it both when setting values and when showing them.
  for (QWidget* w : {static_cast<QWidget*>(captions_[5]), static_cast<QWidget*>(values_[5]),
                     static_cast<QWidget*>(bars_[5]), static_cast<QWidget*>(thinBars_[5])})
    w->hide();
  // Row 7 starts greyed out, and fetch enables it only when the reply has a direction to show.
  captions_[7]->setEnabled(false);
  values_[7]->setEnabled(false);

  command10_ = new QPushButton(QStringLiteral("&Wetterwerte holen und anzeigen ..."), frame);
  command10_->setObjectName(QStringLiteral("Command10"));
  command10_->setGeometry(px(1560), px(5880), px(3400), px(400));
  check1_ = new QCheckBox(QStringLiteral("Alle 4 Sekunden abfragen"), frame);
  check1_->setObjectName(QStringLiteral("Check1"));
  check1_->setGeometry(px(5200), px(5920), px(2900), px(300));
  command3_ = new QPushButton(QStringLiteral("&Schliessen"), this);
  command3_->setObjectName(QStringLiteral("Command3"));
  command3_->setGeometry(px(8400), px(6600), px(1335), px(435));
  textVerbind_ = MakeConnectingBox(this);
  text1_ = MakeTextBox(this, "Text1");
  text1_->setGeometry(px(120), px(kNormalHeight + 120), px(9500), px(6300));
  text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  image2_ = new LogoPicture(this);
  image2_->setObjectName(QStringLiteral("Image2"));
  image2_->setGeometry(px(8400), px(240), px(1335), px(1335));
  ShowUnfolded(this, kWetterdisplayWidth, kNormalHeight, false, {text1_});

  timer1_ = new QTimer(this);
  timer1_->setObjectName(QStringLiteral("Timer1"));
  timer1_->setInterval(4000);

  connect(command10_, &QPushButton::clicked, this, [this] { fetch(); });
  connect(timer1_, &QTimer::timeout, this, [this] {
    if (!running_) fetch();  // a tick that falls due while a fetch waits is dropped
  });
  // While polling, the manual button is disabled, so the two triggers do not compete; unticking
  // gives it back.
  connect(check1_, &QCheckBox::clicked, this, [this](bool on) {
    if (on) {
      timer1_->start();
      command10_->setEnabled(false);
    } else {
      timer1_->stop();
      command10_->setEnabled(true);
    }
  });
  // The timer is stopped before accept, so no tick fires on a closing window.
  connect(command3_, &QPushButton::clicked, this, [this] {
    timer1_->stop();
    accept();
  });
  connect(image2_, &LogoPicture::clicked, this, [this] { toggleHeight(); });
}

Wetterdisplay::~Wetterdisplay() { closed_ = true; }

void Wetterdisplay::setPollInterval(int ms) { timer1_->setInterval(ms); }

// Closing through the title bar bypasses Command3, so the timer is stopped here as well.
void Wetterdisplay::closeEvent(QCloseEvent* e) {
  timer1_->stop();
  QDialog::closeEvent(e);
}

void Wetterdisplay::toggleHeight() {
  // Only the two exact heights switch; at any other height a click does nothing.
  if (height() == px(kNormalHeight))
    ShowUnfolded(this, kWetterdisplayWidth, kWetterdisplayTallHeight, true, {text1_});
  else if (height() == px(kWetterdisplayTallHeight))
    ShowUnfolded(this, kWetterdisplayWidth, kNormalHeight, false, {text1_});
}

// Zeroes the bars and hides the value texts, but leaves the thin bars as they are. setChecked does
// not emit clicked, so the check box's handler does not run, and the timer is stopped directly
// here.
void Wetterdisplay::failed(bool clearPoll) {
  for (auto* b : bars_) b->setValue(0);
  for (auto* v : values_) v->hide();
  kmh_->hide();
  command10_->setEnabled(true);
  command3_->setEnabled(true);
  if (clearPoll) {
    check1_->setChecked(false);
    timer1_->stop();
    command10_->setEnabled(true);
  }
  ctx_.services().ui.setBusy(false);
}

void Wetterdisplay::fetch() {
  // Rejects a second trigger, such as a timer tick or another click, while a request waits.
  if (running_) return;
  running_ = true;
  // Lets fetch notice afterwards whether this window was destroyed while the request was pending.
  QPointer<Wetterdisplay> alive(this);
  command10_->setEnabled(false);
  command3_->setEnabled(false);
  ctx_.services().ui.setBusy(true);
  textVerbind_->setText(ConnectingText(ctx_.masterLink));
  // Puts the connecting box 900 left of and 300 above the button's top-left corner, in window
  // coordinates.
  textVerbind_->move(command10_->mapTo(this, QPoint(0, 0)) - QPoint(px(900), px(300)));
  textVerbind_->show();
  textVerbind_->raise();

  MasterSession s = ctx_.masterSession();
  const int station = ctx_.model().functions.weatherStationType;
  const WeatherFetch r = FetchWeatherDisplay(s, station);
  if (!alive) return;  // the window was closed while the request waited
  // Cleared before the status is handled, so every path, including the early returns, allows the
  // next fetch.
  running_ = false;

  switch (r.status) {
    // No answer leaves the shown values and the polling untouched and only restores the buttons
    // and the busy state, so polling keeps trying.
    case WeatherFetchStatus::NoAnswer:
      command10_->setEnabled(true);
      command3_->setEnabled(true);
      ctx_.services().ui.setBusy(false);
      return;
    // These failures put the station's reply into text1_, clear the display and stop the polling
    // before the message box appears.
    case WeatherFetchStatus::StationFailure:
    case WeatherFetchStatus::HttpFailure:
    case WeatherFetchStatus::NoSensor:
      textVerbind_->hide();
      text1_->setPlainText(qs(r.reply));
      failed(true);
      ctx_.services().ui.message(r.message, MsgButtons::Ok, MsgIcon::Critical, "Fehler");
      return;
    case WeatherFetchStatus::ErrorEnd:
      textVerbind_->hide();
      text1_->setPlainText(qs(r.reply));
      failed(true);
      ctx_.services().ui.message(r.message, MsgButtons::Ok, MsgIcon::Critical, "Fehler");
      return;
    case WeatherFetchStatus::Ok: break;
  }
  textVerbind_->hide();
  text1_->setPlainText(qs(r.reply));
  const WeatherValues& v = r.values;
  values_[7]->setText(QStringLiteral("---"));
  values_[8]->setText(qs(v.precipitation));
  // The daylight row's scale comes with each reply, so both of its bars take the new maximum
  // before any value is set.
  bars_[3]->setMaximum(v.twilightTop);
  thinBars_[3]->setMaximum(v.twilightTop);
  // Row 5 is skipped, and rows 7 and 8 get text only. Each thin bar takes the old value before its
  // bar takes the new one.
  for (int i : {0, 1, 2, 3, 4, 6}) {
    const auto k = static_cast<std::size_t>(i);
    thinBars_[k]->setValue(bars_[k]->value());
    bars_[k]->setValue(v.rows[k].bar);
    values_[k]->setText(qs(v.rows[k].label));
    bars_[k]->setToolTip(qs(v.rows[k].toolTip));
  }
  kmh_->setText(qs(v.windKmhLabel));
  // Without a direction, row 7 shows "---" and keeps whatever enabled state it had before.
  if (v.directionShown) {
    values_[7]->setText(qs(v.direction));
    captions_[7]->setEnabled(true);
    values_[7]->setEnabled(true);
  }
  for (int i = 0; i < 9; ++i)
    if (i != 5) values_[static_cast<std::size_t>(i)]->show();
  kmh_->show();
  command10_->setEnabled(true);
  command3_->setEnabled(true);
  ctx_.services().ui.setBusy(false);
}

}  // namespace zav::ui
