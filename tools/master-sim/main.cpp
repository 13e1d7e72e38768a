// master-sim: a stand-in for the bus master on 127.0.0.1, for trying the program and for tests.
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>

#include "master_sim.h"

namespace {

// Points at the simulator only between a successful start and the return of run, so a signal that
// comes before or after that finds null and does nothing.
mastersim::MasterSim* running = nullptr;

// Asks the simulator to stop, which makes run return and main end with exit code 0.
void onSignal(int) {
  if (running) running->stop();
}

// Printed to stdout for --help (exit 0) and to stderr after an unknown option (exit 2).
const char* kHelp =
    "master-sim: a stand-in for the ZAVnet bus master, listening on 127.0.0.1 only.\n"
    "\n"
    "Usage: master-sim [options]\n"
    "  --port N            TCP port (default 5001; 0 picks a free one)\n"
    "  --user NAME         login user name (default servicekeeper)\n"
    "  --password TEXT     login password (default mintcove)\n"
    "  --realm TEXT        digest realm (default \"ZAVnet Master\")\n"
    "  --firmware A.B.C.D  firmware version in the SERVER header (default 1.6.2.1)\n"
    "  --store DIR         folder for uploaded project copies and configuration documents\n"
    "  --nonce-uses N      a login nonce turns stale after N accepted requests (default 0: never)\n"
    "  --nonce-lifetime S  a login nonce turns stale S seconds after it was handed out (default 600;\n"
    "                      0: never)\n"
    "  --nonce-table N     nonces kept at most, the oldest go first (default 1024)\n"
    "  --standard-stale    announce a stale nonce as standard servers do (stale=true) instead of\n"
    "                      the master's stale=\"TRUE\"\n"
    "  --max-connections N connections served at the same time (default 32)\n"
    "  --weather-station   behave as with an active weather station (setting date and time is refused)\n"
    "  --fault MODE        answer every request with a fault: none, silent, close, slow, early-close,\n"
    "                      oversized, 500, invalid-action (default none)\n"
    "  --fault-path PATH   the fault hits only requests whose path starts with PATH\n"
    "  --fault-body TEXT   the fault hits only requests whose body contains TEXT\n"
    "  --trickle-ms N      pause between the bytes of the slow fault (default 100)\n"
    "  --air-telegram ID:RECEIVER:QUALITY[:POLLS]\n"
    "                      radio receiver RECEIVER (0..7) hears sender ID with QUALITY (0..99) from the\n"
    "                      POLLS-th log request (default 1) after its log was started; repeatable\n"
    "  --quiet             do not log each request on stderr\n"
    "  --help              this text\n"
    "\n"
    "The first line on stdout is \"master-sim listening on 127.0.0.1:PORT\". Stop it with Ctrl+C.\n";

// Accepts only a whole decimal number from 0 to 1000000 and leaves out unchanged otherwise: "12x"
// fails because end stops at 'x', "" fails because end equals text, "-1" fails by range, while "
// 5" passes because strtol skips leading blanks.
bool number(const char* text, int& out) {
  char* end = nullptr;
  const long v = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || v < 0 || v > 1000000) return false;
  out = static_cast<int>(v);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  mastersim::Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // An option that needs a value but comes last fails this test and falls through to the
    // unknown-option branch.
    const bool hasValue = i + 1 < argc;
    // Advances i past the value, so the loop does not read the value again as an option.
    auto value = [&]() -> const char* { return argv[++i]; };
    if (a == "--help" || a == "-h") {
      std::cout << kHelp;
      return 0;
    } else if (a == "--quiet") {
      o.quiet = true;
    } else if (a == "--weather-station") {
      o.weatherStation = true;
    } else if (a == "--standard-stale") {
      o.standardStale = true;
    } else if (hasValue && a == "--port") {
      // number already caps at 1000000; this narrows it to TCP's 0 to 65535, and 0 passes.
      if (!number(value(), o.port) || o.port > 65535) return std::cerr << "master-sim: bad port\n", 2;
    } else if (hasValue && a == "--user") {
      o.user = value();
    } else if (hasValue && a == "--password") {
      o.password = value();
    } else if (hasValue && a == "--realm") {
      o.realm = value();
    } else if (hasValue && a == "--firmware") {
      o.firmware = value();
    } else if (hasValue && a == "--store") {
      o.storeDir = value();
    } else if (hasValue && a == "--nonce-uses") {
      if (!number(value(), o.nonceUses)) return std::cerr << "master-sim: bad --nonce-uses\n", 2;
    } else if (hasValue && a == "--nonce-lifetime") {
      if (!number(value(), o.nonceLifetimeSeconds)) return std::cerr << "master-sim: bad --nonce-lifetime\n", 2;
    } else if (hasValue && a == "--nonce-table") {
      int n = 0;
      // Zero is refused as well, so the table always holds at least one nonce.
      if (!number(value(), n) || n < 1) return std::cerr << "master-sim: bad --nonce-table\n", 2;
      o.nonceTableSize = static_cast<std::size_t>(n);
    } else if (hasValue && a == "--max-connections") {
      // At least one connection must be allowed, or no request could be served.
      if (!number(value(), o.maxConnections) || o.maxConnections < 1)
        return std::cerr << "master-sim: bad --max-connections\n", 2;
    } else if (hasValue && a == "--trickle-ms") {
      if (!number(value(), o.trickleMs)) return std::cerr << "master-sim: bad --trickle-ms\n", 2;
    } else if (hasValue && a == "--fault-path") {
      o.faultPath = value();
    } else if (hasValue && a == "--fault-body") {
      o.faultBody = value();
    } else if (hasValue && a == "--air-telegram") {
      mastersim::AirTelegram t;
      // Each occurrence adds one entry, so the option can be repeated; one bad entry ends the
      // program.
      if (!mastersim::ParseAirTelegram(value(), t)) return std::cerr << "master-sim: bad --air-telegram\n", 2;
      o.airTelegrams.push_back(t);
    } else if (hasValue && a == "--fault") {
      if (!mastersim::ParseFault(value(), o.fault)) return std::cerr << "master-sim: unknown fault\n", 2;
    } else {
      // Bad arguments end with exit code 2, a failed start with 1.
      std::cerr << "master-sim: unknown option " << a << "\n" << kHelp;
      return 2;
    }
  }
  mastersim::MasterSim sim(o);
  std::string error;
  // Start runs before the signal handlers are set, so a start error returns without ever setting
  // running.
  if (!sim.start(error)) {
    std::cerr << "master-sim: " << error << "\n";
    return 1;
  }
  running = &sim;
  // The handlers are installed only after running is set, so onSignal always finds the simulator
  // it is meant to stop.
  std::signal(SIGINT, onSignal);
  std::signal(SIGTERM, onSignal);
  // Without this, writing to a connection the peer has closed would end the process instead of
  // giving the write an error.
  std::signal(SIGPIPE, SIG_IGN);
  // The port printed is the one in use, so with --port 0 a caller learns the chosen port here;
  // endl flushes so the line arrives at once.
  std::cout << "master-sim listening on 127.0.0.1:" << sim.port() << std::endl;
  sim.run();
  // Cleared after run returns, so a late signal touches no destroyed object.
  running = nullptr;
  return 0;
}
