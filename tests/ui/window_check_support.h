#pragma once
// What the window checks share: the control's name as a finding names it, the recorder of what a key set off,
// one program run for one window with every outside service recording what the window asks of it, the walk
// over every registered window and its staged states, and the tables of the findings a check passes over.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/fake_platform.h"
#include "support/fake_ui.h"
#include "support/window_stage.h"
#include "shell_fixture.h"
#include "ui/other_windows.h"
#include "ui/staged_run.h"
#include "ui/wait_for.h"

namespace zav::test {

// The text a control shows: its caption, or a closed list's entry.
inline QString shownText(const QWidget* w) {
  if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
  if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
  if (auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
  return {};
}

// The control's name as the window names it; a control without a name by its kind and text.
inline std::string nameOf(const QWidget* w) {
  if (!w->objectName().isEmpty()) return w->objectName().toStdString();
  return std::string(w->metaObject()->className()) + " \"" + shownText(w).left(30).toStdString() + "\"";
}

// Records what a key press set off: buttons clicked, windows shown, boxes, dialogs, requests.
class ActionRecorder : public QObject {
 public:
  explicit ActionRecorder(QWidget* window) : windows_(window, [this](const std::string& a) { acts.push_back(a); }) {
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
      connect(b, &QAbstractButton::clicked, this, [this, b] { acts.push_back("clicks " + nameOf(b)); });
  }
  std::vector<std::string> acts;

 private:
  OtherWindows windows_;
};

// One program run for one window: every outside service records what the window asks of it.
using WindowRun = StagedRun;

// A finding a check passes over: in `window` (in every state, or in one: "Window (State)"), at `control` ("*":
// every control of the window; a name ending in "*": every control whose name begins so). A finding that only one
// platform's focus brings about (the original's step runs as a control takes the keyboard) is found `somewhere`.
enum class Found { Everywhere, Somewhere };
template <class Fault>
struct CheckException {
  const char* window;
  const char* control;
  Fault fault;
  const char* reason;
  Found found = Found::Everywhere;
};

// The exception tables of a check and which of their entries excused a finding, so that the check can fail on
// an entry that no longer finds its fault.
template <class Fault>
class Excusals {
 public:
  using Table = std::vector<CheckException<Fault>>;
  explicit Excusals(std::vector<const Table*> tables) : tables_(std::move(tables)) {}

  // True when an entry excuses the finding at `control` of `window`, looked at as `shown`.
  bool excuse(const std::string& window, const std::string& shown, const std::string& control, Fault fault) {
    const CheckException<Fault>* excused = nullptr;
    for (const Table* table : tables_)
      for (const CheckException<Fault>& e : *table)
        if (matches(e, window, shown, control, fault)) excused = &e;
    if (excused != nullptr) used_.push_back(excused);
    return excused != nullptr;
  }
  // The entries that excused nothing (of those found everywhere).
  std::vector<const CheckException<Fault>*> unused() const {
    std::vector<const CheckException<Fault>*> out;
    for (const Table* table : tables_)
      for (const CheckException<Fault>& e : *table)
        if (e.found == Found::Everywhere && std::find(used_.begin(), used_.end(), &e) == used_.end())
          out.push_back(&e);
    return out;
  }

 private:
  static bool matches(const CheckException<Fault>& e, const std::string& window, const std::string& shown,
                      const std::string& control, Fault fault) {
    if ((window != e.window && shown != e.window) || fault != e.fault) return false;
    const std::string pattern = e.control;
    if (!pattern.empty() && pattern.back() == '*')
      return control.compare(0, pattern.size() - 1, pattern, 0, pattern.size() - 1) == 0;
    return control == pattern;
  }

  std::vector<const Table*> tables_;
  std::vector<const CheckException<Fault>*> used_;
};

// Opens every registered window, each in a program run of its own, freshly as it opens and again in each later
// state its staging brings it to, and hands it to `look` with its name and what it shows ("Window (State)").
// `opened`, where given, sees the freshly opened window before the gestures of a later state begin.
inline void LookAtStagedWindows(
    StageMaster& master,
    const std::function<void(WindowRun& run, QWidget& w, const std::string& name, const std::string& shown)>& look,
    const std::function<void(QWidget& w)>& opened = {}) {
  std::vector<std::string> names;
  {
    WindowRun run(master);
    names = StagedWindowNames(run.ctx);
  }
  const auto open = [&](const std::string& name, const StagedState* state) {
    const std::string shown = state ? name + " (" + state->name + ")" : name;
    SCOPED_TRACE(shown);
    WindowRun run(master);
    std::unique_ptr<QWidget> w = OpenStaged(run.ctx, name);
    ASSERT_NE(w, nullptr) << name << " does not open on the filled project";
    ASSERT_TRUE(activateAndSettle(*w)) << shown << " does not become the active window";
    if (state != nullptr && opened) opened(*w);
    ASSERT_TRUE(state == nullptr || state->enter(*w)) << shown << " is not reached";
    QApplication::processEvents();
    look(run, *w, name, shown);
    w->hide();
  };
  for (const std::string& name : names) {
    open(name, nullptr);
    for (const StagedState& state : StagedStates(name)) open(name, &state);
  }
}

}  // namespace zav::test
