// DUNO's run: parameters and their box, the lines, the points through the scratch file
// into the spectrum file.
#include "tools/duno/duno.h"

#include "suite/suite.h"

namespace duno {

namespace {

const tools::ToolIdentity kDuno{
    "DUNO",
    suite::kDunoParameterFileName,
    "File <DUNO.INI> could not be read, press any key..." + std::string(15, ' '),
    "Process finished, press any key..." + std::string(10, ' '),
    400,
    false,
};

constexpr long double kCutoffWidths = 30.0L;

void ShowParameterBox(tools::ToolScreen& ts, const NormalLorentzParameters& p, const tools::LineTable& table) {
  const tools::LorentzJob& job = p.job;
  ts.OpenBox(2, 4, 4, " Lorentz parameter ", 0, 4, 6, 76, 13);
  ts.writeLn("Title.................... : " + p.title);
  ts.writeLn("Data points.............. : " + pc::formatInteger(p.steps + 1, 10));
  ts.writeLn("Lower limit  ............ : " + pc::formatFixed(job.plotLo, 10, 3));
  ts.writeLn("Upper limit  ............ : " + pc::formatFixed(job.plotHi, 10, 3));
  ts.writeLn("Common width at half height:" + pc::formatFixed(job.width, 10, 3) + " Hz" + "  line spec.:  " +
             std::string(1, ' ') + job.lineSpecific);
  ts.writeLn("Absorption  in % ........ : " + pc::formatFixed(p.absorption, 10, 3));
  ts.writeLn(tools::LineCountRow(table));
  ts.CloseBox();
}

}  // namespace

pc::Real48 CalculateLorentzSpectrum(pc::TextWriter& scratch, const NormalLorentzParameters& p,
                                    const tools::LineTable& table, const std::function<void()>& tick) {
  const pc::Real48 cutoff = tools::Stored(tools::LargestWidth(table, -10000.0L) * kCutoffWidths);
  const pc::Real48 step = tools::Stored((p.job.plotHi - p.job.plotLo) / p.steps);
  const pc::Real48 part = p.absorption / 100;
  pc::Real48 maxY = -1.0E6L;
  for (int j = 1; j <= p.steps + 1; ++j) {
    tools::SpectrumPoint point;
    point.x = tools::Stored(p.job.plotLo + (j - 1) * step);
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
  NormalLorentzParameters p;
  ReadParameters(ini, p);
  ini.close();

  tools::LineTable table = tools::ReadJobLines(ts, p.job, tools::kDunoLineRows);
  if (p.job.lineSpecific == 'Y') tools::EditLineWidths(ts, table, tools::kDunoLineHeaders);

  ShowParameterBox(ts, p, table);
  if (std::string problem = tools::LineJobProblem(table, p.job, p.steps); !problem.empty()) tools::RefuseJob(ts, problem);

  tools::Spinner spinner = ts.StatusWithSpinner("Calculating Lorentz spectrum.. .");
  pc::Real48 maxY;
  try {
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
      tools::PathMessage("Saving Lorentz spectrum in" + std::string(5, ' '), p.job.outputPath, " ... "));
  tools::CopyScratchToSpectrum(tools::kDunoScratchFile, p.job.outputPath, pc::formatInteger(p.steps + 1, 4), p.title,
                               p.steps + 1, maxY, [&] { ts.Spin(spinner); });
  tools::EmptyScratchFile(tools::kDunoScratchFile);
  tools::FinishTool(ts, kDuno);
}

}  // namespace duno
