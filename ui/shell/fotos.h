#pragma once
#include "window.h"

class QLabel;
class QListWidget;
class QStackedWidget;

namespace zav::ui {

class AppContext;

// The module picture viewer: a list of pages on the left and one page of schematic pictures and notes of a
// bus module on the right; opens on the page the caller set.
class Fotos : public Window {
  Q_OBJECT
 public:
  explicit Fotos(AppContext& ctx, QWidget* parent = nullptr);

  // Shows page 0..16; any other number shows the no-view state.
  void showPage(int page);
  // The page shown, -1 in the no-view state.
  int shownPage() const;

 private:
  QWidget* buildPage(int page);

  QListWidget* list1_ = nullptr;
  QStackedWidget* view_ = nullptr;
  QLabel* noView_ = nullptr;
};

}  // namespace zav::ui
