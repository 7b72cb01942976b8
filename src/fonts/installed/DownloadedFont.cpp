/*
 * Fills a downloaded font from the printer's settings and compares it with requests and other
 * fonts. The type has to be read first, since it decides whether the values for a fixed size are
 * read at all.
 */
#include "fonts/installed/DownloadedFont.h"

#include "fonts/FaceName.h"
#include "foundation/system/ORegistry.h"

namespace kestrun {
namespace {

template <PlainData Block>
Block ReadBlock(const ORegistry& registry, const OString& path) {
  // Starts out zeroed, so whatever the registry does not fill stays 0.
  Block block{};
  registry.GetBinary(path, WritableBytesOf(block));
  return block;
}

}  // namespace

void DownloadedFont::Load(const ORegistry& registry, const OString& prefix) {
  const auto read_word = [&](const char* name) {
    return static_cast<uint16_t>(registry.GetDword(prefix + name, 0));
  };
  SetType(DownloadedFontType{read_word("Type")});
  const DownloadedFontStatus status{read_word("Status")};
  // A font stored as pending is taken as available from here on.
  SetStatus(status == DownloadedFontStatus::Pending ? DownloadedFontStatus::Available : status);
  SetInfo(ReadBlock<DownloadedFontInfo>(registry, prefix + "FontInfo"));
  SetItalic(registry.GetBool(prefix + "Italic", 0));
  SetWeight(read_word("Weight"));
  SetFaceName(registry.GetString(prefix + "Face Name"));
  SetCharSet(registry.GetBool(prefix + "Character Set", 0));
  // For other types the point size, scale factor and table keep their earlier values, which in a
  // new object are the defaults.
  if (!HasFixedSize()) return;
  SetPointSize(read_word("Point Size"));
  SetScaleFactor(registry.GetDword(prefix + "Scale Factor", 0));
  SetEncodingTable(ReadBlock<EncodingTable>(registry, prefix + "Encoding Table"));
}

bool DownloadedFont::Matches(const LOGFONTW& request) const {
  return IsRequestFor(request, face_name_, weight_, italic_);
}

bool DownloadedFont::HasSameStyle(const DownloadedFont& other) const {
  return weight_ == other.weight_ && italic_ == other.italic_;
}

}  // namespace kestrun
