/*
 * Converts UTF-16 text to a printer's bytes in one of three ways, chosen by the code page number:
 * through the system for double-byte pages, as UTF-8, or by searching a table of 256 characters.
 * Loading sets the number, the table or both, and encoding and counting then read them without
 * changing anything. Each new table passes through one method, which also measures how far the
 * table maps bytes to themselves, and the search relies on that measure.
 */
#include "fonts/encodings/CodePage.h"

#include <algorithm>
#include <numeric>

#include "foundation/containers/ByteReader.h"
#include "foundation/text/DoubleByteText.h"
#include "model/PrinterModel.h"
#include "platform/Kernel.h"

namespace kestrun {
namespace {

constexpr uint16_t kSimplifiedChineseCodePage = 936;
constexpr uint16_t kGb18030CodePage = 54936;
constexpr size_t kFirstPrintableByte = 32;
constexpr size_t kFirstHighByte = 128;
constexpr WCHAR kReplacementCharacter = 0xFFFD;

// The head of a ".pcp" resource. Its data holds the ranges that no flag leaves out, in order.
struct TableResourceHeader {
  uint8_t reserved1[4];
  uint16_t data_offset;
  uint16_t reserved2;
  // A set bit means that the range is absent from the data, so later ranges move up.
  uint16_t omitted_ranges;
};
static_assert(offsetof(TableResourceHeader, data_offset) == 4);
static_assert(offsetof(TableResourceHeader, omitted_ranges) == 8);

struct TableRange {
  uint16_t flag;
  size_t first;
  size_t count;
};
// The order is that of the data, which is read front to back. With flags 0x3 the data is just the
// 256 bytes for characters 128 to 255.
constexpr TableRange kTableRanges[] = {{0x1, 0, 32}, {0x2, 32, 96}, {0x4, 128, 128}};

EncodingTable MakeIdentityTable() {
  EncodingTable table;
  std::iota(table.begin(), table.end(), WCHAR{0});
  return table;
}

// Bytes that the system cannot convert keep their entries.
EncodingTable WithSystemCharacters(EncodingTable table, uint16_t code_page) {
  std::array<uint8_t, std::tuple_size_v<EncodingTable> - kFirstPrintableByte> bytes;
  std::iota(bytes.begin(), bytes.end(), kFirstPrintableByte);
  std::iota(table.begin(), table.begin() + kFirstPrintableByte, WCHAR{0});
  // The system writes into a copy, so a failed conversion leaves the entries from 32 up as they
  // were. The control characters stand for themselves either way.
  EncodingTable converted = table;
  constexpr int kCount = bytes.size();
  const int count = MultiByteToWideChar(code_page, 0, AsText(bytes).data(), kCount,
                                        &converted[kFirstPrintableByte], kCount);
  return count > 0 ? converted : table;
}

}  // namespace

CodePage::CodePage() { UseTable(MakeIdentityTable()); }

bool CodePage::Load(const PrinterModel& model, const OString& name) {
  if (StringFindNoCase(name.Narrow(), ".pcp") == kNotFound) {
    SetCodePage(static_cast<uint16_t>(name.ToInt()));
    // SetCodePage has just stored the number as the name; this puts back the caller's spelling.
    name_ = name;
    return true;
  }
  name_ = name;
  const std::optional<Bytes> resource = model.GetModelResource(name);
  return resource && LoadTableResource(*resource);
}

bool CodePage::LoadTableResource(ByteView resource) {
  const ByteReader reader(resource);
  const auto header = reader.At<TableResourceHeader>(0);
  if (!header) return false;

  EncodingTable table = MakeIdentityTable();
  // High bytes that the resource omits must not pass for the characters 128 to 255. Omitted low
  // ranges keep the identity.
  std::fill(table.begin() + kFirstHighByte, table.end(), kReplacementCharacter);
  ByteReader data(reader.TailAt(header->data_offset));
  for (const TableRange& range : kTableRanges) {
    if ((header->omitted_ranges & range.flag) != 0) continue;
    const std::optional<ByteView> entries = data.ReadBytes(range.count * sizeof(WCHAR));
    if (!entries) return false;
    StoreBytes(WritableBytesOf(table), range.first * sizeof(WCHAR), *entries);
  }
  // Nothing in the object changes before this point, so a resource that is cut short leaves the
  // old encoding usable. Zero also makes UsesTable() true, whatever code page was set before.
  code_page_ = 0;
  UseTable(table);
  return true;
}

void CodePage::SetCodePage(uint16_t code_page) {
  name_ = OString::FromInt(code_page);
  code_page_ = code_page;
  // UsesTable() reads the code page stored just above. For a double-byte page or UTF-8 the table
  // stays as it was, and encoding does not consult it.
  if (UsesTable()) UseTable(WithSystemCharacters(table_, code_page));
}

void CodePage::SetTable(const EncodingTable& table, const OString& name) {
  name_ = name;
  UseTable(table);
}

// Assigning `table_` anywhere else would leave the limit stale and give wrong bytes. The identity
// table has limit 256; Windows-1252 has 128, since its byte 128 is the euro sign.
void CodePage::UseTable(const EncodingTable& table) {
  table_ = table;
  identity_limit_ = 0;
  while (identity_limit_ < table.size() && table[identity_limit_] == identity_limit_) {
    ++identity_limit_;
  }
}

std::string CodePage::Encode(WideView text, const OString& options) const {
  text = TextOf(text);
  if (HasCharset()) return EncodeDoubleByte(text, ParseOptions(options));
  if (IsUtf8()) return WideToUtf8(text);
  std::string bytes = EncodeByTable(text);
  // A table may hold a character at byte 0, which ends a printer text.
  bytes.resize(TextOf(bytes).size());
  return bytes;
}

size_t CodePage::CountEncodable(WideView text) const {
  text = TextOf(text);
  // Each character found yields exactly one byte, so the length is the count.
  if (UsesTable()) return EncodeByTable(text).size();
  // Both cover all of Unicode, and Windows refuses to look for missing characters in the second.
  if (IsUtf8() || code_page_ == kGb18030CodePage) return text.size();
  return CountDoubleByte(text);
}

CodePage::Options CodePage::ParseOptions(const OString& options) const {
  const OStringArray items = OStringArray::Split(options, ",");
  // The JIS conversion starts from Shift-JIS bytes, so the option is looked for only with that
  // code page.
  Options parsed = code_page_ == kShiftJisCodePage ? ParseJisOption(items) : Options();
  parsed.Set(Option::HalfWidthAscii, items.Contains("HalfWidthASCII", LetterCase::Ignore));
  parsed.Set(Option::NoHalfWidth, items.Contains("NoHalfWidth", LetterCase::Ignore));
  return parsed;
}

CodePage::Options CodePage::ParseJisOption(const OStringArray& items) {
  return Options().Set(Option::Jis, items.Contains("JIS", LetterCase::Ignore));
}

std::string CodePage::EncodeByTable(WideView text) const {
  std::string bytes;
  bytes.reserve(text.size());
  for (const WCHAR unit : text) {
    // Below the limit the character is its own byte. Otherwise the first matching entry wins, and
    // a character that is not found gives 256, which the check below drops.
    const size_t byte = unit < identity_limit_
                            ? size_t{unit}
                            : std::find(table_.begin(), table_.end(), unit) - table_.begin();
    if (byte < table_.size()) bytes += static_cast<char>(byte);
  }
  return bytes;
}

std::string CodePage::EncodeDoubleByte(WideView text, Options options) const {
  std::string bytes = WideToNarrow(text, code_page_);
  const bool widen = options.Has(Option::NoHalfWidth);
  // JIS is decided first, and within it half-width ASCII takes precedence over widening. Without
  // JIS, only Shift-JIS and code page 936 are widened.
  if (options.Has(Option::Jis)) {
    if (options.Has(Option::HalfWidthAscii)) return SjisToJisWithAscii(bytes);
    return SjisToJis(bytes, widen ? SingleBytes::Widen : SingleBytes::Keep);
  }
  if (!widen) return bytes;
  if (code_page_ == kShiftJisCodePage) return WidenSjisSingleBytes(bytes);
  if (code_page_ == kSimplifiedChineseCodePage) return WidenAsciiToEucRow3(bytes);
  return bytes;
}

size_t CodePage::CountDoubleByte(WideView text) const {
  constexpr char kSubstitute[] = "\x1A";
  if (text.empty()) return 0;
  std::string bytes(2 * text.size(), '\0');
  BOOL substituted = FALSE;
  // The flag keeps the system from passing off similar characters as encodable. A failed call
  // returns 0, and the count is then 0.
  bytes.resize(WideCharToMultiByte(code_page_, WC_NO_BEST_FIT_CHARS, text.data(),
                                   static_cast<int>(text.size()), bytes.data(),
                                   static_cast<int>(bytes.size()), kSubstitute, &substituted));
  size_t count = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    // A 0x1A from the text itself still counts as long as nothing was substituted.
    if (substituted && bytes[i] == kSubstitute[0]) continue;
    ++count;
    // Skipping the trail byte counts a pair once: the Shift-JIS bytes 41 82 A0 are two characters.
    if (IsDBCSLeadByteEx(code_page_, static_cast<BYTE>(bytes[i]))) ++i;
  }
  return count;
}

}  // namespace kestrun
