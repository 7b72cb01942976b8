/*
 * Checks what a model derives from its keys and from the queue's settings. UseDplModel loads a
 * model from a text of keys, and the tests then read its control codes, encodings, bar widths,
 * memory modules, clock and feature switches. Registry values are set before the model is loaded,
 * so that it is built with them in place.
 */
#include "driver/core/dpl/model/extmodel.h"

#include "driver/core/dpl/model/ModelFactory.h"
#include "tests/driver/core/dpl/support/DplTest.h"

namespace kestrun {
namespace {

using DplModel = DplTest;

TEST_F(DplModel, IsCreatedWhileItsFactoryIsRegistered) {
  EXPECT_NE(dynamic_cast<extmodel*>(&Model()), nullptr);
  UnregisterDplModel();
  // Without the factory a model is still loaded, but it is no longer an extmodel, so the cast
  // gives null.
  EXPECT_EQ(dynamic_cast<extmodel*>(&ReloadModel()), nullptr);
}

TEST_F(DplModel, ChoosesControlCodesFromTheQueuesSettings) {
  // Set 6 gives empty codes, and so does set 3 under kArgox, although it has codes elsewhere. What
  // a line break of 2 means depends on the rest: a bar in set 2, nothing in set 3 and a CR in the
  // last row.
  const struct {
    const char* keys;
    uint32_t set;
    uint32_t line_break;
    ControlCodes codes;
  } cases[] = {
      {"", 0, 0, {1, 2, "\r\n", "\r", 27, '^'}},
      {"", 1, 1, {'^', '~', "\r", "\r", 27, '@'}},
      {"", 2, 2, {'^', '~', "|", "|", 27, '@'}},
      {"", 3, 2, {'^', '#', "", "\r", 27, '@'}},
      {"", 4, 3, {'~', '@', "\r\n", "\r", 27, '^'}},
      {"", 5, 0, {'$', '^', "\r\n", "\r", 27, '%'}},
      {"", 6, 0, {}},
      {kArgox, 1, 0, {'^', '~', "\r\n", "\r", 27, '@'}},
      {kArgox, 3, 0, {}},
      {"[Features]\n~Emulation.SNBC_BPLA=true", 0, 2, {1, 2, "\r", "\r", 27, '^'}},
  };
  for (const auto& row : cases) {
    Registry().SetDword("Settings:Control Codes", row.set);
    Registry().SetDword("Settings:Line Break", row.line_break);
    EXPECT_TRUE(UseDplModel(row.keys).GetControlCodes() == row.codes) << row.keys << row.set;
  }
}

TEST_F(DplModel, FindsEncodingsAnywhereInTheirKey) {
  // Letter case and separators do not matter. PCX and HEX together are 0x3, RLE2 and RLEX together
  // 0xC, and a value that names no known encoding falls back to 0x1, as an empty one does.
  const std::pair<std::string, uint16_t> cases[] = {
      {"", 0x1}, {"BMP", 0x1}, {"PCX, HEX", 0x3}, {"rle2/RleX", 0xC}};
  for (const auto& [value, mask] : cases) {
    EXPECT_EQ(UseDplModel("[Model]\n~Graphics.Encoding=" + value).GetGraphicsEncodings().GetRaw(),
              mask);
  }
  EXPECT_TRUE(UseDplModel().UsesNewHexFormat());
  EXPECT_TRUE(UseDplModel("[Model]\n~Graphics.Hex.Format=NEW").UsesNewHexFormat());
  EXPECT_FALSE(UseDplModel("[Model]\n~Graphics.Hex.Format=old").UsesNewHexFormat());
}

TEST_F(DplModel, AllowsWideBarsOnlyOnFinePrintersOfSomeClasses) {
  // Both conditions count: 400 dots to the inch, and class W or the emulation in the second row.
  // The class is compared with its case, so a small w stays at 24.
  const std::pair<std::string, int32_t> cases[] = {
      {"Resolution=400\n~Emulation.Datamax.Class=W", 61},
      {"Resolution=400\n[Features]\n~Emulation.Citizen=true", 61},
      {"Resolution=400\n~Emulation.Datamax.Class=w", 24},
      {"Resolution=400\n~Emulation.Datamax.Class=S", 24},
      {"Resolution=300\n~Emulation.Datamax.Class=I", 24},
  };
  for (const auto& [keys, width] : cases)
    EXPECT_EQ(UseDplModel("[Model]\n" + keys).GetMaxBarWidth(), width) << keys;
}

TEST_F(DplModel, ReadsItsMemoryModules) {
  EXPECT_EQ(UseDplModel().GetMemoryModules(), nullptr);
  // Only modules that are both listed and given types are filled in. B has a size but no types, D
  // has a type but is not listed, and Q has no keys at all. The empty entry between the commas is
  // passed over, and so is the unknown type Other.
  const MemoryModules* modules = UseDplModel(R"([Model]
      ~Memory.Module=A,Y,Q,,B
      ~Memory.Module.A=ram,Flash
      ~Memory.Module.A.Default=Flash
      ~Memory.Module.A.Size=512K,1.5M
      ~Memory.Module.A.Size.Default=256M
      ~Memory.Module.B.Size=16K
      ~Memory.Module.D=RAM
      ~Memory.Module.Y=Font, Other)")
                                     .GetMemoryModules();
  MemoryModules expected;
  // Sizes are bits, not amounts. They double from bit to bit: 256M is 0x4000, so 512K, nine
  // halvings below, is 0x20. That leaves 0x8000 for 1.5M, which is no power of two.
  expected[0] = {{MemoryType::Ram, MemoryType::Flash}, MemoryType::Flash, 0x8020, 0x4000};
  expected[11].types = MemoryType::Font;
  ASSERT_NE(modules, nullptr);
  EXPECT_TRUE(*modules == expected);
}

TEST_F(DplModel, DescribesAndSetsItsClock) {
  // The emulation in the second row loses bit 16 of the third mask: 0x1011A becomes 282, which is
  // 0x11A. Without clock support the masks are zero but the command to set the clock remains; a
  // model for graphics only has neither.
  const struct {
    const char* keys;
    std::array<uint32_t, 3> masks;
    const char* command;
  } cases[] = {
      {"", {271, 2425578, 0x1011A}, "<STX>A0030120260905000\n"},
      {"[Features]\n~Emulation.SNBC_BPLA=true", {271, 2425578, 282}, "<STX>B0030120260905000<CR>"},
      {"[Features]\n~NoRTCSupport=true", {}, "<STX>A0030120260905000\n"},
      {"[Model]\n~GraphicsOnly=true", {}, ""},
  };
  // The third member is the day of the week, so this is 1 March 2026, 09:05:30. The command holds
  // 03 01 2026 09 05 and leaves the seconds out.
  const SYSTEMTIME sunday = {2026, 3, 0, 1, 9, 5, 30, 0};
  for (const auto& row : cases) {
    const extmodel& model = UseDplModel(row.keys);
    EXPECT_EQ(std::to_array(model.GetClockCapabilitiesRecord().masks), row.masks) << row.keys;
    EXPECT_EQ(Readable(model.GetSetClockCommand(sunday).Narrow()), row.command);
  }
}

TEST_F(DplModel, HasTheQuirksOfTwoMakers) {
  // The text ends in an open CompanyName, which each half of the test completes. The first name
  // loses the liner width but keeps the shutdown feature; with the second it is the other way
  // round, and 0.1 in reads as 10 hundredths.
  const std::string keys =
      "[Model]\nStock.Default.LinerWidth=0.1 "
      "in\n[Features]\n~Command.SOH.Shutdown=true\n[Manufacturer]\nCompanyName=";
  const extmodel& first = UseDplModel(keys + "brady");
  EXPECT_EQ(first.GetDefaultLinerWidth().GetUnits(), 0);
  EXPECT_TRUE(first.Has(DplFeature::SohShutdown));
  const extmodel& second = UseDplModel(keys + "Max");
  EXPECT_EQ(second.GetDefaultLinerWidth().GetHundredthInches(), 10);
  EXPECT_FALSE(second.Has(DplFeature::SohShutdown));
}

}  // namespace
}  // namespace kestrun
