// Rows of one-bit pixels, 64 at a time. The leftmost pixel of a word is its highest bit.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "foundation/containers/Bytes.h"

namespace kestrun {

inline constexpr int32_t kWordPixels = 64;

constexpr size_t CountRowBytes(int32_t pixels) { return (static_cast<size_t>(pixels) + 7) / 8; }
constexpr size_t CountWords(ByteView row) { return (row.size() + 7) / 8; }

// The word that begins at byte `offset`. What lies beyond the row is 0.
inline uint64_t LoadPixels(ByteView row, size_t offset) {
  uint64_t word = 0;
  if (offset + sizeof word <= row.size()) {
    std::memcpy(&word, row.data() + offset, sizeof word);
    return __builtin_bswap64(word);
  }
  for (int shift = 56; offset < row.size(); shift -= 8) word |= uint64_t{row[offset++]} << shift;
  return word;
}

// Stores as much of the word as the row has room for.
inline void StorePixels(ByteSpan row, size_t offset, uint64_t word) {
  if (offset + sizeof word <= row.size()) {
    word = __builtin_bswap64(word);
    std::memcpy(row.data() + offset, &word, sizeof word);
    return;
  }
  for (; offset < row.size(); word <<= 8) row[offset++] = static_cast<uint8_t>(word >> 56);
}

// Of the row's word `index`, the pixels that differ from their right-hand neighbour.
inline uint64_t FindEdges(ByteView row, size_t index) {
  const size_t next = (index + 1) * sizeof(uint64_t);
  const uint64_t word = LoadPixels(row, next - sizeof(uint64_t));
  return word ^ (word << 1 | (next < row.size() ? row[next] >> 7 : 0));
}

// Calls `visit(index, edges)` with FindEdges for each of the row's words in turn. All but the last
// word are read straight from the bytes, as their right-hand neighbour is always there.
template <typename Visit>
void ForEachEdgeWord(ByteView row, Visit visit) {
  const size_t words = CountWords(row);
  if (words == 0) return;
  const uint8_t* bytes = row.data();
  for (size_t index = 0; index + 1 < words; ++index, bytes += sizeof(uint64_t)) {
    uint64_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    word = __builtin_bswap64(word);
    visit(index, word ^ (word << 1 | bytes[sizeof word] >> 7));
  }
  visit(words - 1, FindEdges(row, words - 1));
}

constexpr uint64_t ReversePixels(uint64_t word) {
  word = (word & 0x5555'5555'5555'5555) << 1 | (word >> 1 & 0x5555'5555'5555'5555);
  word = (word & 0x3333'3333'3333'3333) << 2 | (word >> 2 & 0x3333'3333'3333'3333);
  word = (word & 0x0F0F'0F0F'0F0F'0F0F) << 4 | (word >> 4 & 0x0F0F'0F0F'0F0F'0F0F);
  return __builtin_bswap64(word);
}

using PixelSquare = std::array<uint64_t, kWordPixels>;

// Makes the rows columns: exchanges the top right and the bottom left quarter of the square, then
// those of each of its quarters, and so on.
constexpr void TransposePixels(PixelSquare& square) {
  uint64_t right_halves = 0x0000'0000'FFFF'FFFF;
  for (size_t half = 32; half > 0; half /= 2, right_halves ^= right_halves << half) {
    for (size_t top = 0; top < square.size(); top += 2 * half) {
      for (size_t y = top; y < top + half; ++y) {
        const uint64_t differences = (square[y] ^ square[y + half] >> half) & right_halves;
        square[y] ^= differences;
        square[y + half] ^= differences << half;
      }
    }
  }
}

}  // namespace kestrun
