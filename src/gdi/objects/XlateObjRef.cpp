/*
 * Obtains a source palette by trying ever weaker means: GDI's own answer, black and white, the
 * device's colours.
 */
#include "gdi/objects/XlateObjRef.h"

#include <algorithm>

#include "settings/job/color/ColorPalette.h"

namespace kestrun {

std::vector<uint32_t> XlateObjRef::GetPalette(uint32_t count,
                                              const ColorPalette& device_palette) const {
  std::vector<ULONG> colors(count);
  const ULONG read = xlate_ ? XLATEOBJ_cGetPalette(xlate_, XO_SRCPALETTE, count, colors.data()) : 0;
  // The vector was made with `count` entries, so the copy stops there whatever number was
  // reported.
  if (read > 0) return {colors.begin(), colors.begin() + std::min<ULONG>(read, count)};
  if (count == 2) return {ColorPalette::kBlack, ColorPalette::kWhite};

  const std::span<const uint32_t> device = device_palette.GetColors();
  if (!xlate_ || !xlate_->pulXlate)
    return {device.begin(), device.begin() + std::min<size_t>(device.size(), count)};
  std::vector<uint32_t> translated;
  // Each entry is an index into the device's colours, and one beyond them becomes black. With a
  // count of 16 and 4 entries, 4 colours result.
  for (const ULONG index : std::span(xlate_->pulXlate, std::min<ULONG>(xlate_->cEntries, count)))
    translated.push_back(index < device.size() ? device[index] : ColorPalette::kBlack);
  return translated;
}

}  // namespace kestrun
