/*
 * Decides at each fallible call whether it is to fail. The rules lie in one shared plan;
 * ShouldFail counts the call, shows it to every rule and, if one strikes, notes the function's
 * name and reports the injected error. Spent rules stay in the plan until StopFailing, which
 * leaves the count and the name for ForgetCalls to clear.
 */
#include "standin/kernel/Failures.h"

#include <atomic>
#include <vector>

#include "standin/kernel/Shared.h"

namespace standin {
namespace {

struct Rule {
  std::string function;  // Empty for any function.
  size_t countdown = 0;  // The matching calls up to the one that fails.
  bool always = false;

  bool Strikes(std::string_view called) {
    if (!function.empty() && function != called) return false;
    // From 3, the countdown goes to 2, then 1, and strikes at 0. A rule at 0 is spent, so the
    // decrement must not run again and wrap round.
    return always || (countdown != 0 && --countdown == 0);
  }
};

struct Plan {
  std::vector<Rule> rules;
  std::string last_failed;
};

std::atomic<size_t> call_count = 0;
std::atomic<bool> has_rules = false;

void AddRule(Rule rule) {
  Shared<Plan>()->rules.push_back(std::move(rule));
  has_rules = true;
}

}  // namespace

bool ShouldFail(std::string_view function) {
  call_count.fetch_add(1, std::memory_order_relaxed);
  if (!has_rules) return false;
  const Shared<Plan> plan;
  bool fails = false;
  // The operator does not short-circuit, so each rule counts this call even when an earlier one
  // has struck.
  for (Rule& rule : plan->rules) fails |= rule.Strikes(function);
  if (!fails) return false;
  plan->last_failed = function;
  return FailWith(kInjectedError, true);
}

void FailAlways(std::string_view function) {
  AddRule({.function = std::string(function), .always = true});
}

void FailOnce(std::string_view function, size_t nth) {
  AddRule({.function = std::string(function), .countdown = nth});
}

void FailNthCall(size_t nth) { FailOnce({}, nth); }

void StopFailing() {
  has_rules = false;
  Shared<Plan>()->rules.clear();
}

size_t CallCount() { return call_count; }

std::string LastFailedFunction() { return Shared<Plan>()->last_failed; }

void ForgetCalls() {
  call_count = 0;
  Shared<Plan>()->last_failed.clear();
}

}  // namespace standin
