// The kit as a program holds it: its menu bar, the values of its settings record, and
// where its help comes from. The program owns one Kit for its run and hands it to the
// kit's dialogs and help windows, which take their look from the menu bar (so the shadow
// and frame the program sets there hold for them too), beep with the settings' warning
// sound, and open help topics from F1.
#pragma once

#include <optional>
#include <string>

#include "toolbox/helpfile.h"
#include "toolbox/menu.h"
#include "toolbox/toolboxrecord.h"

namespace toolbox {

// The help files' base name and the environment variable with their search path (each
// at most 8 characters), and the files found the first time help is asked for.
struct HelpSource {
  std::string baseName = kHelpBaseName;
  std::string variable = kHelpPathVariable;
  std::optional<HelpFiles> files;  // not searched yet while empty
};

struct Kit {
  MenuBar menus;
  ToolboxConfigRecord settings;  // read at start, written at every shutdown
  HelpSource help;

  const Look& look() const { return menus.look(); }
};

// The kit's warning beep: the settings' frequency for their duration, when sound is on.
void WarningBeep(const Kit& kit);

}  // namespace toolbox
