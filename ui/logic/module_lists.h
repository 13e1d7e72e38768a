#pragma once
// What the logic-module and function-module windows fill alike: the module list with its active ticks and
// the input boxes.
#include <span>
#include <string>
#include <vector>

class QComboBox;
class QListWidget;

namespace zav {
struct ListEntry;
class UiServices;
}

namespace zav::ui {

// One checkable row a module, "NN: description", ticked when its active flag is "1".
void FillModuleCheckList(QListWidget* list, std::span<const std::string> descriptions,
                         std::span<const std::string> active);

// Every input box gets the whole input list, with nothing chosen and nothing typed; the box's own completion
// and matching of a typed text respect letter case.
void FillInputCombos(std::span<QComboBox* const> combos, const std::vector<ListEntry>& inputs);

// The check of a text typed into an input box as it loses the focus: the entry with exactly that text (letter
// case counts) becomes the chosen one and the box loses its yellow; any other text leaves nothing chosen,
// turns the box yellow, shows "Bitte Eingabe korrigieren." and keeps the focus in the box (false). A box
// nobody typed into, or one with an empty list, passes.
bool CheckTypedInput(QComboBox* box, const std::vector<ListEntry>& entries, UiServices& ui);

}  // namespace zav::ui
