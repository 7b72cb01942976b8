// The stand-in's registry, as tests fill and inspect it. None of this counts as a Windows call.
//
// A `key` is a root, HKLM, HKCU, HKCR or HKU, and key names, separated by backslashes. The 32-bit
// view of HKLM\SOFTWARE is HKLM\SOFTWARE\WOW6432Node.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Registry.h"

namespace standin {

struct RegistryValue {
  DWORD type = REG_NONE;
  std::vector<uint8_t> data;

  static RegistryValue String(std::u16string_view text);
  static RegistryValue StringList(const std::vector<std::u16string>& texts);
  static RegistryValue Dword(uint32_t number);
  static RegistryValue Binary(std::vector<uint8_t> bytes);

  bool operator==(const RegistryValue&) const = default;
};

// These two create the keys that are missing.
void CreateRegistryKey(std::u16string_view key);
void SetRegistryValue(std::u16string_view key, std::u16string_view name, RegistryValue value);

std::optional<RegistryValue> GetRegistryValue(std::u16string_view key, std::u16string_view name);
bool RegistryKeyExists(std::u16string_view key);
// Removes a key with all that is below it.
void RemoveRegistryKey(std::u16string_view key);

// Takes a right to `key`, and to the keys below it, from the process. The key is created.
void DenyRegistryWrites(std::u16string_view key);
void DenyRegistryAccess(std::u16string_view key);

}  // namespace standin
