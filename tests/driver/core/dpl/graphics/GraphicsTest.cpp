#include <gmock/gmock.h>

#include "driver/core/dpl/graphics/DatamaxHex.h"
#include "driver/core/dpl/graphics/DatamaxPCX.h"
#include "driver/core/dpl/graphics/DatamaxRLE2.h"
#include "driver/core/dpl/graphics/ImageEncoding.h"
#include "driver/core/dpl/graphics/KestrunRLEX.h"
#include "driver/core/dpl/stream/extstream.h"
#include "foundation/math/Crc32.h"
#include "tests/driver/core/base/support/Rasters.h"
#include "tests/driver/core/base/support/RecordingSpooler.h"
#include "tests/driver/core/dpl/support/GraphicDecoders.h"

namespace kestrun {
namespace {

using namespace std::literals;

std::string Ink(size_t count) { return std::string(count, '#'); }
std::string White(size_t count) { return std::string(count, '.'); }

std::string RowOf(std::string_view bytes) {
  std::string row;
  for (const uint8_t byte : bytes) {
    for (int bit = 7; bit >= 0; --bit) row += ".#"[byte >> bit & 1];
  }
  return row;
}

MemoryRaster RotatedRasterOf(const Picture& picture) {
  MemoryRaster raster = RasterOf(picture);
  raster.Rotate();
  return raster;
}

std::string Encode(Graphics& graphic, const Picture& picture) {
  MemoryRaster raster = RasterOf(picture);
  graphic.Encode(raster);
  RecordingSpooler spooler;
  extstream stream;
  stream.SetSpoolerInterface(&spooler);
  graphic.Write(stream);
  stream.Flush();
  return spooler.output;
}

uint32_t Crc(std::string_view bytes) { return Crc32Compute(AsBytes(bytes)); }

TEST(Graphics, EveryEncodingGivesBackTheDots) {
  std::vector<Picture> pictures = {{"#"}, {"."}, Picture(3, Ink(2040)), Picture(2, White(1999))};
  for (const size_t width : {2, 7, 8, 9, 17, 63, 64, 65, 128, 1031, 2040}) {
    for (const size_t longest_run : {1, 9, 70, 1200}) {
      pictures.push_back(NoisePicture(width, 12, longest_run));
    }
  }
  for (const size_t equal_rows : {254, 255, 256, 257, 600}) {
    Picture& picture = pictures.emplace_back(NoisePicture(21, 4));
    picture.insert(picture.begin() + 2, equal_rows, "#.." + Ink(18));
  }

  DatamaxPCX pcx;
  DatamaxHexOldFormat old_hex;
  DatamaxHexNewFormat new_hex;
  DatamaxRLE2 rle2;
  KestrunRLEX rlex;
  for (const Picture& picture : pictures) {
    for (Graphics* graphic : std::vector<Graphics*>{&pcx, &old_hex, &new_hex, &rle2, &rlex}) {
      const std::string bytes = Encode(*graphic, picture);
      const std::string_view designator = graphic->GetFormatDesignator();
      std::string_view rest = bytes;
      ASSERT_EQ(DecodeGraphic(designator, rest, graphic == &old_hex ? HexForm::Old : HexForm::New),
                designator == "AF" ? PaddedToBytes(picture) : picture)
          << designator;
      EXPECT_EQ(rest, "");
    }
    // What the automatic choice goes by is exact.
    MemoryRaster raster = RotatedRasterOf(picture);
    EXPECT_EQ(DatamaxPCX::Measure(raster), pcx.GetDataSize() + 128);
    EXPECT_EQ(DatamaxHex::EstimateSize(raster), new_hex.GetDataSize() + 4);
    const size_t rle2_size = rle2.GetDataSize() + 12;
    EXPECT_TRUE(rle2.EncodeWithinBudget(raster, rle2_size));
    EXPECT_FALSE(rle2.EncodeWithinBudget(raster, rle2_size - 1));
    const size_t rlex_size = rlex.GetDataSize();
    EXPECT_TRUE(rlex.EncodeWithinBudget(raster, rlex_size));
    EXPECT_FALSE(rlex.EncodeWithinBudget(raster, rlex_size - 1));
    EXPECT_EQ(rle2.GetDataSize() + rlex.GetDataSize(), 0u);
  }
}

TEST(Graphics, PcxHasItsHeaderAndEvenLines) {
  std::string header = "\x0A\x05\x01\x01\0\0\0\0\x10\0\x01\0\x2C\x01\x2C\x01\0\0\0\xFF\xFF\xFF"s;
  header.resize(64);
  header += "\0\x01\x04\0\x01\0"s;
  header.resize(128);
  const std::string rows =
      "\xC1\xC5\x3A\x7F\xC1\xFF"
      "\xC4\xFF";
  DatamaxPCX pcx;
  EXPECT_EQ(Encode(pcx, {RowOf("\x3A\xC5") + "#", White(17)}), header + rows);
  EXPECT_EQ(pcx.GetChecksum(), Crc(rows));

  EXPECT_EQ(Encode(pcx, {Ink(1600)}).substr(128), "\xFF\0\xFF\0\xFF\0\xCB\0"s);
  EXPECT_EQ(Encode(pcx, {Ink(512)}).substr(128), "\xFF\0\0"s);
  EXPECT_EQ(DatamaxPCX::Measure(MemoryRaster()), 128u);
}

// The rows of a PCX image coded the plain way, a byte at a time: lines of an even number of bytes
// in which white is 1, and runs of up to 63 equal bytes.
std::string PlainPcxRows(const Picture& picture) {
  std::string coded;
  for (const std::string& row : picture) {
    std::string line((row.size() + 15) / 16 * 2, '\xFF');
    for (size_t x = 0; x < row.size(); ++x) {
      if (row[x] == '#') line[x / 8] = static_cast<char>(line[x / 8] & ~(0x80 >> x % 8));
    }
    for (size_t start = 0; start < line.size();) {
      size_t count = 1;
      while (start + count < line.size() && count < 63 && line[start + count] == line[start]) {
        ++count;
      }
      const auto value = static_cast<uint8_t>(line[start]);
      if (count > 1 || value >= 0xC0) coded += static_cast<char>(0xC0 + count);
      coded += static_cast<char>(value);
      start += count;
    }
  }
  return coded;
}

TEST(Graphics, PcxCodesRunsAsAPlainByteByByteCoderDoes) {
  std::vector<Picture> pictures;
  for (const size_t width : {1, 8, 9, 63 * 8, 63 * 8 + 8, 64 * 8, 126 * 8, 127 * 8, 1031, 2040}) {
    pictures.push_back({Ink(width), White(width), Ink(width - 1) + ".", "#" + White(width - 1)});
    for (const size_t longest_run : {1, 9, 70, 1200}) {
      pictures.push_back(NoisePicture(width, 6, longest_run));
    }
  }
  DatamaxPCX pcx;
  for (const Picture& picture : pictures) {
    EXPECT_EQ(Encode(pcx, picture).substr(128), PlainPcxRows(picture)) << picture[0].size();
  }
}

TEST(Graphics, HexRunsUpwardsAndRepeatsBeforeOrAfterARow) {
  const Picture picture = {"#.#.#.###", "...#..#..", "...#..#..", "####....."};
  DatamaxHexOldFormat old_hex;
  DatamaxHexNewFormat new_hex;
  EXPECT_EQ(Encode(old_hex, picture), "8002F000\r\n0000FF02\r\n80021200\r\n8002AB80\r\nFFFF");
  EXPECT_EQ(Encode(new_hex, picture), "8002F000\r\n80021200\r\n0000FF01\r\n8002AB80\r\nFFFF");
  EXPECT_EQ(new_hex.GetChecksum(), Crc("8002F000800212000000FF018002AB80FFFF"));

  EXPECT_EQ(Encode(old_hex, Picture(256, "#")), "0000FFFF\r\n800180\r\n800180\r\nFFFF");
  EXPECT_EQ(Encode(new_hex, Picture(256, "#")), "800180\r\n0000FFFF\r\nFFFF");
}

TEST(Graphics, Rle2CodesRunsFromTheRight) {
  DatamaxRLE2 rle2;
  const std::string header = "\0\x04\0\x01\x01\0\0\x06\0\0\0\x14"s;
  const std::string records = "\0\xD1\x81\xFF\0\xD1\x81\x01\0\0"s;
  EXPECT_EQ(Encode(rle2, Picture(256, "#..###")), header + '\0' + records);
  EXPECT_EQ(rle2.GetChecksum(), Crc(records + header));

  const std::pair<std::string, std::string> cases[] = {
      {White(100), "\x43\x04"},
      {Ink(63), "\xBF"},
      {Ink(64), "\x62"},
      {Ink(1100), "\x7F\x63\x8C"},
      {"..###", "\x83\x02"},
      {"#" + White(8) + Ink(8) + ".", "\x01\xFF\x81"},
      {"#" + White(9) + "#", "\x81\x09\x81"},
      {"#." + Ink(9), "\x89\x01\x81"},
      {"#." + Ink(65), "\x62\x81\x01\x81"},
  };
  for (const auto& [row, runs] : cases) {
    EXPECT_EQ(Encode(rle2, {row}).substr(14), runs + "\x01\0\0"s) << row;
  }
}

TEST(Graphics, RlexCodesWhatDiffersFromTheRowAbove) {
  KestrunRLEX rlex;
  const std::string records =
      "\xC1\x01\x02\x81\x03"
      "\x02\xC0\x01";
  EXPECT_EQ(Encode(rlex, {RowOf("\x01\x02\x03\x03"), RowOf("\x01\x02\x03\x02")}),
            "\x01\0\x08\0\0\0\x08\0\0\0\x04\0\x20\0"s + records);
  EXPECT_EQ(rlex.GetChecksum(), Crc(records));

  std::string literals;
  for (char byte = 1; byte <= 64; ++byte) literals += byte;
  const std::pair<std::string, std::string> cases[] = {
      {std::string(200, 0), "\x7F\x47"},
      {std::string(128, 0), "\x7F"},
      {std::string(65, 'x'), "\xBFx\x80x"},
      {"xx\0"s, "\x81x\0"s},
      {"x\0"s, "\xC1x\0"s},
      {"\0xx"s, "\xC0\0\x81x"s},
      {literals + "xyy", "\xFF" + literals + "\xC0x\x81y"},
  };
  for (const auto& [bytes, codes] : cases)
    EXPECT_EQ(Encode(rlex, {RowOf(bytes)}).substr(14), codes);
}

TEST(Graphics, ThePrinterKeepsRunsOfUpTo127Pixels) {
  const auto size_of = [](const Picture& picture) {
    return ComputePrinterMemorySize(RotatedRasterOf(picture));
  };
  const std::pair<std::string, uint32_t> runs_of_rows[] = {
      {"...", 1},    {"#..", 1},    {".#.#", 4},           {Ink(64), 1},
      {Ink(127), 1}, {Ink(128), 2}, {"#" + White(300), 3}, {White(60) + Ink(255) + ".#.", 6},
  };
  for (const auto& [row, runs] : runs_of_rows) EXPECT_EQ(size_of({row}), 14 + runs + 3) << row;
  EXPECT_EQ(size_of(Picture(255, "#")), 18u);
  EXPECT_EQ(size_of(Picture(256, "#")), 22u);
}

}  // namespace
}  // namespace kestrun
