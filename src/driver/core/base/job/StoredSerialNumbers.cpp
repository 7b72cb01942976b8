/*
 * Carries serial numbers from one job to the next by way of files. Substitute reads the last
 * number's file and remembers the text and the increment; Advance later steps that remembered
 * text, without reading the file again, and writes the result. Substitute therefore has to run
 * first for a number whose file is to be taken into account.
 */
#include "driver/core/base/job/StoredSerialNumbers.h"

#include <algorithm>

#include "driver/core/base/DeviceBounds.h"
#include "foundation/system/OFile.h"

namespace kestrun {
namespace {

std::string ReadSerialFile(const OString& path) {
  uint8_t contents[kMostSerialNumberFileBytes];
  const uint32_t size = OFile(path, OFile::ReadAccess).Read(contents);
  return std::string(TextOf(AsText({contents, size})));
}

void WriteSerialFile(const OString& path, std::string_view text) {
  OFile(path, OFile::WriteAccess | OFile::OpenAlways).Write(AsBytes(text));
}

uint32_t Largest(const std::vector<StoredSerialNumber>& numbers,
                 uint32_t StoredSerialNumber::*quantity, uint32_t fallback) {
  uint32_t largest = 0;
  for (const StoredSerialNumber& number : numbers) largest = std::max(largest, number.*quantity);
  // A largest of 0 counts as no request, so the fallback applies then too.
  return largest != 0 ? largest : fallback;
}

}  // namespace

std::string StoredSerialNumbers::Substitute(std::string_view text, int32_t increment) {
  if (increment == 0 || numbers_.empty() || !numbers_.back().active) return std::string(text);
  StoredSerialNumber& number = numbers_.back();
  number.increment = increment;
  number.text = ReadSerialFile(number.path);
  if (number.text.empty()) number.text = text;
  return number.text;
}

uint32_t StoredSerialNumbers::GetCopies(uint32_t fallback) const {
  return Largest(numbers_, &StoredSerialNumber::copies, fallback);
}

uint32_t StoredSerialNumbers::GetCount(uint32_t fallback) const {
  return Largest(numbers_, &StoredSerialNumber::count, fallback);
}

void StoredSerialNumbers::Advance(uint32_t count, bool rollover_expands) {
  for (const StoredSerialNumber& number : numbers_) {
    if (!number.active) continue;
    // Widened before the multiplication, since the product of two 32-bit values can exceed 32
    // bits.
    const int64_t step = int64_t{number.increment} * count;
    WriteSerialFile(number.path, AdvanceSerialText(number.text, step, rollover_expands));
  }
  numbers_.clear();
}

std::string AdvanceSerialText(std::string_view text, int64_t step, bool rollover_expands) {
  const size_t last_letter = text.find_last_not_of("0123456789");
  const size_t prefix_size = last_letter == std::string_view::npos ? 0 : last_letter + 1;
  const std::string prefix(text.substr(0, prefix_size));
  std::string digits(text.substr(prefix_size));

  int64_t carry = step;
  for (auto digit = digits.rbegin(); digit != digits.rend() && carry != 0; ++digit) {
    // Remainders keep the sign of the carry, so one loop counts both ways. Adding 5 to "A98" turns
    // 8 into 3 and 9 into 0 and leaves a carry of 1; taking 1 from "A10" gives "A09".
    int64_t value = (*digit - '0') + carry % 10;
    carry /= 10;
    if (value > 9) {
      value -= 10;
      ++carry;
    } else if (value < 0) {
      value += 10;
      --carry;
    }
    *digit = static_cast<char>('0' + value);
  }
  if (carry < 0) return prefix + "0";
  // The carry goes in front whole, as it can have several digits: "9" plus 123 gives 2 with a
  // carry of 13, so "132".
  if (carry > 0 && rollover_expands) return prefix + std::to_string(carry) + digits;
  return prefix + digits;
}

}  // namespace kestrun
