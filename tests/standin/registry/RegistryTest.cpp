/*
 * Checks the simulated registry through the Windows calls: queries, access rights, deletion, the
 * order of sub-keys, names that differ in case, the life of handles, and lookups after changes.
 * Keys are mostly laid out with the standin controls and then examined through handles from
 * RegOpenKeyExW or RegCreateKeyExW. Two tests also set a checkpoint, change keys or values and
 * restore it, to see that opens and reads follow the restored state.
 */
#include <gmock/gmock.h>

#include "standin/kernel/Checkpoint.h"
#include "tests/standin/support/StandInTest.h"

namespace kestrun {
namespace {

using StandInRegistry = StandInTest;
using ::testing::ElementsAreArray;

// The names of the sub-keys, in the order of RegEnumKeyW.
std::vector<std::u16string> SubKeys(HKEY key) {
  // Ends at the first error of whatever kind, so a bad handle gives an empty list. The key must
  // not change during the loop, since a made or deleted sub-key would shift the indexes.
  std::vector<std::u16string> names;
  WCHAR name[256];
  for (DWORD index = 0; RegEnumKeyW(key, index, name, std::size(name)) == ERROR_SUCCESS; ++index) {
    names.emplace_back(name);
  }
  return names;
}

// The error of opening `path`, whose handle is closed again.
LSTATUS OpenAndClose(HKEY parent, const WCHAR* path, REGSAM access) {
  HKEY key = nullptr;
  const LSTATUS status = RegOpenKeyExW(parent, path, 0, access, &key);
  if (key != nullptr) RegCloseKey(key);
  return status;
}

// The count stays 0 when the query fails, which the test of closed handles relies on.
DWORD ValueCount(HKEY key) {
  DWORD values = 0;
  RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr,
                   nullptr, nullptr, nullptr);
  return values;
}

TEST_F(StandInRegistry, AQueryTellsTypeAndSizeAndRefusesAShortBuffer) {
  // Only the backslash separates keys, so `a/b:c` is a single name. The string takes 6 bytes: two
  // characters and the terminator at two bytes each.
  standin::SetRegistryValue(u"HKCU\\a/b:c", u"Name", standin::RegistryValue::String(u"ab"));
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"A/B:C", 0, KEY_READ, &key), ERROR_SUCCESS);
  BYTE data[6] = {};
  DWORD type = 0;
  DWORD size = 5;
  // One byte too few. The call puts the needed 6 into `size`, which the second query then uses as
  // its buffer size.
  EXPECT_EQ(RegQueryValueExW(key, u"NAME", nullptr, &type, data, &size), ERROR_MORE_DATA);
  EXPECT_EQ(size, 6U);
  EXPECT_EQ(RegQueryValueExW(key, u"NAME", nullptr, &type, data, &size), ERROR_SUCCESS);
  EXPECT_EQ(type, REG_SZ);
  // Each character takes two bytes, low byte first, so the second one starts at index 2.
  EXPECT_EQ(data[2], 'b');
  // The handle was opened with KEY_READ, which does not allow setting values.
  EXPECT_EQ(RegSetValueExW(key, u"Name", 0, REG_SZ, data, 2), ERROR_ACCESS_DENIED);
  RegCloseKey(key);
}

TEST_F(StandInRegistry, OnlyAKeyWithoutSubKeysIsDeletedAndItsHandlesThenFail) {
  standin::CreateRegistryKey(u"HKLM\\A\\B");
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"A", 0, KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
  // An empty name means the key of the handle itself, which is refused while `B` is below it and
  // works once `B` is gone.
  EXPECT_EQ(RegDeleteKeyW(key, u""), ERROR_ACCESS_DENIED);
  EXPECT_EQ(RegDeleteKeyW(key, u"b"), ERROR_SUCCESS);
  EXPECT_EQ(RegDeleteKeyW(key, u""), ERROR_SUCCESS);
  EXPECT_FALSE(standin::RegistryKeyExists(u"HKLM\\A"));
  // The handle is still open, but its key is gone, so the error is that of a deleted key and not
  // of an invalid handle.
  EXPECT_EQ(RegDeleteValueW(key, u"Name"), ERROR_KEY_DELETED);
  RegCloseKey(key);
}

// Upper case puts the underscore after the letters, and an accented letter after both, whatever
// the order and the case in which the keys were made.
TEST_F(StandInRegistry, EnumeratesSubKeysInTheOrderOfTheirNamesInUpperCase) {
  // In upper case AB, ALPHA and A_B differ at the second character: B (0x42), L (0x4C), underscore
  // (0x5F). Sorted in lower case, a_b would come first, as the underscore lies before b (0x62).
  for (const std::u16string name :
       {u"zeta", u"_x", u"Alpha", u"\u00E9", u"a_b", u"Z", u"mu", u"AB"}) {
    standin::CreateRegistryKey(u"HKCU\\List\\" + name);
  }
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"List", 0, KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
  EXPECT_THAT(SubKeys(key), ElementsAreArray<std::u16string>(
                                {u"AB", u"Alpha", u"a_b", u"mu", u"Z", u"zeta", u"_x", u"\u00E9"}));

  // Deletes by a name in another case. The key made again takes its old place in the order but
  // shows its new spelling.
  EXPECT_EQ(RegDeleteKeyW(key, u"ALPHA"), ERROR_SUCCESS);
  EXPECT_EQ(RegDeleteKeyW(key, u"z"), ERROR_SUCCESS);
  HKEY made = nullptr;
  ASSERT_EQ(RegCreateKeyExW(key, u"alpha", 0, nullptr, 0, KEY_READ, nullptr, &made, nullptr),
            ERROR_SUCCESS);
  RegCloseKey(made);
  EXPECT_THAT(SubKeys(key), ElementsAreArray<std::u16string>(
                                {u"AB", u"alpha", u"a_b", u"mu", u"zeta", u"_x", u"\u00E9"}));
  RegCloseKey(key);
}

TEST_F(StandInRegistry, EnumeratesInOrderAfterManyKeysAreMadeAndDeletedOutOfOrder) {
  // Two digits keep the order of names equal to that of numbers: 7 gives K07 and 12 gives k12. The
  // changing case of the first letter would split the list into odd and even numbers if case
  // counted.
  const auto name = [](int number) {
    return std::u16string(number % 2 == 0 ? u"k" : u"K") + char16_t(u'0' + number / 10) +
           char16_t(u'0' + number % 10);
  };
  // 17 and 40 have no common divisor, so this makes every number once.
  for (int i = 0; i < 40; ++i) standin::CreateRegistryKey(u"HKCU\\List\\" + name(i * 17 % 40));
  // Takes away 0, 3, 6 and so on up to 39, which is 14 keys, and leaves 26.
  for (int number = 0; number < 40; number += 3) {
    standin::RemoveRegistryKey(u"HKCU\\List\\" + name(number));
  }
  std::vector<std::u16string> left;
  for (int number = 0; number < 40; ++number) {
    if (number % 3 != 0) left.push_back(name(number));
  }
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"List", 0, KEY_READ, &key), ERROR_SUCCESS);
  EXPECT_THAT(SubKeys(key), ElementsAreArray(left));
  RegCloseKey(key);
}

// Case goes by the characters' capitals, which the micro sign, for one, does not have.
TEST_F(StandInRegistry, NamesThatDifferOnlyInCaseNameOneKeyAndOneValue) {
  const struct {
    std::u16string made;
    std::u16string asked;
    bool same;
  } cases[] = {
      {u"Settings", u"SETTINGS", true}, {u"\u00C4rger", u"\u00E4RGER", true},
      {u"\u03BCm", u"\u039CM", true},   {u"\u00B5m", u"\u039CM", false},
      {u"a b", u"A_B", false},
  };
  for (const auto& [made, asked, same] : cases) {
    SCOPED_TRACE(standin::ToUtf8(asked));
    // Without a reset, the values left under HKEY_CURRENT_USER by one case would be counted in the
    // next.
    standin::Reset();
    standin::CreateRegistryKey(u"HKCU\\" + made);
    DWORD disposition = 0;
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, asked.c_str(), 0, nullptr, 0, KEY_READ, nullptr,
                              &key, &disposition),
              ERROR_SUCCESS);
    // Creating a key under a name that matches an existing one opens that key; any other name
    // makes a second key.
    EXPECT_EQ(disposition, same ? REG_OPENED_EXISTING_KEY : REG_CREATED_NEW_KEY);
    RegCloseKey(key);

    const BYTE first = 1;
    const BYTE second = 2;
    RegSetValueExW(HKEY_CURRENT_USER, made.c_str(), 0, REG_BINARY, &first, 1);
    // If the names match, this overwrites the first value: the count is then 1 and `made` reads 2.
    // Otherwise both values exist and `made` still reads 1.
    RegSetValueExW(HKEY_CURRENT_USER, asked.c_str(), 0, REG_BINARY, &second, 1);
    EXPECT_EQ(ValueCount(HKEY_CURRENT_USER), same ? 1U : 2U);
    BYTE read = 0;
    DWORD size = 1;
    EXPECT_EQ(RegQueryValueExW(HKEY_CURRENT_USER, made.c_str(), nullptr, nullptr, &read, &size),
              ERROR_SUCCESS);
    EXPECT_EQ(read, same ? second : first);
    EXPECT_EQ(RegDeleteValueW(HKEY_CURRENT_USER, asked.c_str()), ERROR_SUCCESS);
    // Deleting through `asked` takes the single value away, or leaves the one called `made`.
    EXPECT_EQ(ValueCount(HKEY_CURRENT_USER), same ? 0U : 1U);
  }
}

// Opens keys 0 to 5, closes 0, 2 and 4, then opens 6 to 11, so nine handles are open at the end.
// New handles must not take the number of a closed one, as a stale handle would then reach another
// key.
TEST_F(StandInRegistry, EachHandleKeepsItsKeyWhileOthersAreOpenedAndClosed) {
  constexpr int kKeys = 12;
  const auto path = [](int number) { return u"K" + std::u16string(1, char16_t(u'a' + number)); };
  for (int number = 0; number < kKeys; ++number) {
    standin::SetRegistryValue(u"HKCU\\" + path(number), u"Number",
                              standin::RegistryValue::Dword(number));
  }
  const auto opened = [&](int number) {
    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, path(number).c_str(), 0, KEY_READ, &key),
              ERROR_SUCCESS);
    return key;
  };
  std::vector<std::pair<HKEY, int>> open;
  open.reserve(kKeys);
  std::vector<HKEY> closed;
  for (int number = 0; number < kKeys / 2; ++number) open.emplace_back(opened(number), number);
  for (size_t i = 0; i < open.size(); i += 2) {
    EXPECT_EQ(RegCloseKey(open[i].first), ERROR_SUCCESS);
    closed.push_back(open[i].first);
  }
  // The closed entries are erased only after the loop above, because erasing within it would shift
  // the indexes it steps through.
  std::erase_if(open, [&](const auto& key) { return std::ranges::count(closed, key.first) != 0; });
  for (int number = kKeys / 2; number < kKeys; ++number) open.emplace_back(opened(number), number);

  for (const auto& [key, number] : open) {
    EXPECT_EQ(std::ranges::count(closed, key), 0);
    DWORD read = 0;
    DWORD size = sizeof read;
    EXPECT_EQ(
        RegQueryValueExW(key, u"Number", nullptr, nullptr, reinterpret_cast<BYTE*>(&read), &size),
        ERROR_SUCCESS);
    EXPECT_EQ(read, DWORD(number));
  }
  for (const HKEY key : closed) {
    // A closed handle finds nothing, although its key is still there.
    EXPECT_EQ(ValueCount(key), 0U);
    EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);
  }
  for (const auto& [key, number] : open) EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
  EXPECT_EQ(RegCloseKey(reinterpret_cast<HKEY>(0x105)), ERROR_INVALID_HANDLE);
}

// Opens of one path go through keys that are made, deleted, restored and denied in between.
TEST_F(StandInRegistry, AnOpenFindsTheKeysAsTheyAreNow) {
  // The failed open comes first, so that a remembered failure would show once the key is made.
  EXPECT_EQ(OpenAndClose(HKEY_CURRENT_USER, u"A\\B", KEY_READ), ERROR_FILE_NOT_FOUND);
  standin::CreateRegistryKey(u"HKCU\\A\\B");
  EXPECT_EQ(OpenAndClose(HKEY_CURRENT_USER, u"A\\B", KEY_WRITE), ERROR_SUCCESS);
  standin::SetCheckpoint();
  standin::DenyRegistryWrites(u"HKCU\\A");
  // The denial was set on `A` and holds for `B` below it.
  EXPECT_EQ(OpenAndClose(HKEY_CURRENT_USER, u"A\\B", KEY_WRITE), ERROR_ACCESS_DENIED);
  standin::RestoreCheckpoint();
  EXPECT_EQ(OpenAndClose(HKEY_CURRENT_USER, u"A\\B", KEY_WRITE), ERROR_SUCCESS);
  standin::RemoveRegistryKey(u"HKCU\\A");
  EXPECT_EQ(OpenAndClose(HKEY_CURRENT_USER, u"A\\B", KEY_READ), ERROR_FILE_NOT_FOUND);
  // Restores the same checkpoint a second time, now to bring back a removed key.
  standin::RestoreCheckpoint();
  EXPECT_EQ(OpenAndClose(HKEY_CURRENT_USER, u"A\\B", KEY_READ), ERROR_SUCCESS);

  HKEY a = nullptr;
  // The same path `B` is found below `A` but not below the root, so a lookup must go by the parent
  // as well as the path.
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"a", 0, KEY_READ, &a), ERROR_SUCCESS);
  EXPECT_EQ(OpenAndClose(a, u"B", KEY_READ), ERROR_SUCCESS);
  EXPECT_EQ(OpenAndClose(HKEY_CURRENT_USER, u"B", KEY_READ), ERROR_FILE_NOT_FOUND);
  RegCloseKey(a);
}

// Only a change of type or bytes is a change, which a restore then undoes.
TEST_F(StandInRegistry, ASetThatChangesTypeOrBytesIsUndoneByARestore) {
  const BYTE one[] = {1, 0, 0, 0};
  const BYTE two[] = {2, 0, 0, 0};
  // The value starts as the DWORD 1, whose bytes are {1, 0, 0, 0}. The cases set the same value
  // again, change only the type, and change only the bytes to make 2.
  const struct {
    DWORD type;
    const BYTE* bytes;
  } cases[] = {{REG_DWORD, one}, {REG_BINARY, one}, {REG_DWORD, two}};
  for (const auto& [type, bytes] : cases) {
    SCOPED_TRACE(type);
    // Sets the starting value for each case before its checkpoint.
    standin::SetRegistryValue(u"HKCU\\Key", u"Value", standin::RegistryValue::Dword(1));
    standin::SetCheckpoint();
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"Key", 0, KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
    // The name in capitals reaches the same value, which is then read back as `Value`.
    EXPECT_EQ(RegSetValueExW(key, u"VALUE", 0, type, bytes, 4), ERROR_SUCCESS);
    RegCloseKey(key);
    EXPECT_EQ(standin::GetRegistryValue(u"HKCU\\Key", u"Value"),
              (standin::RegistryValue{type, {bytes, bytes + 4}}));
    standin::RestoreCheckpoint();
    EXPECT_EQ(standin::GetRegistryValue(u"HKCU\\Key", u"Value"), standin::RegistryValue::Dword(1));
  }
}

}  // namespace
}  // namespace kestrun
