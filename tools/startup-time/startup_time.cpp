// startup-time [runs]: starts the program (startup-program) and a bare Qt main window (startup-bare), both
// beside this tool, alternately `runs` times each (default 15), and reports for each the time from the fork
// that execs it to its first window painted: the median, the lowest and the ratio of the medians. The Qt
// platform is the environment's (QT_QPA_PLATFORM=offscreen, or a display such as Xvfb); the settings are
// read from an empty folder, as on a first start. A start that ends without reporting is tried again and
// counted (failed_starts).
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace {

long long nowNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// One start of `program`; the milliseconds until it reported its first paint, or a negative value.
double startOnce(const std::string& program) {
  int fds[2];
  if (::pipe(fds) != 0) return -1;
  const long long start = nowNs();
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    const std::string fd = std::to_string(fds[1]);
    ::setenv("ZAV_STARTUP_FD", fd.c_str(), 1);
    // The platform's notices would only clutter the report.
    if (const int null = ::open("/dev/null", O_WRONLY); null >= 0) ::dup2(null, 2);
    char* args[] = {const_cast<char*>(program.c_str()), nullptr};
    ::execv(program.c_str(), args);
    std::_Exit(127);
  }
  ::close(fds[1]);
  char line[64] = {};
  std::size_t got = 0;
  for (ssize_t n; got + 1 < sizeof line && (n = ::read(fds[0], line + got, sizeof line - 1 - got)) > 0;)
    got += static_cast<std::size_t>(n);
  ::close(fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (got == 0) return -1;
  return static_cast<double>(std::atoll(line) - start) / 1e6;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::atoi(argv[1]) : 15;
  if (runs <= 0) {
    std::fprintf(stderr, "usage: startup-time [runs]\n");
    return 2;
  }
  const std::filesystem::path here = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const std::string program = (here / "startup-program").string();
  const std::string bare = (here / "startup-bare").string();
  char pattern[] = "/tmp/zav_startup_XXXXXX";
  if (::mkdtemp(pattern) == nullptr) return 1;
  ::setenv("XDG_CONFIG_HOME", pattern, 1);

  // A start that ends without its window (a display that went away, a busy X server) is tried again, at
  // most twice, and counted.
  int failed = 0;
  auto measured = [&](const std::string& which) {
    for (int attempt = 0; attempt < 3; ++attempt) {
      if (const double t = startOnce(which); t >= 0) return t;
      ++failed;
    }
    return -1.0;
  };
  std::vector<double> p, b;
  startOnce(bare);  // the first start of all fills the caches for both
  for (int i = 0; i < runs; ++i) {
    const double tb = measured(bare);
    const double tp = measured(program);
    if (tb < 0 || tp < 0) {
      std::fprintf(stderr, "a start did not report its window three times in a row\n");
      return 1;
    }
    b.push_back(tb);
    p.push_back(tp);
  }
  std::filesystem::remove_all(pattern);
  const double mp = median(p), mb = median(b);
  std::printf("runs           %d\n", runs);
  std::printf("program_ms     median %.1f  lowest %.1f\n", mp, *std::min_element(p.begin(), p.end()));
  std::printf("bare_ms        median %.1f  lowest %.1f\n", mb, *std::min_element(b.begin(), b.end()));
  std::printf("ratio          %.2f\n", mp / mb);
  if (failed > 0) std::printf("failed_starts  %d\n", failed);
  return 0;
}
