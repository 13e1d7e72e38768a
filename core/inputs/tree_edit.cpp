/*
 * Keeps an area, room and combination tree as flat combination records, each holding a tree key
 * built from area, room and combination numbers plus its own copies of the area and room texts.
 * Insert, delete, rename and move operations work by rewriting these keys through
 * TreeKeyNumbersOf, MakeTreeKey and OffsetTreeKey; shifts that raise numbers start at the highest
 * number so that two groups never share one. New records are taken only at the end of the used
 * block, and a deletion moves the last used record into the freed index, so used records stay
 * packed at the front where recordsOf and RenameTreeNode scan them. Slot and key records belong to
 * a combination by index, as the blocks starting at r*kSlotsPerCombination and
 * r*kKeysPerCombination.
 */
#include "inputs/tree_edit.h"

#include <algorithm>
#include <vector>

#include "model/model.h"
#include "platform/encoding.h"
#include "platform/ui_services.h"

namespace zav {

namespace {

// Default labels for the records made by the insert functions and CreateFirstCombination;
// RenameTreeNode and the dialog replace them.
constexpr const char* kNewArea = "Neuer Bereich";
constexpr const char* kNewRoom = "Neuer Raum";
constexpr const char* kNewCombination = "Neue Kombination";

// The valid record range is 0 to kCombinations-1; each function that takes a record number from a
// caller checks it with this.
bool inCombination(int c) { return c >= 0 && c < kCombinations; }

// The used records whose key carries these numbers (0 = any), in index order.
std::vector<int> recordsOf(const Model& m, int area, int room) {
  std::vector<int> out;
  // Only indices below the used count are scanned, which relies on used records being packed at
  // the front. Example: area 2, room 0 collects every record of area 2 whatever its room, and 0, 0
  // collects all used records.
  const int n = UsedCombinationCount(m);
  for (int i = 0; i < n; ++i) {
    const auto k = TreeKeyNumbersOf(m.inputs.combinationTreeKey[i]);
    if ((area == 0 || k.area == area) && (room == 0 || k.room == room)) out.push_back(i);
  }
  return out;
}

// An area or room counts as present only while at least one record carries its number; one without
// records is absent.
bool areaExists(const Model& m, int area) { return FindFirstCombinationInArea(m, "a" + std::to_string(area)) >= 0; }
bool roomExists(const Model& m, int area, int room) {
  return FindFirstCombinationInRoom(m, "a" + std::to_string(area) + "b" + std::to_string(room)) >= 0;
}

// The record that a new area, room or combination takes; -1 when the table is full.
int takeNewRecord(const Model& m) {
  const int r = NextFreeCombination(m);
  // Refuses when the table is full and also when the first free index differs from the used count,
  // that is when a gap lies inside the used block, so a new record can only extend the packed
  // block.
  return (r < kCombinations && r == UsedCombinationCount(m)) ? r : -1;
}

// Writes every text and the key of record r, then clears its slots and keys, since a freed index
// can still hold old slot values; ClearCombinationSlots also marks the project modified.
void fillNewRecord(Model& m, int r, const std::string& key, const std::string& area, const std::string& room) {
  auto& in = m.inputs;
  in.combinationTreeKey[r] = key;
  in.combinationUsed[r] = 1;
  in.combinationArea[r] = area;
  in.combinationRoom[r] = room;
  in.combinationName[r] = kNewCombination;
  ClearCombinationSlots(m, r);
}

void setKey(Model& m, int i, std::string key) { m.inputs.combinationTreeKey[i] = std::move(key); }

}  // namespace

std::string EditorText(std::string_view typed) {
  std::string t(typed);
  for (char& ch : t) {
    // Bytes below 32 and DEL become blanks; the unsigned cast leaves bytes 128 and up untouched,
    // so accented letters survive. The length never changes: "a\tb" becomes "a b".
    if (static_cast<unsigned char>(ch) < 32 || ch == '\x7f') ch = ' ';
  }
  return t;
}

void ClearSlotRecord(Model& m, int s) {
  if (s < 0 || s >= kSlots) return;
  auto& in = m.inputs;
  in.slotDeviceType[s] = kEmptySlotDeviceType;
  in.slotAddress[s].clear();
  in.slotAddressCount[s].clear();
  in.slotRadioId[s].clear();
  in.slotRadioKey[s].clear();
  in.slotRadioReserveText[s].clear();
  in.slotRadioReceiver[s] = kNoRadioReceiver;
  in.slotRadioLayout[s] = 0;
  in.slotLuxThreshold[s] = 0;
  in.slotRadioReserve1[s] = 0;
  in.slotRadioReserve2[s] = 0;
  in.slotBlinkOnTime[s] = 250;
  in.slotBlinkOffTime[s] = 250;
  in.slotButtonGeneration[s] = 0;
}

void ClearKeyRecord(Model& m, int k) {
  if (k < 0 || k >= kKeys) return;
  auto& in = m.inputs;
  in.keyText[k].clear();
  in.keyLedSource[k] = kLedAlwaysOff;
  in.keyLedInverse[k] = 0;
  in.keyLedBrightnessOn[k] = 15;
  in.keyLedBrightnessOff[k] = 0;
  in.keyLedBlinkOn[k] = 0;
  in.keyLedBlinkOff[k] = 0;
  // Both colour values come from preset 2 of the project's LED colours, matching the colour
  // numbers 2 set below, so the current preset decides the default colour.
  in.keyColourValueOn[k] = in.ledPresetColour[2];
  in.keyColourValueOff[k] = in.ledPresetColour[2];
  in.keyRgbTextOn[k] = "0&0&0&";
  in.keyRgbTextOff[k] = "0&0&0&";
  in.keyColourNumberOn[k] = 2;
  in.keyColourNumberOff[k] = 2;
}

void ClearCombinationSlots(Model& m, int r) {
  // The flag is set before the range check, so even an out-of-range r marks the project modified.
  m.project.modified = 1;
  if (!inCombination(r)) return;
  m.inputs.combinationLayout[r] = 0;
  // Record r owns a contiguous block of slots and of keys; with 16 slots per record, record 3 owns
  // slots 48 to 63.
  for (int p = 0; p < kSlotsPerCombination; ++p) ClearSlotRecord(m, r * kSlotsPerCombination + p);
  for (int k = 0; k < kKeysPerCombination; ++k) ClearKeyRecord(m, r * kKeysPerCombination + k);
}

void CopyCombination(Model& m, int target, int source) {
  // As in ClearCombinationSlots, the project is marked modified before the range checks.
  m.project.modified = 1;
  if (!inCombination(target) || !inCombination(source)) return;
  auto& in = m.inputs;
  // With target == source nothing is copied and the steps below only free the record;
  // DeleteCombination relies on this when the deleted record is itself the last one in use.
  if (target != source) {
    in.combinationUsed[target] = in.combinationUsed[source];
    in.combinationTreeKey[target] = in.combinationTreeKey[source];
    in.combinationArea[target] = in.combinationArea[source];
    in.combinationRoom[target] = in.combinationRoom[source];
    in.combinationName[target] = in.combinationName[source];
    in.combinationLayout[target] = in.combinationLayout[source];
    for (int p = 0; p < kSlotsPerCombination; ++p) {
      // Slot indices follow the same block rule as ClearCombinationSlots; a per-slot field left
      // out of this list would not reach the target and would be lost when the source is cleared.
      const int t = target * kSlotsPerCombination + p, s = source * kSlotsPerCombination + p;
      in.slotDeviceType[t] = in.slotDeviceType[s];
      in.slotAddress[t] = in.slotAddress[s];
      in.slotAddressCount[t] = in.slotAddressCount[s];
      in.slotRadioId[t] = in.slotRadioId[s];
      in.slotRadioKey[t] = in.slotRadioKey[s];
      in.slotRadioReserveText[t] = in.slotRadioReserveText[s];
      in.slotRadioReceiver[t] = in.slotRadioReceiver[s];
      in.slotRadioLayout[t] = in.slotRadioLayout[s];
      in.slotLuxThreshold[t] = in.slotLuxThreshold[s];
      in.slotRadioReserve1[t] = in.slotRadioReserve1[s];
      in.slotRadioReserve2[t] = in.slotRadioReserve2[s];
      in.slotBlinkOnTime[t] = in.slotBlinkOnTime[s];
      in.slotBlinkOffTime[t] = in.slotBlinkOffTime[s];
      in.slotButtonGeneration[t] = in.slotButtonGeneration[s];
    }
    for (int k = 0; k < kKeysPerCombination; ++k) {
      const int t = target * kKeysPerCombination + k, s = source * kKeysPerCombination + k;
      in.keyText[t] = in.keyText[s];
      in.keyLedSource[t] = in.keyLedSource[s];
      in.keyLedInverse[t] = in.keyLedInverse[s];
      in.keyLedBrightnessOn[t] = in.keyLedBrightnessOn[s];
      in.keyLedBrightnessOff[t] = in.keyLedBrightnessOff[s];
      in.keyLedBlinkOn[t] = in.keyLedBlinkOn[s];
      in.keyLedBlinkOff[t] = in.keyLedBlinkOff[s];
      in.keyColourValueOn[t] = in.keyColourValueOn[s];
      in.keyColourValueOff[t] = in.keyColourValueOff[s];
      in.keyRgbTextOn[t] = in.keyRgbTextOn[s];
      in.keyRgbTextOff[t] = in.keyRgbTextOff[s];
      in.keyColourNumberOn[t] = in.keyColourNumberOn[s];
      in.keyColourNumberOff[t] = in.keyColourNumberOff[s];
    }
  }
  // The source is freed.
  in.combinationUsed[source] = 0;
  in.combinationTreeKey[source].clear();
  in.combinationArea[source].clear();
  in.combinationRoom[source].clear();
  in.combinationName[source].clear();
  // Copying comes first and clearing second, so the source's slots and keys are emptied only after
  // the target holds them.
  ClearCombinationSlots(m, source);
}

std::optional<std::string> InsertArea(Model& m, std::string_view areaKey) {
  // n is the key's area number; a key without a usable area gives n <= 0 and nothing changes. The
  // record is checked before any renumbering, so a full table leaves every key as it was.
  const int n = TreeKeyNumbersOf(areaKey).area;
  const int r = takeNewRecord(m);
  if (n <= 0 || r < 0) return std::nullopt;
  int last = n - 1;
  // last ends at the top of the unbroken run of areas from n upward and stays n-1 when area n is
  // absent, so nothing shifts. Example: areas 1 to 3 exist, insert at 2: last = 3.
  for (int k = n; k < n + kCombinations && areaExists(m, k); ++k) last = k;
  // Top-down order keeps groups apart: area 3 becomes 4 before area 2 becomes 3, so the two never
  // share a number.
  for (int k = last; k >= n; --k) {
    // Each pass moves one record out of area k, so the search finds the next until none is left;
    // guard caps the passes at the table size.
    for (int guard = 0; guard < kCombinations; ++guard) {
      const int i = FindFirstCombinationInArea(m, "a" + std::to_string(k));
      if (i < 0) break;
      setKey(m, i, OffsetTreeKey(m.inputs.combinationTreeKey[i], 1, 0, 0));
    }
  }
  // The new record becomes room 1, combination 1 of area n, and the key returned is the area node
  // itself.
  fillNewRecord(m, r, MakeTreeKey(n, 1, 1), kNewArea, kNewRoom);
  return "a" + std::to_string(n) + "b0c0";
}

std::optional<std::string> InsertRoom(Model& m, std::string_view nodeKey) {
  const auto key = TreeKeyNumbersOf(nodeKey);
  const int n = key.area;
  // A room number of 0 means the node is the area, so the new room goes first as room 1.
  const int room = key.room == 0 ? 1 : key.room;
  const int r = takeNewRecord(m);
  if (n <= 0 || r < 0) return std::nullopt;
  const int areaRecord = FindFirstCombinationInArea(m, "a" + std::to_string(n));
  // The area text is copied from any record of the area so the new room shows under the same area
  // name; the default is used for an empty area.
  const std::string areaText = areaRecord >= 0 ? m.inputs.combinationArea[areaRecord] : std::string(kNewArea);
  int last = room - 1;
  // The same top-down shift as in InsertArea, applied to the room numbers inside area n.
  for (int k = room; k < room + kCombinations && roomExists(m, n, k); ++k) last = k;
  for (int k = last; k >= room; --k) {
    for (int guard = 0; guard < kCombinations; ++guard) {
      const int i = FindFirstCombinationInRoom(m, "a" + std::to_string(n) + "b" + std::to_string(k));
      if (i < 0) break;
      setKey(m, i, OffsetTreeKey(m.inputs.combinationTreeKey[i], 0, 1, 0));
    }
  }
  fillNewRecord(m, r, MakeTreeKey(n, room, 1), areaText, kNewRoom);
  return "a" + std::to_string(n) + "b" + std::to_string(room) + "c0";
}

std::optional<std::string> InsertCombination(Model& m, std::string_view nodeKey) {
  const auto key = TreeKeyNumbersOf(nodeKey);
  const int n = key.area, room = key.room;
  const int r = takeNewRecord(m);
  // A combination needs both an area and a room; an area node gives room 0 and is refused.
  if (n <= 0 || room <= 0 || r < 0) return std::nullopt;
  int count = 0;
  while (count < kCombinations && FindCombinationByTreeKey(m, MakeTreeKey(n, room, count + 1)) >= 0) ++count;
  // Taken before the shift: the record index stays while its key becomes c2, so the room texts can
  // still be read from it afterwards.
  const int firstOld = FindCombinationByTreeKey(m, MakeTreeKey(n, room, 1));
  for (int k = count; k >= 1; --k) {
    const int i = FindCombinationByTreeKey(m, MakeTreeKey(n, room, k));
    if (i >= 0) setKey(m, i, MakeTreeKey(n, room, k + 1));
  }
  // A room is known by its combinations; the texts come from the one that was its first.
  int textRecord = firstOld;
  // Without a combination 1, any record left in the room supplies the texts; an empty room gets
  // the defaults.
  if (textRecord < 0) textRecord = FindFirstCombinationInRoom(m, "a" + std::to_string(n) + "b" + std::to_string(room));
  const std::string area = textRecord >= 0 ? m.inputs.combinationArea[textRecord] : std::string(kNewArea);
  const std::string roomText = textRecord >= 0 ? m.inputs.combinationRoom[textRecord] : std::string(kNewRoom);
  fillNewRecord(m, r, MakeTreeKey(n, room, 1), area, roomText);
  // The new combination takes place 1 in the room, and its own key is returned for selection.
  return MakeTreeKey(n, room, 1);
}

bool RoomForNewCombination(const Model& m, UiServices& ui) {
  // Uses the same test as the insert functions; the box is shown only when it fails.
  if (takeNewRecord(m) >= 0) return true;
  ui.message(ansi("Es können keine weiteren Kombinationen angelegt werden, alle 256 sind belegt."), MsgButtons::Ok,
             MsgIcon::Information, "Information");
  return false;
}

void CreateFirstCombination(Model& m) {
  auto& in = m.inputs;
  // Record 0 is overwritten without checking whether it is free; ClearCombinationSlots then marks
  // the project modified.
  in.combinationTreeKey[0] = "a1b1c1";
  in.combinationUsed[0] = 1;
  in.combinationArea[0] = kNewArea;
  in.combinationRoom[0] = kNewRoom;
  in.combinationName[0] = kNewCombination;
  ClearCombinationSlots(m, 0);
}

bool DeleteCombination(Model& m, UiServices& ui, std::string_view key) {
  // The first free index is treated as the number of used records: 0 leaves nothing to delete, and
  // 1 means only one remains, which is kept.
  const int nextFree = NextFreeCombination(m);
  if (nextFree == 0) return false;
  if (nextFree == 1) {
    ui.message(ansi("Die letzte kann nicht gelöscht werden"),
               MsgButtons::Ok, MsgIcon::Information, ansi("Löschen"));
    return false;
  }
  // Example: five records in use, delete record 2: after renumbering, record 4 is copied into
  // index 2 and index 4 is freed, so indices 0 to 3 stay packed.
  const int record = FindCombinationByTreeKey(m, key);
  if (record < 0) return false;
  // The deletion is refused while any slot of the record still holds a device type.
  for (int p = 0; p < kSlotsPerCombination; ++p) {
    if (m.inputs.slotDeviceType[record * kSlotsPerCombination + p] != kEmptySlotDeviceType) {
      ui.message(ansi("Bitte löschen Sie vorher alle Apparate"), MsgButtons::Ok, MsgIcon::Information, "Information");
      return false;
    }
  }
  // Only Yes goes on; No and Cancel both leave the model unchanged.
  if (ui.message(ansi("Die Kombination wird endgültig gelöscht. Wollen Sie das?"), MsgButtons::YesNoCancel,
                 MsgIcon::Question, ansi("Löschen"), 1) != MsgResult::Yes) {
    return false;
  }
  const auto k = TreeKeyNumbersOf(key);
  // Closes the numbering gap upwards: c+1 becomes c, then c+2 becomes c+1, so each search still
  // finds its old key. For a moment the deleted record and its successor share a key; the copy
  // below then overwrites the deleted record.
  for (int c = k.combination + 1; c < k.combination + kCombinations; ++c) {
    const int i = FindCombinationByTreeKey(m, MakeTreeKey(k.area, k.room, c));
    if (i < 0) break;
    setKey(m, i, MakeTreeKey(k.area, k.room, c - 1));
  }
  // The last record in use takes the freed index and keeps its key.
  CopyCombination(m, record, std::min(nextFree, kCombinations) - 1);
  return true;
}

bool RenameTreeNode(Model& m, UiServices& ui, std::string_view nodeKey, TreeLevel level, const std::string& typed) {
  // The test runs on the raw text, so a text made only of control characters passes and is stored
  // as blanks.
  if (typed.empty()) {
    ui.message("Das Feld darf nicht leer sein", MsgButtons::Ok, MsgIcon::Information, "Information");
    return false;
  }
  const std::string text = EditorText(typed);
  const auto k = TreeKeyNumbersOf(nodeKey);
  auto& in = m.inputs;
  const int n = UsedCombinationCount(m);
  for (int i = 0; i < n; ++i) {
    const auto ki = TreeKeyNumbersOf(in.combinationTreeKey[i]);
    bool changed = false;
    // Area and room texts live in each record, so a rename writes every record of that area or
    // room; a combination rename matches the whole key.
    if (level == TreeLevel::Area && ki.area == k.area) {
      in.combinationArea[i] = text;
      changed = true;
    } else if (level == TreeLevel::Room && ki.area == k.area && ki.room == k.room) {
      in.combinationRoom[i] = text;
      changed = true;
    } else if (level == TreeLevel::Combination && in.combinationTreeKey[i] == nodeKey) {
      in.combinationName[i] = text;
      changed = true;
    }
    // Each changed record's actuator location texts are refreshed from its new labels.
    if (changed) SetActuatorLocationTexts(m, i);
  }
  // Marked modified even when no record matched the key.
  m.project.modified = 1;
  return true;
}

bool IsTreeDropAllowed(std::string_view source, std::string_view target) {
  if (source.empty() || target.empty()) return false;
  const TreeLevel s = TreeKeyLevel(source), t = TreeKeyLevel(target);
  // Only nodes of the same level may be dropped on each other; None covers keys that TreeKeyLevel
  // cannot place.
  return s != TreeLevel::None && s == t;
}

std::optional<std::string> MoveCombinationWithinRoom(Model& m, std::string_view s, std::string_view t) {
  const auto ks = TreeKeyNumbersOf(s), kt = TreeKeyNumbersOf(t);
  const int c = ks.combination, d = kt.combination;
  // A drop on the same number, or into another room, changes nothing here.
  if (c == d || ks.area != kt.area || ks.room != kt.room) return std::nullopt;
  // Every number between the two must be there; a broken numbering is left alone.
  std::vector<int> records;
  // All records of the range are collected before any key changes, so a hole anywhere returns with
  // the model untouched.
  for (int x = std::min(c, d); x <= std::max(c, d); ++x) {
    const int i = FindCombinationByTreeKey(m, MakeTreeKey(ks.area, ks.room, x));
    if (i < 0) return std::nullopt;
    records.push_back(i);
  }
  // The dragged record is first in the run when moving towards higher numbers and last otherwise.
  // Example: c = 2, d = 4: c3 and c4 become c2 and c3, then the dragged record takes c4.
  const int dragged = records[static_cast<std::size_t>(c < d ? 0 : records.size() - 1)];
  for (int i : records) {
    if (i == dragged) continue;
    // Records are held by index, so keys that coincide for a moment during this loop do no harm.
    setKey(m, i, OffsetTreeKey(m.inputs.combinationTreeKey[i], 0, 0, c < d ? -1 : 1));
  }
  setKey(m, dragged, MakeTreeKey(ks.area, ks.room, d));
  return MakeTreeKey(ks.area, ks.room, d);
}

std::optional<std::string> MoveCombinationToRoom(Model& m, std::string_view s, std::string_view t) {
  const auto ks = TreeKeyNumbersOf(s), kt = TreeKeyNumbersOf(t);
  if (ks.area == kt.area && ks.room == kt.room) return MoveCombinationWithinRoom(m, s, t);
  // Both records are found before any renumbering; their indices stay valid while their keys
  // change.
  const int dragged = FindCombinationByTreeKey(m, s);
  const int target = FindCombinationByTreeKey(m, MakeTreeKey(kt.area, kt.room, kt.combination));
  if (dragged < 0 || target < 0) return std::nullopt;
  // last ends at the top of the unbroken run from the target number; the loop is bounded by the
  // table size.
  int last = kt.combination;
  while (last + 1 < kt.combination + kCombinations &&
         FindCombinationByTreeKey(m, MakeTreeKey(kt.area, kt.room, last + 1)) >= 0) {
    ++last;
  }
  // The top-down shift frees place kt.combination in the target room.
  for (int x = last; x >= kt.combination; --x) {
    const int i = FindCombinationByTreeKey(m, MakeTreeKey(kt.area, kt.room, x));
    if (i >= 0) setKey(m, i, MakeTreeKey(kt.area, kt.room, x + 1));
  }
  auto& in = m.inputs;
  setKey(m, dragged, MakeTreeKey(kt.area, kt.room, kt.combination));
  // target now carries kt.combination+1 but still holds the room's texts, which the dragged record
  // copies so it shows under the new area and room names.
  in.combinationArea[dragged] = in.combinationArea[target];
  in.combinationRoom[dragged] = in.combinationRoom[target];
  // Closes the gap in the source room: each later combination moves down by one, stopping at the
  // first missing number.
  for (int x = ks.combination + 1; x < kCombinations; ++x) {
    const int i = FindCombinationByTreeKey(m, MakeTreeKey(ks.area, ks.room, x));
    if (i < 0) break;
    setKey(m, i, MakeTreeKey(ks.area, ks.room, x - 1));
  }
  return MakeTreeKey(kt.area, kt.room, kt.combination);
}

namespace {

// Renumbers one level: the dragged number takes `to`, the numbers between move one step towards `from`.
int shifted(int value, int from, int to) {
  // Example from 2 to 5: 2 becomes 5 and 3, 4, 5 become 2, 3, 4; from 5 to 2: 5 becomes 2 and 2,
  // 3, 4 become 3, 4, 5. Other values keep their number.
  if (value == from) return to;
  if (from < to && value > from && value <= to) return value - 1;
  if (to < from && value >= to && value < from) return value + 1;
  return value;
}

}  // namespace

std::optional<std::string> MoveRoomWithinArea(Model& m, std::string_view s, std::string_view t) {
  const auto ks = TreeKeyNumbersOf(s), kt = TreeKeyNumbersOf(t);
  if (ks.room == kt.room || ks.area != kt.area) return std::nullopt;
  // Every record of the area is renumbered through shifted, and OffsetTreeKey gets the difference.
  // Example: room 1 dropped on 3: room 1 becomes 3, 2 becomes 1, 3 becomes 2.
  for (int i : recordsOf(m, ks.area, 0)) {
    const int r = TreeKeyNumbersOf(m.inputs.combinationTreeKey[i]).room;
    setKey(m, i, OffsetTreeKey(m.inputs.combinationTreeKey[i], 0, shifted(r, ks.room, kt.room) - r, 0));
  }
  // t is returned as is, because the dragged room now carries the target's number.
  return std::string(t);
}

std::optional<std::string> MoveArea(Model& m, std::string_view s, std::string_view t) {
  const auto ks = TreeKeyNumbersOf(s), kt = TreeKeyNumbersOf(t);
  if (ks.area == kt.area) return std::nullopt;
  // The same renumbering across all used records, applied to the area number.
  for (int i : recordsOf(m, 0, 0)) {
    const int a = TreeKeyNumbersOf(m.inputs.combinationTreeKey[i]).area;
    setKey(m, i, OffsetTreeKey(m.inputs.combinationTreeKey[i], shifted(a, ks.area, kt.area) - a, 0, 0));
  }
  return std::string(t);
}

std::optional<std::string> MoveRoomToArea(Model& m, std::string_view s, std::string_view t) {
  const auto ks = TreeKeyNumbersOf(s), kt = TreeKeyNumbersOf(t);
  if (ks.area == kt.area) return MoveRoomWithinArea(m, s, t);
  // Captured before any renumbering; since the areas differ, the shifts in the target area do not
  // touch these records.
  const std::vector<int> moving = recordsOf(m, ks.area, ks.room);
  // The target room is recognised by its combination 1; without it the numbering is broken.
  if (moving.empty() || FindCombinationByTreeKey(m, MakeTreeKey(kt.area, kt.room, 1)) < 0) return std::nullopt;
  int last = kt.room;
  // Counts rooms by their combination 1, as the target check does; the run ends at the first room
  // without it.
  while (last + 1 < kt.room + kCombinations && FindCombinationByTreeKey(m, MakeTreeKey(kt.area, last + 1, 1)) >= 0) {
    ++last;
  }
  int areaTextRecord = -1;
  // Shifts rooms last down to kt.room up by one, top-down. areaTextRecord ends as a record of the
  // target area and is not -1 here, because room kt.room has its combination 1.
  for (int r = last; r >= kt.room; --r) {
    for (int i : recordsOf(m, kt.area, r)) {
      setKey(m, i, OffsetTreeKey(m.inputs.combinationTreeKey[i], 0, 1, 0));
      areaTextRecord = i;
    }
  }
  auto& in = m.inputs;
  for (int i : moving) {
    // Each moving record keeps its combination number and room text, takes room kt.room and the
    // target area's text.
    setKey(m, i, MakeTreeKey(kt.area, kt.room, TreeKeyNumbersOf(in.combinationTreeKey[i]).combination));
    in.combinationArea[i] = in.combinationArea[areaTextRecord];
  }
  // Closes the gap in the source area: rooms above ks.room move down by one in rising order, each
  // into the number just vacated.
  for (int r = ks.room + 1; r < kCombinations; ++r) {
    for (int i : recordsOf(m, ks.area, r)) setKey(m, i, OffsetTreeKey(in.combinationTreeKey[i], 0, -1, 0));
  }
  return std::string(t);
}

TreeDropResult DropTreeNode(Model& m, std::string_view s, std::string_view t) {
  TreeDropResult result;
  if (!IsTreeDropAllowed(s, t)) return result;
  const auto ks = TreeKeyNumbersOf(s), kt = TreeKeyNumbersOf(t);
  // Relation 0 is the same node, 1 the same room, 2 the same area, 3 another area.
  int relation = 3;
  if (s == t) {
    relation = 0;
  } else if (ks.area == kt.area && ks.room == kt.room) {
    relation = 1;
  } else if (ks.area == kt.area) {
    relation = 2;
  }
  // Area node (room and combination 0): any drop on another area moves it.
  if (ks.room == 0 && ks.combination == 0) {
    if (relation != 0) result.selectKey = MoveArea(m, s, t);
  } else if (ks.combination == 0) {
    // Two room nodes in the same room are the same node, so relation 1 does not occur, and a room
    // dropped on itself changes nothing.
    if (relation == 2) result.selectKey = MoveRoomWithinArea(m, s, t);
    if (relation == 3) result.selectKey = MoveRoomToArea(m, s, t);
  } else if (relation == 0) {
    // A combination dropped on itself moves nothing and only reports its record.
    result.selectCombination = FindCombinationByTreeKey(m, s);
  } else if (relation == 1) {
    result.selectKey = MoveCombinationWithinRoom(m, s, t);
  } else {
    // Relations 2 and 3 both move the combination into the target's room.
    result.selectKey = MoveCombinationToRoom(m, s, t);
  }
  // Only a move that returned a key marks the project modified; refused moves leave the flag as it
  // was.
  if (result.selectKey) m.project.modified = 1;
  return result;
}

CombinationDialogResult StoreCombinationDialog(Model& m, UiServices& ui, int c, int layout, const std::string& name) {
  if (name.empty()) {
    ui.message("Eingabe erforderlich", MsgButtons::Ok, MsgIcon::Information, "Information");
    return CombinationDialogResult::NameMissing;
  }
  // An out-of-range record or layout gives TooSmall without a message.
  if (!inCombination(c) || layout < 0 || layout >= kLayoutCodes) return CombinationDialogResult::TooSmall;
  for (int p = 0; p < kSlotsPerCombination; ++p) {
    // A layout without a position whose slot still holds a device is refused, so no device is left
    // without a place.
    if (!LayoutOffersPosition(layout, p) &&
        m.inputs.slotDeviceType[c * kSlotsPerCombination + p] != kEmptySlotDeviceType) {
      ui.message(ansi("Bitte zuerst Apparate löschen. Die gewünschte Kombination ist kleiner als die bestehende."),
                 MsgButtons::Ok, MsgIcon::Information, "Information");
      return CombinationDialogResult::TooSmall;
    }
  }
  m.inputs.combinationLayout[c] = static_cast<std::int16_t>(layout);
  m.inputs.combinationName[c] = EditorText(name);
  SetActuatorLocationTexts(m, c);
  return CombinationDialogResult::Stored;
}

}  // namespace zav
