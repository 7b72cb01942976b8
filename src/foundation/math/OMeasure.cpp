#include "foundation/math/OMeasure.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "foundation/math/Arithmetic.h"
#include "foundation/text/OStringArray.h"

namespace kestrun {
namespace {

// A unit of length: `count` of them make `units` of an OMeasure.
struct Scale {
  int64_t units;
  int64_t count = 1;
};

constexpr Scale kMicrometre = {10};
constexpr Scale kTenthMillimetre = {1000};
constexpr Scale kMillimetre = {10000};
constexpr Scale kMil = {254};
constexpr Scale kHundredthInch = {2540};
constexpr Scale kInch = {OMeasure::kUnitsPerInch};
constexpr Scale kPoint = {OMeasure::kUnitsPerInch, 72};
constexpr Scale kThousandthPoint = {254, 72};

constexpr int kMostDecimals = 6;

// A unit as text names it. A number with a point is cut after `decimals`, and so counts
// `fraction`s.
struct Unit {
  Scale whole;
  int decimals;
  Scale fraction;
  // How many of `whole` the unit is.
  int64_t multiple = 1;
};

std::optional<Unit> FindUnit(const OString& word) {
  if (word.StartsWithNoCase("in")) return Unit{kInch, 3, kMil};
  if (word.EqualsNoCase("mm")) return Unit{kMillimetre, 3, kMicrometre};
  if (word.EqualsNoCase("cm")) return Unit{kMillimetre, 4, kMicrometre, 10};
  if (word.EqualsNoCase("mils")) return Unit{kMil, 0, kMil};
  for (const char* points : {"pt", "pts", "point", "points"}) {
    if (word.EqualsNoCase(points)) return Unit{kPoint, 3, kThousandthPoint};
  }
  return std::nullopt;
}

// Halves go away from zero.
int64_t DivideRounded(int64_t dividend, int64_t divisor) {
  return (dividend + (dividend < 0 ? -divisor : divisor) / 2) / divisor;
}

// The limit itself saturates, although its product would still fit.
int32_t ToUnits(int64_t amount, Scale scale) {
  if (scale.count == 0) return 0;
  const int64_t limit = INT32_MAX / scale.units * scale.count;
  if (amount >= limit) return INT32_MAX;
  if (amount <= -limit) return INT32_MIN;
  return static_cast<int32_t>(DivideRounded(amount * scale.units, scale.count));
}

// The exact product, rounded, where it fits; the limit is that of the length itself.
int32_t ToUnitsRounded(int64_t amount, Scale scale) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(DivideRounded(amount * scale.units, scale.count), INT32_MIN, INT32_MAX));
}

int32_t FromUnits(int32_t units, Scale scale) {
  return MulDivInt(units, static_cast<int32_t>(scale.count), static_cast<int32_t>(scale.units));
}

struct NumberAndUnit {
  OString number;
  OString unit;
};

NumberAndUnit SplitNumberAndUnit(OString text) {
  OString rest = text.Trim();
  rest.TrimLeft("+-.0123456789");
  return {text.Left(text.GetLength() - rest.GetLength()), rest.TrimLeft()};
}

// A number that has a point, times 10 to the power of `decimals`. Further decimals are dropped.
int64_t ParseDecimal(std::string_view number, int decimals) {
  int64_t magnitude = std::abs(int64_t{ParseInt(number)});
  std::string_view fraction = number.substr(number.find('.') + 1);
  for (int i = 0; i < decimals; ++i) {
    magnitude *= 10;
    if (fraction.empty() || !IsAsciiDigit(fraction.front())) continue;
    magnitude += fraction.front() - '0';
    fraction.remove_prefix(1);
  }
  return number.starts_with('-') ? -magnitude : magnitude;
}

int64_t PowerOfTen(int exponent) { return exponent == 0 ? 1 : 10 * PowerOfTen(exponent - 1); }

}  // namespace

OMeasure& OMeasure::SetMicrometres(int32_t micrometres) {
  return *this = OMeasure(ToUnits(micrometres, kMicrometre));
}

OMeasure& OMeasure::SetTenthMillimetres(int32_t tenths) {
  return *this = OMeasure(ToUnits(tenths, kTenthMillimetre));
}

OMeasure& OMeasure::SetMillimetres(int32_t millimetres) {
  return *this = OMeasure(ToUnits(millimetres, kMillimetre));
}

OMeasure& OMeasure::SetMils(int32_t mils) { return *this = OMeasure(ToUnits(mils, kMil)); }

OMeasure& OMeasure::SetHundredthInches(int32_t hundredths) {
  return *this = OMeasure(ToUnits(hundredths, kHundredthInch));
}

OMeasure& OMeasure::SetDots(int32_t dots, uint32_t dots_per_inch) {
  return *this = OMeasure(ToUnits(dots, {kUnitsPerInch, dots_per_inch}));
}

int32_t OMeasure::GetMicrometres() const { return FromUnits(units_, kMicrometre); }

int32_t OMeasure::GetTenthMillimetres() const { return FromUnits(units_, kTenthMillimetre); }

int32_t OMeasure::GetHundredthInches() const { return FromUnits(units_, kHundredthInch); }

int32_t OMeasure::GetDots(uint32_t dots_per_inch) const {
  return FromUnits(units_, {kUnitsPerInch, dots_per_inch});
}

OMeasure& OMeasure::Parse(const OString& text) {
  const auto [number, word] = SplitNumberAndUnit(text);
  const std::optional<Unit> unit = FindUnit(word);
  if (!unit) {
    units_ = 0;
  } else if (number.Find('.') == kNotFound) {
    units_ = ToUnits(number.ToInt() * unit->multiple, unit->whole);
  } else {
    const int64_t amount = ParseDecimal(number.Narrow(), unit->decimals);
    // A fraction that is no whole number of units (a thousandth of a point) saturates only where
    // its rounded product does not fit.
    units_ = unit->fraction.count == 1 ? ToUnits(amount, unit->fraction)
                                       : ToUnitsRounded(amount, unit->fraction);
  }
  return *this;
}

OString OMeasure::ToString(const OString& format) const {
  const OStringArray pieces = OStringArray::SplitAny(format, ". ");
  if (pieces.GetSize() < 3) return {};
  const bool leading_zero = !pieces[0].IsEmpty();
  const int decimals = std::clamp(pieces[1].ToInt(), 0, kMostDecimals);
  const OString& word = pieces[2];
  const std::optional<Unit> unit = FindUnit(word);
  if (!unit) return {};

  const int64_t one = PowerOfTen(decimals);
  const int64_t amount =
      std::abs(DivideRounded(units_ * one * unit->whole.count, unit->whole.units * unit->multiple));
  // A negative length keeps its sign even where it rounds to zero.
  OString text = units_ < 0 ? "-" : "";
  if (amount >= one || leading_zero || decimals == 0) text += static_cast<int>(amount / one);
  if (decimals > 0)
    text += '.' + OString::FromIntZeroPadded(static_cast<int>(amount % one), decimals);
  return text + ' ' + word;
}

}  // namespace kestrun
