/*
 * Splits the carrier message of a MaxiCode into its fields and puts them together again after a
 * pattern. The constructor cuts the text from the front, so the order of its statements is the
 * order of the fields. The postal code is stored as it came, and the getters bring it to nine or
 * six characters on demand. The mode decides which of these forms a pattern receives.
 */
#include "driver/core/dpl/records/barcode/MaxiCodeMessage.h"

#include <algorithm>
#include <vector>

#include "fonts/datafonts/encoders/ByteText.h"

namespace kestrun {
namespace {

constexpr char kGroupSeparator = '\035';
// An octal escape ends after three digits, so the "01" and "00" are plain text and the header has
// nine characters.
constexpr std::string_view kDefaultHeader = "[)>\03601\03500";
constexpr size_t kYearLength = 2;
constexpr size_t kZipLength = 5;
constexpr size_t kLongestPostalCode = 9;
constexpr size_t kInternationalPostalCodeLength = 6;
constexpr size_t kShortestCode = 3;  // of a country or a class of service
constexpr size_t kLongestCode = 4;

// Takes everything up to and including the next GS off `text`, and answers the start of it.
std::string TakeField(std::string_view& text, size_t longest) {
  const std::string_view field = text.substr(0, text.find(kGroupSeparator));
  // The extra 1 drops the separator; the minimum keeps the last field, which has none, from
  // reaching past the end.
  text.remove_prefix(std::min(field.size() + 1, text.size()));
  return std::string(field.substr(0, longest));
}

}  // namespace

MaxiCodeMessage::MaxiCodeMessage(std::string_view text, uint32_t mode)
    : mode_(mode), header_(kDefaultHeader) {
  if (text.starts_with('[')) {
    header_ = text.substr(0, kDefaultHeader.size());
    // Uses the length actually taken, which is below nine when the text itself is shorter.
    text.remove_prefix(header_.size());
  }
  postal_code_ = TakeField(text, kLongestPostalCode);
  country_code_ = PadWithZeros(TakeField(text, kLongestCode), kShortestCode);
  service_class_ = PadWithZeros(TakeField(text, kLongestCode), kShortestCode);
  // Whatever is left belongs here, including any further group separators.
  secondary_message_ = text;
}

std::string MaxiCodeMessage::Format(std::string_view pattern) const {
  struct Placeholder {
    std::string_view name;
    std::string value;
  };
  // The first match wins, so "%z5" and "%z4" must stand before "%z"; otherwise "%z5" would give
  // the whole code followed by a "5".
  std::vector<Placeholder> placeholders = {
      {"%h", header_},
      {"%cc", country_code_},
      {"%cs", service_class_},
      {"%sm", secondary_message_},
      {"%p", HasZipCode() ? GetPostalCode9() : GetPostalCode6()},
      {"%m", std::to_string(mode_)},
      {"%y", GetYear()}};
  // In other modes the "%z" names are unknown and come out unchanged.
  if (HasZipCode()) {
    placeholders.insert(placeholders.end(),
                        {{"%z5", GetZip5()}, {"%z4", GetZip4()}, {"%z", GetPostalCode9()}});
  }

  // In one pass, because the fields may hold a "%" of their own.
  std::string text;
  while (!pattern.empty()) {
    const auto found = std::find_if(
        placeholders.begin(), placeholders.end(),
        [&](const Placeholder& candidate) { return pattern.starts_with(candidate.name); });
    const bool is_placeholder = found != placeholders.end();
    text += is_placeholder ? std::string_view(found->value) : pattern.substr(0, 1);
    pattern.remove_prefix(is_placeholder ? found->name.size() : 1);
  }
  return text;
}

std::string MaxiCodeMessage::FormatForDpl() const {
  return Format(HasZipCode() ? "%h%z5%z4\035%cc\035%cs\035%sm" : "%h%p\035%cc\035%cs\035%sm");
}

std::string MaxiCodeMessage::GetYear() const {
  const std::string header = PadWithZeros(header_, kYearLength);
  // The year is the last two characters: a header ending in "96" gives "96", the default one "00".
  return header.substr(header.size() - kYearLength);
}

std::string MaxiCodeMessage::GetPostalCode9() const {
  std::string code = PadWithZeros(postal_code_, kZipLength);
  // "12345" becomes "123450000". TakeField has already cut the code to nine, so this only
  // lengthens it.
  code.resize(kLongestPostalCode, '0');
  return code;
}

std::string MaxiCodeMessage::GetZip5() const { return GetPostalCode9().substr(0, kZipLength); }

std::string MaxiCodeMessage::GetZip4() const { return GetPostalCode9().substr(kZipLength); }

std::string MaxiCodeMessage::GetPostalCode6() const {
  return PadWithZeros(postal_code_.substr(0, kInternationalPostalCodeLength),
                      kInternationalPostalCodeLength);
}

}  // namespace kestrun
