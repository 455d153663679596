// The spectrum viewer's screen drawing: the XyTable drawn through GRAPH in mask 2 over
// the ViewWindow, with title, axes and the curve (lines or points) in the spectrum
// colour, mirrored in x when XInvert is set. GRAPH must be open (CPINIT) for all of it.
// MirrorX, the inverse step for the mouse, is in shell/viewer/viewer.h.
#pragma once

#include "shell/viewer/viewer.h"

namespace shell {

// The text drawn instead of the curve while the colours are edited.
inline constexpr const char* kColourSampleText = "  Spectrum Color Spectrum Color  Spectrum Color Spectrum Color";

// Frame, title, axes and, unless sample, the curve; with sample the colour sample text in
// place of the curve. While viewerDrawn is set it paints over the present picture without
// clearing the viewer's area first; it sets viewerDrawn. A ViewWindow without x or y
// extent (no spectrum read yet) is drawn one unit wider on each side.
void DrawSpectrumScreen(ViewerState& state, bool sample);
// The rows whose x lies inside the PlotRange, joined by lines (LineMode 255) or as single
// points (any other mode), then the integral when it is shown.
void DrawCurve(ViewerState& state);
// Clears the whole graphics screen; viewerDrawn := false.
void ClearViewerScreen(ViewerState& state);
// ClearViewerScreen, then DrawSpectrumScreen without the sample.
void RedrawViewer(ViewerState& state);

}  // namespace shell
