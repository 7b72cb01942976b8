#include "model/database/FixedText.h"

namespace kestrun {
namespace {

constexpr bool IsHighSurrogate(WCHAR unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

}  // namespace

OString CutToBytes(const OString& text, size_t byte_count) {
  if (text.Narrow().size() <= byte_count) return text;

  // A longer start never takes fewer bytes, so the longest that fits can be found by halving.
  int fits = 0;
  int too_long = text.GetLength();
  while (too_long - fits > 1) {
    const int middle = fits + (too_long - fits) / 2;
    (text.Left(middle).Narrow().size() <= byte_count ? fits : too_long) = middle;
  }
  return text.Left(IsHighSurrogate(text.GetAt(fits - 1)) ? fits - 1 : fits);
}

void StoreFixedText(std::span<char> field, const OString& text) {
  StringCopyPadded(field, CutToBytes(text, field.size() - 1).Narrow());
}

}  // namespace kestrun
