#include "gdi/objects/XlateObjRef.h"

#include <algorithm>

#include "settings/job/color/ColorPalette.h"

namespace kestrun {

std::vector<uint32_t> XlateObjRef::GetPalette(uint32_t count) const {
  std::vector<ULONG> colors(count);
  const ULONG read = xlate_ ? XLATEOBJ_cGetPalette(xlate_, XO_SRCPALETTE, count, colors.data()) : 0;
  if (read == 0 && count == 2) return {ColorPalette::kBlack, ColorPalette::kWhite};
  if (read < count && xlate_ && xlate_->pulXlate)
    return {xlate_->pulXlate, xlate_->pulXlate + std::min<ULONG>(xlate_->cEntries, count)};
  return {colors.begin(), colors.begin() + std::min<ULONG>(read, count)};
}

}  // namespace kestrun
