/*
 * Writes a field's data piece by piece, doing one pass for each call of WriteData. The Prepare
 * pass has to come first, because it parses the markup from which the other passes and
 * GetDataLength take their text or clock. In the Records pass a piece is encoded and written, and
 * a serial number then ends the line and adds its increment command, which is left open.
 */
#include "driver/core/dpl/records/ExtFieldData.h"

#include "driver/core/dpl/model/extmodel.h"
#include "driver/core/dpl/records/ClockFormatConverter.h"
#include "driver/core/dpl/stream/extstream.h"

namespace kestrun {
namespace {

std::string ConvertClock(const ClockRecord& clock, const extmodel& model) {
  return ClockFormatConverter{model.Has(DplFeature::EnhancedClock), model.IsSNBCBPLA()}.Convert(
      clock.format);
}

// ExtFieldData makes no other kind.
ExtFieldSubString& AsDpl(FieldSubString& piece) { return static_cast<ExtFieldSubString&>(piece); }

}  // namespace

std::string ExtFieldSubString::GetRecordText(const extstream& stream) const {
  return GetClock() ? ConvertClock(*GetClock(), stream.GetDplModel()) : GetText();
}

void ExtFieldSubString::WriteRecordData(extstream& stream, std::string_view suffix) const {
  // The suffix is joined on before the encoding, so that with Unicode data it is written as
  // hexadecimal digits too.
  WriteEncoded(stream, GetRecordText(stream).append(suffix));
  if (!GetClock()) WriteIncrement(stream);
}

void ExtFieldSubString::WriteRfidData(extstream& stream) const {
  // A clock has no hexadecimal digits to turn into bytes, so it goes out as in a normal record. A
  // piece without the Rfid flag adds no data, only its increment if it is serialized.
  if (GetClock()) return WriteRecordData(stream);
  if (GetFlags().Has(FieldDataFlag::Rfid)) stream.WriteHexPairs(GetText());
  WriteIncrement(stream);
}

void ExtFieldSubString::WriteEncoded(extstream& stream, std::string_view text) const {
  if (unicode_) {
    stream.WriteCodePageText(text, {WideTextOption::BigEndian, WideTextOption::Hex});
  } else {
    stream.WriteText(text);
  }
}

// Ends the record early, so that the line end which follows the data closes the command.
void ExtFieldSubString::WriteIncrement(extstream& stream) const {
  if (!GetFlags().Has(FieldDataFlag::Serialized)) return;
  stream.EndLine();
  // A piece that has no record counts on as a decimal number.
  switch (GetRecordPointer() ? GetRecordPointer()->serial_kind : SerialKind::Numeric) {
    case SerialKind::Numeric: return stream.WriteNumericIncrement(GetIncrement());
    case SerialKind::Alphanumeric: return stream.WriteAlphaIncrement(GetIncrement());
    case SerialKind::Hexadecimal: return stream.WriteHexIncrement(GetIncrement());
  }
}

std::unique_ptr<FieldSubString> ExtFieldData::CreateSubString() const {
  return std::make_unique<ExtFieldSubString>();
}

void ExtFieldData::SetUnicode(bool on) {
  for (const auto& piece : GetSubStrings()) AsDpl(*piece).SetUnicode(on);
}

void ExtFieldData::WriteData(extstream& stream, WritePass pass) {
  if (pass == WritePass::Records || pass == WritePass::RfidData) stream.WriteText(prefix_);
  for (const auto& piece : GetSubStrings()) {
    if (pass == WritePass::Prepare) piece->Parse();
    // This compares the pointers, not the texts, so an earlier piece with the same text as the
    // last gets no suffix.
    if (pass == WritePass::Records)
      AsDpl(*piece).WriteRecordData(stream, piece == GetSubStrings().back() ? suffix_ : "");
    if (pass == WritePass::RfidData) AsDpl(*piece).WriteRfidData(stream);
  }
}

// Unicode text counts here with its UTF-8 bytes, not with the longer run of digits that is
// written.
size_t ExtFieldData::GetDataLength(const extstream& stream) const {
  size_t length = prefix_.size();
  for (const auto& piece : GetSubStrings()) length += AsDpl(*piece).GetRecordText(stream).size();
  return length;
}

}  // namespace kestrun
