#pragma once
// The legacy input mask without its widgets: 16 groups of 16 input addresses,
// the marking of inputs that have switch, dimmer or timer actions, the deletion
// of an input's texts and actions, and the infrared multi-sender (six
// consecutive addresses of the types 70..75).
#include <array>
#include <optional>

namespace zav {

struct Model;

inline constexpr int kLegacyGroups = 16;
inline constexpr int kLegacyRows = 16;
inline constexpr int kLegacyKeys = 4;
inline constexpr int kMultiSenderFirstType = 70;

// The input address of a row and the key event of one of its keys.
constexpr int LegacyAddress(int group, int row) {
  return group * kLegacyRows + row;
}
constexpr int LegacyEvent(int group, int row, int key) {
  return LegacyAddress(group, row) * kLegacyKeys + key;
}

// What the marking found in one group: the rows with a link, the keys of the
// current row with a link, and whether the group has any.
struct LinkedMarks {
  std::array<bool, kLegacyRows> rows{};
  std::array<bool, kLegacyKeys> currentKeys{};
  bool group = false;
};

// Recomputes KeyEventLinkedFlag for the 64 events of the group: an event is
// linked when plane 0 of its switch table, any plane of its dimmer table or its
// timer table holds a non-zero cell. The other tables of the key actions do not
// count.
LinkedMarks MarkLinkedInputs(Model &m, int group, int currentRow);

// Empties the description and the four key texts of the input, clears plane 0
// of its switch links, its dimmer and timer links and sets its four LED sources
// to "always off". Picture type, thermostat flag, the switch planes 1 and 2 and
// the other action tables stay.
void DeleteKeyFunctions(Model &m, int address);

// The first address of the multi-sender: the highest address of type 70, if
// any.
std::optional<int> FindMultiSender(const Model &m);

// Turns the six addresses of the multi-sender from `base` on into four-key
// push-buttons without LED (type 2); addresses beyond the last input are left
// alone. Texts and actions stay.
void DeleteMultiSender(Model &m, int base);

} // namespace zav
