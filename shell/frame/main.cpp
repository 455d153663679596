// orva-pc: the suite's shell.
#include "platform/text/textsession.h"
#include "shell/frame/frame.h"
#include "toolbox/toolbox.h"

// The text session and the error box are set up before the Shell; ShellMain never returns.
int main(int, char** argv) {
  pc::TextSession session;
  toolbox::InstallErrorBox();
  shell::Shell shell;
  shell::ShellMain(shell, shell::GetProgramDirectory(argv[0]));
}
