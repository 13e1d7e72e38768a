#include "fuzz_entries.h"

#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "inputs/editor_session.h"
#include "master/control_service.h"
#include "master/master_link.h"
#include "master/master_request.h"
#include "master/project_copies.h"
#include "master/reply_parsers.h"
#include "model/model.h"
#include "model/new_project.h"
#include "platform/services.h"
#include "projectfile/load_project.h"
#include "projectfile/project_writer.h"
#include "support/quiet_services.h"
#include "support/reopen_property.h"

namespace zav::fuzz {

namespace {

using test::QuietServices;

// A master held in memory: each connection is answered with the next reply of the queue (the last one
// again when the queue is used up).
class MemoryMaster : public TcpClient {
 public:
  std::deque<std::string> replies;

  int connect(std::string_view, int, int) override {
    current_ = replies.empty() ? std::string() : replies.front();
    if (replies.size() > 1) replies.pop_front();
    at_ = 0;
    open_ = true;
    return 0;
  }
  int send(int, std::string_view bytes, int) override { return static_cast<int>(bytes.size()); }
  int await(int, int) override { return 1; }
  int receive(int, char* buffer, int capacity) override {
    const std::size_t n = std::min(current_.size() - at_, static_cast<std::size_t>(capacity));
    std::memcpy(buffer, current_.data() + at_, n);
    at_ += n;
    return static_cast<int>(n);
  }
  int close(int) override {
    if (!open_) return kTcpFailed;
    open_ = false;
    return 0;
  }
  std::uint32_t resolve(std::string_view) override { return 0x7F000001; }

 private:
  std::string current_;
  std::size_t at_ = 0;
  bool open_ = false;
};

class FixedLogin : public LoginPrompt {
 public:
  void askLogin(MasterLoginState& login, const MasterLink&) override {
    login.userName = "admin";
    login.password = "geheim";
  }
};

struct MemorySession {
  QuietServices fakes;
  MasterLink link;
  MasterLoginState login;
  MemoryMaster master;
  FixedLogin prompt;
  MasterSession session{link, login, master, fakes.services, prompt};
  MemorySession() {
    link.ipAddress = "127.0.0.1";
    link.limits.replyCap = 1 << 20;
  }
};

// The standard library's hash of the bytes (eight at a time, and compiled without coverage feedback: a hash
// taken byte by byte here cost several per cent of the time of the large project-file inputs).
std::uint32_t hashOf(std::string_view bytes) {
  const std::uint64_t h = std::hash<std::string_view>{}(bytes);
  return static_cast<std::uint32_t>(h ^ (h >> 32));
}

// The share of fuzzed inputs that get the whole-model checks: one in kWholeModelShare, chosen by the bytes.
constexpr std::uint32_t kWholeModelShare = 1024;
// The share of text writes on which a checked build moves the table's buffer while fuzzing, starting at a
// place chosen by the bytes (model/text_table.h). An input of a project file writes thousands of cells, so
// each still moves buffers many times, and the inputs that reach a new path are fuzzed on with other places;
// a move (an allocation and a release under the sanitizers) on every 16th write took a sixth of the time of
// the older formats' targets (docs/PERFORMANCE.md).
constexpr unsigned kTextMoveShare = 64;

bool wholeModelChecks(std::uint32_t hash, Depth depth) {
  return depth == Depth::Replay || hash % kWholeModelShare == 0;
}

// The model as the program holds it after the new-project reset and the choice of a file, made once.
const Model& pristineModel() {
  static const std::unique_ptr<Model> pristine = [] {
    auto m = makeModel();
    NewProject(*m);
    m->project.id = "0123456789ABCDEF";
    m->project.path = "/nonexistent/fuzz/projekt";
    m->project.extension = ".zavnet";
    return m;
  }();
  return *pristine;
}

// One model for every input, set back to the pristine one after each: the copy costs only the tables the
// input changed (model/change_stamp.h), and every input gives back what it took (the fuzzer's leak check
// looks at each input on its own).
Model& keptModel() {
  static const std::unique_ptr<Model> m = std::make_unique<Model>(pristineModel());
  return *m;
}

// The whole-model check, which opens the saved files into copies of the pristine model.
test::ReopenCheck& reopenCheck() {
  static test::ReopenCheck check(pristineModel());
  return check;
}

void openProject(Model& m, std::string_view bytes, Depth depth) {
  const std::uint32_t hash = hashOf(bytes);
#ifdef ZAV_TEXT_TABLE_CHECKS
  SetTextTableMoves(depth == Depth::Replay ? 1 : kTextMoveShare, hash);
#endif
  QuietServices s;
  if (!OpenProjectText(m, s.services, std::string(bytes))) return;
  const bool whole = wholeModelChecks(hash, depth);
  if (whole) {
    // Whatever an opening accepted saves to a file that opens again without a message and saves the same.
    if (const std::string problem = reopenCheck().problem(m); !problem.empty())
      throw std::logic_error("an opened project does not open again after saving: " + problem);
  }
  // The old per-address inputs of older files come into the tree by the input editor's import.
  ImportLegacyInputs(m, s.ui);
  if (!whole) return;
  std::string text;
  BuildSetupText(m, text);
}

}  // namespace

void PrepareOpenProject() {
  keptModel();
  reopenCheck();
}

void OpenProjectInput(std::string_view bytes, Depth depth) {
  Model& m = keptModel();
  openProject(m, bytes, depth);
  m = pristineModel();
}

void MasterReplyInput(std::string_view bytes, Depth) {
  const std::string reply(bytes);
  // The searches of the reply parsers, with the names the program looks for.
  GetHttpStatus(reply);
  ReplyStatusLine(reply);
  ReplyIsSuccess(reply);
  for (const char* name : {"roomTemperature", "state", "value", "moduleList", "dateTime", "identity"})
    GetSoapElementText(reply, name);
  for (std::int16_t mode = 0; mode <= 2; ++mode) GetQuotedValue(reply, "value", mode);
  ChallengeIsStale(reply);
  SplitDownloadReply(reply);
  FindText(reply, "SERVER: ");
  FindText(reply, "", 1 + bytes.size() / 2);

  // The same reply to the live commands, through the whole request.
  MemorySession s;
  s.master.replies = {reply};
  GetRoomTemperature(s.session, 3);
  GetWeatherModuleState(s.session);
  s.link.httpReply = reply;
  checkVersions(s.session);
}

void PrepareMasterExchange() {
  // A login and a reply through the whole request, so that the first input does not pay for the start of
  // the cryptographic library (its random generator and digests).
  DigestChallengeInput("HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Digest realm=\"R\", nonce=\"n\"\r\n\r\n",
                       Depth::Fuzzing);
  MasterReplyInput("HTTP/1.1 200 OK\r\nSERVER: Linux/1.6.0.0\r\n\r\n", Depth::Fuzzing);
}

void DigestChallengeInput(std::string_view bytes, Depth) {
  MemorySession s;
  s.master.replies = {std::string(bytes), "HTTP/1.1 200 OK\r\nSERVER: Linux/1.6.0.0\r\n\r\n"};
  MasterRequest(s.session, "/control", BuildEmptyActionSoap("getDeviceStateList"), "soap",
                "getDeviceStateList");
  // The next request carries the login that the challenge gave.
  MasterRequest(s.session, "/control", BuildEmptyActionSoap("getDateTime"), "soap", "getDateTime");
}

}  // namespace zav::fuzz
