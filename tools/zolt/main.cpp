// zolt: merges weighted line lists into one sorted line list (ZOLT.INI).
#include "platform/text/console.h"
#include "platform/text/textsession.h"
#include "tools/zolt/zolt.h"

int main() {
  tools::InstallRunErrorText();
  pc::TextSession session;
  tools::ToolScreen ts(pc::screen(), pc::console());
  zolt::ZoltMain(ts);
}
