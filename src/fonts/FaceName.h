// Face names as GDI holds them.
#pragma once

#include "foundation/text/OString.h"
#include "platform/Gdi.h"

namespace kestrun {

inline constexpr int kMaxFaceNameLength = LF_FACESIZE - 1;

inline OString CutFaceName(const OString& name) {
  return name.GetLength() > kMaxFaceNameLength ? name.Left(kMaxFaceNameLength) : name;
}

// A request for a face by its weight and slant; all else is zero.
inline LOGFONTW MakeLogFont(const OString& face_name, int32_t weight, bool italic) {
  LOGFONTW font{};
  font.lfWeight = weight;
  font.lfItalic = italic;
  WideStringCopy(font.lfFaceName, face_name.Wide());
  return font;
}

// Whether a stored face name is that of a request, in whatever style.
inline bool IsRequestFor(const LOGFONTW& request, const OString& face_name) {
  return StringCompareNoCase(face_name.Wide(), TextOf(request.lfFaceName)) == 0;
}

// Whether a stored face name and style are those of a request. A stored slant is 1 or 0.
inline bool IsRequestFor(const LOGFONTW& request, const OString& face_name, uint16_t weight,
                         uint8_t italic) {
  return weight == request.lfWeight && italic == (request.lfItalic != 0 ? 1 : 0) &&
         IsRequestFor(request, face_name);
}

}  // namespace kestrun
