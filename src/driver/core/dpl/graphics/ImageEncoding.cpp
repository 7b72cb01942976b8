#include "driver/core/dpl/graphics/ImageEncoding.h"

#include <bit>

#include "driver/core/base/raster/MemoryRaster.h"
#include "driver/core/base/raster/PixelWords.h"
#include "driver/core/dpl/graphics/DatamaxHex.h"
#include "driver/core/dpl/graphics/DatamaxPCX.h"
#include "driver/core/dpl/graphics/DatamaxRLE2.h"
#include "driver/core/dpl/graphics/KestrunRLEX.h"
#include "driver/core/dpl/model/extmodel.h"

namespace kestrun {
namespace {

std::unique_ptr<Graphics> MakeEncoder(GraphicsEncoding encoding, const extmodel& model) {
  switch (encoding) {
    case GraphicsEncoding::Rle2: return std::make_unique<DatamaxRLE2>();
    case GraphicsEncoding::Rlex: return std::make_unique<KestrunRLEX>();
    case GraphicsEncoding::Hex:
      if (model.UsesNewHexFormat()) return std::make_unique<DatamaxHexNewFormat>();
      return std::make_unique<DatamaxHexOldFormat>();
    default: return std::make_unique<DatamaxPCX>();
  }
}

std::unique_ptr<Graphics> EncodeAs(GraphicsEncoding encoding, MemoryRaster& raster,
                                   const extmodel& model) {
  std::unique_ptr<Graphics> image = MakeEncoder(encoding, model);
  image->Encode(raster);
  return image;
}

template <typename Encoder>
std::unique_ptr<Graphics> EncodeWithinBudget(MemoryRaster& raster, size_t budget) {
  auto image = std::make_unique<Encoder>();
  if (!image->EncodeWithinBudget(raster, budget)) return nullptr;
  return image;
}

// The smallest of the model's formats. Hex is only measured unless it wins; PCX is made at once,
// since it is kept as often as not, and its size is that of what it makes.
std::unique_ptr<Graphics> ChooseImageEncoding(MemoryRaster& raster, const extmodel& model) {
  GraphicsEncoding candidate = GraphicsEncoding::Hex;
  size_t budget = Graphics::kNoBudget;
  std::unique_ptr<Graphics> pcx;
  if (model.AllowsPCX()) {
    candidate = GraphicsEncoding::Pcx;
    pcx = EncodeAs(GraphicsEncoding::Pcx, raster, model);
    budget = pcx->GetDataSize() + sizeof(PcxHeader);
  }
  if (model.AllowsHex() && raster.GetRotatedWidth() < DatamaxHex::kMaxWidth) {
    if (const size_t size = DatamaxHex::EstimateSize(raster); size < budget) {
      candidate = GraphicsEncoding::Hex;
      budget = size;
    }
  }
  std::unique_ptr<Graphics> image;
  if (model.AllowsRLE2()) {
    image = EncodeWithinBudget<DatamaxRLE2>(raster, budget);
  } else if (model.AllowsRLEX()) {
    image = EncodeWithinBudget<KestrunRLEX>(raster, budget);
  }
  if (image) return image;
  if (candidate == GraphicsEncoding::Pcx) return pcx;
  return EncodeAs(candidate, raster, model);
}

// The printer keeps a row as runs of at most 127 pixels, a byte each, and leaves out a last one
// that is white.
size_t CountStoredRuns(ByteView row, size_t width) {
  constexpr size_t kLongestRun = 127;
  const auto count_pieces = [](size_t length) { return (length + kLongestRun - 1) / kLongestRun; };
  size_t runs = 0;
  size_t run_start = 0;
  ForEachEdgeWord(row, [&](size_t word, uint64_t edges) {
    if (edges == 0) return;
    // Only the run that ends at a word's first edge can be a long one.
    const size_t x = word * kWordPixels;
    runs += count_pieces(x + std::countl_zero(edges) + 1 - run_start) + std::popcount(edges) - 1;
    run_start = x + kWordPixels - std::countr_zero(edges);
  });
  const size_t white_pieces = count_pieces(width - run_start);
  runs += white_pieces;
  return white_pieces > 0 && runs > 1 ? runs - 1 : runs;
}

}  // namespace

std::unique_ptr<Graphics> EncodeImage(MemoryRaster& raster, GraphicsEncoding wanted,
                                      const extmodel& model) {
  raster.Rotate();
  const bool too_wide =
      wanted == GraphicsEncoding::Hex && raster.GetRotatedWidth() > DatamaxHex::kMaxWidth;
  if (wanted == GraphicsEncoding::Automatic || too_wide) return ChooseImageEncoding(raster, model);
  return EncodeAs(wanted, raster, model);
}

uint32_t ComputePrinterMemorySize(const MemoryRaster& raster) {
  constexpr size_t kHeaderBytes = 14;
  constexpr size_t kRowFrame = 3;
  constexpr int32_t kMostRepeats = 255;
  size_t size = kHeaderBytes;
  for (int32_t y = 0; y < raster.GetRotatedRows(); y += raster.CountEqualRows(y, 1, kMostRepeats)) {
    size += CountStoredRuns(raster.GetRotatedRow(y), raster.GetRotatedWidth()) + kRowFrame;
  }
  return static_cast<uint32_t>(size);
}

}  // namespace kestrun
