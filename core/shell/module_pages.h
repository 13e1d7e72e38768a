#pragma once
// The pages of the module picture viewer: their captions, notes and the list from which a page is chosen.
#include <string>
#include <vector>

namespace zav {

inline constexpr int kPicturePages = 17;  // pages 0..16

struct PictureListRow {
  std::string text;  // two texts joined by tabs (Windows-1252)
  int page = 0;
};

// The 17 rows of the page list, in their order.
const std::vector<PictureListRow>& PictureListRows();

// The caption of page 0..16 (Windows-1252); empty for any other number.
std::string PicturePageCaption(int page);

// The note lines of a page (Windows-1252); none for pages without a note.
std::vector<std::string> PicturePageNote(int page);

// The key labels of the three push-button pictures of page 0 (variant 0: four keys, one clock each; 1: two
// keys, two clocks each, one a line; 2: the older key numbering), top to bottom.
std::vector<std::string> ClockSelectionKeyLabels(int variant);

// How the viewer opens for a picture page: -1 leaves the list empty; otherwise the list is filled and the
// first row of that page is selected, or none (-1) when no row shows it.
struct PictureViewerStart {
  bool listFilled = false;
  int selectedRow = -1;
};
PictureViewerStart PictureViewerOpening(int picturePage);

}  // namespace zav
