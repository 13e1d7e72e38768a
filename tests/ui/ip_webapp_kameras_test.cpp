// The web-app camera window offscreen: tabs store and show cameras, the check at closing keeps a faulty
// camera in view, deletion clears the camera's links, and "Signal" hands its event to the action editor.
#include "app/ip_webapp_kameras.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <gtest/gtest.h>

#include "model/model.h"
#include "shell_fixture.h"

using namespace zav;
using namespace zav::test;

TEST(IPWebAppKameras, StoresOnTabChangeChecksAtClosingAndDeletes) {
  MemorySettingsStore store;
  ProgramRun run(store);
  Model& m = run.ctx.model();
  ASSERT_TRUE(run.ctx.hasWindow("IP_WebApp_Kameras"));
  m.actions.cameras.timer.set(2 * 8 + 1, 4, 0, 3);
  m.actions.cameras.timer.set(3 * 8, 4, 0, 3);

  ui::IP_WebApp_Kameras w(run.ctx);
  EXPECT_EQ(m.project.modified, 1);
  auto* tabs = child<QTabBar>(&w, "TabStrip1");
  EXPECT_EQ(tabs->tabText(3), QStringLiteral("3: ---"));

  // Camera 2: DoorBird, an empty title; the edits reach the model on the next tab change.
  tabs->setCurrentIndex(2);
  EXPECT_EQ(child<QPushButton>(&w, "Command7_1")->text(), QStringLiteral("Verwendet: T"));
  EXPECT_TRUE(child<QPushButton>(&w, "Command7_1")->font().bold());
  child<QComboBox>(&w, "Combo1")->setCurrentIndex(1);
  EXPECT_EQ(child<QLineEdit>(&w, "Text7_3")->text(), QStringLiteral("Funktion (Kurzimpuls), wenn Doorbell"));
  child<QLineEdit>(&w, "Text1")->setText(QString());
  tabs->setCurrentIndex(0);
  EXPECT_EQ(m.inputs.webAppCameraType[2], "1");
  EXPECT_EQ(m.inputs.webAppCameraTitle[2], "");

  // "Schliessen" shows camera 2 with its title marked and keeps the window open.
  child<QPushButton>(&w, "Command1")->click();
  EXPECT_EQ(w.shownCamera(), 2);
  EXPECT_TRUE(child<QLineEdit>(&w, "Text1")->styleSheet().contains(QStringLiteral("255, 192, 192")));
  EXPECT_EQ(w.result(), 0);

  // Deleting camera 2 resets it and clears only its own links.
  run.fake.expectBox("Aktuelle Kamera l\xF6schen?", MsgResult::Yes);
  child<QPushButton>(&w, "Command4")->click();
  EXPECT_EQ(m.inputs.webAppCameraTitle[2], "---");
  EXPECT_EQ(m.actions.cameras.timer.get(2 * 8 + 1, 4, 0), 0);
  EXPECT_EQ(m.actions.cameras.timer.get(3 * 8, 4, 0), 3);
  EXPECT_EQ(child<QPushButton>(&w, "Command7_1")->text(), QStringLiteral("Funktion leer"));

  // "Signal" on a camera not shown in the web app asks first; No opens nothing.
  run.fake.expectBox("Soll diese Kamera aktiviert werden?", MsgResult::No);
  child<QPushButton>(&w, "Command7_4")->click();
  EXPECT_FALSE(child<QCheckBox>(&w, "Check1")->isChecked());
  run.fake.expectBox("Soll diese Kamera aktiviert werden?", MsgResult::Yes);
  QString editorTitle;
  whenModal([&editorTitle](QWidget* editor) {
    editorTitle = editor->windowTitle();
    editor->close();
  });
  child<QPushButton>(&w, "Command7_4")->click();
  EXPECT_TRUE(editorTitle.startsWith(QStringLiteral("Funktionen, die durch diese Kamera ausgelöst werden: ")));
  EXPECT_TRUE(child<QCheckBox>(&w, "Check1")->isChecked());
  EXPECT_EQ(run.ctx.handOver.actionEditor.mode, "webcam");
  EXPECT_EQ(run.ctx.handOver.actionEditor.currentCameraEvent, 2 * 8 + 4);
  EXPECT_EQ(m.inputs.webAppCameraShown[2], "0");  // the tick reaches the record only at the next store

  child<QPushButton>(&w, "Command1")->click();
  EXPECT_EQ(w.result(), QDialog::Accepted);
  EXPECT_EQ(m.inputs.webAppCameraShown[2], "1");
}
