#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kestrun {

// The structured carrier message of a MaxiCode in mode 2 or 3, taken apart so that its fields can
// be written in the printer's form.
class MaxiCodeMessage {
 public:
  MaxiCodeMessage(std::string_view text, uint32_t mode);

  // Replaces the placeholders of `pattern`: %h header, %y year, %m mode, %p postal code, %cc
  // country, %cs class of service, %sm secondary message, and in mode 2 %z, %z5 and %z4 for the
  // whole ZIP code and its parts.
  std::string Format(std::string_view pattern) const;
  // The data of a DPL bar code record.
  std::string FormatForDpl() const;

  std::string GetYear() const;
  const std::string& GetCountryCode() const { return country_code_; }
  const std::string& GetServiceClass() const { return service_class_; }
  const std::string& GetSecondaryMessage() const { return secondary_message_; }

  std::string GetPostalCode9() const;
  std::string GetZip5() const;
  std::string GetZip4() const;
  std::string GetPostalCode6() const;

 private:
  bool HasZipCode() const { return mode_ == 2; }

  uint32_t mode_;
  std::string header_;
  std::string postal_code_;
  std::string country_code_;
  std::string service_class_;
  std::string secondary_message_;
};

}  // namespace kestrun
