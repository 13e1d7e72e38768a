/*
 * The modal editor for weather functions: a check list of functions, a main frame for the shown
 * function's description, condition summaries, outcome buttons, times and gating, and two overlay
 * panels, the condition editor and a time-entry panel. On a row change, storeOptions writes the
 * controls back into the previously shown function before showFunction loads the new one, so
 * shown_ must change only after both calls. The threshold state lives in bars_; the strips' mouse
 * signals update it and drawThresholdRow redraws from it. The overlays disable the rest of the
 * window while they are open.
 */
#include "climate/wetterlogik.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

#include "app_context.h"
#include "climate/up_down.h"
#include "climate/weather_functions.h"
#include "climate/weather_live.h"
#include "control_kit.h"
#include "live/live_frame.h"
#include "logic/module_lists.h"
#include "logic/time_entry.h"
#include "logic/usage_caption.h"
#include "model/conversions.h"
#include "model/functions.h"
#include "model/model.h"
#include "place.h"
#include "text.h"

namespace zav::ui {

namespace {

constexpr int kWetterlogikWidth = 17730, kWetterlogikHeight = 9765;
// Colour values for FillFrame. The two named green and red colour the two parts of each threshold
// line in modeChanged, and kActiveBlue fills the indicator when the function is active.
constexpr std::int32_t kWetterlogikGreen = 0x00FF00, kWetterlogikRed = 0x0000FF, kActiveBlue = 0xFFC0C0, kBlack = 0;
const char* kWetterlogikGrey = "background-color: rgb(224, 224, 224);";
const char* kWetterlogikYellow = "background-color: rgb(255, 255, 0);";
// Live bar maxima per threshold row; the fetch replaces the maximum of row 3.
constexpr std::array<int, kThresholdRows> kLiveScales = {95, 95, 95, 249, 71, 70, 280};
// Already in pixels; it is the limit drawThresholdRow clamps to.
constexpr int kStripWidth = px(6135);

// Model texts with CR LF line breaks as a widget shows them.
QString lines(const std::string& text) { return qs(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

// 15 twips make one pixel. For example, 1500 twips gives 100 px, and 337.5 twips gives 22.5, which
// lround turns into 23.
int twipsToPx(double twips) { return static_cast<int>(std::lround(twips / 15.0)); }

// Buttons add up their bits: left 1, right 2, middle 4. Left and right held together give 3, and
// no button gives 0.
int mouseButtonCode(Qt::MouseButtons b) {
  int code = 0;
  if (b & Qt::LeftButton) code += 1;
  if (b & Qt::RightButton) code += 2;
  if (b & Qt::MiddleButton) code += 4;
  return code;
}

// The arrow of a threshold: a small triangle whose point lies 50 twips from its left edge.
class ArrowMark : public QFrame {
 public:
  ArrowMark(bool down, QWidget* parent) : QFrame(parent), down_(down) {
    // Clicks fall through to the strip underneath, so dragging over the arrow still moves the
    // threshold.
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 128));
    const qreal w = width(), h = height();
    // The triangle fills the widget: pointing down, its tip is at the bottom centre and its base
    // along the top; pointing up, the other way round.
    const QPointF tip(w / 2, down_ ? h : 0), a(0, down_ ? 0 : h), b(w, down_ ? 0 : h);
    const QPointF pts[] = {tip, a, b};
    p.drawPolygon(pts, 3);
  }

 private:
  bool down_;
};

// Plain frames coloured through FillFrame. They let mouse events pass, so they never block a
// strip's drag.
QFrame* markLine(QWidget* parent, const QString& name) {
  auto* l = new QFrame(parent);
  l->setObjectName(name);
  l->setAttribute(Qt::WA_TransparentForMouseEvents);
  return l;
}

}  // namespace

ThresholdStrip::ThresholdStrip(QWidget* parent) : QFrame(parent) {
  setFrameShape(QFrame::Box);
  setCursor(Qt::SizeHorCursor);
}

void ThresholdStrip::mousePressEvent(QMouseEvent* e) {
  // A press reports only the button that caused it, while a move reports all buttons held, which
  // gives 0 for a plain hover. Pixels are turned back into twips, so x = 20 px gives 300.
  emit mouseAt(mouseButtonCode(e->button()), e->position().x() * 15.0);
}

void ThresholdStrip::mouseMoveEvent(QMouseEvent* e) {
  emit mouseAt(mouseButtonCode(e->buttons()), e->position().x() * 15.0);
}

Wetterlogik::Wetterlogik(AppContext& ctx, QWidget* parent) : Window(parent), ctx_(ctx) {
  setObjectName(named("Wetterlogik"));
  setWindowTitle(QStringLiteral("Wetterstation"));
  setModal(true);
  setFixedSize(px(kWetterlogikWidth), px(kWetterlogikHeight));
  bars_.stationType = ctx_.model().functions.weatherStationType;

  list_ = place(new QListWidget, this, named("List1"), 8, 8, 224, 635);
  MakeCheckList(list_);
  buildFunctionFrame();
  buildConditionEditor();
  buildTimeEntry();

  menu_ = new QMenu(this);
  menu_->setObjectName(named("KontextMenu"));
  const char* menuItems[][2] = {{"mnuAusschneiden", "Ausschneiden"},
                                {"mnuKopieren", "Kopieren"},
                                {"mnuEinfuegen", "Einfügen"},
                                {"mnuLoeschen", "Löschen"}};
  for (int k = 0; k < 4; ++k) {
    QAction* a = menu_->addAction(QString::fromUtf8(menuItems[k][1]));
    a->setObjectName(named(menuItems[k][0]));
    connect(a, &QAction::triggered, this, [this, k] { contextCommand(k); });
  }
  // The third entry is paste. It stays disabled until contextCommand reports something to paste.
  paste_ = menu_->actions()[2];
  paste_->setEnabled(false);

  connect(list_, &QListWidget::currentRowChanged, this, [this] { listClicked(); });
  // itemChanged also fires when code changes an item's text, so those places set busy_ to keep
  // listClicked out.
  connect(list_, &QListWidget::itemChanged, this, [this] { listClicked(); });  // a tick set or taken

  ctx_.model().project.modified = 1;
  fillGatingLists();
  // busy_ keeps the itemChanged signals from filling the list away from listClicked.
  busy_ = true;
  const FunctionsData& f = ctx_.model().functions;
  FillModuleCheckList(list_, f.weatherDescription, f.weatherEnabledText);
  busy_ = false;
  showFunction(0);
  list_->setCurrentRow(0);
  refreshSummaries(0, true);
  showActivationState(0);
}

Wetterlogik::~Wetterlogik() {
  // The controls outlive this part of the window by a moment: nothing they signal may reach it any more.
  for (QObject* o : findChildren<QObject*>()) {
    // The outcome buttons and time boxes had this window as their event filter, so it is removed
    // as well as the connections.
    o->disconnect(this);
    o->removeEventFilter(this);
  }
}

void Wetterlogik::buildFunctionFrame() {
  frame2_ = place(new QGroupBox, this, named("Frame2"), 240, 8, 934, 635);
  place(new QLabel(QStringLiteral("Beschreibung:")), frame2_, named("Label2"), 12, 24, 90, 22);
  description_ = place(new QLineEdit, frame2_, named("Text3"), 104, 24, 440, 22);
  connect(description_, &QLineEdit::textChanged, this, [this] { descriptionChanged(); });

  struct Row {
    const char* label;
    const char* caption;
    const char* unit;
  };
  const Row rows[] = {{"Label6", "Sonne Ost", "kLux"},        {"Label7", "Sonne Süd", "kLux"},
                      {"Label8", "Sonne West", "kLux"},       {"Label9", "Tageslicht", "Lux"},
                      {"Label10", "Aussentemperatur", "° C"}, {"Label11", "Innentemperatur", "° C"},
                      {"Label4", "Windgeschw.", "km/h"},      {"Label3", "Wind aus Richtung", ""},
                      {"Label5", "Niederschlag", ""},         {"Label12", "Fehler Wetterdaten", ""}};
  for (int i = 0; i < kConditionRows; ++i) {
    // Rows are 22 apart from 58. Only the first ten rows get a caption here, and the boxes from
    // row 9 on are wider.
    const int y = 58 + i * 22;
    if (i < 10) {
      const Row& r = rows[i];
      rowLabels_[static_cast<std::size_t>(i)] =
          place(new QLabel(QString::fromUtf8(r.caption)), frame2_, named(r.label), 12, y, 130, 20);
      // The unit label exists only for a non-empty unit; showFunction finds it by name to hide it
      // together with its summary.
      if (*r.unit)
        place(new QLabel(QString::fromUtf8(r.unit)), frame2_, IndexedName("LabelEinheit", i), 450, y, 60, 20);
    }
    auto* box = place(new QLineEdit, frame2_, IndexedName("Text0", i), 145, y, i < 9 ? 300 : 400, 20);
    box->setReadOnly(true);
    box->setStyleSheet(QString::fromLatin1(kWetterlogikGrey));
    summaries_[static_cast<std::size_t>(i)] = box;
  }
  command2_ = place(new QPushButton, frame2_, named("Command2"), 12, 306, 160, 80);
  connect(command2_, &QPushButton::clicked, this, [this] { openConditions(); });
  place(new QLabel(QStringLiteral("Temperatursensor für «Innentemperatur»:")), frame2_, named("Label13"), 190, 306, 350,
        20);
  combo5_ = place(new QComboBox, frame2_, named("Combo5"), 190, 328, 350, 22);

  const char* frameTitles[] = {"Wenn Prüfbedingungen =  «erfüllt», dann ...",
                               "Wenn Prüfbedingungen =  «nicht erfüllt», dann ..."};
  const char* timeLabels[] = {
      "Zustand muss so lange stabil sein (Wartezeit 1)", "und diese periodisch wiederholen (Wiederholzeit 1)",
      "Zustand muss so lange stabil sein (Wartezeit 2)", "und diese periodisch wiederholen(Wiederholzeit 2)"};
  for (int k = 0; k < 2; ++k) {
    auto* frame = place(new QGroupBox(QString::fromUtf8(frameTitles[k])), frame2_, QStringLiteral("Frame%1").arg(k + 3),
                        552, 16 + k * 156, 372, 150);
    outcomeFrames_[static_cast<std::size_t>(k)] = frame;
    place(new QLabel(QStringLiteral("dann folgende Funktionen ausführen")), frame, IndexedName("Label14", k), 10, 20,
          352, 18);
    auto* button =
        place(new QPushButton(QStringLiteral("Funktion leer")), frame, IndexedName("Command5", k), 10, 40, 352, 28);
    // eventFilter watches these buttons: a release there sets the context event, and a
    // right-button release opens the menu.
    button->installEventFilter(this);
    outcomes_[static_cast<std::size_t>(k)] = button;
    connect(button, &QPushButton::clicked, this, [this, k] { outcomeClicked(k); });
    for (int j = 0; j < 2; ++j) {
      // Fields 0 and 1 are wait and repeat time for "fulfilled", 2 and 3 for "not fulfilled". The
      // same index goes to openTimeEntry and TimeFieldText.
      const int field = k * 2 + j;
      // The time box is wide enough for "nicht wiederholen", the label beside it for its line.
      auto* l = place(new QLabel(QString::fromUtf8(timeLabels[field])), frame, IndexedName("Label15", field), 10,
                      74 + j * 36, 252, 34);
      l->setWordWrap(true);
      auto* t = place(new QLineEdit, frame, IndexedName("Text10", field), 266, 80 + j * 36, 100, 22);
      t->setReadOnly(true);
      t->installEventFilter(this);
      MakePressBox(t);
      times_[static_cast<std::size_t>(field)] = t;
    }
  }

  auto* gate = place(new QGroupBox(QStringLiteral("... mit Switch-Ausgangängen aktivieren oder deaktivieren")), frame2_,
                     named("Frame5"), 12, 392, 910, 196);
  auto* explain = place(new QLabel(QStringLiteral("Wetterfunktion wird ausgeführt, wenn grundsätzlich aktiviert und "
                                                  "Switch-Ausgang (real oder virtuell) «Ein» ist (logische "
                                                  "Verknüpfungen sind möglich):")),
                        gate, named("Label16"), 10, 18, 890, 34);
  explain->setWordWrap(true);
  place(new QLabel(QStringLiteral("Diese Wetterfunktion grundsätzlich aktivieren und zusätzlich ...")), gate,
        named("Label17"), 10, 52, 420, 20);
  // The gating diagram under it: "AKTIV" and its indicator, a line to the bracket of the four options, and from
  // the options a line to each output box they use.
  constexpr int optionTop = 76, optionStep = 24, optionLeft = 170;
  // Centres of the first and last option: 87 and 159. Their midpoint, 123, is where the AKTIV
  // button and its indicator line up.
  constexpr int firstMiddle = optionTop + 11, lastMiddle = optionTop + 3 * optionStep + 11;
  constexpr int middle = (firstMiddle + lastMiddle) / 2;
  command13_ = place(new QPushButton(QStringLiteral("---")), gate, named("Command13"), 10, middle - 14, 90, 28);
  connect(command13_, &QPushButton::clicked, this, [this] { toggleActive(); });
  shape12_ = place(new QFrame, gate, named("Shape12"), 108, middle - 8, 16, 16);
  shape12_->setFrameShape(QFrame::Box);
  // A horizontal line from the indicator's right edge at 124 to the bracket at 164, and the
  // vertical bracket at 164 from the first option's centre to the last.
  const QRect activeLines[2] = {QRect(124, middle - 1, optionLeft - 6 - 124, 2),
                                QRect(optionLeft - 6, firstMiddle, 2, lastMiddle - firstMiddle + 1)};
  for (int k = 0; k < 2; ++k) {
    const QRect& g = activeLines[k];
    QFrame* l = place(markLine(gate, {}), gate, IndexedName("LineAktiv", k), g.x(), g.y(), g.width(), g.height());
    FillFrame(l, kBlack);
    activeLines_.push_back(l);
  }
  const char* optionTexts[] = {"Keine", "Einzeln", "UND", "ODER"};
  for (int k = 0; k < 4; ++k) {
    auto* o = place(new QRadioButton(QString::fromLatin1(optionTexts[k])), gate, IndexedName("Option1", k),
                    optionLeft, optionTop + k * optionStep, 90, 22);
    options_[static_cast<std::size_t>(k)] = o;
    connect(o, &QRadioButton::clicked, this, [this, k] { gateOptionChosen(k); });
  }
  combo2_ = place(new QComboBox, gate, named("Combo2"), 300, firstMiddle - 11, 400, 22);
  combo4_ = place(new QComboBox, gate, named("Combo4"), 300, middle - 11, 400, 22);
  for (QComboBox* c : {combo2_, combo4_}) {
    MakeTypedList(c);
    // The check reads gates_ when it runs, so it sees the lists as fillGatingLists last rebuilt
    // them.
    CheckWhenLeft(c, [this, c] { return CheckTypedInput(c, gates_, ctx_.services().ui); });
  }
  // The gating diagram: a line from the options to each output box it uses.
  for (int k = 0; k < 2; ++k) {
    const QComboBox* box = k == 0 ? combo2_ : combo4_;
    // The combo boxes are already placed, so each line meets its box at the box's vertical centre.
    QFrame* l = place(markLine(gate, {}), gate, IndexedName("LineGate", k), 262, box->geometry().center().y(), 36, 2);
    FillFrame(l, kBlack);
    // Option 0 ("Keine") gets no line, option 1 only the line to Combo2, options 2 and 3 both
    // lines; the null placeholder for Combo4 is erased after the loop.
    optionLines_[1].push_back(k == 0 ? l : nullptr);
    optionLines_[2].push_back(l);
    optionLines_[3].push_back(l);
  }
  std::erase(optionLines_[1], nullptr);
  place(new QLabel(QStringLiteral("Verhalten im Moment der Aktivierung definieren:")), gate, named("Label18"), 300, 140,
        400, 20);
  combo3_ = place(new QComboBox, gate, named("Combo3"), 300, 162, 400, 22);
  for (const std::string& item : WeatherActivationItems()) combo3_->addItem(qs(item));

  command12_ = place(new QPushButton(QStringLiteral("Aktuelle Wetterfunktion löschen")), frame2_, named("Command12"),
                     12, 596, 240, 30);
  connect(command12_, &QPushButton::clicked, this, [this] { deleteFunction(); });
  command1_ = place(new QPushButton(QStringLiteral("Schliessen")), frame2_, named("Command1"), 820, 596, 100, 30);
  connect(command1_, &QPushButton::clicked, this, [this] { closeClicked(); });
  setCloseButton(command1_);
}

void Wetterlogik::buildConditionEditor() {
  frame1_ =
      place(new QGroupBox(QStringLiteral("Prüfbedingungen")), this, named("Frame1"), px(3600), px(1200), 934, 565);
  // Filling its own background lets the editor cover the main frame beneath it when shown.
  frame1_->setAutoFillBackground(true);
  const char* captions[] = {"Sonne Ost",
                            "Sonne Süd",
                            "Sonne West",
                            "Tageslicht",
                            "Aussentemperatur",
                            "Innentemperatur",
                            "Windgeschwindigkeit",
                            "Windrichtung",
                            "Niederschlag",
                            "Fehler Wetterdaten",
                            "Logik"};
  for (int i = 0; i < kConditionRows; ++i) {
    const auto r = static_cast<std::size_t>(i);
    // Threshold rows are 50 apart from 24, since each holds two strips. The remaining rows are 28
    // apart from 378, and Label21 and Label22 below sit on the third and fourth of these.
    const int y = i < kThresholdRows ? 24 + i * 50 : 378 + (i - kThresholdRows) * 28;
    captions_[r] = place(new QLabel(QString::fromUtf8(captions[i])), frame1_, IndexedName("Label20", i), 8, y, 126, 20);
    auto* combo = place(new QComboBox, frame1_, IndexedName("Combo1", i), 136, y, i < kThresholdRows ? 150 : 420, 22);
    for (const std::string& item : WeatherConditionItems(i)) combo->addItem(qs(item));
    // No choice is shown until showFunction sets one; modeChanged ignores the index -1.
    combo->setCurrentIndex(-1);
    modes_[r] = combo;
    // Also fires when showFunction sets the index, so loading a function updates the visibility of
    // the strips.
    connect(combo, &QComboBox::currentIndexChanged, this, [this, i] { modeChanged(i); });
    if (i >= kThresholdRows) continue;

    lowerLabels_[r] = place(new QLabel, frame1_, IndexedName("Label1", i), 136, y + 24, 150, 20);
    oppositeLabels_[r] = place(new QLabel, frame1_, IndexedName("Label35", i), 712, y, 130, 20);
    upperLabels_[r] = place(new QLabel, frame1_, IndexedName("Label25", i), 712, y + 24, 130, 20);
    for (int k = 0; k < 2; ++k) {
      const bool upper = k == 0;
      // The upper strip sits at y and the lower one 23 below it, each 21 high.
      auto* strip = place(new ThresholdStrip, frame1_, IndexedName(upper ? "frameOben" : "frameUnten", i), 296,
                          y + k * 23, kStripWidth, 21);
      (upper ? stripsUp_ : stripsDown_)[r] = strip;
      (upper ? linesRUp_ : linesRDown_)[r] = markLine(strip, IndexedName(upper ? "LineRoben" : "LineRunten", i));
      (upper ? linesGUp_ : linesGDown_)[r] = markLine(strip, IndexedName(upper ? "LineGoben" : "LineGunten", i));
      auto* arrow = new ArrowMark(upper, strip);
      arrow->setObjectName(IndexedName(upper ? "pfeilOben" : "pfeilUnten", i));
      (upper ? arrowsUp_ : arrowsDown_)[r] = arrow;
      connect(strip, &ThresholdStrip::mouseAt, this, [this, i, upper](int button, double x) {
        if (upper)
          setUpperThreshold(i, button, x);
        else
          setLowerThreshold(i, button, x);
      });
    }
    // The value holders lie below the visible part of the editor.
    for (int k = 0; k < 2; ++k) {
      // conditionsOk reads the thresholds back from these texts, which drawThresholdRow keeps up
      // to date.
      auto* holder =
          place(new QLineEdit, frame1_, IndexedName(k == 0 ? "Text1" : "Text4", i), 8 + i * 120 + k * 60, 600, 56, 20);
      holder->setReadOnly(true);
      holder->setStyleSheet(QString::fromLatin1(kWetterlogikGrey));
      (k == 0 ? upperHolders_ : lowerHolders_)[r] = holder;
    }
    auto* bar = place(new QProgressBar, frame1_, IndexedName("ProgressBar", i), 846, y + 2, 80, 16);
    // The live bars start hidden and appear only after a successful fetch.
    bar->setRange(0, kLiveScales[r]);
    bar->setValue(0);
    bar->setTextVisible(false);
    bar->hide();
    liveBars_[r] = bar;
  }
  for (int i = 0; i < 9; ++i) {
    // Nine live labels: on threshold rows they sit under the bar (y + 22), on the other rows level
    // with the row.
    const int y = i < kThresholdRows ? 24 + i * 50 + 22 : 378 + (i - kThresholdRows) * 28;
    auto* l = place(new QLabel, frame1_, IndexedName("Label24", i), 846, y, 84, 20);
    l->setTextFormat(Qt::PlainText);
    l->hide();
    liveLabels_[static_cast<std::size_t>(i)] = l;
  }
  place(new QLabel(QStringLiteral("Wetterstation defekt oder ungültige Daten")), frame1_, named("Label21"), 562,
        378 + 2 * 28, 280, 20);
  place(new QLabel(QStringLiteral("UND-/ODER-Verknüpfung der Wetterdaten")), frame1_, named("Label22"), 562,
        378 + 3 * 28, 280, 20);

  command10_ = place(new QPushButton(QStringLiteral("Wetterwerte holen und anzeigen ...")), frame1_, named("Command10"),
                     8, 520, 280, 30);
  command3_ = place(new QPushButton(QStringLiteral("OK")), frame1_, named("Command3"), 712, 520, 100, 30);
  command4_ = place(new QPushButton(QStringLiteral("Abbrechen")), frame1_, named("Command4"), 820, 520, 106, 30);
  connect(command10_, &QPushButton::clicked, this, [this] { fetch(); });
  connect(command3_, &QPushButton::clicked, this, [this] { conditionsOk(); });
  connect(command4_, &QPushButton::clicked, this, [this] { conditionsCancel(); });
  textVerbind_ = MakeConnectingBox(frame1_);
  textVerbind_->move(296, 524);
  frame1_->hide();
}

void Wetterlogik::buildTimeEntry() {
  timeFrame_ = place(new QGroupBox(QStringLiteral("Zeiteingabe")), this, named("Frame13"), 300, 250, 300, 124);
  timeFrame_->setAutoFillBackground(true);
  const char* captions[] = {"Stunde", "Minute", "Sekunde"};
  const char* boxes[] = {"TextBox_Std", "TextBox_Min", "TextBox_Sek"};
  const char* spinners[] = {"UpDown_Std", "UpDown_Min", "UpDown_Sek"};
  // Hours stop at kTimeEntryMaxHours, minutes and seconds at 59; the spinners clamp anything
  // beyond.
  const int tops[] = {kTimeEntryMaxHours, 59, 59};
  for (int u = 0; u < 3; ++u) {
    const auto k = static_cast<std::size_t>(u);
    place(new QLabel(QString::fromLatin1(captions[u])), timeFrame_, IndexedName("Label23", u), 10 + u * 95, 22, 90, 20);
    auto* box = place(new QLineEdit(QStringLiteral("0")), timeFrame_, named(boxes[u]), 10 + u * 95, 44, 60, 24);
    box->setReadOnly(true);
    spinBoxes_[k] = box;
    auto* spin = place(new UpDown, timeFrame_, named(spinners[u]), 72 + u * 95, 44, 18, 24);
    spin->setRange(0, tops[u]);
    spins_[k] = spin;
    // Each box mirrors its spinner. valueChanged fires only on a real change, so the boxes start
    // as "0" to match the spinners' initial value.
    connect(spin, &UpDown::valueChanged, this, [box](int v) { box->setText(QString::number(v)); });
  }
  auto* zero = place(new QPushButton(QStringLiteral("Auf 0 setzen")), timeFrame_, named("Command21"), 10, 84, 90, 28);
  auto* cancel = place(new QPushButton(QStringLiteral("Abbrechen")), timeFrame_, named("Command22"), 105, 84, 90, 28);
  auto* ok = place(new QPushButton(QStringLiteral("OK")), timeFrame_, named("Command23"), 200, 84, 90, 28);
  connect(zero, &QPushButton::clicked, this, [this] {
    for (UpDown* s : spins_) s->setValue(0);
  });
  connect(cancel, &QPushButton::clicked, this, [this] { timeEntryCancel(); });
  connect(ok, &QPushButton::clicked, this, [this] { timeEntryOk(); });
  timeFrame_->hide();
}

// ---- The list and the shown function ----

void Wetterlogik::listClicked() {
  // busy_ is set while code changes item texts, so those changes do not switch functions.
  if (busy_) return;
  const int row = list_->currentRow();
  if (row < 0 || row >= kWeatherFunctions) return;
  picked_ = row;
  frame2_->show();
  // shown_ still names the old function here, so its controls are saved before showFunction
  // overwrites them with the data of picked_.
  storeOptions(shown_);
  showFunction(picked_);
  refreshSummaries(picked_, true);
  hideLiveValues();
  shown_ = picked_;
  showActivationState(shown_);
}

void Wetterlogik::showFunction(int n) {
  if (n < 0 || n >= kWeatherFunctions) return;
  const Model& m = ctx_.model();
  const FunctionsData& f = m.functions;
  const auto i = static_cast<std::size_t>(n);
  frame2_->setTitle(qs(WeatherFrameCaption(n)));
  bars_.resetValues();
  bars_.stationType = f.weatherStationType;
  for (int row = 0; row < kConditionRows; ++row) {
    const int code = WeatherConditionCode(m, n, row);
    QComboBox* c = modes_[static_cast<std::size_t>(row)];
    // A stored code with no matching list entry shows no choice, and the threshold row's mode then
    // takes 0.
    c->setCurrentIndex(code >= 0 && code < c->count() ? code : -1);
    if (row < kThresholdRows)
      bars_.mode[static_cast<std::size_t>(row)] = static_cast<std::int16_t>(std::max(0, c->currentIndex()));
  }
  description_->setText(qs(f.weatherDescription[i]));
  for (int row = 0; row < kConditionRows; ++row) {
    QComboBox* c = modes_[static_cast<std::size_t>(row)];
    // Rows from 9 on show the text of their own combo box, the others a summary built from the
    // model.
    summaries_[static_cast<std::size_t>(row)]->setText(row >= 9 ? c->currentText()
                                                                : qs(WeatherConditionSummary(m, n, row)));
  }
  const auto shownTimes = WeatherShownTimes(m, n);
  for (std::size_t k = 0; k < 4; ++k) times_[k]->setText(qs(shownTimes[k]));
  const auto upper = WeatherUpperThresholds(m, n), lower = WeatherLowerThresholds(m, n);
  for (int row = 0; row < kThresholdRows; ++row) {
    bars_.loadRow(row, upper[static_cast<std::size_t>(row)], lower[static_cast<std::size_t>(row)]);
    drawThresholdRow(row);
  }
  selectGateOutputs(n);
  const int option = f.weatherGateOption[i];
  for (int k = 0; k < 4; ++k) {
    QRadioButton* o = options_[static_cast<std::size_t>(k)];
    // Exclusivity is lifted for a moment, because an exclusive radio button cannot be unchecked
    // directly; an option outside 0..3 then leaves all four unchecked.
    o->setAutoExclusive(false);
    o->setChecked(k == option);
    o->setAutoExclusive(true);
  }
  // setChecked does not emit clicked, so the lines and lists for the loaded option are updated by
  // calling this directly.
  gateOptionChosen(option);
  const int activation = f.weatherActivationMode[i];
  combo3_->setCurrentIndex(activation >= 0 && activation < combo3_->count() ? activation : -1);
  const char* optionTexts[] = {"Keine", "Einzeln", "UND", "ODER"};
  for (int k = 0; k < 4; ++k) options_[static_cast<std::size_t>(k)]->setText(QString::fromLatin1(optionTexts[k]));

  combo5_->clear();
  const std::vector<std::string> sensors = InsideSensorList(m);
  for (const std::string& s : sensors) combo5_->addItem(qs(s));
  combo5_->setCurrentIndex(ChooseInsideSensor(sensors, f.weatherInsideSensor[i]));

  command2_->setText(lines(WeatherConditionButtonCaption(f.weatherLogicMode[i])));
  // A row whose code is 0 hides its summary and unit, and its caption loses the bold font; rows 0
  // to 9 have captions here.
  for (int row = 0; row < 10; ++row) {
    const bool used = WeatherConditionCode(m, n, row) != 0;
    const auto r = static_cast<std::size_t>(row);
    if (row < 9) {
      summaries_[r]->setVisible(used);
      if (QLabel* unit = frame2_->findChild<QLabel*>(IndexedName("LabelEinheit", row))) unit->setVisible(used);
    }
    setBoldFont(rowLabels_[r], used);
  }
}

void Wetterlogik::storeOptions(int n) {
  if (n < 0 || n >= kWeatherFunctions) return;
  Model& m = ctx_.model();
  const auto i = static_cast<std::size_t>(n);
  WeatherOptions o;
  const QListWidgetItem* item = list_->item(n);
  o.enabled = item && item->checkState() == Qt::Checked;
  // A gate box with no selection leaves that output as WeatherOptions starts it.
  if (combo2_->currentIndex() >= 0) o.gateOutput1 = static_cast<std::int16_t>(combo2_->currentData().toInt());
  if (combo4_->currentIndex() >= 0) o.gateOutput2 = static_cast<std::int16_t>(combo4_->currentData().toInt());
  // A stored code that no list entry or option button shows stays as it is.
  o.activationMode = combo3_->currentIndex() >= 0 ? static_cast<std::int16_t>(combo3_->currentIndex())
                                                  : m.functions.weatherActivationMode[i];
  for (std::size_t k = 0; k < 4; ++k) o.times[k] = fromQs(times_[k]->text());
  // If no radio button is checked, the stored option is kept.
  o.gateOption = m.functions.weatherGateOption[i];
  for (int k = 0; k < 4; ++k)
    if (options_[static_cast<std::size_t>(k)]->isChecked()) o.gateOption = static_cast<std::int16_t>(k);
  o.insideSensor = fromQs(combo5_->currentText());
  StoreWeatherOptions(m, n, o);
}

void Wetterlogik::descriptionChanged() {
  // The setText in showFunction arrives here too; in listClicked, picked_ already names the loaded
  // function, so the same text is written back.
  if (picked_ < 0 || picked_ >= kWeatherFunctions) return;
  Model& m = ctx_.model();
  m.functions.weatherDescription[static_cast<std::size_t>(picked_)] = fromQs(description_->text());
  // Removes the yellow highlight that closeClicked puts on a missing description.
  description_->setStyleSheet(QString());
  if (QListWidgetItem* item = list_->item(picked_)) {
    // Keeps the itemChanged signal raised by the new text out of listClicked.
    busy_ = true;
    item->setText(qs(WeatherListEntryText(m, picked_)));
    busy_ = false;
  }
}

void Wetterlogik::gateOptionChosen(int option) {
  // Three flags, in the order combo2_, combo4_, combo3_.
  const auto on = WeatherGateListsEnabled(option);
  combo2_->setEnabled(on[0]);
  combo4_->setEnabled(on[1]);
  combo3_->setEnabled(on[2]);
  // Every line is hidden first, then only the lines of the chosen option are shown, so option 0
  // shows none.
  for (std::size_t k = 0; k < optionLines_.size(); ++k)
    for (QFrame* l : optionLines_[k]) l->setVisible(false);
  if (option >= 0 && option < 4)
    for (QFrame* l : optionLines_[static_cast<std::size_t>(option)]) l->setVisible(true);
}

void Wetterlogik::toggleActive() {
  QListWidgetItem* item = list_->item(shown_);
  if (!item) return;
  item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);  // stores at once
  showActivationState(shown_);
}

void Wetterlogik::showActivationState(int n) {
  const QListWidgetItem* item = list_->item(n);
  // A missing item counts as inactive.
  const bool on = item && item->checkState() == Qt::Checked;
  command13_->setText(on ? QStringLiteral("AKTIV") : QStringLiteral("---"));
  FillFrame(shape12_, on ? kActiveBlue : kBlack);
  for (QFrame* l : activeLines_) l->setVisible(on);
}

void Wetterlogik::closeClicked() {
  // Stores first, so the check sees the edits not yet saved.
  storeOptions(shown_);
  const auto missing = FirstEnabledWithoutDescription(ctx_.model());
  if (!missing) {
    accept();
    return;
  }
  ctx_.services().ui.message(MissingDescriptionText(*missing), MsgButtons::Ok, MsgIcon::Information, "Info");
  // setCurrentRow on the row that is already current emits nothing, so listClicked is called
  // directly.
  if (list_->currentRow() == *missing)
    listClicked();
  else
    list_->setCurrentRow(*missing);
  description_->setFocus();
  description_->setStyleSheet(QString::fromLatin1(kWetterlogikYellow));
}

void Wetterlogik::setBoldFont(QWidget* w, bool bold) {
  QFont font = w->font();
  font.setBold(bold);
  w->setFont(font);
}

// ---- Outcomes ----

void Wetterlogik::showActionSummary(int outcome, int n) {
  // Two events per function: function 3, outcome 1 gives event 7.
  const int event = n * 2 + outcome;
  ctx_.handOver.actionEditor.currentWeatherEvent = static_cast<std::int16_t>(event);
  const UsageCaption c = EventUsageCaption(ctx_.model().actions.weather, event);
  QPushButton* b = outcomes_[static_cast<std::size_t>(outcome)];
  b->setText(qs(c.text));
  setBoldFont(b, c.bold);
  // A bold outcome caption also makes the description bold; refreshSummaries clears that first
  // when asked.
  if (c.bold) setBoldFont(description_, true);
}

void Wetterlogik::refreshSummaries(int n, bool clearBold) {
  if (clearBold) setBoldFont(description_, false);
  showActionSummary(0, n);
  showActionSummary(1, n);
}

void Wetterlogik::outcomeClicked(int outcome) {
  const int f = shown_;
  Model& m = ctx_.model();
  // A stored enabled text of "0" leads to a question first; answering No leaves without opening
  // the editor.
  if (m.functions.weatherEnabledText[static_cast<std::size_t>(f)] == "0") {
    if (ctx_.services().ui.message(ansi("Soll diese Wetterfunktion grundsätzlich aktiviert werden?"), MsgButtons::YesNo,
                                   MsgIcon::Question, "Wetterfunktion") != MsgResult::Yes)
      return;
    toggleActive();
  }
  QPushButton* b = outcomes_[static_cast<std::size_t>(outcome)];
  // Disabled while the action editor runs, so it cannot be clicked again.
  b->setEnabled(false);
  ActionEditorHandOver& h = ctx_.handOver.actionEditor;
  h.currentWeatherEvent = static_cast<std::int16_t>(f * 2 + outcome);
  // The gate outputs chosen on screen go straight into the model before the editor opens.
  if (combo2_->currentIndex() >= 0)
    m.functions.weatherGateOutput1[static_cast<std::size_t>(f)] =
        static_cast<std::int16_t>(combo2_->currentData().toInt());
  if (combo4_->currentIndex() >= 0)
    m.functions.weatherGateOutput2[static_cast<std::size_t>(f)] =
        static_cast<std::int16_t>(combo4_->currentData().toInt());
  h.title = WeatherActionEditorTitle(fromQs(description_->text()), outcome);
  h.mode = "wetter";
  ctx_.services().ui.setBusy(true);
  ctx_.openWindow("Actmask_universal", this);
  ctx_.services().ui.setBusy(false);
  // After the editor returns, the gating lists are rebuilt, the stored outputs reselected and the
  // outcome captions refreshed from the model.
  fillGatingLists();
  selectGateOutputs(f);
  refreshSummaries(f, true);
  b->setEnabled(true);
  b->setFocus();
}

void Wetterlogik::fillGatingLists() {
  // gates_ backs both combo boxes and the checks on typed input.
  gates_ = BuildModuleInputList(ctx_.model());
  const std::array<QComboBox*, 2> boxes = {combo2_, combo4_};
  FillInputCombos(boxes, gates_);
}

void Wetterlogik::selectGateOutputs(int n) {
  const FunctionsData& f = ctx_.model().functions;
  const std::pair<QComboBox*, int> boxes[] = {{combo2_, f.weatherGateOutput1[static_cast<std::size_t>(n)]},
                                              {combo4_, f.weatherGateOutput2[static_cast<std::size_t>(n)]}};
  for (const auto& [box, code] : boxes) {
    const auto at = FindEntryByValue(gates_, code);
    // A code missing from the list leaves the box with no selection and an empty text.
    box->setCurrentIndex(at ? *at : -1);
    if (!at) box->setEditText(QString());
  }
}

void Wetterlogik::outcomeMouseUp(int outcome, Qt::MouseButton button) {
  // Recorded before the menu opens, so the chosen command acts on this event; only a right-button
  // release opens the menu.
  contextEvent_ = list_->currentRow() * 2 + outcome;
  if (button == Qt::RightButton) menu_->exec(outcomes_[static_cast<std::size_t>(outcome)]->mapToGlobal(QPoint(0, 0)));
}

void Wetterlogik::contextCommand(int command) {
  ActionTableSet& t = ctx_.model().actions.weather;
  const int event = contextEvent_;
  // With no current row the event is negative, and the command is ignored.
  if (event < 0 || event >= t.events) return;
  // Nothing changed means nothing to redraw. Otherwise the summaries are refreshed while the
  // description keeps its bold font.
  if (!clipboard_.command(t, event, command, ctx_.services().ui)) return;
  refreshSummaries(shown_, false);
  paste_->setEnabled(clipboard_.pasteEnabled());
}

void Wetterlogik::deleteFunction() {
  if (ctx_.services().ui.message(
          ansi("Aktuelle Wetterfunktion löschen? Dieser Befehl kann nicht rückgängig gemacht werden!"),
          MsgButtons::YesNoCancel, MsgIcon::Question, ansi("Löschen"), 2) != MsgResult::Yes)
    return;
  DeleteWeatherFunction(ctx_.model(), shown_);
  // The controls are reloaded from the emptied model. Unticking then emits itemChanged, so
  // listClicked stores these reloaded controls back.
  showFunction(shown_);
  if (QListWidgetItem* item = list_->item(shown_)) item->setCheckState(Qt::Unchecked);
  list_->setCurrentRow(shown_);
  showActivationState(shown_);
  refreshSummaries(shown_, true);
}

// ---- Time entry ----

void Wetterlogik::openTimeEntry(int field, Qt::MouseButton button) {
  if (field < 0 || field >= 4) return;
  // The right button only shows a hint.
  if (button == Qt::RightButton) {
    ctx_.services().ui.message("Keine Funktion, bitte die andere Maustaste benutzen.", MsgButtons::Ok,
                               MsgIcon::Information, "Information");
    return;
  }
  timeField_ = field;
  QLineEdit* t = times_[static_cast<std::size_t>(field)];
  // 1000 twips left of and 350 below the box, then clamped into the window with a 4 px margin, so
  // x = -20 becomes 4.
  const QPoint at = t->mapTo(this, QPoint(0, 0)) + QPoint(-px(1000), px(350));
  constexpr int margin = 4;  // the panel keeps clear of the window's edges
  timeFrame_->move(std::clamp(at.x(), margin, width() - timeFrame_->width() - margin),
                   std::clamp(at.y(), margin, height() - timeFrame_->height() - margin));
  timeFrame_->show();
  timeFrame_->raise();
  // The other controls are disabled until OK or Abbrechen enables them again.
  setControlsEnabled(false);
  // The spinners clamp whatever the parse returns into their ranges.
  const SpinnerTime time = ParseTimeField(fromQs(t->text()));
  spins_[0]->setValue(time.hours);
  spins_[1]->setValue(time.minutes);
  spins_[2]->setValue(time.seconds);
}

void Wetterlogik::timeEntryOk() {
  times_[static_cast<std::size_t>(timeField_)]->setText(
      qs(TimeFieldText(timeField_, {spins_[0]->value(), spins_[1]->value(), spins_[2]->value()})));
  // OK shares the closing steps with cancel.
  timeEntryCancel();
}

void Wetterlogik::timeEntryCancel() {
  timeFrame_->hide();
  setControlsEnabled(true);
}

void Wetterlogik::setControlsEnabled(bool on) {
  for (QWidget* w :
       {static_cast<QWidget*>(list_), static_cast<QWidget*>(command1_), static_cast<QWidget*>(command2_),
        static_cast<QWidget*>(command12_), static_cast<QWidget*>(command13_), static_cast<QWidget*>(combo2_),
        static_cast<QWidget*>(combo3_), static_cast<QWidget*>(combo4_), static_cast<QWidget*>(combo5_)})
    w->setEnabled(on);
  for (QPushButton* b : outcomes_) b->setEnabled(on);
  for (QRadioButton* o : options_) o->setEnabled(on);
  for (QLineEdit* t : times_) t->setEnabled(on);
}

// ---- Condition editor ----

void Wetterlogik::modeChanged(int row) {
  const auto r = static_cast<std::size_t>(row);
  // The index -1, which showFunction sets for unknown codes, and rows past the threshold rows
  // change nothing here.
  const int mode = modes_[r]->currentIndex();
  if (mode < 0 || row >= kThresholdRows) return;
  bars_.mode[r] = static_cast<std::int16_t>(mode);
  // Mode 0 hides the row's strips, holders and labels.
  const bool on = mode != 0;
  for (QWidget* w : {static_cast<QWidget*>(upperHolders_[r]), static_cast<QWidget*>(lowerHolders_[r]),
                     static_cast<QWidget*>(upperLabels_[r]), static_cast<QWidget*>(lowerLabels_[r]),
                     static_cast<QWidget*>(oppositeLabels_[r]), static_cast<QWidget*>(stripsUp_[r]),
                     static_cast<QWidget*>(stripsDown_[r])})
    w->setVisible(on);
  if (!on) return;
  oppositeLabels_[r]->setText(mode == 1 ? QStringLiteral("Nicht erfüllt, wenn") : QStringLiteral("Erfüllt, wenn"));
  // Mode 1 colours the left part of each line with the start colour and the right part with the
  // end colour; other modes swap them and the label text.
  const std::int32_t start = mode == 1 ? kWetterlogikGreen : kWetterlogikRed, end = mode == 1 ? kWetterlogikRed : kWetterlogikGreen;
  FillFrame(linesRUp_[r], start);
  FillFrame(linesRDown_[r], start);
  FillFrame(linesGUp_[r], end);
  FillFrame(linesGDown_[r], end);
}

void Wetterlogik::drawThresholdRow(int row) {
  const auto r = static_cast<std::size_t>(row);
  upperHolders_[r]->setText(qs(bars_.upperText[r]));
  lowerHolders_[r]->setText(qs(bars_.lowerText[r]));
  upperLabels_[r]->setText(qs(bars_.upperLabel[r]));
  lowerLabels_[r]->setText(qs(bars_.lowerLabel[r]));
  const struct {
    QFrame *arrow, *start, *end;
    double left, split;
  } parts[] = {{arrowsUp_[r], linesRUp_[r], linesGUp_[r], bars_.upperArrowLeft[r], bars_.upperSplit[r]},
               {arrowsDown_[r], linesRDown_[r], linesGDown_[r], bars_.lowerArrowLeft[r], bars_.lowerSplit[r]}};
  for (const auto& p : parts) {
    // 3000 twips gives 200 px; a split beyond the strip is clamped to its width.
    const int split = std::clamp(twipsToPx(p.split), 0, kStripWidth);
    // 100 twips wide, so the arrow's tip lies 50 twips right of its left edge.
    p.arrow->setGeometry(twipsToPx(p.left), 2, px(100), 10);
    p.start->setGeometry(0, 14, split, 3);
    p.end->setGeometry(split, 14, kStripWidth - split, 3);
  }
}

void Wetterlogik::setUpperThreshold(int row, int button, double xTwips) {
  if (row < 0 || row >= kThresholdRows) return;
  // bars_ works out the texts and positions from the button code and x; the redraw reads them
  // back.
  bars_.setUpper(row, button, xTwips);
  drawThresholdRow(row);
}

void Wetterlogik::setLowerThreshold(int row, int button, double xTwips) {
  if (row < 0 || row >= kThresholdRows) return;
  bars_.setLower(row, button, xTwips);
  drawThresholdRow(row);
}

void Wetterlogik::openConditions() {
  list_->setEnabled(false);
  // Storing first matters: OK and cancel both end in showFunction, which reloads everything from
  // the model and would otherwise drop unsaved edits.
  storeOptions(shown_);
  hideLiveValues();
  frame2_->setEnabled(false);  // covered by the editor
  frame1_->show();
  frame1_->raise();
  modes_[0]->setFocus();
  // "---" means no inside sensor. Row 5 is then forced to code 0, locked and shown as "---", and
  // the next opening with a sensor unlocks it again.
  const bool sensor = combo5_->currentText() != QStringLiteral("---");
  if (!sensor) modes_[5]->setCurrentIndex(0);
  modes_[5]->setEnabled(sensor);
  captions_[5]->setEnabled(sensor);
  if (!sensor) {
    liveLabels_[5]->setText(QStringLiteral("---"));
    liveLabels_[5]->show();
  }
}

void Wetterlogik::conditionsOk() {
  Model& m = ctx_.model();
  WeatherConditions c;
  for (std::size_t r = 0; r < kThresholdRows; ++r) {
    c.upper[r] = fromQs(upperHolders_[r]->text());
    c.lower[r] = fromQs(lowerHolders_[r]->text());
  }
  for (int row = 0; row < kConditionRows; ++row) {
    const int chosen = modes_[static_cast<std::size_t>(row)]->currentIndex();
    // A row with no choice keeps its stored code.
    c.codes[static_cast<std::size_t>(row)] =
        chosen >= 0 ? static_cast<std::int16_t>(chosen) : WeatherConditionCode(m, shown_, row);
  }
  StoreWeatherConditions(m, shown_, c);
  frame1_->hide();
  frame2_->setEnabled(true);
  // Reloading makes the summaries reflect what was just stored.
  showFunction(shown_);
  list_->setEnabled(true);
}

void Wetterlogik::conditionsCancel() {
  // Cancelling discards edits by reloading the function from the model.
  showFunction(shown_);
  frame1_->hide();
  frame2_->setEnabled(true);
  list_->setEnabled(true);
}

// ---- Live weather values ----

void Wetterlogik::hideLiveValues() {
  for (QProgressBar* b : liveBars_) b->hide();
  for (QLabel* l : liveLabels_) l->hide();
}

void Wetterlogik::fetchFailed(bool resetValues) {
  // With resetValues false, the live values stay on screen. Both paths restore the three buttons
  // and clear the busy state, and the success path also ends here.
  if (resetValues) {
    for (QProgressBar* b : liveBars_) b->setValue(0);
    for (QLabel* l : liveLabels_) l->hide();
  }
  textVerbind_->hide();
  for (QPushButton* b : {command10_, command3_, command4_}) b->setEnabled(true);
  ctx_.services().ui.setBusy(false);
}

void Wetterlogik::fetch() {
  if (fetching_) return;  // one request at a time
  fetching_ = true;
  // Lets fetch notice afterwards whether this window was destroyed while the request waited; then
  // it returns at once.
  QPointer<Wetterlogik> alive(this);
  for (QPushButton* b : {command10_, command3_, command4_}) b->setEnabled(false);
  ctx_.services().ui.setBusy(true);
  textVerbind_->setText(ConnectingText(ctx_.masterLink));
  textVerbind_->show();
  textVerbind_->raise();

  MasterSession s = ctx_.masterSession();
  const WeatherFetch r =
      FetchWeatherEditor(s, ctx_.model().functions.weatherStationType, fromQs(combo5_->currentText()));
  if (!alive) return;
  fetching_ = false;
  switch (r.status) {
    // No answer and a missing sensor keep the last live values.
    case WeatherFetchStatus::NoAnswer:
      fetchFailed(false);
      return;
    case WeatherFetchStatus::NoSensor:
      fetchFailed(false);
      ctx_.services().ui.message(r.message, MsgButtons::Ok, MsgIcon::Exclamation, "Fehler");
      return;
    case WeatherFetchStatus::StationFailure:
    case WeatherFetchStatus::HttpFailure:
    case WeatherFetchStatus::ErrorEnd:
      fetchFailed(true);
      ctx_.services().ui.message(r.message, MsgButtons::Ok, MsgIcon::Critical, "Fehler");
      return;
    case WeatherFetchStatus::Ok:
      break;
  }
  const WeatherValues& v = r.values;
  liveLabels_[7]->setText(QStringLiteral("---"));
  liveLabels_[8]->setText(qs(v.precipitation));
  // Only the live bar of row 3 takes the new maximum; its threshold strip is not rescaled.
  liveBars_[3]->setMaximum(v.twilightTop);
  for (int i : {0, 1, 2, 3, 4, 5, 6}) {
    const auto k = static_cast<std::size_t>(i);
    if (i == 5 && !v.insideShown) continue;  // no sensor asked: row 5 stays as it was
    liveBars_[k]->setValue(v.rows[k].bar);
    liveLabels_[k]->setText(qs(v.rows[k].label));
    liveBars_[k]->setToolTip(qs(v.rows[k].toolTip));
  }
  // All bars and labels are shown, including row 5 with whatever it held before.
  for (QProgressBar* b : liveBars_) b->show();
  for (QLabel* l : liveLabels_) l->show();
  // Success also goes through here, to hide the connecting box and restore the buttons.
  fetchFailed(false);
}

bool Wetterlogik::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::MouseButtonPress) {
    for (int k = 0; k < 4; ++k)
      if (watched == times_[static_cast<std::size_t>(k)] && times_[static_cast<std::size_t>(k)]->isEnabled()) {
        openTimeEntry(k, static_cast<QMouseEvent*>(e)->button());
        return true;
      }
  }
  if (e->type() == QEvent::MouseButtonRelease) {
    // Releases are only observed, not consumed, so a left release still makes the button's click.
    for (int k = 0; k < 2; ++k)
      if (watched == outcomes_[static_cast<std::size_t>(k)] && outcomes_[static_cast<std::size_t>(k)]->isEnabled())
        outcomeMouseUp(k, static_cast<QMouseEvent*>(e)->button());
  }
  return QDialog::eventFilter(watched, e);
}

}  // namespace zav::ui
