#include "settings/job/devmode/DevmodeHolder.h"

#include "foundation/system/SystemInfo.h"
#include "tests/settings/printer/support/PrinterTest.h"

namespace kestrun {
namespace {

TEST(DevmodeHolder, FieldsCountOnlyWithTheirBitsExceptColourAndResolution) {
  standin::Devmode devmode(300);
  devmode->dmFields = 0;
  devmode->dmPaperSize = 9;
  devmode->dmCopies = 5;
  devmode->dmOrientation = DMORIENT_LANDSCAPE;
  devmode->dmColor = DMCOLOR_COLOR;
  DevmodeHolder holder(devmode.Get());
  EXPECT_EQ(holder.GetPaperSize(), 256);
  EXPECT_EQ(holder.GetCopies(), 1);
  EXPECT_EQ(holder.GetOrientation(), 0);
  EXPECT_EQ(holder.GetColor(), 2);

  holder.SetResolution(0x0258FFFC);
  EXPECT_EQ(devmode->dmPrintQuality, -4);
  EXPECT_EQ(holder.GetResolution(), 0x0258FFFCU);
  EXPECT_EQ(devmode->dmFields, 0U);

  holder.SetPaperSize(260);
  holder.SetPaperWidth(500);
  holder.SetPaperLength(250);
  holder.SetCopies(3);
  holder.SetColor(1);
  EXPECT_EQ(devmode->dmFields, 0x90EU);
  EXPECT_EQ(holder.GetPaperSize(), 260);
  EXPECT_EQ(devmode->dmPaperWidth, 500);
  EXPECT_EQ(devmode->dmPaperLength, 250);
  EXPECT_EQ(holder.GetCopies(), 3);
}

TEST(DevmodeHolder, AHalfTurnNeedsThePrivateBlock) {
  standin::Devmode devmode;
  DevmodeHolder holder(devmode.Get());
  holder.SetOrientation(3);
  EXPECT_EQ(devmode->dmOrientation, DMORIENT_LANDSCAPE);
  EXPECT_EQ(devmode.DriverExtra()[1028], 0x11);
  EXPECT_EQ(holder.GetOrientation(), 3);
  holder.SetOrientation(0);
  EXPECT_EQ(holder.GetOrientation(), 0);

  devmode.SetDriverExtra({});
  holder.CopyFrom(*devmode.Get());
  holder.SetOrientation(3);
  EXPECT_EQ(holder.GetOrientation(), 1);
}

TEST(DevmodeHolder, ACopyHasItsOwnPrivateBlock) {
  standin::Devmode devmode;
  DevmodeHolder holder(devmode.Get());
  holder.CopyFrom(*holder.GetDevmode());
  holder.CopyFrom(*holder.GetDevmode());
  holder.GetPrivateDevmode()->SetFlag(PrivateFlag::Mirror, true);
  EXPECT_EQ(GetDevmodeBytes(*holder.GetDevmode())[220 + 1028], 0x12);
  EXPECT_EQ(devmode.DriverExtra()[1028], 0x10);
}

TEST(DevmodeHolder, HoldsNothingOfATruncatedDevmode) {
  const standin::Devmode devmode;
  DevmodeHolder holder;
  holder.CopyFrom(devmode.Bytes().first(devmode.Bytes().size() - 1));
  holder.SetCopies(3);
  holder.SetOrientation(3);
  holder.SetResolution(1);
  EXPECT_EQ(holder.GetDevmode(), nullptr);
  EXPECT_EQ(holder.GetPrivateDevmode(), nullptr);
  EXPECT_EQ(holder.GetCopies(), 1);
  EXPECT_EQ(holder.GetColor(), 1);
}

using DevmodeVersions = PrinterTest;

TEST_F(DevmodeVersions, KnownOnesNeedTheirSizeAndLaterOnesALaterWindows) {
  const auto supported = [](WORD version, WORD size) {
    DEVMODEW devmode{};
    devmode.dmSpecVersion = version;
    devmode.dmSize = size;
    return IsDevmodeVersionSupported(&devmode);
  };
  EXPECT_FALSE(IsDevmodeVersionSupported(nullptr));
  EXPECT_TRUE(supported(0x320, 188) && supported(0x400, 212) && supported(0x401, 220));
  EXPECT_FALSE(supported(0x401, 212) || supported(0x330, 188));
  EXPECT_TRUE(supported(0x402, 300));

  standin::SetWindowsVersion(6, 1);
  OSVersionInfo::Forget();
  EXPECT_FALSE(supported(0x402, 220));
}

}  // namespace
}  // namespace kestrun
