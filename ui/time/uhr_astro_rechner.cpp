/*
 * Shows the sun data of one chosen day (sunrise and sunset, summer or winter time, and the year's
 * two switch dates) and, on request, a list for the whole year. chosen_ holds the day: the
 * constructor starts it at today, the calendar overlay changes it through pickDate, and showSunDay
 * and command3Click both read it. The calendar is a hidden child laid over the window rather than
 * part of the layouts. showCalendar places and shows it, and picking a day or clicking elsewhere
 * hides it again.
 */
#include "time/uhr_astro_rechner.h"

#include <QCalendarWidget>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTime>
#include <QVBoxLayout>
#include <algorithm>

#include "app_context.h"
#include "text.h"
#include "time/sun_info.h"
#include "time/sun_times.h"
#include "widget_events.h"

namespace zav::ui {
namespace {

// A read-only grey field, used for every value the window shows.
QLineEdit* greyBox(QWidget* parent, const char* name) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setReadOnly(true);
  e->setStyleSheet("background-color: #E0E0E0");
  // Wide enough for the longest it shows: a date, a time or "Winterzeit" / "Sommerzeit".
  const QFontMetrics fm(e->font());
  // 16 pixels are added for the frame and margins.
  e->setMinimumWidth(std::max(fm.horizontalAdvance(QStringLiteral("00.00.0000")),
                              fm.horizontalAdvance(QStringLiteral("Sommerzeit"))) + 16);
  return e;
}

// A small picture of the sun on the horizon with an arrow up (rising) or down (setting).
QPixmap sunPicture(bool rising) {
  QPixmap pm(24, 24);
  pm.fill(Qt::transparent);
  QPainter g(&pm);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(Qt::NoPen);
  g.setBrush(QColor(255, 190, 0));
  g.drawPie(QRectF(4, 10, 16, 16), 0, 180 * 16);
  g.setPen(QPen(Qt::darkGray, 1.5));
  g.drawLine(QPointF(1, 18), QPointF(23, 18));
  g.setPen(QPen(Qt::black, 1.5));
  // The arrow runs along x 12 between y 1 and y 9. For rising the tip is at 1 and the barbs meet
  // it from y 4; for setting the tip is at 9 and the barbs come from y 6.
  const double tip = rising ? 1 : 9, tail = rising ? 9 : 1, barb = rising ? 4 : 6;
  g.drawLine(QPointF(12, tail), QPointF(12, tip));
  g.drawLine(QPointF(9, barb), QPointF(12, tip));
  g.drawLine(QPointF(15, barb), QPointF(12, tip));
  return pm;
}

QString shortDate(const CivilDate& d) {
  return QDate(d.year, d.month, d.day).toString("dd.MM.yyyy");
}

}  // namespace

UhrAstroRechner::UhrAstroRechner(AppContext& /*ctx*/, QWidget* parent, QDate today) : Window(parent) {
  setObjectName("Uhr_Astro_Rechner");
  setWindowTitle("Sonnen-Info");
  auto* outer = new QVBoxLayout(this);
  auto* frames = new QHBoxLayout;
  outer->addLayout(frames);

  auto* frame1 = new QGroupBox(QString::fromUtf8("Daten eines ausgewählten Tages"), this);
  frame1->setObjectName("Frame1");
  auto* g = new QGridLayout(frame1);
  command5_ = new QPushButton(QString::fromUtf8("&Datum auswählen"), frame1);
  command5_->setObjectName("Command5");
  text1_ = greyBox(frame1, "Text1");
  g->addWidget(command5_, 0, 0);
  g->addWidget(text1_, 0, 1);
  // Each row puts a caption in column 0 and a grey field in column 1, storing the field through
  // the reference.
  auto addRow = [&](int row, const char* labelName, const QString& caption, QLineEdit*& box, const char* boxName) {
    auto* l = new QLabel(caption, frame1);
    l->setObjectName(labelName);
    box = greyBox(frame1, boxName);
    g->addWidget(l, row, 0);
    g->addWidget(box, row, 1);
  };
  addRow(1, "Label1", "Sonnenaufgang um", text4_, "Text4");
  addRow(2, "Label2", "Sonnenuntergang um", text5_, "Text5");
  // Image1 shows the rising picture beside the sunrise row, and Image2 the setting picture beside
  // sunset.
  for (int i = 0; i < 2; ++i) {
    auto* image = new QLabel(frame1);
    image->setObjectName(i == 0 ? "Image1" : "Image2");
    image->setPixmap(sunPicture(i == 0));
    g->addWidget(image, 1 + i, 2);
  }
  // Text8 has no caption; it shows Sommerzeit or Winterzeit.
  text8_ = greyBox(frame1, "Text8");
  g->addWidget(text8_, 3, 1);
  addRow(4, "Label4", "Winterzeit auf Sommerzeit am", text6_, "Text6");
  addRow(5, "Label5", "Sommerzeit auf Winterzeit am", text7_, "Text7");
  frames->addWidget(frame1);

  auto* frame2 = new QGroupBox("Von KELVARO Setup verwendete Daten", this);
  frame2->setObjectName("Frame2");
  auto* h = new QHBoxLayout(frame2);
  auto* command3 = new QPushButton("&Zeiten auflisten", frame2);
  command3->setObjectName("Command3");
  h->addWidget(command3, 0, Qt::AlignTop);
  text9_ = new QPlainTextEdit(frame2);
  text9_->setObjectName("Text9");
  text9_->setReadOnly(true);
  text9_->setStyleSheet("background-color: #E0E0E0");
  text9_->setMinimumWidth(380);
  h->addWidget(text9_);
  frames->addWidget(frame2);

  // The calendar lies over the upper part of the left frame, right of the labels, while a day is picked.
  kalender_ = new QCalendarWidget(this);
  kalender_->setObjectName("Kalender");
  kalender_->setGridVisible(true);
  kalender_->hide();

  auto* command1 = new QPushButton("&Schliessen", this);
  command1->setObjectName("Command1");
  outer->addWidget(command1, 0, Qt::AlignRight);

  connect(command5_, &QPushButton::clicked, this, &UhrAstroRechner::showCalendar);
  // A click on the date field opens the calendar, just as the button does.
  OnEvent(text1_, QEvent::MouseButtonRelease, [this](QEvent*) { showCalendar(); });
  // A click on the window or on either frame hides the calendar again.
  for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(frame1), static_cast<QWidget*>(frame2)})
    OnEvent(w, QEvent::MouseButtonRelease, [this](QEvent*) { kalender_->hide(); });
  connect(kalender_, &QCalendarWidget::clicked, this, &UhrAstroRechner::pickDate);
  // Enter picks the day that the arrow keys chose, as a click does.
  connect(kalender_, &QCalendarWidget::activated, this, &UhrAstroRechner::pickDate);
  connect(command3, &QPushButton::clicked, this, &UhrAstroRechner::command3Click);
  connect(command1, &QPushButton::clicked, this, &QDialog::accept);

  // chosen_ must be set before showSunDay, which reads it.
  chosen_ = today;
  text1_->setText(today.toString("dd.MM.yyyy"));
  showSunDay();
  text9_->setPlainText(qs(SunInfoHintText()));
}

void UhrAstroRechner::showCalendar() {
  kalender_->adjustSize();
  // The calendar's corner goes at the sunrise field and is clamped to stay inside the window. A
  // window 400 wide, a calendar 300 wide and a field at x 150 give x 100; a calendar wider than
  // the window goes to 0.
  const QPoint at = text4_->mapTo(this, QPoint(0, 0));
  kalender_->move(std::clamp(at.x(), 0, std::max(0, width() - kalender_->width())),
                  std::clamp(at.y(), 0, std::max(0, height() - kalender_->height())));
  kalender_->show();
  kalender_->raise();
  kalender_->setFocus();  // the keyboard chooses the day at once
}

void UhrAstroRechner::pickDate(QDate d) {
  chosen_ = d;
  text1_->setText(d.toString("dd.MM.yyyy"));
  kalender_->hide();
  // Focus goes back to the button, away from the now hidden calendar.
  command5_->setFocus();
  showSunDay();
}

void UhrAstroRechner::showSunDay() {
  // Times come as seconds after midnight, so 22500 shows as 06:15:00.
  const ShownSunTimes t = ShownSunTimesOf(chosen_.year(), chosen_.month(), chosen_.day());
  const bool summer = IsSummerTime(MomentFromDate(chosen_.year(), chosen_.month(), chosen_.day())) != 0;
  text4_->setText(QTime(0, 0).addSecs(t.sunriseSeconds).toString("HH:mm:ss"));
  text5_->setText(QTime(0, 0).addSecs(t.sunsetSeconds).toString("HH:mm:ss"));
  text8_->setText(summer ? "Sommerzeit" : "Winterzeit");
  // Months 3 and 10 give the chosen year's two switch dates.
  text6_->setText(shortDate(LastSundayOf(chosen_.year(), 3)));
  text7_->setText(shortDate(LastSundayOf(chosen_.year(), 10)));
}

void UhrAstroRechner::command3Click() {
  // The list's CR LF line ends become single newlines for the text box.
  text9_->setPlainText(qs(SunYearList(chosen_.year(), [](const CivilDate& d) { return fromQs(shortDate(d)); }))
                           .replace("\r\n", "\n"));
}

}  // namespace zav::ui
