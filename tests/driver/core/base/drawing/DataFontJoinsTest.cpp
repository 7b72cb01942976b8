#include "driver/core/base/drawing/DataFontJoins.h"

#include <gmock/gmock.h>

#include <random>

#include "fonts/datafonts/DataFont_BarCode.h"
#include "fonts/datafonts/DataFont_RFID.h"
#include "fonts/datafonts/DataFont_Utility.h"

namespace kestrun {
namespace {

using ::testing::ElementsAre;

// The join as first written: each output against every later one.
void JoinPairwise(std::vector<DataFontOutput>& outputs,
                  bool (DataFontOutput::*belongs)(const DataFontOutput&) const) {
  for (auto first = outputs.begin(); first != outputs.end(); ++first) {
    for (auto later = first + 1; later != outputs.end();) {
      if (((*first).*belongs)(*later)) {
        first->Append(*later);
        later = outputs.erase(later);
      } else {
        ++later;
      }
    }
  }
}

std::vector<std::string> TextsOf(const std::vector<DataFontOutput>& outputs) {
  std::vector<std::string> texts;
  for (const DataFontOutput& output : outputs) texts.push_back(output.GetText());
  return texts;
}

class DataFontJoins : public ::testing::Test {
 protected:
  const std::vector<std::shared_ptr<DataFont>> fonts_ = {
      std::make_shared<DataFont_BarCode>(), std::make_shared<DataFont_BarCode>(),
      std::make_shared<DataFont_Utility>(UtilityFontType::PrinterCommand),
      std::make_shared<DataFont_RFID>()};
};

TEST_F(DataFontJoins, JoinAsComparingEveryPairDoes) {
  std::mt19937 random(7);
  for (int round = 0; round < 3000; ++round) {
    // Few places, so that lines and starts are shared, and rotations that continue nothing.
    std::vector<DataFontOutput> outputs;
    for (size_t count = random() % 40; count > 0; --count) {
      const std::string text(1, static_cast<char>('a' + outputs.size() % 26));
      const DataFontPlacement placement{static_cast<int32_t>(random() % 4) - 1,
                                        static_cast<int32_t>(random() % 4) - 1,
                                        static_cast<uint32_t>(random() % 5), 10, 10};
      outputs.emplace_back(fonts_[random() % fonts_.size()], placement,
                           std::u16string(text.begin(), text.end()));
    }
    std::vector<DataFontOutput> reference = outputs;
    std::vector<DataFontOutput> joined = outputs;
    const bool office = random() % 2 == 0;
    JoinPairwise(reference, &DataFontOutput::HasSameNonGraphicFont);
    JoinSameNonGraphicFonts(joined);
    if (office) {
      JoinPairwise(reference, &DataFontOutput::IsContinuedBy);
      JoinContinuedLines(joined);
    }
    ASSERT_EQ(TextsOf(joined), TextsOf(reference)) << "round " << round;
  }
}

TEST_F(DataFontJoins, ALineIsContinuedByTheFirstOutputBehindWhichItStarts) {
  const auto& bar_code = fonts_[0];
  std::vector<DataFontOutput> outputs;
  const auto draw = [&](int32_t x, int32_t y, uint32_t rotation, const char16_t* text) {
    outputs.emplace_back(bar_code, DataFontPlacement{x, y, rotation, 10, 10}, text);
  };
  draw(50, 0, 0, u"C");
  draw(10, 0, 0, u"A");
  draw(60, 0, 0, u"D");
  draw(30, 0, 2, u"B");  // written the other way, and on the same line all the same
  draw(20, 0, 0, u"E");
  draw(10, 5, 1, u"F");
  draw(10, 9, 3, u"G");
  JoinContinuedLines(outputs);
  EXPECT_THAT(TextsOf(outputs), ElementsAre("CD", "ABE", "FG"));
}

}  // namespace
}  // namespace kestrun
