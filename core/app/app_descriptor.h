#pragma once
// The app descriptor: the document from which the phone app builds its user interface (global keys and
// scenes, the keys of areas, rooms and combinations, the app cameras with their keys).
#include <string>

#include "app/descriptor_keys.h"

namespace zav {

// Builds the whole document (beginning with the UTF-8 byte-order mark, every line ending in CR LF) and
// reports the preparation and ordering to the progress box. Its only change to the model: an empty stream
// pool of an app camera becomes "0".
std::string BuildAppDescriptor(Model& m, DescriptorProgress& progress);

}  // namespace zav
