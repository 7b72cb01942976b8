#pragma once

#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "fonts/truetype/CmapFormat4.h"
#include "foundation/system/Handles.h"
#include "platform/Gdi.h"

namespace kestrun {

using OwnedDC = std::unique_ptr<std::remove_pointer_t<HDC>, ReleaseWith<DeleteDC>>;

// A device context for the screen, or null.
OwnedDC CreateScreenDC();

// A device context with one font selected, and what GDI can tell about that font.
class FontInfoDC {
 public:
  FontInfoDC() = default;
  FontInfoDC(const FontInfoDC&) = delete;
  FontInfoDC& operator=(const FontInfoDC&) = delete;
  ~FontInfoDC();

  // Works in the caller's device context, which must outlive this object. Call it first.
  void SetDC(HDC dc) { dc_ = dc; }
  // The device context, one for the screen unless another was set; null when none can be had.
  HDC EnsureDC();
  // Only the first font that can be created is selected. False while there is none.
  bool SelectFont(const LOGFONTW& font);

  // The character sets in which the face is installed with the font's weight and slant.
  std::vector<uint8_t> CollectCharsets(const LOGFONTW& font);
  // The first of them, or DEFAULT_CHARSET.
  uint8_t GetMatchingCharset(const LOGFONTW& font);

  // Null when the selected font has no usable character map.
  const CmapFormat4* GetCmapFormat4();
  // CmapFormat4::kNoCharacter when the glyph stands for none.
  WCHAR GlyphIndexToChar(uint16_t glyph);

 private:
  OwnedDC own_dc_;
  HDC dc_ = nullptr;
  HFONT font_ = nullptr;
  HGDIOBJ previous_font_ = nullptr;
  std::optional<CmapFormat4> cmap_;
};

}  // namespace kestrun
