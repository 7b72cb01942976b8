/*
 * Sets up a device from its model, the job's DEVMODE and the printer's settings, and moves a job
 * to another device. Attach checks the DEVMODE before it stores the PDEV, because the later steps
 * dereference it untested; Enable then builds the parts in a fixed order. Output goes from the
 * stream to the spooler interface, whose errors wait there until CheckOutput throws them. At a
 * reset TransferJobTo swaps the job and the stream, while what was built from the DEVMODE stays
 * with each device, and BindOutput points the moved parts at their new owner.
 */
#include "driver/core/base/prtdev.h"

#include <utility>

#include "driver/core/base/DeviceBounds.h"
#include "driver/core/base/cache/CacheEngineBase.h"
#include "driver/core/base/pdev/DriverLayer_Windows.h"
#include "foundation/diagnostics/DamagedData.h"
#include "foundation/diagnostics/OException.h"
#include "platform/Errors.h"
#include "settings/job/color/SpotColorSettings.h"

namespace kestrun {
namespace {

bool IsUsableResolution(int32_t x, int32_t y) {
  return x > 0 && y > 0 && x <= kMostDevmodeDotsPerInch && y <= kMostDevmodeDotsPerInch;
}

// The printer prints at its own resolution whatever the DEVMODE says, and applications draw at
// the one that the driver reports; so the job prints as from a DEVMODE that the printer made.
void SetPrinterResolution(DEVMODEW& devmode, const PrinterModel& model) {
  const int32_t x = model.GetResolutionX();
  const int32_t y = model.GetResolutionY();
  if (!IsUsableResolution(x, y)) {
    throw OException::Refusal(ERROR_INVALID_DATA, "The DEVMODE's resolution is too fine.");
  }
  devmode.dmPrintQuality = static_cast<int16_t>(x);
  devmode.dmYResolution = static_cast<int16_t>(y);
}

void RequireUsableDevmode(DriverLayer_Windows& pdev, const PrinterModel& model) {
  DEVMODEW* devmode = pdev.GetDevmode();
  if (!devmode) throw OException::Refusal(ERROR_INVALID_DATA, "The job has no DEVMODE.");
  if (!pdev.GetPrivateDevmode()) {
    throw OException::Refusal(ERROR_INVALID_DATA,
                              "The DEVMODE lacks the driver's private settings.");
  }
  // A resolution that is missing is refused, while one that is merely too high is replaced by the
  // printer's below.
  if (devmode->dmPrintQuality <= 0 || devmode->dmYResolution <= 0) {
    throw OException::Refusal(ERROR_INVALID_DATA, "The DEVMODE has no resolution.");
  }
  if (IsUsableResolution(devmode->dmPrintQuality, devmode->dmYResolution)) return;
  ReportDamagedData("The DEVMODE's resolution is above " +
                    OString::FromInt(kMostDevmodeDotsPerInch) +
                    " dots per inch; the printer's is used.");
  SetPrinterResolution(*devmode, model);
}

uint32_t ChooseOrientation(const DEVMODEW& devmode, bool reversed, const PrinterModel& model) {
  // Landscape counts as one quarter turn and reversal as two, so a reversed landscape page with a
  // default of 0 gives 3, or 1 where the printer makes the half turn itself.
  const uint32_t turns = static_cast<uint32_t>(devmode.dmOrientation - DMORIENT_PORTRAIT) +
                         (reversed ? 2 : 0) + model.GetDefaultOrientationSetting();
  // A printer that flips the label by itself needs no half turn from the driver.
  return turns % (model.SupportsFlip180() ? 2 : 4);
}

}  // namespace

prtdev::prtdev(PrinterModel& model, std::unique_ptr<prtstream> stream,
               std::unique_ptr<CacheEngineBase> cache_engine)
    : model_(model),
      code_page_mapper_(model),
      cache_engine_(std::move(cache_engine)),
      stream_(std::move(stream)) {
  for (PageSide& side : job_.sides) side.fields.Bind(*this);
}

prtdev::~prtdev() = default;

void prtdev::Attach(DriverLayer_Windows& pdev, HANDLE printer) {
  RequireUsableDevmode(pdev, model_);
  pdev_ = &pdev;
  printer_ = printer;
  Enable();
}

void prtdev::Enable() {
  // One wait that times out is all that a program holding the lock costs the PDEV.
  printer_settings_.ShareMutexPatienceWith(model_.GetPrinterRegistry());
  printer_settings_.SetPrinter(model_.GetPrinterName());
  driver_settings_.SetPrinter(printer_settings_);
  // The geometry comes before the card settings, whose coverage areas need the page size, and
  // these before the palette, which depends on the ribbon.
  ReadDevmode();
  ComputeGeometry();
  ConnectStream();
  LoadCardSettings();
  // Validation may turn a colour job into a dithered one, which needs a palette.
  GetPrivateDevmode().Validate(model_);
  ChoosePalette();
  if (cache_engine_) {
    cache_engine_->SetDevice(*this);
    cache_engine_->Configure(model_);
    cache_engine_->LoadSettings(printer_settings_);
  }
  ReadPassthroughSettings();
}

void prtdev::UsePrinterResolution() {
  DEVMODEW& devmode = *pdev_->GetDevmode();
  SetPrinterResolution(devmode, model_);
  // ReadDevmode took a copy of the old resolution, which has to follow the change.
  resolution_ = {devmode.dmPrintQuality, devmode.dmYResolution};
  ComputeGeometry();
}

void prtdev::ComputeGeometry() {
  stock_metrics_.Setup(model_, pdev_->GetDevmodeHolder());
  stock_metrics_.Compute();
  UpdateLabelShift();
}

void prtdev::ReadDevmode() {
  const DEVMODEW& devmode = *pdev_->GetDevmode();
  // Cast as it is, -1 would become 4294967295 copies.
  copies_ = devmode.dmCopies < 0 ? 1 : static_cast<uint32_t>(devmode.dmCopies);
  color_mode_ = devmode.dmColor == DMCOLOR_COLOR;
  resolution_ = {devmode.dmPrintQuality, devmode.dmYResolution};
  default_source_ = static_cast<uint16_t>(devmode.dmDefaultSource);
  duplex_ = devmode.dmDuplex;
  const bool reversed = GetPrivateDevmode().HasFlag(PrivateFlag::ReverseOrientation);
  orientation_ = document_orientation_ = ChooseOrientation(devmode, reversed, model_);
}

void prtdev::ConnectStream() {
  // This destroys an earlier interface, so the stream must be given the new one before it writes
  // again.
  spooler_.emplace(*this);
  spooler_->SetSuppressOutput(job_.passthrough.text_only);
  stream_->SetSpoolerInterface(&*spooler_);
  stream_->SetEventLog(pdev_->GetEventLog());
}

void prtdev::LoadCardSettings() {
  card_.BuildSurfaceKindMasks(model_);
  card_.LoadCoverageAreas(model_, ToFeedAxes(GetPhysicalPageSizeTenthMm()));
}

void prtdev::ChoosePalette() {
  const bool monochrome_ribbon = IsCardStock() && IsMonochromeRibbon();
  // A monochrome ribbon on card stock gets black and white even when colour is asked for;
  // otherwise a colour job without colour output gets the spot inks.
  if (IsColorOutput() && !monochrome_ribbon) return;
  if (color_mode_ && !monochrome_ribbon) {
    const SpotColorSettings inks(model_);
    palette_.SetColors(inks.BuildPalette());
    spot_color_value_ = static_cast<uint32_t>(inks.GetMode());
  } else {
    constexpr uint32_t kBlackAndWhite[] = {ColorPalette::kBlack, ColorPalette::kWhite};
    palette_.SetColors(kBlackAndWhite);
  }
}

void prtdev::TransferJobTo(prtdev& new_device) {
  // What can fail for want of memory comes first, so that the job is never left half moved.
  new_device.code_page_mapper_ = code_page_mapper_;
  new_device.LoadCardSettings();
  new_device.ReloadJobObjects();
  new_device.quantity_controller_.reset();
  // The controller is constructed for one device, so the new device builds its own and is assigned
  // the state instead of taking the object.
  if (quantity_controller_)
    new_device.quantity_controller_.emplace(new_device).Assign(*quantity_controller_);
  if (cache_engine_ && new_device.cache_engine_)
    new_device.cache_engine_->TakeStateFrom(*cache_engine_);

  quantity_controller_.reset();
  std::swap(job_, new_device.job_);
  std::swap(stream_, new_device.stream_);
  SwapLanguageState(new_device);
  // What the end of the job puts back is what the application has just asked for.
  if (new_device.job_.saved_private_devmode) {
    new_device.job_.saved_private_devmode = new_device.GetPrivateDevmode().GetContents();
  }
  // Each stream still points at the spooler interface of the device it came from, so both devices
  // need binding, not just the new one.
  new_device.BindOutput();
  BindOutput();
}

void prtdev::BindOutput() {
  ConnectStream();
  for (PageSide& side : job_.sides) {
    side.fields.Bind(*this);
    // Cache engines are not swapped, so the moved fields must be given this device's, or null
    // where it has none.
    side.fields.SetCacheEngine(cache_engine_.get());
  }
  job_.progress.page_setup_pending = true;
  // These settings lie outside job_ and are not swapped, so both devices drop theirs.
  ResetRfidJobSettings();
}

PrivateDevmode& prtdev::GetPrivateDevmode() const { return *pdev_->GetPrivateDevmode(); }

const OptionalFontList& prtdev::GetOptionalFonts() {
  LoadFontLists();
  return optional_fonts_;
}

const DownloadedFontManager& prtdev::GetDownloadedFontManager() {
  LoadFontLists();
  return downloaded_fonts_;
}

const AliasFontList& prtdev::GetAliasFonts() {
  LoadFontLists();
  return alias_fonts_;
}

void prtdev::LoadFontLists() {
  // Once a job has started, a first request loads nothing, and the getters answer the lists as
  // they are.
  if (!font_lists_loaded_ && !job_.progress.started) ReloadFontLists();
}

void prtdev::ReloadFontLists() {
  alias_fonts_.Load(model_);
  optional_fonts_.Load(model_);
  downloaded_fonts_.Load(model_);
  font_lists_loaded_ = true;
}

void prtdev::ReloadJobObjects() {
  ReloadFontLists();
  rfid_security_.reset();
}

void prtdev::CheckOutput() {
  const std::optional<DWORD> error = spooler_ ? spooler_->TakeError() : std::nullopt;
  if (!error) return;
  // Dropped before the throw, so that data left in the buffer does not follow what was refused.
  stream_->DiscardBuffer();
  throw OException(static_cast<int32_t>(*error));
}

}  // namespace kestrun
