/*
 * Talks to the master about the project copies it stores, and exports the configuration document.
 * listAndLink sends the list request, judges the reply with replyUsable, takes the first copy name
 * with FindStoredCopyName and puts its browser link in the trace and on the clipboard.
 * FetchStoredCopy then downloads that copy, splits the reply with SplitDownloadReply, refuses
 * content whose length differs from the announced one and saves it through a save dialog and
 * WriteExportFile; ExportDocument uses the same dialog and writer for the XML text. All requests
 * share the session's MasterLink, whose httpReply and communication fields each check reads after
 * MasterRequest.
 */
#include "master/project_copies.h"

#include <vector>

#include "descriptor/complete_generation.h"
#include "master/control_service.h"
#include "master/master_request.h"
#include "master/reply_parsers.h"
#include "master/url_text.h"
#include "model/conversions.h"
#include "model/model.h"
#include "platform/encoding.h"
#include "platform/services.h"
#include "platform/text_file.h"
#include "projectfile/file_support.h"
#include "shell/file_commands.h"

namespace zav {

namespace {

constexpr std::string_view kListPath = "/maintenance/setuprestore?action=list";
constexpr std::string_view kCopyFolder = "/maintenance/setuprestore/";
constexpr std::string_view kDownloadQuery = "?action=download";

std::string_view withoutBlanks(std::string_view t) {
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  return t;
}

// A chosen name without an extension gets the dialog's default extension.
std::string withDefaultExtension(std::string name, std::string_view extension) {
  const std::size_t sep = name.find_last_of("/\\");
  // The dot search starts after the last separator, so a dot in a folder name does not count:
  // "C:\a.b\copy" becomes "C:\a.b\copy.zavnet", while "copy.txt" stays as it is.
  const std::size_t dot = name.find('.', sep == std::string::npos ? 0 : sep + 1);
  if (dot == std::string::npos) name += extension;
  return name;
}

// The judgement of a reply of the project-copy requests: true when it may be read. A communication error
// and a status other than 2xx end in a trace line ("Fehler: " and the reason, followed by `lineEnd`).
bool replyUsable(CopiesEnv& env, std::string_view lineEnd) {
  MasterLink& link = env.session.link;
  UiServices& ui = env.session.services.ui;
  // A reply marked "inkompatibel" is refused first, with no trace line.
  if (link.httpReply == "inkompatibel") return false;
  // A communication error wins over any status the reply text may hold.
  if (link.commFailed != 0 || !link.commMessage.empty()) {
    env.window.append("Fehler: " + link.commMessage + std::string(lineEnd));
    return false;
  }
  if (GetHttpStatus(link.httpReply) == "401") {
    // This path shows a box instead of a trace line, so busy is cleared here.
    ui.setBusy(false);
    ui.message(WrongLoginText(), MsgButtons::Ok, MsgIcon::Information, "Information");
    return false;
  }
  if (!ReplyIsSuccess(link.httpReply)) {
    const std::string status = ReplyStatusLine(link.httpReply);
    // With no status line at all, the trace names the missing answer.
    env.window.append("Fehler: " + (status.empty() ? std::string("keine Antwort vom Master") : TextForMessage(status)) +
                      std::string(lineEnd));
    return false;
  }
  return true;
}

// The list request and its trace; the first copy's name, its link in the trace and on the clipboard.
std::optional<std::string> listAndLink(CopiesEnv& env, std::string_view lineEnd, std::string_view linkEnd) {
  MasterLink& link = env.session.link;
  env.session.services.ui.setBusy(true);
  // Each list request starts a new trace.
  env.window.setTrace("");
  MasterRequest(env.session, kListPath, "", "get", "");
  // On a false return busy stays on; the callers clear it.
  if (!replyUsable(env, lineEnd)) return std::nullopt;
  env.window.append("Daten gesendet, Antwort vom Master: \r\n" + link.httpReply + "\r\n");
  std::optional<std::string> name = FindStoredCopyName(link.httpReply);
  if (!name) return std::nullopt;
  // The link carries the name unencoded, unlike the request path StoredCopyPath builds.
  const std::string url = StoredCopyLink(link, *name);
  env.window.append(*name + ansi("\r\n\r\nLink für Download über Browser:\r\n") + url + std::string(linkEnd));
  env.session.services.clipboard.clear();
  env.session.services.clipboard.setText(url);
  return name;
}

}  // namespace

std::optional<std::string> FindStoredCopyName(std::string_view listReply) {
  // FindText ignores case and counts from 1, with 0 meaning not found.
  const std::size_t at = FindText(listReply, "setuprestore\\");
  if (at == 0) return std::nullopt;
  // at - 1 turns the 1-based match into a 0-based index, and 13 is the length of "setuprestore\":
  // in "x setuprestore\abc\r\n", at is 3 and from is 15, the index of 'a'.
  const std::size_t from = at - 1 + 13;
  const std::size_t end = listReply.find("\r\n", from);
  if (end == std::string_view::npos) return std::nullopt;
  return std::string(listReply.substr(from, end - from));
}

std::string StoredCopyPath(std::string_view name) {
  return std::string(kCopyFolder) + EncodeUrlText(name) + std::string(kDownloadQuery);
}

std::string StoredCopyLink(const MasterLink& link, std::string_view name) {
  return "http://" + link.hostName + ":" + Dec(link.port) + std::string(kCopyFolder) + std::string(name) +
         std::string(kDownloadQuery);
}

DownloadReply SplitDownloadReply(std::string_view reply) {
  DownloadReply r;
  const std::size_t blank = reply.find("\r\n\r\n");
  // The head keeps the last header's CR LF and the CR of the empty line; without an empty line the
  // whole reply is the head and the content stays empty.
  r.head = std::string(reply.substr(0, blank == std::string_view::npos ? blank : blank + 3));
  constexpr std::string_view kName = "CONTENT-LENGTH:";
  std::vector<std::string_view> values;
  for (std::size_t key = FindText(r.head, kName); key != 0; key = FindText(r.head, kName, key + 1)) {
    // key is 1-based, so head[key - 2] is the character before the match; it must be a line feed,
    // which keeps out a match at the very start and a name that ends another header.
    if (key == 1 || r.head[key - 2] != '\n') continue;  // a header of its own line only
    const std::size_t from = key - 1 + kName.size();
    const std::size_t end = r.head.find("\r\n", from);
    // The value keeps any blanks that follow the colon.
    values.push_back(std::string_view(r.head).substr(from, end == std::string::npos ? end : end - from));
  }
  // Only a single header gives a length; a value that is unreadable or negative leaves both
  // announced and announcedText empty, and so does a reply with no such header.
  if (values.size() == 1) {
    if (const auto n = ToInt32(values.front()); n && *n >= 0) {
      r.announced = static_cast<std::size_t>(*n);
      r.announcedText = Dec(*n);
    }
  } else {
    // Repeated lengths, equal or not, leave the length open: the reply is never cut to one of them.
    for (std::size_t i = 0; i < values.size(); ++i)
      r.announcedText += (i > 0 ? ", " : "") + TextForMessage(withoutBlanks(values[i]), 20);
  }
  if (blank != std::string_view::npos) {
    const std::string_view body = reply.substr(blank + 4);
    // The body is cut to the announced length but never padded: with "CONTENT-LENGTH: 5", an
    // 8-byte body gives 5 bytes and a 3-byte body stays 3 bytes, which FetchStoredCopy then
    // refuses.
    r.content = std::string(r.announced ? body.substr(0, *r.announced) : body);
  }
  return r;
}

std::string RestoredFileName(std::string_view name) {
  if (name.size() < 7) return {};
  // The last 7 characters are dropped, so "anlage.zavnet" proposes "anlage_RESTORED".
  std::string out = std::string(name.substr(0, name.size() - 7)) + "_RESTORED";
  for (char& c : out)
    if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 32) c = '_';
  // The search resumes at the replaced position, so a run of dots turns into underscores up to its
  // last dot: "a...b" becomes "a__.b".
  for (std::size_t at = out.find(".."); at != std::string::npos; at = out.find("..", at)) out[at] = '_';
  return out;
}

std::string LengthMismatchText(std::string_view announced, std::size_t actual) {
  return ansi("Die Länge der heruntergeladenen Daten stimmt nicht mit der erwarteten Länge überein. Die Daten "
              "sind ungültig!\r\n\r\nBitte überprüfen Sie die Netzwerkverbindung und versuchen Sie es noch "
              "einmal.\r\n\r\nSolllänge=") +
         std::string(announced) + ansi("\r\nIstlänge=") + Dec(static_cast<std::int64_t>(actual)) +
         ansi("\r\n\r\nALTERNATIVE: Die Zwischenablage enthält einen Link zur Setup-Datei im Master. Öffnen Sie "
              "einen Browser und fügen Sie den Link in die Befehlszeile ein. Sie können die Setup-Datei so "
              "ebenfalls herunterladen.\r\n");
}

bool WriteExportFile(const std::string& path, std::string_view text, UiServices& ui) {
  std::string fileText;
  fileText.reserve(text.size() + 2);
  // The text and its closing CR LF are written as one file text.
  fileText.append(text).append("\r\n");
  if (auto err = writeFileAtomic(SystemFileName(path), fileText)) {
    StandardErrorBox(ui, *err,
                     err->description + ansi(". Die Datei mit diesem Namen ist möglicherweise schreibgeschützt. "
                                             "Speichern Sie sie mit einem anderen Namen oder in einen anderen "
                                             "Ordner."));
    return false;
  }
  return true;
}

std::optional<std::string> ListStoredCopies(CopiesEnv& env) {
  std::optional<std::string> name = listAndLink(env, "\r\n", "\r\n");
  // Busy is cleared whether or not a name was found, covering every early return in listAndLink.
  env.session.services.ui.setBusy(false);
  return name;
}

bool FetchStoredCopy(CopiesEnv& env) {
  UiServices& ui = env.session.services.ui;
  MasterLink& link = env.session.link;
  // Each failing way out below clears busy and returns false.
  auto end = [&] {
    ui.setBusy(false);
    return false;
  };
  const std::optional<std::string> name = listAndLink(env, "\r\n\r\n", "\r\n\r\n\r\n");
  if (!name) {
    // The extra line appears only when the list reply was a usable 2xx reply naming no copy;
    // incompatibility, communication errors and other statuses already got their trace line or
    // box.
    if (link.httpReply != "inkompatibel" && link.commMessage.empty() && ReplyIsSuccess(link.httpReply))
      env.window.append("Keine Setup-Datei im Master gefunden\r\n");
    return end();
  }

  MasterRequest(env.session, StoredCopyPath(*name), "", "get", "");
  if (!replyUsable(env, "\r\n")) return end();
  const DownloadReply d = SplitDownloadReply(link.httpReply);
  env.window.append("Daten gesendet, Antwort vom Master: \r\n" + d.head + "\r\n");
  // A missing length, from no header or from repeated ones, fails like a wrong length; the box
  // then names the repeated values, or nothing.
  if (!d.announced || d.content.size() != *d.announced) {
    ui.setBusy(false);
    ui.message(LengthMismatchText(d.announcedText, d.content.size()),
               MsgButtons::Ok, MsgIcon::Critical, "Fehler");
    return false;
  }
  // The downloaded text is kept in the project before the dialog opens, so it stays there even
  // when the save is cancelled.
  env.m.project.setupFileText = d.content;

  // Busy is off while the dialog is open and on again only for the write.
  ui.setBusy(false);
  const auto chosen = env.dialogs.saveAs(env.standardDir, "Setup-Datei (*.zavnet)|*.zavnet", RestoredFileName(*name));
  if (!chosen) {
    ui.closeFileWindow();
    return false;
  }
  // A name typed without an extension gets ".zavnet".
  env.exportFilePath = withDefaultExtension(*chosen, ".zavnet");
  ui.setBusy(true);
  const bool written = WriteExportFile(env.exportFilePath, env.m.project.setupFileText, ui);
  ui.setBusy(false);
  return written;
}

bool ExportDocument(CopiesEnv& env, const DescriptorBuffers& buffers) {
  UiServices& ui = env.session.services.ui;
  const auto chosen = env.dialogs.saveAs(env.standardDir, "XML-Datei (*.xml)|*.xml", "MASTER-XML");
  if (!chosen) {
    ui.closeFileWindow();
    return false;
  }
  env.exportFilePath = withDefaultExtension(*chosen, ".xml");
  ui.setBusy(true);
  // A document given back is rebuilt; when rebuilding yields nothing, the buffered XML text is
  // written as it stands.
  const std::optional<TextBuffer> rebuilt = RebuildGivenBackDocument(buffers);
  const bool written = WriteExportFile(env.exportFilePath, rebuilt ? rebuilt->view() : buffers.xmlText.view(), ui);
  ui.setBusy(false);
  return written;
}

}  // namespace zav
