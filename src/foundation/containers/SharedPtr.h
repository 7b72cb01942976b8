#pragma once

#include <memory>

namespace kestrun::StdKestrun {

// Shares one object between owners that may live on different threads, and deletes it with the
// last of them. The standard pointer does just that: make one with std::make_shared.
template <typename T>
using shared_ptr = std::shared_ptr<T>;

}  // namespace kestrun::StdKestrun
