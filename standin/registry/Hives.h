// The whole registry, to be reached through Shared<Hives>.
#pragma once

#include <array>
#include <memory>

#include "standin/registry/Key.h"
#include "standin/registry/KeyHandles.h"
#include "standin/registry/RecentPaths.h"

namespace standin {

struct Hives {
  // In the order of the predefined handles.
  std::array<std::shared_ptr<Key>, 4> roots = {std::make_shared<Key>(), std::make_shared<Key>(),
                                               std::make_shared<Key>(), std::make_shared<Key>()};
  KeyHandles handles;
  RecentPaths recent_paths;

  // The key of a predefined handle; null for any other handle.
  Key* Root(HKEY handle) const;
};

}  // namespace standin
