// What every harness shares: the parts of an input, a sandbox directory for the files
// the readers open, a program end caught as a result, the contract checks and a
// headless text session for whole programs.
//
// An input of several files holds them one after the other, each ended by a line
// "=====" (the last needs none). Harnesses that read file names from their input pass
// over inputs that name anything outside the sandbox, so that no run reads a device or
// writes outside its directory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/textsession.h"

namespace fuzz {

// The first `count` parts of the input; missing parts are empty.
std::vector<std::string> parts(const std::uint8_t* data, std::size_t size, std::size_t count);

// True when `text` holds no '/' or '\': a name in it is a file of the sandbox.
bool localOnly(std::string_view text);

// Makes the process's own sandbox directory current (at the first call) and empties it.
void enterSandbox();
void writeFile(const std::string& name, std::string_view bytes);
// The file's bytes; nothing when it does not exist.
std::optional<std::string> readFile(const std::string& name);

// How a body ended: by returning, or through the program's exit chain (a normal end or
// a run-time error) with its exit code.
struct Ending {
  bool ended = false;
  int code = 0;
};
Ending run(const std::function<void()>& body);

// A broken contract: `what` on the error output, then an abort that the fuzzer reports.
void expect(bool holds, const std::string& what);
// A program end that the reader's contract allows: an exit code among `allowed`.
void expectEnding(const Ending& e, std::initializer_list<int> allowed, const char* who);

// A fresh screen and key queue, and a headless session typing `keys`.
class Session {
 public:
  explicit Session(const std::string& keys);
  ~Session();

 private:
  std::unique_ptr<pc::TextSession> session_;
};

}  // namespace fuzz

// The entry point of every harness.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
