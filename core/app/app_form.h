#pragma once
// The descriptor window "KELVARO App": its texts, the two descriptor builders from the click to the file,
// and the upload of the web-app descriptor to the master.
#include <cstdint>
#include <string>
#include <string_view>

#include "master/master_link.h"
#include "platform/guid.h"
#include "platform/text_buffer.h"

namespace zav {

struct Model;
struct Services;
class FileDialogs;

// The window as the builders and the upload drive it. Texts are model texts (Windows-1252).
class AppFormView {
 public:
  virtual ~AppFormView() = default;
  // The title box.
  virtual std::string title() const = 0;
  // "XML-Datei zur Kontrolle abspeichern".
  virtual bool saveControlCopy() const = 0;
  // The trace box.
  virtual std::string trace() const = 0;
  virtual void setTrace(std::string_view text) = 0;
  // Adds a text at the end of the trace box.
  virtual void appendTrace(std::string_view text) = 0;
  virtual void traceToEnd() = 0;
  // The window grows to show the trace box (height 10500).
  virtual void showTrace() = 0;
  // The upload button and the target line.
  virtual void setUploadVisible(bool on) = 0;
  // The connection line beside the upload button.
  virtual void showConnectionLine(std::string_view text) = 0;
  virtual void hideConnectionLine() = 0;
};

struct AppFormEnv {
  Model& m;
  Services& s;
  FileDialogs& dialogs;
  GuidSource& guids;
  TextBuffer& descriptorXmlText;    // DescriptorXmlText
  std::string& descriptorFilePath;  // DescriptorFilePath
  std::string standardDir;          // start folder of the save dialogs
  std::string fixedWebAppPath;      // where the web-app descriptor goes without the control copy
  AppFormView& view;
};

enum class DescriptorBuildOutcome {
  NoTitle,    // the title box was empty: nothing built
  Cancelled,  // built, the save dialog was cancelled: no file, the file window closed
  Written,    // built and handed to the file writer
};

// "Web-App erstellen".
DescriptorBuildOutcome BuildWebAppCommand(AppFormEnv& env);
// "App für iOS erstellen".
DescriptorBuildOutcome BuildAppCommand(AppFormEnv& env);

// The multipart body of the upload of a descriptor text: the file part "descriptors" named after the last
// component of the descriptor path with ".XML", then the submit part.
std::string WebAppUploadBody(std::string_view descriptorFilePath, std::string_view descriptorText);

// The path of the upload.
inline constexpr std::string_view kWebAppUploadPath = "/maintenance/setup/descriptors/webapp.html";

enum class UploadOutcome { Declined, WrongLogin, Failed, Sent };

// "Web-App zum Master hochladen": sends DescriptorXmlText and reports the reply in the trace.
UploadOutcome UploadWebAppCommand(AppFormEnv& env, MasterSession& session);

// The texts of the window.
std::string AppPropertiesNote();                       // the note box
std::string AppFormHelpText(int index);                // 0 iOS app, 1 web app
std::string AppFormTargetLine(const MasterLink& link);  // "Ziel: host:port"

}  // namespace zav
