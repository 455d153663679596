// GRAPH's state, the statement rules, CPINIT and CPEXIT, and the colour rules.
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "platform/text/console.h"
#include "platform/core/machine.h"
#include "platform/core/runerror.h"
#include "platform/core/textscreen.h"
#include "plot/graph_detail.h"

namespace plot {

namespace {

constexpr std::size_t kStatementNameLength = 20;

// GRAPH's state and its graphics screen, renewed by the machine's reset (the screen is
// closed first).
struct GraphUnit {
  GraphState state;
  std::unique_ptr<pc::Graphics> screen;
};

GraphUnit& unit() {
  static GraphUnit* const made = [] {
    pc::Machine& machine = pc::machine();  // made first, so that it outlives the unit
    static GraphUnit u;
    machine.addLibraryReset([] {
      u.screen.reset();
      u.state = GraphState{};
    });
    return &u;
  }();
  return *made;
}

std::unique_ptr<pc::Graphics>& screenSlot() { return unit().screen; }

// A new screen with the options of the environment (adapter, window or headless).
pc::Graphics& renewGraphics() {
  // The old screen is destroyed before the new one is constructed. Assigning directly would let
  // both exist for a moment.
  auto& g = screenSlot();
  g.reset();
  g = std::make_unique<pc::Graphics>();
  return *g;
}

bool supportedDriver(int driver) {
  return driver == pc::kEga || driver == pc::kEgaMono || driver == pc::kHercMono || driver == pc::kVga;
}

// Both EGA drivers share 2, which is also the fallthrough, so CPINIT has to pass supportedDriver
// first.
std::uint8_t deviceOf(int driver) {
  if (driver == pc::kVga) return 1;
  if (driver == pc::kHercMono) return 0;
  return 2;
}

}  // namespace

GraphState& CurrentGraphState() { return unit().state; }

// Creates the screen on demand, so callers need no null test. A reference kept across CPINIT
// dangles, because CPINIT replaces the object.
pc::Graphics& graphics() {
  auto& g = screenSlot();
  if (!g) g = std::make_unique<pc::Graphics>();
  return *g;
}

void GraphUnitInit() {
  GraphState& s = CurrentGraphState();
  if (s.SavedExitProc != 0) pc::removeExitProc(s.SavedExitProc);
  if (screenSlot()) screenSlot()->closeGraph();
  s = GraphState{};
}

void GraphStatement(std::string_view name) {
  CurrentGraphState().StatementName = std::string(name.substr(0, kStatementNameLength));
}

void GraphRequireOpen() {
  if (!CurrentGraphState().Initialised) GraphHalt(kNotInitialised);
}

// The name is recorded before the check, so a halt for a closed screen already finds this
// statement in the state.
void GraphEnter(std::string_view name) {
  GraphStatement(name);
  GraphRequireOpen();
}

void GraphHalt(int code) { pc::halt(code); }

void GraphRequireLength(std::string_view text, std::size_t limit) {
  if (text.size() > limit) GraphHalt(kStringTooLong);
}

void SetDrawColors(int fg, int bg) {
  GraphState& s = CurrentGraphState();
  pc::Graphics& g = graphics();
  const int maxColour = g.getMaxColor();
  fg = std::min(fg, maxColour);
  if (s.Driver == pc::kEgaMono) fg = std::min(fg, 1);
  g.setColor(fg);
  if ((s.Driver == pc::kHercMono || s.Driver == pc::kEgaMono) && fg != 0) bg = 0;
  bg = std::min(bg, maxColour);
  g.setFillStyle(g.getFillSettings().pattern, bg);
}

void ClearGraphScreen(int colour) {
  graphics().clearDevice();
  SetDrawColors(colour, 0);
}

void GraphResetState() {
  GraphState& s = CurrentGraphState();
  s.Masks = {GraphMask{1150, 700, 9800, 6700}, GraphMask{1200, 650, 9800, 6700}};
  s.CurrentX = -1;
  s.CurrentY = -1;
  s.XMin = -1;
  s.YMin = -1;
  s.XMax = 1;
  s.YMax = 1;
  s.MaskXMin = {-1, -1};
  s.MaskYMin = {-1, -1};
  s.MaskXMax = {1, 1};
  s.MaskYMax = {1, 1};
  s.CurrentMask = 1;
  s.MaskWidth = 8650;
  s.MaskHeight = 6000;
  CPRANGE(-1, -1, 1, 1);
}

namespace {

// Why the graphics screen could not be opened: none, an initialisation result, or an
// adapter GRAPH does not draw on.
struct OpenFailure {
  int result = pc::kGrOk;
  bool unsupported = false;
  bool failed() const { return result != pc::kGrOk || unsupported; }
};

// CPINIT's work: the breakdown screen installed and the screen open, or on failure the
// screen closed again (the breakdown screen stays installed for CPINIT's halt).
OpenFailure openGraphScreen(std::uint8_t colour, GraphPorts ports) {
  GraphState& s = CurrentGraphState();
  s.PrinterPort = ports.printer;
  s.PlotterPort = ports.plotter;
  s.BackgroundColour = 0;
  s.CrossColour = colour;
  if (s.SavedExitProc != 0) pc::removeExitProc(s.SavedExitProc);
  s.SavedExitProc = pc::addExitProc(GraphBreakdown);

  pc::Graphics& g = renewGraphics();
  int driver = pc::kDetect, mode = 0;
  g.initGraph(driver, mode, "\\");
  if (const int r = g.graphResult(); r != pc::kGrOk) return {r, false};
  if (!supportedDriver(driver)) {
    g.closeGraph();
    return {pc::kGrOk, true};
  }
  s.Driver = static_cast<std::int16_t>(driver);
  s.Mode = static_cast<std::int16_t>(mode);
  s.Device = deviceOf(driver);
  if (driver == pc::kEgaMono) s.CrossColour = std::min<std::uint8_t>(s.CrossColour, 1);
  // The BIOS video-mode byte has no meaning here: it is kept as found (the text screen's
  // mode) and not set to the Hercules graphics value.
  if (driver == pc::kHercMono) s.SavedVideoModeByte = static_cast<std::uint8_t>(pc::screen().videoMode());
  s.Active = true;
  s.Initialised = true;
  ClearGraphScreen(colour);
  GraphResetState();
  SetMaskViewport(true);
  return {};
}

constexpr const char* kUnsupportedText = "graphics card not supported by GRAPH";

}  // namespace

void CPINIT(std::uint8_t colour, GraphPorts ports) {
  GraphStatement("CPINIT");
  if (CurrentGraphState().Initialised) GraphHalt(kAlreadyInitialised);
  const OpenFailure f = openGraphScreen(colour, ports);
  if (f.unsupported) {
    pc::console().writeLn(std::string(" ERROR: ") + kUnsupportedText);
    pc::console().writeLn(" SYSTEM HALT !!!   press <ctrl><alt><del> ");
    pc::halt(0);
  }
  if (f.failed()) {
    pc::console().writeLn("Graphics error: " + pc::graphErrorMsg(f.result));
    GraphHalt(kGraphInitBase + std::abs(f.result));
  }
}

bool TryCPINIT(std::uint8_t colour, GraphPorts ports, std::string& reason) {
  GraphStatement("CPINIT");
  if (CurrentGraphState().Initialised) GraphHalt(kAlreadyInitialised);
  const OpenFailure f = openGraphScreen(colour, ports);
  if (!f.failed()) return true;
  GraphState& s = CurrentGraphState();
  pc::removeExitProc(s.SavedExitProc);
  s.SavedExitProc = 0;
  reason = f.unsupported ? kUnsupportedText : pc::graphErrorMsg(f.result);
  return false;
}

void CPEXIT() {
  GraphEnter("CPEXIT");
  GraphState& s = CurrentGraphState();
  graphics().closeGraph();
  s.Initialised = false;
  s.Active = false;
  pc::removeExitProc(s.SavedExitProc);
  s.SavedExitProc = 0;
}

void CPCOLOR(std::uint8_t fg, std::uint8_t bg) {
  GraphEnter("CPCOLOR");
  GraphState& s = CurrentGraphState();
  if (!s.Active) return;
  s.BackgroundColour = bg;
  SetDrawColors(fg, bg);
}

}  // namespace plot
