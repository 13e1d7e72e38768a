/*
 * Builds the caption of one receiver and runs the receiver window, where OpenRadioReceiverSetup
 * copies receivers 0..7 out of the model, the window edits that copy and sets `changed`, and
 * either StoreRadioReceiverSetup or CancelRadioReceiverSetup ends it.
 */
#include "inputs/radio/radio_receivers.h"

#include "model/conversions.h"
#include "model/model.h"
#include "platform/ui_services.h"

namespace zav {

std::string RadioReceiverCaption(const Model& m, int receiver) {
  const InputsData& in = m.inputs;
  const bool known = receiver >= 0 && receiver < kRadioReceivers;
  // An unknown receiver reads slot 0 only to keep the index in range; its location is then blanked
  // and its flag ignored, while the caption still shows the number that was passed.
  const auto r = static_cast<std::size_t>(known ? receiver : 0);
  const std::string location = known ? in.radioReceiverLocation[r] : std::string();
  // Only a flag of exactly 1 counts as active; any other value reads as not active.
  const bool active = known && in.radioReceiverActive[r] == 1;
  return "Air " + Dec(receiver) + ": " + location + (active ? " - AKTIVIERT" : " - NICHT AKTIVIERT");
}

RadioReceiverSetup OpenRadioReceiverSetup(const Model& m) {
  RadioReceiverSetup st;
  for (std::size_t n = 0; n < kShownRadioReceivers; ++n) {
    st.active[n] = m.inputs.radioReceiverActive[n];
    st.location[n] = m.inputs.radioReceiverLocation[n];
  }
  return st;
}

bool StoreRadioReceiverSetup(Model& m, const RadioReceiverSetup& st) {
  if (!st.changed) return false;
  m.project.modified = 1;
  m.inputs.radioHintHidden = 0;
  // Only the first kShownRadioReceivers entries are written, so the receivers the model keeps
  // beyond them stay as they were.
  for (std::size_t n = 0; n < kShownRadioReceivers; ++n) {
    m.inputs.radioReceiverLocation[n] = st.location[n];
    m.inputs.radioReceiverActive[n] = st.active[n];
  }
  return true;
}

bool CancelRadioReceiverSetup(UiServices& ui, const RadioReceiverSetup& st) {
  return !st.changed || AskReallyCancel(ui, 1);
}

}  // namespace zav
