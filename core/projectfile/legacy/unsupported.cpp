/*
 * Shows that a file kind cannot be opened yet, then leaves the project untitled as ".zavnet" with
 * version text "11.104"; always returns false.
 */
#include "projectfile/legacy/unsupported.h"

#include "model/model.h"
#include "platform/encoding.h"
#include "platform/services.h"

namespace zav {

bool RefuseUnsupportedFile(Model& m, Services& s, std::string_view kind) {
  s.ui.beep();
  s.ui.message(ansi("Öffnen nicht möglich: ") + std::string(kind) + ansi(" werden noch nicht unterstützt."),
               MsgButtons::Ok, MsgIcon::Information, "Information");
  m.project.path = "Namenlos";
  m.project.extension = ".zavnet";
  m.project.fileVersionText = "11.104";
  return false;
}

}  // namespace zav
