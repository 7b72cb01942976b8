/*
 * Checks two font lists kept for a printer: optional fonts, which yield the printer's reference
 * and encoding of a font, and aliases, which lead a requested face name to a target font. The
 * tests store fonts, load a list and query it, and load it again after they change a key.
 */
#include <gmock/gmock.h>

#include "fonts/FaceName.h"
#include "fonts/FontBounds.h"
#include "fonts/installed/AliasFontList.h"
#include "fonts/installed/OptionalFontList.h"
#include "foundation/diagnostics/DamagedData.h"
#include "tests/fonts/support/InstalledFonts.h"
#include "tests/model/support/ModelTest.h"

namespace kestrun {
namespace {

using ::testing::IsEmpty;
using OptionalFontListTest = ModelTest;
using AliasFontListTest = ModelTest;

TEST_F(OptionalFontListTest, FindsThePrintersReferenceToAFont) {
  const std::string long_name(32, 'x');
  StoreOptionalFont("1/2", "Swiss");
  // The location * leaves the reference without the "B:" that the first font has.
  StoreOptionalFont("2", long_name).SetDword("Location", '*');
  OptionalFontList fonts;
  fonts.Load(Model());
  EXPECT_EQ(fonts.GetFontPrefix("Swiss"), "B:MYFONT");
  // A LOGFONT face name has room for 31 characters, so the stored 32 must be found by their first
  // 31.
  EXPECT_EQ(fonts.GetFontPrefix(long_name.substr(0, 31)), "MYFONT");
  EXPECT_EQ(fonts.FindIndex("x*"), 1);
  // Case counts here, unlike in the alias list.
  EXPECT_EQ(fonts.FindIndex("swiss"), -1);
  EXPECT_EQ(fonts.GetFontPrefix("swiss"), "");
}

TEST_F(OptionalFontListTest, ReadsOnlyTheValuesOfAFontsCategoryAndType) {
  const PrinterRegistry key = StoreOptionalFont("1", "Swiss");
  key.SetDword("Code Page", 932);
  key.SetBinary("Encoding Table", Bytes(512, 0x04));
  OptionalFontList fonts;
  fonts.Load(Model());
  // The stored table is passed over until Type is 2 below; two bytes of 04 then make the entry
  // 0x0404.
  EXPECT_EQ(fonts.GetEncodingTable("Swiss").table, nullptr);
  EXPECT_TRUE(fonts.GetEncodingTable("Swiss").is_dbcs);

  key.SetDword("Type", 2);
  fonts.Load(Model());
  EXPECT_TRUE(fonts.HasFixedBaseSize("Swiss"));
  EXPECT_EQ(fonts.GetEncodingTable("Swiss").table->back(), 0x0404);
  const uint32_t stamp = fonts.GetStamp();
  fonts.Load(Model());
  // The stamp follows the content: loading the same values keeps it, and a changed table alters
  // it.
  EXPECT_EQ(fonts.GetStamp(), stamp);
  key.SetBinary("Encoding Table", Bytes(512, 0x05));
  fonts.Load(Model());
  EXPECT_NE(fonts.GetStamp(), stamp);

  // In category 0 the stored code page 932 is passed over and 1252 takes its place.
  key.SetDword("Category", 0);
  fonts.Load(Model());
  EXPECT_EQ(fonts.GetEncodingTable("Swiss").code_page, 1252);
  EXPECT_TRUE(fonts.CollectCategory1().empty());
}

// Past the bound only the count of the keys is asked: the names of a hundred thousand would take
// a tenth of a second and a hundred megabytes to list.
TEST_F(OptionalFontListTest, MoreFontsOfAKindThanTheBoundAreRefusedWithoutListingThem) {
  OEventLog log("Fonts", "Mask");
  const DamagedDataLogScope scope(&log);
  const auto numbered = [](size_t number) {
    // Padding keeps the names in numeric order when sorted as text, which goes with number N
    // having index N - 1 below.
    return OString::FromIntZeroPadded(static_cast<int32_t>(number), 4);
  };
  for (size_t number = 1; number <= kMaxStoredFontsOfAKind; ++number) {
    StoreOptionalFont(numbered(number), "Font " + numbered(number));
  }
  OptionalFontList fonts;
  fonts.Load(Model());
  EXPECT_EQ(fonts.FindIndex("Font " + numbered(kMaxStoredFontsOfAKind)),
            static_cast<int>(kMaxStoredFontsOfAKind) - 1);
  EXPECT_THAT(standin::LoggedEvents(), IsEmpty());

  StoreOptionalFont(numbered(0), "One too many");
  // Listing the names cannot succeed from here on, so the refusal has to come from the count.
  standin::FailAlways("RegEnumKeyW");
  fonts.Load(Model());
  EXPECT_EQ(fonts.FindIndex("Font*"), kNotFound);
  ASSERT_EQ(standin::LoggedEvents().size(), 1U);
  EXPECT_EQ(standin::LoggedEvents()[0].type, EVENTLOG_ERROR_TYPE);
}

TEST_F(AliasFontListTest, MatchesSubstitutionsByNameAndStyle) {
  StoreAlias("No target", "");
  StoreAlias("Second", "PFX Plain");
  const PrinterRegistry key = StoreSubstitution("Arial", "PFX Plain");
  key.SetDword("Weight", 700);
  // The scale has 16 fraction bits: 0x18000 / 0x10000 = 1.5. Scale X is not stored and counts as
  // 1.
  key.SetDword("Scale Y", 0x18000);
  AliasFontList fonts;
  fonts.Load(Model());

  const AliasFont* bold = fonts.FindForLogFont(MakeLogFont("ARIAL", 700, false));
  ASSERT_NE(bold, nullptr);
  EXPECT_EQ(bold->GetScaleX(), 1.0F);
  EXPECT_EQ(bold->GetScaleY(), 1.5F);
  // Unlike an alias, a substitution applies only to the weight and slant it was stored with.
  EXPECT_EQ(fonts.FindForLogFont(MakeLogFont("Arial", 400, false)), nullptr);
  EXPECT_EQ(fonts.FindForLogFont(MakeLogFont("Arial", 700, true)), nullptr);
  EXPECT_EQ(fonts.FindAliasesForTarget("pfx plain").size(), 1u);
  EXPECT_TRUE(fonts.ContainsSourceName("second"));
  // An alias without a target is not taken into the list.
  EXPECT_FALSE(fonts.ContainsSourceName("No target"));
}

// The font manager lists an alias in each style of its target, and GDI asks for it in any of them.
TEST_F(AliasFontListTest, MatchesAliasesByNameInEveryStyle) {
  StoreAlias("Label", "PFX Plain");
  AliasFontList fonts;
  fonts.Load(Model());
  for (const auto& [weight, italic] :
       {std::pair{400, false}, {700, false}, {400, true}, {100, true}}) {
    const AliasFont* alias = fonts.FindForLogFont(MakeLogFont("LABEL", weight, italic));
    ASSERT_NE(alias, nullptr) << weight << italic;
    EXPECT_EQ(alias->GetTargetName(), "PFX Plain");
  }
  EXPECT_EQ(fonts.FindForLogFont(MakeLogFont("Labels", 400, false)), nullptr);
}

}  // namespace
}  // namespace kestrun
