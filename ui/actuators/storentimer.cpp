/*
 * Edits five global blind timings, one row each with a label, a slider and a read-only box that
 * shows the slider value as text from FormatBlindParameter. Start values come from
 * ReadBlindTiming, and each slider's range and steps come from the kBlindSliders entry with the
 * same index. Any user move of a slider reformats its box and sets both changed_ and the project's
 * modified flag. Schliessen stores all five slider values through StoreBlindTiming. Standardwerte
 * resets every slider to its standard value. Abbrechen closes only while nothing has changed.
 */
#include "actuators/storentimer.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "actuators/blind_timing.h"
#include "app_context.h"
#include "live/live_frame.h"
#include "text.h"

namespace zav::ui {

namespace {
// These labels are indexed like kBlindSliders and the array from ReadBlindTiming, so row i of each
// describes the same timing.
const char* kRowLabels[5] = {
    "Nach Ablauf dieser Zeit wird der Storenausgang ausgeschaltet",
    "Während dieser Zeit wippt die Store kurz nach oben",
    "Während dieser Zeit wippt die Store kurz nach unten",
    "Pause zwischen zwei Wippbewegungen",
    "Maximale Anzahl Wippbewegungen pro langem Tastendruck",
};
}  // namespace

Storentimer::Storentimer(AppContext& ctx, QWidget* parent) : Window(parent), ctx_(ctx) {
  setObjectName("Storentimer");
  setWindowTitle(QStringLiteral("Storenparameter (global)"));
  resize(px(10530), px(7470));
  auto* outer = new QVBoxLayout(this);
  auto* frame = new QGroupBox(QStringLiteral("Globale Einstellungen für alle Motor-Baugruppen der «alten» Technologie vor G2"), this);
  frame->setObjectName("Frame1");
  auto* grid = new QGridLayout(frame);
  const std::array<int, 5> values = ReadBlindTiming(ctx_.model());
  for (int i = 0; i < 5; ++i) {
    const BlindSliderRange& r = kBlindSliders[static_cast<std::size_t>(i)];
    auto* label = new QLabel(QString::fromUtf8(kRowLabels[i]), frame);
    label->setObjectName(IndexedName("Label1", i));
    auto* slider = new QSlider(Qt::Horizontal, frame);
    slider->setObjectName(IndexedName("Slider1", i));
    slider->setRange(r.min, r.max);
    slider->setSingleStep(r.smallStep);
    slider->setPageStep(r.largeStep);
    slider->setTickInterval(r.tick);
    slider->setTickPosition(QSlider::TicksBelow);
    // A stored value outside the range shows the nearest bound; "Schliessen" stores what the slider shows.
    slider->setValue(values[static_cast<std::size_t>(i)]);
    auto* box = new QLineEdit(frame);
    box->setObjectName(IndexedName("Text1", i));
    box->setReadOnly(true);
    grid->addWidget(label, i, 0);
    grid->addWidget(slider, i, 1);
    grid->addWidget(box, i, 2);
    sliders_[static_cast<std::size_t>(i)] = slider;
    values_[static_cast<std::size_t>(i)] = box;
    connect(slider, &QSlider::actionTriggered, this, [this, i] {
      // The action runs before the slider takes its new value.
      QMetaObject::invokeMethod(this, [this, i] { sliderScrolled(i); }, Qt::QueuedConnection);
    });
    // sliderMoved covers dragging, and the queued call above covers keys and groove clicks. During
    // a drag both can run, which only repeats the same formatting.
    connect(slider, &QSlider::sliderMoved, this, [this, i] { sliderScrolled(i); });
  }
  outer->addWidget(frame);
  auto* buttons = new QHBoxLayout;
  auto* close = new QPushButton(QStringLiteral("&Schliessen"), this);
  close->setObjectName("Command1");
  auto* standard = new QPushButton(QStringLiteral("S&tandardwerte einsetzen"), this);
  standard->setObjectName("Command2");
  standard->setToolTip(QStringLiteral("Setzt alle Storenparameter auf Standardwerte zurück"));
  auto* cancel = new QPushButton(QStringLiteral("Abbrechen"), this);
  cancel->setObjectName("Command3");
  buttons->addWidget(close);
  buttons->addWidget(standard);
  buttons->addWidget(cancel);
  outer->addLayout(buttons);
  // setValue from code emits neither actionTriggered nor sliderMoved, so the boxes are filled here
  // explicitly.
  for (int i = 0; i < 5; ++i) formatBlindParameter(i);
  changed_ = 0;

  connect(close, &QPushButton::clicked, this, [this] {
    std::array<int, 5> v{};
    for (std::size_t i = 0; i < 5; ++i) v[i] = sliders_[i]->value();
    StoreBlindTiming(ctx_.model(), v);
    accept();
  });
  connect(standard, &QPushButton::clicked, this, [this] {
    // For the same reason, the boxes are reformatted below and the flags are set by hand.
    for (std::size_t i = 0; i < 5; ++i) sliders_[i]->setValue(kBlindSliders[i].standard);
    for (int i = 0; i < 5; ++i) formatBlindParameter(i);
    changed_ = 1;
    ctx_.model().project.modified = 1;
  });
  connect(cancel, &QPushButton::clicked, this, [this] {
    // Once changed_ is set, Abbrechen does nothing and the window stays open. The project is
    // already marked modified, but the timings reach the model only through Schliessen.
    if (changed_ == 0) reject();
  });
}

void Storentimer::formatBlindParameter(int row) {
  // Rows outside 0..4 would index past the five sliders and boxes.
  if (row < 0 || row > 4) return;
  const auto i = static_cast<std::size_t>(row);
  values_[i]->setText(qs(FormatBlindParameter(row, sliders_[i]->value())));
}

void Storentimer::sliderScrolled(int row) {
  formatBlindParameter(row);
  changed_ = 1;
  ctx_.model().project.modified = 1;
}

}  // namespace zav::ui
