// Where font metrics come from: the model's resources, data fonts, TrueType fonts and the cache.
#include "fonts/FaceName.h"
#include "fonts/Points.h"
#include "fonts/datafonts/DataFont.h"
#include "fonts/metrics/FontMetrics.h"
#include "fonts/metrics/FontMetricsBlob.h"
#include "fonts/truetype/TrueTypeFontMetrics.h"
#include "foundation/math/Arithmetic.h"
#include "foundation/text/CharacterSets.h"
#include "model/PrinterModel.h"

namespace kestrun {
namespace {

constexpr uint8_t kFirstChar = 0x20;
constexpr uint8_t kLastChar = 0xFF;
constexpr uint16_t kSpecialDataFontPoints = 8;
constexpr uint16_t kDataFontDesignHeight = 600;
constexpr uint16_t kTrueTypePoints = 12;

// An empty table becomes a null pointer, which GetWidths turns into an empty span; GetCharWidth
// then falls back on the header's average and maximum widths.
std::shared_ptr<const std::vector<uint16_t>> ShareWidths(std::vector<uint16_t> widths) {
  if (widths.empty()) return nullptr;
  return std::make_shared<const std::vector<uint16_t>>(std::move(widths));
}

}  // namespace

// The other constructors delegate to this one first, because SetDeviceHeader and the data font's
// pixel height read the resolutions set here.
FontMetrics::FontMetrics(const PrinterModel& model)
    : limits_magnification_(model.LimitsBitmapMagnification()) {
  scaling_.resolution_x = static_cast<uint16_t>(model.GetResolutionX());
  scaling_.resolution_y = static_cast<uint16_t>(model.GetResolutionY());
}

FontMetrics::FontMetrics(const PfmResource& resource, const OString& font_group,
                         const OString& encoding_class, const PrinterModel& model)
    : FontMetrics(model) {
  SetFaceName(model.GetFontPrefix() + ' ' + resource.face_name);
  font_group_ = font_group;
  encoding_class_ = encoding_class;
  header_ = resource.header;
  // The header's pitch bit is translated into GDI's LOGFONT codes, and only the family is taken
  // over from the upper four bits. The header itself keeps its own form for TEXTMETRIC.
  pitch_and_family_ = (IsVariablePitch() ? VARIABLE_PITCH : FIXED_PITCH) |
                      (header_.pitch_and_family & PfmHeader::kFamilyMask);
  widths_ = ShareWidths(resource.widths);
  extended_metrics_ = resource.extended_metrics;
  // Commands are bytes rather than text, so they are converted with kByteCodePage. ReadFrom has to
  // name the same code page for both commands.
  selection_ = OString(resource.selection, kByteCodePage);
  deselection_ = OString(resource.deselection, kByteCodePage);
  screen_fonts_ = resource.screen_fonts;

  info_ = resource.driver_info;
  // Both bits are cleared first because the lines below only set them. A font that is not
  // scalable, or that has no driver block and so a size of 0, ends up with neither, whatever its
  // resource said.
  info_.flags &= ~(PfmDriverInfo::kIndependentWidth | PfmDriverInfo::kAnyRotation);
  if (info_.size != 0 && IsScalable()) {
    if (model.EnumerateFontsAsScalable()) info_.flags |= PfmDriverInfo::kIndependentWidth;
    if (model.SupportsAnyTextRotation()) info_.flags |= PfmDriverInfo::kAnyRotation;
  }
}

// Builds the header from the font's own description, as there is no resource. No width table is
// set, so characters get their width from the header. A font with the special size step has one
// fixed size; the others are scaled from a nominal design height.
FontMetrics::FontMetrics(const DataFont& font, const PrinterModel& model) : FontMetrics(model) {
  SetFaceName(GetDataFontFaceName(font, model));
  traits_.data_font = true;
  // Only the family is kept. The pitch bits stay 0, which is DEFAULT_PITCH in a LOGFONT.
  pitch_and_family_ = font.GetPitchAndFamily() & PfmHeader::kFamilyMask;
  if (font.IsSizeStepSpecial()) {
    SetDeviceHeader(PfmHeader::kDeviceFont);
    header_.points = kSpecialDataFontPoints;
    // The height in pixels that kSpecialDataFontPoints take up at the printer's vertical
    // resolution.
    header_.pixel_height = static_cast<uint16_t>(
        MulDivInt(scaling_.resolution_y, kSpecialDataFontPoints, kPointsPerInch));
    // This becomes the average width below, where 0 would make ComputeSize disregard a requested
    // width.
    header_.pixel_width = 1;
  } else {
    SetDeviceHeader(PfmHeader::kDeviceFont | PfmHeader::kScalable);
    header_.pixel_height = kDataFontDesignHeight;
    header_.pixel_width = static_cast<uint16_t>(font.ScaleBySizeStep(kDataFontDesignHeight));
  }
  // With the ascent as high as the cell, the descent computed for TEXTMETRIC comes out as 0.
  header_.ascent = header_.pixel_height;
  // Average and maximum are equal, so GetCharWidth gives lead bytes and other characters the same
  // width.
  header_.average_width = header_.pixel_width;
  header_.maximum_width = header_.pixel_width;
  header_.weight = font.GetWeight();
  header_.charset = font.GetCharset();
}

// Presents a TrueType font as a scalable device font. The measured height and widths serve as the
// design size, from which FontMetrics scales as it does for the printer's own fonts. Style, weight
// and character set come from the request, not from the measurement.
FontMetrics::FontMetrics(const LOGFONTW& request, const TrueTypeFontMetrics& measured,
                         const OString& face_name, const PrinterModel& model, TrueTypeSource source)
    : FontMetrics(model) {
  const TEXTMETRICW& metrics = measured.GetTextMetrics();
  const uint8_t family = metrics.tmPitchAndFamily & PfmHeader::kFamilyMask;
  SetFaceName(face_name);
  // The requested face is kept here, since face_name may differ from it.
  screen_fonts_ = request.lfFaceName;
  traits_.optional_truetype = source == TrueTypeSource::Optional;
  pitch_and_family_ = family | VARIABLE_PITCH;

  SetDeviceHeader(PfmHeader::kDeviceFont | PfmHeader::kScalable);
  header_.points = kTrueTypePoints;
  header_.italic = request.lfItalic;
  header_.underline = request.lfUnderline;
  header_.strike_out = request.lfStrikeOut;
  header_.weight = static_cast<uint16_t>(request.lfWeight);
  header_.charset = request.lfCharSet;
  header_.ascent = static_cast<uint16_t>(metrics.tmAscent);
  header_.internal_leading = static_cast<uint16_t>(metrics.tmInternalLeading);
  header_.external_leading = static_cast<uint16_t>(metrics.tmExternalLeading);
  header_.pixel_height = static_cast<uint16_t>(metrics.tmHeight);
  header_.pixel_width = static_cast<uint16_t>(metrics.tmAveCharWidth);
  header_.average_width = header_.pixel_width;
  header_.maximum_width = static_cast<uint16_t>(metrics.tmMaxCharWidth);
  // The same fact as VARIABLE_PITCH above, in the header's encoding.
  header_.pitch_and_family = family | PfmHeader::kVariablePitch;
  // The measured widths start at kFirstByte, while GetCharWidth counts from the header's first
  // character. If the two differed, characters would get the widths of their neighbours.
  static_assert(TrueTypeFontMetrics::kFirstByte == kFirstChar &&
                TrueTypeFontMetrics::kLastByte == kLastChar);
  widths_ = measured.GetByteWidths(CharsetToCodePage(request.lfCharSet));
}

OString FontMetrics::GetDataFontFaceName(const DataFont& font, const PrinterModel& model) {
  if (model.SuppressDataFontPrefix()) return CutFaceName(font.GetName());
  // The prefix is joined with a hyphen here, but with a space for fonts from resources. The cut
  // comes after the joining, so it applies to the whole name.
  return CutFaceName(model.GetFontPrefix() + '-' + font.GetName());
}

// The design resolution is set to the printer's own, because these fonts are described in its
// pixels.
void FontMetrics::SetDeviceHeader(uint16_t type) {
  header_.type = type;
  header_.vertical_resolution = scaling_.resolution_y;
  header_.horizontal_resolution = scaling_.resolution_x;
  header_.first_char = kFirstChar;
  header_.last_char = kLastChar;
}

// The order of these calls is the format. ReadFrom must make the matching reads in the same order,
// so a field added here has to be added there at the same place.
void FontMetrics::WriteTo(FontMetricsBlob& blob) const {
  blob.WriteString(face_name_);
  blob.WriteString(font_group_);
  blob.WriteString(encoding_class_);
  // These are copied as they lie in memory, so ReadFrom must pass fields of the same types in the
  // same order.
  blob.Write(pitch_and_family_, scaling_, header_, extended_metrics_, info_, traits_);
  blob.WriteDword(ComputeStamp());
  const std::span<const uint16_t> widths = GetWidths();
  // The block's length counts bytes, not widths: a table for 0x20 to 0xFF has 224 entries and
  // takes 448 bytes.
  blob.WriteBlock({reinterpret_cast<const uint8_t*>(widths.data()), widths.size_bytes()});
  blob.WriteString(selection_);
  blob.WriteString(deselection_);
  blob.WriteString(screen_fonts_);
}

// Rebuilds what WriteTo wrote. The limit on magnification is not among the bytes, so the caller
// has to supply it. Bytes that end early are not reported: the remaining fields become zero or
// empty.
std::unique_ptr<FontMetrics> FontMetrics::ReadFrom(FontMetricsBlob& blob,
                                                   bool limits_magnification) {
  auto font = std::make_unique<FontMetrics>();
  font->face_name_ = blob.ReadString();
  font->font_group_ = blob.ReadString();
  font->encoding_class_ = blob.ReadString();
  blob.Read(font->pitch_and_family_, font->scaling_, font->header_, font->extended_metrics_,
            font->info_, font->traits_);
  blob.ReadDword(font->stamp_);
  ByteReader reader(blob.ReadBlock());
  // Half the block's bytes gives the number of widths. An empty block leads to a null table again,
  // as the font had before it was written.
  std::vector<uint16_t> widths(reader.GetSize() / sizeof(uint16_t));
  for (uint16_t& width : widths) width = reader.Read<uint16_t>().value_or(0);
  font->widths_ = ShareWidths(std::move(widths));
  font->selection_ = blob.ReadString(kByteCodePage);
  font->deselection_ = blob.ReadString(kByteCodePage);
  font->screen_fonts_ = blob.ReadString();
  font->limits_magnification_ = limits_magnification;
  return font;
}

}  // namespace kestrun
