// Paths and keys.
#include "foundation/system/ORegistry.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <unordered_map>
#include <utility>

#include "foundation/FoundationBounds.h"
#include "foundation/system/OCriticalSection.h"
#include "foundation/text/HexDigits.h"

namespace kestrun {
namespace {

struct RootAlias {
  WideView alias;
  WideView expansion;
};

constexpr RootAlias kRootAliases[] = {
    {TEXT("CLASSES_ROOT:"), TEXT("0:")},
    {TEXT("CURRENT_USER:"), TEXT("1:")},
    {TEXT("LOCAL_MACHINE:"), TEXT("2:")},
    {TEXT("USERS:"), TEXT("3:")},
    {TEXT("USER:"), TEXT("1:SOFTWARE/Kestrun/Drivers")},
    {TEXT("LOCAL:"), TEXT("2:SOFTWARE/Kestrun/Drivers")},
    {TEXT("GLOBAL:"), TEXT("2:SOFTWARE/Kestrun/Drivers/Global Settings")},
    {TEXT("CONTROL:"), TEXT("2:SYSTEM/CurrentControlSet/Control")},
    {TEXT("PRINT:"), TEXT("2:SYSTEM/CurrentControlSet/Control/Print")},
    {TEXT("ENUM:"), TEXT("2:SYSTEM/CurrentControlSet/Enum")},
};

// Empty for a character that stands for itself.
WideView EscapeOf(WCHAR c) {
  switch (c) {
    case '%': return TEXT("%25");
    case '/': return TEXT("%2F");
    case ':': return TEXT("%3A");
    default: return {};
  }
}

WideString Unescape(WideView name) {
  constexpr size_t kEscapeLength = 3;
  WideString plain;
  plain.reserve(name.size());
  for (size_t at = name.find('%'); at != name.npos && name.size() - at >= kEscapeLength;
       at = name.find('%')) {
    const auto byte =
        static_cast<char>(UncheckedHexValue(name[at + 1]) << 4 | UncheckedHexValue(name[at + 2]));
    plain.append(name.substr(0, at)).append(OString(byte).Wide());
    name.remove_prefix(at + kEscapeLength);
  }
  plain += name;
  return plain;
}

// Spells doubled characters as escapes, and backslashes as slashes.
WideString Normalize(WideView path) {
  WideString normal;
  normal.reserve(path.size());
  for (size_t i = 0; i < path.size(); ++i) {
    const bool doubled = i + 1 < path.size() && path[i + 1] == path[i];
    if (doubled && !EscapeOf(path[i]).empty()) {
      normal += EscapeOf(path[i++]);
    } else {
      normal += path[i] == '\\' ? TEXT('/') : path[i];
    }
  }
  return normal;
}

bool HasRoot(WideView path) {
  const size_t colon = path.find(':');
  return colon != path.npos && colon > 0;
}

void TrimTrailing(WideString& text, WCHAR c) { text.erase(text.find_last_not_of(c) + 1); }

WideString FullPath(WideView base_path, WideView path) {
  WideString relative = Normalize(path);
  if (HasRoot(relative)) return relative;
  WideString full = Normalize(base_path);
  TrimTrailing(full, '/');
  if (!relative.empty() && !full.empty() && full.back() != ':') full += '/';
  return full + relative;
}

// A root that is no number, such as a misspelt alias, must not be taken for root 0.
HKEY RootKeyOf(WideView root) {
  const HKEY roots[] = {HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, HKEY_USERS};
  root.remove_prefix(std::min(root.find_first_not_of(TEXT(" \t")), root.size()));
  const bool negative = root.starts_with('-');
  if (negative || root.starts_with('+')) root.remove_prefix(1);
  if (root.empty() || !IsAsciiDigit(root.front())) return nullptr;
  size_t number = 0;
  for (; !root.empty() && IsAsciiDigit(root.front()); root.remove_prefix(1)) {
    number = number * 10 + (root.front() - '0');
    if (number >= std::size(roots)) return nullptr;
  }
  return negative && number != 0 ? nullptr : roots[number];
}

// What a resolution answered for each path, for the whole process. A PDEV reads some hundreds of
// values, nearly all of them by the same paths as the PDEV before it, and working a path out again
// costs more than the read itself. A path counts with its scope: the number that stands for what
// its registry resolves by and the base path it is taken against, so that the texts of those are
// not compared at every read. A hit allocates nothing: a text is looked up by the bytes of the form
// it has, and narrow bytes count with their code page. The paths of stored items (fonts, stocks)
// are mostly read once, so a path is kept only once it comes a second time; and as those could grow
// it without end, it starts afresh once it holds its bound.
template <typename Answer, size_t kTexts>
class PathMemo {
 public:
  // Remembers every answer at once instead of from its second time.
  explicit PathMemo(bool keep_at_once = false) : keep_at_once_(keep_at_once) {}

  template <typename Resolve>
  Answer FindOrAdd(uint64_t scope, const std::array<const OString*, kTexts>& texts,
                   Resolve resolve) {
    Parts parts{scope, {}, {}};
    for (size_t i = 0; i < kTexts; ++i) {
      const OString& text = *texts[i];
      const bool wide = text.HasWideText() || !text.HasNarrowText();
      parts.bytes[i] = wide ? BytesOf(text.Wide()) : text.Narrow();
      parts.forms[i] = wide ? kWideForm : text.GetCodePage();
    }
    const size_t hash = Hash()(parts);
    {
      const OAutoLock lock(section_);
      if (const auto found = answers_.find(parts); found != answers_.end()) return found->second;
    }
    Answer answer = resolve();
    const OAutoLock lock(section_);
    const bool seen_before = std::exchange(recent_[hash % recent_.size()], hash) == hash;
    if (!seen_before && !keep_at_once_) return answer;
    if (answers_.size() >= kMaxRememberedRegistryPaths) answers_.clear();
    // Of two threads that resolved the same path together, the first one's answer stays.
    return answers_.emplace(Key(parts), answer).first->second;
  }

  // Frees the table's memory too.
  void Clear() {
    const OAutoLock lock(section_);
    decltype(answers_)().swap(answers_);
    recent_ = {};
  }

 private:
  // No code page has this number.
  static constexpr uint32_t kWideForm = UINT32_MAX;
  // Paths resolved once, by their hashes; one that collides with another is only kept later.
  static constexpr size_t kRecentPaths = 4096;

  static std::string_view BytesOf(WideView text) {
    return {reinterpret_cast<const char*>(text.data()), text.size() * sizeof(WCHAR)};
  }

  struct Parts {
    uint64_t scope;
    std::array<std::string_view, kTexts> bytes;
    std::array<uint32_t, kTexts> forms;
  };
  // The parts' bytes in one piece.
  struct Key {
    explicit Key(const Parts& parts) : scope(parts.scope), forms(parts.forms) {
      for (size_t i = 0; i < kTexts; ++i) {
        joined += parts.bytes[i];
        lengths[i] = parts.bytes[i].size();
      }
    }
    Parts View() const {
      Parts parts{scope, {}, forms};
      std::string_view rest = joined;
      for (size_t i = 0; i < kTexts; ++i) {
        parts.bytes[i] = rest.substr(0, lengths[i]);
        rest.remove_prefix(lengths[i]);
      }
      return parts;
    }
    uint64_t scope;
    std::string joined;
    std::array<size_t, kTexts> lengths;
    std::array<uint32_t, kTexts> forms;
  };
  struct Hash {
    using is_transparent = void;
    size_t operator()(const Parts& parts) const {
      size_t hash = std::hash<uint64_t>()(parts.scope);
      for (size_t i = 0; i < kTexts; ++i) {
        hash = (hash * 31 + std::hash<std::string_view>()(parts.bytes[i])) * 31 + parts.forms[i];
      }
      return hash;
    }
    size_t operator()(const Key& key) const { return (*this)(key.View()); }
  };
  struct Equal {
    using is_transparent = void;
    static bool Same(const Parts& left, const Parts& right) {
      return left.scope == right.scope && left.forms == right.forms && left.bytes == right.bytes;
    }
    bool operator()(const Key& left, const Key& right) const {
      return Same(left.View(), right.View());
    }
    bool operator()(const Key& key, const Parts& parts) const { return Same(key.View(), parts); }
    bool operator()(const Parts& parts, const Key& key) const { return Same(key.View(), parts); }
  };

  const bool keep_at_once_;
  OCriticalSection section_;
  std::unordered_map<Key, Answer, Hash, Equal> answers_;
  std::array<size_t, kRecentPaths> recent_{};
};

// Numbers that are never given twice, so that a registry that keeps its scope's number still
// finds its own paths after the memory has started afresh, and nobody else's.
std::atomic<uint64_t> last_scope{0};

// A scope is its registry's resolution context and a base path. Few queues and few bases are ever
// read by, so each is known after its first time.
PathMemo<uint64_t, 2>& Scopes() {
  static PathMemo<uint64_t, 2> memo(/*keep_at_once=*/true);
  return memo;
}

PathMemo<std::optional<ORegistry::ValuePath>, 1>& ValuePaths() {
  static PathMemo<std::optional<ORegistry::ValuePath>, 1> memo;
  return memo;
}

PathMemo<std::optional<ORegistry::RootPath>, 1>& RootPaths() {
  static PathMemo<std::optional<ORegistry::RootPath>, 1> memo;
  return memo;
}

OString SubKeyPath(const ORegistry::ValuePath& path) {
  return path.key + TEXT('/') + ORegistry::EscapeName(path.name);
}

OStringArray ListSubKeys(const RegistryKey& key) {
  OStringArray names;
  WCHAR name[MAX_PATH + 1];
  for (DWORD index = 0; RegEnumKeyW(key.get(), index, name, std::size(name)) == ERROR_SUCCESS;
       ++index) {
    names.Add(name);
  }
  names.Sort();
  return names;
}

}  // namespace

void ORegistry::SetView(RegistryView view) {
  switch (view) {
    case RegistryView::Bits32: view_flags_ = KEY_WOW64_32KEY; break;
    case RegistryView::Bits64: view_flags_ = KEY_WOW64_64KEY; break;
    default: view_flags_ = 0;
  }
}

OString ORegistry::EscapeName(const OString& name) {
  if (name.Wide().find_first_of(TEXT("%/:")) == WideView::npos) return name;
  WideString escaped;
  for (const WCHAR& c : name.Wide()) escaped += EscapeOf(c).empty() ? WideView(&c, 1) : EscapeOf(c);
  return escaped;
}

OString ORegistry::UnescapeName(const OString& name) { return Unescape(name.Wide()); }

void ORegistry::ReplaceRootPrefix(OString& path, WideView alias, WideView expansion) {
  const WideView text = path.Wide();
  const size_t colon = alias.find(':');
  // A root alias matches only a path with a colon where the alias has one. Paths are resolved at
  // every read, against every alias, so most are turned away here without comparing.
  if (colon != alias.npos && (colon >= text.size() || text[colon] != ':')) return;
  if (text.size() == alias.size() && StringCompareNoCase(text, alias) == 0) {
    path = expansion;
  } else if (colon == alias.npos) {
    path.ReplaceWide(alias, expansion);
  } else if (StringCompareNoCase(text.substr(0, colon + 1), alias) == 0) {
    WideString expanded(expansion);
    if (!expansion.ends_with('/') && !expansion.ends_with(':')) expanded += '/';
    path = expanded.append(text.substr(colon + 1));
  }
}

void ORegistry::ForgetResolvedPaths() {
  Scopes().Clear();
  ValuePaths().Clear();
  RootPaths().Clear();
}

uint64_t ORegistry::ScopeOf(const OString& base_path) const {
  const auto number = [&] {
    return Scopes().FindOrAdd(0, {&resolution_context_, &base_path}, [] { return ++last_scope; });
  };
  if (&base_path != &base_path_) return number();
  uint64_t scope = base_scope_.Get();
  if (scope == 0) base_scope_ = scope = number();
  return scope;
}

void ORegistry::ResolvePath(OString& path) const {
  for (const RootAlias& rule : kRootAliases) ReplaceRootPrefix(path, rule.alias, rule.expansion);
}

std::optional<ORegistry::ValuePath> ORegistry::SplitValuePath(const OString& base_path,
                                                              const OString& path) const {
  return ValuePaths().FindOrAdd(ScopeOf(base_path), {&path},
                                [&] { return SplitAndResolve(base_path, path); });
}

std::optional<ORegistry::ValuePath> ORegistry::SplitAndResolve(const OString& base_path,
                                                               const OString& path) const {
  const WideString full_path = FullPath(base_path.Wide(), path.Wide());
  const WideView full = full_path;
  const size_t last = full.find_last_of(TEXT(":/"));
  if (last == full.npos) return std::nullopt;
  ValuePath split;
  if (path.IsEmpty()) {
    split.key = full;
  } else {
    split.key = full.substr(0, full[last] == ':' ? last + 1 : last);
    split.name = Unescape(full.substr(last + 1));
  }
  ResolvePath(split.key);
  return split;
}

std::optional<ORegistry::RootPath> ORegistry::SplitRootPath(const OString& key_path) {
  return RootPaths().FindOrAdd(0, {&key_path}, [&] { return SplitRoot(key_path.Wide()); });
}

std::optional<ORegistry::RootPath> ORegistry::SplitRoot(WideView path) {
  if (!HasRoot(path)) return std::nullopt;
  const size_t colon = path.find(':');
  const HKEY root = RootKeyOf(path.substr(0, colon));
  WideString names(path.substr(colon + 1));
  std::replace(names.begin(), names.end(), TEXT('/'), TEXT('\\'));
  names = Unescape(names);
  TrimTrailing(names, '\\');
  if (root == nullptr || names.empty()) return std::nullopt;
  return RootPath{root, names};
}

RegistryKey ORegistry::OpenKey(const OString& key_path, bool create) const {
  const std::optional<RootPath> path = SplitRootPath(key_path);
  if (!path) return nullptr;
  const WCHAR* const sub_key = path->sub_key.GetWideText();
  const REGSAM read_only = KEY_READ | view_flags_;
  const REGSAM read_write = read_only | KEY_WRITE;
  HKEY key = nullptr;
  LSTATUS status = RegOpenKeyExW(path->root, sub_key, 0, read_write, &key);
  // Most reads are of keys that are not there; one that is there may still be ours to read only.
  if (status != ERROR_SUCCESS && status != ERROR_FILE_NOT_FOUND) {
    status = RegOpenKeyExW(path->root, sub_key, 0, read_only, &key);
  }
  const bool opened =
      status == ERROR_SUCCESS ||
      (create && RegCreateKeyExW(path->root, sub_key, 0, nullptr, REG_OPTION_NON_VOLATILE,
                                 read_write, nullptr, &key, nullptr) == ERROR_SUCCESS);
  return RegistryKey(opened ? key : nullptr);
}

RegistryKey ORegistry::OpenFullPath(const OString& key_path) const {
  const std::optional<ValuePath> split = SplitValuePath(key_path, {});
  return split ? OpenKey(split->key, /*create=*/false) : nullptr;
}

std::optional<OStringArray> ORegistry::GetSubKeyNames(const OString& key_path) const {
  const RegistryKey key = OpenFullPath(key_path);
  if (!key) return std::nullopt;
  return ListSubKeys(key);
}

std::optional<OStringArray> ORegistry::GetSubKeyNames(const OString& key_path, size_t most,
                                                      bool& too_many) const {
  too_many = false;
  const RegistryKey key = OpenFullPath(key_path);
  if (!key) return std::nullopt;
  DWORD count = 0;
  if (RegQueryInfoKeyW(key.get(), nullptr, nullptr, nullptr, &count, nullptr, nullptr, nullptr,
                       nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  too_many = count > most;
  if (too_many) return std::nullopt;
  return ListSubKeys(key);
}

bool ORegistry::QueryKeyInfo(const OString& path) const {
  const std::optional<ValuePath> split = SplitValuePath(base_path_, path);
  return split && OpenKey(SubKeyPath(*split), /*create=*/false);
}

bool ORegistry::DeleteKey(const OString& path, bool recursive) const {
  const std::optional<ValuePath> split = SplitValuePath(base_path_, path);
  return split && Delete(*split, recursive);
}

bool ORegistry::Delete(const ValuePath& path, bool recursive) const {
  const RegistryKey parent = OpenKey(path.key, /*create=*/false);
  if (!parent) return false;
  // With an empty name both are the same key, and Windows deletes that.
  const OString key_path = path.name.IsEmpty() ? path.key : SubKeyPath(path);
  const RegistryKey key = OpenKey(key_path, /*create=*/false);
  if (!key) return RegDeleteValueW(parent.get(), path.name.GetWideText()) == ERROR_SUCCESS;
  if (recursive) {
    for (const OString& name : ListSubKeys(key)) Delete({key_path, name}, recursive);
  }
  return RegDeleteKeyW(parent.get(), path.name.GetWideText()) == ERROR_SUCCESS;
}

}  // namespace kestrun
