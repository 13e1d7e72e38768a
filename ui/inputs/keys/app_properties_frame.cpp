// The app properties of a key event in the input editor: the frame "Eigenschaften" (Frame11) with its warning
// frame. Every control stores its field at once and a change marks the project modified; "Übernehmen und
// schliessen" only closes the frame.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTreeWidget>

#include "app_context.h"
#include "event_pump.h"
#include "inputs/einmask8.h"
#include "inputs/keys/app_properties.h"
#include "inputs/keys/key_selection.h"
#include "live/live_request.h"
#include "logic/module_lists.h"
#include "model/conversions.h"
#include "shell/file_commands.h"
#include "text.h"

namespace zav::ui {

namespace {

// enableBox pairs the enabled state with the fill: the window colour when on, this grey when off.
const QColor kGreyBox(0xE0, 0xE0, 0xE0);

void enableBox(QWidget* box, bool on) {
  box->setEnabled(on);
  setBoxColour(box, on ? windowColour() : kGreyBox);
}

void setBorder(QLabel* icon, bool on) {
  icon->setFrameStyle(on ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
  icon->setLineWidth(1);
}

// A choice of icon, by a click or by the showing of a record, leaves no icon framed but the one chosen.
void clearBorders(const decltype(KeyControls::image5)& icons) {
  for (auto* l : icons) setBorder(l, false);
}

}  // namespace

void Einmask8::fillAppFeedbackCombo() {
  // The list is rebuilt each time the frame opens. The combo then shows no entry until
  // loadAppProperties selects the record's feedback entry.
  appFeedbackList_ = BuildLedFeedbackList(ctx_.model(), onlyNamedSources_ == -1, false);
  SetListEntries(*qobject_cast<QStandardItemModel*>(kc_.combo1->model()), appFeedbackList_);
  kc_.combo1->setCurrentIndex(-1);
}

// "App-Eigenschaften": the frame for the event of key button SelectedKey.
void Einmask8::mnuEigenschaftenClick() {
  Model& m = ctx_.model();
  auto& ui = ctx_.services().ui;
  // The frame opens only when new functions are usable, the slot has an address and a key event,
  // and selectedKey_ is below kKeyButtons; otherwise nothing changes.
  if (!NewFunctionsUsable(m, ui) || !RequireSlotAddress(m, ui, slot())) return;
  const auto address = SlotAddressNumber(m, slot());
  const auto event = SlotKeyEvent(m, slot(), selectedKey_);
  if (!address || !event || selectedKey_ >= kKeyButtons) return;
  keyEventIndex_ = *event;
  // The editor is locked and the warning hidden before the frame is shown. updateCancelButtons
  // runs after each visibility change, so the Esc button follows frame13.
  lockForAppProperties(true);
  kc_.frame13->setVisible(false);
  updateCancelButtons();
  moveTwips(kc_.frame11, kAppPropertiesLeft, kAppPropertiesTop);
  kc_.frame11->raise();
  kc_.frame11->setVisible(true);
  updateCancelButtons();
  kc_.frame11->setTitle(qs(AppPropertiesCaption(*address, selectedKey_)));
  // The combos are filled before loadAppProperties, so the record's indexes select entries that
  // exist.
  fillAppFeedbackCombo();
  kc_.combo2->clear();
  for (const auto& e : AppVisibilityEntries()) kc_.combo2->addItem(qs(e));
  kc_.combo3->clear();
  for (const auto& e : AppKeyKindEntries()) kc_.combo3->addItem(qs(e));
  loadAppProperties();
  PumpEvents();
  highlightedKey_ = selectedKey_;
  setKeySelection(highlightedKey_);
}

// Locks (or frees again) the rest of the editor while the frame is open.
void Einmask8::lockForAppProperties(bool locked) {
  tree_->setEnabled(!locked);
  for (auto* b : levelButtons_) b->setEnabled(!locked);
  frame3_->setEnabled(!locked);
  for (auto* t : dv_.tTxt) t->setEnabled(!locked);
  for (auto* c : dv_.comboLed) c->setEnabled(!locked);
  for (auto* b : dv_.bInvert) b->setEnabled(!locked);
  for (QAction* a : {dv_.mnuKeyCut, dv_.mnuKeyCopy, dv_.mnuKeyDelete}) a->setEnabled(!locked);
  for (QWidget* b : std::initializer_list<QWidget*>{kc_.command30, kc_.command31, kc_.command33}) b->setEnabled(!locked);
  if (locked) keyClipboard_.closeOffers();
  showKeyClipboardState();
}

void Einmask8::updateCancelButtons() {
  // Esc presses "Abbrechen" while the warning is shown; "Übernehmen und schliessen" is never the Esc button.
  setCancelButton(kc_.frame13->isHidden() ? nullptr : kc_.command24);
}

void Einmask8::loadAppProperties() {
  Model& m = ctx_.model();
  const AppPropertiesView v = LoadAppProperties(m, keyEventIndex_, appFeedbackList_);
  // While controlsLoading_ is 1, appAnswerChange ignores the text changes caused here.
  // appTextChange does store them, but the values equal the record's, so storeAppField leaves
  // modified untouched.
  controlsLoading_ = 1;
  kc_.combo2->setCurrentIndex(v.visibility);
  kc_.combo3->setCurrentIndex(v.keyKind);
  kc_.combo3->setEnabled(v.keyKindEnabled);
  kc_.check5->setChecked(v.otherText);
  kc_.check6->setChecked(v.icon);
  kc_.check7->setChecked(v.feedback);
  kc_.check1->setChecked(v.invert);
  kc_.check8->setChecked(v.confirm);
  kc_.check9->setChecked(v.scene);
  for (QWidget* w : std::initializer_list<QWidget*>{kc_.check6, kc_.check7, kc_.check8, kc_.check1}) {
    w->setEnabled(v.sceneFree);
  }
  // Auto-exclusive is switched off per button so that all four can be set, with none checked when
  // questionMode is outside 0..3. It is then restored so user clicks stay exclusive.
  for (std::size_t i = 0; i < 4; ++i) {
    auto* o = kc_.option1[i];
    o->setAutoExclusive(false);
    o->setChecked(static_cast<int>(i) == v.questionMode);
    o->setAutoExclusive(true);
  }
  // Exactly the record's icon is framed, whatever the record shown before had chosen.
  clearBorders(kc_.image5);
  if (v.iconNumber >= 0) setBorder(kc_.image5[static_cast<std::size_t>(v.iconNumber)], true);
  // A feedbackEntry of -1 leaves the combo at its current index, which after fillAppFeedbackCombo
  // is none.
  if (v.feedbackEntry >= 0) kc_.combo1->setCurrentIndex(v.feedbackEntry);
  kc_.text12->setText(qs(v.otherTextValue));
  kc_.text15->setText(qs(v.question1));
  kc_.text18->setText(qs(v.question2));
  kc_.text16->setText(qs(v.answer1Ok));
  kc_.text17->setText(qs(v.answer1Cancel));
  kc_.text19->setText(qs(v.answer2Ok));
  kc_.text22->setText(qs(v.answer2Cancel));
  controlsLoading_ = 0;

  // Enabled states and colours are applied after loading is marked done; they depend only on the
  // view v.
  enableBox(kc_.text12, v.otherTextEnabled);
  kc_.frame10->setEnabled(v.iconsShown && v.sceneFree);
  showIconPreview(-1);
  enableBox(kc_.combo1, v.feedbackEnabled);
  kc_.check1->setEnabled(v.invertEnabled);
  kc_.frame12->setEnabled(v.confirmEnabled);
  for (auto* o : kc_.option1) o->setEnabled(v.confirmEnabled);
  for (QWidget* b : std::initializer_list<QWidget*>{kc_.text15, kc_.text16, kc_.text17}) enableBox(b, v.question1Enabled);
  for (QWidget* b : std::initializer_list<QWidget*>{kc_.text18, kc_.text19, kc_.text22}) enableBox(b, v.question2Enabled);
  kc_.label25->setText(qs(v.label25));
  kc_.label25->setVisible(!v.label25.empty());
  kc_.label26->setText(qs(v.label26));
  kc_.label26->setVisible(!v.label26.empty());
}

// A field of the record shown; a changed value marks the project modified (the boxes store what the record
// already holds as it is shown).
void Einmask8::storeAppField(int field, const std::string& value) {
  // An event or field out of range stores nothing. A value equal to the stored one returns early,
  // so showing or re-showing a record never marks the project modified.
  if (keyEventIndex_ < 0 || keyEventIndex_ >= kInputEvents || field < 0 || field >= kAppPropertyFields) return;
  auto&& cell =
      ctx_.model().inputs.appKeyPropertyRecord[static_cast<std::size_t>(keyEventIndex_)][static_cast<std::size_t>(field)];
  if (cell == value) return;
  cell = value;
  ctx_.model().project.modified = 1;
}

void Einmask8::appCheckClick(int field, QCheckBox* box) {
  // Check boxes store "1" or "0". Each handler reloads after storing, so the enabled states that
  // depend on the field follow at once.
  storeAppField(field, box->isChecked() ? "1" : "0");
  loadAppProperties();
}

void Einmask8::combo1Click() {
  const int index = kc_.combo1->currentIndex();
  // Index -1 (no entry) or one past the list stores nothing. The source number and its text are
  // stored together from the same entry.
  if (index < 0 || index >= static_cast<int>(appFeedbackList_.size())) return;
  const LedFeedbackEntry& e = appFeedbackList_[static_cast<std::size_t>(index)];
  storeAppField(kAppFeedbackSource, Dec(e.value));
  storeAppField(kAppFeedbackText, e.text);
  loadAppProperties();
}

bool Einmask8::combo1Validate() {
  auto* combo = kc_.combo1;
  const int before = combo->currentIndex();
  if (!CheckTypedInput(combo, appFeedbackList_, ctx_.services().ui)) return false;
  // Input rejected by CheckTypedInput returns false. Only a changed, valid selection is stored; an
  // unchanged index stores nothing.
  if (combo->currentIndex() != before && combo->currentIndex() >= 0) combo1Click();
  return true;
}

void Einmask8::combo2Click() {
  storeAppField(kAppVisibility, Dec(kc_.combo2->currentIndex()));
  // The reload afterwards sets combo3's enabled state again from the record's view.
  kc_.combo3->setEnabled(kc_.combo2->currentIndex() != 0);
  loadAppProperties();
}

void Einmask8::combo3Click() {
  storeAppField(kAppKeyKind, Dec(kc_.combo3->currentIndex()));
  loadAppProperties();
}

void Einmask8::option1Click(int index) {
  storeAppField(kAppQuestionMode, Dec(index));
  loadAppProperties();
}

void Einmask8::image5Click(int icon) {
  // An icon out of range is ignored. Unlike the other handlers, there is no reload: the click
  // frames only the chosen icon and stores its name and number.
  if (icon < 0 || icon >= kAppIcons) return;
  clearBorders(kc_.image5);
  setBorder(kc_.image5[static_cast<std::size_t>(icon)], true);
  storeAppField(kAppIconName, AppIcons()[static_cast<std::size_t>(icon)].name);
  storeAppField(kAppIconNumber, Dec(icon));
}

// The previews: icon `icon` while the mouse is over it; -1 the chosen icon (field 8) while "Icon" is ticked,
// and nothing of the icons otherwise.
void Einmask8::showIconPreview(int icon) {
  if (icon < 0) {
    const bool shown = kc_.check6->isChecked();
    for (auto* l : kc_.image5) l->setVisible(shown);
    kc_.image7->setVisible(shown);
    kc_.image8->setVisible(shown);
    if (!shown || keyEventIndex_ < 0 || keyEventIndex_ >= kInputEvents) return;
    const auto chosen = ParseWholeNumber(
        ctx_.model().inputs.appKeyPropertyRecord[static_cast<std::size_t>(keyEventIndex_)][kAppIconNumber], 0,
        kAppIcons - 1);
    // When the stored number does not parse within 0..kAppIcons-1, the preview falls back to icon
    // 0.
    icon = chosen ? static_cast<int>(*chosen) : 0;
  }
  // Both variants of the icon are drawn at their labels' widths. An icon passed while hovering is
  // shown even when "Icon" is unticked.
  kc_.image7->setPixmap(AppIconPicture(icon, false, kc_.image7->width()));
  kc_.image8->setPixmap(AppIconPicture(icon, true, kc_.image8->width()));
  kc_.image7->setVisible(true);
  kc_.image8->setVisible(true);
}

void Einmask8::appTextChange(int field, QLineEdit* box) {
  // Changes while the frame is hidden are not stored.
  if (kc_.frame11->isHidden()) return;
  storeAppField(field, fromQs(box->text()));
}

void Einmask8::appAnswerChange(int field, QLineEdit* box) {
  if (controlsLoading_ == 1 || kc_.frame11->isHidden()) return;
  if (keyEventIndex_ < 0 || keyEventIndex_ >= kInputEvents) return;
  // The stored value is read before the new text is stored, so AppAnswerNotice judges the previous
  // answer. A non-empty notice is shown first.
  const std::string stored(
      ctx_.model().inputs.appKeyPropertyRecord[static_cast<std::size_t>(keyEventIndex_)][static_cast<std::size_t>(field)]);
  const std::string notice = AppAnswerNotice(field, stored);
  if (!notice.empty()) LiveInformation(ctx_.services().ui, notice);
  storeAppField(field, fromQs(box->text()));
}

void Einmask8::command21Click() {
  Model& m = editedModel();
  const auto event = SlotKeyEvent(m, slot(), selectedKey_);
  if (!event) return;
  keyEventIndex_ = *event;
  // Derives the record of the selected key's event for the current combination and channel, then
  // shows it.
  DeriveAppProperties(m, m.project.currentCombination, m.project.currentChannel, selectedKey_, *event);
  loadAppProperties();
}

void Einmask8::command22Click() {
  Model& m = editedModel();
  DeriveAllAppProperties(m);
  // When the selected key has no event, keyEventIndex_ keeps its previous value. The warning is
  // closed once all records are derived.
  if (const auto event = SlotKeyEvent(m, slot(), selectedKey_)) keyEventIndex_ = *event;
  loadAppProperties();
  kc_.frame13->setVisible(false);
  updateCancelButtons();
}

void Einmask8::command23Click() {
  // Closing always marks the project modified, even when nothing changed. Fields were already
  // stored as they changed, so nothing more is written here.
  ctx_.model().project.modified = 1;
  kc_.frame11->setVisible(false);
  updateCancelButtons();
  lockForAppProperties(false);
  PumpEvents();
  setKeySelection(highlightedKey_);
}

void Einmask8::command24Click() {
  kc_.frame13->setVisible(false);
  updateCancelButtons();
}

void Einmask8::command25Click() {
  // While the warning is shown above frame11, Esc maps to command24.
  moveTwips(kc_.frame13, 240, kWarningTop);
  kc_.frame13->raise();
  kc_.frame13->setVisible(true);
  updateCancelButtons();
}

void Einmask8::command26Click() {
  // Resets the shown event's record to its defaults and reloads the controls from it.
  SetAppPropertyDefaults(editedModel(), keyEventIndex_);
  loadAppProperties();
}

}  // namespace zav::ui
