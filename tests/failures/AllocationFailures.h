// Makes allocations with `new` fail on demand, for tests that go through every failure of a job.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kestrun {

// Counts the allocations that the calling thread makes inside an AllocationScope from now on, but
// not those of the stand-in's Windows, and makes the nth of them fail, counted from 1, as when
// memory runs out. 0 counts without failing.
void FailNthAllocation(size_t nth);
// Neither counts nor fails any more.
void StopFailingAllocations();
// The allocations counted since the last FailNthAllocation.
size_t AllocationCount();

// Where allocations are counted: the driver's code, not the test's around it.
class AllocationScope {
 public:
  AllocationScope();
  AllocationScope(const AllocationScope&) = delete;
  AllocationScope& operator=(const AllocationScope&) = delete;
  ~AllocationScope();
};

// The blocks allocated inside an AllocationScope, on any thread, that are not yet deleted.
size_t DriverBlocksAlive();
// Follows only the blocks allocated from now on.
void ForgetDriverBlocks();

}  // namespace kestrun
