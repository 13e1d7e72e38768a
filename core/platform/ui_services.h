#pragma once
// What core routines need of the user interface. The Qt program implements it with real widgets; tests script
// it (tests/support/fake_ui.h). All texts are Windows-1252 model texts.
#include <string>
#include <string_view>

namespace zav {

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgIcon { None, Information, Question, Exclamation, Critical };
enum class MsgResult { Ok, Cancel, Yes, No };

struct MessageBoxRequest {
  std::string prompt;
  MsgButtons buttons = MsgButtons::Ok;
  MsgIcon icon = MsgIcon::None;
  int defaultButton = 0;  // 0 = first button, 1 = second, 2 = third
  std::string title;      // empty: the program's own title
};

// A progress bar of one of the windows (minimum, maximum, value, visible).
class ProgressBar {
 public:
  virtual ~ProgressBar() = default;
  virtual void setMinimum(double v) = 0;
  virtual void setMaximum(double v) = 0;
  virtual void setValue(double v) = 0;
  virtual void setVisible(bool on) = 0;
  virtual double minimum() const = 0;
  virtual double maximum() const = 0;
  virtual double value() const = 0;
  virtual bool visible() const = 0;
};

enum class ProgressTarget { MainWindow, GreetingWindow };

class UiServices {
 public:
  virtual ~UiServices() = default;
  virtual MsgResult messageBox(const MessageBoxRequest& request) = 0;
  virtual void beep() = 0;
  // Hourglass cursor on (true) or back to the default cursor (false). A state, not a count: one "false"
  // ends any number of "true".
  virtual void setBusy(bool busy) = 0;
  virtual ProgressBar& progress(ProgressTarget target) = 0;
  // Lets pending window messages run once (repaints).
  virtual void processEvents() = 0;
  // Closes the file window if it is open (the writer and the opening do so before they show progress).
  virtual void closeFileWindow() {}

  // Shorthand for a box with one text, buttons, icon and title.
  MsgResult message(std::string_view prompt, MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::None,
                    std::string_view title = {}, int defaultButton = 0) {
    MessageBoxRequest r;
    r.prompt = std::string(prompt);
    r.buttons = buttons;
    r.icon = icon;
    r.title = std::string(title);
    r.defaultButton = defaultButton;
    return messageBox(r);
  }
};

// A box titled "Information" with one Windows-1252 text and OK.
inline void ShowInformation(UiServices& ui, std::string_view text) {
  ui.message(text, MsgButtons::Ok, MsgIcon::Information, "Information");
}

// The question of a window's "Abbrechen" after unsaved edits: a beep, then "Wollen Sie wirklich abbrechen?"
// (Yes, No, Cancel; defaultButton 0..2); true only for Yes.
inline bool AskReallyCancel(UiServices& ui, int defaultButton) {
  ui.beep();
  return ui.message("Wollen Sie wirklich abbrechen?\r\n", MsgButtons::YesNoCancel, MsgIcon::Question, "Abbrechen?",
                    defaultButton) == MsgResult::Yes;
}

// A progress bar that only remembers its properties (used by the fakes and headless runs).
class PlainProgressBar : public ProgressBar {
 public:
  void setMinimum(double v) override { min_ = v; }
  void setMaximum(double v) override { max_ = v; }
  void setValue(double v) override { value_ = v; }
  void setVisible(bool on) override { visible_ = on; }
  double minimum() const override { return min_; }
  double maximum() const override { return max_; }
  double value() const override { return value_; }
  bool visible() const override { return visible_; }

 private:
  double min_ = 0, max_ = 100, value_ = 0;
  bool visible_ = false;
};

}  // namespace zav
