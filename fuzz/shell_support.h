// What the shell's harnesses compare: a Dataset by the file the shell saves for it.
#pragma once

#include <string>

#include "fuzz/support.h"
#include "shell/dataset/dataset.h"

namespace fuzz {

// The dataset file the shell writes for `d` (under a name of its own), or the reason it
// writes none.
inline std::string savedForm(const shell::Dataset& d) {
  shell::DatasetDocument copy{d, "CMP", false};
  const shell::FileResult r = shell::WriteDataset(copy);
  if (!r.ok) return "not saved: " + r.message;
  return readFile("CMP.ORV").value_or("");
}

// The Dataset that the shell's file for `d` reads back as; the shell's reader is
// expected to take every file its writer writes.
inline shell::Dataset asRead(const shell::Dataset& d) {
  writeFile("BACK.ORV", savedForm(d));
  shell::DatasetDocument back{shell::Dataset{}, "BACK.ORV", false};
  const shell::FileResult r = shell::ReadDataset(back);
  expect(r.ok, "a saved dataset does not read back: " + r.message);
  return back.data;
}

// A Dataset that was read: what the shell saves for it reads back, and from then on as
// the same Dataset. (The first save may lose what the file's columns cannot hold: the
// 68th character of a title, which the case line has no column for after its blank.)
inline void expectSavedFormReadsBack(const shell::Dataset& d) {
  if (savedForm(d).rfind("not saved: ", 0) == 0) return;  // a value too wide for its columns
  const shell::Dataset once = asRead(d);
  const std::string saved = savedForm(once);
  expect(savedForm(asRead(once)) == saved, "a saved dataset reads back changed");
}

}  // namespace fuzz
