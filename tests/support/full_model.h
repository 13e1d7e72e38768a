#pragma once
// A model with every hardware table filled: every combination, slot and key, every switch, dimmer and
// decentral output named, every link table with cells of every code, thermostats, weather functions, logic
// and function modules that take outputs as inputs. Its texts hold the characters a document has to encode.
// Shared by the tests and the benchmarks of the configuration document.
namespace zav {
struct Model;
namespace test {
void FillEveryHardwareTable(Model& m);
}  // namespace test
}  // namespace zav
