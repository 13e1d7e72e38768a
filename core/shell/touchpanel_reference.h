#pragma once
// The group numbers by which a touch panel on the bus addresses the installation's key events and the
// feedback of its outputs.
#include <string>
#include <vector>

namespace zav {

struct Model;

// "GR" followed by the group digits of event number e: e div 16 in decimal, then e mod 16 as one upper-case
// hex digit (37 gives "GR25", 1663 "GR103F").
std::string TouchpanelGroupText(int e);

// The combinations in the order of the tree: those with an area name and a key "a<n>b<m>c<k>" (n, m, k from
// 1, written without leading zeros), sorted by area, room and combination number.
std::vector<int> TouchpanelCombinationOrder(const Model& m);

struct TouchpanelReference {
  std::string inputs;   // keys and inputs of the placed devices (left)
  std::string outputs;  // named switch, motor and dimmer outputs (right)
};

// Both texts, lines ended by CR LF.
TouchpanelReference BuildTouchpanelReference(const Model& m);

}  // namespace zav
