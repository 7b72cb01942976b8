#include "settings/job/rfid/StoredPassword.h"

#include "foundation/containers/ByteReader.h"
#include "platform/Crypto.h"

namespace kestrun {
namespace {

// What is protected is the password in UTF-16 with its NUL.
std::optional<OString> Unprotect(ByteSpan blob) {
  DATA_BLOB input{static_cast<DWORD>(blob.size()), blob.data()};
  DATA_BLOB output{};
  if (!CryptUnprotectData(&input, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN,
                          &output)) {
    return std::nullopt;
  }
  const LocalMemory owner(output.pbData);
  return ByteReader({output.pbData, output.cbData}).BoundedWideTextAt(0);
}

std::optional<OString> Decode(ORegistry::TypedValue value) {
  if (value.type == REG_SZ) return ByteReader(value.data).BoundedWideTextAt(0);
  if (value.type == REG_BINARY) return Unprotect(value.data);
  return std::nullopt;
}

}  // namespace

StoredPassword ReadPassword(const ORegistry& registry, const OString& path,
                            const StoredPassword& fallback) {
  if (auto value = registry.QueryTypedValue(path)) {
    if (const auto text = Decode(std::move(*value))) return {*text};
    return {fallback.text, /*unreadable=*/true};
  }
  if (registry.QueryValueSize(path)) return {fallback.text, /*unreadable=*/true, /*unknown=*/true};
  return {fallback.text, fallback.unknown, fallback.unknown};
}

void WritePassword(const ORegistry& registry, const OString& path, const OString& password) {
  WideString text(password.Wide());
  DATA_BLOB input{static_cast<DWORD>((text.size() + 1) * sizeof(WCHAR)),
                  reinterpret_cast<BYTE*>(text.data())};
  DATA_BLOB output{};
  if (!CryptProtectData(&input, nullptr, nullptr, nullptr, nullptr,
                        CRYPTPROTECT_LOCAL_MACHINE | CRYPTPROTECT_UI_FORBIDDEN, &output)) {
    return;
  }
  const LocalMemory owner(output.pbData);
  registry.SetBinary(path, {output.pbData, output.cbData});
}

}  // namespace kestrun
