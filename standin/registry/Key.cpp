#include "standin/registry/Key.h"

#include <algorithm>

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
  return key->Descend(rest, create);
}

Rights Key::GetRights() const { return parent ? std::min(rights, parent->GetRights()) : rights; }

void Key::Delete() {
  const auto self = shared_from_this();
  while (!sub_keys.empty()) sub_keys.begin()->second->Delete();
  if (parent)
    std::erase_if(parent->sub_keys, [&](const auto& entry) { return entry.second == self; });
  parent = nullptr;
  deleted = true;
}

}  // namespace standin
