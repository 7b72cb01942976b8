#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "driver/core/base/fields/FieldSubString.h"

namespace kestrun {

class prtfield_RFID;
class prtfield_barcode;
struct TextOutRecord;

inline std::string& StringAppend(std::string& text, std::string_view more) {
  return text.append(more);
}

// The data of a text, bar code or RFID field, with the markup in it resolved. All texts are bytes
// in the printer's code page.
class FieldData {
 public:
  virtual ~FieldData() = default;

  void InitFromText(const TextOutRecord& record);
  void InitFromBarCode(const prtfield_barcode& field);
  void InitFromRfid(const prtfield_RFID& field);

  // Replaces and parses the text, unless the field's own text held markup.
  void SetText(std::string_view text);
  // What the printer prints, and the same with placeholders for a template.
  virtual const std::string& GetText() const { return text_; }
  virtual const std::string& GetSourceText() const { return source_; }
  const SerializationParameters& GetRecordPointer() const { return serialization_; }
  std::span<const std::unique_ptr<FieldSubString>> GetSubStrings() const { return sub_strings_; }

  virtual bool IsSerialized() const;
  virtual bool IsVariable() const { return false; }
  // Whether a sub-string is a template placeholder, and whether one is a clock.
  bool HasSerializedSubString() const { return HasSubString(FieldDataFlag::Template); }
  bool HasVariableSubString() const { return HasSubString(FieldDataFlag::Clock); }
  bool IsSerializedOrVariable() const;

  void JoinSubStringTexts();
  void JoinSubStringSources();

 protected:
  // Resolves the markup within the text. A printer language calls ParseSubStrings instead.
  virtual void Parse();
  // Cuts the text into markup and ordinary pieces, in place of any earlier sub-strings.
  void ParseSubStrings();
  // The printer language's own kind of sub-string.
  virtual std::unique_ptr<FieldSubString> CreateSubString() const;
  // An empty text adds nothing.
  void AddSubString(std::string_view text, bool is_markup);

 private:
  void Init(Flags<FieldDataFlag> kind, int32_t increment,
            const SerializationParameters& serialization, std::string_view text);
  bool HasSubString(Flags<FieldDataFlag> any_of) const;

  std::vector<std::unique_ptr<FieldSubString>> sub_strings_;
  std::string text_;
  std::string source_;
  Flags<FieldDataFlag> kind_;
  int32_t increment_ = 0;
  bool has_markup_ = false;
  SerializationParameters serialization_;
};

}  // namespace kestrun
