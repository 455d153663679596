// The spectrum file's reader.
#include "suite/spectrumfile.h"

namespace suite {

int SpectrumFileReader::open(std::string_view path) { return file_.open(path); }

void SpectrumFileReader::openText(std::string_view text) { file_.openText(text); }

HeaderReading SpectrumFileReader::readHeader(std::string& title) {
  title.clear();
  if (file_.seekEof()) return HeaderReading::kEmpty;
  // The value is dropped; the read only moves past the count and sets ioResult.
  file_.readInteger();
  if (file_.ioResult() != 0) return HeaderReading::kNoCount;
  // Without this, the rest of the count's line would be read as the title.
  file_.skipLine();
  title = file_.readLine(255);
  return HeaderReading::kRead;
}

PointReading SpectrumFileReader::readValue(pc::Real48& value) {
  const long double v = file_.readReal();
  if (file_.ioResult() != 0) return PointReading::kNotANumber;
  // Tested before the narrowing assignment: 1e39 parses as a number but stops here.
  if (!pc::fitsReal48(v)) return PointReading::kOutOfRange;
  value = v;
  return PointReading::kPoint;
}

PointReading SpectrumFileReader::readPoint(SpectrumPoint& point) {
  point = {};
  if (file_.seekEof()) return PointReading::kEnd;
  if (const PointReading x = readValue(point.x); x != PointReading::kPoint) return x;
  // Crosses line ends, so 1 and 2 on separate lines make one point; a final lone 5 leaves {5, 0}.
  if (file_.seekEof()) return PointReading::kLoneX;
  if (const PointReading y = readValue(point.y); y != PointReading::kPoint) return y;
  file_.skipLine();
  return PointReading::kPoint;
}

}  // namespace suite
