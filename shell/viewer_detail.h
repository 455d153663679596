// Shared inside the viewer unit.
#pragma once

#include <cmath>

#include "platform/real48.h"

namespace shell::detail {

// Whether a value can be stored in the table without ending the program.
inline bool FitsReal48(long double v) { return std::isfinite(v) && std::fabs(v) <= pc::kReal48Max; }

}  // namespace shell::detail
