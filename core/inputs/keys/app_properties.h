#pragma once
// The app properties of a key event (AppKeyProperties, 22 text fields per InputEventIndex): how the phone
// app and the web app offer the key. What the frame "Eigenschaften" shows of a record, the automatic
// derivation from the key's actions, and the texts of the frame.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "inputs/keys/led_feedback.h"

namespace zav {

struct Model;

// The fields of a record.
enum AppField : int {
  kAppVisibility = 0,     // 0 "Nicht anzeigen" .. 3 "Überall anzeigen"
  kAppKeyKind = 1,        // 0 "Normale Taste", 1 "Globale Taste", 2 "Normale und globale Taste"
  kAppOtherTextFlag = 2,
  kAppIconFlag = 3,
  kAppFeedbackFlag = 4,
  kAppConfirmFlag = 5,
  kAppSceneFlag = 6,
  kAppOtherText = 7,
  kAppIconNumber = 8,     // 0..25
  kAppIconName = 9,
  kAppFeedbackText = 10,  // the text of the feedback entry
  kAppFeedbackSource = 11,  // LedFeedbackCode
  kAppQuestionMode = 12,  // 0..3
  kAppQuestion1 = 13,
  kAppAnswer1Ok = 14,
  kAppAnswer1Cancel = 15,
  kAppQuestion2 = 16,
  kAppAnswer2Ok = 17,
  kAppAnswer2Cancel = 18,
  kAppInvertFlag = 19,
};

inline constexpr int kAppIcons = 26;
struct AppIcon {
  const char* name;   // the tag stored as field 9
  const char* label;  // the tool tip (UTF-8)
};
const std::array<AppIcon, kAppIcons>& AppIcons();

// The entries of the visibility list (Combo2), the key-kind list (Combo3) and the captions of the four
// question modes, as model texts.
std::vector<std::string> AppVisibilityEntries();
std::vector<std::string> AppKeyKindEntries();
std::array<std::string, 4> AppQuestionModeCaptions();

// The caption of the frame for key button `key` of a device at `address`: the address and key on the bus,
// the touch-panel group and the internal event.
std::string AppPropertiesCaption(int address, int key);

// What the frame shows of the record of an event, with the enabling rules applied. Loading stores two things
// that follow from what is shown: with "Als Szene zeigen" ticked the flags icon, feedback, confirmation and
// invert become "0"; a feedback source that the list offers puts that entry's text into field 10.
struct AppPropertiesView {
  int visibility = -1, keyKind = -1, questionMode = -1, iconNumber = -1;  // -1: no entry of the list
  bool keyKindEnabled = false;
  bool otherText = false, icon = false, feedback = false, confirm = false, scene = false, invert = false;
  bool sceneFree = true;          // the boxes icon, feedback, confirmation and invert, the icon frame and so on
  bool otherTextEnabled = false;  // Text12
  bool iconsShown = false;        // the 26 icons and the two previews
  bool feedbackEnabled = false;   // Combo1
  bool invertEnabled = false;     // Check1
  bool confirmEnabled = false;    // the four modes and the frame "Bestätigung"
  bool question1Enabled = false, question2Enabled = false;
  std::string label25, label26;   // empty: hidden
  int feedbackEntry = -1;         // the entry of Combo1 to select; -1 keeps the list's selection
  std::string otherTextValue, question1, question2;
  std::string answer1Ok, answer1Cancel, answer2Ok, answer2Cancel;  // empty fields shown as the default answers
};
AppPropertiesView LoadAppProperties(Model& m, int event, const std::vector<LedFeedbackEntry>& feedbackList);

// The notice an answer box gives before it stores a change, while its field still holds the default answer
// exactly; empty otherwise (or for a field that is no answer).
std::string AppAnswerNotice(int field, std::string_view stored);

// "DIESE Taste automatisch erzeugen" for key button `key` of slot `position` of combination `c`, whose event
// is `event`: visibility by device type, key kind 0, no other text, an icon chosen by the key's switch,
// motor and decentral actions, and the feedback from the key's LED source or its first switched output.
void DeriveAppProperties(Model& m, int c, int position, int key, int event);
// "ALLE Tasten des ganzen Projekts automatisch erzeugen": every key with a text of every addressed device of
// every combination with an area name.
void DeriveAllAppProperties(Model& m);

}  // namespace zav
