// PrintDatasetReport: the listing of the open Dataset.
#include "forms/textconv.h"
#include "shell/printing/printing.h"
#include "shell/printing/printing_detail.h"

#include <algorithm>
#include <numeric>

namespace shell {

namespace {

using forms::IntegerToText;
using forms::RealToText;

// The static_assert below holds the banner at 68 characters, so an edit of its text has to keep
// that width or the build stops.
constexpr std::string_view kBanner = "================ ORVA-PC  NMR spin system dataset ==================";
static_assert(kBanner.size() == 68);

// Table sizes as stored, held within the tables.
int spinsOf(const Dataset& d) { return std::min<int>(d.spinCount, kMaxSpins); }
// The bound is kMaxClasses here too, because a group has as many irreducible representations as
// classes and its character table is square.
int representationsOf(const Dataset& d) { return std::min<int>(d.group.representations, kMaxClasses); }
int classesOf(const Dataset& d) { return std::min<int>(d.group.classes, kMaxClasses); }

// The spin count is printed as stored, while the list of iso-values stops at kMaxSpins. The
// iso-values are indexed from 0, unlike the spins in printCouplings.
void printHeader(detail::PrinterOutput& out, const DatasetDocument& doc) {
  const Dataset& d = doc.data;
  out.line(kBanner);
  out.emptyLine();
  out.line("Filename : " + doc.fileName);
  out.emptyLine();
  out.line("Title : " + d.title);
  out.emptyLine();
  out.line("Number of Spins : " + IntegerToText(d.spinCount, 2));
  out.line("Minimum resonance frequency [Hz]: " + RealToText(d.minFrequency, 10, 3));
  out.line("Maximum resonance frequency [Hz]: " + RealToText(d.maxFrequency, 10, 3));
  out.line("Minimum relative intensity      :  " + RealToText(d.minIntensity, 9, 3));
  out.emptyLine();
  std::string iso = "Iso-values :";
  for (int i = 0; i < spinsOf(d); ++i) iso += IntegerToText(d.isoValues.at(i), 2);
  out.line(iso);
  out.emptyLine();
}

// Also sets the number of symmetry operations to the sum of the class sizes.
void printGroup(detail::PrinterOutput& out, Dataset& d) {
  out.line("Molecular symmetry :" + d.group.name);
  out.emptyLine();
  out.line("Number of irreducible representations    : " + IntegerToText(d.group.representations, 2));
  out.line("Number of classes of conjugate elements  : " + IntegerToText(d.group.classes, 2));
  out.emptyLine();
  out.line(" SYMMETRY OPERATIONS IN THE I-th CLASS ");
  out.line("----------------------------------------");
  std::string line;
  for (int c = 0; c < classesOf(d); ++c) line += IntegerToText(d.group.classSizes.at(c), 2);
  out.line(line);
  out.emptyLine();
  const auto sizes = d.group.classSizes.begin();
  const int h = std::accumulate(sizes, sizes + classesOf(d), 0);
  // printOperators loops up to this count, so printGroup has to run before it. Class sizes 1, 2
  // and 3 give 6 operators; a sum above kMaxOperators is cut to it, which keeps the loop inside
  // the operator table. The value stays in the caller's Dataset after printing.
  d.operatorCount = static_cast<std::uint16_t>(std::min(h, kMaxOperators));
  out.line("CHARACTER TABLE FOR SPIN SYMMETRY ");
  out.line("----------------------------------");
  // Each row of the character table is stored as finished text and goes out unchanged.
  for (int r = 0; r < representationsOf(d); ++r) out.line(d.group.rows.at(r));
  out.emptyLine();
}

// N1 is the number of cycles and N2 their length. The elements of all cycles lie one after another
// in a single array.
void printOperators(detail::PrinterOutput& out, const Dataset& d) {
  out.line("N1  N2  ELEMENTS OF PERMUTATION OPERATORS  ");
  out.line("--  --  -----------------------------------");
  for (int p = 0; p < d.operatorCount; ++p) {
    const PermutationOperator& op = d.operators.at(p);
    std::string line = IntegerToText(op.cycles, 2) + "  " + IntegerToText(op.cycleLength, 2) + "  ";
    // Two cycles of length 3 list 6 elements; the bound stops a larger product from reading past
    // the array.
    const int elements = std::min(op.cycles * op.cycleLength, kMaxOperatorElements);
    for (int e = 0; e < elements; ++e) line += IntegerToText(op.elements.at(e), 2);
    out.line(line);
  }
  out.emptyLine();
}

// Spins count from 1 in these tables. Row 0 of frequencyAndJ holds the resonance frequencies, and
// the cells with 0 < i < j hold the couplings; marks is indexed the same way.
void printCouplings(detail::PrinterOutput& out, const Dataset& d) {
  const int n = spinsOf(d);
  out.line("RESONANCE FREQUENCIES [Hz]");
  out.line("--------------------------");
  for (int i = 1; i <= n; ++i) {
    // A nonzero mark leaves the value out of the listing.
    if (d.marks.at(0).at(i)) continue;
    out.line(IntegerToText(i, 2) + RealToText(d.frequencyAndJ.at(0).at(i), 15, 5));
  }
  out.emptyLine();
  out.line("COUPLING CONSTANTS [Hz] / DIPOLE-DIPOLE COUPLING CONSTANTS [Hz]");
  out.line("---------------------------------------------------------------");
  // Each pair is visited once: three spins give 1-2, 1-3 and 2-3. With fewer than two spins only
  // the headings appear.
  for (int i = 1; i < n; ++i) {
    for (int j = i + 1; j <= n; ++j) {
      if (d.marks.at(i).at(j)) continue;
      out.line(IntegerToText(i, 2) + IntegerToText(j, 2) + RealToText(d.frequencyAndJ.at(i).at(j), 15, 5) +
               RealToText(d.dipolar.at(i).at(j), 15, 5));
    }
  }
  out.emptyLine();
}

void printSpectrum(detail::PrinterOutput& out, const SpectrumConfiguration& s) {
  out.line("Minimum frequency of plots [Hz] : " + RealToText(s.lowerLimit, 10, 3));
  out.line("Maximum frequency of plots [Hz] : " + RealToText(s.upperLimit, 10, 3));
  out.line("Minimum relative intensity      :      " + RealToText(s.minRelativeIntensity, 5, 3));
  out.line("Line widths at half height [Hz] :  " + RealToText(s.lineWidth, 9, 3));
  out.emptyLine();
  // The range is divided into steps intervals, which have one more end point than their number:
  // 1000 steps print as 1001 points.
  out.line("Number of data points : " + IntegerToText(s.steps + 1, 4));
}

}  // namespace

// The sections share one PrinterOutput, which falls silent after its first failure, so a single
// ok() at the end covers them all. The later sections still run then, and the operator count is
// set even if the printer fails in the header.
bool PrintDatasetReport(DatasetDocument& document, const ShellSettings& settings) {
  detail::PrinterOutput out(settings);
  // The codes bypass the PrinterOutput and so get no margin or line end. If they fail, nothing is
  // listed and the Dataset stays unchanged.
  if (!SendPrinterInit(settings)) return false;
  printHeader(out, document);
  printGroup(out, document.data);
  printOperators(out, document.data);
  printCouplings(out, document.data);
  printSpectrum(out, document.data.spectrum);
  out.formFeed();
  return out.ok();
}

}  // namespace shell
