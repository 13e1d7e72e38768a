/*
 * Binds the ProjectFiles interface to the project load and save functions and to the file-name and
 * attribute helpers, each method passing its arguments straight through.
 */
#include "model/model.h"
#include "platform/services.h"
#include "projectfile/load_project.h"
#include "projectfile/save_project.h"
#include "shell/file_attributes.h"
#include "shell/file_commands.h"

namespace zav {

namespace {

class FrameProjectFiles : public ProjectFiles {
 public:
  bool save(Model& m, Services& s) override { return SaveProject(m, s); }
  bool load(Model& m, Services& s) override { return LoadProject(m, s); }
  std::string checkFileNameChars(std::string_view path, UiServices& ui) override {
    return CheckFileNameChars(path, ui);
  }
  std::uint32_t fileAttributes(const std::string& path) override { return QueryFileAttributes(path); }
};

}  // namespace

ProjectFiles& DefaultProjectFiles() {
  // The function-local static gives one shared instance, built on the first call and kept until
  // program end; callers get a reference and never own it.
  static FrameProjectFiles files;
  return files;
}

}  // namespace zav
