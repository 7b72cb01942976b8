#include "gdi/text/geometry/FontObjRef.h"

#include "fonts/Points.h"
#include "foundation/text/TextFunctions.h"
#include "gdi/text/geometry/Angles.h"

namespace kestrun {
namespace {

constexpr int32_t kSubpixels = 256;
constexpr int32_t kUnitXScale = 256;
// With the four bits of 28.4 fixed point, this many ems measure one in 1/256 pixel.
constexpr int32_t kMeasuredEms = 16;

constexpr float kQuarterTurn = 90;
constexpr float kFullTurn = 360;

bool IsNearerToVertical(float degrees) {
  return (degrees >= 45 && degrees <= 135) || (degrees >= 225 && degrees <= 315);
}

}  // namespace

IfiMetricsRef FontObjRef::GetMetrics() const {
  if (!metrics_) metrics_ = IfiMetricsRef(FONTOBJ_pifi(font_));
  return metrics_;
}

bool FontObjRef::IsBitmapFont() const {
  if (IsTrueType() || IsPostScript()) return false;
  return IsRaster() || HasInfo(FM_INFO_TECH_BITMAP);
}

bool FontObjRef::IsOutlineFont() const {
  if (IsTrueType() || IsPostScript()) return true;
  return !IsRaster() && HasInfo(FM_INFO_TECH_OUTLINE_NOT_TRUETYPE);
}

int32_t FontObjRef::GetEmHeight() const {
  if (em_height_ == 0) {
    const OPoint em = transform_.ToFix({0, GetMetrics().GetUnitsPerEm() * kMeasuredEms});
    em_height_ = IntHypot(em.x, em.y);
  }
  return em_height_;
}

int32_t FontObjRef::GetHeight() const {
  return WrappingAdd(GetEmHeight(), kSubpixels / 2 - 1) / kSubpixels;
}

int32_t FontObjRef::GetWidth() const {
  const IfiMetricsRef metrics = GetMetrics();
  const float em = static_cast<float>(GetEmHeight()) / kSubpixels;
  return RoundToInt(em * static_cast<float>(metrics.GetAveCharWidth()) /
                    static_cast<float>(metrics.GetUnitsPerEm()) * GetAttitude().x_scale);
}

int32_t FontObjRef::GetPointSize(int32_t resolution) const {
  return MulDivInt(GetEmHeight(), kPointsPerInch, resolution);
}

int32_t FontObjRef::ScaleToHeight(int32_t units) const {
  return MulDivInt(units, GetHeight(), GetMetrics().GetUnitsPerEm());
}

const FontObjRef::Attitude& FontObjRef::GetAttitude() const {
  if (attitude_) return *attitude_;
  const XFORML matrix = transform_.GetMatrix();
  float degrees = std::atan2(matrix.eM11, matrix.eM12) * kDegreesPerRadian - kQuarterTurn;
  if (degrees < 0) degrees += kFullTurn;
  if (degrees >= kFullTurn) degrees -= kFullTurn;
  const float x_scale =
      IsNearerToVertical(degrees) ? -matrix.eM12 / matrix.eM21 : matrix.eM11 / matrix.eM22;
  return attitude_.emplace(Attitude{degrees, x_scale});
}

int32_t FontObjRef::GetXScale256() const {
  return TruncateToInt(GetAttitude().x_scale * kUnitXScale);
}

int32_t FontObjRef::GetEscapement() const {
  return TruncateToInt(GetAttitude().degrees * kTenthsPerDegree);
}

int32_t FontObjRef::GetQuadrant() const {
  return TruncateToInt((GetAttitude().degrees + kQuarterTurn / 2) / kQuarterTurn) % kQuadrantCount;
}

void FontObjRef::FillLogFont(LOGFONTW& font) const {
  const IfiMetricsRef metrics = GetMetrics();
  const IFIMETRICS& face = *metrics.Get();
  font = {};
  WideStringCopy(font.lfFaceName, WideView(metrics.GetFamilyName()));
  font.lfWeight = face.usWinWeight;
  font.lfItalic = face.lItalicAngle != 0;
  font.lfCharSet = face.jWinCharSet;
  font.lfPitchAndFamily = face.jWinPitchAndFamily;
}

}  // namespace kestrun
