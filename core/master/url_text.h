#pragma once
#include <string>
#include <string_view>

namespace zav {

// A name made fit for a request path: the reserved characters blank ! # $ % & ' ( ) + , ; = @ [ ] { } become
// percent codes, control characters and every byte from 128 on become ".", everything else stays.
std::string EncodeUrlText(std::string_view text);

}  // namespace zav
