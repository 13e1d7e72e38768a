#include <benchmark/benchmark.h>

#include "model/model.h"
#include "model/new_project.h"
#include "reports/backref_lists.h"
#include "reports/reports.h"
#include "support/full_model.h"

namespace {

std::unique_ptr<zav::Model> fullModel() {
  auto m = zav::makeModel();
  zav::NewProject(*m);
  zav::test::FillEveryHardwareTable(*m);
  return m;
}

}  // namespace

// The report on one switch output of a fully linked installation (what every fine choice costs).
static void BM_SwitchOutputReport(benchmark::State& state) {
  auto m = fullModel();
  std::size_t bytes = 0;
  for (auto _ : state) bytes = zav::ListSwitchOutputREGLinks(*m, 42).size();
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SwitchOutputReport)->Unit(benchmark::kMillisecond);

// Show, Move and Clear of a push-button output walk the same tables; Show is the event search's share.
static void BM_DezOutputShow(benchmark::State& state) {
  auto m = fullModel();
  for (auto _ : state) benchmark::DoNotOptimize(zav::ProcessSwitchOutputDEZLinks(*m, 21, 0, "Show"));
}
BENCHMARK(BM_DezOutputShow)->Unit(benchmark::kMillisecond);

// The fine list of the decentral outputs: every slot of a full installation.
static void BM_DezFineList(benchmark::State& state) {
  auto m = fullModel();
  for (auto _ : state) benchmark::DoNotOptimize(zav::BackrefFineList(*m, 8));
}
BENCHMARK(BM_DezFineList)->Unit(benchmark::kMillisecond);
