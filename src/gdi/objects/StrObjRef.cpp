/*
 * Finds where a string starts, enumerating only if GDI has not supplied the positions; a null
 * result gives (0, 0).
 */
#include "gdi/objects/StrObjRef.h"

namespace kestrun {

OPoint StrObjRef::GetFirstGlyphPosition() const {
  ULONG count = string_->cGlyphs;
  GLYPHPOS* positions = string_->pgp;
  if (!positions) {
    STROBJ_vEnumStart(string_);
    STROBJ_bEnumPositionsOnly(string_, &count, &positions);
  }
  return positions && count > 0 ? OPoint(positions->ptl) : OPoint();
}

}  // namespace kestrun
