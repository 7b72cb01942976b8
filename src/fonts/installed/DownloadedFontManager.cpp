/*
 * Holds the fonts that the settings list as downloaded and finds those that can print a request,
 * best first. Load reads the fonts together with the model's resolution and the user's settings,
 * on which the later answers depend. FindMatches lets CanPrint filter the fonts and then sorts
 * them by GetSizeDistance; the filter must run first, as it keeps out the zero sizes that the
 * distance would divide by.
 */
#include "fonts/installed/DownloadedFontManager.h"

#include <algorithm>
#include <cmath>

#include "fonts/FontBounds.h"
#include "fonts/Points.h"
#include "foundation/diagnostics/DamagedData.h"
#include "foundation/math/Arithmetic.h"
#include "model/PrinterModel.h"
#include "settings/printer/PrinterRegistry.h"

namespace kestrun {
namespace {

constexpr float kTolerancePoints = 0.5F;
// GDI gives escapement in tenths of a degree.
constexpr int32_t kQuarterTurn = 900;

struct Heights {
  float requested;
  float font;
};

// In a LOGFONT a positive height means the character cell and a negative one the character itself,
// so each is compared with the matching height of the font.
Heights HeightsToCompare(const DownloadedFont& font, const LOGFONTW& request) {
  const uint16_t own = request.lfHeight > 0 ? font.GetCellHeight() : font.GetCharHeight();
  return {std::fabs(static_cast<float>(request.lfHeight)), static_cast<float>(own)};
}

// A bitmap can be enlarged in whole steps but not reduced: 100 dots from a font of 48 give 2,
// while 20 dots give 1 rather than 0. `own` must not be 0.
float NearestMagnification(float requested, float own) {
  return static_cast<float>(std::max(RoundToInt(requested / own), 1));
}

}  // namespace

void DownloadedFontManager::Load(const PrinterModel& model) {
  DeleteAll();
  const PrinterRegistry& registry = model.GetPrinterRegistry();
  uint32_t total = registry.GetDword("Fonts:Downloaded Font Total", 0);
  if (total > kMaxDownloadedFonts) {
    ReportDamagedData("The downloaded font total is above " +
                      OString::FromUnsigned(kMaxDownloadedFonts) + "; no downloaded font is read.");
    // A total out of range discredits the whole list, so none of it is read rather than a part.
    total = 0;
  }
  for (uint32_t index = 0; index < total; ++index) {
    // Entries are numbered from 1 with at least two digits, so index 0 reads "Fonts:Downloaded
    // Font 01:: ".
    const OString number = OString::FromIntZeroPadded(static_cast<int>(index) + 1, 2);
    AddTail(std::make_unique<DownloadedFont>())
        ->Load(registry, "Fonts:Downloaded Font " + number + ":: ");
  }
  dots_per_point_ = static_cast<float>(model.GetResolutionY()) / kPointsPerInch;
  any_rotation_ = model.SupportsAnyTextRotation();
  enabled_ = registry.GetBool("Settings:Fonts/Downloaded:: Enabled", true);
  allow_magnifications_ =
      registry.GetBool("Settings:Fonts/Downloaded:: Allow Magnifications", true);
  always_use_closest_ = registry.GetBool("Settings:Fonts/Downloaded:: Always Use Closest", true);
}

bool DownloadedFontManager::ContainsFaceName(const OString& face_name) const {
  return std::any_of(begin(), end(), [&](const DownloadedFont& font) {
    return font.GetFaceName().EqualsNoCase(face_name);
  });
}

DownloadedFontManager::FontList DownloadedFontManager::FindMatches(const LOGFONTW& request,
                                                                   bool force) const {
  if (!enabled_ && !force) return {};
  FontList matches;
  std::vector<float> scores;
  for (const DownloadedFont& font : *this) {
    if (!CanPrint(font, request, force)) continue;
    // A font that serves every size goes before all others.
    float score = 0;
    ptrdiff_t place = 0;
    if (font.HasFixedSize()) {
      score = GetSizeDistance(font, request, force || allow_magnifications_);
      // Equal distances keep the order of the settings: with scores 0, 3 and 7, a new 3 goes to
      // place 2.
      place = std::upper_bound(scores.begin(), scores.end(), score) - scores.begin();
    }
    matches.insert(matches.begin() + place, &font);
    // Both lists are inserted into at the same place, so that each score stays beside its font and
    // the scores stay sorted for the next search.
    scores.insert(scores.begin() + place, score);
  }
  return matches;
}

DownloadedFontManager::FontList DownloadedFontManager::CollectDistinct(
    Distinction distinction) const {
  FontList fonts;
  for (const DownloadedFont& font : *this) {
    const auto is_alike = [&](const DownloadedFont* other) {
      return distinction != Distinction::None &&
             other->GetFaceName().EqualsNoCase(font.GetFaceName()) &&
             (distinction == Distinction::FaceName || other->HasSameStyle(font));
    };
    // Unavailable fonts are left out before the comparison, so they cannot hide an available one
    // that is alike. The first of several alike fonts is kept.
    if (font.IsAvailable() && std::none_of(fonts.begin(), fonts.end(), is_alike)) {
      fonts.push_back(&font);
    }
  }
  return fonts;
}

bool DownloadedFontManager::CanPrint(const DownloadedFont& font, const LOGFONTW& request,
                                     bool force) const {
  if (!font.IsAvailable() || !font.Matches(request)) return false;
  const bool along_an_axis = request.lfEscapement % kQuarterTurn == 0;
  // A scalable font prints along the axes on any model, and at other angles where the model can
  // turn text freely.
  if (!font.HasFixedSize()) return along_an_axis || any_rotation_;
  // A zero size cannot be compared and would become a divisor in NearestMagnification.
  const bool has_size = font.GetCellHeight() > 0 && font.GetCharHeight() > 0 && font.GetWidth() > 0;
  if (!along_an_axis || !has_size) return false;
  return force || always_use_closest_ || IsSizeWithinTolerance(font, request);
}

bool DownloadedFontManager::IsSizeWithinTolerance(const DownloadedFont& font,
                                                  const LOGFONTW& request) const {
  auto [requested, own] = HeightsToCompare(font, request);
  if (allow_magnifications_) own *= NearestMagnification(requested, own);
  // At 600 dots and 72 points to the inch, a point is 8.33 dots and half of it 4.17, rounded up to
  // 5. A difference of 4 dots passes and one of 5 does not.
  return std::fabs(requested - own) < std::ceil(dots_per_point_ * kTolerancePoints);
}

float DownloadedFontManager::GetSizeDistance(const DownloadedFont& font, const LOGFONTW& request,
                                             bool magnify) const {
  // Each step of magnification costs as much as being one point off.
  const auto distance = [&](float requested, float own, float magnification) {
    if (!magnify) return std::fabs(requested - own);
    // For 100 dots from a font of 48, doubled, at 8.33 dots a point: 4 dots off plus 8.33 for the
    // one step gives 12.33.
    return std::fabs(requested - own * magnification) + (magnification - 1) * dots_per_point_;
  };
  const auto [height, own_height] = HeightsToCompare(font, request);
  const auto width = static_cast<float>(request.lfWidth);
  const auto own_width = static_cast<float>(font.GetWidth());
  // Height and width get their magnifications separately, so a font may be doubled in one
  // direction and not in the other.
  const float dh = distance(height, own_height, NearestMagnification(height, own_height));
  // A request that leaves the width open has no magnification, and is equally far from every font.
  const float dw =
      distance(width, own_width, width == 0 ? 0 : NearestMagnification(width, own_width));
  // Squaring also removes the sign of a width distance that is negative because its magnification
  // is 0.
  return std::sqrt(dh * dh + dw * dw);
}

}  // namespace kestrun
