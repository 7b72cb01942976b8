/*
 * Converts between the bytes of a code page and UTF-16, with one cached codec for each page asked
 * for. Codec::Find has MakeCodec choose the kind: plain UTF-8 functions, tables filled once from
 * the host's iconv, or iconv itself on each call for UTF-7 and GB18030. The tables do not change
 * after construction, so threads can read them without a lock, while the iconv codec locks because
 * its descriptors carry state. Substitution brings the caller's wishes in and reports back whether
 * the default character was used; only the table codec heeds it.
 */
#include "standin/kernel/Codec.h"

#include <iconv.h>

#include <algorithm>
#include <bitset>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "standin/kernel/Shared.h"
#include "standin/kernel/Unicode.h"

namespace standin {
namespace {

constexpr UINT kShiftJis = 932;
constexpr UINT kJohab = 1361;
constexpr UINT kGb18030 = 54936;

struct LeadRange {
  UINT code_page;
  uint8_t first;
  uint8_t last;
};

constexpr LeadRange kLeadRanges[] = {
    {kShiftJis, 0x81, 0x9F}, {kShiftJis, 0xE0, 0xFC}, {936, 0x81, 0xFE},    {949, 0x81, 0xFE},
    {950, 0x81, 0xFE},       {kJohab, 0x84, 0xD3},    {kJohab, 0xD8, 0xDE}, {kJohab, 0xE0, 0xF9},
};

std::string HostName(UINT code_page) {
  switch (code_page) {
    case 10000: return "MACINTOSH";
    case 20127: return "ASCII";
    case 20866: return "KOI8-R";
    case kGb18030: return "GB18030";
    case CP_UTF7: return "UTF-7";
    default: break;
  }
  // 28591 gives ISO-8859-1 and 28605 gives ISO-8859-15.
  if (code_page > 28590 && code_page <= 28606)
    return "ISO-8859-" + std::to_string(code_page - 28590);
  return "CP" + std::to_string(code_page);
}

// The ASCII character that resembles `unit`, or 0.
char BestFit(char16_t unit) {
  // U+00C0 to U+017F without their accents.
  constexpr std::string_view kBaseLetters =
      "AAAAAAACEEEEIIIIDNOOOOO.OUUUUY..aaaaaaaceeeeiiii.nooooo.ouuuuy.y"
      "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIi..JjKk.LlLlLl."
      ".LlNnNnNn...OoOoOoOoRrRrRrSsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZz.";
  static_assert(kBaseLetters.size() == 0x180 - 0xC0);
  // A dot in the table marks a character without a base letter. U+00E9 is at index 41, which holds
  // "e".
  if (unit >= 0xC0 && unit < 0x180)
    return kBaseLetters[unit - 0xC0] == '.' ? '\0' : kBaseLetters[unit - 0xC0];
  // Fullwidth forms lie in ASCII order: U+FF21 is 0x20 past U+FF01, and 0x20 past "!" is "A".
  if (unit >= 0xFF01 && unit <= 0xFF5E) return static_cast<char>(unit - 0xFF01 + '!');
  if (unit == 0xA0 || unit == 0x3000 || (unit >= 0x2000 && unit <= 0x2006)) return ' ';
  if (unit == 0x2010 || unit == 0x2011 || unit == 0x2212) return '-';
  return 0;
}

// One direction of one of the host's converters.
class Converter {
 public:
  Converter(const std::string& to, const std::string& from)
      : descriptor_(iconv_open(to.c_str(), from.c_str())) {}
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  ~Converter() {
    if (IsOpen()) iconv_close(descriptor_);
  }

  bool IsOpen() const { return descriptor_ != reinterpret_cast<iconv_t>(-1); }

  // Converts up to the first byte that cannot be converted, and leaves the rest in `input`.
  std::string Convert(std::string_view& input) {
    // Sized once, as nothing below enlarges it: 3 bytes of input get room for 19.
    std::string output(input.size() * 5 + 4, '\0');
    char* in = const_cast<char*>(input.data());
    size_t in_left = input.size();
    char* out = output.data();
    size_t out_left = output.size();
    // The result is not needed, since in_left shows how far the conversion came.
    iconv(descriptor_, &in, &in_left, &out, &out_left);
    // Null input writes out any pending shift sequence and returns the descriptor to its initial
    // state, so that the next call starts afresh.
    iconv(descriptor_, nullptr, nullptr, &out, &out_left);
    input.remove_prefix(input.size() - in_left);
    output.resize(output.size() - out_left);
    return output;
  }

 private:
  const iconv_t descriptor_;
};

// Both directions between a code page and UTF-8.
struct Converters {
  explicit Converters(UINT code_page)
      : decoder("UTF-8", HostName(code_page)), encoder(HostName(code_page), "UTF-8") {}

  // Empty unless the bytes are used up and give exactly one UTF-16 unit. That rules out incomplete
  // pairs and characters that need a surrogate pair, which a table entry cannot hold.
  std::optional<char16_t> DecodeOne(std::string_view bytes) {
    const std::u16string text = ToUtf16(decoder.Convert(bytes));
    return bytes.empty() && text.size() == 1 ? std::optional(text[0]) : std::nullopt;
  }

  std::string EncodeOne(char16_t unit) {
    const std::string utf8 = ToUtf8({&unit, 1});
    std::string_view input = utf8;
    return encoder.Convert(input);
  }

  Converter decoder;
  Converter encoder;
};

// A code page of single bytes, or of single bytes and pairs. A code is a byte or lead * 256 +
// trail.
class TableCodec final : public Codec {
 public:
  // The symbol page, which has its characters in the private use area.
  TableCodec() {
    for (uint16_t byte = 0; byte < 0x100; ++byte) Map(byte, byte < 0x20 ? byte : 0xF000 + byte);
  }

  TableCodec(UINT code_page, Converters& host)
      : undefined_(code_page == kShiftJis ? u'\u30FB' : u'?') {
    // All lead bytes must be known before the next loop, which asks from its first byte on whether
    // the page has any.
    for (uint16_t byte = 0; byte < 0x100; ++byte) leads_[byte] = IsLeadByte(code_page, byte);
    for (uint16_t byte = 0; byte < 0x100; ++byte) {
      if (leads_[byte]) {
        MapPairs(byte, host);
      } else if (byte < 0x80 && leads_.any()) {
        Map(byte, byte);
      } else {
        // Windows gives every byte a character: a control code or one for private use.
        const char16_t spare = byte < 0xA0 ? byte : 0xF800 + byte;
        Map(byte, host.DecodeOne(BytesOf(byte)).value_or(spare));
      }
    }
  }

  std::u16string Decode(std::string_view bytes) const override {
    std::u16string text;
    text.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) {
      uint16_t code = static_cast<uint8_t>(bytes[i]);
      // A lead byte at the end or before a zero byte stands alone and decodes to undefined_, so a
      // terminator is never swallowed as a trail byte.
      if (leads_[code] && i + 1 < bytes.size() && bytes[i + 1] != 0) {
        code = code << 8 | static_cast<uint8_t>(bytes[++i]);
      }
      // Zero in the table means unmapped, except for code 0, which really is the null character.
      text += code == 0 || characters_[code] != 0 ? characters_[code] : undefined_;
    }
    return text;
  }

  std::string Encode(std::u16string_view text, Substitution& substitution) const override {
    std::string bytes;
    bytes.reserve(text.size());
    for (const char16_t unit : text) {
      const uint16_t code =
          unit == 0 || codes_[unit] != 0 ? codes_[unit] : Substitute(unit, substitution);
      // Codes above 0xFF are pairs and are written lead byte first, as Decode reads them.
      if (code > 0xFF) bytes += static_cast<char>(code >> 8);
      bytes += static_cast<char>(code);
    }
    return bytes;
  }

 private:
  static std::string BytesOf(uint16_t code) {
    if (code <= 0xFF) return {static_cast<char>(code)};
    return {static_cast<char>(code >> 8), static_cast<char>(code)};
  }

  void Map(uint16_t code, char16_t unit) {
    characters_[code] = unit;
    // The first code mapped to a character keeps it when encoding. Later duplicates still decode,
    // but only MapPairs may replace the code, when the host prefers another.
    if (codes_[unit] == 0) codes_[unit] = code;
  }

  void MapPairs(uint16_t lead, Converters& host) {
    // Starts at 1 because Decode never pairs a lead byte with zero.
    for (uint16_t trail = 1; trail < 0x100; ++trail) {
      const uint16_t code = lead << 8 | trail;
      const std::optional<char16_t> unit = host.DecodeOne(BytesOf(code));
      if (!unit) continue;
      // Of several codes for one character, the host knows the preferred one.
      if (codes_[*unit] != 0 && host.EncodeOne(*unit) == BytesOf(code)) codes_[*unit] = code;
      Map(code, *unit);
    }
  }

  uint16_t Substitute(char16_t unit, Substitution& substitution) const {
    // A best fit does not count as use of the default character, so it returns before the flag is
    // set.
    if (substitution.best_fit && BestFit(unit) != 0) return BestFit(unit);
    substitution.default_used = true;
    const char* const bytes = substitution.default_character ? substitution.default_character : "?";
    const auto first = static_cast<uint8_t>(bytes[0]);
    // The default character may itself be a pair, in which case its second byte is read too.
    return leads_[first] ? first << 8 | static_cast<uint8_t>(bytes[1]) : first;
  }

  char16_t undefined_ = u'?';
  std::bitset<0x100> leads_;
  // With 0x10000 entries in each table, any 16-bit code or unit is a valid index and needs no
  // range check.
  std::vector<char16_t> characters_ = std::vector<char16_t>(0x10000);
  std::vector<uint16_t> codes_ = std::vector<uint16_t>(0x10000);
};

class Utf8Codec final : public Codec {
 public:
  std::u16string Decode(std::string_view bytes) const override { return ToUtf16(bytes); }
  std::string Encode(std::u16string_view text, Substitution&) const override {
    return ToUtf8(text);
  }
};

// An encoding of all of Unicode, too large for a table.
class HostCodec final : public Codec {
 public:
  explicit HostCodec(UINT code_page) : host_(code_page) {}

  std::u16string Decode(std::string_view bytes) const override {
    return ToUtf16(ConvertAll(host_.decoder, bytes));
  }

  std::string Encode(std::u16string_view text, Substitution&) const override {
    // The terminator stays a zero byte, which UTF-7 would otherwise spell out.
    const bool terminated = text.ends_with(u'\0');
    if (terminated) text.remove_suffix(1);
    return ConvertAll(host_.encoder, ToUtf8(text)).append(terminated ? 1 : 0, '\0');
  }

 private:
  std::string ConvertAll(Converter& converter, std::string_view input) const {
    // Decode and Encode are const and may run on several threads, but iconv changes its descriptor
    // during a conversion.
    const std::lock_guard lock(mutex_);
    std::string output = converter.Convert(input);
    // Convert stops at a byte it cannot convert. That byte is replaced, or kept if zero, and
    // conversion resumes after it, so each round shortens the input and the loop ends.
    while (!input.empty()) {
      output += input.front() == '\0' ? '\0' : '?';
      input.remove_prefix(1);
      output += converter.Convert(input);
    }
    return output;
  }

  mutable std::mutex mutex_;
  mutable Converters host_;
};

std::unique_ptr<Codec> MakeCodec(UINT code_page) {
  if (code_page == CP_UTF8) return std::make_unique<Utf8Codec>();
  if (code_page == CP_SYMBOL) return std::make_unique<TableCodec>();
  Converters host(code_page);
  if (!host.decoder.IsOpen() || !host.encoder.IsOpen()) return nullptr;
  if (code_page == kGb18030 || code_page == CP_UTF7) return std::make_unique<HostCodec>(code_page);
  return std::make_unique<TableCodec>(code_page, host);
}

struct Codecs : std::map<UINT, std::unique_ptr<Codec>> {};

}  // namespace

const Codec* Codec::Find(UINT code_page) {
  // Each thread keeps its last answer to spare the shared map. The pointer stays good because
  // entries are not removed and the map owns each codec through a unique_ptr.
  thread_local std::pair<UINT, const Codec*> recent;
  if (recent.first == code_page) return recent.second;
  const Shared<Codecs> codecs;
  auto entry = codecs->find(code_page);
  // Null is stored as well, so an unknown page is not tried with the host again.
  if (entry == codecs->end()) entry = codecs->emplace(code_page, MakeCodec(code_page)).first;
  recent = {code_page, entry->second.get()};
  return recent.second;
}

// A page may have several ranges. For 932, 0x81 and 0xE0 are lead bytes, while 0xB1 falls between
// the ranges and is a single byte.
bool IsLeadByte(UINT code_page, uint8_t byte) {
  return std::ranges::any_of(kLeadRanges, [&](const LeadRange& range) {
    return range.code_page == code_page && byte >= range.first && byte <= range.last;
  });
}

}  // namespace standin
