// Windows' registry functions.
#include <algorithm>

#include "standin/kernel/Failures.h"
#include "standin/kernel/Resources.h"
#include "standin/kernel/Shared.h"
#include "standin/registry/Hives.h"

using namespace standin;

namespace {

constexpr char kKind[] = "registry key";
constexpr size_t kLongestKeyName = 255;

// A null path or name is taken as the empty one, so the callers below need no test of their own.
std::u16string_view Text(const WCHAR* text) { return text ? text : u""; }

// Runs `action` on the key of `handle`, which must have been opened with the access `needed`.
template <typename Action>
LSTATUS WithKey(const char* function, HKEY handle, REGSAM needed, Action action) {
  // Comes before any look at the handle, so an injected failure wins even over an invalid one.
  if (ShouldFail(function)) return kInjectedError;
  const Shared<Hives> hives;
  // A root skips the access and deletion tests, which need an entry in the handle table.
  if (Key* const root = hives->Root(handle)) return action(*hives, *root);
  const KeyHandles::OpenKey* const open = hives->handles.Find(handle);
  if (open == nullptr) return ERROR_INVALID_HANDLE;
  // A `needed` of 0 passes with whatever access the handle has; opening, creating and deleting by
  // path use that and go by the key's rights instead.
  if ((open->access & needed) != needed) return ERROR_ACCESS_DENIED;
  if (open->key->deleted) return ERROR_KEY_DELETED;
  return action(*hives, *open->key);
}

// 32-bit programs have a copy of their own of the machine's SOFTWARE key. `redirected` holds the
// path of that copy when it is the one meant.
std::u16string_view PathInView(HKEY parent, std::u16string_view path, REGSAM access,
                               std::u16string& redirected) {
  // Only paths that start at the predefined HKEY_LOCAL_MACHINE are redirected, not those below a
  // handle opened there.
  if (parent != HKEY_LOCAL_MACHINE || (access & KEY_WOW64_32KEY) == 0) return path;
  const auto [first, rest] = SplitFirstName(path);
  if (!EqualNoCase(first, u"SOFTWARE")) return path;
  // `Software\Demo` becomes `SOFTWARE\WOW6432Node\Demo`. The result is a view into the caller's
  // string, which has to outlive the walk.
  redirected = std::u16string(u"SOFTWARE\\WOW6432Node\\").append(rest);
  return redirected;
}

bool AreValidNames(std::u16string_view path) {
  if (path.empty()) return true;
  const auto [name, rest] = SplitFirstName(path);
  // A name of 255 characters passes and one of 256 does not; each call takes one name off until
  // the path is empty.
  return !name.empty() && name.size() <= kLongestKeyName && AreValidNames(rest);
}

// `rights` are the key's own, from GetRights().
LSTATUS Open(Hives& hives, Key* key, Rights rights, REGSAM access, HKEY* handle) {
  // Tested before the rights, since a path that leads nowhere comes with Rights::None and would be
  // reported as denied.
  if (key == nullptr) return ERROR_FILE_NOT_FOUND;
  // Only KEY_SET_VALUE asks for write rights; any other access is content with Rights::Read. The
  // comparison below relies on the order in which Rights lists its values.
  const Rights needed = (access & KEY_SET_VALUE) != 0 ? Rights::ReadAndWrite : Rights::Read;
  if (rights < needed) return ERROR_ACCESS_DENIED;
  *handle = hives.handles.Open(key->shared_from_this(), access);
  if (*handle == nullptr) return ERROR_NO_SYSTEM_RESOURCES;
  NoteOpened(kKind);
  return ERROR_SUCCESS;
}

void Store(DWORD* target, size_t value) {
  if (target != nullptr) *target = static_cast<DWORD>(value);
}

template <typename Entries, typename Measure>
size_t Largest(const Entries& entries, Measure measure) {
  size_t largest = 0;
  for (const auto& entry : entries) largest = std::max(largest, measure(entry));
  return largest;
}

}  // namespace

LSTATUS RegOpenKeyExW(HKEY parent, const WCHAR* path, DWORD, REGSAM access, HKEY* handle) {
  *handle = nullptr;
  return WithKey(__func__, parent, 0, [&](Hives& hives, Key& start) {
    std::u16string redirected;
    const std::u16string_view full_path = PathInView(parent, Text(path), access, redirected);
    const RecentPaths::Reached reached = hives.recent_paths.Descend(start, full_path);
    return Open(hives, reached.key, reached.rights, access, handle);
  });
}

LSTATUS RegCreateKeyExW(HKEY parent, const WCHAR* path, DWORD, WCHAR*, DWORD, REGSAM access,
                        SECURITY_ATTRIBUTES*, HKEY* handle, DWORD* disposition) {
  *handle = nullptr;
  return WithKey(__func__, parent, 0, [&](Hives& hives, Key& start) {
    std::u16string redirected;
    std::u16string_view missing = PathInView(parent, Text(path), access, redirected);
    // Shortens `missing` to what does not exist yet: with `A` there, `A\B\C` leaves `B\C`.
    Key& deepest = start.DescendExisting(missing);
    // Names and rights are checked for the whole rest before anything is made, so a refused path
    // leaves no keys behind.
    if (!AreValidNames(missing)) return ERROR_INVALID_PARAMETER;
    // Making a key takes write rights to the key above it; for a key that exists, Open() decides
    // by the access asked for.
    if (!missing.empty() && deepest.GetRights() < Rights::ReadAndWrite) return ERROR_ACCESS_DENIED;
    Store(disposition, missing.empty() ? REG_OPENED_EXISTING_KEY : REG_CREATED_NEW_KEY);
    Key* const key = deepest.Descend(missing, /*create=*/true);
    return Open(hives, key, key->GetRights(), access, handle);
  });
}

LSTATUS RegCloseKey(HKEY handle) {
  if (!Shared<Hives>()->handles.Close(handle)) return ERROR_INVALID_HANDLE;
  NoteClosed(kKind);
  return ERROR_SUCCESS;
}

LSTATUS RegQueryValueExW(HKEY handle, const WCHAR* name, DWORD*, DWORD* type, BYTE* data,
                         DWORD* size) {
  return WithKey(__func__, handle, KEY_QUERY_VALUE, [&](Hives&, Key& key) {
    if (data != nullptr && size == nullptr) return ERROR_INVALID_PARAMETER;
    const RegistryValue* const found = key.values.Find(Text(name));
    if (found == nullptr) return ERROR_FILE_NOT_FOUND;
    const RegistryValue& value = *found;
    // Worked out before Store() overwrites `*size`. With a value of 10 bytes and room for 4, the
    // caller gets 10 in `*size`, ERROR_MORE_DATA and no data; with null `data` it gets the size
    // and success.
    const bool too_large = data != nullptr && value.data.size() > *size;
    Store(type, value.type);
    Store(size, value.data.size());
    if (too_large) return ERROR_MORE_DATA;
    if (data != nullptr) std::ranges::copy(value.data, data);
    return ERROR_SUCCESS;
  });
}

LSTATUS RegSetValueExW(HKEY handle, const WCHAR* name, DWORD, DWORD type, const BYTE* data,
                       DWORD size) {
  return WithKey(__func__, handle, KEY_SET_VALUE, [&](Hives&, Key& key) {
    key.SetValue(Text(name), type, {data, size});
    return ERROR_SUCCESS;
  });
}

LSTATUS RegEnumKeyW(HKEY handle, DWORD index, WCHAR* name, DWORD capacity) {
  return WithKey(__func__, handle, KEY_READ, [&](Hives&, Key& key) {
    // The index counts in the order of folded names, so a sub-key made or deleted between two
    // calls can shift the ones after it.
    if (index >= key.sub_keys.size()) return ERROR_NO_MORE_ITEMS;
    const std::u16string& found = key.sub_keys[index].name;
    // `capacity` includes the terminating NUL: a name of 5 characters needs room for 6.
    if (found.size() >= capacity) return ERROR_MORE_DATA;
    name[found.copy(name, capacity)] = 0;
    return ERROR_SUCCESS;
  });
}

LSTATUS RegQueryInfoKeyW(HKEY handle, WCHAR*, DWORD* class_length, DWORD*, DWORD* sub_keys,
                         DWORD* longest_sub_key, DWORD* longest_class, DWORD* values,
                         DWORD* longest_value_name, DWORD* largest_value, DWORD* security_size,
                         void*) {
  return WithKey(__func__, handle, KEY_QUERY_VALUE, [&](Hives&, Key& key) {
    // Lengths are in characters, without the NUL; the largest value below is in bytes.
    const auto name_length = [](const auto& entry) { return entry.name.size(); };
    Store(sub_keys, key.sub_keys.size());
    Store(longest_sub_key, Largest(key.sub_keys, name_length));
    Store(values, key.values.size());
    Store(longest_value_name, Largest(key.values, name_length));
    Store(largest_value,
          Largest(key.values, [](const auto& entry) { return entry.item.data.size(); }));
    for (DWORD* const not_kept : {class_length, longest_class, security_size}) Store(not_kept, 0);
    return ERROR_SUCCESS;
  });
}

LSTATUS RegDeleteValueW(HKEY handle, const WCHAR* name) {
  return WithKey(__func__, handle, KEY_SET_VALUE, [&](Hives&, Key& key) {
    return key.EraseValue(Text(name)) ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
  });
}

// An empty path deletes the opened key itself.
LSTATUS RegDeleteKeyW(HKEY parent, const WCHAR* path) {
  return WithKey(__func__, parent, 0, [&](Hives&, Key& start) {
    Key* const key = start.Descend(Text(path), /*create=*/false);
    if (key == nullptr) return ERROR_FILE_NOT_FOUND;
    // A root, which has no parent, cannot be deleted, nor can a key with sub-keys; unlike
    // RemoveRegistryKey(), this takes no subtree.
    if (key->parent == nullptr || !key->sub_keys.empty() ||
        key->GetRights() < Rights::ReadAndWrite) {
      return ERROR_ACCESS_DENIED;
    }
    key->Delete();
    return ERROR_SUCCESS;
  });
}
