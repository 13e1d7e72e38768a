#pragma once
// What the logic-module and function-module windows fill alike: the module list with its active ticks and
// the input boxes.
#include <span>
#include <string>
#include <vector>

#include "model/text_table.h"

class QComboBox;
class QListWidget;

namespace zav {
struct ListEntry;
class UiServices;
}

namespace zav::ui {

// One checkable row a module, "NN: description", ticked when its active flag is "1".
void FillModuleCheckList(QListWidget* list, const TextStore& descriptions, const TextStore& active);

// Every input box gets the whole input list, with nothing chosen and nothing typed; the box's own completion
// and matching of a typed text respect letter case.
void FillInputCombos(std::span<QComboBox* const> combos, const std::vector<ListEntry>& inputs);

// The check of a text typed into an input box, for `CheckWhenLeft`: the entry with exactly that text (letter
// case counts) becomes the chosen one (the box loses the yellow of a refusal); any other text leaves nothing
// chosen and stays in the box, selected for correction, the box turns yellow (`MarkRefused`), "Bitte Eingabe
// korrigieren." is shown and the focus stays in the box (false). With an empty list every text passes.
bool CheckTypedInput(QComboBox* box, const std::vector<ListEntry>& entries, UiServices& ui);

}  // namespace zav::ui
