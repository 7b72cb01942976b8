#include "driver/core/base/drawing/DataFontJoins.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>

#include "fonts/datafonts/DataFont.h"

namespace kestrun {
namespace {

constexpr uint32_t kDataFontRotations = 4;

// A line of one font, seen from an output of one rotation: the outputs on it that such an output
// would continue are those further along it.
using DataFontLine = std::tuple<const DataFont*, uint32_t, int32_t>;

DataFontLine LineThrough(const DataFontOutput& output, uint32_t rotation) {
  const DataFontPlacement& at = output.GetPlacement();
  return {output.GetFont(), rotation, rotation % 2 == 0 ? at.y : at.x};
}

// How far along a line an output starts, growing in the writing direction of the rotation.
int64_t Along(const DataFontOutput& output, uint32_t rotation) {
  const DataFontPlacement& at = output.GetPlacement();
  const int64_t along = rotation % 2 == 0 ? at.x : at.y;
  return rotation < 2 ? along : -along;
}

// The outputs kept so far that start the lines, by where they start. An output is left out when
// an earlier one starts no further along: that one continues everything that it would, and
// comes first. So the further along, the earlier in the list.
using DataFontStarts = std::map<int64_t, size_t>;

class DataFontLineStarts {
 public:
  // The earliest kept output that the output continues.
  std::optional<size_t> FindContinued(const DataFontOutput& output) const {
    std::optional<size_t> earliest;
    for (uint32_t rotation = 0; rotation < kDataFontRotations; ++rotation) {
      const auto line = lines_.find(LineThrough(output, rotation));
      if (line == lines_.end()) continue;
      const DataFontStarts& starts = line->second;
      auto before = starts.lower_bound(Along(output, rotation));
      if (before == starts.begin()) continue;
      --before;
      if (!earliest || before->second < *earliest) earliest = before->second;
    }
    return earliest;
  }

  void Add(const DataFontOutput& output, size_t index) {
    const uint32_t rotation = output.GetPlacement().rotation;
    if (rotation >= kDataFontRotations) return;  // such an output continues nothing
    DataFontStarts& starts = lines_[LineThrough(output, rotation)];
    const int64_t along = Along(output, rotation);
    if (starts.empty() || along < starts.begin()->first) starts.emplace(along, index);
  }

 private:
  std::map<DataFontLine, DataFontStarts> lines_;
};

}  // namespace

void JoinSameNonGraphicFonts(std::vector<DataFontOutput>& outputs) {
  std::vector<DataFontOutput> kept;
  std::unordered_map<const DataFont*, size_t> first_in_font;
  for (DataFontOutput& output : outputs) {
    if (output.GetFont()->IsNonGraphic()) {
      const auto [first, is_first] = first_in_font.emplace(output.GetFont(), kept.size());
      if (!is_first) {
        kept[first->second].Append(output);
        continue;
      }
    }
    kept.push_back(std::move(output));
  }
  outputs = std::move(kept);
}

void JoinContinuedLines(std::vector<DataFontOutput>& outputs) {
  std::vector<DataFontOutput> kept;
  DataFontLineStarts starts;
  for (DataFontOutput& output : outputs) {
    if (const std::optional<size_t> continued = starts.FindContinued(output)) {
      kept[*continued].Append(output);
      continue;
    }
    starts.Add(output, kept.size());
    kept.push_back(std::move(output));
  }
  outputs = std::move(kept);
}

}  // namespace kestrun
