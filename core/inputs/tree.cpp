/*
 * Parses and builds the "a<n>b<m>c<k>" tree keys and turns the combination records into the tree's
 * node list. It also maps device types and layout codes to icons, names and visible positions, and
 * writes the place texts of combinations into the actuator table. Searches treat the records up to
 * the first empty key as the used range, while BuildCombinationTree scans every record and filters
 * by its own rules. Keys are read back through TreeKeyNumbersOf, so every lookup compares plain
 * decimal numbers rather than the stored text.
 */
#include "inputs/tree.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <tuple>

#include "model/conversions.h"
#include "model/model.h"
#include "platform/encoding.h"

namespace zav {

namespace {

// Finds the first letter in either case, so in "A1B2C3" the 'b' sits at index 2.
std::size_t findLetter(std::string_view key, char lower) {
  for (std::size_t i = 0; i < key.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(key[i])) == lower) return i;
  }
  return std::string_view::npos;
}

// A part that is missing, not a whole number or outside ±1000000 becomes 0, which the level and
// search code read as absent.
int partNumber(const std::string& part) {
  const auto v = ParseWholeNumber(part, -1000000, 1000000);
  return v ? static_cast<int>(*v) : 0;
}

// A number part as the tree compares it: its plain decimal form, 0 when it is not one.
int canonicalNumber(const std::string& part) {
  const int n = partNumber(part);
  // The string comparison rejects forms such as "07" or "+7", whose value parses but whose text
  // differs from std::to_string.
  return (n > 0 && std::to_string(n) == part) ? n : 0;
}

}  // namespace

std::string TreeKeyAreaPart(std::string_view key) {
  const auto p = findLetter(key, 'b');
  if (p == std::string_view::npos || p < 1) return {};
  // The first character is skipped without being checked: "a12b3c4" gives "12", and so does
  // "x12b3c4".
  return std::string(key.substr(1, p - 1));
}

std::string TreeKeyRoomPart(std::string_view key) {
  const auto pb = findLetter(key, 'b');
  const auto pc = findLetter(key, 'c');
  // The room part needs a 'c' after the 'b': "a1b2c3" gives "2", while "a1c3b2" gives an empty
  // part.
  if (pb == std::string_view::npos || pc == std::string_view::npos || pc <= pb) return {};
  return std::string(key.substr(pb + 1, pc - pb - 1));
}

std::string TreeKeyCombinationPart(std::string_view key) {
  const auto pc = findLetter(key, 'c');
  if (pc == std::string_view::npos) return {};
  return std::string(key.substr(pc + 1));
}

TreeKeyNumbers TreeKeyNumbersOf(std::string_view key) {
  return {partNumber(TreeKeyAreaPart(key)), partNumber(TreeKeyRoomPart(key)),
          partNumber(TreeKeyCombinationPart(key))};
}

std::string MakeTreeKey(int area, int room, int combination) {
  return "a" + std::to_string(area) + "b" + std::to_string(room) + "c" + std::to_string(combination);
}

std::string OffsetTreeKey(std::string_view key, int dArea, int dRoom, int dCombination) {
  const auto n = TreeKeyNumbersOf(key);
  return MakeTreeKey(n.area + dArea, n.room + dRoom, n.combination + dCombination);
}

std::string ReplaceTreeKeyParts(std::string_view key, int& area, int& room, int& combination) {
  const auto n = TreeKeyNumbersOf(key);
  // A zero argument is filled from the key and written back: area=0, room=5, combination=0 on
  // "a2b3c4" returns "a2b5c4" and leaves area 2, combination 4.
  if (area == 0) area = n.area;
  if (room == 0) room = n.room;
  if (combination == 0) combination = n.combination;
  return MakeTreeKey(area, room, combination);
}

TreeLevel TreeKeyLevel(std::string_view key) {
  const auto n = TreeKeyNumbersOf(key);
  if (n.area != 0 && n.room != 0 && n.combination != 0) return TreeLevel::Combination;
  if (n.area != 0 && n.room != 0) return TreeLevel::Room;
  // Reached only with room 0, so "a3b0c0" is an Area. "a3b0c5" and any key with area 0 fall
  // through to None.
  if (n.area != 0 && n.combination == 0) return TreeLevel::Area;
  return TreeLevel::None;
}

std::string TreeTagLevelWord(std::string_view tag) {
  const auto p = tag.find("::");
  return p == std::string_view::npos ? std::string() : std::string(tag.substr(p + 2));
}

TreeLevel TreeLevelFromWord(std::string_view word) {
  if (word == "Bereich") return TreeLevel::Area;
  if (word == "Raum") return TreeLevel::Room;
  if (word == "Kombination") return TreeLevel::Combination;
  return TreeLevel::None;
}

int UsedCombinationCount(const Model& m) {
  for (int i = 0; i < kCombinations; ++i) {
    // Stops at the first gap, so records after an empty key are never searched, even when they
    // hold keys.
    if (m.inputs.combinationTreeKey[i].empty()) return i;
  }
  return kCombinations;
}

int NextFreeCombination(const Model& m) {
  for (int i = 0; i < kCombinations; ++i) {
    // Uses the combinationUsed flag, not the key, so its answer can differ from
    // UsedCombinationCount.
    if (m.inputs.combinationUsed[i] == 0) return i;
  }
  return kCombinations;
}

int FindCombinationByTreeKey(const Model& m, std::string_view key) {
  const int n = UsedCombinationCount(m);
  for (int i = 0; i < n; ++i) {
    if (m.inputs.combinationTreeKey[i] == key) return i;
  }
  return -1;
}

int FindFirstCombinationInRoom(const Model& m, std::string_view roomKey) {
  const int n = UsedCombinationCount(m);
  for (int i = 0; i < n; ++i) {
    const auto k = TreeKeyNumbersOf(m.inputs.combinationTreeKey[i]);
    // Compares the key's parsed numbers, not its text, so a key "A1B2C3" matches the room key
    // "a1b2". The room key must be lower case and plain decimal to match anything.
    if ("a" + std::to_string(k.area) + "b" + std::to_string(k.room) == roomKey) return i;
  }
  return -1;
}

int FindFirstCombinationInArea(const Model& m, std::string_view areaKey) {
  const int n = UsedCombinationCount(m);
  for (int i = 0; i < n; ++i) {
    const auto k = TreeKeyNumbersOf(m.inputs.combinationTreeKey[i]);
    if ("a" + std::to_string(k.area) == areaKey) return i;
  }
  return -1;
}

std::vector<TreeNode> BuildCombinationTree(const Model& m) {
  const auto& in = m.inputs;
  struct Entry {
    int a, r, c, i;
  };
  std::vector<Entry> entries;
  for (int i = 0; i < kCombinations; ++i) {
    if (in.combinationArea[i].empty() || in.combinationTreeKey[i].empty()) continue;
    const std::string& key = in.combinationTreeKey[i];
    const int a = canonicalNumber(TreeKeyAreaPart(key));
    const int r = canonicalNumber(TreeKeyRoomPart(key));
    const int c = canonicalNumber(TreeKeyCombinationPart(key));
    // Keys such as "a1b0c0", "a01b2c3" or ones missing a letter are dropped here.
    if (a == 0 || r == 0 || c == 0) continue;
    entries.push_back({a, r, c, i});
  }
  // Sorting is stable, so records with the same numbers keep their index order and each gets its
  // own combination node.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& x, const Entry& y) {
    return std::tie(x.a, x.r, x.c) < std::tie(y.a, y.r, y.c);
  });
  // The texts of an area and a room come from the lowest record that carries its number.
  std::map<int, int> areaRecord;
  std::map<std::pair<int, int>, int> roomRecord;
  for (const auto& e : entries) {
    auto [ai, newA] = areaRecord.emplace(e.a, e.i);
    // The minimum is needed because the entries are sorted by key numbers, not by record index.
    if (!newA) ai->second = std::min(ai->second, e.i);
    auto [ri, newR] = roomRecord.emplace(std::make_pair(e.a, e.r), e.i);
    if (!newR) ri->second = std::min(ri->second, e.i);
  }
  std::vector<TreeNode> nodes;
  // A lastA of 0 can never equal an area, because every entry's numbers are positive, so the first
  // entry always opens an area node.
  int areaNode = -1, roomNode = -1, lastA = 0, lastR = 0;
  for (const auto& e : entries) {
    if (e.a != lastA) {
      TreeNode n;
      n.key = "a" + std::to_string(e.a) + "b0c0";
      n.text = in.combinationArea[areaRecord[e.a]];
      n.tag = "1::Bereich";
      n.icon = "hausbereich";
      n.level = TreeLevel::Area;
      nodes.push_back(n);
      areaNode = static_cast<int>(nodes.size()) - 1;
      lastA = e.a;
      // Resetting lastR makes the first room of each area open a node even when its number equals
      // the previous area's last room.
      lastR = 0;
    }
    if (e.r != lastR) {
      TreeNode n;
      n.key = "a" + std::to_string(e.a) + "b" + std::to_string(e.r) + "c0";
      // Records a1b1c1, a1b2c1 and a2b1c1 yield a1b0c0, a1b1c0, a1b1c1, a1b2c0, a1b2c1, a2b0c0,
      // a2b1c0, a2b1c1, each child after its parent.
      n.text = in.combinationRoom[roomRecord[{e.a, e.r}]];
      n.tag = "1::Raum";
      n.icon = "hausraum";
      n.level = TreeLevel::Room;
      n.parent = areaNode;
      nodes.push_back(n);
      roomNode = static_cast<int>(nodes.size()) - 1;
      lastR = e.r;
    }
    TreeNode n;
    // The node keeps the stored key text, so its letter case is as the record holds it.
    n.key = in.combinationTreeKey[e.i];
    n.text = in.combinationName[e.i];
    n.tag = std::to_string(e.i) + "::Kombination";
    // The icon uses the device type of the combination's first slot, at index e.i ×
    // kSlotsPerCombination.
    n.icon = DeviceIconKey(in.slotDeviceType[static_cast<std::size_t>(e.i) * kSlotsPerCombination]);
    n.level = TreeLevel::Combination;
    n.parent = roomNode;
    n.combination = e.i;
    nodes.push_back(n);
  }
  return nodes;
}

std::string DeviceIconKey(std::int16_t t) {
  switch (t) {
    case 39: return "thermopot";
    case 40: return "thermodisp";
    case 41: case 45: return "bewegungsmelder";
    case 42: return "sonnerie";
    case 43: return "blind";
    case 68: case 69: return "04qk";
    case 73: return "universal4";
    case 74: return "universal8";
    case 65: case 66: case 67: case 70: case 71: return "irsender";
    case 72: case 76: case 77: case 94: return "inmodul";
    case 75: return "wetter";
    case 79: return "touchpanel";
    case 78: return "tpalt";
    case 80: return "leer";
    case 93: return "kamera";
    case 87: return "airsender";
    case 88: return "airfk";
    case 89: return "airbm1";
    case 103: return "airbm2";
    case 104: case 105: return "airms";
    case 118: return "airbm3";
    default: break;
  }
  // The explicit cases run first, so 87 to 89 keep their own icons even though they lie between
  // the two button ranges.
  if ((t >= 81 && t <= 86) || (t >= 98 && t <= 102)) return "airtaster";
  // Types 106 to 113 map to "cam0" to "cam7", for example 108 to "cam2"; any type not listed gets
  // "taste".
  if (t >= 106 && t <= 113) return "cam" + std::to_string(t - 106);
  return "taste";
}

namespace {

struct LayoutShape {
  const char* name;  // UTF-8
  int rows, columns;
};

// Each entry gives the rows and columns of the 4-column position grid that a layout code uses,
// indexed by code 0..16.
constexpr std::array<LayoutShape, kLayoutCodes> kLayouts = {{
    {"Grösse 1", 1, 1},
    {"Grösse 1-1 senkrecht", 2, 1},
    {"Grösse 3 senkrecht", 3, 1},
    {"Grösse 4 senkrecht", 4, 1},
    {"Grösse 2-2 quadratisch", 2, 2},
    {"Grösse 3-2 senkrecht", 3, 2},
    {"Grösse 4-2 senkrecht", 4, 2},
    {"Grösse 3-3 quadratisch", 3, 3},
    {"Grösse 4-3 senkrecht", 4, 3},
    {"Grösse 1-2 waagrecht", 1, 2},
    {"Grösse 1-3 waagrecht", 1, 3},
    {"Grösse 1-4 waagrecht", 1, 4},
    {"Grösse 2-3 waagrecht", 2, 3},
    {"Grösse 2-4 waagrecht", 2, 4},
    {"Grösse 3-4 waagrecht", 3, 4},
    {"Grösse 4-4 quadratisch (nicht Standard!)", 4, 4},
    {"Fernbedienungen, Wettersensor, KELVARO In usw.", 1, 1},
}};

}  // namespace

std::string LayoutName(int code) {
  if (code < 0 || code >= kLayoutCodes) return {};
  return ansi(kLayouts[static_cast<std::size_t>(code)].name);
}

bool LayoutShowsPosition(int code, int position) {
  if (code < 0 || code >= kLayoutCodes || position < 0 || position >= kSlotsPerCombination) return false;
  const auto& l = kLayouts[static_cast<std::size_t>(code)];
  // A position is a row-major index into 4 columns. Under code 5 (3 rows, 2 columns), position 9
  // is row 2, column 1 and is shown, while position 6 is column 2 and is not.
  return position / 4 < l.rows && position % 4 < l.columns;
}

bool LayoutOffersPosition(int code, int position) {
  // Codes 15 and 16 accept every position in range, although code 16 shows only position 0.
  if (code == 15 || code == kDiverseLayout) return position >= 0 && position < kSlotsPerCombination;
  return LayoutShowsPosition(code, position);
}

std::string CombinationPlaceText(const Model& m, int c) {
  if (c < 0 || c >= kCombinations) return {};
  const auto& in = m.inputs;
  return in.combinationArea[c] + " // " + in.combinationRoom[c] + " // " + in.combinationName[c];
}

void SetActuatorLocationTexts(Model& m, int c) {
  if (c < 0 || c >= kCombinations || m.inputs.combinationTreeKey[c].empty()) return;
  for (int p = 0; p < kSlotsPerCombination; ++p) {
    const int s = c * kSlotsPerCombination + p;
    // Only slots of button generation 3 carry an actuator address here.
    if (m.inputs.slotButtonGeneration[s] != 3) continue;
    const auto a = ParseWholeNumber(m.inputs.slotAddress[s], 0, kInputAddresses - 1);
    if (!a) continue;
    // When two combinations point at the same address, the one written last wins, which in
    // SetAllActuatorLocationTexts is the higher record.
    m.actuators.dezActuatorSite[static_cast<std::size_t>(*a)] = CombinationPlaceText(m, c);
  }
}

void SetAllActuatorLocationTexts(Model& m) {
  const int n = UsedCombinationCount(m);
  for (int c = 0; c < n; ++c) SetActuatorLocationTexts(m, c);
}

std::string CombinationInfoText(const Model& m, int c, int nextFree, int currentSlotIndex, int mouseX, int mouseY) {
  const auto& in = m.inputs;
  // The clamp guards only the lookups; the first line still prints c as passed, so c = -1 prints
  // "-1" followed by record 0's texts.
  const int cc = std::clamp(c, 0, kCombinations - 1);
  const int slot = std::clamp(currentSlotIndex, 0, kSlots - 1);
  std::string t;
  t += "Aktuelle Kombination:      " + std::to_string(c) + "\r\n";
  t += in.combinationTreeKey[cc] + " --> " + in.combinationArea[cc] + "//" + in.combinationRoom[cc] + "//" +
       in.combinationName[cc] + "\r\n";
  t += "\r\n";
  t += ansi("Nächste freie Kombination: ") + std::to_string(nextFree) + "\r\n";
  t += "\r\n";
  t += "Apparatenummer:            " + std::to_string(in.slotDeviceType[slot]) + "\r\n";
  t += "X-Koordinate:              x=" + std::to_string(mouseX) + "\r\n";
  t += "Y-Koordinate:              y=" + std::to_string(mouseY) + "\r\n";
  return t;
}

std::vector<std::pair<std::string, int>> ButtonGenerationEntries(const Model& m, int count) {
  // Any count outside 1..3, including 0 or a negative value, lists all four entries.
  const int n = (count >= 1 && count <= 3) ? count : 4;
  std::vector<std::pair<std::string, int>> out;
  for (int k = 0; k < n; ++k) {
    const std::string& e = m.inputs.buttonGenerationList[static_cast<std::size_t>(k)];
    // The first two characters (the code digits) are dropped; an entry of two characters or fewer
    // gives an empty name, and the pair's number is the list index.
    out.emplace_back(e.size() > 2 ? e.substr(2) : std::string(), k);
  }
  return out;
}

}  // namespace zav
