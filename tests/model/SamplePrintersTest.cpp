#include <gmock/gmock.h>

#include "foundation/containers/ByteReader.h"
#include "tests/model/support/ModelTest.h"

namespace kestrun {
namespace {

using testing::ElementsAreArray;
using SamplePrinters = ModelTest;

TEST_F(SamplePrinters, AllPlaceFieldsAsDplDoes) {
  const struct {
    const char* name;
    int32_t resolution;
    const char* emulation;
  } samples[] = {
      {"Sample DPL 203", 203, ""},
      {"Sample DPL 300", 300, ""},
      {"Sample DPL 600", 600, ""},
      {"Sample PPLA 203", 203, "~Emulation.ArgoxPPLA"},
      {"Sample BPLA 203", 203, "~Emulation.SNBC_BPLA"},
      {"Sample Citizen 203", 203, "~Emulation.Citizen"},
  };
  for (const auto& sample : samples) {
    SCOPED_TRACE(sample.name);
    const PrinterModel& model = UseSample(sample.name);
    EXPECT_EQ(model.GetResolutionX(), sample.resolution);
    EXPECT_EQ(model.ToMapResolution(sample.resolution), 100);
    EXPECT_EQ(model.GetTransformSystem(), TransformSystem::EN);
    EXPECT_EQ(model.GetTextAnchor(), Anchor::BaselineLeft);
    EXPECT_EQ(model.GetDefaultMediaWidth().GetHundredthInches(), 400);
    EXPECT_EQ(model.GetCompanyName(), "Sample");
    EXPECT_EQ(model.SupportsRFID(), sample.resolution == 300);
    for (const OString key :
         {"~Emulation.ArgoxPPLA", "~Emulation.SNBC_BPLA", "~Emulation.Citizen"}) {
      EXPECT_EQ(model.GetBool("Features", key), key == sample.emulation) << key.Narrow();
    }
  }
}

TEST_F(SamplePrinters, OfferTheSymbologiesThatDplWrites) {
  const ByteReader record(BytesOf(Model().GetCapabilities()));
  std::vector<int> offered;
  for (int number = 0; number < 46; ++number) {
    if (record.At<uint16_t>(56 + 48 * number) == 1) offered.push_back(number);
  }
  EXPECT_THAT(offered, testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16,
                                            17, 18, 20, 23, 24, 28, 29, 31, 32, 36, 38, 39));
}

TEST_F(SamplePrinters, TheEquippedOneTellsApplicationsOfItsCutterAndEncoder) {
  const PrinterModel& model = UseSample("Sample DPL 300");
  const ByteReader capabilities(BytesOf(model.GetCapabilities()));
  EXPECT_EQ(capabilities.At<uint16_t>(10), 0x41);
  EXPECT_EQ(capabilities.At<uint16_t>(12), 0x81);
  EXPECT_EQ(capabilities.At<uint32_t>(52), 9999U);
  EXPECT_EQ(capabilities.At<uint32_t>(2336 + 4), 0x7U);

  const ByteReader rfid(BytesOf(model.GetRFIDCapabilities()));
  EXPECT_EQ(rfid.At<uint32_t>(12), 0x20000U);
  EXPECT_EQ(rfid.At<uint32_t>(208 + 4), 0x100109U);
  EXPECT_EQ(GetRFIDTagTypeMask(model.GetRFIDCapabilities()).GetRaw(), 0x820188U);
}

// The records of the packed sample, as an application receives them, worked out from models/.
TEST_F(SamplePrinters, PackedRecordsAreSharedUntilTheStampChanges) {
  const auto records = [](const PrinterModel& model) {
    const auto copy = [](const auto& record) {
      const ByteView bytes = BytesOf(record);
      return Bytes(bytes.begin(), bytes.end());
    };
    return std::tuple(copy(model.GetDriverInfo()), copy(model.GetManufacturerInfo()),
                      copy(model.GetCapabilities()), model.GetTemplateCapabilities().bytes,
                      copy(model.GetClockCapabilitiesRecord()),
                      copy(model.GetMagStripeCapabilities()), copy(model.GetRFIDCapabilities()));
  };
  const PrinterModel& model = UseSample("Sample DPL 300");
  const auto [driver, maker, capabilities, templates, clock, stripe, rfid] = records(model);

  EXPECT_THAT(driver, ElementsAreArray<uint8_t>({24,  0,   7,   0, 2, 0,    4, 0, 1, 0, 2, 0,
                                                 'd', 'p', 'l', 0, 0, 0x80, 0, 0, 0, 0, 0, 0}));
  std::string named(94, '\0');
  named[0] = 94;
  named.replace(2, 6, "Sample").replace(40, 19, "Datamax Corporation");
  named.replace(72, 2, "dt").replace(78, 6, "Sample");
  EXPECT_EQ(AsText(maker), named);
  EXPECT_THAT(templates, ElementsAreArray<uint8_t>({20, 0, 20,   0, 0x03, 0, 0x02, 0, 0x01, 0,
                                                    0,  0, 0x05, 0, 0x04, 0, 0,    0, 0,    0}));
  EXPECT_THAT(clock, ElementsAreArray<uint8_t>({24, 0, 24, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                0,  0, 0,  0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_THAT(stripe, ElementsAreArray<uint8_t>({8, 0, 0, 0, 0, 0, 0, 0}));

  const ByteReader record(capabilities);
  const auto word = [&record](size_t offset) { return record.At<uint16_t>(offset).value(); };
  const auto dword = [&record](size_t offset) { return record.At<uint32_t>(offset).value(); };
  EXPECT_EQ(std::vector<uint16_t>({word(14), word(16), word(18), word(20), word(22), word(24)}),
            std::vector<uint16_t>({1, 0, 1, 1, 1, 0}));
  EXPECT_EQ(word(26), 0x1EF);
  EXPECT_EQ(dword(28), 9999U);
  EXPECT_EQ(dword(32), 99U);
  EXPECT_EQ(word(36), 0x160);
  EXPECT_EQ(word(38), 0xC038);
  constexpr size_t kCode128 = 56 + 48 * 3;
  EXPECT_EQ(std::vector<uint32_t>({word(kCode128), word(kCode128 + 2), dword(kCode128 + 4),
                                   dword(kCode128 + 8), dword(kCode128 + 12)}),
            std::vector<uint32_t>({1, 0, 0x5, 0x8, 0}));
  EXPECT_EQ(std::vector<uint16_t>({word(2264), word(2266)}), std::vector<uint16_t>({400, 10}));
  EXPECT_EQ(AsText(ByteView(capabilities).subspan(2268, 32)),
            std::string("Sample Scalable") + std::string(17, '\0'));
  EXPECT_EQ(dword(2336 + 4 * 2), 0x3U);

  // EPC Gen 2 and ISO 15693, at the places of their families.
  EXPECT_THAT(ByteView(rfid).first(16),
              ElementsAreArray<uint8_t>({0x48, 1, 24, 0, 16, 0, 13, 0, 0, 0, 0, 0, 0, 0, 2, 0}));
  EXPECT_THAT(ByteView(rfid).subspan(16 + 24 * 8, 24),
              ElementsAreArray<uint8_t>({1, 0, 0, 0, 0x09, 0x01, 0x10, 0, 0, 0, 0x82, 0,
                                         0, 5, 0, 1, 0,    0,    23,   0, 2, 0, 0,    2}));
  EXPECT_THAT(ByteView(rfid).subspan(16 + 24 * 1, 24),
              ElementsAreArray<uint8_t>({1, 0, 0, 0, 0x0B, 0, 0,  0, 0x88, 0x01, 0, 0,
                                         4, 0, 0, 0, 0,    0, 63, 0, 4,    0,    0, 0}));

  // Another device context of the queue takes them from the cache, even with the archives gone,
  // until the queue's model data is declared changed.
  for (const WideView path : {TEXT("C:\\Driver\\dt#base.ddz"), TEXT("C:\\Driver\\dt#dpl.ddz")}) {
    standin::PutFile(path, "");
  }
  DestroyResourceCache();
  CreateResourceCache();
  EXPECT_EQ(records(*CreateModel()), records(model));

  Registry().SetDword("MODEL:Synchronization", 1);
  const std::unique_ptr<PrinterModel> renewed = CreateModel();
  EXPECT_EQ(renewed->GetCompanyName(), "");
  EXPECT_EQ(renewed->GetCapabilities().line.GetRaw(), 0);
  EXPECT_EQ(renewed->GetTemplateCapabilities().bytes.size(), 20U);
  EXPECT_EQ(renewed->GetTemplateCapabilities().bytes[4], 0);
}

TEST_F(SamplePrinters, CanBeAmendedForATest) {
  const PrinterModel& model =
      UseSample("Sample DPL 300", "[Features]\n~Heat.Max=12\n[MagStripe]\nISO7811=true");
  EXPECT_EQ(model.GetInt("Features", "~Heat.Max"), 12);
  EXPECT_TRUE(model.GetBool("Features", "~RealTimeClock.Enhanced"));
  EXPECT_TRUE(model.GetMagStripeCapabilities().standards.Has(MagStripeStandard::ISO7811));
  EXPECT_EQ(model.GetCompanyName(), "Sample");
}

}  // namespace
}  // namespace kestrun
