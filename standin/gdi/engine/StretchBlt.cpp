// Blits that change their size.
#include <cstring>
#include <optional>

#include "platform/Ddi.h"
#include "standin/gdi/Rectangles.h"
#include "standin/gdi/engine/Dither.h"
#include "standin/gdi/engine/Painter.h"
#include "standin/gdi/engine/Xlate.h"

namespace standin {
namespace {

// Coordinates from `begin` up to `end`. A target's may run backwards, which mirrors.
struct Range {
  int64_t begin;
  int64_t end;

  bool operator==(const Range&) const = default;
};

// For each visible target coordinate along one axis, the source coordinates that it shows.
struct Axis {
  LONG first = 0;
  std::vector<Range> sources;

  Axis(Range target, Range source, Range visible, int64_t source_limit) {
    const auto [low, high] = std::minmax(target.begin, target.end);
    const auto edge = [&, length = high - low](int64_t step) {
      return source.begin + static_cast<int64_t>(static_cast<uint64_t>(step) *
                                                 (source.end - source.begin) / length);
    };
    const int64_t begin = std::max(low, visible.begin), end = std::min(high, visible.end);
    sources.reserve(static_cast<size_t>(std::max<int64_t>(end - begin, 0)));
    for (int64_t at = begin; at < end; ++at) {
      const int64_t step = target.begin < target.end ? at - low : high - 1 - at;
      const Range shown{std::max<int64_t>(edge(step), 0),
                        std::min(std::max(edge(step + 1), edge(step) + 1), source_limit)};
      if (shown.begin >= shown.end) continue;
      if (sources.empty()) first = static_cast<LONG>(at);
      sources.push_back(shown);
    }
  }

  LONG size() const { return static_cast<LONG>(sources.size()); }
};

// Makes the visible part of a stretched source, as pixels of the target.
class Stretcher {
 public:
  Stretcher(const SURFOBJ& source, const XLATEOBJ* xlate, ULONG mode, POINTL halftone_origin)
      : source_(source),
        bits_(BitsPerPixel(source.iBitmapFormat)),
        xlate_(xlate),
        mode_(mode == HALFTONE && !xlate ? COLORONCOLOR : mode),
        halftone_origin_(halftone_origin) {}

  Bitmap Stretch(const Axis& columns, const Axis& rows, ULONG format) const {
    Bitmap result({columns.size(), rows.size()}, format);
    const int bits = BitsPerPixel(format);
    // A row shows what the one before it shows when both come from the same source rows, and a
    // halftone's what the one a dither cell above it shows.
    const LONG repeat = mode_ == HALFTONE ? Dither::kCell : 1;
    const Range* blocks = columns.sources.data();
    const size_t width = columns.sources.size();
    for (LONG y = 0; y < rows.size(); ++y) {
      uint8_t* row = Row(result, y);
      const Range block_rows = rows.sources[y];
      if (y >= repeat && block_rows == rows.sources[y - repeat]) {
        std::memcpy(row, Row(result, y - repeat), result.lDelta);
        continue;
      }
      PixelWriter out(row, bits);
      // Neighbours that show the same block of the source show the same colour.
      for (size_t x = 0; x < width;) {
        size_t end = x + 1;
        while (end < width && blocks[end] == blocks[x]) ++end;
        if (mode_ == HALFTONE) {
          PutHalftone(out, Average(blocks[x], block_rows),
                      {columns.first + static_cast<LONG>(x), rows.first + y}, end - x);
        } else {
          const uint32_t pixel = Reduce(blocks[x], block_rows);
          for (size_t i = x; i < end; ++i) out.Put(pixel);
        }
        x = end;
      }
      out.Finish();
    }
    return result;
  }

 private:
  // Fills a fresh row from its left, a byte at a time.
  class PixelWriter {
   public:
    PixelWriter(uint8_t* row, int bits) : at_(row), bits_(bits) {}

    void Put(uint32_t value) {
      if (bits_ >= 8) {
        for (int shift = 0; shift < bits_; shift += 8)
          *at_++ = static_cast<uint8_t>(value >> shift);
        return;
      }
      filled_ += bits_;
      pending_ |= (value & ((1u << bits_) - 1)) << (8 - filled_);
      if (filled_ == 8) Finish();
    }

    void Finish() {
      if (filled_ == 0) return;
      *at_++ = static_cast<uint8_t>(pending_);
      pending_ = 0;
      filled_ = 0;
    }

   private:
    uint8_t* at_;
    int bits_;
    uint32_t pending_ = 0;
    int filled_ = 0;
  };

  template <typename Visit>
  void ForEachPixel(Range columns, Range rows, Visit visit) const {
    for (int64_t y = rows.begin; y < rows.end; ++y) {
      const uint8_t* row = Row(source_, static_cast<LONG>(y));
      for (int64_t x = columns.begin; x < columns.end; ++x) visit(ReadPixel(row, bits_, x));
    }
  }

  // The one pixel that stands for a block of the source.
  uint32_t Reduce(Range columns, Range rows) const {
    if (mode_ == COLORONCOLOR) {
      columns.end = columns.begin + 1;
      rows.end = rows.begin + 1;
    }
    uint32_t all = ~0u;
    uint32_t any = 0;
    ForEachPixel(columns, rows, [&](uint32_t pixel) {
      pixel = Xlate::Translate(xlate_, pixel);
      all &= pixel;
      any |= pixel;
    });
    return mode_ == BLACKONWHITE ? all : any;
  }

  // The mean colour of a block of the source.
  COLORREF Average(Range columns, Range rows) const {
    const auto& xlate = *static_cast<const Xlate*>(xlate_);
    const uint64_t count = (columns.end - columns.begin) * (rows.end - rows.begin);
    uint64_t red = 0, green = 0, blue = 0;
    COLORREF color = 0;
    ForEachPixel(columns, rows, [&](uint32_t pixel) {
      color = xlate.ColorOf(pixel);
      red += color & 0xFF;
      green += color >> 8 & 0xFF;
      blue += color >> 16 & 0xFF;
    });
    if (count > 1)
      color = static_cast<COLORREF>(red / count | green / count << 8 | blue / count << 16);
    return color;
  }

  // A run of `count` pixels of one colour from `at` on. The dither repeats across its cell.
  void PutHalftone(PixelWriter& out, COLORREF color, POINTL at, size_t count) const {
    const auto& xlate = *static_cast<const Xlate*>(xlate_);
    Dither dither(xlate.target(), color);
    const LONG x = at.x - (halftone_origin_.x & 7), y = at.y - (halftone_origin_.y & 7);
    uint32_t cell[Dither::kCell];
    const size_t period = std::min<size_t>(count, Dither::kCell);
    for (size_t i = 0; i < period; ++i) cell[i] = dither.At(x + static_cast<LONG>(i), y);
    for (size_t i = 0; i < count; ++i) out.Put(cell[i % Dither::kCell]);
  }

  const SURFOBJ& source_;
  int bits_;
  const XLATEOBJ* xlate_;
  ULONG mode_;
  POINTL halftone_origin_;
};

// Where a stretch reads and writes.
struct Mapping {
  RECTL target;
  RECTL source;
  RECTL visible;

  // For a bitmap whose pixel `corner` goes with the source rectangle's top left corner.
  Axis Columns(const SURFOBJ& from, int64_t corner) const {
    return {{target.left, target.right},
            {corner, corner + source.right - source.left},
            {visible.left, visible.right},
            from.sizlBitmap.cx};
  }
  Axis Rows(const SURFOBJ& from, int64_t corner) const {
    return {{target.top, target.bottom},
            {corner, corner + source.bottom - source.top},
            {visible.top, visible.bottom},
            from.sizlBitmap.cy};
  }
};

// A stretched bitmap and its place on the target.
struct Stretched {
  Bitmap pixels;
  POINTL corner;

  Layer layer() const { return {&pixels, corner}; }
};

Stretched Stretch(const Stretcher& stretcher, const Axis& columns, const Axis& rows, ULONG format) {
  return {stretcher.Stretch(columns, rows, format), {columns.first, rows.first}};
}

bool KeepsSize(const RECTL& target, const RECTL& source) {
  return int64_t{target.right} - target.left == int64_t{source.right} - source.left &&
         int64_t{target.bottom} - target.top == int64_t{source.bottom} - source.top;
}

}  // namespace
}  // namespace standin

using namespace standin;

// The colour adjustment is not applied.
BOOL EngStretchBlt(SURFOBJ* target, SURFOBJ* source, SURFOBJ* mask, CLIPOBJ* clip, XLATEOBJ* xlate,
                   COLORADJUSTMENT*, POINTL* halftone_origin, RECTL* target_rect,
                   RECTL* source_rect, POINTL* mask_point, ULONG mode) {
  return Fallible<BOOL>(__func__, FALSE, [&]() -> BOOL {
    if (!target || !source || !target_rect || !source_rect) return FALSE;
    if (IsEmpty(Ordered(*target_rect)) || IsEmpty(*source_rect)) return FALSE;
    if (mode < BLACKONWHITE || mode > HALFTONE || BitsPerPixel(source->iBitmapFormat) == 0)
      return FALSE;
    POINTL corner{source_rect->left, source_rect->top};
    if (!mask && mode != HALFTONE && KeepsSize(*target_rect, *source_rect)) {
      return EngCopyBits(target, source, clip, xlate, target_rect, &corner);
    }
    Painter painter(*target, clip, nullptr, nullptr, rop::Masked(rop::kSourceCopy, rop::kKeep));
    if (!painter.CanPaint() || (mask && mask->iBitmapFormat != BMF_1BPP)) return FALSE;

    const Mapping mapping{*target_rect, *source_rect, painter.bounds()};
    const Stretched picture = Stretch(
        {*source, xlate, mode, halftone_origin ? *halftone_origin : POINTL{}},
        mapping.Columns(*source, corner.x), mapping.Rows(*source, corner.y), target->iBitmapFormat);
    std::optional<Stretched> stencil;
    if (mask) {
      corner = mask_point ? *mask_point : POINTL{};
      stencil = Stretch({*mask, nullptr, COLORONCOLOR, {}}, mapping.Columns(*mask, corner.x),
                        mapping.Rows(*mask, corner.y), BMF_1BPP);
    }
    painter.Paint(painter.bounds(), picture.layer(), stencil ? stencil->layer() : Layer{});
    return TRUE;
  });
}
