/*
 * Works out a pixel translation once, when the object is built: each source colour is matched to
 * its nearest target colour, so translating becomes a table lookup. A source palette that lists no
 * colours gets no table and is matched pixel by pixel.
 */
#include "standin/gdi/engine/Xlate.h"

#include <algorithm>

#include "platform/Ddi.h"

namespace standin {

Xlate::Xlate(ULONG source_format, Palette source, Palette target)
    : XLATEOBJ{},
      source_format_(source_format),
      source_(std::move(source)),
      target_(std::move(target)) {
  for (const COLORREF color : source_.colors()) table_.push_back(target_.Nearest(color));
  if (!table_.empty()) {
    flXlate = XO_TABLE;
    cEntries = static_cast<ULONG>(table_.size());
    // Points into table_, which must not grow after this.
    pulXlate = table_.data();
  }
  if (source_.colors() == target_.colors() && source_format != BMF_16BPP) flXlate |= XO_TRIVIAL;
}

}  // namespace standin

ULONG XLATEOBJ_cGetPalette(XLATEOBJ* xlate, ULONG which, ULONG count, ULONG* colors) {
  if (standin::ShouldFail(__func__) || !xlate) return 0;
  const auto& own = *static_cast<standin::Xlate*>(xlate);
  const auto& entries = (which == XO_SRCPALETTE ? own.source() : own.target()).colors();
  count = std::min(count, static_cast<ULONG>(entries.size()));
  std::copy_n(entries.begin(), count, colors);
  return count;
}
