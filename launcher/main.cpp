// orvarun: the program the user starts; it runs the suite's programs one after another.
#include "launcher/launcher.h"

#include "platform/core/process.h"

int main(int argc, char** argv) { return launcher::RunLauncher(pc::ownProgramDirectory(argc > 0 ? argv[0] : "")); }
