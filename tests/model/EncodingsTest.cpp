/*
 * Checks which font groups and encodings a printer model offers and where it finds their details.
 * Answers come from the model database, are stored in the registry below MODEL: and are remembered
 * in memory as well, while the settings choose the tables and change the lists. The tests
 * therefore change one layer after a first read and look which layer answers next. UseModel
 * installs a database text and gives the model to ask; CreateModel makes a second one that sees
 * the same registry and shared cache.
 */
#include <gmock/gmock.h>

#include "tests/model/support/ModelTest.h"

namespace kestrun {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Encodings : public ModelTest {
 protected:
  // A model whose one font group prints all the encodings named.
  PrinterModel& UseEncodings(std::initializer_list<std::string> names,
                             const std::string& more = {}) {
    // The extra text goes in while the [Font] section is open, so it can add entries there or open
    // sections of its own. Each encoding names the class as std and the group as Std, so every
    // test that relies on a match also relies on case being ignored.
    std::string text =
        "[FontGroup:G]\nFont=a.pfm\nEncoding.Class=Std\n[Font]\nFonts=G\n" + more + "\n[Encodings]";
    for (const std::string& name : names) text += '\n' + name + ".Classes=Other,std";
    return UseModel(text);
  }

  static constexpr const char* kFullGroup = R"([FontGroup:Mono]
      Font=a.pfm,b.pfm
      Bitmap.ScaleToResolution=true
      Encoding.Class=Std
      RestrictedMethods=rtc,Serialization,Unknown
      VerticalFont=b.pfm)";
};

TEST_F(Encodings, SettingsAddAndRemoveFontGroupsUntilTheListIsStored) {
  // The three lists spell a group in different ways, with a prefix, a suffix or both, and all are
  // reduced to the bare name before they are compared. The excluded Mono also removes mono.
  Registry().SetStringList("Settings:Font Engine Fonts", {"Engine.pfg"});
  Registry().SetStringList("Settings:Expansion Fonts", {"FontGroup:Card"});
  Registry().SetStringList("Settings:Excluded Fonts", {"FontGroup:Mono.pfg"});
  PrinterModel& model = UseModel("[Font]\nFonts=mono,FontGroup:Sans");
  EXPECT_THAT(model.GetFontGroups(), ElementsAre("Sans", "Engine", "Card"));

  Registry().SetStringList("Settings:Excluded Fonts", {});
  // The first call stored the finished list, so the lifted exclusion shows only after the reset.
  EXPECT_THAT(model.GetFontGroups(), ElementsAre("Sans", "Engine", "Card"));
  model.ResetModelData();
  EXPECT_THAT(model.GetFontGroups(), ElementsAre("mono", "Sans", "Engine", "Card"));
}

TEST_F(Encodings, AFontGroupReadsTheSameFromTheDatabaseAndFromTheRegistry) {
  const PrinterModel& model = UseModel(kFullGroup);
  // The first round reads the database and stores the group, the second finds it stored.
  for (const bool stored : {false, true}) {
    EXPECT_EQ(Registry().QueryValueSize("MODEL:FontGroup/Mono/Fonts").has_value(), stored);
    const FontGroupInfo group = model.GetFontGroup("Mono").value();
    EXPECT_THAT(group.fonts, ElementsAre("a.pfm", "b.pfm"));
    EXPECT_TRUE(group.scale_to_resolution);
    EXPECT_EQ(group.encoding_class, "Std");
    // Three names give two bits; the unknown one is passed over without spoiling the rest.
    EXPECT_EQ(group.restricted_methods.GetRaw(), 0x88000000);
    EXPECT_EQ(group.vertical_font, "b.pfm");
  }
  EXPECT_FALSE(model.GetFontGroup("Absent"));
  // A failed lookup must not leave an empty key behind.
  EXPECT_FALSE(Registry().QueryKeyInfo("MODEL:FontGroup/Absent"));
}

TEST_F(Encodings, AHalfWrittenFontGroupNeverLooksComplete) {
  // The group has five values to write, and each write fails once. Fonts marks a group as
  // complete, so it must be absent whichever write failed, or a later reader would take the part
  // for the whole.
  for (size_t write = 1; write <= 5; ++write) {
    const PrinterModel& model = UseModel(kFullGroup);
    // Set after UseModel, so that the count begins with the writes of the group itself.
    standin::FailOnce("RegSetValueExW", write);
    EXPECT_TRUE(model.GetFontGroup("Mono"));
    EXPECT_FALSE(Registry().QueryValueSize("MODEL:FontGroup/Mono/Fonts")) << write;
  }
}

TEST_F(Encodings, ComeInAFixedOrderAfterThePreferredOnes) {
  const auto all = {std::string("437"), {"850"},   {"1252"}, {"UTF-16"}, {"936"},
                    {"Symbol"},         {"UTF-8"}, {"874"},  {"866"}};
  EXPECT_THAT(UseEncodings(all).GetAvailableEncodings(),
              ElementsAre("UTF-8", "1252", "850", "437", "874", "UTF-16", "936", "866", "Symbol"));
  // The second model gives the list in the same order.
  EXPECT_THAT(CreateModel()->GetAvailableEncodings(),
              testing::ElementsAreArray(Model().GetAvailableEncodings()));

  // The OEM code page moves to the front of the encodings that are not preferred: 866 now precedes
  // 850, which it followed above. The list for 1252 replaces the default one, so 850 is not
  // preferred. Its names keep their own spelling, appear even if the model lacks them, and are not
  // repeated as Symbol.
  standin::SetOemCodePage(866);
  EXPECT_THAT(
      UseEncodings({"850", "866", "1250", "Symbol"},
                   "Encodings.Preferred.1252=symbol,Lacking\nEncodings.Preferred.Default=850")
          .GetAvailableEncodings(),
      ElementsAre("symbol", "Lacking", "866", "1250", "850"));
  // The word ansi stands for the ANSI code page, here 1252.
  EXPECT_THAT(UseEncodings({"1250", "1252", "437", "UTF-8"}, "Encodings.Preferred.Default=ansi")
                  .GetAvailableEncodings(),
              ElementsAre("1252", "1250", "UTF-8", "437"));
}

TEST_F(Encodings, AreOfferedOnlyForTheClassesOfTheModelsFonts) {
  // The fonts bring the class Std and the TrueType entry adds Soft, so Kanji has no taker. The two
  // [Encodings] sections add up.
  const PrinterModel& model = UseEncodings(
      {"1252"}, "Encodings.TrueType.Class=Soft\n[Encodings]\n932.Classes=Kanji\n437.Classes=soft");
  EXPECT_THAT(model.GetAvailableEncodings(), ElementsAre("1252", "437"));
  EXPECT_THAT(model.GetEncodingsOfClasses("SOFT"), ElementsAre("437"));
  // The argument is one class name and not a list, so it does not match even an encoding whose own
  // entry reads the same.
  EXPECT_THAT(model.GetEncodingsOfClasses("Other,std"), IsEmpty());
  EXPECT_THAT(UseEncodings({"1252"}, "[Drawing]\nText=false").GetAvailableEncodings(), IsEmpty());
}

// The list is built from the tables that the settings named when the model loaded; once a newer
// stamp has emptied the cache, it is not stored there.
TEST_F(Encodings, AListBuiltUnderAStampThatHasMovedOnIsNotShared) {
  UseEncodings({"1252"}, R"([Model:Other]
      Font=Font:Other
      [Font:Other]
      Fonts=G
      Encodings=Encodings:Other
      [Encodings:Other]
      437.Classes=Std)");
  const std::unique_ptr<PrinterModel> early = CreateModel();
  // Any read loads the main record and so fixes the table names for this model.
  early->GetString("Model", "Resolution");
  Registry().DeleteKey("MODEL:", /*recursive=*/true);
  Registry().SetString("Settings:Table/Model", "Other");
  Registry().SetDword("MODEL:Synchronization", 5);
  // Creating this model notices the new stamp and empties the cache; it is not asked for anything.
  const std::unique_ptr<PrinterModel> late = CreateModel();
  EXPECT_THAT(early->GetAvailableEncodings(), ElementsAre("1252"));
  // The 437 comes from the other table. Had the early list been shared, it would be missing here.
  EXPECT_THAT(CreateModel()->GetAvailableEncodings(), ElementsAre("1252", "437"));
}

TEST_F(Encodings, ValuesAreRememberedEvenWhenEmpty) {
  const PrinterModel& model = UseModel(R"([Encodings:Test]
      932.Mapping.Options=Plain
      932.Mapping.Options.K1=Qualified
      [Encodings:Other]
      932.Select=late
      932.Mapping=late)");
  // An entry with the qualifier wins over the plain one, which serves every other qualifier.
  EXPECT_EQ(model.GetEncodingMappingOptions("932", "K1"), "Qualified");
  EXPECT_EQ(model.GetEncodingMappingOptions("932", "K2"), "Plain");
  Registry().SetString("MODEL:FontEncodings/932.Mapping.Options.K3", " ");
  // A blank value is trimmed to nothing but still counts as found, so the plain entry does not
  // step in.
  EXPECT_EQ(model.GetEncodingMappingOptions("932", "K3"), "");
  EXPECT_EQ(model.GetEncodingSelect("932"), "");
  Registry().SetString("Settings:Table/Encodings", "Other");
  // The empty answer from before the switch is kept, while the mapping, first asked for now,
  // already comes from the other table.
  EXPECT_EQ(model.GetEncodingSelect("932"), "");
  EXPECT_EQ(model.GetEncodingMapping("932"), "late");
}

TEST_F(Encodings, StoredValuesAreReadAgainOnceForgotten) {
  const PrinterModel& model = UseModel("[Encodings:Test]\n932.Select=from the database");
  EXPECT_EQ(model.GetEncodingSelect("932"), "from the database");
  Registry().SetString("MODEL:FontEncodings/932.Select", "changed");
  EXPECT_EQ(model.GetEncodingSelect("932"), "from the database");
  model.ForgetEncodingValues();
  EXPECT_EQ(model.GetEncodingSelect("932"), "changed");

  // The reset comes from another model and clears the registry, but this one still has to forget
  // what it holds in memory.
  CreateModel()->ResetModelData();
  model.ForgetEncodingValues();
  EXPECT_EQ(model.GetEncodingSelect("932"), "from the database");
  EXPECT_EQ(Registry().GetString("MODEL:FontEncodings/932.Select"), "from the database");
}

}  // namespace
}  // namespace kestrun
