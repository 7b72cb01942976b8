#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "fonts/encodings/CodePage.h"
#include "foundation/text/OStringArray.h"

namespace kestrun {

class PrinterModel;

// Decides which of the model's encodings a text is printed in, and owns the code pages that convert
// into them. A code page that it hands out lives until the mapper is assigned to or destroyed.
class CodePageMapper {
 public:
  explicit CodePageMapper(const PrinterModel& model) : model_(model) {}
  CodePageMapper(const CodePageMapper&) = delete;
  // Takes over a job from the mapper of another device. The model stays this mapper's own, as the
  // other one dies with its device.
  CodePageMapper& operator=(const CodePageMapper& other);

  // Reads the printer's order of encodings; called at the start of each document.
  void LoadEncodingSettings();
  // Puts first the encoding that a job names, such as "windows-1250"; the system's for an empty
  // name. False when the printer lacks it.
  bool SetEncoding(const OString& name);
  // Whether the settings ask for the first encoding, whatever the text.
  bool IsChoiceFixed() const { return state_.select_logic != 0; }

  // The encoding for a text, which may be empty, in a font of the class, or of any class in a
  // comma list. Empty when there is none.
  OString GetEncoding(WideView text, const OString& encoding_class);
  OStringArray GetTrueTypeEncodings();
  OStringArray GetTrueTypeSymbolEncodings();
  // The index of the first entry that represents the most of the text; -1 when none can be used.
  int ChooseEncoding(WideView text, const OStringArray& encodings);
  int ChooseTable(WideView text, std::span<const EncodingTable* const> tables);

  // Null for an empty name.
  const CodePage* GetEncodingCodePage(const OString& encoding);
  const CodePage* GetTableCodePage(const EncodingTable& table);

  // Encodes the text but not its template and clock markup. Empty without a code page.
  static std::string EncodeMarkupText(const CodePage* code_page, WideView text,
                                      const OString& options);
  // The record that describes an encoding to applications; empty when it has no code page.
  Bytes WriteEncodingInfo(const OString& encoding);

 private:
  struct EncodingsLookup {
    OString encoding_class;
    OStringArray encodings;
  };
  struct State {
    OStringArray available;   // The model's encodings.
    OStringArray configured;  // The printer's order of them; may be empty.
    uint32_t select_logic = 0;
    bool job_named_encoding = false;
    std::optional<OString> truetype_class;
    std::optional<OString> symbol_class;
    std::vector<EncodingsLookup> class_lookups;
    std::vector<EncodingsLookup> candidate_lookups;
  };

  OStringArray& GetActiveEncodings();
  uint32_t GetListChecksum() const;
  bool IsEncodingListChanged() const;
  void ValidateEncodingList();
  // The model's encodings of a class, and those of them that are active, in the active order.
  const OStringArray& GetClassEncodings(const OString& encoding_class);
  const OStringArray& GetCandidateEncodings(const OString& encoding_class);
  // Forgets the candidates, whose order is the active list's. The model's classes never change.
  void ClearLookups() { state_.candidate_lookups.clear(); }
  const CodePage* FindOrLoadCodePage(const OString& name, const EncodingTable* table);

  const PrinterModel& model_;
  State state_;
  OPointerArray<CodePage> code_pages_;
};

}  // namespace kestrun
