// The lines the case loop itself reads and writes: the case line, the window line, the
// report frame of a case and the console texts.
#include "engine/engine.h"

namespace engine {

// Mask 5 sets flags 3 and 1 (4 + 1). Entry 0 stays 0, so the index is the flag's number. Flags are
// quotients, not bits: mask 300 gives flag 8 the value 2 and then flags 6, 4 and 3 the value 1,
// and a negative mask gives negative flags.
std::array<int, 9> DecodeMask(int mask) {
  std::array<int, 9> flag{};
  int remainder = mask;
  for (int k = 8; k >= 1; --k) {
    int weight = 1 << (k - 1);
    flag.at(static_cast<std::size_t>(k)) = remainder / weight;
    remainder -= flag[static_cast<std::size_t>(k)] * weight;
  }
  return flag;
}

// Takes one whole line from the dataset, so it must be called where a case line is next. The title
// keeps its blank padding.
CaseRecord ReadCaseLine(DatasetInput& in) {
  DatasetLine line = in.readLine();
  CaseRecord c;
  c.number = ReadInteger(line, suite::dataset::kCaseNumber);
  c.mask = ReadInteger(line, suite::dataset::kOutputMask);
  c.title = ReadText(line, suite::dataset::kTitle);
  c.flag = DecodeMask(c.mask);
  return c;
}

FrequencyWindow ReadWindowLine(DatasetInput& in) {
  DatasetLine line = in.readLine();
  // Braced initialisation evaluates left to right, so with several bad fields the stop names the
  // leftmost one here.
  return FrequencyWindow{ReadReal(line, suite::dataset::kMinFrequency), ReadReal(line, suite::dataset::kMaxFrequency),
                         ReadReal(line, suite::dataset::kMinIntensity)};
}

// The A22 field takes the first half of the 44-character version text. The substr temporary lives
// until the call ends, which matters because FormatArg only refers to its text.
void WriteCaseHeader(RecordSink& report, const std::string& versionText, const CaseRecord& c, const RunDate& date) {
  WriteFormatted(report,
                 "('*** O R V A   V,',A22,' ***',/,/,'CASE NO:',I4,/,/,'TITLE:',1X,A68,/,/,"
                 "'DATE:',1X,I2,'.',I2,'.',I4,/)"_fmt,
                 {versionText.substr(0, 22), c.number, c.title, date.day, date.month, date.year});
}

void WriteWindowSection(RecordSink& report, const FrequencyWindow& w) {
  WriteFormatted(report, "(/,'FREQUENCY RANGE   :',F12.3,' TO ',F12.3,/,/,'MINIMUM INTENSITY :',F12.3)"_fmt,
                 {w.frmin, w.frmax, w.minimumIntensity});
}

void WriteSpeciesHeading(RecordSink& report, const std::string& speciesName) {
  WriteFormatted(report, "(' ',/,' SYMMETRY-SPECIES',3X,A4,/)"_fmt, {speciesName.substr(0, 4)});
}

// F8.3 holds times up to 9999.999 s; 10000 s needs nine characters and prints as asterisks.
void WriteEndOfCase(RecordSink& report, int caseNumber, double t1) {
  WriteFormatted(report,
                 "(/,/,' ','********** END OF CASE ',I4,5X,'CPU TIME:',F8.3,"
                 "' SEC **********',/,/)"_fmt,
                 {caseNumber, t1});
}

// The total is summed here from the three counters, so 4, 2 and 1 print as 7 above their
// breakdown.
void WriteSuppressedLines(RecordSink& report, const CaseCounters& n) {
  WriteFormatted(report,
                 "(/,/,' SUPPRESSED LINES:',I6,/,/,1X,I6,' BY MINIMUM INTENSITY',2X,I6,"
                 "' BY FRMIN',2X,I6,' BY FRMAX')"_fmt,
                 {n.suppressedByIntensity + n.suppressedByFrmin + n.suppressedByFrmax, n.suppressedByIntensity,
                  n.suppressedByFrmin, n.suppressedByFrmax});
}

void WriteLineListHeader(RecordSink& lineList, const CaseRecord& c) {
  WriteFormatted(lineList, "(I3,3X,A68)"_fmt, {c.number, c.title});
}

// The console drops each record's first character, so the 20X heading starts in screen column 20,
// not 21.
void ShowCaseStart(RecordSink& console, const CaseRecord& c) {
  WriteFormatted(console, "(/,/,20X,'-*-*-*- N M R  S I M U L A T I O N -*-*-*-')"_fmt);
  WriteFormatted(console, "(/,/,34X,'Job-ID:    ,',I3)"_fmt, {c.number});
  WriteFormatted(console, "(/,2X,'Title: ',A)"_fmt, {c.title});
  WriteFormatted(console, "(/,/,28X,'Calculation is active...      ')"_fmt);
}

void ShowCaseEnd(RecordSink& console, double t1) {
  WriteFormatted(console, "(/,28X,'- End of simulation -  ')"_fmt);
  WriteFormatted(console, "(/,28X,'CPU-Time : ',F8.2,' sec ')"_fmt, {t1});
  WriteFormatted(console, "(/,19X,'Writing report file ...        ')"_fmt);
}

void ShowCaseTimes(RecordSink& console, double t2, double t3) {
  WriteFormatted(console, "(/,28X,'CPU-Time : ',F8.2,' sec ')"_fmt, {t2});
  WriteFormatted(console, "(/,26X,'Execution time: ',F8.2,' sec ')"_fmt, {t3});
}

void RingAndWaitForEnter(ConsoleOutput& console, std::FILE* input) {
  // The leading blank is the character the console drops; without it one bell would be lost.
  console.writeRecord(" \a\a\a");
  WriteFormatted(console, "(/,19X,' Press <Enter> to continue      ')"_fmt);
  // The prompt must be out before fgetc blocks.
  console.flush();
  // Reads through the newline so that leftover characters cannot answer the next wait; end of
  // input also ends it.
  for (int c = std::fgetc(input); c != EOF && c != '\n'; c = std::fgetc(input)) {}
}

}  // namespace engine
