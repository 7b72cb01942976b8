#include "standin/kernel/Reset.h"

#include <vector>

#include "standin/kernel/Failures.h"
#include "standin/kernel/Resources.h"
#include "standin/kernel/Shared.h"

namespace standin {
namespace {

struct Hooks : std::vector<void (*)()> {};

}  // namespace

ResetHook::ResetHook(void (*reset)()) { Shared<Hooks>()->push_back(reset); }

void Reset() {
  StopFailing();
  const Hooks hooks = *Shared<Hooks>();
  for (const auto reset : hooks) reset();
  ForgetCalls();
  ForgetOpenHandles();
  SetLastError(ERROR_SUCCESS);
}

}  // namespace standin
