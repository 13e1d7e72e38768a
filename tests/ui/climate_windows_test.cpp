// The weather and thermostat windows, offscreen; live values against master-sim on 127.0.0.1.
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <gtest/gtest.h>

#include "climate/wetterdisplay.h"
#include "core/master_test_support.h"
#include "live/live_frame.h"
#include "model/model.h"
#include "platform/encoding.h"
#include "shell_fixture.h"

using namespace zav;
using namespace zav::test;

namespace {

struct ClimateRun {
  explicit ClimateRun(mastersim::Options o = {}) : master(o), run(store) {
    run.ctx.masterLink = s.link;
    run.ctx.setLoginPrompt(s.prompt);
  }
  mastersim::MasterSim& sim() { return master.sim(); }
  SimRunner master;
  SimSession s{master.port()};
  MemorySettingsStore store;
  ProgramRun run;
};

bool waitFor(const std::function<bool()>& done) {
  QElapsedTimer t;
  t.start();
  while (!done() && t.elapsed() < 2000) QApplication::processEvents(QEventLoop::AllEvents, 10);
  return done();
}

}  // namespace

TEST(ClimateWindows, AreRegistered) {
  ClimateRun r;
  EXPECT_TRUE(r.run.ctx.hasWindow("Wetterdisplay"));
}

TEST(WetterdisplayWindow, FetchShowsValuesAndThinBarsKeepTheReadingBefore) {
  ClimateRun r;
  r.run.ctx.model().functions.weatherStationType = 3;
  ui::Wetterdisplay w(r.run.ctx);
  EXPECT_TRUE(child<QLabel>(&w, "Label24_0")->isHidden());
  EXPECT_TRUE(child<QLabel>(&w, "Label26_5")->isHidden());
  EXPECT_FALSE(child<QLabel>(&w, "Label26_7")->isEnabled());

  child<QPushButton>(&w, "Command10")->click();
  EXPECT_EQ(child<QLabel>(&w, "Label24_0")->text(), QStringLiteral("15 kLux"));
  EXPECT_EQ(child<QProgressBar>(&w, "ProgressBar_1")->value(), 42);
  EXPECT_EQ(child<QProgressBar>(&w, "ProgressBar2_1")->value(), 0);
  EXPECT_EQ(child<QProgressBar>(&w, "ProgressBar_3")->maximum(), 999);
  EXPECT_EQ(child<QLabel>(&w, "Label24_7")->text(), QStringLiteral("West (270 °)"));
  EXPECT_TRUE(child<QLabel>(&w, "Label26_7")->isEnabled());
  EXPECT_EQ(child<QLabel>(&w, "Label24_8")->text(), QStringLiteral("Trocken"));
  EXPECT_EQ(child<QLabel>(&w, "Label30")->text(), QStringLiteral("11,5 km/h"));
  EXPECT_TRUE(child<QLabel>(&w, "Label24_5")->isHidden());
  EXPECT_TRUE(child<QPlainTextEdit>(&w, "Text1")->toPlainText().startsWith(QStringLiteral("HTTP/1.1 200")));
  child<QPushButton>(&w, "Command10")->click();
  EXPECT_EQ(child<QProgressBar>(&w, "ProgressBar2_1")->value(), 42);

  const int normal = w.height();
  child<ui::LogoPicture>(&w, "Image2")->clicked();
  EXPECT_GT(w.height(), normal);
  child<ui::LogoPicture>(&w, "Image2")->clicked();
  EXPECT_EQ(w.height(), normal);
}

TEST(WetterdisplayWindow, PollRunsUntilAFailureStopsIt) {
  ClimateRun r;
  ui::Wetterdisplay w(r.run.ctx);
  w.setPollInterval(20);
  auto* check = child<QCheckBox>(&w, "Check1");
  check->click();
  EXPECT_FALSE(child<QPushButton>(&w, "Command10")->isEnabled());
  const auto before = r.sim().requests().size();
  EXPECT_TRUE(waitFor([&] { return r.sim().requests().size() >= before + 2; }));
  EXPECT_FALSE(w.fetchRunning());

  r.sim().setFault(mastersim::Fault::Http500);
  r.run.fake.expectBox("Fehler: HTTP/1.1 500");
  EXPECT_TRUE(waitFor([&] { return !check->isChecked(); }));
  EXPECT_TRUE(child<QLabel>(&w, "Label24_0")->isHidden());
  EXPECT_EQ(child<QProgressBar>(&w, "ProgressBar_0")->value(), 0);
  EXPECT_TRUE(child<QPushButton>(&w, "Command10")->isEnabled());
}
