/*
 * Times three steps on a new project: resetting the model with NewProject, building its setup
 * text, and reading that text back into the model. The text is built once before the read
 * benchmark starts, and both text benchmarks report throughput in text bytes.
 */
#include <benchmark/benchmark.h>

#include "model/model.h"
#include "model/new_project.h"
#include "projectfile/project_writer.h"
#include "projectfile/reader_11.h"
#include "projectfile/setup_reader.h"

namespace {

void BM_NewProject(benchmark::State& state) {
  auto m = zav::makeModel();
  for (auto _ : state) {
    zav::NewProject(*m);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_NewProject)->Unit(benchmark::kMillisecond);

void BM_BuildProjectText(benchmark::State& state) {
  auto m = zav::makeModel();
  zav::NewProject(*m);
  zav::TextBuffer text;
  for (auto _ : state) {
    zav::BuildSetupText(*m, text);
    benchmark::DoNotOptimize(text.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_BuildProjectText)->Unit(benchmark::kMillisecond);

void BM_ReadProjectText(benchmark::State& state) {
  auto m = zav::makeModel();
  zav::NewProject(*m);
  zav::TextBuffer text;
  zav::BuildSetupText(*m, text);
  for (auto _ : state) {
    // A fresh LineReader each iteration restarts from the first line of the text.
    zav::LineReader lines(text.str());
    std::string_view header;
    // Six lines are consumed with next before SetupReader gets the remaining lines.
    for (int i = 0; i < 6; ++i) lines.next(header);
    // The text was just built by BuildSetupText, so it is read with kCurrentFileVersion.
    zav::SetupReader r(lines, zav::ReadMode::Stopping, zav::kCurrentFileVersion);
    zav::ReadProjectSections(*m, r);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadProjectText)->Unit(benchmark::kMillisecond);

}  // namespace
