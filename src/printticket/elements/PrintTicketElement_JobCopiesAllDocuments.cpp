#include "printticket/elements/PrintTicketElement_JobCopiesAllDocuments.h"

#include <algorithm>

#include "model/PrinterModel.h"
#include "settings/job/devmode/DevmodeHolder.h"

namespace kestrun {

using namespace PrintTicket;

namespace {

constexpr const char* kJobCopies = "JobCopiesAllDocuments";

int32_t ReadCopies(const XmlReader& ticket) {
  return ticket.GetElementValue(PrintSchemaElementKind::ParameterInit, kJobCopies).ToInt();
}

void WriteJobCopiesParameterDef(SchemaBuilder out, int32_t minimum, int32_t maximum,
                                int32_t default_value) {
  out.AddParameterDef(kJobCopies);
  out.AddDataTypeProperty(PrintSchemaDataType::Integer);
  out.AddDefaultValueProperty(default_value);
  out.AddMinValueProperty(minimum);
  out.AddMaxValueProperty(maximum);
  out.AddMultipleProperty(1);
  out.AddUnitTypeProperty(PrintSchemaUnitType::Copies);
  out.AddMandatoryProperty(PrintSchemaMandatory::Unconditional);
  out.EndParameterDef(kJobCopies);
}

void WriteJobCopiesCapabilities(SchemaBuilder out, const PrinterModel& model) {
  WriteJobCopiesParameterDef(out, 1, static_cast<int32_t>(model.GetCopiesLimit()), 1);
}

void WriteJobCopiesAllDocuments(SchemaBuilder out, int32_t copies) {
  out.AddParameterInit(kJobCopies);
  out.AddIntegerValue(copies);
  out.EndParameterInit(kJobCopies);
}

}  // namespace

void PrintTicketElement_JobCopiesAllDocuments::WriteCapabilities() {
  if (GetModel()) WriteJobCopiesCapabilities(Output(), *GetModel());
}

void PrintTicketElement_JobCopiesAllDocuments::ValidateTicket() {
  if (!GetModel()) return;
  const int32_t copies = ReadCopies(ReadFeature());
  const auto limit = static_cast<int32_t>(GetModel()->GetCopiesLimit());
  WriteJobCopiesAllDocuments(Output(), copies < 1 ? 1 : std::min(copies, limit));
}

void PrintTicketElement_JobCopiesAllDocuments::WriteTicket() {
  if (GetDevmode()) WriteJobCopiesAllDocuments(Output(), GetDevmode()->GetCopies());
}

void PrintTicketElement_JobCopiesAllDocuments::ApplyTicket() {
  if (GetDevmode()) GetDevmode()->SetCopies(ReadCopies(ReadFeature()));
}

}  // namespace kestrun
