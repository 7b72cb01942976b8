#pragma once

#include <atomic>
#include <functional>
#include <optional>

#include "foundation/containers/Bytes.h"
#include "foundation/system/Handles.h"
#include "foundation/text/OString.h"
#include "foundation/text/OStringArray.h"

namespace kestrun {

enum class RegistryView : uint32_t { Native = 0, Bits32 = 1, Bits64 = 2 };

// Reads and writes the registry by paths such as "LOCAL:Fonts/Arial": a root alias or digit, key
// names separated by slashes, and the value's name. A path without a root is taken against the base
// path. Within a name, "%", "/" and ":" are written doubled or as "%25", "%2F" and "%3A".
//
// Readers check a value's size and never its type. Writers create the keys that are missing.
class ORegistry {
 public:
  struct ValuePath {
    OString key;   // Resolved, its names still escaped.
    OString name;  // Unescaped; empty for the key's unnamed value.
  };
  struct TypedValue {
    DWORD type = REG_NONE;
    Bytes data;
  };
  struct RootPath {
    HKEY root;
    OString sub_key;  // As Windows takes it.
  };

  ORegistry() = default;
  ORegistry(const ORegistry&) = default;
  ORegistry& operator=(const ORegistry&) = default;
  virtual ~ORegistry() = default;

  void SetBasePath(const OString& path) {
    base_path_ = path;
    base_scope_ = 0;
  }
  void SetView(RegistryView view);

  // Paths and keys.

  static OString EscapeName(const OString& name);
  static OString UnescapeName(const OString& name);
  // Applies one alias rule. An alias without ":" is a placeholder, replaced wherever it stands.
  static void ReplaceRootPrefix(OString& path, WideView alias, WideView expansion);
  static std::optional<RootPath> SplitRootPath(const OString& key_path);
  std::optional<ValuePath> SplitValuePath(const OString& base_path, const OString& path) const;

  // Turns a root alias into a root digit and key names. The process remembers what it answers
  // for each path and resolution context: an override that depends on its object's state names
  // all of that state in SetResolutionContext.
  virtual void ResolvePath(OString& path) const;
  // Lets go of what the process remembers of resolutions, as the driver does when it is disabled.
  static void ForgetResolvedPaths();
  // Opens a resolved path, for writing too where that is allowed. Null when it cannot be opened.
  virtual RegistryKey OpenKey(const OString& key_path, bool create) const;

  // `key_path` is a full path: the base path is not used. The names are sorted, and not escaped.
  std::optional<OStringArray> GetSubKeyNames(const OString& key_path) const;
  // The same for a key of at most `most` sub-keys. Of one that has more, the count alone is asked,
  // nothing is listed and `too_many` is set.
  std::optional<OStringArray> GetSubKeyNames(const OString& key_path, size_t most,
                                             bool& too_many) const;
  // Whether `path` names a key.
  bool QueryKeyInfo(const OString& path) const;
  // Deletes the key that `path` names or, when there is none, the value.
  bool DeleteKey(const OString& path, bool recursive) const;

  // Values.

  // The size of the value; -1, with `buffer` untouched, when it is absent or does not fit.
  int32_t ReadValue(const OString& path, ByteSpan buffer) const;
  // The size written, or -1.
  int32_t WriteValue(const OString& path, ByteView data, DWORD type) const;

  // The bytes that a REG_SZ value stores for `text`. They last as long as the text does.
  static ByteView StringBytes(const OString& text);
  OString GetString(const OString& path, const OString& fallback = {}) const;
  bool SetString(const OString& path, const OString& text) const;
  // Nothing for a list of more than 8192 bytes.
  std::optional<OStringArray> GetStringList(const OString& path) const;
  bool SetStringList(const OString& path, const OStringArray& texts) const;

  std::optional<uint32_t> QueryDword(const OString& path) const;
  uint32_t GetDword(const OString& path, uint32_t fallback) const;
  uint32_t GetBinaryDword(const OString& path, uint32_t fallback) const;
  uint16_t GetWord(const OString& path, uint16_t fallback) const;
  bool SetDword(const OString& path, uint32_t value) const;
  bool SetInt(const OString& path, int32_t value) const;
  bool SetWord(const OString& path, uint16_t value) const;

  // A flag is one byte, which is answered as it is stored. A REG_DWORD gives `fallback`.
  uint8_t GetBool(const OString& path, uint8_t fallback) const;
  bool SetBool(const OString& path, uint8_t value) const;

  int32_t GetBinary(const OString& path, ByteSpan buffer) const { return ReadValue(path, buffer); }
  // A binary value of any size up to kMaxWholeBinaryValueBytes; nothing when it is absent or
  // larger, which is logged as damaged.
  std::optional<Bytes> GetWholeBinary(const OString& path) const;
  // The same within `most_bytes`, logging what `describe_excess` answers for a larger value.
  std::optional<Bytes> GetWholeBinary(const OString& path, size_t most_bytes,
                                      const std::function<OString()>& describe_excess) const;
  int32_t SetBinary(const OString& path, ByteView data) const;

  // For the rare value whose meaning depends on its type. Nothing when it is absent or larger than
  // kMaxTypedValueBytes, which is logged as damaged.
  std::optional<TypedValue> QueryTypedValue(const OString& path) const;
  std::optional<uint32_t> QueryValueSize(const OString& path) const;
  // -1 when the value is absent.
  int32_t GetValueSize(const OString& path) const;

 protected:
  void SetResolutionContext(const OString& context) {
    resolution_context_ = context;
    base_scope_ = 0;
  }

 private:
  struct OpenValue {
    RegistryKey key;
    OString name;
  };

  // The number that the process gives this registry's resolution context with `base_path`.
  uint64_t ScopeOf(const OString& base_path) const;
  static std::optional<RootPath> SplitRoot(WideView path);
  std::optional<ValuePath> SplitAndResolve(const OString& base_path, const OString& path) const;
  bool Delete(const ValuePath& path, bool recursive) const;
  // The key that a full path names, opened to be read; the base path is not used. Null when it
  // cannot be opened.
  RegistryKey OpenFullPath(const OString& key_path) const;
  std::optional<OpenValue> OpenValuePath(const OString& path, bool create) const;
  // Where a read puts a value's bytes: on the stack when they fit, as nearly every value does.
  struct ReadBuffer {
    static constexpr size_t kScratchBytes = 8192;
    uint8_t scratch[kScratchBytes];
    Bytes spill;
  };
  // The value's bytes, which last as long as `buffer`. Nothing when the value is absent or has
  // more than `limit` bytes; in that case, when `damage` is given, it is logged as damaged data
  // with the limit after it (`damage` ends "is longer than ", say).
  std::optional<ByteView> ReadBytes(const OString& path, size_t limit, ReadBuffer& buffer,
                                    DWORD* type = nullptr, const char* damage = nullptr) const;
  // The same without logging; `too_large` tells a value over the limit from an absent one.
  std::optional<ByteView> ReadUpTo(const OString& path, size_t limit, DWORD* type, bool& too_large,
                                   ReadBuffer& buffer) const;

  // The scope of the base path once it is known, 0 until then; a copy has the same scope.
  class ScopeNumber {
   public:
    ScopeNumber() = default;
    ScopeNumber(const ScopeNumber& other) : value_(other.Get()) {}
    ScopeNumber& operator=(const ScopeNumber& other) { return *this = other.Get(); }
    ScopeNumber& operator=(uint64_t value) {
      value_.store(value, std::memory_order_relaxed);
      return *this;
    }
    uint64_t Get() const { return value_.load(std::memory_order_relaxed); }

   private:
    std::atomic<uint64_t> value_{0};
  };

  OString base_path_;
  OString resolution_context_;
  mutable ScopeNumber base_scope_;
  REGSAM view_flags_ = 0;
};

}  // namespace kestrun
