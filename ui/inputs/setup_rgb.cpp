/*
 * Shows the LED colour table as two frames of six fields, the fixed system colours and the
 * changeable customer colours, indexed 0 to 11 across both frames. Each field has a clickable
 * colour area, a clickable number in its corner and a label with its value, all drawn from the
 * working copy of a ColourTableSession opened from the model. Clicking an area runs the colour
 * dialog and ChangeCustomerColour. "ersetzen" starts a replace mode in which number clicks go to
 * PickColourNumber until the session's replaceState drops back to 0, and the window's UI state
 * then follows it. Every close passes through done(), which closes the session on the model.
 */
#include "inputs/setup_rgb.h"

#include <QColorDialog>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include "app_context.h"
#include "live/live_frame.h"
#include "model/model.h"
#include "shell/shell_pictures.h"
#include "shell/shell_widgets.h"
#include "text.h"

namespace zav::ui {

namespace {

constexpr int kSetupRgbWidth = 10275, kSetupRgbHeight = 8775;
// Field j of a frame starts at 240 + j * kFieldStep, so j = 5 starts at 8040 and ends at 9375,
// inside the 9720-wide frame.
constexpr int kFieldWidth = 1335, kFieldHeight = 1095, kFieldStep = 1560;
// A marked number is as wide as its field, so its box frames the whole top edge of the field.
constexpr int kNumberWidth = 375, kMarkedNumberWidth = 1335;

}  // namespace

Setup_RGB::Setup_RGB(AppContext& ctx, QWidget* parent) : Window(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("Setup_RGB"));
  setWindowTitle(QStringLiteral("Farben der Tasten-LEDs"));
  setModal(true);
  setFixedSize(px(kSetupRgbWidth), px(kSetupRgbHeight));

  const QString frameTitles[] = {QStringLiteral("LED-Systemfarben RGB, nicht veränderbar"),
                                 QStringLiteral("LED-Kundenfarben RGB, veränderbar")};
  for (int f = 0; f < 2; ++f) {
    auto* frame = new QGroupBox(frameTitles[f], this);
    frame->setObjectName(IndexedName("Frame1", f));
    // The first frame lies at 240 and the second at 2640.
    frame->setGeometry(px(240), px(240 + f * 2400), px(9720), px(2160));
    for (int j = 0; j < 6; ++j) {
      // For example, the second frame's third field (f = 1, j = 2) is i = 8 and shows the number
      // 9.
      const int i = f * 6 + j;
      const auto k = static_cast<std::size_t>(i);
      auto* field = new ClickFrame(frame);
      field->setObjectName(IndexedName("Frame3", i));
      field->setFrameShape(QFrame::Box);
      field->setGeometry(px(240 + j * kFieldStep), px(360), px(kFieldWidth), px(kFieldHeight));
      field->onClick = [this, i] { frame3Click(i); };
      frame3_[k] = field;
      // The number is created after the field at the same corner, so it lies on top; its filled
      // background keeps it readable over the colour.
      auto* number = new ClickLabel(QString::number(i + 1), frame);
      number->setObjectName(IndexedName("Label6", i));
      number->setAutoFillBackground(true);
      number->setGeometry(px(240 + j * kFieldStep), px(360), px(kNumberWidth), px(285));
      connect(number, &ClickLabel::clicked, this, [this, i] { label6Click(i); });
      label6_[k] = number;
      auto* value = new QLabel(frame);
      value->setObjectName(IndexedName("Label1", i));
      value->setTextFormat(Qt::PlainText);
      value->setAlignment(Qt::AlignCenter);
      value->setGeometry(px(240 + j * kFieldStep), px(1560), px(kFieldWidth), px(285));
      label1_[k] = value;
    }
  }

  auto* functions = new QGroupBox(QStringLiteral("Funktionen"), this);
  functions->setObjectName(QStringLiteral("Frame4"));
  functions->setGeometry(px(240), px(5040), px(3600), px(960));
  command2_ = new QPushButton(QStringLiteral("Tasten-LED-Farben ersetzen ..."), functions);
  command2_->setObjectName(QStringLiteral("Command2"));
  command2_->setGeometry(px(240), px(360), px(3120), px(435));

  frame6_ = new QGroupBox(QStringLiteral("Tasten-LED-Farben ersetzen"), this);
  frame6_->setObjectName(QStringLiteral("Frame6"));
  frame6_->setGeometry(px(240), px(6120), px(7800), px(2400));
  auto* instruction = new QLabel(
      QStringLiteral("Sie weisen hier allen Tasten-LEDs mit einer bestimmten Farbnummer eine neue Farbnummer zu. "
                     "Klicken Sie nacheinander auf die alte und die neue Farbnummer (nicht auf die farbige Fläche "
                     "sondern auf die Zahl in der oberen Ecke)."),
      frame6_);
  instruction->setWordWrap(true);
  instruction->setGeometry(px(240), px(300), px(7320), px(1200));
  command5_ = new QPushButton(QStringLiteral("Abbrechen"), frame6_);
  command5_->setObjectName(QStringLiteral("Command5"));
  command5_->setGeometry(px(240), px(1740), px(1560), px(435));
  // Hidden until command2Click starts a replacement.
  frame6_->hide();

  command20_ = new QPushButton(this);
  command20_->setObjectName(QStringLiteral("Command20"));
  // The help button shows the program's help sign.
  command20_->setIcon(QIcon(drawHelpSign(22)));
  command20_->setIconSize(QSize(22, 22));
  command20_->setGeometry(px(8280), px(7320), px(435), px(435));
  schliessen_ = new QPushButton(QStringLiteral("&Schliessen"), this);
  schliessen_->setObjectName(QStringLiteral("Schliessen"));
  schliessen_->setGeometry(px(8280), px(7920), px(1680), px(435));

  connect(command2_, &QPushButton::clicked, this, [this] { command2Click(); });
  connect(command5_, &QPushButton::clicked, this, [this] { command5Click(); });
  connect(command20_, &QPushButton::clicked, this, [this] {
    ctx_.model().project.helpTopic = 6;
    ctx_.openWindow("Hilfefenster", this);
  });
  // Accept ends in the done() override, like any other close.
  connect(schliessen_, &QPushButton::clicked, this, &QDialog::accept);

  // The default dialog, replaced through setColourDialog.
  colourDialog_ = [this](std::int32_t initial) -> std::optional<std::int32_t> {
    // Qt's own dialog, German and alike on every platform as the file dialogs are.
    QColorDialog dialog(ColourOf(initial, this), this);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (ExecModal(dialog) != QDialog::Accepted) return std::nullopt;
    const QColor c = dialog.selectedColor();
    // An invalid colour counts as cancelled.
    if (!c.isValid()) return std::nullopt;
    // Red is the low byte and blue the high one: R 255, G 128, B 0 gives 255 + 32768 = 33023.
    return c.red() + 256 * c.green() + 65536 * c.blue();
  };

  // The session is opened only after all widgets exist, because showColour writes into them.
  st_ = OpenColourTable(ctx_.model());
  for (int i = 0; i < kLedPresetColours; ++i) showColour(i);
}

void Setup_RGB::showColour(int i) {
  const auto k = static_cast<std::size_t>(i);
  FillFrame(frame3_[k], st_.working[k]);
  label1_[k]->setText(qs(ColourValueLabel(st_.working[k])));
}

void Setup_RGB::markNumber(int i, bool on) {
  ClickLabel* l = label6_[static_cast<std::size_t>(i)];
  // Marking draws a box and widens the label to the field's width; unmarking restores the plain
  // narrow number.
  l->setFrameShape(on ? QFrame::Box : QFrame::NoFrame);
  l->resize(px(on ? kMarkedNumberWidth : kNumberWidth), l->height());
}

void Setup_RGB::endColourReplace() {
  // This undoes everything command2Click and the number clicks set up: session mode, marks, panel
  // and the disabled close button.
  EndColourReplace(st_);
  for (int i = 0; i < kLedPresetColours; ++i) markNumber(i, false);
  frame6_->hide();
  schliessen_->setEnabled(true);
}

void Setup_RGB::frame3Click(int i) {
  auto& ui = ctx_.services().ui;
  // ColourFieldChangeable decides whether field i may be changed; when it refuses, no dialog
  // opens.
  if (!ColourFieldChangeable(ui, i)) return;
  const std::optional<std::int32_t> chosen = colourDialog_(st_.working[static_cast<std::size_t>(i)]);
  if (!chosen) return;
  // The state is read before the change so that a replacement which the change ends can also be
  // ended in the window.
  const int before = st_.replaceState;
  // The callback redraws field i from the working copy when ChangeCustomerColour calls it.
  ChangeCustomerColour(ctx_.model(), ui, st_, i, *chosen, [this, i] { showColour(i); });
  // Only a change from running (nonzero) to 0 ends the mode; with before = 0 nothing happens.
  if (before != 0 && st_.replaceState == 0) endColourReplace();
}

void Setup_RGB::command2Click() {
  StartColourReplace(st_);
  frame6_->show();
  frame6_->raise();
  // "&Schliessen" stays off until endColourReplace turns it back on.
  schliessen_->setEnabled(false);
}

void Setup_RGB::label6Click(int i) {
  // The bounds check covers direct calls such as those from tests; outside replace mode, number
  // clicks do nothing.
  if (i < 0 || i >= kLedPresetColours || st_.replaceState == 0) return;
  // The number is marked before it is picked; if this pick completes the pair and replaceState
  // becomes 0, endColourReplace clears the marks at once.
  markNumber(i, true);
  PickColourNumber(ctx_.model(), ctx_.services().ui, st_, i);
  if (st_.replaceState == 0) endColourReplace();
}

void Setup_RGB::command5Click() { endColourReplace(); }

void Setup_RGB::done(int result) {
  // The session is closed for every result, accepted or rejected, before the dialog itself ends.
  CloseColourTable(ctx_.model(), st_);
  QDialog::done(result);
}

}  // namespace zav::ui
