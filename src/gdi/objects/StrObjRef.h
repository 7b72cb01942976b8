#pragma once

#include <cstdint>

#include "foundation/math/OPoint.h"
#include "foundation/text/OString.h"
#include "platform/Ddi.h"

namespace kestrun {

// The string of a text call.
class StrObjRef {
 public:
  explicit StrObjRef(STROBJ* string) : string_(string) {}

  STROBJ* Get() const { return string_; }
  FLONG GetAccelFlags() const { return string_->flAccel; }
  uint32_t GetCharInc() const { return string_->ulCharInc; }
  // One unit for each glyph; empty when GDI gives none.
  WideView GetString() const {
    return string_->pwszOrg ? WideView(string_->pwszOrg, string_->cGlyphs) : WideView();
  }
  // On the baseline; (0, 0) when there is no glyph.
  OPoint GetFirstGlyphPosition() const;

 private:
  STROBJ* string_;
};

}  // namespace kestrun
