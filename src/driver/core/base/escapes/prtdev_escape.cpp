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
#include "foundation/diagnostics/DamagedData.h"

namespace kestrun {
namespace {

using namespace escapes;

// Text in a document may shape the job that it is in, but it is not the application: whoever wrote
// the document may be someone else. So text names no object or handle of the process, and leaves
// the printer's settings as it found them for the jobs that follow.
enum class Reach : uint8_t { Anyone, ApplicationOnly };

struct EscapeEntry {
  EscapeCode code;
  size_t smallest_input;  // where a record states its own length, the handler checks that too
  Handler* handler;
  Reach reach = Reach::Anyone;  // who may send it
};

constexpr size_t kNone = 0;
constexpr size_t kByte = sizeof(uint8_t);
constexpr size_t kWord = sizeof(uint16_t);
constexpr size_t kDword = sizeof(uint32_t);

// Every code without a reach of its own shapes only the job that it is sent in: its fields, copies
// and counts, flags, options, templates and markup, the end of one part of it, or bytes and soft
// fonts for the printer, which raw data can send anyway. Queries from text have no buffer, so they
// answer nothing.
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
    // Stores the day of the flush for the jobs that follow, and flushes the whole id range.
    {EscapeCode::AutoFlushCache, sizeof(CacheFlushRequest), AutoFlushCache, Reach::ApplicationOnly},
    // Flushes, forgets or resets what the settings keep of the printer's memory for later jobs.
    {EscapeCode::ManageCache, kWord, ManageCache, Reach::ApplicationOnly},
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
    // The record names a shared block of the application's, which the driver opens and writes.
    {EscapeCode::PrintTicket, kNone, AnswerPrintTicket, Reach::ApplicationOnly},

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
    // The budget and the id ranges are saved for every later job of the printer.
    {EscapeCode::SetCacheSettings, sizeof(CacheSettings), SetCacheSettings, Reach::ApplicationOnly},
    {EscapeCode::QueryCacheRecords, kNone, QueryCacheRecords},
    // Deletes or marks a stored record, and saves the records for later jobs.
    {EscapeCode::ManageCacheRecord, sizeof(CacheRecordCommand), ManageCacheRecord,
     Reach::ApplicationOnly},
    {EscapeCode::SetUpPrinter, kNone, SetUpPrinter},
    {EscapeCode::SwitchJobMarkup, kByte, SwitchJobMarkup},

    // Holds the thread for seconds, and one of its tests discards the model data of every printer.
    {EscapeCode::TimingTest, sizeof(TimingTestRequest), RunTimingTest, Reach::ApplicationOnly},
    // The value is the application's device context, a handle that only the application has.
    {EscapeCode::SetApplicationValue, sizeof(uint64_t), SetApplicationValue,
     Reach::ApplicationOnly},
};

const EscapeEntry* FindEscape(uint32_t code) {
  const auto* entry =
      std::find_if(std::begin(kEscapes), std::end(kEscapes),
                   [code](const EscapeEntry& each) { return each.code == EscapeCode{code}; });
  return entry != std::end(kEscapes) ? entry : nullptr;
}

int32_t Dispatch(uint32_t code, const EscapeCall& call, bool from_text) {
  const EscapeEntry* entry = FindEscape(code);
  if (!entry || call.input.size() < entry->smallest_input) return EscapeCall::kRefused;
  if (from_text && entry->reach == Reach::ApplicationOnly) {
    ReportDamagedData("A document's text carried an escape that only the application may send.");
    return EscapeCall::kRefused;
  }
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
  return Dispatch(code, {.device = *this, .input = input, .output = output, .origin = {}},
                  /*from_text=*/false);
}

bool prtdev::ExecuteTextEscape(WideView text, OPoint offset) {
  if (text.size() < kShortestTextEscape || !text.starts_with(kTextEscapeMark)) return false;
  const Bytes bytes = DecodePairs(text.substr(kTextEscapeMark.size()));
  const ByteReader reader(bytes);
  if (const auto head = reader.At<TextEscapeHead>(0)) {
    const ByteView record = reader.TailAt(sizeof *head);
    Dispatch(head->code, {.device = *this, .input = record, .output = {}, .origin = offset},
             /*from_text=*/true);
  }
  return true;
}

}  // namespace kestrun
