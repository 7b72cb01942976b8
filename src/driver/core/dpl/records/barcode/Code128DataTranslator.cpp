/*
 * Rewrites the function bytes of Code 128 data as printer texts, one byte at a time, while
 * tracking the subset that gives each byte its meaning. A factory fills the table of texts and
 * sets the callback, and the caller may preset the subset before Translate looks up each byte in
 * that state. The subset outlives a call, so the pieces of one field must go through the same
 * object in order.
 */
#include "driver/core/dpl/records/barcode/Code128DataTranslator.h"

#include <cstdint>
#include <optional>

#include "fonts/datafonts/records/Code128Characters.h"

namespace kestrun {
namespace {

using enum Code128Function;
using Subset = Code128Subset;

// DPL writes the control characters of subset A as the lower-case letters, which that subset
// lacks. The other subsets cannot carry them.
bool WriteDplControlCharacter(Subset subset, char byte, std::string& output) {
  // Compares unsigned, because a byte above 127 would be negative in a signed char and pass for a
  // control character.
  if (static_cast<uint8_t>(byte) >= ' ') return false;
  // A carriage return, 13, becomes 13 + 96 = 109, the letter "m". In another subset the byte is
  // dropped, since true without output still counts as handled.
  if (subset == Subset::A) output += static_cast<char>(byte + '`');
  return true;
}

std::optional<Subset> SubsetStartedBy(char byte) {
  switch (byte) {
    case kCode128StartA: return Subset::A;
    case kCode128StartB: return Subset::B;
    case kCode128StartC: return Subset::C;
    default: return std::nullopt;
  }
}

// Nothing for a byte that is data in that subset.
std::optional<Code128Function> FunctionOf(char byte, Subset subset) {
  const bool in_a_or_b = subset == Subset::A || subset == Subset::B;
  if (byte == kCode128Fnc1) return Fnc1;
  if (byte == kCode128Fnc2 && subset != Subset::C) return Fnc2;
  if (byte == kCode128Fnc3 && subset != Subset::C) return Fnc3;
  if (byte == kCode128Shift && in_a_or_b) return Shift;
  if (byte == kCode128CodeC && in_a_or_b) return CodeC;
  // In subset B a switch to B would change nothing, so Code 128 uses the same byte there for FNC4,
  // and likewise the CODE A byte in subset A.
  if (byte == kCode128CodeB) return subset == Subset::A || subset == Subset::C ? CodeB : Fnc4InB;
  if (byte == kCode128CodeA) return subset == Subset::B || subset == Subset::C ? CodeA : Fnc4InA;
  return std::nullopt;
}

Subset SubsetAfter(Code128Function function, Subset subset) {
  switch (function) {
    case CodeA: return Subset::A;
    case CodeB: return Subset::B;
    case CodeC: return Subset::C;
    case Shift: return subset == Subset::A ? Subset::B : Subset::A;
    default: return subset;
  }
}

}  // namespace

// The subset switches get no text here, so they vanish from the output, yet Translate still
// follows them to read later bytes correctly.
Code128DataTranslator Code128DataTranslator::ForAutomaticSubsets() {
  Code128DataTranslator translator;
  translator.SetControlCharacterCallback(WriteDplControlCharacter);
  translator.SetText8("&G");   // FNC1
  translator.SetText9("&B");   // FNC2
  translator.SetText10("&A");  // FNC3
  return translator;
}

Code128DataTranslator Code128DataTranslator::ForExplicitSubsets() {
  Code128DataTranslator translator = ForAutomaticSubsets();
  translator.SetText4("&F");   // CODE A
  translator.SetText5("&E");   // CODE B
  translator.SetText6("&D");   // CODE C
  translator.SetText7("&C");   // SHIFT
  translator.SetText11("&F");  // FNC4 in subset A
  translator.SetText12("&E");  // FNC4 in subset B
  return translator;
}

void Code128DataTranslator::SetText(Code128Function function, std::string_view text) {
  texts_[static_cast<size_t>(function)] = text;
}

std::string Code128DataTranslator::Translate(std::string_view data) {
  std::string output;
  Subset before_shift = Subset::None;  // None while no shift is pending
  const auto end_shift = [&] {
    if (before_shift != Subset::None) subset_ = before_shift;
    before_shift = Subset::None;
  };
  for (const char byte : data) {
    // A start byte counts only while no subset is known; afterwards the same value is looked up as
    // a function or copied as data.
    if (const auto started = SubsetStartedBy(byte); started && subset_ == Subset::None) {
      subset_ = *started;
    } else if (const auto function = FunctionOf(byte, subset_)) {
      output += texts_[static_cast<size_t>(*function)];
      if (*function == Shift) before_shift = subset_;
      subset_ = SubsetAfter(*function, subset_);
    } else {
      if (!callback_ || !callback_(subset_, byte, output)) output += byte;
      // A shift covers one data byte: in subset A, a shift followed by "xY" reads "x" in B and "Y"
      // in A again. Function bytes do not end it.
      end_shift();
    }
  }
  // A shift with no data byte behind it is undone here, so that the next piece starts in the
  // unshifted subset.
  end_shift();
  return output;
}

bool Code128DataTranslator::StripLeadingFnc(std::string& data) {
  const size_t position = !data.empty() && IsCode128Start(data.front()) ? 1 : 0;
  // The bounds test comes first and also covers empty data, where position and size are both 0.
  if (position >= data.size() || data[position] != kCode128Fnc1) return false;
  data.erase(position, 1);
  return true;
}

}  // namespace kestrun
