// The text encodings that a model's fonts can print, and the order in which they are offered.
#include <algorithm>

#include "foundation/text/CodePages.h"
#include "model/PrinterModel.h"
#include "model/PrinterModelDataStorage.h"
#include "model/database/PrinterModelData.h"

namespace kestrun {
namespace {

constexpr uint16_t kUnitedStatesOemCodePage = 437;
constexpr uint16_t kWesternOemCodePage = 850;

// 0 for a name that is no number.
uint16_t CodePageOf(const OString& encoding) { return static_cast<uint16_t>(encoding.ToInt()); }

bool IsEastAsianCodePage(uint16_t code_page) {
  return code_page == 932 || code_page == 936 || code_page == 949 || code_page == 950 ||
         code_page == 54936;
}

// The order of the encodings for which the model states no preference.
enum class Rank { Utf8, Ansi, WesternOem, Oem, Windows, Utf16, EastAsian, OtherCodePage, Named };

Rank RankOf(const OString& encoding) {
  if (encoding.EqualsNoCase("UTF-8")) return Rank::Utf8;
  if (encoding.EqualsNoCase("UTF-16")) return Rank::Utf16;
  const uint16_t code_page = CodePageOf(encoding);
  if (code_page == GetACP()) return Rank::Ansi;
  if (code_page == GetOEMCP()) return Rank::Oem;
  if (code_page == kWesternOemCodePage && GetOEMCP() == kUnitedStatesOemCodePage) {
    return Rank::WesternOem;
  }
  if (IsSingleByteWindowsCodePage(code_page)) return Rank::Windows;
  if (IsEastAsianCodePage(code_page)) return Rank::EastAsian;
  return code_page != 0 ? Rank::OtherCodePage : Rank::Named;
}

// The preferred names, available or not, and then the other encodings by rank.
OStringArray SortEncodingsByPreference(const OStringArray& encodings, OStringArray preferred) {
  OStringArray by_rank[static_cast<size_t>(Rank::Named) + 1];
  for (const OString& encoding : encodings) {
    if (preferred.Contains(encoding, LetterCase::Ignore)) continue;
    const Rank rank = RankOf(encoding);
    OStringArray& peers = by_rank[static_cast<size_t>(rank)];
    // Of several names for one of these encodings, the last is offered first; for UTF-16, alone.
    if (rank == Rank::Utf16) peers.RemoveAll();
    const bool last_first = rank == Rank::Utf8 || rank == Rank::Ansi || rank == Rank::Oem;
    peers.InsertAt(last_first ? 0 : peers.GetSize(), encoding);
  }
  for (const OStringArray& peers : by_rank) preferred.Append(peers);
  return preferred;
}

// The encodings that can be Windows' ANSI code page, with the one that is at the front.
OStringArray FilterCodePageEncodings(const OStringArray& encodings) {
  OStringArray result;
  for (const OString& encoding : encodings) {
    const uint16_t code_page = CodePageOf(encoding);
    if (!IsSingleByteWindowsCodePage(code_page) && !IsEastAsianCodePage(code_page)) continue;
    result.InsertAt(code_page == GetACP() ? 0 : result.GetSize(), encoding);
  }
  return result;
}

bool ListsAnyClass(const OString& class_list, const OStringArray& classes) {
  const OStringArray listed = OStringArray::Split(class_list, ",");
  return std::any_of(listed.begin(), listed.end(), [&classes](const OString& name) {
    return classes.Contains(name, LetterCase::Ignore);
  });
}

}  // namespace

OStringArray PrinterModel::GetAvailableEncodings() const {
  if (!UsesTextSection()) return {};
  if (available_encodings_.IsEmpty()) available_encodings_ = BuildAvailableEncodings();
  return available_encodings_;
}

OStringArray PrinterModel::BuildAvailableEncodings() const {
  const PrinterModelDataStorage::Lock lock;
  const StorageKey key = data_->MakeStorageKey(":AvailableEncodings");
  const bool shared = data_->IsStorageCurrent();
  OStringArray encodings;
  if (const std::optional<Bytes> cached =
          shared ? PrinterModelDataStorage::Get(key) : std::nullopt) {
    encodings.FromBytes(*cached);
    return encodings;
  }

  encodings = FindEncodingsOfFonts();
  if (encodings.IsEmpty()) return encodings;
  encodings = SortEncodingsByPreference(encodings, GetPreferredEncodings(encodings));
  if (shared) PrinterModelDataStorage::Set(key, encodings.ToBytes());
  return encodings;
}

OStringArray PrinterModel::CollectEncodingClasses() const {
  OStringArray classes;
  const auto collect = [&classes](const OString& name) {
    if (!name.IsEmpty()) classes.Add(name);
  };
  for (const OString& name : GetFontGroups()) {
    if (const auto group = GetFontGroup(name)) collect(group->encoding_class);
  }
  collect(GetTrueTypeEncodingClass());
  collect(GetTrueTypeSymbolEncodingClass());
  return classes;
}

OStringArray PrinterModel::FindEncodingsOfFonts() const {
  const OStringArray classes = CollectEncodingClasses();
  OStringArray encodings;
  // The keys are always those of the model's own table, even when the queue has chosen another for
  // the values. They come in the order of their hashes.
  for (const OString& key : GetRecord(GetString("Font", "Encodings"))) {
    if (key.Find(".Classes") != kNotFound && ListsAnyClass(data_->GetEncodingValue(key), classes)) {
      encodings.Add(key.Left(key.Find('.')));
    }
  }
  return encodings;
}

OStringArray PrinterModel::GetPreferredEncodings(const OStringArray& encodings) const {
  OStringArray preferred =
      GetList("Font", "Encodings.Preferred." + OString::FromUnsigned(GetACP()));
  if (!preferred.IsEmpty()) return preferred;
  const OString fallback = GetString("Font", "Encodings.Preferred.Default");
  return fallback.EqualsNoCase("ANSI") ? FilterCodePageEncodings(encodings)
                                       : OStringArray::Split(fallback, ",");
}

OStringArray PrinterModel::GetEncodingsOfClasses(const OString& class_name) const {
  OStringArray encodings;
  for (const OString& encoding : GetAvailableEncodings()) {
    if (ListsAnyClass(GetEncodingClasses(encoding), {class_name})) encodings.Add(encoding);
  }
  return encodings;
}

OString PrinterModel::GetTrueTypeEncodingClass() const {
  return GetString("Font", "Encodings.TrueType.Class");
}

OString PrinterModel::GetTrueTypeSymbolEncodingClass() const {
  return GetString("Font", "Encodings.TTSymbolFont.Class");
}

OString PrinterModel::GetEncodingClasses(const OString& encoding) const {
  return data_->GetEncodingValue(encoding + ".Classes");
}

OString PrinterModel::GetEncodingMapping(const OString& encoding) const {
  return data_->GetEncodingValue(encoding + ".Mapping");
}

OString PrinterModel::GetEncodingMappingOptions(const OString& encoding,
                                                const OString& qualifier) const {
  const OString key = encoding + ".Mapping.Options";
  if (!qualifier.IsEmpty()) {
    // A qualified value of blanks still stands, as nothing.
    OString options = data_->GetEncodingValue(key + '.' + qualifier);
    if (!options.IsEmpty()) return options.Trim();
  }
  return data_->GetEncodingValue(key).Trim();
}

OString PrinterModel::GetEncodingSelect(const OString& encoding) const {
  return data_->GetEncodingValue(encoding + ".Select");
}

}  // namespace kestrun
