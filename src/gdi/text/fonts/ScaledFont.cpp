#include "gdi/text/fonts/ScaledFont.h"

#include <cmath>

#include "foundation/math/Arithmetic.h"
#include "gdi/pdev/DriverLayer_Win32.h"
#include "gdi/text/fonts/FontMetrics_32.h"

namespace kestrun {
namespace {

// Widths are scaled by the image of this many font units, for precision.
constexpr int kBaselineBits = 12;
constexpr int32_t kBaselineUnits = 1 << kBaselineBits;
constexpr int kFixBits = 4;

constexpr FIX RoundToWholePixels(int64_t length) {
  return static_cast<FIX>((length + (1 << kFixBits) / 2) >> kFixBits << kFixBits);
}

// With 32 more bits of fraction.
constexpr int64_t ScaleExactly(int32_t baseline, int32_t units) {
  return int64_t{baseline} * units << (32 - kBaselineBits);
}

POINTE ToUnitVector(OPoint vector) {
  const double length = std::hypot(vector.x, vector.y);
  if (length == 0) return {};
  return {static_cast<FLOATL>(vector.x / length), static_cast<FLOATL>(vector.y / length)};
}

}  // namespace

std::optional<ScaledFont> ScaledFont::Create(const DriverLayer_Win32& pdev,
                                             const FontObjRef& font) {
  FontMetrics_32* record = nullptr;
  const IFIMETRICS* metrics = nullptr;
  if (font.IsDeviceFont()) {
    record = pdev.GetDeviceFont(font.Get()->iFace);
    if (record) metrics = record->GetIfiMetrics();
  } else {
    metrics = font.GetMetrics().Get();
  }
  if (!metrics) SetLastError(ERROR_INVALID_DATA);
  if (!metrics || !font.GetTransform()) return std::nullopt;
  return ScaledFont(record, *metrics, font.GetTransform());
}

ScaledFont::ScaledFont(FontMetrics_32* record, const IFIMETRICS& metrics, FontTransform transform)
    : record_(record),
      metrics_(metrics),
      transform_(transform),
      baseline_(transform.ToFix({kBaselineUnits, 0})),
      baseline_length_(IntegerHypot(baseline_.x, baseline_.y)) {}

int32_t ScaledFont::GetUnitWidth(HGLYPH glyph) const {
  return record_ ? record_->GetCharWidth(static_cast<WCHAR>(glyph)) : metrics_.fwdAveCharWidth;
}

FIX ScaledFont::ScaleWidth(int32_t units) const {
  return RoundToWholePixels((units * baseline_length_ + kBaselineUnits / 2) >> kBaselineBits);
}

FIX ScaledFont::ScaleInk(int32_t units) const {
  const OPoint image = transform_.ToFix({0, units});
  const FIX length = RoundToWholePixels(IntegerHypot(image.x, image.y));
  return units < 0 ? WrappingSub(0, length) : length;
}

uint16_t ScaledFont::GetAdvanceWidth(HGLYPH glyph) const {
  const int32_t units = GetUnitWidth(glyph);
  return static_cast<uint16_t>(record_ ? ScaleWidth(units) : units);
}

void ScaledFont::FillGlyphData(HGLYPH glyph, GLYPHDATA& data) const {
  const int32_t units = GetUnitWidth(glyph);
  data.hg = glyph;
  data.fxA = 0;
  data.fxD = data.fxAB = ScaleWidth(units);
  data.fxInkTop = ScaleInk(metrics_.rclFontBox.top);
  data.fxInkBottom = ScaleInk(metrics_.rclFontBox.bottom);
  data.ptqD.x.QuadPart = ScaleExactly(baseline_.x, units);
  data.ptqD.y.QuadPart = ScaleExactly(baseline_.y, units);
}

void ScaledFont::FillDeviceMetrics(FD_DEVICEMETRICS& extents) const {
  const int32_t units_per_em = metrics_.fwdUnitsPerEm;
  const OPoint base = transform_.ToFix({units_per_em, 0});
  extents.flRealizedType = 0;
  extents.pteBase = ToUnitVector(base);
  extents.pteSide = ToUnitVector(transform_.ToFix({0, -units_per_em}));
  extents.cxMax = extents.cyMax = 0;

  const int32_t em = SaturateToInt(IntegerHypot(base.x, base.y));
  const auto scale = [&](int32_t units) { return MulDivInt(units, em, units_per_em); };
  extents.lNonLinearIntLeading = scale(metrics_.fwdWinAscender - metrics_.fwdTypoAscender);
  extents.lNonLinearExtLeading = scale(metrics_.fwdMacLineGap);
  extents.lNonLinearMaxCharWidth = scale(metrics_.fwdMaxCharInc);
  extents.lNonLinearAvgCharWidth = scale(metrics_.fwdAveCharWidth);
  extents.fxMaxAscender = scale(metrics_.fwdWinAscender);
  extents.fxMaxDescender = scale(metrics_.fwdWinDescender);
  const bool fixed_pitch = (metrics_.jWinPitchAndFamily & FIXED_PITCH) != 0;
  extents.lD = fixed_pitch ? extents.lNonLinearMaxCharWidth >> kFixBits : 0;

  const auto down = [&](int32_t units) { return transform_.ToPixels({0, units}).ToPointl(); };
  extents.ptlUnderline1 = down(metrics_.fwdUnderscorePosition);
  extents.ptlStrikeout = down(metrics_.fwdStrikeoutPosition);
  extents.ptlULThickness = down(metrics_.fwdUnderscoreSize);
  extents.ptlSOThickness = down(metrics_.fwdStrikeoutSize);
}

}  // namespace kestrun
