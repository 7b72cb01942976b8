// The building of the font list.
#include "fonts/FontManager.h"

#include <algorithm>
#include <list>
#include <map>
#include <tuple>
#include <utility>

#include "fonts/FaceName.h"
#include "fonts/FontBounds.h"
#include "fonts/FontDevice.h"
#include "fonts/FontVariants.h"
#include "fonts/datafonts/DataFontList.h"
#include "fonts/installed/AliasFontList.h"
#include "fonts/installed/DownloadedFontManager.h"
#include "fonts/installed/OptionalFontList.h"
#include "fonts/metrics/FontListMemo.h"
#include "fonts/metrics/FontMetricsBlob.h"
#include "fonts/truetype/TrueTypeFontMetrics.h"
#include "foundation/diagnostics/DamagedData.h"
#include "foundation/text/CharacterSets.h"
#include "model/PrinterModel.h"
#include "settings/printer/PrinterRegistry.h"

namespace kestrun {
namespace {

// A data font that takes Unicode text is offered in all of these.
constexpr uint8_t kUnicodeCharsets[] = {
    THAI_CHARSET,       SHIFTJIS_CHARSET, GB2312_CHARSET, HANGUL_CHARSET,     CHINESEBIG5_CHARSET,
    EASTEUROPE_CHARSET, RUSSIAN_CHARSET,  ANSI_CHARSET,   GREEK_CHARSET,      TURKISH_CHARSET,
    HEBREW_CHARSET,     ARABIC_CHARSET,   BALTIC_CHARSET, VIETNAMESE_CHARSET,
};

uint8_t GetCharsetOfAnyCodePage(uint32_t code_page) {
  const uint8_t charset = CodePageToCharset(code_page);
  return charset != kNoCharset ? charset : CodePageToCharsetAlt(code_page);
}

// The count goes first because the list and its alternates are stored one after the other in the
// same blob.
void WriteFonts(FontMetricsBlob& blob, const OList_T<FontMetrics>& fonts) {
  blob.WriteInt(static_cast<uint32_t>(fonts.GetCount()));
  for (const FontMetrics& font : fonts) font.WriteTo(blob);
}

}  // namespace

// The metrics of the screen fonts that fonts in the printer are measured by. A printer's fonts are
// measured by a few screen fonts, each read or measured once for all the fonts that it measures;
// the few used last are kept, since each may hold 128 KiB of widths.
class ScreenFontMeasurements {
 public:
  // Lasts until the next call.
  const TrueTypeFontMetrics& Of(const LOGFONTW& request) {
    // The slant is reduced to true or false, so requests with 1 and 255 share a measurement. The
    // character set is left out of the key: requests that differ only in it find the same entry.
    Face face = {WideString(TextOf(request.lfFaceName)), request.lfWeight, request.lfItalic != 0};
    const auto found = std::find_if(recent_.begin(), recent_.end(), [&](const Measured& measured) {
      return measured.face == face;
    });
    if (found != recent_.end()) {
      // Splicing relinks the node without copying its widths.
      recent_.splice(recent_.begin(), recent_, found);
    } else {
      // With eight kept, a ninth face drops the one unused for longest. This is why a returned
      // reference lasts only until the next call.
      if (recent_.size() == kMostKept) recent_.pop_back();
      recent_.emplace_front(std::move(face), request);
    }
    return recent_.front().metrics;
  }

 private:
  static constexpr size_t kMostKept = 8;
  // All that the metrics depend on.
  using Face = std::tuple<WideString, int32_t, bool>;
  struct Measured {
    Measured(Face measured_face, const LOGFONTW& request)
        : face(std::move(measured_face)), metrics(request) {}
    Face face;
    TrueTypeFontMetrics metrics;
  };
  std::list<Measured> recent_;  // The last used first.
};

FontManager::FontManager()
    : data_fonts_(std::make_unique<DataFontList>()), ansi_code_page_(GetACP()) {}

FontManager::~FontManager() = default;

// The cache covers only the fonts from the model's data, the settings' data fonts among them.
// Downloaded and optional fonts are added after it on every build, whether or not the cache was
// used.
void FontManager::Build(FontDevice& device) {
  model_ = &device.GetModel();
  const PrinterRegistry& registry = model_->GetPrinterRegistry();
  settings_ = FontSettings::Read(registry);
  if (!LoadCachedMetrics()) {
    AddModelFonts();
    // A list that missed stored fonts is not cached, or the gap would outlast the moment in which
    // they could not be read.
    if (!incomplete_) SaveCachedMetrics();
  }
  if (device.HasBlackPanel()) {
    AddDownloadedFonts(device.GetDownloadedFontManager());
    AddOptionalFonts(device.GetOptionalFonts());
  } else {
    // This comes after the cache is saved, so the cache holds the full list whatever ribbon is in
    // the printer.
    KeepOnlyDataFonts();
  }
  if (settings_.write_screen_font_mapping && !incomplete_) {
    registry.SetBool(kScreenFontMappingWritten, true);
  }
}

// Joins a copy of the font to the list. One without a character height is refused before anything
// else is touched.
bool FontManager::AddFont(const FontMetrics& font) {
  if (!font.HasCharHeight()) return false;
  if (!index_.IsBuilt()) index_.Rebuild(*this);
  // Data fonts join without being compared, so a data font never pushes out a listed record.
  if (!font.IsDataFont()) {
    if (const std::optional<FontListIndex::Rival> rival = index_.FindRival(font)) {
      // Of a bitmap font listed as scalable, the first size stays in the list and the later ones
      // become alternates, whichever of the two Compare prefers. The result is false although the
      // record is kept.
      if (rival->font->IsBitmapAsScalable() && font.IsBitmapAsScalable()) {
        alternates_.AddTail(std::make_unique<FontMetrics>(font));
        return false;
      }
      if (rival->preference == FontMetrics::Preference::Existing) return false;
      // The index holds the record's address and has to forget it before the list lets the record
      // go; otherwise a later search could return a record that is no longer listed.
      index_.NoteRemoved(*rival->font);
      Remove(rival->font);
    }
  }
  // Among fonts that differ only in their character set, look-ups take the first.
  if (CharsetToCodePage(font.GetCharSet()) == ansi_code_page_) {
    index_.NoteAddedAtHead(*AddHead(std::make_unique<FontMetrics>(font)));
  } else {
    index_.NoteAddedAtTail(*AddTail(std::make_unique<FontMetrics>(font)));
  }
  return true;
}

bool FontManager::HasRoomFor(size_t records) {
  // Alternates count as well, since they are built and stored like listed records. With 8,000
  // listed and 190 alternates there is room for 2 more, but not for 3.
  const size_t held = static_cast<size_t>(GetCount()) + static_cast<size_t>(alternates_.GetCount());
  if (held + records <= kMaxFontListRecords) return true;
  // The flag only keeps the message from being logged again; the room is worked out anew on each
  // call.
  if (!full_) {
    full_ = true;
    ReportDamagedData("The printer fonts would be more than " +
                      OString::FromUnsigned(static_cast<uint32_t>(kMaxFontListRecords)) +
                      "; those past them are left out.");
  }
  return false;
}

// Room is asked for first, so a full list also turns away a font that would only have replaced a
// listed one.
bool FontManager::OfferFont(const FontMetrics& font) { return HasRoomFor(1) && AddFont(font); }

void FontManager::AddModelFonts() {
  const OStringArray groups = model_->GetFontGroups();
  if (settings_.scalable || settings_.bitmap) {
    AddPfmFonts(groups);
    // This copies from the whole list as it stands, so it has to run after the PFM fonts are in
    // and before the data fonts join.
    AddCharacterSetVariants();
  }
  AddDataFonts();
}

void FontManager::AddPfmFonts(const OStringArray& groups) {
  AliasFontList aliases;
  // A failed load does not stop the build: the model's own fonts are still listed, and the result
  // is merely kept out of the cache.
  if (!aliases.Load(*model_)) incomplete_ = true;
  for (const OString& group_name : groups) {
    const std::optional<FontGroupInfo> group = model_->GetFontGroup(group_name);
    if (!group) continue;
    for (const OString& name : group->fonts) {
      const std::unique_ptr<FontMetrics> font = LoadPfmFont(name, group_name, *group);
      if (!font) continue;
      AddScaledVariants(*font, *group);
      // Aliases start from the font as loaded, not from its variants, and so get sizes and styles
      // of their own.
      AddAliasFonts(*font, *group, aliases);
    }
  }
}

std::unique_ptr<FontMetrics> FontManager::LoadPfmFont(const OString& name,
                                                      const OString& group_name,
                                                      const FontGroupInfo& group) const {
  const std::optional<Bytes> bytes = model_->GetModelResource(name);
  const std::optional<PfmResource> resource = bytes ? PfmResource::Parse(*bytes) : std::nullopt;
  if (!resource) return nullptr;
  auto font = std::make_unique<FontMetrics>(*resource, group_name, group.encoding_class, *model_);
  // Whether a font is scalable is known only from its metrics, so the settings are applied after
  // it is built.
  if (!(font->IsScalable() ? settings_.scalable : settings_.bitmap)) return nullptr;
  if (group.scale_to_resolution) font->UseDeviceResolution();
  // The resource name replaces the face name, cut before ".pfm": "F1.pfm" becomes "F1", and a name
  // without it is used whole. Aliases are then looked up by this name.
  if (settings_.enumerate_pfm_names) {
    const int extension = name.Find(".pfm");
    font->SetFaceName(extension == kNotFound ? name : name.Left(extension));
  }
  return font;
}

void FontManager::AddAliasFonts(const FontMetrics& target, const FontGroupInfo& group,
                                const AliasFontList& aliases) {
  for (const AliasFont* alias : aliases.FindAliasesForTarget(target.GetFaceName())) {
    FontMetrics font = target;
    font.SetAlias(alias->GetSourceName());
    if (alias->IsEnumeratedAsScalable() && !font.IsScalable()) font.SetScalable();
    AddScaledVariants(std::move(font), group, alias->GetNominalWidth());
  }
}

void FontManager::AddScaledVariants(FontMetrics base, const FontGroupInfo& group,
                                    float width_scale) {
  // Saves making variants that would all be turned away; each variant is still checked when it is
  // offered.
  if (!HasRoomFor(1)) return;
  const bool vertical = OffersVerticalVariants(base, group);
  // Marking the base before the sizes are made is what lets AddFont list one size and keep the
  // others as alternates.
  if (settings_.bitmap_as_scalable && !base.IsScalable()) base.SetScalable();
  for (FontMetrics& size : MakeSizeVariants(base, settings_)) {
    size.ApplyWidthScale(width_scale);
    for (const FontMetrics& style : MakeStyleVariants(size, vertical)) OfferFont(style);
  }
  // The mapping goes by face name, so it is written once from the base and not for each size or
  // style.
  if (settings_.write_screen_font_mapping) MapScreenFonts(base, vertical);
}

bool FontManager::OffersVerticalVariants(const FontMetrics& font,
                                         const FontGroupInfo& group) const {
  if (!IsDbcsCharset(font.GetCharSet())) return false;
  const OString& choice = group.vertical_font;
  // An empty choice counts as "inherit" and leaves the matter to the model. Any word other than
  // "yes" means no.
  if (choice.IsEmpty() || choice.EqualsNoCase("inherit")) return model_->SupportsVerticalText();
  return choice.EqualsNoCase("yes");
}

void FontManager::AddCharacterSetVariants() {
  constexpr char kListSeparately[] = "Settings:Fonts/Multiple Character Sets:: List Separately";
  if (!model_->GetPrinterRegistry().GetBool(kListSeparately, false)) return;
  // Each record is noted once for every other record of its stamp, in list order.
  std::map<uint32_t, std::vector<const FontMetrics*>> same_fonts;
  // These pointers lead into the list itself. OfferFont can add at the head or remove a rival, so
  // the copies are gathered in full first and offered only when the walk is over. Three records of
  // one stamp give 3 x 2 = 6 copies.
  for (const FontMetrics& font : *this) same_fonts[font.ComputeStamp()].push_back(&font);
  std::vector<FontMetrics> copies;
  for (const FontMetrics& font : *this) {
    for (const FontMetrics* other : same_fonts[font.ComputeStamp()]) {
      if (other == &font) continue;
      // The copies gathered so far are not in the list yet, so they are counted here by hand.
      if (!HasRoomFor(copies.size() + 1)) break;
      copies.push_back(*other);
    }
  }
  for (FontMetrics& copy : copies) {
    copy.AppendCharsetSuffix();
    OfferFont(copy);
  }
}

void FontManager::LoadDataFonts() {
  // With data fonts turned off no load is tried, and nothing counts as missed. The command fonts
  // below are added even when the load fails.
  if (settings_.data_fonts && !data_fonts_->Load(*model_)) incomplete_ = true;
  if (settings_.printer_commands) data_fonts_->AddUtilityFont(UtilityFontType::PrinterCommand);
  if (settings_.driver_commands) data_fonts_->AddUtilityFont(UtilityFontType::DriverCommand);
  OStringArray faces;
  for (const auto& font : data_fonts_->GetFonts()) {
    faces.Add(FontMetrics::GetDataFontFaceName(*font, *model_));
  }
  data_font_faces_ = std::move(faces);
}

void FontManager::AddDataFonts() {
  LoadDataFonts();
  for (const auto& data_font : data_fonts_->GetFonts()) {
    FontMetrics font(*data_font, *model_);
    // A font of one code page gives one record. One that takes Unicode is offered once for each of
    // the 14 character sets, so ten of them ask for 140 records; the same object serves for all,
    // since AddFont copies it.
    if (!data_font->IsUtfCodePage()) {
      OfferFont(font);
      continue;
    }
    for (const uint8_t charset : kUnicodeCharsets) {
      font.SetCharSet(charset);
      OfferFont(font);
    }
  }
}

void FontManager::KeepOnlyDataFonts() {
  // The removals below bypass the index. Clearing it makes the next AddFont rebuild it from what
  // is left.
  index_.Clear();
  for (FontMetrics* font = GetHead(); font;) {
    // The successor is fetched first, because the removal takes the record out of the list.
    FontMetrics* const next = GetNext(font);
    if (!font->IsDataFont()) Remove(font);
    font = next;
  }
  DeleteAlternates();
}

void FontManager::AddDownloadedFonts(const DownloadedFontManager& downloaded) {
  if (!settings_.list_downloaded) return;
  for (const DownloadedFont* font :
       downloaded.CollectDistinct(DownloadedFontManager::Distinction::FaceNameAndStyle)) {
    // Returns rather than skips: once one record does not fit, measuring the remaining fonts would
    // be wasted work.
    if (!HasRoomFor(1)) return;
    LOGFONTW request = MakeLogFont(font->GetFaceName(), font->GetWeight(), font->IsItalic());
    const TrueTypeFontMetrics measured(request);
    // The asterisk sets the printer's copy apart from the screen font of the same name, and
    // SetScreenFontMapping recognises downloaded fonts by it. "Name*" is then mapped to "Name".
    const OString face_name = font->GetFaceName() + '*';
    for (const uint8_t charset : measured.GetCharsets()) {
      request.lfCharSet = charset;
      OfferFont({request, measured, face_name, *model_, FontMetrics::TrueTypeSource::Downloaded});
    }
    SetScreenFontMapping(face_name, {font->GetFaceName()});
  }
}

void FontManager::AddOptionalFonts(const OptionalFontList& optional) {
  // Shared by all optional fonts of this build, so those with the same screen font, weight and
  // slant are normally measured once.
  ScreenFontMeasurements measurements;
  for (const OptionalFontInfo* info : optional.CollectCategory1()) {
    AddOptionalFont(*info, measurements);
  }
}

void FontManager::AddOptionalFont(const OptionalFontInfo& info,
                                  ScreenFontMeasurements& measurements) {
  if (!HasRoomFor(1)) return;
  LOGFONTW request =
      MakeLogFont(info.GetScreenFont(), static_cast<int32_t>(info.weight), info.italic);
  const TrueTypeFontMetrics& measured = measurements.Of(request);
  // Copied because the next line may replace the sets. The reference to the measurements stays
  // good, as nothing below asks for others.
  std::vector<uint8_t> charsets = measured.GetCharsets();
  // A font with a fixed base size is offered in the one character set of its code page, whatever
  // sets its screen font has.
  if (info.HasFixedBaseSize()) charsets.assign(1, GetCharsetOfAnyCodePage(info.source_code_page));
  for (const uint8_t charset : charsets) {
    request.lfCharSet = charset;
    FontMetrics font(request, measured, info.GetName(), *model_,
                     FontMetrics::TrueTypeSource::Optional);
    font.ApplyWidthScale(info.GetNominalWidth());
    font.SetScaleFactor(info.GetScaleFactor());
    if (info.HasFixedBaseSize()) {
      font.SetScalable();
    } else {
      font.SetEncodingClass(model_->GetTrueTypeEncodingClass());
    }
    OfferFont(font);
  }
  SetScreenFontMapping(info.GetName(), {info.GetScreenFont()});
}

void FontManager::MapScreenFonts(const FontMetrics& font, bool vertical) const {
  OString list = font.GetScreenFonts();
  if (list.IsEmpty()) return;
  // Commas and semicolons both separate names: "A,B;C" gives A, B and C.
  OStringArray screen_fonts = OStringArray::Split(list.Replace(",", ";"), ";");
  SetScreenFontMapping(font.GetFaceName(), screen_fonts);
  if (!vertical) return;
  // Windows marks the vertical form of a face with a leading "@", so the printer font and all of
  // its screen fonts take it together.
  for (OString& name : screen_fonts) name = '@' + name;
  SetScreenFontMapping('@' + font.GetFaceName(), screen_fonts);
}

// Tells the label designer, and for downloaded fonts office programs too, what to show on screen.
void FontManager::SetScreenFontMapping(const OString& face_name,
                                       const OStringArray& screen_fonts) const {
  const OString name = ORegistry::EscapeName(face_name);
  const PrinterRegistry& registry = model_->GetPrinterRegistry();
  // The list is written to both registry views, so that 32-bit programs on 64-bit Windows find it
  // too.
  PrinterRegistry registry32 = registry;
  registry32.SetView(RegistryView::Bits32);
  const OString path = "LOCAL:Tallowin Settings/Screen Font Mapping/" + name;
  registry.SetStringList(path, screen_fonts);
  registry32.SetStringList(path, screen_fonts);
  // This value holds a single name, so only the first screen font is stored; the test for an empty
  // list guards that access.
  if (EndsWithAsterisk(face_name) && !screen_fonts.IsEmpty()) {
    registry.SetString("CURRENT_USER:Software/Microsoft/Shared Tools/Font Mapping/" + name,
                       screen_fonts[0]);
  }
}

bool FontManager::LoadCachedMetrics() {
  FontMetricsBlob blob(model_->GetPrinterName());
  // Returns before the list is touched, so the caller can build it from the start. The stamp ties
  // the stored bytes to the model data they were made from.
  if (!model_->IsModelDataCacheEnabled() || !blob.Load(model_->GetModelDataStamp())) return false;
  const bool limits_magnification = model_->LimitsBitmapMagnification();
  // Read fills the list without telling the index, so the next AddFont has to rebuild it.
  index_.Clear();
  FontListMemo::Read(model_->GetPrinterName(), blob, limits_magnification, *this, alternates_);
  return true;
}

void FontManager::SaveCachedMetrics() const {
  if (!model_->IsModelDataCacheEnabled()) return;
  FontMetricsBlob blob(model_->GetPrinterName());
  WriteFonts(blob, *this);
  WriteFonts(blob, alternates_);
  blob.Store(model_->GetModelDataStamp());
}

}  // namespace kestrun
