#pragma once
// Refusal of a file kind this program cannot open yet: a message, and the project stays a new, untitled one.
#include <string_view>

namespace zav {

struct Model;
struct Services;

bool RefuseUnsupportedFile(Model& m, Services& s, std::string_view kind);

}  // namespace zav
