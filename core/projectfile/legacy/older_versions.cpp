#include "projectfile/legacy/older_versions.h"

#include "platform/encoding.h"
#include "projectfile/legacy/unsupported.h"

namespace zav {

namespace {
bool refuse(Model& m, Services& s) {
  return RefuseUnsupportedFile(m, s, ansi("Projektdateien älterer Programmversionen (5 bis 9.20)"));
}
}  // namespace

bool ImportSetup8to9File(Model& m, Services& s) { return refuse(m, s); }
bool ImportSetup7100File(Model& m, Services& s) { return refuse(m, s); }
bool ImportSetup7001File(Model& m, Services& s) { return refuse(m, s); }
bool ImportSetup6File(Model& m, Services& s) { return refuse(m, s); }
bool ImportSetup5File(Model& m, Services& s) { return refuse(m, s); }

}  // namespace zav
