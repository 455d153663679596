// A headless fixture for the kit's tests, and a desktop behind the kit's windows. The
// pictures come from tests/support.
#pragma once

#include <string>
#include <vector>

#include "../forms/screentest.h"
#include "platform/core/textscreen.h"
#include "support/support.h"
#include "toolbox/menu.h"

namespace kittest {

using testsupport::attrPicture;
using testsupport::Legend;
using testsupport::liveScreen;
using testsupport::Rect;
using testsupport::sameCells;
using testsupport::Snapshot;
using testsupport::textPicture;

// A screen with something on every row, so that what the kit puts back shows: row 1
// dots, rows 2-24 a desktop of full blocks (blue on grey), row 25 a file indicator.
inline void drawDesktop() {
  pc::TextScreen& s = pc::screen();
  s.fillRect(1, 1, 80, 1, {'.', 0x07});
  s.fillRect(1, 2, 80, 24, {219, 0x71});
  s.fillRect(1, 25, 80, 25, {' ', 0x70});
  s.writeText(61, 25, "File:  UNTITLED.ORV", 0x70);
}

class KitTest : public formstest::ScreenTest {
 protected:
  // The screens dumped at the script's <Dump> marks (not those at a session's end).
  std::vector<Snapshot> shots() const { return testsupport::markerDumps(dumpPath()); }
};

// Reads events until one is not kEventNone (at most `polls` reads).
inline toolbox::Event nextEvent(toolbox::MenuBar& bar, int polls = 60) {
  toolbox::Event e;
  for (int i = 0; i < polls && e.type == toolbox::kEventNone; ++i) e = bar.ReadEvent();
  return e;
}

}  // namespace kittest
