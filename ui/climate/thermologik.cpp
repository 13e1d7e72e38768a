/*
 * Builds and runs the modal editor for one thermostat at a time, where current_ picks the
 * thermostat and the model holds its data. The constructor builds every panel, then loads the
 * thermostat named in the hand-over. The show methods copy model values into the controls, and the
 * showing_ flag stops the change handlers from writing those values back. save gathers the
 * controls into a ThermostatControls and stores it in one call. It runs before the tree switches
 * to another thermostat and before the closing buttons close. The time entry and help panels are
 * group boxes that are raised over the window and hidden again.
 */
#include "climate/thermologik.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTreeWidget>
#include <algorithm>
#include <exception>

#include "app_context.h"
#include "climate/output_lists.h"
#include "climate/thermostats.h"
#include "climate/up_down.h"
#include "control_kit.h"
#include "live/live_frame.h"
#include "logic/module_lists.h"
#include "model/colours.h"
#include "model/conversions.h"
#include "model/functions.h"
#include "model/model.h"
#include "place.h"
#include "shell/shell_widgets.h"
#include "text.h"
#include "widget_events.h"

namespace zav::ui {

namespace {

// Window size, converted by px() in the constructor; unlike most control positions, which are
// passed as they are, these go through px().
constexpr int kThermologikWidth = 11880, kThermologikHeight = 10695;
// Background of label20_: orange when the thermostat's enabled flag is "1", silver otherwise.
constexpr std::int32_t kUnusedGrey = kColourSilver, kUsedOrange = 0x80FF;
// The panels that lie over the window paint their own colour: the time entry light orange, the help light cyan.
constexpr std::int32_t kTimeEntryColour = 0xC0E0FF, kHelpColour = 0xFFFFC0;
// Their colours show their borders: a panel's caption stands centred above the border, clear of its left edge.
constexpr Qt::Alignment kThermologikPanelCaption = Qt::AlignHCenter;
// Grey background for the read-only sensor 1 box and for the derived sensor 2 weight box;
// showThermostatParameters applies it again after each load.
const char* kThermologikGrey = "background-color: rgb(224, 224, 224);";

// A 22-pixel-high, read-only field with no keyboard focus, used for every value that a spinner or
// the time entry writes.
QLineEdit* lockedBox(QWidget* parent, const QString& name, int x, int y, int width) {
  auto* box = place(new QLineEdit, parent, name, x, y, width, 22);
  box->setReadOnly(true);
  box->setFocusPolicy(Qt::NoFocus);  // changed by the spinner only, and not in the tab order
  return box;
}

// Places an 18x22 UpDown and sets its range and step; every spinner in the window comes from here.
UpDown* spinner(QWidget* parent, const QString& name, int x, int y, int lo, int hi, int step) {
  auto* s = place(new UpDown, parent, name, x, y, 18, 22);
  s->setRange(lo, hi);
  s->setSingleStep(step);
  return s;
}

// The move pictures: an arrow toward TH0 (up) or toward TH127 (down).
QPixmap moveArrow(bool up) {
  // Draws a 36x36 button picture: a rounded, light-blue square with a filled triangle that points
  // up or down.
  QPixmap pm(36, 36);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0, 70, 140), 1.5));
  p.setBrush(QColor(225, 235, 245));
  p.drawRoundedRect(QRectF(1, 1, 34, 34), 4, 4);
  p.setBrush(QColor(0, 70, 140));
  const std::array<QPointF, 3> tri = up ? std::array<QPointF, 3>{QPointF(18, 8), QPointF(8, 26), QPointF(28, 26)}
                                        : std::array<QPointF, 3>{QPointF(18, 28), QPointF(8, 10), QPointF(28, 10)};
  p.drawPolygon(tri.data(), 3);
  return pm;
}

// A small "?" button, named by Command14 and the topic index; the caller connects it to showHelp
// for that topic.
QPushButton* helpButton(QWidget* parent, int topic, int x, int y) {
  auto* b = place(new QPushButton(QStringLiteral("?")), parent, IndexedName("Command14", topic), x, y, 20, 20);
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

}  // namespace

// The thermostat index is clamped into 0..kThermostats-1 and written back to the hand-over, so
// later windows read the same index; for example, -3 becomes 0.
Thermologik::Thermologik(AppContext& ctx, QWidget* parent) : Window(parent), ctx_(ctx) {
  setObjectName(named("Thermologik"));
  setModal(true);
  mode_ = ctx_.handOver.thermostatOpenMode;
  current_ = std::clamp<int>(ctx_.handOver.currentThermostat, 0, kThermostats - 1);
  ctx_.handOver.currentThermostat = static_cast<std::int16_t>(current_);

  // Every build step must finish before the load sequence below, because the show methods write
  // into the controls created here.
  buildSettings();
  buildParameters();
  buildSetpoints();
  buildTimeEntry();
  buildHelp();
  buildDirectChoice();

  {
    auto* save = place(new QPushButton(QStringLiteral("Speichern")), this, named("Command12"), 24, 670, 120, 30);
    connect(save, &QPushButton::clicked, this, [this] { this->save(); });
    // check1_->setChecked does not emit clicked, so enabledClicked is called directly to store the
    // enabled flag before saving and closing.
    command1_ =
        place(new QPushButton(QStringLiteral("Verwenden und schliessen")), this, named("Command1"), 152, 670, 200, 30);
    connect(command1_, &QPushButton::clicked, this, [this] {
      check1_->setChecked(true);
      enabledClicked(true);
      this->save();
      accept();
    });
    command6_ =
        place(new QPushButton(QStringLiteral("Löschen und schliessen")), this, named("Command6"), 360, 670, 200, 30);
    connect(command6_, &QPushButton::clicked, this, [this] { deleteClicked(true); });
  }

  // The load sequence.
  frame5_->setVisible(mode_ == 1);
  // Only opening from the main menu (mode 1) shows the Direktauswahl tree.
  setFixedSize(px(kThermologikWidth), px(kThermologikHeight));
  frame13_->hide();
  text1_->setStyleSheet(QString::fromLatin1(kThermologikGrey));
  // The input list is built once per window; the seven input combos and their typed-entry checks
  // all use this one list.
  inputs_ = BuildThermostatInputList(ctx_.model());
  FillInputCombos(inputBoxes_, inputs_);
  // Opening the window marks the project modified, whether or not anything is changed.
  ctx_.model().project.modified = 1;
  showThermostat();
  showThermostatParameters();
  showSetpoints();
  // Filling the tree, the output captions and the first tab runs under a catch: any std::exception
  // gives one notice, and the window still opens.
  try {
    if (mode_ == 1) fillTree();
    showOutputSummary();
    tabStrip2_->setCurrentIndex(0);
    tabClicked(0);
  } catch (const std::exception&) {
    ctx_.services().ui.message("Hinweis 500: Thermo-Logik, bitte fortfahren", MsgButtons::Ok, MsgIcon::Information,
                               "Hinweis");
  }
}

Thermologik::~Thermologik() {
  // The controls outlive this part of the window by a moment: nothing they signal may reach it any more.
  for (QObject* o : findChildren<QObject*>()) {
    // findChildren searches recursively, so every descendant control is cut off from this window's
    // slots and event filter.
    o->disconnect(this);
    o->removeEventFilter(this);
  }
}

void Thermologik::buildSettings() {
  auto* frame = place(new QGroupBox(QStringLiteral("Einstellungen")), this, named("Frame1"), 8, 8, 576, 340);
  place(new QLabel(QStringLiteral("Temperatursensor 1")), frame, named("Label1"), 10, 22, 150, 20);
  text1_ = place(new QLineEdit, frame, named("Text1"), 190, 22, 376, 22);
  text1_->setReadOnly(true);
  place(new QLabel(QStringLiteral("Temperatursensor 2")), frame, named("Label2"), 10, 48, 150, 20);
  combo2_ = place(new QComboBox, frame, named("Combo2"), 190, 48, 376, 22);
  place(new QLabel(QStringLiteral("Name:")), frame, named("Label3"), 10, 74, 150, 20);
  text2_ = place(new QLineEdit, frame, named("Text2"), 190, 74, 376, 22);
  // The event filter watches this box so that leaving it rebuilds the tree with the new name.
  text2_->installEventFilter(this);
  connect(text2_, &QLineEdit::textChanged, this, [this](const QString& text) {
    // Each edit is written to the model at once unless a show method is filling the box.
    if (!showing_) ctx_.model().functions.thermostatName[static_cast<std::size_t>(current_)] = fromQs(text);
  });
  connect(text2_, &QLineEdit::returnPressed, this, [this] {
    // Return moves the focus to the valve button, but only while that button is enabled.
    if (command3_->isEnabled()) command3_->setFocus();
  });
  check1_ =
      place(new QCheckBox(QStringLiteral("Thermostatenfunktion verwenden")), frame, named("Check1"), 10, 100, 250, 22);
  connect(check1_, &QCheckBox::clicked, this, [this](bool on) { enabledClicked(on); });
  check2_ = place(new QCheckBox(QStringLiteral("Thermostat in der Web-App zeigen")), frame, named("Check2"), 270, 100,
                  296, 22);
  connect(check2_, &QCheckBox::clicked, this, [this](bool on) {
    if (!showing_) ctx_.model().functions.thermostatShowInWebApp[static_cast<std::size_t>(current_)] = on ? "1" : "0";
  });
  label20_ = place(new QLabel, frame, named("Label20"), 10, 126, 556, 20);
  label20_->setAlignment(Qt::AlignCenter);

  const char* inputCaptions[] = {"Heizen (aus), Kühlen (ein)",
                                 "Nachtabsenkung (ein)",
                                 "Abwesenheitsabsenkung (ein)",
                                 "Komfortaufheizen (ein)",
                                 "Boost (ein)",
                                 "Fensterkontakt (ein)",
                                 "Ventiltest (ein)"};
  // The seven input rows are 26 pixels apart, from y 152: row 0 at 152, row 6 at 308. Their combos
  // are named Combo3 to Combo9.
  for (int k = 0; k < 7; ++k) {
    const int y = 152 + k * 26;
    place(new QLabel(QString::fromUtf8(inputCaptions[k])), frame, IndexedName("Label4", k), 10, y, 150, 20);
    auto* box = place(new QComboBox, frame, QStringLiteral("Combo%1").arg(k + 3), 190, y, 210, 22);
    MakeTypedList(box);
    inputBoxes_[static_cast<std::size_t>(k)] = box;
    // When the focus leaves a combo, its typed text is checked against inputs_.
    CheckWhenLeft(box, [this, box] { return CheckTypedInput(box, inputs_, ctx_.services().ui); });
  }
  // Help topics 0 and 1 sit beside the two sensor rows (y 22 and 48); topics 2 to 8 sit beside the
  // seven input rows, so topic 4 is at y 152 + 2*26 = 204.
  for (int topic = 0; topic < 9; ++topic) {
    const int y = topic < 2 ? 22 + topic * 26 : 152 + (topic - 2) * 26;
    connect(helpButton(frame, topic, 164, y), &QPushButton::clicked, this, [this, topic] { showHelp(topic); });
  }

  auto* outputs = place(new QGroupBox(QStringLiteral("Ausgänge")), frame, named("Frame3"), 410, 148, 156, 184);
  place(new QLabel(QStringLiteral("Ventil")), outputs, named("Label5"), 10, 22, 136, 18);
  command3_ = place(new QPushButton(QStringLiteral("---")), outputs, named("Command3"), 10, 42, 136, 28);
  place(new QLabel(QStringLiteral("Alarm")), outputs, named("Label6"), 10, 82, 136, 18);
  command4_ = place(new QPushButton(QStringLiteral("---")), outputs, named("Command4"), 10, 102, 136, 28);
  // Both output buttons use one handler; the flag picks the alarm output over the valve output.
  connect(command3_, &QPushButton::clicked, this, [this] { outputClicked(false); });
  connect(command4_, &QPushButton::clicked, this, [this] { outputClicked(true); });
}

void Thermologik::buildParameters() {
  // The two tabs switch between the parameters frame and the setpoints frame, which share one
  // position.
  tabStrip2_ = place(new QTabBar, this, named("TabStrip2"), px(360), 350, 320, 26);
  tabStrip2_->addTab(QStringLiteral("Diverses"));
  tabStrip2_->addTab(QStringLiteral("Limiten und Sperren"));
  connect(tabStrip2_, &QTabBar::tabBarClicked, this, [this](int tab) { tabClicked(tab); });
  connect(tabStrip2_, &QTabBar::currentChanged, this, [this](int tab) { tabClicked(tab); });  // also by the keys

  // The parameters and setpoints frames have no caption and are placed at the same spot;
  // tabClicked shows one of them.
  frame2_ = place(new QGroupBox, this, named("Frame2"), px(360), px(5640), 560, 284);
  const char* labels[] = {"Hysterese (0,4 ... 2,0 Grad)",   "Ventiltyp",
                          "Ventilstellung bei Fehler",      "Verkalkungsschutz",
                          "Timeout Abwesenheitsabsenkung",  "Timeout Komfortaufheizen",
                          "Gewichtung Sensor 1 / Sensor 2", "Unterer Alarmwert (6,0 Grad)",
                          "Oberer Alarmwert (45,0 Grad)"};
  const int boxNumbers[] = {10, 11, 12, 13, 14, 15, 16, 18, 19};
  // Nine labelled rows, 26 pixels apart. Only the first seven get help topics (9 to 15), and the
  // fields are named from boxNumbers. Text16 is 90 wide to leave room for Text17 beside it.
  for (int k = 0; k < 9; ++k) {
    const int y = 20 + k * 26;
    place(new QLabel(QString::fromUtf8(labels[k])), frame2_, IndexedName("Label7", k), 10, y, 230, 20);
    if (k < 7) {
      const int topic = 9 + k;
      connect(helpButton(frame2_, topic, 244, y), &QPushButton::clicked, this, [this, topic] { showHelp(topic); });
    }
    const int number = boxNumbers[k];
    // A field lands at parameterBoxes_[number-10], so Text18 goes to slot 8. Slot 7 is left for
    // Text17 below.
    parameterBoxes_[static_cast<std::size_t>(number - 10)] =
        lockedBox(frame2_, QStringLiteral("Text%1").arg(number), 270, y, number == 16 ? 90 : 190);
  }
  // Text17 shows the sensor 2 weight, which upDown16_ derives. It is not a stored parameter, so
  // save skips it.
  parameterBoxes_[7] = lockedBox(frame2_, named("Text17"), 386, 20 + 6 * 26, 74);
  parameterBoxes_[7]->setStyleSheet(QString::fromLatin1(kThermologikGrey));
  // The lambdas capture the array's own storage, which lives as long as the window does.
  QLineEdit** box = parameterBoxes_.data();
  // Connects a spinner so that each value is written to its field as tenths, so the hysteresis
  // range 4..20 covers the label's 0.4 to 2.0 degrees.
  const auto tenths = [this](UpDown* s, QLineEdit* target) {
    connect(s, &UpDown::valueChanged, this, [target](int v) { target->setText(qs(TenthsText(v))); });
  };
  upDown10_ = spinner(frame2_, named("UpDown10"), 462, 20, 4, 20, 1);
  tenths(upDown10_, box[0]);
  upDown11_ = spinner(frame2_, named("UpDown11"), 462, 46, 0, 1, 1);
  connect(upDown11_, &UpDown::valueChanged, this, [box](int v) { box[1]->setText(qs(ValvePolarityText(v))); });
  upDown12_ = spinner(frame2_, named("UpDown12"), 462, 72, 0, 1, 1);
  connect(upDown12_, &UpDown::valueChanged, this, [box](int v) { box[2]->setText(qs(ValveFailStateText(v))); });
  // These three spinners open the time entry on a press, for Text13, Text14 and Text15; their 0..1
  // value is not used.
  for (int i = 0; i < 3; ++i) {
    UpDown* opener = spinner(frame2_, IndexedName("UpDown13", i), 462, 20 + (3 + i) * 26, 0, 1, 1);
    upDown13_[static_cast<std::size_t>(i)] = opener;
    connect(opener, &UpDown::pressed, this, [this, i] { openTimeEntry(i); });
  }
  upDown16_ = spinner(frame2_, named("UpDown16"), 362, 20 + 6 * 26, 1, 10, 1);
  // Sensor 1 gets weight v and sensor 2 gets 10-v, so the two always add to 10 tenths: v = 3
  // writes TenthsText of 3 into Text16 and of 7 into Text17.
  connect(upDown16_, &UpDown::valueChanged, this, [box](int v) {
    box[6]->setText(qs(TenthsText(v)));
    box[7]->setText(qs(TenthsText(10 - v)));
  });
  // Alarm limits go in steps of 5 tenths: the lower one from 3.0 to 30.0 degrees, the upper one
  // from 3.0 to 60.0.
  upDown18_ = spinner(frame2_, named("UpDown18"), 462, 20 + 7 * 26, 30, 300, 5);
  tenths(upDown18_, box[8]);
  upDown19_ = spinner(frame2_, named("UpDown19"), 462, 20 + 8 * 26, 30, 600, 5);
  tenths(upDown19_, box[9]);
  command2_ =
      place(new QPushButton(QStringLiteral("Standardwerte einsetzen")), frame2_, named("Command2"), 10, 254, 200, 26);
  connect(command2_, &QPushButton::clicked, this, [this] {
    // Defaults group 2 fills the parameters, then the fields and spinners are read back from the
    // model.
    SetThermostatDefaults(ctx_.model(), current_, 2);
    showThermostatParameters();
  });
}

void Thermologik::buildSetpoints() {
  frame4_ = place(new QGroupBox, this, named("Frame4"), px(360), px(5640), 560, 284);
  place(new QLabel(QStringLiteral("Die Temperatureinstellung ist nur innerhalb dieser Limiten möglich")), frame4_,
        named("Label8"), 10, 18, 540, 20);
  const char* captions[] = {"Heizen normal",          "Kühlen normal",        "Heizen abgesenkt",
                            "Kühlen abgesenkt",       "Heizen abwesend",      "Kühlen abwesend",
                            "Normal, untere Limite",  "Normal, obere Limite", "Abgesenkt, untere Limite",
                            "Abgesenkt, obere Limite"};
  // Entries 0 to 5 are setpoints in three rows of two, 28 pixels apart from y 126, each with a
  // lock checkbox. Entries 6 to 9 are limits in two rows, 26 pixels apart from y 42, with plain
  // labels. For example, k=7 gives column 1, row 0, so x 280 and y 42.
  for (int k = 0; k < 10; ++k) {
    const bool limit = k >= 6;
    const int column = k % 2, row = limit ? (k - 6) / 2 : k / 2;
    const int x = 10 + column * 270, y = limit ? 42 + row * 26 : 126 + row * 28;
    if (limit) {
      place(new QLabel(QString::fromUtf8(captions[k])), frame4_, IndexedName("Label9", k), x, y, 160, 20);
    } else {
      auto* lock =
          place(new QCheckBox(QString::fromUtf8(captions[k])), frame4_, IndexedName("cbSperr", k), x, y, 160, 22);
      // Lock k belongs to setpoint k, so locks_ holds exactly the first six entries.
      locks_[static_cast<std::size_t>(k)] = lock;
    }
    QLineEdit* box = lockedBox(frame4_, IndexedName("txtBoxSetTemp", k), x + 162, y, 70);
    setpointBoxes_[static_cast<std::size_t>(k)] = box;
    // Every setpoint and limit runs from 1.0 to 60.0 degrees in steps of 0.5, stored as tenths.
    UpDown* s = spinner(frame4_, IndexedName("UpDown1", k), x + 234, y, 10, 600, 5);
    upDown1_[static_cast<std::size_t>(k)] = s;
    connect(s, &UpDown::valueChanged, this, [box](int v) { box->setText(qs(TenthsText(v))); });
  }
  place(new QLabel(QStringLiteral("Temperatureinstellung sperren")), frame4_, named("Label10"), 10, 100, 260, 20);
  connect(helpButton(frame4_, 16, 272, 100), &QPushButton::clicked, this, [this] { showHelp(16); });
  auto* defaults =
      place(new QPushButton(QStringLiteral("Standardwerte einsetzen")), frame4_, named("Command16"), 10, 220, 200, 26);
  connect(defaults, &QPushButton::clicked, this, [this] {
    // Defaults group 3 fills the setpoints, limits and locks, then showSetpoints reads them back.
    SetThermostatDefaults(ctx_.model(), current_, 3);
    showSetpoints();
  });
}

void Thermologik::buildTimeEntry() {
  frame13_ = place(new QGroupBox(QStringLiteral("Zeiteingabe")), this, named("Frame13"), 100, 300, 330, 124);
  FillFrame(frame13_, kTimeEntryColour);
  frame13_->setAlignment(kThermologikPanelCaption);
  const char* captions[] = {"Tag", "Stunde", "Minute", "Sekunde"};
  const char* boxes[] = {"TextBox_Tag", "TextBox_Std", "TextBox_Min", "TextBox_Sek"};
  const char* spins[] = {"UpDown_Tag", "UpDown_Std", "UpDown_Min", "UpDown_Sek"};
  // Top values for day, hour, minute and second. openTimeEntry sets the day range again for each
  // kind.
  const int tops[] = {7, 23, 59, 59};
  for (int u = 0; u < 4; ++u) {
    const auto k = static_cast<std::size_t>(u);
    place(new QLabel(QString::fromLatin1(captions[u])), frame13_, IndexedName("Label11", u), 10 + u * 80, 22, 76, 18);
    timeBoxes_[k] = lockedBox(frame13_, named(boxes[u]), 10 + u * 80, 42, 54);
    timeSpins_[k] = spinner(frame13_, named(spins[u]), 66 + u * 80, 42, 0, tops[u], 1);
    connect(timeSpins_[k], &UpDown::valueChanged, this, [this, u](int v) {
      // The day field is worded by TimeEntryDayText for the current kind; the other three fields
      // show the plain number.
      timeBoxes_[static_cast<std::size_t>(u)]->setText(qs(u == 0 ? TimeEntryDayText(timeKind_, v) : Dec(v)));
    });
  }
  auto* ok = place(new QPushButton(QStringLiteral("OK")), frame13_, named("Command9"), 10, 84, 96, 28);
  auto* cancel = place(new QPushButton(QStringLiteral("Abbrechen")), frame13_, named("Command8"), 114, 84, 96, 28);
  auto* off = place(new QPushButton(QStringLiteral("Deaktivieren")), frame13_, named("Command7"), 218, 84, 100, 28);
  connect(ok, &QPushButton::clicked, this, [this] { timeEntryOk(); });
  connect(cancel, &QPushButton::clicked, this, [this] { timeEntryClose(); });
  connect(off, &QPushButton::clicked, this, [this] { timeEntryDisable(); });
}

void Thermologik::buildHelp() {
  // The help panel is positioned here and again on each showHelp, and stays hidden until a help
  // button is pressed.
  frame6_ = place(new QGroupBox, this, named("Frame6"), px(4000), px(3000), 420, 230);
  FillFrame(frame6_, kHelpColour);
  frame6_->setAlignment(kThermologikPanelCaption);
  label22_ = place(new QLabel, frame6_, named("Label22"), 10, 22, 400, 166);
  // Plain text, so help texts are never read as rich text.
  label22_->setTextFormat(Qt::PlainText);
  label22_->setWordWrap(true);
  label22_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  auto* close = place(new QPushButton(QStringLiteral("Schliessen")), frame6_, named("Command15"), 310, 194, 100, 28);
  // Closing only hides the panel; showHelp refills it the next time.
  connect(close, &QPushButton::clicked, frame6_, &QWidget::hide);
  frame6_->hide();
}

void Thermologik::buildDirectChoice() {
  frame5_ = place(new QGroupBox(QStringLiteral("Direktauswahl")), this, named("Frame5"), 592, 8, 192, 697);
  tree_ = place(new QTreeWidget, frame5_, named("TreeView2"), 8, 22, 176, 540);
  tree_->setHeaderHidden(true);
  tree_->setRootIsDecorated(true);
  tree_->setSortingEnabled(false);
  tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  connect(tree_, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* item) { nodeClicked(tree_->indexOfTopLevelItem(item)); });
  // A keyboard pick goes to the same handler through the node's row.
  OnKeyboardPick(tree_, [this](const QModelIndex& node) { nodeClicked(node.row()); });
  auto* up = place(new ClickLabel, frame5_, named("Image10"), 8, 570, 36, 36);
  up->setPixmap(moveArrow(true));
  up->setToolTip(QStringLiteral("Thermostat eine Nummer Richtung TH0 verschieben"));
  connect(up, &ClickLabel::clicked, this, [this] { move(-1); });
  auto* down = place(new ClickLabel, frame5_, named("Image11"), 52, 570, 36, 36);
  down->setPixmap(moveArrow(false));
  down->setToolTip(QStringLiteral("Thermostat eine Nummer Richtung TH127 verschieben"));
  connect(down, &ClickLabel::clicked, this, [this] { move(1); });
  auto* remove = place(new QPushButton(QStringLiteral("Löschen")), frame5_, named("Command5"), 8, 620, 176, 28);
  connect(remove, &QPushButton::clicked, this, [this] { deleteClicked(false); });
  auto* close = place(new QPushButton(QStringLiteral("Schliessen")), frame5_, named("Command13"), 8, 656, 176, 30);
  // Saves the shown thermostat, then closes with accept.
  connect(close, &QPushButton::clicked, this, [this] {
    save();
    accept();
  });
}

// ---- Showing and storing ----

void Thermologik::setCurrent(int t) {
  // Clamps the index and keeps the hand-over in step with current_; for example, 130 becomes
  // kThermostats-1.
  current_ = std::clamp(t, 0, kThermostats - 1);
  ctx_.handOver.currentThermostat = static_cast<std::int16_t>(current_);
}

void Thermologik::showThermostat() {
  Model& m = ctx_.model();
  const FunctionsData& f = m.functions;
  const auto t = static_cast<std::size_t>(current_);
  setWindowTitle(qs(ThermostatCaption(m, current_)));
  // ApplyOpenMode works out the name to show from the open mode and the project's current
  // combination and channel.
  const std::string name = ApplyOpenMode(m, current_, mode_, m.project.currentCombination, m.project.currentChannel);
  text1_->setText(qs(f.thermostatSensorText[t]));
  showing_ = mode_ != 2;  // in mode 2 the name box's change handler stores the name
  text2_->setText(qs(name));
  // From here the checkbox writes are display only and must not reach the model.
  showing_ = true;
  check1_->setChecked(f.thermostatEnabled[t] == "1");
  check2_->setChecked(f.thermostatShowInWebApp[t] == "1");
  const bool used = f.thermostatEnabled[t] == "1";
  label20_->setText(used ? QStringLiteral("Wird aktuell verwendet") : QStringLiteral("Wird aktuell nicht verwendet"));
  FillFrame(label20_, used ? kUsedOrange : kUnusedGrey);
  showing_ = false;

  // The sensor 2 list depends on the thermostat, so it is rebuilt on every show before the stored
  // entry is picked.
  combo2_->clear();
  const std::vector<std::string> sensors = Sensor2List(m, current_);
  for (const std::string& s : sensors) combo2_->addItem(qs(s));
  combo2_->setCurrentIndex(ChooseSensor2(sensors, f.thermostatSensor2[t]));
  const auto stored = ThermostatInputTexts(m, current_);
  // Each stored input text is matched to an entry of inputs_ to pick the combo row.
  for (std::size_t k = 0; k < inputBoxes_.size(); ++k)
    inputBoxes_[k]->setCurrentIndex(ChooseInputEntry(inputs_, stored[k]));
}

void Thermologik::showThermostatParameters() {
  Model& m = ctx_.model();
  // The hysteresis is brought up to its lower bound in the model before its text is read.
  RaiseLowHysteresis(m, current_);
  const auto texts = ThermostatParameterTexts(m, current_);
  const std::size_t boxOf[] = {0, 1, 2, 3, 4, 5, 6, 8, 9};  // Text10..Text16, Text18, Text19
  for (std::size_t k = 0; k < texts.size(); ++k) parameterBoxes_[boxOf[k]]->setText(qs(texts[k]));
  // A weight that cannot be parsed leaves Text17 and upDown16_ as they were.
  const auto weight = ParseTenths(texts[6]);
  if (weight) parameterBoxes_[7]->setText(qs(TenthsText(10 - *weight)));
  // Spinners are set only from texts that parse, so a malformed text keeps the spinner's old value
  // but still shows in its field.
  if (const auto v = ParseTenths(texts[0])) upDown10_->setValue(*v);
  if (const auto v = ValvePolarityValue(texts[1])) upDown11_->setValue(*v);
  if (const auto v = ValveFailStateValue(texts[2])) upDown12_->setValue(*v);
  if (weight) upDown16_->setValue(*weight);
  parameterBoxes_[7]->setStyleSheet(QString::fromLatin1(kThermologikGrey));
  if (const auto v = ParseTenths(texts[7])) upDown18_->setValue(*v);
  if (const auto v = ParseTenths(texts[8])) upDown19_->setValue(*v);
}

void Thermologik::showSetpoints() {
  const Model& m = ctx_.model();
  const auto texts = ThermostatSetpointTexts(m, current_);
  for (std::size_t k = 0; k < texts.size(); ++k) {
    setpointBoxes_[k]->setText(qs(texts[k]));
    // The field gets the stored text; the spinner follows only when the text parses as tenths.
    if (const auto v = ParseTenths(texts[k])) upDown1_[k]->setValue(*v);
  }
  showing_ = true;
  // The stored lock value is split into six ticks, one per setpoint checkbox.
  const auto ticked = SetpointLockBoxes(m.functions.thermostatSetpointLock[static_cast<std::size_t>(current_)]);
  for (std::size_t k = 0; k < locks_.size(); ++k) locks_[k]->setChecked(ticked[k]);
  showing_ = false;
}

void Thermologik::save() {
  ThermostatControls c;
  c.name = fromQs(text2_->text());
  c.sensor2Entry = fromQs(combo2_->currentText());
  for (std::size_t k = 0; k < inputBoxes_.size(); ++k)
    if (inputBoxes_[k]->currentIndex() >= 0) c.inputs[k] = inputBoxes_[k]->currentData().toInt();
  // The nine stored parameters come from Text10 to Text16, Text18 and Text19; derived Text17 is
  // skipped.
  const std::size_t boxOf[] = {0, 1, 2, 3, 4, 5, 6, 8, 9};
  for (std::size_t k = 0; k < c.parameters.size(); ++k) c.parameters[k] = fromQs(parameterBoxes_[boxOf[k]]->text());
  for (std::size_t k = 0; k < c.setpoints.size(); ++k) c.setpoints[k] = fromQs(setpointBoxes_[k]->text());
  for (std::size_t k = 0; k < c.locks.size(); ++k) c.locks[k] = locks_[k]->isChecked();
  // All gathered values reach the model in this one call, for the thermostat that is current now.
  StoreThermostat(ctx_.model(), current_, c);
}

void Thermologik::enabledClicked(bool on) {
  // Writes "1" or "0" to the model at once unless a show method is setting the box.
  if (!showing_) ctx_.model().functions.thermostatEnabled[static_cast<std::size_t>(current_)] = on ? "1" : "0";
}

// ---- The tree, moving and deleting ----

void Thermologik::fillTree() {
  const Model& m = ctx_.model();
  tree_->clear();
  // The tree lists thermostats 0 to ThermostatTreeLast, so the current one may have no node; then
  // nothing is selected.
  const int last = ThermostatTreeLast(m);
  for (int t = 0; t <= last; ++t) new QTreeWidgetItem(tree_, QStringList{qs(ThermostatNodeText(m, t))});
  if (QTreeWidgetItem* item = tree_->topLevelItem(current_)) {
    tree_->setCurrentItem(item);
    // The focus moves to the tree only when it is visible, which is only in mode 1.
    if (tree_->isVisible()) tree_->setFocus();
  }
}

void Thermologik::nodeClicked(int index) {
  if (index < 0 || index >= kThermostats) return;
  // The thermostat being left is saved first; after setCurrent, every panel and the tree show the
  // chosen one.
  save();
  setCurrent(index);
  showThermostat();
  showThermostatParameters();
  showSetpoints();
  fillTree();
  showOutputSummary();
}

void Thermologik::move(int step) {
  // Moving past either end only beeps: for example, current 0 with step -1, or kThermostats-1 with
  // step +1.
  if (current_ + step < 0 || current_ + step >= kThermostats) {
    ctx_.services().ui.beep();
    return;
  }
  SwapThermostats(ctx_.model(), current_, step);
  // The selection follows the moved thermostat to its new number before the tree is rebuilt.
  setCurrent(current_ + step);
  fillTree();
}

void Thermologik::deleteClicked(bool close) {
  // The panels refresh only when DeleteThermostat reports a deletion; the name box is then
  // cleared.
  if (DeleteThermostat(ctx_.model(), ctx_.services().ui, current_)) {
    showThermostat();
    showThermostatParameters();
    showSetpoints();
    text2_->clear();
    fillTree();
    showOutputSummary();
  }
  // The closing variant closes even when nothing was deleted.
  if (close) accept();
}

// ---- Outputs ----

void Thermologik::showOutputSummary() {
  const Model& m = ctx_.model();
  // Outputs are numbered two per thermostat: valve 2t and alarm 2t+1, so thermostat 5 uses outputs
  // 10 and 11.
  command3_->setText(qs(ThermostatOutputCaption(m, current_ * 2)));
  command4_->setText(qs(ThermostatOutputCaption(m, current_ * 2 + 1)));
}

void Thermologik::outputClicked(bool alarm) {
  QPushButton* b = alarm ? command4_ : command3_;
  // The pressed button stays disabled until openWindow returns; then the caption is refreshed and
  // the button enabled again.
  b->setEnabled(false);
  ActionEditorHandOver& h = ctx_.handOver.actionEditor;
  h.title = ThermostatActionEditorTitle(ctx_.model(), current_, alarm);
  // The event index follows the same 2t / 2t+1 numbering as the output captions.
  h.currentThermostatEvent = static_cast<std::int16_t>(current_ * 2 + (alarm ? 1 : 0));
  h.mode = "thermo";
  // Busy is set only while the action editor window opens.
  ctx_.services().ui.setBusy(true);
  ctx_.openWindow("Actmask_universal", this);
  ctx_.services().ui.setBusy(false);
  showOutputSummary();
  b->setEnabled(true);
}

// ---- Tabs, time entry and help ----

void Thermologik::tabClicked(int tab) {
  // Both frames are hidden and put back on their common spot. Tab 1 shows the setpoints, and any
  // other index shows the parameters.
  frame2_->hide();
  frame4_->hide();
  frame2_->move(px(360), px(5640));
  frame4_->move(px(360), px(5640));
  (tab == 1 ? frame4_ : frame2_)->show();
}

// While the time entry is open, these buttons and the three time openers are disabled, so no
// second entry can open and nothing closes behind the panel.
void Thermologik::setTimeEntryOpeners(bool on) {
  for (QWidget* w :
       {static_cast<QWidget*>(command1_), static_cast<QWidget*>(command2_), static_cast<QWidget*>(command3_),
        static_cast<QWidget*>(command4_), static_cast<QWidget*>(command6_)})
    w->setEnabled(on);
  for (UpDown* s : upDown13_) s->setEnabled(on);
}

void Thermologik::openTimeEntry(int kind) {
  // Only kinds 0 to 2 exist, one for each of Text13 to Text15.
  if (kind < 0 || kind > 2) return;
  timeKind_ = kind;
  frame13_->show();
  frame13_->raise();
  setTimeEntryOpeners(false);
  QLineEdit* target = parameterBoxes_[static_cast<std::size_t>(3 + kind)];
  // The panel opens left of and below its target field, then is clamped into the window. For
  // example, a point at x -40 is moved to 0.
  const QPoint at = target->mapTo(this, QPoint(0, 0)) + QPoint(-px(500), px(300));
  frame13_->move(std::clamp(at.x(), 0, width() - frame13_->width()),
                 std::clamp(at.y(), 0, height() - frame13_->height()));
  // The day range depends on the kind: 0..7 for kind 0 and 0..6 otherwise. It is set before the
  // parsed values so the day value is clamped to it.
  timeSpins_[0]->setRange(0, kind == 0 ? 7 : 6);
  const TimeEntryValues v = ParseTimeEntry(kind, fromQs(target->text()));
  const int values[] = {v.day, v.hours, v.minutes, v.seconds};
  for (std::size_t k = 0; k < 4; ++k) timeSpins_[k]->setValue(values[k]);
  // The fields show the values also where a spinner already held its value.
  timeBoxes_[0]->setText(qs(TimeEntryDayText(kind, timeSpins_[0]->value())));
  for (std::size_t k = 1; k < 4; ++k) timeBoxes_[k]->setText(qs(Dec(timeSpins_[k]->value())));
}

void Thermologik::timeEntryOk() {
  // The panel is closed first, then the spinner values are formatted into the target field.
  timeEntryClose();
  const TimeEntryValues v{timeSpins_[0]->value(), timeSpins_[1]->value(), timeSpins_[2]->value(),
                          timeSpins_[3]->value()};
  parameterBoxes_[static_cast<std::size_t>(3 + timeKind_)]->setText(qs(FormatTimeEntry(timeKind_, v)));
}

void Thermologik::timeEntryDisable() {
  // The day is set to the top of kind 0's range for kind 0, or to 0 for the others, and the time
  // parts are set to 0; the result is applied only by OK.
  timeSpins_[0]->setValue(timeKind_ == 0 ? 7 : 0);
  for (std::size_t k = 1; k < 4; ++k) timeSpins_[k]->setValue(0);
}

void Thermologik::timeEntryClose() {
  // Cancel leaves the target field unchanged and enables the openers again.
  setTimeEntryOpeners(true);
  frame13_->hide();
}

void Thermologik::showHelp(int topic) {
  const HelpTopic h = ThermostatHelp(topic);
  frame6_->setTitle(qs(h.title));
  // CRLF pairs in the help text become single newlines for the label.
  label22_->setText(qs(h.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  frame6_->move(px(4000), px(3000));
  frame6_->show();
  frame6_->raise();
}

bool Thermologik::eventFilter(QObject* watched, QEvent* e) {
  // Leaving the name box rebuilds the tree (not when another window takes the focus).
  if (watched == text2_ && e->type() == QEvent::FocusOut) {
    const auto reason = static_cast<QFocusEvent*>(e)->reason();
    // Focus lost to another window or to a popup does not rebuild the tree.
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) fillTree();
  }
  // Every event is still passed on, so the name box handles it as usual.
  return QDialog::eventFilter(watched, e);
}

}  // namespace zav::ui
