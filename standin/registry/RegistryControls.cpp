/*
 * Fills, reads and resets the registry directly, past the handles, access masks and injected
 * failures of the Windows functions. Locate() turns a key's text into a Key below one of the
 * roots, and the functions for tests act on it while they hold the shared Hives. The reset hook
 * puts empty roots in place of the old ones.
 */
#include "standin/registry/RegistryControls.h"

#include <stdexcept>

#include "standin/kernel/Reset.h"
#include "standin/kernel/Shared.h"
#include "standin/registry/Hives.h"

namespace standin {
namespace {

const ResetHook registry_controls_reset([] {
  const Shared<Hives> hives;
  for (std::shared_ptr<Key>& root : hives->roots) {
    // Handles that are still open keep the old keys alive, so these have to be marked deleted, not
    // just dropped.
    root->Delete();
    root = std::make_shared<Key>();
  }
});

Key* Locate(Hives& hives, std::u16string_view key, bool create) {
  // In the order of `hives.roots`, as the index into one serves for the other.
  constexpr std::u16string_view kRootNames[] = {u"HKCR", u"HKCU", u"HKLM", u"HKU"};
  const auto [root_name, path] = SplitFirstName(key);
  for (size_t i = 0; i < hives.roots.size(); ++i) {
    if (EqualNoCase(root_name, kRootNames[i])) return hives.roots[i]->Descend(path, create);
  }
  throw std::invalid_argument("no registry root in " + ToUtf8(key));
}

std::vector<uint8_t> BytesOf(const void* data, size_t size) {
  const auto* const bytes = static_cast<const uint8_t*>(data);
  return {bytes, bytes + size};
}

}  // namespace

RegistryValue RegistryValue::String(std::u16string_view text) {
  // A view need not end in a NUL; this copy does. `AB` gives 3 units, 6 bytes.
  const std::u16string terminated(text);
  return {REG_SZ, BytesOf(terminated.c_str(), (text.size() + 1) * sizeof(WCHAR))};
}

RegistryValue RegistryValue::StringList(const std::vector<std::u16string>& texts) {
  std::u16string joined;
  // Each text brings its NUL and String() adds the closing one: `a` and `b` give five units, a,
  // NUL, b, NUL, NUL.
  for (const std::u16string& text : texts) joined += text + u'\0';
  return {REG_MULTI_SZ, String(joined).data};
}

RegistryValue RegistryValue::Dword(uint32_t number) {
  return {REG_DWORD, BytesOf(&number, sizeof number)};
}

RegistryValue RegistryValue::Binary(std::vector<uint8_t> bytes) {
  return {REG_BINARY, std::move(bytes)};
}

void CreateRegistryKey(std::u16string_view key) { Locate(*Shared<Hives>(), key, /*create=*/true); }

void SetRegistryValue(std::u16string_view key, std::u16string_view name, RegistryValue value) {
  Locate(*Shared<Hives>(), key, /*create=*/true)->SetValue(name, std::move(value));
}

std::optional<RegistryValue> GetRegistryValue(std::u16string_view key, std::u16string_view name) {
  const Shared<Hives> hives;
  const Key* const found = Locate(*hives, key, /*create=*/false);
  const RegistryValue* const value = found ? found->values.Find(name) : nullptr;
  if (value == nullptr) return std::nullopt;
  return *value;
}

bool RegistryKeyExists(std::u16string_view key) {
  return Locate(*Shared<Hives>(), key, /*create=*/false) != nullptr;
}

void RemoveRegistryKey(std::u16string_view key) {
  const Shared<Hives> hives;
  Key* const found = Locate(*hives, key, /*create=*/false);
  // Roots have no parent and are left in place, as Locate() needs one in each position.
  if (found != nullptr && found->parent != nullptr) found->Delete();
}

void DenyRegistryWrites(std::u16string_view key) {
  Locate(*Shared<Hives>(), key, /*create=*/true)->SetRights(Rights::Read);
}

void DenyRegistryAccess(std::u16string_view key) {
  Locate(*Shared<Hives>(), key, /*create=*/true)->SetRights(Rights::None);
}

}  // namespace standin
