#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kestrun {

// Describes a printer font for a test, and writes it as a ".pfm" resource. The ascent is three
// quarters of the height, the widest character twice the width, and the adjustments a tenth of the
// height downwards and of the width to the left.
struct PfmBuilder {
  std::string Build() const;

  std::string face = "Plain";
  bool scalable = false;
  uint16_t resolution = 300;
  uint16_t height = 20;
  uint16_t leading = 0;
  uint16_t width = 10;
  uint16_t weight = 400;
  uint8_t charset = 0;
  std::vector<uint16_t> widths = {};  // From 'A' on; none for fixed pitch.
  uint16_t capabilities = 0;
  uint16_t flags = 0;
  int16_t driver_info_size = 46;  // 0 for none.
  std::string selection = "211000";
  std::string screen_fonts = {};
};

}  // namespace kestrun
