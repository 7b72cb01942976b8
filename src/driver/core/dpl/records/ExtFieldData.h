// The data of a text, bar code or RFID record, as DPL writes it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "driver/core/base/fields/FieldData.h"
#include "driver/core/base/fields/WritePass.h"

namespace kestrun {

class extstream;

// A piece of data. A clock becomes the printer's clock codes, and a serial number is followed by
// the command that counts it on.
class ExtFieldSubString final : public FieldSubString {
 public:
  // The text is UTF-8, and is written as UTF-16 in hexadecimal digits.
  void SetUnicode(bool on) { unicode_ = on; }

  // What the record holds of this piece, before any encoding.
  std::string GetRecordText(const extstream& stream) const;
  // `suffix` belongs to the data, and so precedes the command that counts it on.
  void WriteRecordData(extstream& stream, std::string_view suffix = {}) const;
  // Writes the bytes for which an RFID field's hexadecimal digits stand.
  void WriteRfidData(extstream& stream) const;

 private:
  void WriteEncoded(extstream& stream, std::string_view text) const;
  void WriteIncrement(extstream& stream) const;

  bool unicode_ = false;
};

// A field's data as a prefix, sub-strings and a suffix.
class ExtFieldData final : public FieldData {
 public:
  void SetPrefix(std::string_view prefix) { prefix_ = prefix; }
  void SetSuffix(std::string_view suffix) { suffix_ = suffix; }
  // For the sub-strings that there are now.
  void SetUnicode(bool on);

  // Reads the markup in the Prepare pass, and writes in the Records and RfidData passes.
  void WriteData(extstream& stream, WritePass pass);
  // Of the prefix and the sub-strings, whose markup must have been read.
  size_t GetDataLength(const extstream& stream) const;

 private:
  void Parse() override { ParseSubStrings(); }
  std::unique_ptr<FieldSubString> CreateSubString() const override;

  std::string prefix_;
  std::string suffix_;
};

}  // namespace kestrun
