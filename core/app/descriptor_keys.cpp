/*
 * Turns the input tree into the order and key lists both descriptor builders walk. ParseTreeKey
 * reads a combination's tree key into three numbers. CombinationTreeOrder collects the
 * combinations that have an area and a parsable key and sorts them by those numbers, sending
 * progress marks as it goes. CombinationKeys expands one combination into its slots' keys with
 * their event, module and channel indices, relying on PlacedSlotAddress for each slot's address
 * and address count.
 */
#include "app/descriptor_keys.h"

#include <algorithm>

namespace zav {

namespace {

// A plain decimal from 1 without leading zeros, as the tree key writes its numbers.
std::optional<int> treeNumber(std::string_view digits) {
  // Rejects empty text, more than five digits or a leading zero, so "0" and "007" fail; five
  // digits keep v below 100000, so the int cannot overflow before the range check.
  if (digits.empty() || digits.size() > 5 || digits[0] == '0') return std::nullopt;
  int v = 0;
  for (char ch : digits) {
    if (ch < '0' || ch > '9') return std::nullopt;
    v = v * 10 + (ch - '0');
  }
  // Values above 32767 fail, e.g. "40000", so every parsed number fits a signed 16-bit value.
  return v <= 32767 ? std::optional<int>(v) : std::nullopt;
}

}  // namespace

std::optional<TreePosition> ParseTreeKey(std::string_view key) {
  if (key.empty() || key[0] != 'a') return std::nullopt;
  // b and c are the first occurrences; a stray letter later on lands in a number part, which
  // treeNumber then rejects. Example "a2b10c3": b is 2, c is 5, giving area "2", room "10" and
  // combination "3".
  const std::size_t b = key.find('b');
  const std::size_t c = key.find('c');
  if (b == std::string_view::npos || c == std::string_view::npos || c < b) return std::nullopt;
  const auto area = treeNumber(key.substr(1, b - 1));
  const auto room = treeNumber(key.substr(b + 1, c - b - 1));
  const auto combination = treeNumber(key.substr(c + 1));
  // An empty part, as in "abc1", yields nothing because treeNumber rejects empty text.
  if (!area || !room || !combination) return std::nullopt;
  return TreePosition{*area, *room, *combination};
}

std::vector<int> CombinationTreeOrder(const Model& m, DescriptorProgress& progress) {
  const InputsData& in = m.inputs;
  struct Placed {
    TreePosition pos;
    int index;
  };
  std::vector<Placed> placed;
  int maxArea = 0;
  progress.append("Vorbereiten ");
  for (int k = 0; k < kCombinations; ++k) {
    const auto i = static_cast<std::size_t>(k);
    if (in.combinationArea[i].empty() || in.combinationTreeKey[i].empty()) continue;
    // The mark comes before parsing, so a combination with an unparsable key is still counted but
    // left out of the order.
    progress.mark();
    if (const auto pos = ParseTreeKey(in.combinationTreeKey[i])) {
      placed.push_back({*pos, k});
      maxArea = std::max(maxArea, pos->area);
    }
  }
  progress.append("\r\nReihenfolge ermitteln ");
  // One mark for each area number from 1 up to the largest parsed area, whether or not that area
  // occurs.
  for (int a = 1; a <= maxArea; ++a) progress.mark();
  // Placed was filled in ascending index, and the stable sort keeps that index order among equal
  // positions.
  std::stable_sort(placed.begin(), placed.end(), [](const Placed& x, const Placed& y) {
    if (x.pos.area != y.pos.area) return x.pos.area < y.pos.area;
    if (x.pos.room != y.pos.room) return x.pos.room < y.pos.room;
    return x.pos.combination < y.pos.combination;
  });
  std::vector<int> order;
  order.reserve(placed.size());
  for (const Placed& p : placed) order.push_back(p.index);
  return order;
}

std::vector<DescriptorKey> CombinationKeys(const Model& m, int c) {
  std::vector<DescriptorKey> keys;
  // An out-of-range combination gives an empty list.
  if (c < 0 || c >= kCombinations) return keys;
  for (int p = 0; p < kSlotsPerCombination; ++p) {
    const int slot = c * kSlotsPerCombination + p;
    const auto placed = PlacedSlotAddress(m, slot);
    if (!placed) continue;
    // Each address carries four keys, so an address count of 2 gives j from 0 to 7; keys without
    // text are skipped.
    for (int j = 0; j < placed->count * 4; ++j) {
      const int keyIndex = c * kKeysPerCombination + p * kKeysPerSlot + j;
      if (m.inputs.keyText[static_cast<std::size_t>(keyIndex)].empty()) continue;
      // Example address 5, j 6: event 26, module 6, channel 2.
      keys.push_back({slot, p, j, keyIndex, placed->address * 4 + j, placed->address + j / 4, j % 4});
    }
  }
  return keys;
}

}  // namespace zav
