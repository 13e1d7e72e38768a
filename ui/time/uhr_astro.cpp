/*
 * Builds and runs the dialog that sets how one clock entry's switching time is formed, together
 * with the chart widget for its day preview. The constructor builds four frames once. load then
 * reads the entry's astro settings and the handed-over time text into the controls. Each handler
 * afterwards sets changed_, shows or hides the controls that depend on it and, unless loading_ is
 * set, calls drawDayPreview. drawDayPreview validates the fields, computes the preview for the
 * slider's day of the year and hands it to DayPreviewChart as Marks. OK validates again, writes
 * the settings back and hands over the time text; Cancel asks first once anything has changed.
 */
#include "time/uhr_astro.h"

#include <algorithm>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>

#include "app_context.h"
#include "live/live_frame.h"
#include "model/colours.h"
#include "model/model.h"
#include "place.h"
#include "text.h"
#include "twips.h"
#include "time/clock_entries.h"
#include "widget_events.h"

namespace zav::ui {
namespace {

// Colours of the chart and of its legend beside the check boxes (ColourValue, red in the low byte).
constexpr std::int32_t kBlue = 0xFF0000;
constexpr std::int32_t kOrange = 0x80FF;
constexpr std::int32_t kDarkBlue = 0xC00000;
constexpr std::int32_t kPurple = 0xC000C0;
// The axis spans 9600 twips for 24 hours, so each hour takes 400 twips. Hour 6 lies at 500 + 6 *
// 400 = 2900, which on a 707-pixel chart is 2900 * 707 / 10600 ≈ 193 pixels.
constexpr double kChartTwips = 10600;  // the frame's width in twips: the axis runs from 500 to 10100
// The window's width, and its heights without and with the sun's frames and the preview.
constexpr int kUhrAstroWidth = 11400, kUhrAstroHeight = 6345, kUhrAstroSunHeight = 10485;
// A text box's background as a style sheet.
QString fieldStyle(std::int32_t colour) {
  return QStringLiteral("background-color: %1").arg(ColourOf(colour, nullptr).name());
}

QString utf8Text(const char* text) { return QString::fromUtf8(text); }

// A 24 by 3 pixel bar in the same colour as its mark in the chart, set beside a check box as its
// legend; callers position it with move.
QFrame* legendLine(QWidget* parent, const char* name, std::int32_t colour) {
  auto* f = new QFrame(parent);
  f->setObjectName(name);
  f->setFixedSize(24, 3);
  FillFrame(f, colour);
  return f;
}

// A neutral sun picture: half a sun on the horizon with an arrow up (rise) or down (set).
void drawSun(QPainter& p, const QRectF& r, bool rise) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // The half disc sits a little left of the rectangle's centre, on a horizon 3 pixels above its
  // bottom, so the arrow at 82 percent of the width has room on the right.
  const QPointF centre(r.center().x() - r.width() * 0.15, r.bottom() - 3);
  const double radius = r.height() * 0.4;
  p.setPen(QPen(QColor(200, 130, 0), 1));
  p.setBrush(QColor(255, 200, 40));
  // Qt angles are in sixteenths of a degree, so 0 to 180 * 16 draws only the upper half.
  p.drawPie(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), 0, 180 * 16);
  p.setPen(QPen(Qt::darkGray, 1.2));
  p.drawLine(QPointF(r.left(), r.bottom() - 3), QPointF(r.right(), r.bottom() - 3));
  const double ax = r.right() - r.width() * 0.18;
  const double top = r.top() + 2, bottom = r.bottom() - 6;
  p.drawLine(QPointF(ax, top), QPointF(ax, bottom));
  // The arrowhead sits at the top for a rise and at the bottom for a set, with its two barbs 4
  // pixels back along the shaft and 3 pixels to either side.
  const double tip = rise ? top : bottom, back = rise ? top + 4 : bottom - 4;
  p.drawLine(QPointF(ax, tip), QPointF(ax - 3, back));
  p.drawLine(QPointF(ax, tip), QPointF(ax + 3, back));
  p.restore();
}

}  // namespace

// ---- the chart ----

DayPreviewChart::DayPreviewChart(QWidget* parent) : QWidget(parent) {
  setObjectName("Schaltzeiten_Ansicht");
  setMinimumSize(600, 190);
}

QSize DayPreviewChart::sizeHint() const { return {707, 190}; }

// Replaces all marks at once and schedules a repaint. drawDayPreview reads marks() before calling
// this, so the previous positions are still there for the marks it hides.
void DayPreviewChart::setMarks(const Marks& marks) {
  marks_ = marks;
  update();
}

void DayPreviewChart::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Horizontal places are kept in twips and scaled to the widget's current width on each paint, so
  // the chart stretches with the frame; vertical places stay in pixels.
  const double sx = width() / kChartTwips;
  auto x = [sx](double twips) { return twips * sx; };
  const QColor text = palette().color(QPalette::WindowText);
  auto line = [&](double at, double top, double bottom, QColor colour, bool dotted = false) {
    p.setPen(QPen(colour, 2, dotted ? Qt::DotLine : Qt::SolidLine));
    p.drawLine(QPointF(x(at), top), QPointF(x(at), bottom));
  };
  // The axis lies 100 pixels from the top. The switching time line reaches up to 20, limit marks
  // extend 20 either side, random marks 40 above and sun marks 25 below.
  constexpr double kAxis = 100;
  // Line1, the hour ticks Line9 and the captions Label1.
  p.setPen(QPen(text, 1));
  p.drawLine(QPointF(x(500), kAxis), QPointF(x(10100), kAxis));
  QFont small = font();
  small.setPointSizeF(small.pointSizeF() * 0.85);
  p.setFont(small);
  // 25 ticks for hours 00 to 24, each caption starting 80 twips left of its tick so the two digits
  // sit roughly under it.
  for (int i = 0; i <= 24; ++i) {
    p.setPen(QPen(text, 1));
    p.drawLine(QPointF(x(500 + 400 * i), kAxis - 5), QPointF(x(500 + 400 * i), kAxis + 5));
    p.drawText(QPointF(x(420 + 400 * i), 138), QString("%1").arg(i, 2, 10, QChar('0')));
  }
  // Until drawDayPreview has passed validation once, only the axis is drawn.
  if (!marks_.drawn) return;
  const DayPreview& d = marks_.preview;
  const bool sunModes = d.sunModes;
  if (marks_.sunShown) {
    // The sun marks are drawn in kColourYellow in summer time and in kBlue otherwise.
    const QColor season = ColourOf(d.summer ? kColourYellow : kBlue, this);
    line(d.sunriseX, kAxis, kAxis + 25, season);
    line(d.sunsetX, kAxis, kAxis + 25, season);
    // Each sun picture is 540 twips wide and centred on its mark, with 270 on each side; the time
    // text below it starts 370 twips left of the mark. x(540) scales only a width, which works
    // because x adds no offset.
    drawSun(p, QRectF(x(d.sunriseX - 270), 142, x(540), 24), true);
    drawSun(p, QRectF(x(d.sunsetX - 270), 142, x(540), 24), false);
    p.setPen(text);
    p.drawText(QPointF(x(d.sunriseX - 370), 182), qs(d.sunriseText));
    p.drawText(QPointF(x(d.sunsetX - 370), 182), qs(d.sunsetText));
  }
  if (marks_.earlyShown) line(d.earlyX, kAxis - 20, kAxis + 20, ColourOf(kColourRed, this));
  if (marks_.lateShown) line(d.lateX, kAxis - 20, kAxis + 20, ColourOf(kOrange, this));
  // Random-shift edges and the switching time are dotted only in sun modes, and then only when the
  // preview asks for it.
  if (marks_.randomEarlierShown)
    line(d.randomEarlierX, kAxis - 40, kAxis, ColourOf(kDarkBlue, this), sunModes && d.randomEarlierDotted);
  if (marks_.randomLaterShown)
    line(d.randomLaterX, kAxis - 40, kAxis, ColourOf(kPurple, this), sunModes && d.randomLaterDotted);
  line(d.switchX, 20, kAxis, text, sunModes && d.switchDotted);
  p.setPen(text);
  p.setFont(font());
  // The outcome stands at its place, moved left only as far as it needs to stay inside the chart.
  const QString outcome = qs(d.label);
  // Example: a width of 707 and a text 120 pixels wide give room 585. A labelX that maps to 650
  // pixels is drawn at 585; one that maps to -10 is drawn at 0.
  const double room = width() - p.fontMetrics().horizontalAdvance(outcome) - 2.0;
  p.drawText(QPointF(std::max(0.0, std::min(x(d.labelX), room)), 14), outcome);
}

// ---- the dialog ----

UhrAstro::UhrAstro(AppContext& ctx, QWidget* parent, QDate today) : Window(parent), ctx_(ctx), today_(today) {
  setObjectName("Uhr_Astro");
  // Each frame has its place once: the mode shows or hides it and sets the window's height.
  buildUpperFrame();
  buildSunFrame();
  buildRandomFrame();
  buildPreviewFrame();
  // Leaving a field counts as a change, also when its text stayed the same.
  for (QLineEdit* t : texts_) OnEvent(t, QEvent::FocusOut, [this](QEvent*) { changed_ = true; });
  // load runs last, once every control exists.
  load();
}

void UhrAstro::buildUpperFrame() {
  auto* frame = place(new QGroupBox("Beeinflussung auswählen oder Schaltzeit eingeben"), this, "Frame1", 8, 4, 744, 56);
  comboAstro_ = place(new QComboBox, frame, "Combo_Astro", 12, 26, 170, 22);
  // activated fires only on a user choice, not on setCurrentIndex from code, so load calls
  // modeChange itself.
  connect(comboAstro_, &QComboBox::activated, this, [this](int m) { modeChange(m); });
  texts_[0] = place(new QLineEdit, frame, "Text14", 190, 26, 110, 22);
  label3_ = place(new QLabel, frame, "Label3", 308, 26, 262, 22);
  auto* ok = place(new QPushButton("&OK"), frame, "Command1", 576, 25, 76, 24);
  auto* cancel = place(new QPushButton("&Abbrechen"), frame, "Command4", 658, 25, 76, 24);
  connect(ok, &QPushButton::clicked, this, &UhrAstro::command1Click);
  connect(cancel, &QPushButton::clicked, this, &UhrAstro::command4Click);
}

void UhrAstro::buildSunFrame() {
  sunFrame_ = place(new QGroupBox("Schaltzeit bei ..."), this, "Frame_Sonne", 8, 64, 744, 270);
  // group(g) registers button group 3, 4 or 5 in options_[g - 3]. text(n) stores Text n in
  // texts_[n - 14], so Text15 lands in slot 1.
  auto group = [this](int g) {
    auto* bg = new QButtonGroup(this);
    bg->setExclusive(true);
    options_[g - 3] = bg;
    return bg;
  };
  auto text = [this](QWidget* parent, int n, int x, int y) {
    texts_[n - 14] = place(new QLineEdit, parent, QString("Text%1").arg(n), x, y, 90, 22);
  };

  auto* offset = place(new QGroupBox("Art des Zeitversatzes"), sunFrame_, "Frame_Versatz", 10, 22, 724, 84);
  QButtonGroup* option3 = group(3);
  const char* const kinds[] = {"Kein Versatz", "Früher (bis max. -2 Stunden):", "Später (bis max. + 2 Stunden):"};
  for (int i = 0; i < 3; ++i) {
    // The Option3 ids 0 to 2 are no offset, earlier and later; these ids are what
    // selectedOption(3) returns.
    auto* b = place(new QRadioButton(utf8Text(kinds[i])), offset, QString("Option3_%1").arg(i), 10, 24 + 18 * i, 220, 18);
    option3->addButton(b, i);
  }
  // The offset field sits at y 50, between the earlier option at y 42 and the later option at y
  // 60.
  text(offset, 15, 236, 50);  // beside the two options it belongs to
  // idClicked passes the clicked id straight to option3Click as the offset kind.
  connect(option3, &QButtonGroup::idClicked, this, &UhrAstro::option3Click);

  struct Limit {
    const char* caption;
    const char* frame;
    const char* check;
    const char* line;
    std::int32_t colour;
  };
  const Limit limits[] = {
      {"Verhalten bestimmen, wenn die berechnete Schaltzeit früher als die folgende Zeitlimite ist", "Frame_Frueher",
       "Wenn früher als", "Line8", kColourRed},
      {"Verhalten bestimmen, wenn die berechnete Schaltzeit später als die folgende Zeitlimite ist", "Frame_Spaeter",
       "Wenn später als", "Line10", kOrange},
  };
  // l is 0 for the early limit and 1 for the late one: Check1, Text16 and Option4, then Check2,
  // Text17 and Option5, handled as box l + 1.
  for (int l = 0; l < 2; ++l) {
    auto* f = place(new QGroupBox(utf8Text(limits[l].caption)), sunFrame_, limits[l].frame, 10, 110 + 80 * l, 724, 76);
    legendLine(f, limits[l].line, limits[l].colour)->move(10, 35);
    auto* check = place(new QCheckBox(utf8Text(limits[l].check)), f, QString("Check%1").arg(l + 1), 40, 26, 130, 20);
    checks_[l] = check;
    // clicked is emitted only by user clicks, not by setChecked, so setBox can set the box from
    // code without re-entering checkClick.
    connect(check, &QCheckBox::clicked, this, [this, l](bool on) { checkClick(l + 1, on); });
    text(f, 16 + l, 176, 25);
    QButtonGroup* bg = group(4 + l);
    const char* const actions[] = {"dann Funktion bei Zeitlimite ausführen", "dann Funktion nicht ausführen"};
    for (int i = 0; i < 2; ++i) {
      // Id 0 runs the function at the limit and id 1 skips it; limitSwitched resets the group to 0
      // when the box goes off.
      auto* b = place(new QRadioButton(utf8Text(actions[i])), f, QString("Option%1_%2").arg(4 + l).arg(i), 280,
                      24 + 24 * i, 300, 20);
      bg->addButton(b, i);
    }
    connect(bg, &QButtonGroup::idClicked, this, l == 0 ? &UhrAstro::option4Click : &UhrAstro::option5Click);
  }
}

void UhrAstro::buildRandomFrame() {
  randomFrame_ = place(new QGroupBox("Schaltzeit innerhalb folgender Grenzen mit einem Zufallswert verändern"), this,
                       "Frame_Zufall", 8, 338, 744, 78);
  struct Shift {
    const char* check;
    const char* line;
    std::int32_t colour;
  };
  const Shift shifts[] = {{"Früher (bis max. 30 Minuten):", "Line12", kDarkBlue},
                          {"Später (bis max. 30 Minuten):", "Line13", kPurple}};
  // s is 0 for earlier and 1 for later: Check3 and Text18, then Check4 and Text19, handled as box
  // s + 3 in checks_[2 + s] and texts_[4 + s].
  for (int s = 0; s < 2; ++s) {
    const int top = 24 + 24 * s;
    legendLine(randomFrame_, shifts[s].line, shifts[s].colour)->move(10, top + 10);
    auto* check = place(new QCheckBox(utf8Text(shifts[s].check)), randomFrame_, QString("Check%1").arg(s + 3), 40,
                        top + 1, 220, 20);
    checks_[2 + s] = check;
    connect(check, &QCheckBox::clicked, this, [this, s](bool on) { checkClick(s + 3, on); });
    texts_[4 + s] = place(new QLineEdit, randomFrame_, QString("Text%1").arg(18 + s), 266, top, 90, 22);
  }
}

void UhrAstro::buildPreviewFrame() {
  previewFrame_ = place(new QGroupBox("Schaltzeiten-Ansicht"), this, "Frame_Ansicht", 8, 428, 744, 266);
  label2_ = place(new QLabel, previewFrame_, "Label2", 10, 24, 360, 18);
  label4_ = place(new QLabel("Sommerzeit..."), previewFrame_, "Label4", 380, 24, 200, 18);
  // Each preview button sits in the row at y 46 and connects to a handler without arguments.
  auto button = [&](const char* name, const char* caption, int x, int width, void (UhrAstro::*handler)()) {
    auto* b = place(new QPushButton(utf8Text(caption)), previewFrame_, name, x, 46, width, 24);
    connect(b, &QPushButton::clicked, this, handler);
    return b;
  };
  button("Command2", "<", 10, 28, &UhrAstro::command2Click);
  slider_ = place(new QSlider(Qt::Horizontal), previewFrame_, "Slider1", 42, 48, 250, 20);
  // The value is a day of the year. load sets it from TodayDayNumber, and drawDayPreview passes it
  // to ComputeDayPreview.
  slider_->setRange(1, 366);
  slider_->setTracking(false);  // redraws when released
  connect(slider_, &QSlider::valueChanged, this, &UhrAstro::sliderChange);
  button("Command3", ">", 296, 28, &UhrAstro::command3Click);
  button("Command6", "Heute", 330, 64, &UhrAstro::command6Click);
  button("Command7", "&Werte von oben übernehmen", 400, 200, &UhrAstro::command7Click);
  button("Command5", "&Sonnen-Info", 606, 128, &UhrAstro::command5Click)
      ->setEnabled(ctx_.hasWindow("Uhr_Astro_Rechner"));
  chart_ = new DayPreviewChart(previewFrame_);
  chart_->setGeometry(10, 72, 724, 190);
}

QRadioButton* UhrAstro::option(int group, int index) const {
  // A group outside 3..5 gives null. Inside, an index that is not one of the ids added in
  // buildSunFrame also gives null, because button() finds no button.
  if (group < 3 || group > 5) return nullptr;
  return qobject_cast<QRadioButton*>(options_[group - 3]->button(index));
}

void UhrAstro::selectOption(int group, int index) {
  // An unknown group or index leaves the selection as it is.
  if (QRadioButton* b = option(group, index)) b->setChecked(true);
}

// Takes group 3, 4 or 5 and gives -1 when no button of the group is checked.
int UhrAstro::selectedOption(int group) const { return options_[group - 3]->checkedId(); }

void UhrAstro::load() {
  // loading_ keeps offsetKindChange and modeChange from drawing while the controls are only half
  // filled.
  loading_ = true;
  const AppContext::HandOver& h = ctx_.handOver;
  setWindowTitle("Beeinflussung der Schaltzeit: " + qs(h.actionEditor.title));
  entry_ = h.actionEditor.currentClockEntry;
  // An entry outside 0..kClockEntries - 1 loads default settings, and OK then writes nothing back.
  const bool known = entry_ >= 0 && entry_ < kClockEntries;
  const AstroSettings a = known ? TakeAstroSettings(ctx_.model(), entry_) : AstroSettings{};
  // Item indices match mode numbers 0..5. Modes 0 and 1 take a typed time; 2 to 5 are sun modes,
  // with 2 and 3 at sunrise and 4 and 5 at sunset. Modes 1, 3 and 5 add the random shift.
  for (const std::string& name : AstroModeNames()) comboAstro_->addItem(qs(name));
  // Codes the lists cannot show (only a damaged file holds them) start on the first item.
  auto code = [](int v, int count) { return v >= 0 && v < count ? v : 0; };
  // code(7, 3) gives 0, while code(2, 3) keeps 2.
  selectOption(3, code(a.offsetKind, 3));
  // Runs before the stored texts go in, because kind 0 clears the offset and limit fields.
  offsetKindChange();
  selectOption(4, code(a.earlyLimitAction, 2));
  selectOption(5, code(a.lateLimitAction, 2));
  const std::string* stored[] = {&a.offsetText, &a.earlyLimitText, &a.lateLimitText, &a.randomEarlierText,
                                 &a.randomLaterText};
  for (int n = 0; n < 5; ++n) texts_[1 + n]->setText(qs(*stored[n]));
  // A box is ticked when its stored text is not empty: boxes 1 to 4 look at texts_[2] to
  // texts_[5], which hold the two limits and the two random shifts.
  for (int box = 1; box <= 4; ++box) setBox(box, !texts_[1 + box]->text().isEmpty());
  const int mode = code(a.mode, 6);
  comboAstro_->setCurrentIndex(mode);
  // Called directly because setCurrentIndex does not emit activated.
  modeChange(mode);
  // Set after modeChange, which clears or overwrites the time field. In mode 1 OK appends " mit
  // Zufall", and keeping the first 8 characters leaves HH.MM.SS, so "12.30.00 mit Zufall" shows as
  // "12.30.00".
  texts_[0]->setText(qs(mode == 1 ? h.astroTimeText.substr(0, 8) : h.astroTimeText));
  {
    // Blocked so that setting today does not emit valueChanged and draw before loading_ is
    // cleared.
    const QSignalBlocker block(slider_);
    slider_->setValue(TodayDayNumber({today_.year(), today_.month(), today_.day()}));
  }
  // The mode change of a sun mode redraws; while loading that waits until the slider stands on today.
  loading_ = false;
  // A typed-time mode with an empty time text has nothing to draw, so the chart keeps only its
  // axis.
  if (!h.astroTimeText.empty() || mode >= 2) drawDayPreview();
  // The handlers set changed_ while the controls were being filled. A freshly loaded dialog counts
  // as unchanged, so Cancel asks nothing.
  changed_ = false;
}

void UhrAstro::comboAstroClick(int mode) {
  // Rejects indices outside the list, such as -1.
  if (mode < 0 || mode >= comboAstro_->count()) return;
  comboAstro_->setCurrentIndex(mode);
  modeChange(mode);
}

void UhrAstro::modeChange(int m) {
  changed_ = true;
  QLineEdit* time = texts_[0];
  const bool sun = m >= 2;
  // Sun modes take their time from the fields below, so the time field becomes a grey, read-only
  // display.
  if (sun) {
    time->setText(qs(AstroSwitchTimeText(m, {})));
    time->setReadOnly(true);
    time->setStyleSheet(fieldStyle(kColourLightGrey));
    label3_->setText("Bitte Eingaben unten vornehmen");
    sunFrame_->setTitle(m <= 3 ? "Schaltzeit bei Sonnenaufgang" : "Schaltzeit bei Sonnenuntergang");
  } else {
    // For a typed time, the offset and both limits are reset, since only sun times use them.
    time->clear();
    time->setReadOnly(false);
    time->setStyleSheet({});
    label3_->setText("<--- Bitte Zeit eingeben, Format HH.MM.SS");
    selectOption(3, 0);
    offsetKindChange();
    setBox(1, false);
    setBox(2, false);
  }
  sunFrame_->setVisible(sun);
  randomFrame_->setVisible(m == 1 || m == 3 || m == 5);
  previewFrame_->setVisible(sun);
  // The same width in every mode; without the sun the preview lies below the window's lower edge.
  setFixedSize(px(kUhrAstroWidth), px(sun ? kUhrAstroSunHeight : kUhrAstroHeight));
  // Modes without a random shift (0, 2 and 4) untick both random boxes, which also clears their
  // texts.
  if (m == 0 || m == 2 || m == 4) {
    setBox(3, false);
    setBox(4, false);
  }
  // During load the preview is drawn once at the end instead.
  if (sun && !loading_) drawDayPreview();
}

void UhrAstro::option3Click(int kind) {
  // When this is called directly, the button is checked here; after a click it already is.
  selectOption(3, kind);
  offsetKindChange();
}

void UhrAstro::option4Click(int action) {
  selectOption(4, action);
  changed_ = true;
}

void UhrAstro::option5Click(int action) {
  selectOption(5, action);
  changed_ = true;
}

void UhrAstro::offsetKindChange() {
  changed_ = true;
  QLineEdit* offset = texts_[1];
  if (selectedOption(3) == 0) {
    // No offset switches both limits off as well.
    offset->hide();
    offset->clear();
    texts_[2]->clear();
    texts_[3]->clear();
    setBox(1, false);
    setBox(2, false);
  } else {
    offset->show();
  }
  // Redraws only when CheckAstroTimeText gives an empty string for the offset text.
  if (!loading_ && CheckAstroTimeText(fromQs(offset->text())).empty()) drawDayPreview();
}

void UhrAstro::checkClick(int box, bool ticked) {
  // Box numbers outside 1..4 are ignored.
  if (box < 1 || box > 4) return;
  setBox(box, ticked);
}

// Sets a check box in code; its handler runs as after a click.
void UhrAstro::setBox(int box, bool ticked) {
  {
    // Signals are blocked so nothing re-enters checkClick; the call below updates the dependent
    // fields instead.
    const QSignalBlocker block(checks_[box - 1]);
    checks_[box - 1]->setChecked(ticked);
  }
  // Boxes 1 and 2 are the limits, 3 and 4 the random shifts.
  if (box <= 2)
    limitSwitched(box);
  else
    randomSwitched(box);
}

void UhrAstro::limitSwitched(int box) {
  changed_ = true;
  // Box 1 uses Text16 and Option4, box 2 uses Text17 and Option5.
  QLineEdit* limit = texts_[1 + box];
  const int group = 3 + box;
  const bool on = checks_[box - 1]->isChecked();
  limit->setVisible(on);
  option(group, 0)->setVisible(on);
  option(group, 1)->setVisible(on);
  if (!on) {
    limit->clear();
    selectOption(group, 0);  // a limit switched off goes back to running the function at the limit
  }
}

void UhrAstro::randomSwitched(int box) {
  changed_ = true;
  // Box 3 uses Text18, box 4 uses Text19.
  QLineEdit* shift = texts_[1 + box];
  const bool on = checks_[box - 1]->isChecked();
  shift->setVisible(on);
  if (!on) shift->clear();
}

// Maps a validation note's field to its text box; any other value falls back to the time field.
QLineEdit* UhrAstro::fieldOf(AstroField field) const {
  switch (field) {
    case AstroField::Time: return texts_[0];
    case AstroField::Offset: return texts_[1];
    case AstroField::EarlyLimit: return texts_[2];
    case AstroField::LateLimit: return texts_[3];
    case AstroField::RandomEarlier: return texts_[4];
    case AstroField::RandomLater: return texts_[5];
  }
  return texts_[0];
}

// Reads every control whether it is shown or not; switching a field off also clears it.
AstroForm UhrAstro::form() const {
  AstroForm f;
  f.mode = comboAstro_->currentIndex();
  f.offsetKind = selectedOption(3);
  f.earlyAction = selectedOption(4);
  f.lateAction = selectedOption(5);
  f.earlyOn = checks_[0]->isChecked();
  f.lateOn = checks_[1]->isChecked();
  f.randomEarlierOn = checks_[2]->isChecked();
  f.randomLaterOn = checks_[3]->isChecked();
  std::string* fields[] = {&f.time, &f.offset, &f.earlyLimit, &f.lateLimit, &f.randomEarlier, &f.randomLater};
  for (int n = 0; n < 6; ++n) *fields[n] = fromQs(texts_[n]->text());
  return f;
}

std::string UhrAstro::validate() {
  AstroForm f = form();
  std::vector<AstroFieldNote> notes;
  const std::string message = ValidateAstroForm(f, notes);
  // For each note the corrected value is written back, and the field stays yellow while the
  // message box is open. The style is then cleared and focus left on the field, so with several
  // notes the focus ends on the last one.
  for (const AstroFieldNote& note : notes) {
    QLineEdit* field = fieldOf(note.field);
    field->setText(qs(AstroFieldText(f, note.field)));
    field->setStyleSheet(fieldStyle(kColourYellow));
    ctx_.services().ui.message(note.message, MsgButtons::Ok, MsgIcon::Information, "Information");
    field->setStyleSheet({});
    field->setFocus();
  }
  // An empty message means every field passed.
  return message;
}

void UhrAstro::command1Click() {
  // A failed validation keeps the dialog open.
  if (!validate().empty()) return;
  const AstroForm f = form();
  AstroSettings a;
  // The codes are stored as 16-bit values.
  a.mode = static_cast<std::int16_t>(f.mode);
  a.offsetKind = static_cast<std::int16_t>(f.offsetKind);
  a.earlyLimitAction = static_cast<std::int16_t>(f.earlyAction);
  a.lateLimitAction = static_cast<std::int16_t>(f.lateAction);
  a.offsetText = f.offset;
  a.earlyLimitText = f.earlyLimit;
  a.lateLimitText = f.lateLimit;
  a.randomEarlierText = f.randomEarlier;
  a.randomLaterText = f.randomLater;
  if (entry_ >= 0 && entry_ < kClockEntries) PutAstroSettings(ctx_.model(), entry_, a);
  // The time text is handed over even when the entry index was out of range. The " mit Zufall"
  // added for mode 1 is what load strips again by keeping the first 8 characters.
  ctx_.handOver.astroTimeText = f.time + (f.mode == 1 ? " mit Zufall" : "");
  accept();
}

void UhrAstro::command4Click() {
  // When nothing has changed since load, the dialog closes without asking.
  if (changed_ && !AskReallyCancel(ctx_.services().ui, 1)) return;
  reject();
}

// With tracking off, this runs once when the slider is released, not for every step of a drag.
void UhrAstro::sliderChange(int) { drawDayPreview(); }

void UhrAstro::command2Click() {
  {
    const QSignalBlocker block(slider_);
    // The buttons move the slider with its signal blocked and then draw once themselves, so
    // sliderChange does not draw a second time.
    slider_->setValue(slider_->value() - 1);  // the slider keeps to 1..366
  }
  drawDayPreview();
}

void UhrAstro::command3Click() {
  {
    const QSignalBlocker block(slider_);
    slider_->setValue(slider_->value() + 1);
  }
  drawDayPreview();
}

void UhrAstro::command6Click() {
  {
    const QSignalBlocker block(slider_);
    // Back to today's day number, as in load.
    slider_->setValue(TodayDayNumber({today_.year(), today_.month(), today_.day()}));
  }
  drawDayPreview();
}

// Redraws from the current upper fields, which is what the button's caption offers.
void UhrAstro::command7Click() { drawDayPreview(); }

void UhrAstro::command5Click() { ctx_.openWindow("Uhr_Astro_Rechner", this); }

// DrawDayPreview: only fields that pass the validation are drawn; otherwise the chart stays as it was.
void UhrAstro::drawDayPreview() {
  // The chart keeps its last marks when validation reports an error.
  if (!validate().empty()) return;
  const AstroForm f = form();
  DayPreviewChart::Marks marks;
  // The year is today's year; the slider gives the day within it.
  marks.preview = ComputeDayPreview(f, today_.year(), slider_->value());
  marks.drawn = true;
  // Sun marks show only in sun modes; the other marks follow their check boxes.
  marks.sunShown = marks.preview.sunModes;
  marks.earlyShown = f.earlyOn;
  marks.lateShown = f.lateOn;
  marks.randomEarlierShown = f.randomEarlierOn;
  marks.randomLaterShown = f.randomLaterOn;
  // Hidden marks keep their last place.
  const DayPreview& before = chart_->marks().preview;
  DayPreview& now = marks.preview;
  if (!f.earlyOn) now.earlyX = before.earlyX;
  if (!f.lateOn) now.lateX = before.lateX;
  if (!f.randomEarlierOn) now.randomEarlierX = before.randomEarlierX;
  if (!f.randomLaterOn) now.randomLaterX = before.randomLaterX;
  // The slider and the date labels matter only in sun modes; in the other modes the labels keep
  // their last text.
  slider_->setVisible(now.sunModes);
  if (now.sunModes) {
    label4_->setText(now.summer ? "Sommerzeit" : "Winterzeit");
    label2_->setText("Datum: " + qs(now.weekday) + " " +
                     QDate(now.day.year, now.day.month, now.day.day).toString("dd.MM.yyyy"));
  }
  chart_->setMarks(marks);
}

}  // namespace zav::ui
