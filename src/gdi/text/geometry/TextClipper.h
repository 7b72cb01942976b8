#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "foundation/math/OPoint.h"

namespace kestrun {

struct InclusiveRect;

// One character of a string and the cell that it takes on the page.
struct ClipCharacter {
  WCHAR character = 0;
  uint16_t advance = 0;
  bool visible = true;
  // Where it starts, on the top line and on the bottom line, and then where it ends.
  std::array<OPoint, 4> corners{};
};

// Finds the characters of a string that lie inside a rectangle. A printer cannot cut a character,
// so one that is partly outside is left out.
class TextClipper {
 public:
  // A character without an advance gets 0.
  void AddCharacters(WideView text, std::span<const uint16_t> advances, int32_t cell_height);
  // `origin` is the top left of the first cell as the text sees it; `escapement` is in tenths of a
  // degree.
  void Layout(OPoint origin, int32_t escapement);
  // Also decides what the three operations below take as visible; before that, everything is.
  WideString GetVisibleText(const InclusiveRect& bounds);

  // (-1, -1) when nothing is visible.
  OPoint GetVisibleStart() const;
  uint16_t GetVisibleWidth() const;
  std::vector<uint16_t> GetVisibleAdvances() const;

 private:
  std::vector<ClipCharacter> characters_;
  int32_t cell_height_ = 0;
};

}  // namespace kestrun
