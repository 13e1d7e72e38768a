// The drawing of the device view of the input editor: the common steps that reset every control of the view,
// the branch of the device type, and the common tail. What is shown comes from PrepareDeviceView (core).
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>

#include "app_context.h"
#include "inputs/catalogue.h"
#include "inputs/deviceview/device_view.h"
#include "inputs/einmask8.h"
#include "inputs/input_pictures.h"
#include "inputs/tree.h"
#include "text.h"

namespace zav::ui {

namespace {

// These sizes match the design sizes the controls are built with, so showDeviceLayout can move a
// control without resizing it.
constexpr int kTextWidth = 4095, kTextHeight = 285;   // TTxt
constexpr int kComboWidth = 4095, kComboHeight = 315;  // Combo_LED
constexpr int kLabelWidth = 3495;                      // Label10..Label13
// This grey marks the B_Invert button of a row whose LED is inverted.
const QColor kDeviceViewInvertedGrey(0x80, 0x80, 0x80);

// CR LF in a caption: a line break on the button.
QString caption(const std::string& ansiText) {
  // CR LF becomes a single LF, so each break shows as one new line on the button.
  QString s = qs(ansiText);
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return s;
}

}  // namespace

// Common steps 2 to 6 and the hiding of step 12: every control a type branch may use is hidden and reset.
void Einmask8::resetDeviceView() {
  // Every key text box gets the window colour back before any branch colours it.
  for (auto* t : dv_.tTxt) setBoxColour(t, windowColour());
  dv_.command28Module->setVisible(false);
  for (auto* l : dv_.label10to13) l->setVisible(false);
  // hideRadioFields also hides Text20 and Slider20; showDeviceLayout shows those apart from the
  // radio fields, each by its own layout entry.
  hideRadioFields();
  dv_.combo4->setVisible(false);
  dv_.text36->setVisible(false);
  // This reads capabilityLetters_ as the previous drawing left them, because this drawing sets
  // them only in showDeviceLayout; it only ever enables controls.
  enableCapabilityControls();
  for (auto* l : dv_.line1) {
    l->setVisible(false);
    // Every line is reset to border style 1 while it is hidden.
    l->setBorderStyle(1);
  }
  for (auto* t : dv_.tTxt) t->setVisible(false);
  for (auto* b : dv_.command15) b->setVisible(false);
  for (auto* c : dv_.comboLed) c->setVisible(false);
}

void Einmask8::showDeviceView(int position) {
  Model& m = ctx_.model();
  const int c = m.project.currentCombination;
  resetDeviceView();
  const DeviceViewState v =
      PrepareDeviceView(m, c, position, TwipPoint{leftTwips(dv_.image2), topTwips(dv_.image2)});
  dv_.image2->setPixmap(DevicePicture(v.type, dv_.image2->width()));

  // The catalogue: while it is open the device view is hidden and the device's picture is marked.
  const bool catalogueOpen = !tabStrip1_->isHidden();
  dv_.frame1->setVisible(!catalogueOpen);
  frame15_->setVisible(!catalogueOpen);
  // Tab texts and frame titles are refreshed at every drawing, and the tab tool tips are cleared.
  for (int p = 0; p < 4; ++p) {
    tabStrip1_->setTabText(p, qs(CataloguePageCaption(p)));
    tabStrip1_->setTabToolTip(p, QString());
    catalogueFrames_[static_cast<std::size_t>(p)]->setTitle(qs(CataloguePageCaption(p)));
  }
  for (auto* marker : dv_.catalogueMarkers) marker->setVisible(false);
  const int page = CataloguePage(v.type);
  // A negative page means the type is in no catalogue page, so no marker is shown.
  if (catalogueOpen && page >= 0) {
    tabStrip1_->setCurrentIndex(page);
    // setCurrentIndex emits currentChanged only when the index changes, so tabStrip1Click is also
    // called directly, to show the page even when it was already current.
    tabStrip1Click(page);
    QFrame* marker = dv_.catalogueMarkers[static_cast<std::size_t>(page)];
    // The marker takes the picture's geometry; both lie in the same page frame as long as
    // CataloguePage gives the page the picture was built on.
    marker->setGeometry(image4_[static_cast<std::size_t>(v.type)]->geometry());
    marker->raise();
    marker->setVisible(true);
  }

  // Key texts, the slot marker (shown at every drawing, also over the catalogue), the marks of linked keys, the
  // status text, address and radio data.
  for (int k = 0; k < 24; ++k) {
    // A key without text leaves its box's earlier text in place.
    if (const auto& t = v.keyTexts[static_cast<std::size_t>(k)]) dv_.tTxt[static_cast<std::size_t>(k)]->setText(qs(*t));
  }
  slotMarkShown_ = true;
  setAllSlotPictures();
  applyLinkedKeyMarks(v.textBold, v.buttonBold);
  currentSlotIndex_ = v.slot;
  refreshInfo();
  text4_->setText(qs(v.addressText));
  dv_.text8->setText(qs(v.radioId));
  if (v.receiverText) dv_.text9->setText(qs(*v.receiverText));
  if (v.luxText) dv_.text20->setText(qs(*v.luxText));
  dv_.slider20->setValue(v.luxSlider);
  // The letters are cleared here so that showDeviceLayout sets them fresh for this type.
  capabilityLetters_.clear();
  // These four are hidden before the branch runs; the tail shows them again by the view's flags.
  for (QWidget* w : std::initializer_list<QWidget*>{combo5_, command28_, dv_.buttonTempsensor, dv_.command36}) {
    w->setVisible(false);
  }

  showDeviceLayout(v.layout);

  // Common tail.
  dv_.mnuTXTsuch->setEnabled(dv_.mnuRucksuch->isEnabled());
  // controlsLoading_ is 1 while Combo5 is refilled and back to 0 after it; loadLedRows uses the
  // same flag.
  controlsLoading_ = 1;
  combo5_->clear();
  if (v.generationEntries > 0) {
    for (const auto& [name, code] : ButtonGenerationEntries(m, v.generationEntries)) combo5_->addItem(qs(name), code);
  }
  // With no generation index, -1 leaves the list without a selection.
  combo5_->setCurrentIndex(v.generationIndex.value_or(-1));
  controlsLoading_ = 0;
  combo5_->setVisible(v.generationShown);
  command28_->setVisible(v.generationShown);
  // The caption changes only with four entries; otherwise the button keeps its previous text.
  if (v.generationEntries == 4) command27_->setText(caption(v.command27Caption));
  command27_->setVisible(v.command27Shown);
  // -1 stands for no thermostat.
  currentThermostat_ = v.thermostat.value_or(-1);
  if (v.thermostat) {
    showTempsensorState();
  } else {
    setButtonColour(dv_.buttonTempsensor, buttonFaceColour());
    dv_.buttonTempsensor->setText(QStringLiteral("Temperatursensor verwenden\n(muss im Taster integriert sein)"));
  }
  // A negative ledLookPicture keeps the icons the buttons already have.
  if (v.ledLookPicture >= 0) {
    const QIcon icon = (v.ledLookPicture == 0 ? dv_.command38 : dv_.command39)->icon();
    for (auto* b : dv_.bInvert) b->setIcon(icon);
  }
  dv_.buttonTempsensor->setVisible(v.tempsensorShown);
  dv_.command36->setVisible(v.command36Shown);
  for (std::size_t k = 0; k < 8; ++k) {
    // Only rows whose list the branch showed get the button and bars; a list at left 360 and width
    // 4095 puts its button at 4455.
    const bool withLed = !dv_.comboLed[k]->isHidden();
    if (withLed) {
      auto* combo = dv_.comboLed[k];
      moveTwips(dv_.bInvert[k], leftTwips(combo) + widthTwips(combo), topTwips(combo));
    }
    dv_.bInvert[k]->setVisible(withLed);
    dv_.ledBarOn[k]->setVisible(withLed);
    dv_.ledBarOff[k]->setVisible(withLed);
  }
  loadLedRows(v.ledRows);
  dv_.label3->setText(qs(v.deviceName));
  deviceViewDrawn();
}

// The type's branch: places, captions and shows the controls of its layout.
void Einmask8::showDeviceLayout(const DeviceLayout& l) {
  capabilityLetters_ = l.letters;
  text5_->setText(QString::number(l.addressCount));
  for (std::size_t k = 0; k < 24; ++k) {
    if (const auto& p = l.keyTexts[k]) {
      setTwipGeometry(dv_.tTxt[k], p->left, p->top, kTextWidth, kTextHeight);
      dv_.tTxt[k]->setVisible(true);
    }
    if (const auto& b = l.keyButtons[k]) {
      auto* button = dv_.command15[k];
      setTwipGeometry(button, b->left, b->top, b->width, b->height);
      button->setText(qs(b->caption));
      button->setToolTip(qs(b->toolTip));
      button->setVisible(true);
    }
  }
  for (std::size_t k = 0; k < 8; ++k) {
    if (const auto& p = l.ledCombos[k]) {
      setTwipGeometry(dv_.comboLed[k], p->left, p->top, kComboWidth, kComboHeight);
      dv_.comboLed[k]->setVisible(true);
    }
  }
  for (std::size_t n = 0; n < 20; ++n) {
    if (const auto& p = l.lines[n]) {
      dv_.line1[n]->setLine(p->x1, p->y1, p->x2, p->y2);
      dv_.line1[n]->raise();
      dv_.line1[n]->setVisible(true);
    }
  }
  for (std::size_t n = 0; n < 4; ++n) {
    if (const auto& p = l.labels[n]) {
      auto* label = dv_.label10to13[n];
      setTwipGeometry(label, p->left, p->top, kLabelWidth, p->height);
      label->setText(qs(p->caption));
      label->setVisible(true);
    }
  }
  if (l.radioFields) showRadioFields();
  if (l.slider20) {
    moveTwips(dv_.slider20, l.slider20->left, l.slider20->top);
    dv_.slider20->setVisible(true);
  }
  if (l.text20) {
    moveTwips(dv_.text20, l.text20->left, l.text20->top);
    dv_.text20->setVisible(true);
  }
  if (l.moduleButton) dv_.command28Module->setVisible(true);
  if (l.ledSearch != MenuSwitch::Keep) dv_.mnuRucksuch->setEnabled(l.ledSearch == MenuSwitch::Enable);
}

// Tail steps 9 and 10: the LED settings of the eight rows, loaded without writing back.
void Einmask8::loadLedRows(const std::array<LedRowValues, 8>& rows) {
  controlsLoading_ = 1;
  for (int r = 0; r < 8; ++r) {
    const auto i = static_cast<std::size_t>(r);
    const LedRowValues& row = rows[i];
    combo_led_Setzen(r, row.source);
    // Only the value 1 ticks a box; any other value leaves it unticked.
    dv_.cInvert[i]->setChecked(row.inverse == 1);
    dv_.sliderBon[i]->setValue(row.brightnessOn);
    dv_.sliderBoff[i]->setValue(row.brightnessOff);
    dv_.cbBlinkOn[i]->setChecked(row.blinkOn == 1);
    dv_.cbBlinkOff[i]->setChecked(row.blinkOff == 1);
    drawLedBarOn(r, row.brightnessOn);
    drawLedBarOff(r, row.brightnessOff);
  }
  // This loop reads the ticks back from the boxes, so colours and fill styles follow what the
  // boxes show.
  for (std::size_t i = 0; i < 8; ++i) {
    setButtonColour(dv_.bInvert[i], dv_.cInvert[i]->isChecked() ? kDeviceViewInvertedGrey : buttonFaceColour());
    // Fill style 4 marks a blinking bar, style 1 a steady one.
    dv_.ledBarOn[i]->setFillStyle(dv_.cbBlinkOn[i]->isChecked() ? 4 : 1);
    dv_.ledBarOff[i]->setFillStyle(dv_.cbBlinkOff[i]->isChecked() ? 4 : 1);
  }
  controlsLoading_ = 0;
}

void Einmask8::applyLinkedKeyMarks(const std::array<bool, 24>& texts, const std::array<bool, 24>& buttons) {
  for (std::size_t k = 0; k < 24; ++k) {
    setBold(dv_.tTxt[k], texts[k]);
    setBold(dv_.command15[k], buttons[k]);
  }
}

void Einmask8::markLinkedKeys() {
  // The marks are recomputed for the current slot and applied the same way as in a full drawing.
  const LinkedKeyMarks marks = MarkLinkedKeys(ctx_.model(), slot());
  applyLinkedKeyMarks(marks.text, marks.button);
}

void Einmask8::enableCapabilityControls() {
  dv_.frame16->setVisible(false);
  const QString letters = qs(capabilityLetters_).toUpper();
  // The letters are compared upper-cased, so case does not matter: L or A enables Combo5, and T
  // enables the Tempsensor button.
  if (letters.contains(QLatin1Char('L')) || letters.contains(QLatin1Char('A'))) combo5_->setEnabled(true);
  if (letters.contains(QLatin1Char('T'))) dv_.buttonTempsensor->setEnabled(true);
}

void Einmask8::showRadioFields() {
  // Text20 and Slider20 are not shown here even though hideRadioFields hides them.
  for (QWidget* w : std::initializer_list<QWidget*>{command20_, dv_.text8, dv_.text9, dv_.label21, dv_.label22}) {
    w->setVisible(true);
  }
}

void Einmask8::hideRadioFields() {
  for (QWidget* w : std::initializer_list<QWidget*>{command20_, dv_.text8, dv_.text9, dv_.text20, dv_.slider20,
                                                    dv_.label21, dv_.label22}) {
    w->setVisible(false);
  }
}

}  // namespace zav::ui
