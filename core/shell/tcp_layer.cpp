#include "shell/tcp_layer.h"

namespace zav {

// The socket client of the master link needs no process-wide set-up on this platform.
std::int32_t InitTcpLayer() { return 0; }
std::int32_t ReleaseTcpLayer() { return 0; }

}  // namespace zav
