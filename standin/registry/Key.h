#pragma once

#include <array>
#include <map>
#include <memory>
#include <unordered_map>

#include "standin/kernel/Unicode.h"
#include "standin/registry/RegistryControls.h"

namespace standin {

// What the process may do with a key.
enum class Rights { None, Read, ReadAndWrite };

// A key of the registry. One that has been deleted lives on while handles refer to it.
struct Key : std::enable_shared_from_this<Key> {
  // The key at `path` below this one, or null. With `create`, what is missing is made.
  Key* Descend(std::u16string_view path, bool create);
  // The deepest key along `path` that exists; `path` is left with the rest.
  Key& DescendExisting(std::u16string_view& path);
  // The least of the rights to this key and to those above it.
  Rights GetRights() const;
  // Deletes this key and all below it.
  void Delete();

  // The changes to a key that a checkpoint undoes go through these.
  void SetValue(std::u16string_view name, RegistryValue value);
  bool EraseValue(std::u16string_view name);
  void SetRights(Rights granted);

  Key* parent = nullptr;
  bool deleted = false;
  Rights rights = Rights::ReadAndWrite;
  std::map<std::u16string, std::shared_ptr<Key>, NoCaseLess> sub_keys;
  std::map<std::u16string, RegistryValue, NoCaseLess> values;
};

// The whole registry, to be reached through Shared<Hives>.
struct Hives {
  struct OpenKey {
    std::shared_ptr<Key> key;
    REGSAM access = 0;
  };

  // In the order of the predefined handles.
  std::array<std::shared_ptr<Key>, 4> roots = {std::make_shared<Key>(), std::make_shared<Key>(),
                                               std::make_shared<Key>(), std::make_shared<Key>()};
  std::unordered_map<HKEY, OpenKey> handles;
  ULONG_PTR last_handle = 0x100;
};

// The first key name of `path`, and `path` without it.
std::pair<std::u16string_view, std::u16string_view> SplitFirstName(std::u16string_view path);

}  // namespace standin
