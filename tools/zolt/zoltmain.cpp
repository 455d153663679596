// ZOLT's run: parameters and their box, the lists read, sorted and written.
#include "forms/textconv.h"
#include "platform/core/dosfile.h"
#include "tools/zolt/zolt.h"

#include "suite/suite.h"

namespace zolt {

namespace {

const tools::ToolIdentity kZolt{
    "ZOLT",
    suite::kZoltParameterFileName,
    "File <ZOLT.INI> could not be read, press any key. . ." + std::string(13, ' '),
    "Process finished, press any key. . ." + std::string(8, ' '),
    400,
    true,
};

void showParameterBox(tools::ToolScreen& ts, const LineSpectrumAdditionParameters& p) {
  ts.OpenBox(1, 1, 1, "", 1, 4, 6, 76, 11);
  // "spec." on the screen abbreviates spectrum: N, the line lists summed into one.
  ts.write(" Number of lines in spec.:" + forms::IntegerToText(static_cast<std::int32_t>(p.files.size()), 3));
  ts.writeLn();
  ts.writeLn();
  tools::WriteWeightedFileRows(ts, p.files, " Spectrum-No.   :", " Weight factor  :");
  ts.writeLn();
  ts.writeLn();  // on the box's last row: the box scrolls up by one
  ts.write(" Lines total    :");
  ts.CloseBox();
}

}  // namespace

void ZoltMain(tools::ToolScreen& ts) {
  pc::TextReader ini;
  tools::CommonStart(ts, kZolt, ini);
  LineSpectrumAdditionParameters p;
  const bool fits = suite::ReadLineSpectrumAdditionParameters(ini, p);
  ini.close();
  if (!fits) {
    tools::CheckMessage(ts, "ZOLT.INI names more than 10 line lists, press any key. . .");
    tools::FinishTool(ts, kZolt);
  }
  showParameterBox(ts, p);
  for (std::size_t i = 0; i < p.files.size(); ++i) {
    if (pc::sameFile(p.outputPath, p.files[i].path))
      tools::RefuseJob(
          ts, "The output file is line list " + std::to_string(i + 1) + " itself, nothing saved, press any key. . .");
  }

  std::vector<Line> lines;
  for (std::size_t i = 0; i < p.files.size(); ++i) {
    const suite::ConnectedFile& file = p.files[i];
    tools::Spinner spinner = ts.StatusWithSpinner(tools::PathMessage("Reading frequency file :", file.path, " ... "));
    const pc::Real48 factor = ListFactor(file.weight, tools::SpinsOf(file));
    const std::size_t before = lines.size();
    if (!ReadLineList(file.path, factor, lines, [&] { ts.Spin(spinner); })) {
      tools::CheckMessage(ts, "More than 3000 lines in all, nothing saved, press any key. . .");
      tools::FinishTool(ts, kZolt);
    }
    // A list that gives no line (empty, or no line list at all) would be left out unseen.
    if (lines.size() == before)
      tools::RefuseJob(ts, tools::PathMessage("No lines in ", file.path, ", nothing saved, press any key. . ."));
  }
  ts.gotoXY(22, 11);
  ts.write(forms::IntegerToText(static_cast<std::int32_t>(lines.size()), 5));

  ts.StatusMessage("Sorting lines. . ." + std::string(11, ' '));
  SortLines(lines);

  pc::TextWriter out(false);
  if (out.create(p.outputPath) != 0) {
    out.ioResult();
    tools::CheckMessage(ts, tools::CreateFailedText(p.outputPath));
  } else {
    out.setIoChecking(true);
    tools::Spinner spinner =
        ts.StatusWithSpinner(tools::PathMessage("Saving data in" + std::string(15, ' '), p.outputPath, "... "));
    WriteLineList(out, p.title, lines, [&] { ts.Spin(spinner); });
    out.close();
  }
  tools::FinishTool(ts, kZolt);
}

}  // namespace zolt
