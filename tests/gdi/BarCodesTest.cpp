// From text in a data font, or an application's record, to the printer's record.
#include "fonts/datafonts/records/FieldRecord.h"
#include "fonts/datafonts/records/UT2DBarCodeData.h"
#include "tests/gdi/support/DriverTest.h"

namespace kestrun {
namespace {

using BarCodes = DriverTest;

// The baseline starts 1 inch from the left and 4 inches above the bottom of the label.
TEST_F(BarCodes, TextInADataFontBecomesItsSymbology) {
  struct Row {
    const char* font;
    const char* text;
    const char* record;
  };
  const Row rows[] = {
      {R"("Sample-Code 128" 203)", "ab1234", "1E4210003900100Bab&D1234"},
      {R"("Sample-Code 39" 203)", "AB-12", "1A6210003900100AB-12"},
      {R"("Sample-EAN-13" 203)", "400638133393", "1F6310003900088400638133393"},
      {R"("Sample-QR Code" 23)", "Hello", "1W1D44000040001002,MA,Hello"},
      {R"("Sample-Data Matrix" 23)", "Hello", "1W1c44000040001002000000000Hello"},
  };
  for (const auto& [font, text, record] : rows) {
    const JobResult job = PlayPage("font " + std::string(font) + "\ntext 203 406 \"" + text + '"');
    EXPECT_TRUE(job.succeeded) << job.messages;
    EXPECT_EQ(Records(job.stream), Lines{record}) << font;
  }
}

TEST_F(BarCodes, AnEscapesRecordIsPlacedByItsTopLeftCorner) {
  UT2DBarCodeData head = {};
  head.symbology = BarCodeSymbology::PDF417;
  head.x = head.y = 203;
  head.width = 406;
  head.height = 204;
  head.module_width = 2;
  head.SetOptions(PDF417Parameters{3, 0, 4, 0, 0, 5});
  const Bytes record = FieldRecord<UT2DBarCodeData>::Make(head, "Manifest").ToBytes();
  const JobResult job =
      PlayPage(std::string("escape 11009 ").append(OString::FromHex(record).Narrow()));
  EXPECT_EQ(Records(job.stream), Lines{"1z2600604000100F4000005Manifest"}) << job.messages;
}

}  // namespace
}  // namespace kestrun
