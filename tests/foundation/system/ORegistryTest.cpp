#include "foundation/system/ORegistry.h"

#include <gmock/gmock.h>

#include <functional>
#include <thread>
#include <vector>

#include "foundation/FoundationBounds.h"
#include "foundation/diagnostics/DamagedData.h"

#include "tests/foundation/support/Printers.h"
#include "tests/standin/support/StandInTest.h"

namespace kestrun {
namespace {

using standin::RegistryValue;
using ::testing::ElementsAre;

constexpr std::u16string_view kKey = u"HKLM\\SOFTWARE\\Kestrun\\Drivers\\Test";

class ORegistryTest : public StandInTest {
 protected:
  ORegistryTest() { registry_.SetBasePath("LOCAL:Test"); }

  static void Store(std::u16string_view name, RegistryValue value) {
    standin::SetRegistryValue(kKey, name, std::move(value));
  }
  static std::optional<RegistryValue> Stored(std::u16string_view name) {
    return standin::GetRegistryValue(kKey, name);
  }

  ORegistry registry_;
};

TEST_F(ORegistryTest, SplitsPathsIntoResolvedKeyAndName) {
  // A path with a root alias of its own overrides the base, as "print:" does over "3:K". A doubled
  // separator stands for the character itself: "A//B::C/50%%" splits at its single slash into the
  // key part "A%2FB%3AC", which stays escaped, and the name "50%", which is decoded. A single
  // colon also ends the key and remains part of it, as in "3:K/:".
  const struct {
    const char *base, *path, *key, *name;
  } cases[] = {
      {"", "LOCAL_MACHINE:Software\\Acme\\Mask", "2:Software/Acme", "Mask"},
      {"GLOBAL:", "Trace", "2:SOFTWARE/Kestrun/Drivers/Global Settings", "Trace"},
      {"LOCAL:Fonts/", "Arial", "2:SOFTWARE/Kestrun/Drivers/Fonts", "Arial"},
      {"USER:", "A%2FB", "1:SOFTWARE/Kestrun/Drivers", "A/B"},
      {"3:K", "A//B::C/50%%", "3:K/A%2FB%3AC", "50%"},
      {"3:K", "print:Printers/N", "2:SYSTEM/CurrentControlSet/Control/Print/Printers", "N"},
      {"", "USERS:S/N", "3:S", "N"},
      {"", "A/B", "A", "B"},
      {"3:K", ":X", "3:K/:", "X"},
      {"", "local_machine:Name", "2:", "Name"},
      {"ENUM:USB", "", "2:SYSTEM/CurrentControlSet/Enum/USB", ""},
  };
  for (const auto& c : cases) {
    const auto split = registry_.SplitValuePath(c.base, c.path);
    ASSERT_TRUE(split) << c.path;
    EXPECT_EQ(split->key, c.key);
    EXPECT_EQ(split->name, c.name);
  }
  // With neither a base nor a separator there is no key to name, so no split is returned.
  EXPECT_FALSE(registry_.SplitValuePath("", "Name"));
}

// The process remembers what each path resolved to, by the path's text and its base path.
TEST_F(ORegistryTest, PathsResolveByTheirTextWhateverTheirForm) {
  const std::string_view bytes = "LOCAL:K/Caf\xE9";
  const auto name_of = [&](const OString& path) {
    return registry_.SplitValuePath("", path)->name;
  };
  EXPECT_EQ(name_of(OString(bytes, 1252)), OString(u"Caf\u00E9"));
  EXPECT_EQ(name_of(OString(u"LOCAL:K/Caf\u00E9")), OString(u"Caf\u00E9"));
  // The same bytes in another code page are another name.
  EXPECT_EQ(name_of(OString(bytes, 1251)), OString(u"Caf\u0439"));
  // The same path "N" under two bases must give two keys, so the remembered result cannot depend
  // on the path's text alone.
  EXPECT_EQ(registry_.SplitValuePath("LOCAL:A", "N")->key, "2:SOFTWARE/Kestrun/Drivers/A");
  EXPECT_EQ(registry_.SplitValuePath("LOCAL:B", "N")->key, "2:SOFTWARE/Kestrun/Drivers/B");

  // A path is remembered when it comes again; past the bound the memory starts afresh, and paths
  // still resolve.
  for (uint32_t n = 0; n <= kMaxRememberedRegistryPaths; ++n) {
    for (int again = 0; again < 2; ++again) {
      ASSERT_EQ(registry_.SplitValuePath("", "USER:K/V" + OString::FromUnsigned(n))->key,
                "1:SOFTWARE/Kestrun/Drivers/K");
    }
  }
  // This path was resolved before the memory started afresh, and must come out the same when it is
  // worked out again.
  EXPECT_EQ(name_of(OString(bytes, 1251)), OString(u"Caf\u0439"));
}

// A registry knows the scope of its own base path until the base path changes, and its copies too.
TEST_F(ORegistryTest, ReadsFollowTheBasePathWhenItChanges) {
  ORegistry registry;
  registry.SetBasePath("LOCAL:A");
  ASSERT_TRUE(registry.SetString("N", "in A"));
  registry.SetBasePath("LOCAL:B");
  ASSERT_TRUE(registry.SetString("N", "in B"));
  // The second read can use what the first one remembered, so both the fresh and the remembered
  // route are checked after each change of base.
  for (int again = 0; again < 2; ++again) EXPECT_EQ(registry.GetString("N"), "in B");
  registry.SetBasePath("LOCAL:A");
  for (int again = 0; again < 2; ++again) EXPECT_EQ(registry.GetString("N"), "in A");
  const ORegistry copy = registry;
  EXPECT_EQ(copy.GetString("N"), "in A");

  // Forgetting drops only what was resolved, not a registry's base path or the stored values, so
  // registry still reads from A.
  ORegistry::ForgetResolvedPaths();
  EXPECT_EQ(registry.GetString("N"), "in A");
  ORegistry other;
  other.SetBasePath("LOCAL:B");
  EXPECT_EQ(other.GetString("N"), "in B");
}

TEST_F(ORegistryTest, ThreadsShareTheResolvedPaths) {
  constexpr uint32_t kPaths = 200;
  // The threads join when this vector is destroyed, so all lookups finish before the test ends.
  // Each thread has its own ORegistry, which leaves the process-wide memory of paths as what they
  // share: 8 threads times 3 rounds times 200 paths make 4800 lookups.
  std::vector<std::jthread> threads;
  for (int count = 0; count < 8; ++count) {
    threads.emplace_back([] {
      ORegistry registry;
      for (int round = 0; round < 3; ++round) {
        for (uint32_t n = 0; n < kPaths; ++n) {
          const OString folder = OString::FromUnsigned(n);
          const auto split = registry.SplitValuePath("GLOBAL:" + folder, "V");
          ASSERT_TRUE(split);
          EXPECT_EQ(split->key, "2:SOFTWARE/Kestrun/Drivers/Global Settings/" + folder);
          EXPECT_EQ(split->name, "V");
        }
      }
    });
  }
}

TEST_F(ORegistryTest, EscapesAreDecodedOnce) {
  EXPECT_EQ(ORegistry::EscapeName("5%/a:b"), "5%25%2Fa%3Ab");
  // "%25" becomes "%" and the "41" after it is left alone; decoding again would turn "%41" into
  // "A". Lower-case hex digits count, and the incomplete "%4" stays as it is.
  EXPECT_EQ(ORegistry::UnescapeName("%2541%3a%4"), "%41:%4");
  EXPECT_EQ(ORegistry::UnescapeName(TEXT("\u5009%2F%80")), TEXT("\u5009/\u20AC"));
}

TEST_F(ORegistryTest, AnAliasWithoutColonIsAPlaceholder) {
  OString path = "1:[X]/[x]/[X]";
  // Without a colon the alias is replaced wherever it occurs and only in matching case, so "[x]"
  // stays.
  ORegistry::ReplaceRootPrefix(path, TEXT("[X]"), TEXT("Y"));
  EXPECT_EQ(path, "1:Y/[x]/Y");
}

TEST_F(ORegistryTest, ARootAliasReplacesOnlyTheRootThatItSpells) {
  const std::pair<const char*, const char*> cases[] = {
      {"local:", "2:K"},          {"Local:A/B", "2:K/A/B"},
      {"LOCAL", "LOCAL"},         {"LOCAX:A", "LOCAX:A"},
      {"LOCALS:A", "LOCALS:A"},   {"LOCA:LA", "LOCA:LA"},
      {"1:LOCAL:A", "1:LOCAL:A"}, {"", ""},
  };
  for (const auto& [before, after] : cases) {
    OString path = before;
    // With a colon the alias must be the whole root at the start of the path, in any case. What
    // follows is joined with a slash, so "Local:A/B" gives "2:K/A/B", while a bare "local:" gives
    // "2:K" with no slash at the end.
    ORegistry::ReplaceRootPrefix(path, TEXT("LOCAL:"), TEXT("2:K"));
    EXPECT_EQ(path, after) << before;
  }
}

TEST_F(ORegistryTest, OnlyTheFourRootDigitsWithASubKeyOpen) {
  // The root is read as a number, so the space and the plus sign are accepted. The trailing slash
  // is dropped, slashes become backslashes, and "%3A" is decoded to a colon in the sub-key.
  const auto path = ORegistry::SplitRootPath(" +1:A/PRINT%3A/");
  ASSERT_TRUE(path);
  EXPECT_EQ(path->root, HKEY_CURRENT_USER);
  EXPECT_EQ(path->sub_key, "A\\PRINT:");
  // 4294967297 is 2^32 + 1, which would pass for root 1 if it were cut to 32 bits.
  for (const char* bad : {"2:", "5:A", "-1:A", "4294967297:A", "Settings:A", ":A", "A"}) {
    EXPECT_FALSE(ORegistry::SplitRootPath(bad)) << bad;
  }
  EXPECT_FALSE(registry_.SetDword("Settings:A/B", 1));
  // A root that is no number must not be taken for HKEY_CLASSES_ROOT, where the refused write
  // would otherwise have left a key.
  EXPECT_FALSE(standin::RegistryKeyExists(u"HKCR\\A"));
}

TEST_F(ORegistryTest, WritesEachTypeAndCreatesKeysOnlyThen) {
  EXPECT_EQ(registry_.GetDword("Number", 7), 7U);
  // The read gave its default and must not have created the key as a side effect.
  EXPECT_FALSE(standin::RegistryKeyExists(kKey));

  EXPECT_TRUE(registry_.SetString("Empty", ""));
  EXPECT_TRUE(registry_.SetStringList("List", {"a", "", "b"}));
  EXPECT_TRUE(registry_.SetWord("Word", 0xFFFF));
  EXPECT_TRUE(registry_.SetInt("Int", -2));
  EXPECT_TRUE(registry_.SetBool("Flag", 1));
  EXPECT_EQ(registry_.SetBinary("Bytes", Bytes{1, 2, 3}), 3);
  // Text is stored as little-endian UTF-16 with its terminator, so even an empty string takes two
  // bytes. The list loses its empty entry, since an empty text would mark the end: "a" and "b"
  // with a NUL each and one closing NUL make 10 bytes. Words are widened with zeros to four bytes,
  // and a flag is a single binary byte.
  EXPECT_EQ(Stored(u"Empty"), (RegistryValue{REG_SZ, {0, 0}}));
  EXPECT_EQ(Stored(u"List"), (RegistryValue{REG_MULTI_SZ, {'a', 0, 0, 0, 'b', 0, 0, 0, 0, 0}}));
  EXPECT_EQ(Stored(u"Word"), (RegistryValue{REG_DWORD, {0xFF, 0xFF, 0, 0}}));
  EXPECT_EQ(Stored(u"Int"), (RegistryValue{REG_DWORD, {0xFE, 0xFF, 0xFF, 0xFF}}));
  EXPECT_EQ(Stored(u"Flag"), (RegistryValue{REG_BINARY, {1}}));
  EXPECT_EQ(Stored(u"Bytes"), (RegistryValue{REG_BINARY, {1, 2, 3}}));
}

TEST_F(ORegistryTest, ReadersCheckTheSizeAndNotTheType) {
  Store(u"Four", RegistryValue::Binary({0x45, 0x23, 1, 0}));
  Store(u"Two", {REG_DWORD, {1, 0}});
  Store(u"One", RegistryValue::Binary({2}));
  Store(u"None", RegistryValue::Binary({}));
  // The bytes 45 23 01 00 read as 0x00012345, and GetWord keeps the low 16 bits, 0x2345. GetBool
  // wants exactly one byte, so it falls back to 9 for this value but returns the stored 2
  // unchanged for "One".
  EXPECT_EQ(registry_.GetDword("Four", 9), 0x12345U);
  EXPECT_EQ(registry_.GetWord("Four", 9), 0x2345);
  EXPECT_EQ(registry_.GetBool("Four", 9), 9);
  EXPECT_EQ(registry_.GetBool("One", 9), 2);
  EXPECT_FALSE(registry_.QueryDword("Two"));
  EXPECT_EQ(registry_.GetValueSize("Two"), 2);
  EXPECT_EQ(registry_.GetValueSize("Absent"), -1);

  Bytes buffer = {7, 7, 7};
  // A buffer that is too small gets -1 and is left untouched, which the closing check shows by the
  // two remaining sevens. An empty value gives 0, so it can be told from a failure.
  EXPECT_EQ(registry_.GetBinary("Four", buffer), -1);
  EXPECT_EQ(registry_.GetBinary("One", {}), -1);
  EXPECT_EQ(registry_.GetBinary("None", buffer), 0);
  EXPECT_EQ(registry_.GetBinary("One", buffer), 1);
  EXPECT_THAT(buffer, ElementsAre(2, 7, 7));
}

TEST_F(ORegistryTest, StringsAreReadUpToTheirLimit) {
  // With its terminator this makes 65535 units, or 131,070 bytes, which is the limit; one more
  // character takes it to 131,072 and brings the fallback.
  const std::u16string longest(65534, u'x');
  // A value without any data gives the fallback, while a lone terminator is a real empty string.
  // The three-byte value ends in half a unit, which is completed with a zero byte and read as "b".
  const std::pair<RegistryValue, std::u16string> cases[] = {
      {RegistryValue::String(u""), u""},
      {{REG_SZ, {}}, u"fallback"},
      {{REG_BINARY, {'a', 0, 'b'}}, u"ab"},
      {RegistryValue::String(longest), longest},
      {RegistryValue::String(longest + u'x'), u"fallback"},
  };
  for (const auto& [value, expected] : cases) {
    Store(u"Text", value);
    EXPECT_TRUE(registry_.GetString("Text", "fallback").Wide() == expected) << value.data.size();
  }
}

TEST_F(ORegistryTest, ListsAreReadUpToTheirLimit) {
  // The last entry has no terminator and the list no closing NUL, yet both texts are read.
  Store(u"List", {REG_MULTI_SZ, {'a', 0, 0, 0, 'b', 0}});
  EXPECT_THAT(registry_.GetStringList("List").value(), ElementsAre("a", "b"));
  // 4094 characters, their terminator and the closing NUL are 4096 units, exactly 8 KiB; the 4095
  // below exceed that by one unit.
  Store(u"List", RegistryValue::StringList({std::u16string(4094, u'x')}));
  EXPECT_TRUE(registry_.GetStringList("List"));
  Store(u"List", RegistryValue::StringList({std::u16string(4095, u'x')}));
  EXPECT_FALSE(registry_.GetStringList("List"));
}

TEST_F(ORegistryTest, ValuesReadWholeStopAtTheirBoundsAndTheRefusalIsLogged) {
  OEventLog log("Registry", "Mask");
  const DamagedDataLogScope scope(&log);
  struct Reader {
    size_t bound;
    std::function<bool(const ORegistry&)> reads;
    const char* logged;
  };
  const Reader readers[] = {
      {kMaxStringBytes, [](const ORegistry& r) { return !r.GetString("V").IsEmpty(); },
       "A registry string is longer than 131,070 bytes."},
      {kMaxStringListBytes, [](const ORegistry& r) { return r.GetStringList("V").has_value(); },
       "A registry string list is longer than 8 KiB."},
      {kMaxTypedValueBytes, [](const ORegistry& r) { return r.QueryTypedValue("V").has_value(); },
       "A registry value read whole is over 4 MiB."},
      {kMaxWholeBinaryValueBytes,
       [](const ORegistry& r) { return r.GetWholeBinary("V").has_value(); },
       "A binary registry value read whole is over 1 MiB."},
  };
  for (const Reader& reader : readers) {
    // The log keeps growing through the loop, so each reader is measured against the count at its
    // own start.
    const size_t logged = standin::LoggedErrors().size();
    Store(u"V", {REG_BINARY, std::vector<uint8_t>(reader.bound, 'x')});
    EXPECT_TRUE(reader.reads(registry_)) << reader.logged;
    EXPECT_EQ(standin::LoggedErrors().size(), logged) << reader.logged;
    // One byte past the bound must refuse the value and add a single entry to the log.
    Store(u"V", {REG_BINARY, std::vector<uint8_t>(reader.bound + 1, 'x')});
    EXPECT_FALSE(reader.reads(registry_)) << reader.logged;
    ASSERT_EQ(standin::LoggedErrors().size(), logged + 1) << reader.logged;
    EXPECT_EQ(standin::LoggedErrors().back(), reader.logged);
    // These four bytes are valid for all four readers, so they show that a refusal does not
    // outlast the oversized value.
    Store(u"V", {REG_BINARY, {'a', 0, 0, 0}});
    EXPECT_TRUE(reader.reads(registry_)) << reader.logged;
  }
}

TEST_F(ORegistryTest, AKeyThatMayNotBeWrittenIsStillRead) {
  Store(u"Number", RegistryValue::Dword(5));
  standin::DenyRegistryWrites(u"HKLM\\SOFTWARE");
  EXPECT_FALSE(registry_.SetDword("Number", 6));
  EXPECT_FALSE(registry_.SetDword("New/Number", 6));
  // Reading must not ask for write access, or the denial above would turn this 5 into the default.
  EXPECT_EQ(registry_.GetDword("Number", 0), 5U);
  standin::DenyRegistryAccess(kKey);
  // Once reading is denied as well, the caller just gets the default and cannot tell this from an
  // absent value.
  EXPECT_EQ(registry_.GetDword("Number", 0), 0U);
}

TEST_F(ORegistryTest, TheViewsAreApart) {
  ORegistry narrow_view = registry_;
  narrow_view.SetView(RegistryView::Bits32);
  // The copy keeps the base path but has a view of its own, so the value lands apart from the one
  // that registry_ reads.
  narrow_view.SetDword("Number", 32);
  EXPECT_EQ(narrow_view.GetDword("Number", 0), 32U);
  EXPECT_EQ(registry_.GetDword("Number", 0), 0U);
}

TEST_F(ORegistryTest, ListsSubKeysInCaseSensitiveOrder) {
  // A key that does not exist gives no list at all, as opposed to an empty one.
  EXPECT_FALSE(registry_.GetSubKeyNames("LOCAL:Test"));
  for (const char* path : {"c/V", "a/V", "B%2F/V"}) registry_.SetDword(path, 1);
  // Names come back decoded, and "B/" precedes "a" because upper-case letters have the smaller
  // codes.
  EXPECT_THAT(registry_.GetSubKeyNames("LOCAL:Test").value(), ElementsAre("B/", "a", "c"));
  // Starts as true to prove that a successful call clears it. Three names fit a limit of 3; with a
  // limit of 2 the call returns no list instead of a shortened one.
  bool too_many = true;
  EXPECT_THAT(registry_.GetSubKeyNames("LOCAL:Test", 3, too_many).value(),
              ElementsAre("B/", "a", "c"));
  EXPECT_FALSE(too_many);
  EXPECT_FALSE(registry_.GetSubKeyNames("LOCAL:Test", 2, too_many));
  EXPECT_TRUE(too_many);
}

TEST_F(ORegistryTest, DeletesValuesKeysAndTrees) {
  // The names "a/b" and "100%" hold characters that need escaping in a path, so deleting the tree
  // must cope with them on its way down.
  for (const char* path : {"V", "Tree/V", "Tree/a%2Fb/100%25/V", "Other/V"})
    registry_.SetDword(path, 1);
  EXPECT_TRUE(registry_.DeleteKey("V", /*recursive=*/false));
  EXPECT_FALSE(Stored(u"V"));
  EXPECT_FALSE(registry_.DeleteKey("V", /*recursive=*/false));

  // Without recursion a key that still has sub-keys is refused, and its values are left in place.
  EXPECT_FALSE(registry_.DeleteKey("Tree", /*recursive=*/false));
  EXPECT_EQ(registry_.GetDword("Tree/V", 0), 1U);
  EXPECT_TRUE(registry_.DeleteKey("Tree", /*recursive=*/true));
  EXPECT_FALSE(registry_.QueryKeyInfo("Tree"));
  EXPECT_TRUE(registry_.QueryKeyInfo("Other"));

  // "LOCAL:" alone names the Drivers key itself, so the key goes with all below it while its
  // parent stays.
  EXPECT_TRUE(registry_.DeleteKey("LOCAL:", /*recursive=*/true));
  EXPECT_FALSE(standin::RegistryKeyExists(u"HKLM\\SOFTWARE\\Kestrun\\Drivers"));
  EXPECT_TRUE(standin::RegistryKeyExists(u"HKLM\\SOFTWARE\\Kestrun"));
}

}  // namespace
}  // namespace kestrun
