#pragma once
// The project copies the master keeps from every transfer: the list, the browser link, the download with its
// length check and the saving as "<name>_RESTORED"; and the export of the configuration document. Both save
// through WriteExportFile.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "master/master_link.h"
#include "master/transfer.h"

namespace zav {

struct Model;
class FileDialogs;

// The first copy a list reply names: the text after "setuprestore\" (any letter case) up to the CR LF that
// ends it; nothing when the reply names none or the name does not end there.
std::optional<std::string> FindStoredCopyName(std::string_view listReply);

// The request path of a copy: the name percent-encoded between "/maintenance/setuprestore/" and
// "?action=download".
std::string StoredCopyPath(std::string_view name);

// The link for a browser: "http://", the master as typed, ":", the port, the path with the name unencoded.
std::string StoredCopyLink(const MasterLink& link, std::string_view name);

// A download reply cut into its head (the header lines and the CR that begins the first empty line), the length
// its CONTENT-LENGTH header announces and the content after the empty line, at most that long. A length is
// announced only by exactly one such header holding a whole number: with none, or with repeated ones (equal or
// not), there is none. announcedText is what the length box names: the announced length, or what repeated
// headers said ("3, 40").
struct DownloadReply {
  std::string head;
  std::optional<std::size_t> announced;
  std::string announcedText;
  std::string content;
};
DownloadReply SplitDownloadReply(std::string_view reply);

// The name the save dialog proposes for a copy: the name without its last 7 characters and "_RESTORED"
// (nothing for a shorter name). Path separators and ".." never pass into it.
std::string RestoredFileName(std::string_view name);

// The box text when a download does not have the announced length.
std::string LengthMismatchText(std::string_view announced, std::size_t actual);

// Writes the text and one CR LF more to `path` (a model text), replacing the file; on a failure the
// standard error box, the old file unchanged and false.
bool WriteExportFile(const std::string& path, std::string_view text, UiServices& ui);

// What the two buttons of the project copies and the export need.
struct CopiesEnv {
  Model& m;
  MasterSession& session;
  TransferWindow& window;
  FileDialogs& dialogs;
  std::string standardDir;
  std::string& exportFilePath;  // ExportFilePath: the file chosen last
};

// "Setup-Datei im Master auflisten": the name of the first copy, its link in the trace and on the
// clipboard; nothing when the master named none or the request failed.
std::optional<std::string> ListStoredCopies(CopiesEnv& env);

// "Setup-Datei vom Master holen": lists, downloads the first copy and saves it under a chosen name; true when
// the copy was saved. Without a list entry nothing is downloaded; only a 2xx reply of the announced length
// is saved.
bool FetchStoredCopy(CopiesEnv& env);

// "XML-Datei speichern unter ...": DescriptorXmlText, the configuration document (or the list built last), to a
// chosen file, proposed as MASTER-XML; a document given back after its transfer is built again for it. True
// when written.
bool ExportDocument(CopiesEnv& env, const DescriptorBuffers& buffers);

}  // namespace zav
