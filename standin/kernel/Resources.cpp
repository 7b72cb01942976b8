#include "standin/kernel/Resources.h"

#include <string_view>

#include "standin/kernel/Shared.h"

namespace standin {
namespace {

struct Counts : std::map<std::string, int, std::less<>> {};

}  // namespace

void NoteOpened(const char* kind) {
  const Shared<Counts> counts;
  auto entry = counts->find(std::string_view(kind));
  if (entry == counts->end()) entry = counts->emplace(kind, 0).first;
  ++entry->second;
}

void NoteClosed(const char* kind) {
  const Shared<Counts> counts;
  const auto entry = counts->find(std::string_view(kind));
  // What was opened before the last reset is no longer counted.
  if (entry != counts->end() && entry->second > 0) --entry->second;
}

std::map<std::string, int> OpenHandles() {
  const Shared<Counts> counts;
  std::map<std::string, int> open;
  for (const auto& entry : *counts) {
    if (entry.second != 0) open.insert(entry);
  }
  return open;
}

int OpenHandleCount() {
  int total = 0;
  for (const auto& entry : OpenHandles()) total += entry.second;
  return total;
}

void ForgetOpenHandles() { Shared<Counts>()->clear(); }

}  // namespace standin
