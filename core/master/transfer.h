#pragma once
// "Konfiguration zum Master senden": the checks, the probe that performs the login, the generation of the
// configuration document and the project text, the two multipart uploads and the restart countdown; the save
// buttons of the transfer window; the body of every upload to the master.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "descriptor/complete_generation.h"
#include "descriptor/document.h"
#include "master/master_link.h"

namespace zav {

struct Model;
class ProjectFiles;
class FileDialogs;

// The form-data boundary declared in the request header; the body's delimiter lines are "--" followed by it.
inline constexpr std::string_view kMultipartDelimiter = "----kelvarochunk";

// The body of one upload: a file part (field, file name, content type line, the content unchanged) and the
// submit part. The file name is stripped of double quotes, CR and LF. The body's own lines are built here;
// the content stays where it is kept and is sent from there (pieces()), so that a large document is not
// copied for its upload. The content must outlive the upload.
class MultipartUpload {
 public:
  MultipartUpload(std::string_view field, std::string_view fileName, std::string_view contentType,
                  std::string_view content);
  // The body as three pieces: the file part's header lines, the content, the lines after the content.
  std::array<std::string_view, 3> pieces() const { return {head_, content_, tail()}; }
  // The body as one text.
  std::string text() const;

 private:
  static std::string_view tail();
  std::string head_;
  std::string_view content_;
};

// The body of one upload as one text (MultipartUpload).
std::string BuildMultipartUpload(std::string_view field, std::string_view fileName, std::string_view contentType,
                                 std::string_view content);

// The name part of the project path (after the last "/" or "\") followed by `suffix`.
std::string UploadFileName(std::string_view projectPath, std::string_view suffix);

// The restart wait in seconds for a number of generated modules: modules / 10 + 3, at least 3.
std::int16_t RestartWaitSeconds(std::int16_t moduleCount);

// True when a switch output of a key, clock, timer, camera, logic or function-module event runs a blind
// command of code 14 or more (position, lamellas, both, up/stop, down/stop): the drives may first make a
// reference run.
bool ReferenceRunPossible(const Model& m);

// The transfer window as the transfer drives it. Its trace and progress bar are the generation's as well.
class TransferWindow : public DescriptorTrace, public GenerationProgress {
 public:
  // Replaces the whole trace text.
  virtual void setTrace(std::string_view text) = 0;
  void clearTrace() override { setTrace(""); }
  virtual void hideCalendar() = 0;
  // The wait notice "Bitte warten ..." and the connection label "Verbindet mit ..." near the send button.
  virtual void showWaitNotice(std::string_view connectionText) = 0;
  virtual void hideConnectionLabel() = 0;
  virtual void hideWaitNotice() = 0;
  // The button frame and the debug frame.
  virtual void setFramesEnabled(bool on) = 0;
  // "Antwort vom Master anzeigen".
  virtual bool showMasterReplies() const = 0;
  // Shows the restart countdown modally; it turns moduleCount into the wait.
  virtual void runRestartCountdown(std::int16_t& moduleCount) = 0;
  // Focus after the transfer ("Web-App-Daten zum Master senden").
  virtual void focusAfterTransfer() = 0;
};

struct TransferEnv {
  Model& m;
  MasterSession& session;
  DescriptorBuffers& buffers;
  std::string& requestBody;  // the window's request body, kept for the program run: the last one built as one
                             // text (the uploads send theirs in pieces and leave it alone)
  TransferWindow& window;
  bool& generateFocused;  // the focus flag of "XML komplett generieren", kept with the buffers
};

enum class TransferOutcome {
  Refused,  // a check refused the transfer; nothing was sent
  Ended,    // ended after the probe without a completed upload of both files
  Sent,     // both files uploaded, countdown shown
};

// "Konfiguration zum Master senden".
TransferOutcome SendConfiguration(TransferEnv& env);

// The judgement of a reply after a request of the transfer window, in the order "inkompatibel", a
// communication error, 401, a status other than 2xx. Reports what it finds (the 401 box; a non-2xx status as
// "Fehler: " and the status line in the trace and in a box) and returns true only for a 2xx reply.
bool JudgeUploadReply(MasterSession& s, TransferWindow& window);

// "Projekt speichern" of the transfer window: true when the project was written; only then is
// ProjectModified cleared.
bool TransferSaveProject(Model& m, Services& s, ProjectFiles& files);

}  // namespace zav
