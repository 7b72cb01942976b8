#pragma once

#include "foundation/containers/OStringMap.h"
#include "foundation/resources/DataText.h"

namespace kestrun {

// Texts by their case-sensitive names.
class OPropertySet : public OStringMap<OString> {
 public:
  // The key's text, or null. A literal key is looked up without a string being made of it.
  const OString* FindText(const DataText& key) const {
    if (!key.IsNarrow()) return Find(key.ToString());
    const int index = FindIndexOfText(key.Narrow());
    return index == kNotFound ? nullptr : &GetAt(index);
  }

  // The number that the text begins with, 0 if none; `fallback` for an absent or empty text.
  int32_t GetInt(const DataText& key, int32_t fallback) const {
    const OString* text = FindText(key);
    return text && !text->IsEmpty() ? text->ToInt() : fallback;
  }

  void SetInt(const OString& key, int32_t value) { SetAt(key, OString::FromInt(value)); }
};

}  // namespace kestrun
