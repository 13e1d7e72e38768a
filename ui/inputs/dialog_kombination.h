#pragma once
// The address chooser "Auswahl der Adressen für die Eingänge": all 256 input addresses, free or occupied by
// which device; a click on a free address hands it back in DialogChosenAddress.
#include "window.h"
#include <array>

#include "inputs/device_ops.h"

class QLabel;

namespace zav {
struct Model;
class UiServices;
}  // namespace zav

namespace zav::ui {

class Dialog_Kombination : public Window {
  Q_OBJECT
 public:
  Dialog_Kombination(Model& m, UiServices& ui, QWidget* parent = nullptr);

  QLabel* addressLabel(int i) const { return labels_[static_cast<std::size_t>(i)]; }
  // A click on address i (what the label's click does).
  void label1Click(int i);

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  Model& m_;
  UiServices& ui_;
  std::array<AddressLabel, 256> states_;
  std::array<QLabel*, 256> labels_{};
  QLabel* label5_ = nullptr;
};

}  // namespace zav::ui
