// Saving and opening whole projects, and their configuration documents, each beside its floor measured in the
// same run: writing the same bytes to a file, reading them back and splitting them into lines, copying the
// same bytes into fresh memory. Two projects: the maximal one (every table filled, every link cell set, texts
// at their longest) and the large installation (the biggest project an installer makes). The benchmarks are
// named after the project: BM_Save/Maximal, BM_Open/Large ...
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "descriptor/complete_generation.h"
#include "descriptor/document.h"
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
    zav::TextBuffer built;
    zav::BuildSetupText(*model, built);
    text = built + "\r\n";  // the saved file ends with an empty line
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
  zav::TextBuffer text;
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

// Writes the bytes to the file and syncs it to disk, as a save does.
void writeSynced(benchmark::State& state, const std::string& path, const char* bytes, std::size_t size) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0 || ::write(fd, bytes, size) != static_cast<ssize_t>(size) || ::fsync(fd) != 0)
    state.SkipWithError("write failed");
  ::close(fd);
}

// The floor of saving: the same bytes written to a file and synced to disk, as the save does.
void BM_SaveFloor(benchmark::State& state, Which which) {
  const std::string path = project(which).dir + "/boden.zavnet";
  const std::string& text = project(which).text;
  for (auto _ : state) writeSynced(state, path, text.data(), text.size());
  setBytes(state, which);
}
BENCHMARK_CAPTURE(BM_SaveFloor, Maximal, kMaximal)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SaveFloor, Large, kLarge)->Unit(benchmark::kMillisecond);

// The first save after an opening, as the program does it: the project text takes its room from the system
// anew (the room of the saves before is given back first, outside the clock).
void BM_FirstSave(benchmark::State& state, Which which) {
  zav::test::QuietServices s;
  zav::Model& m = *project(which).model;
  m.project.path = project(which).dir + "/zuerst";
  m.project.extension = ".zavnet";
  for (auto _ : state) {
    state.PauseTiming();
    m.project.setupFileText.release();
    state.ResumeTiming();
    if (!zav::SaveProject(m, s.services)) state.SkipWithError("save failed");
  }
  setBytes(state, which);
}
BENCHMARK_CAPTURE(BM_FirstSave, Maximal, kMaximal)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstSave, Large, kLarge)->Unit(benchmark::kMillisecond);

// The floor of the first save: the same bytes copied into fresh memory of the system (a block of their size)
// and written to a file and synced from there.
void BM_FirstSaveFloor(benchmark::State& state, Which which) {
  const std::string path = project(which).dir + "/boden-zuerst.zavnet";
  const std::string& text = project(which).text;
  for (auto _ : state) {
    auto copy = std::make_unique_for_overwrite<char[]>(text.size());
    std::memcpy(copy.get(), text.data(), text.size());
    writeSynced(state, path, copy.get(), text.size());
  }
  setBytes(state, which);
}
BENCHMARK_CAPTURE(BM_FirstSaveFloor, Maximal, kMaximal)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstSaveFloor, Large, kLarge)->Unit(benchmark::kMillisecond);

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

// "XML komplett generieren" as the transfer runs it, into the buffers.
void generateDocument(const zav::Model& m, zav::DescriptorBuffers& b) {
  zav::NullDescriptorTrace trace;
  zav::RecordingProgress progress;
  bool focused = false;
  zav::GenerateControlDescriptor(m, b, trace, progress, focused);
}

// The whole configuration document, each time into fresh memory (a generation gives the last document back
// before it builds the next).
void BM_Document(benchmark::State& state, Which which) {
  const zav::Model& m = *project(which).model;  // built before the clock runs
  zav::DescriptorBuffers b;
  for (auto _ : state) {
    generateDocument(m, b);
    benchmark::DoNotOptimize(b.xmlText.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * b.xmlText.size()));
  state.counters["document_MB"] = static_cast<double>(b.xmlText.size()) / 1e6;
}
BENCHMARK_CAPTURE(BM_Document, Maximal, kMaximal)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Document, Large, kLarge)->Unit(benchmark::kMillisecond);

// The size of the project's configuration document (generated once, outside the clock).
std::size_t documentSize(Which which) {
  static std::size_t sizes[2] = {};
  std::size_t& size = sizes[which];
  if (size == 0) {
    zav::DescriptorBuffers b;
    generateDocument(*project(which).model, b);
    size = b.xmlText.size();
  }
  return size;
}

// The floor of the document: as many bytes written into fresh memory of the system (a block of the document's
// size), copied from a block of a megabyte that stays in the cache, as the generators' own state does.
void BM_DocumentFloor(benchmark::State& state, Which which) {
  const std::size_t size = documentSize(which);
  const std::vector<char> source(std::size_t{1} << 20, '.');
  for (auto _ : state) {
    auto block = std::make_unique_for_overwrite<char[]>(size);
    for (std::size_t at = 0; at < size; at += source.size())
      std::memcpy(block.get() + at, source.data(), std::min(source.size(), size - at));
    benchmark::DoNotOptimize(block.get());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
  state.counters["document_MB"] = static_cast<double>(size) / 1e6;
}
BENCHMARK_CAPTURE(BM_DocumentFloor, Maximal, kMaximal)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DocumentFloor, Large, kLarge)->Unit(benchmark::kMillisecond);

}  // namespace
