// The shell and the engine read a dataset alike: the shell's ReadDataset and the
// engine's reading of the first case (case, window, symmetry, spin lines and plot lines)
// take the same values, and a field that one of them refuses as no number the other
// does not take: it refuses the file on that line or before. Both split the file at LF
// or CR LF alone, so a CR elsewhere and a ^Z stand in their lines for both.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "engine/spinparameters.h"
#include "fuzz/support.h"
#include "shell/dataset/dataset.h"
#include "suite/datasetfile.h"

namespace {

namespace field = suite::dataset;

// A refusal's line and, for a field that is no number, its columns ("6-20").
struct Refusal {
  int line = 0;
  std::string columns;
};

int numberAfter(const std::string& text, std::size_t at) {
  int n = 0;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9') n = n * 10 + (text[at++] - '0');
  return n;
}

std::string columnsIn(const std::string& message) {
  const std::size_t at = message.find("columns ");
  if (at == std::string::npos) return "";
  const std::size_t end = message.find_first_not_of("0123456789-", at + 8);
  return message.substr(at + 8, end - at - 8);
}

// The engine's stop: every message names its line ("after line N" for a file that
// ends, which stops on the line after it).
Refusal engineRefusal(const std::string& message) {
  const std::size_t after = message.find("after line ");
  if (after != std::string::npos) return {numberAfter(message, after + 11) + 1, ""};
  const std::size_t at = message.find("line ");
  fuzz::expect(at != std::string::npos, "an engine stop names no line: " + message);
  const bool number = message.find("invalid numeric format") != std::string::npos;
  return {numberAfter(message, at + 5), number ? columnsIn(message) : ""};
}

Refusal shellRefusal(const std::string& message) {
  const std::size_t at = message.find(", line ");
  fuzz::expect(at != std::string::npos, "a shell refusal names no line: " + message);
  const bool number = message.find("is not a") != std::string::npos;
  return {numberAfter(message, at + 7), number ? columnsIn(message) : ""};
}

struct PlotValues {
  double lower = 0, upper = 0, minimumIntensity = 0, width = 0;
  int steps = 0;
};

// What the engine reads of the first case, as its case loop reads it; the spin lines
// without the symmetry completion, which reads nothing more.
struct EngineCase {
  engine::CaseRecord record;
  engine::FrequencyWindow window;
  engine::CaseSymmetry symmetry;
  engine::SpinParameters parameters;
  std::optional<PlotValues> plot;
  std::optional<Refusal> refusal;
};

EngineCase engineReads(const std::string& path) {
  EngineCase c;
  try {
    engine::DatasetInput in(path);
    c.record = engine::ReadCaseLine(in);
    if (c.record.number <= 0) return c;
    c.window = engine::ReadWindowLine(in);
    engine::ReadCharacterTable(in, c.symmetry);
    engine::OperatorTable(in, c.symmetry);
    c.parameters = engine::ReadSpinParameters(in, c.symmetry.spinCount, {});
    if (!engine::FlagOn(c.record, 7)) return c;
    const engine::DatasetLine first = in.readLine();
    PlotValues p;
    p.lower = engine::ReadReal(first, field::kPlotLower);
    p.upper = engine::ReadReal(first, field::kPlotUpper);
    p.minimumIntensity = engine::ReadReal(first, field::kPlotMinIntensity);
    engine::ReadReal(first, field::kPlot1Unused);
    const engine::DatasetLine second = in.readLine();
    engine::ReadReal(second, field::kPlot2Unused, 0);
    engine::ReadReal(second, field::kPlot2Unused, 1);
    p.width = engine::ReadReal(second, field::kLineWidth);
    p.steps = engine::ReadInteger(second, field::kDataSteps);
    c.plot = p;
  } catch (const engine::EngineStop& stop) { c.refusal = engineRefusal(stop.message); }
  return c;
}

bool same(const pc::Real48& shell, double engine) {
  return static_cast<long double>(shell) == static_cast<long double>(pc::Real48(engine));
}

void expectSameValues(const shell::Dataset& s, const EngineCase& e) {
  const auto agree = [](bool holds, const char* what) {
    fuzz::expect(holds, std::string("the readers differ: ") + what);
  };
  agree(s.jobNumber == e.record.number && s.outputOptions.mask == e.record.mask, "case line");
  agree(same(s.minFrequency, e.window.frmin) && same(s.maxFrequency, e.window.frmax) &&
            same(s.minIntensity, e.window.minimumIntensity),
        "window line");
  const engine::CaseSymmetry& g = e.symmetry;
  agree(s.spinCount == g.spinCount && s.group.representations == g.speciesCount && s.group.classes == g.classCount,
        "group line");
  for (int c = 0; c < g.classCount; ++c)
    agree(s.group.classSizes.at(c) == g.classSize.at(static_cast<std::size_t>(c)), "class size");
  for (int k = 0; k < g.groupOrder; ++k) {
    const std::vector<int>& op = g.operatorList.at(static_cast<std::size_t>(k));
    const shell::PermutationOperator& o = s.operators.at(k);
    agree(o.cycles == op.at(0) && o.cycleLength == op.at(1), "operator line");
    for (std::size_t i = 2; i < op.size(); ++i) agree(o.elements.at(i - 2) == op.at(i), "operator spin");
  }
  const engine::SpinParameters& p = e.parameters;
  for (int i = 1; i <= s.spinCount; ++i) {
    const std::size_t k = static_cast<std::size_t>(i - 1);
    agree(s.marks.at(0).at(i) == (p.given.at(k) == 0), "which spins are given");
    if (p.given.at(k) != 0)
      agree(same(s.frequencyAndJ.at(0).at(i), p.w.at(k)) && s.isoValues.at(k) == p.iso.at(k), "resonance line");
    for (int j = i + 1; j <= s.spinCount; ++j) {
      const std::size_t l = static_cast<std::size_t>(j - 1);
      agree(s.marks.at(i).at(j) == (p.pairGiven.at(k).at(l) == 0), "which pairs are given");
      if (p.pairGiven.at(k).at(l) != 0)
        agree(same(s.frequencyAndJ.at(i).at(j), p.j.at(k).at(l)) && same(s.dipolar.at(i).at(j), p.d.at(k).at(l)),
              "coupling line");
    }
  }
  if (!e.plot) return;
  const shell::SpectrumConfiguration& c = s.spectrum;
  agree(same(c.lowerLimit, e.plot->lower) && same(c.upperLimit, e.plot->upper) &&
            same(c.minRelativeIntensity, e.plot->minimumIntensity) && same(c.lineWidth, e.plot->width) &&
            c.steps == e.plot->steps,
        "plot lines");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  fuzz::enterSandbox();
  fuzz::writeFile("IN.ORV", text);
  shell::DatasetDocument doc{shell::Dataset{}, "IN.ORV", false};
  shell::SetNewDatasetDefaults(doc.data);
  const shell::FileResult r = shell::ReadDataset(doc);
  const EngineCase e = engineReads("IN.ORV");
  const std::optional<Refusal> s = r.ok ? std::nullopt : std::optional<Refusal>(shellRefusal(r.message));
  if (e.record.number <= 0 && !e.refusal) {  // the engine reads the case line and runs no case
    fuzz::expect(!s || s->line > 1 || s->columns.empty(), "the shell refuses a number the engine takes: " + r.message);
    return 0;
  }
  if (e.refusal && !e.refusal->columns.empty()) {
    fuzz::expect(s && s->line <= e.refusal->line,
                 "the engine refuses a number on line " + std::to_string(e.refusal->line) + " that the shell takes");
    if (s->line == e.refusal->line && !s->columns.empty())
      fuzz::expect(s->columns == e.refusal->columns, "the readers refuse different columns: " + r.message);
  }
  if (s && !s->columns.empty()) {
    fuzz::expect(e.refusal && e.refusal->line <= s->line, "the shell refuses a number the engine takes: " + r.message);
    if (e.refusal->line == s->line && !e.refusal->columns.empty())
      fuzz::expect(s->columns == e.refusal->columns, "the readers refuse different columns: " + r.message);
  }
  if (r.ok && !e.refusal) expectSameValues(doc.data, e);
  return 0;
}
