/*
 * Runs printer contexts against a fake driver that notes the calls it receives, then compares
 * those notes and the painted page with what is expected. OpenPage brings a context to an open
 * page and discards the notes so far, so a test sees the calls of its own drawing. A test steers
 * the fake through refused, which names calls to turn down, and through hooks, which decides
 * whether drawing calls reach it.
 */
#include "standin/gdi/printing/PrinterDC.h"

#include <gmock/gmock.h>

#include <thread>

#include "tests/standin/support/FakeDriver.h"
#include "tests/standin/support/Pictures.h"
#include "tests/standin/support/StandInTest.h"

namespace kestrun {
namespace {

using namespace standin;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class PrinterContext : public StandInTest {
 protected:
  // A context with a blank page open, and no calls noted.
  PrinterDC& OpenPage() {
    // A context left from an earlier call is destroyed by this assignment, and the notes of its
    // closing calls are discarded below with the rest.
    dc_ = PrinterDC::Create(driver_);
    EXPECT_TRUE(dc_->StartDoc() && dc_->StartPage());
    fake_.TakeCalls();
    return *dc_;
  }

  const SURFOBJ& Page() { return *dc_->device().surface(); }

  static bool DrawEverything(PrinterDC& dc) {
    const Image image{BitmapOf({"#.", ".#"}), Palette::BlackAndWhite()};
    dc.SelectFont(MakeLogFont(u"Arial", 20));
    return dc.PatBlt({1, 1, 5, 5}) && dc.DrawImage({10, 1, 12, 3}, image) &&
           dc.DrawImage({20, 1, 30, 11}, image) && dc.DrawLine({1, 20}, {50, 30}) &&
           dc.FillPath(Path::Ellipse({60, 5, 90, 30})) &&
           dc.StrokeAndFillPath(Path::Rectangle({100, 10, 120, 30}), {.width = 3}) &&
           dc.TextOut({5, 80}, u"Text");
  }

  // The order matters: members are destroyed from last to first, so the context goes before the
  // module it uses, and the module before the fake that notes its calls.
  FakeDriver fake_;
  DriverModule driver_{FakeDriver::Exports()};
  std::unique_ptr<PrinterDC> dc_;
};

TEST(DriverModule, LoadsEnablesAndUnloadsInOrder) {
  FakeDriver fake;
  // The module lives for this statement alone, so both loading and unloading are noted. The
  // numbers are the usual DllMain reasons: 1 attaches the process, 3 detaches a thread and 0
  // detaches the process.
  DriverModule{FakeDriver::Exports()};
  EXPECT_THAT(fake.TakeCalls(), ElementsAre("Initialize 1", "QueryDriverInfo", "EnableDriver",
                                            "DisableDriver", "Initialize 3", "Initialize 0"));
  // A load that fails half way must still end with the process detach.
  fake.refused = {"EnableDriver"};
  EXPECT_THROW(DriverModule{FakeDriver::Exports()}, std::runtime_error);
  EXPECT_EQ(fake.TakeCalls().back(), "Initialize 0");
  EXPECT_THROW(DriverModule{KESTRUN_BIN_DIR "/missing.so"}, std::runtime_error);
  EXPECT_THROW(DriverModule{KESTRUN_BIN_DIR "/libstandin.so"}, std::runtime_error);
}

TEST_F(PrinterContext, ADocumentWithAResetRunsInGdisOrder) {
  // Discards the calls made while the fixture loaded the module.
  fake_.TakeCalls();
  dc_ = PrinterDC::Create(driver_);
  EXPECT_FALSE(dc_->StartPage());
  EXPECT_TRUE(dc_->StartDoc() && dc_->StartPage());
  EXPECT_FALSE(dc_->Reset(nullptr));
  EXPECT_TRUE(dc_->EndPage());
  EXPECT_FALSE(dc_->EndPage());
  // The reset sets up the new device completely before the old one is taken down, with ResetPDEV
  // between them. EndDoc comes while a page is open, so that page is sent first.
  EXPECT_TRUE(dc_->Reset(nullptr) && dc_->StartPage() && dc_->EndDoc() && dc_->StartDoc());
  // The second document is still open, so destroying the context aborts it.
  dc_.reset();
  EXPECT_THAT(fake_.TakeCalls(),
              ElementsAre("EnablePDEV", "CompletePDEV", "EnableSurface", "StartDoc", "StartPage",
                          "SendPage", "EnablePDEV", "CompletePDEV", "EnableSurface", "ResetPDEV",
                          "DisableSurface", "DisablePDEV", "StartPage", "SendPage", "EndDoc",
                          "StartDoc", "EndDoc aborted", "DisableSurface", "DisablePDEV"));
}

TEST_F(PrinterContext, WhatTheDriverRefusesIsUndone) {
  PrinterDC& dc = OpenPage();
  // An open page would make Reset fail by itself, and the refusals below would then prove nothing.
  dc.EndPage();
  const DHPDEV pdev = dc.device().pdev;
  for (const char* entry : {"EnablePDEV", "EnableSurface", "ResetPDEV"}) {
    fake_.refused = {entry};
    EXPECT_FALSE(dc.Reset(nullptr)) << entry;
    EXPECT_EQ(dc.device().pdev, pdev);
  }
  fake_.refused = {"EnableSurface"};
  EXPECT_EQ(PrinterDC::Create(driver_), nullptr);
}

TEST_F(PrinterContext, OnlyHookedCallsReachTheDriverAndThePageIsTheSame) {
  EXPECT_TRUE(DrawEverything(OpenPage()));
  EXPECT_THAT(fake_.TakeCalls(),
              ElementsAre("BitBlt 1,1,5,5", "CopyBits", "StretchBlt", "LineTo", "StrokePath",
                          "FillPath", "StrokeAndFillPath", "TextOut Text screen"));
  const Picture hooked = PictureOf(Page());

  fake_.hooks = 0;
  EXPECT_TRUE(DrawEverything(OpenPage()));
  EXPECT_THAT(fake_.TakeCalls(), IsEmpty());
  EXPECT_EQ(PictureOf(Page()), hooked);

  fake_.hooks = FakeDriver::kAllHooks;
  // The driver turns these calls down, and the page must still come out the same.
  fake_.refused = {"LineTo", "StrokePath", "FillPath", "StrokeAndFillPath"};
  EXPECT_TRUE(DrawEverything(OpenPage()));
  EXPECT_EQ(PictureOf(Page()), hooked);
}

TEST_F(PrinterContext, TheClipIsAsSimpleAsTheDrawingAllows) {
  PrinterDC& dc = OpenPage();
  // The rectangle overhangs the 200 by 100 page, whose edges clip it even before a clip is set.
  dc.PatBlt({190, 90, 210, 110}, rop::kWhiteness);
  dc.SetClip({{10, 10, 20, 20}, {30, 10, 40, 20}});
  // The first area lies inside one box and needs no clip, the second is cut by one box, and the
  // third touches both and needs the region. The last falls in the gap between them: it succeeds,
  // but the driver is not called.
  for (const RECTL area :
       {RECTL{11, 11, 12, 12}, {5, 12, 12, 13}, {19, 15, 31, 16}, {21, 0, 29, 50}}) {
    EXPECT_TRUE(dc.PatBlt(area));
  }
  dc.RemoveClip();
  dc.PatBlt({0, 0, 1, 1});
  EXPECT_THAT(fake_.TakeCalls(),
              ElementsAre("BitBlt 190,90,210,110 within 190,90,200,100", "BitBlt 11,11,12,12",
                          "BitBlt 5,12,12,13 within 10,12,12,13",
                          "BitBlt 19,15,31,16 within a region", "BitBlt 0,0,1,1"));
  // The clip lets through 1 + 2 + 2 pixels: column 11, columns 10 and 11, then 19 and 30. The fill
  // after RemoveClip adds the sixth.
  EXPECT_EQ(CountBlack(Page()), 6u);
}

TEST_F(PrinterContext, AGreyBrushIsDitheredOnceByTheDriverOrElseByTheEngine) {
  PrinterDC& dc = OpenPage();
  dc.SetColor(0x808080);
  // The first fill has the grey dithered, and the second reuses the result, so DitherColor is
  // noted once.
  dc.PatBlt({0, 1, 8, 4});
  dc.PatBlt({8, 1, 16, 4});
  EXPECT_THAT(fake_.TakeCalls(),
              ElementsAre("DitherColor 8421504", "BitBlt 0,1,8,4", "BitBlt 8,1,16,4"));
  EXPECT_EQ(BlackBounds(Page()), "0,2,16,3");

  fake_.refused = {"DitherColor"};
  dc.SetColor(0x404040);
  dc.PatBlt({0, 0, 16, 16});
  // This fill covers the earlier ones completely, and grey 64 leaves 256 - 64 = 192 pixels black.
  EXPECT_EQ(CountBlack(Page()), 192u);
}

TEST_F(PrinterContext, AStyleIsMeasuredInTheDevicesSteps) {
  OpenPage().DrawLine({0, 0}, {20, 0}, {.style = {1, 1}});
  // One style unit spans 8 pixels here: 8 drawn, 8 skipped, then 4 more up to the end point, which
  // is left out.
  EXPECT_EQ(PictureOf(Page())[0].substr(0, 21), "########........####.");
}

TEST_F(PrinterContext, BitmapFontsKeepTheirSizeAndScalableOnesTakeTheRequested) {
  PrinterDC& dc = OpenPage();
  LOGFONTW turned = MakeLogFont(u"Fixed", 9);
  // 80 degrees, in tenths, comes out as a quarter turn. Level text in this face would fill
  // 50,42,60,52; turned about 50,50 it runs upward and fills 42,40,52,50.
  turned.lfEscapement = 800;
  // The fourth request repeats the first, and its face is not queried again. A request for 17
  // still gets the 20-pixel face 2, whereas the scalable font gives the 30 asked for.
  for (const LOGFONTW& font : {MakeLogFont(u"FIXED", 17), turned, MakeLogFont(u"Scalable", 30),
                               MakeLogFont(u"FIXED", 17)}) {
    dc.SelectFont(font);
    EXPECT_TRUE(dc.TextOut({50, 50}, u"ab"));
  }
  EXPECT_THAT(fake_.TakeCalls(),
              ElementsAre("QueryFontData 2", "TextOut ab face 2 50,34,70,54", "QueryFontData 1",
                          "TextOut ab face 1 42,40,52,50", "QueryFontData 3",
                          "TextOut ab face 3 50,26,80,56", "TextOut ab face 2 50,34,70,54"));
  EXPECT_EQ(dc.SelectedFont()->TextWidth(u"abc"), 30);
  EXPECT_EQ(CountBlack(Page()), 0u);

  fake_.refused = {"QueryFontData"};
  dc.SelectFont(MakeLogFont(u"Scalable", 31));
  EXPECT_FALSE(dc.TextOut({50, 50}, u"ab"));
}

TEST_F(PrinterContext, AnUnderlineFollowsItsTextAsARectangle) {
  PrinterDC& dc = OpenPage();
  LOGFONTW font = MakeLogFont(u"Fixed", 10);
  font.lfUnderline = TRUE;
  dc.SelectFont(font);
  // Two characters of 5 pixels reach column 202, beyond the page's edge at 200, so text and
  // underline both arrive with a clip.
  dc.TextOut({192, 50}, u"ab");
  EXPECT_THAT(fake_.TakeCalls(),
              ElementsAre("QueryFontData 1", "TextOut ab face 1 192,42,202,52 within 192,42,200,52",
                          "BitBlt 192,52,202,53 within 192,52,200,53"));
}

TEST_F(PrinterContext, TheDriverCanDrawThroughTheContextDuringItsOwnCall) {
  PrinterDC& dc = OpenPage();
  fake_.during_text = [&](FONTOBJ& outer) {
    // The text drawn below uses a device font and enters this function again; returning here ends
    // the recursion.
    if (outer.flFontType & FO_TYPE_DEVICE) return;
    const LOGFONTW request = MakeLogFont(u"Fixed", 10);
    const HFONT font = CreateFontIndirectW(&request);
    const HGDIOBJ previous = SelectObject(dc.handle(), font);
    EXPECT_TRUE(ExtTextOutW(dc.handle(), 7, 30, 0, nullptr, u"in", 2, nullptr));
    // The outer font goes back before the inner one is deleted, and the last check reads it.
    SelectObject(dc.handle(), previous);
    DeleteObject(font);
  };
  dc.SelectFont(MakeLogFont(u"Arial", 20));
  EXPECT_TRUE(dc.TextOut({5, 80}, u"out"));
  EXPECT_THAT(fake_.TakeCalls(),
              ElementsAre("TextOut out screen", "QueryFontData 1", "TextOut in face 1 7,30,17,40"));
  EXPECT_EQ(FamilyName(dc.SelectedFont()->metrics()), u"Arial");
}

TEST_F(PrinterContext, ContextsOnSeveralThreadsDrawWhatOneDraws) {
  DrawEverything(OpenPage());
  const Picture expected = PictureOf(Page());
  // Declared after the expected picture, so the threads are joined before what they read is
  // destroyed.
  std::vector<std::jthread> threads;
  for (int i = 0; i < 8; ++i) {
    threads.emplace_back([&] {
      const auto dc = PrinterDC::Create(driver_);
      EXPECT_TRUE(dc->StartDoc() && dc->StartPage() && DrawEverything(*dc));
      EXPECT_EQ(PictureOf(*dc->device().surface()), expected);
    });
  }
}

}  // namespace
}  // namespace kestrun
