/*
 * Draws on page and layer surfaces, ends the document and decodes the spooled bytes back into
 * pictures, to check which images are printed, where and in what order. PageImages paints pictures
 * and sets the orientation; CardImages adds a card printer whose settings come from sample keys,
 * the registry and the job's devmode. These are set before Page(), and Print() ends the document,
 * so a further page starts with Page() again. The SurfaceRaster tests skip the document and look
 * at the raster read from a bitmap.
 */
#include <gmock/gmock.h>

#include "driver/core/dpl/model/extmodel.h"
#include "driver/core/dpl/settings/DplJobSettings.h"
#include "gdi/graphics/CoverageArea.h"
#include "gdi/graphics/SurfaceRaster.h"
#include "gdi/objects/SurfObjRef.h"
#include "settings/printer/PrinterInfo.h"
#include "tests/driver/core/base/support/Rasters.h"
#include "tests/driver/core/base/support/RecordingDevice.h"
#include "tests/driver/core/dpl/support/GraphicDecoders.h"
#include "tests/gdi/support/DriverTest.h"

namespace kestrun {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::FieldsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

class PageImages : public DriverTest {
 protected:
  // A '#' becomes pixel 0, which is black, and any other character 1, so the white dots of a
  // picture overwrite what was there.
  static void Paint(const SURFOBJ& surface, OPoint corner, const Picture& picture) {
    for (size_t y = 0; y < picture.size(); ++y) {
      for (size_t x = 0; x < picture[y].size(); ++x) {
        standin::SetPixelAt(surface, corner.x + x, corner.y + y, picture[y][x] != '#');
      }
    }
  }
  std::vector<PrintedImage> Print(HexForm hex = HexForm::New) {
    EXPECT_TRUE(Dc().EndDoc());
    return DecodePrintedImages(standin::TakeSpooledBytes(), hex);
  }
  // Counts quarter turns: 1 and 3 are landscape, 2 and 3 are reversed.
  void Orient(uint32_t turns) {
    JobDevmode()->dmOrientation = turns % 2 == 1 ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    GetPrivateDevmode(JobDevmode().Get())->SetFlag(PrivateFlag::ReverseOrientation, turns >= 2);
  }
};

TEST_F(PageImages, EveryEncodingAndOrientationPrintsTheDotsWhereTheyWereDrawn) {
  // On the label of 1200 x 1800 dots, 99 x 301 dots lie 30 from the left and 600 from the bottom.
  Picture label = NoisePicture(99, 31, 5);
  // The 270 equal rows put long runs beside the short ones of the noise and bring the height to 31
  // + 270 = 301.
  label.insert(label.begin() + 9, 270, std::string(70, '#') + std::string(29, '.'));
  // One corner for each turn. At 2 the label begins at 1200 - 30 - 99 = 1071, and at 3, on a page
  // 1800 wide, at 1800 - 600 - 301 = 899.
  const OPoint corners[] = {{30, 899}, {600, 30}, {1071, 600}, {899, 1071}};
  const std::pair<std::string, std::string> encodings[] = {{"PCX", "P"},
                                                           {"Hex", "AF"},
                                                           {"Hex\n~Graphics.Hex.Format=Old", "AF"},
                                                           {"RLE2", "R"},
                                                           {"RLEX", "Y"}};

  for (const auto& [keys, designator] : encodings) {
    UseSample("Sample DPL 300", "[Model]\n~Graphics.Encoding=" + keys);
    for (uint32_t turns = 0; turns < 4; ++turns) {
      Orient(turns);
      Page();
      // The label is turned back by as much as the page is turned, so each orientation must print
      // the same picture at the same place: 30 and 600 dots at 300 to the inch are 10 and 200
      // hundredths.
      Paint(*Surface(), corners[turns], Turned(label, 4 - turns));
      EXPECT_THAT(Print(keys.ends_with("Old") ? HexForm::Old : HexForm::New),
                  ElementsAre(FieldsAre(
                      designator, designator == "AF" ? PaddedToBytes(label) : label, 10, 200)))
          << keys << ", turned " << turns;
      CloseDc();
    }
  }
}

TEST_F(PageImages, ABlankPageHasNone) {
  Page();
  Paint(*Surface(), {811, 0}, {"#"});
  // The first page holds one dot and the second stays blank, so the single image expected below is
  // that of the first.
  EXPECT_TRUE(Dc().EndPage() && Dc().StartPage());
  EXPECT_THAT(Print(), ElementsAre(Field(&PrintedImage::column, 400)));
}

TEST_F(PageImages, APageTooWideForTheOnlyEncodingFailsAndLeavesNothingBehind) {
  UseSample("Sample DPL 600", "[Model]\n~Graphics.Encoding=Hex");
  Page();
  // This line belongs to the page that fails; the empty records at the end show that it is not
  // carried over into the next one.
  Device().AddLine({.x = 10, .y = 20, .length = 300, .thickness = 6});
  Paint(*Surface(), {0, 0}, {std::string(2400, '#')});
  EXPECT_FALSE(Dc().EndPage());
  EXPECT_THAT(standin::LoggedErrors(), ElementsAre(HasSubstr("wider than 2040 dots")));
  Page();
  EXPECT_THAT(Records(EndDocument()), IsEmpty());
}

// The sanitizer ends the program instead of throwing.
#ifndef KESTRUN_SANITIZED
TEST_F(PageImages, APageFailsWhenThereIsNoMemoryForItsGraphics) {
  Page();
  SURFOBJ huge = *Surface();
  huge.iBitmapFormat = BMF_24BPP;
  huge.sizlBitmap = {INT32_MAX, INT32_MAX};
  EXPECT_FALSE(DrvSendPage(&huge));
  EXPECT_EQ(GetLastError(), DWORD{ERROR_OUTOFMEMORY});
  EXPECT_THAT(TakeStream(), Not(HasSubstr("<STX>L")));

  const uint8_t row = 0;
  MemoryRaster too_large_to_turn;
  // With stride 0 all rows share one byte, so the raster itself takes no memory. Turning it must
  // fail at the allocation, before the dots are read.
  too_large_to_turn.Attach(&row, INT32_MAX, INT32_MAX, /*stride=*/0);
  EXPECT_THROW(Device().AddImage(too_large_to_turn), std::bad_alloc);
}
#endif

TEST(SurfaceRaster, SpotColorsBecomeAPlaneForEachBitOfTheirIndex) {
  standin::Bitmap page({11, 3}, BMF_4BPP);
  EXPECT_FALSE(ReadSurfaceRaster(page).Trim(kEverywhere));
  LONG x = 5;
  // The highest bit gives plane 0: index 9 = 8 + 1 is black in planes 0 and 3, and index 15 in all
  // four.
  for (const uint32_t index : {9, 8, 4, 2, 1, 15}) standin::SetPixelAt(page, x++, 1, index);
  MemoryRaster raster = ReadSurfaceRaster(page);
  ASSERT_TRUE(raster.Trim(kEverywhere));
  raster.Rotate();
  EXPECT_THAT(raster.GetMargins(), FieldsAre(5, 0, 1, 1));
  int32_t plane = 0;
  for (const char* row : {"##...#", "..#..#", "...#.#", "#...##"}) {
    EXPECT_THAT(RotatedPictureOf(raster, plane++), ElementsAre(row));
  }
}

TEST(SurfaceRaster, OfTrueColorsTheDarkOnesAreInk) {
  standin::Bitmap page({9, 1}, BMF_24BPP);
  LONG x = 0;
  for (const uint32_t rgb : {0xFFFFFF, 0x7F7F7F, 0x808080, 0xFF0000, 0x00FF00, 0x0000FF}) {
    standin::SetPixelAt(page, x++, 0, rgb);
  }
  MemoryRaster raster = ReadSurfaceRaster(page);
  raster.Rotate();
  // Pure green counts as light, red and blue as dark. The last three pixels were not set and are
  // black from the start.
  EXPECT_THAT(RotatedPictureOf(raster), ElementsAre(".#.#.####"));
}

// A card of 540 x 860 dots, each a tenth of a millimetre.
class CardImages : public PageImages {
 protected:
  void UseCard(const std::string& ribbon, const std::string& keys = {}) {
    CloseDc();
    UseSample("Sample DPL 203",
              "[Model]\nResolution=254\nStock.Type=Card\n~Graphics.Encoding=PCX\n"
              "~Ribbons=" +
                  ribbon + "\n~Ribbons.Default=" + ribbon + "\n" + keys);
    // The paper size is given in tenths of a millimetre, so at 254 dots to the inch the same
    // numbers are also dots.
    JobDevmode()->dmPrintQuality = JobDevmode()->dmYResolution = 254;
    JobDevmode()->dmPaperWidth = 540;
    JobDevmode()->dmPaperLength = 860;
  }
  void Cover(const std::string& name, uint32_t value) {
    for (const std::string panel : {"Overlay", "Inhibitor"}) {
      Registry().SetDword("Settings:" + panel + "/Front/" + name, value);
    }
  }
  // The box around the covered dots, or after "all but" around the bare ones.
  std::string DescribeCoverage(RibbonPanel panel) {
    Page();
    if (!ApplyCoverageArea(*Surface(), Device(), panel)) return "no image";
    const SURFOBJ& card = *Surface();
    // When at least half of the card is black, the surface is inverted in place so that
    // BlackBounds() measures the bare part instead.
    if (2 * CountBlack(card) < size_t(card.sizlBitmap.cx * card.sizlBitmap.cy))
      return BlackBounds(card);
    for (uint8_t& byte : ByteSpan(static_cast<uint8_t*>(card.pvBits), card.cjBits)) byte = ~byte;
    return "all but " + BlackBounds(card);
  }
  void PaintLayer(SurfaceKind kind, const Picture& picture) {
    Device().SetCurrentSurfaceKind(kind);
    Paint(*SurfObjRef(Pdev().GetLayerSurface(kind)).Get(), {9, 9}, picture);
  }
  static auto Shows(const char* row) { return Field(&PrintedImage::picture, ElementsAre(row)); }
};

TEST_F(CardImages, TheCoverageAreaTurnsWithThePage) {
  using enum CoverageKind;
  using enum RibbonPanel;
  // The overlay leaves out the chip or the stripe, while the inhibitor blackens just that part.
  // One quarter turn takes (x, y) to (860 - y, x), so the chip's rows 650 to 770 become columns 90
  // to 210.
  const struct {
    CoverageKind kind;
    RibbonPanel panel;
    uint32_t turns;
    const char* expected;
  } cases[] = {
      {None, Overlay, 0, "no image"},
      {WholeCard, Overlay, 0, "no image"},
      {WithoutChip, Overlay, 0, "all but 180,650,270,770"},
      {WithoutChip, Overlay, 1, "all but 90,180,210,270"},
      {WithoutChip, Inhibitor, 2, "270,90,360,210"},
      {WithoutChip, Inhibitor, 3, "650,270,770,360"},
      {WithoutStripe, Overlay, 0, "all but 40,0,175,860"},
      {WithoutStripe, Inhibitor, 1, "0,40,860,175"},
      {CustomRegion, Overlay, 1, "10,20,40,60"},
  };
  Cover("Custom Region Left", 10);
  Cover("Custom Region Top", 20);
  Cover("Custom Region Width", 30);
  Cover("Custom Region Height", 40);
  for (const auto& [kind, panel, turns, expected] : cases) {
    Cover("Coverage Area", static_cast<uint32_t>(kind));
    UseCard("KO");
    Orient(turns);
    EXPECT_EQ(DescribeCoverage(panel), expected);
  }
  Registry().SetBool("Settings:Overlay/Front/Custom Region Inverted", true);
  UseCard("KO");
  Orient(1);
  EXPECT_EQ(DescribeCoverage(Overlay), "all but 10,20,40,60");
}

TEST_F(CardImages, AWholeCardIsCoveredByAnImageForAModelThatNeedsOne) {
  struct CoveringModel : extmodel {
    // The model of the test above gives no image for a whole card. With this answer the layer is
    // blackened all over, whatever was drawn on it.
    bool IsOption6() const override { return true; }
  };
  Cover("Coverage Area", static_cast<uint32_t>(CoverageKind::WholeCard));
  UseCard("KO");
  auto model = std::make_unique<CoveringModel>();
  model->Initialize(PrinterInfo(kPrinterName));
  DriverLayer_Win32 pdev;
  // The model goes in first because the device below is built on the one that pdev holds.
  pdev.SetModel(std::move(model));
  pdev.SetDevmode(JobDevmode().Bytes());
  pdev.SetDevice(std::make_unique<RecordingDevice>(pdev.GetModel()));
  pdev.GetDevice().Attach(pdev, PrinterHandle());
  pdev.GetDevice().StartDoc();

  standin::Bitmap layer = BitmapOf({"...", ".#."});
  EXPECT_TRUE(ApplyCoverageArea(layer, pdev.GetDevice(), RibbonPanel::Overlay));
  EXPECT_THAT(PictureOf(layer), ElementsAre("###", "###"));
}

TEST_F(CardImages, TheInhibitorShowsWhatWasDrawnOnItOrElseItsCoverageArea) {
  Cover("Coverage Area", static_cast<uint32_t>(CoverageKind::WithoutChip));
  UseCard("YMCKI", "[Features]\n~Inhibitor.Panel=true");
  Page();
  PaintLayer(SurfaceKind::Inhibitor, {"###"});
  PaintLayer(SurfaceKind::Black, {"##"});
  // Black comes out first although it was drawn last, and the drawing on the inhibitor replaces
  // its coverage area.
  EXPECT_THAT(Print(), ElementsAre(Shows("##"), Shows("###")));

  Page();
  // The chip's box is 270 - 180 = 90 dots wide and 770 - 650 = 120 high.
  const Picture chip(120, std::string(90, '#'));
  EXPECT_THAT(Print(), ElementsAre(Field(&PrintedImage::picture, chip)));
}

TEST_F(CardImages, EachPanelThatWasDrawnOnGivesAnImage) {
  Cover("Coverage Area", static_cast<uint32_t>(CoverageKind::CustomRegion));
  Cover("Custom Region Width", 1);
  // The region prints as one row of five dots, longer than the pictures drawn below, so the length
  // of a row tells where an image came from.
  Cover("Custom Region Height", 5);
  UseCard("YMCUvKO");
  Registry().SetDword("Settings:Ribbons/Ribbon Type", 43);
  Page();
  Paint(*Surface(), {9, 9}, {"#"});
  PaintLayer(SurfaceKind::UV, {"####"});
  PaintLayer(SurfaceKind::Overlay, {"###"});
  PaintLayer(SurfaceKind::Black, {"##"});
  // The order is page, black, overlay, UV, not the order of drawing. The drawing on the overlay
  // takes the place of its coverage area.
  EXPECT_THAT(Print(), ElementsAre(Shows("#"), Shows("##"), Shows("###"), Shows("####")));

  Page();
  EXPECT_THAT(Print(), ElementsAre(Shows("#####"))) << "the overlay's coverage area";

  UseCard("KO");
  Page();
  Paint(*Surface(), {9, 9}, {"#"});
  EXPECT_THAT(Print(), ElementsAre(Shows("#"), Shows("#####")))
      << "one colour needs no black layer";
}

}  // namespace
}  // namespace kestrun
