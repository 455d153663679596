// RAVO's spectra: reading a spectrum and checking the set.
#include <cmath>

#include "tools/ravo/ravo.h"

namespace ravo {

namespace {

std::string spectrumText(std::size_t s, std::string_view what) {
  return "LORENTZ spectrum" + pc::formatInteger(static_cast<std::int64_t>(s), 3) + " " + std::string(what) +
         ", press any key...";
}

}  // namespace

void ReadLorentzSpectrum(MixInput& in, MixTables* tables, const std::function<void()>& tick) {
  pc::TextReader f;
  f.open(in.path);
  f.readInteger();  // the writer's count; the points are counted here
  f.skipLine();
  in.title = f.readLine();

  int count = 0;
  auto keep = [&](long double x, long double y) {
    if (tables && count <= kMaxPoints) {
      tables->x.at(count - 1) = x;
      tables->y1.at(count - 1) = y;
    }
  };
  // Points 1 and 2 are read unchecked; their failure ends the run at the next check.
  f.setIoChecking(false);
  pc::Real48 x[2], y[2];
  for (int k = 0; k < 2; ++k) {
    if (!f.seekEof()) ++count;
    x[k] = f.readReal48();
    y[k] = f.readReal48();
    f.skipLine();
    if (count == k + 1) keep(x[k], y[k]);
  }
  f.setIoChecking(true);
  tools::RaisePendingIoError(f);
  in.firstX = x[0];
  in.step = tools::Stored(x[1] - x[0]);
  in.lastX = count >= 2 ? x[1] : x[0];
  in.evenGrid = true;

  pc::Real48 previous = x[1];
  while (!f.eof()) {
    tick();
    if (f.seekEof()) continue;
    f.setIoChecking(false);
    const pc::Real48 px = f.readReal48();
    const pc::Real48 py = f.readReal48();
    f.skipLine();
    const int failed = f.ioResult();
    f.setIoChecking(true);
    if (failed != 0) break;  // the failed line is not a point
    ++count;
    keep(px, py);
    if (std::fabs((px - previous) - in.step) > kGridTolerance) in.evenGrid = false;
    previous = px;
    in.lastX = px;
  }
  f.close();
  in.points = count;
}

std::vector<std::string> CheckSpectra(const std::vector<MixInput>& inputs, std::uint8_t method) {
  std::vector<std::string> refused;
  if (method >= 2 && inputs.size() < 2)
    refused.push_back("Subtracting intensities needs two LORENTZ spectra, press any key...");
  for (std::size_t s = 0; s < inputs.size(); ++s) {
    const MixInput& in = inputs[s];
    if (in.points > kMaxPoints) {
      refused.push_back(spectrumText(s + 1, "has more than 2001 points"));
    } else if (in.points < 2) {
      refused.push_back(spectrumText(s + 1, "has fewer than 2 points"));
    } else if (!in.evenGrid) {
      refused.push_back(spectrumText(s + 1, "has uneven x steps"));
    } else if (s > 0 && (in.points != inputs[0].points ||
                         std::fabs(in.firstX - inputs[0].firstX) > kGridTolerance ||
                         std::fabs(in.step - inputs[0].step) > kGridTolerance)) {
      refused.push_back("LORENTZ spectra do not have identical limits, press any key..." + std::string(7, ' '));
    }
  }
  return refused;
}

}  // namespace ravo
