/*
 * Checks when printer models share their records through the storage in memory, and when they must
 * not. A model loads its records on first use and keeps them, and others find them in the storage
 * under the printer's name. A stamp in the registry tells whether stored records are still valid;
 * creating a model under a changed stamp empties the storage. Most tests fill the cache from the
 * default tables, switch the settings to other tables and count which records follow. The rest use
 * the storage directly and check its bound, keys and texts.
 */
#include <gmock/gmock.h>

#include <thread>

#include "foundation/containers/FactoryRegistry.h"
#include "model/ModelBounds.h"
#include "model/PrinterModelDataStorage.h"
#include "settings/printer/PrinterInfoCache.h"
#include "tests/model/support/ModelTest.h"

namespace kestrun {
namespace {

using Storage = PrinterModelDataStorage;

class ModelCache : public ModelTest {
 protected:
  // The other tables differ from the default ones in each value that CountOtherRecords looks at,
  // and remain unused until ChooseOtherTables.
  ModelCache() {
    UseModel(R"([Model:Other]
        Resolution=600
        Stock.Predefined=CR80
        [Method:Other]
        Copies.Limit=7
        TemplateExport.FormatName.Pattern=x)");
  }

  // Changes what the database would answer.
  static void ChooseOtherTables() {
    Registry().SetString("Settings:Table/Model", "Other");
    Registry().SetString("Settings:Table/Method", "Other");
  }

  // How many of four cached records are those of the other tables.
  static int CountOtherRecords(const PrinterModel& model) {
    // The result is 0 if all four come from the default tables and 4 if all come from the others.
    // Anything between means that old and new records were mixed. The call also loads the four
    // records, and so fills the cache.
    return (model.GetResolutionX() == 600) + (model.GetCapabilityCopiesLimit() == 7) +
           (model.GetTemplateCapabilities().bytes.size() == 22) +
           !model.GetPredefinedStocks().IsEmpty();
  }
};

TEST_F(ModelCache, ASecondModelSharesTheRecordsUntilTheStampChanges) {
  EXPECT_EQ(CountOtherRecords(Model()), 0);
  ChooseOtherTables();
  // The settings alone do not invalidate anything: a new model still finds the records of the
  // first.
  EXPECT_EQ(CountOtherRecords(*CreateModel()), 0);
  // Any stamp other than the one the records were stored under will do; it need not be higher.
  Registry().SetDword("MODEL:Synchronization", 5);
  EXPECT_EQ(CountOtherRecords(*CreateModel()), 4);
}

TEST_F(ModelCache, SwitchedOffItIsEmptiedAndKeepsNoRecords) {
  EXPECT_EQ(CountOtherRecords(Model()), 0);
  ChooseOtherTables();
  Registry().SetBool("Settings:Cache Model Data", false);
  const std::unique_ptr<PrinterModel> model = CreateModel();
  EXPECT_FALSE(model->IsModelDataCacheEnabled());
  EXPECT_EQ(CountOtherRecords(*model), 4);
  // The records stored before the switch are gone too, and those just built were not added.
  EXPECT_EQ(Storage::GetSize("Labels:PrinterModelData"), 0U);
  EXPECT_EQ(Storage::GetSize("Labels:CapabilitiesData"), 0U);
}

TEST_F(ModelCache, ASwitchOrStampOfAnotherSizeCountsAsAbsent) {
  EXPECT_EQ(CountOtherRecords(Model()), 0);
  ChooseOtherTables();
  // The switch is a boolean of another size than a dword, so this 0 does not turn the cache off.
  // The stamp is the reverse case, a string where a dword belongs, and does not empty the cache.
  Registry().SetDword("Settings:Cache Model Data", 0);
  Registry().SetString("MODEL:Synchronization", "12");
  const std::unique_ptr<PrinterModel> model = CreateModel();
  EXPECT_TRUE(model->IsModelDataCacheEnabled());
  EXPECT_EQ(CountOtherRecords(*model), 0);
}

TEST_F(ModelCache, AResetRenewsTheMainRecordEvenWithinOneTick) {
  PrinterModel& model = Model();
  EXPECT_EQ(model.GetCapabilityCopiesLimit(), 0U);
  // A stored value that the reset has to delete, or it would hide the database.
  Registry().SetString("MODEL:FontEncodings/1252.Select", "stale");
  model.ResetModelData();
  EXPECT_EQ(Registry().GetDword("MODEL:Synchronization", 0), kStartTicks);
  EXPECT_EQ(Registry().GetBool("MODEL:Screen Font Mapping", 1), 0);
  EXPECT_EQ(model.GetEncodingSelect("1252"), "");

  ChooseOtherTables();
  model.ResetModelData();
  // The clock has not moved, so the stamp is raised by one. With an equal stamp other models would
  // keep the old records.
  EXPECT_EQ(Registry().GetDword("MODEL:Synchronization", 0), kStartTicks + 1);
  // This limit is read from the main record, which the reset loads anew; the one below comes from
  // a record of its own.
  EXPECT_EQ(model.GetCopiesLimit(), 7U);
  EXPECT_EQ(model.GetCapabilityCopiesLimit(), 0U) << "a record that the model holds stays";
}

// A model object reads its tables as the settings named them when it loaded its main record. The
// records that it builds after a newer stamp has emptied the cache are its own.
TEST_F(ModelCache, RecordsBuiltUnderAStampThatHasMovedOnAreNotShared) {
  UseModel(R"([Model:Other]
      Method=Method:Other
      Stock.Predefined=CR80
      [Method:Other]
      Copies.Limit=7)");
  const std::unique_ptr<PrinterModel> early = CreateModel();
  // Loads the main record, and with it the table names, before the settings change.
  early->GetString("Model", "Resolution");
  Registry().SetString("Settings:Table/Model", "Other");
  Registry().SetDword("MODEL:Synchronization", 5);
  // Its creation empties the cache under the new stamp, so whatever the early model stores from
  // here on would be found by the others.
  const std::unique_ptr<PrinterModel> late = CreateModel();
  EXPECT_EQ(early->GetCapabilityCopiesLimit(), 0U);
  EXPECT_TRUE(early->GetPredefinedStocks().IsEmpty());

  const std::unique_ptr<PrinterModel> later = CreateModel();
  // Were the early model's records shared, this would be 0. The other method table is reached
  // through the Method entry of the other model table, as the settings name only the latter.
  EXPECT_EQ(later->GetCapabilityCopiesLimit(), 7U);
  EXPECT_THAT(later->GetPredefinedStocks(), testing::ElementsAre("CR80"));
  EXPECT_EQ(late->GetCapabilityCopiesLimit(), 7U);
}

TEST_F(ModelCache, ARecordBuiltWithoutTheMutexHasDefaultSettingsAndIsNotShared) {
  Registry().SetDword("Settings:Horizontal Offset", 7000);
  Registry().SetDword("Settings:Printhead/Quantity", 5);
  UseModel(R"([Model]
      Stock.Offset.Horizontal=2 mm
      Stock.Printable.X=10 mm
      VariablePrinthead=true
      VariablePrinthead.Quantity.Default=3)");
  const auto offset_and_width = [] {
    const std::unique_ptr<PrinterModel> model = CreateModel();
    return std::pair(model->GetHorizontalOffset().GetMicrometres(),
                     model->GetPrintableWidth().GetMicrometres());
  };

  // Without this, records already stored could answer and nothing would be built.
  Storage::ClearAll();
  standin::FailAlways("WaitForSingleObject");
  // The model's own values apply: an offset of 2 mm and three printheads of 10 mm, so 30000
  // micrometres.
  EXPECT_EQ(offset_and_width(), std::pair(2000, 30000));
  EXPECT_FALSE(CreateModel()->IsModelDataCacheEnabled());
  standin::StopFailing();
  // Now the settings count, with an offset of 7000 and five printheads of 10 mm. Seeing them at
  // once proves that the record built without the mutex was not stored.
  EXPECT_EQ(offset_and_width(), std::pair(7000, 50000));
}

TEST_F(ModelCache, ThreadsGetWholeRecordsWhileAnotherEmptiesIt) {
  ChooseOtherTables();
  // The stamp stays the same, so records of the default tables would otherwise remain valid and
  // spoil the count.
  Storage::ClearAll();
  std::vector<std::thread> threads;
  for (int thread = 0; thread < 3; ++thread) {
    threads.emplace_back([] {
      for (int round = 0; round < 5; ++round) {
        // Another thread may clear the storage between any two of the four reads. A record is then
        // built again, but never seen in part.
        EXPECT_EQ(CountOtherRecords(*CreateModel()), 4);
        Storage::ClearAll();
      }
      // The cache of printer data is removed as well while other threads may still be creating
      // models.
      PrinterInfoCache::DeleteInstance();
    });
  }
  for (std::thread& thread : threads) thread.join();
}

// Each block counts with its key, of two bytes a character.
TEST_F(ModelCache, LetsGoOfTheBlocksUsedLongestAgoBeyondItsBound) {
  constexpr size_t kThird = kMaxModelCacheBytes / 3;
  static_assert(kMaxModelCacheBytes % 3 == 2);
  // Each block takes kThird - 2 bytes and 2 for its key. Setting a again replaces its block
  // without counting it twice and makes it the latest, so b is now the oldest.
  for (const char* key : {"a", "b", "c", "a"}) Storage::Set(key, Bytes(kThird - 2));
  // The bound is 3 * kThird + 2, and this key alone brings the sum to exactly that. Reaching the
  // bound drops nothing yet.
  Storage::Set("d", {});  // which fills the bound
  // Three bytes too many, for which b alone has to go.
  Storage::Set("e", Bytes(1));
  EXPECT_EQ(Storage::GetSize("b"), 0U);
  for (const char* key : {"a", "c"}) EXPECT_EQ(Storage::GetSize(key), kThird - 2) << key;
  EXPECT_EQ(Storage::Get("d"), Bytes());
  EXPECT_EQ(Storage::GetSize("e"), 1U);

  // Larger than the bound together with its key: everything else is dropped, but the block just
  // set is kept.
  Storage::Set("large", Bytes(kMaxModelCacheBytes));
  EXPECT_EQ(Storage::GetSize("large"), kMaxModelCacheBytes) << "the last block stays";
  // The d is left out because an empty block and an absent one both have size 0.
  for (const char* key : {"a", "c", "e"}) EXPECT_EQ(Storage::GetSize(key), 0U) << key;
  Storage::ClearAll();
  // Both fit only if clearing has also set the running sum back to 0.
  for (const char* key : {"x", "y"}) Storage::Set(key, Bytes(kThird));
  for (const char* key : {"x", "y"}) EXPECT_EQ(Storage::GetSize(key), kThird) << key;
}

TEST_F(ModelCache, AReadCopiesNoMoreThanIsStoredOrAskedFor) {
  Storage::Set("block", Bytes{1, 2, 3});
  Bytes buffer(5, 9);
  // Keys are case-sensitive, and a miss leaves the buffer as it was.
  EXPECT_FALSE(Storage::Get("Block", buffer));
  // A buffer that is too short still counts as success and gets the beginning of the block.
  EXPECT_TRUE(Storage::Get("block", ByteSpan(buffer).first(2)));
  EXPECT_EQ(buffer, (Bytes{1, 2, 9, 9, 9}));
  EXPECT_TRUE(Storage::Get("block", buffer));
  EXPECT_EQ(buffer, (Bytes{1, 2, 3, 9, 9}));
}

// Keys are looked up as bytes where that tells the same as comparing strings.
TEST_F(ModelCache, AKeyFindsItsBlockWhateverFormItIsGivenIn) {
  Storage::Set(OString(TEXT("wide")), Bytes{1});
  Storage::Set("narrow", Bytes{2});
  Storage::Set(OString(TEXT("\u00E9")), Bytes{3});
  EXPECT_EQ(Storage::Get("wide"), Bytes{1});
  EXPECT_EQ(Storage::Get(OString(TEXT("narrow"))), Bytes{2});
  EXPECT_EQ(Storage::Get(OString("narrow", kUtf8CodePage)), Bytes{2});
  EXPECT_EQ(Storage::Get(OString(TEXT("\u00E9"))), Bytes{3});
  // A narrow key without a code page is not read as UTF-8, so these two bytes are not the letter
  // stored above.
  EXPECT_EQ(Storage::Get("\xC3\xA9"), std::nullopt);
}

// The records of a printer are kept under its name, which need not be ASCII.
TEST_F(ModelCache, APrinterOfAnyNameSharesItsRecords) {
  for (const std::u16string name : {u"Plain", u"\u00C9tiquettes \u30E9"}) {
    standin::Queue queue = standin::SampleQueue(kTestDriverName);
    queue.name = name;
    UseQueue(queue);
    const PrinterRegistry registry(name);
    const auto create = [&] { return PrinterModel::Create(PrinterInfo(OString(name))); };
    EXPECT_EQ(CountOtherRecords(*create()), 0);
    registry.SetString("Settings:Table/Model", "Other");
    registry.SetString("Settings:Table/Method", "Other");
    EXPECT_EQ(CountOtherRecords(*create()), 0);
    // Shows that the records were really stored under this name. Without it, the zero above could
    // not be told from a lookup under a damaged name.
    EXPECT_GT(Storage::GetSize(OString(name) + ":PrinterModelData"), 0U);
    registry.SetDword("MODEL:Synchronization", 5);
    EXPECT_EQ(CountOtherRecords(*create()), 4);
  }
}

TEST_F(ModelCache, TextsEndAtTheLastWholeUnit) {
  Storage::SetString("text", TEXT("\u30E9b"));
  // The units are stored low byte first and with their terminator.
  EXPECT_EQ(Storage::Get("text"), (Bytes{0xE9, 0x30, 'b', 0, 0, 0}));
  Storage::SetString("text", "");
  // An empty text still has its terminator, which sets it apart from an absent one.
  EXPECT_EQ(Storage::Get("text"), (Bytes{0, 0}));
  EXPECT_EQ(Storage::GetString("text"), "");
  // Seven bytes make three whole units and a spare byte. The last whole unit is taken as the
  // terminator whatever it holds, so the c is lost as well.
  Storage::Set("text", Bytes{'a', 0, 'b', 0, 'c', 0, 'd'});
  EXPECT_EQ(Storage::GetString("text"), "ab");
  // One byte holds no whole unit: the text is empty but present.
  Storage::SetZeroed("text", 1);
  EXPECT_EQ(Storage::GetString("text"), "");
  EXPECT_EQ(Storage::GetString("absent"), std::nullopt);

  Storage::DestroyInstance();
  // Destroying twice is allowed, and the next access starts with an empty storage.
  Storage::DestroyInstance();
  EXPECT_EQ(Storage::GetString("text"), std::nullopt);
}

// Overrides three hooks of the base class with values that can be recognised in the finished
// records.
class LanguageModel : public PrinterModel {
 public:
  OMeasure GetDefaultLinerWidth() const override { return OMeasure::FromMicrometres(500); }
  void GetClockCapabilities(ClockCapabilities& clock) const override { clock.masks[2] = 0x11A; }
  void AdjustSymbologyCapabilities(SymbologyEntry& entry,
                                   BarCodeSymbology symbology) const override {
    // Off unless the model table asks for it. Each entry then carries the number of its own
    // symbology, which shows whether the hook was called with a matching pair.
    if (GetBool("Model", "~Numbered"))
      entry.human_readable_font.size = static_cast<uint16_t>(symbology);
  }
};

TEST_F(ModelCache, ALanguagesOwnModelTakesPartInTheRecords) {
  // The factory must be registered before UseModel creates the model. It is removed right
  // afterwards so that later tests get the ordinary class; the model already created keeps its
  // overrides.
  FactoryRegistry::Register<PrinterModel>(
      "DPL:PrinterModel",
      []() -> std::unique_ptr<PrinterModel> { return std::make_unique<LanguageModel>(); });
  const PrinterModel& model = UseModel("[Model]\n~Numbered=true\n[BarCode]\nQRCode=true");
  FactoryRegistry::Destroy("DPL:PrinterModel");

  EXPECT_EQ(model.GetDefaultMediaWidth().GetMicrometres(), 1000);
  EXPECT_EQ(model.GetClockCapabilitiesRecord().masks[2], 0x11AU);
  // The entry at index 45 was adjusted with symbology 45, so the table is ordered by symbology
  // number.
  EXPECT_EQ(model.GetCapabilities().symbologies[45].human_readable_font.size, 45);
  EXPECT_TRUE(GetTableEntry(model.GetCapabilities(), BarCodeSymbology::QRCode).IsOffered());
}

}  // namespace
}  // namespace kestrun
