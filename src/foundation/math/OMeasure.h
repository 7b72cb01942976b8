#pragma once

#include <compare>
#include <cstdint>

namespace kestrun {

class OString;

// A length in units of 1/254000 inch (0.1 micrometre), of which both metric and inch measures are
// whole multiples. Conversions into it saturate; conversions out of it round to the nearest.
class OMeasure {
 public:
  static constexpr int32_t kUnitsPerInch = 254000;

  constexpr OMeasure() = default;
  constexpr explicit OMeasure(int32_t units) : units_(units) {}
  [[nodiscard]] static OMeasure FromMicrometres(int32_t micrometres) {
    return OMeasure().SetMicrometres(micrometres);
  }
  [[nodiscard]] static OMeasure FromText(const OString& text) { return OMeasure().Parse(text); }

  OMeasure& SetMicrometres(int32_t micrometres);
  OMeasure& SetTenthMillimetres(int32_t tenths);
  OMeasure& SetMillimetres(int32_t millimetres);
  OMeasure& SetMils(int32_t mils);
  OMeasure& SetHundredthInches(int32_t hundredths);
  // A resolution of 0 gives 0.
  OMeasure& SetDots(int32_t dots, uint32_t dots_per_inch);

  constexpr int32_t GetUnits() const { return units_; }
  int32_t GetMicrometres() const;
  int32_t GetTenthMillimetres() const;
  int32_t GetHundredthInches() const;
  int32_t GetDots(uint32_t dots_per_inch) const;

  // Reads a number and a unit word: "mm", "cm", "mils", "pt" and its longer forms, or any word that
  // begins with "in". Everything else, a bare number too, gives 0.
  OMeasure& Parse(const OString& text);
  // The format "0.1 mm" asks for a leading zero, one decimal and millimetres. Empty when the format
  // is not understood.
  OString ToString(const OString& format) const;

  // clang-tidy takes the 0 that a defaulted <=> compares with for a null pointer.
  friend constexpr auto operator<=>(OMeasure, OMeasure) = default;  // NOLINT(modernize-use-nullptr)

 private:
  int32_t units_ = 0;
};

}  // namespace kestrun
