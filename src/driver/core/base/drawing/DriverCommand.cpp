#include "driver/core/base/drawing/DriverCommand.h"

#include <algorithm>

#include "foundation/math/OMeasure.h"

namespace kestrun {
namespace {

// Takes the text up to the next `end` off the front, and that character with it.
OString TakeUpTo(OString& text, char end) {
  const int found = text.Find(end);
  const int length = found == kNotFound ? text.GetLength() : found;
  OString taken = text.Left(length);
  text = text.Mid(length + 1);
  return taken;
}

}  // namespace

DriverCommand::DriverCommand(const OString& text) {
  OString rest = text;
  name_ = TakeUpTo(rest.TrimLeft(" "), ' ');
  while (!rest.TrimLeft(" ").IsEmpty()) {
    if (rest.GetAt(0) != '"') {
      arguments_.push_back(TakeUpTo(rest, ',').TrimRight(" "));
      continue;
    }
    if (rest.Delete(0).Find('"') == kNotFound) break;
    arguments_.push_back(TakeUpTo(rest, '"'));
    TakeUpTo(rest, ',');
  }
}

OString DriverCommand::GetArg(size_t index, const OString& fallback) const {
  if (index > arguments_.size()) return fallback;
  const OString& argument = index == 0 ? name_ : arguments_[index - 1];
  return argument.IsEmpty() ? fallback : argument;
}

OString DriverCommand::GetNamedArg(const OString& key) const {
  const OString prefix = key + '=';
  for (const OString& argument : arguments_) {
    if (argument.StartsWithNoCase(prefix)) return argument.Mid(prefix.GetLength());
  }
  return {};
}

bool DriverCommand::HasArg(const OString& flag) const {
  return std::any_of(arguments_.begin(), arguments_.end(),
                     [&flag](const OString& argument) { return argument.EqualsNoCase(flag); });
}

int32_t DriverCommand::ParseMeasure(const OString& text, int32_t dots_per_inch) {
  for (const char* unit : {"mm", "cm", "in"}) {
    if (text.Find(unit) != kNotFound)
      return OMeasure::FromText(text).GetDots(static_cast<uint32_t>(dots_per_inch));
  }
  return text.ToInt();
}

}  // namespace kestrun
