#include "settings/job/devmode/PrivateDevmode.h"

#include <gmock/gmock.h>

#include "tests/model/support/ModelTest.h"

namespace kestrun {
namespace {

using ::testing::ElementsAre;

struct RecordingWriter : CommandTextWriter {
  void WritePrinterCommandText(std::string_view text) override { texts.emplace_back(text); }
  std::vector<std::string> texts;
};

class PrivateBlock : public ModelTest {
 protected:
  PrivateDevmode Block() { return GetPrivateDevmode(devmode_.Get()).value(); }

  // Where the block starts in a driver extra of `extra_size` bytes; -1 when there is none.
  static int FindBlock(size_t extra_size, uint16_t trailer_size, const char* signature = "qvq") {
    standin::Devmode devmode;
    devmode.SetDriverExtra(Bytes(extra_size));
    devmode.SetPrivateText(extra_size - 8, signature);
    devmode.SetPrivate<uint16_t>(extra_size - 2, trailer_size);
    std::optional<PrivateDevmode> block = GetPrivateDevmode(devmode.Get());
    if (!block) return -1;
    block->SetFlag(PrivateFlag::CancelBatch, true);
    const ByteView extra = devmode.DriverExtra();
    return static_cast<int>(std::ranges::find(extra, 0x80) - extra.begin()) - 1028;
  }

  standin::Devmode devmode_;
};

TEST_F(PrivateBlock, IsFoundFromTheEndOfTheDriverExtra) {
  EXPECT_EQ(FindBlock(1301, 1132), 169);
  EXPECT_EQ(FindBlock(1301, 108), 169);
  EXPECT_EQ(FindBlock(1124, 1124, "qvqXY"), 0);

  EXPECT_EQ(FindBlock(1132, 1132, "qvx"), -1);
  EXPECT_EQ(FindBlock(1131, 1132), -1);
  EXPECT_EQ(FindBlock(200, 108), -1);
  EXPECT_EQ(FindBlock(1300, 1123), -1);
  EXPECT_EQ(FindBlock(8, 8), -1);
  EXPECT_FALSE(GetPrivateDevmode(nullptr));
  devmode_->dmDriverVersion = 0;
  EXPECT_FALSE(GetPrivateDevmode(devmode_.Get()));
}

TEST_F(PrivateBlock, ACommandNeverRunsIntoTheNext) {
  devmode_.SetPrivateText(0, "start");
  devmode_.SetPrivateText(256, std::string(256, 'e') + "label");
  RecordingWriter writer;
  for (const auto which : {CommandString::JobStart, CommandString::JobEnd,
                           CommandString::BeforeFields, CommandString::AfterLabel}) {
    Block().WriteCommandString(writer, which);
  }
  EXPECT_THAT(writer.texts, ElementsAre("start", std::string(255, 'e'), "label", ""));

  Block().Validate(UseModel(""));
  EXPECT_EQ(devmode_.DriverExtra()[510], 'e');
  EXPECT_EQ(devmode_.DriverExtra()[511], 0);
}

TEST_F(PrivateBlock, ValidationClearsOnlyTheFlagsThatTheModelLacks) {
  const std::pair<const char*, uint32_t> cases[] = {
      {"", 0xFFFFFF79},
      {"[Drawing]\nTransform.Mirror=true", 0xFFFFFF7B},
      {"[Drawing]\nTransform.Inverse=true", 0xFFFFFF7D},
      {"[Method]\nCancelBatch=true", 0xFFFFFFF9},
  };
  for (const auto& [model, flags] : cases) {
    devmode_.SetPrivate<uint32_t>(1028, 0xFFFFFFFF);
    Block().Validate(UseModel(model));
    EXPECT_EQ(ByteReader(devmode_.DriverExtra()).At<uint32_t>(1028), flags) << model;
  }
}

TEST_F(PrivateBlock, ValidationBringsTheColourAdjustmentIntoItsRanges) {
  using Words = std::array<int16_t, 12>;
  const auto validated = [this](Words words) {
    devmode_.SetPrivate<Words>(1036, words);
    Block().Validate(UseModel(""));
    return ByteReader(devmode_.DriverExtra()).At<Words>(1036);
  };
  EXPECT_EQ(validated({9, 150, 101, 200, 300, 400, 3, 4, 5, 30000, 0x3F, 7}),
            (Words{2, 100, 100, 100, 100, 100, 2, 2, 4, 19, 0x3F, 7}));
  EXPECT_EQ(validated({-1, -150, -101, -200, -300, -400, -1, -1, -1, -1, 0, 0}),
            (Words{0, -100, -100, -100, -100, -100, 0, 2, 0, 0, 0, 0}));
  const Words sound = {3, 1, 2, 3, 4, 5, 1, 3, 2, 18, 0, 0};
  EXPECT_EQ(validated(sound), sound);
}

TEST_F(PrivateBlock, TheColourOptionsCountOnlyForColourOutput) {
  const auto answers = [this](const PrinterModel& model) {
    return std::array{Block().IsColorOutput(model), Block().IsColorWithFlag8(model),
                      Block().IsColorWithoutFlag16(model)};
  };
  devmode_.SetPrivate<uint8_t>(1056, 0x08);
  EXPECT_THAT(answers(UseModel("")), ElementsAre(false, false, false));
  EXPECT_THAT(answers(UseModel("[Model]\nTechnology=DyeSublimation")),
              ElementsAre(true, true, true));
  devmode_.SetPrivate<uint8_t>(1056, 0x10);
  devmode_.SetPrivate<int16_t>(1036, 5);
  EXPECT_THAT(answers(UseModel("")), ElementsAre(true, false, false));
}

TEST_F(PrivateBlock, LanguageSettingsAreCopiedInAndOutAndCanBeUndone) {
  using Settings = std::array<char, 56>;
  const PrivateDevmode::Contents before = Block().GetContents();
  auto settings = Block().GetLanguageSettings<Settings>();
  EXPECT_EQ(settings.front(), 'G');
  settings.back() = 'z';
  Block().SetLanguageSettings(settings);
  EXPECT_EQ(devmode_.DriverExtra()[1115], 'z');

  Block().SetContents(before);
  EXPECT_TRUE(std::ranges::equal(devmode_.Bytes(), standin::Devmode().Bytes()));
}

}  // namespace
}  // namespace kestrun
