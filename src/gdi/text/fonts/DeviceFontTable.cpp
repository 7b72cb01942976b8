#include "gdi/text/fonts/DeviceFontTable.h"

#include <unordered_map>

#include "fonts/FontManager.h"
#include "gdi/text/fonts/FontMetrics_32.h"

namespace kestrun {

DeviceFontTable::DeviceFontTable() = default;
DeviceFontTable::~DeviceFontTable() = default;

void DeviceFontTable::Build(FontManager& fonts) {
  Clear();
  std::unordered_map<uint32_t, FontMetrics_32*> by_stamp;
  for (FontMetrics& font : fonts) {
    FontMetrics_32*& record = by_stamp[font.ComputeStamp()];
    if (record) {
      record->AddFontMetrics(font);
    } else {
      record = records_.emplace_back(std::make_unique<FontMetrics_32>(font)).get();
    }
  }
}

void DeviceFontTable::Clear() { records_.clear(); }

}  // namespace kestrun
