// RAVO's run: parameters and their box, each spectrum read and shown, the check, the
// mix or the subtraction, the variance line and the result file.
#include "forms/textconv.h"
#include "tools/ravo/ravo.h"

#include "suite/suite.h"

namespace ravo {

namespace {

// Runs RAVO from its INI file to the saved mix. RavoMain reads and shows the parameters, then
// mixSpectra reads each spectrum into a MixInput and keeps the points of the first one in
// MixTables. If CheckSpectra refuses nothing, FinishMix fills the result column of those tables,
// shows the variance for a subtraction and saves. The other spectra are read again from their
// files for the integrals and the mix, so these files must not change during the run.
const tools::ToolIdentity kRavo{
    "RAVO",
    suite::kRavoParameterFileName,
    "File <RAVO.INI> could not be read, press any key..." + std::string(15, ' '),
    "Process finished, press any key ..." + std::string(9, ' '),
    400,
    false,
};

void showParameterBox(tools::ToolScreen& ts, const LorentzMixParameters& p) {
  ts.OpenBox(1, 1, 1, "", 1, 3, 5, 77, 10);
  ts.write(" No. of spectra :" + forms::IntegerToText(static_cast<std::int32_t>(p.files.size()), 3));
  ts.writeLn();
  // Weights are listed for methods 0 and 1 only, as subtracting intensities does not use them.
  if (p.connectionMethod < 2) { tools::WriteWeightedFileRows(ts, p.files, " Spectrum No.   :", " Weight factor:  "); }
  ts.writeLn();
  switch (p.connectionMethod) {
    case 0: ts.write(" Connection method: Adding normalized integrals." + std::string(11, ' ')); break;
    case 1: ts.write(" Connection method: Subtracting normalized integrals." + std::string(10, ' ')); break;
    case 2: ts.write(" Connection method: Subtracting Intensities. "); break;
    default: break;
  }
  ts.CloseBox();
}

void showSummary(tools::ToolScreen& ts, std::size_t s, const MixInput& in) {
  ts.OpenBox(2, 4, 13, " Spectrum-No." + forms::IntegerToText(static_cast<std::int32_t>(s), 3), 0, 4, 15, 76, 19);
  ts.writeLn(" Title         : " + in.title);
  ts.writeLn(" Data points   :" + forms::IntegerToText(in.points, 6));
  ts.writeLn(" limits        :" + pc::formatFixed(in.firstX, 10, 3) + " | " + pc::formatFixed(in.lastX, 10, 3));
  ts.write(" Step width    :" + pc::formatFixed(in.step, 10, 3));
  ts.CloseBox();
}

// Methods 0 and 1: integrals, factors and the weighted sum. False, after a message,
// when an integral is 0 (the factor would be no number).
bool mixNormalized(tools::ToolScreen& ts, std::vector<MixInput>& inputs, MixTables& t) {
  const int n = inputs[0].points;
  // The step of spectrum 1 serves for all integrals, since CheckSpectra has found the grids to
  // agree. It also guarantees the two points read here.
  const long double h = t.x.at(1) - t.x.at(0);
  for (std::size_t s = 0; s < inputs.size(); ++s) {
    ts.StatusMessage("Integrating LORENTZ spectrum" + forms::IntegerToText(static_cast<std::int32_t>(s + 1), 2) +
                     " . . . ");
    inputs[s].integral = IntegrateSpectrum(inputs[s].path, h, n);
  }
  for (std::size_t s = 0; s < inputs.size(); ++s) {
    // Every integral is tested before the first factor is formed, so a refusal leaves the factors
    // and the result untouched.
    if (static_cast<long double>(inputs[s].integral) == 0) {
      tools::CheckMessage(ts, "LORENTZ spectrum" + forms::IntegerToText(static_cast<std::int32_t>(s + 1), 3) +
                                  " has an integral of 0, press any key...");
      return false;
    }
  }
  // Weight 2, 3 spins and an integral of 4 give 1.5. The sign of the weight is kept, so with a
  // positive integral a negative weight subtracts its spectrum.
  for (MixInput& in : inputs) in.factor = tools::Stored(in.weight * in.spins / in.integral);
  ts.StatusMessage("Connecting LORENTZ spectra . . ." + std::string(2, ' '));
  ConnectSpectra(inputs, t, n);
  return true;
}

void SaveMixedSpectrum(tools::ToolScreen& ts, const LorentzMixParameters& p, const MixTables& t, int n) {
  pc::TextWriter out(false);
  // A failed create comes back as a code and ends in a message, with nothing saved. I/O checking
  // is switched on only after it has succeeded, for the writes that follow.
  if (out.create(p.outputPath) != 0) {
    out.ioResult();
    tools::CheckMessage(ts, tools::CreateFailedText(p.outputPath));
    return;
  }
  out.setIoChecking(true);
  tools::Spinner spinner =
      ts.StatusWithSpinner(tools::PathMessage("Saving data in" + std::string(15, ' '), p.outputPath, "... "));
  WriteMixedSpectrum(out, p.title, t, n, [&] { ts.Spin(spinner); });
  out.close();
}

// Call only when CheckSpectra has refused nothing: inputs[0] and, for method 2 and above,
// inputs[1] are used without a test, and n must fit the tables.
void FinishMix(tools::ToolScreen& ts, const LorentzMixParameters& p, std::vector<MixInput>& inputs, MixTables& t) {
  const int n = inputs[0].points;
  if (p.connectionMethod < 2) {
    // The message has been shown by then; without factors there is no result to save.
    if (!mixNormalized(ts, inputs, t)) return;
  } else {
    ts.StatusMessage("Substacting intensities of the LORENTZ spectra . . ." + std::string(4, ' '));
    SubtractIntensities(inputs[1], t, n);
  }
  // Adding with a negative weight on the second spectrum is a subtraction too. The size is tested
  // first because files[1] may not exist; weights of later spectra play no part.
  const bool subtracted = p.connectionMethod != 0 || (inputs.size() >= 2 && p.files[1].weight < 0);
  if (subtracted) {
    ts.gotoXY(4, 10);
    ts.writeLn("Variance...... : \xE5 = " + pc::formatFixed(RootMeanSquare(t, n), 10, 6));
  }
  SaveMixedSpectrum(ts, p, t, n);
}

// Reads and checks the spectra, then mixes them and saves the result; a value the 6-byte
// real cannot hold throws tools::RangeExceeded before anything is saved.
void mixSpectra(tools::ToolScreen& ts, const LorentzMixParameters& p) {
  // Same order and length as p.files, so one index serves both.
  std::vector<MixInput> inputs(p.files.size());
  MixTables tables;
  for (std::size_t s = 0; s < inputs.size(); ++s) {
    inputs[s].path = p.files[s].path;
    inputs[s].weight = p.files[s].weight;
    inputs[s].spins = tools::SpinsOf(p.files[s]);
    tools::Spinner spinner = ts.StatusWithSpinner(
        tools::PathMessage("LORENTZ spectrum: ", inputs[s].path, " being read..." + std::string(6, ' ')));
    // Only spectrum 1 gets the tables; for the others the pass yields the title, count, limits and
    // step.
    ReadLorentzSpectrum(inputs[s], s == 0 ? &tables : nullptr, [&] { ts.Spin(spinner); });
    showSummary(ts, s + 1, inputs[s]);
  }

  ts.StatusMessage("Checking spectra . . ." + std::string(7, ' '));
  const std::vector<std::string> refused = CheckSpectra(inputs, p.connectionMethod);
  // All refusals are shown, one after the other, so the user learns of every unsuitable spectrum
  // in one run.
  for (const std::string& text : refused) tools::CheckMessage(ts, text);
  if (refused.empty()) FinishMix(ts, p, inputs, tables);
}

}  // namespace

void RavoMain(tools::ToolScreen& ts) {
  pc::TextReader ini;
  tools::CommonStart(ts, kRavo, ini);
  LorentzMixParameters p;
  const bool fits = suite::ReadLorentzMixParameters(ini, p);
  ini.close();
  // An empty list has to stop here, as the mix takes inputs[0] without asking. FinishTool does not
  // return, so nothing below runs after this message.
  if (!fits || p.files.empty()) {
    tools::CheckMessage(ts, "RAVO.INI must name 1 to 10 LORENTZ spectra, press any key...");
    tools::FinishTool(ts, kRavo);
  }
  showParameterBox(ts, p);

  try {
    // Saving is the last step of mixSpectra, after all the mixing arithmetic; a value out of range
    // therefore leads to the message and the normal finish, with no result file begun.
    mixSpectra(ts, p);
  } catch (const tools::RangeExceeded&) { tools::CheckMessage(ts, tools::kOutOfRangeText); }
  tools::FinishTool(ts, kRavo);
}

}  // namespace ravo
