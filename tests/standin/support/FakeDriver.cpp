/*
 * Stands in for a printer graphics driver: a table of entry points that mostly note their call in
 * the living FakeDriver, return failure if the test has refused that entry, and leave the drawing
 * to the engine. EnablePDEV makes the device state, CompletePDEV adds the engine's handle, and
 * EnableSurface uses it to make the one-bit page bitmap. StartPage whitens that page, the drawing
 * calls change it, and SendPage writes the bounds of its black pixels to the printer.
 * DisableSurface and DisablePDEV release what was made.
 */
#include "tests/standin/support/FakeDriver.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <utility>

#include "standin/gdi/engine/Palette.h"
#include "standin/kernel/Unicode.h"
#include "tests/standin/support/Pictures.h"

namespace kestrun {
namespace {

using std::to_string;

// The entry points are plain functions without a context argument, so they reach the test's object
// through this pointer. It is set only while a FakeDriver lives, and only one may live at a time.
FakeDriver* fake = nullptr;

// The state of one device. The engine carries its address as a DHPDEV from EnablePdev to
// DisablePdev, which frees it.
struct Pdev {
  HANDLE printer;
  HPALETTE palette;
  HDEV engine;
  HSURF surface;
};

Pdev& PdevOf(DHPDEV pdev) { return *reinterpret_cast<Pdev*>(pdev); }

// IFIMETRICS gives its names as offsets from its own start, so `metrics` has to stay the first
// member for the offset within Face to be right.
struct Face {
  Face(std::u16string_view family, FWORD em, ULONG technology) {
    // Copies at most LF_FACESIZE - 1 characters into an array that is already zeroed, so a
    // terminator remains.
    family.copy(name, LF_FACESIZE - 1);
    metrics.dpwszFamilyName = offsetof(Face, name);
    metrics.flInfo = technology;
    metrics.usWinWeight = FW_NORMAL;
    metrics.fwdUnitsPerEm = em;
    // For an em of 20 this gives an ascent of 16, a descent of 4 and an average width of 10.
    metrics.fwdWinAscender = static_cast<FWORD>(em * 4 / 5);
    metrics.fwdWinDescender = static_cast<FWORD>(em / 5);
    metrics.fwdAveCharWidth = static_cast<FWORD>(em / 2);
    metrics.wcDefaultChar = u'?';
  }

  IFIMETRICS metrics{};
  WCHAR name[LF_FACESIZE]{};
};

Face faces[] = {{u"Fixed", 10, FM_INFO_TECH_BITMAP},
                {u"Fixed", 20, FM_INFO_TECH_BITMAP},
                {u"Scalable", 100, FM_INFO_TECH_OUTLINE_NOT_TRUETYPE | FM_INFO_ARB_XFORMS}};
// A single run of 95 characters from the space to the tilde. The handles are the characters
// themselves, so no list of handles is given.
FD_GLYPHSET ascii = {sizeof(FD_GLYPHSET), GS_UNICODE_HANDLES, 95, 1, {{u' ', 95, nullptr}}};

// Transforms the average width as a vector and takes its length, so rotated text advances as far
// as upright text. The result counts sixteenths of a pixel: a width of 50 at a scale of 1 gives
// 800.
FIX Advance(FONTOBJ* font) {
  POINTL width = {FONTOBJ_pifi(font)->fwdAveCharWidth, 0};
  XFORMOBJ_bApplyXform(FONTOBJ_pxoGetXform(font), XF_LTOFX, 1, &width, &width);
  return static_cast<FIX>(std::lround(std::hypot(width.x, width.y)));
}

std::string Clipping(const CLIPOBJ* clip) {
  return clip->iDComplexity == DC_TRIVIAL ? ""
         : clip->iDComplexity == DC_RECT  ? " within " + Describe(clip->rclBounds)
                                          : " within a region";
}

DHPDEV EnablePdev(DEVMODEW* devmode, WCHAR*, ULONG, HSURF*, ULONG, ULONG* capabilities, ULONG,
                  DEVINFO* info, HDEV, WCHAR*, HANDLE printer) {
  // A refusal returns before anything is made, so there is nothing to release.
  if (!fake->Note("EnablePDEV")) return nullptr;
  if (const auto* bytes = reinterpret_cast<uint8_t*>(devmode)) {
    // Copies the private part as well, which directly follows the public one.
    fake->last_devmode.assign(bytes, bytes + devmode->dmSize + devmode->dmDriverExtra);
  }
  reinterpret_cast<GDIINFO*>(capabilities)->denStyleStep = 8;
  // The order fixes the meaning of a pixel: 0 is black and 1 is white. StartPage and DitherColor
  // rely on it.
  ULONG colors[] = {standin::kBlack, standin::kWhite};
  info->hpalDefault = EngCreatePalette(PAL_INDEXED, 2, colors, 0, 0, 0);
  info->flGraphicsCaps = GCAPS_GEOMETRICWIDE;
  info->cFonts = std::size(faces);
  info->iDitherFormat = BMF_1BPP;
  // Must agree with DitherColor, which fills 32 rows of 32 pixels.
  info->cxDither = info->cyDither = 32;
  return reinterpret_cast<DHPDEV>(new Pdev{printer, info->hpalDefault, nullptr, nullptr});
}

void DisablePdev(DHPDEV pdev) {
  fake->Note("DisablePDEV");
  // The temporary unique_ptr frees the Pdev at the end of the statement, after its palette has
  // been deleted.
  EngDeletePalette(std::unique_ptr<Pdev>(&PdevOf(pdev))->palette);
}

HSURF EnableSurface(DHPDEV pdev) {
  if (!fake->Note("EnableSurface")) return nullptr;
  // A row of 200 pixels takes 25 bytes, rounded up to a multiple of four: 28. The bits are not
  // cleared here; StartPage sets them.
  const auto surface = reinterpret_cast<HSURF>(
      EngCreateBitmap({200, 100}, 28, BMF_1BPP, BMF_TOPDOWN | BMF_NOZEROINIT, nullptr));
  // Needs the engine handle from CompletePDEV. The hooks choose which drawing calls on this
  // surface come to the driver.
  EngAssociateSurface(surface, PdevOf(pdev).engine, fake->hooks);
  return PdevOf(pdev).surface = surface;
}

BOOL StartPage(SURFOBJ* surface) {
  // Sets all pixels to 1, which is white, even if the call is then refused.
  std::memset(surface->pvBits, 0xFF, surface->cjBits);
  return fake->Note("StartPage");
}

BOOL SendPage(SURFOBJ* surface) {
  std::string page = "[" + BlackBounds(*surface) + "]";
  DWORD written = 0;
  // A refused page writes nothing, and a failed write makes the page fail too.
  return fake->Note("SendPage") && WritePrinter(PdevOf(surface->dhpdev).printer, page.data(),
                                                static_cast<DWORD>(page.size()), &written);
}

ULONG Escape(SURFOBJ*, ULONG code, ULONG input_size, void* input, ULONG output_size, void* output) {
  // Echoes as much of the input as fits: 4 bytes in and room for 8 copies 4.
  if (input && output) std::memcpy(output, input, std::min(input_size, output_size));
  const std::string sizes = to_string(input_size) + " " + to_string(output_size);
  return fake->Note("Escape", to_string(code) + " " + sizes) ? input_size : DDI_ERROR;
}

// Black in the even rows.
ULONG DitherColor(DHPDEV, ULONG, ULONG rgb, ULONG* pattern) {
  for (int row = 0; row < 32; ++row) pattern[row] = row % 2 == 0 ? 0 : 0xFFFFFFFF;
  // On refusal the engine is told to halftone the color itself and not to use the pattern.
  return fake->Note("DitherColor", to_string(rgb)) ? DCR_DRIVER : DCR_HALFTONE;
}

LONG QueryFontData(DHPDEV, FONTOBJ* font, ULONG mode, HGLYPH, GLYPHDATA* glyph, void* buffer,
                   ULONG) {
  // Gives only the advance and a size of 0, since there is no bitmap. These queries are not noted;
  // the one for the device metrics is.
  if (mode == QFD_GLYPHANDBITMAP) {
    glyph->fxD = Advance(font);
    return 0;
  }
  static_cast<FD_DEVICEMETRICS*>(buffer)->ptlUnderline1 = {0, 2};
  static_cast<FD_DEVICEMETRICS*>(buffer)->ptlULThickness = {0, 1};
  return fake->Note("QueryFontData", to_string(font->iFace)) ? 1 : -1;
}

BOOL QueryAdvanceWidths(DHPDEV, FONTOBJ* font, ULONG, HGLYPH*, void* widths, ULONG count) {
  // Every glyph gets the same width, matching what QueryFontData reports for single glyphs.
  std::fill_n(static_cast<USHORT*>(widths), count, Advance(font));
  return TRUE;
}

BOOL BitBlt(SURFOBJ* target, SURFOBJ* source, SURFOBJ* mask, CLIPOBJ* clip, XLATEOBJ* xlate,
            RECTL* rect, POINTL* from, POINTL* mask_from, BRUSHOBJ* brush, POINTL* origin,
            ROP4 rop4) {
  // Notes the call before drawing, and a refusal leaves the surface unchanged.
  return fake->Note("BitBlt", Describe(*rect) + Clipping(clip)) &&
         EngBitBlt(target, source, mask, clip, xlate, rect, from, mask_from, brush, origin, rop4);
}

BOOL TextOut(SURFOBJ* surface, STROBJ* string, FONTOBJ* font, CLIPOBJ* clip, RECTL* extra,
             RECTL* opaque, BRUSHOBJ* fore, BRUSHOBJ* back, POINTL* origin, MIX mix) {
  // Text in the driver's own fonts is noted with face, bounds and clipping, text in other fonts
  // only with the word "screen".
  const bool own = (font->flFontType & FO_TYPE_DEVICE) != 0;
  const std::string text = standin::ToUtf8({string->pwszOrg, string->cGlyphs});
  const std::string where = "face " + to_string(font->iFace) + " " + Describe(string->rclBkGround);
  if (!fake->Note("TextOut", text + " " + (own ? where + Clipping(clip) : "screen"))) return FALSE;
  // Note has released its lock by now, so the hook may call TakeCalls without blocking itself.
  if (fake->during_text) fake->during_text(*font);
  return EngTextOut(surface, string, font, clip, extra, opaque, fore, back, origin, mix);
}

// An entry that notes its name and hands its arguments to the engine.
template <const char* kName, auto kEngine, typename... Arguments>
BOOL Punt(Arguments... arguments) {
  return fake->Note(kName) && kEngine(arguments...);
}

// A template argument can't be a string literal, so the names Punt notes are arrays of their own.
constexpr char kCopyBits[] = "CopyBits";
constexpr char kStretchBlt[] = "StretchBlt";
constexpr char kStrokePath[] = "StrokePath";
constexpr char kFillPath[] = "FillPath";
constexpr char kStrokeAndFillPath[] = "StrokeAndFillPath";

// The macro below passes the type of the DDI prototype as Signature, so a function that does not
// match it fails to compile.
template <typename Signature>
DRVFN Entry(ULONG index, Signature* function) {
  return {index, reinterpret_cast<PFN>(reinterpret_cast<void*>(function))};
}

// Takes the rest as variadic arguments because the commas in a lambda's body or in Punt's template
// arguments would otherwise split them.
#define ENTRY(name, ...) Entry<decltype(Drv##name)>(INDEX_Drv##name, __VA_ARGS__)

DRVFN table[] = {
    ENTRY(DisableDriver, [] { fake->Note("DisableDriver"); }),
    ENTRY(EnablePDEV, EnablePdev),
    ENTRY(CompletePDEV,
          [](DHPDEV pdev, HDEV engine) {
            fake->Note("CompletePDEV");
            // EnableSurface reads this handle, so the engine has to complete the device first.
            PdevOf(pdev).engine = engine;
          }),
    ENTRY(ResetPDEV, [](DHPDEV, DHPDEV) -> BOOL { return fake->Note("ResetPDEV"); }),
    ENTRY(DisablePDEV, DisablePdev),
    ENTRY(EnableSurface, EnableSurface),
    ENTRY(DisableSurface,
          [](DHPDEV pdev) {
            fake->Note("DisableSurface");
            EngDeleteSurface(PdevOf(pdev).surface);
          }),
    ENTRY(StartDoc, [](SURFOBJ*, WCHAR*, DWORD) -> BOOL { return fake->Note("StartDoc"); }),
    ENTRY(StartPage, StartPage),
    ENTRY(SendPage, SendPage),
    ENTRY(
        EndDoc,
        [](SURFOBJ*, FLONG flags) -> BOOL { return fake->Note("EndDoc", flags ? "aborted" : ""); }),
    ENTRY(Escape, Escape),
    ENTRY(DitherColor, DitherColor),
    ENTRY(QueryFont,
          [](DHPDEV, ULONG_PTR, ULONG face, ULONG_PTR*) { return &faces[face - 1].metrics; }),
    ENTRY(QueryFontTree, [](auto...) -> void* { return &ascii; }),
    ENTRY(QueryFontData, QueryFontData),
    ENTRY(QueryAdvanceWidths, QueryAdvanceWidths),
    ENTRY(BitBlt, BitBlt),
    ENTRY(CopyBits, Punt<kCopyBits, EngCopyBits>),
    ENTRY(StretchBlt, Punt<kStretchBlt, EngStretchBlt>),
    ENTRY(LineTo, [](auto...) -> BOOL { return fake->Note("LineTo"); }),
    ENTRY(StrokePath, Punt<kStrokePath, EngStrokePath>),
    ENTRY(FillPath, Punt<kFillPath, EngFillPath>),
    ENTRY(StrokeAndFillPath, Punt<kStrokeAndFillPath, EngStrokeAndFillPath>),
    ENTRY(TextOut, TextOut),
};

}  // namespace

FakeDriver::FakeDriver() { fake = this; }
FakeDriver::~FakeDriver() { fake = nullptr; }

standin::DriverModule::Exports FakeDriver::Exports() {
  return {[](HINSTANCE, DWORD reason, void*) -> BOOL {
            return fake->Note("Initialize", to_string(reason));
          },
          [](DWORD, void* user_mode, DWORD, DWORD*) -> BOOL {
            // The answer goes both into the caller's DWORD and out as the result: 1, or 0 when
            // refused.
            return *static_cast<DWORD*>(user_mode) = fake->Note("QueryDriverInfo");
          },
          [](ULONG, ULONG, DRVENABLEDATA* data) -> BOOL {
            *data = {DDI_DRIVER_VERSION_NT5, std::size(table), table};
            return fake->Note("EnableDriver");
          }};
}

// Hands over the calls so far and leaves the list empty, so each use sees only what came since the
// last.
std::vector<std::string> FakeDriver::TakeCalls() {
  const std::lock_guard lock(mutex_);
  return std::exchange(calls_, {});
}

// Records the call even when it is refused, as in "EndDoc aborted" for an entry with arguments.
// Refusal goes by the entry's name alone and holds for each call while the name is in `refused`.
bool FakeDriver::Note(const std::string& entry, const std::string& arguments) {
  const std::lock_guard lock(mutex_);
  calls_.push_back(arguments.empty() ? entry : entry + " " + arguments);
  return !refused.contains(entry);
}

}  // namespace kestrun
