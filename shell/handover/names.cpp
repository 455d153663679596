// What the launch windows derive: output paths, RAVO's ConnectionMethod, the line-list
// summary of the KELB and DUNO windows.
#include "shell/handover/handover.h"

#include "forms/filenames.h"
#include "forms/textconv.h"
#include "platform/core/textio.h"
#include "suite/linelist.h"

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

std::uint8_t ConnectionMethodFor(std::uint8_t mode, const std::string& yesNo, const std::vector<ConnectedFile>& files) {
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
  std::uint32_t line = 1;
  const auto unreadable = [&] {
    s.result = {false, path + ", line " + std::to_string(line) + ": the frequency cannot be read"};
  };
  list.readReal48();
  if (list.ioResult() != 0) unreadable();
  // As a title of 35 characters takes it: cut first, then the blanks in front dropped.
  s.title = forms::TrimLeft(list.readLine(kLaunchTitleLength));
  // Line 2 on: the first frequency is the lower, the last the upper limit; of line 2 the
  // second number is read too, and not kept. Blank lines at the end are no lines.
  std::uint32_t records = 0;
  if (s.result.ok)
    suite::ReadLineRecords(
        list, suite::LineFields::kFrequency, [] {},
        [&](const suite::LineRecord& r, bool read) {
          line = ++records + 1;
          if (read && records == 1) {
            s.lowerLimit = r.frequency;
            list.readReal48();
            read = list.ioResult() == 0;
          }
          if (!read) unreadable();
          s.upperLimit = r.frequency;
          return read;
        });
  list.close();
  // A list of one line counts 1 and ends where it starts.
  s.count = static_cast<std::uint16_t>(std::min<std::uint32_t>(std::max<std::uint32_t>(records, 1), UINT16_MAX));
  if (!s.result.ok) s = LineListSummary{{}, {}, {}, 0, s.result};
  return s;
}

}  // namespace shell
