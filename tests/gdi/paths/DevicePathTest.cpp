/*
 * Sends paths, clips and text through the driver layer and checks what reaches the device. The
 * fixture sets up a DriverLayer_Win32 by hand, and its PathRecorder appends each path to the
 * fixture's paths_ and keeps the last image. Clips arrive as paths too, told apart by their clip
 * operation, so the tests count and inspect both in the same list.
 */
#include "gdi/paths/DevicePath.h"

#include <gmock/gmock.h>

#include <set>

#include "driver/core/base/raster/BitmapImage.h"
#include "driver/core/base/raster/SubPathList.h"
#include "gdi/paths/PathCall.h"
#include "gdi/pdev/DriverLayer_Win32.h"
#include "gdi/text/GraphicsText.h"
#include "standin/gdi/engine/Brush.h"
#include "standin/gdi/engine/Clip.h"
#include "standin/gdi/engine/Path.h"
#include "standin/gdi/fonts/ScreenFont.h"
#include "standin/gdi/printing/PrinterDC.h"
#include "tests/driver/core/base/support/RecordingDevice.h"
#include "tests/model/support/ModelTest.h"

namespace kestrun {
namespace {

using ::testing::ElementsAre;

// DPL prints no colour paths or images, so they are watched on a device of the test's own.
class PathRecorder : public RecordingDevice {
 public:
  PathRecorder(PrinterModel& model, std::vector<SubPathList>& paths)
      : RecordingDevice(model), paths_(paths) {}
  void CreatePathField(const SubPathList& path) override { paths_.push_back(path); }
  // Takes the pixels out of the caller's image, and a later image replaces an earlier one.
  void CreateColorImageField(BitmapImage& image) override { last_image = std::move(image); }

  BitmapImage last_image;

 private:
  std::vector<SubPathList>& paths_;
};

class DevicePath : public ModelTest {
 protected:
  DevicePath() {
    UseSample("Sample DPL 203", "[Model]\nTechnology=DyeSublimation");
    pdev_.SetModel(CreateModel());
    constexpr size_t kOptionsWord = 1056;
    constexpr uint16_t kImageFields = 0x08;
    standin::Devmode devmode;
    devmode.SetPrivate<uint16_t>(kOptionsWord, kImageFields);
    pdev_.SetDevmode(devmode.Bytes());
    // The recorder needs the model already held by pdev_, and it is attached only after model and
    // devmode are in place.
    pdev_.SetDevice(std::make_unique<PathRecorder>(pdev_.GetModel(), paths_));
    pdev_.GetDevice().Attach(pdev_, PrinterHandle());
    pdev_.GetDevice().StartDoc();
  }

  // Declared before pdev_ and so destroyed after it, because the device that pdev_ owns keeps a
  // reference to this list.
  std::vector<SubPathList> paths_;
  DriverLayer_Win32 pdev_;
};

TEST_F(DevicePath, CarriesPenBrushMixAndFigures) {
  standin::Path path;
  // Coordinates are in sixteenths of a dot and round down, also below zero: (16, 47) becomes (1,
  // 2) and (-1, 64) becomes (-1, 4). The line and the curve become separate figures, so the flags
  // for beginning and closing are split between them.
  path.MoveTo({16, 47}).LineTo({-1, 64}).CurveTo({0, 0}, {16, 16}, {32, 32}).Close();
  standin::Brush red(0xFF0000);
  standin::Brush blue(0x0000FF);
  LINEATTRS line{};
  line.fl = LA_GEOMETRIC;
  line.elWidth.e = 2.5F;
  PathCall call{&path, nullptr, nullptr, &red, &line, &blue, 0x0D00 | R2_XORPEN, FP_WINDINGMODE};
  ASSERT_TRUE(PathToDevicePath(pdev_, call));

  ASSERT_EQ(paths_.size(), 1U);
  const SubPathList& list = paths_[0];
  EXPECT_EQ(list.pen.value().color, 0x0000FFU);
  EXPECT_EQ(list.pen.value().width, 3);
  EXPECT_EQ(list.brush_color, 0xFF0000U);
  // Only the low byte of the mix, R2_XORPEN, decides here; the 0x0D above it is the background
  // mix.
  EXPECT_EQ(list.rop3, 0x5A);
  EXPECT_EQ(list.fill_mode, FillMode::Winding);
  ASSERT_EQ(list.figures.size(), 2U);
  EXPECT_EQ(list.figures[0].flags, FigureFlag::Begins);
  EXPECT_THAT(list.figures[0].points, ElementsAre(OPoint(1, 2), OPoint(-1, 4)));
  EXPECT_EQ(list.figures[1].kind, FigureKind::Bezier);
  EXPECT_EQ(list.figures[1].flags, Flags(FigureFlag::Ends) | FigureFlag::Closes);

  // A pen needs a solid color, so a patterned brush makes the call fail. The two-operand codes run
  // from 1 to 16, hence -1 for 0 and 17.
  blue.iSolidColor = standin::Brush::kPatterned;
  EXPECT_FALSE(PathToDevicePath(pdev_, call));
  EXPECT_EQ(Rop2ToRop3(0), -1);
  EXPECT_EQ(Rop2ToRop3(17), -1);
}

TEST_F(DevicePath, AClipIsSentOnlyWhenItHasChanged) {
  standin::Clip region({{0, 0, 5, 5}, {9, 0, 12, 5}});
  region.iUniq = 7;
  standin::Clip nameless({{1, 2, 3, 4}});
  nameless.iUniq = 0;
  // Seven calls send four paths. No clip at the start sends nothing, region is sent once because
  // its iUniq 7 is recognised the second time, and the first null after it removes it. A clip with
  // iUniq 0 cannot be recognised, so nameless is sent both times.
  for (CLIPOBJ* clip : std::initializer_list<CLIPOBJ*>{nullptr, &region, &region, nullptr, nullptr,
                                                       &nameless, &nameless}) {
    SendClipToDevice(pdev_, ClipObjRef(clip));
  }

  using enum ClipOperation;
  std::vector<std::pair<ClipOperation, size_t>> sent;
  for (const SubPathList& list : paths_)
    sent.emplace_back(list.clip_operation, list.figures.size());
  ASSERT_EQ(sent, (decltype(sent){{Replace, 2}, {Remove, 0}, {Replace, 1}, {Replace, 1}}));
  EXPECT_THAT(paths_.back().figures[0].points,
              ElementsAre(OPoint(1, 2), OPoint(3, 2), OPoint(3, 4), OPoint(1, 4)));
}

TEST_F(DevicePath, ScreenTextBecomesAnImageInItsOwnTwoColorsAfterItsClip) {
  const auto font = standin::ScreenFont::Realize(standin::MakeLogFont(u"Arial", 40));
  standin::GlyphString string;
  ASSERT_TRUE(string.Layout(*font, {100, 200}, u"H"));
  standin::Clip clip({{0, 0, 300, 300}});
  standin::Brush red(0xFF0000);
  standin::Brush yellow(0xFFFF00);
  POINTL origin{};
  ASSERT_TRUE(DrawTextAsGraphics(
      pdev_, {nullptr, StrObjRef(&string), FontObjRef(font.get()), ClipObjRef(&clip), nullptr,
              nullptr, BrushObjRef(&red), BrushObjRef(&yellow), &origin, 0x0D0D}));

  const BitmapImage& image = static_cast<PathRecorder&>(pdev_.GetDevice()).last_image;
  EXPECT_EQ(image.GetAttributes().bounds, ORect(string.rclBkGround));
  std::set<uint32_t> colors;
  // The middle row crosses the strokes of the H and the background beside them, so exactly two
  // colors here also mean that no blended edge colors appear.
  for (uint32_t x = 0; x < image.GetWidth(); ++x)
    colors.insert(image.GetPixel(x, image.GetHeight() / 2));
  EXPECT_THAT(colors, ElementsAre(0xFF0000, 0xFFFF00));
  EXPECT_EQ(image.GetPixel(0, 0), 0xFFFF00U);
  // The one path is the clip; the text itself arrives only as an image.
  EXPECT_EQ(paths_.size(), 1U);
}

}  // namespace
}  // namespace kestrun
