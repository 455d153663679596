// ReadGroupFile: a symmetry-group file into the Dataset's group.
//
// Line 1 the number of representations r and line 2 the number of classes k (the rest of
// each line is ignored), line 3 the group name, line 4 the k class sizes, then r lines of
// the character table.
#include "platform/core/runerror.h"
#include "shell/dataset/dataset.h"
#include "shell/dataset/dataset_detail.h"

namespace shell {
namespace {

// The group C1 when the file is missing, operator 1 the identity on the n spins. Class 1
// gets the size 1 with it, so that the next save writes one operator for it.
void setGroupC1(Dataset& d) {
  d.group.name = "C1";
  d.group.representations = 1;
  d.group.classes = 1;
  d.group.classSizes.at(0) = 1;
  d.group.rows.at(0) = "  A   1.0";
  d.operatorCount = 1;
  d.operators.at(0) = IdentityOperator(d.spinCount);
}

}  // namespace

FileResult ReadGroupFile(Dataset& dataset) { return ReadGroupFile(dataset, dataset.group.name + ".SYM"); }

FileResult ReadGroupFile(Dataset& dataset, const std::string& path) {
  std::vector<std::string> lines;
  if (const int error = ReadTextLines(path, lines); error != 0) {
    if (error != pc::kFileNotFound) return detail::OpenFailed(path, error);
    setGroupC1(dataset);
    return {};
  }
  detail::LineCursor in(path, std::move(lines));
  SymmetryGroup g = dataset.group;
  in.next();
  g.representations = static_cast<std::uint8_t>(in.integerWord(1, "number of representations", 0, kMaxClasses));
  in.next();
  g.classes = static_cast<std::uint8_t>(in.integerWord(1, "number of classes", 0, kMaxClasses));
  in.next();
  g.name = in.text(1, kGroupNameLength);
  in.next();
  int h = 0;
  for (int c = 0; c < g.classes; ++c) {
    g.classSizes.at(c) = static_cast<std::uint8_t>(in.integerWord(c + 1, "class size", 0, kMaxOperators));
    h += g.classSizes.at(c);
  }
  if (h > kMaxOperators) in.fail("the class sizes add up to more than " + std::to_string(kMaxOperators) + " operators");
  for (int r = 0; r < g.representations; ++r) {
    in.next();
    g.rows.at(r) = in.text(1, kCharacterRowLength);
  }
  if (in.failed()) return {false, in.error()};
  dataset.group = g;
  dataset.operatorCount = static_cast<std::uint16_t>(h);
  return {};
}

}  // namespace shell
