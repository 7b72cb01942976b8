/*
 * Builds two binary answers for applications: the names of the RFID tag types, and the EPC schemes
 * that fit given tags. Both have one layout, a head with a fixed number of entries and then
 * zero-terminated texts that the entries reach by offset. Each builder first sets aside room for
 * the head, then appends texts while it fills the entries, and writes the finished head over that
 * room last. The layout is what applications read, so sizes and offsets are pinned at compile
 * time.
 */
#include "driver/core/base/escapes/RfidTables.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "driver/core/base/escapes/EpcSchemes.h"

namespace kestrun {
namespace {

using enum RFIDTagType;

struct TagTypeName {
  RFIDTagType type;
  std::string_view name;
};

// The answer lists the types in this order. A new row makes TagTypeHead larger and moves every
// text, which the assertion on its size brings to notice.
constexpr TagTypeName kTagTypeNames[] = {
    {MifareClassic, "MIFARE Classic"},
    {PJM, "PJM"},
    {TagIt, "Tag-It"},
    {ISO15693Generic, "ISO 15693"},
    {ICode1, "I-CODE"},
    {Picotag, "Picotag"},
    {ISO15693MyD, "My-d"},
    {ISO15693TagIt, "Tag-It HF-I"},
    {ISO15693ICode, "I-CODE SLI"},
    {TagSys, "TagSys C220"},
    {ISO18000Type6B, "ISO 18000-6B"},
    {EPCClass0Plus, "EPC Class 0+"},
    {EPCClass1, "EPC Class 1"},
    {ContactSmartCard, "ISO 7816 (Contact)"},
    {UCodeEPC119, "UCODE EPC 1.19"},
    {EPCGen2Class1, "EPC Gen 2"},
    {EPCGen2Class2, "EPC Gen 2 Class 2"},
    {EPCGen2Class3, "EPC Gen 2 Class 3"},
    {ISO14443AGeneric, "ISO 14443A"},
    {MifareUltraLight, "MIFARE UltraLight"},
    {ISO18000Type6A, "ISO 18000-6A"},
    {ISO18000Type6C, "ISO 18000-6C"},
    {FeliCa, "FeliCa"},
};

// The tags that can also be written without a scheme, and the code that says so.
constexpr RFIDTagType kRawDataTags[] = {ISO18000Type6B, EPCClass1, UCodeEPC119, ISO18000Type6A};
constexpr uint16_t kRawDataCode = 0xFFFF;

// The head of an answer. The texts follow it, and all offsets count from its start.
template <typename Entry, size_t Capacity>
struct TableHead {
  // Covers all entries, used or not, so it is also the offset of the first text.
  uint16_t size = sizeof(TableHead);
  // Known only once the last text is in place; StoreHead fills it in.
  uint16_t total_size = 0;
  uint16_t entry_size = sizeof(Entry);
  uint16_t table_offset = offsetof(TableHead, entries);
  // The entries in use. They stand at the front of the array, and those behind them stay zero.
  uint16_t count = 0;
  uint16_t raw_data_code = 0;  // schemes only
  std::array<Entry, Capacity> entries = {};
};

struct TagTypeEntry {
  RFIDTagType type;
  uint16_t name_offset;
  uint16_t reserved;
};

struct SchemeEntry {
  uint16_t code;
  // One offset for each text of a scheme, in the order of EpcScheme::texts.
  std::array<uint16_t, 5> text_offsets;
};

using TagTypeHead = TableHead<TagTypeEntry, std::size(kTagTypeNames)>;
using SchemeHead = TableHead<SchemeEntry, 28>;

// 12 bytes before the entries, then 23 entries of 8 bytes: 12 + 184 = 196.
static_assert(sizeof(TagTypeHead) == 196 && offsetof(TagTypeHead, entries) == 12);
// Here 28 entries of 12 bytes follow: 12 + 336 = 348.
static_assert(sizeof(SchemeHead) == 348 && offsetof(SchemeHead, entries) == 12);
// BuildEpcEncodings fills entries without a check of its own. This guarantees room even if every
// scheme matches.
static_assert(std::size(kEpcSchemes) <= SchemeHead().entries.size());

// Answers the text's offset.
uint16_t AppendText(Bytes& answer, std::string_view text) {
  // Offsets have 16 bits, so an answer must stay below 64 KB. The first tag name starts at 196;
  // with its 14 characters and the zero, the second starts at 211.
  const auto offset = static_cast<uint16_t>(answer.size());
  AppendBytes(answer, AsBytes(text));
  answer.push_back(0);
  return offset;
}

template <typename Head>
void StoreHead(Bytes& answer, Head head) {
  head.total_size = static_cast<uint16_t>(answer.size());
  StoreBytes(answer, 0, BytesOf(head));
}

}  // namespace

Bytes BuildRfidTagTypeNames() {
  TagTypeHead head;
  // The room for the head has to be there before the first text, or the offsets from AppendText
  // would not count from the start of the answer.
  Bytes answer(sizeof head);
  for (const TagTypeName& tag : kTagTypeNames) {
    head.entries[head.count++] = {tag.type, AppendText(answer, tag.name), 0};
  }
  StoreHead(answer, head);
  return answer;
}

Bytes BuildEpcEncodings(Flags<RFIDTagType> tag_types) {
  SchemeHead head;
  Bytes answer(sizeof head);
  // Compares the whole set, not single flags: raw data is offered only if exactly one of these
  // tags is asked for. Two of them together leave the code at 0.
  if (std::find(std::begin(kRawDataTags), std::end(kRawDataTags), tag_types) !=
      std::end(kRawDataTags)) {
    head.raw_data_code = kRawDataCode;
  }
  for (const EpcScheme& scheme : kEpcSchemes) {
    // Skipped schemes leave no gap, as count advances only for a match. If none matches, the
    // answer is the bare head of 348 bytes with a count of 0.
    if (!scheme.tag_types.HasAny(tag_types)) continue;
    SchemeEntry& entry = head.entries[head.count++];
    entry.code = scheme.code;
    for (size_t i = 0; i < scheme.texts.size(); ++i) {
      entry.text_offsets[i] = AppendText(answer, scheme.texts[i]);
    }
  }
  StoreHead(answer, head);
  return answer;
}

}  // namespace kestrun
