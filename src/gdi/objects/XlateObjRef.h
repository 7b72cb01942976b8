#pragma once

#include <cstdint>
#include <vector>

#include "platform/Ddi.h"

namespace kestrun {

class ColorPalette;

// The colour translation of a blit, which may be absent.
class XlateObjRef {
 public:
  explicit XlateObjRef(XLATEOBJ* xlate = nullptr) : xlate_(xlate) {}

  XLATEOBJ* Get() const { return xlate_; }
  bool IsHost() const { return xlate_ && (xlate_->flXlate & XO_HOST_ICM) != 0; }
  bool IsDevice() const { return xlate_ && (xlate_->flXlate & XO_DEVICE_ICM) != 0; }

  // The source's first `count` colours (0x00BBGGRR), or as many as can be had. When none can be
  // read, two are black and white, and more are the device's colours that they translate to.
  std::vector<uint32_t> GetPalette(uint32_t count, const ColorPalette& device_palette) const;

 private:
  XLATEOBJ* xlate_;
};

}  // namespace kestrun
