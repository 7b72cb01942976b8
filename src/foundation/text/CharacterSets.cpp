#include "foundation/text/CharacterSets.h"

namespace kestrun {
namespace {

struct EncodingName {
  std::string_view name;
  std::string_view canonical;
};

constexpr EncodingName kEncodingNames[] = {
    {"utf-8", "UTF-8"},        {"UTF-16LE", "UTF-16"},   {"windows-1250", "1250"},
    {"windows-1251", "1251"},  {"windows-1252", "1252"}, {"windows-1253", "1253"},
    {"windows-1254", "1254"},  {"windows-1255", "1255"}, {"windows-1256", "1256"},
    {"windows-1257", "1257"},  {"windows-1258", "1258"}, {"ibm850", "850"},
    {"windows-874", "874"},    {"DOS-874", "874"},       {"iso-8859-11", "874"},
    {"TIS-620", "874"},        {"shift-jis", "932"},     {"shift_jis", "932"},
    {"csShiftJIS", "932"},     {"ms_Kanji", "932"},      {"x-sjis", "932"},
    {"gb2312", "936"},         {"chinese", "936"},       {"GBK", "936"},
    {"iso-ir-58", "936"},      {"big5", "950"},          {"cn-big5", "950"},
    {"csbig5", "950"},         {"x-x-big5", "950"},      {"korean", "949"},
    {"ks_c_5601-1987", "949"}, {"csKSC56011987", "949"}, {"euc-kr", "949"},
    {"iso-ir-149", "949"},     {"johab", "1361"},
};

constexpr std::string_view kAsciiNames[] = {"us-ascii", "ascii", "cp367", "IBM367", "ISO646-US"};
// ASCII has no table of its own; it is printed with the one that extends it.
constexpr std::string_view kCanonicalAscii = "1252";

struct CharsetPair {
  uint32_t code_page;
  uint8_t charset;
};

// The last pair is the symbol character set.
constexpr CharsetPair kWindowsCharsets[] = {
    {874, 222},  {932, 128},  {936, 134},  {949, 129},  {950, 136},  {1250, 238},
    {1251, 204}, {1252, 0},   {1253, 161}, {1254, 162}, {1255, 177}, {1256, 178},
    {1257, 186}, {1258, 163}, {1361, 130}, {2, 2},
};

constexpr CharsetPair kOemCharsets[] = {
    {437, 0}, {737, 161}, {775, 186}, {850, 0}, {852, 238}, {855, 204}, {857, 162}, {858, 0},
    {860, 0}, {861, 0},   {862, 177}, {863, 0}, {864, 178}, {865, 0},   {866, 204}, {869, 161},
};

uint8_t FindCharset(std::span<const CharsetPair> table, uint32_t code_page) {
  for (const CharsetPair& pair : table) {
    if (pair.code_page == code_page) return pair.charset;
  }
  return kNoCharset;
}

}  // namespace

OString CanonicalEncodingName(const OString& name) {
  for (const EncodingName& entry : kEncodingNames) {
    if (StringCompareNoCase(name.Narrow(), entry.name) == 0) return entry.canonical;
  }
  return IsAsciiEncodingName(name) ? OString(kCanonicalAscii) : OString();
}

bool IsAsciiEncodingName(const OString& name) {
  return std::any_of(std::begin(kAsciiNames), std::end(kAsciiNames),
                     [&](std::string_view ascii) { return name.EqualsNoCase(ascii); });
}

uint32_t CharsetToCodePage(uint8_t charset) {
  for (const CharsetPair& pair : kWindowsCharsets) {
    if (pair.charset == charset) return pair.code_page;
  }
  return 0;
}

uint8_t CodePageToCharset(uint32_t code_page) { return FindCharset(kWindowsCharsets, code_page); }

uint8_t CodePageToCharsetAlt(uint32_t code_page) { return FindCharset(kOemCharsets, code_page); }

bool IsDbcsCharset(uint8_t charset) { return IsDbcsCodePage(CharsetToCodePage(charset)); }

}  // namespace kestrun
