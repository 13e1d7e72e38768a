#pragma once
#include "window.h"

namespace zav::ui {

class AppContext;

// The touch-panel reference: the group numbers of the installation's keys and inputs (left) and of the
// named outputs' feedback (right), built once at opening.
class Touchpanel_Referenz : public Window {
  Q_OBJECT
 public:
  explicit Touchpanel_Referenz(AppContext& ctx, QWidget* parent = nullptr);
};

}  // namespace zav::ui
