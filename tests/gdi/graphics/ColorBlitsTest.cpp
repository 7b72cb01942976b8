/*
 * Watches which fills and pictures the driver hands to its device and which it draws on the page.
 * Open builds a pdev by hand with a ColorRecorder as its device and ties the page surface to it.
 * Blit, Copy and Stretch then call the DDI entry points with a fixed target area. What reached the
 * device is read from the recorder's lists, and what was drawn is read from the page.
 */
#include <gmock/gmock.h>

#include "driver/core/base/raster/BitmapImage.h"
#include "driver/core/base/raster/SubPathList.h"
#include "gdi/graphics/PageImages.h"
#include "gdi/pdev/DriverLayer_Win32.h"
#include "standin/gdi/engine/Brush.h"
#include "standin/gdi/engine/Clip.h"
#include "standin/gdi/engine/Xlate.h"
#include "tests/driver/core/base/support/RecordingDevice.h"
#include "tests/model/support/ModelTest.h"
#include "tests/standin/support/Pictures.h"

namespace kestrun {
namespace {

using standin::PixelAt;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// DPL prints no colour pictures and takes no bitmaps, so they are watched on this device.
class ColorRecorder : public RecordingDevice {
 public:
  struct Image {
    BitmapAttributes attributes;
    std::vector<uint32_t> pixels;
  };

  using RecordingDevice::RecordingDevice;
  void CreatePathField(const SubPathList& path) override { paths.push_back(path); }
  void CreateColorImageField(BitmapImage& image) override { DrawBitmapImage(image); }
  bool AcceptsBitmapFormat(uint32_t) const override { return takes_bitmaps; }
  bool DrawBitmapImage(BitmapImage& image) override {
    // The pixels are read out during the call, row by row from the top, so the record does not
    // depend on the image afterwards.
    images.push_back({image.GetAttributes(), {}});
    for (uint32_t y = 0; y < image.GetHeight(); ++y) {
      for (uint32_t x = 0; x < image.GetWidth(); ++x)
        images.back().pixels.push_back(image.GetPixel(x, y));
    }
    return true;
  }

  bool takes_bitmaps = false;
  std::vector<SubPathList> paths;
  std::vector<Image> images;
};

class ColorBlits : public ModelTest {
 protected:
  ColorBlits() {
    UseSample("Sample DPL 203", "[Model]\nTechnology=DyeSublimation");
    // Each pixel's value tells where it came from: the top row ends in 0, 1, 2 and the bottom row
    // in 3, 4, 5.
    for (LONG i = 0; i < 6; ++i) standin::SetPixelAt(source_, i % 3, i / 3, 0x110000 + i);
  }

  // Fields such as orientation_ must be set before this call, which copies them into the devmode.
  // The reference it returns lasts until the next call, which replaces the pdev.
  ColorRecorder& Open(Flags<ColorOption> options, int16_t color = DMCOLOR_COLOR) {
    standin::Devmode devmode;
    devmode->dmColor = color;
    devmode->dmOrientation = orientation_;
    devmode.SetPrivate<ColorAdjustment>(1036, {.options = options});
    pdev_.emplace();
    pdev_->SetModel(CreateModel());
    pdev_->SetDevmode(devmode.Bytes());
    // The recorder is built from the pdev's model, so the model must be set by now.
    pdev_->SetDevice(std::make_unique<ColorRecorder>(pdev_->GetModel()));
    pdev_->GetDevice().Attach(*pdev_, PrinterHandle());
    pdev_->GetDevice().StartDoc();
    // The entry points find the pdev through this handle in the surface.
    page_.dhpdev = pdev_->GetHandle();
    return static_cast<ColorRecorder&>(pdev_->GetDevice());
  }

  bool Blit(ROP4 operation, BRUSHOBJ* brush = nullptr, SURFOBJ* source = nullptr) {
    POINTL origin{};
    return DrvBitBlt(&page_, source, nullptr, nullptr, nullptr, &area_, &origin, nullptr, brush,
                     &origin, operation);
  }
  bool Copy(CLIPOBJ* clip = nullptr, XLATEOBJ* xlate = nullptr) {
    // Starting at (1, 1), the two dots of the area take the values that end in 4 and 5.
    POINTL from{1, 1};
    return DrvCopyBits(&page_, &source_, clip, xlate, &area_, &from);
  }
  bool Stretch(RECTL from) {
    return DrvStretchBlt(&page_, &source_, nullptr, nullptr, nullptr, nullptr, nullptr, &area_,
                         &from, nullptr, COLORONCOLOR);
  }

  int16_t orientation_ = DMORIENT_PORTRAIT;
  std::optional<DriverLayer_Win32> pdev_;
  standin::Bitmap page_{{8, 8}, BMF_24BPP};
  standin::Bitmap source_{{3, 2}, BMF_24BPP};
  RECTL area_{4, 5, 6, 6};
  standin::Brush red_{0xFF0000};
};

TEST_F(ColorBlits, FillsBecomePaths) {
  const ColorRecorder& device = Open(ColorOption::Flag8);
  standin::Brush stripes(BitmapOf({"#."}));
  EXPECT_TRUE(Blit(0x0000) && Blit(0xFFFF) && Blit(0xF0F0, &red_) && Blit(0x5A5A, &red_));
  // Neither a patterned brush nor an inversion without a brush can become a path. Both calls fail,
  // and the list below shows that they added nothing.
  EXPECT_FALSE(Blit(0xF0F0, &stripes) || Blit(0x5A5A));
  std::vector<std::pair<int32_t, uint32_t>> fills;
  for (const SubPathList& path : device.paths) fills.emplace_back(path.rop3, *path.brush_color);
  // The brush holds red in its high byte as the page does, while the path has it in the low byte:
  // 0xFF0000 arrives as 0xFF.
  ASSERT_EQ(fills, (decltype(fills){{0x00, 0}, {0xFF, 0xFFFFFF}, {0xF0, 0xFF}, {0x5A, 0xFF}}));
  EXPECT_THAT(device.paths[0].figures.at(0).points,
              ElementsAre(OPoint(4, 5), OPoint(4, 6), OPoint(6, 6), OPoint(6, 5)));
}

TEST_F(ColorBlits, PicturesGoToTheDeviceAfterTheirClip) {
  const ColorRecorder& device = Open(ColorOption::Flag8);
  standin::Clip clip({{0, 0, 5, 8}});
  standin::Xlate matched(BMF_24BPP, {}, {});
  matched.flXlate |= XO_DEVICE_ICM;
  EXPECT_TRUE(Copy(&clip, &matched));
  // The clip goes ahead as a path of its own that replaces the one before. The picture follows
  // uncut, with both its pixels.
  EXPECT_EQ(device.paths.at(0).clip_operation, ClipOperation::Replace);
  EXPECT_TRUE(Stretch({2, 0, 3, 2}) && Blit(0xC0C0, &red_, &source_));

  ASSERT_EQ(device.images.size(), 3U);
  EXPECT_THAT(device.images[0].pixels, ElementsAre(0x110004, 0x110005));
  EXPECT_EQ(device.images[0].attributes.palette_kind, PaletteKind::Device);
  // The source column arrives as it is, one dot wide and two high. The bounds carry the target
  // area, so scaling is left to the device.
  EXPECT_THAT(device.images[1].pixels, ElementsAre(0x110002, 0x110005));
  EXPECT_EQ(device.images[1].attributes.rop3, 0xCCU);
  EXPECT_EQ(device.images[2].attributes.rop3, 0xC0U);
  EXPECT_EQ(device.images[2].attributes.brush_color, 0xFFU);
  for (const auto& image : device.images) EXPECT_EQ(image.attributes.bounds, ORect(area_));
}

TEST_F(ColorBlits, OtherJobsLeaveThemToTheEngine) {
  const ColorRecorder& device = Open(ColorOption::Flag16);
  EXPECT_TRUE(Blit(0xF0F0, &red_));
  EXPECT_EQ(PixelAt(page_, 5, 5), 0xFF0000U);
  EXPECT_TRUE(Copy());
  // Page dot (5, 5) is the second of the area and takes source dot (2, 1).
  EXPECT_EQ(PixelAt(page_, 5, 5), 0x110005U);
  EXPECT_TRUE(Stretch({2, 0, 3, 1}));
  EXPECT_EQ(PixelAt(page_, 5, 5), 0x110002U);
  EXPECT_THAT(device.paths, IsEmpty());
  EXPECT_THAT(device.images, IsEmpty());
}

TEST_F(ColorBlits, ThePageItselfGoesToTheDeviceWholeAndStillToBeTurned) {
  // The image still has its 3 by 2 dots in stored order. The landscape turn is only noted in its
  // rotation.
  orientation_ = DMORIENT_LANDSCAPE;
  const ColorRecorder& device = Open({});
  AddPageImages(*pdev_, source_);
  ASSERT_EQ(device.images.size(), 1U);
  const auto& [attributes, pixels] = device.images[0];
  EXPECT_THAT(pixels, ElementsAre(0x110000, 0x110001, 0x110002, 0x110003, 0x110004, 0x110005));
  EXPECT_EQ(attributes.kind, ImageKind::PageSurface);
  EXPECT_EQ(attributes.panel, RibbonPanel::Ink);
  EXPECT_EQ(attributes.bounds, ORect(0, 0, 3, 2));
  EXPECT_EQ(attributes.rotation, 1U);
}

TEST_F(ColorBlits, ADeviceThatTakesBitmapsGetsThemScaledTopRowFirst) {
  ColorRecorder& device = Open({}, DMCOLOR_MONOCHROME);
  // This may be set after Open, because the device is asked when the picture is drawn.
  device.takes_bitmaps = true;
  area_ = {0, 0, 2, 2};
  EXPECT_TRUE(Stretch({1, 0, 2, 2}));
  // One column of two dots fills two by two: each dot is doubled across, the top row first. Here
  // the driver has scaled the picture itself.
  EXPECT_THAT(device.images.at(0).pixels, ElementsAre(0x110001, 0x110001, 0x110004, 0x110004));
}

}  // namespace
}  // namespace kestrun
