#pragma once
// The window "Farben der Tasten-LEDs": the twelve key-LED colours, the six customer colours changed through
// the colour dialog (with every key that uses them), and the replacement of one colour number by another in
// all keys. The rules are in core/inputs/led_colour_table.h.
#include "window.h"
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "inputs/led_colour_table.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace zav::ui {

class AppContext;
class ClickFrame;
class ClickLabel;

class Setup_RGB : public Window {
  Q_OBJECT
 public:
  explicit Setup_RGB(AppContext& ctx, QWidget* parent = nullptr);

  // The colour dialog: the chosen colour, nothing when cancelled (tests hand in their own).
  using ColourDialog = std::function<std::optional<std::int32_t>(std::int32_t initial)>;
  void setColourDialog(ColourDialog dialog) { colourDialog_ = std::move(dialog); }

  // The window's handlers, callable from tests.
  void frame3Click(int i);  // a click on colour field i
  void label6Click(int i);  // a click on the number of field i
  void command2Click();     // "Tasten-LED-Farben ersetzen ..."
  void command5Click();     // "Abbrechen" of the replacement
  const ColourTableSession& session() const { return st_; }

  // Closing by "&Schliessen" or by the frame: a changed table goes into the model.
  void done(int result) override;

 private:
  void showColour(int i);
  void markNumber(int i, bool on);
  void endColourReplace();

  AppContext& ctx_;
  ColourTableSession st_;
  std::array<ClickFrame*, kLedPresetColours> frame3_{};
  std::array<ClickLabel*, kLedPresetColours> label6_{};
  std::array<QLabel*, kLedPresetColours> label1_{};
  QGroupBox* frame6_;
  QPushButton *command2_, *command5_, *command20_, *schliessen_;
  ColourDialog colourDialog_;
};

}  // namespace zav::ui
