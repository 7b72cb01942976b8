#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "fonts/installed/AliasFontList.h"
#include "gdi/objects/StrObjRef.h"
#include "gdi/text/geometry/FontObjRef.h"

namespace kestrun {

class DriverLayer_Win32;
class FontMetrics;

// The string of one text call as the printer needs it: its characters, their advances, and the
// printer font that stands in for its font. That font must have metrics and a transform.
class TextOutString {
 public:
  TextOutString(DriverLayer_Win32& pdev, const FontObjRef& font, StrObjRef string)
      : pdev_(pdev), font_(font), string_(string) {}

  // ---- Characters and advances, each built once (TextOutString.cpp) ----

  // In visual order, with spaces for control characters. Callers may replace characters.
  WideString& GetText();
  // In pixels, one for each character of the text.
  const std::vector<uint16_t>& GetGlyphPositions();
  // How many "." fit between `start` and the printable edge that the text runs towards.
  int32_t GetRoomInCharacters(OPoint start, uint32_t quadrant, bool downloaded_font) const;

  // ---- Aliases (TextOutString_alias.cpp) ----

  // The printer font that an alias or a substitution names for this font, or null.
  FontMetrics* FindDeviceFont(const OString& face_name);
  // Has GDI draw the text again in that font, through the device context that the application has
  // left with the PDEV. False when it could not.
  bool DrawToDeviceDC(const OString& face_name);
  // The font's, scaled as the alias says once one has been found.
  int32_t GetPointSize(int32_t resolution) const;
  int32_t GetXScale256() const;

 private:
  WideString BuildText() const;
  WideString BuildDeviceText() const;
  std::vector<uint16_t> QueryDeviceAdvances();
  std::vector<uint16_t> QueryGlyphAdvances() const;

  HDC GetApplicationDC() const;
  FontMetrics* FindAliasTarget(const OString& face_name);
  LOGFONTW MakeAliasRequest() const;
  // Sizes a scalable target like the screen font, measured in `dc`. False without that font.
  bool SizeAliasTarget(FontMetrics& target, HDC dc, const OString& face_name) const;

  DriverLayer_Win32& pdev_;
  const FontObjRef& font_;
  const StrObjRef string_;
  std::optional<WideString> text_;
  std::optional<std::vector<uint16_t>> advances_;
  std::optional<AliasFont> alias_;
};

}  // namespace kestrun
