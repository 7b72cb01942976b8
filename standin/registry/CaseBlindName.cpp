#include "standin/registry/CaseBlindName.h"

#include <algorithm>

namespace standin {

std::u16string Fold(std::u16string_view name) {
  std::u16string folded(name.size(), u'\0');
  std::ranges::transform(name, folded.begin(), FoldUnit);
  return folded;
}

uint64_t HashNoCase(std::u16string_view name) {
  uint64_t hash = kNoCaseHashStart;
  for (const char16_t unit : name) hash = HashNoCase(hash, unit);
  return hash;
}

bool MatchesFolded(std::u16string_view folded, std::u16string_view name) {
  return std::ranges::equal(folded, name, {}, {}, FoldUnit);
}

}  // namespace standin
