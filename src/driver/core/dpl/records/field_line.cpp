#include "driver/core/dpl/records/field_line.h"

#include <algorithm>
#include <cmath>

#include "driver/core/dpl/stream/extstream.h"
#include "foundation/math/Arithmetic.h"

namespace kestrun {

field_line::field_line(const LineRecord& record, FieldList& list)
    : prtfield_line(record, list),
      width_(std::max<int32_t>(record.vertical ? record.thickness : record.length, 1)),
      height_(std::max<int32_t>(record.vertical ? record.length : record.thickness, 1)) {
  const extstream& stream = AsDpl(GetStream());
  PlaceShape(stream, {record.x, record.y}, width_, record.color);
  end_ = ToLabelPosition(stream, {GetEndX(), GetEndY()}, width_);
}

void field_line::Write(WritePass pass) {
  if (pass != WritePass::Records) return;
  extstream& stream = AsDpl(GetStream());
  if (GetRecord().diagonal) {
    WritePolygon(stream);
  } else {
    WriteShapeRecord(stream, 'L', {width_, height_});
  }
}

void field_line::WritePolygon(extstream& stream) const {
  const OPoint start(GetColumn(), GetRow());
  const float angle =
      std::atan2(static_cast<float>(end_.y - start.y), static_cast<float>(end_.x - start.x));
  const int32_t half = GetRecord().thickness / 2;
  const int32_t dx = TruncateToInt(std::sin(angle) * static_cast<float>(half));
  const int32_t dy = TruncateToInt(std::cos(angle) * static_cast<float>(half));
  // A minus sign would make a column five characters wide.
  const auto write_corner = [&](OPoint end, int32_t side) {
    stream.WritePosition(std::max(end.x - side * dx, 0), end.y + side * dy);
  };

  WriteRecordHead(stream, WritePass::Records);
  stream.WriteString("001");  // filled with black
  write_corner(start, 1);
  stream.WriteString("P0010001");
  write_corner(start, -1);
  write_corner(end_, -1);
  write_corner(end_, 1);
  stream.EndLine();
}

}  // namespace kestrun
