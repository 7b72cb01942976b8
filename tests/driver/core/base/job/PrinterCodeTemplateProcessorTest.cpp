#include "driver/core/base/job/PrinterCodeTemplateProcessor.h"

#include "settings/printer/PrinterEventLog.h"
#include "tests/driver/core/base/support/DeviceTest.h"

namespace kestrun {
namespace {

class DeclaringProcessor : public PrinterCodeTemplateProcessor {
  std::string FormatVariable(const PctVariable& variable) const override {
    return variable.name + "=" + variable.display_text + ";";
  }
};

PctVariable MakeField(const std::string& name, const std::string& references = "") {
  PctVariable variable;
  variable.kind = references.empty() ? PctVariable::Kind::Data : PctVariable::Kind::VirtualData;
  variable.field_name = variable.display_text = name;
  variable.referenced_field_name = references;
  return variable;
}

using TemplateVariables = DeviceTest;

TEST_F(TemplateVariables, AreNumberedMappedAndDeclaredOnceKindByKind) {
  DeclaringProcessor processor;
  processor.AddVariable(MakeField("copy", "batch"));
  processor.AddVariable(MakeField("batch"));
  processor.AddVariable(MakeField("orphan", "gone"));
  processor.MapVirtualFields(*Pdev().GetEventLog());
  EXPECT_EQ(processor.EmitVariables(), "<VAR2>=batch;<VAR1>=<VAR2>;<VAR3>=orphan;");
  EXPECT_EQ(processor.EmitVariables(), "");
  processor.Reset();
  EXPECT_EQ(processor.AddVariable(MakeField("batch")), "<VAR1>");
}

}  // namespace
}  // namespace kestrun
