#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kestrun {

enum class Code128Subset { None, A, B, C };

// The symbol characters that are no data.
enum class Code128Function { CodeA, CodeB, CodeC, Shift, Fnc1, Fnc2, Fnc3, Fnc4InA, Fnc4InB };

// Replaces the function bytes in Code 128 data (see Code128Characters.h) by the texts that the
// printer takes for them. A byte's meaning depends on the subset, which carries over from one
// piece of a field's data to the next. Start bytes only set the subset.
class Code128DataTranslator {
 public:
  // Given a data byte, appends what stands for it and answers true, or leaves it to be copied.
  using ControlCharacterCallback = bool (*)(Code128Subset subset, char byte, std::string& output);

  // For DPL's bar code "E", whose data names every switch of the subset.
  static Code128DataTranslator ForExplicitSubsets();
  // For DPL's other forms of Code 128, where the printer chooses the subsets.
  static Code128DataTranslator ForAutomaticSubsets();

  // A function without a text adds nothing. Texts 1 to 3 would be the start bytes', which have
  // none.
  void SetText4(std::string_view text) { SetText(Code128Function::CodeA, text); }
  void SetText5(std::string_view text) { SetText(Code128Function::CodeB, text); }
  void SetText6(std::string_view text) { SetText(Code128Function::CodeC, text); }
  void SetText7(std::string_view text) { SetText(Code128Function::Shift, text); }
  void SetText8(std::string_view text) { SetText(Code128Function::Fnc1, text); }
  void SetText9(std::string_view text) { SetText(Code128Function::Fnc2, text); }
  void SetText10(std::string_view text) { SetText(Code128Function::Fnc3, text); }
  void SetText11(std::string_view text) { SetText(Code128Function::Fnc4InA, text); }
  void SetText12(std::string_view text) { SetText(Code128Function::Fnc4InB, text); }
  void SetControlCharacterCallback(ControlCharacterCallback callback) { callback_ = callback; }
  void SetSubset(Code128Subset subset) { subset_ = subset; }

  std::string Translate(std::string_view data);

  // Removes an FNC1 that is the first byte, or the second behind a start byte. True if it did.
  static bool StripLeadingFnc(std::string& data);

 private:
  void SetText(Code128Function function, std::string_view text);

  std::array<std::string, static_cast<size_t>(Code128Function::Fnc4InB) + 1> texts_;
  ControlCharacterCallback callback_ = nullptr;
  Code128Subset subset_ = Code128Subset::None;
};

}  // namespace kestrun
