// The sections of the project file that hold these tables.
#include "model/model.h"
#include "projectfile/sections.h"
#include "projectfile/setup_reader.h"
#include "projectfile/setup_writer.h"

namespace zav {

void WriteFunctionsSection(int /*number*/, const Model& /*m*/, SetupWriter& /*w*/) {}

void ReadFunctionsSection(int /*number*/, Model& /*m*/, SetupReader& /*r*/) {}

}  // namespace zav
