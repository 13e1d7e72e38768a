/*
 * Simulates a device master as an HTTP server on the loopback address, for testing a client
 * against it. start binds the listening socket and creates the store folders, and run accepts
 * connections and gives each to its own thread. That thread reads one request, logs it, and then
 * either answers through handle or plays the configured fault. handle first checks the digest
 * login, then routes the request to the SOAP control actions (module and channel state, date and
 * time, identity, reset) or to the maintenance pages that list, download and upload files in
 * storeDir. State shared by the connection threads (nonces, module and channel state, request log,
 * reset count) is guarded by mutex_, and the store folder by storeMutex_. Call start before run;
 * run returns once stopping_ is set, after joining every connection thread.
 */
#include "master_sim.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

namespace mastersim {

namespace {

using Clock = std::chrono::steady_clock;
// Namespace written on the response element that ok in handleControl wraps around every successful
// action reply.
constexpr const char* kUrn = "urn:kelvaro-ch:service:zavnetRemote:1";
// readRequest gives up once 1 MiB has arrived without the blank line that ends the header.
constexpr std::size_t kHeaderCap = 1u << 20;
// A Content-Length above 64 MiB is refused before any of the body is read.
constexpr std::size_t kBodyCap = 64u << 20;

// Converts each byte through unsigned char, so bytes above 127 do not reach tolower as negative
// values. Used for case-insensitive header names, digest keys and parameter values.
std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Strips only spaces and tabs, so "  a b\t" becomes "a b". A string made only of blanks gives an
// empty string.
std::string trim(const std::string& s) {
  const std::size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

// Two lowercase digits per byte, high nibble first, so the bytes {0x0f, 0xa0} give "0fa0".
std::string hex(const unsigned char* p, std::size_t n) {
  static constexpr char digits[] = "0123456789abcdef";
  std::string out;
  for (std::size_t i = 0; i < n; ++i) {
    out += digits[p[i] >> 4];
    out += digits[p[i] & 15];
  }
  return out;
}

// Lowercase hex of the MD5 digest. EVP_Digest sets len to the digest size (16 for MD5), so only
// those bytes of the larger buffer are converted.
std::string md5(const std::string& s) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> d{};
  unsigned int len = 0;
  EVP_Digest(s.data(), s.size(), d.data(), &len, EVP_md5(), nullptr);
  return hex(d.data(), len);
}

// Sends all of data; gives up when the peer takes nothing for 10 s or the simulator stops.
bool sendAll(int fd, const std::string& data, const std::atomic<bool>& stopping) {
  // The 10 s limit counts from the last send that made progress, not from the start of the call.
  std::size_t sent = 0;
  auto lastProgress = Clock::now();
  while (sent < data.size()) {
    // MSG_NOSIGNAL makes a closed peer show up as an error return instead of raising SIGPIPE.
    const ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
    if (n > 0) {
      sent += static_cast<std::size_t>(n);
      lastProgress = Clock::now();
    } else if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) {
      // EAGAIN comes back each time the 200 ms SO_SNDTIMEO set in run runs out, which is how this
      // loop gets to check stopping and the idle limit.
      if (stopping || Clock::now() - lastProgress > std::chrono::seconds(10)) return false;
    } else {
      // A zero return or any other error ends the send as failed.
      return false;
    }
  }
  return true;
}

// A digest nonce count: eight hexadecimal digits.
bool isNonceCount(const std::string& nc) {
  // Accepts both letter cases, so "0000000A" passes, while "1" or "000000001" do not.
  return nc.size() == 8 && nc.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
}

// The parameters of a digest Authorization header (quoted or plain values).
std::map<std::string, std::string> digestParameters(const std::string& header) {
  // Returns an empty map when there is no space or the scheme word is not "digest" in any case;
  // authorize reads an empty map as "no digest". Keys are lowercased and values kept as sent, and
  // a repeated key keeps its last value. For example, `Digest username="u", nc=00000001` gives
  // {username: u, nc: 00000001}.
  std::map<std::string, std::string> out;
  std::size_t i = header.find(' ');
  if (i == std::string::npos || lower(header.substr(0, i)) != "digest") return out;
  while (i < header.size()) {
    while (i < header.size() && (header[i] == ' ' || header[i] == ',')) ++i;
    const std::size_t eq = header.find('=', i);
    // A token without '=' ends parsing; the pairs already read are kept.
    if (eq == std::string::npos) break;
    const std::string key = lower(trim(header.substr(i, eq - i)));
    i = eq + 1;
    std::string value;
    // A quoted value runs to the next double quote. A quote that is never closed ends parsing.
    if (i < header.size() && header[i] == '"') {
      const std::size_t close = header.find('"', i + 1);
      if (close == std::string::npos) break;
      value = header.substr(i + 1, close - i - 1);
      i = close + 1;
    } else {
      // An unquoted value runs to the next comma, or to the end, and is trimmed.
      const std::size_t comma = header.find(',', i);
      value = trim(header.substr(i, comma == std::string::npos ? std::string::npos : comma - i));
      i = comma == std::string::npos ? header.size() : comma;
    }
    out[key] = value;
  }
  return out;
}

// Turns each "%XY" with two hex digits into one byte, so "a%20b" becomes "a b". A '%' without two
// hex digits after it is copied as is, and '+' stays '+'.
std::string percentDecode(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '%' && i + 2 < s.size() && std::isxdigit(static_cast<unsigned char>(s[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(s[i + 2]))) {
      // The two digits were checked by isxdigit, so stoi cannot throw here.
      out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

// A file name from outside as a plain name of this folder, or empty when it cannot be one.
std::string safeName(std::string name) {
  const std::size_t cut = name.find_last_of("/\\");
  if (cut != std::string::npos) name = name.substr(cut + 1);
  if (name.empty() || name == "." || name == ".." || name.find('\0') != std::string::npos) return {};
  return name;
}

// Finds name="..." only where the match starts the string or follows a space, so looking up
// "index" skips "xindex=". For the attributes `class="x" index="3"` and the name "index" it
// returns "3". It returns empty when the attribute is missing or its closing quote is, and it does
// not decode entities.
std::string attributeValue(const std::string& attributes, const std::string& name) {
  const std::string key = name + "=\"";
  std::size_t p = attributes.find(key);
  while (p != std::string::npos && p > 0 && attributes[p - 1] != ' ') p = attributes.find(key, p + 1);
  if (p == std::string::npos) return {};
  const std::size_t b = p + key.size();
  const std::size_t e = attributes.find('"', b);
  return e == std::string::npos ? std::string() : attributes.substr(b, e - b);
}

// One element as topElements finds it. attributes is the trimmed raw text after the name, and
// content is the raw inner text with nested tags.
struct ParsedElement {
  std::string name;  // without the "u:" prefix
  std::string attributes;
  std::string content;
  // Also set when the start tag has no matching end tag, in which case content stays empty.
  bool selfClosing = true;
};

// The elements at the top level of an XML fragment (comments and end tags of outer elements are skipped).
std::vector<ParsedElement> topElements(const std::string& text) {
  std::vector<ParsedElement> out;
  std::size_t i = 0;
  while ((i = text.find('<', i)) != std::string::npos) {
    // Skips end tags, processing instructions and comments or declarations by moving one character
    // past the '<'.
    if (i + 1 < text.size() && (text[i + 1] == '/' || text[i + 1] == '?' || text[i + 1] == '!')) {
      ++i;
      continue;
    }
    const std::size_t close = text.find('>', i);
    if (close == std::string::npos) break;
    std::string tag = text.substr(i + 1, close - i - 1);
    ParsedElement e;
    // "<a/>" gives the tag text "a/", so the element is self-closing and named "a".
    e.selfClosing = !tag.empty() && tag.back() == '/';
    if (e.selfClosing) tag.pop_back();
    const std::size_t sp = tag.find_first_of(" \t\r\n");
    const std::string fullName = tag.substr(0, sp);
    // Only the "u:" prefix is removed; names such as "s:Envelope" keep theirs, which is why
    // handleControl matches Envelope and Body by substring.
    e.name = fullName.rfind("u:", 0) == 0 ? fullName.substr(2) : fullName;
    e.attributes = sp == std::string::npos ? std::string() : trim(tag.substr(sp + 1));
    std::size_t next = close + 1;
    if (!e.selfClosing) {
      // The content runs to the first end tag with the same full name.
      const std::string end = "</" + fullName + ">";
      const std::size_t endPos = text.find(end, next);
      // Without an end tag the element counts as empty, and scanning resumes just after its '>'.
      if (endPos == std::string::npos) {
        e.selfClosing = true;
      } else {
        e.content = text.substr(next, endPos - next);
        next = endPos + end.size();
      }
    }
    out.push_back(std::move(e));
    i = next;
  }
  return out;
}

// elementLine("log", "", "", true) gives "<u:log />\r\n"; with content it gives "<u:name
// attrs>content</u:name>\r\n".
std::string elementLine(const std::string& name, const std::string& attributes, const std::string& content,
                        bool selfClosing) {
  const std::string open = "<u:" + name + (attributes.empty() ? std::string() : " " + attributes);
  if (selfClosing) return open + " />\r\n";
  return open + ">" + content + "</u:" + name + ">\r\n";
}

// Wraps inner in the XML declaration and the SOAP Envelope and Body, one CRLF-ended line per tag.
std::string soapEnvelope(const std::string& inner) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
         "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\" "
         "s:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\">\r\n<s:Body>\r\n" +
         inner + "</s:Body>\r\n</s:Envelope>\r\n";
}

// These names serve both as the names ParseFault accepts and as the outcome logged for a faulted
// request.
std::string faultName(Fault f) {
  switch (f) {
    case Fault::None: return "none";
    case Fault::Silent: return "silent";
    case Fault::CloseAtOnce: return "close";
    case Fault::Slow: return "slow";
    case Fault::EarlyClose: return "early-close";
    case Fault::Oversized: return "oversized";
    case Fault::Http500: return "500";
    case Fault::InvalidAction: return "invalid-action";
  }
  return "?";
}

// Gregorian rule: 2024 and 2000 are leap years, 1900 is not.
bool leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// Pads values below 10 with one zero: 7 gives "07", 12 gives "12".
std::string two(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

}  // namespace

// Exact, case-sensitive match against faultName's names; out is left untouched when nothing
// matches.
bool ParseFault(const std::string& name, Fault& out) {
  for (Fault f : {Fault::None, Fault::Silent, Fault::CloseAtOnce, Fault::Slow, Fault::EarlyClose, Fault::Oversized,
                  Fault::Http500, Fault::InvalidAction})
    if (faultName(f) == name) {
      out = f;
      return true;
    }
  return false;
}

// Parses "id:receiver:quality[:afterPolls]", so "A1B2:3:45:2" gives id A1B2, receiver 3, quality
// 45 and afterPolls 2. With three parts, afterPolls keeps the value AirTelegram starts with. out
// is written only on success.
bool ParseAirTelegram(const std::string& text, AirTelegram& out) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (;;) {
    // Splits at every colon and keeps empty parts, so "a::1" yields three parts, and number then
    // rejects the empty middle one.
    const std::size_t colon = text.find(':', from);
    parts.push_back(text.substr(from, colon == std::string::npos ? std::string::npos : colon - from));
    if (colon == std::string::npos) break;
    from = colon + 1;
  }
  // The id must be 1 to 8 letters or digits.
  if (parts.size() < 3 || parts.size() > 4 || parts[0].empty() || parts[0].size() > 8) return false;
  for (char c : parts[0])
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  // At most three digits keeps atoi far from overflow; the range check includes both ends.
  auto number = [](const std::string& t, int lo, int hi, int& v) {
    if (t.empty() || t.size() > 3 || t.find_first_not_of("0123456789") != std::string::npos) return false;
    v = std::atoi(t.c_str());
    return v >= lo && v <= hi;
  };
  AirTelegram t;
  t.id = parts[0];
  if (!number(parts[1], 0, 7, t.receiver) || !number(parts[2], 0, 99, t.quality)) return false;
  if (parts.size() == 4 && !number(parts[3], 1, 999, t.afterPolls)) return false;
  out = t;
  return true;
}

// fault_ and airTelegrams_ start from the options and can then be changed with setFault and
// addAirTelegram while the server runs.
MasterSim::MasterSim(Options options)
    : options_(std::move(options)), fault_(options_.fault), airTelegrams_(options_.airTelegrams) {}

void MasterSim::addAirTelegram(const AirTelegram& t) {
  // Locked because connection threads read airTelegrams_ in airLogLine.
  std::lock_guard lock(mutex_);
  airTelegrams_.push_back(t);
}

// The log of a radio receiver whose log runs: the entries of the telegrams due, or the receiver's plain
// running text while none is.
std::string MasterSim::airLogLine(int receiver) {
  // Runs with mutex_ held, from moduleStateLines inside handleControl's lock. The per-receiver
  // poll counter goes up on each call and is set back to 0 by a singleEventLog task on a
  // masterAirModule. With afterPolls 2, the first poll after that task shows the plain line and
  // the second shows the entry. Telegrams stay in the list, so a due telegram appears again on
  // every later poll.
  const int polls = ++airLogPolls_[receiver];
  std::string entries;
  for (const AirTelegram& t : airTelegrams_) {
    if (t.receiver != receiver || polls < t.afterPolls) continue;
    char quality[8];
    // Two digits with zero padding, so quality 5 is shown as "05".
    std::snprintf(quality, sizeof quality, "%02d", t.quality);
    entries += "<u:logEntry>ERP1 RORG F6 DATA 30 ID:" + t.id + " " + quality + " %</u:logEntry>\r\n";
  }
  // With no telegram due for this receiver, a fixed text line stands in for the log.
  if (entries.empty())
    return elementLine("log", "", "0x0185A3F2 Taste A0 gedrueckt; 0x0185A3F2 Taste A0 losgelassen", false);
  return "<u:log>\r\n" + entries + "</u:log>\r\n";
}

MasterSim::~MasterSim() {
  // Only the listening socket is closed here; run joins the connection threads before it returns.
  if (listenFd_ >= 0) ::close(listenFd_);
}

// Binds only to 127.0.0.1. Port 0 lets the system pick a free port, which getsockname reads back
// into port_. On failure listenFd_ stays open and the destructor closes it.
bool MasterSim::start(std::string& error) {
  listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listenFd_ < 0) {
    error = "socket: " + std::string(std::strerror(errno));
    return false;
  }
  int one = 1;
  ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in sa{};
  sa.sin_family = AF_INET;
  sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  sa.sin_port = htons(static_cast<std::uint16_t>(options_.port));
  if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&sa), sizeof sa) < 0 || ::listen(listenFd_, 8) < 0) {
    error = "127.0.0.1:" + std::to_string(options_.port) + ": " + std::strerror(errno);
    return false;
  }
  socklen_t len = sizeof sa;
  ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&sa), &len);
  port_ = ntohs(sa.sin_port);
  // mkdir errors, including a folder that already exists, are ignored. The three subfolders are
  // the ones handleMaintenance lists, reads and writes.
  if (!options_.storeDir.empty()) {
    ::mkdir(options_.storeDir.c_str(), 0755);
    ::mkdir((options_.storeDir + "/setuprestore").c_str(), 0755);
    ::mkdir((options_.storeDir + "/descriptors").c_str(), 0755);
    ::mkdir((options_.storeDir + "/webapp").c_str(), 0755);
  }
  return true;
}

// Every connection is served on a thread of its own, so that a client that connects and sends nothing (or a
// fault that holds its connection) keeps no other client waiting. Beyond maxConnections at the same time,
// further connections wait in the listen queue.
void MasterSim::run() {
  // At least one connection is allowed even if maxConnections is zero or negative.
  const std::size_t cap = static_cast<std::size_t>(std::max(1, options_.maxConnections));
  while (!stopping_) {
    // Finished threads are joined first, so connections_.size() counts only live connections.
    reapConnections(false);
    // At the cap nothing is accepted; the loop sleeps 5 ms and checks again.
    if (connections_.size() >= cap) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      continue;
    }
    pollfd p{listenFd_, POLLIN, 0};
    // The 100 ms timeout lets the loop see stopping_ within about 100 ms even when no client
    // connects.
    if (::poll(&p, 1, 100) <= 0) continue;
    const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    // 200 ms receive and send timeouts make blocked recv and send calls return EAGAIN, so
    // readRequest, sendAll and serveFault can check stopping_ and their own deadlines.
    timeval tv{0, 200000};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
    // The flag is shared through a pointer so reapConnections can tell that a thread has finished
    // without blocking on a join. The socket is closed in the thread, after serve returns.
    auto done = std::make_shared<std::atomic<bool>>(false);
    connections_.push_back({std::thread([this, fd, done] {
                              serve(fd);
                              ::close(fd);
                              *done = true;
                            }),
                            done});
  }
  // Joins every thread, including those still serving; they finish through their stopping_ checks.
  reapConnections(true);
}

// Joins either only the finished threads or all of them. connections_ is used only from run's
// thread, so it needs no lock.
void MasterSim::reapConnections(bool all) {
  for (auto it = connections_.begin(); it != connections_.end();) {
    if (all || *it->done) {
      it->thread.join();
      it = connections_.erase(it);
    } else {
      ++it;
    }
  }
}

// An atomic store; serve reads it once per request, so it applies to requests read after it.
void MasterSim::setFault(Fault f) { fault_ = f; }

// Makes every nonce given out so far unknown, so the next request with a correct response gets a
// 401 with the stale flag.
void MasterSim::expireNonces() {
  std::lock_guard lock(mutex_);
  nonces_.clear();
  nonceOrder_.clear();
}

// Moves the clock that nonce ages are measured against, so a nonce can be aged without waiting.
void MasterSim::advanceClock(std::chrono::milliseconds by) {
  std::lock_guard lock(mutex_);
  clockOffset_ += by;
}

std::size_t MasterSim::nonceCount() const {
  std::lock_guard lock(mutex_);
  return nonces_.size();
}

// Steady-clock time plus the offset built up by advanceClock.
std::chrono::steady_clock::time_point MasterSim::now() const { return Clock::now() + clockOffset_; }

std::vector<LoggedRequest> MasterSim::requests() const {
  // Returns a copy, so the caller can read it while connection threads keep adding to log_.
  std::lock_guard lock(mutex_);
  return log_;
}

// A self-closing element gives its value attribute and any other element gives its content; for
// example, a stored `<u:temperatureAir value="12.5" />` gives "12.5". It returns empty when the
// module or element was never stored, because defaultElement is not consulted here.
std::string MasterSim::stateValue(const std::string& cls, int index, const std::string& element) const {
  std::lock_guard lock(mutex_);
  const auto m = state_.find({cls, index});
  if (m == state_.end()) return {};
  const auto e = m->second.find(element);
  if (e == m->second.end()) return {};
  return e->second.selfClosing ? attributeValue(e->second.attributes, "value") : e->second.content;
}

int MasterSim::resets() const {
  std::lock_guard lock(mutex_);
  return resets_;
}

// Reads one request per connection. The header is parsed once, as soon as CRLFCRLF has arrived;
// after that the loop waits until Content-Length body bytes follow it. It fails on peer close,
// socket error, either size cap, stop, or the 10 s overall deadline. Header names are lowercased
// and a repeated header keeps its last value.
bool MasterSim::readRequest(int fd, Request& r) {
  const auto deadline = Clock::now() + std::chrono::seconds(10);
  std::string data;
  std::array<char, 65536> buf{};
  std::size_t headerEnd = std::string::npos;
  std::size_t need = 0;
  for (;;) {
    if (headerEnd == std::string::npos) {
      headerEnd = data.find("\r\n\r\n");
      if (headerEnd != std::string::npos) {
        std::istringstream head(data.substr(0, headerEnd));
        std::string line;
        std::getline(head, line);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream first(line);
        // Request line as "method target version", split at whitespace.
        first >> r.method >> r.target >> r.version;
        while (std::getline(head, line)) {
          if (!line.empty() && line.back() == '\r') line.pop_back();
          const std::size_t colon = line.find(':');
          // Header lines without a colon are ignored.
          if (colon != std::string::npos) r.headers[lower(trim(line.substr(0, colon)))] = trim(line.substr(colon + 1));
        }
        const auto cl = r.headers.find("content-length");
        // A missing or non-numeric Content-Length gives 0, so no body is awaited.
        need = cl == r.headers.end() ? 0 : static_cast<std::size_t>(std::strtoull(cl->second.c_str(), nullptr, 10));
        if (need > kBodyCap) return false;
      } else if (data.size() > kHeaderCap) {
        return false;
      }
    }
    // Example: header end at offset 100 and Content-Length 20 need 124 bytes. Bytes beyond the
    // body are dropped.
    if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + need) {
      r.body = data.substr(headerEnd + 4, need);
      break;
    }
    // Checked before every recv, including after the 200 ms timeouts.
    if (stopping_ || Clock::now() > deadline) return false;
    const ssize_t n = ::recv(fd, buf.data(), buf.size(), 0);
    if (n == 0) return false;
    if (n < 0) {
      // EAGAIN here is usually the 200 ms SO_RCVTIMEO running out; the loop goes back to check the
      // deadline.
      if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) continue;
      return false;
    }
    data.append(buf.data(), static_cast<std::size_t>(n));
  }
  // The target may be in absolute form ("http://host:port/path?query").
  std::string target = r.target;
  if (lower(target).rfind("http://", 0) == 0) {
    const std::size_t slash = target.find('/', 7);
    target = slash == std::string::npos ? "/" : target.substr(slash);
  }
  // Everything after the first '?' is the query, without the '?'.
  const std::size_t q = target.find('?');
  r.path = target.substr(0, q);
  r.query = q == std::string::npos ? std::string() : target.substr(q + 1);
  return true;
}

// Content-Length is computed from body, and every reply closes the connection. extraHeaders must
// end each header with CRLF, as the digest challenge does.
std::string MasterSim::reply(const std::string& status, const std::string& contentType, const std::string& body,
                             const std::string& extraHeaders) const {
  return "HTTP/1.1 " + status + "\r\nSERVER: ZAVnet-Master/" + options_.firmware + "\r\n" + extraHeaders +
         "CONTENT-TYPE: " + contentType + "\r\nCONTENT-LENGTH: " + std::to_string(body.size()) +
         "\r\nCONNECTION: close\r\n\r\n" + body;
}

// A new nonce; the table keeps the newest nonceTableSize of them (a nonce pushed out counts as stale).
std::string MasterSim::newNonce() {
  std::array<unsigned char, 16> b{};
  RAND_bytes(b.data(), static_cast<int>(b.size()));
  std::string n = hex(b.data(), b.size());
  nonces_[n] = NonceState{now(), 0};
  nonceOrder_.push_back(n);
  const std::size_t cap = std::max<std::size_t>(1, options_.nonceTableSize);
  while (nonceOrder_.size() > cap) {
    nonces_.erase(nonceOrder_.front());
    nonceOrder_.pop_front();
  }
  return n;
}

void MasterSim::serve(int fd) {
  // Reads the request, fills a log entry, decides on a fault, logs, and then sends either the
  // handled reply or the fault's behaviour.
  Request r;
  if (!readRequest(fd, r)) return;
  LoggedRequest entry;
  entry.method = r.method;
  entry.path = r.path + (r.query.empty() ? "" : "?" + r.query);
  entry.hadAuthorization = r.headers.count("authorization") > 0;
  if (const auto a = r.headers.find("soapaction"); a != r.headers.end()) {
    // The action is the part after '#', or the whole header value when there is no '#'.
    const std::size_t hash = a->second.find('#');
    entry.action = hash == std::string::npos ? a->second : a->second.substr(hash + 1);
  }
  entry.body = r.body;
  // The fault hits only when the path starts with faultPath and the body contains faultBody; an
  // empty filter matches every request. For example, faultPath "/control" also matches
  // "/control?x".
  const bool hit = (options_.faultPath.empty() || entry.path.rfind(options_.faultPath, 0) == 0) &&
                   (options_.faultBody.empty() || entry.body.find(options_.faultBody) != std::string::npos);
  // fault_ is read once, so a setFault during this request does not change how it is treated.
  const Fault f = hit ? fault_.load() : Fault::None;
  std::string out;
  if (f == Fault::None) {
    // A faulted request skips the login and all handling; its logged outcome is the fault's name.
    out = handle(r, entry);
  } else {
    entry.outcome = faultName(f);
  }
  {
    std::lock_guard lock(mutex_);
    // The entry is logged before anything is sent, so it appears even if the send then fails.
    log_.push_back(entry);
  }
  if (!options_.quiet)
    std::cerr << "[master-sim] " << entry.method << " " << entry.path
              << (entry.action.empty() ? "" : " (" + entry.action + ")")
              << (entry.hadAuthorization ? " [digest]" : "") << " -> " << entry.outcome << std::endl;
  // serveFault takes over the socket; the thread closes it after serve returns.
  if (f != Fault::None) return serveFault(fd, f, r);
  // Shutting down the write side ends the reply for the client; the socket itself is closed by the
  // thread in run.
  sendAll(fd, out, stopping_);
  ::shutdown(fd, SHUT_WR);
}

// Each fault is bounded by 60 s and by stopping_. After it returns, the connection thread closes
// the socket.
void MasterSim::serveFault(int fd, Fault f, const Request& r) {
  const auto holdUntil = Clock::now() + std::chrono::seconds(60);
  // A non-blocking poll. The peer counts as gone when recv reads 0 bytes or poll reports hang-up
  // or error; if data is waiting, one byte of it is consumed.
  auto peerGone = [&] {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 0) <= 0) return false;
    char c;
    return ::recv(fd, &c, 1, MSG_DONTWAIT) == 0 || (p.revents & (POLLHUP | POLLERR)) != 0;
  };
  switch (f) {
    case Fault::None:
    // CloseAtOnce sends nothing, so the client sees the connection close without a response.
    case Fault::CloseAtOnce:
      return;
    // Keeps the connection open and silent, checking every 20 ms until the peer leaves, the
    // simulator stops, or 60 s pass.
    case Fault::Silent:
      while (!stopping_ && Clock::now() < holdUntil && !peerGone())
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      return;
    // Sends one byte every trickleMs: first a status line and server header, then 'x' without end,
    // until a send fails, stop is set, or 60 s pass.
    case Fault::Slow: {
      const std::string head = "HTTP/1.1 200 OK\r\nSERVER: ZAVnet-Master/" + options_.firmware + "\r\n";
      for (std::size_t i = 0; !stopping_ && Clock::now() < holdUntil; ++i) {
        const char c = i < head.size() ? head[i] : 'x';
        if (::send(fd, &c, 1, MSG_NOSIGNAL) != 1) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(options_.trickleMs));
      }
      return;
    }
    case Fault::EarlyClose:
      // A cut-off header, then the connection closes.
      sendAll(fd, "HTTP/1.1 200 OK\r\nSERV", stopping_);
      return;
    // Announces 4,000,000,000 bytes and streams 64 KiB chunks of 'x' until a send fails, stop is
    // set, 60 s pass, or that total is reached.
    case Fault::Oversized: {
      if (!sendAll(fd, "HTTP/1.1 200 OK\r\nSERVER: ZAVnet-Master/" + options_.firmware +
                           "\r\nCONTENT-TYPE: text/plain\r\nCONTENT-LENGTH: 4000000000\r\nCONNECTION: close\r\n\r\n",
                   stopping_))
        return;
      const std::string chunk(65536, 'x');
      for (std::size_t total = 0; !stopping_ && Clock::now() < holdUntil && total < (4000000000ull); total += chunk.size())
        if (!sendAll(fd, chunk, stopping_)) return;
      return;
    }
    // An HTML 500 whatever the request was.
    case Fault::Http500:
      sendAll(fd, reply("500 Internal Server Error", "text/html", "<html><body>Interner Fehler</body></html>\r\n"),
              stopping_);
      return;
    // The UPnP "Invalid Action" fault (code 401), whatever action was asked.
    case Fault::InvalidAction: {
      const std::string body = soapEnvelope(
          "<s:Fault>\r\n<faultcode>s:Client</faultcode>\r\n<faultstring>UPnPError</faultstring>\r\n<detail>\r\n"
          "<UPnPError xmlns=\"urn:schemas-upnp-org:control-1-0\">\r\n<errorCode>401</errorCode>\r\n"
          "<errorDescription>Invalid Action</errorDescription>\r\n</UPnPError>\r\n</detail>\r\n</s:Fault>\r\n");
      (void)r;
      sendAll(fd, reply("500 Internal Server Error", "text/xml; charset=\"utf-8\"", body), stopping_);
      return;
    }
  }
}

// The digest login, as strict as a standard server: the parameters must be complete (qop auth with a nonce
// count and a client nonce), the algorithm MD5 (or none) or MD5-sess with its own first digest, and the
// response right. A right response for a nonce that is unknown, too old or used up gets a fresh nonce with
// the stale flag; anything else gets a plain refusal. The nonce count is not checked for growth: the
// program sends 00000001 with every request of a login.
std::string MasterSim::authorize(const Request& r, LoggedRequest& log) {
  const auto h = r.headers.find("authorization");
  std::lock_guard lock(mutex_);
  bool stale = false;
  if (h != r.headers.end()) {
    auto p = digestParameters(h->second);
    const bool digest = !p.empty();
    // The uri parameter must equal the path and query exactly as received.
    const std::string uri = r.path + (r.query.empty() ? "" : "?" + r.query);
    const std::string algorithm = lower(p["algorithm"]);
    std::string refusal;
    if (!digest) refusal = "no digest";
    else if (p["username"] != options_.user || p["realm"] != options_.realm) refusal = "user or realm";
    else if (p["uri"] != uri) refusal = "uri";
    else if (!algorithm.empty() && algorithm != "md5" && algorithm != "md5-sess") refusal = "unknown algorithm";
    else if (lower(p["qop"]) != "auth") refusal = "qop";
    else if (!isNonceCount(p["nc"])) refusal = "nc missing";
    else if (p["cnonce"].empty()) refusal = "cnonce missing";
    else if (p["nonce"].empty()) refusal = "nonce missing";
    if (refusal.empty()) {
      // HA1 = md5(user:realm:password); MD5-sess hashes it again with the nonce and client nonce.
      std::string ha1 = md5(options_.user + ":" + options_.realm + ":" + options_.password);
      if (algorithm == "md5-sess") ha1 = md5(ha1 + ":" + p["nonce"] + ":" + p["cnonce"]);
      const std::string ha2 = md5(r.method + ":" + p["uri"]);
      // response = md5(HA1:nonce:nc:cnonce:qop:HA2), using qop exactly as sent, after it was
      // checked to be "auth" in any case.
      const std::string expected =
          md5(ha1 + ":" + p["nonce"] + ":" + p["nc"] + ":" + p["cnonce"] + ":" + p["qop"] + ":" + ha2);
      // The client's response is lowercased before comparing, so uppercase hex is accepted.
      if (expected != lower(p["response"])) {
        refusal = "response";
      } else {
        const auto n = nonces_.find(p["nonce"]);
        // A nonce is young when it is still in the table and, if nonceLifetimeSeconds is positive,
        // was issued less than that many seconds ago by now().
        const bool young = n != nonces_.end() && (options_.nonceLifetimeSeconds <= 0 ||
                                                  now() - n->second.issued <
                                                      std::chrono::seconds(options_.nonceLifetimeSeconds));
        // nonceUses of zero or less means unlimited. With nonceUses 1, the first correct request
        // is accepted and a second one with the same nonce gets a stale 401.
        if (young && (options_.nonceUses <= 0 || n->second.uses < options_.nonceUses)) {
          ++n->second.uses;
          return {};
        }
        // stale is set only when the response itself was correct.
        stale = true;
      }
    }
    log.refusal = refusal;
  }
  log.outcome = stale ? "401 stale" : "401";
  // standardStale picks the unquoted stale=true; otherwise the flag is sent as the quoted "TRUE".
  const std::string staleFlag = options_.standardStale ? ", stale=true" : ", stale=\"TRUE\"";
  const std::string challenge = "WWW-Authenticate: Digest realm=\"" + options_.realm + "\", qop=\"auth\", nonce=\"" +
                                newNonce() + "\"" + (stale ? staleFlag : "") + "\r\n";
  return reply("401 Unauthorized", "text/html",
               "<html><body>Anmeldung erforderlich</body></html>\r\n", challenge);
}

std::string MasterSim::handle(const Request& r, LoggedRequest& log) {
  // Every path is behind the login, including those that end in 404.
  if (std::string refused = authorize(r, log); !refused.empty()) return refused;
  log.outcome = "ok";
  // "/control" must match exactly; the maintenance pages match by prefix.
  if (r.path == "/control") return handleControl(r, log);
  if (r.path.rfind("/maintenance/", 0) == 0) return handleMaintenance(r, log);
  log.outcome = "404";
  return reply("404 Not Found", "text/html", "<html><body>Nicht gefunden</body></html>\r\n");
}

std::string MasterSim::handleMaintenance(const Request& r, LoggedRequest& log) {
  // storeMutex_ serializes all file access across connection threads; mutex_ is not taken here.
  std::lock_guard store(storeMutex_);
  const bool get = r.method == "GET";
  const std::string restoreDir = options_.storeDir.empty() ? "" : options_.storeDir + "/setuprestore";
  // Lists the regular files of setuprestore, newest modification time first, each as
  // "setuprestore\" plus the name. Without a storeDir or readable folder the list is empty.
  if (get && r.path == "/maintenance/setuprestore" && r.query == "action=list") {
    std::string body = "<html><body><pre>\r\n";
    if (DIR* d = restoreDir.empty() ? nullptr : ::opendir(restoreDir.c_str())) {
      std::vector<std::pair<long long, std::string>> files;
      while (dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        struct stat st{};
        if (name != "." && name != ".." && ::stat((restoreDir + "/" + name).c_str(), &st) == 0 && S_ISREG(st.st_mode))
          files.emplace_back(static_cast<long long>(st.st_mtime), name);
      }
      ::closedir(d);
      // Files with equal modification times have no fixed order.
      std::sort(files.begin(), files.end(), [](auto& a, auto& b) { return a.first > b.first; });
      for (const auto& f : files) body += "setuprestore\\" + f.second + "\r\n";
    }
    return reply("200 OK", "text/html", body + "</pre></body></html>\r\n");
  }
  // Lists every entry but "." and "..", with no check of file type, sorted by name, each as
  // "descriptors\" plus the name.
  if (get && r.path == "/maintenance/setup/descriptors" && r.query == "action=list") {
    std::string body = "<html><body><pre>\r\n";
    const std::string dir = options_.storeDir.empty() ? "" : options_.storeDir + "/descriptors";
    if (DIR* d = dir.empty() ? nullptr : ::opendir(dir.c_str())) {
      std::vector<std::string> names;
      while (dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name != "." && name != "..") names.push_back(name);
      }
      ::closedir(d);
      std::sort(names.begin(), names.end());
      for (const auto& n : names) body += "descriptors\\" + n + "\r\n";
    }
    return reply("200 OK", "text/html", body + "</pre></body></html>\r\n");
  }
  const std::string prefix = "/maintenance/setuprestore/";
  // "/maintenance/setuprestore/a%20b.txt?action=download" reads "a b.txt". The decoded name must
  // come through safeName unchanged and contain no "..", so "..%2Fx", which decodes to "../x",
  // gets a 404.
  if (get && r.path.rfind(prefix, 0) == 0 && r.query == "action=download") {
    const std::string name = percentDecode(r.path.substr(prefix.size()));
    std::ifstream in;
    if (!restoreDir.empty() && safeName(name) == name && name.find("..") == std::string::npos)
      in.open(restoreDir + "/" + name, std::ios::binary);
    if (!in.is_open()) {
      log.outcome = "404";
      return reply("404 Not Found", "text/html", "<html><body>Nicht gefunden</body></html>\r\n");
    }
    std::ostringstream content;
    content << in.rdbuf();
    return reply("200 OK", "text/plain", content.str());
  }
  // Uploads go to three pages by any method other than GET: the restore page writes to
  // setuprestore, the webapp page to webapp, and the descriptors page to descriptors.
  const bool restore = r.path == "/maintenance/setuprestore.html";
  const bool webApp = r.path == "/maintenance/setup/descriptors/webapp.html";
  if (!get && (restore || webApp || r.path == "/maintenance/setup/descriptors.html")) {
    // One file part of the multipart body, delimited by "--" and the declared boundary.
    const std::string type = r.headers.count("content-type") ? r.headers.at("content-type") : "";
    // The boundary position is found in the lowercased type, but the value is taken from the
    // original, so its case is kept. "multipart/form-data; boundary=XYZ" gives the delimiter
    // "--XYZ".
    const std::size_t b = lower(type).find("boundary=");
    const std::string delimiter = "--" + (b == std::string::npos ? std::string() : trim(type.substr(b + 9)));
    std::size_t start = r.body.find(delimiter);
    std::string fileName, content;
    // Walks the parts between delimiters; the first part with a filename and a header end supplies
    // both the name and the content.
    while (start != std::string::npos && fileName.empty()) {
      const std::size_t partStart = start + delimiter.size();
      const std::size_t next = r.body.find(delimiter, partStart);
      const std::string part = r.body.substr(partStart, next == std::string::npos ? std::string::npos : next - partStart);
      const std::size_t headEnd = part.find("\r\n\r\n");
      const std::size_t fn = lower(part.substr(0, headEnd)).find("filename=\"");
      if (headEnd != std::string::npos && fn != std::string::npos) {
        const std::size_t fnEnd = part.find('"', fn + 10);
        fileName = part.substr(fn + 10, fnEnd == std::string::npos ? std::string::npos : fnEnd - fn - 10);
        content = part.substr(headEnd + 4);
        // Drops the CRLF that comes before the next delimiter, so the stored bytes are the file
        // alone.
        if (content.size() >= 2 && content.compare(content.size() - 2, 2, "\r\n") == 0) content.resize(content.size() - 2);
      }
      start = next;
    }
    // Any folder part of the client's file name is dropped; a name that cannot be a plain one gets
    // a 400.
    fileName = safeName(fileName);
    if (fileName.empty()) {
      log.outcome = "400";
      return reply("400 Bad Request", "text/html", "<html><body>Keine Datei</body></html>\r\n");
    }
    // Without a storeDir nothing is written, but the reply still reports the name and size as
    // received.
    if (!options_.storeDir.empty()) {
      std::ofstream out(options_.storeDir + (restore ? "/setuprestore/" : webApp ? "/webapp/" : "/descriptors/") + fileName,
                        std::ios::binary | std::ios::trunc);
      out << content;
    }
    return reply("200 OK", "text/html",
                 "<html><body>Datei " + fileName + " empfangen (" + std::to_string(content.size()) +
                     " Bytes)</body></html>\r\n");
  }
  log.outcome = "404";
  return reply("404 Not Found", "text/html", "<html><body>Nicht gefunden</body></html>\r\n");
}

// Starting values for the weather module's readings and the input module's room temperature. Any
// other element gets an Element with no attributes, which moduleStateLines treats as unknown.
MasterSim::Element MasterSim::defaultElement(const std::string& cls, const std::string& name) const {
  static const std::map<std::string, std::string> weather = {
      {"temperatureAir", "12.5"},     {"windSpeed", "3.2"},           {"windDirection", "270"},
      {"sunBrightnessEast", "15000"}, {"sunBrightnessSouth", "42000"}, {"sunBrightnessWest", "8000"},
      {"sunTwilight", "250"},         {"precipitation", "0"}};
  Element e;
  if (cls == "masterWeatherModule" && weather.count(name)) e.attributes = "value=\"" + weather.at(name) + "\"";
  if (cls == "masterInModule" && name == "roomTemperature") e.attributes = "value=\"21.5\"";
  return e;
}

// Runs with mutex_ held. When no elements are asked, every stored element is reported; if none are
// stored, weather and input modules report their default lists. Each element shows the stored
// version, else a default with attributes, else the element as it was asked. state_[key] creates
// an empty entry for a module that was only read.
std::string MasterSim::moduleStateLines(const ModuleKey& key,
                                        const std::vector<std::pair<std::string, Element>>& asked) {
  std::string lines = "<u:module class=\"" + key.first + "\" index=\"" + std::to_string(key.second) + "\">\r\n";
  auto& stored = state_[key];
  std::vector<std::pair<std::string, Element>> items = asked;
  if (items.empty()) {
    for (const auto& s : stored) items.emplace_back(s.first, s.second);
    if (items.empty() && key.first == "masterWeatherModule")
      for (const char* n : {"temperatureAir", "windSpeed", "windDirection", "sunBrightnessEast", "sunBrightnessSouth",
                            "sunBrightnessWest", "sunTwilight", "precipitation"})
        items.emplace_back(n, Element{});
    if (items.empty() && key.first == "masterInModule") items.emplace_back("roomTemperature", Element{});
  }
  for (const auto& [name, askedElement] : items) {
    // The air module's log shows telegram entries only while its logging element holds "on";
    // otherwise it is an empty "<u:log />".
    if (key.first == "masterAirModule" && name == "log") {
      const auto on = stored.find("logging");
      lines += on != stored.end() && on->second.content == "on" ? airLogLine(key.second)
                                                                 : elementLine("log", "", "", true);
      continue;
    }
    const auto s = stored.find(name);
    const Element e = s != stored.end() ? s->second : defaultElement(key.first, name);
    // Known means stored, or given a default value by defaultElement.
    const bool known = s != stored.end() || !e.attributes.empty();
    const Element& shown = known ? e : askedElement;
    lines += elementLine(name, shown.attributes, shown.content, shown.selfClosing);
  }
  return lines + "</u:module>\r\n";
}

// An empty status removes the module's status. "undefined" and "notFound" have their own replies
// in channelModuleLines and handleControl; any other text is shown as the module's state
// attribute.
void MasterSim::setModuleStatus(const std::string& cls, int index, const std::string& status) {
  std::lock_guard lock(mutex_);
  if (status.empty())
    moduleStatus_.erase({cls, index});
  else
    moduleStatus_[{cls, index}] = status;
}

void MasterSim::setElementAttributes(const std::string& cls, int index, const std::string& name,
                                     const std::string& attributes) {
  std::lock_guard lock(mutex_);
  // Stored as a self-closing element, so stateValue reads its value attribute.
  state_[{cls, index}][name] = Element{attributes, "", true};
}

std::string MasterSim::channelAttributes(const std::string& cls, int index, int channel) const {
  std::lock_guard lock(mutex_);
  // channelLine expects mutex_ to be held, so this public form takes the lock.
  return channelLine(cls, index, channel);
}

// The state attributes of a channel by its class: a switch output's (and an input key's) outState "on"/"off", a
// dimmer channel's level, a blind motor's position, tilt and states (-1 while the position is not known).
std::string MasterSim::channelLine(const std::string& cls, int index, int channel) const {
  // find does not create an entry, so reading a channel leaves channels_ unchanged. A dimmer
  // channel with outState "40" stored gives `outState="40"`.
  const auto c = channels_.find({cls, index, channel});
  auto value = [&](const std::string& name, const std::string& fallback) {
    if (c == channels_.end()) return fallback;
    const auto v = c->second.find(name);
    return v == c->second.end() ? fallback : v->second;
  };
  // A switch output, and a key of an input module as the key test presses and releases it.
  if (cls == "masterOutModule" || cls == "masterOutModuleChannel" || cls == "masterInModule")
    return "outState=\"" + value("outState", "off") + "\"";
  if (cls == "masterDimModule") return "outState=\"" + value("outState", "0") + "\"";
  // Every other class is reported as a blind motor; the lock and limit attributes are fixed text.
  return "relativePosition=\"" + value("relativePosition", "-1") + "\" relativeTilt=\"" +
         value("relativeTilt", "-1") + "\" lowerLimit=\"disabled\" cleaningLock=\"disabled\" weatherLock=\"disabled\" "
         "lockoutProtection=\"disabled\" manualyOverridden=\"no\" positionUnreliable=\"no\" currentAction=\"" +
         value("currentAction", "halted") + "\"";
}

// The reply lines of a module whose output channels are asked or commanded (a push-button's inside its
// physicalOutputChannelList). A command changes the channel, and the reply reports the commanded channels.
std::string MasterSim::channelModuleLines(const ModuleKey& key,
                                          const std::vector<std::pair<std::string, Element>>& asked, bool set) {
  // Runs with mutex_ held. A module with status "undefined" gets a self-closing module line and no
  // channels.
  const auto status = moduleStatus_.find(key);
  const std::string head = "<u:module class=\"" + key.first + "\" index=\"" + std::to_string(key.second) + "\"";
  if (status != moduleStatus_.end() && status->second == "undefined") return head + " state=\"undefined\" />\r\n";
  std::string lines = head + (status != moduleStatus_.end() ? " state=\"" + status->second + "\"" : "") + ">\r\n";
  auto channels = [&](const std::vector<std::pair<std::string, Element>>& items, bool inList) {
    std::string out;
    for (const auto& [name, e] : items) {
      if (name != "channel") continue;
      // A missing or non-numeric index becomes channel 0.
      const int ch = std::atoi(attributeValue(e.attributes, "index").c_str());
      const std::string cls = inList ? attributeValue(e.attributes, "class") : key.first;
      // operator[] creates an entry for every reported channel, even when nothing is set.
      auto& stored = channels_[{cls, key.second, ch}];
      if (set) {
        const std::string perform = attributeValue(e.attributes, "perform");
        // perform "set" or "clear" switches the channel; a dimValue in the same element replaces
        // that with the level.
        if (perform == "set" || perform == "clear") stored["outState"] = perform == "set" ? "on" : "off";
        const std::string dim = attributeValue(e.attributes, "dimValue");
        if (!dim.empty()) stored["outState"] = dim;
        const std::string command = attributeValue(e.attributes, "command");
        // A command copies the given position and tilt unless they are -1 and marks the motor
        // halted, so a move is done at once.
        if (!command.empty()) {
          for (const char* a : {"relativePosition", "relativeTilt"}) {
            const std::string v = attributeValue(e.attributes, a);
            if (!v.empty() && v != "-1") stored[a] = v;
          }
          stored["currentAction"] = "halted";
        }
      }
      // Channels inside the list carry their own class, while top-level channels use the module's
      // class.
      out += "<u:channel index=\"" + std::to_string(ch) + "\"" + (inList ? " class=\"" + cls + "\"" : "") + " " +
             channelLine(cls, key.second, ch) + " />\r\n";
    }
    return out;
  };
  lines += channels(asked, false);
  // Each physicalOutputChannelList is parsed again, and its children become the items its channels
  // are read from.
  for (const auto& [name, e] : asked) {
    if (name != "physicalOutputChannelList") continue;
    std::vector<std::pair<std::string, Element>> inner;
    for (const auto& child : topElements(e.content))
      inner.emplace_back(child.name, Element{child.attributes, child.content, child.selfClosing});
    lines += "<u:physicalOutputChannelList>\r\n" + channels(inner, true) + "</u:physicalOutputChannelList>\r\n";
  }
  return lines + "</u:module>\r\n";
}

std::string MasterSim::handleControl(const Request& r, LoggedRequest& log) {
  std::string action = log.action;
  // The action is taken from the SOAPACTION header, or else from the name of the first element in
  // the Body.
  const auto elements = topElements(r.body);
  // The body's action element: inside Envelope/Body.
  std::vector<ParsedElement> body;
  // Matched by substring because topElements keeps prefixes other than "u:".
  for (const auto& env : elements)
    if (env.name.find("Envelope") != std::string::npos)
      for (const auto& b : topElements(env.content))
        if (b.name.find("Body") != std::string::npos) body = topElements(b.content);
  const ParsedElement* act = body.empty() ? nullptr : &body.front();
  if (action.empty() && act) action = act->name;

  // The control service's UPnP fault: "Invalid Action" (401), or "Module not found" (402) for a module the
  // master does not know at all (an input whose address was never sent to it).
  auto fault = [&](const std::string& outcome, const std::string& code, const std::string& description) {
    log.outcome = outcome;
    return reply("500 Internal Server Error", "text/xml; charset=\"utf-8\"",
                 soapEnvelope("<s:Fault>\r\n<faultcode>s:Client</faultcode>\r\n<faultstring>UPnPError</faultstring>"
                              "\r\n<detail>\r\n<UPnPError xmlns=\"urn:schemas-upnp-org:control-1-0\">\r\n"
                              "<errorCode>" + code + "</errorCode>\r\n<errorDescription>" + description +
                              "</errorDescription>\r\n</UPnPError>\r\n</detail>\r\n</s:Fault>\r\n"));
  };
  auto invalid = [&] { return fault("invalid-action", "401", "Invalid Action"); };
  auto ok = [&](const std::string& inner) {
    return reply("200 OK", "text/xml; charset=\"utf-8\"",
                 soapEnvelope("<u:" + action + "Response xmlns:u=\"" + kUrn + "\">\r\n" + inner + "</u:" + action +
                              "Response>\r\n"));
  };
  // A missing action element, or a header action that differs from it, gets the 401 fault.
  if (!act || act->name != action) return invalid();

  // Held for the rest of the handler; moduleStateLines, channelModuleLines, channelLine and
  // airLogLine depend on it.
  std::lock_guard lock(mutex_);
  if (action == "getState" || action == "setState") {
    std::string lines = "<u:moduleList>\r\n";
    for (const auto& list : topElements(act->content)) {
      if (list.name != "moduleList") continue;
      for (const auto& module : topElements(list.content)) {
        if (module.name != "module") continue;
        const ModuleKey key{attributeValue(module.attributes, "class"),
                            std::atoi(attributeValue(module.attributes, "index").c_str())};
        // Modules without a class or with an index outside 0 to 1023 are left out of the reply
        // without an error.
        if (key.first.empty() || key.second < 0 || key.second > 1023) continue;
        // A notFound module makes the whole reply a 402 fault, even though earlier modules of a
        // setState were already applied.
        if (const auto st = moduleStatus_.find(key); st != moduleStatus_.end() && st->second == "notFound")
          return fault("module-not-found", "402", "Module not found");
        std::vector<std::pair<std::string, Element>> asked;
        for (const auto& child : topElements(module.content))
          asked.emplace_back(child.name, Element{child.attributes, child.content, child.selfClosing});
        // A channel or a physicalOutputChannelList element sends the module to channel handling,
        // for getState and for setState.
        const bool outputs = std::any_of(asked.begin(), asked.end(), [](const auto& a) {
          return a.first == "channel" || a.first == "physicalOutputChannelList";
        });
        if (outputs) {
          lines += channelModuleLines(key, asked, action == "setState");
        } else if (action == "setState") {
          auto& stored = state_[key];
          for (const auto& [name, e] : asked) {
            // perform tasks start or stop the event log; every other element is stored as it was
            // sent.
            if (name == "perform") {
              const std::string task = attributeValue(e.attributes, "task");
              if (task == "singleEventLog") {
                stored["logging"] = Element{"", "on", false};
                // Counting the air module's polls from zero makes afterPolls count from the start
                // of this log.
                if (key.first == "masterAirModule") airLogPolls_[key.second] = 0;
              }
              if (task == "finishEventLog") stored["logging"] = Element{"", "off", false};
            } else {
              stored[name] = e;
            }
          }
          lines += "<u:module class=\"" + key.first + "\" index=\"" + std::to_string(key.second) +
                   "\" result=\"ok\" />\r\n";
        } else {
          lines += moduleStateLines(key, asked);
        }
      }
    }
    return ok(lines + "</u:moduleList>\r\n");
  }
  if (action == "getDeviceStateList") {
    // A fixed list, whatever the stored state.
    return ok("<u:deviceStateList>\r\n"
              "<u:device class=\"masterOutModule\" index=\"0\" state=\"online\" />\r\n"
              "<u:device class=\"masterDimModule\" index=\"0\" state=\"online\" />\r\n"
              "<u:device class=\"masterBlindModule\" index=\"0\" state=\"online\" />\r\n"
              "<u:device class=\"masterInModule\" index=\"1\" state=\"online\" />\r\n"
              "</u:deviceStateList>\r\n");
  }
  if (action == "getDateTime" || action == "setDateTime") {
    // With weatherStation set, both date actions get the 401 fault.
    if (options_.weatherStation) return invalid();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    // Local wall time read back as if it were UTC, so the offset arithmetic below works in local
    // seconds.
    const long long localNow = static_cast<long long>(::timegm(&local));
    if (action == "setDateTime") {
      std::string date, time;
      for (const auto& e : topElements(act->content)) {
        if (e.name == "date") date = e.content;
        if (e.name == "time") time = e.content;
      }
      std::tm t{};
      // Expects "day.month.year" and "hour:minute:second", for example "24.12.2023" and
      // "18:30:00"; anything else gets the 401 fault.
      if (std::sscanf(date.c_str(), "%d.%d.%d", &t.tm_mday, &t.tm_mon, &t.tm_year) != 3 ||
          std::sscanf(time.c_str(), "%d:%d:%d", &t.tm_hour, &t.tm_min, &t.tm_sec) != 3)
        return invalid();
      t.tm_mon -= 1;
      t.tm_year -= 1900;
      // If 10:00:00 is set while local time is 09:59:00, the offset is 60, and later reads show
      // local time plus 60 s.
      clockOffsetSeconds_ = static_cast<long long>(::timegm(&t)) - localNow;
      return ok("<u:result>ok</u:result>\r\n");
    }
    // gmtime_r of the shifted local seconds gives local-time fields with no further time-zone
    // conversion.
    const std::time_t shown = static_cast<std::time_t>(localNow + clockOffsetSeconds_);
    std::tm t{};
    ::gmtime_r(&shown, &t);
    // dayOfWeek counts from Monday as 1: tm_wday 0 (Sunday) gives (0+6)%7+1 = 7. The summer-time
    // flag comes from the real local time, not the shifted one.
    return ok("<u:date format=\"day.month.year\">" + two(t.tm_mday) + "." + two(t.tm_mon + 1) + "." +
              std::to_string(t.tm_year + 1900) + "</u:date>\r\n<u:time format=\"hour:minute:second\">" +
              two(t.tm_hour) + ":" + two(t.tm_min) + ":" + two(t.tm_sec) + "</u:time>\r\n<u:dayOfWeek>" +
              std::to_string((t.tm_wday + 6) % 7 + 1) + "</u:dayOfWeek>\r\n<u:isDaylightSavingTime>" +
              (local.tm_isdst > 0 ? "yes" : "no") + "</u:isDaylightSavingTime>\r\n<u:isLeapYear>" +
              (leap(t.tm_year + 1900) ? "yes" : "no") + "</u:isLeapYear>\r\n");
  }
  if (action == "getIdentity") {
    std::string devices = "<u:upnpDeviceList>\r\n";
    const char* names[] = {"Wohnzimmer", "Kueche"};
    // Two fixed devices; the loop index is put into each one's uuid, model, number and serial.
    for (int i = 0; i < 2; ++i)
      devices += "      <u:upnpDevice host=\"127.0.0.1\" urn=\"urn:schemas-upnp-org:device:MediaRenderer:1\" "
                 "uuid=\"uuid:5a1e0000-0000-4000-8000-00000000000" + std::to_string(i) + "\">\r\n"
                 "  <u:friendlyName>" + std::string(names[i]) + "</u:friendlyName>\r\n"
                 "  <u:manufacturer>ZAVnet</u:manufacturer>\r\n"
                 "  <u:manufacturerURL>http://127.0.0.1/</u:manufacturerURL>\r\n"
                 "  <u:modelName>Audio " + std::to_string(i + 1) + "</u:modelName>\r\n"
                 "  <u:modelNumber>" + std::to_string(100 + i) + "</u:modelNumber>\r\n"
                 "  <u:modelDescription>Lautsprecher</u:modelDescription>\r\n"
                 "  <u:modelURL>http://127.0.0.1/</u:modelURL>\r\n"
                 "  <u:serialNumber>SN000" + std::to_string(i) + "</u:serialNumber>\r\n"
                 "  <u:locationName>" + std::string(names[i]) + "</u:locationName>\r\n"
                 "  <u:iconURL>http://127.0.0.1/icon.png</u:iconURL>\r\n"
                 "  <u:usableServices hasFavorite=\"true\" hasFavoriteNext=\"true\" hasFavoritePrevious=\"true\" "
                 "hasPause=\"true\" hasPlay=\"true\" hasPlayToggle=\"true\" hasStop=\"true\" hasTrackNext=\"true\" "
                 "hasTrackPrevious=\"true\" hasMute=\"true\" hasMuteToggle=\"true\" hasVolume=\"true\" "
                 "hasVolumeDown=\"true\" hasVolumeUp=\"true\" />\r\n"
                 "      </u:upnpDevice>\r\n";
    return ok(devices + "</u:upnpDeviceList>\r\n");
  }
  // Clears state, channels, poll counters and nonces, so the client's next correct response gets a
  // stale 401. Module statuses, the clock offset, air telegrams and the request log are kept.
  if (action == "forceReset") {
    ++resets_;
    state_.clear();
    channels_.clear();
    airLogPolls_.clear();
    nonces_.clear();
    nonceOrder_.clear();
    return ok("<u:result>ok</u:result>\r\n");
  }
  // Any other action gets the 401 fault.
  return invalid();
}

}  // namespace mastersim
