/*
 * Sends plotter commands to a file (mode 2) or a printer port (mode 3) and frames a plot with its
 * setup and closing commands. The HpglWriter carries the state between calls: BEGINPLOT resets it
 * and opens the file, HPPAPER then sets the paper and window limits, and ENDPLOT finishes the
 * page. Commands go through OUTPUT, which clears the error on entry, so a caller must look at it
 * before the next call.
 */
#include "plot/hpgl.h"
#include "platform/core/printer.h"

#include <string>
#include <utility>

namespace plot {

namespace {

void fail(HpglWriter& w, std::string text) { w.error = {true, std::move(text)}; }

bool rotated(std::uint8_t deviceClass, std::uint8_t paper) {
  bool portrait = paper == 2 || paper == 4;
  bool landscape = paper == 1 || paper == 3;
  return ((deviceClass == 1 || deviceClass == 3) && portrait) || (deviceClass == 2 && landscape);
}

}  // namespace

bool HPPORTOUT(char ch, std::uint8_t printer) { return pc::printerWrite(printer, {&ch, 1}); }

// In a mode other than 2 or 3 nothing is sent and no error is set.
void OUTPUT(HpglWriter& w, std::string_view command) {
  w.error = {};
  if (w.HpglOutputMode == 2) {
    if (!w.plotFile.write(command)) {
      fail(w, std::string(kOutputFileError));
      // PlotFile::write refuses a closed file, so later commands fail too instead of leaving a gap
      // in the plot.
      w.plotFile.close();
    }
  } else if (w.HpglOutputMode == 3) {
    for (char ch : command) {
      if (!HPPORTOUT(ch, w.HpglPrinter)) {
        fail(w, std::string(kOutputPortError));
        // The characters before the failing one have already gone out.
        return;
      }
    }
  }
}

void BEGINPLOT(HpglWriter& w) {
  w.error = {};
  // A unit square, not an empty one, keeps the window's height from being 0 where equalizeRanges
  // divides by it.
  w.paper = {0, 0, 1, 1};
  w.window = {0, 0, 1, 1};
  w.xMin = 0;
  w.yMin = 0;
  w.xMax = 1;
  w.yMax = 1;
  w.logX = false;
  w.logY = false;
  w.labelOrigin = 1;
  w.charWidth = 400;
  w.charHeight = 600;
  if (w.HpglOutputMode == 2) {
    w.plotFileName = w.HpglTarget;
    if (!w.plotFile.open(w.plotFileName)) fail(w, std::string(kBeginPlotError) + w.plotFileName);
  }
}

void HPPAPER(HpglWriter& w, std::uint8_t paper) {
  w.error = {};
  w.paperCode = paper;
  w.scaled = false;
  std::string command = "IN;DF;";
  // The rotation follows IN, which would reset it.
  if (rotated(w.HpglDeviceClass, paper)) command += "RO90;IP;";
  command += "CS0;CA2;";
  OUTPUT(w, command);
  // A failed setup leaves the old paper and window limits, although paperCode and scaled have
  // already changed.
  if (w.error.flag) return;
  switch (paper) {
    // Limits are in plotter units, 40 to the millimetre as in HPWINDOW: 10900 is 272.5 mm.
    case 1: w.paper = {0, 0, 10900, 7650}; break;
    case 2: w.paper = {0, 0, 7650, 10900}; break;
    case 3: w.paper = {0, 0, 15940, 10900}; break;
    case 4: w.paper = {0, 0, 10900, 15940}; break;
    default: break;  // other codes keep the limits that BEGINPLOT set
  }
  w.window = w.paper;
  const std::string limits = std::to_string(w.paper.x1) + "," + std::to_string(w.paper.y1) + "," +
                             std::to_string(w.paper.x2) + "," + std::to_string(w.paper.y2) + ";";
  OUTPUT(w, "IW" + limits);
  OUTPUT(w, "IP" + limits);
}

void ENDPLOT(HpglWriter& w) {
  OUTPUT(w, "PU;SP0;PG;");
  // close() is also false for a file that is not open, so a plot whose file was closed by a failed
  // write ends with this error.
  if (w.HpglOutputMode == 2 && !w.plotFile.close()) fail(w, std::string(kEndPlotError) + w.plotFileName);
}

}  // namespace plot
