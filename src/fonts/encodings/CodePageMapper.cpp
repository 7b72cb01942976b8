/*
 * Picks the printer encoding for a text out of an ordered list and keeps the code pages that do
 * the converting. LoadEncodingSettings fills the lists for a document; SetEncoding may then bring
 * one entry to the front for the job, so it has to come second. GetEncoding narrows the active
 * list to a font's class and takes the candidate that covers most of the text, as counted by the
 * code pages. Lists per class and code pages are built on first use and kept, so whatever reorders
 * the active list must also drop the candidates derived from it.
 */
#include "fonts/encodings/CodePageMapper.h"

#include <algorithm>

#include "fonts/markup/Markup.h"
#include "fonts/markup/TextOutMarkupParser.h"
#include "foundation/math/Crc32.h"
#include "foundation/text/CharacterSets.h"
#include "model/PrinterModel.h"
#include "settings/printer/PrinterRegistry.h"

namespace kestrun {
namespace {

// Read at every document.
const OString& EncodingListPath() { return "Settings:Fonts/Encoding"_text; }
// The CRC of the configured and available lists as they stood after the last validation.
const OString& ValidatedChecksumPath() { return "Settings:Fonts/Encoding Validated Checksum"_text; }
const OString& SelectLogicPath() { return "Settings:Fonts/Code Page Select Logic"_text; }

// The head of an encoding's description. An offset of 0 stands for a part that is absent.
struct EncodingInfoHeader {
  uint16_t classes_offset;
  uint16_t select_offset;
  uint16_t table_offset;
};
// The struct is copied into the record as raw bytes, so it may hold no padding.
static_assert(sizeof(EncodingInfoHeader) == 6);

// Answers the text's offset. An empty text has none, but still takes the byte of its NUL.
uint16_t AppendInfoText(Bytes& record, const OString& text) {
  // Taken before the text is appended. The header fills the first bytes of the record, so a part
  // that is present cannot start at 0.
  const auto offset = static_cast<uint16_t>(text.IsEmpty() ? 0 : record.size());
  AppendBytes(record, AsBytes(text.Narrow()));
  record.push_back(0);
  return offset;
}

template <typename Predicate>
bool MoveFirstMatchToFront(OStringArray& encodings, Predicate matches) {
  const auto found = std::find_if(encodings.begin(), encodings.end(), matches);
  if (found == encodings.end()) return false;
  // Rotating the stretch up to the match keeps the order of the entries it passes: A, B, C, D with
  // a match on C becomes C, A, B, D. A swap would disturb the order of preference.
  std::rotate(encodings.begin(), found, found + 1);
  return true;
}

// The answer refers into the vector, so it holds until another entry is added to the same lookups
// or they are cleared.
template <typename Lookups, typename Build>
const OStringArray& FindOrBuild(Lookups& lookups, const OString& encoding_class, Build build) {
  for (const auto& lookup : lookups) {
    if (lookup.encoding_class == encoding_class) return lookup.encodings;
  }
  lookups.push_back({encoding_class, build()});
  return lookups.back().encodings;
}

// `count_encodable` answers how much of the text a choice represents, or nothing if it is unusable.
template <typename Counter>
int ChooseBestCoverage(WideView text, int choice_count, Counter count_encodable) {
  // A lone choice is taken uncounted, and so without loading a code page for it.
  if (choice_count == 1) return 0;
  int best = kNotFound;
  std::optional<size_t> best_count;
  for (int i = 0; i < choice_count; ++i) {
    const std::optional<size_t> count = count_encodable(i);
    if (!count) continue;
    // Full coverage cannot be beaten, so later choices are not counted.
    if (*count >= TextOf(text).size()) return i;
    // On a tie the earlier choice stays, as the list is in order of preference: for ten
    // characters, counts of 7, 9 and 9 give index 1. The first usable choice is taken even if its
    // count is 0.
    if (!best_count || *count > *best_count) {
      best = i;
      best_count = count;
    }
  }
  return best;
}

}  // namespace

// Each copy is complete before the member it replaces is overwritten, so a mapper can be assigned
// to itself. The pages are cloned because each mapper owns its own.
CodePageMapper& CodePageMapper::operator=(const CodePageMapper& other) {
  OPointerArray<CodePage> code_pages;
  for (const auto& page : other.code_pages_) code_pages.Add(std::make_unique<CodePage>(*page));
  state_ = State(other.state_);
  code_pages_ = std::move(code_pages);
  return *this;
}

void CodePageMapper::LoadEncodingSettings() {
  // Each text asks for several encoding values, so they are read once a document.
  model_.ForgetEncodingValues();
  if (!model_.UsesTextSection()) return;
  // The encoding that the last job named may stand at the front of the model's list.
  if (state_.job_named_encoding || state_.available.IsEmpty()) {
    state_.available = model_.GetAvailableEncodings();
  }
  // The flag matters for the model's list alone. The configured list is read again below, which
  // undoes a job's reordering by itself.
  state_.job_named_encoding = false;

  const PrinterRegistry& registry = model_.GetPrinterRegistry();
  state_.configured = registry.GetStringList(EncodingListPath()).value_or(OStringArray());
  // The available list must be back in the model's order by now: the checksum depends on order, so
  // an entry moved by a job would pass for a changed list.
  if (!state_.configured.IsEmpty() && IsEncodingListChanged()) ValidateEncodingList();
  ClearLookups();
  state_.select_logic = registry.GetDword(SelectLogicPath(), 0);
}

// An empty configured list leaves the model's order in force. The reference is writable because
// SetEncoding reorders the list in place.
OStringArray& CodePageMapper::GetActiveEncodings() {
  return state_.configured.IsEmpty() ? state_.available : state_.configured;
}

uint32_t CodePageMapper::GetListChecksum() const {
  return Crc32()
      .UpdateStringArray(state_.configured)
      .UpdateStringArray(state_.available)
      .GetValue();
}

bool CodePageMapper::IsEncodingListChanged() const {
  // An absent checksum reads as 0, which a computed one will hardly equal, so a list that was
  // never validated counts as changed.
  return GetListChecksum() != model_.GetPrinterRegistry().GetDword(ValidatedChecksumPath(), 0);
}

void CodePageMapper::ValidateEncodingList() {
  const OStringArray stored = state_.configured;
  // With A, X, B configured and A, B, C available, X is dropped and C is added, while A and B keep
  // their order.
  state_.configured.RemoveMissing(state_.available, LetterCase::Ignore);
  state_.configured.AddMissing(state_.available, LetterCase::Ignore);

  const PrinterRegistry& registry = model_.GetPrinterRegistry();
  if (state_.configured != stored) registry.SetStringList(EncodingListPath(), state_.configured);
  // Computed after the repair, so that the next document finds the checksums equal and skips this
  // work.
  registry.SetDword(ValidatedChecksumPath(), GetListChecksum());
}

bool CodePageMapper::SetEncoding(const OString& name) {
  state_.job_named_encoding = true;
  ClearLookups();
  if (IsAsciiEncodingName(name)) {
    // For ASCII the first entry outside the UTF- family will do. The answer is true even if the
    // list has no such entry and stays as it is.
    MoveFirstMatchToFront(GetActiveEncodings(),
                          [](const OString& entry) { return !entry.StartsWithNoCase("UTF-"); });
    return true;
  }
  // An empty name becomes the number of the system's ANSI code page as text, such as "1252".
  const OString key =
      name.IsEmpty() ? OString::FromUnsigned(GetACP()) : CanonicalEncodingName(name);
  return MoveFirstMatchToFront(GetActiveEncodings(),
                               [&](const OString& entry) { return entry.EqualsNoCase(key); });
}

const OStringArray& CodePageMapper::GetClassEncodings(const OString& encoding_class) {
  return FindOrBuild(state_.class_lookups, encoding_class, [&] {
    OStringArray encodings;
    for (const OString& name : OStringArray::Split(encoding_class, ",")) {
      encodings.AddMissing(model_.GetEncodingsOfClasses(name), LetterCase::Ignore);
    }
    return encodings;
  });
}

const OStringArray& CodePageMapper::GetCandidateEncodings(const OString& encoding_class) {
  return FindOrBuild(state_.candidate_lookups, encoding_class, [&] {
    OStringArray candidates = GetActiveEncodings();
    candidates.RemoveMissing(GetClassEncodings(encoding_class), LetterCase::Ignore);
    return candidates;
  });
}

OString CodePageMapper::GetEncoding(WideView text, const OString& encoding_class) {
  const OStringArray& encodings = GetClassEncodings(encoding_class);
  // With one encoding in the class there is nothing to choose, and it is answered even if the
  // active list lacks it.
  if (encodings.GetSize() <= 1) return encodings.IsEmpty() ? OString() : encodings[0];
  const OStringArray& candidates = GetCandidateEncodings(encoding_class);
  if (candidates.IsEmpty()) return {};
  if (TextOf(text).empty() || IsChoiceFixed()) return candidates[0];
  // If no candidate has a usable code page, the index is -1 and the first candidate is taken.
  return candidates[std::max(ChooseEncoding(text, candidates), 0)];
}

OStringArray CodePageMapper::GetTrueTypeEncodings() {
  // The class is asked of the model once and then kept across documents.
  if (!state_.truetype_class) state_.truetype_class = model_.GetTrueTypeEncodingClass();
  return GetCandidateEncodings(*state_.truetype_class);
}

OStringArray CodePageMapper::GetTrueTypeSymbolEncodings() {
  if (!state_.symbol_class) state_.symbol_class = model_.GetTrueTypeSymbolEncodingClass();
  return GetCandidateEncodings(*state_.symbol_class);
}

int CodePageMapper::ChooseEncoding(WideView text, const OStringArray& encodings) {
  return ChooseBestCoverage(text, encodings.GetSize(), [&](int i) -> std::optional<size_t> {
    // Counts as representing the whole text, without a code page.
    if (encodings[i].StartsWithNoCase("UTF")) return text.size();
    const CodePage* page = GetEncodingCodePage(encodings[i]);
    return page ? std::optional(page->CountEncodable(text)) : std::nullopt;
  });
}

// A table always yields a code page, so the answer is -1 only for an empty span.
int CodePageMapper::ChooseTable(WideView text, std::span<const EncodingTable* const> tables) {
  return ChooseBestCoverage(text, static_cast<int>(tables.size()), [&](int i) {
    return GetTableCodePage(*tables[i])->CountEncodable(text);
  });
}

const CodePage* CodePageMapper::GetEncodingCodePage(const OString& encoding) {
  // The model may name another code page for an encoding; otherwise the encoding's own name is
  // looked up.
  const OString mapping = model_.GetEncodingMapping(encoding);
  const OString& name = mapping.IsEmpty() ? encoding : mapping;
  return name.IsEmpty() ? nullptr : FindOrLoadCodePage(name, nullptr);
}

const CodePage* CodePageMapper::GetTableCodePage(const EncodingTable& table) {
  // The name comes from the table's contents, so equal tables at different addresses share one
  // page.
  return FindOrLoadCodePage("Table:" + OString::FromHexDword(Crc32Compute(BytesOf(table))), &table);
}

const CodePage* CodePageMapper::FindOrLoadCodePage(const OString& name,
                                                   const EncodingTable* table) {
  for (const auto& page : code_pages_) {
    if (page->GetName().EqualsNoCase(name)) return page.get();
  }
  auto page = std::make_unique<CodePage>();
  if (table) {
    page->SetTable(*table, name);
  } else {
    // A table that cannot be loaded leaves every byte standing for itself.
    page->Load(model_, name);
  }
  // The array holds pointers, so pages handed out earlier stay where they are when it grows. A
  // page that failed to load is kept too, and the load is not tried again.
  return code_pages_[code_pages_.Add(std::move(page))].get();
}

std::string CodePageMapper::EncodeMarkupText(const CodePage* code_page, WideView text,
                                             const OString& options) {
  if (!code_page) return {};
  text = TextOf(text);
  if (!ContainsTemplateOrClockMarkup(text)) return code_page->Encode(text, options);

  std::string bytes;
  // Plain runs go through the code page. Markup runs keep the low byte of each unit, so ASCII
  // markup comes out unchanged whatever the encoding.
  for (const ParsedSubstring& run : TextOutMarkupParser(text)) {
    if (run.is_plain) {
      bytes += code_page->Encode(run.text, options);
      continue;
    }
    for (const WCHAR unit : run.text) {
      // A zero byte would cut off the rest of the markup.
      if (const auto low_byte = static_cast<char>(unit)) bytes += low_byte;
    }
  }
  return bytes;
}

Bytes CodePageMapper::WriteEncodingInfo(const OString& encoding) {
  const CodePage* page = GetEncodingCodePage(encoding);
  if (!page) return {};
  EncodingInfoHeader header{};
  // Room for the header comes first; its offsets become known only as the parts are appended, so
  // it is stored at the end.
  Bytes record(sizeof header);
  header.classes_offset = AppendInfoText(record, model_.GetEncodingClasses(encoding));
  header.select_offset = AppendInfoText(record, model_.GetEncodingSelect(encoding));
  if (page->UsesTable()) {
    // The table holds 16-bit units and must start at an even offset. With classes "A" and no
    // select text, the record has 6 + 2 + 1 = 9 bytes, so one byte of padding puts the table at
    // 10.
    if (record.size() % sizeof(WCHAR) != 0) record.push_back(0);
    header.table_offset = static_cast<uint16_t>(record.size());
    AppendBytes(record, BytesOf(page->GetTable()));
  }
  StoreBytes(record, 0, BytesOf(header));
  return record;
}

}  // namespace kestrun
