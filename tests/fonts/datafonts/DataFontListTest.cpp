#include "fonts/datafonts/DataFontList.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <random>

#include "fonts/FontBounds.h"
#include "fonts/datafonts/DataFont_BarCode.h"
#include "fonts/datafonts/DataFont_MagStripe.h"
#include "fonts/datafonts/DataFont_RFID.h"
#include "foundation/diagnostics/DamagedData.h"
#include "standin/kernel/Failures.h"
#include "standin/registry/RegistryControls.h"
#include "standin/spooler/SampleDataFonts.h"
#include "tests/model/support/ModelTest.h"

namespace kestrun {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The block is taken as raw bytes, so a test can also store one that no font object would produce.
Bytes StoredValue(DataFontKind kind, ByteView block) {
  Bytes value;
  AppendBytes(value, BytesOf(DataFontHeader{.kind = kind}));
  AppendBytes(value, block);
  return value;
}

Bytes StoredValue(const DataFont& font) {
  return StoredValue(font.GetKind(), font.GetParameters());
}

Bytes StoredBarCode(BarCodeSymbology symbology) {
  DataFont_BarCode font;
  font.SetSymbology(symbology);
  return StoredValue(font);
}

class DataFontListTest : public ModelTest {
 protected:
  // The default queue comes with sample fonts, which would otherwise turn up in each expected
  // list.
  DataFontListTest() { standin::RemoveSampleDataFonts(standin::kDefaultQueueName); }

  // Storing under a sub-key that already exists overwrites its name and data, which the tests that
  // store in a loop depend on.
  static void Store(const std::u16string& sub_key, std::u16string_view name, Bytes data) {
    const std::u16string key = standin::PrinterDataKey() + u"\\Data Fonts\\" + sub_key;
    standin::SetRegistryValue(key, u"Name", standin::RegistryValue::String(name));
    standin::SetRegistryValue(key, u"Data", standin::RegistryValue::Binary(std::move(data)));
  }

  // Answers the names.
  std::vector<std::string> Load() {
    // Each load replaces what the list held before, so a test may load repeatedly and see just the
    // current registry.
    EXPECT_TRUE(list_.Load(printer_));
    std::vector<std::string> names;
    for (const auto& font : list_.GetFonts()) names.emplace_back(font->GetName().Narrow());
    return names;
  }

  PrinterModel& printer_ = Model();
  DataFontList list_;
};

TEST_F(DataFontListTest, ALaterFontTakesThePlaceOfItsNamesake) {
  Store(u"1", u"Tag", StoredBarCode(BarCodeSymbology::Code39));
  // The blanks and the quotation marks around the name are not part of it, and a slash in the
  // sub-key does no harm.
  Store(u"2/5", u" \"I-2/5\" ", StoredBarCode(BarCodeSymbology::Interleaved2of5));
  Store(u"3", u"TAG", StoredValue(DataFont_RFID()));
  // Names are compared without regard to case. TAG therefore takes the first place, where Tag
  // stood, and is not listed third.
  ASSERT_THAT(Load(), ElementsAre("TAG", "I-2/5"));
  EXPECT_TRUE(list_.GetFonts()[0]->IsRFID());
  EXPECT_FALSE(list_.GetFonts()[0]->IsNonGraphic()) << "the stored flags hold";
}

TEST_F(DataFontListTest, OfManyNamesakesEachLaterOneTakesThePlaceOfTheFirst) {
  // The fixed seed yields the same names on every run, so a failure can be repeated.
  std::mt19937 random(7);
  std::vector<std::string> expected;
  for (int i = 0; i < 400; ++i) {
    // With 400 fonts and only 60 numbers, most names come up several times, in random capitals.
    std::string name = "Font " + std::to_string(random() % 60);
    for (char& c : name) c = random() % 2 ? static_cast<char>(std::toupper(c)) : c;
    const auto namesake = std::find_if(expected.begin(), expected.end(), [&](const auto& listed) {
      return OString(listed.c_str()).EqualsNoCase(OString(name.c_str()));
    });
    // This simple list is the model to compare with: a namesake gives up its place but the
    // newcomer's spelling is kept, and a new name goes to the end.
    if (namesake != expected.end()) {
      *namesake = name;
    } else {
      expected.push_back(name);
    }
    auto font = std::make_shared<DataFont_MagStripe>();
    font->SetName(name.c_str());
    list_.Add(std::move(font));
  }
  std::vector<std::string> names;
  for (const auto& font : list_.GetFonts()) names.emplace_back(font->GetName().Narrow());
  EXPECT_EQ(names, expected);
}

// As many fonts as a comparison with each listed one would take hours over: the second half are
// the first half's namesakes in capitals, and each takes its namesake's place.
TEST_F(DataFontListTest, OfTwoHundredThousandFontsEachNamesakeTakesItsPlace) {
  constexpr int kNames = 100000;
  // The second round differs from the first only in its capitals, so the list must not grow during
  // it.
  for (const char* prefix : {"Font ", "FONT "}) {
    for (int n = 0; n < kNames; ++n) {
      auto font = std::make_shared<DataFont_MagStripe>();
      font->SetName((prefix + std::to_string(n)).c_str());
      list_.Add(std::move(font));
    }
  }
  ASSERT_EQ(list_.GetFonts().size(), static_cast<size_t>(kNames));
  for (int n = 0; n < kNames; ++n) {
    ASSERT_EQ(list_.GetFonts()[n]->GetName().Narrow(), "FONT " + std::to_string(n));
  }
}

TEST_F(DataFontListTest, AValueLongerThanTheBoundIsRefusedAndLogged) {
  OEventLog log("Fonts", "Mask");
  // Damage is reported to this log only while the scope lives, so it has to be set up before the
  // load.
  const DamagedDataLogScope scope(&log);
  Bytes longest = StoredBarCode(BarCodeSymbology::Code39);
  // The bound itself is still allowed. The added zeros behind the block are ignored, and one byte
  // more is refused with a single event.
  longest.resize(kMaxStoredFontValueBytes);
  Store(u"1", u"Longest", longest);
  Store(u"2", u"Longer", Bytes(kMaxStoredFontValueBytes + 1));
  Store(u"3", u"Short", StoredBarCode(BarCodeSymbology::Code39));
  EXPECT_THAT(Load(), ElementsAre("Longest", "Short"));
  ASSERT_EQ(standin::LoggedEvents().size(), 1U);
  EXPECT_EQ(standin::LoggedEvents()[0].type, EVENTLOG_ERROR_TYPE);
}

TEST_F(DataFontListTest, ATwoDimensionalFontKeepsTheSizeOfItsOwnBlock) {
  Bytes value = StoredBarCode(BarCodeSymbology::QRCode);
  value.resize(sizeof(DataFontHeader) + 96);
  // The first byte of the block is the low byte of its size. The value claims 96 bytes and does
  // have them, so it is accepted, but the font keeps its own 72 and states that size.
  value[sizeof(DataFontHeader)] = 96;
  Store(u"1", u"QR", value);
  ASSERT_THAT(Load(), ElementsAre("QR"));
  const ByteView block = list_.GetFonts()[0]->GetParameters();
  EXPECT_EQ(std::tuple(block.size(), block[0], block[6]), std::tuple(72U, 72, 18));
}

TEST_F(DataFontListTest, SkipsValuesThatAreCutShort) {
  for (const Bytes& whole :
       {StoredBarCode(BarCodeSymbology::Code128), StoredBarCode(BarCodeSymbology::QRCode),
        StoredValue(DataFont_RFID()), StoredValue(DataFont_MagStripe())}) {
    // Sizes run from an empty value up to the whole one, and only the whole one is a font. The
    // same sub-key is overwritten each time.
    for (size_t size = 0; size <= whole.size(); ++size) {
      Store(u"1", u"Font", Bytes(whole.begin(), whole.begin() + size));
      ASSERT_EQ(Load().size(), size == whole.size() ? 1U : 0U) << size;
    }
  }
}

TEST_F(DataFontListTest, SkipsWhatIsNoDataFont) {
  // The block states 200 bytes and has them all, so it is refused for being too large and not for
  // being cut short.
  Bytes oversized(200);
  oversized[0] = 200;
  Store(u"1", u"Oversized bar code", StoredValue(DataFontKind::BarCode, oversized));
  Store(u"2", u"Oversized stripe", StoredValue(DataFontKind::MagStripe, oversized));
  Store(u"3", u"Utility", StoredValue(DataFontKind::Utility, Bytes{2, 0}));
  // The record is complete here, and only its symbology number is unknown.
  Store(u"4", u"No symbology", StoredBarCode(BarCodeSymbology{46}));
  EXPECT_THAT(Load(), IsEmpty());
}

TEST_F(DataFontListTest, EndsADataFormatThatLacksItsNul) {
  UTRFIDData block = DataFont_RFID().GetBlock();
  // The format is filled to its last byte, with no room for a NUL. The four bytes of request_kind
  // are also the character 8, so a read that ran on into them would return a longer text than 127.
  block.data_format.fill('8');
  block.request_kind = 0x38383838;
  Store(u"1", u"Tag", StoredValue(DataFontKind::RFID, BytesOf(block)));
  ASSERT_THAT(Load(), ElementsAre("Tag"));
  EXPECT_EQ(static_cast<DataFont_RFID&>(*list_.GetFonts()[0]).GetDataFormat().GetLength(), 127);
}

TEST_F(DataFontListTest, TheStampFollowsNamesHeadersAndParameters) {
  const Bytes value = StoredBarCode(BarCodeSymbology::Code39);
  // Stores the value under one sub-key, optionally with one byte raised by 1, and returns the
  // stamp of the reloaded list.
  const auto stamp_of = [&](std::u16string_view name, std::optional<size_t> changed_byte = {}) {
    Bytes changed = value;
    if (changed_byte) ++changed[*changed_byte];
    Store(u"1", name, changed);
    Load();
    return list_.GetStamp();
  };
  const uint32_t stamp = stamp_of(u"A");
  EXPECT_NE(stamp_of(u"B"), stamp);
  // Byte 0 lies in the header, and the last byte in the parameter block.
  EXPECT_NE(stamp_of(u"A", 0), stamp);
  EXPECT_NE(stamp_of(u"A", value.size() - 1), stamp);
  // The old contents give the old stamp again, so it depends on what is stored and not on how
  // often the list was loaded.
  EXPECT_EQ(stamp_of(u"A"), stamp);
}

TEST_F(DataFontListTest, ReadsNothingWithoutTheRegistryMutex) {
  Store(u"1", u"Tag", StoredValue(DataFont_RFID()));
  // The wait for the mutex fails, so the load must report failure and leave the list empty
  // although a good font is stored.
  standin::FailAlways("WaitForSingleObject");
  EXPECT_FALSE(list_.Load(printer_));
  EXPECT_TRUE(list_.IsEmpty());
}

}  // namespace
}  // namespace kestrun
