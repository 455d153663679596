// The symmetry input of a case: the character table, the permutation operators, the
// cycle analysis of the class representatives and the character-table section.
#include "engine/engine.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {

// Stops the run by throwing, so callers need no return after it; the dataset line's number goes
// into the message.
[[noreturn]] void refuse(const DatasetLine& line, const std::string& what) {
  throw EngineStop{1, "orva: dataset line " + std::to_string(line.number) + ": " + what};
}

// Both limits belong to the range: low and high themselves pass.
void checkRange(const DatasetLine& line, const char* what, int value, int low, int high) {
  if (value < low || value > high)
    refuse(line, std::string(what) + " " + std::to_string(value) + " is outside " + std::to_string(low) + " to " +
                     std::to_string(high));
}

// The spins of written cycle c (from 0) of an operator in the CurrentOperator layout.
std::vector<int> cycleSpins(const std::vector<int>& op, int c) {
  // An operator holds its cycle count, its cycle length n2, then the spins cycle after cycle. With
  // n2 = 3, cycle 1 starts at index 2 + 1 * 3 = 5.
  int n2 = op.at(1);
  auto first = op.begin() + 2 + static_cast<std::ptrdiff_t>(c) * n2;
  return std::vector<int>(first, first + n2);
}

// The error lines of a malformed cycle, then the stop.
[[noreturn]] void evalError(RecordSink& report, const std::vector<int>& spins, int m) {
  // The same text goes to the report and into the stop. An empty spin list, as EVAL passes for
  // cycle length 0, leaves only m on the second line.
  const std::string reason = "  =>=>=> ERROR IN EVAL <=<=<= ";
  WriteFormatted(report, "(A,/)"_fmt, {reason});
  std::vector<FormatArg> values(spins.begin(), spins.end());
  values.emplace_back(m);
  WriteFormatted(report, "(1X,30I4)"_fmt, values);
  throw EngineStop{1, "", true, reason};
}

}  // namespace

// Replaces the whole of s first, so no operators or statistics of an earlier case survive. The
// lines are then read in a fixed order: group, class sizes, one line per species.
void ReadCharacterTable(DatasetInput& in, CaseSymmetry& s) {
  s = CaseSymmetry{};
  DatasetLine group = in.readLine();
  s.spinCount = ReadInteger(group, suite::dataset::kSpinCount);
  s.speciesCount = ReadInteger(group, suite::dataset::kSpeciesCount);
  s.classCount = ReadInteger(group, suite::dataset::kClassCount);
  s.groupName = ReadText(group, suite::dataset::kGroupName);
  // Checked before the counts serve as loop bounds below. Zero species is accepted, and then no
  // species line is read.
  checkRange(group, "the spin count", s.spinCount, 1, kMaxSpins);
  checkRange(group, "the species count", s.speciesCount, 0, kMaxSpecies);
  checkRange(group, "the class count", s.classCount, 1, kMaxClasses);

  DatasetLine classes = in.readLine();
  for (int j = 0; j < s.classCount; ++j) {
    int size = ReadInteger(classes, suite::dataset::kClassSize, j);
    checkRange(classes, "a class size", size, 1, kMaxOperators);
    s.classSize.push_back(size);
    s.groupOrder += size;
  }
  // Each size can be within the limit while their sum is not, so the sum has its own check.
  checkRange(classes, "the group order", s.groupOrder, 1, kMaxOperators);

  for (int i = 0; i < s.speciesCount; ++i) {
    DatasetLine row = in.readLine();
    // Exactly "+" gives 1.0; any other text gives 0.0.
    s.speciesPlusFlag.push_back(ReadText(row, suite::dataset::kSpeciesFlag) == "+" ? 1.0 : 0.0);
    s.speciesName.push_back(ReadText(row, suite::dataset::kSpeciesName));
    std::vector<double> expanded;
    for (int j = 0; j < s.classCount; ++j) {
      double character = ReadReal(row, suite::dataset::kCharacter, j);
      // One copy of the character per operator of the class: sizes 1, 2, 3 with characters 2, -1,
      // 0 expand to 2, -1, -1, 0, 0, 0.
      expanded.insert(expanded.end(), static_cast<std::size_t>(s.classSize.at(j)), character);
    }
    s.expandedCharacterTable.push_back(std::move(expanded));
  }
}

// Needs groupOrder from ReadCharacterTable, which says how many lines to read. The operators must
// come class by class, in the order of the class sizes, because AnalyseClasses finds them by
// running sums.
void OperatorTable(DatasetInput& in, CaseSymmetry& s) {
  s.operatorList.clear();
  for (int i = 0; i < s.groupOrder; ++i) {
    DatasetLine line = in.readLine();
    s.currentOperator.assign(2 + kOperatorFields, 0);
    s.currentOperator.at(0) = ReadInteger(line, suite::dataset::kCycleCount);
    s.currentOperator.at(1) = ReadInteger(line, suite::dataset::kCycleLength);
    for (int f = 0; f < kOperatorFields; ++f)
      s.currentOperator.at(2 + static_cast<std::size_t>(f)) = ReadInteger(line, suite::dataset::kOperatorSpin, f);
    int n1 = s.currentOperator[0];
    int n2 = s.currentOperator[1];
    // A cycle length of 0 passes here; EVAL stops on it if the operator represents its class.
    if (n1 < 0 || n2 < 0 || n1 * n2 > kOperatorFields)
      refuse(line, "an operator of " + std::to_string(n1) + " cycles of " + std::to_string(n2) +
                       " spins does not fit the " + std::to_string(kOperatorFields) + " spin fields");
    // Only the 2 + n1 * n2 entries in use are stored, so a later walk over the whole vector meets
    // no padding.
    s.operatorList.emplace_back(s.currentOperator.begin(), s.currentOperator.begin() + 2 + n1 * n2);
  }
}

// The sign of k selects the work: k > 0 copies operator k, counted from 1, into currentOperator; k
// < 0 compacts operator -k within the list and leaves currentOperator alone.
void OperatorTable(CaseSymmetry& s, int k) {
  if (k > 0) {
    s.currentOperator = s.operatorList.at(static_cast<std::size_t>(k - 1));
    return;
  }
  if (k == 0) throw std::logic_error("OperatorTable: operator 0");
  // Compaction: a filler cycle (one spin written N2 times) leaves its spin in place.
  std::vector<int>& op = s.operatorList.at(static_cast<std::size_t>(-k - 1));
  int n1 = op.at(0);
  // The count starts at 0 and grows with each kept cycle, while the cycle length stays. Three
  // cycles of two spins, 1 2, 3 3 and 4 4, shrink from {3, 2, 1, 2, 3, 3, 4, 4} to {1, 2, 1, 2}.
  std::vector<int> kept{0, op.at(1)};
  for (int c = 0; c < n1; ++c) {
    std::vector<int> spins = cycleSpins(op, c);
    bool filler = std::all_of(spins.begin(), spins.end(), [&](int v) { return v == spins[0]; });
    if (filler) continue;
    kept.insert(kept.end(), spins.begin(), spins.end());
    ++kept[0];
  }
  op = std::move(kept);
}

// Works on currentOperator, so OperatorTable with a positive k must have run before. cls counts
// from 1, and the counts are added to whatever the class's statistics already hold.
void EVAL(CaseSymmetry& s, int cls, RecordSink& report) {
  CycleStatistics& stats = s.cycleStatistics.at(static_cast<std::size_t>(cls - 1));
  const std::vector<int>& op = s.currentOperator;
  int n1 = op.at(0);
  int n2 = op.at(1);
  // Without spins in a cycle, spins[0] below would not exist and m would be 0 as a divisor.
  if (n2 == 0) evalError(report, {}, 0);
  for (int c = 0; c < n1; ++c) {
    std::vector<int> spins = cycleSpins(op, c);
    // A cycle shorter than n2 is written repeatedly to fill its fields, so the repeats of its
    // first spin give its length. For 1 2 1 2, m = 2 and the length is 2; for 1 2 1, 3 / 2 gives
    // 1, and 1 * 2 is not 3, which is an error.
    int m = static_cast<int>(std::count(spins.begin(), spins.end(), spins[0]));
    int length = n2 / m;
    if (length * m != n2) evalError(report, spins, m);
    if (length == 1) {
      ++stats.fixedPoints;
      continue;
    }
    // Only the first lengthCount slots are searched, as the others hold no length yet.
    auto known = std::find(stats.length.begin(), stats.length.begin() + stats.lengthCount, length);
    if (known != stats.length.begin() + stats.lengthCount) {
      ++stats.count.at(static_cast<std::size_t>(known - stats.length.begin()));
      continue;
    }
    if (stats.lengthCount == kMaxCycleLengths)
      throw EngineStop{1, "orva: an operator of class " + std::to_string(cls) + " has more than three cycle lengths"};
    stats.length.at(static_cast<std::size_t>(stats.lengthCount)) = length;
    stats.count.at(static_cast<std::size_t>(stats.lengthCount)) = 1;
    ++stats.lengthCount;
  }
}

// The last operator of a class stands for the whole class: sizes 1, 2, 3 select operators 1, 3 and
// 6.
void AnalyseClasses(CaseSymmetry& s, RecordSink& report) {
  s.cycleStatistics.assign(static_cast<std::size_t>(s.classCount), CycleStatistics{});
  s.operatorFixedPoints.clear();
  int last = 0;
  for (int cls = 1; cls <= s.classCount; ++cls) {
    last += s.classSize.at(static_cast<std::size_t>(cls - 1));
    OperatorTable(s, last);
    // With cycles of length 1, every written cycle is a fixed spin, so the cycle count is the
    // answer and EVAL is not needed.
    if (s.currentOperator.at(1) == 1)
      s.cycleStatistics[static_cast<std::size_t>(cls - 1)].fixedPoints = s.currentOperator.at(0);
    else EVAL(s, cls, report);
  }
  // Spreads each class's count over its operators, so that CompactOperators can look it up by
  // operator number.
  for (int cls = 0; cls < s.classCount; ++cls)
    s.operatorFixedPoints.insert(s.operatorFixedPoints.end(),
                                 static_cast<std::size_t>(s.classSize[static_cast<std::size_t>(cls)]),
                                 s.cycleStatistics[static_cast<std::size_t>(cls)].fixedPoints);

  s.classCharacterSum.assign(static_cast<std::size_t>(s.speciesCount),
                             std::vector<double>(static_cast<std::size_t>(s.classCount), 0.0));
  for (int i = 0; i < s.speciesCount; ++i) {
    // e runs on across the classes, in step with the expanded row. Three operators with character
    // -1 sum to -3.
    std::size_t e = 0;
    for (int j = 0; j < s.classCount; ++j)
      for (int n = 0; n < s.classSize.at(static_cast<std::size_t>(j)); ++n, ++e)
        s.classCharacterSum.at(static_cast<std::size_t>(i)).at(static_cast<std::size_t>(j)) +=
            s.expandedCharacterTable.at(static_cast<std::size_t>(i)).at(e);
  }
}

// AnalyseClasses must have filled cycleStatistics first, or the lookup below throws.
void WriteCharacterTableSection(const CaseSymmetry& s, RecordSink& report) {
  WriteFormatted(report, "(1X,'CHARACTER TABLE OF GROUP:',1X,A4,/)"_fmt, {s.groupName});
  for (int i = 0; i < s.speciesCount; ++i) {
    const std::vector<double>& row = s.expandedCharacterTable.at(static_cast<std::size_t>(i));
    // Ten characters on the species' line; more continue below them, ten a line.
    std::vector<FormatArg> values{s.speciesName.at(static_cast<std::size_t>(i))};
    // A row of 12 gives a line with the name and ten characters, then one with two; a row of
    // exactly 10 gives a single line.
    for (std::size_t e = 0; e < row.size(); ++e) {
      values.emplace_back(row[e]);
      if (e + 1 == row.size() || (e + 1) % 10 == 0) {
        WriteFormatted(report, e < 10 ? "(1X,A4,2X,10F8.3)"_fmt : "(7X,10F8.3)"_fmt, values);
        values.clear();
      }
    }
    report.writeRecord("");
  }
  WriteFormatted(report,
                 "(' ',/,'CLASS',2X,'NUMBER OF OPERATORS',2X,'CYCLES OF ORDER 1',4X,"
                 "'CYCLES OF ORDER N',/)"_fmt);
  for (int j = 0; j < s.classCount; ++j) {
    const CycleStatistics& c = s.cycleStatistics.at(static_cast<std::size_t>(j));
    WriteFormatted(report, "(1X,I3,10X,I2,19X,I2,9X,I2,',',I2,',',I2,4X,I2,',',I2,',',I2,/)"_fmt,
                   {j + 1, s.classSize.at(static_cast<std::size_t>(j)), c.fixedPoints, c.count[0], c.count[1],
                    c.count[2], c.length[0], c.length[1], c.length[2]});
  }
  WriteFormatted(report, "(/,' ',3X,I2,' OPERATORS',/)"_fmt, {s.groupOrder});
  for (const std::vector<int>& op : s.operatorList)
    WriteFormatted(report, "(3X,2I3,3X,20I2)"_fmt, std::vector<FormatArg>(op.begin(), op.end()));
}

// Must follow AnalyseClasses: it supplies the fixed-point counts, and it would no longer find the
// filler cycles removed here. Operator 1 is left as it is.
void CompactOperators(CaseSymmetry& s) {
  for (int k = 2; k <= s.groupOrder; ++k)
    if (s.operatorFixedPoints.at(static_cast<std::size_t>(k - 1)) != 0) OperatorTable(s, -k);
}

}  // namespace engine
