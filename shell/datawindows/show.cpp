// ShowDataWindow: the seven windows' texts, values and GETs.
#include <algorithm>

#include "forms/sayget.h"
#include "forms/textconv.h"
#include "platform/text/mouse.h"
#include "shell/datawindows/datawindows.h"
#include "shell/datawindows/datawindows_detail.h"
#include "suite/limits.h"
#include "toolbox/frame.h"

namespace shell {

// VideoWriteText takes the row before the column, the reverse of this function's order.
void detail::WriteAt(int col, int row, std::string_view text, std::uint8_t attr) {
  forms::VideoWriteText(text, row, col, attr);
}

namespace {

using forms::SayGetType;

// In the order of the window numbers; SetDataWindowTitle reads entry w - 1.
constexpr std::array<std::string_view, kDataWindowCount> kTitles = {
    " MAIN PARAMETERS ",
    " ISO-VALUES/FREQUENCIES/COUPLING CONSTANTS",
    " DIPOLE-DIPOLE-COUPLING CONSTANTS ",
    " SPECTRUM CONFIGURATION ",
    " MOLECULAR SYMMETRY ",
    " PERMUTATION OPERATORS ",
    " OUTPUT PARAMETERS ",
};

// The prompts of the output flags, in flag order.
constexpr std::array<std::string_view, 8> kFlagPrompts = {
    "Subspectra ?................................ (Y/N): ", "Size of the submatrices ?................... (Y/N): ",
    "Linear combinations ? ...................... (Y/N): ", "Eigenvalues ?............................... (Y/N): ",
    "Transitions and energy levels ?............. (Y/N): ", "Frequencies/Intensities prior degeneration ? (Y/N): ",
    "Lorentzian plot ?........................... (Y/N): ", "Frequencies/Intensities after degeneration ? (Y/N): ",
};

// Code page 437: 175 is », 174 «.
const std::string kOpen = "\xAF\xAF\xAF";
const std::string kClose = "\xAE\xAE\xAE";

// The last column inside the frame.
constexpr int kInnerRight = 79;

void mainParameters(forms::SayGetForm& f, Dataset& v) {
  forms::SayGetAdd(f, 3, 6, "Job number  ................ :     ", &v.jobNumber, SayGetType::Byte, 2, 0);
  forms::SayGetAdd(f, 3, 8, "Title: ", forms::SayGetString{&v.title, int(kTitleLength)}, SayGetType::String,
                   int(kTitleLength), 0);
  // Pictures, ranges and valid hooks name no field; they are set right after the SayGetAdd they
  // belong to, so new GETs must not be slipped in between.
  forms::SayGetPicture(f, "@K");
  forms::SayGetAdd(f, 3, 11, "Number of spins............. :     ", &v.spinCount, SayGetType::Byte, 2, 0);
  // The same constants limit the value again in CommitDataWindow; changing the limits there keeps
  // form and check in step.
  forms::SayGetRange(f, std::to_string(kMinSpins), std::to_string(kMaxSpins));
  forms::SayGetAdd(f, 3, 13, "Min. resonance frequency [Hz]: ", &v.minFrequency, SayGetType::Real, 10, 3);
  forms::SayGetAdd(f, 3, 15, "Max. resonance frequency [Hz]: ", &v.maxFrequency, SayGetType::Real, 10, 3);
  forms::SayGetAdd(f, 3, 17, "Minimum intensity .......... :  ", &v.minIntensity, SayGetType::Real, 9, 3);
}

std::string mark(bool marked) { return marked ? "*" : " "; }

// The heads of a coupling grid: spins j = 2..n over the columns on `headRow`, spins
// i = 1..n-1 down column 2 from `headRow` + 2.
void gridHeads(int n, int headRow, std::uint8_t attr) {
  // The heading shares its column with the fields below it: for j = 2 the number is at column 8,
  // the field fills 4 to 12 and the mark follows at 13.
  for (int j = 2; j <= n; ++j) detail::WriteAt(11 * j - 14, headRow, forms::IntegerToText(j, 2), attr);
  for (int i = 1; i < n; ++i) detail::WriteAt(2, i + headRow + 1, forms::IntegerToText(i, 1), attr);
}

// One GET per pair on row i + headRow + 1, with the pair's mark beside it.
void gridGets(forms::SayGetForm& f, Dataset& v, SpinTable<pc::Real48>& table, int headRow, std::uint8_t attr) {
  // The order of SpinPairs becomes the GET order, from which ToggleEquivalenceMark finds the pair
  // again.
  for (const detail::SpinPair& p : detail::SpinPairs(v.spinCount)) {
    const int row = p.i + headRow + 1;
    forms::SayGetAdd(f, 11 * p.j - 18, row, "", &table.at(p.i).at(p.j), SayGetType::Real, 9, 3);
    detail::WriteAt(11 * p.j - 9, row, mark(v.marks.at(p.i).at(p.j)), attr);
  }
}

// The GETs are added as n iso-values, n frequencies and then the pairs. ToggleEquivalenceMark
// decodes the current GET number by this order, so a field added or moved here has to be matched
// there.
void couplings(forms::SayGetForm& f, Dataset& v, std::uint8_t attr) {
  const int n = v.spinCount;
  detail::WriteAt(3, 5, "Iso-values:", attr);
  detail::WriteAt(15, 5, forms::Blanks(36), attr);
  for (int i = 1; i <= n; ++i) forms::SayGetAdd(f, 3 * i + 12, 5, "", &v.isoValues.at(i - 1), SayGetType::Byte, 2, 0);
  detail::WriteAt(45, 4, kOpen + " Resonance frequencies [Hz] " + kClose, attr);
  for (int r = 1; r <= kMaxSpins; ++r) detail::WriteAt(50, 4 + r, forms::Blanks(18), attr);
  for (int i = 1; i <= n; ++i) {
    detail::WriteAt(50, i + 4, "w(" + forms::IntegerToText(i, 1) + ")", attr);
    // The prompt takes columns 54 and 55 and the value 56 to 65, which leaves column 66 for the
    // mark. Row 0 of the table is the frequencies.
    forms::SayGetAdd(f, 54, i + 4, ": ", &v.frequencyAndJ.at(0).at(i), SayGetType::Real, 10, 3);
    detail::WriteAt(66, i + 4, mark(v.marks.at(0).at(i)), attr);
  }
  detail::WriteAt(3, 12, kOpen + " Coupling constants [Hz] " + kClose, attr);
  for (int row = 14; row <= 22; ++row) detail::WriteAt(2, row, forms::Blanks(77), attr);
  gridHeads(n, 14, attr);
  gridGets(f, v, v.frequencyAndJ, 14, attr);
}

// The grid shows the same marks as the coupling window, but here they are for display: readForm
// hooks Alt+F2 for that window alone. With heads on row 7, pair (2,3) stands on row 10.
void dipolar(forms::SayGetForm& f, Dataset& v, std::uint8_t attr) {
  detail::WriteAt(3, 5, kOpen + " Dipole-Dipole coupling constants [Hz] " + kClose, attr);
  for (int row = 7; row <= 13; ++row) detail::WriteAt(2, row, forms::Blanks(77), attr);
  gridHeads(v.spinCount, 7, attr);
  gridGets(f, v, v.dipolar, 7, attr);
}

void spectrumConfiguration(forms::SayGetForm& f, Dataset& v, std::uint8_t attr) {
  SpectrumConfiguration& s = v.spectrum;
  forms::SayGetAdd(f, 5, 7, "Lower frequency limit of plot [Hz] : ", &s.lowerLimit, SayGetType::Real, 10, 3);
  forms::SayGetAdd(f, 5, 9, "Upper frequency limit of plot [Hz] : ", &s.upperLimit, SayGetType::Real, 10, 3);
  forms::SayGetAdd(f, 5, 11, "Minimum relative intensity ....... :      ", &s.minRelativeIntensity, SayGetType::Real, 5,
                   3);
  // These are the texts of the limits that CommitDataWindow checks as numbers, so both places have
  // to change together.
  forms::SayGetRange(f, "0.001", "1.000");
  forms::SayGetAdd(f, 5, 13, "Line width at half height [Hz] ... :  ", &s.lineWidth, SayGetType::Real, 9, 3);
  forms::SayGetAdd(f, 5, 15, "Number of data steps ............. :   ", &s.steps, SayGetType::Integer, 4, 0);
  forms::SayGetRange(f, std::to_string(suite::kMinDataSteps), std::to_string(suite::kMaxDataSteps));
  // Computed from the steps at drawing time and not updated during the READ; readForm writes the
  // number again at column 44 once the new steps are in the Dataset.
  detail::WriteAt(5, 17, "Number of data points ............ :   " + forms::IntegerToText(s.steps + 1, 4), attr);
}

// Display only; the group name is cut at the frame.
void molecularSymmetry(const Dataset& v, std::uint8_t attr) {
  // Reads the group without adding a GET. A name starting at column 22 has room for 58 characters
  // and a table row starting at column 3 for 77, so longer text does not run over the right
  // border.
  const SymmetryGroup& g = v.group;
  detail::WriteAt(3, 4, "Molecular Symmetry:", attr);
  detail::WriteAt(22, 4, g.name.substr(0, kInnerRight - 22 + 1), attr);
  detail::WriteAt(3, 6, "Number of irreducible representations  :", attr);
  detail::WriteAt(44, 6, forms::IntegerToText(g.representations, 2), attr);
  detail::WriteAt(3, 7, "Number of classes of conjugate elements:", attr);
  detail::WriteAt(44, 7, forms::IntegerToText(g.classes, 2), attr);
  detail::WriteAt(3, 9, kOpen + "   Symmetry operations in the i-th class   " + kClose, attr);
  // The count comes from the group data, so it is capped before it serves as an index. Class c
  // stands at column 3 + 2c, directly beside its neighbours.
  for (int c = 1; c <= std::min<int>(g.classes, kMaxClasses); ++c)
    detail::WriteAt(3 + 2 * c, 10, forms::IntegerToText(g.classSizes.at(c - 1), 2), attr);
  detail::WriteAt(3, 12, kOpen + " Character table of the spin symmetry " + kClose, attr);
  for (int q = 1; q <= std::min<int>(g.representations, kMaxClasses); ++q)
    detail::WriteAt(3, 12 + q, g.rows.at(q - 1).substr(0, kInnerRight - 3 + 1), attr);
}

void permutationOperators(const Dataset& v, std::uint8_t attr) {
  detail::WriteAt(7, 5, "N1  N2  Elements of permutation operators  ", attr);
  detail::WriteAt(7, 6, std::string(43, '\xC4'), attr);
  // Starts at operator 1, which the operator editor relies on when it sets out with its own `top`
  // at 1.
  detail::DrawOperatorList(v, 1, attr);
}

void outputOptions(forms::SayGetForm& f, DataWindowForm& form) {
  for (int q = 1; q <= 8; ++q) {
    std::string& flag = form.flags.at(q - 1);
    // A string GET edits a std::string, while the Dataset keeps each flag as one char. The texts
    // live in the form so that they last through the READ, and CommitDataWindow turns them back.
    flag = std::string(1, form.values.outputOptions.flags.at(q - 1));
    forms::SayGetAdd(f, 5, 4 + 2 * q, kFlagPrompts.at(q - 1), forms::SayGetString{&flag, 1}, SayGetType::String, 1, 0);
    forms::SayGetPicture(f, "@A");
    // The hook returns nothing and reports through the form's SayGetValidResult. Its reference to
    // `f` stays good because the form belongs to the state.
    forms::SayGetValidHook(f, [&f] { ValidateYesNo(f); });
  }
}

}  // namespace

void SetDataWindowTitle(DataWindowState& state) {
  // Window 0 takes the first title and 8 the last, so the lookup cannot leave the table.
  // CurrentDataWindow itself is not changed.
  const int w = std::clamp(state.CurrentDataWindow, 1, kDataWindowCount);
  state.DataWindowTitle = std::string(kTitles.at(std::size_t(w - 1)));
}

void ShowDataWindow(DataWindowState& state, const Dataset& dataset) {
  forms::SayGetForm& f = state.sayGet;
  // Old GETs go first, as they belong to the window shown before and the code below adds a new
  // set.
  forms::SayGetClear(f);
  // Replaces the form's whole copy, so entries not yet committed are lost. That is how readForm
  // brings back the kept values after a refusal.
  state.form.values = dataset;
  pc::hideMouseCursor();
  const std::uint8_t say = state.colours.sayAttr();
  pc::screen().fillRect(1, 3, pc::kScreenCols, 23, {' ', say});
  toolbox::DrawFrame(1, 3, pc::kScreenCols, 21, toolbox::FrameStyle::Double, say);
  SetDataWindowTitle(state);
  // Written after the frame because the title lies on its top border, row 3.
  detail::WriteAt(3, 3, state.DataWindowTitle, state.colours.activeAttr());
  Dataset& v = state.form.values;
  switch (state.CurrentDataWindow) {
    case kMainParametersWindow: mainParameters(f, v); break;
    case kCouplingWindow: couplings(f, v, say); break;
    case kDipolarWindow: dipolar(f, v, say); break;
    case kSpectrumWindow: spectrumConfiguration(f, v, say); break;
    case kSymmetryWindow: molecularSymmetry(v, say); break;
    case kOperatorWindow: permutationOperators(v, say); break;
    case kOutputWindow:
      // Works on the form's copy, as the Dataset is const here, and must precede outputOptions,
      // which builds its texts from the flags.
      DecodeOutputOptions(v.outputOptions);
      outputOptions(f, state.form);
      break;
    default: break;
  }
  pc::showMouseCursor();
}

}  // namespace shell
