#pragma once

#include <array>
#include <memory>
#include <span>
#include <tuple>
#include <vector>

#include "fonts/metrics/PfmResource.h"
#include "foundation/containers/OList.h"
#include "foundation/text/OString.h"

namespace kestrun {

class DataFont;
class FontMetricsBlob;
class PrinterModel;
class TrueTypeFontMetrics;

// One printer font as GDI is offered it: its identity, its design metrics, the commands that select
// it, and the scaling from the design size to the size in use.
class FontMetrics : public ONode {
 public:
  // Ratios are 8.8 fixed point.
  static constexpr uint16_t kUnitRatio = 256;

  enum class TrueTypeSource { Downloaded, Optional };
  // Which of two records belongs in the font list.
  enum class Preference { Existing = -1, Both = 0, New = 1 };

  struct GdiMetrics {
    LOGFONTW log_font;
    TEXTMETRICW text_metrics;
  };

  FontMetrics() = default;
  FontMetrics(const PfmResource& resource, const OString& font_group, const OString& encoding_class,
              const PrinterModel& model);
  FontMetrics(const DataFont& font, const PrinterModel& model);
  FontMetrics(const LOGFONTW& request, const TrueTypeFontMetrics& measured,
              const OString& face_name, const PrinterModel& model, TrueTypeSource source);

  // The name under which a data font is offered.
  static OString GetDataFontFaceName(const DataFont& font, const PrinterModel& model);

  // Identity.

  const OString& GetFaceName() const { return face_name_; }
  const OString& GetFontGroup() const { return font_group_; }
  const OString& GetEncodingClass() const { return encoding_class_; }
  int GetWeight() const { return static_cast<int16_t>(header_.weight); }
  bool IsBold() const { return GetWeight() >= FW_BOLD; }
  bool IsItalic() const { return header_.italic != 0; }
  uint8_t GetCharSet() const { return header_.charset; }
  bool IsDataFont() const { return traits_.data_font; }
  bool IsAlias() const { return traits_.alias; }
  bool IsVertical() const { return traits_.vertical; }
  bool IsOptionalTrueType() const { return traits_.optional_truetype; }

  // What Compare looks at first: two records that differ in it never displace one another.
  struct Identity {
    uint8_t charset;
    uint16_t weight;
    uint8_t italic;
    WideString face_name;
    bool operator<(const Identity& other) const {
      return std::tie(charset, weight, italic, face_name) <
             std::tie(other.charset, other.weight, other.italic, other.face_name);
    }
  };
  Identity GetIdentity() const {
    return {header_.charset, header_.weight, header_.italic, WideString(face_name_.Wide())};
  }
  // Of two bitmap fonts of one identity, Compare keeps both unless one of them has this.
  bool LimitsMagnification() const { return limits_magnification_; }

  // The stamp leaves out the character set: that is how several of them share one device font.
  uint32_t ComputeStamp() const;
  bool IsSameFont(const FontMetrics& other) const { return ComputeStamp() == other.ComputeStamp(); }
  Preference Compare(const FontMetrics& newcomer) const;

  // What the printer can do with the font.

  // Also true for a bitmap font that is offered as scalable.
  bool IsScalable() const { return (header_.type & PfmHeader::kScalable) != 0; }
  bool IsBitmapAsScalable() const { return traits_.bitmap_as_scalable; }
  // Whether the width can be chosen apart from the height.
  bool IsEnumeratedAsScalable() const;
  bool IsVariablePitch() const {
    return (header_.pitch_and_family & PfmHeader::kVariablePitch) != 0;
  }
  bool SupportsAnyRotation() const { return HasFlag(PfmDriverInfo::kAnyRotation); }
  bool CanCondense() const { return HasFlag(PfmDriverInfo::kCanCondense); }
  bool CanExpand() const { return HasFlag(PfmDriverInfo::kCanExpand); }
  bool HasHalfStepMagnifications() const { return HasFlag(PfmDriverInfo::kHalfSteps); }
  int GetLargestMagnification() const { return info_.flags & PfmDriverInfo::kMagnificationMask; }
  bool HasBoldCapFlag() const { return (info_.capabilities & PfmDriverInfo::kCanEmbolden) != 0; }
  bool HasItalicCapFlag() const { return (info_.capabilities & PfmDriverInfo::kCanSlant) != 0; }
  bool IsBoldWithCapFlag() const { return IsBold() && HasBoldCapFlag(); }
  bool IsItalicWithCapFlag() const { return IsItalic() && HasItalicCapFlag(); }
  // The commands are bytes, in the byte code page.
  const OString& GetFontSelection() const { return selection_; }
  const OString& GetFontDeselection() const { return deselection_; }
  const OString& GetScreenFonts() const { return screen_fonts_; }

  // Deriving variants. A face name never grows beyond 31 characters.

  void SetFaceName(const OString& name);
  void SetAlias(const OString& name);
  void SetEncodingClass(const OString& encoding_class) { encoding_class_ = encoding_class; }
  void SetRatios(uint16_t horizontal, uint16_t vertical, const OString& suffix = {});
  void SetScaleFactor(float factor) { scaling_.factor = factor; }
  // Offers a bitmap font as scalable.
  void SetScalable();
  void SetBold();
  void SetItalic();
  void SetVertical();
  void SetCharSet(uint8_t charset) { header_.charset = charset; }
  void AppendCharsetSuffix();
  void ApplyWidthScale(float scale);
  // Scales a bitmap font that was designed for another resolution than the printer's.
  void UseDeviceResolution();

  // The design size.

  bool HasCharHeight() const { return GetDesignCharHeight() > 0; }
  uint16_t GetHorizontalRatio() const { return scaling_.horizontal_ratio; }
  uint16_t GetVerticalRatio() const { return scaling_.vertical_ratio; }
  // The extra horizontal scale of a printer-resident TrueType font.
  float GetScaleFactor() const { return scaling_.factor; }
  // All zero for a font that has none.
  const EXTTEXTMETRIC& GetExtendedTextMetrics() const { return extended_metrics_; }
  PANOSE GetPanose() const;
  float CellToCharHeight(int32_t cell_height) const;
  float PixelsToPoints(float pixels) const;
  int32_t ScaleToTargetResolution(int32_t value) const;
  // The cell height at the target resolution, before any ratio.
  int32_t GetTargetCellHeight() const { return ScaleToTargetResolution(header_.pixel_height); }

  // The size in use, in device pixels.

  // A positive height is a cell height and a negative one a character height; 0 and 0 give the
  // design size. Both values count by their low 16 bits.
  void SetSize(int32_t height, int32_t width);
  int32_t ScaleWidth(int32_t value) const;
  int32_t ScaleHeight(int32_t value) const;
  float GetHorizontalScale() const;
  float GetVerticalScale() const;
  float GetCharHeightInPoints() const {
    return PixelsToPoints(CellToCharHeight(size_in_use_.height));
  }
  int32_t GetCharWidth(uint8_t character) const;
  int32_t GetXAdjust() const { return ScaleWidth(info_.x_adjust); }
  int32_t GetYAdjust() const { return ScaleHeight(info_.y_adjust); }
  GdiMetrics GetLogFontAndTextMetrics() const;
  // The same at the design size, which SetSize(0, 0) would choose; the size in use stays.
  GdiMetrics GetDesignLogFontAndTextMetrics() const;

  // The bytes of all that the metrics at the design size come from: the face name as far as a
  // LOGFONTW holds it, and every field but the other texts, the widths, the size in use and the
  // stamp. Records of equal keys have equal metrics at that size.
  static constexpr size_t kDesignKeySize = 233;  // as GetDesignKey counts them
  using DesignKey = std::array<uint8_t, kDesignKeySize>;
  DesignKey GetDesignKey() const;

  // The form in the metrics cache, which leaves out the size in use.

  void WriteTo(FontMetricsBlob& blob) const;
  static std::unique_ptr<FontMetrics> ReadFrom(FontMetricsBlob& blob, bool limits_magnification);

 private:
  struct Scaling {
    uint16_t horizontal_ratio = kUnitRatio;
    uint16_t vertical_ratio = kUnitRatio;
    uint16_t resolution_x = 0;
    uint16_t resolution_y = 0;
    uint16_t target_resolution = 0;  // 0 when the design's dots are the printer's.
    float factor = 1.0F;
  };
  // A cell height in device pixels, and a width of 0 for one in proportion to the height.
  struct Size {
    int16_t height = 0;
    uint16_t width = 0;
  };
  struct Traits {
    bool data_font = false;
    bool alias = false;
    bool vertical = false;
    bool bitmap_as_scalable = false;
    bool optional_truetype = false;
  };

  explicit FontMetrics(const PrinterModel& model);

  bool HasFlag(uint16_t mask) const { return (info_.flags & mask) != 0; }
  int32_t GetDesignCharHeight() const { return header_.pixel_height - header_.internal_leading; }
  int32_t ScaleBitmap(int32_t value, uint16_t ratio) const;
  Size ComputeSize(int32_t height, int32_t width) const;
  int32_t ScaleWidthAt(Size size, int32_t value) const;
  int32_t ScaleHeightAt(Size size, int32_t value) const;
  GdiMetrics GetLogFontAndTextMetricsAt(Size size) const;
  std::span<const uint16_t> GetWidths() const;
  void SetDeviceHeader(uint16_t type);
  bool OutranksInStyle(const FontMetrics& newcomer) const;
  Preference CompareBitmaps(const FontMetrics& newcomer) const;

  OString face_name_;
  OString font_group_;
  OString encoding_class_;
  uint8_t pitch_and_family_ = 0;  // As in a LOGFONTW.
  Scaling scaling_;
  PfmHeader header_{};
  // Copies share the widths, which no record changes once it is made. Null for none.
  std::shared_ptr<const std::vector<uint16_t>> widths_;
  EXTTEXTMETRIC extended_metrics_{};
  PfmDriverInfo info_{};
  Traits traits_;
  mutable uint32_t stamp_ = 0;  // 0 until computed, and again when the identity changes.
  OString selection_;
  OString deselection_;
  OString screen_fonts_;
  bool limits_magnification_ = false;
  Size size_in_use_;
};

}  // namespace kestrun
