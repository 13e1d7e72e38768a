#pragma once
// The astro dialog "Beeinflussung der Schaltzeit": how the switching time of one clock entry is formed (a fixed
// time, sunrise or sunset, each with or without a random shift; offset and limits for the sun times), with a
// preview of one day of the year. OK writes the entry's nine astro settings and hands back its time text.
#include <QDate>
#include "window.h"
#include <array>

#include "time/astro.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;

namespace zav::ui {

class AppContext;

// The chart of the day preview: the 24-hour axis, the sun marks with their pictures and times, the limits, the
// switching time with its outcome and the two edges of the random shift. Places are in twips of the frame
// (x(s) = 500 + s / 9), drawn to the widget's width.
class DayPreviewChart : public QWidget {
  Q_OBJECT
 public:
  struct Marks {
    DayPreview preview;
    bool drawn = false;        // before the first redraw only the axis shows
    bool sunShown = false;     // Line4, Line5, the sun pictures and their times (modes 2..5)
    bool earlyShown = false, lateShown = false;                   // Line6, Line7
    bool randomEarlierShown = false, randomLaterShown = false;    // Line2, Line3
  };
  explicit DayPreviewChart(QWidget* parent = nullptr);
  void setMarks(const Marks& marks);
  const Marks& marks() const { return marks_; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  Marks marks_;
};

class UhrAstro : public Window {
  Q_OBJECT
 public:
  UhrAstro(AppContext& ctx, QWidget* parent = nullptr, QDate today = QDate::currentDate());

  // Handlers, public for the window tests (a click on a control runs the same).
  void comboAstroClick(int mode);          // the user picks a mode
  void option3Click(int kind);             // the offset kind
  void option4Click(int action);
  void option5Click(int action);
  void checkClick(int box, bool ticked);   // Check1..Check4 as 1..4
  void command1Click();                    // "&OK"
  void command4Click();                    // "&Abbrechen"
  void command2Click();                    // "<"
  void command3Click();                    // ">"
  void command6Click();                    // "Heute"
  void command7Click();                    // "&Werte von oben übernehmen"
  void command5Click();                    // "&Sonnen-Info"
  void sliderChange(int day);

  QComboBox* modeList() const { return comboAstro_; }
  // Text14 .. Text19 as 14 .. 19.
  QLineEdit* text(int n) const { return texts_[n - 14]; }
  QCheckBox* check(int n) const { return checks_[n - 1]; }
  QRadioButton* option(int group, int index) const;  // group 3, 4 or 5
  QGroupBox* sunFrame() const { return sunFrame_; }
  QGroupBox* randomFrame() const { return randomFrame_; }
  QGroupBox* previewFrame() const { return previewFrame_; }
  QSlider* slider() const { return slider_; }
  QLabel* hint() const { return label3_; }
  QLabel* dateLabel() const { return label2_; }
  QLabel* seasonLabel() const { return label4_; }
  const DayPreviewChart& chart() const { return *chart_; }
  bool changed() const { return changed_; }

 private:
  void buildUpperFrame();
  void buildSunFrame();
  void buildRandomFrame();
  void buildPreviewFrame();
  void load();
  void modeChange(int mode);
  void offsetKindChange();
  void limitSwitched(int box);   // Check1, Check2
  void randomSwitched(int box);  // Check3, Check4
  void setBox(int box, bool ticked);
  void selectOption(int group, int index);
  int selectedOption(int group) const;
  QLineEdit* fieldOf(AstroField field) const;
  AstroForm form() const;
  // ValidateAstroInput: checks the fields in use, corrects values beyond their bounds with a message each,
  // and shows the first wrong form; the result is its message ("" when every field passes).
  std::string validate();
  void drawDayPreview();

  AppContext& ctx_;
  QDate today_;
  int entry_ = 0;
  bool changed_ = false;
  bool loading_ = false;
  QComboBox* comboAstro_;
  std::array<QLineEdit*, 6> texts_{};  // Text14 .. Text19
  std::array<QCheckBox*, 4> checks_{};
  std::array<QButtonGroup*, 3> options_{};  // Option3, Option4, Option5
  QLabel* label3_;
  QGroupBox* sunFrame_;
  QGroupBox* randomFrame_;
  QGroupBox* previewFrame_;
  QSlider* slider_;
  QLabel* label2_;
  QLabel* label4_;
  DayPreviewChart* chart_;
};

}  // namespace zav::ui
