// The terminal backend (ncursesw): shows pc::screen() at the terminal's top left and
// decodes the terminal's input into PC keys and mouse state (platform/terminal/
// keydecoder.h).
//
// Code page 437 glyphs are drawn as Unicode, PC colours as the terminal's 16 colours
// (8 with bold for the bright ones; a terminal without colours presents a monochrome
// adapter, video mode 7), attribute bit 7 as blink. The terminal runs raw (no signals
// from keys, no flow control, no CR translation) with mouse reporting on and the
// keyboard enhancement asked for (keydecoder.h: where the terminal offers it, Alt
// pressed and released alone is the key kScanAlt); all of it is
// undone, in reverse order, when the backend closes, when the program ends through the
// exit chain, and by a prepared async-signal-safe restore when a fatal signal arrives
// (the signal is then raised again). A terminal smaller than 80 x 25 shows a message in
// place of the screen until it is enlarged; meanwhile typed keys beep and are dropped
// (all but Ctrl-C) and the mouse is not followed, and then the screen comes back whole.
#pragma once

#include <memory>
#include <string>

#include "platform/text/textbackend.h"

namespace pc {

// Exit code when the terminal cannot be used (not a terminal, unknown type).
constexpr int kTerminalUnusable = 1;

// True when standard input and output are a terminal whose type (TERM) can show a full
// screen: what openTerminal needs.
bool terminalAvailable();

// Opens the terminal on standard input and output; when that is impossible, says why on
// the error output and ends the program with kTerminalUnusable.
std::unique_ptr<TextBackend> openTerminal();

// The message shown in a terminal of cols x rows below 80 x 25.
std::string terminalTooSmallMessage(int cols, int rows);

}  // namespace pc
