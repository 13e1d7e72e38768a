// The key settings of the input editor: what the user does with one key of the device shown (key selection
// and the action editor, LED feedback and LED look, app properties, the key clipboard, key tests, the
// temperature sensor). The device view (ui/inputs/deviceview/) creates the controls; this file connects
// their handlers and holds the routines of the key settings that the device view calls while it draws.
#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QSlider>

#include "inputs/einmask8.h"

namespace zav::ui {

void Einmask8::connectKeyHandlers() {
  for (int k = 0; k < 24; ++k) {
    connect(dv_.tTxt[static_cast<std::size_t>(k)], &QLineEdit::textChanged, this, [this, k] { tTxtChange(k); });
    connect(dv_.tTxt[static_cast<std::size_t>(k)], &FocusLineEdit::gotFocus, this, [this, k] { tTxtGotFocus(k); });
    connect(dv_.command15[static_cast<std::size_t>(k)], &MouseButton::mouseUp, this,
            [this, k](Qt::MouseButton b) { command15MouseUp(k, b); });
  }
  connect(dv_.image2, &PictureBox::mouseMoved, this, &Einmask8::image2MouseMove);
  connect(dv_.image2, &PictureBox::mouseUp, this, &Einmask8::image2MouseUp);
  for (int r = 0; r < 8; ++r) {
    const auto i = static_cast<std::size_t>(r);
    connect(dv_.comboLed[i], &QComboBox::activated, this, [this, r] { combo_LEDClick(r); });
    connect(dv_.comboLed[i], &FocusComboBox::gotFocus, this, [this, r] { combo_LEDGotFocus(r); });
    connect(dv_.comboLed[i], &FocusComboBox::lostFocus, this, [this, r] { combo_LEDValidate(r); });
    connect(dv_.bInvert[i], &MouseButton::mouseDown, this, [this, r](Qt::MouseButton b) { bInvertMouseDown(r, b); });
    connect(dv_.bInvert[i], &MouseButton::mouseUp, this, [this, r](Qt::MouseButton b) { bInvertMouseUp(r, b); });
    connect(dv_.cInvert[i], &QCheckBox::clicked, this, [this, r] { cInvertClick(r); });
    connect(dv_.cbBlinkOn[i], &QCheckBox::clicked, this, [this, r] { cbBlinkOnClick(r); });
    connect(dv_.cbBlinkOff[i], &QCheckBox::clicked, this, [this, r] { cbBlinkOffClick(r); });
    connect(dv_.sliderBon[i], &QSlider::sliderMoved, this, [this, r] { sliderBonScroll(r); });
    connect(dv_.sliderBoff[i], &QSlider::sliderMoved, this, [this, r] { sliderBoffScroll(r); });
  }
  connect(dv_.combo4, &QComboBox::activated, this, &Einmask8::combo4Click);
  connect(dv_.combo4, &FocusComboBox::lostFocus, this, &Einmask8::combo4LostFocus);
  connect(dv_.slider20, &QSlider::sliderMoved, this, &Einmask8::slider20Scroll);
  connect(dv_.buttonTempsensor, &QPushButton::clicked, this, &Einmask8::buttonTempsensorClick);
  connect(dv_.command36, &QPushButton::clicked, this, &Einmask8::command36Click);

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
}

// ---- Handlers of the device view's controls (the key settings fill them) ----

void Einmask8::tTxtChange(int) {}
void Einmask8::tTxtGotFocus(int) {}
void Einmask8::command15MouseUp(int, Qt::MouseButton) {}
void Einmask8::image2MouseMove(int, int) {}
void Einmask8::image2MouseUp(Qt::MouseButton) {}
void Einmask8::combo_LEDClick(int) {}
void Einmask8::combo_LEDGotFocus(int) {}
void Einmask8::combo_LEDValidate(int) {}
void Einmask8::bInvertMouseDown(int, Qt::MouseButton) {}
void Einmask8::bInvertMouseUp(int, Qt::MouseButton) {}
void Einmask8::combo4Click() {}
void Einmask8::combo4LostFocus() {}
void Einmask8::cInvertClick(int) {}
void Einmask8::cbBlinkOnClick(int) {}
void Einmask8::cbBlinkOffClick(int) {}
void Einmask8::sliderBonScroll(int) {}
void Einmask8::sliderBoffScroll(int) {}
void Einmask8::slider20Scroll() {}
void Einmask8::buttonTempsensorClick() {}
void Einmask8::command36Click() {}

void Einmask8::mnuEigenschaftenClick() {}
void Einmask8::mnuRucksuchClick() {}
void Einmask8::mnuLEDdauerndausClick() {}
void Einmask8::mnuLEDdauerndeinClick() {}
void Einmask8::mnuTXTsuchClick() {}
void Einmask8::mnuKeyCutClick() {}
void Einmask8::mnuKeyCopyClick() {}
void Einmask8::mnuKeyPasteClick() {}
void Einmask8::mnuKeySwapClick() {}
void Einmask8::mnuKeyDeleteClick() {}
void Einmask8::mnuShortClick() {}
void Einmask8::mnuOnClick() {}
void Einmask8::mnuOffClick() {}
void Einmask8::mnuSend2Click() {}

// ---- Routines the device view calls while it draws ----

// Selects in Combo_LED(r) the entry whose item data is `code` (entry 0 when none has it).
void Einmask8::combo_led_Setzen(int, int) {}
// Height, colour and place of the LED bars of row r for a brightness level 0..15.
void Einmask8::drawLedBarOn(int, int) {}
void Einmask8::drawLedBarOff(int, int) {}
// The thermostat marks of the slot pictures and the look of buttonTempsensor for CurrentThermostat.
void Einmask8::showTempsensorState() {}
void Einmask8::deviceViewDrawn() {}

}  // namespace zav::ui
