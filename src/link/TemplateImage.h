#pragma once
#include "codec/CloneImage.h"
#include "core/ProgramFolder.h"

#include <cstdint>

namespace zw7j {

// What a factory-fresh radio holds: the new data set (built-in defaults and the init template
// found through `paths`) encoded for a radio of the given type code.
CloneImage TemplateCloneImage(const ProgramPaths& paths, uint8_t typeCode = 0);

} // namespace zw7j
