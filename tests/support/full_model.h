#pragma once
// A model with every hardware table filled: every combination, slot and key, every switch, dimmer and
// decentral output named, every link table with cells of every code, thermostats, weather functions, logic
// and function modules that take outputs as inputs. Its texts hold the characters a document has to encode.
// Shared by the tests and the benchmarks of the configuration document.
#include <string>
#include <string_view>

namespace zav {
struct Model;
namespace test {
// The text of record `i` of a table of `what` ("Ausgang", "Raum" ...).
using RecordText = std::string (*)(std::string_view what, int i);
// Without `text`, every text holds characters a document has to encode.
void FillEveryHardwareTable(Model& m, RecordText text = nullptr);
}  // namespace test
}  // namespace zav
