// The LED look of a key in the input editor: the LED properties panel Frame16 (inversion, brightness,
// blinking, blink times, the colours with the colour frame Frame19) and the LED bars of the device view. Every
// change is stored in the model at once and marks the project modified, however the panel is left.
#include <QCheckBox>
#include <algorithm>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>

#include "app_context.h"
#include "climate/up_down.h"
#include "inputs/deviceview/device_view.h"
#include "inputs/einmask8.h"
#include "live/live_request.h"
#include "shell/file_commands.h"
#include "text.h"

namespace zav::ui {

namespace {

const QColor kLedLookInvertedGrey(0x80, 0x80, 0x80);

QColor colourOf(std::int32_t value) { return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF); }

void setSwatchColour(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, c);
  w->setPalette(p);
}

}  // namespace

int Einmask8::ledRecord(int row) const {
  const int s = slot();
  return LedRowRecord(s, ctx_.model().inputs.slotDeviceType[static_cast<std::size_t>(s)], row);
}

void Einmask8::cInvertClick(int r) {
  if (controlsLoading_ == 1) return;
  const int record = ledRecord(r);
  if (record < 0) return;
  const bool on = dv_.cInvert[static_cast<std::size_t>(r)]->isChecked();
  editedModel().inputs.keyLedInverse[static_cast<std::size_t>(record)] = on ? 1 : 0;
  setButtonColour(dv_.bInvert[static_cast<std::size_t>(r)], on ? kLedLookInvertedGrey : buttonFaceColour());
}

void Einmask8::cbBlinkOnClick(int r) { storeLedBlink(r, LedState::On); }
void Einmask8::cbBlinkOffClick(int r) { storeLedBlink(r, LedState::Off); }
void Einmask8::sliderBonScroll(int r) { storeLedBrightness(r, LedState::On); }
void Einmask8::sliderBoffScroll(int r) { storeLedBrightness(r, LedState::Off); }

// A blink box of LED row r: the key's blinking in that state, and the state's bar hatched while it blinks.
void Einmask8::storeLedBlink(int r, LedState state) {
  if (controlsLoading_ == 1) return;
  const int record = ledRecord(r);
  if (record < 0) return;
  const auto i = static_cast<std::size_t>(r);
  const bool onState = state == LedState::On;
  const bool blinks = (onState ? dv_.cbBlinkOn[i] : dv_.cbBlinkOff[i])->isChecked();
  auto& in = editedModel().inputs;
  (onState ? in.keyLedBlinkOn : in.keyLedBlinkOff)[static_cast<std::size_t>(record)] = blinks ? 1 : 0;
  (onState ? dv_.ledBarOn[i] : dv_.ledBarOff[i])->setFillStyle(blinks ? 4 : 1);
}

// A brightness slider of LED row r: the key's brightness in that state, its number and its bar.
void Einmask8::storeLedBrightness(int r, LedState state) {
  if (controlsLoading_ == 1) return;
  const int record = ledRecord(r);
  if (record < 0) return;
  const auto i = static_cast<std::size_t>(r);
  const bool onState = state == LedState::On;
  const int level = (onState ? dv_.sliderBon[i] : dv_.sliderBoff[i])->sliderPosition();
  auto& in = editedModel().inputs;
  (onState ? in.keyLedBrightnessOn : in.keyLedBrightnessOff)[static_cast<std::size_t>(record)] =
      static_cast<std::int16_t>(level);
  (onState ? kc_.tbIntensBon : kc_.tbIntensBoff)->setText(QString::number(level));
  if (onState) {
    drawLedBarOn(r, level);
  } else {
    drawLedBarOff(r, level);
  }
}

// The bars of LED row r: their height shows the brightness, their colour the key's colour of that state; the
// bottom edge 320 twips below the top of the row's LED button, the on bar 350 and the off bar 500 twips right
// of its left edge.
void Einmask8::drawLedBarOn(int r, int level) { drawLedBar(r, level, LedState::On); }
void Einmask8::drawLedBarOff(int r, int level) { drawLedBar(r, level, LedState::Off); }

void Einmask8::drawLedBar(int r, int level, LedState state) {
  if (r < 0 || r >= 8) return;
  const Model& m = ctx_.model();
  const bool onState = state == LedState::On;
  const int record = ledRecord(r);
  const std::int32_t colour =
      record < 0 ? 0 : (onState ? m.inputs.keyColourValueOn : m.inputs.keyColourValueOff)[static_cast<std::size_t>(record)];
  const LedBarShape bar = LedBarLook(m.inputs.slotDeviceType[static_cast<std::size_t>(slot())], level, colour);
  const QWidget* button = dv_.bInvert[static_cast<std::size_t>(r)];
  auto* shape = (onState ? dv_.ledBarOn : dv_.ledBarOff)[static_cast<std::size_t>(r)];
  shape->setColour(colourOf(bar.colour));
  setTwipGeometry(shape, leftTwips(button) + (onState ? 350 : 500), topTwips(button) + 320 - bar.height, 135,
                  bar.height);
}

// "Eigenschaften Tasten-LED": the panel for LED row LedMenuRow.
void Einmask8::mnuEigenschaften_TastenLEDClick() {
  Model& m = ctx_.model();
  if (!NewFunctionsUsable(m, ctx_.services().ui)) return;
  const int k = ledMenuRow_;
  if (k < 0 || k >= 8) return;
  for (std::size_t n = 0; n < 8; ++n) {
    for (QWidget* w : std::initializer_list<QWidget*>{dv_.cInvert[n], dv_.sliderBon[n], dv_.cbBlinkOn[n],
                                                      dv_.sliderBoff[n], dv_.cbBlinkOff[n]}) {
      w->setVisible(static_cast<int>(n) == k);
    }
  }
  QGroupBox* panel = dv_.frame16;
  panel->setTitle(QStringLiteral("Eigenschaften der Tasten-LED"));
  const QWidget* button = dv_.bInvert[static_cast<std::size_t>(k)];
  // Beside the row, its right edge on the row's button just short of the LED bars, which show what the
  // sliders set: 3800 twips left of the button at the panel's first width of 4095, further left as it is wider.
  const int left = std::clamp(leftTwips(button) + 295 - widthTwips(panel), 0,
                              std::max(0, widthTwips(dv_.frame1) - widthTwips(panel)));
  moveTwips(panel, left, std::max(0, topTwips(dv_.image2) - 500));
  dv_.buttonTempsensor->setEnabled(false);
  combo5_->setEnabled(false);
  kc_.frame19->setVisible(false);

  const auto i = static_cast<std::size_t>(k);
  const auto s = static_cast<std::size_t>(slot());
  controlsLoading_ = 1;
  kc_.tbIntensBon->setText(QString::number(dv_.sliderBon[i]->value()));
  kc_.tbIntensBoff->setText(QString::number(dv_.sliderBoff[i]->value()));
  kc_.tbBlinkOnTime->setText(QString::number(m.inputs.slotBlinkOnTime[s]));
  kc_.tbBlinkOffTime->setText(QString::number(m.inputs.slotBlinkOffTime[s]));
  kc_.upDown1->setValue(m.inputs.slotBlinkOnTime[s]);
  kc_.upDown2->setValue(m.inputs.slotBlinkOffTime[s]);
  controlsLoading_ = 0;
  const bool rgb = m.inputs.slotButtonGeneration[s] >= 1 && m.inputs.slotButtonGeneration[s] <= 3;
  const int record = ledRecord(k);
  kc_.buttonOn->setEnabled(rgb && record >= 0);
  kc_.buttonOff->setEnabled(rgb && record >= 0);
  if (rgb && record >= 0) {
    setButtonColour(kc_.buttonOn, colourOf(m.inputs.keyColourValueOn[static_cast<std::size_t>(record)]));
    setButtonColour(kc_.buttonOff, colourOf(m.inputs.keyColourValueOff[static_cast<std::size_t>(record)]));
  } else {
    setButtonColour(kc_.buttonOn, buttonFaceColour());
    setButtonColour(kc_.buttonOff, buttonFaceColour());
  }
  panel->raise();
  panel->setVisible(true);
}

void Einmask8::upDown1Change() {
  if (controlsLoading_ == 1) return;
  editedModel().inputs.slotBlinkOnTime[static_cast<std::size_t>(slot())] = static_cast<std::int16_t>(kc_.upDown1->value());
  kc_.tbBlinkOnTime->setText(QString::number(kc_.upDown1->value()));
}

void Einmask8::upDown2Change() {
  if (controlsLoading_ == 1) return;
  editedModel().inputs.slotBlinkOffTime[static_cast<std::size_t>(slot())] = static_cast<std::int16_t>(kc_.upDown2->value());
  kc_.tbBlinkOffTime->setText(QString::number(kc_.upDown2->value()));
}

// "RGB": the colour frame for the on or off colour of LED row LedMenuRow.
void Einmask8::buttonColourClick(LedState state) {
  const Model& m = ctx_.model();
  const int record = ledRecord(ledMenuRow_);
  if (record < 0) return;
  const auto r = static_cast<std::size_t>(record);
  colourTarget_ = state;
  for (int i = 0; i < kLedPresetColours; ++i) {
    const std::int32_t colour = m.inputs.ledPresetColour[static_cast<std::size_t>(i)];
    auto* swatch = kc_.frameLedColor[static_cast<std::size_t>(i)];
    setSwatchColour(swatch, colourOf(colour));
    swatch->setToolTip(qs(ColourSwatchToolTip(i, colour)));
  }
  const bool on = state == LedState::On;
  const int number = on ? m.inputs.keyColourNumberOn[r] : m.inputs.keyColourNumberOff[r];
  if (number >= 0 && number < kLedPresetColours) {
    const QWidget* chosen = kc_.frameLedColor[static_cast<std::size_t>(number)];
    moveTwips(kc_.frame20, leftTwips(chosen) - 40, topTwips(chosen) - 40);
    kc_.frame20->setVisible(true);
  } else {
    kc_.frame20->setVisible(false);
  }
  const std::string_view rgbText = on ? std::string_view(m.inputs.keyRgbTextOn[r]) : std::string_view(m.inputs.keyRgbTextOff[r]);
  rgbAdjusting_ = true;
  const std::pair<UpDown*, QLineEdit*> channels[] = {
      {kc_.upDownRed, kc_.text32}, {kc_.upDownGreen, kc_.text33}, {kc_.upDownBlue, kc_.text34}};
  const RgbChannel names[] = {RgbChannel::Red, RgbChannel::Green, RgbChannel::Blue};
  for (std::size_t c = 0; c < 3; ++c) {
    const int value = RgbTextChannel(rgbText, names[c]);
    channels[c].first->setValue(value);
    channels[c].second->setText(QString::number(value));
  }
  rgbAdjusting_ = false;
  kc_.frame19->raise();
  kc_.frame19->setVisible(true);
}

void Einmask8::frameLedColorClick(int swatch) {
  if (controlsLoading_ == 1) return;
  kc_.frame19->setVisible(false);
  Model& m = ctx_.model();
  const int record = ledRecord(ledMenuRow_);
  if (!ChooseLedColour(m, record, colourTarget_, swatch)) return;
  const QColor colour = colourOf(m.inputs.ledPresetColour[static_cast<std::size_t>(swatch)]);
  const auto row = static_cast<std::size_t>(ledMenuRow_);
  if (colourTarget_ == LedState::On) {
    setButtonColour(kc_.buttonOn, colour);
    kc_.tbIntensBon->setText(QString::number(dv_.sliderBon[row]->value()));
    drawLedBarOn(ledMenuRow_, dv_.sliderBon[row]->value());
  } else {
    setButtonColour(kc_.buttonOff, colour);
    kc_.tbIntensBoff->setText(QString::number(dv_.sliderBoff[row]->value()));
    drawLedBarOff(ledMenuRow_, dv_.sliderBoff[row]->value());
  }
  // A new preset colour starts without correction (ChooseLedColour stored "0&0&0&").
  rgbAdjusting_ = true;
  for (auto* spin : {kc_.upDownRed, kc_.upDownGreen, kc_.upDownBlue}) spin->setValue(0);
  for (auto* box : {kc_.text32, kc_.text33, kc_.text34}) box->setText(QStringLiteral("0"));
  rgbAdjusting_ = false;
}

void Einmask8::upDownRgbChange(RgbChannel channel) {
  if (rgbAdjusting_) return;
  Model& m = editedModel();
  const int record = ledRecord(ledMenuRow_);
  if (record < 0) return;
  const auto r = static_cast<std::size_t>(record);
  const bool on = colourTarget_ == LedState::On;
  UpDown* spin = channel == RgbChannel::Red ? kc_.upDownRed : channel == RgbChannel::Green ? kc_.upDownGreen : kc_.upDownBlue;
  QLineEdit* box = channel == RgbChannel::Red ? kc_.text32 : channel == RgbChannel::Green ? kc_.text33 : kc_.text34;
  const std::int32_t colour = on ? m.inputs.keyColourValueOn[r] : m.inputs.keyColourValueOff[r];
  const RgbCorrection limited = LimitRgbCorrection(channel, ColourComponent(colour, channel), spin->value());
  if (limited.value != spin->value()) {
    rgbAdjusting_ = true;
    spin->setValue(limited.value);
    rgbAdjusting_ = false;
    LiveInformation(ctx_.services().ui, limited.message);
  }
  box->setText(QString::number(limited.value));
  const std::string text = FormatRgbText(kc_.upDownRed->value(), kc_.upDownGreen->value(), kc_.upDownBlue->value());
  if (on) {
    m.inputs.keyRgbTextOn[r] = text;
  } else {
    m.inputs.keyRgbTextOff[r] = text;
  }
}

void Einmask8::command29Click() { kc_.frame19->setVisible(false); }

void Einmask8::command34Click() {
  enableCapabilityControls();
  setKeySelection(highlightedKey_);
  ctx_.model().project.modified = 1;
}

bool Einmask8::keyEventFilter(QObject* watched, QEvent* e) {
  const auto* me = dynamic_cast<QMouseEvent*>(e);
  if (!me) return false;
  // A double click on a fine correction sets it back to 0.
  const std::pair<QObject*, UpDown*> corrections[] = {
      {kc_.text32, kc_.upDownRed}, {kc_.text33, kc_.upDownGreen}, {kc_.text34, kc_.upDownBlue}};
  for (const auto& [box, spin] : corrections) {
    if (watched == box && e->type() == QEvent::MouseButtonDblClick) {
      spin->setValue(0);
      return true;
    }
  }
  QWidget* frame = watched == kc_.frame11 ? kc_.frame11 : watched == dv_.frame16 ? dv_.frame16 : nullptr;
  if (!frame) return false;
  const QPoint at = me->position().toPoint();
  if (e->type() == QEvent::MouseButtonPress && me->button() == Qt::LeftButton) {
    frameDragStart_ = at;
    return false;
  }
  if (e->type() != QEvent::MouseMove) return false;
  // The app properties frame moves with the left button and Shift held; the LED panel with the left button.
  const bool drag = (me->buttons() & Qt::LeftButton) &&
                    (frame == dv_.frame16 || me->modifiers() == Qt::ShiftModifier);
  if (drag) frame->move(frame->pos() + at - frameDragStart_);
  if (frame == kc_.frame11) showIconPreview(-1);
  return false;
}

}  // namespace zav::ui
