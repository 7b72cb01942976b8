/*
 * Puts a wrapper around the driver's entry points, so that allocations made during a call count as
 * the driver's. ArmedExports supplies the three functions through which the driver is loaded. One
 * of them, ArmedEnableDriver, swaps in a table of wrappers, so that the calls made through that
 * table are covered too.
 */
#include "tests/failures/ArmedDriver.h"

#include <iterator>

#include "platform/Ddi.h"
#include "tests/failures/AllocationFailures.h"

namespace kestrun {
namespace {

template <auto Function>
struct Armed;

// Takes the result and argument types from the function pointer itself, so that Call has the same
// parameters as the function it stands for.
template <typename Result, typename... Arguments, Result (*Function)(Arguments...)>
struct Armed<Function> {
  static Result Call(Arguments... arguments) {
    // Lasts until the driver's function has returned or thrown. Scopes are counted, so an entry
    // point called from within another does not end the outer one.
    const AllocationScope scope;
    return Function(arguments...);
  }
};

template <auto Function>
DRVFN ArmedEntry(ULONG index) {
  // Through void (*)(), as the table of the driver itself is made.
  return {index, reinterpret_cast<PFN>(reinterpret_cast<void (*)()>(&Armed<Function>::Call))};
}

// Not const, because DRVENABLEDATA holds a plain pointer to it; being static, it outlives the call
// that hands it out.
DRVFN armed_table[] = {
    ArmedEntry<DrvEnablePDEV>(INDEX_DrvEnablePDEV),
    ArmedEntry<DrvCompletePDEV>(INDEX_DrvCompletePDEV),
    ArmedEntry<DrvDisablePDEV>(INDEX_DrvDisablePDEV),
    ArmedEntry<DrvEnableSurface>(INDEX_DrvEnableSurface),
    ArmedEntry<DrvDisableSurface>(INDEX_DrvDisableSurface),
    ArmedEntry<DrvResetPDEV>(INDEX_DrvResetPDEV),
    ArmedEntry<DrvDisableDriver>(INDEX_DrvDisableDriver),
    ArmedEntry<DrvDitherColor>(INDEX_DrvDitherColor),
    ArmedEntry<DrvStrokePath>(INDEX_DrvStrokePath),
    ArmedEntry<DrvFillPath>(INDEX_DrvFillPath),
    ArmedEntry<DrvStrokeAndFillPath>(INDEX_DrvStrokeAndFillPath),
    ArmedEntry<DrvBitBlt>(INDEX_DrvBitBlt),
    ArmedEntry<DrvCopyBits>(INDEX_DrvCopyBits),
    ArmedEntry<DrvStretchBlt>(INDEX_DrvStretchBlt),
    ArmedEntry<DrvTextOut>(INDEX_DrvTextOut),
    ArmedEntry<DrvEscape>(INDEX_DrvEscape),
    ArmedEntry<DrvQueryFont>(INDEX_DrvQueryFont),
    ArmedEntry<DrvQueryFontTree>(INDEX_DrvQueryFontTree),
    ArmedEntry<DrvQueryFontData>(INDEX_DrvQueryFontData),
    ArmedEntry<DrvLineTo>(INDEX_DrvLineTo),
    ArmedEntry<DrvSendPage>(INDEX_DrvSendPage),
    ArmedEntry<DrvStartPage>(INDEX_DrvStartPage),
    ArmedEntry<DrvEndDoc>(INDEX_DrvEndDoc),
    ArmedEntry<DrvStartDoc>(INDEX_DrvStartDoc),
    ArmedEntry<DrvGetGlyphMode>(INDEX_DrvGetGlyphMode),
    ArmedEntry<DrvQueryAdvanceWidths>(INDEX_DrvQueryAdvanceWidths),
};

// The driver's own answer, which names all 26 entry points, with each replaced by its armed form.
BOOL ArmedEnableDriver(ULONG engine_version, ULONG size, DRVENABLEDATA* data) {
  // The driver fills in `data` first; only the table and its length are then replaced, and on
  // failure nothing is.
  if (!Armed<DrvEnableDriver>::Call(engine_version, size, data)) return FALSE;
  data->pdrvfn = armed_table;
  data->c = static_cast<ULONG>(std::size(armed_table));
  return TRUE;
}

}  // namespace

standin::DriverModule::Exports ArmedExports() {
  return {Armed<DllInitialize>::Call, Armed<DrvQueryDriverInfo>::Call, ArmedEnableDriver};
}

}  // namespace kestrun
