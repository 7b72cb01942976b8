#pragma once

#include <memory>
#include <span>

#include "standin/registry/NameIndex.h"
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
  // Changes whenever a key is made or deleted, or rights change.
  static uint64_t Layout();

  // The changes to a key that a checkpoint undoes go through these.
  void SetValue(std::u16string_view name, DWORD type, std::span<const uint8_t> data);
  void SetValue(std::u16string_view name, RegistryValue value);
  bool EraseValue(std::u16string_view name);
  void SetRights(Rights granted);

  Key* parent = nullptr;
  bool deleted = false;
  Rights rights = Rights::ReadAndWrite;
  NameIndex<std::shared_ptr<Key>> sub_keys;
  NameIndex<RegistryValue> values;

 private:
  // The place of the value `name`, whose old content, if any, the checkpoint now holds.
  RegistryValue& Replace(std::u16string_view name, RegistryValue* stored);
};

// Takes the first key name, and the backslashes after it, off the front of `path`, and hashes the
// name as NameIndex does. Every open walks a path name by name, so this is one pass over it.
std::u16string_view TakeFirstName(std::u16string_view& path, uint64_t& hash);
// The first key name of `path`, and `path` without it.
std::pair<std::u16string_view, std::u16string_view> SplitFirstName(std::u16string_view path);

}  // namespace standin
