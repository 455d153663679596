// What the shell's harnesses compare: a Dataset by the file the shell saves for it.
#pragma once

#include <string>

#include "fuzz/support.h"
#include "shell/dataset.h"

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

// A Dataset that was read: what the shell saves for it reads back as the same Dataset.
inline void expectSavedFormReadsBack(const shell::Dataset& d) {
  const std::string saved = savedForm(d);
  if (saved.rfind("not saved: ", 0) == 0) return;  // a value too wide for its columns
  expect(savedForm(asRead(d)) == saved, "a saved dataset reads back changed");
}

}  // namespace fuzz
