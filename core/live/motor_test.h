#pragma once
// The motor tests of a G2 blind module and of a push-button's motor outputs: the getState and setState
// requests, the tests of their replies and the reading of position, tilt and the seven blind states.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "live/live_request.h"
#include "master/master_link.h"

namespace zav {

enum class MotorTestKind { BlindModule, PushButtonMotor };

// The seven rows of the status panel.
inline constexpr int kBlindStateRows = 7;
// Heading of a row ("Fahrwegbegrenzung unten" .. "Aktuelle Aktion").
std::string BlindStateRowHeading(int row);

// The members of a motor test window that outlive an opening.
struct MotorTestMembers {
  std::array<std::array<std::string, kBlindStateRows>, 4> motorStateText;  // per motor and row; never emptied
  std::int16_t closeAfterLoadFailure = 0;
};

// A position or tilt box: its text and background.
struct MotorValueBox {
  std::string text;
  std::int32_t colour = kColourLightGrey;
  bool operator==(const MotorValueBox&) const = default;
};

// A box of the status panel.
struct StatusCell {
  std::string text;
  std::int32_t colour = kColourWindowBackground;
  bool bold = false;
};

class MotorTest {
 public:
  MotorTest(MotorTestKind kind, MotorTestMembers& members) : kind_(kind), m_(members) {}

  // The blind module's number or the push-button's bus address of every request.
  void setModule(int index) { module_ = index; }

  // The opening's reading of motors first..last (the load-failure flag cleared first).
  void load(MasterSession& s, int first, int last);
  // getState of motors first..last and its reply tests; the reply is read where the tests let it.
  void requestBlindState(MasterSession& s, int first, int last);
  // setState of one motor with a blind command code 11..16 and its position and tilt (-1 where unused).
  void sendBlindCommand(MasterSession& s, int motor, int code, int position, int tilt);
  // Reads motors first..last out of a reply into the boxes and the state texts.
  void parseBlindState(std::string_view reply, int first, int last);

  // The status panel box of motor m and row r, as drawn from the state texts.
  StatusCell statusCell(int motor, int row) const;

  std::array<MotorValueBox, 4> position, tilt;
  std::string trace;
  std::function<void()> traceChanged;

 private:
  LiveModule liveModule() const;
  bool exchange(MasterSession& s, std::string_view action, std::string_view lines);
  void clearBoxes();

  MotorTestKind kind_;
  MotorTestMembers& m_;
  int module_ = 0;
};

}  // namespace zav
