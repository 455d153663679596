// The harness kit: input parts, the sandbox, caught program ends, contract checks.
#include "fuzz/support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/text/console.h"
#include "platform/text/headless/headless.h"
#include "platform/text/keyboard.h"
#include "platform/core/runerror.h"
#include "platform/core/textscreen.h"

namespace fuzz {

namespace {

// A harness cuts its input into parts, empties the sandbox, writes its files there and calls the
// code under test through run(), which turns a program end into an Ending. Checks then go through
// expect(), which aborts the process so that the fuzzer records the input. The working directory
// and the console state are shared by the whole process, so enterSandbox() and Session reset them
// for each input.
constexpr std::string_view kPartEnd = "\n=====\n";

// Thrown by the exit procedure that run() installs: the end of the program, caught.
struct ProgramEnd {
  int code = 0;
};

}  // namespace

// Returns exactly `count` parts, empty ones where the input runs out, and drops what follows the
// last marker needed. For count 3, "a\n=====\nb" gives "a\n", "b" and "".
std::vector<std::string> parts(const std::uint8_t* data, std::size_t size, std::size_t count) {
  const std::string_view all(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> out;
  std::size_t at = 0;
  while (out.size() < count) {
    const std::size_t end = all.find(kPartEnd, at);
    if (end == std::string_view::npos) {
      out.emplace_back(at < all.size() ? all.substr(at) : std::string_view{});
      at = all.size();
    } else {
      out.emplace_back(all.substr(at, end - at + 1));  // the part keeps its last line end
      at = end + kPartEnd.size();
    }
  }
  return out;
}

bool localOnly(std::string_view text) { return text.find_first_of("/\\") == std::string_view::npos; }

void enterSandbox() {
  // Runs once per process: later calls skip to the emptying below. The process id keeps parallel
  // fuzzers apart.
  static const std::filesystem::path dir = [] {
    auto d = std::filesystem::temp_directory_path() / ("orva-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(d);
    std::filesystem::current_path(d);
    // The directory goes when the fuzzer ends.
    std::atexit([] {
      // The error code form keeps a failed cleanup from throwing inside an exit handler.
      std::error_code ec;
      std::filesystem::current_path(std::filesystem::temp_directory_path(), ec);
      std::filesystem::remove_all(std::filesystem::temp_directory_path() / ("orva-fuzz-" + std::to_string(getpid())),
                                  ec);
    });
    return d;
  }();
  for (const auto& entry : std::filesystem::directory_iterator(dir)) std::filesystem::remove_all(entry.path());
}

// The temporary stream closes at the end of the statement, so the bytes are on file before the
// next read; binary mode keeps CR LF as given.
void writeFile(const std::string& name, std::string_view bytes) { std::ofstream(name, std::ios::binary) << bytes; }

std::optional<std::string> readFile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

Ending run(const std::function<void()>& body) {
  // Throwing from the exit procedure unwinds out of body() before the process can end; other
  // exceptions pass through run() uncaught.
  const int token = pc::addExitProc([] { throw ProgramEnd{pc::exitCode()}; });
  try {
    body();
  } catch (const ProgramEnd& end) { return {true, end.code}; }
  pc::removeExitProc(token);
  return {};
}

void expect(bool holds, const std::string& what) {
  if (holds) return;
  std::fprintf(stderr, "broken contract: %s\n", what.c_str());
  std::abort();
}

// A body that returned normally passes whatever the list holds; with an empty list, any program
// end fails, even code 0.
void expectEnding(const Ending& e, std::initializer_list<int> allowed, const char* who) {
  if (!e.ended) return;
  for (int code : allowed)
    if (e.code == code) return;
  expect(false, std::string(who) + " ended with exit code " + std::to_string(e.code));
}

// The key queue, screen, window and attribute are reset before the backend is built, so nothing
// from the previous input shows through.
Session::Session(const std::string& keys) {
  pc::clearKeyQueue();
  pc::screen() = pc::TextScreen();
  pc::console().window(1, 1, pc::kScreenCols, pc::kScreenRows);
  pc::console().setTextAttr(0x07);
  pc::KeyScript script = pc::parseKeyScript(keys);
  session_ = std::make_unique<pc::TextSession>(std::make_unique<pc::HeadlessBackend>(std::move(script), ""));
}

Session::~Session() { session_.reset(); }

}  // namespace fuzz
