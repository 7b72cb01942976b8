#include "gdi/text/fonts/GlyphSets.h"

#include <cstddef>
#include <cstring>
#include <memory>
#include <span>

#include "foundation/system/Handles.h"
#include "model/PrinterModelDataStorage.h"
#include "platform/Ddi.h"

namespace kestrun {
namespace {

constexpr int kCharactersInCodePage = 256;
constexpr USHORT kUnicodeGlyphCount = 0xFFDF;

Bytes MakeGlyphSet(std::span<const WCRUN> runs, ULONG glyph_count) {
  constexpr size_t kHeadSize = offsetof(FD_GLYPHSET, awcrun);
  Bytes block(kHeadSize + runs.size_bytes());
  const FD_GLYPHSET head{static_cast<ULONG>(block.size()),
                         GS_UNICODE_HANDLES,
                         glyph_count,
                         static_cast<ULONG>(runs.size()),
                         {}};
  std::memcpy(block.data(), &head, kHeadSize);
  // The runs' pointers to handles, which follow these two words, stay null.
  constexpr size_t kRangeSize = sizeof(WCRUN::wcLow) + sizeof(WCRUN::cGlyphs);
  for (size_t i = 0; i < runs.size(); ++i) {
    std::memcpy(&block[kHeadSize + i * sizeof(WCRUN)], &runs[i], kRangeSize);
  }
  return block;
}

template <typename Make>
Bytes FindOrMake(const OString& name, Make make) {
  const OString key = OString("GlyphSet:") + name;
  const PrinterModelDataStorage::Lock lock;
  if (std::optional<Bytes> stored = PrinterModelDataStorage::Get(key)) return std::move(*stored);
  Bytes block = make();
  if (!block.empty()) PrinterModelDataStorage::Set(key, block);
  return block;
}

}  // namespace

Bytes GetUnicodeGlyphSet() {
  // No number would do as its name: 0 is the code page of the default and the OEM character set.
  return FindOrMake("Unicode", [] {
    const WCRUN run{TEXT(' '), kUnicodeGlyphCount, nullptr};
    return MakeGlyphSet({&run, 1}, kUnicodeGlyphCount);
  });
}

Bytes GetCodePageGlyphSet(uint32_t code_page) {
  return FindOrMake(OString::FromUnsigned(code_page), [code_page] {
    const std::unique_ptr<FD_GLYPHSET, ReleaseWith<GlobalFree>> computed(
        EngComputeGlyphSet(static_cast<INT>(code_page), 0, kCharactersInCodePage));
    if (!computed) return Bytes();
    return MakeGlyphSet({&computed->awcrun[0], computed->cRuns}, computed->cGlyphsSupported);
  });
}

}  // namespace kestrun
