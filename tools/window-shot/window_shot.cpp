// window-shot <folder>: draws every window of the program, as the window check opens it (a project filled to
// its fullest, master-sim on 127.0.0.1, the window's opening size), into <folder>/<window name>.png, each later
// state the check looks at into <folder>/<window name>-<state>.png, and the device view of the input editor for
// a few device types into <folder>/geraet_<code>.png. Run it with QT_QPA_PLATFORM=offscreen.
#include <QApplication>
#include <QGroupBox>
#include <cstdio>

#include "app_context.h"
#include "event_pump.h"
#include "keyboard.h"
#include "inputs/einmask8.h"
#include "model/new_project.h"
#include "platform/encoding.h"
#include "model/model.h"
#include "platform/settings_store.h"
#include "platform/qt_ui_services.h"
#include "support/window_stage.h"

namespace {

// One combination of the layout "Diverse" holding each device in turn at slot 0, with a few key texts.
bool shootDeviceViews(zav::ui::AppContext& ctx, const QString& folder) {
  zav::Model& m = ctx.model();
  zav::NewProject(m);
  m.inputs.combinationUsed[0] = 1;
  m.inputs.combinationTreeKey[0] = "a1b1c1";
  m.inputs.combinationArea[0] = "Erdgeschoss";
  m.inputs.combinationRoom[0] = "Wohnen";
  m.inputs.combinationName[0] = zav::ansi("Bei Tür");
  m.inputs.combinationLayout[0] = 16;
  const char* texts[] = {"Decke", "Stehlampe", "Storen auf", "Storen ab", "Zentral aus", "Szene Abend", "Musik", "Alles aus"};
  for (int k = 0; k < 24; ++k) m.inputs.keyText[k] = k < 8 ? texts[k] : "Taste " + std::to_string(k);
  m.inputs.slotAddress[0] = "12";
  m.inputs.keyLedBrightnessOn[1] = 8;
  m.inputs.keyLedBlinkOn[1] = 1;
  m.inputs.keyLedInverse[0] = 1;
  zav::ui::Einmask8 editor(ctx);
  editor.show();
  editor.clickTreeNode(QStringLiteral("a1b1c1"));
  for (int code : {30, 71, 72, 89}) {
    m.inputs.slotDeviceType[0] = static_cast<std::int16_t>(code);
    editor.showDeviceView(0);
    QApplication::processEvents();
    QWidget* view = editor.deviceView().frame1;
    if (!view->grab().save(folder + QStringLiteral("/geraet_%1.png").arg(code))) return false;
  }
  return true;
}

// Message boxes are not shown: the tool writes their texts to stderr and answers them as the quiet services do.
class QuietQtUi : public zav::ui::QtUiServices {
 public:
  zav::MsgResult messageBox(const zav::MessageBoxRequest& r) override {
    std::fprintf(stderr, "message box: %s\n", zav::ansiToUtf8(r.prompt).c_str());
    return r.buttons == zav::MsgButtons::Ok ? zav::MsgResult::Ok : zav::MsgResult::No;
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: window-shot <folder>\n");
    return 2;
  }
  zav::test::UseStageScreens();
  QApplication app(argc, argv);
  zav::ui::applyProgramLook();
  zav::ui::KeepDeferredDeletionsToTheOutermostLoop();
  zav::ui::KeepTheOriginalKeyboard();
  const QString folder = QString::fromLocal8Bit(argv[1]);
  zav::test::StageMaster master;
  if (!master.started()) {
    std::fprintf(stderr, "master-sim did not start\n");
    return 1;
  }
  std::vector<std::string> names;
  {
    zav::ui::AppContext probe(std::make_unique<zav::MemorySettingsStore>(), std::make_unique<QuietQtUi>());
    names = zav::test::StagedWindowNames(probe);
  }
  int failed = 0;
  // A program run of its own for each window and each of its later states, as the window check opens them.
  const auto shoot = [&](const std::string& name, const zav::test::StagedState* state) {
    zav::ui::AppContext ctx(std::make_unique<zav::MemorySettingsStore>(), std::make_unique<QuietQtUi>());
    zav::test::StageLogin login;
    zav::test::StageProgram(ctx, master, login);
    std::unique_ptr<QWidget> window = zav::test::OpenStaged(ctx, name);
    const std::string shown = state ? name + "-" + state->name : name;
    const QString file = folder + QStringLiteral("/%1.png").arg(QString::fromStdString(shown));
    if (!window || (state && !state->enter(*window)) || !window->grab().save(file)) {
      std::fprintf(stderr, "%s: no picture\n", shown.c_str());
      ++failed;
    }
  };
  for (const std::string& name : names) {
    shoot(name, nullptr);
    for (const zav::test::StagedState& state : zav::test::StagedStates(name)) shoot(name, &state);
  }
  zav::ui::AppContext ctx(std::make_unique<zav::MemorySettingsStore>(), std::make_unique<QuietQtUi>());
  if (!shootDeviceViews(ctx, folder)) ++failed;
  return failed == 0 ? 0 : 1;
}
