#pragma once

#include <memory>

#include "gdi/text/fonts/DeviceIfiMetrics.h"

namespace kestrun {

class FontMetrics;

// The descriptions of device fonts, for the whole process. Every PDEV of a printer describes the
// same fonts, and finding a description costs a fraction of making it. One is handed out only for
// a font whose design key equals that of the font it was made for, and the description depends on
// nothing else.
class DeviceIfiMemo {
 public:
  // What MakeDeviceIfiMetrics makes of the font. The font keeps its size in use.
  static std::shared_ptr<const DeviceIfiMetrics> Describe(const FontMetrics& font);
};

}  // namespace kestrun
