#pragma once
#include <QMainWindow>

namespace zav::ui {

class AppContext;

// The main window.
class Haupt : public QMainWindow {
  Q_OBJECT
 public:
  explicit Haupt(AppContext& ctx, QWidget* parent = nullptr);

 private:
  AppContext& ctx_;
};

}  // namespace zav::ui
