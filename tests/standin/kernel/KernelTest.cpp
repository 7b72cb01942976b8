/*
 * Checks the controls for failing calls, for resetting and for the clock, and the simulated file
 * mappings, thread slots and paths. The tests make plain Windows calls and compare what these
 * return with what the controls set or report. State set by one step carries on to the next within
 * a test, so the order of the lines matters.
 */
#include <gmock/gmock.h>

#include <thread>

#include "tests/standin/support/StandInTest.h"

namespace kestrun {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;
using StandInKernel = StandInTest;

TEST_F(StandInKernel, FailsTheChosenCallAndNoOther) {
  WCHAR folder[MAX_PATH];
  const auto ask = [&] { return GetSystemDirectoryW(folder, MAX_PATH) != 0; };
  standin::FailNthCall(2);
  // The elements of a braced list are evaluated from left to right, so the second `ask` is the
  // second call. The failed call counts as well, which makes three.
  EXPECT_THAT((std::vector{ask(), ask(), ask()}), ElementsAre(true, false, true));
  EXPECT_EQ(standin::CallCount(), 3U);
  EXPECT_EQ(standin::LastFailedFunction(), "GetSystemDirectoryW");

  standin::FailAlways("GetSystemDirectoryW");
  // A failure set by name leaves other functions working, and lasts until the reset.
  EXPECT_NE(GetModuleFileNameW(nullptr, folder, MAX_PATH), 0U);
  EXPECT_THAT((std::vector{ask(), ask()}), ElementsAre(false, false));
  standin::Reset();
  EXPECT_TRUE(ask());
}

TEST_F(StandInKernel, ResetRestoresTheMachine) {
  standin::SetAnsiCodePage(932);
  standin::PutFile(u"C:\\a.txt", "a");
  standin::CreateRegistryKey(u"HKCU\\A");
  standin::Reset();
  EXPECT_EQ(GetACP(), 1252U);
  EXPECT_FALSE(standin::FileContents(u"C:\\a.txt"));
  EXPECT_FALSE(standin::RegistryKeyExists(u"HKCU\\A"));
}

TEST_F(StandInKernel, AMappingIsSharedByNameUntilItsLastHandleAndViewAreGone) {
  const HANDLE created =
      CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 8192, u"block");
  const HANDLE opened = OpenFileMappingW(FILE_MAP_ALL_ACCESS, FALSE, u"block");
  // One byte more than the 8192 of the mapping is refused, and leaves no view among the open
  // handles counted below.
  EXPECT_EQ(MapViewOfFile(opened, FILE_MAP_ALL_ACCESS, 0, 0, 8193), nullptr);
  // A size of 0 maps the whole block.
  auto* const first = static_cast<char*>(MapViewOfFile(created, FILE_MAP_ALL_ACCESS, 0, 0, 0));
  auto* const second = static_cast<char*>(MapViewOfFile(opened, FILE_MAP_ALL_ACCESS, 0, 0, 8192));
  EXPECT_THAT(standin::OpenHandles(), ElementsAre(Pair("file mapping", 2), Pair("mapped view", 2)));
  first[8191] = 'x';
  CloseHandle(created);
  CloseHandle(opened);
  UnmapViewOfFile(first);
  // Both handles and the first view are gone, yet the second view still reads the byte written
  // through the first.
  EXPECT_EQ(second[0], 0);
  EXPECT_EQ(second[8191], 'x');
  UnmapViewOfFile(second);
  EXPECT_EQ(OpenFileMappingW(FILE_MAP_ALL_ACCESS, FALSE, u"block"), nullptr);
}

TEST_F(StandInKernel, ASlotHoldsAValueForEachThreadAndStartsEmpty) {
  int value = 0;
  const DWORD slot = TlsAlloc();
  TlsSetValue(slot, &value);
  std::thread([&] { EXPECT_EQ(TlsGetValue(slot), nullptr); }).join();
  EXPECT_EQ(TlsGetValue(slot), &value);
  TlsFree(slot);
  const DWORD again = TlsAlloc();
  // A slot allocated after the free must be empty, even if it gets the old number.
  EXPECT_EQ(TlsGetValue(again), nullptr);
  TlsFree(again);
}

TEST_F(StandInKernel, PathsIgnoreCaseAndStayOnTheDrive) {
  standin::PutFile(u"C:\\Folder\\File.txt", "text");
  EXPECT_EQ(standin::FileContents(u"c:\\FOLDER/file.TXT"), "text");
  // Steps above the root stay at the root.
  EXPECT_EQ(standin::FileContents(u"C:\\..\\..\\Folder\\.\\File.txt"), "text");
  EXPECT_EQ(standin::HostPath(u"D:\\Folder"), "");
  standin::SetModuleFolder(standin::HostPath(u"C:\\Folder"));
  EXPECT_EQ(standin::FileContents(std::u16string(standin::kModuleFolder) + u"\\file.txt"), "text");
}

TEST_F(StandInKernel, ASetClockMovesOnlyWhenToldAndWraps) {
  standin::SetTickCount(0xFFFFFFF0);
  Sleep(60'000);
  // The clock starts 16 below its wrap at 2^32, so 60000 ms later it reads 59984.
  EXPECT_EQ(GetTickCount(), 60'000U - 16);
}

}  // namespace
}  // namespace kestrun
