/*
 * Checks that a checkpoint brings the simulated registry, drive, event log and debugger output
 * back to what they held when it was set. The first two tests prepare a state, set the checkpoint,
 * change things through the Windows calls and the controls, then restore and look. A restore
 * leaves the checkpoint in place and can be repeated, while a reset ends it.
 */
#include <gmock/gmock.h>

#include "standin/kernel/Checkpoint.h"
#include "tests/standin/support/StandInTest.h"

namespace kestrun {
namespace {

using StandInCheckpoint = StandInTest;
using standin::RegistryValue;

constexpr char16_t kKey[] = u"HKLM\\Queue";

// An absent value is an empty optional, which equals no RegistryValue and counts as false, so one
// helper serves the checks for content and for absence.
std::optional<RegistryValue> Value(std::u16string_view key, std::u16string_view name) {
  return standin::GetRegistryValue(key, name);
}

// A failed ASSERT_NE leaves only this helper; the calling test records the failure and goes on.
void WriteFile(std::u16string_view path, std::string_view contents, DWORD disposition) {
  const std::u16string terminated(path);
  const HANDLE file = CreateFileW(terminated.c_str(), GENERIC_WRITE, 0, nullptr, disposition,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  DWORD written = 0;
  // The `::` is needed because this helper hides the Windows function of the same name inside the
  // namespace.
  EXPECT_TRUE(
      ::WriteFile(file, contents.data(), static_cast<DWORD>(contents.size()), &written, nullptr));
  CloseHandle(file);
}

// What a job may do to the registry: values set anew, changed in type and bytes, deleted, keys made
// below new and old keys, and a key with sub-keys deleted, through the calls and the controls. Each
// round starts from the checkpoint, so the second finds what the first found.
TEST_F(StandInCheckpoint, PutsTheRegistryBackAsOftenAsAsked) {
  standin::SetRegistryValue(kKey, u"Kept", RegistryValue::Dword(1));
  standin::SetRegistryValue(u"HKLM\\Queue\\Fonts\\One", u"Name", RegistryValue::String(u"a"));
  standin::SetRegistryValue(kKey, u"Gone", RegistryValue::Dword(2));
  standin::SetCheckpoint();

  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(Value(kKey, u"Kept"), RegistryValue::Dword(1));
    EXPECT_EQ(Value(kKey, u"Gone"), RegistryValue::Dword(2));
    EXPECT_EQ(Value(u"HKLM\\Queue\\Fonts\\One", u"Name"), RegistryValue::String(u"a"));
    EXPECT_FALSE(standin::RegistryKeyExists(u"HKLM\\Queue\\New"));

    HKEY key = nullptr;
    // One call makes both `New` and `Deeper`, so the restore has two levels to take away.
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, u"Queue\\New\\Deeper", 0, nullptr, 0,
                              KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    const BYTE bytes[] = {1, 2, 3};
    EXPECT_EQ(RegSetValueExW(key, u"Made", 0, REG_BINARY, bytes, sizeof bytes), ERROR_SUCCESS);
    RegCloseKey(key);
    ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"Queue", 0, KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
    // Names ignore case, so this replaces the DWORD in `Kept` with three bytes of another type.
    EXPECT_EQ(RegSetValueExW(key, u"KEPT", 0, REG_BINARY, bytes, sizeof bytes), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteValueW(key, u"gone"), ERROR_SUCCESS);
    RegCloseKey(key);
    standin::SetRegistryValue(u"HKLM\\Queue\\Fonts\\One\\Below", u"X", RegistryValue::Dword(3));
    standin::RemoveRegistryKey(u"HKLM\\Queue\\Fonts");
    // Makes the removed key anew, so the restore must drop `Again` as well as bring back `One`,
    // which the next round checks.
    standin::SetRegistryValue(u"HKLM\\Queue\\Fonts", u"Again", RegistryValue::Dword(4));
    standin::DenyRegistryWrites(kKey);

    standin::RestoreCheckpoint();
    EXPECT_FALSE(standin::RegistryKeyExists(u"HKLM\\Queue\\Fonts\\One\\Below"));
    EXPECT_FALSE(Value(u"HKLM\\Queue\\Fonts", u"Again"));
    // Full access is granted again only if the restore has also lifted the denial of writes.
    ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"Queue", 0, KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
    RegCloseKey(key);
  }
}

TEST_F(StandInCheckpoint, PutsFilesAndFoldersAndTheLogsBack) {
  standin::PutFile(u"C:\\Driver\\model.zip", "model");
  OutputDebugStringW(u"before ");
  standin::SetCheckpoint();

  standin::PutFile(u"C:\\Driver\\model.zip", "changed");
  // The folders on the way are made along with the file, and the restore has to remove them too.
  standin::PutFile(u"C:\\New\\Folder\\file.txt", "new");
  WriteFile(u"C:\\Driver\\model.zip", "over", CREATE_ALWAYS);
  // OPEN_ALWAYS makes the file, since there is no log.txt yet.
  WriteFile(u"C:\\Driver\\log.txt", "line", OPEN_ALWAYS);
  EXPECT_TRUE(CreateDirectoryW(u"C:\\Made", nullptr));
  const HANDLE source = RegisterEventSourceW(nullptr, u"Job");
  const WCHAR* texts[] = {u"failed"};
  ReportEventW(source, EVENTLOG_ERROR_TYPE, 0, 1, nullptr, 1, 0, texts, nullptr);
  DeregisterEventSource(source);
  OutputDebugStringW(u"during");

  standin::RestoreCheckpoint();
  EXPECT_EQ(standin::FileContents(u"C:\\Driver\\model.zip"), "model");
  EXPECT_FALSE(standin::FileContents(u"C:\\Driver\\log.txt"));
  EXPECT_EQ(GetFileAttributesW(u"C:\\New"), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetFileAttributesW(u"C:\\Made"), INVALID_FILE_ATTRIBUTES);
  EXPECT_THAT(standin::LoggedErrors(), ::testing::IsEmpty());
  // Text from before the checkpoint stays; only what was added after it goes.
  EXPECT_EQ(standin::DebuggerOutput(), u"before ");
}

TEST_F(StandInCheckpoint, KeepsWhatCameBeforeItAndEndsWithAReset) {
  standin::SetRegistryValue(kKey, u"Before", RegistryValue::Dword(1));
  // No checkpoint has been set in this test, so the restore must leave the value alone.
  standin::RestoreCheckpoint();
  EXPECT_TRUE(Value(kKey, u"Before"));

  standin::SetCheckpoint();
  standin::Reset();
  standin::SetRegistryValue(kKey, u"After", RegistryValue::Dword(2));
  // Had the checkpoint outlived the reset, this would take `After` away.
  standin::RestoreCheckpoint();
  EXPECT_TRUE(Value(kKey, u"After"));
}

}  // namespace
}  // namespace kestrun
