#include <gmock/gmock.h>

#include "foundation/resources/OResourceCache.h"
#include "model/PrinterModelDataStorage.h"
#include "tests/model/support/ModelTest.h"

namespace kestrun {
namespace {

using ModelDatabase = ModelTest;

TEST_F(ModelDatabase, AMakersKeyReplacesThePlainOneUnlessItIsEmpty) {
  const PrinterModel& model = UseModel(R"([Method]
      Number=1
      Number(DT)=2
      Others=1
      Others(IN)=2
      Blank=1
      Blank(DT)=
      Flag=no
      Flag(DT)=yes
      List=a
      List(DT)=b,C)");
  EXPECT_EQ(model.GetInt("Method", "Number"), 2);
  EXPECT_EQ(model.GetString("Method", "Number"), "2");
  EXPECT_EQ(model.GetInt("Method", "Others"), 1);
  EXPECT_EQ(model.GetInt("Method", "Blank"), 1);
  EXPECT_TRUE(model.GetBool("Method", "Flag"));
  EXPECT_THAT(model.GetList("Method", "List"), testing::ElementsAre("b", "C"));
  EXPECT_TRUE(model.ListContains("Method", "List", "c"));
  EXPECT_FALSE(model.ListContains("Method", "List", "a"));
  EXPECT_THAT(model.GetRecord("Method"), testing::IsSupersetOf({"Number", "Number(DT)"}));
  EXPECT_EQ(model.GetString("Method", "Absent", "fallback"), "fallback");
}

// Keys are mostly short literals, but callers may make them of any length and from wide text.
TEST_F(ModelDatabase, AMakersKeyReplacesThePlainOneWhateverTheKeysLengthAndForm) {
  const std::string long_key(150, 'K');
  const PrinterModel& model =
      UseModel("[Method]\nNumber=1\nNumber(DT)=2\n" + long_key + "=1\n" + long_key + "(DT)=2");
  EXPECT_EQ(model.GetInt("Method", long_key), 2);
  EXPECT_EQ(model.GetInt("Method", OString(TEXT("Number"))), 2);
  EXPECT_EQ(model.GetInt(OString(TEXT("Method")), OString(long_key, kUtf8CodePage)), 2);
}

TEST_F(ModelDatabase, SectionsAreFoundByTableOrByPath) {
  const PrinterModel& model = UseModel(R"([Manufacturer]
      Key=maker
      [Encodings]
      Key=encodings
      [~CustomData]
      Key=custom
      [Elsewhere:X]
      Key=path)");
  EXPECT_EQ(model.GetString("driver", "Model"), "Model:Test");
  EXPECT_EQ(model.GetString("MANUFACTURER", "Key"), "maker");
  EXPECT_EQ(model.GetString("Encodings", "Key"), "encodings");
  EXPECT_EQ(model.GetString("~CustomData", "Key"), "custom");
  EXPECT_EQ(model.GetString("Elsewhere:X", "Key"), "path");
}

TEST_F(ModelDatabase, AQueueCanChooseOtherTablesButAnotherModelOnlyWithANewRecord) {
  PrinterModel& model = UseModel("[BarCode:Special]\nKey=special\n[Model:Wide]\nResolution=600");
  Registry().SetString("Settings:Table/BarCode", "Special");
  Registry().SetString("Settings:Table/Model", "Wide");
  EXPECT_EQ(model.GetString("BarCode", "Key"), "special");
  EXPECT_EQ(model.GetString("Model", "Resolution"), "");

  model.ResetModelData();
  EXPECT_EQ(model.GetString("Model", "Resolution"), "600");
  EXPECT_EQ(model.GetResolutionY(), 600);
}

TEST_F(ModelDatabase, ArchiveEntriesAreHandedOutWhole) {
  const PrinterModel& model = UseModel("", {{"a.pfm", std::string("x\0y", 3)}});
  EXPECT_EQ(model.GetModelResource("A.PFM"), (Bytes{'x', 0, 'y'}));
  EXPECT_EQ(model.GetModelResource("b.pfm"), std::nullopt);
}

TEST_F(ModelDatabase, MissingAndDamagedArchivesGiveDefaults) {
  const auto expect_defaults = [] {
    const std::unique_ptr<PrinterModel> model = CreateModel();
    EXPECT_EQ(model->GetResolutionX(), 0);
    EXPECT_EQ(model->GetCopiesLimit(), 32767U);
    EXPECT_EQ(model->GetCapabilities().transform.GetRaw(), 0x8031);
    EXPECT_THAT(model->GetAvailableEncodings(), testing::IsEmpty());
  };
  expect_defaults();

  UseSample();
  const WideView path = TEXT("C:\\Driver\\dt#dpl.ddz");
  std::string archive = *standin::FileContents(path);
  std::fill_n(archive.begin(), archive.size() * 3 / 4, '\x55');
  standin::PutFile(path, archive);
  DestroyResourceCache();
  CreateResourceCache();
  PrinterModelDataStorage::ClearAll();
  expect_defaults();
}

TEST_F(ModelDatabase, NoFailingSystemCallLeavesALockHeld) {
  UseSample("Sample DPL 300");
  for (size_t call = 1;; ++call) {
    standin::RemoveRegistryKey(standin::PrinterDataKey() + TEXT("\\Model"));
    PrinterModelDataStorage::ClearAll();
    standin::ForgetCalls();
    standin::FailNthCall(call);
    CreateModel()->GetAvailableEncodings();
    standin::StopFailing();
    ASSERT_EQ(standin::HeldLockCount(), 0) << standin::LastFailedFunction();
    if (standin::LastFailedFunction().empty()) break;
  }
}

}  // namespace
}  // namespace kestrun
