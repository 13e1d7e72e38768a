#pragma once
// The check of a logic module whose result acts on an output that is also one of its own inputs.
#include <optional>
#include <string>

namespace zav {

struct Model;
class UiServices;

// The message text of the first circular reference of logic module `module`, or nothing. Modules with a
// wait time on either result are not examined; inputs 2 and 3 count only as far as the input count says.
std::optional<std::string> FindCircularReference(const Model& m, int module);

// Shows the finding of FindCircularReference in a box titled "FEHLER ZIRKELBEZUG"; true when it showed one.
bool CheckCircularReference(const Model& m, int module, UiServices& ui);

}  // namespace zav
