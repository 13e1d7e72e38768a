#pragma once
// The device view of the input editor per device type: where the key texts, event buttons, connector lines,
// LED combos and labels of each InputDeviceTypeCode stand, with their captions and tool tips, the address
// count, the capability letters and the other settings of the type's branch. Places are twips of the view.
#include <array>
#include <optional>
#include <string>

namespace zav {

// The page of the module photo window that the module-photo button opens for a device type: 9 for "KELVARO
// In 8 x Dry Contact" (72), 7 for "KELVARO In 8 x 230 VAC" (76), 12 for "KELVARO In 8 / Out 8" (94), -1
// for every other type.
int ModulePhotoPage(int type);

}  // namespace zav
