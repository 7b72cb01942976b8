/*
 * Turns spooled bytes back into pictures in which '#' is ink and '.' is blank. DecodePrintedImages
 * scans the stream, keeps each downloaded graphic under its module and name, and looks it up when
 * a record prints it; DecodeGraphic chooses the decoder by designator. The helpers take bytes off
 * the front of the caller's view, so the order of the calls is the order of the fields in the
 * data. Malformed data ends in an exception.
 */
#include "tests/driver/core/dpl/support/GraphicDecoders.h"

#include <algorithm>
#include <bitset>
#include <map>
#include <stdexcept>

namespace kestrun {
namespace {

using namespace std::literals;

void Check(bool holds, const char* what) {
  if (!holds) throw std::runtime_error("malformed graphic: "s + what);
}

// Checks the length before cutting, so a count that is too large, even npos, throws instead of
// giving a shorter piece.
std::string_view Take(std::string_view& data, size_t count) {
  Check(count <= data.size(), "it ends early");
  const std::string_view taken = data.substr(0, count);
  data.remove_prefix(count);
  return taken;
}

// Moves past `text` only if the data starts with it; otherwise the data stays as it was, and the
// caller can try another form.
bool Skip(std::string_view& data, std::string_view text) {
  if (!data.starts_with(text)) return false;
  data.remove_prefix(text.size());
  return true;
}

size_t BigEndian(std::string_view bytes) {
  size_t value = 0;
  // The loop variable is unsigned, so that a byte such as 0xFF adds 255 and not -1.
  for (const uint8_t byte : bytes) value = value * 256 + byte;
  return value;
}

size_t LittleEndian(std::string_view bytes) {
  return BigEndian(std::string(bytes.rbegin(), bytes.rend()));
}

size_t TakeByte(std::string_view& data) { return BigEndian(Take(data, 1)); }

size_t TakeNumber(std::string_view& data, size_t digits, int base) {
  return std::stoul(std::string(Take(data, digits)), nullptr, base);
}

// `pixels` are those of a clear and of a set bit.
std::string Unpack(std::string_view bytes, size_t width, const char* pixels = ".#") {
  // The highest bit is the leftmost pixel: 0xA0 with a width of 3 gives "#.#". Bits beyond the
  // width have to be blank.
  std::string row;
  for (const uint8_t byte : bytes) row += std::bitset<8>(byte).to_string(pixels[0], pixels[1]);
  Check(row.size() >= width && row.find('#', width) == row.npos, "ink beyond the width");
  return row.substr(0, width);
}

Picture DecodePcx(std::string_view& data) {
  const std::string_view header = Take(data, 128);
  Check(header.starts_with("\x0A\x05\x01\x01\0\0\0\0"sv), "PCX header");
  const size_t line_bytes = LittleEndian(header.substr(66, 2));
  // The header holds the last row and column, counted from 0, hence the + 1 here and for the width
  // below.
  Picture picture(LittleEndian(header.substr(10, 2)) + 1);
  for (std::string& row : picture) {
    std::string line;
    while (line.size() < line_bytes) {
      const size_t code = TakeByte(data);
      // From 0xC0 on, a code is a run length for the next byte: C3 FF is three bytes of FF. A
      // smaller code is a byte itself.
      line += code >= 0xC0 ? std::string(code - 0xC0, TakeByte(data)) : std::string(1, code);
    }
    Check(line.size() == line_bytes && line_bytes % 2 == 0, "PCX line length");
    // A clear bit is ink here, the opposite of the other formats.
    row = Unpack(line, LittleEndian(header.substr(8, 2)) + 1, "#.");
  }
  return picture;
}

// Rows arrive from the bottom up, so each goes in at the front. Take the records 8001F0, 0000FF02
// and 800118. In the new form the count repeats the row before it, giving F0 three times and 18
// once; in the old form it applies to the row after it, giving F0 once and 18 twice.
Picture DecodeHex(std::string_view& data, HexForm form) {
  Picture picture;
  size_t copies = 1;
  while (!Skip(data, "FFFF")) {
    if (Skip(data, "0000FF")) {
      const size_t count = TakeNumber(data, 2, 16);
      if (form == HexForm::Old) copies = count;
      if (form == HexForm::New) picture.insert(picture.begin(), count, std::string(picture.at(0)));
    } else {
      Check(Skip(data, "80"), "hex record");
      std::string bytes(TakeNumber(data, 2, 16), 0);
      for (char& byte : bytes) byte = static_cast<char>(TakeNumber(data, 2, 16));
      picture.insert(picture.begin(), copies, Unpack(bytes, 8 * bytes.size()));
      // A count of the old form holds for one row only.
      copies = 1;
    }
    Check(Skip(data, "\r\n"), "hex line end");
  }
  return picture;
}

std::string DecodeRle2Runs(size_t code) {
  // Three bits for the ink and three for the blanks after it, each less one: 0xCA is "##...".
  if (code >= 0xC0) return std::string(code / 8 % 8 + 1, '#') + std::string(code % 8 + 1, '.');
  if (code >= 0x80) return std::string(code - 0x80, '#');
  // Long runs go in steps of 32: 0x61 is 32 pixels of ink, and 0x42 below is 64 blanks.
  if (code >= 0x60) return std::string(32 * (code - 0x60), '#');
  return std::string(code >= 0x40 ? 32 * (code - 0x40) : code, '.');
}

Picture DecodeRle2(std::string_view& data) {
  Check(Skip(data, "\0\x04\0\x01"sv), "RLE2 header");
  const size_t rows = BigEndian(Take(data, 2));
  const size_t width = BigEndian(Take(data, 2));
  const size_t size = BigEndian(Take(data, 4));
  Check(TakeByte(data) == 0, "RLE2 filler");
  std::string_view records = Take(data, size - 12);
  Picture picture;
  while (!records.empty()) {
    Check(TakeByte(records) == 0, "RLE2 record");
    std::string row;
    while (row.size() < width) row += DecodeRle2Runs(TakeByte(records));
    Check(row.size() == width, "RLE2 row length");
    // The byte after the runs says how often the row occurs. Runs go from right to left, so the
    // row is turned round.
    picture.insert(picture.end(), TakeByte(records), std::string(row.rbegin(), row.rend()));
  }
  Check(picture.size() == rows && Skip(data, "\0\0"sv), "RLE2 end");
  return picture;
}

// Each code yields at least one byte, so the caller's loop moves on: 0xC1 takes two bytes as they
// are, 0x82 repeats the next byte three times, and 0x04 stands for five zeros.
std::string TakeRlexPiece(std::string_view& data) {
  const size_t code = TakeByte(data);
  if (code >= 0xC0) return std::string(Take(data, code - 0xBF));
  return code >= 0x80 ? std::string(code - 0x7F, TakeByte(data)) : std::string(code + 1, 0);
}

Picture DecodeRlex(std::string_view& data) {
  Check(Skip(data, "\x01\0"sv), "RLEX header");
  const size_t size = LittleEndian(Take(data, 4));
  const size_t unpacked_size = LittleEndian(Take(data, 4));
  std::string bytes(LittleEndian(Take(data, 2)), 0);
  const size_t width = LittleEndian(Take(data, 2));
  Picture picture;
  for (std::string_view records = Take(data, size); !records.empty();) {
    std::string changes;
    while (changes.size() < bytes.size()) changes += TakeRlexPiece(records);
    Check(changes.size() == bytes.size(), "RLEX row length");
    // A row is stored as its difference from the one above, the first from a blank row: F0 changed
    // by 81 is 71. Zeros leave the bytes as they were, so `bytes` must outlive the row.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= changes[i];
    picture.push_back(Unpack(bytes, width));
  }
  Check(picture.size() * bytes.size() == unpacked_size, "RLEX size");
  return picture;
}

std::string TakeName(std::string_view& data) {
  // Without a carriage return, find() answers npos and Take throws.
  const std::string name(Take(data, data.find('\r')));
  // Removes only the carriage return. After a print record the line feed stays, because the next
  // record is recognized by it.
  data.remove_prefix(1);
  return name;
}

}  // namespace

Picture DecodeGraphic(std::string_view designator, std::string_view& data, HexForm hex) {
  if (designator == "P") return DecodePcx(data);
  if (designator == "AF") return DecodeHex(data, hex);
  if (designator == "R") return DecodeRle2(data);
  Check(designator == "Y", "designator");
  return DecodeRlex(data);
}

std::vector<PrintedImage> DecodePrintedImages(std::string_view dpl, HexForm hex) {
  std::map<char, std::map<std::string, PrintedImage>> modules;
  std::vector<PrintedImage> printed;
  while (!dpl.empty()) {
    if (Skip(dpl, "\x02I")) {
      auto& module = modules[Take(dpl, 1)[0]];
      const std::string designator(Take(dpl, dpl.starts_with('A') ? 2 : 1));
      PrintedImage& image = module[TakeName(dpl)];
      // A second download under the same module and name replaces the first.
      image = {designator, DecodeGraphic(designator, dpl, hex), 0, 0};
      Check(Skip(dpl, "\r\n"), "download's line end");
    } else if (Skip(dpl, "\x02q")) {
      modules.erase(Take(dpl, 1)[0]);
    } else if (Skip(dpl, "\n1Y11000")) {
      // The row comes before the column: "01000200" is row 100, column 200.
      const int row = TakeNumber(dpl, 4, 10);
      const int column = TakeNumber(dpl, 4, 10);
      const std::string name = TakeName(dpl);
      const auto holder = std::find_if(modules.begin(), modules.end(),
                                       [&](auto& module) { return module.second.contains(name); });
      Check(holder != modules.end(), "it is not in the printer");
      const PrintedImage& stored = holder->second[name];
      // Copies the graphic, so that a later download or a cleared module does not change what was
      // printed.
      printed.push_back({stored.designator, stored.picture, column, row});
    } else {
      dpl.remove_prefix(1);
    }
  }
  return printed;
}

Picture PaddedToBytes(Picture picture) {
  // Rounds up to a multiple of 8: 9 pixels become 16, while 8 stay 8.
  for (std::string& row : picture) row.resize((row.size() + 7) / 8 * 8, '.');
  return picture;
}

}  // namespace kestrun
