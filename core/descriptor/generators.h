#pragma once
// The place where every module-list generator is registered with the document. The complete generation runs
// GeneratorFor(list) for each list of kGenerationOrder (document.h) and wraps the list texts with
// WrapControlDescriptor; a single run calls one generator alone.
#include "descriptor/document.h"

namespace zav {

using DescriptorGenerator = void (*)(const Model& m, DescriptorBuffers& buffers, DescriptorTrace& trace);

// The generator of a list; nullptr while a list has none yet (its list text then stays as it is).
DescriptorGenerator GeneratorFor(DescriptorList list);

}  // namespace zav
