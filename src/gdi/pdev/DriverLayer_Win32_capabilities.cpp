// What the PDEV tells GDI about the device.
#include <algorithm>
#include <array>
#include <utility>

#include "driver/core/base/prtdev.h"
#include "driver/core/base/raster/PixelFormat.h"
#include "foundation/diagnostics/OException.h"
#include "gdi/pdev/DriverLayer_Win32.h"
#include "settings/job/devmode/DevmodeColorBlock.h"

namespace kestrun {
namespace {

constexpr ULONG kGdiInfoVersion = 0x400;
constexpr ULONG kAnyNumberOfColors = 0xFFFFFFFF;
constexpr USHORT kDitherCellSize = 32;
constexpr LONG kStyleStepsPerInch = 25;

// One bit per pixel gives 2 colours and four bits give 16; a 24-bit page reports all bits set
// instead of a count.
ULONG GetColorCount(uint32_t format) {
  return format == BMF_24BPP ? kAnyNumberOfColors : 1U << GetFormatBitsPerPixel(format);
}

void DescribePage(const StockMetrics& stock, GDIINFO& info) {
  const OPoint tenths_of_mm = stock.GetPrintableSizeTenthMm();
  // Tenths are rounded up to whole millimetres: 1011 becomes 102, while 1010 stays 101.
  info.ulHorzSize = (tenths_of_mm.x + 9) / 10;
  info.ulVertSize = (tenths_of_mm.y + 9) / 10;
  info.ulHorzRes = stock.GetPrintableSize().x;
  info.ulVertRes = stock.GetPrintableSize().y;
  info.ptlPhysOffset = stock.GetPhysicalOffset().ToPointl();
  const OPoint page = stock.GetPhysicalPageSize();
  info.szlPhysSize = {page.x, page.y};
}

void DescribeResolution(const prtdev& device, GDIINFO& info) {
  int32_t x = device.GetResolutionX();
  int32_t y = device.GetResolutionY();
  // The page's x axis runs along the device's y axis in landscape. A device of 203 by 300 dots per
  // inch then reports 300 by 203, and all values below use the swapped pair.
  if (device.IsLandscape()) std::swap(x, y);
  info.ulLogPixelsX = info.ulAspectX = info.ulDevicePelsDPI = x;
  info.ulLogPixelsY = info.ulAspectY = y;
  info.ulAspectXY = x * 1414 / 1000;  // the diagonal of a square dot
  info.xStyleStep = info.yStyleStep = 1;
  // At 300 dots per inch this is 12, so a unit of a styled line is 12 dots long, a 25th of an
  // inch.
  info.denStyleStep = x / kStyleStepsPerInch;
}

void DescribeColors(uint32_t format, const DevmodeDriverData& color_block, GDIINFO& info) {
  info.cBitsPixel = GetFormatBitsPerPixel(format);
  info.cPlanes = format == BMF_4BPP ? 4 : 1;
  info.ulNumColors = GetColorCount(format);
  info.ulHTOutputFormat = format == BMF_1BPP ? HT_FORMAT_1BPP : HT_FORMAT_4BPP;
  info.ciDevice = color_block.color_info;
  info.ulHTPatternSize = color_block.halftone_pattern_size;
  info.ulPhysicalPixelGamma = 1;
}

FLONG GetTextCapabilities(const PrinterModel& model) {
  FLONG capabilities = TC_OP_CHARACTER | TC_CR_90;
  if (model.SupportsAnyTextRotation()) capabilities |= TC_CR_ANY;
  if (model.EnumerateFontsAsScalable()) capabilities |= TC_SF_X_YINDEP;
  return capabilities;
}

FLONG GetGraphicsCapabilities(const prtdev& device, uint32_t format) {
  FLONG capabilities = GCAPS_ALTERNATEFILL | GCAPS_WINDINGFILL | GCAPS_OPAQUERECT | GCAPS_HALFTONE;
  if (format != BMF_24BPP)
    capabilities |= GCAPS_FORCEDITHER | GCAPS_MONO_DITHER | GCAPS_COLOR_DITHER;
  // Only a 24-bit page on a device with colour output goes without this flag.
  if (format != BMF_24BPP || !device.IsColorOutput()) capabilities |= GCAPS_GEOMETRICWIDE;
  return capabilities;
}

HPALETTE CreateDevicePalette(const ColorPalette& palette, uint32_t format) {
  if (format == BMF_24BPP) return EngCreatePalette(PAL_BGR, 0, nullptr, 0, 0, 0);
  // Entries that the device's palette does not fill stay zero, and those past the sixteenth are
  // dropped. A 1-bit page uses just the first two.
  std::array<ULONG, 16> colors{};
  const std::span<const uint32_t> known = palette.GetColors();
  std::copy_n(known.begin(), std::min(known.size(), colors.size()), colors.begin());
  return EngCreatePalette(PAL_INDEXED, GetColorCount(format), colors.data(), 0, 0, 0);
}

// A buffer shorter than the record gets its leading bytes, so the fields at the end are the ones
// lost.
void StoreWhatFits(ByteSpan buffer, ByteView record) {
  StoreBytes(buffer, 0, record.first(std::min(record.size(), buffer.size())));
}

}  // namespace

// Enable must have run: it sets the device and DEVMODE, may change the resolution in
// BoundPageSurfaces, and builds the font table that is counted here.
void DriverLayer_Win32::FillDeviceInfo(ByteSpan gdi_info, ByteSpan dev_info) {
  const prtdev& device = GetDevice();
  const uint32_t format = GetPageFormat();
  // Made before either buffer is written, so a failure leaves both untouched. The palette, the
  // colour counts and the dither format must all come from the same page format.
  palette_.reset(CreateDevicePalette(device.GetPalette(), format));
  if (!palette_) throw OException(ERROR_OUTOFMEMORY, "The device's palette could not be made.");

  GDIINFO gdi{};
  gdi.ulVersion = kGdiInfoVersion;
  gdi.ulTechnology = DT_RASPRINTER;
  gdi.flTextCaps = GetTextCapabilities(GetModel());
  DescribePage(device.GetStockMetrics(), gdi);
  DescribeResolution(device, gdi);
  DescribeColors(format, GetDevmodeDriverData(GetDevmode()), gdi);
  StoreWhatFits(gdi_info, BytesOf(gdi));

  DEVINFO dev{};
  dev.flGraphicsCaps = GetGraphicsCapabilities(device, format);
  // GDI numbers the faces from 1 up to this count, as GetDeviceFont expects.
  dev.cFonts = GetDeviceFontCount();
  dev.iDitherFormat = format;
  // Zero goes with the dither flags that GetGraphicsCapabilities leaves out for a 24-bit page.
  dev.cxDither = dev.cyDither = format == BMF_24BPP ? 0 : kDitherCellSize;
  // The PDEV keeps ownership: palette_ deletes the palette when it is replaced or the PDEV is
  // destroyed.
  dev.hpalDefault = palette_.get();
  StoreWhatFits(dev_info, BytesOf(dev));
}

COLORADJUSTMENT DriverLayer_Win32::GetColorAdjustment() {
  return GetDevmodeColorAdjustment(GetDevmode());
}

uint32_t DriverLayer_Win32::GetPageFormat() const {
  const prtdev& device = GetDevice();
  // True colour is asked first and so wins on card stock too. Any other card page has 1 bit per
  // pixel, even in colour mode.
  if (device.HasTrueColorPage()) return BMF_24BPP;
  return device.IsColorMode() && !device.IsCardStock() ? BMF_4BPP : BMF_1BPP;
}

}  // namespace kestrun
