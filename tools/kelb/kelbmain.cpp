// KELB's run: parameters and their box, the lines, the bands, the points through the
// scratch file into the spectrum file.
#include "forms/textconv.h"
#include "tools/kelb/kelb.h"

#include "suite/suite.h"

namespace kelb {

namespace {

// Runs a KELB job from the INI file to the finished spectrum file. KelbMain reads the parameters
// and lines; runBandJob then has the widths edited where asked, shows the parameters, refuses a
// job whose points cannot be shared out, and builds the band model. The points go to a scratch
// file first, because the spectrum file is written with their count and highest y, which are known
// only after the last point. A RangeExceeded thrown inside runBandJob ends in KelbMain, which
// empties the scratch file and refuses the job.
const tools::ToolIdentity kKelb{
    "KELB",
    suite::kKelbParameterFileName,
    "File <KELB.INI> could not be read, press any key..." + std::string(15, ' '),
    "Process finished, press any key..." + std::string(10, ' '),
    300,
    false,
};

struct Averages {
  pc::Real48 density;   // points per Hz
  pc::Real48 distance;  // Hz per point
};

void showParameterBox(tools::ToolScreen& ts, const BandspecificLorentzParameters& p, int budget,
                      const tools::LineTable& table, const Averages& a) {
  const suite::LorentzParameters& job = p.lorentz;
  ts.OpenBox(2, 4, 4, " Lorentz parameter ", 0, 4, 6, 76, 15);
  ts.writeLn("Title.................... : " + p.lorentz.title);
  ts.writeLn("Data points.............. : " + forms::IntegerToText(budget, 6));
  ts.writeLn("Common width at half height:" + pc::formatFixed(job.lineWidth, 10, 3) + " Hz" +
             "  linespec. :  " + std::string(1, ' ') + tools::LineSpecificFlag(job));
  ts.writeLn("Band width factor........ : " + forms::IntegerToText(p.bandWidthFactor, 6));
  ts.writeLn("Lower limit  ............ : " + pc::formatFixed(job.plotMinimum, 10, 3) + " Hz");
  ts.writeLn("Upper limit  ............ : " + pc::formatFixed(job.plotMaximum, 10, 3) + " Hz");
  ts.writeLn("Average point density.... : " + pc::formatFixed(a.density, 10, 3) + " P/Hz");
  ts.writeLn("Average point distance... : " + pc::formatFixed(a.distance, 10, 3) + " Hz/P");
  ts.writeLn(tools::LineCountRow(table));
  ts.CloseBox();
}

void showCompression(tools::ToolScreen& ts, const BandModel& m) {
  // Share of the whole width that lies in bands: totalBand 40 and totalGap 60 show 40.00 %.
  const pc::Real48 compression = tools::Stored(100 * m.totalBand / (m.totalGap + m.totalBand));
  ts.OpenBox(0, 1, 1, "", 0, 4, 16, 76, 16);
  ts.write("Effective spectrum-compression     : " + pc::formatFixed(compression, 5, 2) + " % ");
  ts.CloseBox();
}

// pointCount includes the zero end points. With 100 points, 40 Hz of bands and 60 Hz of gaps, the
// box shows 2.50 and 1.00 points per Hz.
void showDensities(tools::ToolScreen& ts, const BandModel& m, int pointCount) {
  const pc::Real48 inBands = tools::Stored(pointCount / m.totalBand);
  const pc::Real48 inTotal = tools::Stored(pointCount / (m.totalGap + m.totalBand));
  ts.OpenBox(0, 1, 1, "", 0, 4, 18, 76, 19);
  ts.writeLn("Point density 1 in  bands       : " + pc::formatFixed(inBands, 5, 2) + " Points/Hz");
  ts.write("Point density 2 in total width  : " + pc::formatFixed(inTotal, 5, 2) + " Points/Hz");
  ts.CloseBox();
}

// What the scratch file received.
struct ScratchResult {
  int pointCount = 0;
  // Starts far below 0, so the first band point replaces it in a normal spectrum. If no band point
  // is written it stays negative, and runBandJob refuses the job.
  pc::Real48 maxY = -1.0E6L;
  int phase = 1;  // the progress mark's phase after the last point
};

// The leading point, the bands in table order and the trailing point follow each other, which
// keeps x ascending in the file.
ScratchResult writeBandPoints(tools::ToolScreen& ts, const BandspecificLorentzParameters& p,
                              const std::vector<tools::LineRow>& lines, const BandModel& m, int budget) {
  ScratchResult r;
  pc::TextWriter scratch;
  scratch.create(tools::kKelbScratchFile);
  // The zero end points do not take part in the search for the maximum, so they cannot make an
  // empty spectrum look filled. BandPointCounts has already taken them out of the budget.
  if (m.leadingPoint) {
    tools::WriteScratchPoint(scratch, {p.lorentz.plotMinimum, 0.0L});
    r.pointCount = 1;
  }
  const std::vector<int> counts = BandPointCounts(m, budget);
  for (std::size_t k = 0; k < m.bands.size(); ++k) {
    const Band& band = m.bands[k];
    const int n = counts[k];
    tools::Spinner spinner = ts.StatusWithSpinner(BandStatusText(k + 1, n, band.hi - band.lo));
    for (const tools::SpectrumPoint& point : BandPoints(lines, band, n)) {
      ++r.pointCount;
      if (point.y > r.maxY) r.maxY = point.y;
      tools::WriteScratchPoint(scratch, point);
      ts.Spin(spinner);
    }
    // Each band starts a spinner of its own; the phase of the last one is handed on so that the
    // mark shown while saving continues from it.
    r.phase = spinner.phase;
  }
  if (m.trailingPoint) {
    tools::WriteScratchPoint(scratch, {p.lorentz.plotMaximum, 0.0L});
    ++r.pointCount;
  }
  // Closed here, because the points are next read back from the file by its name.
  scratch.close();
  return r;
}

// Depends on the widths in the table, so it is formed again on each use instead of being kept: the
// width editor may have changed them. A largest width of 2.5 Hz and a factor of 4 give bands of 10
// Hz.
pc::Real48 bandWidthOf(const BandspecificLorentzParameters& p, const tools::LineTable& table) {
  return tools::Stored(tools::LargestWidth(table, -1000.0L) * p.bandWidthFactor);
}

// What stops the job with the table as it stands, or an empty text.
std::string jobProblem(const BandspecificLorentzParameters& p, const tools::LineTable& table) {
  // The common checks come first; a trial band model is built only for a table they accept. It
  // serves the check alone, and runBandJob builds its own afterwards.
  if (std::string problem = tools::LineJobProblem(table, p.lorentz); !problem.empty()) return problem;
  const pc::Real48 bandWidth = bandWidthOf(p, table);
  return BandProblem(table.rows, BuildBandModel(table.rows, p.lorentz.plotMinimum, p.lorentz.plotMaximum, bandWidth),
                     bandWidth);
}

// The parameter box, then the refusal when there is a problem.
void showParameters(tools::ToolScreen& ts, const BandspecificLorentzParameters& p, const tools::LineTable& table,
                    const std::string& problem) {
  // dataSteps counts steps, and there is one point more than steps: 1000 steps make a budget of
  // 1001 points.
  const int budget = p.lorentz.dataSteps + 1;
  const pc::Real48 plotRange = tools::Stored(p.lorentz.plotMaximum - p.lorentz.plotMinimum);
  Averages averages;  // 0 when they cannot be formed
  // Formed with the steps, not the points: 1000 steps over 500 Hz give 2 points per Hz and 0.5 Hz
  // per point. With a problem present nothing is divided, as the limits or the step count may be
  // what is wrong.
  if (problem.empty()) averages = {tools::Stored((budget - 1) / plotRange), tools::Stored(plotRange / (budget - 1))};
  showParameterBox(ts, p, budget, table, averages);
  // The box is shown before the refusal, so the user can see the parameters that led to it.
  if (!problem.empty()) tools::RefuseJob(ts, problem);
}

// The job from the table as read on: the width editor, the checks, the band model, the
// points and the spectrum file; a value the 6-byte real cannot hold throws
// tools::RangeExceeded.
void runBandJob(tools::ToolScreen& ts, const BandspecificLorentzParameters& p, tools::LineTable& table) {
  const int budget = p.lorentz.dataSteps + 1;
  if (tools::LineSpecificFlag(p.lorentz) == 'Y') {
    // A job that the widths as read already doom is refused before the user edits them;
    // without a common width every width comes from the editor.
    if (p.lorentz.lineWidth > 0) {
      if (std::string problem = jobProblem(p, table); !problem.empty()) showParameters(ts, p, table, problem);
    }
    // Changes the table in place; the check, the model and the points below all work with the
    // edited widths.
    tools::EditLineWidths(ts, table, tools::kKelbLineHeaders);
  }
  // Checked again even if the test before the editor passed, since new widths change the band
  // width and with it the bands. The divisions by totalBand further down rely on this check.
  showParameters(ts, p, table, jobProblem(p, table));

  ts.StatusMessage("Band specific point usage . . ." + std::string(7, ' '));
  // Same table and limits as in the check just passed, so the model is one that BandProblem
  // accepted.
  const BandModel model =
      BuildBandModel(table.rows, p.lorentz.plotMinimum, p.lorentz.plotMaximum, bandWidthOf(p, table));
  showCompression(ts, model);

  const ScratchResult points = writeBandPoints(ts, p, table.rows, model, budget);
  // No point above 0 means there is no maximum to hand to the spectrum file. The scratch file is
  // emptied before the refusal, so no points of this job remain in it.
  if (points.maxY <= 0) {
    tools::EmptyScratchFile(tools::kKelbScratchFile);
    tools::RefuseJob(ts, tools::kNoMaximumText);
  }
  showDensities(ts, model, points.pointCount);

  tools::Spinner spinner = ts.StatusWithSpinner(
      tools::PathMessage("Saving Lorentz spectrum in" + std::string(5, ' '), p.lorentz.outputPath, " ... "));
  spinner.phase = points.phase;
  // The count goes in twice, as unpadded text and as the number.
  tools::CopyScratchToSpectrum(tools::kKelbScratchFile, p.lorentz.outputPath,
                               forms::IntegerToText(points.pointCount, 0), p.lorentz.title, points.pointCount,
                               points.maxY, [&] { ts.Spin(spinner); });
  tools::EmptyScratchFile(tools::kKelbScratchFile);
}

}  // namespace

std::string BandStatusText(std::size_t k, int n, long double width) {
  return forms::IntegerToText(static_cast<std::int32_t>(k), 3) + ". Main band width" + forms::IntegerToText(n, 4) +
         " points in  " + pc::formatFixed(width, 10, 3) + " Hz . . . ";
}

void KelbMain(tools::ToolScreen& ts) {
  pc::TextReader ini;
  tools::CommonStart(ts, kKelb, ini);
  const BandspecificLorentzParameters p = suite::ReadBandspecificLorentzParameters(ini);
  ini.close();

  tools::LineTable table = tools::ReadJobLines(ts, p.lorentz, tools::kKelbLineRows);
  // The whole job is inside the try, since a value can leave the 6-byte range while the box is
  // shown, the model is built or the points are written. Emptying the scratch file here covers a
  // job that broke off halfway through it.
  try {
    runBandJob(ts, p, table);
  } catch (const tools::RangeExceeded&) {
    tools::EmptyScratchFile(tools::kKelbScratchFile);
    tools::RefuseJob(ts, tools::kOutOfRangeText);
  }
  tools::FinishTool(ts, kKelb);
}

}  // namespace kelb
