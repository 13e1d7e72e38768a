#pragma once
// The sun-info window "Sonnen-Info": sunrise, sunset and the season of a chosen day, the two clock-change
// days of its year, and the list of the whole year's sun times.
#include <QDate>
#include "window.h"

class QCalendarWidget;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace zav::ui {

class AppContext;

class UhrAstroRechner : public Window {
  Q_OBJECT
 public:
  UhrAstroRechner(AppContext& ctx, QWidget* parent = nullptr, QDate today = QDate::currentDate());

  // Kalender_DateClick: a day picked in the calendar.
  void pickDate(QDate d);
  void showCalendar();
  void command3Click();
  QCalendarWidget* calendar() const { return kalender_; }

 private:
  void showSunDay();

  QDate chosen_;
  QPushButton* command5_;
  QLineEdit* text1_;
  QLineEdit *text4_, *text5_, *text6_, *text7_, *text8_;
  QPlainTextEdit* text9_;
  QCalendarWidget* kalender_;
};

}  // namespace zav::ui
