#include "driver/core/dpl/records/barcode/QrData.h"

#include <algorithm>

#include "foundation/text/CodePages.h"
#include "foundation/text/TextFunctions.h"
#include "platform/Kernel.h"

namespace kestrun {
namespace {

constexpr char kMarker = '^';
constexpr std::string_view kModeLetters = "ANBK";
constexpr size_t kByteCountDigits = 4;

// The second byte of a Kanji may have the marker's value.
size_t MeasureKanjiRun(std::string_view data) {
  size_t length = 0;
  while (length < data.size() && data[length] != kMarker) {
    length += IsDBCSLeadByteEx(kShiftJisCodePage, static_cast<BYTE>(data[length])) ? 2 : 1;
  }
  return length;
}

// How many bytes behind a mode letter are not searched for markers. The data may end before them.
size_t MeasureOpaqueBytes(char mode, std::string_view data) {
  if (mode == 'K') return MeasureKanjiRun(data);
  if (mode != 'B') return 0;
  return kByteCountDigits + std::max(ParseInt(data.substr(0, kByteCountDigits)), 0);
}

}  // namespace

std::string ConvertQrData(std::string_view data, const QRCodeParameters& parameters) {
  if (parameters.manual == 0) return std::string(data);
  std::string converted;
  const auto copy = [&](size_t count) {
    converted += data.substr(0, count);
    data.remove_prefix(std::min(count, data.size()));
  };
  while (!data.empty()) {
    const char selector = data.size() >= 2 && data[0] == kMarker ? data[1] : '\0';
    const bool starts_segment = kModeLetters.find(selector) != kModeLetters.npos;
    if (starts_segment || selector == kMarker) data.remove_prefix(1);
    if (starts_segment && !converted.empty()) converted += ',';
    copy(1);
    copy(MeasureOpaqueBytes(selector, data));
  }
  return converted;
}

}  // namespace kestrun
