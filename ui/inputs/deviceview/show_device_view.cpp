// The drawing of the device view of the input editor: the common steps that reset every control of the view,
// the branch of the device type, and the common tail.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>

#include "app_context.h"
#include "inputs/catalogue.h"
#include "inputs/einmask8.h"
#include "inputs/input_pictures.h"
#include "inputs/tree.h"
#include "text.h"

namespace zav::ui {

// Hides and resets every control that a type branch may use.
void Einmask8::resetDeviceView(int position) {
  for (auto* t : dv_.tTxt) setBoxColour(t, windowColour());
  dv_.command28Module->setVisible(false);
  for (auto* l : dv_.label10to13) l->setVisible(false);
  hideRadioFields();
  dv_.combo4->setVisible(false);
  dv_.text36->setVisible(false);
  enableCapabilityControls();
  for (auto* l : dv_.line1) {
    l->setVisible(false);
    l->setBorderStyle(1);
  }
  for (auto* t : dv_.tTxt) t->setVisible(false);
  for (auto* b : dv_.command15) b->setVisible(false);
  for (int k = 0; k < 8; ++k) dv_.comboLed[static_cast<std::size_t>(k)]->setVisible(false);
  (void)position;
}

void Einmask8::showDeviceView(int position) {
  Model& m = ctx_.model();
  const int c = m.project.currentCombination;
  resetDeviceView(position);
  StoreDeviceViewState(m, c, position);
  currentSlotIndex_ = slot();
  const int s = slot();
  const int type = m.inputs.slotDeviceType[s];
  dv_.label3->setText(qs(CatalogueDisplayName(type)));
  dv_.image2->setPixmap(DevicePicture(type, dv_.image2->width()));
  text4_->setText(qs(m.inputs.slotAddress[s]));
  text5_->setText(qs(m.inputs.slotAddressCount[s]));
  capabilityLetters_ = DeviceCapabilityLetters(type);
  const bool list = capabilityLetters_.find('L') != std::string::npos;
  const bool actuator = capabilityLetters_.find('A') != std::string::npos;
  controlsLoading_ = 1;
  combo5_->clear();
  if (list || actuator) {
    for (const auto& [name, code] : ButtonGenerationEntries(m, actuator ? 4 : 2)) combo5_->addItem(qs(name), code);
    const int index = combo5_->findData(static_cast<int>(m.inputs.slotButtonGeneration[s]));
    if (index >= 0) combo5_->setCurrentIndex(index);
  }
  controlsLoading_ = 0;
  combo5_->setVisible(list || actuator);
  command28_->setVisible(list || actuator);
  command27_->setVisible(m.inputs.slotButtonGeneration[s] == 3);
  currentThermostat_ = FindSlotThermostat(m, s);
  setAllSlotPictures();
  refreshInfo();
  deviceViewDrawn();
}

void Einmask8::markLinkedKeys() {
  for (auto* t : dv_.tTxt) setBold(t, false);
  for (auto* b : dv_.command15) setBold(b, false);
}

void Einmask8::enableCapabilityControls() {
  dv_.frame16->setVisible(false);
  const QString letters = qs(capabilityLetters_).toUpper();
  if (letters.contains(QLatin1Char('L')) || letters.contains(QLatin1Char('A'))) combo5_->setEnabled(true);
  if (letters.contains(QLatin1Char('T'))) dv_.buttonTempsensor->setEnabled(true);
}

void Einmask8::showRadioFields() {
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
