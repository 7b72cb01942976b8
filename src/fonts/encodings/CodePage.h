#pragma once

#include <string>

#include "fonts/encodings/EncodingTable.h"
#include "foundation/containers/Flags.h"
#include "foundation/text/OString.h"

namespace kestrun {

class OStringArray;
class PrinterModel;

// One printer encoding, and the conversion of text into it: a double-byte Windows code page, UTF-8,
// or a table of 256 characters. A new one has the table in which every byte stands for itself.
class CodePage {
 public:
  enum class Option : uint32_t { NoHalfWidth = 0x1, HalfWidthAscii = 0x2, Jis = 0x100 };
  using Options = Flags<Option>;

  CodePage();

  // `name` is a ".pcp" entry of the model database or the number of a code page. False, with the
  // table unchanged, when the entry is missing or cut short.
  bool Load(const PrinterModel& model, const OString& name);
  bool LoadTableResource(ByteView resource);
  void SetCodePage(uint16_t code_page);
  void SetTable(const EncodingTable& table, const OString& name);

  const OString& GetName() const { return name_; }
  // 0 for a table that is no Windows code page.
  uint16_t GetCodePage() const { return code_page_; }
  // Whether this is a double-byte code page, which the system converts.
  bool HasCharset() const { return IsDbcsCodePage(code_page_); }
  bool IsUtf8() const { return code_page_ == kUtf8CodePage; }
  bool UsesTable() const { return !HasCharset() && !IsUtf8(); }
  const EncodingTable& GetTable() const { return table_; }

  // The printer's bytes for the text. A table drops the characters that it lacks, without looking
  // for similar ones. `options` is a comma list of "HalfWidthASCII", "NoHalfWidth" and "JIS".
  std::string Encode(WideView text, const OString& options = {}) const;
  // How many of the text's units the encoding can represent.
  size_t CountEncodable(WideView text) const;

  // Unknown items are ignored, and so is "JIS" for any code page but Shift-JIS.
  Options ParseOptions(const OString& options) const;
  static Options ParseJisOption(const OStringArray& items);

 private:
  void UseTable(const EncodingTable& table);
  std::string EncodeByTable(WideView text) const;
  std::string EncodeDoubleByte(WideView text, Options options) const;
  size_t CountDoubleByte(WideView text) const;

  uint16_t code_page_ = 0;
  OString name_;
  EncodingTable table_{};
  // The characters below this one are their own bytes, which spares most text the search.
  size_t identity_limit_ = 0;
};

}  // namespace kestrun
