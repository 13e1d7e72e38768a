#pragma once
// The astro switching time of a clock entry: the check of a "hh.mm.ss" text, the validation of the astro
// dialog's fields with their bounds, and the day preview's chart.
#include <optional>
#include <string>
#include <vector>

#include "time/sun_times.h"

namespace zav {

// The message of the check of a time text ("" when it passes): "Richtig: hh.mm.ss", "Stunde zu gross",
// "Minute zu gross" or "Sekunde zu gross".
std::string CheckAstroTimeText(const std::string& text);

// The switching-time text of a mode for the time typed in the dialog (modes 0..5).
std::string AstroSwitchTimeText(int mode, const std::string& typedTime);
// The six entries of the mode list.
const std::vector<std::string>& AstroModeNames();

// The fields of the astro dialog that the validation and the preview read.
struct AstroForm {
  int mode = 0;                 // Combo_Astro
  int offsetKind = 0;           // Option3
  int earlyAction = 0;          // Option4
  int lateAction = 0;           // Option5
  bool earlyOn = false, lateOn = false, randomEarlierOn = false, randomLaterOn = false;  // Check1..Check4
  std::string time;             // Text14
  std::string offset;           // Text15
  std::string earlyLimit;       // Text16
  std::string lateLimit;        // Text17
  std::string randomEarlier;    // Text18
  std::string randomLater;      // Text19
};

enum class AstroField { Time, RandomEarlier, RandomLater, Offset, EarlyLimit, LateLimit };

// One message of a validation: the field, the text put into it and the message shown.
struct AstroFieldNote {
  AstroField field;
  std::string message;  // the message box's text
  bool wrongForm;       // true: the field now holds the check's message and the validation stopped
};

// Validates the fields in use in their fixed order, correcting values beyond their bounds in `form`; the
// notes are the message boxes to show, in order. The result is "" when every field has the right form.
std::string ValidateAstroForm(AstroForm& form, std::vector<AstroFieldNote>& notes);
std::string& AstroFieldText(AstroForm& form, AstroField field);

// "hh.mm.ss" of whole seconds of the day.
std::string DottedTimeOfSeconds(int seconds);

// The day number of today in its year as the preview counts it (366 only on 31 December of a leap year).
int TodayDayNumber(const CivilDate& today);

// The chart of the day preview. Positions in twips: x(s) = 500 + s / 9.
struct DayPreview {
  bool sunModes = false;       // modes 2..5: slider and sun marks shown
  bool summer = false;         // Label4 "Sommerzeit" / "Winterzeit"
  double sunriseX = 0, sunsetX = 0;
  std::string sunriseText, sunsetText;  // "hh.mm.ss"
  CivilDate day;               // the day shown (modes 2..5)
  std::string dateCaption;     // "Datum: <weekday> " + the date is completed by the window
  std::string weekday;
  double earlyX = 0, lateX = 0;         // Line6, Line7
  double switchX = 0;                   // Line11
  double labelX = 0;                    // Label10's left edge
  std::string label;                    // Label10
  bool switchDotted = false;
  double randomEarlierX = 0, randomLaterX = 0;  // Line2, Line3
  bool randomEarlierDotted = false, randomLaterDotted = false;
};

inline double ChartX(double seconds) { return 500.0 + seconds / 9.0; }

// Computes the chart for the (validated) form on day n of `year`.
DayPreview ComputeDayPreview(const AstroForm& form, int year, int dayNumber);

// The German weekday name (0 = Sonntag).
std::string GermanWeekdayName(int weekday);

}  // namespace zav
