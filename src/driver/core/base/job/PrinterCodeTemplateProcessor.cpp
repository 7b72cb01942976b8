/*
 * Keeps a template's variables in the order of their addition and turns them into placeholders and
 * declarations. AddVariable numbers them, MapVirtualFields links virtual ones to the data fields
 * they repeat, and EmitVariables has a derived class format what is still undeclared. Mapping has
 * to come before emission if a declaration is to show the linked placeholder.
 */
#include "driver/core/base/job/PrinterCodeTemplateProcessor.h"

#include <algorithm>
#include <utility>

#include "foundation/diagnostics/OEventLog.h"

namespace kestrun {
namespace {

void TraceMapping(OEventLog& log, const PctVariable& variable, const PctVariable& target) {
  if (!log.IsEnabled(LogLevel::DetailInfoA)) return;
  log.WriteTrace("\t ^* Mapped virtual field " + variable.field_name + " to placeholder " +
                     target.name + "\n\t    > New field display text is " + variable.display_text,
                 0, LogLevel::DetailInfoA);
}

}  // namespace

std::string PrinterCodeTemplateProcessor::AddVariable(PctVariable variable) {
  // The number comes from the list's size, so counting restarts at 1 after Reset, and what the
  // caller put in these three members is overwritten.
  variable.number = static_cast<uint32_t>(variables_.size() + 1);
  variable.name = "<VAR" + std::to_string(variable.number) + ">";
  variable.emitted = false;
  return variables_.emplace_back(std::move(variable)).name;
}

void PrinterCodeTemplateProcessor::MapVirtualFields(OEventLog& log) {
  for (PctVariable& variable : variables_) {
    if (variable.kind != PctVariable::Kind::VirtualData) continue;
    const auto target =
        std::find_if(variables_.begin(), variables_.end(), [&variable](const PctVariable& other) {
          return other.kind == PctVariable::Kind::Data &&
                 other.field_name == variable.referenced_field_name;
        });
    if (target == variables_.end()) continue;
    variable.display_text = target->name;
    TraceMapping(log, variable, *target);
  }
}

std::string PrinterCodeTemplateProcessor::EmitVariables() {
  std::string declarations;
  for (const PctVariable::Kind kind : {PctVariable::Kind::Data, PctVariable::Kind::VirtualData}) {
    for (PctVariable& variable : variables_) {
      // The kind is tested first, so that the pass over data fields does not mark a virtual one as
      // emitted.
      if (variable.kind == kind && !std::exchange(variable.emitted, true))
        declarations += FormatVariable(variable);
    }
  }
  return declarations;
}

}  // namespace kestrun
