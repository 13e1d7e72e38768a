#include <benchmark/benchmark.h>

#include "descriptor/document.h"
#include "descriptor/hardware_lists.h"
#include "model/model.h"
#include "support/full_model.h"

// The hardware module lists of a model whose every table is filled, and the document around them.
static void BM_HardwareModuleLists(benchmark::State& state) {
  auto m = zav::makeModel();
  zav::test::FillEveryHardwareTable(*m);
  zav::DescriptorBuffers b;
  zav::NullDescriptorTrace trace;
  for (auto _ : state) {
    zav::GenerateInModuleList(*m, b, trace);
    zav::GenerateOutModuleList(*m, b, trace);
    zav::GenerateDimModuleList(*m, b, trace);
    zav::GenerateBlindModuleList(*m, b, trace);
    benchmark::DoNotOptimize(zav::WrapControlDescriptor(b));
  }
  state.counters["bytes"] = static_cast<double>(zav::WrapControlDescriptor(b).size());
}
BENCHMARK(BM_HardwareModuleLists)->Unit(benchmark::kMillisecond);
