#pragma once
// The two push-button picture pickers of the legacy input mask: a click on a
// picture puts its type into PickedButtonType and closes; "&Schliessen" leaves
// the type as it was handed in.
#include "window.h"
#include <vector>

class QFrame;

namespace zav::ui {

class AppContext;

class ButtonPicker : public Window {
  Q_OBJECT
public:
  // second = false: "Auswahl_Taster" (types 0..5, 10..34); true:
  // "Auswahl_Taster_2" (types 35..50).
  ButtonPicker(AppContext &ctx, bool second, QWidget *parent = nullptr);
  bool framed(int picture) const;

protected:
  bool eventFilter(QObject *watched, QEvent *e) override;

private:
  AppContext &ctx_;
  int offset_;
  std::vector<QFrame *> shapes_;
};

} // namespace zav::ui
