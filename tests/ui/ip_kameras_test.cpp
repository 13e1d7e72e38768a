// The app camera window offscreen: loading and storing of the four rows, model
// and key choices, the address check colours, "Löschen" and the question of
// "&Abbrechen".
#include "app/ip_kameras.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "model/model.h"
#include "shell_fixture.h"

using namespace zav;
using namespace zav::test;

namespace {

QLineEdit *text(QWidget *w, int n, int row) {
  return child<QLineEdit>(
      w, QStringLiteral("Text%1_%2").arg(n).arg(row).toUtf8().constData());
}
QCheckBox *check(QWidget *w, int n, int row) {
  return child<QCheckBox>(
      w, QStringLiteral("Check%1_%2").arg(n).arg(row).toUtf8().constData());
}
QComboBox *combo(QWidget *w, int n, int row) {
  return child<QComboBox>(
      w, QStringLiteral("Combo%1_%2").arg(n).arg(row).toUtf8().constData());
}

// Chooses an entry as the user does (the activation runs the handler).
void choose(QComboBox *c, int index) {
  c->setCurrentIndex(index);
  emit c->activated(index);
}

// A camera-page key device at address 10 with keys 0 and 5 named, placed at
// position 0 of combination 3.
void placeKeyDevice(Model &m) {
  m.inputs.combinationArea[3] = "EG";
  m.inputs.slotDeviceType[3 * 16] = 93;
  m.inputs.slotAddress[3 * 16] = "10";
  m.inputs.keyText[3 * 128 + 0] = "Tor";
  m.inputs.keyText[3 * 128 + 5] = "Licht";
}

} // namespace

TEST(IPKameras, NewProjectStoresDefaultsAndFeaturesRoundTrip) {
  MemorySettingsStore store;
  ProgramRun run(store);
  Model &m = run.ctx.model();
  ASSERT_TRUE(run.ctx.hasWindow("IP_Kameras"));
  m.inputs.appCameraFeatureBits[1] = "4352";
  m.project.modified = 0;

  ui::IP_Kameras w(run.ctx);
  EXPECT_EQ(m.project.modified, 0);
  EXPECT_EQ(check(&w, 1, 3)->text(), QStringLiteral(" 4"));
  EXPECT_TRUE(check(&w, 5, 1)->isChecked());  // Pan+Tilt
  EXPECT_TRUE(check(&w, 2, 1)->isChecked());  // Video In
  EXPECT_FALSE(check(&w, 6, 1)->isChecked()); // Zoom
  EXPECT_EQ(combo(&w, 2, 0)->currentText(), QStringLiteral("-"));

  // Row 0: Video In, Zoom and Presets.
  check(&w, 2, 0)->click();
  check(&w, 6, 0)->click();
  check(&w, 7, 0)->click();
  child<QPushButton>(&w, "Command1")->click();
  EXPECT_EQ(w.result(), QDialog::Accepted);
  EXPECT_EQ(m.project.modified, 1);
  EXPECT_EQ(m.inputs.appCameraFeatureBits[0], "24832");
  EXPECT_EQ(m.inputs.appCameraFeatureBits[1], "4352");
  EXPECT_EQ(m.inputs.appCameraTitle[2], "");
  EXPECT_EQ(m.inputs.appCameraActive[2], "0");
  EXPECT_EQ(m.inputs.appCameraKey1[2], "0");
  EXPECT_EQ(m.inputs.appCameraKeyText2[2], "0"); // the key choice never ran
}

TEST(IPKameras, ModelAndKeyChoicesFillTheRow) {
  MemorySettingsStore store;
  ProgramRun run(store);
  Model &m = run.ctx.model();
  placeKeyDevice(m);
  m.inputs.slotDeviceType[4 * 16 + 1] = 93; // not at position 0: not offered
  m.inputs.combinationArea[4] = "OG";
  m.inputs.slotAddress[4 * 16 + 1] = "20";
  m.inputs.keyText[4 * 128 + 8] = "Nein";
  m.inputs.appCameraKey2[1] = "45";
  m.inputs.appCameraKeyText2[1] = "alt";
  m.inputs.appCameraKey1[1] = "99"; // a key that no longer exists stays stored

  ui::IP_Kameras w(run.ctx);
  QComboBox *key1 = combo(&w, 2, 2);
  ASSERT_EQ(key1->count(), 3);
  EXPECT_EQ(key1->itemText(1), QStringLiteral("Tor"));
  EXPECT_EQ(key1->itemText(2), QStringLiteral("Licht"));
  EXPECT_EQ(combo(&w, 3, 1)->currentIndex(), 2);
  EXPECT_EQ(combo(&w, 2, 1)->currentIndex(), 0);
  EXPECT_FALSE(w.changed());

  choose(combo(&w, 1, 2), 3);
  EXPECT_EQ(text(&w, 7, 2)->text(), QStringLiteral("panasonic.bb.hcm5xx"));
  EXPECT_EQ(text(&w, 6, 2)->text(), QStringLiteral("60018"));
  EXPECT_EQ(text(&w, 5, 2)->text(), QStringLiteral("60016"));
  choose(combo(&w, 1, 2), 0);
  EXPECT_TRUE(text(&w, 7, 2)->text().isEmpty() &&
              text(&w, 6, 2)->text().isEmpty() &&
              text(&w, 5, 2)->text().isEmpty());

  choose(key1, 2);
  choose(combo(&w, 3, 2), 2);
  choose(combo(&w, 3, 2), 0);
  EXPECT_TRUE(w.changed());
  child<QPushButton>(&w, "Command1")->click();
  EXPECT_EQ(m.inputs.appCameraKey1[2], "45");
  EXPECT_EQ(m.inputs.appCameraKeyText1[2], "Licht");
  EXPECT_EQ(m.inputs.appCameraKey2[2], "0");
  EXPECT_EQ(m.inputs.appCameraKeyText2[2], "-");
  EXPECT_EQ(m.inputs.appCameraKey1[1], "99");
  EXPECT_EQ(m.inputs.appCameraKeyText2[1], "alt");
}

TEST(IPKameras, AddressCheckColoursDeleteAndCancel) {
  MemorySettingsStore store;
  ProgramRun run(store);
  Model &m = run.ctx.model();
  m.inputs.appCameraTitle[1] = "Eingang";
  ui::IP_Kameras w(run.ctx);
  const QString red = QStringLiteral("255, 192, 192"),
                green = QStringLiteral("192, 255, 192");

  text(&w, 3, 1)->setText(QStringLiteral("192.168.1.20"));
  text(&w, 4, 1)->setText(QStringLiteral("5"));
  run.fake.expectBox("Port");
  child<QPushButton>(&w, "Command5_1")->click();
  EXPECT_TRUE(text(&w, 4, 1)->styleSheet().contains(red));
  EXPECT_FALSE(text(&w, 3, 1)->styleSheet().contains(red));
  text(&w, 4, 1)->setText(QStringLiteral("8080"));
  child<QPushButton>(&w, "Command5_1")->click();
  EXPECT_TRUE(text(&w, 3, 1)->styleSheet().contains(green));
  EXPECT_TRUE(text(&w, 4, 1)->styleSheet().contains(green));
  EXPECT_EQ(text(&w, 3, 1)->text(), QStringLiteral("192.168.1.20"));
  w.highlightRow(0);
  w.highlightRow(1);
  EXPECT_TRUE(text(&w, 4, 1)->styleSheet().contains(green));

  // "Löschen": Cancel keeps the row; OK empties it in the window only.
  run.fake.expectBox("wirklich l\xF6schen?", MsgResult::Cancel);
  child<QPushButton>(&w, "Command4_1")->click();
  EXPECT_EQ(text(&w, 1, 1)->text(), QStringLiteral("Eingang"));
  run.fake.expectBox("wirklich l\xF6schen?", MsgResult::Ok);
  child<QPushButton>(&w, "Command4_1")->click();
  EXPECT_TRUE(text(&w, 1, 1)->text().isEmpty());
  EXPECT_EQ(text(&w, 9, 1)->text(), QStringLiteral("0"));
  EXPECT_EQ(text(&w, 11, 1)->text(), QStringLiteral("-"));
  EXPECT_EQ(m.inputs.appCameraTitle[1], "Eingang");
  w.highlightRow(1);  // the emptied address and port lose the colours of their check
  EXPECT_FALSE(text(&w, 3, 1)->styleSheet().contains(green));
  EXPECT_FALSE(text(&w, 4, 1)->styleSheet().contains(green));

  // Something was touched: "&Abbrechen" asks; No stays, Yes closes without
  // writing.
  run.fake.expectBox("Wollen Sie wirklich abbrechen?", MsgResult::No);
  child<QPushButton>(&w, "Command6")->click();
  EXPECT_EQ(w.result(), 0);
  run.fake.expectBox("Wollen Sie wirklich abbrechen?", MsgResult::Yes);
  child<QPushButton>(&w, "Command6")->click();
  EXPECT_EQ(w.result(), QDialog::Rejected);
  EXPECT_EQ(m.inputs.appCameraTitle[1], "Eingang");
}

TEST(IPKameras, ShowingTheNetworkFrameChangesNothing) {
  MemorySettingsStore store;
  ProgramRun run(store);
  ui::IP_Kameras w(run.ctx);
  w.show();
  // At the opening height only the first frame is in sight; the network frame
  // shows whole at full height.
  auto *network = child<QWidget>(&w, "Frame2");
  EXPECT_FALSE(network->isVisible());
  const int low = w.height();
  child<QPushButton>(&w, "Command3")->click();
  EXPECT_GT(w.height(), low);
  EXPECT_TRUE(network->isVisible());
  EXPECT_TRUE(w.rect().contains(network->geometry()));
  child<QPushButton>(&w, "Command2")->click();
  EXPECT_EQ(w.height(), low);
  EXPECT_FALSE(network->isVisible());
  EXPECT_FALSE(w.changed());
  child<QPushButton>(&w, "Command6")
      ->click(); // untouched: closes without a question
  EXPECT_EQ(w.result(), QDialog::Rejected);
}
