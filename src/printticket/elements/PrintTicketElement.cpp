#include "printticket/elements/PrintTicketElement.h"

namespace kestrun {

using namespace PrintTicket;

namespace {

XmlString GetFirstOptionName(XmlNode* feature) {
  const XmlNode* option = XmlReader(feature).FindElement(PrintSchemaElementKind::Option);
  return option ? option->GetAttributeValue(kNameAttribute) : XmlString();
}

}  // namespace

SchemaBuilder PrintTicketElement::Output() {
  return SchemaBuilder(output_ ? *output_ : no_output_);
}

XmlString PrintTicketElement::GetSelectedOption() const {
  return GetFirstOptionName(ticket_feature_);
}

XmlString GetTicketOption(const XmlDocument& ticket, const XmlString& feature) {
  return GetFirstOptionName(XmlReader(ticket.GetRoot()).FindPath(feature));
}

}  // namespace kestrun
