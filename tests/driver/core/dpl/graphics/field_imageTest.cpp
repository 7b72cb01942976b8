/*
 * Follows a bitmap from the page to the printer: first a download that stores the dots under a
 * name, then a record that prints that name. ImageField draws small rasters, puts them on a page
 * and collects the output, which the tests compare byte by byte or hand to DecodePrintedImages to
 * get pictures and places back. The allowed encodings and the cache keys belong to the model, so
 * UseEncodings comes before the label or document begins. The later tests follow stored graphics
 * across pages, jobs, clears and dropped pages.
 */
#include <gmock/gmock.h>

#include "driver/core/base/cache/CacheEngineBase.h"
#include "driver/core/dpl/graphics/ImageEncoding.h"
#include "driver/core/dpl/graphics/field_cache_image.h"
#include "foundation/diagnostics/OException.h"
#include "tests/driver/core/base/support/EscapeRecord.h"
#include "tests/driver/core/base/support/Rasters.h"
#include "tests/driver/core/dpl/support/DplJobTest.h"
#include "tests/driver/core/dpl/support/GraphicDecoders.h"

namespace kestrun {
namespace {

using ::testing::ElementsAre;
using ::testing::FieldsAre;
using ::testing::HasSubstr;
using ::testing::SizeIs;

class ImageField : public DplJobTest {
 protected:
  // Further keys go on in [Model] unless they open a section of their own, as cannot_delete_ does.
  const extmodel& UseEncodings(const std::string& encodings, const std::string& keys = {}) {
    return UseDplModel("[Model]\n~Graphics.Encoding=" + encodings + "\n" + keys);
  }

  // The page of 812 x 609 dots, with eight dots in its bottom row.
  static MemoryRaster Dash(size_t x = 101, std::string_view dots = "#.#.####") {
    // Row 608 is the last of 609. A '#' is written as 0 and a '.' as 1, while in the download ink
    // is 1. Trim cuts the blank margins away, so the place of the image comes from where its dots
    // lay: dot 101 at 203 to the inch is column 50, in hundredths of an inch.
    MemoryRaster raster;
    raster.Create(812, 609);
    for (const char dot : dots) standin::WritePixel(raster.GetRow(608).data(), 1, x++, dot != '#');
    raster.Trim(kEverywhere);
    return raster;
  }
  void AddImage(MemoryRaster raster = Dash()) { Dpl().AddImage(raster); }
  void PrintImage(MemoryRaster raster = Dash()) {
    AddImage(std::move(raster));
    FinishPage();
  }
  std::string EndRawDocument() {
    Dpl().EndDoc();
    return TakeOutput();
  }
  static size_t CountDownloads(std::string_view dpl) {
    size_t count = 0;
    for (size_t at = 0; (at = dpl.find("\x02I", at)) != dpl.npos; ++at) ++count;
    return count;
  }

  // In the data line, 01 is the count of bytes and AF is 1010 1111, the dots #.#.####. FFFF ends
  // the graphic.
  const std::string download_ = "<STX>ICAFgfx0<CR>8001AF\nFFFF\n";
  const std::string cache_ = "~Cache.Size.Default=64\n";
  const std::string cannot_delete_ =
      "[Features]\n~Command.DeleteFile=false\n~Command.RemoveImage=false\n";
};

TEST_F(ImageField, IsDownloadedOnceAndPrintedByName) {
  UseEncodings("Hex");
  BeginLabel();
  AddImage();
  EXPECT_EQ(WriteFields(WritePass::Downloads), download_);
  // A second pass for downloads has to stay empty, or the printer would get the graphic twice.
  EXPECT_EQ(WriteFields(WritePass::Downloads) + WriteFields(WritePass::Rfid), "");
  EXPECT_EQ(WriteFields(), "A2\n1Y1100000000050gfx0\n");
  // Bounds are in hundredths of an inch: dots 101 to 108 give columns 50 to 53, and the bottom row
  // gives 300.
  EXPECT_THAT(Dpl().GetCurrentSideBounds(), FieldsAre(50, 300, 53, 300));
}

TEST_F(ImageField, AMirroredLabelCountsItsColumnFromTheRight) {
  UseEncodings("Hex");
  SetPrivateFlag(PrivateFlag::Mirror);
  BeginLabel();
  AddImage();
  // The label is four inches wide, so column 50 becomes 400 - 50 = 350.
  EXPECT_THAT(WriteFields(), HasSubstr("1Y1100000000350gfx0\n"));
}

TEST_F(ImageField, TheDownloadIsPreparedAsThePrinterNeeds) {
  UseEncodings("Hex", cannot_delete_);
  EditSettings([](DplJobSettings& settings) { settings.SetBits(DplFlag::GraphicStorage, 2); });
  BeginLabel();
  AddImage();
  // With both delete commands off and the storage bits at 2, 5000 NUL bytes go ahead of the
  // download.
  EXPECT_EQ(WriteFields(WritePass::Downloads), Readable(std::string(5000, 0)) + download_);

  ClearPrivateBlock();
  UseEncodings("Hex", "[Features]\n~Emulation.SNBC_BPLA=true");
  BeginLabel();
  // A page with only a box goes first and its output is dropped, so the image arrives on a later
  // page. The download then follows an <SOH>D, and its location letter is A instead of C.
  PrintBox();
  TakeOutput();
  AddImage();
  TakeOutput();
  EXPECT_EQ(WriteFields(WritePass::Downloads), "<SOH>D<CR><STX>IAAFgfx0<CR>8001AF<CR>FFFF<CR>");

  UseEncodings("Hex");
  BeginLabel();
  CacheSettings settings = Dpl().GetCacheEngine()->GetSettings();
  // The letter turns up twice in the output: in the <STX>KpX0 sent first and in the download
  // command itself.
  settings.non_caching_location = 'X';
  Dpl().GetCacheEngine()->SetSettings(settings);
  AddImage();
  EXPECT_EQ(WriteFields(WritePass::Downloads), "<STX>KpX0\n<STX>IXAFgfx0<CR>8001AF\nFFFF\n");
}

TEST_F(ImageField, ABootLoaderAndAnEmptyRasterGetNone) {
  UseDplModel();
  BeginLabel();
  AddImage(MemoryRaster());
  // The field list is checked rather than the output: when no field is made, no later pass has
  // anything to write.
  EXPECT_THAT(Dpl().GetCurrentFieldList().GetFields(), SizeIs(0));
  UseDplModel("[Model]\n~Bootloader=true\n[Features]\n~Bootloader=true");
  BeginLabel();
  AddImage();
  EXPECT_THAT(Dpl().GetCurrentFieldList().GetFields(), SizeIs(0));
}

TEST_F(ImageField, TheSmallestAllowedEncodingWins) {
  using enum GraphicsEncoding;
  // Hex takes 4 digits of prefix and count per row, 2 digits per byte and 4 to end: 60 bytes make
  // 4 + 120 + 4 = 128. PCX takes a header of 128 bytes and 2 bytes for the run, 130. On a tie Hex
  // loses, whatever the order in the key. Asked for by name, Hex goes up to 2040 dots, since 255
  // bytes is the most its two-digit count can hold; beyond that another allowed encoding steps in.
  const auto ink = [](size_t width, size_t rows) { return Picture(rows, std::string(width, '#')); };
  const struct {
    const char* allowed;
    GraphicsEncoding wanted;
    Picture picture;
    std::string_view designator;
  } cases[] = {
      {"PCX,Hex", Automatic, ink(8 * 60, 1), "AF"},                   // 128 bytes against 130
      {"PCX,Hex", Automatic, {std::string(8 * 61, '#') + "."}, "P"},  // 132 each
      {"PCX,Hex", Automatic, ink(2039, 200), "AF"},
      {"PCX,Hex", Automatic, ink(2040, 200), "P"},
      {"Hex,RLE2", Automatic, ink(32, 1), "AF"},                   // 16 against 17
      {"Hex,RLE2", Automatic, {std::string(39, '#') + "."}, "R"},  // 18 each
      {"PCX,RLE2,RLEX", Automatic, Picture(1, NoisePicture(2000, 1, 1)[0]), "P"},
      {"PCX,RLEX", Automatic, Picture(1, NoisePicture(2000, 1, 1)[0]), "Y"},
      {"PCX,RLE2", Pcx, ink(8, 1), "P"},
      {"PCX,Hex", Hex, ink(2040, 1), "AF"},
      {"PCX,Hex", Hex, ink(2041, 1), "P"},
      {"Hex,RLEX", Hex, ink(2400, 1), "Y"},
      {"PCX", static_cast<GraphicsEncoding>(9), ink(8, 1), "P"},
  };
  for (const auto& [allowed, wanted, picture, designator] : cases) {
    MemoryRaster raster = RasterOf(picture);
    EXPECT_EQ(EncodeImage(raster, wanted, UseEncodings(allowed))->GetFormatDesignator(), designator)
        << allowed << " for a width of " << picture[0].size();
  }
  MemoryRaster wide = RasterOf(ink(2041, 1));
  // 2041 dots need 256 bytes, and here there is no second encoding to turn to.
  EXPECT_THROW(EncodeImage(wide, Hex, UseEncodings("Hex")), OException);
}

// The first two pages of a job show the same dots in different places, so they share one download;
// the third has other dots. That makes two downloads, and the second job adds none although the
// device was closed in between. The output of both jobs is decoded as one, because the second
// prints graphics that the first has stored.
TEST_F(ImageField, ACachedPictureIsDownloadedOnceForAllPagesAndJobs) {
  UseEncodings("Hex", cache_);
  std::string dpl;
  for (int job = 0; job < 2; ++job) {
    StartDocument(JobFlag::CacheGraphics);
    PrintImage();
    PrintImage(Dash(203));
    PrintImage(Dash(203, "####.#.#"));
    dpl += EndRawDocument();
    ClosePdev();
  }
  EXPECT_EQ(CountDownloads(dpl), 2u);
  const auto first = FieldsAre("AF", Picture{"#.#.####"}, 50, 0);
  const auto moved = FieldsAre("AF", Picture{"#.#.####"}, 100, 0);
  const auto other = FieldsAre("AF", Picture{"####.#.#"}, 100, 0);
  EXPECT_THAT(DecodePrintedImages(dpl), ElementsAre(first, moved, other, first, moved, other));

  StartDocument();
  PrintImage();
  PrintImage();
  EXPECT_EQ(CountDownloads(EndRawDocument()), 2u) << "without caching";
}

TEST_F(ImageField, AGraphicThatWasClearedIsDownloadedAgain) {
  UseEncodings(
      "Hex", cache_ + "~Option.Cutter=true\n" + cannot_delete_ + "Action.Cut=Continuous,Interval");
  StartDocument(JobFlag::CacheGraphics);
  PrintImage();
  PrintImage();
  EXPECT_THAT(DecodePrintedImages(EndRawDocument()), SizeIs(2));

  // With a cut after every third of seven copies, the one page is issued more than once.
  ClosePdev();
  devmode_->dmCopies = 7;
  EditSettings([](DplJobSettings& settings) {
    settings.media_mode = MediaMode::Cut;
    settings.cut_interval = CutInterval::Count;
    settings.cut_count = 3;
  });
  StartDocument();
  PrintImage();
  const std::string dpl = EndRawDocument();
  // As many downloads as prints means that no issue relies on a graphic that an earlier one has
  // cleared. The next check makes sure that there was more than one issue to compare.
  EXPECT_THAT(DecodePrintedImages(dpl), SizeIs(CountDownloads(dpl)));
  EXPECT_GT(CountDownloads(dpl), 1u);
}

TEST_F(ImageField, TheGraphicOfAPageThatIsNeverWrittenDoesNotCountAsStored) {
  UseEncodings("Hex", cache_);
  StartDocument(JobFlag::CacheGraphics);
  AddImage();
  // The first image goes with its page, so the same picture on the next page still needs its
  // download. Likewise the page with "##" is unfinished when the document ends, and the next job
  // has to send that graphic itself.
  Dpl().DropPage();
  PrintImage();
  AddImage(Dash(0, "##"));
  std::string dpl = EndRawDocument();
  StartDocument(JobFlag::CacheGraphics);
  PrintImage(Dash(0, "##"));
  EXPECT_THAT(DecodePrintedImages(dpl + EndRawDocument()), SizeIs(2));
}

TEST_F(ImageField, StaticGraphicsArePrintedOnEveryLaterPage) {
  UseEncodings("Hex", cache_);
  StartDocument(JobFlag::StaticGraphicsOnly);
  PrintImage();
  PrintBox();
  PrintBox();
  const std::string dpl = EndRawDocument();
  EXPECT_EQ(CountDownloads(dpl), 1u);
  // Three pages are finished but two images are printed: the page that brings the static graphic
  // does not show it, the two after it do.
  EXPECT_THAT(DecodePrintedImages(dpl), SizeIs(2));
}

TEST_F(ImageField, AnImageWithAnIdWaitsUntilItIsPlacedEvenAfterAReset) {
  UseEncodings("Hex", cache_);
  StartDocument();
  EXPECT_EQ(Dpl().Escape(11017, DwordRecord(7), {}), 1);
  PrintImage();
  // Neither clearing the current id nor resetting the device may lose the image that is waiting
  // under id 7.
  Dpl().GetApplicationState().page_image_id = 0;
  ResetPdev();
  // The offsets are in dots: 101 + 102 = 203 is column 100, and 203 dots up from the bottom is row
  // 100.
  EXPECT_EQ(Dpl().Escape(11018, EscapeRecord().Dword(4, 102).Dword(8, -203).Dword(12, 7), {}), 1);
  FinishPage();
  EXPECT_THAT(DecodePrintedImages(EndRawDocument()),
              ElementsAre(FieldsAre("AF", Picture{"#.#.####"}, 100, 100)));
}

TEST_F(ImageField, AnAlignedImageGrowsToTheLeft) {
  UseEncodings("PCX");
  BeginLabel();
  // Starting at dot 13, the image grows by five white dots to dot 8, a multiple of eight. 8 / 203
  // inch is column 4.
  MemoryRaster raster = Dash(13);
  field_cache_image image(raster, Dpl());
  image.AlignPosition();
  image.AddToPage(Dpl(), image.GetPosition());
  FinishPage();
  EXPECT_THAT(DecodePrintedImages(TakeOutput()),
              ElementsAre(FieldsAre("P", Picture{".....#.#.####"}, 4, 0)));
}

}  // namespace
}  // namespace kestrun
