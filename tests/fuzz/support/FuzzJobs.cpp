#include "tests/fuzz/support/FuzzJobs.h"

#include <array>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "driver/core/base/prtdev.h"
#include "platform/Ddi.h"
#include "standin/gdi/fonts/Font.h"
#include "standin/kernel/Controls.h"
#include "tools/labelprint/Netpbm.h"

namespace kestrun::fuzz {
namespace {

using labelprint::Action;
using labelprint::Job;

void Add(Job& job, Action action) {
  job.statements.push_back(labelprint::Statement{job.statements.size() + 1, std::move(action)});
}

// Faces of every kind that the samples offer, and screen fonts that stand for themselves or are
// mapped to printer fonts.
constexpr std::u16string_view kFaces[] = {
    u"Sample Font 0",
    u"Sample Font 2",
    u"Sample Font 8",
    u"Sample Scalable",
    u"Sample-Code 128",
    u"Sample-Code 39",
    u"Sample-EAN-13",
    u"Sample-QR Code",
    u"Sample-Data Matrix",
    u"Sample-EPC SGTIN-96",
    u"Sample-Driver Command",
    u"Sample-Printer Command",
    u"Sample-Stripe",
    u"DejaVu Sans",
    u"Arial",
    u"Courier New",
    u"",
};

// The codes that the driver's own table answers, and the query for them. Any other code is
// refused at once.
const std::vector<uint16_t>& EscapeCodes() {
  static const std::vector<uint16_t> codes = [] {
    std::vector<uint16_t> answered{QUERYESCSUPPORT};
    for (uint32_t code = 0; code <= UINT16_MAX; ++code) {
      if (code != QUERYESCSUPPORT && prtdev::QueryEscapeSupport(code)) answered.push_back(code);
    }
    return answered;
  }();
  return codes;
}

constexpr SHORT DEVMODEW::*kDevmodeFields[] = {
    &DEVMODEW::dmPaperWidth,  &DEVMODEW::dmPaperLength, &DEVMODEW::dmPrintQuality,
    &DEVMODEW::dmYResolution, &DEVMODEW::dmOrientation, &DEVMODEW::dmCopies,
    &DEVMODEW::dmColor,       &DEVMODEW::dmDuplex,      &DEVMODEW::dmDefaultSource,
};

// Positions reach a little beyond a 4 x 6 inch label at 600 dpi on every side.
LONG TakeCoordinate(FuzzInput& input) { return input.Take<int16_t>() % 4000; }
POINTL TakePoint(FuzzInput& input) { return {TakeCoordinate(input), TakeCoordinate(input)}; }
RECTL TakeArea(FuzzInput& input) {
  const POINTL corner = TakePoint(input);
  return {corner.x, corner.y, corner.x + input.Take<uint16_t>() % 2000,
          corner.y + input.Take<uint16_t>() % 2000};
}
LONG TakePen(FuzzInput& input) { return 1 + input.Take<uint8_t>() % 64; }

labelprint::SelectFont TakeFont(FuzzInput& input) {
  const std::u16string_view face = input.Choose(kFaces);
  LOGFONTW font = standin::MakeLogFont(face, 1 + input.Take<uint16_t>() % 1200);
  const auto style = input.Take<uint8_t>();
  if (style & 1) font.lfWeight = FW_BOLD;
  if (style & 2) font.lfItalic = TRUE;
  if (style & 4) font.lfEscapement = font.lfOrientation = input.Take<int16_t>() % 3600;
  if (style & 8) font.lfHeight = -font.lfHeight;
  if (style & 16) font.lfWidth = input.Take<uint8_t>();
  return {font};
}

// U+0020 U+007F and the record in hexadecimal, as an application hides an escape in its text.
std::u16string EscapeText(const std::vector<uint8_t>& record) {
  constexpr std::u16string_view kDigits = u"0123456789ABCDEF";
  std::u16string text = u"\u0020\u007F";
  for (const uint8_t byte : record) text += {kDigits[byte >> 4], kDigits[byte & 0xF]};
  return text;
}

labelprint::CallEscape TakeEscape(FuzzInput& input) {
  const bool any_code = input.Take<uint8_t>() == 0xFF;
  const ULONG code = any_code ? input.Take<uint16_t>() : input.Choose(EscapeCodes());
  std::vector<uint8_t> record = input.TakeShortBytes();
  const bool large = input.TakeBool();
  if (large) {
    const std::vector<uint8_t> more = input.TakeBytes(input.Take<uint16_t>() % 4096);
    record.insert(record.end(), more.begin(), more.end());
  }
  return {code, std::move(record), size_t{input.Take<uint16_t>()} % 4096};
}

// A small binary Netpbm picture of 1, 8 or 24 bits a pixel.
labelprint::DrawImage TakeImage(FuzzInput& input) {
  constexpr std::array<std::pair<const char*, size_t>, 3> kKinds = {
      {{"P4", 0}, {"P5", 1}, {"P6", 3}}};
  const auto& [magic, bytes_per_pixel] = kKinds[input.Take<uint8_t>() % kKinds.size()];
  const size_t width = 1 + input.Take<uint8_t>() % 64;
  const size_t height = 1 + input.Take<uint8_t>() % 64;
  const size_t row = bytes_per_pixel ? width * bytes_per_pixel : (width + 7) / 8;
  std::string file = std::string(magic) + ' ' + std::to_string(width) + ' ' +
                     std::to_string(height) + (bytes_per_pixel ? " 255\n" : "\n");
  std::vector<uint8_t> pixels = input.TakeBytes(row * height);
  pixels.resize(row * height, 0x5A);
  file.append(pixels.begin(), pixels.end());
  return {TakeArea(input), labelprint::ReadNetpbm(file)};
}

void AppendStatement(FuzzInput& input, Job& job) {
  using namespace labelprint;
  switch (input.Take<uint8_t>() % 16) {
    case 0: return Add(job, static_cast<Frame>(input.Take<uint8_t>() % 5));
    case 1: return Add(job, TakeFont(input));
    case 2:
    case 3: return Add(job, DrawText{TakePoint(input), input.TakeShortWideText()});
    case 4: return Add(job, DrawText{TakePoint(input), EscapeText(TakeEscape(input).input)});
    case 5: return Add(job, TakeEscape(input));
    case 6: return Add(job, FillRect{TakeArea(input)});
    case 7: return Add(job, DrawLine{TakePoint(input), TakePoint(input), TakePen(input)});
    case 8: return Add(job, StrokeShape{standin::Path::Rectangle(TakeArea(input)), TakePen(input)});
    case 9: return Add(job, StrokeShape{standin::Path::Ellipse(TakeArea(input)), TakePen(input)});
    case 10: return Add(job, TakeImage(input));
    case 11: return Add(job, input.TakeBool() ? SetClip{TakeArea(input)} : SetClip{std::nullopt});
    case 12: return Add(job, SetColor{input.Take<uint32_t>() & 0xFFFFFF});
    case 13: {
      const size_t offset = input.Take<uint16_t>() % standin::Devmode::kPrivateBlockSize;
      std::vector<uint8_t> bytes = input.TakeShortBytes();
      bytes.resize(std::min(bytes.size(), standin::Devmode::kPrivateBlockSize - offset));
      return Add(job, SetPrivateBytes{offset, std::move(bytes)});
    }
    case 14: return Add(job, SetDevmodeField{input.Choose(kDevmodeFields), input.Take<int16_t>()});
    default: return Add(job, Frame::StartPage);
  }
}

}  // namespace

std::string ReadHostFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path);
  std::ostringstream contents;
  contents << file.rdbuf();
  return contents.str();
}

const ModelArchives& SampleArchives() {
  static const ModelArchives archives{ReadHostFile(KESTRUN_BIN_DIR "/dt#base.ddz"),
                                      ReadHostFile(KESTRUN_BIN_DIR "/dt#dpl.ddz")};
  return archives;
}

void AppendStatements(FuzzInput& input, Job& job) {
  while (!input.IsEmpty()) AppendStatement(input, job);
}

void AppendSampleDocument(Job& job) {
  using namespace labelprint;
  Add(job, Frame::StartDoc);
  Add(job, Frame::StartPage);
  const auto text = [&](std::u16string_view face, LONG height, POINTL start, std::u16string words) {
    Add(job, SelectFont{standin::MakeLogFont(face, height)});
    Add(job, DrawText{start, std::move(words)});
  };
  text(u"Sample Font 2", 20, {40, 60}, u"FROM: Harbour Tool Supply");
  text(u"Sample Scalable", 45, {80, 300}, u"Dana Whitfield \u00E9\u20AC");
  text(u"DejaVu Sans", 30, {80, 380}, u"Screen text");
  text(u"Sample-Code 128", 100, {60, 700}, u"HTS482019375506");
  text(u"Sample-QR Code", 23, {500, 700}, u"https://example.com/1Z999");
  text(u"Sample-EPC SGTIN-96", 30, {40, 900}, u"3;0614141;812345;6789");
  Add(job, StrokeShape{standin::Path::Rectangle({16, 16, 796, 1202}), 4});
  Add(job, DrawLine{{18, 210}, {794, 210}, 3});
  Add(job, DrawLine{{18, 230}, {400, 500}, 2});
  Add(job, FillRect{{600, 40, 700, 140}});
  Add(job, Frame::EndPage);
  Add(job, Frame::EndDoc);
}

}  // namespace kestrun::fuzz
