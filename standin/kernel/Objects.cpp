#include "standin/kernel/Objects.h"

#include <map>
#include <unordered_map>

#include "standin/kernel/Reset.h"
#include "standin/kernel/Resources.h"
#include "standin/kernel/Shared.h"

namespace standin {
namespace {

struct HandleEntry {
  std::shared_ptr<KernelObject> object;
  const char* kind = nullptr;
};

// Handles outlive a reset, since a program's process-wide objects may hold some.
struct HandleTable {
  std::unordered_map<HANDLE, HandleEntry> entries;
  ULONG_PTR last_value = 0x100;
};

struct Names : std::map<std::u16string, std::weak_ptr<KernelObject>, std::less<>> {};

const ResetHook objects_reset([] { Shared<Names>()->clear(); });

HandleEntry TakeEntry(HANDLE handle) {
  auto node = Shared<HandleTable>()->entries.extract(handle);
  return node ? std::move(node.mapped()) : HandleEntry{};
}

}  // namespace

HANDLE OpenHandle(std::shared_ptr<KernelObject> object, const char* kind) {
  const Shared<HandleTable> table;
  table->last_value += 4;
  const auto handle = reinterpret_cast<HANDLE>(table->last_value);
  table->entries.emplace(handle, HandleEntry{std::move(object), kind});
  NoteOpened(kind);
  return handle;
}

std::shared_ptr<KernelObject> FindAnyObject(HANDLE handle) {
  const Shared<HandleTable> table;
  const auto entry = table->entries.find(handle);
  return entry == table->entries.end() ? nullptr : entry->second.object;
}

std::shared_ptr<KernelObject> FindNamedObject(const WCHAR* name) {
  if (name == nullptr) return nullptr;
  const Shared<Names> names;
  const auto entry = names->find(std::u16string_view(name));
  return entry == names->end() ? nullptr : entry->second.lock();
}

std::shared_ptr<KernelObject> ShareByName(const WCHAR* name, std::shared_ptr<KernelObject> fresh) {
  SetLastError(ERROR_SUCCESS);
  if (name == nullptr || *name == 0) return fresh;
  const Shared<Names> names;
  std::weak_ptr<KernelObject>& named = (*names)[name];
  if (auto existing = named.lock()) {
    SetLastError(ERROR_ALREADY_EXISTS);
    return existing;
  }
  named = fresh;
  return fresh;
}

}  // namespace standin

BOOL CloseHandle(HANDLE handle) {
  const standin::HandleEntry entry = standin::TakeEntry(handle);
  if (!entry.object) return standin::FailWith(ERROR_INVALID_HANDLE, FALSE);
  standin::NoteClosed(entry.kind);
  return TRUE;
}
