// What the launch windows derive: output paths, RAVO's ConnectionMethod, the line-list
// summary of the KELB and DUNO windows.
#include "shell/handover/handover.h"

#include "forms/filenames.h"
#include "forms/textconv.h"
#include "platform/textio.h"

#include <algorithm>

namespace shell {

std::string OutputPathFromName(const std::string& name, const std::string& extension,
                               const std::string& dataDirectory) {
  std::string path = forms::FileBaseName(forms::TrimLeft(forms::TrimRight(name))) + extension;
  const std::string head = path.substr(0, path.empty() ? 0 : path.size() - 1);
  if (head.find_first_of(":\\/") == std::string::npos) path = dataDirectory + path;
  return path;
}

std::string DirectoryOfPath(const std::string& path) {
  const std::size_t last = path.find_last_of(":\\/");
  return last == std::string::npos ? std::string() : path.substr(0, last + 1);
}

std::string DefaultOutputName(const std::string& lineListPath) {
  const std::string name = forms::FileBaseName(lineListPath) + ".XYP";
  return name.substr(DirectoryOfPath(name).size(), kOutputNameWidth);
}

std::uint8_t ConnectionMethodFor(std::uint8_t mode, const std::string& yesNo,
                                 const std::vector<ConnectedFile>& files) {
  std::uint8_t method = mode;
  if (yesNo == "N") method = 2;
  if (files.size() == 2 && files[1].weight < 0) method = 1;
  return method;
}

LineListSummary ReadLineListSummary(const std::string& path) {
  LineListSummary s;
  pc::TextReader list(false);
  if (const int error = list.open(path); error != 0) {
    s.result = {false, path + " cannot be read: DOS error " + std::to_string(error)};
    return s;
  }
  int line = 1;
  const auto number = [&] {
    const pc::Real48 value = list.readReal48();
    if (list.ioResult() != 0 && s.result.ok)
      s.result = {false, path + ", line " + std::to_string(line) + ": the frequency cannot be read"};
    return value;
  };
  number();
  // As a title of 35 characters takes it: cut first, then the blanks in front dropped.
  s.title = forms::TrimLeft(list.readLine(kLaunchTitleLength));
  line = 2;
  s.lowerLimit = number();
  s.upperLimit = s.lowerLimit;  // a list of one line ends where it starts
  number();
  list.skipLine();
  std::uint32_t count = 1;
  // Blank lines at the end are no lines: they would read as frequency 0.
  while (s.result.ok && !list.seekEof()) {
    ++line;
    s.upperLimit = number();
    list.skipLine();
    ++count;
  }
  list.close();
  s.count = static_cast<std::uint16_t>(std::min<std::uint32_t>(count, UINT16_MAX));
  if (!s.result.ok) s = LineListSummary{{}, {}, {}, 0, s.result};
  return s;
}

}  // namespace shell
