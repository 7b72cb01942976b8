// Code pages and letter case.
#include <algorithm>
#include <atomic>

#include "standin/kernel/Codec.h"
#include "standin/kernel/Controls.h"
#include "standin/kernel/Failures.h"
#include "standin/kernel/Reset.h"
#include "standin/kernel/Shared.h"
#include "standin/kernel/Unicode.h"

namespace standin {
namespace {

constexpr UINT kDefaultAnsiCodePage = 1252;
constexpr UINT kDefaultOemCodePage = 437;

std::atomic<UINT> ansi_code_page = kDefaultAnsiCodePage;
std::atomic<UINT> oem_code_page = kDefaultOemCodePage;

const ResetHook text_conversion_reset([] {
  ansi_code_page = kDefaultAnsiCodePage;
  oem_code_page = kDefaultOemCodePage;
});

// The numbers below 4 stand for code pages of the system's choice.
UINT Resolve(UINT code_page) {
  constexpr UINT kSystemMacintosh = 2;
  constexpr UINT kThreadAnsi = 3;
  constexpr UINT kMacintoshRoman = 10000;
  switch (code_page) {
    case CP_ACP:
    case kThreadAnsi: return ansi_code_page;
    case CP_OEMCP: return oem_code_page;
    case kSystemMacintosh: return kMacintoshRoman;
    default: return code_page;
  }
}

// A negative length takes the text up to and with its NUL.
template <typename Char>
std::basic_string_view<Char> Input(const Char* text, int length) {
  if (text == nullptr) return {};
  return {text,
          length < 0 ? std::char_traits<Char>::length(text) + 1 : static_cast<size_t>(length)};
}

// A capacity of 0 asks for the size. A buffer that is too short is filled, and the call fails.
template <typename Char>
int Deliver(const std::basic_string<Char>& result, Char* buffer, int capacity) {
  const int size = static_cast<int>(result.size());
  if (capacity == 0) return size;
  if (capacity < 0 || buffer == nullptr) return FailWith(ERROR_INVALID_PARAMETER, 0);
  std::copy_n(result.begin(), std::min(size, capacity), buffer);
  return size <= capacity ? size : FailWith(ERROR_INSUFFICIENT_BUFFER, 0);
}

}  // namespace

void SetAnsiCodePage(UINT code_page) { ansi_code_page = code_page; }

void SetOemCodePage(UINT code_page) { oem_code_page = code_page; }

}  // namespace standin

using namespace standin;

UINT GetACP() { return ansi_code_page; }

UINT GetOEMCP() { return oem_code_page; }

BOOL IsDBCSLeadByteEx(UINT code_page, BYTE byte) { return IsLeadByte(Resolve(code_page), byte); }

int MultiByteToWideChar(UINT code_page, DWORD, const char* text, int length, WCHAR* buffer,
                        int capacity) {
  if (ShouldFail(__func__)) return 0;
  const Codec* const codec = Codec::Find(Resolve(code_page));
  const std::string_view input = Input(text, length);
  if (codec == nullptr || input.empty()) return FailWith(ERROR_INVALID_PARAMETER, 0);
  return Deliver(codec->Decode(input), buffer, capacity);
}

int WideCharToMultiByte(UINT code_page, DWORD flags, const WCHAR* text, int length, char* buffer,
                        int capacity, const char* default_character, BOOL* used_default) {
  if (ShouldFail(__func__)) return 0;
  const Codec* const codec = Codec::Find(Resolve(code_page));
  const std::u16string_view input = Input(text, length);
  // The two encodings of Unicode lack no character, and refuse to be told what to do about one.
  const bool refused = (code_page == CP_UTF7 || code_page == CP_UTF8) &&
                       (flags != 0 || default_character != nullptr || used_default != nullptr);
  if (codec == nullptr || input.empty() || refused) return FailWith(ERROR_INVALID_PARAMETER, 0);
  Substitution substitution{.best_fit = (flags & WC_NO_BEST_FIT_CHARS) == 0,
                            .default_character = default_character};
  const std::string bytes = codec->Encode(input, substitution);
  if (used_default != nullptr) *used_default = substitution.default_used;
  return Deliver(bytes, buffer, capacity);
}

int LCMapStringW(DWORD, DWORD flags, const WCHAR* text, int length, WCHAR* buffer, int capacity) {
  if (ShouldFail(__func__)) return 0;
  std::u16string mapped(Input(text, length));
  if (mapped.empty() || (flags != LCMAP_UPPERCASE && flags != LCMAP_LOWERCASE)) {
    return FailWith(ERROR_INVALID_PARAMETER, 0);
  }
  std::ranges::transform(mapped, mapped.begin(), flags == LCMAP_UPPERCASE ? ToUpper : ToLower);
  return Deliver(mapped, buffer, capacity);
}
