#pragma once
// The life cycle of the TCP layer that the master link uses: set up once when the program starts, released
// once when it really ends. A result of 0 or more is success, a negative one a failure.
#include <cstdint>

namespace zav {

// The master link fills these in when its client needs a set-up; until then they succeed at once.
std::int32_t InitTcpLayer();
std::int32_t ReleaseTcpLayer();

}  // namespace zav
