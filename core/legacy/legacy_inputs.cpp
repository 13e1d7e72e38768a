/*
 * Works on the input and action tables of the model for the legacy input mask. It recomputes the
 * linked flags of a group's key events, wipes one input's texts and links, and finds or dissolves
 * the six-address multi-sender. Each address has four consecutive key events.
 */
#include "legacy/legacy_inputs.h"

#include "model/model.h"

namespace zav {

LinkedMarks MarkLinkedInputs(Model &m, int group, int currentRow) {
  LinkedMarks marks;
  if (group < 0 || group >= kLegacyGroups)
    return marks;
  const ActionTableSet &keys = m.actions.keys;
  for (int r = 0; r < kLegacyRows; ++r) {
    for (int k = 0; k < kLegacyKeys; ++k) {
      // Group 2, row 3, key 1 is event (2 * 16 + 3) * 4 + 1 = 141.
      const int e = LegacyEvent(group, r, k);
      bool linked = false;
      // The !linked tests in the loop conditions stop the scan at the first non-zero cell.
      for (int out = 0; out < ActionTableSet::kSwitchOutputs && !linked; ++out)
        linked = keys.regSwitch.get(e, out, 0) != 0;
      for (int p = 0; p < ActionTableSet::kDimmerPlanes && !linked; ++p)
        for (int ch = 0; ch < ActionTableSet::kDimmerChannels && !linked; ++ch)
          linked = keys.dimmer.get(e, ch, p) != 0;
      for (int t = 0; t < ActionTableSet::kTimers && !linked; ++t)
        linked = keys.timer.get(e, t, 0) != 0;
      // Written for every event, so a flag set earlier is cleared once its links are gone.
      m.inputs.keyEventLinkedFlag[static_cast<std::size_t>(e)] = linked ? 1 : 0;
      if (!linked)
        continue;
      marks.rows[static_cast<std::size_t>(r)] = true;
      marks.group = true;
      // A currentRow outside 0..15 marks no keys but still marks the rows and the group.
      if (r == currentRow)
        marks.currentKeys[static_cast<std::size_t>(k)] = true;
    }
  }
  return marks;
}

void DeleteKeyFunctions(Model &m, int address) {
  if (address < 0 || address >= kInputAddresses)
    return;
  m.inputs.legacyInputText[static_cast<std::size_t>(address)].clear();
  ActionTableSet &keys = m.actions.keys;
  for (int k = 0; k < kLegacyKeys; ++k) {
    // Address 5 owns the events 20..23.
    const int e = address * kLegacyKeys + k;
    m.inputs.legacyKeyText[static_cast<std::size_t>(e)].clear();
    for (int out = 0; out < ActionTableSet::kSwitchOutputs; ++out)
      keys.regSwitch.set(e, out, 0, 0);
    for (int p = 0; p < ActionTableSet::kDimmerPlanes; ++p)
      for (int ch = 0; ch < ActionTableSet::kDimmerChannels; ++ch)
        keys.dimmer.set(e, ch, p, 0);
    for (int t = 0; t < ActionTableSet::kTimers; ++t)
      keys.timer.set(e, t, 0, 0);
    m.inputs.eventLedSource[static_cast<std::size_t>(e)] = kLedAlwaysOff;
  }
}

std::optional<int> FindMultiSender(const Model &m) {
  std::optional<int> base;
  // There is no early exit, so a later match replaces an earlier one and the highest address is
  // kept.
  for (int a = 0; a < kInputAddresses; ++a)
    if (m.inputs.inputButtonType[static_cast<std::size_t>(a)] ==
        kMultiSenderFirstType)
      base = a;
  return base;
}

void DeleteMultiSender(Model &m, int base) {
  for (int a = base; a < base + 6; ++a)
    if (a >= 0 && a < kInputAddresses)
      m.inputs.inputButtonType[static_cast<std::size_t>(a)] = 2;
}

} // namespace zav
