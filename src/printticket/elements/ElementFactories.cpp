#include "printticket/elements/ElementFactories.h"

#include "model/PrintTicketElementFactoryList.h"
#include "printticket/elements/PrintTicketElement_JobCopiesAllDocuments.h"
#include "printticket/elements/PrintTicketElement_PageCopies.h"
#include "printticket/elements/PrintTicketElement_PageImageableSize.h"
#include "printticket/elements/PrintTicketElement_PageMediaSize.h"
#include "printticket/elements/PrintTicketElement_PageOrientation.h"
#include "printticket/elements/PrintTicketElement_PageOutputColor.h"
#include "printticket/elements/PrintTicketElement_PageResolution.h"
#include "printticket/elements/RootElements.h"

namespace kestrun {

void RegisterPrintTicketElementFactories(PrintTicketElementFactoryList& list) {
  list.Add("PrintTicket", PrintTicketElement_PrintTicket::Create);
  list.Add("PrintCapabilities", PrintTicketElement_PrintCapabilities::Create);
  list.Add("PageMediaSize", PrintTicketElement_PageMediaSize::Create);
  list.Add("PageImageableSize", PrintTicketElement_PageImageableSize::Create);
  list.Add("PageOrientation", PrintTicketElement_PageOrientation::Create);
  list.Add("PageResolution", PrintTicketElement_PageResolution::Create);
  list.Add("PageOutputColor", PrintTicketElement_PageOutputColor::Create);
  list.Add("JobCopiesAllDocuments", PrintTicketElement_JobCopiesAllDocuments::Create);
  list.Add("PageCopies", PrintTicketElement_PageCopies::Create);
}

}  // namespace kestrun
