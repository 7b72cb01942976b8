/*
 * Turns a GDI path call into a sub-path list for the device to draw. PathToDevicePath first turns
 * down calls it does not handle, then gathers pen, brush, fill mode, raster operation and figures,
 * and sends the clip before the path. The clip travels as a list of its own, and the pdev
 * remembers its number so that an unchanged one is not sent again.
 */
#include "gdi/paths/DevicePath.h"

#include <utility>

#include "driver/core/base/prtdev.h"
#include "driver/core/base/raster/PixelFormat.h"
#include "driver/core/base/raster/SubPathList.h"
#include "gdi/objects/PathObjRef.h"
#include "gdi/paths/PathCall.h"
#include "gdi/paths/SolidShapes.h"
#include "gdi/pdev/DriverLayer_Win32.h"

namespace kestrun {
namespace {

void AddFigures(const PathObjRef& path, SubPathList& list) {
  const FigureKind straight_kind = path.IsEllipse() ? FigureKind::Ellipse : FigureKind::Lines;
  path.ForEachBatch([&](const PathBatch& batch) {
    // A figure may be spread over several batches, so its beginning and end come from the flags of
    // each.
    Flags<FigureFlag> flags;
    flags.Set(FigureFlag::Begins, batch.Has(PD_BEGINSUBPATH))
        .Set(FigureFlag::Ends, batch.Has(PD_ENDSUBPATH))
        .Set(FigureFlag::Closes, batch.Has(PD_CLOSEFIGURE));
    OPointArray points;
    for (const POINTFIX point : batch.points) points.Add(FixToPixel(point));
    list.AddSubPath(batch.Has(PD_BEZIERS) ? FigureKind::Bezier : straight_kind, flags,
                    std::move(points));
    return true;
  });
}

}  // namespace

bool PathToDevicePath(DriverLayer_Win32& pdev, const PathCall& call) {
  if (!pdev.GetDevice().IsColorWithoutFlag16() || call.HasPatternBrush()) return false;

  SubPathList list;
  if (call.stroke_brush && call.line) {
    const std::optional<float> width = call.GetPenWidth();
    // Nothing has reached the device yet, so a refusal here leaves its clip as it was.
    if (!width) return false;
    list.pen = {SwapRedAndBlue(call.stroke_brush->iSolidColor), RoundToInt(*width)};
  }
  if (call.fill_brush) list.brush_color = SwapRedAndBlue(call.fill_brush->iSolidColor);
  list.fill_mode = (call.options & FP_WINDINGMODE) != 0 ? FillMode::Winding : FillMode::Alternate;
  list.rop3 = Rop2ToRop3(GetForegroundRop2(call.mix));
  AddFigures(PathObjRef(call.path), list);

  SendClipToDevice(pdev, ClipObjRef(call.clip));
  pdev.GetDevice().AddPath(list);
  return true;
}

void SendClipToDevice(DriverLayer_Win32& pdev, const ClipObjRef& clip) {
  // Without a clip this is empty and equals the record of an unclipped device, so nothing is sent.
  const std::optional<uint32_t> unique =
      clip ? std::optional<uint32_t>(clip.Get()->iUniq) : std::nullopt;
  // GDI gives the number 0 to a region that is not to be recognised again.
  if (unique == pdev.GetSentClip() && unique != 0U) return;

  const bool clips = clip.IsRect() || clip.IsComplex();
  SubPathList list;
  list.clip_operation = clips ? ClipOperation::Replace : ClipOperation::Remove;
  for (const ORect& part : clip.GetRectangles()) {
    list.AddSubPath(
        FigureKind::Lines, SubPath::kWholeAndClosed,
        {part.TopLeft(), {part.right, part.top}, part.BottomRight(), {part.left, part.bottom}});
  }
  pdev.GetDevice().AddPath(list);
  // A removed clip is recorded as empty, even if a trivial clip object brought a number.
  pdev.SetSentClip(clips ? unique : std::nullopt);
}

// R2_BLACK is 1, so R2_COPYPEN, 13, takes entry 12, which is 0xF0, the pattern alone. Codes
// outside 1 to 16 give kNoRop3.
int32_t Rop2ToRop3(uint32_t rop2) {
  constexpr uint8_t kRop3[] = {0x00, 0x05, 0x0A, 0x0F, 0x50, 0x55, 0x5A, 0x5F,
                               0xA0, 0xA5, 0xAA, 0xAF, 0xF0, 0xF5, 0xFA, 0xFF};
  return rop2 >= R2_BLACK && rop2 <= R2_WHITE ? kRop3[rop2 - R2_BLACK] : SubPathList::kNoRop3;
}

}  // namespace kestrun
