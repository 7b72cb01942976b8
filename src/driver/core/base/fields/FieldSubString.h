#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fonts/datafonts/records/UTSerializationParameters.h"
#include "foundation/containers/Flags.h"
#include "foundation/containers/SharedPtr.h"

namespace kestrun {

using SerializationParameters = StdKestrun::shared_ptr<UTSerializationParameters>;

// How a field's placeholder begins in a template.
inline constexpr std::string_view kFieldPlaceholder = "\xA7[FIELD";

enum class FieldDataFlag : uint32_t {
  // One of these three,
  Plain = 0x01,
  Variable = 0x02,
  Serialized = 0x04,
  // the markup that a sub-string is, if any,
  Clock = 0x08,
  Template = 0x10,
  // and the kind of field.
  Text = 0x1000,
  BarCode = 0x2000,
  Rfid = 0x4000,
};

// The keys of a date or time that the printer fills in from its own clock.
struct ClockRecord {
  std::string markup;
  std::string format;
  std::string language;
  std::vector<std::string> month_names;
  std::vector<std::string> day_names;
  std::array<int32_t, 3> date_offsets = {};
  std::array<int32_t, 3> time_offsets = {};
};

// One piece of a field's data: ordinary text, a template placeholder or a clock.
class FieldSubString {
 public:
  virtual ~FieldSubString() = default;

  void Init(std::string_view text, bool is_markup, Flags<FieldDataFlag> kind, int32_t increment);
  // Reads the keys of markup. Until then the text is the markup itself.
  void Parse();

  Flags<FieldDataFlag> GetFlags() const { return flags_; }
  uint32_t GetKindFlags() const;
  int32_t GetIncrement() const { return increment_; }
  const std::string& GetText() const { return text_; }
  void SetText(std::string_view text) { text_ = text; }
  const std::string& GetSource() const { return source_; }
  const std::string& GetPrompt() const { return prompt_; }
  int32_t GetMinimum() const { return minimum_; }
  int32_t GetMaximum() const { return maximum_; }
  const std::optional<ClockRecord>& GetClock() const { return clock_; }
  const SerializationParameters& GetRecordPointer() const { return serialization_; }
  void SetRecordPointer(const SerializationParameters& record) { serialization_ = record; }

 private:
  void ParseTemplate();

  Flags<FieldDataFlag> flags_;
  bool is_markup_ = false;
  int32_t increment_ = 0;
  std::string text_;
  std::string source_;
  std::string prompt_;
  int32_t minimum_ = 0;
  int32_t maximum_ = 0;
  std::optional<ClockRecord> clock_;
  SerializationParameters serialization_;
};

}  // namespace kestrun
