// Saving and opening whole projects, each beside its floor measured in the same run: writing the same bytes
// to a file, and reading them back and splitting them into lines. Two projects: the maximal one (every table
// filled, every link cell set, texts at their longest) and the large installation (the biggest project an
// installer makes). The benchmarks are named after the project: BM_Save/Maximal, BM_Open/Large ...
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "model/model.h"
#include "model/new_project.h"
#include "platform/text_file.h"
#include "projectfile/load_project.h"
#include "projectfile/project_writer.h"
#include "projectfile/save_project.h"
#include "support/large_installation.h"
#include "support/quiet_services.h"
#include "support/random_model.h"

namespace {

enum Which { kMaximal, kLarge };

// A project, its text and a folder for its files, made once for all benchmarks.
struct Project {
  std::unique_ptr<zav::Model> model;
  std::string text;
  std::string dir;
  std::string file;  // the project's file, written once
  explicit Project(Which which)
      : model(which == kMaximal ? zav::test::MakeMaximalModel(20240611) : zav::test::MakeLargeInstallation()) {
    zav::BuildSetupText(*model, text);
    text += "\r\n";  // the saved file ends with an empty line
    char pattern[] = "/tmp/zav_bench_XXXXXX";
    dir = mkdtemp(pattern);
    file = dir + "/offen.zavnet";
    if (zav::writeFileAtomic(file, text)) std::abort();
  }
  ~Project() { std::filesystem::remove_all(dir); }
};

Project& project(Which which) {
  static Project maximal(kMaximal);
  static Project large(kLarge);
  return which == kMaximal ? maximal : large;
}

void setBytes(benchmark::State& state, Which which) {
  const std::string& text = project(which).text;
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  state.counters["file_MB"] = static_cast<double>(text.size()) / 1e6;
}

// The project text in memory.
void BM_BuildText(benchmark::State& state, Which which) {
  const zav::Model& model = *project(which).model;  // built before the clock runs
  std::string text;
  for (auto _ : state) {
    zav::BuildSetupText(model, text);
    benchmark::DoNotOptimize(text.data());
  }
  setBytes(state, which);
}
BENCHMARK_CAPTURE(BM_BuildText, Maximal, kMaximal)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildText, Large, kLarge)->Unit(benchmark::kMillisecond);

// SaveProject: the text, the atomic write and its syncs.
void BM_Save(benchmark::State& state, Which which) {
  zav::test::QuietServices s;
  zav::Model& m = *project(which).model;
  m.project.path = project(which).dir + "/gespeichert";
  m.project.extension = ".zavnet";
  for (auto _ : state)
    if (!zav::SaveProject(m, s.services)) state.SkipWithError("save failed");
  setBytes(state, which);
}
BENCHMARK_CAPTURE(BM_Save, Maximal, kMaximal)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Save, Large, kLarge)->Unit(benchmark::kMillisecond);

// The floor of saving: the same bytes written to a file and synced to disk, as the save does.
void BM_SaveFloor(benchmark::State& state, Which which) {
  const std::string path = project(which).dir + "/boden.zavnet";
  const std::string& text = project(which).text;
  for (auto _ : state) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()) || ::fsync(fd) != 0)
      state.SkipWithError("write failed");
    ::close(fd);
  }
  setBytes(state, which);
}
BENCHMARK_CAPTURE(BM_SaveFloor, Maximal, kMaximal)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SaveFloor, Large, kLarge)->Unit(benchmark::kMillisecond);

// The write of the save alone: the same bytes written atomically (temporary file, sync, rename, sync of the
// folder), as SaveProject writes its text.
void BM_AtomicWrite(benchmark::State& state, Which which) {
  const std::string path = project(which).dir + "/atomar.zavnet";
  const std::string& text = project(which).text;
  for (auto _ : state)
    if (zav::writeFileAtomic(path, text)) state.SkipWithError("write failed");
  setBytes(state, which);
}
BENCHMARK_CAPTURE(BM_AtomicWrite, Maximal, kMaximal)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AtomicWrite, Large, kLarge)->Unit(benchmark::kMillisecond);

// LoadProject: the reset, the read and all sections.
void BM_Open(benchmark::State& state, Which which) {
  zav::test::QuietServices s;
  auto m = zav::makeModel();
  zav::NewProject(*m);
  const std::string& file = project(which).file;
  for (auto _ : state) {
    m->project.path = file;
    if (!zav::LoadProject(*m, s.services)) state.SkipWithError("open failed");
  }
  setBytes(state, which);
}
BENCHMARK_CAPTURE(BM_Open, Maximal, kMaximal)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Open, Large, kLarge)->Unit(benchmark::kMillisecond);

// The floor of opening: the file read into memory of its own and split into lines at CR LF, as fast as this
// machine does it: one read into a block of the file's size, and a search for each LF (the rarer byte: every
// value of a list line ends with a lone CR) with a look at the byte before it. It does no more than any
// opening must, so the ratio of an opening to it is fair: the program's own line reader is not part of it.
void BM_OpenFloor(benchmark::State& state, Which which) {
  const std::string& file = project(which).file;
  for (auto _ : state) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0) {
      state.SkipWithError("read failed");
      break;
    }
    const auto size = static_cast<std::size_t>(st.st_size);
    auto text = std::make_unique_for_overwrite<char[]>(size);
    std::size_t got = 0;
    for (ssize_t n; got < size && (n = ::read(fd, text.get() + got, size - got)) > 0;) got += static_cast<std::size_t>(n);
    ::close(fd);
    if (got != size) state.SkipWithError("read failed");
    const char* const end = text.get() + size;
    const char* start = text.get();  // of the current line
    std::size_t count = 0;
    for (const char* from = start; from < end;) {
      const auto* lf = static_cast<const char*>(std::memchr(from, '\n', static_cast<std::size_t>(end - from)));
      if (lf == nullptr) break;
      from = lf + 1;
      if (lf > start && lf[-1] == '\r') {
        count += lf - 1 > start;  // a line that is not empty
        start = from;
      }
    }
    count += start < end;
    benchmark::DoNotOptimize(count);
  }
  setBytes(state, which);
}
BENCHMARK_CAPTURE(BM_OpenFloor, Maximal, kMaximal)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenFloor, Large, kLarge)->Unit(benchmark::kMillisecond);

}  // namespace
