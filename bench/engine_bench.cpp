// Timings of the engine, each phase beside its yardstick, for three systems: eight spins
// with every pair coupled and no symmetry, the same spins in a group of order 4, and
// ten spins (every pair coupled) in a window narrowed below the line cap.
//
// Phases and their yardsticks, timed in alternating A/B pairs on the same data:
//   eigen solve        the packed solver on every block  | LAPACK dsyevd on the same blocks
//   transitions        CollectTransitions (amplitudes, filters, scratch chunks)
//                                                        | the amplitudes as two dgemm, the same filters
//   line sort          SortLinesByFrequency              | std::sort by frequency
//   merged table, line list, spectrum
//                      the engine's formatted writer     | to_chars and one write per file
//   output files       the four files rewritten          | overwritten in place
//   whole run          SimulateCases in-process          | the sum of the yardsticks, plus
//                      the rest of the run (whole run minus its phases) at the engine's speed
// Prints, for each system, the table of times and ratios (engine / yardstick).
#include "engine/engine.h"
#include "engine/hamiltonian.h"
#include "engine/linelist.h"
#include "engine/productbasis.h"
#include "engine/spinparameters.h"
#include "engine/transitions.h"
#include "platform/rewrite.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

extern "C" {
void dsyevd_(const char* jobz, const char* uplo, const int* n, double* a, const int* lda,
             double* w, double* work, const int* lwork, int* iwork, const int* liwork, int* info,
             std::size_t, std::size_t);
void dgemm_(const char* transa, const char* transb, const int* m, const int* n, const int* k,
            const double* alpha, const double* a, const int* lda, const double* b, const int* ldb,
            const double* beta, double* c, const int* ldc, std::size_t, std::size_t);
}

namespace {

namespace fs = std::filesystem;
using namespace engine;

// ---- The systems --------------------------------------------------------------------

struct System {
  std::string key;    // the benchmarks' name prefix
  std::string title;  // the table's heading
  int spins = 0;
  bool grouped = false;
  double frmin = 0.0, frmax = 0.0;
  PlotSection plot;
};

const System kSystems[] = {
    {"C1_8", "8 spins, C1", 8, false, -1000.0, 1000.0, {-100.0, 300.0, 0.0, 0.5, 2000}},
    {"G4_8", "8 spins, a group of order 4", 8, true, -1000.0, 1000.0, {-100.0, 300.0, 0.0, 0.5, 2000}},
    {"C1_10", "10 spins, C1, window 150 to 250 Hz", 10, false, 150.0, 250.0,
     {140.0, 260.0, 0.0, 0.3, 2000}},
};

// The group {E, (12)(34)(56)(78), (13)(24)(57)(68), (14)(23)(58)(67)} as spin maps.
const int kImages[4][9] = {{0, 1, 2, 3, 4, 5, 6, 7, 8},
                           {0, 2, 1, 4, 3, 6, 5, 8, 7},
                           {0, 3, 4, 1, 2, 7, 8, 5, 6},
                           {0, 4, 3, 2, 1, 8, 7, 6, 5}};

double shiftOf(const System& s, int spin) {
  if (s.spins == 10) return 100.0 + 23.0 * (spin - 1);
  return spin <= 4 ? 100.0 : 131.0;
}

// One coupling per set of equivalent pairs, so that the eight spins keep the group.
double couplingOf(const System& s, int i, int j) {
  if (s.spins == 10) return 1.0 + 0.37 * i + 0.21 * j;
  std::pair<int, int> rep{i, j};
  for (const auto& im : kImages) rep = std::min(rep, std::pair<int, int>(std::minmax(im[i], im[j])));
  return 1.5 + 0.7 * rep.first + 0.45 * rep.second * rep.second / 4.0;
}

std::string fixed(const char* format, double v) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, v);
  return buffer;
}

// The dataset: mask 192 (the shell's default: the merged table and the spectrum).
std::string dataset(const System& s) {
  std::vector<std::string> lines = {"  1192 BENCHMARK " + s.key,
                                    fixed("%10.3f", s.frmin) + fixed("%10.3f", s.frmax) + "     0.001"};
  if (s.grouped) {
    lines.insert(lines.end(), {" 8 4 4  D2", " 1 1 1 1", "    A   1.0   1.0   1.0   1.0",
                               "   B1   1.0   1.0  -1.0  -1.0", "   B2   1.0  -1.0   1.0  -1.0",
                               "   B3   1.0  -1.0  -1.0   1.0", " 8 1 1 2 3 4 5 6 7 8",
                               " 4 2 1 2 3 4 5 6 7 8", " 4 2 1 3 2 4 5 7 6 8",
                               " 4 2 1 4 2 3 5 8 6 7"});
  } else {
    std::string identity = fixed("%2.0f", s.spins) + " 1";
    for (int i = 1; i <= s.spins; ++i) identity += fixed("%2.0f", i);
    lines.insert(lines.end(), {fixed("%2.0f", s.spins) + " 1 1  C1", " 1", "    A   1.0", identity});
  }
  for (int i = 1; i <= s.spins; ++i)
    lines.push_back(fixed("%2.0f", i) + " 1" + fixed(" %15.5f", shiftOf(s, i)));
  lines.push_back("");
  for (int i = 1; i <= s.spins; ++i)
    for (int j = i + 1; j <= s.spins; ++j)
      lines.push_back(fixed("%2.0f", i) + fixed("%2.0f", j) + fixed(" %15.5f", couplingOf(s, i, j)) +
                      "        0.00000");
  lines.push_back("");
  lines.push_back(fixed("%10.3f", s.plot.lower) + fixed("%10.3f", s.plot.upper) + "     0.000     1.000");
  lines.push_back("    20.000    10.000" + fixed("%10.3f", s.plot.width) + fixed("%10.0f", s.plot.steps));
  lines.push_back(std::string(79, ' ') + "0");
  lines.push_back("  0");
  std::string text;
  for (const std::string& l : lines) text += l + "\r\n";
  return text;
}

std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// ---- The phases' data, prepared once per system ------------------------------------

struct BlockPair {
  std::size_t upper = 0;  // index into Prepared::blocks
  std::size_t lower = 0;
  LoweringMatrix lowering;
};

struct Prepared {
  fs::path dir;  // the run's directory, with ORVA.CON, B.ORV and last run's output files
  FrequencyWindow window;
  std::vector<SquareMatrix> packed;  // per block, in the case's order
  std::vector<int> orders;                  // and its order
  std::vector<SolvedBlock> blocks;
  std::vector<BlockPair> pairs;
  std::vector<TransitionLine> kept;    // in scratch order
  std::vector<TransitionLine> merged;  // sorted and merged
  Spectrum spectrum;
  std::string title;
  std::map<std::string, std::string> outputs;  // the four files as the run wrote them
};

// The case's blocks as the case loop builds them.
void prepareBlocks(Prepared& d) {
  DatasetInput in((d.dir / "B.ORV").string());
  RecordBuffer quiet;
  CaseRecord record = readCaseLine(in);
  d.title = record.title;
  d.window = readWindowLine(in);
  CaseSymmetry s;
  ReadCharacterTable(in, s);
  OperatorTable(in, s);
  AnalyseClasses(s, quiet);
  BlockDimensions dims = ComputeBlockDimensions(s, nullptr);
  compactOperators(s);
  SpinParameters p = ReadSpinParameters(in, s.spinCount, s.operatorList);
  WriteSpinParameterSections(quiet, p);
  ProductBasis basis = BuildProductBasis(s.spinCount);
  for (int species = 0; species < s.speciesCount; ++species) {
    for (int block = 0; block <= s.spinCount; ++block) {
      const auto sp = static_cast<std::size_t>(species);
      if (dims.blockDimension[sp][static_cast<std::size_t>(block)] == 0) continue;
      ApplyDegeneracy(s, dims, species, block);
      SolvedBlock b;
      b.species = species;
      b.block = block;
      b.functions = BuildBlockFunctions(BlockStates(basis, block + 1), s.spinCount, s.operatorList,
                                        s.expandedCharacterTable[sp],
                                        dims.blockDimension[sp][static_cast<std::size_t>(block)], quiet);
      d.orders.push_back(static_cast<int>(b.functions.size()));
      d.packed.push_back(BuildBlockMatrix(b.functions, p));
      b.eigen = SolveSymmetric(d.packed.back());
      if (!d.blocks.empty() && d.blocks.back().species == species &&
          d.blocks.back().block == block - 1)
        d.pairs.push_back({d.blocks.size() - 1, d.blocks.size(),
                           BuildLoweringMatrix(d.blocks.back().functions, b.functions, s.spinCount)});
      d.blocks.push_back(std::move(b));
    }
  }
}

void collectAll(const Prepared& d, ScratchFile& scratch, CaseCounters& counters) {
  ChunkTarget target{scratch, false, ""};
  for (const BlockPair& pair : d.pairs)
    CollectTransitions(d.blocks[pair.upper], d.blocks[pair.lower], pair.lowering, d.window,
                       counters, target);
}

Prepared prepare(const System& s) {
  Prepared d;
  d.dir = fs::temp_directory_path() / ("orva_bench_" + std::to_string(::getpid()) + "_" + s.key);
  fs::create_directories(d.dir);
  std::ofstream(d.dir / "ORVA.CON") << "'B.ORV'\r\n'B.LST'\r\n'B.SCR'\r\n'B.XYP'\r\n'B.FRE'\r\n";
  std::ofstream(d.dir / "B.ORV", std::ios::binary) << dataset(s);
  prepareBlocks(d);
  {
    ScratchFile scratch((d.dir / "kept.scr").string());
    scratch.rewindForWriting();
    CaseCounters counters;
    collectAll(d, scratch, counters);
    scratch.rewindForReading();
    for (int c = 0; c < counters.chunkCount; ++c)
      readChunkLines(scratch, readChunkHeader(scratch, false).count, false, d.kept);
  }
  fs::remove(d.dir / "kept.scr");
  d.merged = d.kept;
  SortLinesByFrequency(d.merged);
  MergeDegenerateLines(d.merged);
  d.spectrum = AddLorentzLines(s.plot, SelectPlotLines(d.merged, s.plot));
  const double factor = 1.0 / norm3Scale(d.spectrum.y);
  for (double& v : d.spectrum.y) v *= factor;
  d.spectrum.x.back() = s.plot.upper;
  return d;
}

// ---- Timing ------------------------------------------------------------------------------

double cpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// The medians of a's and b's processor times (seconds a call), run alternately: each
// sample runs one of them enough times to last about a millisecond, and the pairs go on
// until both have 15 samples and `budget` seconds have passed. Alternating and taking
// medians keeps other load on the machine out of the ratio as far as it can be.
std::pair<double, double> timePair(const std::function<void()>& a, const std::function<void()>& b,
                                   double budget) {
  auto repeatsFor = [](const std::function<void()>& f) {
    const double t0 = cpuSeconds();
    f();
    const double once = std::max(cpuSeconds() - t0, 1e-7);
    return std::max(1, static_cast<int>(1e-3 / once));
  };
  const int ra = repeatsFor(a);
  const int rb = repeatsFor(b);
  std::vector<double> sa, sb;
  const double start = cpuSeconds();
  while (sa.size() < 15 || cpuSeconds() - start < budget) {
    for (auto [f, r, out] : {std::tuple{&a, ra, &sa}, std::tuple{&b, rb, &sb}}) {
      const double t0 = cpuSeconds();
      for (int i = 0; i < r; ++i) (*f)();
      out->push_back((cpuSeconds() - t0) / r);
    }
    if (sa.size() >= 400) break;
  }
  return {median(sa), median(sb)};
}

// ---- Engine phases and their yardsticks ----------------------------------------------

int runEngine(const Prepared& d) {
  const fs::path home = fs::current_path();
  fs::current_path(d.dir);
  std::FILE* quiet = std::fopen("/dev/null", "r+");
  EngineHost host = systemHost();
  host.input = quiet;
  host.output = quiet;
  const int code = SimulateCases(host);
  std::fclose(quiet);
  fs::current_path(home);
  return code;
}

// Keeps the compiler from dropping a result.
void keep(const void* p) { asm volatile("" : : "r"(p) : "memory"); }

// Every block by LAPACK's dsyevd, on full copies of the packed matrices.
class LapackBlocks {
 public:
  explicit LapackBlocks(const Prepared& d) {
    for (std::size_t b = 0; b < d.packed.size(); ++b) {
      const int n = d.orders[b];
      std::vector<double> a(static_cast<std::size_t>(n) * n);
      for (int r = 0; r < n; ++r)
        for (int c = 0; c <= r; ++c)
          a[static_cast<std::size_t>(c) * n + r] = a[static_cast<std::size_t>(r) * n + c] =
              d.packed[b].at(r, c);
      lwork_ = std::max(lwork_, 1 + 6 * n + 2 * n * n);
      liwork_ = std::max(liwork_, 3 + 5 * n);
      full_.push_back({n, std::move(a)});
    }
    work_.resize(static_cast<std::size_t>(lwork_));
    iwork_.resize(static_cast<std::size_t>(liwork_));
  }
  void solve() {
    for (const auto& [n, full] : full_) {
      std::vector<double> a = full;
      std::vector<double> w(static_cast<std::size_t>(n));
      int info = 0;
      dsyevd_("V", "L", &n, a.data(), &n, w.data(), work_.data(), &lwork_, iwork_.data(), &liwork_,
              &info, 1, 1);
      keep(a.data());
    }
  }

 private:
  std::vector<std::pair<int, std::vector<double>>> full_;
  int lwork_ = 1;
  int liwork_ = 1;
  std::vector<double> work_;
  std::vector<int> iwork_;
};

void eigenEngine(const Prepared& d) {
  for (std::size_t b = 0; b < d.packed.size(); ++b) {
    EigenSystem e = SolveSymmetric(d.packed[b]);
    keep(e.E.data());
  }
}

// The amplitudes of every block pair as two dgemm, then the engine's filters.
void transitionsYardstick(const Prepared& d, std::vector<TransitionLine>& kept) {
  std::vector<double> fMinus, lowered, amplitude;
  const double one = 1.0, zero = 0.0;
  kept.clear();
  CaseCounters n;
  for (const BlockPair& pair : d.pairs) {
    const SolvedBlock& upper = d.blocks[pair.upper];
    const SolvedBlock& lower = d.blocks[pair.lower];
    const int mu = upper.eigen.Z.order, ml = lower.eigen.Z.order;
    fMinus.assign(static_cast<std::size_t>(ml) * mu, 0.0);
    for (const LoweringEntry& e : pair.lowering)
      fMinus[static_cast<std::size_t>(e.a) * ml + static_cast<std::size_t>(e.b)] = e.value;
    lowered.resize(static_cast<std::size_t>(ml) * mu);
    amplitude.resize(static_cast<std::size_t>(ml) * mu);
    dgemm_("N", "N", &ml, &mu, &mu, &one, fMinus.data(), &ml, upper.eigen.Z.cells.data(), &mu,
           &zero, lowered.data(), &ml, 1, 1);
    dgemm_("T", "N", &ml, &mu, &ml, &one, lower.eigen.Z.cells.data(), &ml, lowered.data(), &ml,
           &zero, amplitude.data(), &ml, 1, 1);
    for (int p = 0; p < ml; ++p)
      for (int q = 0; q < mu; ++q) {
        const double a = amplitude[static_cast<std::size_t>(q) * ml + static_cast<std::size_t>(p)];
        const double intensity = a * a;
        const double frequency =
            upper.eigen.E[static_cast<std::size_t>(q)] - lower.eigen.E[static_cast<std::size_t>(p)];
        const int line = ++n.lineNumber;
        if (intensity < d.window.minimumIntensity) ++n.suppressedByIntensity;
        else if (frequency < d.window.frmin) ++n.suppressedByFrmin;
        else if (frequency > d.window.frmax) ++n.suppressedByFrmax;
        else kept.push_back({frequency, intensity, line, 0, 0});
      }
  }
  keep(kept.data());
}

// A yardstick's text: fields by to_chars, right-aligned, and one write per file.
class YardstickText {
 public:
  YardstickText() : fd_(::open("/dev/null", O_WRONLY)) {}
  ~YardstickText() { ::close(fd_); }
  void blanks(std::size_t n) { text_.append(n, ' '); }
  void integer(int v, std::size_t width) {
    char buf[16];
    right(buf, std::to_chars(buf, buf + sizeof buf, v).ptr, width);
  }
  void real(double v, std::size_t width, int decimals) {
    char buf[64];
    right(buf, std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals).ptr, width);
  }
  void text(std::string_view s) { text_.append(s); }
  void end() { text_.append("\r\n"); }
  void writeOnce() {
    if (::write(fd_, text_.data(), text_.size()) < 0) std::perror("write");
    text_.clear();
  }

 private:
  void right(const char* from, const char* to, std::size_t width) {
    const auto n = static_cast<std::size_t>(to - from);
    if (n < width) text_.append(width - n, ' ');
    text_.append(from, n);
  }
  int fd_;
  std::string text_;
};

void tableYardstick(const Prepared& d, YardstickText& t) {
  for (std::size_t i = 0; i < d.merged.size(); ++i) {
    t.blanks(8);
    t.integer(static_cast<int>(i + 1), 6);
    t.blanks(10);
    t.real(d.merged[i].frequency, 12, 3);
    t.blanks(10);
    t.real(d.merged[i].intensity, 12, 3);
    t.end();
  }
  t.writeOnce();
}

void lineListYardstick(const Prepared& d, YardstickText& t) {
  for (const TransitionLine& line : d.merged) {
    t.real(line.frequency, 10, 3);
    t.real(line.intensity, 10, 3);
    t.end();
  }
  t.writeOnce();
}

void spectrumYardstick(const Prepared& d, YardstickText& t) {
  t.integer(static_cast<int>(d.spectrum.x.size()), 4);
  t.end();
  t.text(d.title);
  t.end();
  for (std::size_t k = 0; k < d.spectrum.x.size(); ++k) {
    t.real(static_cast<float>(d.spectrum.x[k]), 15, 5);
    t.real(static_cast<float>(d.spectrum.y[k]), 15, 5);
    t.end();
  }
  t.writeOnce();
}

void filesEngine(const Prepared& d) {
  for (const auto& [name, bytes] : d.outputs) {
    pc::RewrittenFile f;
    if (f.open((d.dir / name).string(), name == "B.SCR") != 0 || f.write(bytes) != 0 || f.close() != 0)
      std::perror(name.c_str());
  }
}

void filesYardstick(const Prepared& d) {
  for (const auto& [name, bytes] : d.outputs) {
    const int fd = ::open((d.dir / name).c_str(), O_WRONLY | O_CREAT, 0666);
    if (fd < 0 || ::pwrite(fd, bytes.data(), bytes.size(), 0) < 0 || ::close(fd) != 0)
      std::perror(name.c_str());
  }
}

// ---- The table ------------------------------------------------------------------------

struct Row {
  std::string phase;
  std::string yardstick;
  double engine = 0.0;
  double reference = 0.0;
};

void measure(const System& s, double budget) {
  Prepared d = prepare(s);
  if (runEngine(d) != 0) {
    std::fprintf(stderr, "engine_bench: the run of %s failed\n", s.key.c_str());
    return;
  }
  for (const char* name : {"B.LST", "B.SCR", "B.XYP", "B.FRE"}) d.outputs[name] = readAll(d.dir / name);

  LapackBlocks lapack(d);
  ScratchFile scratch((d.dir / "bench.scr").string());
  std::vector<TransitionLine> kept;
  TextOutputFile devNull("/dev/null");
  YardstickText text;
  auto sorted = [&](bool engine) {
    std::vector<TransitionLine> lines = d.kept;
    if (engine) SortLinesByFrequency(lines);
    else std::sort(lines.begin(), lines.end(),
                   [](const TransitionLine& a, const TransitionLine& b) { return a.frequency < b.frequency; });
    keep(lines.data());
  };
  std::size_t largest = 0;
  for (const SolvedBlock& b : d.blocks) largest = std::max(largest, b.functions.size());

  std::vector<Row> rows;
  auto pair = [&](const char* phase, const char* yardstick, std::function<void()> a,
                  std::function<void()> b) {
    auto [ta, tb] = timePair(a, b, budget);
    rows.push_back({phase, yardstick, ta, tb});
  };
  pair("eigen solve", "dsyevd", [&] { eigenEngine(d); }, [&] { lapack.solve(); });
  pair("transitions", "2 dgemm",
       [&] {
         scratch.rewindForWriting();  // the chunks stay in the file's buffer
         CaseCounters counters;
         collectAll(d, scratch, counters);
       },
       [&] { transitionsYardstick(d, kept); });
  pair("line sort", "std::sort", [&] { sorted(true); }, [&] { sorted(false); });
  pair("merged table", "to_chars",
       [&] { writeFrequencyRows(devNull, d.merged, true); devNull.flush(); },
       [&] { tableYardstick(d, text); });
  pair("line list", "to_chars", [&] { WriteLineList(devNull, d.merged); devNull.flush(); },
       [&] { lineListYardstick(d, text); });
  pair("spectrum", "to_chars",
       [&] { WriteSpectrumFile(devNull, d.title, d.spectrum); devNull.flush(); },
       [&] { spectrumYardstick(d, text); });
  pair("four output files", "in place", [&] { filesEngine(d); }, [&] { filesYardstick(d); });
  const double whole = timePair([&] { runEngine(d); }, [] {}, budget).first;

  std::printf("\n%s: %zu blocks (largest %zu), %zu lines kept, %zu merged\n", s.title.c_str(),
              d.blocks.size(), largest, d.kept.size(), d.merged.size());
  std::printf("  %-18s %10s   %-10s %10s   %6s\n", "phase", "engine ms", "yardstick", "ms", "ratio");
  double engineSum = 0.0, yardstickSum = 0.0, formatting = 0.0, formattingYardstick = 0.0;
  for (const Row& r : rows) {
    std::printf("  %-18s %10.3f   %-10s %10.3f   %6.2f\n", r.phase.c_str(), r.engine * 1e3,
                r.yardstick.c_str(), r.reference * 1e3, r.engine / r.reference);
    engineSum += r.engine;
    yardstickSum += r.reference;
    if (r.yardstick == "to_chars") {
      formatting += r.engine;
      formattingYardstick += r.reference;
    }
  }
  const double rest = std::max(0.0, whole - engineSum);
  std::printf("  %-18s %10.3f   %-10s %10.3f   %6.2f\n", "formatting", formatting * 1e3, "to_chars",
              formattingYardstick * 1e3, formatting / formattingYardstick);
  std::printf("  %-18s %10.3f   %-10s %10.3f   %6.2f   (the rest of the run: %.3f ms)\n",
              "whole run", whole * 1e3, "sum", (yardstickSum + rest) * 1e3,
              whole / (yardstickSum + rest), rest * 1e3);
  fs::remove_all(d.dir);
}

}  // namespace

int main(int argc, char** argv) {
  double budget = 1.0;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg.rfind("--seconds=", 0) == 0) budget = std::atof(argv[i] + 10);
    else {
      std::fprintf(stderr, "usage: engine_bench [--seconds=S]  (S: time for each pair, 1 s)\n");
      return 2;
    }
  }
  std::printf("The engine's phases beside their yardsticks: medians of processor time, the two\n"
              "run alternately; ratio = engine / yardstick. The whole run is set beside the sum\n"
              "of the yardsticks and of the rest of the run (whole run minus its phases).\n");
  for (const System& s : kSystems) measure(s, budget);
  return 0;
}
