#include "tests/driver/core/base/support/DrawingTest.h"

#include <sstream>

namespace kestrun {
namespace {

void Describe(const LineRecord& line, std::ostream& out) {
  if (line.diagonal) {
    out << '>' << line.end_x << ',' << line.end_y;
  } else {
    out << (line.vertical ? '|' : '-') << line.length;
  }
  out << '/' << line.thickness;
}

void Describe(const BoxRecord& box, std::ostream& out) {
  out << box.width << 'x' << box.height << '/' << box.thickness;
  if (box.radius != 0) out << " r" << box.radius;
  if (box.fill) out << " filled";
}

template <typename Record>
void MoveDescriptions(std::vector<Record>& records, std::vector<std::string>& shapes) {
  for (const Record& record : std::exchange(records, {})) {
    std::ostringstream out;
    Describe(record, out << record.x << ',' << record.y << ' ');
    if (record.color != kColorBlack) out << " #" << std::hex << record.color;
    shapes.push_back(out.str());
  }
}

}  // namespace

RecordingDevice& DrawingTest::Open(const std::string& amendments, uint32_t orientation) {
  ClosePdev();
  UseModel(
      "[Model]\nResolution=203\nStock.Printable.X=4.1 in\nStock.Maximum.X=4.5 in\n"
      "Stock.Maximum.Y=99 in\nStock.Default.LinerWidth=0 in\n"
      "[Drawing]\nLine=true\nLine.Anchor=Top/Left\nLine.Thickness.Anchor=Edge\n"
      "Box=true\nBox.Anchor=Top/Left\nBox.Thickness.Anchor=Outer\n" +
      amendments);
  SetPaper(1016, 762);
  devmode_->dmOrientation = orientation % 2 == 0 ? DMORIENT_PORTRAIT : DMORIENT_LANDSCAPE;
  PrivateDevmode settings = GetPrivateDevmode(devmode_.Get()).value();
  settings.SetFlag(PrivateFlag::ReverseOrientation, orientation >= 2);
  settings.SetFlag(PrivateFlag::ShapesAsFields, true);
  Device().StartDoc();
  return Device();
}

DrawingTest::Shapes DrawingTest::TakeShapes() {
  Shapes shapes;
  MoveDescriptions(Device().lines, shapes);
  MoveDescriptions(Device().boxes, shapes);
  return shapes;
}

}  // namespace kestrun
