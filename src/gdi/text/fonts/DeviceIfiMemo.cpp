#include "gdi/text/fonts/DeviceIfiMemo.h"

#include <string_view>
#include <unordered_map>

#include "fonts/metrics/FontMetrics.h"
#include "foundation/system/OCriticalSection.h"
#include "gdi/GdiBounds.h"

namespace kestrun {
namespace {

struct DesignKeyHash {
  size_t operator()(const FontMetrics::DesignKey& key) const {
    return std::hash<std::string_view>()(AsText(key));
  }
};

struct DescriptionMemo {
  OCriticalSection section;
  std::unordered_map<FontMetrics::DesignKey, std::shared_ptr<const DeviceIfiMetrics>, DesignKeyHash>
      descriptions;
};

DescriptionMemo& TheDescriptionMemo() {
  static DescriptionMemo memo;
  return memo;
}

}  // namespace

std::shared_ptr<const DeviceIfiMetrics> DeviceIfiMemo::Describe(const FontMetrics& font) {
  DescriptionMemo& memo = TheDescriptionMemo();
  const FontMetrics::DesignKey key = font.GetDesignKey();
  {
    const OAutoLock lock(memo.section);
    if (const auto found = memo.descriptions.find(key); found != memo.descriptions.end()) {
      return found->second;
    }
  }
  auto made = std::make_shared<const DeviceIfiMetrics>(MakeDeviceIfiMetrics(font));
  const OAutoLock lock(memo.section);
  // The records that hold a description keep it when the memo starts afresh.
  if (memo.descriptions.size() >= kMostRememberedFontDescriptions) memo.descriptions.clear();
  memo.descriptions.try_emplace(key, made);
  return made;
}

}  // namespace kestrun
