// jovk: converts an experimental spectrum into a SpectrumFile (JOVK.INI).
#include "platform/text/console.h"
#include "platform/text/textsession.h"
#include "tools/jovk/jovk.h"

int main() {
  tools::InstallRunErrorText();
  pc::TextSession session;
  tools::ToolScreen ts(pc::screen(), pc::console());
  jovk::JovkMain(ts);
}
