#pragma once

#include <cstdint>
#include <vector>

#include "platform/Ddi.h"

namespace kestrun {

// The colour translation of a blit, which may be absent.
class XlateObjRef {
 public:
  explicit XlateObjRef(XLATEOBJ* xlate = nullptr) : xlate_(xlate) {}

  XLATEOBJ* Get() const { return xlate_; }
  bool IsHost() const { return xlate_ && (xlate_->flXlate & XO_HOST_ICM) != 0; }
  bool IsDevice() const { return xlate_ && (xlate_->flXlate & XO_DEVICE_ICM) != 0; }

  // The source's first `count` colours (0x00BBGGRR), or as many as can be had. Two colours that
  // cannot be read are black and white.
  std::vector<uint32_t> GetPalette(uint32_t count) const;

 private:
  XLATEOBJ* xlate_;
};

}  // namespace kestrun
