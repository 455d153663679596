// DUNO's run: parameters and their box, the lines, the points through the scratch file
// into the spectrum file.
#include "forms/textconv.h"
#include "tools/duno/duno.h"

#include "suite/suite.h"

namespace duno {

namespace {

// Runs the Lorentz generator from the parameter file to the finished spectrum. The points go to a
// scratch file first, because the largest y, by which each of them is divided, is known only after
// the last one. The output file is created in the final copy, so a job refused earlier leaves it
// untouched. Every refusal ends the program, and those after the calculation has begun empty the
// scratch file first.
const tools::ToolIdentity kDuno{
    "DUNO",
    suite::kDunoParameterFileName,
    "File <DUNO.INI> could not be read, press any key..." + std::string(15, ' '),
    "Process finished, press any key..." + std::string(10, ' '),
    400,
    false,
};

constexpr long double kCutoffWidths = 30.0L;

void showParameterBox(tools::ToolScreen& ts, const NormalLorentzParameters& p, const tools::LineTable& table) {
  const suite::LorentzParameters& job = p.lorentz;
  // Rows 6 to 13 give 8 rows for the 7 lines written, so the line break after the last one does
  // not scroll the title out.
  ts.OpenBox(2, 4, 4, " Lorentz parameter ", 0, 4, 6, 76, 13);
  ts.writeLn("Title.................... : " + p.lorentz.title);
  ts.writeLn("Data points.............. : " + forms::IntegerToText(p.lorentz.dataSteps + 1, 10));
  ts.writeLn("Lower limit  ............ : " + pc::formatFixed(job.plotMinimum, 10, 3));
  ts.writeLn("Upper limit  ............ : " + pc::formatFixed(job.plotMaximum, 10, 3));
  // "line spec." on the screen: whether widths are line-specific.
  ts.writeLn("Common width at half height:" + pc::formatFixed(job.lineWidth, 10, 3) + " Hz" +
             "  line spec.:  " + std::string(1, ' ') + tools::LineSpecificFlag(job));
  ts.writeLn("Absorption  in % ........ : " + pc::formatFixed(p.partOfAbsorption, 10, 3));
  ts.writeLn(tools::LineCountRow(table));
  ts.CloseBox();
}

}  // namespace

pc::Real48 CalculateLorentzSpectrum(pc::TextWriter& scratch, const NormalLorentzParameters& p,
                                    const tools::LineTable& table, const std::function<void()>& tick) {
  // The cutoff is the same for every line and follows the widest one: with a largest width of 2
  // Hz, lines up to 60 Hz away from a point count.
  const pc::Real48 cutoff = tools::Stored(tools::LargestWidth(table, -10000.0L) * kCutoffWidths);
  // Needs at least one data step, which LineJobProblem has checked by now. A window from 0 to 1000
  // with 500 steps gives a step of 2 and 501 points, both limits included.
  const pc::Real48 step = tools::Stored((p.lorentz.plotMaximum - p.lorentz.plotMinimum) / p.lorentz.dataSteps);
  const pc::Real48 part = p.partOfAbsorption / 100;
  // Starts below 0, so a spectrum without a positive value still returns a maximum that the caller
  // refuses.
  pc::Real48 maxY = -1.0E6L;
  for (int j = 1; j <= p.lorentz.dataSteps + 1; ++j) {
    tools::SpectrumPoint point;
    // Each x is computed from the lower limit instead of being added up, so rounding errors do not
    // pile up along the window.
    point.x = tools::Stored(p.lorentz.plotMinimum + (j - 1) * step);
    point.y = LorentzSum(table.rows, point.x, part, cutoff);
    if (point.y > maxY) maxY = point.y;
    tools::WriteScratchPoint(scratch, point);
    tick();
  }
  return maxY;
}

void DunoMain(tools::ToolScreen& ts) {
  pc::TextReader ini;
  tools::CommonStart(ts, kDuno, ini);
  const NormalLorentzParameters p = suite::ReadNormalLorentzParameters(ini);
  ini.close();

  tools::LineTable table = tools::ReadJobLines(ts, p.lorentz, tools::kDunoLineRows);
  if (tools::LineSpecificFlag(p.lorentz) == 'Y') tools::EditLineWidths(ts, table, tools::kDunoLineHeaders);

  showParameterBox(ts, p, table);
  // Checked after the width editor, because the user can set a width to 0 there, and before the
  // calculation, which divides by the widths and the number of steps.
  if (std::string problem = tools::LineJobProblem(table, p.lorentz); !problem.empty()) tools::RefuseJob(ts, problem);

  tools::Spinner spinner = ts.StatusWithSpinner("Calculating Lorentz spectrum.. .");
  pc::Real48 maxY;
  try {
    // The writer is local to the try block, so it is already destroyed when the handler rewrites
    // the same file.
    pc::TextWriter scratch;
    scratch.create(tools::kDunoScratchFile);
    maxY = CalculateLorentzSpectrum(scratch, p, table, [&] { ts.Spin(spinner); });
    scratch.close();
  } catch (const tools::RangeExceeded&) {
    tools::EmptyScratchFile(tools::kDunoScratchFile);
    tools::RefuseJob(ts, tools::kOutOfRangeText);
  }
  if (maxY <= 0) {
    tools::EmptyScratchFile(tools::kDunoScratchFile);
    tools::RefuseJob(ts, tools::kNoMaximumText);
  }

  spinner = ts.StatusWithSpinner(
      tools::PathMessage("Saving Lorentz spectrum in" + std::string(5, ' '), p.lorentz.outputPath, " ... "));
  // Here maxY is above 0, so the scaling neither divides by 0 nor turns the signs round.
  tools::CopyScratchToSpectrum(tools::kDunoScratchFile, p.lorentz.outputPath,
                               forms::IntegerToText(p.lorentz.dataSteps + 1, 4), p.lorentz.title,
                               p.lorentz.dataSteps + 1, maxY, [&] { ts.Spin(spinner); });
  tools::EmptyScratchFile(tools::kDunoScratchFile);
  tools::FinishTool(ts, kDuno);
}

}  // namespace duno
