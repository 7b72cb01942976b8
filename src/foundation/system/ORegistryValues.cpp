// The typed values of ORegistry.
#include <algorithm>
#include <cstring>

#include "foundation/FoundationBounds.h"
#include "foundation/diagnostics/BoundText.h"
#include "foundation/diagnostics/DamagedData.h"
#include "foundation/system/ORegistry.h"

namespace kestrun {
namespace {

constexpr int32_t kFailed = -1;

template <PlainData T>
std::optional<T> ReadExactly(const ORegistry& registry, const OString& path) {
  T value{};
  if (registry.ReadValue(path, WritableBytesOf(value)) != int32_t{sizeof value})
    return std::nullopt;
  return value;
}

// An odd byte at the end is the low half of a character.
WideString UnitsOf(ByteView bytes) {
  WideString units((bytes.size() + 1) / sizeof(WCHAR), 0);
  std::memcpy(units.data(), bytes.data(), bytes.size());
  return units;
}

// A string value's characters, up to its first NUL. Most are short, and are copied on the stack.
OString TextOfUnits(ByteView bytes) {
  constexpr size_t kUnitsOnStack = 512;
  if (bytes.size() > kUnitsOnStack * sizeof(WCHAR)) return OString(UnitsOf(bytes));
  WCHAR units[kUnitsOnStack] = {};
  std::memcpy(units, bytes.data(), bytes.size());
  return OString(WideView(units, (bytes.size() + 1) / sizeof(WCHAR)));
}

// The bytes of a read as bytes of their own; those that did not fit the scratch are taken over.
Bytes OwnBytes(ByteView bytes, Bytes& spill) {
  if (bytes.data() != spill.data()) return Bytes(bytes.begin(), bytes.end());
  spill.resize(bytes.size());
  return std::move(spill);
}

ByteView BytesOfUnits(WideView units) {
  return {reinterpret_cast<const uint8_t*>(units.data()), units.size() * sizeof(WCHAR)};
}

}  // namespace

std::optional<ORegistry::OpenValue> ORegistry::OpenValuePath(const OString& path,
                                                             bool create) const {
  const std::optional<ValuePath> split = SplitValuePath(base_path_, path);
  RegistryKey key = split ? OpenKey(split->key, create) : nullptr;
  if (!key) return std::nullopt;
  return OpenValue{std::move(key), split->name};
}

std::optional<ByteView> ORegistry::ReadBytes(const OString& path, size_t limit, ReadBuffer& buffer,
                                             DWORD* type, const char* damage) const {
  bool too_large = false;
  const std::optional<ByteView> bytes = ReadUpTo(path, limit, type, too_large, buffer);
  if (too_large && damage != nullptr) {
    ReportDamagedData(damage + DescribeByteCount(limit) + ".");
  }
  return bytes;
}

std::optional<ByteView> ORegistry::ReadUpTo(const OString& path, size_t limit, DWORD* type,
                                            bool& too_large, ReadBuffer& buffer) const {
  const std::optional<OpenValue> value = OpenValuePath(path, /*create=*/false);
  if (!value) return std::nullopt;
  DWORD size = ReadBuffer::kScratchBytes;
  const auto query = [&](uint8_t* into) {
    return RegQueryValueExW(value->key.get(), value->name.GetWideText(), nullptr, type, into,
                            &size);
  };
  const LSTATUS status = query(buffer.scratch);
  if (size > limit) {
    too_large = status == ERROR_SUCCESS || status == ERROR_MORE_DATA;
    return std::nullopt;
  }
  if (status == ERROR_SUCCESS) return ByteView(buffer.scratch, size);
  if (status != ERROR_MORE_DATA) return std::nullopt;
  buffer.spill.resize(size);
  if (query(buffer.spill.data()) != ERROR_SUCCESS) return std::nullopt;
  return ByteView(buffer.spill.data(), size);
}

int32_t ORegistry::ReadValue(const OString& path, ByteSpan buffer) const {
  ReadBuffer read;
  const std::optional<ByteView> bytes = ReadBytes(path, buffer.size(), read);
  return bytes && StoreBytes(buffer, 0, *bytes) ? static_cast<int32_t>(bytes->size()) : kFailed;
}

int32_t ORegistry::WriteValue(const OString& path, ByteView data, DWORD type) const {
  const std::optional<OpenValue> value = OpenValuePath(path, /*create=*/true);
  const bool written =
      value && RegSetValueExW(value->key.get(), value->name.GetWideText(), 0, type, data.data(),
                              static_cast<DWORD>(data.size())) == ERROR_SUCCESS;
  return written ? static_cast<int32_t>(data.size()) : kFailed;
}

OString ORegistry::GetString(const OString& path, const OString& fallback) const {
  ReadBuffer buffer;
  const std::optional<ByteView> bytes =
      ReadBytes(path, kMaxStringBytes, buffer, nullptr, "A registry string is longer than ");
  return bytes && !bytes->empty() ? TextOfUnits(*bytes) : fallback;
}

ByteView ORegistry::StringBytes(const OString& text) {
  return BytesOfUnits({text.GetWideText(), text.Wide().size() + 1});
}

bool ORegistry::SetString(const OString& path, const OString& text) const {
  return WriteValue(path, StringBytes(text), REG_SZ) != kFailed;
}

std::optional<OStringArray> ORegistry::GetStringList(const OString& path) const {
  ReadBuffer buffer;
  const std::optional<ByteView> bytes = ReadBytes(path, kMaxStringListBytes, buffer, nullptr,
                                                  "A registry string list is longer than ");
  if (!bytes || bytes->empty()) return std::nullopt;
  OStringArray texts;
  texts.FromMultiString(UnitsOf(*bytes));
  return texts;
}

bool ORegistry::SetStringList(const OString& path, const OStringArray& texts) const {
  return WriteValue(path, BytesOfUnits(texts.ToMultiString()), REG_MULTI_SZ) != kFailed;
}

std::optional<uint32_t> ORegistry::QueryDword(const OString& path) const {
  return ReadExactly<uint32_t>(*this, path);
}

uint32_t ORegistry::GetDword(const OString& path, uint32_t fallback) const {
  return QueryDword(path).value_or(fallback);
}

uint32_t ORegistry::GetBinaryDword(const OString& path, uint32_t fallback) const {
  return GetDword(path, fallback);
}

uint16_t ORegistry::GetWord(const OString& path, uint16_t fallback) const {
  return static_cast<uint16_t>(GetDword(path, fallback));
}

bool ORegistry::SetDword(const OString& path, uint32_t value) const {
  return WriteValue(path, BytesOf(value), REG_DWORD) != kFailed;
}

bool ORegistry::SetInt(const OString& path, int32_t value) const {
  return SetDword(path, static_cast<uint32_t>(value));
}

bool ORegistry::SetWord(const OString& path, uint16_t value) const { return SetDword(path, value); }

uint8_t ORegistry::GetBool(const OString& path, uint8_t fallback) const {
  return ReadExactly<uint8_t>(*this, path).value_or(fallback);
}

bool ORegistry::SetBool(const OString& path, uint8_t value) const {
  return SetBinary(path, BytesOf(value)) != kFailed;
}

int32_t ORegistry::SetBinary(const OString& path, ByteView data) const {
  return WriteValue(path, data, REG_BINARY);
}

std::optional<ORegistry::TypedValue> ORegistry::QueryTypedValue(const OString& path) const {
  DWORD type = REG_NONE;
  ReadBuffer buffer;
  const std::optional<ByteView> bytes =
      ReadBytes(path, kMaxTypedValueBytes, buffer, &type, "A registry value read whole is over ");
  if (!bytes) return std::nullopt;
  return TypedValue{type, OwnBytes(*bytes, buffer.spill)};
}

std::optional<Bytes> ORegistry::GetWholeBinary(const OString& path) const {
  ReadBuffer buffer;
  const std::optional<ByteView> bytes = ReadBytes(path, kMaxWholeBinaryValueBytes, buffer, nullptr,
                                                  "A binary registry value read whole is over ");
  if (!bytes) return std::nullopt;
  return OwnBytes(*bytes, buffer.spill);
}

std::optional<Bytes> ORegistry::GetWholeBinary(
    const OString& path, size_t most_bytes, const std::function<OString()>& describe_excess) const {
  bool too_large = false;
  ReadBuffer buffer;
  const std::optional<ByteView> bytes =
      ReadUpTo(path, std::min(most_bytes, kMaxWholeBinaryValueBytes), nullptr, too_large, buffer);
  if (too_large) ReportDamagedData(describe_excess());
  if (!bytes) return std::nullopt;
  return OwnBytes(*bytes, buffer.spill);
}

std::optional<uint32_t> ORegistry::QueryValueSize(const OString& path) const {
  const std::optional<OpenValue> value = OpenValuePath(path, /*create=*/false);
  DWORD size = 0;
  const bool found = value && RegQueryValueExW(value->key.get(), value->name.GetWideText(), nullptr,
                                               nullptr, nullptr, &size) == ERROR_SUCCESS;
  return found ? std::optional<uint32_t>(size) : std::nullopt;
}

int32_t ORegistry::GetValueSize(const OString& path) const {
  const std::optional<uint32_t> size = QueryValueSize(path);
  return size ? static_cast<int32_t>(*size) : kFailed;
}

}  // namespace kestrun
