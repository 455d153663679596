// Inside the kit's help: the help files as found for the kit.
#pragma once

#include "toolbox/kit.h"

namespace toolbox {

// The kit's help files, searched the first time they are asked for.
const HelpFiles& FoundHelpFiles(Kit& kit);

}  // namespace toolbox
