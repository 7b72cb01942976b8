#include "driver/core/base/fields/FieldData.h"

#include <algorithm>
#include <utility>

#include "driver/core/base/fields/TextOutRecord.h"
#include "driver/core/base/fields/prtfield_RFID.h"
#include "driver/core/base/fields/prtfield_barcode.h"
#include "fonts/markup/Markup.h"

namespace kestrun {
namespace {

FieldDataFlag GetDataKind(bool serialized, bool variable) {
  if (serialized) return FieldDataFlag::Serialized;
  return variable ? FieldDataFlag::Variable : FieldDataFlag::Plain;
}

// What becomes of a marker before a bracket that opens no markup.
enum class StrayMarker { Keep, Drop };

// Takes the ordinary text up to the next markup off the front of `text`, with one marker for each
// doubled one.
std::string TakeOrdinaryText(std::string_view& text, StrayMarker stray) {
  std::string ordinary;
  for (; !text.empty(); text.remove_prefix(1)) {
    const char byte = text.front();
    if (IsMarkupMarker(byte) && text.size() > 1) {
      if (GetLeadingMarkupKind(text) != MarkupKind::None) {
        // Markup that is never closed is text, and so is all that follows it.
        if (GetLeadingMarkup(text).empty()) ordinary += std::exchange(text, {});
        break;
      }
      if (text[1] == '[' && stray == StrayMarker::Drop) continue;
      if (text[1] == byte) text.remove_prefix(1);
    }
    ordinary += byte;
  }
  return ordinary;
}

std::string_view TakeMarkup(std::string_view& text) {
  const std::string_view markup = GetLeadingMarkup(text);
  text.remove_prefix(markup.size());
  return markup;
}

}  // namespace

void FieldData::InitFromText(const TextOutRecord& record) {
  Init({FieldDataFlag::Text, GetDataKind(record.serialized, record.variable)},
       record.serial_increment, record.serialization, record.text);
}

void FieldData::InitFromBarCode(const prtfield_barcode& field) {
  Init({FieldDataFlag::BarCode, GetDataKind(field.IsSerializedData(), field.IsVariableData())},
       field.GetIncrement(), field.GetSerializationParameters(), field.GetData());
}

void FieldData::InitFromRfid(const prtfield_RFID& field) {
  Init({FieldDataFlag::Rfid, GetDataKind(field.IsSerializedData(), field.IsVariableData())},
       field.GetHead().increment, field.GetRecord().GetSerializationParameters(), field.GetData());
}

void FieldData::Init(Flags<FieldDataFlag> kind, int32_t increment,
                     const SerializationParameters& serialization, std::string_view text) {
  kind_ = kind;
  increment_ = kind.Has(FieldDataFlag::Serialized) ? increment : 0;
  serialization_ = serialization;
  has_markup_ = false;
  SetText(text);
  has_markup_ = ContainsTemplateOrClockMarkup(text);
}

void FieldData::SetText(std::string_view text) {
  if (has_markup_) return;
  text_ = text;
  Parse();
}

bool FieldData::IsSerialized() const {
  return source_.find(kFieldPlaceholder) != std::string::npos;
}

bool FieldData::HasSubString(Flags<FieldDataFlag> any_of) const {
  return std::any_of(sub_strings_.begin(), sub_strings_.end(),
                     [any_of](const auto& piece) { return piece->GetFlags().HasAny(any_of); });
}

bool FieldData::IsSerializedOrVariable() const {
  if (sub_strings_.empty()) return IsSerialized() || IsVariable();
  return HasSubString({FieldDataFlag::Template, FieldDataFlag::Clock});
}

void FieldData::JoinSubStringTexts() {
  text_.clear();
  for (const auto& piece : sub_strings_) StringAppend(text_, piece->GetText());
}

void FieldData::JoinSubStringSources() {
  source_.clear();
  for (const auto& piece : sub_strings_) StringAppend(source_, piece->GetSource());
}

void FieldData::Parse() {
  std::string text;
  std::string source;
  for (std::string_view rest = text_; !rest.empty();) {
    const std::string ordinary = TakeOrdinaryText(rest, StrayMarker::Drop);
    text += ordinary;
    source += ordinary;
    const std::string_view markup = TakeMarkup(rest);
    if (GetLeadingMarkupKind(markup) != MarkupKind::Template) continue;
    text += FindMarkupValue(markup, "Data").value_or("");
    source.append(kFieldPlaceholder).append(":");
    source.append(FindMarkupValue(markup, "Name").value_or("")).append("]");
  }
  // The placeholders of an earlier text stay.
  if (!IsSerialized() && !IsVariable()) source_ = std::move(source);
  text_ = std::move(text);
}

void FieldData::ParseSubStrings() {
  sub_strings_.clear();
  for (std::string_view rest = text_; !rest.empty();) {
    AddSubString(TakeOrdinaryText(rest, StrayMarker::Keep), /*is_markup=*/false);
    AddSubString(TakeMarkup(rest), /*is_markup=*/true);
  }
}

std::unique_ptr<FieldSubString> FieldData::CreateSubString() const {
  return std::make_unique<FieldSubString>();
}

void FieldData::AddSubString(std::string_view text, bool is_markup) {
  if (text.empty()) return;
  std::unique_ptr<FieldSubString> piece = CreateSubString();
  piece->Init(text, is_markup, kind_, increment_);
  piece->SetRecordPointer(serialization_);
  sub_strings_.push_back(std::move(piece));
}

}  // namespace kestrun
