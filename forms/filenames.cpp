/*
 * Delegates all the name handling to the platform layer's dosBaseName.
 */
#include "forms/filenames.h"

#include "platform/dosfile.h"

namespace forms {

std::string FileBaseName(const std::string& name) { return pc::dosBaseName(name); }

}  // namespace forms
