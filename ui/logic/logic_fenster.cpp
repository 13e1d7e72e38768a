/*
 * Edits the logic modules one at a time: a check list picks the module and marks it active, and
 * the controls show its description, input count, three inputs, result table, four times and the
 * action links of its two events. The shown module's data is read from and written back to
 * ctx_.model().functions, with shown_ naming it and filling_ keeping list signals raised by the
 * code itself from picking or storing. Picking another entry always stores the shown module before
 * the new one is shown, because showing overwrites every control. The times are edited in a shared
 * hidden frame that locks the other controls while open, and closing first checks descriptions and
 * then circular references.
 */
#include "logic/logic_fenster.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QIcon>

#include "app_context.h"
#include "climate/up_down.h"
#include "control_kit.h"
#include "logic/circular_reference.h"
#include "logic/module_lists.h"
#include "logic/usage_caption.h"
#include "model/conversions.h"
#include "model/functions.h"
#include "model/model.h"
#include "place.h"
#include "shell/shell_pictures.h"
#include "text.h"

namespace zav::ui {

namespace {

const char* kLogicFensterRed = "background-color: rgb(255, 128, 128);";   // 8421631
const char* kLogicFensterGreen = "background-color: rgb(0, 255, 0);";     // 65280
const char* kLogicFensterYellow = "background-color: rgb(255, 255, 0);";  // 65535

}  // namespace

// Builds every control, then loads module 0; the list is filled last and under filling_, so
// neither filling it nor selecting row 0 calls pick.
Logic_Fenster::Logic_Fenster(AppContext& ctx, QWidget* parent) : Window(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("Logic_Fenster"));
  setWindowTitle(QStringLiteral("Logikmodule"));
  resize(897, 652);  // 13455 x 9780 twips

  place(new QLabel(QStringLiteral("Aktivierung und Auswahl:")), this, "Label6", 8, 8, 220, 20);
  list_ = place(new QListWidget, this, "List1", 8, 30, 220, 560);
  MakeCheckList(list_);
  header_ = place(new QLabel, this, "Label5", 240, 8, 300, 24);
  activeLabel_ = place(new QLabel(QStringLiteral("---")), this, "Label9", 560, 8, 100, 24);
  place(new QLabel(QStringLiteral("Beschreibung:")), this, "Label7", 240, 40, 100, 22);
  description_ = place(new QLineEdit, this, "Text1", 340, 40, 400, 22);

  const char* optionTexts[] = {"1 Eingang", "2 Eingänge", "3 Eingänge"};
  const char* comboLabels[] = {"Eingang 1", "Eingang 2", "Eingang 3"};
  for (int i = 0; i < 3; ++i) {
    options_[static_cast<std::size_t>(i)] = place(new QRadioButton(QString::fromUtf8(optionTexts[i])), this, "", 240 + i * 110, 72, 105, 22);
    options_[static_cast<std::size_t>(i)]->setObjectName(indexed("Option1", i));
    place(new QLabel(QString::fromLatin1(comboLabels[i])), this, "", 240, 102 + i * 28, 80, 22)->setObjectName(indexed("Label8", i));
    auto* combo = place(new QComboBox, this, "", 320, 102 + i * 28, 300, 22);
    combo->setObjectName(QStringLiteral("Combo%1").arg(i + 1));
    MakeTypedList(combo);
    combos_[static_cast<std::size_t>(i)] = combo;
    // The radio button at index i stands for i + 1 inputs; the index, not the count, is passed on
    // and later stored.
    connect(options_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] { inputCountChosen(i); });
    // When the focus leaves a combo, its typed text is checked against inputs_ through
    // validateInput.
    CheckWhenLeft(combo, [this, i] { return validateInput(i); });
  }
  place(new QLabel(QStringLiteral("Verknüpfungsergebnis wählen -->")), this, "Label11", 640, 190, 220, 20);
  const char* rowNames[] = {"Label10", "Label1", "Label2", "Label3", "Label4"};
  // An 8 × 5 grid: column 0 holds the row number, columns 1 to 3 its bits and column 4 the
  // clickable result.
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 5; ++c) {
      auto* l = place(new QLabel, this, "", 640 + c * 40, 212 + r * 22, 36, 20);
      l->setObjectName(indexed(rowNames[c], r));
      l->setAlignment(Qt::AlignCenter);
      // Column c shows bit c − 1 of the row, so column 1 is the lowest bit; row 5 (binary 101)
      // shows 1, 0, 1 in columns 1 to 3.
      if (c == 0) l->setText(QString::number(r));
      else if (c < 4) l->setText(QString::number((r >> (c - 1)) & 1));
      else l->installEventFilter(this);
      rows_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = l;
    }

  const char* frameTitles[] = {"Wenn «1», dann ...", "Wenn «0», dann ..."};
  const char* eventTexts[] = {"Wenn 1 (erfüllt)", "Wenn 0 (nicht erfüllt)"};
  const char* timeLabels[] = {"Zustand muss so lange stabil sein (Wartezeit 1)",
                              "und diese periodisch wiederholen (Wiederholzeit 1)",
                              "Zustand muss so lange stabil sein (Wartezeit 2)",
                              "und diese periodisch wiederholen(Wiederholzeit 2)"};
  // k = 0 is the event for result «1» and k = 1 the one for «0»; each frame holds its button and
  // its two time fields.
  for (int k = 0; k < 2; ++k) {
    auto* frame = place(new QGroupBox(QString::fromUtf8(frameTitles[k])), this, "", 240, 200 + k * 140, 390, 130);
    frame->setObjectName(QStringLiteral("Frame%1").arg(k + 1));
    frames_[static_cast<std::size_t>(k)] = frame;
    auto* button = place(new QPushButton(QString::fromUtf8(eventTexts[k])), frame, "", 10, 22, 370, 26);
    button->setObjectName(indexed("Command2", k));
    button->setContextMenuPolicy(Qt::CustomContextMenu);
    events_[static_cast<std::size_t>(k)] = button;
    connect(button, &QPushButton::clicked, this, [this, k] { eventClicked(k); });
    // The index of the chosen menu action is the command passed on: 0 cut, 1 copy, 2 paste, 3
    // delete, in the order the actions are added below.
    connect(button, &QPushButton::customContextMenuRequested, this, [this, k, button](const QPoint& p) {
      QAction* chosen = menu_->exec(button->mapToGlobal(p));
      if (chosen) contextCommand(k, menu_->actions().indexOf(chosen));
    });
    for (int j = 0; j < 2; ++j) {
      // Fields 0 and 1 are wait and repeat time of event 0, fields 2 and 3 those of event 1,
      // matching the order in showModule and storeModule.
      const int field = k * 2 + j;
      place(new QLabel(QString::fromUtf8(timeLabels[field])), frame, "", 10, 56 + j * 34, 270, 22)->setObjectName(indexed("Label12", field));
      auto* t = place(new QLineEdit, frame, "", 285, 56 + j * 34, 95, 22);
      t->setObjectName(indexed("Text10", field));
      // The time boxes take no typing; a press opens the time entry through the event filter.
      t->setReadOnly(true);
      t->installEventFilter(this);
      MakePressBox(t);
      times_[static_cast<std::size_t>(field)] = t;
    }
  }

  // One time entry frame is shared by all four fields; timeField_ records which field it writes
  // when OK is pressed.
  timeFrame_ = place(new QGroupBox(QStringLiteral("Zeiteingabe")), this, "Frame13", 300, 250, 300, 120);
  // Per unit a label, a read-only number box and the spinner beside it that writes the box.
  struct Unit {
    const char *label, *caption, *box, *spinner, *tip;
    int maximum;
  };
  const Unit units[] = {{"Text22", "Stunde", "TextBox_Std", "UpDown_Std", "Stunden wählen", kTimeEntryMaxHours},
                        {"Text24", "Minute", "TextBox_Min", "UpDown_Min", "Minuten wählen", 59},
                        {"Text23", "Sekunde", "TextBox_Sek", "UpDown_Sek", "Sekunden wählen", 59}};
  std::array<UpDown*, 3> spins{};
  for (std::size_t u = 0; u < 3; ++u) {
    const Unit& unit = units[u];
    const int x = 10 + static_cast<int>(u) * 95;
    const QString tip = QString::fromUtf8(unit.tip);
    place(new QLabel(QString::fromUtf8(unit.caption)), timeFrame_, unit.label, x, 20, 90, 20)->setToolTip(tip);
    auto* box = place(new QLineEdit(QStringLiteral("0")), timeFrame_, unit.box, x, 44, 60, 22);
    box->setReadOnly(true);
    box->setToolTip(tip);
    auto* s = place(new UpDown, timeFrame_, unit.spinner, x + 62, 44, 18, 22);
    // Hours run up to kTimeEntryMaxHours, minutes and seconds up to 59, so the spinners never hold
    // an out-of-range part.
    s->setRange(0, unit.maximum);
    connect(s, &UpDown::valueChanged, box, [box](int v) { box->setText(QString::number(v)); });
    spins[u] = s;
  }
  hours_ = spins[0];
  minutes_ = spins[1];
  seconds_ = spins[2];
  auto* zero = place(new QPushButton(QStringLiteral("Auf 0 setzen")), timeFrame_, "Command21", 10, 80, 90, 26);
  auto* cancel = place(new QPushButton(QStringLiteral("Abbrechen")), timeFrame_, "Command22", 105, 80, 90, 26);
  auto* ok = place(new QPushButton(QStringLiteral("OK")), timeFrame_, "Command23", 200, 80, 90, 26);
  connect(zero, &QPushButton::clicked, this, [this] {
    hours_->setValue(0);
    minutes_->setValue(0);
    seconds_->setValue(0);
  });
  connect(cancel, &QPushButton::clicked, this, &Logic_Fenster::timeEntryCancel);
  connect(ok, &QPushButton::clicked, this, &Logic_Fenster::timeEntryOk);
  timeFrame_->hide();

  delete_ = place(new QPushButton(QStringLiteral("Aktuelle Logikfunktion löschen")), this, "Command12", 240, 600, 200, 28);
  check_ = place(new QPushButton(QStringLiteral("Auf Zirkelbezug prüfen")), this, "Command3", 450, 600, 180, 28);
  close_ = place(new QPushButton(QStringLiteral("Schliessen")), this, "Command1", 780, 600, 100, 28);
  setCloseButton(close_);
  auto* help = place(new QPushButton, this, "Command20", 740, 600, 32, 28);
  help->setIcon(QIcon(drawHelpSign(22)));
  help->setIconSize(QSize(22, 22));
  connect(help, &QPushButton::clicked, this, [this] {
    ctx_.model().project.helpTopic = 9;
    ctx_.openWindow("Hilfefenster", this);
  });
  connect(delete_, &QPushButton::clicked, this, &Logic_Fenster::deleteModule);
  connect(check_, &QPushButton::clicked, this, &Logic_Fenster::checkAll);
  connect(close_, &QPushButton::clicked, this, &Logic_Fenster::closeChecked);

  menu_ = new QMenu(this);
  menu_->setObjectName(QStringLiteral("KontextMenu"));
  const char* menuItems[][2] = {{"mnuAusschneiden", "Ausschneiden"}, {"mnuKopieren", "Kopieren"},
                                {"mnuEinfuegen", "Einfügen"},        {"mnuLoeschen", "Löschen"}};
  for (const auto& item : menuItems) menu_->addAction(QString::fromUtf8(item[1]))->setObjectName(QString::fromLatin1(item[0]));
  // Paste stays off until the clipboard holds something, as contextCommand reports after each
  // command.
  paste_ = menu_->actions()[2];
  paste_->setEnabled(false);

  // Any change of the box, typed or shown, renames the picked entry and takes away the yellow of a failed
  // closing.
  connect(description_, &QLineEdit::textChanged, this, [this](const QString& text) {
    // Renaming the entry is not a click on its check box: the guard keeps the module from being stored.
    const bool guard = filling_;
    filling_ = true;
    if (QListWidgetItem* item = list_->item(list_->currentRow()))
      item->setText(QString::fromStdString(PadTwoDigits(list_->currentRow())) + QStringLiteral(": ") + text);
    filling_ = guard;
    description_->setStyleSheet(QString());
  });
  // A module is picked whenever the list's selection moves, by the mouse or by the keys, so that the list's
  // selected entry is always the module shown.
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!filling_ && row >= 0) pick(row);
  });
  // Toggling the check box of the shown entry re-picks it, which stores the new active state and
  // updates the AKTIV label and enabled controls.
  connect(list_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    if (!filling_ && list_->row(item) == shown_) pick(shown_);
  });

  ctx_.model().project.modified = 1;
  fillInputs();
  // At this point the list is still empty, so refreshUsage falls back to shown_, which is 0.
  showModule(0);
  colourTruthTable();
  refreshUsage();
  filling_ = true;
  const FunctionsData& f = ctx_.model().functions;
  FillModuleCheckList(list_, f.logicDescription, f.logicActive);
  list_->setCurrentRow(0);
  filling_ = false;
  showActiveLabel(0);
}

void Logic_Fenster::fillInputs() {
  inputs_ = BuildModuleInputList(ctx_.model());
  FillInputCombos(combos_, inputs_);
}

// Fills the controls from the model without storing anything; an input count that is not 0, 1 or 2
// leaves the radio buttons as they were.
void Logic_Fenster::showModule(int module) {
  const FunctionsData& f = ctx_.model().functions;
  const auto i = static_cast<std::size_t>(module);
  header_->setText(qs("Logikmodul L" + PadTwoDigits(module)));
  description_->setText(qs(f.logicDescription[i]));
  const auto count = ToInt16(f.logicInputCount[i]);
  if (count && *count >= 0 && *count <= 2) {
    options_[static_cast<std::size_t>(*count)]->setChecked(true);
    inputCountChosen(*count);
  }
  const std::string_view stored[] = {f.logicInput1[i], f.logicInput2[i], f.logicInput3[i]};
  for (std::size_t k = 0; k < 3; ++k) {
    const auto entry = FindStoredEntry(inputs_, stored[k]);
    // An input not found in inputs_ leaves the combo with no selection and empty text.
    combos_[k]->setCurrentIndex(entry ? *entry : -1);
    if (!entry) combos_[k]->setEditText(QString());
  }
  const std::string& table = f.logicResultTable[i];
  for (std::size_t r = 0; r < 8; ++r)
    rows_[r][4]->setText(8 - r - 1 < table.size() ? QString(QChar(table[8 - r - 1])) : QString());
  const std::string_view timesText[] = {f.logicWaitTime1[i], f.logicRepeatTime1[i], f.logicWaitTime2[i],
                                    f.logicRepeatTime2[i]};
  for (std::size_t k = 0; k < 4; ++k) times_[k]->setText(qs(FormatTimeHms(timesText[k])));
}

// Writes the controls back into the model for the given module, which must be the one the controls
// show.
void Logic_Fenster::storeModule(int module) {
  FunctionsData& f = ctx_.model().functions;
  const auto i = static_cast<std::size_t>(module);
  // The active flag comes from the list entry's check box, stored as "1" or "0".
  if (QListWidgetItem* item = list_->item(module)) f.logicActive[i] = item->checkState() == Qt::Checked ? "1" : "0";
  f.logicDescription[i] = fromQs(description_->text());
  for (int c = 0; c < 3; ++c) {
    if (!options_[static_cast<std::size_t>(c)]->isChecked()) continue;
    f.logicInputCount[i] = Dec(c);
    // The rows in use double with each input: 2 << c gives 2, 4 or 8 rows for 1, 2 or 3 inputs.
    // Rows above that are stored as '0', and so is any cell that is not "1".
    const int rowsUsed = 2 << c;
    std::string table;
    for (int r = 7; r >= 0; --r) {
      const QString cell = rows_[static_cast<std::size_t>(r)][4]->text();
      table += (r < rowsUsed && cell == QStringLiteral("1")) ? '1' : '0';
    }
    f.logicResultTable[i] = table;
  }
  // A combo with no valid selection leaves that input's stored value unchanged.
  TextRef stored[] = {f.logicInput1[i], f.logicInput2[i], f.logicInput3[i]};
  for (std::size_t k = 0; k < 3; ++k) {
    const int at = combos_[k]->currentIndex();
    if (at >= 0 && static_cast<std::size_t>(at) < inputs_.size()) stored[k] = Dec(inputs_[static_cast<std::size_t>(at)].value);
  }
  TextRef timesText[] = {f.logicWaitTime1[i], f.logicRepeatTime1[i], f.logicWaitTime2[i], f.logicRepeatTime2[i]};
  for (std::size_t k = 0; k < 4; ++k) timesText[k] = FormatTimeDotted(fromQs(times_[k]->text()));
}

// Results "0" turn red and "1" green; a cell with other text keeps its earlier style.
void Logic_Fenster::colourTruthTable() {
  for (auto& row : rows_) {
    if (row[4]->text() == QStringLiteral("0")) row[4]->setStyleSheet(QString::fromLatin1(kLogicFensterRed));
    else if (row[4]->text() == QStringLiteral("1")) row[4]->setStyleSheet(QString::fromLatin1(kLogicFensterGreen));
  }
}

// Each event button gets its usage caption and turns bold when its event is used; the description
// turns bold if either event is.
void Logic_Fenster::refreshUsage() {
  QFont font = description_->font();
  bool used = false;
  for (int k = 0; k < 2; ++k) {
    // The event number is module * 2 + button, so module 3's «0» event is 7. Before the list is
    // filled, currentRow is −1 and shown_ is used instead.
    const UsageCaption c = EventUsageCaption(ctx_.model().actions.logic, list_->currentRow() < 0 ? shown_ * 2 + k
                                                                                                   : list_->currentRow() * 2 + k);
    QPushButton* b = events_[static_cast<std::size_t>(k)];
    b->setText(qs(c.text));
    QFont bf = b->font();
    bf.setBold(c.bold);
    b->setFont(bf);
    used = used || c.bold;
  }
  font.setBold(used);
  description_->setFont(font);
}

// Event buttons, time fields and their frames work only while the module's check box is on.
void Logic_Fenster::showActiveLabel(int module) {
  const QListWidgetItem* item = list_->item(module);
  const bool on = item && item->checkState() == Qt::Checked;
  activeLabel_->setText(on ? QStringLiteral("AKTIV") : QStringLiteral("---"));
  for (QPushButton* b : events_) b->setEnabled(on);
  for (QLineEdit* t : times_) t->setEnabled(on);
  for (QGroupBox* g : frames_) g->setEnabled(on);
}

// count is the radio index 0 to 2: combos 0 to count are shown, and the rows and bit columns in
// use. With count 1, rows 0 to 3 and columns 0, 1, 2 and 4 stay visible.
void Logic_Fenster::inputCountChosen(int count) {
  for (int k = 0; k < 3; ++k) combos_[static_cast<std::size_t>(k)]->setVisible(k <= count);
  const int rowsUsed = 2 << count;
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 5; ++c) {
      const bool column = c == 0 || c == 4 || c <= count + 1;
      rows_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]->setVisible(r < rowsUsed && column);
    }
}

// Out-of-range modules are ignored. The list row is moved under filling_ so its signal does not
// re-enter pick.
void Logic_Fenster::pick(int module) {
  if (module < 0 || module >= kLogicModules) return;
  if (list_->currentRow() != module) {
    filling_ = true;
    list_->setCurrentRow(module);
    filling_ = false;
  }
  // Storing must come before showModule, which would otherwise overwrite the edits of the module
  // being left.
  storeModule(shown_);
  // Rebuilt on each pick so the combos match the model as it is after the store.
  fillInputs();
  showModule(module);
  colourTruthTable();
  // shown_ changes only after the old module is stored and the new one shown.
  shown_ = module;
  refreshUsage();
  showActiveLabel(shown_);
}

bool Logic_Fenster::validateInput(int box) {
  return CheckTypedInput(combos_[static_cast<std::size_t>(box)], inputs_, ctx_.services().ui);
}

// The button stays disabled while the action editor is open, so it cannot open it twice.
void Logic_Fenster::eventClicked(int button) {
  QPushButton* b = events_[static_cast<std::size_t>(button)];
  b->setEnabled(false);
  ActionEditorHandOver& h = ctx_.handOver.actionEditor;
  // Tells the action editor which event to edit, using the same module * 2 + button numbering as
  // refreshUsage.
  h.currentLogicEvent = static_cast<std::int16_t>(list_->currentRow() * 2 + button);
  // Storing first puts the current edits into the model before the editor opens.
  storeModule(shown_);
  h.title = ansi("Funktionen, wenn Verknüpfungsergebnis für «") + fromQs(description_->text()) +
            (button == 0 ? ansi("» = «1» ist") : ansi("» = «0» ist"));
  h.mode = "logic";
  ctx_.services().ui.setBusy(true);
  ctx_.openWindow("Actmask_universal", this);
  ctx_.services().ui.setBusy(false);
  // The lines below run once openWindow returns, and reload everything in case the editor changed
  // the model.
  fillInputs();
  showModule(shown_);
  colourTruthTable();
  refreshUsage();
  b->setEnabled(true);
  b->setFocus();
}

void Logic_Fenster::contextCommand(int button, int command) {
  ActionTableSet& t = ctx_.model().actions.logic;
  const int event = list_->currentRow() * 2 + button;
  // When the clipboard reports no change, neither the captions nor the paste state are touched.
  if (!clipboard_.command(t, event, command, ctx_.services().ui)) return;
  refreshUsage();
  paste_->setEnabled(clipboard_.pasteEnabled());
}

// Locks or unlocks everything the time entry must keep from being used while its frame is open.
void Logic_Fenster::setControlsEnabled(bool on) {
  list_->setEnabled(on);
  for (QComboBox* c : combos_) c->setEnabled(on);
  for (QPushButton* b : events_) b->setEnabled(on);
  close_->setEnabled(on);
  check_->setEnabled(on);
  delete_->setEnabled(on);
  for (auto& row : rows_) row[4]->setEnabled(on);
  for (QLineEdit* t : times_) t->setEnabled(on);
  for (QRadioButton* o : options_) o->setEnabled(on);
}

// A right press shows a notice and opens nothing; any other button opens the frame near the
// pressed field, loaded with that field's time.
void Logic_Fenster::openTimeEntry(int field, Qt::MouseButton button) {
  if (button == Qt::RightButton) {
    ctx_.services().ui.message("Keine Funktion, bitte die andere Maustaste benutzen.", MsgButtons::Ok,
                               MsgIcon::Information, "Information");
    return;
  }
  timeField_ = field;
  QLineEdit* t = times_[static_cast<std::size_t>(field)];
  const QPoint at = t->mapTo(this, QPoint(0, 0));
  // The frame sits 70 pixels left of and 20 below the field, clamped to the window: a field at
  // (525, 256) puts it at (455, 276).
  timeFrame_->move(std::max(0, at.x() - 70), std::min(height() - timeFrame_->height(), at.y() + 20));
  timeFrame_->show();
  timeFrame_->raise();
  setControlsEnabled(false);
  const SpinnerTime time = ParseTimeField(fromQs(t->text()));
  hours_->setValue(time.hours);
  minutes_->setValue(time.minutes);
  seconds_->setValue(time.seconds);
}

// The text for the field comes from TimeFieldText with the field's index, so each field can format
// its own value; then the frame closes as on cancel.
void Logic_Fenster::timeEntryOk() {
  times_[static_cast<std::size_t>(timeField_)]->setText(
      qs(TimeFieldText(timeField_, {hours_->value(), minutes_->value(), seconds_->value()})));
  timeEntryCancel();
}

void Logic_Fenster::timeEntryCancel() {
  timeFrame_->hide();
  setControlsEnabled(true);
  // Must follow setControlsEnabled(true), which enables the event controls even for an inactive
  // module; this disables them again.
  showActiveLabel(shown_);
}

// Only the answer Yes clears the module; No and Cancel both leave it as it is.
void Logic_Fenster::deleteModule() {
  if (ctx_.services().ui.message(
          ansi("Aktuelle Logikfunktion löschen? Dieser Befehl kann nicht rückgängig gemacht werden!"),
          MsgButtons::YesNoCancel, MsgIcon::Question, ansi("Löschen"), 2) != MsgResult::Yes)
    return;
  SetLogicModuleDefaults(ctx_.model(), shown_, shown_);  // clears the links of both events as well
  showModule(shown_);
  // The guard keeps the check-box change from reaching itemChanged, which would store the controls
  // again through pick.
  filling_ = true;
  if (QListWidgetItem* item = list_->item(shown_)) {
    item->setCheckState(Qt::Unchecked);
    item->setText(qs(PadTwoDigits(shown_) + ": "));
  }
  filling_ = false;
  colourTruthTable();
  refreshUsage();
  showActiveLabel(shown_);
}

// Every active module is checked, and the "none found" notice appears only if no check reported
// one.
void Logic_Fenster::checkAll() {
  storeModule(shown_);
  bool found = false;
  for (int k = 0; k < kLogicModules; ++k)
    if (ctx_.model().functions.logicActive[static_cast<std::size_t>(k)] == "1")
      found = CheckCircularReference(ctx_.model(), k, ctx_.services().ui) || found;
  if (!found)
    ctx_.services().ui.message(ansi("Keine Zirkelbezüge gefunden"), MsgButtons::Ok, MsgIcon::Information,
                               "Information");
}

// The first active module with an empty description stops the closing: it is picked, focused and
// marked yellow until its text changes.
void Logic_Fenster::closeChecked() {
  storeModule(shown_);
  const FunctionsData& f = ctx_.model().functions;
  for (int k = 0; k < kLogicModules; ++k) {
    const auto i = static_cast<std::size_t>(k);
    if (f.logicActive[i] == "1" && f.logicDescription[i].empty()) {
      ctx_.services().ui.message(
          "Logikmodul L" + PadTwoDigits(k) + ansi(": Das Feld «Beschreibung:» darf nicht leer sein!"),
          MsgButtons::Ok, MsgIcon::Information, "Info");
      pick(k);
      description_->setFocus();
      description_->setStyleSheet(QString::fromLatin1(kLogicFensterYellow));
      return;
    }
  }
  // Circular references are checked for every active module, but whatever they find, the window
  // still closes.
  for (int k = 0; k < kLogicModules; ++k)
    if (f.logicActive[static_cast<std::size_t>(k)] == "1") CheckCircularReference(ctx_.model(), k, ctx_.services().ui);
  accept();
}

// Mouse presses on enabled time fields and result cells are handled and consumed here; presses on
// disabled controls and all other events go to the base handler.
bool Logic_Fenster::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::MouseButtonPress) {
    const auto button = static_cast<QMouseEvent*>(e)->button();
    for (int k = 0; k < 4; ++k)
      if (watched == times_[static_cast<std::size_t>(k)] && times_[static_cast<std::size_t>(k)]->isEnabled()) {
        openTimeEntry(k, button);
        return true;
      }
    for (auto& row : rows_)
      if (watched == row[4] && row[4]->isEnabled()) {
        // Only "0" and "1" toggle; a blank cell stays blank.
        if (row[4]->text() == QStringLiteral("0")) row[4]->setText(QStringLiteral("1"));
        else if (row[4]->text() == QStringLiteral("1")) row[4]->setText(QStringLiteral("0"));
        colourTruthTable();
        return true;
      }
  }
  return QDialog::eventFilter(watched, e);
}

}  // namespace zav::ui
