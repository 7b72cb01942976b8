// The context's life, its documents and its state.
#include "standin/gdi/printing/PrinterDC.h"

#include <atomic>
#include <utility>

#include "standin/gdi/Rectangles.h"

namespace standin {

std::unique_ptr<PrinterDC> PrinterDC::Create(const DriverModule& driver, const DEVMODEW* devmode,
                                             std::u16string_view queue) {
  std::unique_ptr<PrinterDC> dc(new PrinterDC(driver, queue));
  HANDLE printer = nullptr;
  if (!OpenPrinterW(dc->queue_.data(), &printer, nullptr)) return nullptr;
  // Owned from here on, so a later failure closes the handle. printer_ is declared before device_
  // and thus outlives it on destruction.
  dc->printer_.reset(printer);
  auto device = PhysicalDevice::Enable(dc->driver_, printer, dc->queue_, devmode);
  if (!device) return nullptr;
  dc->UseDevice(std::move(device));
  return dc;
}

// When Create fails early, device_ is still null; in_document_ is false then, and FinishDoc stops
// before touching it.
PrinterDC::~PrinterDC() { AbortDoc(); }

bool PrinterDC::StartDoc(std::u16string name) {
  // Shared by all contexts and atomic, so contexts on several threads draw different job numbers,
  // beginning with 1.
  static std::atomic<DWORD> jobs;
  if (!driver_.StartDoc(device_->surface(), name.data(), ++jobs)) return false;
  return in_document_ = true;
}

bool PrinterDC::StartPage() {
  // A page already open counts as success without a second call to the driver.
  if (in_document_ && !in_page_) in_page_ = driver_.StartPage(device_->surface());
  return in_page_;
}

bool PrinterDC::EndPage() {
  // The flag is cleared even if SendPage fails, so a failed page cannot be sent twice. Without an
  // open page the driver is not called.
  return std::exchange(in_page_, false) && driver_.SendPage(device_->surface());
}

bool PrinterDC::EndDoc() {
  const bool page_sent = !in_page_ || EndPage();
  // FinishDoc stands first so that the document is closed even when its last page failed.
  return FinishDoc(0) && page_sent;
}

bool PrinterDC::AbortDoc() { return FinishDoc(ED_ABORTDOC); }

bool PrinterDC::FinishDoc(FLONG flags) {
  in_page_ = false;
  return std::exchange(in_document_, false) && driver_.EndDoc(device_->surface(), flags);
}

bool PrinterDC::Reset(const DEVMODEW* devmode) {
  if (in_page_) return false;
  // The new PDEV is enabled while the old one still exists, because ResetPDEV carries state from
  // the old to the new. On failure the new one is simply destroyed.
  auto device = PhysicalDevice::Enable(driver_, printer_.get(), queue_, devmode);
  if (!device || !driver_.ResetPDEV(device_->pdev, device->pdev)) return false;
  UseDevice(std::move(device));
  return true;
}

void PrinterDC::UseDevice(std::unique_ptr<PhysicalDevice> device) {
  // The font and the brush were realised for the old device, so they are dropped before the
  // assignment destroys it. The clip comes last, since it is measured against the new surface.
  ForgetRealizedFont();
  area_brush_.reset();
  device_ = std::move(device);
  UpdateClip();
}

int32_t PrinterDC::Escape(ULONG code, std::span<const uint8_t> input, std::span<uint8_t> output) {
  // The driver takes a pointer it could write through, and the caller's bytes are const.
  std::vector<uint8_t> copy(input.begin(), input.end());
  return static_cast<int32_t>(
      driver_.Escape(device_->surface(), code, static_cast<ULONG>(copy.size()),
                     copy.empty() ? nullptr : copy.data(), static_cast<ULONG>(output.size()),
                     output.empty() ? nullptr : output.data()));
}

void PrinterDC::SetColor(COLORREF color) {
  color_ = color;
  SetBrushColor(color);
}

void PrinterDC::SetBrushColor(COLORREF color) {
  if (std::exchange(brush_color_, color) != color) area_brush_.reset();
}

// Realised at first use. The reference holds until the brush colour changes or the device is
// replaced.
Brush& PrinterDC::AreaBrush() {
  if (!area_brush_) area_brush_ = device_->RealizeBrush(brush_color_);
  return *area_brush_;
}

std::shared_ptr<Font> PrinterDC::Realize(const LOGFONTW& request) {
  return device_->RealizeFont(request);
}

void PrinterDC::SetClip(std::vector<RECTL> region) {
  region_ = std::move(region);
  UpdateClip();
}

void PrinterDC::RemoveClip() {
  region_.reset();
  UpdateClip();
}

void PrinterDC::UpdateClip() {
  const RECTL page = Bounds(*device_->surface());
  // No region means the whole page, whereas a region without rectangles hides everything. region_
  // itself stays uncut, so that a Reset to a larger page can show more of it.
  std::vector<RECTL> rects = region_.value_or(std::vector{page});
  for (RECTL& rect : rects) rect = Intersection(rect, page);
  std::erase_if(rects, IsEmpty);
  clip_ = Clip(std::move(rects));
}

std::optional<Clip> PrinterDC::ClipFor(const RECTL& drawn) const {
  // Focus works on a copy, so clip_ remains valid for the next drawing.
  std::optional<Clip> clip = clip_;
  if (!clip->Focus(drawn)) clip.reset();
  return clip;
}

}  // namespace standin
