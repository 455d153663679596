// ravo: mixes spectra on one x grid into one result spectrum (RAVO.INI).
#include "platform/text/console.h"
#include "platform/text/textsession.h"
#include "tools/ravo/ravo.h"

int main() {
  tools::InstallRunErrorText();
  pc::TextSession session;
  tools::ToolScreen ts(pc::screen(), pc::console());
  ravo::RavoMain(ts);
}
