/*
 * Builds the function-module window and moves one module's settings at a time between the controls
 * and the model's FunctionsData. shown_ is the module whose values the controls hold. pick stores
 * the controls into shown_, rebuilds the input and type lists, shows the new module and then lays
 * the controls out through applyType. filling_ is set while the code itself changes the list, the
 * boxes or the options, so the handlers those changes set off neither pick nor store. Each module
 * owns seven events, numbered module*7+n, which the action editor and the context menu work on.
 */
#include "logic/funktionsmodule.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QIcon>

#include "app_context.h"
#include "climate/up_down.h"
#include "control_kit.h"
#include "live/live_frame.h"
#include "logic/module_lists.h"
#include "logic/function_types.h"
#include "logic/usage_caption.h"
#include "model/conversions.h"
#include "model/functions.h"
#include "model/model.h"
#include "place.h"
#include "shell/shell_pictures.h"
#include "text.h"

namespace zav::ui {

namespace {

}  // namespace

Funktionsmodule::Funktionsmodule(AppContext& ctx, QWidget* parent) : Window(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("Funktionsmodule"));
  setWindowTitle(QStringLiteral("Funktionsmodule"));
  resize(897, 768);  // 13455 x 11520 twips

  place(new QLabel(QStringLiteral("Aktivierung und Auswahl:")), this, named("Label6"), 8, 8, 220, 20);
  list_ = place(new QListWidget, this, named("List1"), 8, 30, 220, 690);
  MakeCheckList(list_);
  header_ = place(new QLabel, this, named("Label5"), 240, 8, 300, 24);
  activeLabel_ = place(new QLabel(QStringLiteral("---")), this, named("Label9"), 560, 8, 100, 24);
  place(new QLabel(QStringLiteral("Beschreibung:")), this, named("Label7"), 240, 40, 100, 22);
  description_ = place(new QLineEdit, this, named("Text1"), 340, 40, 400, 22);

  selectFrame_ = place(new QGroupBox(QStringLiteral("«Select-Eingänge» zum Auswählen einer Funktion")), this,
                       named("Frame3"), 240, 70, 640, 110);
  enableFrame_ = place(new QGroupBox(QStringLiteral("«Enable-Eingänge» zum Freigeben von «Trigger»")), this,
                       named("Frame2"), 240, 185, 640, 120);
  auto* text3 = place(new QPlainTextEdit(qs(SelectInputTable())), selectFrame_, named("Text3"), 350, 20, 280, 80);
  text3->setReadOnly(true);
  const char* comboLabels[] = {"Select 0", "Select 1", "Enable 0", "Enable 1"};
  // Boxes 0 and 1 go to the select frame at rows 24 and 56; boxes 2 and 3 go to the enable frame
  // at rows 56 and 86.
  for (int k = 0; k < 4; ++k) {
    QGroupBox* frame = k < 2 ? selectFrame_ : enableFrame_;
    const int y = k < 2 ? 24 + k * 32 : 56 + (k - 2) * 30;
    comboAndLongLabels_[static_cast<std::size_t>(k)] =
        place(new QLabel(QString::fromLatin1(comboLabels[k])), frame, indexed("Label17", k), 10, y, 70, 22);
    auto* combo = place(new QComboBox, frame, QStringLiteral("Combo%1").arg(k + 1), 80, y, 240, 22);
    MakeTypedList(combo);
    combos_[static_cast<std::size_t>(k)] = combo;
    // When focus leaves box k, validateInput checks what was typed against inputs_.
    CheckWhenLeft(combo, [this, k] { return validateInput(k); });
  }
  const char* optionTexts[] = {"«Trigger» immer zulassen", "«Enable-Eingang» 0 einzeln", "«Enable-Eingang» 0 UND 1",
                               "«Enable-Eingang» 0 ODER 1"};
  // The position of each option, 0 to 3, is the enable mode stored for the module.
  for (int i = 0; i < 4; ++i) {
    auto* o = place(new QRadioButton(QString::fromUtf8(optionTexts[i])), enableFrame_, indexed("Option1", i), 350,
                    20 + i * 24, 280, 22);
    options_[static_cast<std::size_t>(i)] = o;
    connect(o, &QRadioButton::clicked, this, [this, i] { enableModeChosen(i); });
  }

  typeFrame_ = place(new QGroupBox(QStringLiteral("Funktionsmodul-Typ")), this, named("Frame1"), 240, 310, 640, 400);
  type_ = place(new QComboBox, typeFrame_, named("Combo5"), 10, 22, 620, 22);
  connect(type_, &QComboBox::activated, this, &Funktionsmodule::typeChosen);
  help_ = place(new QPlainTextEdit, typeFrame_, named("Text2"), 10, 50, 620, 130);
  help_->setReadOnly(true);
  for (int n = 0; n < 7; ++n) {
    auto* b = place(new QPushButton(QStringLiteral("Funktion %1").arg(n)), typeFrame_, indexed("Command2", n), 50,
                    190 + n * 28, 180, 26);
    b->setContextMenuPolicy(Qt::CustomContextMenu);
    functions_[static_cast<std::size_t>(n)] = b;
    connect(b, &QPushButton::clicked, this, [this, n] { functionClicked(n); });
    // Every function button shares the one menu. The chosen action's position in the menu (cut,
    // copy, paste, delete as added below) is passed on as the command.
    connect(b, &QPushButton::customContextMenuRequested, this, [this, n, b](const QPoint& p) {
      QAction* chosen = menu_->exec(b->mapToGlobal(p));
      if (chosen) contextCommand(n, menu_->actions().indexOf(chosen));
    });
    // Only F0 to F4 get short labels; F5 and F6 are described by the long-press lines.
    if (n < 5)
      functionLabels_[static_cast<std::size_t>(n)] =
          place(new QLabel(QStringLiteral("F%1").arg(n)), typeFrame_, indexed("Label1", n), 10, 192 + n * 28, 30, 22);
  }
  // The long-press line leaves room for the seconds box; the caption of F6 takes two lines.
  comboAndLongLabels_[4] = place(new QLabel, typeFrame_, indexed("Label17", 4), 240, 190 + 4 * 28, 316, 22);
  comboAndLongLabels_[5] = place(new QLabel(QStringLiteral("F5: Funktionen zu Beginn des langen Tastendrucks")),
                                 typeFrame_, indexed("Label17", 5), 240, 190 + 5 * 28, 390, 22);
  comboAndLongLabels_[6] = place(
      new QLabel(QStringLiteral(
          "F6: Funktionen für das Ende des langen Tastendrucks oder der Zeitdauer (was eher eintritt)")),
      typeFrame_, indexed("Label17", 6), 240, 190 + 6 * 28 + 2, 390, 30);
  comboAndLongLabels_[6]->setWordWrap(true);
  comboAndLongLabels_[6]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The seconds box is read-only, so only the spinner changes it during editing.
  seconds_ = place(new QLineEdit, typeFrame_, named("Text10"), 560, 190 + 4 * 28, 40, 22);
  seconds_->setReadOnly(true);
  secondsSpin_ = place(new UpDown, typeFrame_, named("UpDown_Sek"), 602, 190 + 4 * 28, 18, 22);
  secondsSpin_->setRange(1, 10);
  connect(secondsSpin_, &UpDown::valueChanged, this, [this](int v) { seconds_->setText(QString::number(v)); });

  // The connectors of the select inputs (lines 0, 1) and of the enable inputs (lines 2, 3): from the end of
  // the group's first selector along the gap beside the selectors down to the type selector, which the inputs
  // feed. The select connector runs outside the enable connector, so that they do not cross.
  const QRect selectFirst = combos_[0]->geometry().translated(selectFrame_->pos());
  // With the boxes placed as above, the select box 0 ends at x 559, and its connector runs from x
  // 560 to 584 at y 104, then down to the type selector's top at 332. The enable connector turns
  // down at 572, inside the select track.
  const QRect enableFirst = combos_[2]->geometry().translated(enableFrame_->pos());
  const int typeTop = typeFrame_->y() + type_->y();
  const struct {
    QRect from;
    int track;
  } connectors[2] = {{selectFirst, selectFirst.right() + 25}, {enableFirst, enableFirst.right() + 13}};
  for (int c = 0; c < 2; ++c) {
    // The horizontal segment starts one pixel past the box and ends on the track, and the vertical
    // segment runs from the box's middle to typeTop.
    const int y = connectors[c].from.center().y(), x0 = connectors[c].from.right() + 1, x1 = connectors[c].track;
    const QRect segments[2] = {QRect(x0, y, x1 - x0 + 1, 1), QRect(x1, y, 1, typeTop - y)};
    for (int k = 0; k < 2; ++k) {
      auto* line = place(new QFrame, this, indexed("Line1", 2 * c + k), segments[k].x(), segments[k].y(),
                         segments[k].width(), segments[k].height());
      FillFrame(line, 0);  // black
      lines_[static_cast<std::size_t>(2 * c + k)] = line;
    }
  }

  auto* del = place(new QPushButton(QStringLiteral("Aktuelles Funktionsmodul löschen")), this, named("Command12"),
                    240, 725, 220, 28);
  auto* close = place(new QPushButton(QStringLiteral("Schliessen")), this, named("Command1"), 780, 725, 100, 28);
  setCloseButton(close);
  auto* help = place(new QPushButton, this, named("Command20"), 740, 725, 32, 28);
  help->setIcon(QIcon(drawHelpSign(22)));
  help->setIconSize(QSize(22, 22));
  connect(help, &QPushButton::clicked, this, [this] {
    ctx_.model().project.helpTopic = 10;
    ctx_.openWindow("Hilfefenster", this);
  });
  connect(del, &QPushButton::clicked, this, &Funktionsmodule::deleteModule);
  connect(close, &QPushButton::clicked, this, &Funktionsmodule::closeChecked);

  menu_ = new QMenu(this);
  menu_->setObjectName(QStringLiteral("KontextMenu"));
  const char* menuItems[][2] = {{"mnuAusschneiden", "Ausschneiden"}, {"mnuKopieren", "Kopieren"},
                                {"mnuEinfuegen", "Einfügen"},        {"mnuLoeschen", "Löschen"}};
  for (const auto& item : menuItems) menu_->addAction(QString::fromUtf8(item[1]))->setObjectName(named(item[0]));
  // The third action is paste, disabled until the clipboard reports something to paste.
  paste_ = menu_->actions()[2];
  paste_->setEnabled(false);

  // Any change of the box, typed or shown, renames the picked entry and takes away the yellow of a failed
  // closing.
  connect(description_, &QLineEdit::textChanged, this, [this](const QString& text) {
    // Renaming the entry is not a click on its check box: the guard keeps the module from being stored.
    const bool guard = filling_;
    filling_ = true;
    // The picked entry reads "NN: " followed by the description, using the list's current row.
    if (QListWidgetItem* item = list_->item(list_->currentRow()))
      item->setText(qs(PadTwoDigits(list_->currentRow()) + ": ") + text);
    // The earlier value is restored rather than cleared, so a change made while the code is
    // already filling keeps filling_ set.
    filling_ = guard;
    description_->setStyleSheet(QString());
  });
  // A module is picked whenever the list's selection moves, by the mouse or by the keys, so that the list's
  // selected entry is always the module shown.
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
    // A negative row, as from a cleared list, is ignored.
    if (!filling_ && row >= 0) pick(row);
  });
  connect(list_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    // A change to the shown entry, such as its check box, re-picks it. This stores the new active
    // state and lays the controls out again.
    if (!filling_ && list_->row(item) == shown_) pick(shown_);
  });

  ctx_.model().project.modified = 1;
  // The lists must exist before showModule looks entries up in them. The list is filled under
  // filling_ so that setCurrentRow(0) does not pick. applyType runs last because it reads the
  // entry's check state.
  fillInputs();
  showModule(0);
  refreshUsage();
  filling_ = true;
  const FunctionsData& f = ctx_.model().functions;
  FillModuleCheckList(list_, f.functionModuleDescription, f.functionModuleActive);
  list_->setCurrentRow(0);
  filling_ = false;
  applyType(0);
}

void Funktionsmodule::fillInputs() {
  inputs_ = BuildModuleInputList(ctx_.model());
  FillInputCombos(combos_, inputs_);
  types_ = BuildFunctionModuleTypeList(ctx_.model());
  type_->clear();
  for (const ListEntry& e : types_) type_->addItem(qs(e.text), e.value);
  // No type is preselected; showModule chooses the stored one.
  type_->setCurrentIndex(-1);
}

void Funktionsmodule::showModule(int module) {
  const FunctionsData& f = ctx_.model().functions;
  const auto i = static_cast<std::size_t>(module);
  header_->setText(qs("Funktionsmodul F" + PadTwoDigits(module)));
  description_->setText(qs(f.functionModuleDescription[i]));
  const std::string_view stored[] = {f.functionModuleSelect0[i], f.functionModuleSelect1[i], f.functionModuleEnable0[i],
                                 f.functionModuleEnable1[i]};
  for (std::size_t k = 0; k < 4; ++k) {
    const auto entry = FindStoredEntry(inputs_, stored[k]);
    // A stored value not found in the list leaves the box blank with empty edit text.
    combos_[k]->setCurrentIndex(entry ? *entry : -1);
    if (!entry) combos_[k]->setEditText(QString());
  }
  const bool guard = filling_;
  filling_ = true;
  const auto mode = ToInt16(f.functionModuleEnableMode[i]);
  // A mode that is not a number or lies outside 0..3 leaves whichever option was checked before.
  if (mode && *mode >= 0 && *mode <= 3) options_[static_cast<std::size_t>(*mode)]->setChecked(true);
  const auto type = FindStoredEntry(types_, f.functionModuleType[i]);
  type_->setCurrentIndex(type ? *type : -1);
  filling_ = guard;
  const auto code = ToInt16(f.functionModuleType[i]);
  // Without a numeric type code the help text is empty.
  help_->setPlainText(qs(code ? FunctionTypeHelpText(*code) : std::string()));
  seconds_->setText(qs(f.functionModuleLongPressTime[i]));
  const auto secs = ToInt16(f.functionModuleLongPressTime[i]);
  // The spinner moves only for 1..10, under a signal blocker, so its handler does not rewrite the
  // box. For example, a stored "05" stays "05" rather than becoming "5".
  if (secs && *secs >= 1 && *secs <= 10) {
    const QSignalBlocker block(secondsSpin_);
    secondsSpin_->setValue(*secs);
  }
}

void Funktionsmodule::storeModule(int module) {
  FunctionsData& f = ctx_.model().functions;
  const auto i = static_cast<std::size_t>(module);
  // Active is stored as "1" or "0" from the check state; with no entry it stays as it was.
  if (QListWidgetItem* item = list_->item(module)) f.functionModuleActive[i] = item->checkState() == Qt::Checked ? "1" : "0";
  f.functionModuleDescription[i] = fromQs(description_->text());
  TextRef stored[] = {f.functionModuleSelect0[i], f.functionModuleSelect1[i], f.functionModuleEnable0[i],
                           f.functionModuleEnable1[i]};
  for (std::size_t k = 0; k < 4; ++k) {
    const int at = combos_[k]->currentIndex();
    // Only a valid position is stored, as the decimal value of the entry. A blank box at -1 keeps
    // the earlier stored input.
    if (at >= 0 && static_cast<std::size_t>(at) < inputs_.size()) stored[k] = Dec(inputs_[static_cast<std::size_t>(at)].value);
  }
  // The checked option's index becomes the mode; with none checked the earlier mode stays.
  for (int m = 0; m < 4; ++m)
    if (options_[static_cast<std::size_t>(m)]->isChecked()) f.functionModuleEnableMode[i] = Dec(m);
  const int t = type_->currentIndex();
  if (t >= 0 && static_cast<std::size_t>(t) < types_.size()) f.functionModuleType[i] = Dec(types_[static_cast<std::size_t>(t)].value);
  // The seconds text is cut to its first two characters, which is enough for "10".
  f.functionModuleLongPressTime[i] = fromQs(seconds_->text()).substr(0, 2);
}

void Funktionsmodule::refreshUsage() {
  bool used = false;
  // The list's row is used, with shown_ as the fallback when no row is current. For example,
  // module 3, function 2 reads event 23.
  const int module = list_->currentRow() < 0 ? shown_ : list_->currentRow();
  for (int n = 0; n < 7; ++n) {
    const UsageCaption c = EventUsageCaption(ctx_.model().actions.functionModules, module * 7 + n);
    QPushButton* b = functions_[static_cast<std::size_t>(n)];
    b->setText(qs(c.text));
    QFont bf = b->font();
    bf.setBold(c.bold);
    b->setFont(bf);
    // The description turns bold when any of the seven events is bold.
    used = used || c.bold;
  }
  QFont font = description_->font();
  font.setBold(used);
  description_->setFont(font);
}

// Everything is hidden or disabled first, and then only what the type's layout asks for is shown
// again. A missing or unchecked entry leaves everything hidden and the label at "---".
void Funktionsmodule::applyType(int module) {
  activeLabel_->setText(QStringLiteral("---"));
  for (int n = 0; n < 5; ++n) {
    functions_[static_cast<std::size_t>(n)]->setEnabled(false);
    functionLabels_[static_cast<std::size_t>(n)]->hide();
  }
  functions_[5]->hide();
  functions_[6]->hide();
  combos_[2]->hide();
  combos_[3]->hide();
  type_->setEnabled(false);
  enableFrame_->setEnabled(false);
  for (QRadioButton* o : options_) o->setEnabled(false);
  for (int k = 2; k < 7; ++k) comboAndLongLabels_[static_cast<std::size_t>(k)]->hide();
  seconds_->hide();
  secondsSpin_->hide();
  selectFrame_->hide();
  for (QFrame* line : lines_) line->hide();
  const QListWidgetItem* item = list_->item(module);
  if (!item || item->checkState() != Qt::Checked) return;

  enableFrame_->setEnabled(true);
  for (QRadioButton* o : options_) o->setEnabled(true);
  // A stored type with no layout turns on only the enable frame and its options.
  if (const auto layout = FunctionTypeLayoutOf(ctx_.model().functions.functionModuleType[static_cast<std::size_t>(module)])) {
    for (int n = 0; n < 5; ++n)
      if (layout->functions[static_cast<std::size_t>(n)]) {
        functions_[static_cast<std::size_t>(n)]->setEnabled(true);
        functionLabels_[static_cast<std::size_t>(n)]->show();
      }
    if (layout->longPress) {
      comboAndLongLabels_[4]->setText(qs(layout->longPressLine));
      for (int k = 4; k < 7; ++k) comboAndLongLabels_[static_cast<std::size_t>(k)]->show();
      functions_[5]->show();
      functions_[6]->show();
      seconds_->show();
      secondsSpin_->show();
    }
    if (layout->select) {
      selectFrame_->show();
      lines_[0]->show();
      lines_[1]->show();
      for (int k = 0; k < 2; ++k) {
        combos_[static_cast<std::size_t>(k)]->setEnabled(true);
        comboAndLongLabels_[static_cast<std::size_t>(k)]->setEnabled(true);
      }
    }
  }
  // The enable connectors show for modes 1 to 3. Mode 1 uses Enable 0 alone; modes 2 and 3 use
  // both boxes.
  if (options_[1]->isChecked() || options_[2]->isChecked() || options_[3]->isChecked()) {
    lines_[2]->show();
    lines_[3]->show();
  }
  if (options_[1]->isChecked()) {
    combos_[2]->show();
    comboAndLongLabels_[2]->show();
  } else if (options_[2]->isChecked() || options_[3]->isChecked()) {
    combos_[2]->show();
    combos_[3]->show();
    comboAndLongLabels_[2]->show();
    comboAndLongLabels_[3]->show();
  }
  // "AKTIV" and an enabled type chooser appear only for a checked module.
  activeLabel_->setText(QStringLiteral("AKTIV"));
  type_->setEnabled(true);
}

void Funktionsmodule::enableModeChosen(int mode) {
  if (filling_) return;
  // The mode is written straight to shown_ in the model, and the layout follows it.
  ctx_.model().functions.functionModuleEnableMode[static_cast<std::size_t>(shown_)] = Dec(mode);
  applyType(shown_);
}

void Funktionsmodule::typeChosen(int position) {
  // Ignored while filling and for a position outside types_.
  if (filling_ || position < 0 || static_cast<std::size_t>(position) >= types_.size()) return;
  const int code = types_[static_cast<std::size_t>(position)].value;
  ctx_.model().functions.functionModuleType[static_cast<std::size_t>(shown_)] = Dec(code);
  applyType(shown_);
  help_->setPlainText(qs(FunctionTypeHelpText(code)));
  type_->setFocus();
}

void Funktionsmodule::pick(int module) {
  // A module outside 0..kFunctionModules-1 is ignored.
  if (module < 0 || module >= kFunctionModules) return;
  if (list_->currentRow() != module) {
    // Moving the selection under filling_ keeps currentRowChanged from picking again.
    filling_ = true;
    list_->setCurrentRow(module);
    filling_ = false;
  }
  // The old module is stored before the lists are rebuilt and the new one is shown. shown_ changes
  // only afterwards, so refreshUsage and applyType see the new module.
  storeModule(shown_);
  fillInputs();
  filling_ = true;
  showModule(module);
  filling_ = false;
  shown_ = module;
  refreshUsage();
  applyType(shown_);
}

bool Funktionsmodule::validateInput(int box) {
  return CheckTypedInput(combos_[static_cast<std::size_t>(box)], inputs_, ctx_.services().ui);
}

void Funktionsmodule::functionClicked(int n) {
  QPushButton* b = functions_[static_cast<std::size_t>(n)];
  // The button stays disabled until the editor window has returned.
  b->setEnabled(false);
  ActionEditorHandOver& h = ctx_.handOver.actionEditor;
  // The event index comes from the list's current row, which pick keeps equal to shown_.
  h.currentFunctionModuleEvent = static_cast<std::int16_t>(list_->currentRow() * 7 + n);
  // The module is stored before the hand-over, so the title uses the description as typed.
  storeModule(shown_);
  h.title = "Funktionsmodul \"" + fromQs(description_->text()) + "\", Funktion F" + Dec(n);
  h.mode = "template";
  ctx_.services().ui.setBusy(true);
  ctx_.openWindow("Actmask_universal", this);
  ctx_.services().ui.setBusy(false);
  // The lists are rebuilt and the module is shown again from the model after the editor returns.
  fillInputs();
  filling_ = true;
  showModule(shown_);
  filling_ = false;
  refreshUsage();
  b->setEnabled(true);
}

void Funktionsmodule::contextCommand(int n, int command) {
  ActionTableSet& t = ctx_.model().actions.functionModules;
  const int event = list_->currentRow() * 7 + n;
  // When the clipboard command fails, the captions and the paste entry are left unchanged.
  if (!clipboard_.command(t, event, command, ctx_.services().ui)) return;
  refreshUsage();
  paste_->setEnabled(clipboard_.pasteEnabled());
}

void Funktionsmodule::deleteModule() {
  // Only Yes deletes the module.
  if (ctx_.services().ui.message(
          ansi("Aktuelles Funktionsmodul löschen? Dieser Befehl kann nicht rückgängig gemacht werden!"),
          MsgButtons::YesNoCancel, MsgIcon::Question, ansi("Löschen"), 2) != MsgResult::Yes)
    return;
  SetFunctionModuleDefaults(ctx_.model(), shown_, shown_);  // clears the links of its seven functions as well
  // The description change and the unchecking run under filling_, so neither sets off a pick that
  // would store the cleared module again.
  filling_ = true;
  showModule(shown_);
  if (QListWidgetItem* item = list_->item(shown_)) {
    item->setCheckState(Qt::Unchecked);
    item->setText(qs(PadTwoDigits(shown_) + ": "));
  }
  filling_ = false;
  refreshUsage();
  applyType(shown_);
}

void Funktionsmodule::closeChecked() {
  // The shown module is stored first so its current edits are checked too. The first active module
  // with an empty description is picked, focused and turned yellow, and the window stays open. The
  // yellow goes with the next change of the box.
  storeModule(shown_);
  const FunctionsData& f = ctx_.model().functions;
  for (int k = 0; k < kFunctionModules; ++k) {
    const auto i = static_cast<std::size_t>(k);
    if (f.functionModuleActive[i] == "1" && f.functionModuleDescription[i].empty()) {
      ctx_.services().ui.message(
          "Funktionsmodul F" + PadTwoDigits(k) + ansi(": Das Feld «Beschreibung:» darf nicht leer sein!"),
          MsgButtons::Ok, MsgIcon::Information, "Info");
      pick(k);
      description_->setFocus();
      description_->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 0);"));
      return;
    }
  }
  accept();
}

}  // namespace zav::ui
