/*
 * Turns a shape's corner into a record's column and row and writes that record, for which
 * PlaceShape has to run before WriteShapeRecord.
 */
#include "driver/core/dpl/records/ShapeField.h"

#include <algorithm>

#include "driver/core/base/fields/ShapeRecords.h"
#include "driver/core/dpl/stream/extstream.h"
#include "foundation/text/TextFunctions.h"

namespace kestrun {

OPoint ShapeField::ToLabelPosition(const extstream& stream, OPoint corner, int32_t width) {
  // On a mirrored page 400 wide, a shape 100 wide at 50 moves to 400 - 50 - 100 = 250. A corner
  // beyond the page's end gets row 0.
  return {stream.IsMirrored() ? stream.GetPageWidthHundredths() - corner.x - width : corner.x,
          std::max(stream.GetPageHeightHundredths() - corner.y, 0)};
}

void ShapeField::PlaceShape(const extstream& stream, OPoint corner, int32_t width, uint32_t color) {
  const OPoint position = ToLabelPosition(stream, corner, width);
  SetFieldId('X');
  SetPosition(position.x, position.y);
  SetFormatAttributeFlag(color == kColorInverse);
}

void ShapeField::WriteShapeRecord(extstream& stream, char letter,
                                  std::initializer_list<int32_t> sizes) const {
  constexpr int32_t kLargestShortSize = 999;
  // One large size widens them all: 999 and 20 become "999020", but 1000 and 20 become "10000020".
  // `sizes` must not be empty.
  const bool large = std::max(sizes) > kLargestShortSize;
  WriteRecordHead(stream, WritePass::Records);
  stream.WriteString("000");
  WriteRecordPosition(stream);
  stream.WriteChar(large ? ToLowerAscii(letter) : letter);
  for (const int32_t size : sizes) stream.WriteFixedNumber(size, large ? 4 : 3);
  stream.EndLine();
}

}  // namespace kestrun
