// Timings of the engine. Two systems without symmetry (eight and ten spins, every pair
// coupled) have each phase set beside a yardstick that does the same work the best
// known way, and the whole run beside one independent program that writes the same
// line list, spectrum and line table from library calls. Ten spins in the groups C2,
// C2v and D2 are set beside their C1 twins (the same spins run without the group).
//
// Phases and their yardsticks, timed in alternating A/B pairs on the same data:
//   block matrix       BuildBlockMatrix                  | dense Fz blocks from the state bits
//   eigen solve        SolveSymmetric on every block     | Eigen's SelfAdjointEigenSolver
//   lowering operator  BuildLoweringMatrix               | F- from the state bits
//   transitions        CollectTransitions                | sparse F- times the vectors, one
//                                                          Eigen product, the same filters
//   line sort          SortLinesByFrequency              | std::sort by frequency
//   merged table, line list, spectrum
//                      the engine's formatted writer     | to_chars and one write per file
//   output files       the four files rewritten          | overwritten in place
//   whole run          SimulateCases in-process          | all of the yardsticks above as
//                                                          one program, from the spins'
//                                                          parameters to the files
#include "engine/engine.h"
#include "engine/hamiltonian.h"
#include "engine/linelist.h"
#include "engine/productbasis.h"
#include "engine/spinparameters.h"
#include "engine/transitions.h"
#include "platform/core/rewrite.h"

#include <Eigen/Dense>
#include <Eigen/SparseCore>

#include <algorithm>
#include <bit>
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

namespace {

namespace fs = std::filesystem;
using namespace engine;

// ---- The systems --------------------------------------------------------------------

// A group as spin maps (index 1..10; index 0 unused), the identity first, with its
// character table lines.
struct Group {
  std::string name;
  std::vector<std::array<int, 11>> images;
  std::vector<std::string> species;  // the table's lines, one per species
};

Group groupOf(const std::string& name) {
  constexpr std::array<int, 11> e{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  constexpr std::array<int, 11> pairs{0, 2, 1, 4, 3, 6, 5, 8, 7, 10, 9};  // (12)(34)(56)(78)(9 10)
  if (name == "C2") return {name, {e, pairs}, {"    A   1.0   1.0", "    B   1.0  -1.0"}};
  const std::vector<std::string> four = {"   A1   1.0   1.0   1.0   1.0", "   A2   1.0   1.0  -1.0  -1.0",
                                         "   B1   1.0  -1.0   1.0  -1.0", "   B2   1.0  -1.0  -1.0   1.0"};
  if (name == "C2v")  // the axis swaps every pair, one plane the pairs 1,2 5,6 9,10, the other 3,4 7,8
    return {name, {e, pairs, {0, 2, 1, 3, 4, 6, 5, 7, 8, 10, 9}, {0, 1, 2, 4, 3, 5, 6, 8, 7, 9, 10}}, four};
  if (name == "D2")  // two regular orbits of four and a pair swapped by two of the axes
    return {name,
            {e, pairs, {0, 3, 4, 1, 2, 7, 8, 5, 6, 9, 10}, {0, 4, 3, 2, 1, 8, 7, 6, 5, 10, 9}},
            {"    A   1.0   1.0   1.0   1.0", "   B1   1.0   1.0  -1.0  -1.0", "   B2   1.0  -1.0   1.0  -1.0",
             "   B3   1.0  -1.0  -1.0   1.0"}};
  return {"C1", {e}, {"    A   1.0"}};
}

struct System {
  std::string key;    // the benchmarks' name prefix and the case's title
  std::string title;  // the table's heading
  int spins = 0;
  std::string group;     // whose orbits the shifts and couplings follow
  bool grouped = false;  // run in that group (else in C1)
  double frmin = 0.0, frmax = 0.0;
  PlotSection plot;
};

// Spin `spin`'s orbit representative: the smallest image.
int orbitOf(const Group& g, int spin) {
  int rep = spin;
  for (const auto& im : g.images) rep = std::min(rep, im[static_cast<std::size_t>(spin)]);
  return rep;
}

double shiftOf(const System& s, int spin) {
  const Group g = groupOf(s.group);
  return 100.0 + 23.0 * (orbitOf(g, spin) - 1);
}

// One coupling per set of equivalent pairs, so that the spins keep the group.
double couplingOf(const System& s, int i, int j) {
  const Group g = groupOf(s.group);
  std::pair<int, int> rep{i, j};
  for (const auto& im : g.images)
    rep = std::min(rep,
                   std::pair<int, int>(std::minmax(im[static_cast<std::size_t>(i)], im[static_cast<std::size_t>(j)])));
  return 1.0 + 0.37 * rep.first + 0.21 * rep.second;
}

// The case's title: columns 7 to 74 of the case line.
std::string caseTitle(const System& s) {
  std::string title = " " + s.key;
  title.resize(68, ' ');
  return title;
}

std::string fixed(const char* format, double v) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, v);
  return buffer;
}

// An operator line: every cycle written with length 2, a fixed spin twice.
std::string operatorLine(const std::array<int, 11>& image, int spins) {
  bool identity = true;
  for (int k = 1; k <= spins; ++k) identity = identity && image[static_cast<std::size_t>(k)] == k;
  std::string fields;
  int cycles = 0;
  for (int k = 1; k <= spins; ++k) {
    const int to = image[static_cast<std::size_t>(k)];
    if (identity) {
      fields += fixed("%2.0f", k);
    } else if (to >= k) {
      fields += fixed("%2.0f", k) + fixed("%2.0f", to);
    } else {
      continue;
    }
    ++cycles;
  }
  return fixed("%2.0f", cycles) + (identity ? " 1" : " 2") + fields;
}

// The dataset: mask 192 (the shell's default: the merged table and the spectrum).
std::string dataset(const System& s) {
  const Group g = groupOf(s.grouped ? s.group : "C1");
  const std::string order = fixed("%2.0f", static_cast<double>(g.images.size()));
  std::vector<std::string> lines = {"  1192" + caseTitle(s),
                                    fixed("%10.3f", s.frmin) + fixed("%10.3f", s.frmax) + "     0.001",
                                    fixed("%2.0f", s.spins) + order + order + "  " + g.name};
  std::string classes;
  for (std::size_t k = 0; k < g.images.size(); ++k) classes += " 1";
  lines.push_back(classes);
  lines.insert(lines.end(), g.species.begin(), g.species.end());
  for (const auto& im : g.images) lines.push_back(operatorLine(im, s.spins));
  for (int i = 1; i <= s.spins; ++i) lines.push_back(fixed("%2.0f", i) + " 1" + fixed(" %15.5f", shiftOf(s, i)));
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
  SpinParameters parameters;
  int spinCount = 0;
  std::vector<SquareMatrix> matrices;  // per block, in the case's order
  std::vector<SolvedBlock> blocks;
  std::vector<BlockPair> pairs;
  std::vector<TransitionLine> kept;    // in scratch order
  std::vector<TransitionLine> merged;  // sorted and merged
  Spectrum spectrum;
  std::string title;
  std::map<std::string, std::string> outputs;  // the four files as the run wrote them
};

// The symmetry input and the parameters of the case in B.ORV.
struct CaseInput {
  CaseSymmetry symmetry;
  BlockDimensions dimensions;
  SpinParameters parameters;
  ProductBasis basis;
};

CaseInput readCase(Prepared& d) {
  DatasetInput in((d.dir / "B.ORV").string());
  RecordBuffer quiet;
  CaseInput c;
  d.title = ReadCaseLine(in).title;
  d.window = ReadWindowLine(in);
  ReadCharacterTable(in, c.symmetry);
  OperatorTable(in, c.symmetry);
  AnalyseClasses(c.symmetry, quiet);
  c.dimensions = ComputeBlockDimensions(c.symmetry, nullptr);
  CompactOperators(c.symmetry);
  c.parameters = ReadSpinParameters(in, c.symmetry.spinCount, c.symmetry.operatorList);
  WriteSpinParameterSections(quiet, c.parameters);
  c.basis = BuildProductBasis(c.symmetry.spinCount);
  return c;
}

// Every block's functions as the case loop builds them; with `into`, the blocks too.
void buildFunctions(CaseInput& c, std::vector<SolvedBlock>* into) {
  RecordBuffer quiet;
  CaseSymmetry& s = c.symmetry;
  for (int species = 0; species < s.speciesCount; ++species) {
    const auto sp = static_cast<std::size_t>(species);
    for (int block = 0; block <= s.spinCount; ++block) {
      const int dimension = c.dimensions.blockDimension[sp][static_cast<std::size_t>(block)];
      if (dimension == 0) continue;
      ApplyDegeneracy(s, c.dimensions, species, block);
      std::vector<BlockFunction> f = BuildBlockFunctions(BlockStates(c.basis, block + 1), s.spinCount, s.operatorList,
                                                         s.expandedCharacterTable[sp], dimension, quiet);
      if (into) {
        SolvedBlock b;
        b.species = species;
        b.block = block;
        b.functions = std::move(f);
        into->push_back(std::move(b));
      }
    }
  }
}

void prepareBlocks(Prepared& d) {
  CaseInput c = readCase(d);
  d.parameters = c.parameters;
  d.spinCount = c.symmetry.spinCount;
  buildFunctions(c, &d.blocks);
  for (std::size_t k = 0; k < d.blocks.size(); ++k) {
    SolvedBlock& b = d.blocks[k];
    d.matrices.push_back(BuildBlockMatrix(b.functions, d.parameters));
    b.eigen = SolveSymmetric(d.matrices.back());
    if (k > 0 && d.blocks[k - 1].species == b.species && d.blocks[k - 1].block == b.block - 1)
      d.pairs.push_back({k - 1, k, BuildLoweringMatrix(d.blocks[k - 1].functions, b.functions, d.spinCount)});
  }
}

void collectAll(const Prepared& d, ScratchFile& scratch, CaseCounters& counters) {
  ChunkTarget target{scratch, false, ""};
  for (const BlockPair& pair : d.pairs)
    CollectTransitions(d.blocks[pair.upper], d.blocks[pair.lower], pair.lowering, d.window, counters, target);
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
      ReadChunkLines(scratch, ReadChunkHeader(scratch, false).count, false, d.kept);
  }
  fs::remove(d.dir / "kept.scr");
  d.merged = d.kept;
  SortLinesByFrequency(d.merged);
  MergeDegenerateLines(d.merged);
  d.spectrum = AddLorentzLines(s.plot, SelectPlotLines(d.merged, s.plot));
  const double factor = 1.0 / Norm3Scale(d.spectrum.y);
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
std::pair<double, double> timePair(const std::function<void()>& a, const std::function<void()>& b, double budget) {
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

// Keeps the compiler from dropping a result.
void keep(const void* p) { asm volatile("" : : "r"(p) : "memory"); }

// ---- The engine's phases ----------------------------------------------------------------

int runEngine(const Prepared& d) {
  const fs::path home = fs::current_path();
  fs::current_path(d.dir);
  std::FILE* quiet = std::fopen("/dev/null", "r+");
  EngineHost host = SystemHost();
  host.input = quiet;
  host.output = quiet;
  const int code = SimulateCases(host);
  std::fclose(quiet);
  fs::current_path(home);
  return code;
}

void matricesEngine(const Prepared& d) {
  for (const SolvedBlock& b : d.blocks) keep(BuildBlockMatrix(b.functions, d.parameters).cells.data());
}

void eigenEngine(const Prepared& d) {
  for (const SquareMatrix& a : d.matrices) keep(SolveSymmetric(a).E.data());
}

void loweringEngine(const Prepared& d) {
  for (const BlockPair& pair : d.pairs)
    keep(BuildLoweringMatrix(d.blocks[pair.upper].functions, d.blocks[pair.lower].functions, d.spinCount).data());
}

// ---- The yardsticks -----------------------------------------------------------------------

using Matrix = Eigen::MatrixXd;
using SparseMatrix = Eigen::SparseMatrix<double, Eigen::RowMajor>;

// The product basis in Fz blocks (block F: the states with F beta spins, codes
// descending) and H's blocks, dense, from the states' bits.
struct DenseBlocks {
  int spins = 0;
  std::vector<std::vector<int>> codes;  // per block
  std::vector<int> position;            // of a code within its block

  std::vector<double> shift;     // of spin i at i - 1
  std::vector<double> coupling;  // of spins i < j at (i - 1) * N + j - 1

  explicit DenseBlocks(const System& s)
      : spins(s.spins), codes(static_cast<std::size_t>(s.spins) + 1), position(std::size_t{1} << s.spins) {
    const int n = s.spins;
    for (int i = 1; i <= n; ++i) shift.push_back(shiftOf(s, i));
    coupling.resize(static_cast<std::size_t>(n * n));
    for (int i = 1; i <= n; ++i)
      for (int j = i + 1; j <= n; ++j) coupling[static_cast<std::size_t>((i - 1) * n + j - 1)] = couplingOf(s, i, j);
    for (int code = (1 << n) - 1; code >= 0; --code) {
      auto& block = codes[static_cast<std::size_t>(n - std::popcount(static_cast<unsigned>(code)))];
      position[static_cast<std::size_t>(code)] = static_cast<int>(block.size());
      block.push_back(code);
    }
  }
  bool alpha(int code, int spin) const { return (code >> (spins - spin)) & 1; }  // spin 1..N

  Matrix hamiltonian(int block) const {
    const auto& c = codes[static_cast<std::size_t>(block)];
    const auto m = static_cast<Eigen::Index>(c.size());
    Matrix h = Matrix::Zero(m, m);
    for (Eigen::Index a = 0; a < m; ++a) {
      const int code = c[static_cast<std::size_t>(a)];
      double diagonal = 0.0;
      for (int i = 1; i <= spins; ++i)
        diagonal += (alpha(code, i) ? 0.5 : -0.5) * shift[static_cast<std::size_t>(i - 1)];
      for (int i = 1; i <= spins; ++i)
        for (int j = i + 1; j <= spins; ++j) {
          const double jij = coupling[static_cast<std::size_t>((i - 1) * spins + j - 1)];
          if (alpha(code, i) == alpha(code, j)) {
            diagonal += 0.25 * jij;
          } else {
            diagonal -= 0.25 * jij;
            const int flipped = code ^ (1 << (spins - i)) ^ (1 << (spins - j));
            h(position[static_cast<std::size_t>(flipped)], a) = jij / 2;
          }
        }
      h(a, a) = diagonal;
    }
    return h;
  }

  // F- from block `upper` to block upper + 1.
  SparseMatrix lowering(int upper) const {
    std::vector<Eigen::Triplet<double>> entries;
    const auto& c = codes[static_cast<std::size_t>(upper)];
    for (std::size_t a = 0; a < c.size(); ++a)
      for (int i = 1; i <= spins; ++i)
        if (alpha(c[a], i))
          entries.emplace_back(position[static_cast<std::size_t>(c[a] & ~(1 << (spins - i)))], static_cast<int>(a),
                               1.0);
    SparseMatrix f(static_cast<Eigen::Index>(codes[static_cast<std::size_t>(upper) + 1].size()),
                   static_cast<Eigen::Index>(c.size()));
    f.setFromTriplets(entries.begin(), entries.end());
    return f;
  }
};

struct Line {
  double frequency = 0.0;
  double intensity = 0.0;
};

// Every transition of one block pair, numbered on from `number` and filtered.
void pairLines(const SparseMatrix& fMinus, const Matrix& zUpper, const Eigen::VectorXd& eUpper, const Matrix& zLower,
               const Eigen::VectorXd& eLower, const FrequencyWindow& w, int& number, std::vector<Line>& lines) {
  const Matrix lowered = fMinus * zUpper;
  Matrix amplitude(zLower.cols(), zUpper.cols());
  amplitude.noalias() = zLower.transpose() * lowered;
  for (Eigen::Index p = 0; p < amplitude.rows(); ++p)
    for (Eigen::Index q = 0; q < amplitude.cols(); ++q) {
      const double intensity = amplitude(p, q) * amplitude(p, q);
      const double frequency = eUpper(q) - eLower(p);
      ++number;
      if (intensity >= w.minimumIntensity && frequency >= w.frmin && frequency <= w.frmax)
        lines.push_back({frequency, intensity});
    }
}

// A yardstick's text: fields by to_chars, right-aligned, and one write per file.
class YardstickText {
 public:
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
  const std::string& bytes() const { return text_; }
  // Replaces the file by the text in one write and starts the next text.
  void writeTo(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (fd < 0 || ::write(fd, text_.data(), text_.size()) < 0 || ::close(fd) != 0) std::perror(file.c_str());
    text_.clear();
  }

 private:
  void right(const char* from, const char* to, std::size_t width) {
    const auto n = static_cast<std::size_t>(to - from);
    if (n < width) text_.append(width - n, ' ');
    text_.append(from, n);
  }
  std::string text_;
};

void tableText(const std::vector<TransitionLine>& merged, YardstickText& t) {
  for (std::size_t i = 0; i < merged.size(); ++i) {
    t.blanks(8);
    t.integer(static_cast<int>(i + 1), 6);
    t.blanks(10);
    t.real(merged[i].frequency, 12, 3);
    t.blanks(10);
    t.real(merged[i].intensity, 12, 3);
    t.end();
  }
}

void lineListText(const std::vector<TransitionLine>& merged, YardstickText& t) {
  for (const TransitionLine& line : merged) {
    t.real(line.frequency, 10, 3);
    t.real(line.intensity, 10, 3);
    t.end();
  }
}

void spectrumText(const std::string& title, const Spectrum& s, YardstickText& t) {
  t.integer(static_cast<int>(s.x.size()), 4);
  t.end();
  t.text(title);
  t.end();
  for (std::size_t k = 0; k < s.x.size(); ++k) {
    t.real(static_cast<float>(s.x[k]), 15, 5);
    t.real(static_cast<float>(s.y[k]), 15, 5);
    t.end();
  }
}

// The Lorentzian spectrum: the grid, the step, the profile and the line positions are
// 32-bit reals, the tails reach 30 widths, scaled to a largest value of 1.
Spectrum lorentzSpectrum(const PlotSection& s, const std::vector<TransitionLine>& lines) {
  const float step = static_cast<float>((s.upper - s.lower) / s.steps);
  const int reach = std::min(static_cast<int>(s.width / static_cast<double>(step) * 30.0), s.steps + 1);
  std::vector<float> profile(static_cast<std::size_t>(reach) + 1);
  const double ratio = static_cast<double>(step) / s.width;
  for (std::size_t k = 0; k < profile.size(); ++k) {
    const double kk = static_cast<double>(k);
    profile[k] = static_cast<float>((2.0 / kLorentzPi) * s.width / (1.0 + 4.0 * kk * kk * ratio * ratio));
  }
  Spectrum sp;
  sp.y.assign(static_cast<std::size_t>(s.steps) + 1, 0.0);
  for (int k = 0; k <= s.steps; ++k) sp.x.push_back(s.lower + k * static_cast<double>(step));
  for (const TransitionLine& line : lines) {
    if (line.intensity < s.minimumIntensity || line.frequency < s.lower || line.frequency > s.upper) continue;
    const float p = static_cast<float>((line.frequency - s.lower) / step + 0.5);
    sp.y[static_cast<std::size_t>(p)] += line.intensity * profile[0];
    for (int j = 1; j <= reach; ++j) {
      const float v = static_cast<float>(line.intensity * profile[static_cast<std::size_t>(j)]);
      const int lo = static_cast<int>(p - static_cast<float>(j));
      const int hi = static_cast<int>(p + static_cast<float>(j));
      if (lo > 0) sp.y[static_cast<std::size_t>(lo)] += v;
      if (hi <= s.steps) sp.y[static_cast<std::size_t>(hi)] += v;
    }
  }
  double scale = 0.0;
  for (double v : sp.y) scale = std::max(scale, std::abs(v));
  for (double& v : sp.y) v *= 1.0 / scale;
  sp.x.back() = s.upper;
  return sp;
}

// The independent whole run of a system without symmetry: dense blocks, Eigen's solver
// and products, std::sort, the merge, the spectrum and to_chars; one write per file
// (the report holds the merged line table only).
class WholeYardstick {
 public:
  WholeYardstick(const System& s, fs::path dir) : s_(s), dir_(std::move(dir)), title_(caseTitle(s)) {}
  void run() {
    const DenseBlocks basis(s_);
    const FrequencyWindow window{s_.frmin, s_.frmax, 0.001};
    std::vector<Line> lines;
    int number = 0;
    Eigen::SelfAdjointEigenSolver<Matrix> upper(basis.hamiltonian(0));
    for (int block = 1; block <= s_.spins; ++block) {
      Eigen::SelfAdjointEigenSolver<Matrix> lower(basis.hamiltonian(block));
      pairLines(basis.lowering(block - 1), upper.eigenvectors(), upper.eigenvalues(), lower.eigenvectors(),
                lower.eigenvalues(), window, number, lines);
      upper = std::move(lower);
    }
    std::sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.frequency < b.frequency; });
    std::vector<TransitionLine> merged;
    for (const Line& l : lines) {
      if (!merged.empty() && std::abs(merged.back().frequency - l.frequency) <= kDegeneracyTolerance)
        merged.back().intensity += l.intensity;
      else merged.push_back({l.frequency, l.intensity, 0, 0, 0});
    }
    tableText(merged, text_);
    report_ = text_.bytes();
    text_.writeTo(dir_ / "Y.LST");
    text_.integer(1, 3);
    text_.blanks(3);
    text_.text(title_);
    text_.end();
    lineListText(merged, text_);
    text_.writeTo(dir_ / "Y.FRE");
    spectrumText(title_, lorentzSpectrum(s_.plot, merged), text_);
    text_.writeTo(dir_ / "Y.XYP");
  }
  // Whether the files are the engine's: line list and spectrum whole, the line table
  // as it stands in the report.
  bool sameAs(const Prepared& d) const {
    return readAll(dir_ / "Y.FRE") == d.outputs.at("B.FRE") && readAll(dir_ / "Y.XYP") == d.outputs.at("B.XYP") &&
           d.outputs.at("B.LST").find(report_) != std::string::npos;
  }

 private:
  const System& s_;
  fs::path dir_;
  std::string title_;
  YardstickText text_;
  std::string report_;
};

// The phases' yardsticks on the prepared data of a system without symmetry.
class Yardsticks {
 public:
  Yardsticks(const System& s, const Prepared& d) : d_(d), basis_(s) {
    for (const SquareMatrix& a : d.matrices)
      dense_.push_back(Eigen::Map<const Matrix>(a.cells.data(), a.order, a.order));
    for (const BlockPair& pair : d.pairs) fMinus_.push_back(basis_.lowering(d.blocks[pair.upper].block));
    for (const SolvedBlock& b : d.blocks) {
      const auto m = static_cast<Eigen::Index>(b.eigen.E.size());
      vectors_.push_back(Eigen::Map<const Matrix>(b.eigen.Z.cells.data(), m, m));
      values_.push_back(Eigen::Map<const Eigen::VectorXd>(b.eigen.E.data(), m));
    }
  }
  void matrices() {
    for (const SolvedBlock& b : d_.blocks) keep(basis_.hamiltonian(b.block).data());
  }
  void solve() {
    for (const Matrix& a : dense_) {
      Eigen::SelfAdjointEigenSolver<Matrix> e(a);
      keep(e.eigenvectors().data());
    }
  }
  void lowering() {
    for (const BlockPair& pair : d_.pairs) keep(basis_.lowering(d_.blocks[pair.upper].block).valuePtr());
  }
  void transitions() {
    lines_.clear();
    int number = 0;
    for (std::size_t k = 0; k < d_.pairs.size(); ++k) {
      const std::size_t u = d_.pairs[k].upper, l = d_.pairs[k].lower;
      pairLines(fMinus_[k], vectors_[u], values_[u], vectors_[l], values_[l], d_.window, number, lines_);
    }
    keep(lines_.data());
  }

 private:
  const Prepared& d_;
  DenseBlocks basis_;
  std::vector<Matrix> dense_;
  std::vector<SparseMatrix> fMinus_;
  std::vector<Matrix> vectors_;
  std::vector<Eigen::VectorXd> values_;
  std::vector<Line> lines_;
};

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
    if (fd < 0 || ::pwrite(fd, bytes.data(), bytes.size(), 0) < 0 || ::close(fd) != 0) std::perror(name.c_str());
  }
}

// ---- The tables ------------------------------------------------------------------------

struct Row {
  std::string phase;
  std::string yardstick;
  double engine = 0.0;
  double reference = 0.0;
};

void printRows(const std::vector<Row>& rows, const char* engineHeading, const char* referenceHeading) {
  std::printf("  %-18s %10s   %-10s %10s   %6s\n", "phase", engineHeading, referenceHeading, "ms", "ratio");
  for (const Row& r : rows)
    std::printf("  %-18s %10.3f   %-10s %10.3f   %6.2f\n", r.phase.c_str(), r.engine * 1e3, r.yardstick.c_str(),
                r.reference * 1e3, r.engine / r.reference);
}

std::size_t largestBlock(const Prepared& d) {
  std::size_t largest = 0;
  for (const SolvedBlock& b : d.blocks) largest = std::max(largest, b.functions.size());
  return largest;
}

bool runAndKeepOutputs(Prepared& d, const System& s) {
  if (runEngine(d) != 0) {
    std::fprintf(stderr, "engine_bench: the run of %s failed\n", s.key.c_str());
    return false;
  }
  for (const char* name : {"B.LST", "B.SCR", "B.XYP", "B.FRE"}) d.outputs[name] = readAll(d.dir / name);
  return true;
}

void measureC1(const System& s, double budget) {
  Prepared d = prepare(s);
  if (!runAndKeepOutputs(d, s)) return;
  Yardsticks y(s, d);
  WholeYardstick whole(s, d.dir);
  whole.run();
  const bool same = whole.sameAs(d);
  ScratchFile scratch((d.dir / "bench.scr").string());
  TextOutputFile devNull("/dev/null");
  YardstickText text;
  auto sorted = [&](bool engine) {
    std::vector<TransitionLine> lines = d.kept;
    if (engine) SortLinesByFrequency(lines);
    else
      std::sort(lines.begin(), lines.end(),
                [](const TransitionLine& a, const TransitionLine& b) { return a.frequency < b.frequency; });
    keep(lines.data());
  };
  auto toDevNull = [&](const std::function<void()>& f) {
    f();
    text.writeTo("/dev/null");
  };

  std::vector<Row> rows;
  auto pair = [&](const char* phase, const char* yardstick, std::function<void()> a, std::function<void()> b) {
    auto [ta, tb] = timePair(a, b, budget);
    rows.push_back({phase, yardstick, ta, tb});
  };
  pair(
      "block matrix", "state bits", [&] { matricesEngine(d); }, [&] { y.matrices(); });
  pair(
      "eigen solve", "Eigen", [&] { eigenEngine(d); }, [&] { y.solve(); });
  pair(
      "lowering operator", "state bits", [&] { loweringEngine(d); }, [&] { y.lowering(); });
  pair(
      "transitions", "Eigen",
      [&] {
        scratch.rewindForWriting();  // the chunks stay in the file's buffer
        CaseCounters counters;
        collectAll(d, scratch, counters);
      },
      [&] { y.transitions(); });
  pair(
      "line sort", "std::sort", [&] { sorted(true); }, [&] { sorted(false); });
  pair(
      "merged table", "to_chars",
      [&] {
        WriteFrequencyRows(devNull, d.merged, true);
        devNull.flush();
      },
      [&] { toDevNull([&] { tableText(d.merged, text); }); });
  pair(
      "line list", "to_chars",
      [&] {
        WriteLineList(devNull, d.merged);
        devNull.flush();
      },
      [&] { toDevNull([&] { lineListText(d.merged, text); }); });
  pair(
      "spectrum", "to_chars",
      [&] {
        WriteSpectrumFile(devNull, d.title, d.spectrum);
        devNull.flush();
      },
      [&] { toDevNull([&] { spectrumText(d.title, d.spectrum, text); }); });
  pair(
      "four output files", "in place", [&] { filesEngine(d); }, [&] { filesYardstick(d); });
  pair(
      "whole run", "whole", [&] { runEngine(d); }, [&] { whole.run(); });

  std::printf("\n%s: %zu blocks (largest %zu), %zu lines kept, %zu merged\n", s.title.c_str(), d.blocks.size(),
              largestBlock(d), d.kept.size(), d.merged.size());
  printRows(rows, "engine ms", "yardstick");
  std::printf("  (the whole yardstick's line list, spectrum and line table: %s)\n",
              same ? "the engine's bytes" : "NOT the engine's bytes");
  fs::remove_all(d.dir);
}

// A grouped system beside its C1 twin: the engine's phases and the whole run of both.
void measureTwins(const System& grouped, const System& twin, double budget) {
  Prepared g = prepare(grouped);
  Prepared c = prepare(twin);
  if (!runAndKeepOutputs(g, grouped) || !runAndKeepOutputs(c, twin)) return;
  ScratchFile scratchG((g.dir / "bench.scr").string());
  ScratchFile scratchC((c.dir / "bench.scr").string());
  auto functions = [](Prepared& d) {
    CaseInput in = readCase(d);
    buildFunctions(in, nullptr);
  };
  auto transitions = [](const Prepared& d, ScratchFile& scratch) {
    scratch.rewindForWriting();
    CaseCounters counters;
    collectAll(d, scratch, counters);
  };
  std::vector<Row> rows;
  auto pair = [&](const char* phase, std::function<void()> a, std::function<void()> b) {
    auto [ta, tb] = timePair(a, b, budget);
    rows.push_back({phase, "C1", ta, tb});
  };
  pair(
      "input, functions", [&] { functions(g); }, [&] { functions(c); });
  pair(
      "block matrix", [&] { matricesEngine(g); }, [&] { matricesEngine(c); });
  pair(
      "eigen solve", [&] { eigenEngine(g); }, [&] { eigenEngine(c); });
  pair(
      "lowering operator", [&] { loweringEngine(g); }, [&] { loweringEngine(c); });
  pair(
      "transitions", [&] { transitions(g, scratchG); }, [&] { transitions(c, scratchC); });
  pair(
      "whole run", [&] { runEngine(g); }, [&] { runEngine(c); });
  std::printf(
      "\n%s: %zu blocks (largest %zu), %zu lines kept, %zu merged;\n"
      "  the C1 twin: %zu blocks (largest %zu), %zu lines kept, %zu merged\n",
      grouped.title.c_str(), g.blocks.size(), largestBlock(g), g.kept.size(), g.merged.size(), c.blocks.size(),
      largestBlock(c), c.kept.size(), c.merged.size());
  printRows(rows, "group ms", "twin");
  fs::remove_all(g.dir);
  fs::remove_all(c.dir);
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
  std::printf(
      "Medians of processor time, the two of a pair run alternately. Without symmetry each\n"
      "phase stands beside its yardstick (ratio = engine / yardstick); with a group each\n"
      "phase beside the same phase of the C1 twin (ratio = group / C1).\n");
  const PlotSection wide{-100.0, 300.0, 0.0, 0.5, 2000};
  const PlotSection narrow{140.0, 260.0, 0.0, 0.3, 2000};
  measureC1({"C1_8", "8 spins, C1", 8, "C1", false, -1000.0, 1000.0, wide}, budget);
  measureC1({"C1_10", "10 spins, C1, window 150 to 250 Hz", 10, "C1", false, 150.0, 250.0, narrow}, budget);
  for (const char* group : {"C2", "C2v", "D2"}) {
    const std::string g = group;
    const System grouped{g + "_10", "10 spins, " + g + ", window 150 to 250 Hz", 10, g, true, 150.0, 250.0, narrow};
    System twin = grouped;
    twin.key = g + "_10_C1";
    twin.grouped = false;
    measureTwins(grouped, twin, budget);
  }
  return 0;
}
