// EditActiveWindow: a window's form read, its values checked into the Dataset.
#include "forms/sayget.h"
#include "forms/sayget_read.h"
#include "forms/textconv.h"
#include "platform/text/mouse.h"
#include "shell/datawindows/datawindows.h"
#include "shell/datawindows/datawindows_detail.h"
#include "suite/limits.h"

namespace shell {
namespace detail {
namespace {

constexpr int kAltF2 = 32;  // SayGet's key-hook number of Alt+F2
// The length of this text also fixes how many border cells readForm puts back on row 23 after the
// READ, so the hint can change without touching the restoring code.
constexpr std::string_view kMarkHint = " Alt+F2 = Mark equivalence ";

// Collects the values that stay out of the Dataset, each said in a line that fits the
// status line behind column 19.
struct Commit {
  // One line per value left out, in the order of the checks; an empty list means that the whole
  // window was taken.
  std::vector<std::string> refused;

  // Both limits are inclusive. A value outside them leaves the target as it was, and the message
  // names the number that stays in force.
  template <class T>
  void whole(T& target, T value, int low, int high, const std::string& what) {
    if (value >= low && value <= high) {
      target = value;
      return;
    }
    refused.push_back(what + ": " + std::to_string(low) + " to " + std::to_string(high) + ", kept " +
                      std::to_string(int(target)));
  }
  void real(pc::Real48& target, const pc::Real48& value, long double low, long double high, const std::string& what) {
    if (value >= low && value <= high) {
      target = value;
      return;
    }
    refused.push_back(what + ": " + forms::RealToText(low, 0, 3) + " to " + forms::RealToText(high, 0, 3));
  }
  // The text has to be exactly one capital letter: "y" or an empty field leaves the old flag
  // standing. The number q, from 1, serves the message alone.
  void flag(char& target, const std::string& text, int q) {
    if (text == "Y" || text == "N") {
      target = text[0];
      return;
    }
    refused.push_back("Output flag " + std::to_string(q) + ": Y or N, kept " + std::string(1, target));
  }
};

// The form copy differs from the Dataset only in what the window's GETs and Alt+F2
// changed, so whole tables are taken.
void commitCouplings(const Dataset& f, Dataset& d, Commit& c) {
  // Spin i sits at index i - 1. The loop runs to the Dataset's own spin count, so iso-values
  // beyond it are not touched.
  for (int i = 1; i <= d.spinCount; ++i)
    c.whole(d.isoValues.at(std::size_t(i - 1)), f.isoValues.at(std::size_t(i - 1)), 0, suite::kMaxTwoDigitNumber,
            "Iso-value " + std::to_string(i));
  // Row 0 of this table holds the resonance frequencies and (i, j) with i < j the couplings, so
  // one assignment takes both. The marks are laid out the same way, and Alt+F2 changes reach the
  // Dataset here.
  d.frequencyAndJ = f.frequencyAndJ;
  d.marks = f.marks;
}

}  // namespace

// The form holds a copy of the whole Dataset, yet a window hands back just the fields it edits.
// The symmetry and operator windows fall to the default and take nothing, because
// SelectSymmetryGroup and EditPermutationOperators store their results themselves.
std::vector<std::string> CommitDataWindow(int window, const DataWindowForm& form, Dataset& d) {
  const Dataset& f = form.values;
  Commit c;
  switch (window) {
    case kMainParametersWindow:
      c.whole(d.jobNumber, f.jobNumber, 0, suite::kMaxTwoDigitNumber, "Job number");
      // An overlong title is cut, not refused, so it leaves no message.
      d.title = f.title.substr(0, kTitleLength);
      c.whole(d.spinCount, f.spinCount, kMinSpins, kMaxSpins, "Number of spins");
      d.minFrequency = f.minFrequency;
      d.maxFrequency = f.maxFrequency;
      d.minIntensity = f.minIntensity;
      break;
    case kCouplingWindow: commitCouplings(f, d, c); break;
    case kDipolarWindow: d.dipolar = f.dipolar; break;
    case kSpectrumWindow:
      d.spectrum.lowerLimit = f.spectrum.lowerLimit;
      d.spectrum.upperLimit = f.spectrum.upperLimit;
      // The lower limit is rounded to Real48 like the field itself. Compared with the unrounded
      // 0.001L, a field holding the Real48 nearest to 0.001 could come out just below the limit
      // and be refused.
      c.real(d.spectrum.minRelativeIntensity, f.spectrum.minRelativeIntensity, pc::Real48(0.001L), 1.0L,
             "Min. rel. intensity");
      d.spectrum.lineWidth = f.spectrum.lineWidth;
      c.whole(d.spectrum.steps, f.spectrum.steps, suite::kMinDataSteps, suite::kMaxDataSteps, "Number of data steps");
      break;
    case kOutputWindow:
      for (int q = 1; q <= 8; ++q)
        c.flag(d.outputOptions.flags.at(std::size_t(q - 1)), form.flags.at(std::size_t(q - 1)), q);
      // Runs after the loop so that it works on the final flags, refused ones with their old
      // letter; it is the counterpart of DecodeOutputOptions in ShowDataWindow.
      EncodeOutputOptions(d.outputOptions);
      break;
    default: break;
  }
  return c.refused;
}

}  // namespace detail

namespace {

// ShowDataWindow copies the Dataset into state.form and lays GETs over that copy, the READ edits
// the copy, and CommitDataWindow carries the accepted values back. Nothing here asks how the READ
// ended, so leaving with Esc commits what the copy holds as well.
void readForm(DataWindowState& state, Dataset& data) {
  const int window = state.CurrentDataWindow;
  ShowDataWindow(state, data);
  if (window == kCouplingWindow) {
    Dataset& values = state.form.values;
    const std::uint8_t say = state.colours.sayAttr();
    forms::SayGetForm& f = state.sayGet;
    // The hook keeps references to the form and its values; both live in `state`, which outlasts
    // the READ. The colour is captured by value because `say` is a local.
    forms::SayGetKeyHook(f, detail::kAltF2, [&f, &values, say] { ToggleEquivalenceMark(f, values, say); });
    detail::WriteAt(2, 23, detail::kMarkHint, 112);
  }
  forms::SayGetRead(state.sayGet);
  const std::vector<std::string> refused = detail::CommitDataWindow(window, state.form, data);
  for (const std::string& text : refused) forms::SayGetMessage(state.sayGet, text + "  Press any key...");
  if (!refused.empty()) ShowDataWindow(state, data);  // what the Dataset holds now
  // The number of data points is plain text, not a GET, so it has to be rewritten after the READ:
  // 1000 steps show as 1001. Column 44 is where the prompt drawn at column 5 ends.
  if (window == kSpectrumWindow)
    detail::WriteAt(44, 17, forms::IntegerToText(data.spectrum.steps + 1, 4), state.colours.sayAttr());
  if (window == kCouplingWindow) {
    // The toggle works out its pair from window 2's GET numbers, so it must not stay hooked while
    // another window's form is read.
    forms::SayGetKeyHook(state.sayGet, detail::kAltF2, {});
    // Character CD is the double horizontal line of code page 437, which repairs the frame's lower
    // border under the hint.
    detail::WriteAt(2, 23, std::string(detail::kMarkHint.size(), '\xCD'), state.colours.sayAttr());
  }
}

}  // namespace

void EditActiveWindow(DataWindowState& state, DatasetDocument& document, const SymmetryGroupDialog& chooseGroup) {
  SetDataWindowFormOptions(state.sayGet, 1, state.colours);
  Dataset& data = document.data;
  // Taken before the form runs, because the commit of window 1 overwrites the count that
  // ApplySpinCountChange compares with.
  const int previousSpins = data.spinCount;
  // Set before any input, so the document counts as modified even when nothing is changed or the
  // group dialog is cancelled.
  document.modified = true;
  if (state.CurrentDataWindow == kSymmetryWindow) {
    SelectSymmetryGroup(state, data, chooseGroup ? chooseGroup() : FileDialogChoice{});
    return;
  }
  pc::hideMouseCursor();
  ShowStatusHint(kEditingHint);
  if (state.CurrentDataWindow == kOperatorWindow) EditPermutationOperators(state, data);
  else readForm(state, data);
  // A new count can come from window 1 alone; after the other windows both numbers are equal and
  // the call returns at once.
  ApplySpinCountChange(data, previousSpins);
  ShowStatusHint(kMenuHint);
  pc::showMouseCursor();
}

}  // namespace shell
