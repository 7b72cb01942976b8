#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/Gdi.h"

namespace kestrun {

// The metrics of a TrueType font that is installed on this computer, with which its counterpart in
// the printer is offered. They are all zero when the font cannot be measured.
class TrueTypeFontMetrics {
 public:
  enum class Loading { AtOnce, Deferred };

  // Only the face name, weight and slant of the request count. Loading at once takes the cache's
  // entry, and measures the font when there is none.
  explicit TrueTypeFontMetrics(const LOGFONTW& request, Loading loading = Loading::AtOnce);

  // Both replace the metrics, or answer false and leave them. The machine's cache is filled by the
  // programs that set the printer up, never by the driver.
  bool LoadCached();
  bool Measure();

  const TEXTMETRICW& GetTextMetrics() const { return metrics_; }
  const std::vector<uint8_t>& GetCharsets() const { return charsets_; }
  bool IsVariablePitch() const { return (metrics_.tmPitchAndFamily & TMPF_FIXED_PITCH) != 0; }
  // The index counts from tmFirstChar. A character without a width of its own has the average.
  uint16_t GetWidthAt(size_t index) const;
  uint16_t GetCharWidth(WCHAR character) const;

  // The widths of the bytes from kFirstByte to kLastByte in a code page, with the average for a
  // byte that is no character by itself. They are worked out once for each code page, and the
  // fonts of that code page share them.
  static constexpr uint8_t kFirstByte = 0x20;
  static constexpr uint8_t kLastByte = 0xFF;
  std::shared_ptr<const std::vector<uint16_t>> GetByteWidths(uint32_t code_page) const;

 private:
  void MeasureWidths(HDC dc);

  LOGFONTW font_;  // At the measuring height.
  TEXTMETRICW metrics_{};
  std::vector<uint16_t> widths_;  // From tmFirstChar on.
  std::vector<uint8_t> charsets_;
  mutable std::map<uint32_t, std::shared_ptr<const std::vector<uint16_t>>> byte_widths_;
};

}  // namespace kestrun
