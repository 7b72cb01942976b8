#include "fonts/installed/DownloadedFont.h"

#include "fonts/FaceName.h"
#include "foundation/system/ORegistry.h"

namespace kestrun {

void DownloadedFont::Load(const ORegistry& registry, const OString& prefix) {
  const auto read_word = [&](const char* name) {
    return static_cast<uint16_t>(registry.GetDword(prefix + name, 0));
  };
  type_ = DownloadedFontType{read_word("Type")};
  status_ = DownloadedFontStatus{read_word("Status")};
  if (status_ == DownloadedFontStatus::Pending) status_ = DownloadedFontStatus::Available;
  registry.GetBinary(prefix + "FontInfo", WritableBytesOf(info_));
  italic_ = registry.GetBool(prefix + "Italic", 0);
  weight_ = read_word("Weight");
  face_name_ = registry.GetString(prefix + "Face Name");
  charset_ = registry.GetBool(prefix + "Character Set", 0);
  if (!HasFixedSize()) return;
  point_size_ = read_word("Point Size");
  scale_factor_ = registry.GetDword(prefix + "Scale Factor", 0);
  registry.GetBinary(prefix + "Encoding Table", WritableBytesOf(encoding_table_));
}

bool DownloadedFont::Matches(const LOGFONTW& request) const {
  return IsRequestFor(request, face_name_, weight_, italic_);
}

bool DownloadedFont::HasSameStyle(const DownloadedFont& other) const {
  return weight_ == other.weight_ && italic_ == other.italic_;
}

}  // namespace kestrun
