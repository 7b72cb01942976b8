// What the stand-in's spooler calls share.
#pragma once

#include <memory>

#include "standin/registry/Hives.h"
#include "standin/spooler/SpoolerControls.h"

namespace standin {

// The queue of an open handle as it now stands; null, with the last error set, when there is none.
std::shared_ptr<const Queue> QueueOf(HANDLE printer);

// The registry key of a queue, whose sub-keys hold its data; with `create`, what is missing is
// made. For a caller that holds Shared<Hives>.
Key* FindQueueKey(Hives& hives, std::u16string_view queue_name, bool create);

}  // namespace standin
