/*
 * Checks what DPL jobs send when formats and graphics are cached: what is stored, recalled,
 * downloaded again or deleted, and when. A test picks a model by its keys, prints pages through
 * the fixture and compares the job with strings such as store_ and recall_. NamedImage sends only
 * the name of its cache record, so a download shows up as gfx0. The cache table outlives the
 * device, which lets a later job recall what an earlier one stored.
 */
#include "driver/core/dpl/CacheEngine.h"

#include "driver/core/base/fields/prtfield_image.h"
#include "tests/driver/core/base/support/TemplateRecords.h"
#include "tests/driver/core/dpl/support/DplJobTest.h"

namespace kestrun {
namespace {

// The size counts units of 1024 bytes, so 512 gives the budget of 524288 checked below.
constexpr const char* kCache = "[Model]\n~Cache.Size.Default=512\n";
// Without the command that deletes a file, the jobs expected below clear a whole module with qC
// instead.
const std::string kNoDelete = kCache + std::string("[Features]\n~Command.DeleteFile=false\n");

// Writes a word in place of a graphic's data.
class NamedImage : public prtfield_image {
 public:
  using prtfield_image::prtfield_image;

  void Write(WritePass pass) override {
    if (pass != WritePass::Downloads || IsAlreadyStored()) return;
    // Keeps a later pass from sending the image again while the module still holds it.
    SetStored(true);
    AsDpl(GetStream()).SetTemporaryModuleUsed(true);
    GetStream().WriteText(GetCacheEngine()->GetRecordName(*GetCacheRecord())).EndLine();
  }
};

class DplCache : public DplJobTest {
 protected:
  void PrintImage() {
    Dpl().EndPage();
    auto image = std::make_unique<NamedImage>(Dpl().GetCurrentFieldList());
    image->SetImageData({1, 2, 3});
    // The record has to exist before the field is written, because Write takes the name from it.
    // The move below leaves the pointer empty, so this cannot come later.
    Dpl().GetCache().CacheGraphic(Writer(), *image, 0);
    Dpl().AddFieldToCurrentSide(std::move(image));
    FinishPage();
  }

  const std::string store_ = box_ + "sCfmt0 X ";
  const std::string recall_ = open_ + "rfmt0 Q0001 E ";
};

TEST_F(DplCache, StoresAFormatOnceAndRecallsItInLaterPagesAndJobs) {
  UseDplModel(kCache);
  StartDocument(JobFlag::CacheFormats);
  PrintBox();
  PrintLine();
  PrintBox();
  // The third page equals the first and only recalls fmt0, while the line gets the next number,
  // fmt1.
  EXPECT_EQ(EndDocument(),
            setup_ + store_ + recall_ + line_ + "sCfmt1 X " + open_ + "rfmt1 Q0001 E " + recall_);
  ClosePdev();
  EXPECT_EQ(PrintBoxDocument(JobFlag::CacheFormats), setup_ + recall_);
  EXPECT_EQ(Dpl().GetCache().GetSettings().budget, 524288U);
}

TEST_F(DplCache, CountsAFormatByItsRecords) {
  UseDplModel(kCache);
  BeginLabel(JobFlag::CacheFormats);
  Dpl().CreateTextField(MakeText("HELLO"));
  Dpl().CreateLineField(kLine);
  PrintBox();
  // The 5 characters of HELLO count on top of the 17 for its text, and the sum is 155.
  EXPECT_EQ(Dpl().GetCache().GetFormats().GetTotalSize(), 81U + (17 + 5) + 23 + 29);
}

TEST_F(DplCache, LeavesMirroringToTheRecallingLabelOnClassIPrinters) {
  UseDplModel(kCache + std::string("~Emulation.Datamax.Class=I"));
  SetPrivateFlag(PrivateFlag::Mirror);
  EXPECT_EQ(PrintBoxDocument(JobFlag::CacheFormats), setup_ + store_ + open_ + "M rfmt0 Q0001 E ");
}

TEST_F(DplCache, OnlyStoresTheFormatOfAnOracleTemplate) {
  UseDplModel();
  StartDocument(JobFlag::Template);
  Dpl().GetApplicationState().template_record.emplace(MakeTemplateRecord(0x2, "system=oracle/xml"));
  PrintBox();
  EXPECT_EQ(EndDocument(), "<A7>[SECTION:Settings] " + setup_ + "<A7>[SECTION:Data] " + box_ +
                               "sC<A7>[VALUE:FormatName] X <A7>[SECTION:Cleanup] ");
}

TEST_F(DplCache, SwitchesABplaCutterOnEvenWhenTheFormatIsNotSent) {
  UseDplModel(kCache + std::string("~Option.Cutter=true\n[Features]\n~Emulation.SNBC_BPLA=true"));
  EditSettings([](DplJobSettings& settings) { settings.media_mode = MediaMode::Cut; });
  PrintBoxDocument(JobFlag::CacheFormats);
  // The first job filled the cache, so this one sends no format and has to switch the cutter on
  // all the same.
  const std::string second = PrintBoxDocument(JobFlag::CacheFormats);
  EXPECT_NE(second.find("<SOH>D<CR><SOH>RTCDOP<CR><STX>j23000<CR><STX>L<CR>PG<CR>rfmt0<CR>"),
            std::string::npos)
      << second;
}

TEST_F(DplCache, PrintsAndDeletesWithTheModelsCommands) {
  // The keys of a model, and what it sends to delete a format and then a graphic.
  const std::pair<const char*, const char*> cases[] = {
      {"", "<STX>KpX0 <STX>xXLfmt7 <STX>KpX0 <STX>xXGgfx7 "},
      {"~Emulation.Citizen=true\n~Command.PackModule=true", "<STX>xXLfmt7 <STX>xXGgfx7 <STX>zX "},
      {"~Command.RemoveImage=true\n~Command.DeleteFile=false",
       "<STX>KpX0 <STX>xXLfmt7 <STX>Rgfx7 "},
      {"~Command.DeleteFile=false\n~Command.PackModule=true", "<STX>KpX0 <STX>zX "},
  };
  for (const auto& [keys, deletions] : cases) {
    UseDplModel(std::string("[Features]\n") + keys);
    CacheEngine& cache = Dpl().GetCache();
    const std::shared_ptr<CacheRecord> records[] = {cache.GetFormats().CreateNode(),
                                                    cache.GetGraphics().CreateNode()};
    for (const auto& record : records) {
      record->id = 7;
      record->location = 'X';
      cache.PrintRecord(Writer(), *record);
    }
    EXPECT_EQ(TakeLines(), "<STX>L D11 rfmt7 Q0001 E <STX>L D11 1Y1100000100010gfx7 Q0001 E ");
    // Only the second call asks for cleaning, so packing the module with zX comes once and last.
    cache.DeleteRecord(Writer(), records[0], /*clean_now=*/false);
    cache.DeleteRecord(Writer(), records[1], /*clean_now=*/true);
    EXPECT_EQ(TakeLines(), deletions) << keys;
  }
}

TEST_F(DplCache, DownloadsAnImageAgainForEachIssueAfterItsModuleIsCleared) {
  UseDplModel(kNoDelete + "Action.Cut=Interval\n[Model]\n~Option.Cutter=true");
  devmode_->dmCopies = 7;
  EditSettings([](DplJobSettings& settings) {
    settings.media_mode = MediaMode::Cut;
    settings.cut_interval = CutInterval::Count;
    settings.cut_count = 3;
  });
  BeginLabel();
  PrintImage();
  // Seven copies cut by threes make one issue of 6 and one of 1. The qC after the first empties
  // the module, so gfx0 goes out again before the second.
  EXPECT_EQ(EndDocument(),
            "gfx0 " + open_ + ":0003 Q0006 E <STX>qCgfx0 " + open_ + ":0001 Q0001 E <STX>qC");
}

TEST_F(DplCache, RecallsNothingFromAClearedModule) {
  UseDplModel(kNoDelete);
  const std::string label = "gfx0 " + open_ + "Q0001 E <STX>qC";
  BeginLabel(JobFlag::CacheGraphics);
  PrintImage();
  PrintImage();
  EXPECT_EQ(EndDocument(), label + label);
  for (int job = 0; job < 2; ++job) {
    // Each job clears the module first and cannot count on the fmt0 of the job before, so it
    // stores the format anew.
    EXPECT_EQ(PrintBoxDocument(JobFlag::CacheFormats), "<STX>qC" + setup_ + store_ + recall_);
  }
}

TEST_F(DplCache, KeepsWhatIsInAnotherModuleThanTheClearedOne) {
  Registry().SetDword("Settings:Caching Location", 'D');
  UseDplModel(kNoDelete);
  BeginLabel(JobFlag::CacheGraphics);
  PrintImage();
  PrintImage();
  // The image lies in module D, which clearing C leaves alone. The second label finds it stored,
  // and NamedImage then writes nothing.
  EXPECT_EQ(EndDocument(), "gfx0 " + open_ + "Q0001 E <STX>qC" + open_ + "Q0001 E ");
}

TEST_F(DplCache, KeepsAStoredFormatAcrossAResetAndForgetsItWithTheJob) {
  UseDplModel(kNoDelete);
  BeginLabel({JobFlag::StaticFields, JobFlag::CacheGraphics, JobFlag::CacheFormats});
  PrintImage();
  ResetPdev();
  PrintLine();
  EXPECT_EQ(EndDocument(), "gfx0 " + open_ + "sCfmt0 X <STX>n <STX>M0751 <STX>SG " + open_ +
                               "rfmt0 " + line_record_ + "Q0001 E <STX>qC");
  // The default of 9 tells a missing value from a saved count of 0.
  EXPECT_EQ(Registry().GetDword("Cache:Graphic Cache:: Count", 9), 0U);
}

}  // namespace
}  // namespace kestrun
