#pragma once

#include <cstdint>
#include <vector>

#include "foundation/diagnostics/OException.h"
#include "foundation/text/OString.h"

namespace kestrun {

// A driver command that cannot be carried out.
class PrinterException : public OStdException {
 public:
  using OStdException::OStdException;
};

// An instruction to the driver that a document carries in the font "Driver Command": a name, and
// after a blank its arguments, separated by commas and quoted where they hold one.
class DriverCommand {
 public:
  explicit DriverCommand(const OString& text);

  // Names, keys and flags are compared without regard to case.
  bool IsNamed(const OString& name) const { return name_.EqualsNoCase(name); }
  // Counts from 1; 0 is the name. `fallback` stands in for a missing or empty argument.
  OString GetArg(size_t index, const OString& fallback = {}) const;
  // The value of "KEY=value"; empty when there is none.
  OString GetNamedArg(const OString& key) const;
  bool HasArg(const OString& flag) const;

  // In dots, which is also what a number without a unit counts.
  int32_t GetMeasureArg(size_t index, int32_t dots_per_inch) const {
    return ParseMeasure(GetArg(index), dots_per_inch);
  }
  static int32_t ParseMeasure(const OString& text, int32_t dots_per_inch);

 private:
  OString name_;
  std::vector<OString> arguments_;
};

}  // namespace kestrun
