#include "projectfile/legacy/previous_generation.h"

#include "platform/encoding.h"
#include "projectfile/legacy/unsupported.h"

namespace zav {

bool OpenPreviousGeneration(Model& m, Services& s, LineReader& /*lines*/) {
  return RefuseUnsupportedFile(m, s, ansi("Projektdateien der Dateiversionen 10000 bis 10532"));
}

}  // namespace zav
