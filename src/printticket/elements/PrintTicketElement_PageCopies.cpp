#include "printticket/elements/PrintTicketElement_PageCopies.h"

#include <algorithm>

#include "model/PrinterModel.h"

namespace kestrun {

using namespace PrintTicket;

namespace {

constexpr const char* kPageCopies = "PageCopies";

void WritePageCopiesParameterDef(SchemaBuilder out, int32_t minimum, int32_t maximum) {
  out.AddParameterDef(kPageCopies);
  out.AddDataTypeProperty(PrintSchemaDataType::Integer);
  out.AddMinValueProperty(minimum);
  out.AddMaxValueProperty(maximum);
  out.AddMultipleProperty(1);
  out.AddMandatoryProperty(PrintSchemaMandatory::Unconditional);
  out.AddUnitTypeProperty(PrintSchemaUnitType::Copies);
  out.EndParameterDef(kPageCopies);
}

void WritePageCopiesCapabilities(SchemaBuilder out, const PrinterModel& model) {
  WritePageCopiesParameterDef(out, 1, static_cast<int32_t>(model.GetCopiesLimit()));
}

}  // namespace

void PrintTicketElement_PageCopies::WriteCapabilities() {
  if (GetModel()) WritePageCopiesCapabilities(Output(), *GetModel());
}

void PrintTicketElement_PageCopies::ValidateTicket() {
  if (!GetModel()) return;
  const int32_t asked_minimum = ReadFeature().GetPropertyValue("MinValue").ToInt();
  const int32_t asked_maximum = ReadFeature().GetPropertyValue("MaxValue").ToInt();
  const int32_t maximum =
      std::min(asked_maximum, static_cast<int32_t>(GetModel()->GetCopiesLimit()));
  const int32_t minimum = std::min(std::max(asked_minimum, 1), maximum);
  if (minimum != asked_minimum || maximum != asked_maximum) SetState(State::Corrected);
  WritePageCopiesParameterDef(Output(), minimum, maximum);
}

}  // namespace kestrun
