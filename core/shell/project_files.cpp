#include "model/model.h"
#include "platform/services.h"
#include "shell/file_attributes.h"
#include "shell/file_commands.h"

namespace zav {

namespace {

// Until the model frame's saving and opening are wired in, the shell's file routines refuse politely.
class FrameProjectFiles : public ProjectFiles {
 public:
  bool save(Model& m, Services& s) override {
    m.project.saveFailed = m.project.path == "Namenlos" ? 1 : 0;
    s.ui.beep();
    return false;
  }
  bool load(Model& m, Services& s) override {
    s.ui.beep();
    m.project.path = m.project.previousPath.empty() ? "Namenlos" : m.project.previousPath;
    return false;
  }
  std::string checkFileNameChars(std::string_view path, UiServices&) override { return path.empty() ? "" : "ok"; }
  std::uint32_t fileAttributes(const std::string& path) override { return QueryFileAttributes(path); }
};

}  // namespace

ProjectFiles& DefaultProjectFiles() {
  static FrameProjectFiles files;
  return files;
}

}  // namespace zav
