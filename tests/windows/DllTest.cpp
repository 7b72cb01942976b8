/*
 * Loads the driver DLL, finds two exports by name, and calls further entries through the table
 * that the enable call fills in. Each of the two rounds disables the driver before it frees the
 * library, and then throws an exception with the DLL gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <thread>

#include "foundation/system/Handles.h"
#include "platform/Ddi.h"

namespace kestrun {
namespace {

constexpr const WCHAR* kDriver = TEXT("kestrun-dpl.dll");

void EnableAndDisable(const LibraryHandle& dll) {
  auto* const query = FindExport<decltype(DrvQueryDriverInfo)>(dll, "DrvQueryDriverInfo");
  auto* const enable = FindExport<decltype(DrvEnableDriver)>(dll, "DrvEnableDriver");
  // A failed ASSERT leaves only this function, so the caller still frees the library.
  ASSERT_TRUE(query && enable);

  DWORD user_mode = 0;
  DWORD needed = 0;
  EXPECT_TRUE(query(DRVQUERY_USERMODE, &user_mode, sizeof user_mode, &needed));
  EXPECT_EQ(user_mode, 1u);

  DRVENABLEDATA data = {};
  EXPECT_FALSE(enable(0x10000, sizeof data, &data));
  EXPECT_EQ(GetLastError(), 119u);
  ASSERT_TRUE(enable(0x30000, sizeof data, &data));
  EXPECT_EQ(data.iDriverVersion, 0x30000u);
  ASSERT_EQ(data.c, 26u);

  const std::span table(data.pdrvfn, data.c);
  const auto entry = [&](ULONG index) {
    return std::find_if(table.begin(), table.end(), [&](DRVFN f) { return f.iFunc == index; })->pfn;
  };
  // A PDEV at an address that nobody owns makes the DLL's own code fault, inside its guard.
  const auto start_page =
      reinterpret_cast<PFN_DrvStartPage>(reinterpret_cast<void (*)()>(entry(INDEX_DrvStartPage)));
  SURFOBJ surface = {};
  surface.dhpdev = reinterpret_cast<DHPDEV>(0x1000);
  EXPECT_FALSE(start_page(&surface));
  EXPECT_EQ(GetLastError(), DWORD{ERROR_INVALID_ADDRESS});

  // A thread that starts and ends while the DLL is loaded makes the loader notify the DLL of both,
  // unless it has turned these calls off.
  std::thread([] {}).join();
  reinterpret_cast<void (*)()>(entry(INDEX_DrvDisableDriver))();
}

TEST(Dll, LoadsAnswersAndUnloadsMoreThanOnce) {
  for (int round = 0; round < 2; ++round) {
    LibraryHandle dll(LoadLibraryW(kDriver));
    ASSERT_TRUE(dll) << "error " << GetLastError();
    EnableAndDisable(dll);
    dll.reset();
    // A null handle shows that the last reference is gone, so the next round loads the DLL afresh.
    EXPECT_EQ(GetModuleHandleW(kDriver), nullptr);
    // The search for a handler would run into one that the DLL left behind.
    EXPECT_ANY_THROW(throw round);
  }
}

}  // namespace
}  // namespace kestrun
