#include "foundation/text/OStringData.h"

#include <thread>

namespace kestrun {

template <typename Char>
void OStringData::Publish(std::basic_string<Char> converted) const {
  converted.resize(TextOf(converted).size());
  while (publishing_.test_and_set(std::memory_order_acquire)) std::this_thread::yield();
  // Another reader may have been quicker, and its text may be in use already.
  if (!converted_.load(std::memory_order_relaxed)) {
    Form<Char>() = std::move(converted);
    converted_.store(true, std::memory_order_release);
  }
  publishing_.clear(std::memory_order_release);
}

void OStringData::Convert() const {
  if (given_wide_) {
    Publish(WideToNarrow(Get<WCHAR>(), code_page_));
  } else {
    Publish(NarrowToWide(Get<char>(), code_page_));
  }
}

}  // namespace kestrun
