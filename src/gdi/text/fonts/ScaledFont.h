#pragma once

#include <cstdint>
#include <optional>

#include "gdi/text/geometry/FontObjRef.h"

namespace kestrun {

class DriverLayer_Win32;
class FontMetrics_32;

// A font at the size and angle at which GDI has realised it, and what the driver can tell of its
// measures there. Lengths are in 28.4 fixed point.
class ScaledFont {
 public:
  // Nothing without a transform; nor, with the last error set, without metrics or for a device font
  // that the PDEV does not have.
  static std::optional<ScaledFont> Create(const DriverLayer_Win32& pdev, const FontObjRef& font);

  // In whole pixels. The driver knows no widths of a screen font, and answers its average width in
  // font units.
  uint16_t GetAdvanceWidth(HGLYPH glyph) const;
  // These leave alone the fields that the driver has nothing to say about.
  void FillGlyphData(HGLYPH glyph, GLYPHDATA& data) const;
  void FillDeviceMetrics(FD_DEVICEMETRICS& extents) const;

 private:
  ScaledFont(FontMetrics_32* record, const IFIMETRICS& metrics, FontTransform transform);

  int32_t GetUnitWidth(HGLYPH glyph) const;
  FIX ScaleWidth(int32_t units) const;
  FIX ScaleInk(int32_t units) const;

  FontMetrics_32* record_;  // null for a screen font
  const IFIMETRICS& metrics_;
  FontTransform transform_;
  OPoint baseline_;  // the image of a fixed number of font units along the baseline
  int64_t baseline_length_;
};

}  // namespace kestrun
