/*
 * Lays out the data of a tag bit by bit and returns it as hexadecimal text. The format and the
 * data are both lists split at ";": Encode hands the format's fields in order to a TagLayout,
 * which takes the next piece of data for each field that needs one, and Assemble then fits the
 * values to their widths and joins them. The order of fields matters, since a company prefix
 * writes into the field before it and takes its width from one after it. Bits are kept as
 * characters throughout, so widths need not fall on byte borders.
 */
#include "fonts/datafonts/encoders/RFIDTagDataEncoder.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fonts/FontBounds.h"
#include "fonts/datafonts/encoders/ByteText.h"
#include "foundation/diagnostics/BoundText.h"
#include "foundation/diagnostics/DamagedData.h"
#include "foundation/text/HexDigits.h"

namespace kestrun {
namespace {

// The characters "0" and "1", most significant first.
using Bits = std::string;

// Entry 0 is for a prefix of 12 digits and entry 6 for one of 6. PartitionForBits relies on the
// falling order.
constexpr std::array<int, 7> kCompanyPrefixBits = {40, 37, 34, 30, 27, 24, 20};  // by partition
constexpr size_t kShortestCompanyPrefix = 6;                                     // in digits
constexpr size_t kLongestCompanyPrefix = 12;
constexpr size_t kShortCageCode = 5;
// No record's 16-bit data length could announce more.
constexpr int kMostBits = 0xFFFE * 4;

// Writes the low `count` bits, at most 32, and drops those above: 5 in 4 bits is "0101", and "A"
// (0x41) in 6 bits is "000001".
void AppendBits(Bits& bits, uint32_t value, int count) {
  while (count-- > 0) bits += (value >> count & 1) != 0 ? '1' : '0';
}

Bits CharacterBits(std::string_view text, int bits_each) {
  Bits bits;
  for (const char c : text) AppendBits(bits, static_cast<uint8_t>(c), bits_each);
  return bits;
}

// Other characters are skipped, so a word without hexadecimal digits gives no bits.
Bits HexToBits(std::string_view hex) {
  Bits bits;
  for (const char c : hex) {
    if (const int value = HexDigitValue(c); value >= 0) AppendBits(bits, value, 4);
  }
  return bits;
}

// `bits` holds whole digits.
std::string BitsToHex(std::string_view bits) {
  std::string hex;
  for (size_t i = 0; i < bits.size(); i += 4) {
    size_t value = 0;
    for (const char bit : bits.substr(i, 4)) value = value * 2 + (bit == '1');
    hex += kHexDigits[value];
  }
  return hex;
}

std::string_view WithoutLeadingZeros(std::string_view digits) {
  // The search finds nothing in an empty or all-zero text; the limit then makes the result empty,
  // where the bare position would make substr throw.
  return digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
}

// The pieces of a text that ";" separates, empty ones kept: "" holds one piece and "1;" two.
class Pieces {
 public:
  // Keeps a view, so the list must outlive this object.
  explicit Pieces(std::string_view list) : rest_(list) {}

  // None once every piece is taken.
  std::optional<std::string_view> Next() {
    if (taken_all_) return std::nullopt;
    const size_t end = rest_.find(';');
    taken_all_ = end == rest_.npos;
    const std::string_view piece = rest_.substr(0, end);
    rest_.remove_prefix(taken_all_ ? rest_.size() : end + 1);
    return piece;
  }

 private:
  std::string_view rest_;
  // An empty rest cannot mark the end, because after the "1" of "1;" an empty piece is still due.
  bool taken_all_ = false;
};

// The digits that the field begins with: a sign or a blank gives no width at all.
int ParseWidth(std::string_view field) {
  int width = 0;
  for (const char c : field) {
    if (!IsAsciiDigit(c)) break;
    // The cap keeps a long row of digits from overflowing, yet lies above the limit, so that
    // Assemble still refuses the width.
    width = std::min(width * 10 + (c - '0'), kMostBits + 1);
  }
  return width;
}

std::optional<std::string_view> WordAfter(char separator, std::string_view field) {
  // The search starts at the second character, behind at least one character of width: "44:P2"
  // gives "P2", but ":P2" gives nothing.
  const size_t index = field.find(separator, 1);
  if (index == std::string_view::npos) return std::nullopt;
  return field.substr(index + 1);
}

// The value may be shorter or longer than the width, which Assemble evens out. The width can be
// negative when a prefix has taken more than the field had.
struct BitField {
  int width;
  Bits value;
};

// Six-bit characters and a terminator, in a field as wide as they are.
BitField VariableSixBitField(std::string_view text) {
  // "AB" takes 12 bits and 6 for the terminator, so its field is 18 wide.
  Bits bits = CharacterBits(text, 6);
  AppendBits(bits, 0, 6);
  return {static_cast<int>(std::min<size_t>(bits.size(), kMostBits + 1)), std::move(bits)};
}

Bits ValueBits(RFIDDataMode mode, std::string_view value) {
  return HexToBits(RFIDTagDataEncoder::EncodeByMode(mode, value));
}

BitField NamedEncodingField(int width, std::string_view name, std::string_view value) {
  const auto names = [name](std::string_view word) { return name.find(word) != name.npos; };
  if (names("UID64")) return {width, CharacterBits(value, 6)};
  if (names("ASC7")) {
    Bits bits = CharacterBits(value, 7);
    // The zeros go behind the text, so its first character stays at the left of the field: "A" in
    // 14 bits is "1000001" and seven zeros. The comparison is made by cmp_less because a negative
    // width would otherwise count as huge and reach resize.
    if (std::cmp_less(bits.size(), width)) bits.resize(width, '0');
    return {width, std::move(bits)};
  }
  // The "1" in front preserves the serial number's leading zeros.
  if (names("SN_GDTI113") || names("SN_SGCN96")) {
    return {width, ValueBits(RFIDDataMode::Decimal, "1" + std::string(value))};
  }
  if (names("CAGE6")) {
    // A code of five characters gets a blank in front to fill the six places.
    const std::string_view blank = value.size() == kShortCageCode ? " " : "";
    return {width, CharacterBits(blank, 6) + CharacterBits(value, 6)};
  }
  if (names("VAR6")) return VariableSixBitField(value);
  // As with any unknown radix, the word is a hexadecimal constant.
  return {width, HexToBits(name)};
}

// Fills the fields of a data format from the values, one after the other.
class TagLayout {
 public:
  TagLayout(std::string_view data, RFIDDataMode mode) : values_(data), mode_(mode) {}

  void AddField(std::string_view field) {
    const int width = ParseWidth(field);
    // A typed field gets its full width, since only some types share it with a prefix; the other
    // two forms give up the borrowed bits at once.
    if (const auto type = WordAfter(':', field)) {
      fields_.push_back(TypedField(width, *type));
    } else if (const auto radix = WordAfter('#', field)) {
      fields_.push_back(RadixField(LeftOver(width), *radix));
    } else {
      fields_.push_back(ValueField(LeftOver(width), mode_));
    }
  }

  std::string Assemble() const {
    if (!valid_) return {};
    Bits bits;
    for (const BitField& field : fields_) {
      // The negative width is ruled out first, because the sum beside it is unsigned.
      if (field.width < 0 || bits.size() + field.width > kMostBits) return {};
      const Bits padded = PadWithZeros(field.value, field.width);
      // Keeps the last bits, so a value that is too long loses its leading ones: "00011111" in a
      // field of 5 is "11111".
      bits.append(padded, padded.size() - field.width);
    }
    while (bits.size() % 8 != 0) bits += '0';
    return BitsToHex(bits);
  }

 private:
  // What remains of a width that the field shares with a company prefix before it.
  int LeftOver(int width) { return width - std::exchange(borrowed_, 0); }

  // A field whose value is missing holds what an empty value gives.
  std::string_view NextValue() { return values_.Next().value_or(""); }

  BitField ValueField(int width, RFIDDataMode mode) {
    return {width, ValueBits(mode, NextValue())};
  }

  BitField TypedField(int width, std::string_view type) {
    // The width written in the format is ignored here, as the partition decides it.
    if (type == "P1") return CompanyPrefixField();
    // After a prefix of 7 digits, which takes 24 bits, "44:P2" has 20 left.
    if (type == "P2") return ValueField(LeftOver(width), mode_);
    if (type == "P2VAR6") {
      // This field is as wide as its text, so the loan is cancelled here and does not shorten a
      // later field.
      borrowed_ = 0;
      return VariableSixBitField(NextValue());
    }
    return {width, HexToBits(type)};
  }

  BitField RadixField(int width, std::string_view radix) {
    // The single letters are tested before the constant, since "A", "B" and "D" are hexadecimal
    // digits too.
    if (radix == "H") return ValueField(width, RFIDDataMode::Hexadecimal);
    if (radix == "A") return ValueField(width, RFIDDataMode::Ascii);
    if (radix == "D") return ValueField(width, RFIDDataMode::Decimal);
    if (radix == "B") return ValueField(width, RFIDDataMode::Binary);
    if (radix.starts_with('E')) return NamedEncodingField(width, radix, NextValue());
    return {width, HexToBits(radix)};
  }

  BitField CompanyPrefixField() {
    const std::optional<std::string_view> given = values_.Next();
    // A decimal prefix is partitioned by its count of digits: an empty value counts none, a
    // missing one cannot be counted.
    if (!given && mode_ == RFIDDataMode::Decimal) valid_ = false;
    const std::string_view value = given.value_or("");
    Bits bits = ValueBits(mode_, value);
    const size_t digits = std::count_if(value.begin(), value.end(), IsAsciiDigit<char>);
    // "0614141" has 7 digits, leading zero included, so its partition is 12 - 7 = 5. The clamp
    // keeps the result within the table, from 0 to 6.
    const size_t partition =
        mode_ == RFIDDataMode::Decimal
            ? kLongestCompanyPrefix -
                  std::clamp(digits, kShortestCompanyPrefix, kLongestCompanyPrefix)
            : RFIDTagDataEncoder::PartitionForBits(WithoutLeadingZeros(bits).size());
    // The partition is stored in the field before the prefix, so a format cannot begin with one.
    if (fields_.empty()) {
      valid_ = false;
    } else {
      fields_.back().value = HexToBits(kHexDigits.substr(partition, 1));
    }
    borrowed_ = kCompanyPrefixBits[partition];
    return {borrowed_, std::move(bits)};
  }

  Pieces values_;
  RFIDDataMode mode_;
  std::vector<BitField> fields_;
  // The bits of the last company prefix that no later field has given up yet.
  int borrowed_ = 0;
  bool valid_ = true;
};

}  // namespace

std::string RFIDTagDataEncoder::Encode(std::string_view format, std::string_view data,
                                       RFIDDataMode mode) {
  TagLayout layout(data, mode);
  Pieces fields(format);
  while (const std::optional<std::string_view> field = fields.Next()) layout.AddField(*field);
  // Pieces of data left when the fields run out are ignored.
  return layout.Assemble();
}

std::string RFIDTagDataEncoder::EncodeByMode(RFIDDataMode mode, std::string_view value) {
  switch (mode) {
    case RFIDDataMode::Ascii: return BitsToHex(CharacterBits(value, 8));
    // The digits are not padded here, so their count can be odd, unlike in the other modes.
    case RFIDDataMode::Decimal: return DecimalToHex(KeepBytes(value, IsAsciiDigit<char>));
    case RFIDDataMode::Binary:
      return BitsToHex(
          PadToMultiple(KeepBytes(value, [](char c) { return c == '0' || c == '1'; }), 8));
    case RFIDDataMode::Hexadecimal:
      return PadToMultiple(
          ToUpperBytes(KeepBytes(value, [](char c) { return HexDigitValue(c) >= 0; })), 2);
    default: return PadToMultiple(ToUpperBytes(std::string(value)), 2);
  }
}

std::string RFIDTagDataEncoder::DecimalToHex(std::string_view digits) {
  // Stripped first, so that leading zeros do not count towards the limit.
  digits = WithoutLeadingZeros(digits);
  if (digits.size() > kMaxRfidDecimalDigits) {
    ReportDamagedData("A decimal RFID value has more than " +
                      DescribeNumber(kMaxRfidDecimalDigits) +
                      " digits, more than a tag record holds.");
    return {};
  }
  std::vector<uint32_t> words;  // least significant first
  for (const char digit : digits) {
    // Multiplies the number so far by 10 and adds the digit, word by word. The carry never exceeds
    // 9, so 64 bits are ample. At the last digit of "4294967296" the only word becomes 0 and the
    // carry 1 starts a second one.
    uint64_t carry = digit - '0';
    for (uint32_t& word : words) {
      carry += uint64_t{word} * 10;
      word = static_cast<uint32_t>(carry);
      carry >>= 32;
    }
    if (carry != 0) words.push_back(static_cast<uint32_t>(carry));
  }
  Bits bits;
  for (auto word = words.rbegin(); word != words.rend(); ++word) AppendBits(bits, *word, 32);
  // Whole words bring zeros in front: "255" is "000000FF" before they are removed.
  return std::string(WithoutLeadingZeros(BitsToHex(bits)));
}

// Finds the narrowest prefix field that holds the bits: 28 bits pass over 20, 24 and 27 and stop
// at 30, partition 3. More than 40 bits also end at partition 0.
size_t RFIDTagDataEncoder::PartitionForBits(size_t bits) {
  size_t partition = kCompanyPrefixBits.size() - 1;
  while (partition > 0 && std::cmp_less(kCompanyPrefixBits[partition], bits)) --partition;
  return partition;
}

}  // namespace kestrun
