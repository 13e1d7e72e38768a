#pragma once
// The descriptor window "KELVARO App": the installation title, the web-app and iOS tabs with their builders,
// the upload of the web-app descriptor, the help panels and the trace. The work is in core/app.
#include "window.h"
#include <string>

#include "app/app_form.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabBar;

namespace zav::ui {

class AppContext;

class ZAVapp_Form : public Window, public AppFormView {
  Q_OBJECT
 public:
  explicit ZAVapp_Form(AppContext& ctx, QWidget* parent = nullptr);

  std::string title() const override;
  bool saveControlCopy() const override;
  std::string trace() const override { return trace_; }
  void setTrace(std::string_view text) override;
  void appendTrace(std::string_view text) override;
  void traceToEnd() override;
  void showTrace() override;
  void setUploadVisible(bool on) override;
  void showConnectionLine(std::string_view text) override;
  void hideConnectionLine() override;

 private:
  AppFormEnv env();
  void tabChanged(int index);
  void showHelp(int index);
  void buildWebApp();
  void buildApp();
  void upload();
  void growTall();
  void setTraceShown(bool on);

  AppContext& ctx_;
  std::string trace_;
  bool traceShown_ = true;  // the trace box is shown; it comes into sight once the window is tall
  QTabBar* tabStrip1_;
  QLineEdit* text1_;
  QGroupBox* frame1_;
  QGroupBox* frame2_;
  QGroupBox* frame6_;
  QPlainTextEdit* text2_;
  QPlainTextEdit* text3_;
  QCheckBox* check1_;
  QPushButton* command1_;
  QPushButton* command3_;
  QPushButton* command4_;
  QPushButton* command14_[2];
  QLabel* label3_;
  QLineEdit* textVerbind_;
};

}  // namespace zav::ui
