#include "inputs/deviceview/device_layouts.h"

namespace zav {

int ModulePhotoPage(int type) {
  switch (type) {
    case 72: return 9;
    case 76: return 7;
    case 94: return 12;
    default: return -1;
  }
}

}  // namespace zav
