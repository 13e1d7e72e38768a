#pragma once
// The window "Funkempfänger KELVARO Air": which of the radio receivers 0..7 are present and where each is
// mounted. The rules are in core/inputs/radio/radio_receivers.h.
#include "window.h"
#include <array>

#include "inputs/radio/radio_receivers.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace zav::ui {

class AppContext;

class Setup_Enocean : public Window {
  Q_OBJECT
 public:
  explicit Setup_Enocean(AppContext& ctx, QWidget* parent = nullptr);

  bool changed() const { return st_.changed; }
  // "&Abbrechen" and the frame's close button: after edits only a Yes to the question closes.
  void reject() override;

 private:
  void ok();

  AppContext& ctx_;
  RadioReceiverSetup st_;
  std::array<QCheckBox*, kShownRadioReceivers> check1_{};
  std::array<QLineEdit*, kShownRadioReceivers> rcOrtText_{};
  QGroupBox* hint_;
};

}  // namespace zav::ui
