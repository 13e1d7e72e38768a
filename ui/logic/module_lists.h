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
}

namespace zav::ui {

// One checkable row a module, "NN: description", ticked when its active flag is "1".
void FillModuleCheckList(QListWidget* list, std::span<const std::string> descriptions,
                         std::span<const std::string> active);

// Every input box gets the whole input list, with nothing chosen and nothing typed.
void FillInputCombos(std::span<QComboBox* const> combos, const std::vector<ListEntry>& inputs);

}  // namespace zav::ui
