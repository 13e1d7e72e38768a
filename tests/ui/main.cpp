#include <QApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "app_context.h"
#include "event_pump.h"
#include "keyboard.h"
#include "support/window_stage.h"

int main(int argc, char** argv) {
  zav::test::UseStageScreens();
  // Whatever Qt keeps of its own (the file dialogs' last folders and views) goes to a folder for tests, never into
  // the user's settings.
  QStandardPaths::setTestModeEnabled(true);
  QApplication app(argc, argv);
  zav::ui::applyProgramLook();
  zav::ui::KeepDeferredDeletionsToTheOutermostLoop();
  zav::ui::KeepTheOriginalKeyboard();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
