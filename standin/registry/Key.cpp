#include "standin/registry/Key.h"

#include <algorithm>

#include "standin/kernel/Checkpoint.h"

namespace standin {

std::pair<std::u16string_view, std::u16string_view> SplitFirstName(std::u16string_view path) {
  const size_t end = std::min(path.find(u'\\'), path.size());
  const size_t rest = std::min(path.find_first_not_of(u'\\', end), path.size());
  return {path.substr(0, end), path.substr(rest)};
}

Key& Key::DescendExisting(std::u16string_view& path) {
  if (path.empty()) return *this;
  const auto [name, rest] = SplitFirstName(path);
  const auto entry = sub_keys.find(name);
  if (entry == sub_keys.end()) return *this;
  path = rest;
  return entry->second->DescendExisting(path);
}

Key* Key::Descend(std::u16string_view path, bool create) {
  Key& deepest = DescendExisting(path);
  if (path.empty()) return &deepest;
  if (!create) return nullptr;
  const auto [name, rest] = SplitFirstName(path);
  const auto key = std::make_shared<Key>();
  key->parent = &deepest;
  deepest.sub_keys.emplace(name, key);
  if (HasCheckpoint()) RememberUndo([key] { key->Delete(); });
  return key->Descend(rest, create);
}

Rights Key::GetRights() const { return parent ? std::min(rights, parent->GetRights()) : rights; }

void Key::Delete() {
  const auto self = shared_from_this();
  while (!sub_keys.empty()) sub_keys.begin()->second->Delete();
  if (parent) {
    const auto entry = std::ranges::find_if(
        parent->sub_keys, [&](const auto& named) { return named.second == self; });
    if (entry != parent->sub_keys.end()) {
      if (HasCheckpoint()) {
        RememberUndo([self, name = entry->first, above = parent->shared_from_this()] {
          self->parent = above.get();
          self->deleted = false;
          above->sub_keys[name] = self;
        });
      }
      parent->sub_keys.erase(entry);
    }
  }
  parent = nullptr;
  deleted = true;
}

void Key::SetValue(std::u16string_view name, RegistryValue value) {
  auto entry = values.find(name);
  if (HasCheckpoint()) {
    std::optional<RegistryValue> old;
    if (entry != values.end()) old = entry->second;
    RememberUndo([self = shared_from_this(), name = std::u16string(name), old = std::move(old)] {
      if (old) {
        self->values[name] = *old;
      } else {
        self->values.erase(name);
      }
    });
  }
  if (entry == values.end()) entry = values.emplace(name, RegistryValue{}).first;
  entry->second = std::move(value);
}

bool Key::EraseValue(std::u16string_view name) {
  const auto entry = values.find(name);
  if (entry == values.end()) return false;
  if (HasCheckpoint()) {
    RememberUndo([self = shared_from_this(), name = entry->first, old = entry->second] {
      self->values[name] = old;
    });
  }
  values.erase(entry);
  return true;
}

void Key::SetRights(Rights granted) {
  if (HasCheckpoint()) {
    RememberUndo([self = shared_from_this(), old = rights] { self->rights = old; });
  }
  rights = granted;
}

}  // namespace standin
