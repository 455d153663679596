// duno: the plain Lorentz spectrum of a line list, absorption and dispersion (DUNO.INI).
#include "platform/text/console.h"
#include "platform/text/textsession.h"
#include "tools/duno/duno.h"
#include "toolbox/toolbox.h"

int main() {
  pc::TextSession session;
  toolbox::InstallErrorBox();
  tools::ToolScreen ts(pc::screen(), pc::console());
  duno::DunoMain(ts);
}
