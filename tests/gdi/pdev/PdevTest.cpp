/*
 * Has the driver set up its PDEV for various printers, queues, DEVMODEs and failing system calls,
 * and checks what it reports to GDI, which surfaces it makes and what it logs. The settings are
 * read when the device context is made, so a test changes them first and only then asks for Dc,
 * Page, Device or Surface; to change them again it closes the context, which UsePrinter does as
 * well. Tests of refusal create a PrinterDC directly and expect null.
 */
#include <gmock/gmock.h>

#include <array>

#include "gdi/pdev/PageSurfaceLock.h"
#include "model/stocks/Stock.h"
#include "tests/gdi/support/CardPrinter.h"
#include "tests/gdi/support/DriverTest.h"

namespace kestrun {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr char kDyeSublimation[] = "[Model]\nTechnology=DyeSublimation\n";
// Positions in the private part of the DEVMODE, for SetPrivate. The tests write the flag word as
// uint32_t, the dither method as int16_t and the colour options as uint16_t.
constexpr size_t kFlagWord = 1028;
constexpr size_t kDitherMethod = 1036;
constexpr size_t kColorOptions = 1056;

class PdevTest : public DriverTest {
 protected:
  void UsePrinter(const std::string& amendments) {
    CloseDc();
    UseSample("Sample DPL 203", amendments);
  }

  // A job that the printer's settings or database cannot print is refused under the printer's
  // name; a failure inside the driver is reported as it was caught.
  void ExpectRefusal(const char* why, bool names_printer = true) {
    // Counted beforehand, so that earlier entries do not matter and the attempt has to log exactly
    // one of its own.
    const size_t logged = standin::LoggedErrors().size();
    EXPECT_EQ(standin::PrinterDC::Create(Driver()), nullptr) << why;
    ASSERT_EQ(standin::LoggedErrors().size(), logged + 1) << why;
    const std::string entry = standin::LoggedErrors().back();
    EXPECT_THAT(entry, HasSubstr(why));
    EXPECT_THAT(entry, HasSubstr("Caught in [DrvEnablePDEV]"));
    // Checked both ways: an entry that should not name the printer fails the test if it does.
    EXPECT_EQ(entry.starts_with("Printer: Labels\r\nError: "), names_printer) << entry;
  }
};

TEST_F(PdevTest, DescribesAMonochromeLabel) {
  // The label is 4 by 6 inches: at 203 dpi 812 by 1218 dots, and 101.6 by 152.4 mm, reported as
  // 102 by 153.
  const GDIINFO& info = Dc().device().gdi_info();
  EXPECT_THAT((std::array{info.ulVersion, info.ulTechnology, info.ulHorzSize, info.ulVertSize,
                          info.ulHorzRes, info.ulVertRes, info.flTextCaps}),
              ElementsAre(0x400, 2, 102, 153, 812, 1218, 0x29));
  // The aspect of 287 is the diagonal of 203 by 203, rounded.
  EXPECT_THAT((std::array{info.ulLogPixelsX, info.ulLogPixelsY, info.ulDevicePelsDPI,
                          info.ulAspectXY, info.ulPhysicalPixelGamma}),
              ElementsAre(203, 203, 203, 287, 1));
  EXPECT_THAT((std::array{info.xStyleStep, info.yStyleStep, info.denStyleStep, info.szlPhysSize.cx,
                          info.szlPhysSize.cy}),
              ElementsAre(1, 1, 8, 812, 1218));
  EXPECT_THAT(Dc().device().palette().colors(), ElementsAre(0x000000, 0xFFFFFF));

  // Device fonts are numbered from 1 up to and including cFonts, so 0 and cFonts + 1 have to give
  // null.
  const ULONG faces = Dc().device().dev_info().cFonts;
  EXPECT_EQ(Pdev().GetDeviceFont(0), nullptr);
  EXPECT_NE(Pdev().GetDeviceFont(faces), nullptr);
  EXPECT_EQ(Pdev().GetDeviceFont(faces + 1), nullptr);
}

// The job's 406 dpi along Y is reported for X, whose 6 inches then make 2436 dots, while the 4
// inches of the other side stay at 203 dpi and 812 dots.
TEST_F(PdevTest, InLandscapeTheResolutionsTradePlaces) {
  JobDevmode()->dmOrientation = DMORIENT_LANDSCAPE;
  JobDevmode()->dmYResolution = 406;
  const GDIINFO& info = Dc().device().gdi_info();
  EXPECT_THAT((std::array{info.ulLogPixelsX, info.ulLogPixelsY, info.ulHorzRes, info.ulVertRes}),
              ElementsAre(406, 203, 2436, 812));
}

TEST_F(PdevTest, CapabilitiesSurfaceAndBlankPageAgreeOnTheDepth) {
  // The description lists dither format, bits per pixel, planes, number of colours, halftone
  // format, dither size and palette size, in the order in which the loop gathers them. The blank
  // pixel is the value that stands for white at that depth.
  struct Depth {
    std::array<ULONG, 7> description;
    uint32_t blank_pixel;
  };
  const Depth one = {{BMF_1BPP, 1, 1, 2, 0, 32, 2}, 1};
  // White is index 0 in 4 bits but index 1 in 1 bit, so a page cannot be blanked with the same
  // value at each depth.
  const Depth four = {{BMF_4BPP, 4, 4, 16, 2, 32, 16}, 0};
  const Depth full = {{BMF_24BPP, 24, 1, 0xFFFFFFFF, 2, 0, 0}, 0xFFFFFF};
  // The printer can overrule the job's colour: a monochrome card stays at 1 bit even when colour
  // is asked for, and a YMCKO card gets 24 bits even when it is not.
  const struct {
    std::string printer;
    int16_t color;
    Depth depth;
    FLONG graphics;
  } cases[] = {
      {"", 1, one, 0x80053E},
      {"", 0, one, 0x80053E},
      {"", 2, four, 0x80053E},
      {kDyeSublimation, 2, full, 0x11C},
      {CardPrinter("Monochrome"), 2, one, 0x80053E},
      {CardPrinter("Monochrome") + kDyeSublimation, 2, one, 0x80053E},
      {CardPrinter("YMCKO"), 1, full, 0x11E},
  };
  for (const auto& [printer, color, depth, graphics] : cases) {
    SCOPED_TRACE(printer + " with colour " + std::to_string(color));
    UsePrinter(printer);
    // The spooler's merging would drop a colour of 0.
    standin::Queue queue;
    // The queue gets the same colour as the job, so that a 0 reaches the driver whichever of the
    // two DEVMODEs it comes from.
    queue.devmode->Get()->dmColor = JobDevmode()->dmColor = color;
    UseQueue(queue);
    // Colour output, which only a dye-sublimation printer grants.
    JobDevmode().SetPrivate<int16_t>(kDitherMethod, 5);

    // Page comes first because the pixel read below has its blank value only once a page has been
    // started.
    const GDIINFO& gdi = Page().device().gdi_info();
    const DEVINFO& dev = Dc().device().dev_info();
    const auto colors = static_cast<ULONG>(Dc().device().palette().colors().size());
    EXPECT_EQ((std::array<ULONG, 7>{dev.iDitherFormat, gdi.cBitsPixel, gdi.cPlanes, gdi.ulNumColors,
                                    gdi.ulHTOutputFormat, dev.cxDither, colors}),
              depth.description);
    EXPECT_EQ(dev.flGraphicsCaps, graphics);
    EXPECT_EQ(Surface()->iBitmapFormat, dev.iDitherFormat);
    // This is the last dot of the 812 by 1218 page, so the blanking has to reach the far corner.
    EXPECT_EQ(standin::PixelAt(*Surface(), 811, 1217), depth.blank_pixel);
    EXPECT_EQ(Device().TranslateColor(depth.blank_pixel), 0xFFFFFFU);
  }
}

// GDI passes the size of each buffer, and a driver that writes past it damages memory that is not
// its own. The marks behind each limit have to survive.
TEST_F(PdevTest, WritesOnlyAsMuchAsGdiHasRoomFor) {
  Model();
  std::array<ULONG, 80> gdi_info;
  gdi_info.fill(0xEEEEEEEE);
  DEVINFO dev_info{};
  std::array<HSURF, 4> patterns;
  // The address only serves as a mark that is not null; it is not used as a surface.
  patterns.fill(reinterpret_cast<HSURF>(this));
  // 300 bytes are 75 ULONGs, so entry 74 is the last to be written and 75 keeps its mark. DEVINFO
  // ends before cFonts, which stays 0, and of the four patterns only three are offered.
  const DHPDEV pdev =
      DrvEnablePDEV(nullptr, nullptr, 3, patterns.data(), 300, gdi_info.data(),
                    offsetof(DEVINFO, cFonts), &dev_info, nullptr, nullptr, PrinterHandle());
  ASSERT_NE(pdev, nullptr);
  DrvDisablePDEV(pdev);
  EXPECT_EQ(gdi_info[74], 0U);
  EXPECT_EQ(gdi_info[75], 0xEEEEEEEE);
  EXPECT_NE(dev_info.flGraphicsCaps, 0U);
  EXPECT_EQ(dev_info.cFonts, 0U);
  EXPECT_THAT(patterns, ElementsAre(nullptr, nullptr, nullptr, reinterpret_cast<HSURF>(this)));
}

TEST_F(PdevTest, ADevmodeOfAnUnknownVersionGivesWayToThePrintersOwn) {
  // The same setting in a DEVMODE of a known version does take effect, which shows that the 1
  // further down is due to the version alone.
  JobDevmode()->dmCopies = 5;
  EXPECT_EQ(Device().GetCopies(), 5U);
  CloseDc();
  JobDevmode()->dmCopies = 5;
  JobDevmode()->dmSpecVersion = 0x0123;
  EXPECT_EQ(Device().GetCopies(), 1U);
}

// The page bitmaps grow with the square of the resolution.
TEST_F(PdevTest, AResolutionFinerThanAnyPrintersGivesWayToThePrintersOwn) {
  // 1200 is the highest value accepted. One axis above it is enough to replace both: 1201 by 300
  // becomes 203 by 203, not 203 by 300.
  const struct {
    int16_t x, y;
    ULONG reported_x, reported_y;
  } cases[] = {
      {1200, 1200, 1200, 1200},
      {1201, 300, 203, 203},
      {300, 1201, 203, 203},
      {32767, 32767, 203, 203},
  };
  for (const auto& [x, y, reported_x, reported_y] : cases) {
    CloseDc();
    const size_t logged = standin::LoggedErrors().size();
    JobDevmode()->dmPrintQuality = x;
    JobDevmode()->dmYResolution = y;
    const GDIINFO& info = Dc().device().gdi_info();
    EXPECT_EQ(info.ulLogPixelsX, reported_x) << x << 'x' << y;
    EXPECT_EQ(info.ulLogPixelsY, reported_y) << x << 'x' << y;
    // The label stays 4 inches wide, 812 dots at 203 dpi and 4800 at 1200.
    EXPECT_EQ(info.szlPhysSize.cx, reported_x == 203 ? 812 : 4800) << x << 'x' << y;
    const std::vector<std::string> errors = standin::LoggedErrors();
    if (reported_x == 203) {
      ASSERT_EQ(errors.size(), logged + 1) << x << 'x' << y;
      EXPECT_THAT(errors.back(), HasSubstr("resolution is above 1200 dots per inch"));
    } else {
      EXPECT_EQ(errors.size(), logged) << x << 'x' << y;
    }
    // Falling back costs one log entry, not the job: the document still has to produce output.
    Page();
    EXPECT_FALSE(EndDocument().empty()) << x << 'x' << y;
  }
}

// The page's surfaces may take what those of the printer's largest label would at its own
// resolution in colour: on the 203 dpi sample, 4.5 by 99.99 inches are 914 by 20298 dots, whose 24
// bits take rows of 2744 bytes, 55,697,712 bytes in all.
TEST_F(PdevTest, APageLargerThanThePrinterCouldPrintInColourIsDrawnAtItsResolution) {
  // Width and length are in tenths of a millimetre, as in a DEVMODE: 1143 is 4.5 inches and 25398
  // is 99.99 inches.
  const struct {
    const char* printer;
    int16_t dots_per_inch, width, length, color;
    ULONG format;
    LONG reported_width, reported_length;
  } cases[] = {
      // 5400 by 119988 dots, in 4 bits 324 MB, in 1 bit 81 MB.
      {"", 1200, 1143, 25398, 2, BMF_4BPP, 914, 20298},
      {"", 1200, 1143, 25398, 1, BMF_1BPP, 914, 20298},
      // 2700 by 59994 dots: 81 MB in 4 bits, but 20 MB in 1 bit.
      {"", 600, 1143, 25398, 2, BMF_4BPP, 914, 20298},
      {"", 600, 1143, 25398, 1, BMF_1BPP, 2700, 59994},
      // A label of 4 by 6 inches in 4 bits at 1200 dots per inch takes 17 MB.
      {"", 1200, 1016, 1524, 2, BMF_4BPP, 4800, 7200},
      // In colour the largest label just fits at the printer's resolution; at 204 dots per inch it
      // takes 918 by 20398 dots in rows of 2756 bytes, 56,216,888 bytes.
      {kDyeSublimation, 203, 1143, 25398, 2, BMF_24BPP, 914, 20298},
      {kDyeSublimation, 204, 1143, 25398, 2, BMF_24BPP, 914, 20298},
  };
  for (const auto& [printer, dots_per_inch, width, length, color, format, reported_width,
                    reported_length] : cases) {
    SCOPED_TRACE(std::string(printer) + ' ' + std::to_string(dots_per_inch) + " dpi, colour " +
                 std::to_string(color) + ", " + std::to_string(length));
    UsePrinter(printer);
    standin::Queue queue;
    queue.devmode->Get()->dmColor = JobDevmode()->dmColor = color;
    UseQueue(queue);
    JobDevmode().SetPrivate<int16_t>(kDitherMethod, 5);
    JobDevmode()->dmPrintQuality = JobDevmode()->dmYResolution = dots_per_inch;
    JobDevmode()->dmPaperWidth = width;
    JobDevmode()->dmPaperLength = length;
    const size_t logged = standin::LoggedErrors().size();

    const GDIINFO& info = Dc().device().gdi_info();
    EXPECT_EQ(info.szlPhysSize.cx, reported_width);
    EXPECT_EQ(info.szlPhysSize.cy, reported_length);
    EXPECT_EQ(Surface()->sizlBitmap.cx, reported_width);
    EXPECT_EQ(Surface()->sizlBitmap.cy, reported_length);
    EXPECT_EQ(Surface()->iBitmapFormat, format);
    // A width of 914 dots is 4.5 inches at 203 dpi. The row that asks for 203 dpi itself is left
    // out, since nothing was replaced there and nothing is logged.
    const bool drawn_at_203 = dots_per_inch != 203 && reported_width == 914;
    EXPECT_EQ(info.ulLogPixelsX, drawn_at_203 ? 203U : static_cast<ULONG>(dots_per_inch));
    EXPECT_EQ(info.ulLogPixelsY, info.ulLogPixelsX);
    const std::vector<std::string> errors = standin::LoggedErrors();
    ASSERT_EQ(errors.size(), logged + (drawn_at_203 ? 1 : 0));
    if (drawn_at_203) {
      EXPECT_THAT(errors.back(), HasSubstr("takes more memory than the printer's largest label"));
    }
  }
}

// A stored paper size that no DEVMODE sized: 100 m of 4 inch labels are 812 by 799213 dots, in rows
// of 104 bytes 83 MB even in 1 bit.
TEST_F(PdevTest, APaperSizeLargerThanThePrinterCouldPrintIsRefused) {
  Model();
  // Sizes in the record are in thousandths of a millimetre: 101600 is 4 inches, and 100'000'000 is
  // 100 m.
  const StockRecord record = {.width = 101600,
                              .height = 100'000'000,
                              .attributes = StockAttribute::UserDefined,
                              .paper_code = Stock::kUserPaperCode};
  Registry().SetString("Settings:User Form:: Name", "USER");
  Registry().SetBinary("Settings:User Form:: Data", BytesOf(record));
  standin::Queue queue;
  // With no width and length in the DEVMODE, the size comes from the stored stock.
  queue.devmode->Get()->dmPaperWidth = queue.devmode->Get()->dmPaperLength = 0;
  UseQueue(queue);
  ExpectRefusal("larger than the printer's largest label");

  // Drawn at the printer's resolution, it is still too large.
  JobDevmode()->dmPaperWidth = JobDevmode()->dmPaperLength = 0;
  JobDevmode()->dmPrintQuality = JobDevmode()->dmYResolution = 300;
  const size_t logged = standin::LoggedErrors().size();
  // The job's DEVMODE is passed along here so that its 300 dpi count. That adds an entry about the
  // resolution before the refusal, which is why ExpectRefusal, which allows just one, is not used.
  EXPECT_EQ(standin::PrinterDC::Create(Driver(), JobDevmode().Get()), nullptr);
  const std::vector<std::string> errors = standin::LoggedErrors();
  ASSERT_EQ(errors.size(), logged + 2);
  EXPECT_THAT(errors[logged], HasSubstr("the printer's resolution is used"));
  EXPECT_THAT(errors[logged + 1], HasSubstr("larger than the printer's largest label"));
}

TEST_F(PdevTest, APrinterThatCannotBePrintedToIsRefusedWithAReason) {
  Model();
  // The first and the second call are made to fail in turn, and either failure has to end in the
  // same refusal.
  for (const size_t call : {1, 2}) {
    standin::FailOnce("DocumentPropertiesW", call);
    ExpectRefusal("did not supply the job's DEVMODE");
  }
  standin::FailOnce("EngCreatePalette");
  ExpectRefusal("palette", /*names_printer=*/false);

  standin::Queue queue;
  queue.devmode->Get()->dmPrintQuality = 0;
  UseQueue(queue);
  ExpectRefusal("no resolution");

  // Each case starts again from a default queue, so that only the fault under test can cause the
  // refusal.
  queue = {};
  queue.devmode->SetDriverExtra(queue.devmode->DriverExtra().last(100));
  UseQueue(queue);
  ExpectRefusal("private settings");

  queue = {};
  // The private part has its full size here but holds only zeros, so a check of the size alone
  // would let it through.
  queue.devmode->SetDriverExtra(Bytes(queue.devmode->DriverExtra().size()));
  UseQueue(queue);
  ExpectRefusal("private settings");

  queue = {};
  queue.data_file = TEXT("xyzdt.dat");
  UseQueue(queue);
  ExpectRefusal("not DPL", /*names_printer=*/false);

  queue = {};
  queue.driver_name = u"Sample DPL 999";
  UseQueue(queue);
  ExpectRefusal("does not describe this printer");

  UseQueue({});
  // A maximum width of 0.3 inches rules out the printer's stocks, and the registry setting rules
  // out sizes of the user's own, so none is left to print on.
  UsePrinter("[Model]\nStock.Maximum.X=0.3 in");
  Registry().SetBool("Settings:Disable User Defined PaperSize", true);
  ExpectRefusal("no stock");
}

TEST_F(PdevTest, StrokesAreHookedOnlyWhereTheyCanBecomeMoreThanPixels) {
  // 0x5EB is 0x44B with HOOK_STROKEPATH (0x20), HOOK_STROKEANDFILLPATH (0x80) and HOOK_LINETO
  // (0x100) added; HOOK_FILLPATH (0x40) is in both. The plain printer gains the stroke hooks
  // through bit 0x10 of the flag word, while the dye-sublimation printer has them unless bit 0x10
  // of the colour options is set.
  const struct {
    const char* printer;
    uint32_t flag_word;
    uint16_t color_options;
    FLONG hooks;
  } cases[] = {
      {"", 0, 0, 0x44B},
      {"", 0x10, 0, 0x5EB},
      {kDyeSublimation, 0, 0, 0x5EB},
      {kDyeSublimation, 0, 0x10, 0x44B},
  };
  for (const auto& [printer, flag_word, color_options, hooks] : cases) {
    UsePrinter(printer);
    JobDevmode().SetPrivate<uint32_t>(kFlagWord, flag_word);
    JobDevmode().SetPrivate<uint16_t>(kColorOptions, color_options);
    EXPECT_EQ(Surface()->hsurf->hooks, hooks) << printer << flag_word << ' ' << color_options;
  }
}

TEST_F(PdevTest, OnlyAColorPageIsShortenedWhenMemoryIsShort) {
  Model();
  standin::FailOnce("EngCreateBitmap");
  EXPECT_EQ(standin::PrinterDC::Create(Driver()), nullptr);

  UsePrinter(kDyeSublimation);
  JobDevmode()->dmPaperLength = 90 * 254;
  // Only the first attempt fails, so a second, shorter bitmap can succeed.
  standin::FailOnce("EngCreateBitmap");
  EXPECT_EQ(Surface()->sizlBitmap.cx, 812);
  // The 90 inches would be 18270 rows. The shortened page keeps its width and gets as many whole
  // rows as 13 million dots allow: 13,000,000 / 812 is 16009.
  EXPECT_EQ(Surface()->sizlBitmap.cy, 13'000'000 / 812);
}

TEST_F(PdevTest, ASurfaceThatCannotBeHookedOrClearedIsNotPrintedFrom) {
  Model();
  standin::FailOnce("EngAssociateSurface");
  EXPECT_EQ(standin::PrinterDC::Create(Driver()), nullptr);

  // The document is started before the failure is armed, so that it strikes the lock taken to
  // clear the new page.
  ASSERT_TRUE(Dc().StartDoc());
  standin::FailOnce("EngLockSurface");
  EXPECT_FALSE(Dc().StartPage());
  EXPECT_THAT(standin::LoggedErrors(), ::testing::Contains(HasSubstr("could not be cleared")));
}

TEST_F(PdevTest, ACardPrintsWithoutALayerThatCouldNotBeMade) {
  UsePrinter(CardPrinter("YMCKO") + "Duplex=false");
  // The first bitmap, the page itself, is still made; the second, for a layer, fails.
  standin::FailOnce("EngCreateBitmap", 2);
  Page();
  ASSERT_EQ(Pdev().GetLayerSurface(SurfaceKind::Black), nullptr);
  Device().SetCurrentSurfaceKind(SurfaceKind::Black);
  // Choosing the absent layer has to lead back to the page's own surface instead of to null.
  EXPECT_EQ(PageSurfaceLock(Pdev(), Surface()).GetSurface(), Surface());
  EXPECT_TRUE(Dc().EndPage());
}

TEST_F(PdevTest, DrawingGoesToTheChosenLayerOfACard) {
  using enum SurfaceKind;
  // Gives the surface that a drawing call would get, and whether it is monochrome.
  // AllowDefaultKind stands for black drawing, which may be sent to the black layer without that
  // layer having been chosen. The lock ends with the call, and only the handle is kept for
  // comparison.
  const auto target = [this](bool black) {
    PageSurfaceLock lock(Pdev(), Surface());
    if (black) lock.AllowDefaultKind();
    return std::pair(lock.GetSurface()->hsurf, lock.IsMonochromeTarget());
  };
  const auto layer = [this](SurfaceKind kind) {
    EXPECT_NE(Pdev().GetLayerSurface(kind), nullptr);
    return std::pair(Pdev().GetLayerSurface(kind), true);
  };
  constexpr uint16_t kBlackToItsPanel = 0x20;
  JobDevmode().SetPrivate<uint16_t>(kColorOptions, kBlackToItsPanel);
  Page();
  // The label printer has no separate layer for black, so the option changes nothing: black goes
  // to the page, which is itself monochrome.
  EXPECT_EQ(target(true), std::pair(Surface()->hsurf, true));

  UsePrinter(CardPrinter("YMCKO") + "Duplex=false");
  JobDevmode().SetPrivate<uint16_t>(kColorOptions, kBlackToItsPanel);
  Page();
  const auto main = std::pair(Surface()->hsurf, false);
  EXPECT_EQ(Pdev().GetLayerSurface(UV), nullptr);
  // Even with the option set, drawing that does not allow the default kind stays on the colour
  // page.
  EXPECT_EQ(target(false), main);
  ASSERT_EQ(target(true), layer(Black));

  // The triangle covers (5, 5) but not (15, 15), as its slanted edge runs where x + y = 20. In the
  // layer 0 is a printed dot and 1 a blank one, and the colour page has to stay white under the
  // triangle.
  Dc().FillPath(standin::Path().AddFigure({{0, 0}, {20, 0}, {0, 20}}));
  EXPECT_EQ(standin::PixelAt(layer(Black).first->surface, 5, 5), 0U);
  EXPECT_EQ(standin::PixelAt(layer(Black).first->surface, 15, 15), 1U);
  EXPECT_EQ(standin::PixelAt(*Surface(), 5, 5), 0xFFFFFFU);

  // A layer that has been chosen takes precedence over the default one for black.
  Device().SetCurrentSurfaceKind(Overlay);
  EXPECT_EQ(target(true), layer(Overlay));
  // With Inhibitor chosen, black drawing goes to the page's own surface and does not fall back to
  // the black layer.
  Device().SetCurrentSurfaceKind(Inhibitor);
  EXPECT_EQ(target(true), main);
}

}  // namespace
}  // namespace kestrun
