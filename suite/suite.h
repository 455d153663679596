// The suite's shared names: the files its programs hand each other in the current
// directory, the LaunchCodes of CONTROL.INI, and the one writer and reader of that file.
// The other job files are in parameterfiles.h, the shared limits in limits.h.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace suite {

// The number of the next program in CONTROL.INI.
enum LaunchCode : std::uint8_t {
  EndSuite = 0,
  RunShell = 1,
  RunEngine = 2,
  RunBandspecificLorentz = 3,
  RunNormalLorentz = 4,
  RunSpectrumMixing = 5,
  RunConverter = 6,
  RunReportEditor = 7,
  RunLineSpectrumAddition = 8,
};

inline constexpr const char* kLaunchCodeFileName = "CONTROL.INI";
inline constexpr const char* kShellSettingsFileName = "ORVA-PC.INI";
inline constexpr const char* kEngineControlFileName = "ORVA.CON";
inline constexpr const char* kKelbParameterFileName = "KELB.INI";
inline constexpr const char* kDunoParameterFileName = "DUNO.INI";
inline constexpr const char* kRavoParameterFileName = "RAVO.INI";
inline constexpr const char* kJovkParameterFileName = "JOVK.INI";
inline constexpr const char* kZoltParameterFileName = "ZOLT.INI";
inline constexpr const char* kVaskpadParameterFileName = "VASKPAD.INI";

// The suite's own .INI files: the launch code, the shell's settings and every program's
// parameter file.
inline constexpr std::array<const char*, 8> kSuiteIniFiles = {
    kLaunchCodeFileName,    kShellSettingsFileName, kKelbParameterFileName, kDunoParameterFileName,
    kRavoParameterFileName, kJovkParameterFileName, kZoltParameterFileName, kVaskpadParameterFileName,
};

// The whole text of CONTROL.INI for `code`: right-aligned in width 2, then CR LF. The
// shell and the launcher write it, each with its own answer to a failed write.
std::string LaunchCodeText(std::uint8_t code);

// The LaunchCode a CONTROL.INI text holds: the low 8 bits of its first item, read
// free-format (a text without a number reads 0); RunShell when that item is no integer.
std::uint8_t ReadLaunchCode(std::string_view text);

}  // namespace suite
