#include "driver/core/dpl/graphics/DatamaxRLE2.h"

#include <algorithm>
#include <bit>

#include "driver/core/base/raster/MemoryRaster.h"
#include "driver/core/base/raster/PixelWords.h"
#include "driver/core/base/stream/prtstream.h"
#include "foundation/math/Crc32.h"

namespace kestrun {
namespace {

constexpr int32_t kMostRepeats = 255;
constexpr size_t kRecordFrame = 2;  // a zero before the runs, and the repeat count after them
constexpr uint8_t kEnd[] = {0, 0};

// A run of up to 63 pixels is one byte. A longer one begins with bytes that count blocks.
constexpr uint32_t kLongestShortRun = 63;
constexpr uint32_t kBlockPixels = 32;
constexpr uint32_t kMostBlocks = 31;
struct RunCodes {
  uint8_t blocks;
  uint8_t pixels;
};
constexpr RunCodes kWhite{0x40, 0x00};
constexpr RunCodes kInk{0x60, 0x80};
// An ink run and the white run after it share a byte if both are this short.
constexpr uint32_t kLongestPairedRun = 8;
constexpr uint8_t kPair = 0xC0;

uint8_t* AppendRun(uint8_t* end, RunCodes codes, uint32_t length) {
  while (length > kLongestShortRun) {
    const uint32_t blocks = std::min(length / kBlockPixels, kMostBlocks);
    *end++ = static_cast<uint8_t>(codes.blocks + blocks);
    length -= blocks * kBlockPixels;
  }
  if (length > 0) *end++ = static_cast<uint8_t>(codes.pixels + length);
  return end;
}

// Lists the row's runs from right to left. They alternate, and the first is white, if need be of no
// pixels. `runs` must have room for one more than the width.
std::span<const uint32_t> FindRuns(ByteView row, uint32_t width, std::span<uint32_t> runs) {
  size_t count = 0;
  uint32_t run_end = width;
  for (size_t word = CountWords(row); word > 0; --word) {
    for (uint64_t edges = FindEdges(row, word - 1); edges != 0; edges &= edges - 1) {
      const auto run_start = static_cast<uint32_t>(word * kWordPixels - std::countr_zero(edges));
      runs[count++] = run_end - run_start;
      run_end = run_start;
    }
  }
  runs[count++] = run_end;
  return runs.first(count);
}

// `record` must have room for a byte for each pixel, and for the frame.
ByteView BuildRecord(std::span<const uint32_t> runs, int32_t repeats, ByteSpan record) {
  uint8_t* end = record.data();
  *end++ = 0;
  end = AppendRun(end, kWhite, runs[0]);
  size_t i = 1;
  for (; i + 2 < runs.size(); i += 2) {
    const uint32_t ink = runs[i];
    const uint32_t white = runs[i + 1];
    if (std::max(ink, white) <= kLongestPairedRun) {
      *end++ = static_cast<uint8_t>(kPair + kLongestPairedRun * (ink - 1) + (white - 1));
    } else {
      end = AppendRun(AppendRun(end, kInk, ink), kWhite, white);
    }
  }
  // The run that ends the row is never half of a pair.
  for (; i < runs.size(); ++i) end = AppendRun(end, i % 2 == 1 ? kInk : kWhite, runs[i]);
  *end++ = static_cast<uint8_t>(repeats);
  return {record.data(), end};
}

// No byte holds more than two runs, and runs are counted far faster than they are coded. This
// spares coding most of a dithered photograph only to find it too large.
bool HasTooManyRuns(const MemoryRaster& raster, size_t budget) {
  size_t edges = 0;
  for (int32_t y = 0; y < raster.GetRotatedRows() && edges / 2 <= budget;
       y += raster.CountEqualRows(y, 1, kMostRepeats)) {
    ForEachEdgeWord(raster.GetRotatedRow(y),
                    [&edges](size_t, uint64_t word_edges) { edges += std::popcount(word_edges); });
  }
  return edges / 2 > budget;
}

}  // namespace

bool DatamaxRLE2::EncodeWithinBudget(MemoryRaster& raster, size_t budget) {
  raster.Rotate();
  FreeChunks();
  if (budget != kNoBudget && HasTooManyRuns(raster, budget)) return false;

  const auto width = static_cast<uint32_t>(raster.GetRotatedWidth());
  const auto fits = [&] { return sizeof header_ + GetChunkBytes() + sizeof kEnd <= budget; };
  std::vector<uint32_t> runs(width + 1);
  Bytes record(width + kRecordFrame);
  for (int32_t y = 0; y < raster.GetRotatedRows() && fits();) {
    const int32_t repeats = raster.CountEqualRows(y, 1, kMostRepeats);
    AddChunk(BuildRecord(FindRuns(raster.GetRotatedRow(y), width, runs), repeats, record));
    y += repeats;
  }
  if (GetChunkCount() == 0 || !fits()) {
    FreeChunks();
    return false;
  }
  header_.rows = __builtin_bswap16(static_cast<uint16_t>(raster.GetRotatedRows()));
  header_.width = __builtin_bswap16(static_cast<uint16_t>(width));
  header_.size = __builtin_bswap32(static_cast<uint32_t>(sizeof header_ + GetChunkBytes()));
  AddChunk(kEnd);
  return true;
}

void DatamaxRLE2::Write(prtstream& stream) const {
  stream.WriteXmlEscaped(BytesOf(header_));
  // The printer expects this byte, though no size counts it.
  stream.WriteByte(0);
  for (size_t i = 0; i < GetChunkCount(); ++i) stream.WriteXmlEscaped(GetChunk(i));
}

uint32_t DatamaxRLE2::GetChecksum() const {
  return Crc32Compute(BytesOf(header_), Graphics::GetChecksum());
}

}  // namespace kestrun
