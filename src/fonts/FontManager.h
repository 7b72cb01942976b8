#pragma once

#include <memory>
#include <span>

#include "fonts/FontListIndex.h"
#include "fonts/FontSettings.h"
#include "fonts/metrics/FontMetrics.h"
#include "foundation/text/OStringArray.h"

namespace kestrun {

class AliasFontList;
class DataFont;
class DataFontList;
class DownloadedFontManager;
class FontDevice;
class OptionalFontList;
class ScreenFontMeasurements;
struct FontGroupInfo;
struct OptionalFontInfo;

// The list of printer fonts that a PDEV offers GDI as device fonts, and the choice of the one that
// serves a request. The order of the list fixes GDI's font indices.
class FontManager : public OList_T<FontMetrics> {
 public:
  FontManager();
  ~FontManager() override;

  // Fills the list; called once. The device's model must outlive every later look-up.
  void Build(FontDevice& device);
  // True when the record joined the list; it may lose against one that is there. Only the records
  // that the build makes itself are held to the bound on the list.
  bool AddFont(const FontMetrics& font);
  void DeleteAlternates() { alternates_.DeleteAll(); }

  // Whether the first "*" ends the name, as it does for a downloaded font.
  static bool EndsWithAsterisk(const OString& face_name);

  // Heights are those of a LOGFONTW. A choice among several records resets their size in use.

  // Null when no font has the request's face name.
  FontMetrics* FindFontForLogFont(const LOGFONTW& request);
  // The font itself, or the alternate of it that suits the height better.
  FontMetrics& ChooseSizeVariant(FontMetrics& font, int32_t height);
  static FontMetrics* ChooseBestSize(std::span<FontMetrics* const> candidates, int32_t height);
  // Null when the data font was deleted after the list was cached.
  std::shared_ptr<DataFont> FindDataFont(const FontMetrics& font);

 private:
  // Whether the list and its alternates can take that many records more. When they cannot, the
  // list is full, which is logged once.
  bool HasRoomFor(size_t records);
  // AddFont for the build's own records, which stay within that bound.
  bool OfferFont(const FontMetrics& font);
  void AddModelFonts();
  void AddPfmFonts(const OStringArray& groups);
  std::unique_ptr<FontMetrics> LoadPfmFont(const OString& name, const OString& group_name,
                                           const FontGroupInfo& group) const;
  void AddAliasFonts(const FontMetrics& target, const FontGroupInfo& group,
                     const AliasFontList& aliases);
  void AddScaledVariants(FontMetrics base, const FontGroupInfo& group, float width_scale = 1.0F);
  bool OffersVerticalVariants(const FontMetrics& font, const FontGroupInfo& group) const;
  void AddCharacterSetVariants();
  void LoadDataFonts();
  void AddDataFonts();
  void KeepOnlyDataFonts();
  void AddDownloadedFonts(const DownloadedFontManager& downloaded);
  void AddOptionalFonts(const OptionalFontList& optional);
  void AddOptionalFont(const OptionalFontInfo& info, ScreenFontMeasurements& measurements);

  void MapScreenFonts(const FontMetrics& font, bool vertical) const;
  void SetScreenFontMapping(const OString& face_name, const OStringArray& screen_fonts) const;

  bool LoadCachedMetrics();
  void SaveCachedMetrics() const;

  const PrinterModel* model_ = nullptr;
  const std::unique_ptr<DataFontList> data_fonts_;
  OStringArray data_font_faces_;  // The name under which each of them is offered.
  bool incomplete_ = false;       // Stored fonts were missed for want of the registry mutex.
  bool full_ = false;             // Fonts were left out for want of room.
  const uint32_t ansi_code_page_;
  FontSettings settings_;
  // The other sizes of the bitmap fonts that are listed once, as scalable.
  OList_T<FontMetrics> alternates_;
  // Follows the list while fonts are added; cleared whenever the list changes otherwise.
  FontListIndex index_;
};

}  // namespace kestrun
