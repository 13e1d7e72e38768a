// The descriptor window offscreen: opening state, title, help panel, the web-app build and its upload to
// master-sim on 127.0.0.1, and the tab switch that hides the upload again; the web-app build of the large
// installation, offscreen and on an X display.
#include "app/zavapp_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "app/webapp_descriptor.h"
#include "core/master_test_support.h"
#include "model/model.h"
#include "shell_fixture.h"
#include "support/fake_guid.h"
#include "support/large_installation.h"
#include "support/temp_dir.h"
#include "text.h"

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

namespace {

// Counts the paints of a widget, and those that happened without the busy cursor.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* w) : w_(w) { w->installEventFilter(this); }
  ~PaintCounter() override { w_->removeEventFilter(this); }
  int paints = 0, withoutBusyCursor = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::Paint) return false;
    ++paints;
    const QCursor* c = QApplication::overrideCursor();
    if (c == nullptr || c->shape() != Qt::WaitCursor) ++withoutBusyCursor;
    return false;
  }

 private:
  QWidget* w_;
};

}  // namespace

// "Web-App erstellen" for the large installation (about a thousand marks): every mark goes to the end of the log
// as the builder writes it, the log is never replaced while the marks come and is shown anew at a pace the eye
// can follow (25 times a second), not after every mark, and the busy cursor shows for the whole build.
TEST(ZAVappForm, WebAppBuildAppendsItsMarksAtAPaceTheEyeCanFollow) {
  TempDir dir;
  MemorySettingsStore store;
  ProgramRun run(store);
  run.ctx.model() = *test::MakeLargeInstallation();
  run.ctx.model().inputs.installationTitle = "Haus";
  std::string marks;  // the progress as the library writes it
  {
    DescriptorProgress progress;
    progress.append = [&](std::string_view t) { marks += t; };
    test::CountingGuids guids;
    BuildWebAppDescriptor(run.ctx.model(), guids, progress);
  }
  ASSERT_GT(std::count(marks.begin(), marks.end(), 'x'), 1000);

  ui::ZAVapp_Form w(run.ctx);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  child<QCheckBox>(&w, "Check1")->setChecked(true);
  run.dialogs.saveAnswers.push_back(dir.file("Haus.xml"));
  auto* log = child<QPlainTextEdit>(&w, "Text2");
  int replaced = 0;
  QObject::connect(log->document(), &QTextDocument::contentsChange,
                   [&](int, int removed, int) { replaced += removed > 0 ? 1 : 0; });
  const auto start = std::chrono::steady_clock::now();
  {
    PaintCounter counter(log->viewport());
    child<QPushButton>(&w, "Command3")->click();
    const auto took =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(counter.paints, 1) << "the log was not shown while the marks came";
    EXPECT_LE(counter.paints, 2 + took / 40) << took << " ms";
    EXPECT_EQ(counter.withoutBusyCursor, 0);
  }
  EXPECT_LE(replaced, 1);  // the start of the build replaces what the log held before
  EXPECT_EQ(w.trace(), "Web-App wird erstellt\r\n\r\n" + marks);
  EXPECT_EQ(log->toPlainText(), ui::qs(w.trace()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  EXPECT_FALSE(child<QPushButton>(&w, "Command4")->isHidden());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}
