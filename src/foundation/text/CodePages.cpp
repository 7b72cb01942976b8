#include "foundation/text/CodePages.h"

#include "foundation/text/TextFunctions.h"
#include "platform/Kernel.h"

namespace kestrun {
namespace {

constexpr unsigned kContinuationMark = 0x80;
constexpr unsigned kTwoByteMark = 0xC0;
constexpr unsigned kThreeByteMark = 0xE0;
constexpr unsigned kFourByteMark = 0xF0;
constexpr unsigned kLastFourByteLead = 0xF4;
constexpr unsigned kPayloadBits = 6;
constexpr unsigned kPayloadMask = 0x3F;
constexpr unsigned kFirstThreeByteUnit = 0x800;

constexpr uint32_t kFirstSupplementary = 0x10000;
constexpr uint32_t kHighSurrogates = 0xD800;
constexpr uint32_t kLowSurrogates = 0xDC00;
constexpr unsigned kSurrogateBits = 10;
constexpr uint32_t kSurrogateMask = 0x3FF;

// Whether ASCII text is known to be the same in this code page, so that Windows need not be asked.
bool ExtendsAscii(uint32_t code_page) {
  return code_page == kAnsiCodePage || code_page == kUtf8CodePage ||
         IsSingleByteWindowsCodePage(code_page) || IsDbcsCodePage(code_page);
}

template <typename To, typename From>
std::basic_string<To> CopyLowBytes(std::basic_string_view<From> text) {
  std::basic_string<To> copy(text.size(), To{});
  std::transform(text.begin(), text.end(), copy.begin(),
                 [](From c) { return static_cast<To>(static_cast<uint8_t>(c)); });
  return copy;
}

// Calls `convert(buffer, capacity)` once for the size and once for the text.
template <typename Char, typename Convert>
std::basic_string<Char> ConvertBySystem(Convert convert) {
  const int size = convert(nullptr, 0);
  if (size <= 0) return {};
  std::basic_string<Char> text(static_cast<size_t>(size), Char{});
  text.resize(static_cast<size_t>(std::clamp(convert(text.data(), size), 0, size)));
  return text;
}

char ContinuationByte(unsigned bits) {
  return static_cast<char>(kContinuationMark | (bits & kPayloadMask));
}

struct Utf8Lead {
  size_t length;
  uint32_t bits;
};

// A byte that can begin no sequence is taken to begin one of three bytes.
Utf8Lead ReadLead(uint8_t lead) {
  if (lead < kContinuationMark) return {1, lead};
  if (lead >= kTwoByteMark && lead < kThreeByteMark) return {2, lead & 0x1FU};
  return {lead >= kFourByteMark && lead <= kLastFourByteLead ? 4U : 3U, lead & 0x0FU};
}

void AppendUtf16(WideString& text, uint32_t character) {
  if (character < kFirstSupplementary) {
    text += static_cast<WCHAR>(character);
    return;
  }
  const uint32_t bits = character - kFirstSupplementary;
  text += static_cast<WCHAR>(kHighSurrogates | (bits >> kSurrogateBits & kSurrogateMask));
  text += static_cast<WCHAR>(kLowSurrogates | (bits & kSurrogateMask));
}

}  // namespace

bool IsMultiByteCodePage(uint32_t code_page) {
  return code_page == kUtf8CodePage ||
         IsDbcsCodePage(code_page == kAnsiCodePage ? GetACP() : code_page);
}

WideString NarrowToWide(std::string_view text, uint32_t code_page) {
  if (code_page == kByteCodePage || (ExtendsAscii(code_page) && IsAscii(text))) {
    return CopyLowBytes<WCHAR>(text);
  }
  if (code_page == kUtf8CodePage) return Utf8ToWide(text);
  if (text.empty()) return {};
  return ConvertBySystem<WCHAR>([&](WCHAR* buffer, int capacity) {
    return MultiByteToWideChar(code_page, 0, text.data(), static_cast<int>(text.size()), buffer,
                               capacity);
  });
}

std::string WideToNarrow(WideView text, uint32_t code_page) {
  if (code_page == kByteCodePage || (ExtendsAscii(code_page) && IsAscii(text))) {
    return CopyLowBytes<char>(text);
  }
  if (code_page == kUtf8CodePage) return WideToUtf8(text);
  if (text.empty()) return {};
  return ConvertBySystem<char>([&](char* buffer, int capacity) {
    return WideCharToMultiByte(code_page, 0, text.data(), static_cast<int>(text.size()), buffer,
                               capacity, nullptr, nullptr);
  });
}

std::string WideToUtf8(WideView text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (const unsigned unit : TextOf(text)) {
    if (IsAscii(unit)) {
      bytes += static_cast<char>(unit);
      continue;
    }
    if (unit < kFirstThreeByteUnit) {
      bytes += static_cast<char>(kTwoByteMark | unit >> kPayloadBits);
    } else {
      bytes += static_cast<char>(kThreeByteMark | unit >> 2 * kPayloadBits);
      bytes += ContinuationByte(unit >> kPayloadBits);
    }
    bytes += ContinuationByte(unit);
  }
  return bytes;
}

WideString Utf8ToWide(std::string_view text) {
  text = TextOf(text);
  WideString wide;
  wide.reserve(text.size());
  while (!text.empty()) {
    auto [length, character] = ReadLead(static_cast<uint8_t>(text.front()));
    if (length > text.size()) break;
    for (const char byte : text.substr(1, length - 1)) {
      character = character << kPayloadBits | (static_cast<uint8_t>(byte) & kPayloadMask);
    }
    if (character == 0) break;
    AppendUtf16(wide, character);
    text.remove_prefix(length);
  }
  return wide;
}

void SwapWideBytes(std::span<WCHAR> text) {
  for (WCHAR& unit : text) {
    if (unit == 0) break;
    unit = static_cast<WCHAR>(unit << 8 | unit >> 8);
  }
}

}  // namespace kestrun
