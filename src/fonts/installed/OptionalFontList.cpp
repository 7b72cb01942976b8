/*
 * Keeps one printer's optional fonts in a vector, one element for each registry sub-key, and
 * answers questions about them by face name. The name lookups go through Find, so they agree on
 * the first match in load order. A stamp chained over all the records lets a caller compare one
 * state of the list with another.
 */
#include "fonts/installed/OptionalFontList.h"

#include "fonts/FaceName.h"
#include "fonts/StoredFonts.h"

namespace kestrun {

void OptionalFontList::Load(const PrinterModel& model) {
  DeleteAll();
  ForEachStoredFont(model, "DATA:Optional Fonts", [this](const ORegistry& key, const OString&) {
    fonts_.emplace_back().Load(key);
  });
  // Runs even when no key could be read, so that the stamp describes the emptied list and not the
  // previous one.
  UpdateStamp();
}

std::vector<const OptionalFontInfo*> OptionalFontList::CollectCategory1() const {
  std::vector<const OptionalFontInfo*> collected;
  for (const OptionalFontInfo& font : fonts_) {
    if (font.IsCategory1()) collected.push_back(&font);
  }
  return collected;
}

uint32_t OptionalFontList::ComputeStamp(uint32_t seed) const {
  // Each checksum seeds the next, so the order of the fonts counts too. An empty list returns the
  // seed as it came.
  for (const OptionalFontInfo& font : fonts_) seed = font.GetChecksum(seed);
  return seed;
}

int OptionalFontList::FindIndex(const OString& face_name) const {
  const OptionalFontInfo* font = Find(face_name);
  // Find returns an element of this vector, so the pointer difference is its index.
  return font ? static_cast<int>(font - fonts_.data()) : kNotFound;
}

const OptionalFontInfo* OptionalFontList::Find(const OString& face_name) const {
  for (const OptionalFontInfo& font : fonts_) {
    if (font.name.MatchWildcard(face_name) || CutFaceName(font.name).MatchWildcard(face_name)) {
      return &font;
    }
  }
  return nullptr;
}

OString OptionalFontList::GetFontPrefix(const OString& face_name) const {
  const OptionalFontInfo* font = Find(face_name);
  if (!font) return {};
  const auto location = static_cast<char>(font->location);
  if (location == OptionalFontInfo::kAnyLocation) return font->file_name;
  // Location 0x42 with the file MYFONT gives "B:MYFONT", while 0x2A, the asterisk, gives "MYFONT"
  // alone.
  return OString(location) + ':' + font->file_name;
}

bool OptionalFontList::HasFixedBaseSize(const OString& face_name) const {
  const OptionalFontInfo* font = Find(face_name);
  return font && font->HasFixedBaseSize();
}

OptionalFontList::Encoding OptionalFontList::GetEncodingTable(const OString& face_name) const {
  const OptionalFontInfo* font = Find(face_name);
  if (!font) return {};
  // The table pointer refers into the record itself and is null for a font that has none.
  return {.table = font->encoding_table ? &*font->encoding_table : nullptr,
          .code_page = font->code_page,
          .is_dbcs = IsDbcsCodePage(font->code_page)};
}

}  // namespace kestrun
