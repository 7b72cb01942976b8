#include "tests/standin/support/StandInTest.h"

namespace kestrun {
namespace {

using StandInRegistry = StandInTest;

TEST_F(StandInRegistry, AQueryTellsTypeAndSizeAndRefusesAShortBuffer) {
  standin::SetRegistryValue(u"HKCU\\a/b:c", u"Name", standin::RegistryValue::String(u"ab"));
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"A/B:C", 0, KEY_READ, &key), ERROR_SUCCESS);
  BYTE data[6] = {};
  DWORD type = 0;
  DWORD size = 5;
  EXPECT_EQ(RegQueryValueExW(key, u"NAME", nullptr, &type, data, &size), ERROR_MORE_DATA);
  EXPECT_EQ(size, 6U);
  EXPECT_EQ(RegQueryValueExW(key, u"NAME", nullptr, &type, data, &size), ERROR_SUCCESS);
  EXPECT_EQ(type, REG_SZ);
  EXPECT_EQ(data[2], 'b');
  EXPECT_EQ(RegSetValueExW(key, u"Name", 0, REG_SZ, data, 2), ERROR_ACCESS_DENIED);
  RegCloseKey(key);
}

TEST_F(StandInRegistry, OnlyAKeyWithoutSubKeysIsDeletedAndItsHandlesThenFail) {
  standin::CreateRegistryKey(u"HKLM\\A\\B");
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"A", 0, KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
  EXPECT_EQ(RegDeleteKeyW(key, u""), ERROR_ACCESS_DENIED);
  EXPECT_EQ(RegDeleteKeyW(key, u"b"), ERROR_SUCCESS);
  EXPECT_EQ(RegDeleteKeyW(key, u""), ERROR_SUCCESS);
  EXPECT_FALSE(standin::RegistryKeyExists(u"HKLM\\A"));
  EXPECT_EQ(RegDeleteValueW(key, u"Name"), ERROR_KEY_DELETED);
  RegCloseKey(key);
}

}  // namespace
}  // namespace kestrun
