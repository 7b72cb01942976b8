#pragma once

#include <memory>
#include <span>

#include "standin/gdi/fonts/Font.h"
#include "standin/gdi/printing/DriverModule.h"

namespace standin {

// One of a driver's own fonts, realised through its font queries. It must not outlive the PDEV.
class DeviceFont final : public Font {
 public:
  // The number, counted from 1, of the face of that name that suits a request best; 0 when there
  // is none. `faces` may hold nulls.
  static ULONG Match(std::span<IFIMETRICS* const> faces, const LOGFONTW& request);
  // Null when the driver does not answer. A bitmap face keeps its own size, and a face that cannot
  // be drawn at any angle takes the nearest quarter turn.
  static std::unique_ptr<DeviceFont> Realize(const DriverModule::EntryPoints& driver, DHPDEV pdev,
                                             ULONG face, IFIMETRICS* metrics,
                                             const LOGFONTW& request);

  HGLYPH GlyphHandle(WCHAR character) override;
  std::optional<LONG> TextWidth(std::u16string_view text) override;
  Rule Underline() const override { return {extents_.ptlUnderline1, extents_.ptlULThickness}; }
  Rule StrikeOut() const override { return {extents_.ptlStrikeout, extents_.ptlSOThickness}; }

 private:
  DeviceFont(const DriverModule::EntryPoints& driver, DHPDEV pdev, IFIMETRICS* metrics,
             const Size& size)
      : Font(FO_TYPE_DEVICE, metrics, size), driver_(driver), pdev_(pdev) {}

  bool LoadGlyph(HGLYPH handle, CachedGlyph& glyph) override;

  const DriverModule::EntryPoints& driver_;
  DHPDEV pdev_;
  std::span<const WCRUN> runs_;
  FD_DEVICEMETRICS extents_{};
};

}  // namespace standin
