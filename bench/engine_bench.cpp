// Timings of the engine: whole runs of an eight-spin system with every pair coupled,
// without symmetry and in a group of order 4, and the packed eigen solver against
// LAPACK's dsyev on the largest block of that system (order 70). Prints the times and
// the ratio of the two solvers.
#include "engine/engine.h"
#include "engine/hamiltonian.h"
#include "engine/productbasis.h"
#include "engine/spinparameters.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

// Fortran takes every argument by address. The two trailing sizes are the hidden lengths of the
// character arguments jobz and uplo.
extern "C" void dsyev_(const char* jobz, const char* uplo, const int* n, double* a, const int* lda,
                       double* w, double* work, const int* lwork, int* info, std::size_t,
                       std::size_t);

namespace {

// kImages and the group lines in dataset are written out for eight spins, so this number can't be
// changed alone.
constexpr int kSpins = 8;

// The group {E, (12)(34)(56)(78), (13)(24)(57)(68), (14)(23)(58)(67)} as spin maps.
const int kImages[4][kSpins + 1] = {{0, 1, 2, 3, 4, 5, 6, 7, 8},
                                    {0, 2, 1, 4, 3, 6, 5, 8, 7},
                                    {0, 3, 4, 1, 2, 7, 8, 5, 6},
                                    {0, 4, 3, 2, 1, 8, 7, 6, 5}};

// Each map in kImages sends spins 1 to 4 among themselves and 5 to 8 among themselves, so a step
// between 4 and 5 keeps the group.
double shiftOf(int spin) { return spin <= 4 ? 100.0 : 131.0; }

// One coupling per set of equivalent pairs, so that the system keeps the group.
double couplingOf(int i, int j) {
  // The smallest image of a pair stands for its whole set. For (2,4) the images are (2,4) and
  // (1,3), so rep becomes (1,3) and the coupling is 1.5 + 0.7 + 1.0125 = 3.2125, the same as for
  // (1,3) itself.
  std::pair<int, int> rep{i, j};
  for (const auto& im : kImages) {
    // A map can reverse a pair, so the image is put in ascending order before it is compared.
    std::pair<int, int> image = std::minmax(im[i], im[j]);
    rep = std::min(rep, image);
  }
  return 1.5 + 0.7 * rep.first + 0.45 * rep.second * rep.second / 4.0;
}

// The result is cut at 31 characters; the two formats used here give 16 and 15 for the values
// passed.
std::string fixed(const char* format, double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, format, v);
  return buffer;
}

// Only the symmetry section depends on `grouped`. Shifts and couplings are the same in both texts,
// so the two engine timings are for one spin system.
std::string dataset(bool grouped) {
  std::vector<std::string> lines = {" 1   0 EIGHT SPINS", " -1000.000  1000.000     0.001"};
  if (grouped) {
    // The last three lines give the maps of kImages as cycles: "4 2 1 3 2 4 5 7 6 8" is
    // (13)(24)(57)(68). Both tables must be changed together.
    lines.insert(lines.end(), {" 8 4 4  D2", " 1 1 1 1", "    A   1.0   1.0   1.0   1.0",
                               "   B1   1.0   1.0  -1.0  -1.0", "   B2   1.0  -1.0   1.0  -1.0",
                               "   B3   1.0  -1.0  -1.0   1.0", " 8 1 1 2 3 4 5 6 7 8",
                               " 4 2 1 2 3 4 5 6 7 8", " 4 2 1 3 2 4 5 7 6 8",
                               " 4 2 1 4 2 3 5 8 6 7"});
  } else {
    lines.insert(lines.end(), {" 8 1 1  C1", " 1", "    A   1.0", " 8 1 1 2 3 4 5 6 7 8"});
  }
  for (int i = 1; i <= kSpins; ++i)
    lines.push_back(" " + std::to_string(i) + " 1" + fixed(" %15.5f", shiftOf(i)));
  lines.push_back("");
  for (int i = 1; i <= kSpins; ++i)
    for (int j = i + 1; j <= kSpins; ++j)
      lines.push_back(" " + std::to_string(i) + " " + std::to_string(j) +
                      fixed("%15.5f", couplingOf(i, j)) + "        0.00000");
  lines.push_back("");
  lines.push_back("");
  std::string text;
  for (const std::string& l : lines) text += l + "\r\n";
  return text;
}

// Runs the engine on the dataset in a directory of its own.
void runEngine(benchmark::State& state, bool grouped) {
  // The process id in the name keeps benchmark processes running at the same time out of each
  // other's files.
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("orva_bench_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // The unnamed streams are closed at the end of their statements, so both files are complete on
  // disk before the engine starts.
  std::ofstream(dir / "ORVA.CON") << "'B.ORV'\r\n'B.LST'\r\n'B.SCR'\r\n'B.XYP'\r\n'B.FRE'\r\n";
  std::ofstream(dir / "B.ORV", std::ios::binary) << dataset(grouped);
  // Kept so that the process can leave the directory again before it is removed.
  std::filesystem::path home = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  // Input from here is at its end at once and output vanishes, so console traffic does not blur
  // the timing.
  std::FILE* quiet = std::fopen("/dev/null", "r+");
  engine::EngineHost host = engine::systemHost();
  host.input = quiet;
  host.output = quiet;
  for (auto _ : state) {
    // Clears the end-of-file mark the previous run may have left, so each run meets the stream in
    // the same state.
    std::rewind(quiet);
    if (engine::SimulateCases(host) != 0) state.SkipWithError("the run failed");
  }
  std::fclose(quiet);
  std::filesystem::current_path(home);
  std::filesystem::remove_all(dir);
}

void BM_EngineRunC1(benchmark::State& state) { runEngine(state, false); }
void BM_EngineRunGroupOfOrder4(benchmark::State& state) { runEngine(state, true); }

// The packed matrix of the Fz = 0 block of the C1 system.
std::vector<double> largestBlock(int& order) {
  // Fills the parameters directly, without going through the dataset text. Spins count from 1 and
  // the arrays from 0, hence the i - 1.
  engine::SpinParameters p;
  p.spinCount = kSpins;
  for (int i = 1; i <= kSpins; ++i) {
    p.w.at(i - 1) = shiftOf(i);
    p.iso.at(i - 1) = 1;
  }
  for (int i = 1; i <= kSpins; ++i)
    for (int j = i + 1; j <= kSpins; ++j) {
      // The coupling is stored before TransformCoupling is called for the same pair.
      p.j.at(i - 1).at(j - 1) = couplingOf(i, j);
      engine::TransformCoupling(p, i, j);
    }
  engine::ProductBasis basis = engine::BuildProductBasis(kSpins);
  // With eight spins this asks for block 5, the middle one of sizes 1, 8, 28, 56, 70, 56, 28, 8,
  // 1.
  auto states = engine::BlockStates(basis, kSpins / 2 + 1);
  order = static_cast<int>(states.size());
  return engine::BuildBlockMatrix(engine::ProductFunctions(states, order), p);
}

// The matrix is built before the loop, so only the solver is timed.
void BM_PackedEigenSolver(benchmark::State& state) {
  int order = 0;
  const std::vector<double> packed = largestBlock(order);
  for (auto _ : state) benchmark::DoNotOptimize(engine::SolvePackedSymmetric(order, packed));
  state.SetLabel("order " + std::to_string(order));
}

void BM_LapackDsyev(benchmark::State& state) {
  int order = 0;
  const std::vector<double> packed = largestBlock(order);
  // The packed triangle is mirrored into a full square. Being symmetric, it reads the same by rows
  // or by Fortran's columns.
  std::vector<double> full(static_cast<std::size_t>(order) * order);
  for (int r = 0; r < order; ++r)
    for (int c = 0; c <= r; ++c)
      full[static_cast<std::size_t>(c) * order + r] = full[static_cast<std::size_t>(r) * order + c] =
          packed[engine::PackedIndex(r, c)];
  std::vector<double> values(static_cast<std::size_t>(order));
  // dsyev needs at least 3 * order - 1 elements of work space, so 210 is enough for order 70.
  int lwork = 3 * order;
  std::vector<double> work(static_cast<std::size_t>(lwork));
  for (auto _ : state) {
    // dsyev overwrites its matrix with the eigenvectors, so each iteration needs a fresh copy, and
    // the time includes making it.
    std::vector<double> a = full;
    int info = 0;
    dsyev_("V", "L", &order, a.data(), &order, values.data(), work.data(), &lwork, &info, 1, 1);
    benchmark::DoNotOptimize(a.data());
  }
  state.SetLabel("order " + std::to_string(order));
}

// The function names become the report names, and Finalize looks up two of them as strings;
// renaming a solver benchmark would silently drop the ratio.
BENCHMARK(BM_EngineRunC1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineRunGroupOfOrder4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PackedEigenSolver)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LapackDsyev)->Unit(benchmark::kMicrosecond);

// The console report, and at the end the eigen solver's time as a multiple of dsyev's.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  explicit RatioReporter(OutputOptions options) : ConsoleReporter(options) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    // The accumulated time is not yet scaled to the unit chosen at registration, so the quotients
    // can be compared directly. Runs without iterations are left out to avoid dividing by zero.
    for (const Run& run : runs)
      if (run.iterations > 0)
        perIteration_[run.benchmark_name()] = run.real_accumulated_time / run.iterations;
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    auto packed = perIteration_.find("BM_PackedEigenSolver");
    auto lapack = perIteration_.find("BM_LapackDsyev");
    // A filter on the command line can leave out either solver, and then no ratio is printed.
    // Times of 900 and 600 microseconds would give 1.50.
    if (packed != perIteration_.end() && lapack != perIteration_.end() && lapack->second > 0)
      std::printf("Packed eigen solver / LAPACK dsyev: %.2f\n", packed->second / lapack->second);
  }

 private:
  std::map<std::string, double> perIteration_;
};

}  // namespace

int main(int argc, char** argv) {
  // Takes the library's own options out of argv before the benchmarks are chosen.
  benchmark::Initialize(&argc, argv);
  // Colours only on a terminal.
  RatioReporter reporter(::isatty(::fileno(stdout)) ? benchmark::ConsoleReporter::OO_Defaults
                                                    : benchmark::ConsoleReporter::OO_Tabular);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
