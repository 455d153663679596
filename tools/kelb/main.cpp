// kelb: the band-model Lorentz spectrum of a line list (KELB.INI).
#include "platform/text/console.h"
#include "platform/text/textsession.h"
#include "tools/kelb/kelb.h"
#include "toolbox/toolbox.h"

int main() {
  pc::TextSession session;
  toolbox::InstallErrorBox();
  tools::ToolScreen ts(pc::screen(), pc::console());
  kelb::KelbMain(ts);
}
