// The choice of the font that serves a request.
#include <cmath>

#include "fonts/FontManager.h"
#include "fonts/datafonts/DataFontList.h"
#include "foundation/math/Arithmetic.h"

namespace kestrun {
namespace {

void CollectFonts(OList_T<FontMetrics>& fonts, WideView face_name, auto has_style,
                  std::vector<FontMetrics*>& found) {
  for (FontMetrics& font : fonts) {
    if (has_style(font) && font.GetFaceName().Wide() == face_name) found.push_back(&font);
  }
}

// How many points the font is off the height, with one more for each step of magnification.
float ScoreSize(FontMetrics& font, int32_t height) {
  font.SetSize(0, 0);
  const float requested =
      font.PixelsToPoints(height < 0 ? -static_cast<float>(height) : font.CellToCharHeight(height));
  const float own = font.IsBitmapAsScalable()
                        ? font.PixelsToPoints(font.CellToCharHeight(font.GetTargetCellHeight()))
                        : font.GetCharHeightInPoints();
  const auto magnification = static_cast<float>(std::max(RoundToInt(requested / own), 1));
  return std::fabs(requested - magnification * own) + (magnification - 1);
}

}  // namespace

bool FontManager::EndsWithAsterisk(const OString& face_name) {
  const WideView name = face_name.Wide();
  return !name.empty() && name.find('*') == name.size() - 1;
}

FontMetrics* FontManager::FindFontForLogFont(const LOGFONTW& request) {
  struct Pass {
    bool same_weight;
    bool same_slant;
  };
  constexpr Pass kPasses[] = {{true, true}, {false, true}, {true, false}, {false, false}};

  const WideView face_name = TextOf(request.lfFaceName);
  std::vector<FontMetrics*> candidates;
  for (const Pass pass : kPasses) {
    const auto has_style = [&](const FontMetrics& font) {
      return (font.GetWeight() == request.lfWeight) == pass.same_weight &&
             (font.IsItalic() == (request.lfItalic != 0)) == pass.same_slant;
    };
    CollectFonts(*this, face_name, has_style, candidates);
    if (pass.same_weight && pass.same_slant) {
      CollectFonts(alternates_, face_name, has_style, candidates);
    }
    if (!candidates.empty()) break;
  }
  return ChooseBestSize(candidates, request.lfHeight);
}

FontMetrics& FontManager::ChooseSizeVariant(FontMetrics& font, int32_t height) {
  const auto has_style = [&](const FontMetrics& other) {
    return other.GetWeight() == font.GetWeight() && other.IsItalic() == font.IsItalic();
  };
  std::vector<FontMetrics*> candidates = {&font};
  CollectFonts(alternates_, font.GetFaceName().Wide(), has_style, candidates);
  return *ChooseBestSize(candidates, height);
}

FontMetrics* FontManager::ChooseBestSize(std::span<FontMetrics* const> candidates, int32_t height) {
  if (candidates.size() == 1) return candidates.front();
  FontMetrics* best = nullptr;
  float best_score = 0;
  for (FontMetrics* candidate : candidates) {
    const float score = ScoreSize(*candidate, height);
    if (!best || score < best_score) {
      best = candidate;
      best_score = score;
    }
  }
  return best;
}

std::shared_ptr<DataFont> FontManager::FindDataFont(const FontMetrics& font) {
  // A list that came from the cache has not read its data fonts yet.
  if (data_font_faces_.IsEmpty()) LoadDataFonts();
  const int index = data_font_faces_.Find(font.GetFaceName());
  return index == kNotFound ? nullptr : data_fonts_->GetFonts()[index];
}

}  // namespace kestrun
