#pragma once

#include "foundation/containers/OStringMap.h"

namespace kestrun {

// Texts by their case-sensitive names.
class OPropertySet : public OStringMap<OString> {
 public:
  // The number that the text begins with, 0 if none; `fallback` for an absent or empty text.
  int32_t GetInt(const OString& key, int32_t fallback) const {
    const OString* text = Find(key);
    return text && !text->IsEmpty() ? text->ToInt() : fallback;
  }

  void SetInt(const OString& key, int32_t value) { SetAt(key, OString::FromInt(value)); }
};

}  // namespace kestrun
