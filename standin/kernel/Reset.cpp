#include "standin/kernel/Reset.h"

#include <vector>

#include "standin/kernel/Failures.h"
#include "standin/kernel/Resources.h"
#include "standin/kernel/Shared.h"

namespace standin {
namespace {

struct Hooks : std::vector<void (*)()> {};

}  // namespace

ResetHook::ResetHook(void (*reset)(), Purpose purpose) {
  const Shared<Hooks> hooks;
  hooks->insert(purpose == Purpose::Fill ? hooks->end() : hooks->begin(), reset);
}

void Reset() {
  StopFailing();
  const Hooks hooks = *Shared<Hooks>();
  for (const auto reset : hooks) reset();
  ForgetCalls();
  ForgetOpenHandles();
  SetLastError(ERROR_SUCCESS);
}

}  // namespace standin
