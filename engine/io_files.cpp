// The engine's output files and console.
#include "engine/io.h"

#include "platform/files.h"
#include "platform/runerror.h"

#include <cerrno>
#include <cstring>

namespace engine {

std::string fileErrorText(std::string_view what, const std::string& path, int err,
                          bool writing) {
  return "orva: " + std::string(what) + " " + path + ": " + std::strerror(err) +
         " (run-time error " + std::to_string(pc::dosErrorFromErrno(err, writing)) + ")";
}

TextOutputFile::TextOutputFile(const std::string& path) : path_(path) {
  // Append mode creates a missing file and leaves an existing one as it is.
  file_.reset(std::fopen(path.c_str(), "ab"));
  if (!file_) throw EngineStop{1, fileErrorText("cannot open", path, errno, true)};
}

void TextOutputFile::emptyIfUnwritten() {
  if (emptied_) return;
  if (!pc::emptyOpenFile(file_.get()))
    throw EngineStop{1, fileErrorText("cannot write", path_, errno, true)};
  emptied_ = true;
}

void TextOutputFile::writeRecord(std::string_view record) {
  emptyIfUnwritten();
  if (std::fwrite(record.data(), 1, record.size(), file_.get()) != record.size() ||
      std::fputs("\r\n", file_.get()) == EOF)
    throw EngineStop{1, fileErrorText("cannot write", path_, errno, true)};
}

ScratchFile::ScratchFile(const std::string& path) : path_(path) {
  file_.reset(std::fopen(path.c_str(), "a+b"));
  if (!file_) throw EngineStop{1, fileErrorText("cannot open", path, errno, true)};
}

void ScratchFile::rewindForWriting() { rewritePending_ = true; }

void ScratchFile::rewindForReading() {
  if (std::fflush(file_.get()) != 0 || std::fseek(file_.get(), 0, SEEK_SET) != 0)
    throw EngineStop{1, fileErrorText("cannot read", path_, errno, false)};
}

void ScratchFile::write(const void* data, std::size_t size) {
  if (rewritePending_) {
    if (!pc::emptyOpenFile(file_.get()))
      throw EngineStop{1, fileErrorText("cannot write", path_, errno, true)};
    rewritePending_ = false;
  }
  if (std::fwrite(data, 1, size, file_.get()) != size)
    throw EngineStop{1, fileErrorText("cannot write", path_, errno, true)};
}

void ScratchFile::read(void* data, std::size_t size) {
  if (rewritePending_) throw EngineStop{1, "orva: end of file in " + path_};
  if (std::fread(data, 1, size, file_.get()) != size) {
    if (std::ferror(file_.get()))
      throw EngineStop{1, fileErrorText("cannot read", path_, errno, false)};
    throw EngineStop{1, "orva: end of file in " + path_};
  }
}

void ConsoleOutput::writeRecord(std::string_view record) {
  if (!record.empty()) record.remove_prefix(1);
  std::fwrite(record.data(), 1, record.size(), out_);
  std::fputc('\n', out_);
}

void ConsoleOutput::writeRaw(std::string_view bytes) {
  std::fwrite(bytes.data(), 1, bytes.size(), out_);
}

void ConsoleOutput::flush() { std::fflush(out_); }

}  // namespace engine
