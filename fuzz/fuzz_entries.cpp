#include "fuzz_entries.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "inputs/editor_session.h"
#include "master/control_service.h"
#include "master/master_link.h"
#include "master/master_request.h"
#include "master/project_copies.h"
#include "master/reply_parsers.h"
#include "model/model.h"
#include "model/new_project.h"
#include "platform/services.h"
#include "projectfile/link_matrix_codec.h"
#include "projectfile/load_project.h"
#include "projectfile/project_writer.h"
#include "projectfile/short_numbers.h"
#include "support/exact_block.h"
#include "support/link_line_reference.h"
#include "support/quiet_services.h"
#include "support/reopen_property.h"

namespace zav::fuzz {

namespace {

using test::ExactBlock;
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
  TextBuffer text;
  BuildSetupText(m, text);
}

// The ways of reading runs of short numbers, each with its name for the reports (the last reads every number the
// exact way).
constexpr std::pair<ShortNumbersWay, const char*> kShortNumbersWays[] = {
    {ShortNumbersWay::Wide, "wide"}, {ShortNumbersWay::Shuffles, "shuffled"}, {ShortNumbersWay::None, "exact"}};

// Sets a way for ReadShortNumbers and the best one again when it goes (also when a difference is thrown, so that
// the tests after a replayed input read as the program does).
class ShortNumbersWayScope {
 public:
  ShortNumbersWayScope() = default;
  ShortNumbersWayScope(const ShortNumbersWayScope&) = delete;
  ShortNumbersWayScope& operator=(const ShortNumbersWayScope&) = delete;
  ~ShortNumbersWayScope() { SetShortNumbersWay(BestShortNumbersWay()); }
  bool use(ShortNumbersWay way) { return SetShortNumbersWay(way); }
};

// A place in the text for the reports: the byte and the text around it, with its line ends shown.
std::string describeBytes(std::string_view text, std::size_t at) {
  const std::size_t from = at < 40 ? 0 : at - 40;
  std::string out = "byte " + std::to_string(at) + " of " + std::to_string(text.size()) + ", around \"";
  for (const char c : text.substr(from, 80)) out += c == '\r' ? "\\r" : c == '\n' ? "\\n" : std::string(1, c);
  return out + "\"";
}

// The numbers that each way of reading them several at a time reads from every place where the decoders would ask
// it: from the start, and again after each number where it stops (the decoders read that one the exact way). Each
// must read the first numbers of what reading numbers of one to four digits one after the other reads, each up to
// its terminator `a` or `b`, at most `max` of them, and stop right after the last one it read. That reading is
// done here digit by digit, with no reader of the program.
void compareRuns(std::string_view text, std::size_t max, char a, char b) {
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  // Room for max + 3 numbers and terminators, as the readers ask, and not a byte more.
  const auto out = std::make_unique_for_overwrite<std::int16_t[]>(max + 3);
  const auto terminators = std::make_unique_for_overwrite<char[]>(max + 3);
  for (const auto& [way, name] : kShortNumbersWays) {
    if (way == ShortNumbersWay::None || !HasShortNumbersWay(way)) continue;
    for (const char* p = begin; p < end;) {
      const char* stop = p;
      const std::size_t n = ReadShortNumbersWay(way, stop, end, a, b, max, out.get(), terminators.get());
      const char* q = p;
      for (std::size_t i = 0; i < n; ++i) {
        int value = 0, digits = 0;
        for (; q + digits < end && digits < 5 && q[digits] >= '0' && q[digits] <= '9'; ++digits)
          value = value * 10 + (q[digits] - '0');
        if (i >= max || digits < 1 || digits > 4 || q + digits == end || (q[digits] != a && q[digits] != b))
          throw std::logic_error(std::string("the ") + name + " reading of short numbers read number " +
                                 std::to_string(i) + " where reading them one after the other reads none: " +
                                 describeBytes(text, static_cast<std::size_t>(q - begin)));
        if (out[i] != value || terminators[i] != q[digits])
          throw std::logic_error(std::string("the ") + name + " reading of short numbers read " +
                                 std::to_string(out[i]) + " ended by '" + std::string(1, terminators[i]) +
                                 "' where reading them one after the other reads " + std::to_string(value) +
                                 " ended by '" +
                                 std::string(1, q[digits]) +
                                 "': " + describeBytes(text, static_cast<std::size_t>(q - begin)));
        q += digits + 1;
      }
      if (stop != q)
        throw std::logic_error(std::string("the ") + name + " reading of short numbers stopped at byte " +
                               std::to_string(stop - begin) + " after " + std::to_string(n) +
                               " numbers, which end at " + describeBytes(text, static_cast<std::size_t>(q - begin)));
      // On after the next terminator, as the decoders go on after the number read the exact way.
      while (q < end && *q != a && *q != b) ++q;
      p = q == end ? end : q + 1;
    }
  }
}

// The decoders of the table of a shape: the line alone, and the line where it stands at the start of `text`.
bool decodeLinkLine(const LinkLinesShape& s, std::string_view line, LinkTable& t) {
  switch (s.planes) {
    case 1: return DecodeLinkMatrix2(line, t);
    case 4: return DecodeLinkMatrix4(line, t);
    default: return DecodeLinkMatrix3(line, t, s.width);
  }
}
bool decodeLinkLineWhereItStands(const LinkLinesShape& s, std::string_view text, LinkTable& t, std::size_t& length) {
  switch (s.planes) {
    case 1: return DecodeLinkMatrix2Line(text, t, length);
    case 4: return DecodeLinkMatrix4Line(text, t, length);
    default: return DecodeLinkMatrix3Line(text, t, s.width, length);
  }
}

// The tables of a shape, with as many events as the keys have, made once: the table every reading starts from (a
// few cells already set, which a line that does not name them must leave), the one the reference reading reads
// into and the one the program's readings read into. Each is set back to the first before a reading, which copies
// only the events the reading wrote.
struct LinkShapeTables {
  LinkTable start, reference, read;
  explicit LinkShapeTables(const LinkLinesShape& s) : start(EventCount(EventSource::Keys), s.targets, s.planes) {
    start.set(5, 1, 0, 77);
    start.set(start.events() - 1, s.targets - 1, s.planes - 1, 9);
    reference = start;
    read = start;
  }
};

LinkShapeTables& linkShapeTables(int shape) {
  static LinkShapeTables tables[] = {LinkShapeTables(kLinkLinesShapes[0]), LinkShapeTables(kLinkLinesShapes[1]),
                                     LinkShapeTables(kLinkLinesShapes[2]), LinkShapeTables(kLinkLinesShapes[3])};
  return tables[shape];
}

// The first difference between two tables of the same shape (the events opened to writing included), or nothing.
std::string linkCellsDiffer(const LinkTable& a, const LinkTable& b) {
  for (int e = 0; e < a.events(); ++e) {
    if (a.blank(e) != b.blank(e)) return "event " + std::to_string(e) + " written by one reading only";
    if (a.blank(e)) continue;
    for (int p = 0; p < a.planes(); ++p) {
      const auto x = a.row(e, p), y = b.row(e, p);
      const auto [i, j] = std::mismatch(x.begin(), x.end(), y.begin());
      if (i != x.end())
        return "event " + std::to_string(e) + ", plane " + std::to_string(p) + ", target " +
               std::to_string(i - x.begin()) + ": " + std::to_string(*i) + " instead of " + std::to_string(*j);
    }
  }
  return {};
}

// The link line at the start of `text` read by every way as the opening reads it, the line alone by every way and
// value by value, each against the reference reading (support/link_line_reference.h), which shares no number
// reader with them: the same result, the same line end and the same cells.
void compareLinkLines(int shape, std::string_view text) {
  const LinkLinesShape& s = kLinkLinesShapes[shape];
  LinkShapeTables& t = linkShapeTables(shape);
  t.reference = t.start;
  const test::ReferenceLine expected = test::ReadLinkLineByReference(text, t.reference, s.width, s.planes);
  const ExactBlock line(text.substr(0, expected.length));  // the line as the line reader cuts it
  auto check = [&](const std::string& reading, bool result, std::size_t length) {
    std::string difference;
    if (result != expected.read)
      difference = std::string(result ? "reads" : "refuses") + " a line that the reference reading " +
                   (expected.read ? "reads" : "refuses");
    else if (length != expected.length)
      difference = "ends the line at byte " + std::to_string(length) + ", not at " + std::to_string(expected.length);
    else
      difference = linkCellsDiffer(t.read, t.reference);
    if (!difference.empty())
      throw std::logic_error("the " + reading + " of a link line of the " + s.name + " shape " + difference + ": " +
                             describeBytes(text, 0));
  };
  t.read = t.start;
  check("reading value by value", DecodeLinkMatrixValueByValue(line.view(), t.read, s.width, s.planes), line.size);
  ShortNumbersWayScope scope;
  for (const auto& [way, name] : kShortNumbersWays) {
    if (!scope.use(way)) continue;
    for (const bool whereItStands : {true, false}) {
      t.read = t.start;
      std::size_t length = 0;
      bool result = whereItStands && decodeLinkLineWhereItStands(s, text, t.read, length);
      if (!result) {  // as the opening does: the line cut at its CR LF and decoded alone
        length = line.size;
        result = decodeLinkLine(s, line.view(), t.read);
      }
      check(std::string(name) + " reading" + (whereItStands ? " where it stands" : " alone"), result, length);
    }
  }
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

void LinkLinesInput(std::string_view bytes, Depth) {
  if (bytes.empty()) return;
  const auto head = static_cast<unsigned char>(bytes[0]);
  const ExactBlock text(bytes.substr(1));
  static constexpr std::size_t kRunMax[] = {1, 2, 3, 5, 6, 16, 24, 2000};
  compareRuns(text.view(), kRunMax[(head >> 2) & 7], '-', (head & 32) != 0 ? '#' : '-');
  compareLinkLines(head & 3, text.view());
}

}  // namespace zav::fuzz
