#include "plot/hpgl.h"

namespace plot {

PlotFile::~PlotFile() { close(); }

// A name with a NUL byte cannot be passed whole to the system and is refused rather
// than cut.
bool PlotFile::open(const std::string& name) {
  close();
  if (name.empty() || name.find('\0') != std::string::npos) return false;
  return file_.open(name, pc::FileMode::Rewrite) == 0;
}

bool PlotFile::write(std::string_view bytes) { return file_.isOpen() && file_.write(bytes.data(), bytes.size()) == 0; }

bool PlotFile::close() { return file_.isOpen() && file_.close() == 0; }

}  // namespace plot
