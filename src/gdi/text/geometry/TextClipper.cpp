#include "gdi/text/geometry/TextClipper.h"

#include <algorithm>

#include "driver/core/base/geometry/InclusiveRect.h"
#include "gdi/text/geometry/Angles.h"

namespace kestrun {

void TextClipper::AddCharacters(WideView text, std::span<const uint16_t> advances,
                                int32_t cell_height) {
  cell_height_ = cell_height;
  characters_.reserve(characters_.size() + text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    characters_.push_back({text[i], i < advances.size() ? advances[i] : uint16_t{0}});
  }
}

void TextClipper::Layout(OPoint origin, int32_t escapement) {
  const Direction direction(escapement);
  OPoint top = origin;
  OPoint bottom = direction.Move(origin, 0, cell_height_);
  // Every cell is measured from the origin, so that roundings do not add up along the line.
  int32_t along = 0;
  for (ClipCharacter& cell : characters_) {
    along = SaturateToInt(int64_t{along} + cell.advance);
    const OPoint end_top = direction.Move(origin, along, 0);
    const OPoint end_bottom = direction.Move(origin, along, cell_height_);
    cell.corners = {top, bottom, end_top, end_bottom};
    top = end_top;
    bottom = end_bottom;
  }
}

WideString TextClipper::GetVisibleText(const InclusiveRect& bounds) {
  const auto is_inside = [&](OPoint point) {
    return point.x >= bounds.left && point.x <= bounds.right && point.y >= bounds.top &&
           point.y <= bounds.bottom;
  };
  WideString text;
  text.reserve(characters_.size());
  for (ClipCharacter& cell : characters_) {
    cell.visible = std::ranges::all_of(cell.corners, is_inside);
    if (cell.visible) text += cell.character;
  }
  return text;
}

OPoint TextClipper::GetVisibleStart() const {
  const auto first = std::ranges::find_if(characters_, &ClipCharacter::visible);
  return first == characters_.end() ? OPoint(-1, -1) : first->corners.front();
}

uint16_t TextClipper::GetVisibleWidth() const {
  uint16_t width = 0;
  for (const ClipCharacter& cell : characters_) {
    if (cell.visible) width += cell.advance;
  }
  return width;
}

std::vector<uint16_t> TextClipper::GetVisibleAdvances() const {
  std::vector<uint16_t> advances;
  advances.reserve(characters_.size());
  for (const ClipCharacter& cell : characters_) {
    if (cell.visible) advances.push_back(cell.advance);
  }
  return advances;
}

}  // namespace kestrun
