// JOVK's run: parameters, the EXP file read and shown, normalised, saved.
#include "forms/textconv.h"
#include "platform/core/runerror.h"
#include "tools/jovk/jovk.h"

#include "suite/suite.h"

namespace jovk {

namespace {

// Converts an experimental file to a spectrum file in one pass: read everything into memory,
// normalise if asked, then save. A bad header or too few values ends the program before the output
// file is created. A failed normalisation is milder: it is reported, and the run goes on to save
// the y values as they were read.
const tools::ToolIdentity kJovk{
    "JOVK",
    suite::kJovkParameterFileName,
    "File <JOVK.INI> could not be read, press any key..." + std::string(15, ' '),
    "Process finished, press any key. . ." + std::string(8, ' '),
    400,
    false,
};

// The EXP file cannot be converted: `text` on the status row, and the program ends at
// once with nothing written.
[[noreturn]] void refuseExperiment(tools::ToolScreen& ts, const std::string& text) {
  ts.SetColorScheme(1, true);
  ts.StatusMessage(text);
  ts.writeLn();
  tools::FailureTones();
  tools::WaitForKey();
  ts.InitColorSchemes();
  // Ends the program here, so callers need no return path and can use the header or the values
  // after their test without a further check.
  pc::halt(0);
}

ExperimentalSpectrum ReadExperimentalSpectrum(tools::ToolScreen& ts, std::string_view path) {
  pc::TextReader in;
  in.open(path);
  const ExperimentHeader header = ParseExperimentHeader(in.readLine());
  if (!header.valid)
    refuseExperiment(
        ts, tools::PathMessage("File:  ", path, " could not be read, press any key . . ." + std::string(11, ' ')));
  ExperimentalSpectrum s;
  s.points = header.points;

  ts.OpenBox(1, 4, 4, " Experimental spectrum    ", 1, 4, 6, 76, 10);
  ts.write(" Data points: " + forms::IntegerToText(s.points, 4));
  // The status row is counted from the top of the active window, so the whole screen must be
  // active again before the progress message is written.
  ts.wholeScreen();

  tools::Spinner spinner = ts.StatusWithSpinner(tools::PathMessage("Reading experimental spectrum:", path, "... "));
  const int found = ReadExperimentValues(in, s, [&] { ts.Spin(spinner); });
  in.close();
  // A header count of 100 needs 200 values, 100 x and then 100 y. Further values are accepted, as
  // they were not stored.
  if (found < 2 * s.points)
    refuseExperiment(ts, tools::PathMessage("File:  ", path,
                                            " holds " + std::to_string(found) + " of its " +
                                                std::to_string(2 * s.points) + " values, press any key . . ."));
  ts.CloseBox();
  return s;
}

void SaveSuiteSpectrum(tools::ToolScreen& ts, const ExperimentalSpectrum& s, const ConverterParameters& p) {
  ts.OpenBox(1, 4, 13, " Spectrum in ORVA-PC format ", 1, 4, 15, 76, 19);
  ts.writeLn(" Title         : " + p.title);
  ts.writeLn(" Data points   :" + forms::IntegerToText(s.points, 6));
  ts.writeLn(" Lower limit   :" + pc::formatFixed(s.x.at(1), 10, 3));
  // The step shown is the distance of the first two x values and serves the box alone; the file
  // gets each x as it was read.
  ts.write(" Step width    :" + pc::formatFixed(s.x.at(2) - s.x.at(1), 10, 3));
  ts.CloseBox();

  tools::Spinner spinner =
      ts.StatusWithSpinner(tools::PathMessage("Saving ORVA-PC format in", p.outputPath, std::string(16, ' ')));
  pc::TextWriter out;
  // Created after reading and normalising are done, so a refused input leaves an earlier output
  // file as it was.
  out.create(p.outputPath);
  WriteSuiteSpectrum(out, p.title, s, [&] { ts.Spin(spinner); });
  out.close();
}

}  // namespace

void JovkMain(tools::ToolScreen& ts) {
  pc::TextReader ini;
  tools::CommonStart(ts, kJovk, ini);
  const ConverterParameters p = suite::ReadConverterParameters(ini);
  ini.close();

  ExperimentalSpectrum s = ReadExperimentalSpectrum(ts, p.experimentPath);
  // Any other text, a small "y" or a longer word included, leaves the values unscaled.
  if (p.normalise == "Y") {
    ts.StatusMessage("Normalizing experimental spectrum ..." + std::string(10, ' '));
    // The cursor stands behind the message and its blanks; the place is kept because each mark
    // written moves the cursor on.
    const int col = ts.console().whereX(), row = ts.console().whereY();
    ToggleBlockState toggle;
    try {
      // Both failures leave y unchanged, so the same spectrum can be saved below once the user has
      // pressed a key.
      if (!NormalizeSpectrum(s, [&] { ToggleBlock(ts, toggle, col, row); }))
        tools::CheckMessage(ts, "Largest y value is not above 0, spectrum not normalized, press any key . . .");
    } catch (const tools::RangeExceeded&) {
      tools::CheckMessage(ts, "The y values leave the number range, spectrum not normalized, press any key . . .");
    }
  }
  SaveSuiteSpectrum(ts, s, p);
  tools::FinishTool(ts, kJovk);
}

}  // namespace jovk
