/*
 * Begins both kinds of document: the root element gets its name first and then the namespace
 * declarations as attributes, one of them a private namespace made from the model's language,
 * company and printer names. Without a model nothing is written.
 */
#include "printticket/elements/RootElements.h"

#include "model/PrinterModel.h"

namespace kestrun {

using namespace PrintTicket;

namespace {

XmlString MakePrivateNamespaceUri(const PrinterModel& model) {
  OString uri = OString("http://kestrun.example/windows/printdrivers") + '/' +
                model.GetLanguageCode() + '/' + model.GetCompanyName() + '/' +
                model.GetPrinterName();
  // Spaces are replaced throughout, so a printer named Model A 1 ends the URI as Model_A_1.
  return XmlString(uri.Replace(" ", "_").Wide());
}

void DeclareNamespaces(SchemaBuilder& out, const PrinterModel& model) {
  out.AddSchemaNamespaces();
  out.AddPrivateNamespace("kestrun", MakePrivateNamespaceUri(model));
}

void WritePrintTicketRoot(SchemaBuilder out, const PrinterModel& model) {
  // The root has to become the current node first, since the declarations are set on whichever
  // node is current.
  out.BeginPrintTicket();
  DeclareNamespaces(out, model);
}

void WritePrintCapabilitiesRoot(SchemaBuilder out, const PrinterModel& model) {
  out.BeginPrintCapabilities();
  DeclareNamespaces(out, model);
}

}  // namespace

void PrintTicketElement_PrintTicket::WriteTicket() {
  if (GetModel()) WritePrintTicketRoot(Output(), *GetModel());
}

void PrintTicketElement_PrintCapabilities::WriteCapabilities() {
  if (GetModel()) WritePrintCapabilitiesRoot(Output(), *GetModel());
}

}  // namespace kestrun
