// vaskpad: the suite's report editor.
#include "editor/editor.h"
#include "platform/text/textsession.h"

int main() {
  pc::TextSession session;
  editor::RunVaskpad();
}
