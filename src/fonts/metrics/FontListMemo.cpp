/*
 * Caches decoded font lists for the whole process, keyed by printer name. Read looks up an entry,
 * checks it against the bytes and the flag of the request, decodes on a mismatch and copies the
 * fonts to the caller. The critical section guards the map alone: comparing, decoding and copying
 * happen outside it, on shared lists that are constant once they are stored.
 */
#include "fonts/metrics/FontListMemo.h"

#include <algorithm>
#include <memory>

#include "fonts/FontBounds.h"
#include "foundation/containers/RecentlyUsedMap.h"
#include "foundation/system/OCriticalSection.h"

namespace kestrun {
namespace {

// The bytes and the flag are what the lists were decoded from, and they decide whether an entry
// still fits a request.
struct DecodedLists {
  Bytes bytes;
  bool limits_magnification = false;
  OList_T<FontMetrics> fonts;
  OList_T<FontMetrics> alternates;
};

// The printers that the process printed on last.
struct Memo {
  OCriticalSection section;
  RecentlyUsedMap<std::shared_ptr<const DecodedLists>> lists{kMostRememberedFontListBytes};
};

Memo& TheMemo() {
  // Constructed on the first call, which the language makes thread-safe.
  static Memo memo;
  return memo;
}

void ReadList(FontMetricsBlob& blob, bool limits_magnification, OList_T<FontMetrics>& fonts) {
  for (uint32_t count = blob.ReadInt(); count > 0; --count) {
    fonts.AddTail(FontMetrics::ReadFrom(blob, limits_magnification));
  }
}

void CopyList(const OList_T<FontMetrics>& from, OList_T<FontMetrics>& to) {
  // The caller gets records of its own, so setting a size on one does not touch the cached
  // original.
  for (const FontMetrics& font : from) to.AddTail(std::make_unique<FontMetrics>(font));
}

// What decoded lists take: their bytes, and as much again for the texts and widths decoded from
// them, beside the records themselves.
size_t CostOf(const DecodedLists& decoded) {
  const size_t records = static_cast<size_t>(decoded.fonts.GetCount()) +
                         static_cast<size_t>(decoded.alternates.GetCount());
  return 2 * decoded.bytes.size() + records * sizeof(FontMetrics);
}

std::shared_ptr<const DecodedLists> Decode(FontMetricsBlob& blob, bool limits_magnification) {
  auto decoded = std::make_shared<DecodedLists>();
  decoded->bytes.assign(blob.GetBytes().begin(), blob.GetBytes().end());
  decoded->limits_magnification = limits_magnification;
  // The blob holds the fonts before the alternates, each list after its count, so these two reads
  // cannot change places.
  ReadList(blob, limits_magnification, decoded->fonts);
  ReadList(blob, limits_magnification, decoded->alternates);
  return decoded;
}

}  // namespace

void FontListMemo::Read(const OString& printer_name, FontMetricsBlob& blob,
                        bool limits_magnification, OList_T<FontMetrics>& fonts,
                        OList_T<FontMetrics>& alternates) {
  Memo& memo = TheMemo();
  std::shared_ptr<const DecodedLists> decoded;
  {
    const OAutoLock lock(memo.section);
    // The shared pointer is copied while the lock is held, because another thread may remove the
    // entry as soon as it is released.
    if (const auto* found = memo.lists.Find(printer_name)) decoded = *found;
  }
  const ByteView bytes = blob.GetBytes();
  // The flag is compared as well as the bytes because it is passed into the decoding of each
  // record.
  if (!decoded || decoded->limits_magnification != limits_magnification ||
      !std::ranges::equal(decoded->bytes, bytes)) {
    // Decoding without the lock does not hold up other threads. Two of them may decode the same
    // printer at once, and each then uses its own result.
    decoded = Decode(blob, limits_magnification);
    const OAutoLock lock(memo.section);
    memo.lists.SetAt(printer_name, decoded, CostOf(*decoded));
  }
  // Held here, the lists outlive their entry.
  CopyList(decoded->fonts, fonts);
  CopyList(decoded->alternates, alternates);
}

// A Read in progress keeps its lists through its own reference, and may store an entry again after
// this returns.
void FontListMemo::Clear() {
  Memo& memo = TheMemo();
  const OAutoLock lock(memo.section);
  memo.lists.RemoveAll();
}

size_t FontListMemo::GetCost() {
  Memo& memo = TheMemo();
  const OAutoLock lock(memo.section);
  return memo.lists.GetCost();
}

int FontListMemo::CountPrinters() {
  Memo& memo = TheMemo();
  const OAutoLock lock(memo.section);
  return memo.lists.GetCount();
}

}  // namespace kestrun
