#include "support/window_stage.h"

#include <QApplication>

#include "shell/haupt.h"
#include "support/window_model.h"

namespace zav::test {

namespace {
mastersim::Options stageOptions() {
  mastersim::Options o;
  o.port = 0;
  o.quiet = true;
  return o;
}
}  // namespace

void StageLogin::askLogin(MasterLoginState& login, const MasterLink&) {
  ++calls;
  const mastersim::Options sim;
  login.userName = sim.user;
  login.password = sim.password;
}

StageMaster::StageMaster() : sim_(stageOptions()) {
  std::string error;
  started_ = sim_.start(error);
  if (started_) thread_ = std::thread([this] { sim_.run(); });
}

StageMaster::~StageMaster() {
  sim_.stop();
  if (thread_.joinable()) thread_.join();
}

void StageProgram(ui::AppContext& ctx, const StageMaster& master, StageLogin& login) {
  ctx.setLoginPrompt(login);
  Model& m = ctx.model();
  FillForWindows(m);
  m.project.path = "/home/planer/projekte/Einfamilienhaus Musterstrasse 12";
  MasterLink& link = ctx.masterLink;
  link.ipAddress = "127.0.0.1";
  link.hostName = "127.0.0.1";
  link.port = master.port();
  link.limits.connectMs = 1000;
  link.limits.awaitMs = 300;
  link.limits.deadlineMs = 1500;
  const mastersim::Options sim;
  m.login.userName = sim.user;
  m.login.password = sim.password;
  ctx.clockTimeText = "23:59:59";
  ctx.clockDateText = "31.12.2025";
  ctx.handOver.currentThermostat = 0;
  ctx.handOver.restartModules = 120;
  ctx.handOver.astroTimeText = "Untergang";
  ctx.live.blinkMs = ctx.live.refreshMs = ctx.live.selfCloseMs = 3600 * 1000;
}

std::vector<std::string> StagedWindowNames(ui::AppContext& ctx) {
  std::vector<std::string> names = ctx.windowNames();
  names.push_back("Haupt");
  return names;
}

std::unique_ptr<QWidget> OpenStaged(ui::AppContext& ctx, const std::string& name) {
  std::unique_ptr<QWidget> window;
  if (name == "Haupt") {
    auto haupt = std::make_unique<ui::Haupt>(ctx);
    haupt->showProjectNotes();
    haupt->setCaptionFromProject();
    haupt->updateStatusBar();
    window = std::move(haupt);
  } else {
    window = ctx.makeWindow(name, nullptr);
  }
  if (!window) return nullptr;
  window->show();
  QApplication::processEvents();
  return window;
}

}  // namespace zav::test
