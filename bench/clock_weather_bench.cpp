/*
 * Benchmarks two descriptor list generators on a new project whose clock or weather action tables
 * are filled to their limit. The model is filled once, outside the timed loop. Each iteration then
 * runs only the generator, into one reused DescriptorBuffers with a NullDescriptorTrace. The size
 * of the list left in the buffers is reported as a counter.
 */
#include <benchmark/benchmark.h>

#include "descriptor/clock_weather_lists.h"
#include "descriptor/document.h"
#include "model/model.h"
#include "model/new_project.h"

namespace {

// Every action cell of a set holds an action: the longest assignment lists an event can have.
void FillEveryCell(zav::ActionTableSet& set) {
  for (int e = 0; e < set.events; ++e) {
    // Values cycle with the target index and never reach 0 in the switch, timer, function-module,
    // audio or clock tables. For example, target 20 gets 1 + 20 % 18 = 3.
    for (int n = 0; n < set.regSwitch.targets(); ++n) set.regSwitch.set(e, n, 0, static_cast<std::int16_t>(1 + n % 18));
    for (int n = 0; n < set.dezSwitch.targets(); ++n) set.dezSwitch.set(e, n, 0, static_cast<std::int16_t>(1 + n % 18));
    // Only dimmer plane 2 is written, with 0..100, so target 0 and every 101st target hold 0.
    for (int n = 0; n < set.dimmer.targets(); ++n) set.dimmer.set(e, n, 2, static_cast<std::int16_t>(n % 101));
    for (int n = 0; n < set.timer.targets(); ++n) set.timer.set(e, n, 0, static_cast<std::int16_t>(1 + n % 6));
    for (int n = 0; n < set.functionModule.targets(); ++n) set.functionModule.set(e, n, 0, static_cast<std::int16_t>(1 + n % 2));
    for (int n = 0; n < set.audio.targets(); ++n) set.audio.set(e, n, 0, static_cast<std::int16_t>(1 + n % 23));
    for (int n = 0; n < set.clockSelection.targets(); ++n) set.clockSelection.set(e, n, 0, static_cast<std::int16_t>(1 + n % 3));
  }
}

}  // namespace

// All 256 clock entries written, every cell of their action tables set.
static void BM_TimeSwitchListFull(benchmark::State& state) {
  auto m = zav::makeModel();
  zav::NewProject(*m);
  auto& f = m->functions;
  for (std::size_t i = 0; i < zav::kClockEntries; ++i) {
    // The entries are written after NewProject, so its defaults cannot replace them.
    f.clockEntryText[i] = "Eintrag";
    f.clockEntryTimeText[i] = "06.30.00";
    f.clockEntryActive[i] = "1";
    // Astro modes cycle through 0..5; entry 13 gets 13 % 6 = 1.
    f.clockAstroMode[i] = static_cast<std::int16_t>(i % 6);
  }
  FillEveryCell(m->actions.clocks);
  zav::DescriptorBuffers b;
  zav::NullDescriptorTrace trace;
  for (auto _ : state) zav::GenerateTimeSwitchModuleList(*m, b, trace);
  // The counter reads the TimeSwitch list left by the last iteration.
  state.counters["bytes"] = static_cast<double>(b.list(zav::DescriptorList::TimeSwitch).size());
}
BENCHMARK(BM_TimeSwitchListFull)->Unit(benchmark::kMillisecond);

// All 32 weather functions active and testing every condition, every cell of both outcomes set.
static void BM_WeatherListFull(benchmark::State& state) {
  auto m = zav::makeModel();
  zav::NewProject(*m);
  auto& f = m->functions;
  f.weatherStationType = 0;
  for (std::size_t n = 0; n < zav::kWeatherFunctions; ++n) {
    f.weatherEnabledText[n] = "1";
    // Sets all eight condition modes of function n to 1, through pointers to the per-function
    // arrays.
    for (auto* mode : {&f.weatherSunEastMode, &f.weatherSunSouthMode, &f.weatherSunWestMode, &f.weatherTwilightMode,
                       &f.weatherOutsideTempMode, &f.weatherInsideTempMode, &f.weatherWindMode, &f.weatherRainMode})
      (*mode)[n] = 1;
  }
  FillEveryCell(m->actions.weather);
  zav::DescriptorBuffers b;
  zav::NullDescriptorTrace trace;
  for (auto _ : state) zav::GenerateWeatherModuleList(*m, b, trace);
  state.counters["bytes"] = static_cast<double>(b.list(zav::DescriptorList::Weather).size());
}
BENCHMARK(BM_WeatherListFull)->Unit(benchmark::kMillisecond);
