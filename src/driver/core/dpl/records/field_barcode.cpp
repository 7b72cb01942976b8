/*
 * Turns a bar code field into a DPL record. The constructors choose a form for the symbology, hand
 * its id, bar widths and data to the shared field parts, and work out the position. Write then
 * translates Code 128 data in the Prepare pass and sends the record in the Records pass, so
 * Prepare has to come first. A form without an id leaves the field id at 0, which makes Write do
 * nothing.
 */
#include "driver/core/dpl/records/field_barcode.h"

#include <algorithm>
#include <utility>

#include "driver/core/dpl/model/extmodel.h"
#include "driver/core/dpl/records/barcode/Code128DataTranslator.h"
#include "driver/core/dpl/stream/extstream.h"
#include "foundation/math/Arithmetic.h"

namespace kestrun {
namespace {

using enum BarCodeSymbology;

constexpr int32_t kGreatestHeight = 999;

OPoint TurnTextOffset(BarCodeForm::TextOffset offset, uint32_t quarter_turns) {
  const auto [before, below] = offset;
  // Turns the offset anticlockwise on a page whose y grows downwards. With 2 before and 10 below,
  // the four turns give (-2, 10), (10, 2), (2, -10) and (-10, -2).
  const OPoint turned[] = {{-before, below}, {below, before}, {before, -below}, {-below, -before}};
  return turned[quarter_turns % 4];
}

// BPLA turns these symbols in place, not around their anchor.
OPoint GetSnbcShift(const UT2DBarCodeData& head) {
  if (head.symbology != DataMatrix && head.symbology != MaxiCode && head.symbology != QRCode)
    return {};
  // Negates without the undefined overflow that a plain minus has for the lowest integer.
  const int32_t left = WrappingSub(0, head.width);
  // For a symbol 50 wide and 40 high, one turn moves it 50 left, two turns 50 left and 40 down,
  // and three turns 40 down.
  const OPoint shifts[] = {{0, 0}, {left, 0}, {left, head.height}, {0, head.height}};
  return shifts[head.rotation % 4];
}

Code128Subset GetFixedSubset(Code128Mode mode) {
  switch (mode) {
    case Code128Mode::FixedA: return Code128Subset::A;
    case Code128Mode::FixedB: return Code128Subset::B;
    case Code128Mode::FixedC: return Code128Subset::C;
    default: return Code128Subset::None;
  }
}

std::string StripSscc(std::string data) {
  Code128DataTranslator::StripLeadingFnc(data);
  // The last character goes as well: a start byte, FNC1 and 20 digits leave the start byte and 19
  // digits. A single remaining character is kept.
  if (data.size() >= 2) data.pop_back();
  return data;
}

}  // namespace

field_barcode::field_barcode(BarCodeRecordHolder holder, FieldList& list)
    : prtfield_barcode(std::move(holder), list) {
  data_.InitFromBarCode(*this);
  // Code 128's form depends on the markup, which cannot wait for the Prepare pass.
  data_.WriteData(AsDpl(GetStream()), WritePass::Prepare);
  form_ = MakeLinearForm(*this, data_.IsSerializedOrVariable());
  ApplyForm();
  Place({Get1DHead()->x, Get1DHead()->y});
}

field_barcode::field_barcode(BarCode2DRecordHolder holder, FieldList& list)
    : prtfield_barcode(std::move(holder), list), form_(MakeTwoDimensionalForm(*this)) {
  data_.InitFromBarCode(*this);
  // Must follow InitFromBarCode, because a form with data of its own replaces the text taken
  // there.
  ApplyForm();
  const UT2DBarCodeData& head = *Get2DHead();
  Place({head.x, head.y}, AsDpl(GetModel()).IsSNBCBPLA() ? GetSnbcShift(head) : OPoint{});
}

void field_barcode::ApplyForm() {
  // Leaves the field id at 0 and avoids calling front() on an empty string.
  if (form_.id.empty()) return;
  SetFieldId(form_.id.front(), std::string_view(form_.id).substr(1));
  SetMultipliers(form_.widths.wide, form_.widths.narrow);
  if (form_.data) data_.SetText(*form_.data);
  data_.SetPrefix(form_.data_prefix);
  data_.SetSuffix(form_.data_suffix);
}

void field_barcode::Place(OPoint anchor, OPoint shift) {
  const extstream& stream = AsDpl(GetStream());
  const OPoint offset = TurnTextOffset(form_.text_offset, GetRotation());
  // Sums in 64 bits, so that extreme coordinates cannot overflow before they are saturated.
  const int64_t x = int64_t{anchor.x} + offset.x;
  const int64_t y = int64_t{anchor.y} + offset.y;
  // On a mirrored page 400 wide, x = 100 becomes column 300.
  const int64_t column = stream.IsMirrored() ? stream.GetPageWidthHundredths() - x : x;
  SetQuarterTurns(GetRotation());
  // The row counts from the bottom: on a page 600 high, y = 150 gives row 450.
  SetPosition(SaturateToInt(column + shift.x),
              SaturateToInt(stream.GetPageHeightHundredths() - (y + shift.y)));
}

uint32_t field_barcode::GetRecordLength() const {
  size_t length_without_data = 20;
  if (GetSymbology() == PDF417) length_without_data = 24;
  if (GetSymbology() == DataMatrix || GetSymbology() == MaxiCode) length_without_data = 27;
  // A PDF417 symbol with 100 characters of text counts as 124.
  return static_cast<uint32_t>(length_without_data + data_.GetText().size());
}

void field_barcode::Write(WritePass pass) {
  if (GetFieldId() == 0) return;
  extstream& stream = AsDpl(GetStream());
  if (pass == WritePass::Prepare) {
    data_.WriteData(stream, pass);
    if (GetSymbology() == Code128) TranslateCode128Data();
  }
  if (pass == WritePass::Records) WriteRecord(stream);
}

void field_barcode::TranslateCode128Data() {
  Code128DataTranslator translator = GetFieldId() == 'E' || GetFieldId() == 'e'
                                         ? Code128DataTranslator::ForExplicitSubsets()
                                         : Code128DataTranslator::ForAutomaticSubsets();
  // Data with markup has no start byte to tell the subset.
  if (data_.IsSerializedOrVariable()) translator.SetSubset(GetFixedSubset(GetCode128CodeSet()));
  // One translator serves all pieces, so a subset chosen in one still holds in the next.
  for (const auto& piece : data_.GetSubStrings()) {
    // Skipped pieces keep their text and do not change the subset either.
    if (piece->GetFlags().HasAny({FieldDataFlag::Template, FieldDataFlag::Clock})) continue;
    const std::string& text = piece->GetText();
    piece->SetText(translator.Translate(form_.bare_sscc ? StripSscc(text) : text));
  }
}

void field_barcode::WriteRecord(extstream& stream) {
  const bool has_carriage_return = HasCarriageReturn(data_.GetText());
  // The terminator must change before the record starts, or a carriage return in the data would
  // end it early.
  if (has_carriage_return) stream.WriteFieldTerminator(0);
  WriteRecordHead(stream, WritePass::Records);
  // The record has three digits for the height, so 1200 is written as 999.
  stream.WriteFixedNumber(std::clamp(form_.height, 0, kGreatestHeight), 3);
  WriteRecordPosition(stream);
  stream.WriteString(form_.parameters);
  if (form_.announces_length)
    stream.WriteFixedNumber(static_cast<int32_t>(data_.GetDataLength(stream)), 4);
  data_.WriteData(stream, WritePass::Records);
  if (has_carriage_return) {
    // Ends the data with the terminator that was announced ahead of the record.
    stream.WriteByte(0);
  } else {
    stream.EndLine();
  }
}

}  // namespace kestrun
