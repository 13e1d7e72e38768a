#pragma once
// The switch and dimmer output tests: the setState and getState requests of a switch module, of a
// push-button's switch outputs and of a dimmer module, the reading of the channel states out of the reply,
// the states captured at opening and restored on closing, and the blink values.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "live/live_request.h"
#include "master/master_link.h"

namespace zav {

enum class OutputTestKind { SwitchModule, PushButtonSwitch, DimmerModule };

// The members of one output test window that outlive an opening: the blink phase and the saved states carry
// over to the next opening (also for another module).
struct OutputTestMembers {
  std::int16_t blinkPhase = 0;                  // 0: the next tick switches on, 1: off
  std::array<std::string, 8> savedOutputState;  // per channel the value that restores it
  std::int16_t captureSavedState = 0;           // 1 until a reading has gone through all its channels
  std::int16_t closeAfterLoadFailure = 0;       // set by every failed reply test
};

// What a channel shows: the state colour (the dimmer's bar fill), and for a dimmer the level text and the
// bar width in twips.
struct ChannelDisplay {
  std::int32_t colour = kColourWindowBackground;
  std::string levelText = "%";
  double barWidth = 735;
  bool operator==(const ChannelDisplay&) const = default;
};

class OutputTest {
 public:
  OutputTest(OutputTestKind kind, OutputTestMembers& members) : kind_(kind), m_(members) {}

  OutputTestKind kind() const { return kind_; }
  // The module number or the push-button's bus address of every request.
  void setModule(int index) { module_ = index; }
  int module() const { return module_; }

  // The opening's reading of channels first..last: capturing on, the load-failure flag cleared.
  void load(MasterSession& s, int first, int last);
  // setState of channels first..last. mode 0: every channel gets value; mode 1: channel c gets its saved
  // state and value is not used. False when a reply test failed (the window then stops blinking).
  bool sendCommand(MasterSession& s, int first, int last, std::string_view value, int mode);
  // getState of channels first..last.
  bool sendAktualisieren(MasterSession& s, int first, int last);
  // One tick of the blink timer for channel c: by the blink phase on or off, or nothing (a phase other than
  // 0 or 1 becomes 0). False when a reply test failed.
  bool blinkTick(MasterSession& s, int channel);

  // The values of "Ein" and "Aus": "set"/"clear", or the dimmer levels "100"/"0".
  std::string onValue() const;
  std::string offValue() const;

  std::array<ChannelDisplay, 8> display;
  std::string trace;
  // Called whenever the trace has grown (before a request, so the window can show the body while it waits).
  std::function<void()> traceChanged;

  // Reads the channel states of first..last out of a reply (no reply tests); procedure names the function in
  // the message of an unreadable level.
  void readChannels(MasterSession& s, int first, int last, std::string_view procedure);

 private:
  bool exchange(MasterSession& s, std::string_view action, std::string_view channelLines, int first, int last,
                std::string_view procedure);
  LiveModule liveModule() const;
  int channelCount() const { return kind_ == OutputTestKind::DimmerModule ? 4 : 8; }
  void appendTrace(std::string_view text);
  void showNoState();

  OutputTestKind kind_;
  OutputTestMembers& m_;
  int module_ = 0;
};

}  // namespace zav
