#include "printticket/elements/PrintTicketElement_PageImageableSize.h"

#include <utility>

#include "model/PrinterModel.h"
#include "model/stocks/Stock.h"
#include "printticket/elements/PrintTicketElement_PageMediaSize.h"
#include "printticket/elements/PrintTicketElement_PageOrientation.h"

namespace kestrun {

using namespace PrintTicket;

namespace {

// One direction of the page, in micrometres.
struct Axis {
  int32_t size;
  int32_t origin;
  int32_t extent;
};

Axis MakeAxis(uint32_t size, OMeasure offset, int32_t unprintable) {
  return {static_cast<int32_t>(size), offset.GetMicrometres(),
          static_cast<int32_t>(size - unprintable)};
}

}  // namespace

void PrintTicketElement_PageImageableSize::WriteCapabilities() {
  if (!GetModel()) return;
  const PrinterModel& model = *GetModel();
  const Stock stock = GetTicketStock(GetInputTicket(), model);
  Axis width = MakeAxis(stock.GetWidth(), model.GetHorizontalOffset(),
                        model.GetUnprintableWidth().GetMicrometres());
  Axis height = MakeAxis(
      stock.GetHeight(), model.GetVerticalOffset(),
      model.GetUnprintableTop().GetMicrometres() + model.GetUnprintableBottom().GetMicrometres());
  const OrientationOption orientation = GetTicketOrientation(GetInputTicket(), model);
  if (orientation == OrientationOption::Landscape ||
      orientation == OrientationOption::ReverseLandscape) {
    std::swap(width, height);
  }

  SchemaBuilder out = Output();
  out.AddProperty("PageImageableSize");
  out.AddIntegerProperty("ImageableSizeWidth", width.size);
  out.AddIntegerProperty("ImageableSizeHeight", height.size);
  out.AddProperty("ImageableArea");
  out.AddIntegerProperty("OriginWidth", width.origin);
  out.AddIntegerProperty("OriginHeight", height.origin);
  out.AddIntegerProperty("ExtentWidth", width.extent);
  out.AddIntegerProperty("ExtentHeight", height.extent);
  out.EndProperty("PageImageableSize");
}

}  // namespace kestrun
