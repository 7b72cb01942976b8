#include "driver/core/base/fields/FieldData.h"

#include <algorithm>
#include <optional>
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

// Takes the ordinary text up to the next markup off the front of `text`, with one marker for each
// doubled one.
std::string TakeOrdinaryText(std::string_view& text) {
  std::string ordinary;
  bool closes_nowhere = false;  // markup without its end: what follows cannot close either
  for (; !text.empty(); text.remove_prefix(1)) {
    const char byte = text.front();
    if (IsMarkupMarker(byte) && text.size() > 1) {
      if (!closes_nowhere && GetLeadingMarkupKind(text) != MarkupKind::None) {
        if (!GetLeadingMarkup(text).empty()) break;
        closes_nowhere = true;
      }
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

// Where a word next stands in a text, from a position on. The parse searches forwards only, so an
// answer that still lies ahead, or a search that found nothing, is given again without searching:
// a long text full of markup is searched about once for each word.
class WordSearch {
 public:
  WordSearch(std::string_view text, std::string_view word) : text_(text), word_(word) {}

  size_t GetWordLength() const { return word_.size(); }

  size_t From(size_t position) {
    if (position < searched_from_ || (found_ != std::string_view::npos && found_ < position)) {
      searched_from_ = position;
      found_ = text_.find(word_, position);
    }
    return found_;
  }

 private:
  std::string_view text_;
  std::string_view word_;
  size_t searched_from_ = std::string_view::npos;
  size_t found_ = std::string_view::npos;
};

// The device's own reading of markup: a placeholder becomes its default data in the text and a
// placeholder form of its name in the source, and a clock becomes nothing. A placeholder ends at
// the first "]" after its keys. Markup that never ends, and all that follows it, is ordinary text.
class CoreMarkupParse {
 public:
  CoreMarkupParse(std::string_view text, bool reads_names)
      : text_(text), reads_names_(reads_names) {}

  void Run() {
    bool finds_markup = true;
    for (size_t position = 0; position < text_.size();) {
      const size_t marker = text_.find_first_of(kMarkers, position);
      Copy(text_.substr(position, marker - position));
      if (marker == std::string_view::npos) break;
      position = marker + 1;
      const std::string_view after = text_.substr(position);
      const bool is_template = after.starts_with(kTemplate);
      if (after.starts_with(text_[marker])) {
        ++position;
      } else if (is_template || after.starts_with(kClock)) {
        if (finds_markup) {
          const std::optional<size_t> end =
              is_template ? ResolvePlaceholder(marker) : SkipClock(marker);
          if (end) {
            position = *end;
            continue;
          }
          finds_markup = false;
        }
      } else if (after.starts_with('[')) {
        // A marker before any other bracket is dropped.
        continue;
      }
      Copy(text_.substr(marker, 1));
    }
  }

  std::string text;
  std::string source;

 private:
  static constexpr std::string_view kMarkers = "\x7F\xB6";
  static constexpr std::string_view kTemplate = "[TEMPLATE";
  static constexpr std::string_view kClock = "[Clock";
  static constexpr std::string_view kClockEnd = ");]";
  static constexpr std::string_view kOpening = "(\"";  // between a key's name and its value

  struct KeyValue {
    std::string_view value;
    size_t end;  // of the value, where its closing quotation mark stands
  };

  void Copy(std::string_view ordinary) {
    text.append(ordinary);
    source.append(ordinary);
  }

  // A key is its name's first place from `from` on, and its value the quoted text behind it. A
  // value that is never closed leaves the key unread.
  std::optional<KeyValue> FindKey(WordSearch& name, size_t from) {
    const size_t found = name.From(from);
    if (found == std::string_view::npos) return std::nullopt;
    const size_t begin = found + name.GetWordLength() + kOpening.size();
    const size_t end = begin <= text_.size() ? value_end_.From(begin) : std::string_view::npos;
    if (end == std::string_view::npos) return std::nullopt;
    return KeyValue{text_.substr(begin, end - begin), end};
  }

  // Each key is searched from where the one before it ended.
  std::optional<size_t> ResolvePlaceholder(size_t marker) {
    size_t at = marker;
    std::string_view name;
    if (reads_names_) {
      if (const auto key = FindKey(name_, at)) {
        name = key->value;
        at = key->end;
      }
    }
    std::string_view data;
    if (const auto key = FindKey(data_, at)) {
      data = key->value;
      at = key->end;
    }
    const size_t close = bracket_.From(at);
    if (close == std::string_view::npos) return std::nullopt;
    text.append(data);
    source.append(kFieldPlaceholder).append(":").append(name).append("]");
    return close + 1;
  }

  std::optional<size_t> SkipClock(size_t marker) {
    const size_t close = clock_end_.From(marker);
    if (close == std::string_view::npos) return std::nullopt;
    return close + kClockEnd.size();
  }

  std::string_view text_;
  bool reads_names_;
  WordSearch name_{text_, "Name"};
  WordSearch data_{text_, "Data"};
  WordSearch value_end_{text_, "\")"};
  WordSearch bracket_{text_, "]"};
  WordSearch clock_end_{text_, kClockEnd};
};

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
  // The placeholders of an earlier text stay.
  const bool keeps_source = IsSerialized() || IsVariable();
  CoreMarkupParse parse(text_, !keeps_source);
  parse.Run();
  if (!keeps_source) source_ = std::move(parse.source);
  text_ = std::move(parse.text);
}

void FieldData::ParseSubStrings() {
  sub_strings_.clear();
  for (std::string_view rest = text_; !rest.empty();) {
    AddSubString(TakeOrdinaryText(rest), /*is_markup=*/false);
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
