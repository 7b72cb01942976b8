// The dispatcher: the table of escapes, and the ways into it.
#include <algorithm>

#include "driver/core/base/cache/CacheEngineBase.h"
#include "driver/core/base/escapes/EscapeCode.h"
#include "driver/core/base/escapes/EscapeHandlers.h"
#include "driver/core/base/escapes/EscapeRecords.h"
#include "driver/core/base/escapes/SoftFontGlyph.h"
#include "driver/core/base/pdev/TextOutModifierQueue.h"
#include "driver/core/base/prtdev.h"
#include "fonts/installed/DownloadedFontInfo.h"

namespace kestrun {
namespace {

using namespace escapes;

struct EscapeEntry {
  EscapeCode code;
  size_t smallest_input;  // where a record states its own length, the handler checks that too
  Handler* handler;
};

constexpr size_t kNone = 0;
constexpr size_t kByte = sizeof(uint8_t);
constexpr size_t kWord = sizeof(uint16_t);
constexpr size_t kDword = sizeof(uint32_t);

constexpr EscapeEntry kEscapes[] = {
    {EscapeCode::SetCopyCount, kWord, SetCopyCount},
    {EscapeCode::Passthrough, kWord, Passthrough},
    {EscapeCode::QueryWhiteOnBlackBackground, kNone, QueryWhiteOnBlackBackground},

    {EscapeCode::Greet, kNone, Greet},
    {EscapeCode::Attach, kNone, Attach},
    {EscapeCode::QueryCapabilities, kNone, QueryCapabilities},
    {EscapeCode::SetJobFlags, kWord, SetJobFlags},
    {EscapeCode::NextJob, kNone, StartNextJob},
    {EscapeCode::SetLabelCount, kDword, SetLabelCount},
    {EscapeCode::QueryPrinterFont, offsetof(PrinterFontRequest, character_set), QueryPrinterFont},
    {EscapeCode::BarCode, kWord, AddBarCode},
    {EscapeCode::BarCode2D, kWord, AddBarCode2D},
    {EscapeCode::Line, kWord, AddLine},
    {EscapeCode::Box, kWord, AddBox},
    {EscapeCode::TextModifier, sizeof(UTTextOutModifier), AddTextModifier},
    {EscapeCode::SetCopies, kDword, SetCopies},
    {EscapeCode::BeginPageImage, kDword, BeginPageImage},
    {EscapeCode::PlacePageImage, sizeof(PageImagePlacement), PlacePageImage},
    {EscapeCode::AutoFlushCache, sizeof(CacheFlushRequest), AutoFlushCache},
    {EscapeCode::ManageCache, kWord, ManageCache},
    {EscapeCode::SetTextHandling, kDword, SetTextHandling},
    {EscapeCode::SetMarkupMarkers, kDword, SetMarkupMarkers},
    {EscapeCode::QueryDriverInfo, kNone, QueryDriverInfo},
    {EscapeCode::QueryManufacturerInfo, kNone, QueryManufacturerInfo},
    {EscapeCode::UseStoredSerialNumbers, kNone, UseStoredSerialNumbers},
    {EscapeCode::StoredSerialNumber, kNone, Acknowledge},
    {EscapeCode::PrivatePassthrough, kWord, Passthrough},
    {EscapeCode::QueryClockCapabilities, kNone, QueryClockCapabilities},
    {EscapeCode::QueryTemplateCapabilities, kNone, QueryTemplateCapabilities},
    {EscapeCode::SetTemplate, 2 * kWord, SetTemplate},
    {EscapeCode::SetReadingOrder, 2 * kWord, SetReadingOrder},
    {EscapeCode::QueryRfidCapabilities, kNone, QueryRfidCapabilities},
    {EscapeCode::QueryFontInfo, kNone, QueryFontInfo},
    {EscapeCode::SetSerialization, kWord, SetSerialization},
    {EscapeCode::SetJobMarkupOptions, sizeof(JobMarkupOptions), SetJobMarkupOptions},
    {EscapeCode::BareText, kWord, AddBareText},
    {EscapeCode::QueryOrientation, kNone, QueryOrientation},
    {EscapeCode::QueryDriverExtra, kNone, QueryDriverExtra},
    {EscapeCode::QueryJobOptions, kNone, QueryJobOptions},
    {EscapeCode::SetJobOptions, sizeof(JobOptions), SetJobOptions},
    {EscapeCode::SetQuantityOptions, kDword, SetQuantityOptions},
    {EscapeCode::QuerySurfaceKinds, kNone, QuerySurfaceKinds},
    {EscapeCode::SetSurfaceKind, kDword, SetSurfaceKind},
    {EscapeCode::QueryMagStripeCapabilities, kNone, QueryMagStripeCapabilities},
    {EscapeCode::MagStripe, kWord, AddMagStripe},
    {EscapeCode::QueryReserved1, kNone, QueryReserved},
    {EscapeCode::QueryReserved2, kNone, QueryReserved},

    {EscapeCode::FilterJobFlags, kWord, FilterJobFlags},
    {EscapeCode::LanguageValue, kWord, PassLanguageValue},
    {EscapeCode::FilterJobFlagsAlias, kWord, FilterJobFlags},
    {EscapeCode::RfidWrite, kWord, AddRfidRecord},
    {EscapeCode::QueryRfidTagTypes, kNone, WriteRfidTagTypeNames},
    {EscapeCode::QueryEpcSchemes, kDword, WriteEpcEncodings},
    {EscapeCode::EncodeRfidData, kWord, EncodeRfidData},
    {EscapeCode::RfidRequest, kWord, AddRfidRequest},
    // Its 0 means "accepted", so the dispatcher must leave a short record to the handler.
    {EscapeCode::SetRfidJobSettings, kNone, SetRfidJobSettings},
    {EscapeCode::NoOperation, kNone, Acknowledge},
    {EscapeCode::PrintTicket, kNone, AnswerPrintTicket},

    {EscapeCode::RawOutput, kWord, WriteRawOutput},
    {EscapeCode::CancelBatch, kNone, CancelBatch},
    {EscapeCode::SoftFontHeader, sizeof(DownloadedFontInfo), DownloadSoftFontHeader},
    {EscapeCode::SoftFontData, kWord, DownloadSoftFontData},
    {EscapeCode::SoftFontGlyph, sizeof(SoftFontGlyph::Head), DownloadSoftFontGlyph},
    {EscapeCode::QueryEncoding, kByte, QueryEncoding},
    {EscapeCode::LanguageRecord1, kByte, PassLanguageRecord1},
    {EscapeCode::LanguageRecord2, kByte, PassLanguageRecord2},
    {EscapeCode::LanguageRecord3, kByte, PassLanguageRecord3},
    {EscapeCode::QueryCacheSettings, kNone, QueryCacheSettings},
    {EscapeCode::SetCacheSettings, sizeof(CacheSettings), SetCacheSettings},
    {EscapeCode::QueryCacheRecords, kNone, QueryCacheRecords},
    {EscapeCode::ManageCacheRecord, sizeof(CacheRecordCommand), ManageCacheRecord},
    {EscapeCode::SetUpPrinter, kNone, SetUpPrinter},
    {EscapeCode::SwitchJobMarkup, kByte, SwitchJobMarkup},

    {EscapeCode::TimingTest, sizeof(TimingTestRequest), RunTimingTest},
    {EscapeCode::SetApplicationValue, sizeof(uint64_t), SetApplicationValue},
};

const EscapeEntry* FindEscape(uint32_t code) {
  const auto* entry =
      std::find_if(std::begin(kEscapes), std::end(kEscapes),
                   [code](const EscapeEntry& each) { return each.code == EscapeCode{code}; });
  return entry != std::end(kEscapes) ? entry : nullptr;
}

int32_t Dispatch(uint32_t code, const EscapeCall& call) {
  const EscapeEntry* entry = FindEscape(code);
  if (!entry || call.input.size() < entry->smallest_input) return EscapeCall::kRefused;
  return entry->handler(call);
}

// An escape in text is this mark, and then the bytes of a head and the record in hexadecimal.
constexpr WideView kTextEscapeMark = TEXT(" \x7F");
constexpr size_t kShortestTextEscape = 6;

struct TextEscapeHead {
  uint16_t reserved;
  uint16_t code;
};

// Digits are not checked, so any character has a value.
int DigitValue(WCHAR digit) {
  const auto low_byte = static_cast<uint8_t>(digit);
  return low_byte < 'A' ? low_byte - '0' : (low_byte & 0xF) + 9;
}

Bytes DecodePairs(WideView digits) {
  Bytes bytes(digits.size() / 2);
  for (size_t i = 0; i < bytes.size(); ++i)
    bytes[i] = static_cast<uint8_t>(DigitValue(digits[2 * i]) * 16 + DigitValue(digits[2 * i + 1]));
  return bytes;
}

}  // namespace

bool prtdev::QueryEscapeSupport(uint32_t code) { return FindEscape(code) != nullptr; }

int32_t prtdev::Escape(uint32_t code, ByteView input, ByteSpan output) {
  return Dispatch(code, {.device = *this, .input = input, .output = output, .origin = {}});
}

bool prtdev::ExecuteTextEscape(WideView text, OPoint offset) {
  if (text.size() < kShortestTextEscape || !text.starts_with(kTextEscapeMark)) return false;
  const Bytes bytes = DecodePairs(text.substr(kTextEscapeMark.size()));
  const ByteReader reader(bytes);
  if (const auto head = reader.At<TextEscapeHead>(0)) {
    const ByteView record = reader.TailAt(sizeof *head);
    Dispatch(head->code, {.device = *this, .input = record, .output = {}, .origin = offset});
  }
  return true;
}

}  // namespace kestrun
