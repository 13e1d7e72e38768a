#pragma once
// The web-app descriptor: the document from which the master's web app builds its user interface, made
// from the model (global parts, areas, rooms and combinations) with a fresh id for every control.
#include <string>

#include "app/descriptor_keys.h"
#include "platform/guid.h"

namespace zav {

// The id of the weather view, the same in every document.
inline constexpr std::string_view kWeatherViewId = "AD8819BF-0BB3-B14F-9768-259B0DAE872E";

// Builds the whole document (beginning with the UTF-8 byte-order mark, every line ending in CR LF) and
// reports its steps to the progress box. Changes nothing in the model.
std::string BuildWebAppDescriptor(const Model& m, GuidSource& guids, DescriptorProgress& progress);

}  // namespace zav
