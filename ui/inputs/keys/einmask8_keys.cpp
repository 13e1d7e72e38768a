// The key settings of the input editor: what the user does with one key of the device shown (key selection
// and the action editor, LED feedback, the key clipboard, key tests, the temperature sensor). The device view
// (ui/inputs/deviceview/) creates the controls; this file connects their handlers and holds the routines of
// the key settings that the device view calls while it draws. The LED look is in led_look_frame.cpp, the app
// properties in app_properties_frame.cpp, the rules of all of them in core/inputs/keys/.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QGroupBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QStandardItemModel>
#include <QTreeWidget>

#include "app_context.h"
#include "control_kit.h"
#include "inputs/catalogue.h"
#include "inputs/deviceview/device_view.h"
#include "inputs/deviceview/key_areas.h"
#include "inputs/einmask8.h"
#include "inputs/keys/key_selection.h"
#include "inputs/keys/temp_sensor.h"
#include "inputs/radio/radio_sender.h"
#include "live/live_request.h"
#include "logic/module_lists.h"
#include "model/conversions.h"
#include "shell/file_commands.h"
#include "text.h"

namespace zav::ui {

namespace {

// Background of the one key text box that markKeyText marks as selected; every other box gets the
// window colour.
const QColor kHighlight(255, 255, 0);
// Colour an LED combo takes once combo_LEDValidate has accepted what was typed into it.
const QColor kValidEntry(192, 192, 255);
// Face of the temperature sensor button while ShowTempsensorState reports the slot as linked to a
// thermostat.
const QColor kTempsensorOrange(255, 128, 0);

}  // namespace

// Qt connects without Qt::UniqueConnection here, so every call adds one more connection per signal
// and a second call would run each handler twice.
void Einmask8::connectKeyHandlers() {
  buildKeyControls();
  // The eight LED combos share one list.
  auto* ledModel = new QStandardItemModel(this);
  // Because all eight combos use this one model, the SetListEntries call on comboLed[0]'s model in
  // fillLedFeedbackCombos refills every LED row at once.
  for (auto* c : dv_.comboLed) c->setModel(ledModel);
  kc_.combo1->setModel(new QStandardItemModel(this));

  // Index k is captured by value, so each of the 24 text boxes and key buttons reports its own
  // number to the shared handler.
  for (int k = 0; k < 24; ++k) {
    connect(dv_.tTxt[static_cast<std::size_t>(k)], &QLineEdit::textChanged, this, [this, k] { tTxtChange(k); });
    connect(dv_.tTxt[static_cast<std::size_t>(k)], &FocusLineEdit::gotFocus, this, [this, k] { tTxtGotFocus(k); });
    connect(dv_.command15[static_cast<std::size_t>(k)], &MouseButton::mouseUp, this,
            [this, k](Qt::MouseButton b) { command15MouseUp(k, b); });
  }
  // The pointer position is kept in twips for image2MouseUp, which finds the key under it, and for
  // keyTest, which places the release notice near it.
  connect(dv_.image2, &PictureBox::mouseMoved, this, &Einmask8::image2MouseMove);
  connect(dv_.image2, &PictureBox::mouseUp, this, &Einmask8::image2MouseUp);
  for (int r = 0; r < 8; ++r) {
    const auto i = static_cast<std::size_t>(r);
    connect(dv_.comboLed[i], &QComboBox::activated, this, [this, r] { combo_LEDClick(r); });
    connect(dv_.comboLed[i], &FocusComboBox::gotFocus, this, [this, r] { combo_LEDGotFocus(r); });
    CheckWhenLeft(dv_.comboLed[i], [this, r] { return combo_LEDValidate(r); });
    // Mouse down selects the row and records it in ledMenuRow_; mouse up then opens the LED menu
    // or the LED properties for that row.
    connect(dv_.bInvert[i], &MouseButton::mouseDown, this, [this, r](Qt::MouseButton b) { bInvertMouseDown(r, b); });
    connect(dv_.bInvert[i], &MouseButton::mouseUp, this, [this, r](Qt::MouseButton b) { bInvertMouseUp(r, b); });
    connect(dv_.cInvert[i], &QCheckBox::clicked, this, [this, r] { cInvertClick(r); });
    connect(dv_.cbBlinkOn[i], &QCheckBox::clicked, this, [this, r] { cbBlinkOnClick(r); });
    connect(dv_.cbBlinkOff[i], &QCheckBox::clicked, this, [this, r] { cbBlinkOffClick(r); });
    // A slider's scroll: every move by mouse or keyboard, not a value set by code.
    connect(dv_.sliderBon[i], &QSlider::actionTriggered, this, [this, r] { sliderBonScroll(r); });
    connect(dv_.sliderBoff[i], &QSlider::actionTriggered, this, [this, r] { sliderBoffScroll(r); });
  }
  // combo4 is the choice list that ledSearch shows when it finds no source or more than one.
  connect(dv_.combo4, &QComboBox::activated, this, &Einmask8::combo4Click);
  connect(dv_.combo4, &FocusComboBox::lostFocus, this, &Einmask8::combo4LostFocus);
  connect(dv_.slider20, &QSlider::actionTriggered, this, &Einmask8::slider20Scroll);
  connect(dv_.buttonTempsensor, &QPushButton::clicked, this, &Einmask8::buttonTempsensorClick);
  connect(dv_.command36, &QPushButton::clicked, this, &Einmask8::command36Click);
  // The holders of the two LED button pictures hand theirs to the first LED button when clicked.
  for (QPushButton* holder : {dv_.command38, dv_.command39}) {
    connect(holder, &QPushButton::clicked, this, [this, holder] { dv_.bInvert[0]->setIcon(holder->icon()); });
  }

  connect(dv_.mnuEigenschaften, &QAction::triggered, this, &Einmask8::mnuEigenschaftenClick);
  connect(dv_.mnuRucksuch, &QAction::triggered, this, &Einmask8::mnuRucksuchClick);
  connect(dv_.mnuLEDdauerndaus, &QAction::triggered, this, &Einmask8::mnuLEDdauerndausClick);
  connect(dv_.mnuLEDdauerndein, &QAction::triggered, this, &Einmask8::mnuLEDdauerndeinClick);
  connect(dv_.mnuTXTsuch, &QAction::triggered, this, &Einmask8::mnuTXTsuchClick);
  connect(dv_.mnuKeyCut, &QAction::triggered, this, &Einmask8::mnuKeyCutClick);
  connect(dv_.mnuKeyCopy, &QAction::triggered, this, &Einmask8::mnuKeyCopyClick);
  connect(dv_.mnuKeyPaste, &QAction::triggered, this, &Einmask8::mnuKeyPasteClick);
  connect(dv_.mnuKeySwap, &QAction::triggered, this, &Einmask8::mnuKeySwapClick);
  connect(dv_.mnuKeyDelete, &QAction::triggered, this, &Einmask8::mnuKeyDeleteClick);
  connect(dv_.mnuShort, &QAction::triggered, this, &Einmask8::mnuShortClick);
  connect(dv_.mnuOn, &QAction::triggered, this, &Einmask8::mnuOnClick);
  connect(dv_.mnuOff, &QAction::triggered, this, &Einmask8::mnuOffClick);
  connect(dv_.mnuSend2, &QAction::triggered, this, &Einmask8::mnuSend2Click);
  // mnuSend1 may be null, so it is connected only when present; keyTest checks it the same way
  // before enabling it.
  if (kc_.mnuSend1) connect(kc_.mnuSend1, &QAction::triggered, this, &Einmask8::mnuSend1Click);
  // The clipboard buttons run the same handlers as the device view's menu items, so both paths act
  // on selectedKey_.
  connect(kc_.command30, &QPushButton::clicked, this, &Einmask8::mnuKeyCutClick);
  connect(kc_.command31, &QPushButton::clicked, this, &Einmask8::mnuKeyCopyClick);
  connect(kc_.command32, &QPushButton::clicked, this, &Einmask8::mnuKeyPasteClick);
  connect(kc_.command33, &QPushButton::clicked, this, &Einmask8::mnuKeyDeleteClick);
  connect(kc_.command35, &QPushButton::clicked, this, &Einmask8::mnuKeySwapClick);

  connect(kc_.mnuEigenschaftenTastenLed, &QAction::triggered, this, &Einmask8::mnuEigenschaften_TastenLEDClick);
  connect(kc_.mnuRucksuch2, &QAction::triggered, this, &Einmask8::mnuRucksuch2Click);
  // The LED menu's items act on ledMenuRow_, set by the LED buttons, rather than on selectedKey_
  // as the device view's menu items at mnuLEDdauerndaus/ein do.
  connect(kc_.mnuLEDdauerndaus2, &QAction::triggered, this, [this] { combo_led_Setzen(ledMenuRow_, kLedAlwaysOff); });
  connect(kc_.mnuLEDdauerndein2, &QAction::triggered, this, [this] { combo_led_Setzen(ledMenuRow_, kLedAlwaysOn); });
  connect(kc_.mnuNurSinnvolle, &QAction::triggered, this, &Einmask8::mnuNurSinnvolleClick);
  connect(kc_.mnuSchaltaktorenREG, &QAction::triggered, this, [this] { ledJump(LedJump::RegSwitch); });
  connect(kc_.mnuSchaltaktorenDEZ, &QAction::triggered, this, [this] { ledJump(LedJump::DezSwitch); });
  connect(kc_.mnuDimmaktorenREG, &QAction::triggered, this, [this] { ledJump(LedJump::RegDimmer); });
  connect(kc_.mnuAudio, &QAction::triggered, this, [this] { ledJump(LedJump::Audio); });

  // The lists of the window's start.
  fillLedFeedbackCombos();
  fillAppFeedbackCombo();
}

// ---- Key selection ----

void Einmask8::markKeyText(int box) {
  // A box of -1, or any value outside 0..23, only clears the marks and leaves no box highlighted.
  for (auto* t : dv_.tTxt) setBoxColour(t, windowColour());
  if (box >= 0 && box < 24) setBoxColour(dv_.tTxt[static_cast<std::size_t>(box)], kHighlight);
}

void Einmask8::setKeySelection(int keyButton) {
  if (keyButton < 0 || keyButton > 23) return;
  // KeyRecordNumber maps the key button to the text box that shows it, so on device types whose
  // buttons share one record several buttons highlight the same box.
  const int box = KeyRecordNumber(ctx_.model().inputs.slotDeviceType[static_cast<std::size_t>(slot())], keyButton);
  markKeyText(box);
  // Focus is moved only while the app properties frame is hidden; when that box is not visible,
  // focus goes to command5_ if it is enabled.
  if (kc_.frame11->isHidden()) {
    auto* t = dv_.tTxt[static_cast<std::size_t>(box)];
    if (t->isVisibleTo(this)) {
      t->setFocus();
    } else if (command5_->isEnabled()) {
      command5_->setFocus();
    }
  }
  // A new selection dismisses any choice list and notice that ledSearch left open.
  dv_.combo4->clear();
  dv_.combo4->setVisible(false);
  dv_.text36->setVisible(false);
  enableCapabilityControls();
}

void Einmask8::clearKeySelection(bool moveFocus) {
  markKeyText(-1);
  if (moveFocus && command5_->isEnabled()) command5_->setFocus();
  dv_.combo4->clear();
  dv_.combo4->setVisible(false);
  dv_.text36->setVisible(false);
  enableCapabilityControls();
}

void Einmask8::tTxtChange(int k) {
  Model& m = ctx_.model();
  // The record counts keys across slots: slot s, box k is record s * kKeysPerSlot + k; records
  // outside 0..kKeys-1 are dropped.
  const int record = slot() * kKeysPerSlot + k;
  if (record < 0 || record >= kKeys) return;
  // textChanged also fires on setText from code, so the text that mnuTXTsuchClick writes into a
  // box is stored here as well.
  m.inputs.keyText[static_cast<std::size_t>(record)] = fromQs(dv_.tTxt[static_cast<std::size_t>(k)]->text());
  m.project.modified = 1;
}

void Einmask8::tTxtGotFocus(int k) {
  enableCapabilityControls();
  // Focus marks box k itself, without the KeyRecordNumber mapping that setKeySelection applies.
  markKeyText(k);
  highlightedKey_ = k;
}

void Einmask8::command15MouseUp(int b, Qt::MouseButton button) {
  auto* key = dv_.command15[static_cast<std::size_t>(b)];
  // The button stays disabled for the whole handler, which may open the action editor, and is
  // enabled again at its end.
  key->setEnabled(false);
  selectedKey_ = highlightedKey_ = b;
  setKeySelection(b);
  // The project counts as modified on any release of the button, including one that only opens the
  // menu.
  ctx_.model().project.modified = 1;
  if (button == Qt::LeftButton) {
    openKeyActionEditor(b);
  } else if (button == Qt::RightButton) {
    dv_.mnuCommand7->popup(QCursor::pos());
  }
  key->setEnabled(true);
}

void Einmask8::image2MouseMove(int xTwips, int yTwips) {
  pictureMouseX_ = xTwips;
  pictureMouseY_ = yTwips;
  refreshInfo();
}

void Einmask8::image2MouseUp(Qt::MouseButton button) {
  Model& m = ctx_.model();
  // selectedKey_ starts as kNoKey; on the weather station it stays so, and neither the action
  // editor nor the key menu opens after the weather window.
  selectedKey_ = kNoKey;
  dv_.image2->setEnabled(false);
  const int type = m.inputs.slotDeviceType[static_cast<std::size_t>(slot())];
  // Device type 75 takes the weather path; every other type looks up the key under the last
  // pointer position.
  if (type == 75) {
    // The weather station opens the weather functions, whatever the button.
    if (!RequireSlotAddress(m, ctx_.services().ui, slot())) {
      // The picture is enabled again on this early return, as it is at the end of the handler.
      dv_.image2->setEnabled(true);
      return;
    }
    // The weather functions are opened for the event of key 0 of the slot; with no event the
    // window is not opened.
    if (const auto event = SlotKeyEvent(m, slot(), 0)) {
      ctx_.handOver.actionEditor.currentKeyEvent = static_cast<std::int16_t>(*event);
      ctx_.openWindow("Wetterlogik", this);
    }
  } else {
    selectedKey_ = PictureKeyAt(type, pictureMouseX_, pictureMouseY_);
  }
  highlightedKey_ = selectedKey_;
  setKeySelection(selectedKey_);
  if (selectedKey_ != kNoKey) {
    if (button == Qt::LeftButton) {
      openKeyActionEditor(selectedKey_);
    } else if (button == Qt::RightButton) {
      dv_.mnuCommand7->popup(QCursor::pos());
    }
  }
  dv_.image2->setEnabled(true);
}

void Einmask8::openKeyActionEditor(int b) {
  highlightedKey_ = b;
  setKeySelection(b);
  // While the app properties frame is shown, a click opens the properties of the key instead of
  // the action editor.
  if (!kc_.frame11->isHidden()) {
    mnuEigenschaftenClick();
    return;
  }
  Model& m = ctx_.model();
  auto& ui = ctx_.services().ui;
  const auto event = RequireKeyEvent(m, ui, slot(), b);
  if (!event) return;
  // The action editor reads the event, title and mode from this hand-over, so all three are set
  // before openWindow.
  ActionEditorHandOver& h = ctx_.handOver.actionEditor;
  h.currentKeyEvent = static_cast<std::int16_t>(*event);
  h.title = KeyActionEditorTitle(m, slot(), b);
  h.mode = "tasten";
  ui.setBusy(true);
  ctx_.openWindow("Actmask_universal", this);
  ui.setBusy(false);
  // After the editor closes, linked keys, the LED lists and the LED rows are reread from the
  // model, which the editor may have changed.
  markLinkedKeys();
  fillLedFeedbackCombos();
  loadLedRows(LoadLedRows(m, slot()));
}

// ---- LED feedback ----

void Einmask8::fillLedFeedbackCombos() {
  // combo_LEDClick returns at once while controlsLoading_ is 1, so nothing is stored into the
  // model while the lists are rebuilt.
  controlsLoading_ = 1;
  // The filter is on when onlyNamedSources_ is -1, the state that mnuNurSinnvolleClick marks as
  // checked.
  ledFeedbackList_ = BuildLedFeedbackList(ctx_.model(), onlyNamedSources_ == -1, true);
  SetListEntries(*qobject_cast<QStandardItemModel*>(dv_.comboLed[0]->model()), ledFeedbackList_);
  // With index -1 no row shows an entry until loadLedRows or combo_led_Setzen selects one.
  for (auto* c : dv_.comboLed) c->setCurrentIndex(-1);
  controlsLoading_ = 0;
}

void Einmask8::combo_led_Setzen(int r, int code) {
  ledEntryFound_ = false;
  if (r < 0 || r >= 8 || ledFeedbackList_.empty()) {
    ctx_.services().ui.message("Fehler in der Funktion: combo_led_Setzen", MsgButtons::Ok, MsgIcon::None);
    return;
  }
  // A code missing from the list falls back to entry 0 and clears ledEntryFound_; combo_LEDClick
  // then stores entry 0's value unless controlsLoading_ is 1.
  int index = FindEntryByValue(ledFeedbackList_, code).value_or(-1);
  ledEntryFound_ = index >= 0;
  if (index < 0) index = 0;
  dv_.comboLed[static_cast<std::size_t>(r)]->setCurrentIndex(index);
  combo_LEDClick(r);
}

void Einmask8::storeLedSource(int row, int code) {
  const int record = ledRecord(row);
  // A row without a record (ledRecord below 0) stores nothing; the code goes into editedModel(),
  // not directly into ctx_.model().
  if (record >= 0) editedModel().inputs.keyLedSource[static_cast<std::size_t>(record)] = static_cast<std::int16_t>(code);
}

// Stores a code and shows it in its row without the row's click handler storing again.
void Einmask8::selectLedSource(int row, int code) {
  // The exact code is stored first; with controlsLoading_ set, combo_LEDClick cannot overwrite it
  // with entry 0's value when the code is not in the list.
  storeLedSource(row, code);
  controlsLoading_ = 1;
  combo_led_Setzen(row, code);
  controlsLoading_ = 0;
}

void Einmask8::combo_LEDClick(int r) {
  if (controlsLoading_ == 1) return;
  const int index = dv_.comboLed[static_cast<std::size_t>(r)]->currentIndex();
  // Index -1 (no entry shown) or an index beyond the list stores nothing.
  if (index < 0 || index >= static_cast<int>(ledFeedbackList_.size())) return;
  storeLedSource(r, ledFeedbackList_[static_cast<std::size_t>(index)].value);
}

void Einmask8::combo_LEDGotFocus(int r) {
  // The LED row number r is used directly as the key box to mark.
  markKeyText(r);
  highlightedKey_ = r;
  enableCapabilityControls();
}

bool Einmask8::combo_LEDValidate(int r) {
  auto* combo = dv_.comboLed[static_cast<std::size_t>(r)];
  const int before = combo->currentIndex();
  if (!CheckTypedInput(combo, ledFeedbackList_, ctx_.services().ui)) return false;
  // combo_LEDClick runs only when the check changed the selection, so a typed entry that matches
  // the current one is not stored again.
  if (combo->currentIndex() != before) combo_LEDClick(r);
  setBoxColour(combo, kValidEntry);
  return true;
}

void Einmask8::bInvertMouseDown(int r, Qt::MouseButton) {
  ledMenuRow_ = r;
  highlightedKey_ = r;
  setKeySelection(r);
}

void Einmask8::bInvertMouseUp(int r, Qt::MouseButton button) {
  ledMenuRow_ = r;
  // Left button opens the LED menu at the button; right button opens the LED properties.
  if (button == Qt::LeftButton) {
    PopUpFor(kc_.mnuComboLed, dv_.bInvert[static_cast<std::size_t>(r)]);
  } else if (button == Qt::RightButton) {
    mnuEigenschaften_TastenLEDClick();
  }
}

void Einmask8::mnuRucksuchClick() { ledSearch(); }

void Einmask8::mnuRucksuch2Click() {
  // The LED menu works on ledMenuRow_, so it is copied into selectedKey_, which ledSearch reads.
  selectedKey_ = ledMenuRow_;
  ledSearch();
}

// "LED-Rückmeldung finden" for LED row SelectedKey: the row's key (key 8 + row on the thermostats with display)
// follows the first source its event acts on; more than one source found shows them all in Combo4.
void Einmask8::ledSearch() {
  if (selectedKey_ < 0 || selectedKey_ >= 8) return;
  Model& m = ctx_.model();
  const int s = slot();
  const int record = ledRecord(selectedKey_);
  if (record < 0) return;
  // The key index within the slot is recovered from the row's record, e.g. record s * kKeysPerSlot
  // + 9 gives key 9.
  const auto event = RequireKeyEvent(m, ctx_.services().ui, s, record - s * kKeysPerSlot);
  if (!event) return;
  keyEventIndex_ = *event;
  const LedFeedbackSearch found = SearchLedFeedback(m, *event);
  // The search result is stored even when several sources were found; choosing in combo4 replaces
  // it.
  selectLedSource(selectedKey_, found.result);
  setKeySelection(highlightedKey_);
  auto* combo4 = dv_.combo4;
  combo4->clear();
  for (const auto& e : found.entries) combo4->addItem(qs(e.text), e.value);
  const QWidget* row = dv_.comboLed[static_cast<std::size_t>(selectedKey_)];
  moveTwips(dv_.text36, leftTwips(row), topTwips(row));
  // The notice covers the row, and the list sits 120 twips right and 500 twips below the row's
  // corner.
  moveTwips(combo4, leftTwips(row) + 120, topTwips(row) + 500);
  // With exactly one source found, combo4 stays filled but hidden; zero or several sources show
  // the notice and the list.
  if (found.found == 1) return;
  dv_.text36->setPlainText(qs(LedFeedbackSearchText(found.found)));
  dv_.text36->raise();
  dv_.text36->setVisible(true);
  // combo4Click returns while this flag is set, so preselecting entry 0 stores nothing.
  combo4Preselecting_ = true;
  combo4->setCurrentIndex(0);
  combo4Preselecting_ = false;
  combo4->raise();
  combo4->setVisible(true);
  combo4->setFocus();
}

void Einmask8::combo4Click() {
  if (combo4Preselecting_) return;
  const QVariant code = dv_.combo4->currentData();
  // An empty list (no item data) or a row outside 0..7 is ignored.
  if (!code.isValid() || selectedKey_ < 0 || selectedKey_ >= 8) return;
  selectLedSource(selectedKey_, code.toInt());
  setKeySelection(highlightedKey_);
  dv_.combo4->clear();
  dv_.combo4->setVisible(false);
  dv_.text36->setVisible(false);
  enableCapabilityControls();
}

void Einmask8::combo4LostFocus() {
  // While a pop-up is active, such as combo4's own drop-down, losing focus keeps the list open.
  if (QApplication::activePopupWidget()) return;
  dv_.combo4->clear();
  dv_.combo4->setVisible(false);
  dv_.text36->setVisible(false);
}

void Einmask8::mnuLEDdauerndausClick() {
  if (selectedKey_ < 0 || selectedKey_ >= 8) return;
  selectLedSource(selectedKey_, kLedAlwaysOff);
}

void Einmask8::mnuLEDdauerndeinClick() {
  if (selectedKey_ < 0 || selectedKey_ >= 8) return;
  selectLedSource(selectedKey_, kLedAlwaysOn);
}

void Einmask8::ledJump(LedJump jump) {
  // When the list has no entry for the jump, the row is set to LED always off.
  const int index = LedJumpEntry(ledFeedbackList_, jump);
  combo_led_Setzen(ledMenuRow_, index < 0 ? kLedAlwaysOff : ledFeedbackList_[static_cast<std::size_t>(index)].value);
}

void Einmask8::mnuNurSinnvolleClick() {
  // Toggles between -1 (only named sources) and 0; refilling clears every row, so the device view
  // is redrawn to show the rows again.
  onlyNamedSources_ = onlyNamedSources_ == -1 ? 0 : -1;
  kc_.mnuNurSinnvolle->setChecked(onlyNamedSources_ == -1);
  fillLedFeedbackCombos();
  showDeviceView(ctx_.model().project.currentChannel);
}

void Einmask8::mnuTXTsuchClick() {
  if (selectedKey_ < 0 || selectedKey_ > 7) return;
  Model& m = ctx_.model();
  const auto event = RequireKeyEvent(m, ctx_.services().ui, slot(), selectedKey_);
  if (!event) return;
  // The text goes into the box that shows the key (the key's record on devices whose key buttons share one).
  const int box = KeyRecordNumber(m.inputs.slotDeviceType[static_cast<std::size_t>(slot())], selectedKey_);
  // setText fires tTxtChange, which stores the found output text in the model as the key's text.
  dv_.tTxt[static_cast<std::size_t>(box)]->setText(qs(KeyEventOutputText(m, *event)));
  setKeySelection(highlightedKey_);
}

// ---- Key clipboard ----

void Einmask8::keyClipboardCommand(bool (KeyClipboard::*command)(Model&, UiServices&, int, int)) {
  Model& m = ctx_.model();
  // Each clipboard command reports whether it changed anything; when it did not, labels and views
  // stay as they are.
  const bool changed = (keyClipboard_.*command)(m, ctx_.services().ui, slot(), selectedKey_);
  if (!changed) return;
  keyEventIndex_ = keyClipboard_.lastEvent();
  kc_.label35->setText(QString::number(keyEventIndex_));
  // Cut and delete reload the app properties and every command but copy redraws the device view,
  // since only copy leaves the keys unchanged.
  if (command == &KeyClipboard::cut || command == &KeyClipboard::remove) loadAppProperties();
  if (command != &KeyClipboard::copy) showDeviceView(m.project.currentChannel);
  showKeyClipboardState();
  setKeySelection(highlightedKey_);
}

void Einmask8::showKeyClipboardState() {
  // The paste and swap offers are applied alike to the menu items and the buttons.
  dv_.mnuKeyPaste->setEnabled(keyClipboard_.pasteOffered());
  dv_.mnuKeySwap->setEnabled(keyClipboard_.swapOffered());
  kc_.command32->setEnabled(keyClipboard_.pasteOffered());
  kc_.command35->setEnabled(keyClipboard_.swapOffered());
}

void Einmask8::mnuKeyCutClick() { keyClipboardCommand(&KeyClipboard::cut); }
void Einmask8::mnuKeyCopyClick() { keyClipboardCommand(&KeyClipboard::copy); }
void Einmask8::mnuKeyPasteClick() { keyClipboardCommand(&KeyClipboard::paste); }
void Einmask8::mnuKeySwapClick() { keyClipboardCommand(&KeyClipboard::swap); }
void Einmask8::mnuKeyDeleteClick() { keyClipboardCommand(&KeyClipboard::remove); }

// ---- Key tests and the transfer ----

void Einmask8::keyTest(KeyTestState state, bool onClosing) {
  Model& m = ctx_.model();
  auto& ui = ctx_.services().ui;
  // While closing, the address check is skipped.
  if (!onClosing && !RequireSlotAddress(m, ui, slot())) return;
  QWidget* view = dv_.frame1;
  // Release keeps keyTestTarget_ from the preceding press. The notice sits at the pointer plus
  // 2000 twips but at most width minus 4000: with width 12000 and x 9000 that is min(11000, 8000)
  // = 8000.
  if (state == KeyTestState::Release) {
    // The release reaches the key that was pressed, whatever is selected now.
    moveTwips(kc_.textVerbind, std::min(pictureMouseX_ + 2000, widthTwips(view) - 4000), pictureMouseY_);
  } else {
    setKeySelection(highlightedKey_);
    const auto address = SlotAddressNumber(m, slot());
    // Without an address, or with a key outside 0..kKeyButtons-1, nothing is sent.
    if (!address || selectedKey_ < 0 || selectedKey_ >= kKeyButtons) return;
    keyTestTarget_ = KeyTestTargetOf(*address, selectedKey_);
    // Horizontally 2000 twips left of the view's middle; vertically the view's top plus its pixel
    // height times 15, halved.
    moveTwips(kc_.textVerbind, widthTwips(view) / 2 - 2000, topTwips(view) + view->height() * 15 / 2);
  }
  ui.setBusy(true);
  MasterSession session = ctx_.masterSession();
  kc_.textVerbind->setText(qs(ConnectionNotice(session.link)));
  kc_.textVerbind->raise();
  kc_.textVerbind->setVisible(true);
  // repaint draws the notice at once, before the blocking send below.
  kc_.textVerbind->repaint();
  // The request and the reply go below what the report box shows (emptied by its picture, or another report).
  std::string trace;
  SendKeyTestCommand(session, keyTestTarget_.module, static_cast<int>(state), keyTestTarget_.channel, trace);
  ui.setBusy(false);
  text14_->moveCursor(QTextCursor::End);
  text14_->insertPlainText(qsLines(trace));
  text14_->moveCursor(QTextCursor::End);
  kc_.textVerbind->setVisible(false);
  // A short impulse leaves the menus and keyHeld_ as they were.
  if (state == KeyTestState::ShortImpulse) return;
  const bool held = state == KeyTestState::Press;
  // While a key is held, press, short impulse and both send items are disabled, so only release
  // remains; release enables them again.
  for (QAction* a : {dv_.mnuOn, dv_.mnuShort, dv_.mnuSend2, kc_.mnuSend1}) {
    if (a) a->setEnabled(!held);
  }
  keyHeld_ = held ? 1 : 0;
}

void Einmask8::mnuOnClick() { keyTest(KeyTestState::Press); }
void Einmask8::mnuOffClick() { keyTest(KeyTestState::Release); }
void Einmask8::mnuShortClick() { keyTest(KeyTestState::ShortImpulse); }

void Einmask8::mnuSend1Click() {
  // The derived input tables are rebuilt from the model and snapshot_ before the flash window
  // opens.
  UpdateDerivedInputTables(ctx_.model(), snapshot_);
  ctx_.openWindow("Init_flash", this);
}

void Einmask8::mnuSend2Click() { mnuSend1Click(); }

// ---- Temperature sensor and virtual thermostat ----

void Einmask8::showTempsensorState() {
  // The slot pictures are redrawn first, since their thermometer marks depend on which thermostats
  // use a slot's address.
  setAllSlotPictures();
  const TempsensorLook look = ShowTempsensorState(ctx_.model(), currentThermostat_);
  setButtonColour(dv_.buttonTempsensor, look.linked ? kTempsensorOrange : buttonFaceColour());
  dv_.buttonTempsensor->setText(qsLines(look.caption));
}

void Einmask8::buttonTempsensorClick() {
  clearKeySelection(true);
  Model& m = ctx_.model();
  auto& ui = ctx_.services().ui;
  // The project is marked modified before any check, so it counts as modified even when the user
  // cancels.
  m.project.modified = 1;
  if (!RequireSlotAddress(m, ui, slot())) return;
  int t = FindSlotThermostat(m, slot());
  const bool firstUse = t < 0;
  // A slot with no thermostat asks for confirmation and then takes the first free one; with none
  // free, nothing changes.
  if (firstUse) {
    if (ui.message("Beim ersten Verwenden werden Standardwerte eingesetzt!", MsgButtons::OkCancel,
                   MsgIcon::Information, "Information") != MsgResult::Ok) {
      return;
    }
    t = FirstFreeThermostat(m);
    if (t < 0) {
      ShowNoFreeThermostat(ui);
      return;
    }
  }
  currentThermostat_ = t;
  // The thermostat uses this slot's address as its sensor address.
  m.functions.thermostatSensorAddress[static_cast<std::size_t>(t)] =
      std::string(m.inputs.slotAddress[static_cast<std::size_t>(slot())]);
  ctx_.handOver.currentThermostat = static_cast<std::int16_t>(t);
  // Open mode 0 here and 2 in command36Click tell the thermostat window how it was opened.
  ctx_.handOver.thermostatOpenMode = 0;
  ctx_.openWindow("Thermologik", this);
  // A thermostat taken for the first time and left unused keeps the button as it is; the next drawing of the
  // view releases it.
  if (!firstUse || m.functions.thermostatEnabled[static_cast<std::size_t>(t)] == "1") showTempsensorState();
}

void Einmask8::command36Click() {
  Model& m = ctx_.model();
  auto& ui = ctx_.services().ui;
  if (ui.message(ansi("Beim Konvertieren werden alle bestehenden Einstellungen übernommen. Der Vorgang kann nicht "
                      "rückgängig gemacht werden!"),
                 MsgButtons::OkCancel, MsgIcon::Information, "Information") != MsgResult::Ok) {
    return;
  }
  const int t = ConvertToVirtualThermostat(m, ui, slot());
  // A negative result means the conversion did not take place; nothing is opened or redrawn.
  if (t < 0) return;
  currentThermostat_ = t;
  ctx_.handOver.currentThermostat = static_cast<std::int16_t>(t);
  ctx_.handOver.thermostatOpenMode = 2;
  ctx_.openWindow("Thermologik", this);
  if (m.functions.thermostatEnabled[static_cast<std::size_t>(t)] == "1") showTempsensorState();
  showCombination();
  showDeviceView(m.project.currentChannel);
}

void Einmask8::slider20Scroll() {
  // actionTriggered comes before the value changes, so sliderPosition is read for the new
  // position; an empty result leaves the text and tooltip unchanged.
  if (const auto lux = SetTwilightThreshold(ctx_.model(), slot(), dv_.slider20->sliderPosition())) {
    dv_.text20->setText(QString::number(*lux));
    dv_.slider20->setToolTip(QStringLiteral("%1 Lux").arg(*lux));
  }
}

// Nothing of the key settings changes with a drawing: the clipboard, a held key and the LED menu row stay.
void Einmask8::deviceViewDrawn() {}

}  // namespace zav::ui
