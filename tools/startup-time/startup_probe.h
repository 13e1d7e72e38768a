#pragma once
// A probe for the start-up measurement: installed before the QApplication exists, it watches for the first
// paint of the top-level window of a given class and, once that paint is done, writes the monotonic clock in
// nanoseconds as one line to the file descriptor named by ZAV_STARTUP_FD (standard output without it) and
// ends the process at once.
namespace zav::startup {

// `windowClass`: the class name of the window whose first paint ends the start ("zav::ui::Gruss",
// "QMainWindow"). Call before the QApplication is constructed.
void InstallProbe(const char* windowClass);

}  // namespace zav::startup
