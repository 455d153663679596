// LoadShellSettings and SaveShellSettings: the eleven lines of ORVA-PC.INI.
#include "forms/textconv.h"
#include "platform/core/textio.h"
#include "shell/dataset/dataset.h"
#include "shell/settings/settings.h"

#include <vector>

namespace shell {
namespace {

// Reads the file's items free-format, as the lines were written, and remembers the
// first item that could not be read.
class SettingsReader {
 public:
  // Only a reference is kept: the caller opens the file beforehand, closes it afterwards and keeps
  // it alive while this reader is in use.
  explicit SettingsReader(pc::TextReader& in) : in_(in) {}

  void nextLine() {
    if (line_ > 0) in_.skipLine();
    ++line_;
  }
  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }

  // The range is tested only for a number that was read. A pen speed of 200 records "pen speed 200
  // outside 1..128", yet the value is still returned, so callers must ask failed() before using
  // any result.
  long integer(const char* what, long low, long high) {
    const long value = in_.readInteger();
    if (check(what) && (value < low || value > high))
      fail(std::string(what) + " " + std::to_string(value) + " outside " + std::to_string(low) + ".." +
           std::to_string(high));
    return value;
  }
  // The cast can lose bits only for a value already recorded as an error: 300 would become 44, but
  // LoadShellSettings then discards the whole set.
  std::uint8_t byte(const char* what, long low = 0, long high = 255) {
    return static_cast<std::uint8_t>(integer(what, low, high));
  }
  // The size is tested here, before the value is stored in a Real48 member, which has a smaller
  // range than long double. Both kinds of failure return 0.
  long double real(const char* what) {
    const long double value = in_.readReal();
    if (!check(what)) return 0;
    if (pc::fitsReal48(value)) return value;
    fail(std::string(what) + " too large");
    return 0;
  }
  // Takes at most maxLength characters and makes no check of its own, so the content of a text
  // item is not judged here.
  std::string text(std::size_t maxLength) { return in_.readString(maxLength); }

 private:
  // Judges the read just made, so it has to follow that read directly.
  bool check(const char* what) {
    if (in_.ioResult() == 0) return true;
    fail(std::string(what) + " is not a number");
    return false;
  }
  // Reading goes on after an error, and later items may fail as a consequence. Only the first
  // message is kept, as it names the real cause.
  void fail(const std::string& what) {
    if (!failed()) error_ = std::string(kShellSettingsFileName) + ", line " + std::to_string(line_) + ": " + what;
  }

  pc::TextReader& in_;
  int line_ = 0;
  std::string error_;
};

// Lines 1 to 11 into `s`.
void readSettings(SettingsReader& in, ShellSettings& s) {
  // The order of items and lines is the file format and must match the list in SaveShellSettings;
  // a change in one needs the same change in the other.
  in.nextLine();
  s.spectrumColour = in.byte("spectrum colour", 0, 15);
  s.axesColour = in.byte("axes colour", 0, 15);
  s.backgroundColour = in.byte("background colour", 0, 15);
  in.nextLine();
  // Any number other than 1 within the 16-bit range counts as false.
  s.colourFlag = in.integer("colour flag", -32768, 32767) == 1;
  s.penSpeed = in.byte("pen speed", 1, 128);
  s.xAxisLength = in.real("X-axis length");
  s.yAxisLength = in.real("Y-axis length");
  in.nextLine();
  s.resumeFlag = in.byte("resume flag");
  in.nextLine();
  // The three switches stand side by side without separators, as in "YNN", and are taken one
  // character each.
  s.drawXAxis = in.text(1);
  s.drawYAxis = in.text(1);
  s.drawBorder = in.text(1);
  in.nextLine();
  s.printerLeftMargin = in.byte("printer left margin", 0, 20);
  s.printerPort = in.byte("printer port", 1, 2);
  s.plotterPort = in.byte("plotter port", 1, 2);
  in.nextLine();
  s.leftMargin = in.real("left margin");
  s.rightMargin = in.real("right margin");
  s.upperMargin = in.real("upper margin");
  s.lowerMargin = in.real("lower margin");
  in.nextLine();
  s.marginAxesDistance = in.real("margin/axes distance");
  s.characterSize = static_cast<std::uint16_t>(in.integer("character size", 0, 65535));
  s.hpglCharSet = in.byte("character set", 1, 2);
  in.nextLine();
  s.dataDirectory = forms::TrimLeft(forms::TrimRight(in.text(255)));
  in.nextLine();
  // Unlike the directory above, this text keeps its outer blanks; printerInitCodes trims them when
  // the codes are sent.
  s.printerInitString = in.text(kPrinterInitLength);
  in.nextLine();
  s.datasetFileName = in.text(255);
  in.nextLine();
  s.launchCode = in.byte("launch code");
}

// An empty flag is written as a blank to hold its place. Without it, "", "Y", "N" would be saved
// as "YN" and the second flag read back as the first.
std::string yesNo(const std::string& flag) { return flag.empty() ? " " : flag.substr(0, 1); }

}  // namespace

FileResult LoadShellSettings(ShellSettings& settings, DatasetDocument& document) {
  pc::TextReader file(false);
  // Every open error is treated like an absent file: the settings and the document's file name
  // stay as they are.
  if (file.open(kShellSettingsFileName) != 0) {
    SetNewDatasetDefaults(document.data);
    return {};
  }
  // Reading into a copy leaves the caller's settings whole if an item fails, and lets the members
  // that are not in the file keep their present values.
  ShellSettings read = settings;
  SettingsReader in(file);
  readSettings(in, read);
  file.close();
  if (in.failed()) return {false, in.error()};
  settings = read;
  // ReadDataset gets only the document, so the file name must be in place before the call.
  document.fileName = settings.datasetFileName;
  document.modified = false;
  SetNewDatasetDefaults(document.data);
  return ReadDataset(document);
}

// The last line comes from the code argument; s.launchCode is neither written nor changed.
FileResult SaveShellSettings(const ShellSettings& s, std::uint8_t code) {
  using forms::IntegerToText;
  using forms::RealToText;
  using pc::joinFields;
  // The numbers are read back free-format: one too wide for its field is kept apart
  // from the one before it by a blank.
  const std::vector<std::string> lines{
      joinFields(
          {IntegerToText(s.spectrumColour, 4), IntegerToText(s.axesColour, 4), IntegerToText(s.backgroundColour, 4)}),
      joinFields({IntegerToText(s.colourFlag ? 1 : 0, 2), IntegerToText(s.penSpeed, 4),
                  RealToText(s.xAxisLength, 10, 2), RealToText(s.yAxisLength, 10, 2)}),
      IntegerToText(s.resumeFlag, 2),
      yesNo(s.drawXAxis) + yesNo(s.drawYAxis) + yesNo(s.drawBorder),
      joinFields(
          {IntegerToText(s.printerLeftMargin, 2), IntegerToText(s.printerPort, 2), IntegerToText(s.plotterPort, 2)}),
      joinFields({RealToText(s.leftMargin, 6, 2), RealToText(s.rightMargin, 6, 2), RealToText(s.upperMargin, 6, 2),
                  RealToText(s.lowerMargin, 6, 2)}),
      joinFields(
          {RealToText(s.marginAxesDistance, 6, 2), IntegerToText(s.characterSize, 3), IntegerToText(s.hpglCharSet, 3)}),
      s.dataDirectory,
      s.printerInitString.substr(0, kPrinterInitLength),
      s.datasetFileName,
      IntegerToText(code, 2),
  };
  // WriteTextLines returns an empty text on success and otherwise the reason, which is passed on
  // behind the file name.
  const std::string failure = WriteTextLines(kShellSettingsFileName, lines);
  if (failure.empty()) return {};
  return {false, std::string(kShellSettingsFileName) + ": " + failure};
}

}  // namespace shell
