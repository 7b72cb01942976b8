/*
 * Cuts the texts of a font description out of its fixed-size fields. The views point into the
 * description, so they must not outlive it.
 */
#include "fonts/installed/DownloadedFontInfo.h"

#include "foundation/containers/ByteReader.h"

namespace kestrun {
namespace {

constexpr size_t kUprightIdLength = 3;
constexpr size_t kRotatedIdOffset = 4;
constexpr size_t kScalableNameOffset = 1;

// The array reference carries the field's size, which bounds the reading when no NUL ends the
// text.
template <size_t Size>
std::string_view TextOf(const char (&field)[Size], size_t offset = 0) {
  return ByteReader(BytesOf(field)).BoundedTextAt(offset);
}

}  // namespace

std::string_view DownloadedFontInfo::GetFontId() const { return TextOf(font_id); }

// "120,121" gives "120"; a shorter id is given whole.
std::string_view DownloadedFontInfo::GetUprightId() const {
  return GetFontId().substr(0, kUprightIdLength);
}

std::string_view DownloadedFontInfo::GetRotatedId() const {
  return TextOf(font_id, kRotatedIdOffset);
}

std::string_view DownloadedFontInfo::GetScalableName() const {
  // Skips the letter: "S50" gives "50".
  return TextOf(font_id, kScalableNameOffset);
}

std::string_view DownloadedFontInfo::GetFaceName() const { return TextOf(face_name); }

std::string_view DownloadedFontInfo::GetReference() const { return TextOf(reference); }

}  // namespace kestrun
