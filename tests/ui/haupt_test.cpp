/*
 * Checks that the main window, once shown, carries the program caption as its title and is named
 * Haupt.
 */
#include "shell/haupt.h"

#include <gtest/gtest.h>

#include "app_context.h"

using namespace zav;

TEST(Haupt, OpensWithTheProgramCaption) {
  ui::AppContext ctx(std::make_unique<MemorySettingsStore>());
  ui::Haupt haupt(ctx);
  haupt.show();
  EXPECT_EQ(haupt.windowTitle(), QStringLiteral("<<KELVARO Setup Lumera 11.104>>"));
  EXPECT_EQ(haupt.objectName(), QStringLiteral("Haupt"));
}
