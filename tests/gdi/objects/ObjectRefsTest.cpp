/*
 * Checks the wrappers around the engine's surface, clip and colour translation objects: what they
 * read, and that they release only what they acquired. A wrapper built from a handle or by
 * CreateRect() has something to give back, while one around an existing object only borrows it.
 * The palette test covers each source that colours can come from, down to a failed engine call.
 */
#include <gmock/gmock.h>

#include "gdi/objects/ClipObjRef.h"
#include "gdi/objects/SurfObjRef.h"
#include "gdi/objects/XlateObjRef.h"
#include "gdi/pdev/PageBitmap.h"
#include "settings/job/color/ColorPalette.h"
#include "standin/gdi/engine/Clip.h"
#include "standin/gdi/engine/Xlate.h"
#include "tests/standin/support/StandInTest.h"

namespace kestrun {
namespace {

using ::testing::ElementsAre;

// The fixture finds a lock or a clip that is not given back.
using ObjectRefs = StandInTest;

TEST_F(ObjectRefs, OnlyWhatTheDriverLockedOrMadeIsGivenBack) {
  const SurfaceHandle bitmap = CreatePageBitmap({33, 2}, BMF_1BPP, BMF_TOPDOWN | BMF_NOZEROINIT);
  ASSERT_TRUE(FillSurface(bitmap.get(), 0xA5));
  const SurfObjRef locked(bitmap.get());
  const SurfObjRef borrowed(locked.Get());
  // Rows are padded to 32 bits, so 33 dots take 8 bytes, and the fill reaches the padding too.
  EXPECT_EQ(borrowed.GetScanLine(1) - borrowed.GetScanLine(0), 8);
  EXPECT_EQ(borrowed.GetScanLine(1)[7], 0xA5);
  EXPECT_FALSE(FillSurface(nullptr, 0));

  ClipObjRef own;
  own.CreateRect({1, 2, 3, 4});
  EXPECT_THAT(own.GetRectangles(), ElementsAre(ORect(1, 2, 3, 4)));

  standin::Clip region({{0, 0, 5, 5}, {9, 0, 12, 5}});
  ClipObjRef given(&region);
  EXPECT_THAT(given.GetRectangles(), ElementsAre(ORect(0, 0, 5, 5), ORect(9, 0, 12, 5)));
  given.CreateRect({1, 2, 3, 4});
  // CreateRect() on a borrowed clip changes the caller's region itself. Its iUniq becomes 0, which
  // marks a clip that must not be recognised by its number.
  EXPECT_EQ(region.iDComplexity, DC_RECT);
  EXPECT_EQ(region.iUniq, 0U);
}

TEST_F(ObjectRefs, AnUnreadablePaletteFallsBackToBlackAndWhiteOrTheTranslation) {
  standin::Xlate xlate(BMF_4BPP, standin::Palette({0xFFFFFF, 0x000001, 0xFEFFFF}),
                       standin::Palette::BlackAndWhite());
  ColorPalette device;
  device.SetColors(std::vector<uint32_t>{0x000010, 0x000020});
  const auto read = [&](XLATEOBJ* from, uint32_t count) {
    return XlateObjRef(from).GetPalette(count, device);
  };
  EXPECT_THAT(read(&xlate, 2), ElementsAre(0xFFFFFF, 0x000001));
  EXPECT_THAT(read(&xlate, 16), ElementsAre(0xFFFFFF, 0x000001, 0xFEFFFF));
  EXPECT_THAT(read(nullptr, 2), ElementsAre(0x000000, 0xFFFFFF));
  EXPECT_THAT(read(nullptr, 16), ElementsAre(0x000010, 0x000020));
  standin::FailNthCall(1);
  // With the palette unreadable, each source color is translated and the result picks a device
  // color: white, near black and near white give 1, 0, 1.
  EXPECT_THAT(read(&xlate, 16), ElementsAre(0x000020, 0x000010, 0x000020));
}

}  // namespace
}  // namespace kestrun
