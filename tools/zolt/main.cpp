// zolt: merges weighted line lists into one sorted line list (ZOLT.INI).
#include "platform/console.h"
#include "platform/textsession.h"
#include "tools/zolt/zolt.h"

int main() {
  tools::InstallRunErrorText();
  pc::TextSession session;
  tools::ToolScreen ts(pc::screen(), pc::console());
  zolt::ZoltMain(ts);
}
