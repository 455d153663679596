// RAVO's spectra: reading a spectrum and checking the set.
#include <array>
#include <cmath>

#include "forms/textconv.h"
#include "platform/core/runerror.h"
#include "tools/ravo/ravo.h"

namespace ravo {

namespace {

// Reads the spectra for RAVO and decides whether they can be mixed. ReadLorentzSpectrum passes
// through a file once and fills a MixInput with its title, count, limits and step; CheckSpectra
// then judges the set from these values alone and opens no file. OpenSpectrum and ReadCheckedPoint
// are the strict readers, which end the run on input that does not read, and they also serve the
// later passes that integrate and mix.
std::string spectrumText(std::size_t s, std::string_view what) {
  return "LORENTZ spectrum" + forms::IntegerToText(static_cast<std::int32_t>(s), 3) + " " + std::string(what) +
         ", press any key...";
}

}  // namespace

suite::SpectrumFileReader OpenSpectrum(std::string_view path, std::string& title) {
  suite::SpectrumFileReader f;
  if (const int error = f.open(path); error != 0) pc::runError(error, f.place());
  if (f.readHeader(title) == suite::HeaderReading::kNoCount) pc::runError(pc::kInvalidNumericFormat, f.place());
  return f;
}

bool ReadCheckedPoint(suite::SpectrumFileReader& f, suite::SpectrumPoint& p) {
  switch (f.readPoint(p)) {
    case suite::PointReading::kPoint:
    case suite::PointReading::kLoneX: return true;
    case suite::PointReading::kEnd: return false;
    case suite::PointReading::kNotANumber:
    case suite::PointReading::kOutOfRange: break;
  }
  // Both unreadable cases leave the switch for this call, which must not return, as no result
  // follows it.
  pc::runError(pc::kInvalidNumericFormat, f.place());
}

void ReadLorentzSpectrum(MixInput& in, MixTables* tables, const std::function<void()>& tick) {
  suite::SpectrumFileReader f = OpenSpectrum(in.path, in.title);

  int count = 0;
  auto keep = [&](const suite::SpectrumPoint& p) {
    // Counting goes on past the table size while storing stops: a file of 2500 points reports
    // 2500, which CheckSpectra can refuse, and the tables are not overrun.
    ++count;
    if (tables && count <= kMaxPoints) {
      tables->x.at(count - 1) = p.x;
      tables->y1.at(count - 1) = p.y;
    }
  };
  // Points 1 and 2 must read; a file that ends before them gives them 0.
  std::array<suite::SpectrumPoint, 2> first;
  for (suite::SpectrumPoint& p : first)
    if (ReadCheckedPoint(f, p)) keep(p);
  in.firstX = first.at(0).x;
  in.step = tools::Stored(first.at(1).x - first.at(0).x);
  // With one point the limits coincide; with none both are 0.
  in.lastX = count >= 2 ? first.at(1).x : first.at(0).x;
  in.evenGrid = true;

  pc::Real48 previous = first.at(1).x;
  while (!f.atEnd()) {
    tick();
    suite::SpectrumPoint p;
    // Read without ReadCheckedPoint, because from the third point on an unreadable line ends the
    // spectrum and not the run.
    const suite::PointReading reading = f.readPoint(p);
    // The end, or a line that does not read: it is no point, and the points end there.
    if (reading != suite::PointReading::kPoint && reading != suite::PointReading::kLoneX) break;
    keep(p);
    // Compared with the first step, not the one before, so a slow drift is noticed: x = 0, 1,
    // 2.005, 3.02 has the steps 1, 1.005 and 1.015, and the last is off by 0.015.
    if (std::fabs((p.x - previous) - in.step) > kGridTolerance) in.evenGrid = false;
    previous = p.x;
    in.lastX = p.x;
  }
  in.points = count;
}

std::vector<std::string> CheckSpectra(const std::vector<MixInput>& inputs, std::uint8_t method) {
  static_assert(kMaxPoints == 2001, "a message below names the limit");
  std::vector<std::string> refused;
  if (method >= 2 && inputs.size() < 2)
    refused.push_back("Subtracting intensities needs two LORENTZ spectra, press any key...");
  for (std::size_t s = 0; s < inputs.size(); ++s) {
    const MixInput& in = inputs[s];
    // The chain gives at most one text per spectrum. The count comes first, since the step and
    // grid values mean little with fewer than two points.
    if (in.points > kMaxPoints) {
      refused.push_back(spectrumText(s + 1, "has more than 2001 points"));
    } else if (in.points < 2) {
      refused.push_back(spectrumText(s + 1, "has fewer than 2 points"));
    } else if (!in.evenGrid) {
      // Equal count, first x and step on even grids make the last x agree closely too, so it is
      // not compared. Spectrum 1 is the reference and skips this test.
      refused.push_back(spectrumText(s + 1, "has uneven x steps"));
    } else if (s > 0 && (in.points != inputs[0].points || std::fabs(in.firstX - inputs[0].firstX) > kGridTolerance ||
                         std::fabs(in.step - inputs[0].step) > kGridTolerance)) {
      refused.push_back("LORENTZ spectra do not have identical limits, press any key..." + std::string(7, ' '));
    }
  }
  return refused;
}

}  // namespace ravo
