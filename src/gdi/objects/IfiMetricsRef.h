/*
 * Wraps a pointer to a face's IFIMETRICS and reads single values from it, without copying, so the
 * metrics must outlive the wrapper.
 */
#pragma once

#include <cstdint>

#include "platform/Ddi.h"

namespace kestrun {

// The metrics of a face, in font units. All but Get and the test for emptiness need metrics.
class IfiMetricsRef {
 public:
  explicit IfiMetricsRef(const IFIMETRICS* metrics = nullptr) : metrics_(metrics) {}

  explicit operator bool() const { return metrics_ != nullptr; }
  const IFIMETRICS* Get() const { return metrics_; }

  int32_t GetWinAscender() const { return metrics_->fwdWinAscender; }
  int32_t GetWinDescender() const { return metrics_->fwdWinDescender; }
  // The descender counts as positive below the baseline, hence the sum: 1800 above and 400 below
  // make 2200.
  int32_t GetCellHeight() const { return GetWinAscender() + GetWinDescender(); }
  int32_t GetUnitsPerEm() const { return metrics_->fwdUnitsPerEm; }
  int32_t GetInternalLeading() const { return GetWinAscender() - metrics_->fwdTypoAscender; }
  int32_t GetMacLineGap() const { return metrics_->fwdMacLineGap; }
  int32_t GetAveCharWidth() const { return metrics_->fwdAveCharWidth; }
  int32_t GetMaxCharInc() const { return metrics_->fwdMaxCharInc; }
  // The field is an offset in bytes from the start of the metrics, so the sum is done on a byte
  // pointer. The name lies in the metrics' own memory and lasts as long as they do.
  const WCHAR* GetFamilyName() const {
    return reinterpret_cast<const WCHAR*>(reinterpret_cast<const uint8_t*>(metrics_) +
                                          metrics_->dpwszFamilyName);
  }

 private:
  const IFIMETRICS* metrics_;
};

}  // namespace kestrun
