// The descriptor window offscreen: opening state, title, help panel, the web-app build and its upload to
// master-sim on 127.0.0.1, and the tab switch that hides the upload again.
#include "app/zavapp_form.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <gtest/gtest.h>

#include "core/master_test_support.h"
#include "model/model.h"
#include "shell_fixture.h"
#include "support/temp_dir.h"

using namespace zav;
using namespace zav::test;

TEST(ZAVappForm, BuildsUploadsAndHidesTheUploadOnATabSwitch) {
  TempDir storeDir, dir;
  mastersim::Options o;
  o.storeDir = storeDir.path();
  SimRunner master(o);
  SimSession s{master.port()};
  MemorySettingsStore store;
  ProgramRun run(store);
  run.ctx.masterLink = s.link;
  run.ctx.setLoginPrompt(s.prompt);
  run.ctx.model().inputs.installationTitle = "Haus";
  ASSERT_TRUE(run.ctx.hasWindow("ZAVapp_Form"));

  ui::ZAVapp_Form w(run.ctx);
  w.show();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("KELVARO App"));
  auto* upload = child<QPushButton>(&w, "Command4");
  EXPECT_TRUE(upload->isHidden());
  EXPECT_TRUE(child<QGroupBox>(&w, "Frame2")->isHidden());
  EXPECT_EQ(child<QLabel>(&w, "Label3")->text(), QStringLiteral("Ziel: 127.0.0.1:%1").arg(master.port()));
  EXPECT_TRUE(child<QPlainTextEdit>(&w, "Text4")->toPlainText().startsWith(QStringLiteral("Bitte beachten Sie:\n\n")));

  // The title box writes through to the model at once, a change of the project (the opening is none).
  EXPECT_EQ(run.ctx.model().project.modified, 0);
  child<QLineEdit>(&w, "Text1")->setText(QStringLiteral("Mein Haus ü"));
  EXPECT_EQ(run.ctx.model().inputs.installationTitle, "Mein Haus \xFC");
  EXPECT_EQ(run.ctx.model().project.modified, 1);

  // The trace box lies below the opening height, out of sight until the window grows.
  auto* trace = child<QPlainTextEdit>(&w, "Text2");
  EXPECT_FALSE(trace->isVisible());

  // Help panel of the web app, inside the window with its own "Schliessen", closed again with it; the window
  // has grown and shows the trace box.
  child<QPushButton>(&w, "Command14_1")->click();
  auto* frame6 = child<QGroupBox>(&w, "Frame6");
  EXPECT_TRUE(frame6->isVisible());
  EXPECT_TRUE(w.rect().contains(frame6->geometry()));
  EXPECT_TRUE(trace->isVisible());
  EXPECT_TRUE(w.rect().contains(trace->geometry()));
  EXPECT_TRUE(child<QPlainTextEdit>(&w, "Text3")->toPlainText().contains(QStringLiteral("192.168.1.50:5001")));
  child<QPushButton>(&w, "Command15")->click();
  EXPECT_FALSE(frame6->isVisible());

  // Build with a control copy, then upload.
  child<QCheckBox>(&w, "Check1")->setChecked(true);
  run.dialogs.saveAnswers.push_back(dir.file("Kontrolle.xml"));
  child<QPushButton>(&w, "Command3")->click();
  EXPECT_FALSE(upload->isHidden());
  EXPECT_EQ(run.ctx.descriptorFilePath, dir.file("Kontrolle.xml"));
  EXPECT_EQ(readFileBytes(dir.file("Kontrolle.xml")), run.ctx.transfer.buffers.xmlText + "\r\n");
  upload->click();
  const auto log = master.sim().requests();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[1].path, "/maintenance/setup/descriptors/webapp.html");
  EXPECT_EQ(readFileBytes(storeDir.file("webapp/Kontrolle.xml.XML")), run.ctx.transfer.buffers.xmlText);
  EXPECT_TRUE(child<QPlainTextEdit>(&w, "Text2")->toPlainText().contains(QStringLiteral("XML-Datei gesendet")));
  EXPECT_TRUE(child<QLineEdit>(&w, "TextVerbind")->isHidden());
  EXPECT_TRUE(upload->isEnabled());

  // A tab switch hides the upload and empties the trace; the iOS tab shows its own page.
  child<QTabBar>(&w, "TabStrip1")->setCurrentIndex(1);
  EXPECT_TRUE(upload->isHidden());
  EXPECT_TRUE(child<QGroupBox>(&w, "Frame1")->isHidden());
  EXPECT_FALSE(child<QGroupBox>(&w, "Frame2")->isHidden());
  EXPECT_TRUE(trace->toPlainText().isEmpty());
  EXPECT_FALSE(trace->isVisible());
  child<QTabBar>(&w, "TabStrip1")->setCurrentIndex(0);
  EXPECT_TRUE(upload->isHidden());
}
