#include "fonts/datafonts/encoders/DataFontEncoder_MagStripe.h"

#include <array>

#include "fonts/datafonts/encoders/ByteText.h"

namespace kestrun {
namespace {

// The character sets and capacities of ISO/IEC 7811, without sentinels and check character.
struct Track {
  char first;
  char last;
  size_t capacity;
};
constexpr std::array<Track, 3> kTracks = {{{' ', '_', 76}, {'0', '>', 37}, {'0', '>', 104}}};

// A pair counts as far as its digits go, and one that gives 0 ends the data.
std::string DecodeHexPairs(std::string_view text) {
  std::string data;
  for (; text.size() >= 2; text.remove_prefix(2)) {
    const int first = HexDigitValue(text[0]);
    const int second = HexDigitValue(text[1]);
    const int value = second < 0 ? first : first * 16 + second;
    if (value <= 0) break;
    data += static_cast<char>(value);
  }
  return data;
}

std::string FitToTrack(std::string data, uint16_t number) {
  if (number < 1 || number > kTracks.size()) return data;
  const Track& track = kTracks[number - 1];
  return KeepBytes(data, [&](char c) { return IsByteInRange(c, track.first, track.last); })
      .substr(0, track.capacity);
}

}  // namespace

std::string DataFontEncoder_MagStripe::Encode() const {
  if (HasTemplateOrClockMarkup()) return GetInput();
  const UTMagStripeData& block = font_.GetBlock();
  std::string data;
  if (block.data_mode == MagStripeDataMode::Text) data = GetInput();
  if (block.data_mode == MagStripeDataMode::Hexadecimal) data = DecodeHexPairs(GetInput());
  return block.raw != 0 ? data : FitToTrack(data, block.track);
}

FieldRecord<UTMagStripeData> DataFontEncoder_MagStripe::BuildEscapeRecord() const {
  return FieldRecord<UTMagStripeData>::Make(font_.GetBlock(), Encode());
}

}  // namespace kestrun
