/*
 * Measures the link matrix text codec on a table of 1024 events by 512 targets with three planes,
 * and on a four-plane dimmer table. Tables are built before the timed loops start. The decode
 * benchmarks encode once and then decode that same line repeatedly into one table created
 * beforehand. Three tables are compared: a full one with regular values, one with random values
 * and one left as constructed, so the cost of the cell values shows against the cost of the
 * structure. Throughput is reported in encoded line bytes.
 */
#include <benchmark/benchmark.h>

#include <random>

#include "model/action_tables.h"
#include "projectfile/link_matrix_codec.h"

namespace {

// The largest table: the keys on the switch outputs, every cell set.
zav::LinkTable fullKeySwitchTable() {
  zav::LinkTable t(1024, 512, 3);
  for (int e = 0; e < t.events(); ++e)
    for (int p = 0; p < 3; ++p) {
      auto r = t.row(e, p);
      // Values stay in 1..1000 and shift with event, target and plane. For example, event 2,
      // target 5, plane 1 gives 1 + 8 % 1000 = 9.
      for (std::size_t k = 0; k < r.size(); ++k) r[k] = static_cast<std::int16_t>(1 + (e + static_cast<int>(k) + p) % 1000);
    }
  return t;
}

void BM_EncodeFullSwitchTable(benchmark::State& state) {
  const zav::LinkTable t = fullKeySwitchTable();
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string line = zav::EncodeLinkMatrix3(1023, 63, t, 8);
    bytes = line.size();
    benchmark::DoNotOptimize(line.data());
  }
  state.counters["line_bytes"] = static_cast<double>(bytes);
  // Throughput is counted in bytes of the encoded line, not in table cells.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_EncodeFullSwitchTable)->Unit(benchmark::kMillisecond);

// Decodes the line of a key switch table again and again.
void decodeSwitchLine(benchmark::State& state, const std::string& line) {
  // The table is built once, so every decode writes into the same storage.
  zav::LinkTable t(1024, 512, 3);
  for (auto _ : state) {
    // The result is kept alive so the decode cannot be optimized away.
    bool ok = zav::DecodeLinkMatrix3(line, t, 8);
    benchmark::DoNotOptimize(ok);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(line.size()));
}

void BM_DecodeFullSwitchTable(benchmark::State& state) {
  // The line is encoded before decodeSwitchLine enters its loop, so encoding is not timed.
  decodeSwitchLine(state, zav::EncodeLinkMatrix3(1023, 63, fullKeySwitchTable(), 8));
}
BENCHMARK(BM_DecodeFullSwitchTable)->Unit(benchmark::kMillisecond);

// The same table with random cells as the maximal project has them (codes 1..18, positions 0..1000), whose
// lengths no branch predicts.
void BM_DecodeRandomSwitchTable(benchmark::State& state) {
  zav::LinkTable t(1024, 512, 3);
  // The fixed seed 7 gives the same table on every run.
  std::mt19937 random(7);
  for (int e = 0; e < t.events(); ++e)
    for (int p = 0; p < 3; ++p)
      for (std::int16_t& v : t.row(e, p)) v = static_cast<std::int16_t>(p == 0 ? 1 + random() % 18 : random() % 1001);
  decodeSwitchLine(state, zav::EncodeLinkMatrix3(1023, 63, t, 8));
}
BENCHMARK(BM_DecodeRandomSwitchTable)->Unit(benchmark::kMillisecond);

void BM_EncodeFullDimmerTable(benchmark::State& state) {
  // Four planes of 128 targets, every cell holding 15.
  zav::LinkTable t(1024, 128, 4);
  for (int e = 0; e < t.events(); ++e)
    for (int p = 0; p < 4; ++p)
      for (auto& v : t.row(e, p)) v = 15;
  for (auto _ : state) {
    std::string line = zav::EncodeLinkMatrix4(1023, 31, t);
    benchmark::DoNotOptimize(line.data());
  }
}
BENCHMARK(BM_EncodeFullDimmerTable)->Unit(benchmark::kMillisecond);

void BM_EncodeEmptySwitchTable(benchmark::State& state) {
  // A table left exactly as constructed, so no cell value was set.
  const zav::LinkTable t(1024, 512, 3);
  for (auto _ : state) {
    std::string line = zav::EncodeLinkMatrix3(1023, 63, t, 8);
    benchmark::DoNotOptimize(line.data());
  }
}
BENCHMARK(BM_EncodeEmptySwitchTable)->Unit(benchmark::kMicrosecond);

void BM_ClearSwitchTable(benchmark::State& state) {
  zav::LinkTable t = fullKeySwitchTable();
  for (auto _ : state) {
    zav::ClearLinkMatrix3(1023, 63, t, 8);
    // Keeps the table writes from being discarded.
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ClearSwitchTable)->Unit(benchmark::kMicrosecond);

}  // namespace
