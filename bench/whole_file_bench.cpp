// Saving and opening the maximal project (every table filled, every link cell set, texts at their longest),
// each beside its floor measured in the same run: writing the same bytes to a file, and reading them back
// and splitting them into lines.
#include <fcntl.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "model/model.h"
#include "model/new_project.h"
#include "platform/text_file.h"
#include "projectfile/load_project.h"
#include "projectfile/project_writer.h"
#include "projectfile/save_project.h"
#include "support/quiet_services.h"
#include "support/random_model.h"

namespace {

// The maximal model, its text and a folder for the files, made once for all benchmarks.
struct Maximal {
  std::unique_ptr<zav::Model> model = zav::test::MakeMaximalModel(20240611);
  std::string text;
  std::string dir;
  Maximal() {
    zav::BuildSetupText(*model, text);
    text += "\r\n";  // the saved file ends with an empty line
    char pattern[] = "/tmp/zav_bench_XXXXXX";
    dir = mkdtemp(pattern);
  }
  ~Maximal() { std::filesystem::remove_all(dir); }
};

Maximal& maximal() {
  static Maximal m;
  return m;
}

void setBytes(benchmark::State& state) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * maximal().text.size()));
  state.counters["file_MB"] = static_cast<double>(maximal().text.size()) / 1e6;
}

void BM_MaximalBuildText(benchmark::State& state) {
  const zav::Model& model = *maximal().model;  // built before the clock runs
  std::string text;
  for (auto _ : state) {
    zav::BuildSetupText(model, text);
    benchmark::DoNotOptimize(text.data());
  }
  setBytes(state);
}
BENCHMARK(BM_MaximalBuildText)->Unit(benchmark::kMillisecond);

void BM_MaximalSave(benchmark::State& state) {
  zav::test::QuietServices s;
  zav::Model& m = *maximal().model;
  m.project.path = maximal().dir + "/voll";
  m.project.extension = ".zavnet";
  for (auto _ : state)
    if (!zav::SaveProject(m, s.services)) state.SkipWithError("save failed");
  setBytes(state);
}
BENCHMARK(BM_MaximalSave)->Unit(benchmark::kMillisecond);

// The floor of saving: the same bytes written to a file and synced to disk, as the save does.
void BM_MaximalSaveFloor(benchmark::State& state) {
  const std::string path = maximal().dir + "/floor.zavnet";
  const std::string& text = maximal().text;
  for (auto _ : state) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()) || ::fsync(fd) != 0)
      state.SkipWithError("write failed");
    ::close(fd);
  }
  setBytes(state);
}
BENCHMARK(BM_MaximalSaveFloor)->Unit(benchmark::kMillisecond);

// The maximal project's file, written once.
const std::string& maximalFile() {
  static const std::string path = [] {
    const std::string p = maximal().dir + "/offen.zavnet";
    if (zav::writeFileAtomic(p, maximal().text)) std::abort();
    return p;
  }();
  return path;
}

void BM_MaximalOpen(benchmark::State& state) {
  zav::test::QuietServices s;
  auto m = zav::makeModel();
  zav::NewProject(*m);
  const std::string& file = maximalFile();
  for (auto _ : state) {
    m->project.path = file;
    if (!zav::LoadProject(*m, s.services)) state.SkipWithError("open failed");
  }
  setBytes(state);
}
BENCHMARK(BM_MaximalOpen)->Unit(benchmark::kMillisecond);

// The floor of opening: the file read back and split into lines.
void BM_MaximalOpenFloor(benchmark::State& state) {
  const std::string& file = maximalFile();
  std::string text;
  for (auto _ : state) {
    if (zav::readWholeFile(file, text)) state.SkipWithError("read failed");
    zav::LineReader lines(std::move(text));
    std::string_view line;
    std::size_t count = 0;
    while (lines.next(line)) count += line.size() > 0;
    benchmark::DoNotOptimize(count);
  }
  setBytes(state);
}
BENCHMARK(BM_MaximalOpenFloor)->Unit(benchmark::kMillisecond);

}  // namespace
