/*
 * Calls the driver's DDI entry points directly and checks what they return, which last error they
 * set and what they leave in their out parameters. The last two tests reach the driver through
 * printer contexts instead: one counts the bytes that jobs on several threads spool, the other the
 * font lists that are left after the driver is disabled.
 */
#include <gmock/gmock.h>

#include <thread>

#include "fonts/metrics/FontListMemo.h"
#include "tests/gdi/support/DriverTest.h"

namespace kestrun {
namespace {

using DriverEntry = DriverTest;

TEST_F(DriverEntry, OffersItsEntriesToAnEngineThatIsNewEnough) {
  DRVENABLEDATA data{};
  // The first pair has too low a version with enough room, the second a good version with 12 bytes
  // where the successful call below gives 16.
  for (const auto& [version, size] : {std::pair{0x10000, 16}, {0x20000, 12}}) {
    SetLastError(0);
    EXPECT_FALSE(DrvEnableDriver(version, size, &data));
    EXPECT_EQ(GetLastError(), 119U);
    EXPECT_EQ(data.pdrvfn, nullptr);
  }

  ASSERT_TRUE(DrvEnableDriver(0x20000, 16, &data));
  EXPECT_EQ(data.iDriverVersion, 0x30000U);
  std::vector<ULONG> indices;
  for (const DRVFN& entry : std::span(data.pdrvfn, data.c)) indices.push_back(entry.iFunc);
  EXPECT_THAT(indices, ::testing::ElementsAre(0, 1, 2, 3, 4, 7, 8, 13, 14, 15, 16, 18, 19, 20, 23,
                                              24, 26, 27, 28, 31, 32, 33, 34, 35, 37, 53));
}

TEST_F(DriverEntry, AnswersOnlyThatItRunsInUserMode) {
  DWORD answer = 7;
  DWORD needed = 0;
  EXPECT_FALSE(DrvQueryDriverInfo(2, &answer, 4, &needed));
  EXPECT_EQ(GetLastError(), 87U);
  EXPECT_FALSE(DrvQueryDriverInfo(1, &answer, 2, &needed));
  EXPECT_EQ(GetLastError(), 122U);
  EXPECT_EQ(needed, 4U);
  // A buffer of 2 bytes is too small: the size needed is reported, but the answer keeps its 7.
  EXPECT_EQ(answer, 7U);
  EXPECT_TRUE(DrvQueryDriverInfo(1, &answer, 4, &needed));
  EXPECT_EQ(answer, 1U);
}

TEST_F(DriverEntry, ACallWithoutAPdevFails) {
  SURFOBJ stranger{};
  EXPECT_FALSE(DrvStartPage(&stranger));
  EXPECT_EQ(GetLastError(), 87U);
  EXPECT_FALSE(DrvSendPage(nullptr));
  EXPECT_EQ(DrvEnableSurface(nullptr), nullptr);
  DrvDisablePDEV(nullptr);
}

// A sanitizer keeps real faults for itself.
#ifndef KESTRUN_SANITIZED
TEST_F(DriverEntry, AWildPdevFailsTheCallAndNotTheProcess) {
  SURFOBJ surface = {};
  surface.dhpdev = reinterpret_cast<DHPDEV>(0x1000);
  EXPECT_FALSE(DrvStartPage(&surface));
  EXPECT_EQ(GetLastError(), 487U);
}
#endif

TEST_F(DriverEntry, ThreadsPrintAtOnceAndLeaveNothingBehind) {
  const auto print = [this](const DEVMODEW* devmode) {
    const auto dc = standin::PrinterDC::Create(Driver(), devmode);
    EXPECT_TRUE(dc && dc->StartDoc() && dc->StartPage() && dc->DrawLine({9, 9}, {99, 9}) &&
                dc->EndDoc());
  };
  const DEVMODEW* devmode = JobDevmode().Get();
  print(devmode);
  // One job on this thread gives the length of a label; four threads with five jobs each must then
  // spool 20 times that.
  const size_t label_size = standin::TakeSpooledBytes().size();

  std::vector<std::jthread> threads;
  // This thread detaches without having printed.
  threads.emplace_back([this] { Driver().DetachThread(); });
  for (int i = 0; i < 4; ++i) {
    threads.emplace_back([&] {
      for (int job = 0; job < 5; ++job) print(devmode);
      Driver().DetachThread();
    });
  }
  // Clearing the vector joins the threads, so the bytes are counted once all of them have
  // finished.
  threads.clear();
  EXPECT_EQ(standin::SpooledBytes().size(), 20 * label_size);
}

// The font lists of one load of the driver are no use to the next.
TEST_F(DriverEntry, ForgetsTheFontListsThatItKeptOnceDisabled) {
  // CloseDc() runs after each round, so neither context is still open when the driver is disabled.
  for (int context = 0; context < 2; ++context, CloseDc()) Dc();
  EXPECT_GT(FontListMemo::CountPrinters(), 0);
  DrvDisableDriver();
  EXPECT_EQ(FontListMemo::CountPrinters(), 0);
}

}  // namespace
}  // namespace kestrun
