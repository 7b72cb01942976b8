// The identity of a font, and the variants that are derived from it.
#include "fonts/metrics/FontMetrics.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "fonts/FaceName.h"
#include "foundation/math/Arithmetic.h"
#include "foundation/math/Crc32.h"
#include "foundation/text/CharacterSets.h"

namespace kestrun {
namespace {

// The suffix starts with its own space, since it is joined directly to the face name.
struct CharsetSuffix {
  uint32_t code_page;
  const char* suffix;
};
constexpr CharsetSuffix kCharsetSuffixes[] = {
    {874, " THAI"}, {932, " JA"},   {936, " CHS"},  {949, " KOR"},   {950, " CHT"},
    {1250, " CE"},  {1251, " CYR"}, {1252, " WE"},  {1253, " GR"},   {1254, " TUR"},
    {1255, " HEB"}, {1256, " ARA"}, {1257, " BAL"}, {1258, " VIET"},
};

// Two magnifications count as one size when they differ by a fifth of the height for each step.
constexpr int kSameSizeDivisor = 5 * FontMetrics::kUnitRatio;

constexpr BYTE kPanoseTextFamily = 2;
constexpr BYTE kPanoseMonospaced = 9;

// Supplies the serif style for a font whose PANOSE leaves it open. Families without a case of
// their own stay at 0, which means any.
BYTE GetPanoseSerifStyle(uint8_t family) {
  constexpr BYTE kAny = 0, kCove = 2, kThin = 7, kNormalSans = 11;
  switch (family) {
    case FF_ROMAN: return kCove;
    case FF_SWISS: return kNormalSans;
    case FF_MODERN: return kThin;
    default: return kAny;
  }
}

}  // namespace

// Computed on demand and kept in stamp_. A setter that changes something hashed here must reset
// stamp_ to 0, or IsSameFont goes on comparing the old identity. A CRC that happens to be 0 is
// merely computed again.
uint32_t FontMetrics::ComputeStamp() const {
  if (stamp_ != 0) return stamp_;
  Crc32 crc;
  crc.UpdateString(face_name_).UpdateWord(header_.weight).UpdateByte(IsItalic());
  // Only bitmap fonts are told apart by height and ratios. A scalable font has the same stamp
  // whatever its ratios are.
  if (!IsScalable()) {
    crc.UpdateWord(header_.pixel_height);
    crc.UpdateWord(scaling_.horizontal_ratio).UpdateWord(scaling_.vertical_ratio);
  }
  stamp_ = crc.GetValue();
  return stamp_;
}

// This record is the one already in the list. The tests run from the strongest to the weakest: a
// different identity keeps both, then style decides between two scalable fonts, then scalable
// beats bitmap, and two bitmaps are compared by size.
FontMetrics::Preference FontMetrics::Compare(const FontMetrics& newcomer) const {
  if (header_.charset != newcomer.header_.charset || header_.weight != newcomer.header_.weight ||
      header_.italic != newcomer.header_.italic || face_name_ != newcomer.face_name_) {
    return Preference::Both;
  }
  if (IsScalable() && newcomer.IsScalable()) {
    // Tested before the reverse case, so when each font outranks the other in one style, the
    // existing one stays.
    if (OutranksInStyle(newcomer)) return Preference::Existing;
    // A face that was designed bold or italic replaces one that the printer derives.
    const bool newcomer_is_designed = (IsBoldWithCapFlag() && !newcomer.HasBoldCapFlag()) ||
                                      (IsItalicWithCapFlag() && !newcomer.HasItalicCapFlag());
    if (newcomer_is_designed) return Preference::New;
  }
  // Two scalable fonts that tie in style also end here, which keeps a duplicate out of the list.
  if (newcomer.IsScalable()) return Preference::Existing;
  return IsScalable() ? Preference::New : CompareBitmaps(newcomer);
}

// Whether the printer could derive a style of the newcomer that it does not derive for this font.
bool FontMetrics::OutranksInStyle(const FontMetrics& newcomer) const {
  return (!IsBoldWithCapFlag() && newcomer.HasBoldCapFlag()) ||
         (!IsItalicWithCapFlag() && newcomer.HasItalicCapFlag());
}

FontMetrics::Preference FontMetrics::CompareBitmaps(const FontMetrics& newcomer) const {
  // Without a limit on either side, each magnification of a bitmap font stays in the list as a
  // size of its own.
  if (!limits_magnification_ && !newcomer.limits_magnification_) return Preference::Both;
  const Scaling& own = scaling_;
  const Scaling& other = newcomer.scaling_;
  const int32_t height = ScaleHeight(header_.pixel_height);
  const int32_t other_height = newcomer.ScaleHeight(newcomer.header_.pixel_height);
  const auto ratio_difference = static_cast<int16_t>(own.horizontal_ratio - other.horizontal_ratio);
  // At a height of 50 with ratios 256 and 512, the tolerance is 50 * 256 / 1280 = 10 pixels. Equal
  // ratios give 0, so only equal heights then count as one size.
  const int32_t tolerance = MulDivInt(height, std::abs(ratio_difference), kSameSizeDivisor);
  // Widened to 64 bits so that the subtraction cannot overflow.
  if (std::abs(int64_t{other_height} - height) > tolerance) return Preference::Both;

  // The less magnified one wins, except that a native size beats a half step.
  if (own.horizontal_ratio >= other.horizontal_ratio ||
      own.vertical_ratio >= other.vertical_ratio) {
    // Equal ratios come here too, so the newcomer replaces a record that is magnified just as
    // much.
    return Preference::New;
  }
  // The sums stand for pairs such as 256 + 256 for the native size and 128 + 128 for half of it in
  // both directions.
  const bool native_against_half =
      other.horizontal_ratio + other.vertical_ratio == 2 * kUnitRatio &&
      own.horizontal_ratio + own.vertical_ratio == kUnitRatio;
  // The native size loses its advantage when the printer could derive a style for the newcomer
  // that it does not derive for this font.
  return native_against_half && !OutranksInStyle(newcomer) ? Preference::New : Preference::Existing;
}

// Lays out the face name first and the packed fields behind it, so that two keys can be compared
// as plain bytes.
FontMetrics::DesignKey FontMetrics::GetDesignKey() const {
  constexpr size_t kNameBytes = sizeof(LOGFONTW::lfFaceName) - sizeof(WCHAR);
  // Packed, so that no byte of the key is padding, which no copy of a record need keep.
#pragma pack(push, 1)
  struct Fields {
    uint8_t pitch_and_family;
    uint16_t horizontal_ratio;
    uint16_t vertical_ratio;
    uint16_t resolution_x;
    uint16_t resolution_y;
    uint16_t target_resolution;
    float factor;
    PfmHeader header;
    EXTTEXTMETRIC extended_metrics;
    PfmDriverInfo info;
    Traits traits;
    bool limits_magnification;
  };
#pragma pack(pop)
  // The name takes 62 bytes and the fields 171, which makes 233. A field that is added to the
  // struct or changes its size stops the build here until kDesignKeySize follows.
  static_assert(kNameBytes + sizeof(Fields) == kDesignKeySize && sizeof(Traits) == 5);
  const Fields fields = {
      .pitch_and_family = pitch_and_family_,
      .horizontal_ratio = scaling_.horizontal_ratio,
      .vertical_ratio = scaling_.vertical_ratio,
      .resolution_x = scaling_.resolution_x,
      .resolution_y = scaling_.resolution_y,
      .target_resolution = scaling_.target_resolution,
      .factor = scaling_.factor,
      .header = header_,
      .extended_metrics = extended_metrics_,
      .info = info_,
      .traits = traits_,
      .limits_magnification = limits_magnification_,
  };
  DesignKey key{};
  // The name is padded with zeros, and holds none of its own.
  const WideView name = face_name_.Wide();
  // "Arial" fills 10 of the 62 bytes. The minimum keeps a longer name from running into the
  // fields.
  std::memcpy(key.data(), name.data(), std::min(name.size() * sizeof(WCHAR), kNameBytes));
  std::memcpy(key.data() + kNameBytes, &fields, sizeof fields);
  return key;
}

// Being scalable is not enough by itself: a scalable font that is neither a data font nor a
// converted bitmap needs the flag for independent widths.
bool FontMetrics::IsEnumeratedAsScalable() const {
  return IsDataFont() || IsBitmapAsScalable() || HasFlag(PfmDriverInfo::kIndependentWidth);
}

// Works on a copy and fills in only the fields that are 0, so values from the font's own
// description win and the record stays as it was.
PANOSE FontMetrics::GetPanose() const {
  PANOSE panose = info_.panose;
  const auto set_default = [](BYTE& field, int value) {
    if (field == 0) field = static_cast<BYTE>(value);
  };
  set_default(panose.bFamilyType, kPanoseTextFamily);
  set_default(panose.bSerifStyle, GetPanoseSerifStyle(pitch_and_family_ & PfmHeader::kFamilyMask));
  // Weight 400 gives 5 and weight 700 gives 8, which are the PANOSE values for book and bold.
  set_default(panose.bWeight, header_.weight / 100 + 1);
  if (!IsVariablePitch()) set_default(panose.bProportion, kPanoseMonospaced);
  return panose;
}

// The other setters here change the name through this one, which keeps it within the length limit
// and drops the stamp computed from the old name.
void FontMetrics::SetFaceName(const OString& name) {
  face_name_ = CutFaceName(name);
  stamp_ = 0;
}

void FontMetrics::SetAlias(const OString& name) {
  SetFaceName(name);
  traits_.alias = true;
}

void FontMetrics::SetRatios(uint16_t horizontal, uint16_t vertical, const OString& suffix) {
  scaling_.horizontal_ratio = horizontal;
  scaling_.vertical_ratio = vertical;
  // Needed apart from SetFaceName, which an empty suffix skips, because the ratios of a bitmap
  // font are part of its stamp.
  stamp_ = 0;
  if (!suffix.IsEmpty()) SetFaceName(face_name_ + ' ' + suffix);
}

void FontMetrics::SetScalable() {
  header_.type |= PfmHeader::kScalable;
  // The type bit alone would make this font look like a truly scalable one, and the trait keeps
  // the two apart.
  traits_.bitmap_as_scalable = true;
  // With the type bit set, the height and ratios no longer enter the stamp.
  stamp_ = 0;
}

// Leaves the capability flags alone. A font that has the bold flag is from now on one whose weight
// the printer derives, and Compare lets a designed bold face replace it.
void FontMetrics::SetBold() {
  header_.weight = FW_BOLD;
  stamp_ = 0;
}

void FontMetrics::SetItalic() {
  header_.italic = 1;
  stamp_ = 0;
}

void FontMetrics::SetVertical() {
  // GDI marks the vertical variant of a font with a leading @. A name that already has 31
  // characters loses its last one.
  SetFaceName('@' + face_name_);
  traits_.vertical = true;
}

// A Cyrillic character set maps to code page 1251 and turns "Arial" into "Arial CYR". Each code
// page occurs once in the table, so at most one suffix is added, and a code page that is not
// listed leaves the name unchanged.
void FontMetrics::AppendCharsetSuffix() {
  const uint32_t code_page = CharsetToCodePage(header_.charset);
  for (const CharsetSuffix& entry : kCharsetSuffixes) {
    if (entry.code_page == code_page) SetFaceName(face_name_ + entry.suffix);
  }
}

void FontMetrics::ApplyWidthScale(float scale) {
  if (!IsScalable() || scale == 1.0F) return;
  // A scale of 0.8 turns the ratio 256 into 205. The vertical ratio goes back to 1.0, so only the
  // width is affected.
  SetRatios(static_cast<uint16_t>(RoundToInt(scaling_.horizontal_ratio * scale)), kUnitRatio);
}

void FontMetrics::UseDeviceResolution() {
  // A font that states no vertical resolution, or the one already in use, keeps its target. One
  // designed for 300 dots on a printer with 600 gets 600 as its target.
  if (header_.vertical_resolution != 0 && header_.vertical_resolution != scaling_.resolution_y) {
    scaling_.target_resolution = scaling_.resolution_y;
  }
}

}  // namespace kestrun
