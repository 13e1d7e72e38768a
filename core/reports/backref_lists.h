#pragma once
// The event search window's lists: the kinds of target (coarse list) and the targets of one kind (fine
// list), and the report of a chosen target.
#include <string>
#include <vector>

namespace zav {

struct Model;

// The categories in the order of the coarse list: its entry text and its category number.
struct BackrefCategoryEntry {
  const char* text;  // UTF-8
  int category;
};
const std::vector<BackrefCategoryEntry>& BackrefCategories();

// One entry of the fine list: its text (Windows-1252) and its number (for the temperature sensors the
// thermostat, for the decentral outputs the output number, else the entry's position).
struct BackrefFineEntry {
  std::string text;
  int data;
};

// The fine list of a category (1..8); empty for any other number.
std::vector<BackrefFineEntry> BackrefFineList(const Model& m, int category);

// The report of the target `data` of a category; empty for a category outside 1..8. Only "Show" is asked of
// the decentral outputs: the model stays as it is.
std::string BackrefReport(Model& m, int category, int data);

}  // namespace zav
