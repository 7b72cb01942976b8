/*
 * Drives the format and graphics cache through whole jobs and compares a short log of what the
 * engine asks of the printer. TellingEngine writes that log instead of printer commands, and the
 * Cache fixture puts it into the device, prints formats and images, and takes the log after each
 * step. Saved tables and settings pass between jobs through the registry, so tests plant values
 * there before a job loads them and read them back after EndDoc has saved. OneAtATimeEviction
 * works out the expected evictions independently, for comparison on random tables. Tests close the
 * pdev where a fresh device must load its state.
 */
#include "driver/core/base/cache/CacheEngineBase.h"

#include <zlib.h>

#include <numeric>
#include <optional>
#include <random>
#include <thread>
#include <tuple>

#include "driver/core/base/DeviceBounds.h"
#include "driver/core/base/fields/prtfield_image.h"
#include "foundation/diagnostics/DamagedData.h"
#include "settings/printer/PrinterEventLog.h"
#include "tests/driver/core/base/support/DrawingTest.h"
#include "tests/driver/core/base/support/EscapeRecord.h"
#include "tests/driver/core/base/support/TemplateRecords.h"

namespace kestrun {
namespace {

using ::testing::ElementsAre;

// Says what it is asked: "+f0C" stores format 0 in module C, "-f0C" deletes it, "rf0C" recalls it,
// and "packC" packs the module. Graphics have a "g".
class TellingEngine : public CacheEngineBase {
 public:
  explicit TellingEngine(std::string& log) : log_(log) {}

  void ApplyModel(const PrinterModel& model) override {
    CacheEngineBase::ApplyModel(model);
    // A budget of 100, ids 0 to 2 for formats and again for graphics, location C for cached
    // objects and D for those of jobs without caching. The small numbers let a fourth object, or
    // one of 99 bytes, force evictions. Values in the registry can still replace these.
    SetSettings({100, 0, 2, 0, 2, 'C', 'D'});
  }
  void Tell(const char* what, const CacheRecord& record) {
    log_ += what + GetRecordName(record) + static_cast<char>(record.location) + " ";
  }

 private:
  std::string GetFormatName(const CacheRecord& record) const override {
    return "f" + std::to_string(record.id);
  }
  std::string GetGraphicName(const CacheRecord& record) const override {
    return "g" + std::to_string(record.id);
  }
  void WriteFormatBody(prtstream& stream) override { stream.WriteFields(WritePass::Records); }
  void DownloadFormat(prtstream&, const CacheRecord_Format& record) override { Tell("+", record); }
  void RecallFormat(prtstream&, const CacheRecord& record) override { Tell("r", record); }
  // Goes by the format left pending by an earlier page and not by a record passed in, hence the
  // different word in the log.
  void RecallPendingFormat(prtstream&) override { Tell("pending ", *GetPendingFormat()); }
  void DeleteFormat(prtstream&, const CacheRecord& record) override { Tell("-", record); }
  void DeleteGraphic(prtstream&, const CacheRecord& record) override { Tell("-", record); }
  void CleanMemory(prtstream&, std::span<const uint32_t> locations) override {
    // Each location is the code of a letter, so the list turns straight into text, as in "packCD".
    log_ += "pack" + std::string(locations.begin(), locations.end()) + " ";
  }

  std::string& log_;
};

class PlacedImage : public prtcachegfx {
 public:
  explicit PlacedImage(std::vector<OPoint>& places) : places_(places) { SetId(7); }
  OPoint GetPosition() const override { return {100, 200}; }
  // Does nothing, so that AddToPage gets exactly the moved position and no rounding hides an
  // error.
  void AlignPosition() override {}
  void AddToPage(prtdev&, OPoint position) override { places_.push_back(position); }

 private:
  std::vector<OPoint>& places_;
};

class Cache : public DrawingTest {
 protected:
  // The engine writes to log_, which is destroyed before the base class cleans up. Closing here
  // lets the last entries go to a string that still exists.
  ~Cache() override { ClosePdev(); }

  std::unique_ptr<prtdev> MakeDevice(PrinterModel& model) override {
    return std::make_unique<RecordingDevice>(model, std::make_unique<TellingEngine>(log_));
  }
  // The cast relies on MakeDevice, which gives the device a TellingEngine.
  TellingEngine& Engine() { return static_cast<TellingEngine&>(*Device().GetCacheEngine()); }
  prtstream& Stream() { return Device().GetStream(); }
  std::string TakeLog() { return std::exchange(log_, {}); }

  void StartJob(Flags<JobFlag> flags) {
    Device().StartDoc();
    Device().SetJobFlags(flags);
    Device().StartJob();
  }
  // A page with that format, which is as large as its text.
  std::string PrintFormat(const std::string& body, CachePageFlags flags = {}) {
    // The text must be drawn before CacheFormat, since the format is made from what is on the
    // page. A page that recalls stores nothing, and one that only stores recalls nothing, so the
    // first page of a StaticFields job logs "+f0D" alone and later ones "pending f0D".
    Device().Draw(body);
    Engine().GetPageFlags() = flags;
    if (Device().GetPageMode() != PageMode::RecallFormat) Engine().CacheFormat(Stream());
    if (Device().GetPageMode() != PageMode::StoreFormat) Engine().RecallCurrentFormat(Stream());
    FinishPage();
    return TakeLog();
  }
  prtfield_image& DrawImage(uint8_t content, size_t size = 10, int32_t page_image_id = 0) {
    Device().EndPage();
    auto field = std::make_unique<prtfield_image>(Device().GetCurrentFieldList());
    prtfield_image& image = *field;
    // The same byte throughout, so two images are equal when content and size agree.
    image.SetImageData(Bytes(size, content));
    Engine().CacheGraphic(Stream(), image, page_image_id);
    // Graphics are announced here and not by the engine. Evictions made inside CacheGraphic
    // therefore stand before the "+" of the image that caused them.
    Engine().Tell(image.IsAlreadyStored() ? "r" : "+", *image.GetCacheRecord());
    image.SetStored(true);
    // The page takes over the field, but the object does not move, so the reference returned below
    // stays good while the page has it.
    Device().AddFieldToCurrentSide(std::move(field));
    return image;
  }

  // Leaves format 0 in the printer and in its settings.
  void PrintCachedJob(const std::string& body) {
    StartJob(JobFlag::CacheFormats);
    PrintFormat(body);
    Device().EndDoc();
  }
  uint32_t SavedFormats() { return Registry().GetDword("Cache:Format Cache:: Count", 0); }

  template <typename Work>
  void WhileAnotherHoldsTheMutex(Work work) {
    // A separate registry object holds the mutex in this thread while the work runs in another. A
    // Windows mutex does not hold up the thread that owns it, so work done here would simply get
    // in. The join keeps the mutex held until the work has ended.
    const PrinterRegistry other = Registry();
    const OAutoLock held(other.GetMutex());
    standin::LimitWaits(1);
    std::jthread(work).join();
  }

  std::string log_;
};

TEST_F(Cache, RecallsEqualFormatsAndEvictsTheOldestAcrossJobs) {
  StartJob(JobFlag::CacheFormats);
  EXPECT_EQ(PrintFormat("a"), "+f0C rf0C ");
  EXPECT_EQ(PrintFormat("b"), "+f1C rf1C ");
  EXPECT_EQ(PrintFormat("c"), "+f2C rf2C ");
  EXPECT_EQ(TakeOutput(), "(start)(setup)[a 1][b 1][c 1]");  // nothing that was captured
  Device().EndDoc();
  ClosePdev();

  StartJob(JobFlag::CacheFormats);
  EXPECT_EQ(PrintFormat("a"), "rf0C ");
  // All three ids are taken and "a" was just recalled, so "b" is the oldest left. Its id 1 goes to
  // the new format.
  EXPECT_EQ(PrintFormat("d"), "-f1C packC +f1C rf1C ");
  // No id is free, so "c" goes first. That leaves 2 bytes, and 2 + 99 is still over 100, so "a"
  // goes too. With "d" the total is then exactly 100, which fits, and the lowest free id is 0.
  EXPECT_EQ(PrintFormat(std::string(99, 'e')), "-f2C -f0C packC +f0C rf0C ");
}

TEST_F(Cache, EvictsKeptRecordsLastAndLockedOnesNever) {
  StartJob(JobFlag::CacheFormats);
  for (const char* body : {"a", "b", "c"}) PrintFormat(body);
  const CacheEngineBase::Table table = Engine().RebuildTable();
  // The table shares its records with the engine, so these marks take effect there.
  table[0]->locked = true;
  table[1]->keep = true;
  // Format 2 is the youngest but the only one neither locked nor kept.
  EXPECT_EQ(PrintFormat("d"), "-f2C packC +f2C rf2C ");
  for (const auto& record : Engine().RebuildTable()) record->locked = true;
  // With every record locked no id can be freed. The format is still stored and recalled under -1,
  // but gets no place in the table.
  EXPECT_EQ(PrintFormat("e"), "+f-1C rf-1C ");
  EXPECT_EQ(Engine().RebuildTable().size(), 3U);
}

TEST_F(Cache, WithoutCachingDeletesEachObjectOnceItIsIdle) {
  StartJob({});
  DrawImage(1);
  DrawImage(1);
  // Equal images are not shared without caching: each gets an id of its own.
  EXPECT_EQ(PrintFormat("a"), "+g0D +g1D +f0D rf0D ");
  // The last page's objects have become idle and go before anything new is stored. A single label
  // uses id -1 although the others are free again, and EndDoc deletes it as well.
  EXPECT_EQ(PrintFormat("a", {.single_label = true}), "-f0D -g0D -g1D packD +f-1D rf-1D ");
  Device().EndDoc();
  EXPECT_EQ(TakeLog(), "-f-1D packD ");
}

TEST_F(Cache, DeletesIdleObjectsInTheOrderOfTheirAgesBeforeAging) {
  StartJob({});
  DrawImage(1, 10, /*page_image_id=*/-1);  // in use by its page
  DrawImage(2, 10, /*page_image_id=*/5);   // in use by the job, so older than the first
  EXPECT_EQ(TakeLog(), "+g0D +g1D ");
  Device().EndDoc();
  // Age decides and not the id, so image 1 goes before image 0.
  EXPECT_EQ(TakeLog(), "-g1D -g0D packD ");
}

TEST_F(Cache, KeepsTheFirstPagesObjectsToTheEndOfTheJobAcrossAReset) {
  StartJob(JobFlag::StaticFields);
  DrawImage(1).Keep();
  EXPECT_EQ(PrintFormat("a"), "+g0D +f0D ");
  DrawImage(2);
  // The second page stores no format. It recalls the one that the first page left pending, even
  // though its own text differs.
  EXPECT_EQ(PrintFormat("b"), "+g1D pending f0D ");
  ResetPdev();
  // The image of the second page is idle by now and goes. The kept image and the first page's
  // format survive the reset and are deleted only by EndDoc.
  EXPECT_EQ(PrintFormat("c"), "-g1D packD pending f0D ");
  Device().EndDoc();
  EXPECT_EQ(TakeLog(), "-f0D -g0D packD ");
}

TEST_F(Cache, ReusesGraphicsButNeverEvictsThoseOfThePage) {
  StartJob(JobFlag::CacheGraphics);
  DrawImage(1, 60);
  // Together 120, over the budget of 100, yet nothing is evicted because both belong to the page
  // being drawn.
  DrawImage(2, 60);
  FinishPage();
  EXPECT_EQ(DrawImage(1, 60, 7).GetCacheRecord()->use, 2);
  // Image 0 is in use by this page, so image 1 is the one to go, and its id is given out again.
  DrawImage(3, 60);
  EXPECT_EQ(TakeLog(), "+g0C +g1C rg0C -g1C packC +g1C ");
  EXPECT_TRUE(Engine().RebuildTable()[0]->keep);
}

TEST_F(Cache, SparesTheImageOfACardsUnwrittenFront) {
  devmode_->dmDuplex = DMDUP_VERTICAL;
  StartJob({});
  DrawImage(1);
  FinishPage();
  DrawImage(2);
  // The second page is the back of the same card, so the front's image is not deleted when the
  // back's is stored.
  EXPECT_EQ(TakeLog(), "+g0D +g1D ");
}

TEST_F(Cache, AfterAFlushRecallsNothingAndKeepsThePagesImagesApart) {
  StartJob(JobFlag::StaticFields);
  PrintFormat("a");
  const prtfield_image& image = DrawImage(1);
  TakeLog();
  Engine().FlushAll(Stream());
  // A flush names every id in the range for both kinds, used or not, and goes to location C
  // although this job stored its objects in D.
  EXPECT_EQ(TakeLog(), "-f0C -f1C -f2C -g0C -g1C -g2C packC ");
  EXPECT_FALSE(image.IsAlreadyStored());
  // Gets id 1 and not 0: the flushed image is still on the page, and sharing its id would make the
  // two collide.
  DrawImage(2);
  // No "pending" appears, since the format to recall went with the flush.
  EXPECT_EQ(PrintFormat("b"), "+g1D ");
}

TEST_F(Cache, EachJobStartsFromWhatTheSettingsSayByThen) {
  PrintCachedJob("a");
  // A count of 0 empties the saved table. The same device is still open, so the result shows that
  // StartJob reads both the table and the location anew.
  Registry().SetDword("Cache:Format Cache:: Count", 0);
  Registry().SetDword("Settings:Caching Location", 'B');
  StartJob(JobFlag::CacheFormats);
  EXPECT_EQ(PrintFormat("a"), "+f0B rf0B ");
}

TEST_F(Cache, AgesOncePerPageButNotOnDataPages) {
  PrintCachedJob("a");
  StartJob(JobFlag::VariableData);
  const std::shared_ptr<CacheRecord> record = Engine().RebuildTable().at(0);
  EXPECT_EQ(record->age, 1);
  // The first page takes the age from 1 to 2. The second carries only data and leaves it, and the
  // end of the job adds the last step to 3.
  for (int page = 1; page <= 2; ++page) {
    Device().Draw("A");
    FinishPage();
    EXPECT_EQ(record->age, 2);
  }
  Device().EndDoc();
  EXPECT_EQ(record->age, 3);
}

TEST_F(Cache, IsNotSavedAfterRawOutputOrForASystemThatManagesItsOwnFormats) {
  for (const bool raw : {false, true}) {
    StartJob({JobFlag::CacheFormats, JobFlag::Template});
    std::vector<OPoint> places;
    // On the second pass this also shows that the page image did not outlive the first job.
    EXPECT_EQ(Engine().FindPageImage(7), nullptr);
    Engine().AddPageImage(std::make_unique<PlacedImage>(places));
    EXPECT_EQ(PrintFormat("a"), "+f0C rf0C ");
    if (raw) {
      Device().StartRawOutput();
    } else {
      // The record is placed after the format was cached, so it affects the saving in EndDoc and
      // not the "+f0C rf0C" above.
      Device().GetApplicationState().template_record.emplace(
          MakeTemplateRecord(0, "system=oracle/xml"));
    }
    Device().EndDoc();
    EXPECT_EQ(SavedFormats(), 0U);
  }
}

TEST_F(Cache, ForgetsAGraphicWhosePageWasNeverWritten) {
  StartJob(JobFlag::CacheGraphics);
  // An image that was never marked as stored may not have reached the printer. Neither a dropped
  // page nor the end of a job may leave a record that a later image would recall, hence three
  // times "+g0C".
  DrawImage(1).SetStored(false);
  Device().DropPage();
  DrawImage(1).SetStored(false);
  Device().EndDoc();
  StartJob(JobFlag::CacheGraphics);
  DrawImage(1);
  EXPECT_EQ(TakeLog(), "+g0C +g0C +g0C ");
}

TEST_F(Cache, LoadedWithoutTheMutexTrustsNoRecordAndLeavesTheSettingsAlone) {
  PrintCachedJob("a");
  Registry().SetDword("Settings:Cache Size", 4096);
  Registry().SetDword("Settings:Format Cache:: ID Max", 50);
  Device().StartDoc();
  Device().SetJobFlags(JobFlag::CacheFormats);
  // The load fails to get the mutex. The saved format "a" is then not recalled, and the values set
  // above must survive EndDoc instead of being overwritten by the engine's defaults.
  WhileAnotherHoldsTheMutex([this] { Device().StartJob(); });
  ResetPdev();
  EXPECT_EQ(PrintFormat("a"), "+f0C rf0C ");
  Device().EndDoc();
  EXPECT_EQ(SavedFormats(), 1U);
  EXPECT_EQ(Registry().GetDword("Settings:Cache Size", 0), 4096U);
  EXPECT_EQ(Registry().GetDword("Settings:Format Cache:: ID Max", 0), 50U);
}

TEST_F(Cache, ThatCannotBeSavedNeverRecallsWhatItHasReplaced) {
  for (const bool timed_out : {true, false}) {
    PrintCachedJob("a");
    StartJob(JobFlag::CacheFormats);
    // The new format needs the whole budget, so id 0 in the printer now holds it while the saved
    // table still says "a".
    EXPECT_EQ(PrintFormat(std::string(100, 'b')), "-f0C packC +f0C rf0C ");
    if (timed_out) {
      WhileAnotherHoldsTheMutex([this] { Device().EndDoc(); });
    } else {
      standin::FailOnce("RegSetValueExW");  // the formats' data is written first
      Device().EndDoc();
    }
    StartJob(JobFlag::CacheFormats);
    // Recalling id 0 as "a" would print the other format, so it has to be stored anew, whichever
    // way the saving failed.
    EXPECT_EQ(PrintFormat("a"), "+f0C rf0C ") << timed_out;
    Device().EndDoc();
  }
}

TEST_F(Cache, FlushesWhenThePeriodHasPassed) {
  using enum CacheFlushRequest::Mode;
  // 1 March 1980 is day 60, and February had 29 days.
  const struct {
    CacheFlushRequest request;
    uint32_t last;
    bool flushes;
  } cases[] = {
      {{1980, 3, 1, 0, OnDemand, 0}, 0, false}, {{1980, 3, 1, 0, OnDemand, 1}, 60, true},
      {{1980, 3, 1, 0, Daily, 1}, 60, false},   {{1980, 3, 1, 0, Daily, 0}, 59, true},
      {{1980, 3, 1, 0, Weekly, 0}, 54, false},  {{1980, 3, 1, 0, Weekly, 0}, 53, true},
      {{1980, 3, 1, 0, Monthly, 0}, 32, false}, {{1980, 3, 1, 0, Monthly, 0}, 31, true},
      {{1990, 13, 1, 0, Daily, 0}, 0, false},
  };
  StartJob({});
  for (const auto& [request, last, flushes] : cases) {
    Registry().SetDword("Cache:Last Automatic Flush", last);
    Engine().AutoFlush(Stream(), request);
    EXPECT_EQ(!TakeLog().empty(), flushes) << last;
    // A flush records the day of the request, and without one the old value stays.
    EXPECT_EQ(Registry().GetDword("Cache:Last Automatic Flush", 0), flushes ? 60 : last);
  }
}

TEST_F(Cache, LoadsOnlyWholeEntriesAndIdsThatItCanSave) {
  Model();
  // One entry of 20 bytes and two bytes of a second one: size 9, location B, id 5 and an age of
  // 65535. The count of 1000 claims far more, but only the whole entry is loaded.
  const Bytes data = {9, 0, 0, 0, 'B', 0, 0, 0, 5, 0, 0xFF, 0xFF, 3, 0, 1, 0, 1, 2, 3, 4, 0, 0};
  Registry().SetBinary("Cache:Graphic Cache:: Data", data);
  Registry().SetDword("Cache:Graphic Cache:: Count", 1000);
  Registry().SetDword("Cache:Format Cache:: Count", 1000);
  Registry().SetDword("Settings:Format Cache:: ID Max", 0xFFFFFFFF);
  Registry().SetDword("Settings:Cache Size", 4096);
  // Ids are saved in 16 bits, so larger limits are cut to 65535.
  EXPECT_EQ(Engine().GetSettings().format_id_max, 65535U);
  CacheSettings settings = Engine().GetSettings();
  settings.graphic_id_min = 70000;
  settings.graphic_id_max = 0xFFFFFFFF;
  Engine().SetSettings(settings);
  EXPECT_EQ(Engine().GetSettings().graphic_id_min, 65535U);
  EXPECT_EQ(Engine().GetSettings().graphic_id_max, 65535U);
  settings.graphic_id_min = 0;
  settings.graphic_id_max = 99;
  Engine().SetSettings(settings);

  // The key is the CRC-32 of ten bytes that include the id 5 and the location B, so it is worked
  // out here apart from the engine.
  const uint8_t identity[] = {1, 0, 5, 0, 0, 0, 'B', 0, 0, 0};
  const auto key = static_cast<uint32_t>(crc32(0, identity, sizeof identity));
  const Bytes table = Engine().GetRecordTable();
  using Words = std::array<uint32_t, 18>;
  ASSERT_EQ(table.size(), sizeof(Words));
  // The table is a header of 16 bytes and one entry of 56, together 72 or 18 words. The header
  // ends with the budget of 4096 and the 9 bytes in use, and the words that are not listed are
  // zero.
  EXPECT_EQ(ByteReader(table).At<Words>(0),
            (Words{16 | 72 << 16, 1 | 56 << 16, 4096, 9, key, 1 | 1 << 16, 5, 'B', 9, 0x3FFFF,
                   'g' | '5' << 8}));

  Engine().SaveSettings(Registry());
  // Saving writes back the whole entry unchanged and drops the two odd bytes.
  EXPECT_EQ(Registry().QueryTypedValue("Cache:Graphic Cache:: Data")->data,
            Bytes(data.begin(), data.end() - 2));
  EXPECT_EQ(Engine().FindRecordByKey(key + 1), nullptr);
  // Forgetting C must not touch the record in B, which is still found by its key.
  Engine().ForgetLocation('C');
  const std::shared_ptr<CacheRecord> record = Engine().FindRecordByKey(key);
  ASSERT_NE(record, nullptr);
  Engine().DeleteRecord(Stream(), record, /*clean_now=*/true);
  EXPECT_EQ(TakeLog(), "-g5B packB ");
  EXPECT_TRUE(Engine().RebuildTable().empty());
}

TEST_F(Cache, PageImagesOutlastAResetAndMoveInThePrintersAxes) {
  const struct {
    const char* system;
    uint32_t orientation;
    OPoint place;
  } cases[] = {{"ES", 1, {98, 199}},  {"SW", 1, {99, 202}},  {"EN", 0, {101, 202}},
               {"EN", 3, {102, 199}}, {"WN", 1, {102, 201}}, {"NE", 2, {98, 199}}};
  for (const auto& [system, orientation, place] : cases) {
    std::vector<OPoint> places;
    Open(std::string("Transform.System=") + system, orientation).StartJob();
    Engine().AddPageImage(std::make_unique<PlacedImage>(places));
    ResetPdev();
    // No image has id 8, and after EndDoc none has id 7 either. Only the call between them may
    // leave a place.
    Device().PlaceCachedImage(8, 1, -2);
    Device().PlaceCachedImage(7, 1, -2);
    Device().EndDoc();
    Device().PlaceCachedImage(7, 1, -2);
    EXPECT_THAT(places, ElementsAre(place)) << system;
  }
}

// A saved record, and how the eviction of one record at a time treats it: the table is sorted anew
// by comparing every pair, and the idle record nearest its end goes.
struct SavedRecord {
  CacheKind kind;
  uint16_t id;
  uint32_t size;
  uint16_t age;
  bool locked;
  bool keep;
  char location;

  std::string Name() const {
    return (kind == CacheKind::Format ? "f" : "g") + std::to_string(id) + location;
  }
  bool SortsAfter(const SavedRecord& other) const {
    const auto rank = [](const SavedRecord& r) {
      // False sorts before true, so kept records come first, then locked ones, then the younger,
      // with formats before graphics and low ids before high ones. The end of the table is thus
      // what goes first: a record that is neither kept nor locked and has the greatest age.
      return std::tuple(!r.keep, !r.locked, r.age, r.kind, r.id);
    };
    return rank(other) < rank(*this);
  }
  // Lays the record out as the settings store it. The offsets must agree with CacheRecordStorage,
  // or the engine would load other values than those the reference works with.
  Bytes Stored() const {
    return EscapeRecord(20)
        .Dword(0, size)
        .Dword(4, location)
        .Word(8, id)
        .Word(10, age)
        .Word(12, 1)
        .Byte(14, locked)
        .Byte(15, keep)
        .Dword(16, 0x5A5A5A5A)
        .GetBytes();
  }
};

class OneAtATimeEviction {
 public:
  explicit OneAtATimeEviction(std::vector<SavedRecord> records) : records_(std::move(records)) {}

  // What storing a record of that kind and size deletes, and the id that it then gets.
  std::string Store(CacheKind kind, uint32_t size, uint32_t budget, uint16_t id_min,
                    uint16_t id_max) {
    std::string log;
    std::string locations;
    // Removes one record, of the given kind or of either, and returns false when all that remain
    // are locked. That result ends the loops below when neither an id nor room can be had.
    const auto evict = [&](std::optional<CacheKind> of_kind) {
      const std::vector<SavedRecord> table = Sorted();
      for (auto victim = table.rbegin(); victim != table.rend(); ++victim) {
        if (victim->locked || (of_kind && victim->kind != *of_kind)) continue;
        log += "-" + victim->Name() + " ";
        // Each location is packed once, in the order of its first eviction.
        if (locations.find(victim->location) == std::string::npos) locations += victim->location;
        std::erase_if(records_, [&](const SavedRecord& r) {
          return r.kind == victim->kind && r.id == victim->id;
        });
        return true;
      }
      return false;
    };
    // An id can be freed only by a record of the same kind, while room can come from either. The
    // order matters, since a record evicted for its id also gives up its bytes.
    while (!FreeId(kind, id_min, id_max) && evict(kind)) {
    }
    while (UsedSize() + size > budget && evict(std::nullopt)) {
    }
    if (!locations.empty()) log += "pack" + locations + " ";
    // Looked up again because evictions for room may have freed a lower id than the first loop
    // found.
    const std::optional<uint16_t> id = FreeId(kind, id_min, id_max);
    const std::string name =
        (kind == CacheKind::Format ? "f" : "g") + (id ? std::to_string(*id) : "-1") + "C";
    if (id) {
      // A new format goes before the first graphic, and a graphic goes to the end. This is the
      // order in which the engine's table is compared.
      const auto end_of_kind = std::find_if(records_.begin(), records_.end(),
                                            [&](const auto& r) { return r.kind > kind; });
      records_.insert(end_of_kind, {kind, *id, size, 0, false, false, 'C'});
    }
    return log + "+" + name + (kind == CacheKind::Format ? " r" + name : "") + " ";
  }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const SavedRecord& record : records_) names.push_back(record.Name());
    return names;
  }

 private:
  std::vector<SavedRecord> Sorted() const {
    std::vector<SavedRecord> table = records_;
    for (size_t i = 0; i < table.size(); ++i) {
      // After each round the smallest remaining record stands at i. No two records rank alike,
      // since kind and id together are unique.
      for (size_t j = i + 1; j < table.size(); ++j) {
        if (table[i].SortsAfter(table[j])) std::swap(table[i], table[j]);
      }
    }
    return table;
  }
  std::optional<uint16_t> FreeId(CacheKind kind, uint16_t id_min, uint16_t id_max) const {
    // The counter is wider than an id: with id_max at 65535 a 16-bit one would wrap to 0 and never
    // pass the limit.
    for (uint32_t id = id_min; id <= id_max; ++id) {
      if (std::none_of(records_.begin(), records_.end(),
                       [&](const SavedRecord& r) { return r.kind == kind && r.id == id; }))
        return static_cast<uint16_t>(id);
    }
    return std::nullopt;
  }
  uint64_t UsedSize() const {
    uint64_t used = 0;
    for (const SavedRecord& record : records_) used += record.size;
    return used;
  }

  std::vector<SavedRecord> records_;  // the formats, then the graphics
};

TEST_F(Cache, EvictsAsOneRecordAtATimeWouldOnRandomTables) {
  // A fixed seed, so that a failing trial, named by the trace, comes up again on the next run.
  std::mt19937 random(20261229);
  const auto pick = [&](uint32_t low, uint32_t high) {
    return std::uniform_int_distribution<uint32_t>(low, high)(random);
  };
  for (int trial = 0; trial < 300; ++trial) {
    SCOPED_TRACE(trial);
    std::vector<SavedRecord> records;
    for (const CacheKind kind : {CacheKind::Format, CacheKind::Graphic}) {
      // Shuffling 0 to 15 and keeping at most 12 gives each kind unique ids in random order.
      std::vector<uint16_t> ids(16);
      std::iota(ids.begin(), ids.end(), 0);
      std::shuffle(ids.begin(), ids.end(), random);
      ids.resize(pick(0, 12));
      Bytes data;
      for (const uint16_t id : ids) {
        records.push_back({kind, id, pick(1, 40), static_cast<uint16_t>(pick(0, 3)),
                           pick(0, 5) == 0, pick(0, 3) == 0, pick(0, 1) ? 'C' : 'D'});
        AppendBytes(data, records.back().Stored());
      }
      const std::string list = kind == CacheKind::Format ? "Format Cache" : "Graphic Cache";
      Registry().SetBinary("Cache:" + list + ":: Data", data);
      Registry().SetDword("Cache:" + list + ":: Count", static_cast<uint32_t>(ids.size()));
    }
    // The range may leave out ids that are already saved. Those records free no id within it, but
    // still count towards the size and can be evicted.
    const auto id_min = static_cast<uint16_t>(pick(0, 3));
    const auto id_max = static_cast<uint16_t>(id_min + pick(0, 12));
    const uint32_t budget = pick(20, 400);
    const CacheKind kind = pick(0, 1) ? CacheKind::Format : CacheKind::Graphic;
    const uint32_t size = pick(1, 30);
    for (const char* list : {"Format Cache", "Graphic Cache"}) {
      Registry().SetDword(std::string("Settings:") + list + ":: ID Min", id_min);
      Registry().SetDword(std::string("Settings:") + list + ":: ID Max", id_max);
    }
    Registry().SetDword("Settings:Cache Size", budget);
    Registry().SetDword("Settings:Caching Location", 'C');

    StartJob(Flags<JobFlag>(JobFlag::CacheFormats) | JobFlag::CacheGraphics);
    TakeLog();
    OneAtATimeEviction reference(records);
    const std::string expected = reference.Store(kind, size, budget, id_min, id_max);
    if (kind == CacheKind::Format) {
      EXPECT_EQ(PrintFormat(std::string(size, 'x')), expected);
    } else {
      DrawImage(7, size);
      EXPECT_EQ(TakeLog(), expected);
    }
    std::vector<std::string> names;
    for (const auto& record : Engine().RebuildTable()) {
      names.push_back((record->IsFormat() ? "f" : "g") + std::to_string(record->id) +
                      static_cast<char>(record->location));
    }
    EXPECT_EQ(names, reference.Names());
    // The next trial's device must load its own tables and settings from the registry.
    ClosePdev();
  }
}

TEST_F(Cache, RefusesMoreSavedRecordsThanIdsAllowAndGoesOn) {
  // The largest count that is accepted, and one more, which is refused as a whole and not cut
  // short.
  for (const size_t count : {kMostCacheRecords, kMostCacheRecords + 1}) {
    Bytes data;
    data.reserve(count * sizeof(CacheRecordStorage));
    for (size_t i = 0; i < count; ++i) {
      AppendBytes(data,
                  SavedRecord{CacheKind::Graphic, static_cast<uint16_t>(i), 0, 1, false, false, 'C'}
                      .Stored());
    }
    Registry().SetBinary("Cache:Graphic Cache:: Data", data);
    Registry().SetDword("Cache:Graphic Cache:: Count", static_cast<uint32_t>(count));
    Registry().SetDword("Settings:Graphic Cache:: ID Max", UINT16_MAX);
    Registry().SetDword("Cache:Format Cache:: Count", 0);
    ClosePdev();
    const DamagedDataLogScope scope(Pdev().GetEventLog().get());
    StartJob(JobFlag::CacheFormats);
    const bool refused = count > kMostCacheRecords;
    EXPECT_EQ(Engine().GetGraphics().GetRecords().size(), refused ? 0 : count);
    EXPECT_EQ(standin::LoggedErrors().size(), refused ? 1U : 0U);
    // A refused graphics table must not stop the formats from being cached.
    EXPECT_EQ(PrintFormat("a"), "+f0C rf0C ");
    Device().EndDoc();
    EXPECT_EQ(Registry().GetDword("Cache:Graphic Cache:: Count", 0), refused ? 0 : count);
    ClosePdev();
  }
}

// As many saved records as ids allow, and a newcomer as large as the budget: re-sorting the table
// for each eviction would take minutes. They go in the table's order from its end: the oldest
// first, and of one age the highest id.
TEST_F(Cache, EvictsAsManySavedRecordsAsIdsAllowForANewcomerOfTheWholeBudget) {
  constexpr size_t kCount = kMostCacheRecords;
  constexpr uint16_t kAges = 5;
  Bytes data;
  data.reserve(kCount * sizeof(CacheRecordStorage));
  for (size_t i = 0; i < kCount; ++i) {
    const auto id = static_cast<uint16_t>(i);
    // Ids 0 to 4 get the ages 0, 2, 4, 1 and 3, and the pattern repeats, so that going by id alone
    // would give a different order.
    AppendBytes(data, SavedRecord{CacheKind::Graphic, id, 1, static_cast<uint16_t>(id * 7 % kAges),
                                  false, false, 'C'}
                          .Stored());
  }
  Registry().SetBinary("Cache:Graphic Cache:: Data", data);
  Registry().SetDword("Cache:Graphic Cache:: Count", static_cast<uint32_t>(kCount));
  Registry().SetDword("Cache:Format Cache:: Count", 0);
  Registry().SetDword("Settings:Graphic Cache:: ID Min", 0);
  Registry().SetDword("Settings:Graphic Cache:: ID Max", UINT16_MAX);
  // Every record has size 1, so the budget is just filled, and a newcomer of size kCount fits only
  // once all have gone.
  Registry().SetDword("Settings:Cache Size", static_cast<uint32_t>(kCount));
  Registry().SetDword("Settings:Caching Location", 'C');
  ClosePdev();
  StartJob(JobFlag::CacheGraphics);
  TakeLog();

  std::string expected;
  // The order that the table gives from its end: the greatest age first, and within one age the
  // ids downwards.
  for (int age = kAges - 1; age >= 0; --age) {
    for (int id = static_cast<int>(kCount) - 1; id >= 0; --id) {
      if (id * 7 % kAges == age) expected += "-g" + std::to_string(id) + "C ";
    }
  }
  expected += "packC +g0C ";
  DrawImage(1, kCount);
  // A failing EXPECT_EQ would print both strings, each with an entry for every evicted record.
  EXPECT_TRUE(TakeLog() == expected);
  ASSERT_EQ(Engine().RebuildTable().size(), 1U);
}

}  // namespace
}  // namespace kestrun
