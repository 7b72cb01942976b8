#include "gdi/text/fonts/DeviceIfiMetrics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "fonts/metrics/FontMetrics.h"
#include "fonts/metrics/PfmResource.h"
#include "gdi/text/geometry/Angles.h"

namespace kestrun {
namespace {

constexpr int32_t kDefaultItalicAngle = -150;  // tenths of a degree
constexpr float kCaretLength = 100.0F;
constexpr BYTE kFamilyAndVariablePitch = PfmHeader::kFamilyMask | VARIABLE_PITCH;

// Percentages of the ascent.
constexpr int32_t kLineThickness = 5;
constexpr int32_t kUnderscorePosition = 10;
constexpr int32_t kStrikeoutPosition = 40;

FWORD ToWord(int32_t value) { return static_cast<FWORD>(value); }

ULONG GetScalingInfo(const FontMetrics& font) {
  if (!font.IsScalable()) {
    return FM_INFO_TECH_BITMAP | FM_INFO_90DEGREE_ROTATIONS;
  }
  if (font.SupportsAnyRotation()) return FM_INFO_TECH_OUTLINE_NOT_TRUETYPE | FM_INFO_ARB_XFORMS;
  return FM_INFO_TECH_OUTLINE_NOT_TRUETYPE | FM_INFO_90DEGREE_ROTATIONS |
         (font.IsEnumeratedAsScalable() ? FM_INFO_ANISOTROPIC_SCALING_ONLY
                                        : FM_INFO_ISOTROPIC_SCALING_ONLY);
}

void DescribeStyle(IFIMETRICS& ifi, const FontMetrics& font, const FontMetrics::GdiMetrics& gdi) {
  const TEXTMETRICW& text = gdi.text_metrics;
  const BYTE pitch_and_family = gdi.log_font.lfPitchAndFamily;
  ifi.jWinCharSet = gdi.log_font.lfCharSet;
  ifi.usWinWeight = static_cast<USHORT>(gdi.log_font.lfWeight);
  ifi.jWinPitchAndFamily = font.IsScalable()
                               ? (pitch_and_family & kFamilyAndVariablePitch) | VARIABLE_PITCH
                               : pitch_and_family;
  ifi.flInfo = FM_INFO_1BPP | FM_INFO_INTEGER_WIDTH | FM_INFO_NOT_CONTIGUOUS |
               FM_INFO_RIGHT_HANDED | GetScalingInfo(font);
  if (!font.IsVariablePitch()) ifi.flInfo |= FM_INFO_CONSTANT_WIDTH | FM_INFO_OPTICALLY_FIXED_PITCH;

  if (text.tmItalic) ifi.fsSelection |= FM_SEL_ITALIC;
  if (text.tmUnderlined) ifi.fsSelection |= FM_SEL_UNDERSCORE;
  if (text.tmStruckOut) ifi.fsSelection |= FM_SEL_STRIKEOUT;
  if (text.tmWeight > FW_NORMAL) ifi.fsSelection |= FM_SEL_BOLD;

  ifi.lItalicAngle = font.GetExtendedTextMetrics().etmSlant;
  ifi.ptlBaseline = {1, 0};
  ifi.ptlCaret = {0, 1};
  if (text.tmItalic && ifi.lItalicAngle == 0) ifi.lItalicAngle = kDefaultItalicAngle;
  if (ifi.lItalicAngle != 0) {
    const Direction slant(-ifi.lItalicAngle);
    ifi.ptlCaret = slant.Down(kCaretLength).ToPointl();
  }
  ifi.panose = font.GetPanose();
}

void DescribeSize(IFIMETRICS& ifi, const TEXTMETRICW& text) {
  ifi.fwdUnitsPerEm = ToWord(text.tmHeight - text.tmInternalLeading);
  ifi.fwdWinAscender = ifi.fwdMacAscender = ToWord(text.tmAscent);
  ifi.fwdWinDescender = ToWord(text.tmDescent);
  ifi.fwdMacDescender = ifi.fwdTypoDescender = ToWord(-text.tmDescent);
  ifi.fwdMacLineGap = ToWord(text.tmExternalLeading);
  ifi.fwdTypoAscender = ToWord(text.tmAscent - text.tmInternalLeading);
  ifi.fwdTypoLineGap = ToWord(text.tmInternalLeading + text.tmExternalLeading);
  ifi.fwdAveCharWidth = ToWord(text.tmAveCharWidth);
  ifi.fwdMaxCharInc = ToWord(text.tmMaxCharWidth);

  const auto of_ascent = [&](int32_t percent) { return MulDivInt(text.tmAscent, percent, 100); };
  ifi.fwdUnderscoreSize = ifi.fwdStrikeoutSize = ToWord(std::max(of_ascent(kLineThickness), 1));
  // Applications lay out their lines by these signs, which are the reverse of a screen font's.
  ifi.fwdUnderscorePosition = ToWord(of_ascent(kUnderscorePosition));
  ifi.fwdStrikeoutPosition = ToWord(-of_ascent(kStrikeoutPosition));

  ifi.ptlAspect = {text.tmDigitizedAspectX, text.tmDigitizedAspectY};
  ifi.rclFontBox = {0, ifi.fwdTypoAscender, ifi.fwdMaxCharInc, ifi.fwdTypoDescender};
}

void DescribeExtendedMetrics(IFIMETRICS& ifi, const EXTTEXTMETRIC& extended) {
  ifi.fwdLowestPPEm = extended.etmMinScale;
  ifi.fwdCapHeight = extended.etmCapHeight;
  ifi.fwdXHeight = extended.etmXHeight;
  ifi.fwdSubscriptYSize = extended.etmSubScriptSize;
  ifi.fwdSubscriptYOffset = extended.etmSubScript;
  ifi.fwdSuperscriptYSize = extended.etmSuperScriptSize;
  ifi.fwdSuperscriptYOffset = extended.etmSuperScript;
  ifi.cKerningPairs = extended.etmKernPairs;
}

void DescribeCharacters(IFIMETRICS& ifi, const TEXTMETRICW& text) {
  ifi.chFirstChar = static_cast<BYTE>(text.tmFirstChar);
  ifi.chLastChar = static_cast<BYTE>(text.tmLastChar);
  ifi.chDefaultChar = static_cast<BYTE>(text.tmDefaultChar);
  ifi.chBreakChar = static_cast<BYTE>(text.tmBreakChar);
  ifi.wcFirstChar = TEXT(' ');
  ifi.wcLastChar = 0xFFFF;
  ifi.wcDefaultChar = text.tmDefaultChar;
  ifi.wcBreakChar = text.tmBreakChar;
}

WideView GetStyleName(USHORT selection) {
  const bool italic = (selection & FM_SEL_ITALIC) != 0;
  if (selection & FM_SEL_BOLD) return italic ? TEXT("Bold Italic") : TEXT("Bold");
  return italic ? TEXT("Italic") : TEXT("");
}

// Writes the parts one after the other into the zeroed field, cut so that a NUL ends them. Every
// PDEV describes all its fonts, so this copies whole parts rather than characters.
void WriteJoined(std::span<WCHAR> field, std::initializer_list<WideView> parts) {
  size_t length = 0;
  for (const WideView part : parts) {
    const size_t taken = std::min(part.size(), field.size() - 1 - length);
    std::copy_n(part.begin(), taken, field.begin() + static_cast<ptrdiff_t>(length));
    length += taken;
  }
}

// `family` holds no NUL.
void WriteNames(DeviceIfiMetrics& block, WideView family) {
  const WideView style = GetStyleName(block.metrics.fsSelection);
  const WideView space = style.empty() ? WideView() : TEXT(" ");
  WriteJoined(block.family_name, {family});
  WriteJoined(block.style_name, {style});
  WriteJoined(block.face_name, {family, space, style});
  WriteJoined(block.unique_name, {TEXT("QV:"), family, space, style});

  IFIMETRICS& ifi = block.metrics;
  ifi.dpwszFamilyName = offsetof(DeviceIfiMetrics, family_name);
  ifi.dpwszStyleName = offsetof(DeviceIfiMetrics, style_name);
  ifi.dpwszFaceName = offsetof(DeviceIfiMetrics, face_name);
  ifi.dpwszUniqueName = offsetof(DeviceIfiMetrics, unique_name);
  std::memcpy(ifi.achVendId, "Unkn", sizeof ifi.achVendId);
}

}  // namespace

DeviceIfiMetrics MakeDeviceIfiMetrics(const FontMetrics& font) {
  const FontMetrics::GdiMetrics gdi = font.GetDesignLogFontAndTextMetrics();
  DeviceIfiMetrics block{};
  block.metrics.cjThis = offsetof(DeviceIfiMetrics, charsets);
  DescribeStyle(block.metrics, font, gdi);
  DescribeSize(block.metrics, gdi.text_metrics);
  DescribeExtendedMetrics(block.metrics, font.GetExtendedTextMetrics());
  DescribeCharacters(block.metrics, gdi.text_metrics);
  // The face name as the LOGFONTW carries it, without looking for its end again.
  WriteNames(block, font.GetFaceName().Wide().substr(0, std::size(gdi.log_font.lfFaceName) - 1));
  return block;
}

}  // namespace kestrun
