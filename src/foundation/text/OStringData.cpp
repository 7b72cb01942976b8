#include "foundation/text/OStringData.h"

#include <mutex>

namespace kestrun {
namespace {

// Held only for the moment in which a finished conversion is moved into its block.
constinit std::mutex publishing;

}  // namespace

template <typename Char>
void OStringData::Publish(std::basic_string<Char> converted) const {
  converted.resize(TextOf(converted).size());
  const std::lock_guard lock(publishing);
  // Another reader may have been quicker, and its text may be in use already.
  if (converted_.load(std::memory_order_relaxed)) return;
  Form<Char>() = std::move(converted);
  converted_.store(true, std::memory_order_release);
}

void OStringData::Convert() const {
  if (given_wide_) {
    Publish(WideToNarrow(Get<WCHAR>(), code_page_));
  } else {
    Publish(NarrowToWide(Get<char>(), code_page_));
  }
}

}  // namespace kestrun
