#pragma once
// What the master link tests share: a session on fakes, a login window answered by the test, a scripted TCP
// client and master-sim running on a thread of its own at 127.0.0.1.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <thread>
#include <utility>

#include "master/master_link.h"
#include "master/posix_tcp_client.h"
#include "master_sim.h"
#include "support/fake_ui.h"

namespace zav::test {

// The login window as a test answers it: it fills in the given login (or empties it, like "Abbrechen").
class ScriptedLogin : public LoginPrompt {
 public:
  void askLogin(MasterLoginState& login, const MasterLink&) override {
    ++calls;
    login.userName = cancel ? "" : user;
    login.password = cancel ? "" : password;
  }
  std::string user = "servicekeeper";
  std::string password = "mintcove";
  bool cancel = false;
  int calls = 0;
};

// A TCP client that plays back a script: the connect result, the reply in pieces, then the end. An empty
// piece ends a reply (the master closes), so that the pieces behind it answer the next connection.
class ScriptedTcp : public TcpClient {
 public:
  int connect(std::string_view, int, int) override {
    ++connects;
    return connectResult;
  }
  int send(int, std::string_view bytes, int) override {
    sent += bytes;
    return sendResult;
  }
  int await(int, int) override { return pieces.empty() && silentAtEnd ? 0 : 1; }
  int receive(int, char* buffer, int capacity) override {
    if (pieces.empty()) return 0;
    if (pieces.front().empty()) {
      pieces.pop_front();
      return 0;
    }
    std::string& p = pieces.front();
    const int n = std::min<int>(capacity, static_cast<int>(p.size()));
    std::copy(p.begin(), p.begin() + n, buffer);
    p.erase(0, static_cast<std::size_t>(n));
    if (p.empty()) pieces.pop_front();
    return n;
  }
  int close(int handle) override {
    ++closes;
    return handle == 0 && closes == 1 ? 0 : kTcpFailed;
  }
  std::uint32_t resolve(std::string_view name) override { return name == "master.local" ? 0xC0A8010Au : 0; }

  int connectResult = 0;
  int sendResult = 1;
  bool silentAtEnd = false;
  std::deque<std::string> pieces;
  std::string sent;
  int connects = 0, closes = 0;
};

// The program's own client, which runs a hook once while a request waits for its reply: the request has been
// sent and the master has not answered yet. (The hook runs before the first wait that comes after it is set.)
class AwaitHookTcp : public PosixTcpClient {
 public:
  int await(int handle, int timeoutMs) override {
    if (whileWaiting) std::exchange(whileWaiting, nullptr)();
    return PosixTcpClient::await(handle, timeoutMs);
  }
  std::function<void()> whileWaiting;
};

// master-sim serving on its own thread for the life of the object.
class SimRunner {
 public:
  explicit SimRunner(mastersim::Options o = {}) : sim_(prepare(o)) {
    std::string error;
    started_ = sim_.start(error);
    EXPECT_TRUE(started_) << error;
    if (started_) thread_ = std::thread([this] { sim_.run(); });
  }
  ~SimRunner() {
    sim_.stop();
    if (thread_.joinable()) thread_.join();
  }
  mastersim::MasterSim& sim() { return sim_; }
  int port() const { return sim_.port(); }

 private:
  static mastersim::Options prepare(mastersim::Options o) {
    o.port = 0;
    o.quiet = true;
    return o;
  }
  mastersim::MasterSim sim_;
  std::thread thread_;
  bool started_ = false;
};

// A session on the real socket client, pointed at a master on 127.0.0.1, with short bounds for tests. The wait
// for an answer leaves the simulated master time to answer on a machine busy with other tests (sanitizer builds,
// many tests side by side on two cores); a test of a master that stays silent pays it once.
struct SimSession {
  explicit SimSession(int port) {
    link.ipAddress = "127.0.0.1";
    link.hostName = "127.0.0.1";
    link.port = port;
    link.limits.connectMs = 1000;
    link.limits.awaitMs = 3000;
    link.limits.deadlineMs = 5000;
    link.limits.replyCap = 1 << 20;
  }
  FakeServices fakes;
  MasterLink link;
  MasterLoginState login;
  PosixTcpClient tcp;
  ScriptedLogin prompt;
  MasterSession session{link, login, tcp, fakes.services, prompt};
};

}  // namespace zav::test
