#pragma once
// The push-button pictures of the legacy input mask: for every picture type the
// caption, the picture and its place, where the key text boxes, LED boxes and
// connector lines go, and the recording of a chosen type with the infrared
// multi-sender (type 7), which takes six consecutive addresses of the
// types 70..75.
#include <array>
#include <string>
#include <vector>

namespace zav {

struct Model;

// A place in twips; x < 0 means "not shown".
struct TwipPlace {
  int x = -1, y = -1;
  bool shown() const { return x >= 0; }
  bool operator==(const TwipPlace &) const = default;
};

struct ButtonLayout {
  std::string caption;               // Windows-1252
  int picture = -1;                  // index of the picture shown, -1 none
  TwipPlace picturePlace;            // in the picture frame
  std::array<TwipPlace, 4> keyBoxes; // in the frame "Funktionen bestimmen"
  std::array<TwipPlace, 4> ledBoxes;
  std::array<TwipPlace, 4>
      line70Ends; // new end points of the lines that are shown
  bool connectorLines =
      false; // the five lines of the input module, at their designed ends
  bool functionButtons =
      false; // the four buttons of the universal input module
  bool multiSender =
      false; // "IR-Sender löschen" shown, all type buttons disabled
};

// The layout of a type 0..50 except 7, or 70..75; nullptr for type 7 and every
// type without a layout.
const ButtonLayout *ButtonLayoutOf(int type);

// The size of picture 0..50 in twips; 0 x 0 for picture 9 (the universal
// module shows buttons instead) and for every other index.
struct TwipSize {
  int width = 0, height = 0;
  bool operator==(const TwipSize &) const = default;
};
TwipSize PictureSize(int picture);

// A connector line of the picture frame, from beside a key text box to a key
// or terminal of the picture: Line1(index) or Line70(index).
struct ConnectorLine {
  bool line70 = false;
  int index = 0;
  TwipPlace from, to;
  bool operator==(const ConnectorLine &) const = default;
};
// The lines a layout shows: the five lines of the input module at their
// designed ends, and each Line70 element the layout gives an end point (the
// start points are never moved).
std::vector<ConnectorLine> ShownConnectorLines(const ButtonLayout &layout);

// The multi-sender of the open mask: its first address and its row in the
// group, 99 for none.
struct MultiSenderState {
  int row = 99, baseAddress = 99;
  bool exists() const { return row != 99; }
};

// What choosing or showing a type leads to: the layout to show (nullptr: none),
// the caption of an accepted multi-sender, and the message of a refused one
// (empty when none).
struct ButtonTypeOutcome {
  const ButtonLayout *layout = nullptr;
  bool multiSenderPicture =
      false; // picture 7 at (3240, 240) with the caption below
  std::string multiSenderCaption;
  std::string message;
};

// Records `type` for the current input (types below 51 only) and, for type 7,
// defines the multi-sender at the current row or refuses: a second one returns
// the input to `previousType`, one that would leave the group sets the input to
// 0.
ButtonTypeOutcome ApplyButtonType(Model &m, int group, int row, int type,
                                  int previousType, MultiSenderState &ms);

} // namespace zav
