#pragma once

#include <vector>

#include "platform/Gdi.h"

namespace kestrun {

// The metrics of a TrueType font that is installed on this computer, with which its counterpart in
// the printer is offered. They are all zero when the font cannot be measured.
class TrueTypeFontMetrics {
 public:
  // Only the face name, weight and slant of the request count.
  explicit TrueTypeFontMetrics(const LOGFONTW& request);

  const TEXTMETRICW& GetTextMetrics() const { return metrics_; }
  const std::vector<uint8_t>& GetCharsets() const { return charsets_; }
  bool IsVariablePitch() const { return (metrics_.tmPitchAndFamily & TMPF_FIXED_PITCH) != 0; }
  uint16_t GetCharWidth(WCHAR character) const;

 private:
  // The machine's cache is filled by the programs that set the printer up, never by the driver.
  bool LoadCached(const LOGFONTW& font);
  void Measure(const LOGFONTW& font);
  void MeasureWidths(HDC dc);

  TEXTMETRICW metrics_{};
  std::vector<uint16_t> widths_;  // From tmFirstChar on.
  std::vector<uint8_t> charsets_;
};

}  // namespace kestrun
