// The program as it starts, ending at the first paint of the greeting window.
#include "app_context.h"
#include "startup_probe.h"

int main(int argc, char** argv) {
  zav::startup::InstallProbe("zav::ui::Gruss");
  return zav::ui::runProgram(argc, argv);
}
