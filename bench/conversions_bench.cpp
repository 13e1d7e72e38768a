/*
 * Times ToInt16 on a padded, negative, fractional number text.
 */
#include <benchmark/benchmark.h>

#include "model/conversions.h"

static void BM_WholeNumber(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(zav::ToInt16(" -1234.5 "));
}
BENCHMARK(BM_WholeNumber);
