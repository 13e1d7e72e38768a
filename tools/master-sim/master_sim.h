#pragma once
// A small HTTP server standing in for the bus master, for tests and for trying the program. It listens on
// 127.0.0.1 only and closes each connection after its reply, as the master does. It is a strict peer, so that
// a client fault shows: the digest login must be complete and correct, nonces grow stale, and connections
// are served side by side, so that one idle connection holds up no other.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

namespace mastersim {

enum class Fault {
  None,
  Silent,         // reads the request and never answers
  CloseAtOnce,    // reads the request and closes without a byte
  Slow,           // answers one byte at a time, slowly and without end
  EarlyClose,     // closes in the middle of the status line's header
  Oversized,      // answers with an endless body
  Http500,        // "500 Internal Server Error" to every request
  InvalidAction,  // the control service's "Invalid Action" fault to every request
};

// Parses a fault name ("none", "silent", "close", "slow", "early-close", "oversized", "500", "invalid-action").
bool ParseFault(const std::string& name, Fault& out);

// A radio telegram that a radio receiver (masterAirModule) hears while its log runs: from the afterPolls-th
// log request after "singleEventLog" on, the receiver's log holds one entry for it until "finishEventLog".
// The entry text carries the sender ID from its 25th character and the reception quality (two digits) from
// its 34th: "ERP1 RORG F6 DATA 30 ID:0185A3F2 87 %".
struct AirTelegram {
  int receiver = 0;
  std::string id = "0185A3F2";
  int quality = 87;
  int afterPolls = 1;
};

// Parses "ID:RECEIVER:QUALITY[:POLLS]" (e.g. "0185A3F2:0:87:2"); the ID is 1 to 8 letters and digits.
bool ParseAirTelegram(const std::string& text, AirTelegram& out);

struct Options {
  int port = 5001;                  // 0: any free port (see MasterSim::port)
  std::string user = "servicekeeper";
  std::string password = "mintcove";
  std::string realm = "ZAVnet Master";
  std::string firmware = "1.6.2.1";  // sent in the SERVER header
  std::string storeDir;             // uploads go to <storeDir>/setuprestore, /descriptors and /webapp
  int nonceUses = 0;                // a nonce turns stale after this many accepted requests (0: never)
  int nonceLifetimeSeconds = 600;   // a nonce turns stale this long after it was handed out (0: never)
  std::size_t nonceTableSize = 1024;  // nonces kept at most; the oldest go first (and then count as stale)
  bool standardStale = false;       // announce a stale nonce as standard servers do (stale=true, no quotes)
  int maxConnections = 32;          // connections served at the same time; further ones wait
  bool weatherStation = false;      // an active weather station refuses setDateTime and getDateTime
  int trickleMs = 100;              // pause between the bytes of the slow fault
  bool quiet = false;               // no request log on stderr
  Fault fault = Fault::None;
  std::string faultPath;            // the fault hits only requests whose path starts with this (empty: all)
  std::string faultBody;            // ... and only those whose body contains this (empty: all)
  std::vector<AirTelegram> airTelegrams;  // heard by the radio receivers while their logs run
};

struct LoggedRequest {
  std::string method;
  std::string path;
  std::string action;      // SOAP action, empty for other requests
  bool hadAuthorization = false;
  std::string outcome;     // "ok", "401", "401 stale", "404", or the fault
  std::string refusal;     // why a digest login was refused ("unknown algorithm", "nc missing" ...)
  std::string body;        // the request body as received
};

class MasterSim {
 public:
  explicit MasterSim(Options options);
  ~MasterSim();
  MasterSim(const MasterSim&) = delete;
  MasterSim& operator=(const MasterSim&) = delete;

  // Binds 127.0.0.1:port and listens; false with a reason when that fails.
  bool start(std::string& error);
  int port() const { return port_; }
  // Serves until stop() is called (from any thread).
  void run();
  void stop() { stopping_ = true; }

  void setFault(Fault f);
  // Adds a radio telegram (see AirTelegram); it counts from the receiver's next "singleEventLog".
  void addAirTelegram(const AirTelegram& t);
  // Turns every nonce handed out so far stale (as after a while on the master).
  void expireNonces();
  // Moves the simulated master's clock on, so that tests can age nonces without waiting.
  void advanceClock(std::chrono::milliseconds by);
  // How many nonces the master keeps at the moment.
  std::size_t nonceCount() const;
  std::vector<LoggedRequest> requests() const;
  // The value of one state element, e.g. ("masterOutModule", 0, "state").
  std::string stateValue(const std::string& cls, int index, const std::string& element) const;
  int resets() const;
  // Marks a module as not configured ("undefined"), as configured but not on the bus ("notConnected") or as
  // unknown to the master ("notFound": every control request naming it gets the fault "Module not found");
  // the empty text makes it a normal module again.
  void setModuleStatus(const std::string& cls, int index, const std::string& status);
  // Sets what the master reports for one state element that a request asks for by name, e.g.
  // ("masterInModule", 12, "roomTemperature", "value=\"999\"") for a room temperature sensor that does not
  // exist. (A request that names no element gets the elements set so, in place of the module's defaults.)
  void setElementAttributes(const std::string& cls, int index, const std::string& name, const std::string& attributes);
  // The state attributes of an output channel, e.g. ("masterOutModule", 2, 5) -> outState="on".
  std::string channelAttributes(const std::string& cls, int index, int channel) const;

 private:
  struct Request {
    std::string method, target, path, query, version, body;
    std::map<std::string, std::string> headers;  // names in lower case
  };
  struct Element {
    std::string attributes;  // the text between the name and ">" or "/>"
    std::string content;     // empty for a self-closing element
    bool selfClosing = true;
  };
  using ModuleKey = std::pair<std::string, int>;
  // An output channel: module class (of a push-button: its channel class), module index, channel index.
  using ChannelKey = std::tuple<std::string, int, int>;

  struct Connection {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
  };
  struct NonceState {
    std::chrono::steady_clock::time_point issued;
    int uses = 0;
  };

  void serve(int fd);
  void reapConnections(bool all);
  std::chrono::steady_clock::time_point now() const;
  bool readRequest(int fd, Request& r);
  std::string handle(const Request& r, LoggedRequest& log);
  std::string authorize(const Request& r, LoggedRequest& log);
  std::string handleMaintenance(const Request& r, LoggedRequest& log);
  std::string handleControl(const Request& r, LoggedRequest& log);
  std::string channelModuleLines(const ModuleKey& key, const std::vector<std::pair<std::string, Element>>& asked,
                                 bool set);
  std::string channelLine(const std::string& cls, int index, int channel) const;
  std::string moduleStateLines(const ModuleKey& key, const std::vector<std::pair<std::string, Element>>& asked);
  std::string airLogLine(int receiver);
  void serveFault(int fd, Fault f, const Request& r);
  std::string reply(const std::string& status, const std::string& contentType, const std::string& body,
                    const std::string& extraHeaders = {}) const;
  std::string newNonce();
  Element defaultElement(const std::string& cls, const std::string& name) const;

  Options options_;
  int listenFd_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<Fault> fault_;
  mutable std::mutex mutex_;
  std::vector<LoggedRequest> log_;
  std::map<std::string, NonceState> nonces_;  // nonce -> when handed out, accepted requests
  std::deque<std::string> nonceOrder_;         // the nonces in the order handed out
  std::chrono::milliseconds clockOffset_{0};
  std::vector<Connection> connections_;        // run()'s thread only
  std::mutex storeMutex_;                      // the upload folder
  std::map<ModuleKey, std::map<std::string, Element>> state_;
  std::map<ChannelKey, std::map<std::string, std::string>> channels_;  // attribute -> value
  std::map<ModuleKey, std::string> moduleStatus_;
  std::vector<AirTelegram> airTelegrams_;
  std::map<int, int> airLogPolls_;  // receiver -> log requests since its "singleEventLog"
  long long clockOffsetSeconds_ = 0;
  int resets_ = 0;
};

}  // namespace mastersim
