#include <gmock/gmock.h>

#include "foundation/containers/ByteReader.h"
#include "tests/model/support/ModelTest.h"

namespace kestrun {
namespace {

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
