// A small program for the kit's terminal test: a desktop with a line of text; 'd' runs
// the command-shell dialog, 'q' ends.
#include "platform/text/keyboard.h"
#include "platform/core/textscreen.h"
#include "platform/text/textsession.h"
#include "toolbox/optiondialogs.h"
#include "toolbox/screen.h"

int main() {
  pc::TextSession session;
  toolbox::Kit kit;
  toolbox::FillArea(1, 1, 80, 25, 0xB1, pc::makeAttr(1, 7));
  toolbox::WriteText(3, 2, " KIT DEMO: d = command shell, q = quit ", pc::makeAttr(15, 1));
  toolbox::TextCursorOff();
  for (;;) {
    const pc::PcKey key = pc::readPcKey();
    if (key == pc::charKey('q')) return 0;
    if (key == pc::charKey('d')) toolbox::CommandShellDialog(kit);
  }
}
