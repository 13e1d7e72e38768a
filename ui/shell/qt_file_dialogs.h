#pragma once
#include <QStringList>

#include "shell/file_commands.h"

namespace zav::ui {

// The file dialogs of the file window on Qt's own QFileDialog (German, alike on every platform). The open dialog
// carries the box "Schreibgeschützt öffnen"; the save dialog asks before overwriting and refuses read-only
// files. A dialog whose start folder does not exist here starts in the user's home folder.
class QtFileDialogs : public FileDialogs {
 public:
  std::optional<std::string> saveAs(const std::string& initialDir, const std::string& filter,
                                    const std::string& proposedName) override;
  OpenChoice open(const std::string& initialDir, const std::string& filter) override;
};

// "caption|pattern|caption|pattern" as Qt's name filters.
QStringList qtNameFilters(const std::string& filter);

}  // namespace zav::ui
