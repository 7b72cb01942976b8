#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kestrun {

class OEventLog;

// A value that the system which uses a printer-code template fills in.
struct PctVariable {
  enum class Kind {
    Data,
    VirtualData,  // repeats the value of the field that it references
  };

  Kind kind = Kind::Data;
  std::string text;
  std::string display_text;
  std::string field_name;
  std::string referenced_field_name;

  // The processor sets these.
  std::string name;  // the placeholder
  uint32_t number = 0;
  bool emitted = false;
};

// Names the variables of a printer-code template, and declares them for a target system that wants
// declarations. The templates that the device writes itself need none.
class PrinterCodeTemplateProcessor {
 public:
  virtual ~PrinterCodeTemplateProcessor() = default;

  // Answers the variable's placeholder: "<VAR1>" for the first.
  std::string AddVariable(PctVariable variable);
  std::span<const PctVariable> GetVariables() const { return variables_; }
  // Makes each virtual field show the placeholder of the field that it references, if that exists.
  void MapVirtualFields(OEventLog& log);
  // The declarations that have not been emitted yet, kind by kind.
  std::string EmitVariables();
  void Reset() { variables_.clear(); }

 protected:
  // One variable's declaration, in the form of the target system.
  virtual std::string FormatVariable(const PctVariable& /*variable*/) const { return {}; }

 private:
  std::vector<PctVariable> variables_;
};

}  // namespace kestrun
