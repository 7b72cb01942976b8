#pragma once

#include <cstdint>
#include <optional>

#include "gdi/objects/IfiMetricsRef.h"
#include "gdi/text/geometry/FontTransform.h"

namespace kestrun {

// The font of a call: its kind, and its size and rotation as GDI's transform gives them. What needs
// the metrics or the transform may be asked only when they are there.
class FontObjRef {
 public:
  explicit FontObjRef(FONTOBJ* font) : font_(font), transform_(font) {}

  FONTOBJ* Get() const { return font_; }
  const FontTransform& GetTransform() const { return transform_; }
  // GDI's, unless others were set.
  IfiMetricsRef GetMetrics() const;
  void SetMetrics(IfiMetricsRef metrics) { metrics_ = metrics; }

  bool IsDeviceFont() const { return HasType(FO_TYPE_DEVICE) && !IsPostScript(); }
  bool IsNotDeviceFont() const { return !IsDeviceFont(); }
  bool IsTrueType() const { return HasType(FO_TYPE_TRUETYPE); }
  bool IsPostScript() const { return HasType(FO_POSTSCRIPT); }
  bool IsRaster() const { return HasType(FO_TYPE_RASTER); }
  bool IsBitmapFont() const;
  bool IsOutlineFont() const;

  // The em and the average character, in pixels.
  int32_t GetHeight() const;
  int32_t GetWidth() const;
  // The em in 1/256 point.
  int32_t GetPointSize(int32_t resolution) const;
  // Font units across the baseline as pixels.
  int32_t ScaleToHeight(int32_t units) const;
  // The horizontal scale over the vertical one; 256 is 100 %.
  int32_t GetXScale256() const;

  // Counter-clockwise, in tenths of a degree and as the nearest quarter turn.
  int32_t GetEscapement() const;
  int32_t GetQuadrant() const;

  // The face and its style; size and rotation are left 0.
  void FillLogFont(LOGFONTW& font) const;

 private:
  struct Attitude {
    float degrees;
    float x_scale;
  };

  bool HasType(FLONG type) const { return (font_->flFontType & type) != 0; }
  bool HasInfo(ULONG flag) const { return (GetMetrics().Get()->flInfo & flag) != 0; }
  // In 1/256 pixel.
  int32_t GetEmHeight() const;
  const Attitude& GetAttitude() const;

  FONTOBJ* font_;
  FontTransform transform_;
  mutable IfiMetricsRef metrics_;
  mutable int32_t em_height_ = 0;  // 0 until computed
  mutable std::optional<Attitude> attitude_;
};

}  // namespace kestrun
