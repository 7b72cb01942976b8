#include "standin/registry/Key.h"

#include <algorithm>

#include "standin/kernel/Checkpoint.h"

namespace standin {
namespace {

// Changed only under the lock of the Hives, or while a checkpoint is restored, when no other
// thread may use the stand-in.
uint64_t layout = 0;

}  // namespace

std::u16string_view TakeFirstName(std::u16string_view& path, uint64_t& hash) {
  const char16_t* const begin = path.data();
  const char16_t* const end = begin + path.size();
  const char16_t* unit = begin;
  hash = kNoCaseHashStart;
  for (; unit != end && *unit != u'\\'; ++unit) hash = HashNoCase(hash, *unit);
  const std::u16string_view name(begin, unit);
  while (unit != end && *unit == u'\\') ++unit;
  path = {unit, end};
  return name;
}

std::pair<std::u16string_view, std::u16string_view> SplitFirstName(std::u16string_view path) {
  uint64_t hash = 0;
  const std::u16string_view name = TakeFirstName(path, hash);
  return {name, path};
}

Key& Key::DescendExisting(std::u16string_view& path) {
  Key* key = this;
  while (!path.empty()) {
    std::u16string_view rest = path;
    uint64_t hash = 0;
    const std::u16string_view name = TakeFirstName(rest, hash);
    const std::shared_ptr<Key>* const below = key->sub_keys.Find(name, hash);
    if (below == nullptr) break;
    key = below->get();
    path = rest;
  }
  return *key;
}

Key* Key::Descend(std::u16string_view path, bool create) {
  Key* key = &DescendExisting(path);
  if (path.empty()) return key;
  if (!create) return nullptr;
  while (!path.empty()) {
    const auto [name, rest] = SplitFirstName(path);
    const auto made = std::make_shared<Key>();
    made->parent = key;
    key->sub_keys.Put(name) = made;
    ++layout;
    if (HasCheckpoint()) RememberUndo([made] { made->Delete(); });
    key = made.get();
    path = rest;
  }
  return key;
}

Rights Key::GetRights() const { return parent ? std::min(rights, parent->GetRights()) : rights; }

void Key::Delete() {
  const auto self = shared_from_this();
  while (!sub_keys.empty()) sub_keys.back().item->Delete();
  NameIndex<std::shared_ptr<Key>>::Entry entry;
  if (parent && parent->sub_keys.TakeLast([&](const auto& key) { return key == self; }, entry)) {
    if (HasCheckpoint()) {
      RememberUndo([self, name = std::move(entry.name), above = parent->shared_from_this()] {
        self->parent = above.get();
        self->deleted = false;
        above->sub_keys.Put(name) = self;
        ++layout;
      });
    }
  }
  parent = nullptr;
  deleted = true;
  ++layout;
}

uint64_t Key::Layout() { return layout; }

// Writing what is there already changes nothing, and leaves nothing to undo.
void Key::SetValue(std::u16string_view name, DWORD type, std::span<const uint8_t> data) {
  RegistryValue* const stored = values.Find(name);
  if (stored && stored->type == type && std::ranges::equal(stored->data, data)) return;
  RegistryValue& value = Replace(name, stored);
  value.type = type;
  value.data.assign(data.begin(), data.end());
}

void Key::SetValue(std::u16string_view name, RegistryValue value) {
  RegistryValue* const stored = values.Find(name);
  if (stored && *stored == value) return;
  Replace(name, stored) = std::move(value);
}

RegistryValue& Key::Replace(std::u16string_view name, RegistryValue* stored) {
  if (HasCheckpoint()) {
    std::optional<RegistryValue> old;
    if (stored) old = std::move(*stored);
    RememberUndo(
        [self = shared_from_this(), name = std::u16string(name), old = std::move(old)]() mutable {
          if (old) {
            self->values.Put(name) = std::move(*old);
          } else {
            NameIndex<RegistryValue>::Entry made;
            self->values.Take(name, made);
          }
        });
  }
  return stored ? *stored : values.Put(name);
}

bool Key::EraseValue(std::u16string_view name) {
  NameIndex<RegistryValue>::Entry erased;
  if (!values.Take(name, erased)) return false;
  if (HasCheckpoint()) {
    RememberUndo(
        [self = shared_from_this(), name = std::move(erased.name),
         old = std::move(erased.item)]() mutable { self->values.Put(name) = std::move(old); });
  }
  return true;
}

void Key::SetRights(Rights granted) {
  if (HasCheckpoint()) {
    RememberUndo([self = shared_from_this(), old = rights] {
      self->rights = old;
      ++layout;
    });
  }
  rights = granted;
  ++layout;
}

}  // namespace standin
