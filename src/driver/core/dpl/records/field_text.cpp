#include "driver/core/dpl/records/field_text.h"

#include "driver/core/dpl/model/extmodel.h"
#include "driver/core/dpl/stream/extstream.h"
#include "foundation/math/Arithmetic.h"
#include "model/database/NamedValue.h"

namespace kestrun {
namespace {

constexpr int kSizePartStart = 3;
constexpr int32_t kQuarterTurn = 900;  // tenths of a degree
constexpr int64_t kEmUnitsPerPoint = 256;

// Older printers number the sizes of their smooth font.
constexpr NamedValue<const char*> kNumberedSizes[] = {
    {"A06", "001"}, {"A08", "002"}, {"A10", "003"}, {"A12", "004"}, {"A14", "005"},
    {"A18", "006"}, {"A24", "007"}, {"A30", "008"}, {"A36", "009"}, {"A48", "010"}};

OString GetFontChoice(const TextOutRecord& text, const extmodel& model) {
  if (!text.named_font) return text.font_selection;
  if (!model.IsSNBCBPLA()) return text.font_id;
  return static_cast<char>(text.font_location) + text.font_id.Right(2);
}

bool IsDoubleByteFont(const OString& font) {
  return font.EqualsNoCase("911U40") || font.EqualsNoCase("911UK1") || font.EqualsNoCase("911UC0");
}

// A font whose id is an escape sequence that follows the record's position.
bool IsEscapeFont(const OString& font) { return font.StartsWith("KB") || font.StartsWith("KC"); }

// A downloaded bitmap font has two ids, as in "100,101": the second is for its turned copy.
OString GetNamedSizePart(const OString& font, bool unicode, bool turned) {
  if (font.StartsWith("S")) return (unicode ? 'u' : 'S') + font.Mid(1);
  return turned ? font.Mid(kSizePartStart + 1) : font.Left(kSizePartStart);
}

OString GetResidentSizePart(const OString& font, const extmodel& model) {
  OString size = font.Mid(kSizePartStart);
  if (model.Has(DplFeature::DeleteFile)) return size;
  const auto number = FindNamedValue(size, kNumberedSizes);
  return number ? OString(*number) : size;
}

// The printer places a bitmap font by the bottom of its cells, not by its baseline.
OPoint GetDescenderShift(const TextOutRecord& text) {
  const int32_t down = text.descender;
  const int32_t up = WrappingSub(0, down);
  const OPoint shifts[] = {{0, up}, {down, 0}, {0, down}, {up, 0}};
  return shifts[text.GetNearestQuadrant()];
}

int32_t GetSnbcFont2Shift(const TextOutRecord& text, int32_t resolution) {
  constexpr int32_t kStep = 4;
  constexpr int32_t kCoarseResolution = 203;
  constexpr int32_t kFineResolution = 300;
  if (resolution <= kCoarseResolution) return kStep;
  if (resolution < kFineResolution) return 0;
  const int64_t points = (text.em_size + kEmUnitsPerPoint / 2) / kEmUnitsPerPoint;
  return (points > 6 ? kStep : 0) + (points >= 22 ? kStep : 0);
}

// The dots by which BPLA printers misplace some of their fonts.
OPoint GetSnbcShift(const TextOutRecord& text, const OString& font, const extmodel& model) {
  const uint32_t turns = text.GetNearestQuadrant();
  if (font.StartsWith("91100")) {
    constexpr OPoint kShifts[] = {{0, 4}, {-2, 0}, {0, 6}, {-2, 0}};
    return kShifts[turns];
  }
  if (!font.EndsWith("11000")) return {};
  const WCHAR id = font.GetAt(0);
  if (id == '2' && turns == 3) return {GetSnbcFont2Shift(text, model.GetResolutionX()), 0};
  if (id < '3' || id > '6') return {};
  const int32_t half = WrappingSub(text.cell_height, text.internal_leading) / 2;
  return {turns == 3 ? half : 0, turns == 2 ? -half : 0};
}

// The size of a scalable font, which the printer multiplies by the size of a dot.
int32_t GetPoints(const TextOutRecord& text, int64_t dot_size) {
  const int64_t hundredths =
      (int64_t{text.em_size} * 100 + kEmUnitsPerPoint / 2) / kEmUnitsPerPoint;
  return SaturateToInt((dot_size * 50 + hundredths) / (dot_size * 100));
}

}  // namespace

field_text::field_text(const TextOutRecord& record, FieldList& list) : prtfield_text(record, list) {
  const OString font = GetFontChoice(record, AsDpl(GetModel()));
  const bool unicode = record.encoding_select.EqualsNoCase("UUC");
  data_.InitFromText(record);
  data_.SetUnicode(unicode);
  SetFormatAttributeFlag(record.white);
  Place(font);
  ChooseFont(font, unicode);
  ChooseSize();
}

void field_text::Place(const OString& font) {
  const TextOutRecord& text = GetRecord();
  const extstream& stream = AsDpl(GetStream());
  const extmodel& model = stream.GetDplModel();
  if (text.rotation % kQuarterTurn == 0) {
    SetQuarterTurns(text.GetNearestQuadrant());
  } else {
    free_rotation_ = text.rotation / 10;
  }

  OPoint shift;
  if (model.IsSNBCBPLA()) {
    shift = GetSnbcShift(text, font, model);
  } else if (!text.scalable) {
    shift = GetDescenderShift(text);
  }
  const int32_t column = DotsToHundredths(int64_t{text.start.x} + shift.x, stream.GetResolutionX());
  const int32_t row = DotsToHundredths(int64_t{stream.GetPageHeight()} - text.start.y + shift.y,
                                       stream.GetResolutionY());
  SetPosition(stream.IsMirrored() ? WrappingSub(stream.GetPageWidthHundredths(), column) : column,
              row);
}

void field_text::ChooseFont(const OString& font, bool unicode) {
  if (font.IsEmpty()) return;
  const TextOutRecord& text = GetRecord();
  const extmodel& model = AsDpl(GetModel());
  double_byte_ = IsDoubleByteFont(font);
  if (text.named_font) {
    const bool turned = text.GetNearestQuadrant() % 2 == 1 && !model.IsArgoxPPLA();
    SetFieldId('9');
    size_part_ = GetNamedSizePart(font, unicode, turned).Narrow();
  } else if (IsEscapeFont(font)) {
    SetFieldId(ControlCodes::kEsc);
    size_part_ = "000";
  } else {
    SetFieldId(*font.GetNarrowText());
    size_part_ = GetResidentSizePart(font, model).Narrow();
  }
  if (IsEscapeFont(font)) font_part_ = text.font_selection.Narrow();
  if (font.StartsWith("KB")) font_part_ += {ControlCodes::kEsc, 'K'};
}

void field_text::ChooseSize() {
  const TextOutRecord& text = GetRecord();
  const extstream& stream = AsDpl(GetStream());
  if (!text.scalable) {
    const std::string_view allowed = stream.CanRemoveImages() ? "2,4,8" : "1-24";
    SetMultipliers(GetWidthMagnification(allowed), GetHeightMagnification(allowed));
    return;
  }
  constexpr int64_t kUnit = TextOutRecord::kUnitScale;
  const OPoint dot = stream.GetDotSize();
  const int32_t width = SaturateToInt(
      (int64_t{GetPoints(text, dot.x)} * text.x_scale_factor + kUnit / 2 - 1) / kUnit);
  font_part_ +=
      'P' + FormatFixedNumber(GetPoints(text, dot.y), 3) + 'P' + FormatFixedNumber(width, 3);
  if (free_rotation_ != 0) font_part_ += "\\<FR+" + std::to_string(free_rotation_) + '>';
}

uint32_t field_text::GetRecordLength() const {
  constexpr size_t kLengthWithoutData = 17;
  return static_cast<uint32_t>(kLengthWithoutData + data_.GetText().size());
}

void field_text::Write(WritePass pass) {
  extstream& stream = AsDpl(GetStream());
  if (pass == WritePass::Prepare) data_.WriteData(stream, pass);
  // A text without a font has no id, and the printer could not read its record.
  if (pass == WritePass::Records && GetFieldId() != 0) WriteRecord(stream);
}

void field_text::WriteRecord(extstream& stream) {
  const TextOutRecord& text = GetRecord();
  const bool has_carriage_return = HasCarriageReturn(data_.GetText());
  if (has_carriage_return) stream.WriteFieldTerminator(0);
  stream.WriteSymbolSet(text.encoding_select.Narrow());
  stream.WriteTextAttributes(text.printer_bold, text.printer_italic);
  if (free_rotation_ != 0) stream.WriteFontAttributeOn();

  WriteRecordHead(stream, WritePass::Records);
  stream.WriteString(size_part_);
  WriteRecordPosition(stream);
  stream.WriteString(font_part_);
  data_.WriteData(stream, WritePass::Records);
  if (double_byte_ || has_carriage_return) stream.WriteByte(0);
  if (double_byte_ || !has_carriage_return) stream.EndLine();
}

}  // namespace kestrun
